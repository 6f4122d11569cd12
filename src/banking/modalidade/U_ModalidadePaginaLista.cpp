/*
 * Lays out a bank page for the row's payment code and, on a new row, empties the columns that code
 * does not use. In the set-up, escondeFolhas hides the sheets and the mostraFolha family brings
 * one back, then refreshes its lookups or its grid. In the clearing, iniciaLimpeza comes first;
 * limpaTributoNovo and limpaContaNova finish by storing the code, which limpaContaNova reads at
 * the next choice. Column writes go through janela_, so a row merely being browsed keeps its
 * values.
 */
#include "U_ModalidadePaginaLista.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_radio_group.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <iterator>

namespace {

const char *const dadosBoleto[] = {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1",
                                   "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                   "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                   "DATA_PAGAMENTO_BOLETO"};
const char *const dadosFGTS[] = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                                 "DIGITO_LACRE_CONECT_SOCIAL"};
// TIPO_CONTRIBUINTE belongs to this group, so clearing it also removes the "2" that iniciaLimpeza
// wrote.
const char *const dadosTributo[] = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
                                    "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE",
                                    "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"};
const char *const codigoPagamento[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                       "ID_PARAMETRO_PAGAMENTO_INSS"};
// INDICATIVO_FORMA_PAGAMENTO is in this group: a caller that wants to keep its default must write
// it after the clearing, or clear the other columns by name.
const char *const atributosConta[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                      "INDICATIVO_FORMA_PAGAMENTO"};

} // namespace

TP_ModalidadePaginaLista::TP_ModalidadePaginaLista(QWidget *aba, IModalidade &janela, qint64 banco)
    : TP_ModalidadePagina(aba, janela), banco_(banco)
{
}

bool TP_ModalidadePaginaLista::umDe(const QString &codigo, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

// The tab widget itself is hidden along with its tabs, so a code that has no sheet shows no empty
// frame.
void TP_ModalidadePaginaLista::escondeFolhas(QTabWidget *folhas)
{
    folhas->setVisible(false);
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabVisible(i, false);
}

// Adds one sheet to those visible without hiding the rest, so escondeFolhas must have run if this
// sheet is to stand alone. `folha` must already be a page of `folhas`, since its tab is found by
// indexOf.
void TP_ModalidadePaginaLista::mostraFolha(QTabWidget *folhas, QWidget *folha)
{
    folhas->setVisible(true);
    folhas->setTabVisible(folhas->indexOf(folha), true);
    folhas->setCurrentWidget(folha);
}

void TP_ModalidadePaginaLista::mostraFolhaConta(QTabWidget *folhas, QWidget *folha,
                                                korva::DBRadioGroup *camara, const QString &codigo,
                                                std::initializer_list<const char *> fixas)
{
    mostraFolha(folhas, folha);
    camara->setEnabled(true);
    if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
        janela_.PesquisaNomeBancoFornecedor();
    // For a code of `fixas` the group is locked and the house follows from the code: "03" stores
    // "700", another fixed code "018". A new row is skipped here because its house is written by
    // the clearing, which the window runs after the set-up.
    if (umDe(codigo, fixas)) {
        camara->setEnabled(false);
        if (janela_.linhaAlterada() && !janela_.linhaNova())
            janela_.gravaModalidade("CODIGO_COMPENSACAO", codigo == QLatin1String("03")
                                                          ? QStringLiteral("700")
                                                          : QStringLiteral("018"));
    } else {
        // A code outside `fixas` has no house of its own, so one left by an earlier code, such as
        // "700" from "03", must not stay on the row.
        janela_.limpaModalidade({"CODIGO_COMPENSACAO"});
    }
}

void TP_ModalidadePaginaLista::mostraFolhaBoleto(QTabWidget *folhas, QWidget *folha)
{
    // The sheet is brought up first because the bank-name lookup picks its field by the page and
    // sheet in view. The test below is on text, so a stored "0" is looked up here, while
    // mostraFolhaConta asks for a number above zero.
    mostraFolha(folhas, folha);
    janela_.MontaGridCamposBoleto();
    if (!janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asString().trimmed().isEmpty())
        janela_.PesquisaNomeBancoFornecedor();
}

void TP_ModalidadePaginaLista::mostraFolhaTributosCodBarra(QTabWidget *folhas, QWidget *folha,
                                                           korva::DBRadioGroup *leiaute)
{
    mostraFolha(folhas, folha);
    // Index 0 opens the barcode; any other index, including -1 for no choice, opens the digitable
    // line.
    janela_.ProtegeCamposCodBarra(leiaute->itemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
}

void TP_ModalidadePaginaLista::configuraTributo(const QString &codigo, QLabel *rotuloExercicio,
                                                QLineEdit *exercicio,
                                                std::initializer_list<QWidget *> referenciaECodigo)
{
    // Codes 16 and 18 take a full date of 8 digits, the others month and year in 6. Lowering the
    // limit makes QLineEdit cut a longer text, so "31122024" would become "311220".
    const bool diaMesAno = umDe(codigo, {"16", "18"});
    rotuloExercicio->setText(diaMesAno ? tr("Exercício (DDMMAAAA)") : tr("Exercício (MMAAAA)"));
    exercicio->setMaxLength(diaMesAno ? 8 : 6);
    for (QWidget *c : referenciaECodigo)
        c->setVisible(codigo == QLatin1String("16"));
}

void TP_ModalidadePaginaLista::limpaGrupos(std::initializer_list<Grupo> grupos)
{
    // The parameter is a reference to the array itself, which keeps its length for the loop; a
    // plain pointer could not be iterated.
    auto limpa = [this](const auto &nomes) {
        for (const char *nome : nomes)
            janela_.gravaModalidade(nome, QVariant());
    };
    for (Grupo g : grupos) {
        switch (g) {
        case Grupo::DadosBoleto: limpa(dadosBoleto); break;
        case Grupo::DadosFGTS: limpa(dadosFGTS); break;
        case Grupo::DadosTributo: limpa(dadosTributo); break;
        case Grupo::CodigoPagamento: limpa(codigoPagamento); break;
        case Grupo::AtributosConta: limpa(atributosConta); break;
        }
    }
}

// Must run before the page clears its groups. The taxpayer type "2" lasts only where DadosTributo
// is not cleared afterwards, as in limpaTributoNovo; a bank code of 0 is turned into null so that
// it does not pass for a chosen bank.
bool TP_ModalidadePaginaLista::iniciaLimpeza()
{
    if (!janela_.linhaNova())
        return false;
    janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() == 0)
        janela_.limpaModalidade({"CODIGO_BANCO_FORNECEDOR"});
    return true;
}

// Blanks count as empty, so a column holding only spaces is overwritten.
void TP_ModalidadePaginaLista::gravaSeVazio(const char *nome, const QString &valor)
{
    if (janela_.valorModalidade(nome).trimmed().isEmpty())
        janela_.gravaModalidade(nome, valor);
}

// The barcode type goes from the row in any case; the labels are touched only when the row's bank
// is banco_. Both label pointers start null, so the derived page must set them in its constructor
// before this can run.
void TP_ModalidadePaginaLista::limpaLeituraBoleto()
{
    janela_.limpaModalidade({"ID_TIPO_CODBAR"});
    if (janela_.campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger() != banco_)
        return;
    rotuloBancoLeitura_->clear();
    rotuloTipoLeitura_->clear();
}

void TP_ModalidadePaginaLista::limpaTributoNovo(const QString &codigo, QLineEdit *codigoBarra)
{
    limpaGrupos({Grupo::AtributosConta, Grupo::DadosBoleto});
    limpaLeituraBoleto();
    janela_.limpaModalidade({"VALOR_DOCUMENTO"});
    codigoBarra->clear();
    janela_.fechaGradeBoleto();
    // Code 16 is the one whose sheet shows the reference and payment-code controls
    // (configuraTributo), so what they hold survives there.
    if (codigo != QLatin1String("16")) {
        janela_.limpaModalidade({"NUMERO_REFERENCIA_TRIBUTO"});
        limpaGrupos({Grupo::CodigoPagamento});
    }
    janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("3"));
    janela_.guardaModalidadeAnterior(codigo);
}

