// The forms of payment of the modality window's fixed-list pages (Banco do Brasil, Banco Real,
// Unibanco, Citibank, Itaú, Santander, Bradesco CNAB 240), the Bradesco PagFor and HSBC pages,
// the FGTS boxes, the slip sheets' layout groups, and the field helpers the pages share.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/param.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QRadioButton>
#include <QTabWidget>

namespace {

// The entries of the fixed lists, in the order shown, with the code each position stores.
struct Entrada
{
    const char *texto;
    const char *codigo;
};

const Entrada entradasBB[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Crédito Administrativo", "02"},
    {"DOC/TED - Documento de Crédito", "03"},
    {"Cartão Salário", "04"},
    {"Crédito em Conta Poupança", "05"},
    {"OP à disposição", "10"},
    {"Liquidação de Títulos do próprio Banco", "30"},
    {"Pagamento de Títulos de outros Bancos", "31"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Tributo - DARJ", "21"},
    {"Tributo - GARE-SP ICMS", "22"},
    {"Tributo - GARE-SP DR", "23"},
    {"Tributo - GARE-SP ITCMD", "24"},
};

const Entrada entradasReal[] = {
    {"Crédito em Conta Corrente", "01"},
    {"Cheque Pagamento / Administrativo", "02"},
    {"DOC / TED", "03"},
    {"Recibo (OP à Disposição)", "10"},
    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
    {"Tributo - DARF Normal", "16"},
    {"Tributo - GPS (Guia da Previdência Social)", "17"},
    {"Tributo - DARF Simples", "18"},
    {"Pagamento com Autenticação", "20"},
    {"Tributo - GARE SP ICMS", "22"},
    {"Tributo - GARE SP DR", "23"},
    {"Tributo - GARE SP ITCMD", "24"},
    {"Tributo - IPVA SP", "25"},
    {"Tributo - Licenciamento SP", "26"},
    {"Tributo - DPVAT SP", "27"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"TED - Outra Titularidade", "41"},
    {"TED - Mesma Titularidade", "43"},
};

const Entrada entradasUnb[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
    {"Crédito em Conta Corrente do Unibanco", "02"},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
    {"Ordem Pagamento/Cheque Administrativo", "04"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Tributo - DARF Simples", "05"},
    {"Tributo - DARF Normal", "06"},
    {"Tributo - GPS (Guia da Previdência Social)", "07"},
};

const Entrada entradasCtb[] = {
    {"DOC COMPE", "071"},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
    {"Cheque administrativo", "073"},
    {"Pagamento de título bancário (Ficha de Compensação)", "081"},
    {"TED (novo)", "083"},
};

const Entrada entradasItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
    {"DOC \"C\"", "03"},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
    {"DOC \"D\"", "07"},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
    {"DARF NORMAL", "16"},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
    {"DARF SIMPLES", "18"},
    {"IPTU", "19"},
    {"GARE - SP ICMS", "22"},
    {"IPVA", "25"},
    {"DPVAT", "27"},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
    {"TED - OUTRO TITULAR", "41"},
    {"TED - MESMO TITULAR", "43"},
    {"CARTÃO SALÁRIO", "60"},
    {"PIX TRANSFERÊNCIA", "45"},
    {"PIX QR-CODE", "47"},
};

const Entrada entradasSantander[] = {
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

// Sorted as the list shows it; most texts end in a tab the bank's file expects with them.
const Entrada entradasBradesco[] = {
    {"Cadastro de favorecidos \t", "99"},
    {"Cartão Salário\t", "04"},
    {"Cheque Pagamento / Administrativo\t", "02"},
    {"Crédito em Conta Corrente\t", "01"},
    {"Crédito em Conta Poupança\t", "05"},
    {"Débito em Conta Corrente\t", "50"},
    {"Depósito Judicial em Conta Corrente\t", "71"},
    {"Depósito Judicial em Poupança\t", "72"},
    {"DOC/TED\t", "03"},
    {"Extrato de Conta Corrente\t", "40"},
    {"Extrato de Conta Investimento\t", "73"},
    {"Extrato para Gestão de Caixa\t", "70"},
    {"Liquidação de Títulos do Próprio Banco", "30"},
    {"OP à Disposição\t", "10"},
    {"Pagamento com Autenticação\t", "20"},
    {"Pagamento de Contas e Tributos com Código de Barras\t", "11"},
    {"Pagamento de Títulos de Outros Bancos", "31"},
    {"Pix QR-CODE", "47"},
    {"Pix Transferência", "45"},
    {"TED - Mesma Titularidade \t", "43"},
    {"TED - Outra Titularidade \t", "41"},
    {"TED para Transferência de Conta Investimento\t", "44"},
    {"Tributo - DARF Normal\t", "16"},
    {"Tributo - DARF Simples\t", "18"},
    {"Tributo - DARJ\t", "21"},
    {"Tributo - DPVAT\t", "27"},
    {"Tributo - GARE-SP DR\t", "23"},
    {"Tributo - GARE-SP ICMS\t", "22"},
    {"Tributo - GARE-SP ITCMD\t", "24"},
    {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
    {"Tributo - IPTU - Prefeituras\t", "19"},
    {"Tributo - IPVA\t", "25"},
    {"Tributo - Licenciamento\t", "26"},
};

const Entrada entradasPagFor[] = {
    {"Crédito Conta Corrente", "01"},
    {"Cheque OP - Ordem Pagamento", "02"},
    {"DOC - Documento Ordem de Crédito", "03"},
    {"Crédito Conta Corrente Real Time", "05"},
    {"TED CIP", "07"},
    {"TED STR", "08"},
    {"Título de Terceiro (Boleto Bancário)", "31"},
    {"Rastreamento de Titulo (DDA)", "30"},
};

const Entrada entradasHSBC[] = {
    {"Crédito Conta Corrente", "01"},
    {"Crédito Administrativo", "02"},
    {"DOC - Documento de Crédito", "03"},
    {"Crédito em Conta Poupança", "05"},
    {"Emissão de Cheque Salário", "07"},
    {"Arrecadação de Tributos Federais", "34"},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
    {" ", nullptr},
};

template <std::size_t N>
void preencheLista(QComboBox *lista, const Entrada (&entradas)[N])
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const Entrada &e : entradas)
        lista->addItem(QString::fromUtf8(e.texto));
}

// The position of the first entry of a code, -1 without one.
template <std::size_t N>
int posicaoDoCodigo(const Entrada (&entradas)[N], const QString &codigo)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (entradas[i].codigo && codigo == QLatin1String(entradas[i].codigo))
            return int(i);
    }
    return -1;
}

