// The control-state rules of the payable-title detail window, read as a table.
#include "estado_controles.h"

#include <gtest/gtest.h>

#include <functional>

using Pagar::Cor;
using Pagar::EstadoDosControles;
using Pagar::SituacaoTitulo;
using Estado = SituacaoTitulo::Estado;

namespace {

// What a case expects of one control: enabled (1), disabled (0) or left alone (-1).
struct Espera {
    // The key passed to de(). An item such as RG_Origem[2] is a key of its own: a new expense
    // title expects RG_Origem enabled and RG_Origem[2] disabled.
    const char *controle;
    // 1 is also met by a control the rules leave unset, since an unset state is read as enabled. 0
    // needs an explicit disable, and -1 needs the state to be unset.
    int habilitado;
};

// Only the controls listed in esperas are checked; a case says nothing about the others.
struct Caso {
    const char *nome;
    // Applied on top of base(), so a case states only what differs from an ordinary expense title
    // being edited.
    std::function<void(SituacaoTitulo &)> situacao;
    std::vector<Espera> esperas;
};

// A title of origin D in edit state, not approved. Fields not set here keep the defaults of
// SituacaoTitulo, so a new field whose default changes a rule would shift every case.
SituacaoTitulo base()
{
    SituacaoTitulo s;
    s.estado = Estado::Edicao;
    s.origem = QStringLiteral("D");
    s.situacaoAprovacao = QStringLiteral("N");
    s.ativaOuDesativa = true;
    return s;
}

} // namespace

