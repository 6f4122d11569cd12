// The taxpayer numbers of the modality window (payee, payer, drawer) are typed through the
// configured edit mask of their person type: the CNPJ mask for "J", the CPF mask for "F", none
// for an empty type. The masks are read at every show; a change of a person type, typed or
// written by the page rules, re-masks the edits of its number at once, with no round trip.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_edit.h"

namespace {

// Each person type with the number it qualifies.
const std::pair<const char *, const char *> NumerosPorTipo[] = {
    {"TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"},
    {"TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR"},
    {"TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR"},
};

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::LeMascarasCnpjCpf()
{
    mascaraCnpj_ = MascaraTipoPessoa(QStringLiteral("J"));
    mascaraCpf_ = MascaraTipoPessoa(QStringLiteral("F"));
    AjustaMascarasCnpjCpf(nullptr);
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::mascaraDoTipo(const QString &tipo) const
{
    if (tipo == QLatin1String("J"))
        return mascaraCnpj_;
    if (tipo == QLatin1String("F"))
        return mascaraCpf_;
    return {};
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaMascarasCnpjCpf(const korva::Field *mudou)
{
    korva::DataSet *m = DS_Titulo_Modalidade.dataSet();
    const bool linha = m && m->isActive();
    QList<korva::DBEdit *> edits;
    for (const auto &[tipo, numero] : NumerosPorTipo) {
        const QString nomeTipo = QString::fromLatin1(tipo);
        if (mudou && mudou->fieldName().compare(nomeTipo, Qt::CaseInsensitive) != 0)
            continue;
        if (edits.isEmpty())
            edits = findChildren<korva::DBEdit *>();
        const QString mascara =
            linha && m->findField(nomeTipo) ? mascaraDoTipo(m->fieldByName(nomeTipo)->asString().trimmed())
                                            : QString();
        for (korva::DBEdit *e : edits) {
            // Only a changed mask is set again: setting one shows the field anew.
            if (e->dataField().compare(QLatin1String(numero), Qt::CaseInsensitive) == 0
                && e->editMask() != mascara)
                e->setEditMask(mascara);
        }
    }
}