template <std::size_t N>
QString codigoDaPosicao(const Entrada (&entradas)[N], int posicao)
{
    if (posicao < 0 || posicao >= int(N) || !entradas[posicao].codigo)
        return {};
    return QString::fromLatin1(entradas[posicao].codigo);
}

// Only the tab of `folha` stays visible on its sheet control, which becomes visible with that
// sheet active.
void mostraSoFolha(QTabWidget *folhas, QWidget *folha, const QString &titulo = {})
{
    folhas->setVisible(true);
    for (int i = 0; i < folhas->count(); ++i)
        folhas->setTabVisible(i, folhas->widget(i) == folha);
    folhas->setCurrentWidget(folha);
    if (!titulo.isNull())
        folhas->setTabText(folhas->indexOf(folha), titulo);
}

// A radio group takes the focus through its chosen button (the first when none is).
QWidget *focoDoGrupo(korva::DBRadioGroup *grupo)
{
    QWidget *b = grupo->button(qMax(0, grupo->itemIndex()));
    return b ? b : grupo;
}

void editavel(QWidget *controle, bool sim)
{
    HabilitaEdicao(controle, sim);
}

} // namespace

// ---- field helpers --------------------------------------------------------------------------

korva::Field *TF_Titulo_Pagar_Detalhe_Modalidade::campoModalidade(const char *nome) const
{
    return MainTable->fieldByName(QString::fromLatin1(nome));
}

// The handlers act on the modality list's current row; before the window was shown there is
// none.
bool TF_Titulo_Pagar_Detalhe_Modalidade::temLinha() const
{
    return MainTable && MainTable->isActive() && (linhaAlterada() || !MainTable->isEmpty());
}