// Runs each situation through EstadoDosControles and compares only the enabled state. Visibility,
// colour and read-only are checked in the next test.
TEST(EstadoControlesTest, RulesByStateOriginApprovalReplicationPaymentsAndTaxation)
{
    // Several rows work as pairs that differ in one input. With the approval lock on an approved
    // title, alteraTituloPagar turns DBEdit15 from 0 to 1 while DBEdit4 stays 0. With replication,
    // DBEdit20 is 0 in edit and 1 on insertion.
    const Caso casos[] = {
        {"a new expense title may change everything of its header",
         [](SituacaoTitulo &s) { s.estado = Estado::Insercao; },
         {{"RG_Origem", 1}, {"DBEdit20", 1}, {"DBEdit15", 1}, {"DBEdit1", 1}, {"DBDateEdit2", 1},
          {"DBEdit7", 1}, {"DBEdit2", 1}, {"DBEdit4", 1}, {"B_Novo", 1}, {"RG_Origem[2]", 0},
          {"RG_Origem[5]", 0}, {"RG_Origem[6]", 0}}},
        {"an advance's title keeps its origin, supplier and instalments",
         [](SituacaoTitulo &s) {
             // On insertion an expense title has DBEdit2 enabled, so the 0 expected here comes
             // from the origin and not from the state.
             s.estado = Estado::Insercao;
             s.origem = QStringLiteral("A");
         },
         {{"RG_Origem", 0}, {"DBEdit2", 0}, {"b_Fornecedor", 0}, {"b_parcela", 0}, {"DBEdit7", 1}}},
        {"approval lock, approved expense: dates, value, currency and supplier locked",
         [](SituacaoTitulo &s) {
             s.aprovacaoPagamento = true;
             s.situacaoAprovacao = QStringLiteral("A");
             // ativaOuDesativa is an input of its own and does not follow from the approval
             // fields, so the locked cases must clear it by hand.
             s.ativaOuDesativa = false;
         },
         {{"DBEdit15", 0}, {"DBDateEdit2", 0}, {"DBDateEdit3", 0}, {"DBEdit7", 0}, {"DBEdit4", 0},
          {"DBEdit2", 0}, {"DBEdit13", 0}, {"B_Novo", 0}}},
        {"approval lock, approved expense of a company that allows changes",
         [](SituacaoTitulo &s) {
             s.aprovacaoPagamento = true;
             s.situacaoAprovacao = QStringLiteral("A");
             s.ativaOuDesativa = false;
             s.alteraTituloPagar = true;
         },
         {{"DBEdit15", 1}, {"DBDateEdit2", 1}, {"DBEdit7", 1}, {"DBEdit2", 1}, {"DBEdit4", 0},
          {"DBDateEdit1", 0}}},
        {"approval lock, vistado forecast: dates, value and species stay open",
         [](SituacaoTitulo &s) {
             // ativaOuDesativa keeps the true of base() here, unlike in the two approved cases
             // above.
             s.aprovacaoPagamento = true;
             s.situacaoAprovacao = QStringLiteral("V");
             s.origem = QStringLiteral("P");
         },
         {{"DBEdit15", 1}, {"DBDateEdit2", 1}, {"DBEdit7", 1}, {"RG_Origem[3]", 1},
          {"RG_Origem[0]", 0}, {"RG_Origem[4]", 0}}},
        {"without the approval lock an approved title opened for editing stays open",
         [](SituacaoTitulo &s) { s.situacaoAprovacao = QStringLiteral("A"); },
         {{"DBEdit13", 1}, {"DBEdit4", 1}, {"DBEdit1", 1}, {"b_adiciona", 1}}},
        {"replication locks the company",
         [](SituacaoTitulo &s) { s.replicacao = true; }, {{"DBEdit20", 0}, {"b_Empresa", 0}}},
        {"replication: a new title still chooses its company",
         [](SituacaoTitulo &s) {
             s.replicacao = true;
             s.estado = Estado::Insercao;
         },
         {{"DBEdit20", 1}, {"b_Empresa", 1}}},
        {"a title with payments keeps its currency",
         [](SituacaoTitulo &s) { s.temPagamentos = true; }, {{"DBEdit4", 0}, {"b_indice", 0}}},
        {"an entry invoice's title keeps company and supplier",
         [](SituacaoTitulo &s) { s.origem = QStringLiteral("M"); },
         {{"DBEdit20", 0}, {"b_Empresa", 0}, {"DBEdit2", 0}, {"b_Fornecedor", 0}}},
        {"a contract's title has no Novo",
         [](SituacaoTitulo &s) { s.origem = QStringLiteral("T"); }, {{"B_Novo", 0}, {"Novo1", 0}}},
        {"a converted title keeps its origin",
         [](SituacaoTitulo &s) { s.origem = QStringLiteral("O"); }, {{"RG_Origem", 0}}},
        {"a payroll title: only the electronic-payment remark",
         [](SituacaoTitulo &s) { s.origem = QStringLiteral("L"); },
         {{"DBEdit1", 0}, {"DBEdit7", 0}, {"DBEdit4", 0}, {"edmObservacao", 0},
          {"edmObservacaoPagEletronico", 1}}},
        {"a taxation title: locked but modalities, remarks and occurrences",
         [](SituacaoTitulo &s) { s.tributacaoEntrada = true; },
         {{"b_modifica", 1}, {"SpeedButton2", 1}, {"b_adiciona", 0}, {"b_parcela", 0},
          {"edmObservacao", 1}, {"b_add_ocorrencia", 1}}},
        {"eight origin items with the academic module",
         [](SituacaoTitulo &s) { s.academico = true; },
         {{"RG_Origem[6]", 0}, {"RG_Origem[7]", 0}, {"RG_Origem[5]", -1}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh base for each case, so that no change leaks into the next row.
        SituacaoTitulo s = base();
        c.situacao(s);
        const Pagar::EstadoControles estados = EstadoDosControles(s);
        for (const Espera &e : c.esperas) {
            // The names are plain ASCII, so reading them as Latin-1 gives the exact key.
            const Pagar::EstadoControle estado = estados.de(QString::fromLatin1(e.controle));
            if (e.habilitado < 0)
                EXPECT_FALSE(estado.habilitado.has_value()) << e.controle;
            else
                EXPECT_EQ(estado.habilitado.value_or(true), e.habilitado == 1) << e.controle;
        }
    }
}

// The situation is changed step by step and computed again in each expectation. Unlike in the
// table, changes carry over until s is set back to base(), so the order of the blocks matters.
TEST(EstadoControlesTest, VisibilityColoursAndLocks)
{
    // The entry-invoice tab shows for invoice, contract and advance titles.
    SituacaoTitulo s = base();
    s.origem = QStringLiteral("A");
    // The state stays at insertion for both origins, so only the change from A to D can hide the
    // tab.
    s.estado = Estado::Insercao;
    EXPECT_TRUE(*EstadoDosControles(s).de(QStringLiteral("TabSheet6")).visivel);
    s.origem = QStringLiteral("D");
    EXPECT_FALSE(*EstadoDosControles(s).de(QStringLiteral("TabSheet6")).visivel);

    // Drops the insertion state and the origin set above.
    s = base();
    s.aprovacaoPagamento = true;
    s.situacaoAprovacao = QStringLiteral("A");
    s.ativaOuDesativa = false;
    EXPECT_EQ(*EstadoDosControles(s).de(QStringLiteral("DBComboBox1")).cor, Cor::Menu);
    EXPECT_TRUE(*EstadoDosControles(s).de(QStringLiteral("edmObservacao")).somenteLeitura);
    // The same approved title, now with changes allowed: the combo goes from Menu to Window and
    // the remark can be written again, but the electronic-payment remark stays read-only.
    s.alteraTituloPagar = true;
    EXPECT_EQ(*EstadoDosControles(s).de(QStringLiteral("DBComboBox1")).cor, Cor::Window);
    EXPECT_FALSE(*EstadoDosControles(s).de(QStringLiteral("edmObservacao")).somenteLeitura);
    EXPECT_TRUE(*EstadoDosControles(s).de(QStringLiteral("edmObservacaoPagEletronico")).somenteLeitura);

    // The distribution right of an approved title comes from the employee.
    s.alterarDistribuicao = true;
    // The lock and alteraTituloPagar are still set, so alterarDistribuicao alone decides. The
    // overall flag and the b_adiciona button must move together.
    EXPECT_TRUE(EstadoDosControles(s).alteraDistribuicao);
    EXPECT_TRUE(*EstadoDosControles(s).de(QStringLiteral("b_adiciona")).habilitado);
    s.alterarDistribuicao = false;
    EXPECT_FALSE(EstadoDosControles(s).alteraDistribuicao);
    EXPECT_FALSE(*EstadoDosControles(s).de(QStringLiteral("b_adiciona")).habilitado);

    // Clears the approval lock, so that bloqueiaTudo can only come from the taxation flag.
    s = base();
    s.tributacaoEntrada = true;
    EXPECT_TRUE(EstadoDosControles(s).bloqueiaTudo);
    // Added to the taxation title: the unified chart of accounts renames the column and shows
    // Panel12 even while bloqueiaTudo applies.
    s.planoContasUnificado = true;
    EXPECT_EQ(EstadoDosControles(s).tituloColunaEmpenho, "Conta Contábil");
    EXPECT_TRUE(*EstadoDosControles(s).de(QStringLiteral("Panel12")).visivel);
}
