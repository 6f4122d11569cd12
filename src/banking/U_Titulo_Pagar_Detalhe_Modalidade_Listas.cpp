// The bank pages whose forms of payment come from the database (Banrisul, Safra, Sofisa,
// Sicoob): their four lists, read for the paying bank, and the lists' choice. Each page lays out
// the sheet of its code and clears a new row itself (TP_ModalidadePaginaLista); the field set-up
// runs both, set-up first.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/ui/data/db_lookup_combo_box.h"

// ---- lists --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasModalidadeBanco()
{
    if (!temLinha())
        return;
    const QVariant banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->value();
    for (korva::Query *q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto,
                            &Q_FinalidadeTedPagto}) {
        q->close();
        q->paramByName(QStringLiteral("codigo_banco")).setValue(banco);
        q->open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::modalidadeBancoMudou(korva::DBLookupComboBox *lista)
{
    // The field set-up writes the row, which shows the list again: one lay-out per choice.
    if (mudandoListaBanco_ || !escolhaNaLista(lista))
        return;
    mudandoListaBanco_ = true;
    try {
        if (lista->currentIndex() >= 0)
            gravaModalidade("DESCRICAO_MODALIDADE", lista->currentText());
        ConfiguraCamposModalidade();
    } catch (...) {
        mudandoListaBanco_ = false;
        throw;
    }
    mudandoListaBanco_ = false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoBancoEscolhida(korva::DBLookupComboBox *lista)
{
    if (!temLinha())
        return;
    modalidadeBancoMudou(lista);
}
