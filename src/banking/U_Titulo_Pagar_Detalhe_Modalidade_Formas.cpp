// What the modality window keeps of the forms of payment: the row as the pages reach it
// (IModalidade), the filling of the fixed lists and the showing of a new row's entry (each
// page with a fixed list holds its entries and its rules, modalidade/) and the PagFor payee
// bank's exit as the window opens.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBancoBrasil.h"
#include "modalidade/U_ModalidadeBancoReal.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeBradescoCnab240.h"
#include "modalidade/U_ModalidadeBradescoPagFor.h"
#include "modalidade/U_ModalidadeCitibank.h"
#include "modalidade/U_ModalidadeHSBC.h"
#include "modalidade/U_ModalidadeItau.h"
#include "modalidade/U_ModalidadeSafra.h"
#include "modalidade/U_ModalidadeSantander.h"
#include "modalidade/U_ModalidadeSicoob.h"
#include "modalidade/U_ModalidadeSofisa.h"
#include "modalidade/U_ModalidadeUnibanco.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"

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
    // Each page with a fixed list fills it from its own entries.
    for (TP_ModalidadePagina *pagina :
         std::initializer_list<TP_ModalidadePagina *>{
             paginaBancoBrasil, paginaBancoReal, paginaUnibanco, paginaCitibank, paginaItau,
             paginaSantander, paginaBradescoCnab240, paginaBradescoPagFor, paginaHSBC})
        pagina->preencheFormasLancamento();
    // The " Tipo Lay-Out " groups start on "Código de Barra"; they are not bound to the row.
    for (korva::DBRadioGroup *grupo :
         {paginaBancoBrasil->rgTipoLayoutBB, paginaBancoReal->rgTipoLayoutReal, paginaUnibanco->rgTipoLayoutUnb, paginaCitibank->rgTipoLayoutCtb, paginaItau->rgTipoLayoutItau,
          paginaSantander->rgTipoLayoutSantander, paginaHSBC->rgTipoLayoutHSBC, paginaSicoob->RdGTipoLayoutSicoob, paginaBanrisul->rgpBanrisulTipoLayout,
          paginaSafra->rgpSafraTipoLayout, paginaSofisa->rgpSofisaTipoLayout, paginaBradescoCnab240->rgTipoLayoutBradesco,
          paginaBradescoCnab240->rgTipoLayoutBradescoCtaTriComCodigoBarra, paginaSantander->rgTipoLayoutSantanderCtaTriComCodigoBarra,
          paginaSicoob->RdGTipoLayoutTributosSicoob, paginaBanrisul->RdGTipoLayoutTributosBanrisul, paginaSofisa->RdGTipoLayoutTributosSofisa})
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
    TP_ModalidadePagina *pagina = nullptr;
    switch (campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger()) {
    case 1: pagina = paginaBancoBrasil; break;
    case 33: pagina = paginaSantander; break;
    case 341: pagina = paginaItau; break;
    case 356: pagina = paginaBancoReal; break;
    case 399: pagina = paginaHSBC; break;
    case 409: pagina = paginaUnibanco; break;
    case 745: pagina = paginaCitibank; break;
    case 237:
        if (leiaute_pagfor == QLatin1String("CNAB 240"))
            pagina = paginaBradescoCnab240;
        else
            pagina = paginaBradescoPagFor;
        break;
    default:
        return;
    }
    pagina->mostraFormaLancamentoDoCodigo(valorModalidade("MODALIDADE_PAGAMENTO"));
}

// ---- payee bank codes: the lookups show the typed bank's name ---------------------------------

// The PagFor payee bank as the window opens (the lookups' exit rule of that field).
void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit(QObject *)
{
    saidaCampoPesquisa(paginaBradescoPagFor->edBanco);
}
