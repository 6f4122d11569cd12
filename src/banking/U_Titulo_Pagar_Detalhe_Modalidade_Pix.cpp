// PIX key entry on the Itaú, Bradesco CNAB 240, Sofisa and Banrisul pages, where it concerns the
// window as a whole: the keys' maximum length follows the row's key type however it got there,
// and the save and the supplier write-back check the row's key. The key type's and key's
// handlers are the pages' (TP_ModalidadePagina: the type limits the key, a key is checked and
// upper-cased when left; Banrisul ties its PIX area to the clearing chamber and to the key type
// "Dados Bancários").
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeBradescoCnab240.h"
#include "modalidade/U_ModalidadeItau.h"
#include "modalidade/U_ModalidadeSofisa.h"

#include "chave_pix.h"

#include "platform/db/field.h"
#include "platform/ui/commits_on_exit.h"

// A row shown with a stored key type, or one that takes the supplier's, limits its key as a
// click on the type does. Every page's key-type group stores "01" to "05" for items 0 to 4.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTamanhoChavePix(const korva::Field *mudou)
{
    if (mudou && mudou->fieldName().compare(QLatin1String("TIPO_CHAVE"), Qt::CaseInsensitive) != 0)
        return;
    korva::DataSet *m = DS_Titulo_Modalidade.dataSet();
    const korva::Field *tipo = m && m->isActive() ? m->findField(QStringLiteral("TIPO_CHAVE")) : nullptr;
    bool ok = false;
    const int codigo = tipo ? tipo->asString().trimmed().toInt(&ok) : 0;
    const int item = ok && codigo >= 1 && codigo <= 5 ? codigo - 1 : int(korva::ChavePixNenhuma);
    for (korva::DBMemo *chave : {paginaItau->memoChaveItau, paginaBradescoCnab240->memoChaveBradesco, paginaSofisa->edt_Sofisa_chave_pix, paginaBanrisul->edt_Banrisul_chave_pix})
        chave->setMaxLength(korva::TamanhoMaximoChavePix(item));
}

// The save of a PIX transfer and the supplier write-back check and upper-case the row's key as
// leaving the Bradesco CNAB 240 key does. A key still being typed (the focus in a key) is taken
// into the row first, so the text checked is the text that would be stored.
void TF_Titulo_Pagar_Detalhe_Modalidade::NormalizaChavePix()
{
    if (auto *digitando = dynamic_cast<korva::CommitsOnExit *>(activeControl()))
        digitando->commitOnExit();
    paginaBradescoCnab240->DBM_chave_pixExit(paginaBradescoCnab240->memoChaveBradesco);
}
