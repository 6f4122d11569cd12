/*
 * Turns a choice in Santander's fixed list of forms of payment into the row's code, clearing house
 * and payee bank. The base class keeps the list's entries and translates a position into its code;
 * the change handler writes that code, applies its rules and finally asks the window to set up the
 * fields again. Crédito em Conta Corrente forces payee bank 33, and leaving it brings the payee's
 * own bank back from the database.
 */
#include "U_ModalidadeSantander.h"

#include "funcoes_globais.h"

#include "platform/db/data_set.h"
#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace {

// The position in this table is what selects the code, so position 1 stores "03". The first entry
// must stay "01", because the change handler tests position 0 to recognise it. The base class
// keeps a pointer to the array, which must therefore outlive the page.
const EntradaFormaLancamento entradasSantander[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
    {"Crédito em Conta Poupança", "05"},
    {"Ordem de Pagamento/Recibo", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Caixa \"Autenticação\"", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP, RS e MG", "25"},
    {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
    {"Tributo - DPVAT SP, RS e MG", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Liquidação de Títulos outros Bancos", "31"},
    {"Ordem de Crédito por Teleprocessamento - OCT", "35"},
};

} // namespace

TP_ModalidadeSantander::TP_ModalidadeSantander(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    // Comes after setupDesign, which creates the list widget handed over here.
    usaFormasLancamento(dbFormaLancamentoSantander, entradasSantander);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

// The payee's own bank, back after "Crédito em Conta Corrente" forced Santander's: as stored on
// the row, else the supplier's, else the bank of the supplier's first active account.
void TP_ModalidadeSantander::restauraBancoFornecedorSantander()
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // Left joins keep the title's row even without a supplier or a stored modality, so coalesce
    // can fall through to the next source. The bank is read as saved in the database: a 33 just
    // forced on the row and not yet saved is not seen, which is what lets the earlier bank return.
    // Among several active accounts, the lowest id wins.
    q.sql().setLines({
        QStringLiteral("select /*PRG #6018 */ coalesce(m.codigo_banco_fornecedor, f.codigo_banco,"),
        QStringLiteral("       (select c.codigo_banco from korva_fin.conta_corrente_entidade c"),
        QStringLiteral("         where c.id_entidade = f.id_entidade and c.ativa = 1"),
        QStringLiteral("         order by c.id_conta_corrente_entidade limit 1)) as codigo_banco_fornecedor"),
        QStringLiteral("  from korva_fin.titulo_pagar t"),
        QStringLiteral("  left join korva_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor"),
        QStringLiteral("  left join korva_fin.titulo_pagar_modalidade m"),
        QStringLiteral("    on m.id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"),
        QStringLiteral(" where t.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
    });
    q.paramByName(QStringLiteral("id_titulo_pagar_modalidade")).setValue(janela_.campoModalidade("ID_TITULO_PAGAR_MODALIDADE")->value());
    q.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(janela_.campoModalidade("SEQUENCIAL_TITULO_PAGAR")->value());
    q.open();
    // No title row found: the payee bank on the row is left as it is, unlike the case below, where
    // a title without any bank clears it.
    if (q.isEmpty())
        return;
    const korva::Field *banco = q.fieldByName(QStringLiteral("codigo_banco_fornecedor"));
    janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", banco->isNull() ? QVariant() : banco->value());
    // The name follows the code, so a null code skips the search and clears BANCO_CREDITO;
    // otherwise the old bank's name would stay beside an empty code.
    const QVariant nome = banco->isNull()
                              ? QVariant()
                              : BuscaValor(QStringLiteral("korva_fin.banco"), QStringLiteral("nome"),
                                           QStringLiteral("codigo_banco"), {}, banco->value());
    janela_.gravaModalidade("BANCO_CREDITO", nome.isNull() ? QVariant() : nome);
}

void TP_ModalidadeSantander::dbFormaLancamentoSantanderChange(QObject *)
{
    // Every page's list shows the same column, so this signal also fires when the list merely
    // follows the row. Without this test, displaying a row could rewrite it.
    if (!janela_.escolhaNaLista(dbFormaLancamentoSantander))
        return;
    limpaCodigoGPS();
    const int posicao = dbFormaLancamentoSantander->currentIndex();
    // Runs before the code's own rules. Position 0 is left out because its rule below needs bank
    // 33 anyway, and restoring another bank first would only bring up the message again.
    if (janela_.linhaAlterada() && janela_.campoModalidade("CODIGO_BANCO_MODALIDADE")->asFloat() == 33
        && posicao != 0)
        restauraBancoFornecedorSantander();
    if (janela_.linhaNova())
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    const QString codigo = codigoDaPosicao(posicao);
    // An entry without a code leaves MODALIDADE_PAGAMENTO as it was, yet the steps after this
    // block still run.
    if (!codigo.isEmpty()) {
        janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        if (codigo == QLatin1String("01")) {
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("000"));
            const korva::Field *banco = janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR");
            // A missing bank is treated like a foreign one. With 341 on the row, the user is told
            // and 33 is written; choosing "03" later runs restauraBancoFornecedorSantander, which
            // returns 341 if that is what the database holds.
            if (banco->isNull() || banco->asFloat() != 33) {
                korva::dialogs().message(
                    korva::MessageKind::Information,
                    tr("Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco "
                       "Santander para efetuar o pagamento!!"),
                    korva::MessageButtons::Ok, tr(".:: Somente Transferência Bancária ::."));
                janela_.gravaModalidade("CODIGO_BANCO_FORNECEDOR", 33);
            }
        } else if (codigo == QLatin1String("03")) {
            janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        } else if (codigo == QLatin1String("10")) {
            limpaAgenciaConta();
        }
    }
    if (janela_.valorModalidade("MODALIDADE_PAGAMENTO") != QLatin1String("16"))
        limpaCodigoGPS();
    static const QStringList comObservacao{QStringLiteral("01"), QStringLiteral("03"),
                                           QStringLiteral("05"), QStringLiteral("10"),
                                           QStringLiteral("20")};
    // Codes outside this list do not carry the title's electronic payment note. An empty code is
    // outside it too, so it can also bring up the warning.
    if (!comObservacao.contains(codigo)) {
        korva::DataSet *titulo = janela_.TituloPagar();
        // TituloPagar is null before the first show, and the title may be closed or lack the
        // column; in each case there is no note to warn about.
        const korva::Field *obs =
            titulo && titulo->isActive() ? titulo->findField(QStringLiteral("OBSERVACAO_PAGFOR"))
                                         : nullptr;
        // The message informs and nothing more: the code already written stays on the row.
        if (obs && !obs->asString().isEmpty())
            korva::dialogs().message(
                korva::MessageKind::Warning,
                tr("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                   "selecionada não permite o envio.\nPor Favor verificar."));
    }
    // Last on purpose, because the set-up works from the bank and code on the row and must see the
    // values written above.
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeSantander.cpp"