void TP_ModalidadePaginaLista::limpaContaNova(const QString &codigo, const QStringList &contas,
                                              const QStringList &doTed,
                                              korva::DBRadioGroup *camara, QLineEdit *codigoBarra)
{
    limpaGrupos({Grupo::DadosBoleto, Grupo::DadosFGTS});
    janela_.limpaModalidade({"INDICATIVO_FORMA_PAGAMENTO"});
    limpaGrupos({Grupo::DadosTributo, Grupo::CodigoPagamento});
    janela_.limpaModalidade({"VALOR_DOCUMENTO"});
    codigoBarra->clear();
    // Must be read before guardaModalidadeAnterior replaces it below. The slip reading is dropped
    // when the previous code was not an account code: with "01" and "03" in `contas`, going from
    // "01" to "03" keeps it, while coming from a code outside the list clears it. At the first
    // choice of an opening it is empty and nothing is dropped.
    const QString anterior = janela_.modalidadeAnterior();
    if (!anterior.isEmpty() && !contas.contains(anterior))
        limpaLeituraBoleto();
    janela_.fechaGradeBoleto();
    camara->setEnabled(true);
    janela_.gravaModalidade("FINALIDADE_TED", QStringLiteral("5"));
    janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    janela_.gravaModalidade("COMP_TIPO_SERVICO", QStringLiteral("01"));
    gravaSeVazio("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    // The same codes and houses as in mostraFolhaConta, written here for the new row. `doTed` must
    // therefore agree with the `fixas` the page passes there, or the new row and the changed row
    // would store different houses.
    if (codigo == QLatin1String("03"))
        janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
    else if (doTed.contains(codigo))
        janela_.gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("018"));
    else
        janela_.limpaModalidade({"CODIGO_COMPENSACAO"});
    if (codigo == QLatin1String("03") || doTed.contains(codigo))
        camara->setEnabled(false);
    janela_.guardaModalidadeAnterior(codigo);
}