// Every page's list shows DESCRICAO_MODALIDADE: a row's new text moves the lists of the other
// pages too, and a list let go of its row shows no entry. Only the list of the page in view,
// showing the row's own choice on a row being changed, is the user's choice.
bool TF_Titulo_Pagar_Detalhe_Modalidade::escolhaNaLista(const QComboBox *lista) const
{
    if (!temLinha() || !linhaAlterada() || !lista->isVisible())
        return false;
    if (auto *busca = qobject_cast<const korva::DBLookupComboBox *>(lista))
        return busca->keyValue().toString() == valorModalidade("MODALIDADE_PAGAMENTO");
    return lista->currentText() == valorModalidade("DESCRICAO_MODALIDADE");
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::linhaNova() const
{
    return MainTable && MainTable->state() == korva::DataSetState::Insert;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::linhaAlterada() const
{
    return MainTable && (MainTable->state() == korva::DataSetState::Insert
                         || MainTable->state() == korva::DataSetState::Edit);
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::valorModalidade(const char *nome) const
{
    return campoModalidade(nome)->asString();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::gravaModalidade(const char *nome, const QVariant &valor)
{
    // A list that shows a browsed row changes nothing in it.
    if (!linhaAlterada())
        return;
    korva::Field *f = campoModalidade(nome);
    if (valor.isNull())
        f->clear();
    else
        f->setValue(valor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaModalidade(std::initializer_list<const char *> nomes)
{
    for (const char *nome : nomes)
        gravaModalidade(nome, QVariant());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaCodigoGPS()
{
    limpaModalidade({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaContribuinte()
{
    limpaModalidade({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaAgenciaConta()
{
    limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                     "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::limpaDadosBancarios()
{
    limpaAgenciaConta();
    limpaModalidade({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::fornecedorDoTitulo() const
{
    korva::DataSet *titulo = TituloPagar();
    if (!titulo || !titulo->isActive())
        return {};
    korva::Field *f = titulo->findField(QStringLiteral("CODIGO_FORNECEDOR"));
    return f && !f->isNull() ? f->value() : QVariant();
}

// The supplier's key and key type, each taken only where the row has none.
void TF_Titulo_Pagar_Detalhe_Modalidade::chavePixDoFornecedor()
{
    const QVariant fornecedor = fornecedorDoTitulo();
    for (const char *coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
        if (!valorModalidade(coluna).isEmpty())
            continue;
        const QVariant v = fornecedor.isNull()
                               ? QVariant()
                               : BuscaValor(QStringLiteral("korva_mat.fornecedor"),
                                            QString::fromLatin1(coluna).toLower(),
                                            QStringLiteral("codigo_fornecedor"), {}, fornecedor);
        gravaModalidade(coluna, v.isNull() || v.toString().isEmpty() ? QVariant() : v);
    }
}

// ---- the fixed lists ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::montaListasFormaLancamento()
{
    preencheLista(dbFormaLancamento, entradasBB);
    preencheLista(dbFormaLancamentoReal, entradasReal);
    preencheLista(dbFormaLancamentoUnb, entradasUnb);
    preencheLista(dbFormaLancamentoCtb, entradasCtb);
    preencheLista(dbFormaLancamentoItau, entradasItau);
    preencheLista(dbFormaLancamentoSantander, entradasSantander);
    preencheLista(DBCBFormaLancamentoBradesco, entradasBradesco);
    preencheLista(DBComboBox1, entradasPagFor);
    preencheLista(DBComboBox2, entradasHSBC);
    // The " Tipo Lay-Out " groups start on "Código de Barra"; they are not bound to the row.
    for (korva::DBRadioGroup *grupo :
         {rgTipoLayoutBB, rgTipoLayoutReal, rgTipoLayoutUnb, rgTipoLayoutCtb, rgTipoLayoutItau,
          rgTipoLayoutSantander, rgTipoLayoutHSBC, RdGTipoLayoutSicoob, rgpBanrisulTipoLayout,
          rgpSafraTipoLayout, rgpSofisaTipoLayout, rgTipoLayoutBradesco,
          rgTipoLayoutBradescoCtaTriComCodigoBarra, rgTipoLayoutSantanderCtaTriComCodigoBarra,
          RdGTipoLayoutTributosSicoob, RdGTipoLayoutTributosBanrisul, RdGTipoLayoutTributosSofisa})
        grupo->choose(0);
}

// A new row carries its code with a text of its own ("Crédito Conta Corrente"), which no entry
// of the fixed lists has, and keeps it when saved without an entry picked: the page's list
// shows the entry of the row's code instead of nothing, for the new row and when the stored
// row is opened again. Only the list shows it; the row keeps its text until the user picks an
// entry.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamentoLinhaNova()
{
    if (!MainTable || !MainTable->isActive() || MainTable->isEmpty())
        return;
    const QString codigo = valorModalidade("MODALIDADE_PAGAMENTO");
    QComboBox *lista = nullptr;
    int posicao = -1;
    switch (campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger()) {
    case 1: lista = dbFormaLancamento; posicao = posicaoDoCodigo(entradasBB, codigo); break;
    case 33: lista = dbFormaLancamentoSantander; posicao = posicaoDoCodigo(entradasSantander, codigo); break;
    case 341: lista = dbFormaLancamentoItau; posicao = posicaoDoCodigo(entradasItau, codigo); break;
    case 356: lista = dbFormaLancamentoReal; posicao = posicaoDoCodigo(entradasReal, codigo); break;
    case 399: lista = DBComboBox2; posicao = posicaoDoCodigo(entradasHSBC, codigo); break;
    case 409: lista = dbFormaLancamentoUnb; posicao = posicaoDoCodigo(entradasUnb, codigo); break;
    case 745: lista = dbFormaLancamentoCtb; posicao = posicaoDoCodigo(entradasCtb, codigo); break;
    case 237:
        if (leiaute_pagfor == QLatin1String("CNAB 240")) {
            lista = DBCBFormaLancamentoBradesco;
            posicao = posicaoDoCodigo(entradasBradesco, codigo);
        } else {
            lista = DBComboBox1;
            posicao = posicaoDoCodigo(entradasPagFor, codigo);
        }
        break;
    default:
        return;
    }
    if (posicao < 0 || lista->currentIndex() >= 0)
        return;
    const QSignalBlocker bloqueio(lista);
    lista->setCurrentIndex(posicao);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB()
{
    if (!MainTable || campoModalidade("CODIGO_BANCO_MODALIDADE")->asFloat() != 1)
        return;
    limpaCodigoGPS();
    const bool nova = linhaNova();
    if (nova) {
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int posicao = dbFormaLancamento->currentIndex();
    const QString codigo = codigoDaPosicao(entradasBB, posicao);
    if (codigo.isEmpty())
        return;
    gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
    const int c = codigo.toInt();
    switch (c) {
    case 1:
        gravaModalidade("CODIGO_BANCO_FORNECEDOR", 1);
        limpaContribuinte();
        break;
    case 2:
        limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        limpaContribuinte();
        break;
    case 3:
        limpaContribuinte();
        break;
    case 4:
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("30"));
        limpaContribuinte();
        break;
    case 5:
        if (nova)
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
        break;
    case 10:
        limpaDadosBancarios();
        break;
    default:
        if (nova) {
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("98"));
            if (c == 18) {
                gravaModalidade("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                gravaModalidade("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
            }
        }
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(QObject *)
{
    if (!escolhaNaLista(dbFormaLancamento))
        return;
    AplicaFormaLancamentoBB();
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(QObject *)
{
    if (!escolhaNaLista(dbFormaLancamentoReal))
        return;
    const bool nova = linhaNova();
    limpaCodigoGPS();
    if (nova) {
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int posicao = dbFormaLancamentoReal->currentIndex();
    const QString codigo = codigoDaPosicao(entradasReal, posicao);
    if (!codigo.isEmpty()) {
        gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        switch (codigo.toInt()) {
        case 1:
            gravaModalidade("CODIGO_BANCO_FORNECEDOR", 356);
            limpaContribuinte();
            break;
        case 2:
            limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            limpaContribuinte();
            break;
        case 3:
        case 41:
        case 43:
            limpaContribuinte();
            break;
        case 10:
            gravaModalidade("CODIGO_BANCO_FORNECEDOR", 356);
            limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            limpaContribuinte();
            break;
        case 11:
            if (nova) {
                const korva::Field *fgts = campoModalidade("PAGAMENTO_FGTS");
                gravaModalidade("FINALIDADE_DOC", fgts->isNull() || fgts->asInteger() == 0
                                                      ? QStringLiteral("98")
                                                      : QStringLiteral("22"));
            }
            break;
        case 16: case 17: case 22: case 23: case 24: case 25:
            if (nova)
                gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
            break;
        case 18:
            if (nova) {
                gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
                gravaModalidade("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
                gravaModalidade("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
            }
            break;
        case 26:
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
            break;
        case 27:
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("22"));
            gravaModalidade("NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
            break;
        case 30:
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("98"));
            break;
        case 31:
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("98"));
            limpaContribuinte();
            break;
        default:
            break;
        }
    }
    // Only the account, DOC/TED and slip entries name a favoured party.
    if (!((posicao >= 0 && posicao <= 4) || (posicao >= 15 && posicao <= 18)))
        limpaModalidade({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(QObject *)
{
    if (!escolhaNaLista(dbFormaLancamentoUnb))
        return;
    const bool nova = linhaNova();
    limpaCodigoGPS();
    if (nova) {
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("5"));
    }
    const QString codigo = codigoDaPosicao(entradasUnb, dbFormaLancamentoUnb->currentIndex());
    if (!codigo.isEmpty()) {
        gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        switch (codigo.toInt()) {
        case 1:
            limpaContribuinte();
            if (nova)
                gravaModalidade("FINALIDADE_DOC", QStringLiteral("2"));
            break;
        case 2:
            limpaContribuinte();
            if (nova) {
                gravaModalidade("FINALIDADE_DOC", QStringLiteral("2"));
                gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("5"));
            }
            gravaModalidade("CODIGO_BANCO_FORNECEDOR", 409);
            break;
        case 3:
            limpaContribuinte();
            limpaModalidade({"FINALIDADE_DOC"});
            gravaModalidade("CODIGO_BANCO_FORNECEDOR", 409);
            break;
        case 4:
            limpaContribuinte();
            gravaModalidade("CODIGO_BANCO_FORNECEDOR", 409);
            if (nova)
                gravaModalidade("FINALIDADE_DOC", QStringLiteral("7"));
            break;
        case 30:
            limpaContribuinte();
            break;
        case 31:
            limpaContribuinte();
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("9"));
            break;
        case 5:
            gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("1"));
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("6"));
            if (nova)
                gravaModalidade("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            break;
        case 6:
        case 7:
            gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("1"));
            gravaModalidade("FINALIDADE_DOC", QStringLiteral("6"));
            break;
        default:
            break;
        }
    }
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(QObject *)
{
    if (!escolhaNaLista(dbFormaLancamentoCtb))
        return;
    limpaCodigoGPS();
    limpaModalidade({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (linhaNova())
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    const QString codigo = codigoDaPosicao(entradasCtb, dbFormaLancamentoCtb->currentIndex());
    if (!codigo.isEmpty()) {
        gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        // The branch is asked only for the administrative cheque.
        if (codigo != QLatin1String("073"))
            limpaModalidade({"CODIGO_FILIAL"});
    }
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::passoPixTransferencia(QTabWidget *folhas, QWidget *folhaPix)
{
    gravaModalidade("MODALIDADE_PAGAMENTO", QStringLiteral("45"));
    chavePixDoFornecedor();
    folhas->setCurrentWidget(folhaPix);
    limpaDadosBancarios();
    limpaModalidade({"PIX_QRCODE"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::passoPixQRCode(QTabWidget *folhas, QWidget *folhaPix)
{
    gravaModalidade("MODALIDADE_PAGAMENTO", QStringLiteral("47"));
    folhas->setCurrentWidget(folhaPix);
    limpaDadosBancarios();
    limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(QObject *)
{
    if (!escolhaNaLista(dbFormaLancamentoItau))
        return;
    if (linhaNova()) {
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const QString codigo = codigoDaPosicao(entradasItau, dbFormaLancamentoItau->currentIndex());
    if (codigo == QLatin1String("45") || codigo == QLatin1String("47")) {
        if (codigo == QLatin1String("45"))
            passoPixTransferencia(pgcItau, TabPix);
        else
            passoPixQRCode(pgcItau, TabPix);
        cxDBRG_itau_pix->choose(2); // "Fornecedores"
    } else if (!codigo.isEmpty()) {
        gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        if (codigo == QLatin1String("02") || codigo == QLatin1String("10"))
            limpaAgenciaConta();
    }
    // A payment code is asked only with "DARF NORMAL".
    if (valorModalidade("MODALIDADE_PAGAMENTO") != QLatin1String("16"))
        limpaCodigoGPS();
    pgcItau->setTabVisible(pgcItau->indexOf(TabCreditoCCItau), false);
    ConfiguraCamposModalidade();
}

// The payee's own bank, back after "Crédito em Conta Corrente" forced Santander's: as stored on
// the row, else the supplier's, else the bank of the supplier's first active account.
void TF_Titulo_Pagar_Detalhe_Modalidade::restauraBancoFornecedorSantander()
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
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
    q.paramByName(QStringLiteral("id_titulo_pagar_modalidade")).setValue(campoModalidade("ID_TITULO_PAGAR_MODALIDADE")->value());
    q.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(campoModalidade("SEQUENCIAL_TITULO_PAGAR")->value());
    q.open();
    if (q.isEmpty())
        return;
    const korva::Field *banco = q.fieldByName(QStringLiteral("codigo_banco_fornecedor"));
    gravaModalidade("CODIGO_BANCO_FORNECEDOR", banco->isNull() ? QVariant() : banco->value());
    const QVariant nome = banco->isNull()
                              ? QVariant()
                              : BuscaValor(QStringLiteral("korva_fin.banco"), QStringLiteral("nome"),
                                           QStringLiteral("codigo_banco"), {}, banco->value());
    gravaModalidade("BANCO_CREDITO", nome.isNull() ? QVariant() : nome);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(QObject *)
{
    if (!escolhaNaLista(dbFormaLancamentoSantander))
        return;
    limpaCodigoGPS();
    const int posicao = dbFormaLancamentoSantander->currentIndex();
    if (linhaAlterada() && campoModalidade("CODIGO_BANCO_MODALIDADE")->asFloat() == 33
        && posicao != 0)
        restauraBancoFornecedorSantander();
    if (linhaNova())
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    const QString codigo = codigoDaPosicao(entradasSantander, posicao);
    if (!codigo.isEmpty()) {
        gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        if (codigo == QLatin1String("01")) {
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("000"));
            const korva::Field *banco = campoModalidade("CODIGO_BANCO_FORNECEDOR");
            if (banco->isNull() || banco->asFloat() != 33) {
                korva::dialogs().message(
                    korva::MessageKind::Information,
                    tr("Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco "
                       "Santander para efetuar o pagamento!!"),
                    korva::MessageButtons::Ok, tr(".:: Somente Transferência Bancária ::."));
                gravaModalidade("CODIGO_BANCO_FORNECEDOR", 33);
            }
        } else if (codigo == QLatin1String("03")) {
            gravaModalidade("CODIGO_COMPENSACAO", QStringLiteral("700"));
        } else if (codigo == QLatin1String("10")) {
            limpaAgenciaConta();
        }
    }
    if (valorModalidade("MODALIDADE_PAGAMENTO") != QLatin1String("16"))
        limpaCodigoGPS();
    static const QStringList comObservacao{QStringLiteral("01"), QStringLiteral("03"),
                                           QStringLiteral("05"), QStringLiteral("10"),
                                           QStringLiteral("20")};
    if (!comObservacao.contains(codigo)) {
        korva::DataSet *titulo = TituloPagar();
        const korva::Field *obs =
            titulo && titulo->isActive() ? titulo->findField(QStringLiteral("OBSERVACAO_PAGFOR"))
                                         : nullptr;
        if (obs && !obs->asString().isEmpty())
            korva::dialogs().message(
                korva::MessageKind::Warning,
                tr("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                   "selecionada não permite o envio.\nPor Favor verificar."));
    }
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(QObject *)
{
    if (!escolhaNaLista(DBCBFormaLancamentoBradesco))
        return;
    if (linhaNova()) {
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("01"));
    }
    const QString codigo =
        codigoDaPosicao(entradasBradesco, DBCBFormaLancamentoBradesco->currentIndex());
    if (codigo == QLatin1String("45")) {
        passoPixTransferencia(pgcBradesco, tbPIX);
    } else if (codigo == QLatin1String("47")) {
        passoPixQRCode(pgcBradesco, tbPIX);
    } else if (!codigo.isEmpty()) {
        gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        if (codigo == QLatin1String("02"))
            limpaAgenciaConta();
    }
    if (valorModalidade("MODALIDADE_PAGAMENTO") != QLatin1String("16"))
        limpaCodigoGPS();
    ConfiguraCamposModalidade();
}

// ---- FGTS boxes, layout groups, the Sicoob slip cell ---------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBCheckBox1PropertiesChange(QObject *)
{
    if (!temLinha())
        return;
    if (!linhaAlterada())
        return;
    const korva::Field *fgts = campoModalidade("PAGAMENTO_FGTS");
    if (linhaNova() && !fgts->isNull() && fgts->asInteger() == 1)
        gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckPagFGTSRealPropertiesChange(QObject *sender)
{
    if (!temLinha())
        return;
    cxDBCheckBox1PropertiesChange(sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CkBPgtoFGTSSicoobPropertiesChange(QObject *sender)
{
    if (!temLinha())
        return;
    cxDBCheckBox1PropertiesChange(sender);
}

// A slips sheet's layout group: the barcode label takes the kind's name, the grid its fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoLayoutClick(QObject *sender)
{
    auto *grupo = qobject_cast<korva::DBRadioGroup *>(sender);
    static const std::pair<const char *, const char *> rotulos[] = {
        {"rgTipoLayoutBB", "lblCodBarBB"},
        {"rgTipoLayoutReal", "lblCodBarReal"},
        {"rgTipoLayoutUnb", "lblCodBarUnb"},
        {"rgTipoLayoutCtb", "lblCodBarCtb"},
        {"rgTipoLayoutItau", "lblCodBarItau"},
        {"rgTipoLayoutSantander", "lblCodBarSantander"},
        {"rgTipoLayoutHSBC", "lblCodBarHSBC"},
        {"RdGTipoLayoutSicoob", "lblSicoobCodBarras"},
        {"rgpBanrisulTipoLayout", "lblBanrisulCodBarras"},
        {"rgpSafraTipoLayout", "lblSafraCodBarras"},
        {"rgpSofisaTipoLayout", "lblSofisaCodBarras"},
        {"rgTipoLayoutBradesco", "lblCodBarBradesco"},
    };
    if (!grupo)
        return;
    for (const auto &[nomeGrupo, nomeRotulo] : rotulos) {
        if (grupo->objectName() != QLatin1String(nomeGrupo))
            continue;
        if (auto *rotulo = findChild<QLabel *>(QLatin1String(nomeRotulo));
            rotulo && grupo->itemIndex() >= 0)
            rotulo->setText(grupo->items().value(grupo->itemIndex()));
    }
    MontaGridCamposBoleto();
}

// A bills-and-taxes sheet's layout group: the other input becomes read-only.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgTipoLayoutCtaTriClick(QObject *sender)
{
    auto *grupo = qobject_cast<korva::DBRadioGroup *>(sender);
    ProtegeCamposCodBarra(grupo && grupo->itemIndex() == 0 ? QStringLiteral("B")
                                                           : QStringLiteral("L"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit184Exit(QObject *)
{
    SetaValorCampoBoleto(false);
}

// ---- Bradesco PagFor ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyDown(QObject *, int &key,
                                                            Qt::KeyboardModifiers)
{
    key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1KeyPress(QObject *, QChar &key)
{
    key = QChar();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyDown(QObject *, int &key,
                                                            Qt::KeyboardModifiers)
{
    key = 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2KeyPress(QObject *, QChar &key)
{
    key = QChar();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(QObject *)
{
    if (!escolhaNaLista(DBComboBox1))
        return;
    const int posicao = DBComboBox1->currentIndex();
    const QString codigo = codigoDaPosicao(entradasPagFor, posicao);
    if (codigo.isEmpty())
        return;
    gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
    switch (posicao) {
    case 0: // 01
        mostraSoFolha(PageControl2, TabSheet_cc, tr("Crédito em Conta Corrente"));
        gravaModalidade("INSTRUCAO", QString());
        Label45->setVisible(true);
        AdrockRadioGroup5->setVisible(true);
        editavel(DBEdit1, true);
        AdrockDBDateTimeEdit1->setVisible(false);
        Label3->setVisible(false);
        if (linhaNova())
            gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("05"));
        break;
    case 1: // 02
        mostraSoFolha(PageControl2, TabSheet_ChequeOp);
        editavel(DBEdit1, false);
        break;
    case 2: // 03
    case 4: // 07
    case 5: // 08
    {
        const QString titulo = posicao == 2   ? tr("DOC - Documento de Ordem de Crédito")
                               : posicao == 4 ? tr("TED CIP")
                                              : tr("TED STR");
        mostraSoFolha(PageControl2, TabSheet_doc, titulo);
        AdrockRadioGroup2->setEnabled(true);
        AdrockRadioGroup2Click(AdrockRadioGroup2);
        AdrockRadioGroup3->setEnabled(true);
        AdrockRadioGroup4->setEnabled(true);
        editavel(DBEdit1, posicao != 4);
        AdrockDBDateTimeEdit4->setVisible(posicao != 2);
        Label2->setVisible(posicao != 2);
        if (posicao == 4 && linhaNova())
            gravaModalidade("CAMPO_LIVRE", QStringLiteral("C"));
        break;
    }
    case 3: // 05
        mostraSoFolha(PageControl2, TabSheet_cc, tr("Crédito em Conta Corrente Real Time"));
        Label45->setVisible(false);
        AdrockRadioGroup5->setVisible(false);
        editavel(DBEdit1, true);
        AdrockDBDateTimeEdit1->setVisible(true);
        Label3->setVisible(true);
        break;
    case 6: // 31
        mostraSoFolha(PageControl2, TabSheet_terceiro);
        if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() > 0)
            edBancoExit(edBanco);
        editavel(DBEdit1, false);
        break;
    case 7: // 30
    {
        mostraSoFolha(PageControl2, TabDDA, tr("Rastreamento de Titulos (DDA)"));
        const korva::Field *banco = campoModalidade("CODIGO_BANCO_FORNECEDOR");
        Panel14->setVisible(!banco->isNull() && banco->asFloat() != 237);
        break;
    }
    default:
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click(QObject *)
{
    if (!temLinha())
        return;
    const bool mesmaTitularidade = AdrockRadioGroup2->itemIndex() == 1;
    AdrockRadioGroup3->setVisible(!mesmaTitularidade);
    AdrockRadioGroup4->setVisible(mesmaTitularidade);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit(QObject *)
{
    if (!temLinha())
        return;
    if (!campoModalidade("FINALIDADE_DOC")->isNull())
        return;
    gravaModalidade("FINALIDADE_DOC", QStringLiteral("1"));
    setActiveControl(focoDoGrupo(AdrockRadioGroup3->isVisible() ? AdrockRadioGroup3
                                                                : AdrockRadioGroup4));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit(QObject *)
{
    if (!temLinha())
        return;
    const korva::Field *conta = campoModalidade("TIPO_CONTA");
    // A null, current ("1") or savings ("2") account of the current-account sheet becomes the
    // layout's "01": savings is asked again there rather than turned into a current account.
    if (conta->isNull() || conta->asString() == QLatin1String("1")) {
        gravaModalidade("TIPO_CONTA", QStringLiteral("01"));
        setActiveControl(focoDoGrupo(AdrockDBRadioGroup1));
    } else if (conta->asString() == QLatin1String("2")) {
        gravaModalidade("TIPO_CONTA", QStringLiteral("02"));
        setActiveControl(focoDoGrupo(AdrockDBRadioGroup1));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit(QObject *)
{
    if (!temLinha())
        return;
    const QString tipo = valorModalidade("CAMPO_LIVRE");
    if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
        gravaModalidade("CAMPO_LIVRE", QStringLiteral("C"));
    setActiveControl(focoDoGrupo(AdrockRadioGroup2));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(QObject *)
{
    if (!temLinha())
        return;
    if (!cxDBRadioGroup18->isVisible())
        return;
    if (campoModalidade("TIPO_DOCUMENTO")->isNull())
        gravaModalidade("TIPO_DOCUMENTO", QStringLiteral("01"));
    setActiveControl(focoDoGrupo(cxDBRadioGroup18));
}

// The favoured party's name left: a name without a person type is a natural person's; a
// chosen type stays.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit(QObject *)
{
    if (!temLinha())
        return;
    if (!valorModalidade("RAZAO_SOCIAL_FAVORECIDO").isEmpty()
        && valorModalidade("TIPO_PESSOA_FAVORECIDO").isEmpty())
        gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
}

// ---- payee bank codes: the lookups show the typed bank's name ---------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit(QObject *)
{
    saidaCampoPesquisa(edBanco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit6Exit(QObject *)
{
    saidaCampoPesquisa(DBEdit6);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit13Exit(QObject *)
{
    saidaCampoPesquisa(DBEdit13);
}

// ---- HSBC ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::bancoPadraoHSBC(QWidget *editBanco)
{
    if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull())
        gravaModalidade("CODIGO_BANCO_FORNECEDOR", 399);
    if (editBanco == DBEdit13)
        DBEdit13Exit(DBEdit13);
    else
        DBEdit6Exit(DBEdit6);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(QObject *)
{
    if (!escolhaNaLista(DBComboBox2))
        return;
    const int posicao = DBComboBox2->currentIndex();
    const QString codigo = codigoDaPosicao(entradasHSBC, posicao);
    if (codigo.isEmpty())
        return;
    gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
    if (posicao >= 6) {
        const QString titulo = posicao == 6
            ? tr("Liquidação de Títulos em Carteira de Cobrança no HSBC")
            : tr("Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
        mostraSoFolha(PageControl3, TabSheet2, titulo);
        if (posicao == 7 && campoModalidade("CODIGO_BANCO_FORNECEDOR")->asFloat() == 399)
            limpaModalidade({"CODIGO_BANCO_FORNECEDOR"});
        gravaModalidade("TIPO_CONTA", QStringLiteral("1"));
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("1"));
        if (posicao == 6)
            bancoPadraoHSBC(DBEdit13);
        return;
    }
    const QString titulos[] = {tr("Crédito em Conta Corrente"), tr("Crédito Administrativo"),
                               tr("DOC - Documento de Ordem de Crédito"),
                               tr("Crédito em Conta Poupança"), tr("Emissão de Cheque Salário"),
                               tr("Arrecadação de Tributos Federeais")};
    mostraSoFolha(PageControl3, TabSheet1, titulos[posicao]);
    // Which of agency (with digit) and account (with digit) stay editable, and the value.
    struct Regra
    {
        bool agencia, conta, valor, banco;
    };
    static const Regra regras[] = {{true, true, true, true},   {true, false, false, true},
                                   {true, true, true, false},  {false, true, true, true},
                                   {false, false, false, true}, {false, false, false, true}};
    const Regra &r = regras[posicao];
    if (posicao == 0 && linhaNova())
        gravaModalidade("TIPO_CONTA", 1);
    if (posicao == 3)
        gravaModalidade("TIPO_CONTA", 2);
    if (posicao == 5)
        gravaModalidade("FINALIDADE_DOC", 95);
    editavel(AdrockDBRadioGroup12, posicao != 5);
    AdrockDBRadioGroup12->setEnabled(posicao != 5);
    if (r.banco)
        bancoPadraoHSBC(DBEdit6);
    editavel(DBEdit7, r.agencia);
    editavel(DBEdit9, r.agencia);
    editavel(DBEdit8, r.conta);
    editavel(DBEdit10, r.conta);
    if (posicao == 0 || posicao == 2 || posicao == 3)
        editavel(DBEdit3, true);
    const bool gps = posicao == 5;
    if (!gps)
        limpaCodigoGPS();
    for (QWidget *c : {static_cast<QWidget *>(Label17), static_cast<QWidget *>(DBEdit11),
                       static_cast<QWidget *>(DBText4), static_cast<QWidget *>(SpeedButton9)})
        c->setVisible(gps);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit(QObject *sender)
{
    if (!temLinha())
        return;
    DBEdit32Exit(sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(QObject *)
{
    if (!temLinha())
        return;
    if (campoModalidade("FINALIDADE_DOC")->isNull())
        gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit(QObject *sender)
{
    if (!temLinha())
        return;
    DBEdit5Exit(sender);
}
