// The Funrural rate of the order's owner, shown in the items' totals and read by the lots.
#include "U_OrdemCompraDetalhe.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"

// ---------------------------------------------------------------- Funrural

void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural()
{
    // exibeFunrural hides this label when the rate does not apply, so its state serves as the
    // switch here. isHidden reports an explicit hide only, so the rate is still worked out while
    // the window or tab is not yet on screen.
    if (paginaItens_->Label27->isHidden())
        return;
    const korva::Field *codigo = ordem().fieldByName(QStringLiteral("Código Pecuarista"));
    if (codigo->isNull())
        return;
    // The owner is loaded into Q_Entidade first. If no record is found, the previous rate and
    // label stay.
    AtivaEntidade(codigo->asFloat());
    if (Q_Entidade.isEmpty())
        return;
    // The field may be absent from the order's query, and its flag then counts as 0.
    const korva::Field *livre = ordem().findField(QStringLiteral("Funrural"));
    // The current rate and label text go in as input and both are replaced by the result, so they
    // change together.
    const ItensOrdemCompra::Funrural f = ItensOrdemCompra::AliquotaFunrural(
        Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->asFloat(), empresaOrdem(),
        livre ? int(livre->asInteger()) : 0, v_aliquota_funrural, paginaItens_->lblFunrural->text());
    v_aliquota_funrural = f.aliquota;
    paginaItens_->lblFunrural->setText(f.rotulo);
}

// The widgets must be made visible before the rate is requested at the end, because
// atualizaAliquotaFunrural returns when the label is hidden.
void TF_OrdemCompraDetalhe::exibeFunrural()
{
    const bool imprimeInss = parametro("IMPRIME_INSS") == 1;
    for (QWidget *w : {static_cast<QWidget *>(paginaItens_->Label27), static_cast<QWidget *>(paginaItens_->txtValorFunrural),
                       static_cast<QWidget *>(paginaItens_->lblFunrural)})
        w->setVisible(imprimeInss);
    if (!imprimeInss)
        return;
    const korva::Field *livre = ordem().findField(QStringLiteral("Funrural"));
    // A nonzero flag on the order hides the three widgets again and leaves "0" as the rate text.
    if (livre && livre->asInteger() != 0) {
        paginaItens_->lblFunrural->setText(QStringLiteral("0"));
        for (QWidget *w : {static_cast<QWidget *>(paginaItens_->Label27),
                           static_cast<QWidget *>(paginaItens_->txtValorFunrural),
                           static_cast<QWidget *>(paginaItens_->lblFunrural)})
            w->setVisible(false);
        return;
    }
    // The company's switches read at the opening hold them.
    auto valor = [&](const char *coluna) {
        // A closed or empty parameter query yields empty text instead of a field access.
        if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
            return QString();
        return Q_Parametros.fieldByName(QString::fromLatin1(coluna))->value().toString();
    };
    // The company's rate is put in the label first because atualizaAliquotaFunrural reads that
    // text as its starting value.
    paginaItens_->lblFunrural->setText(ItensOrdemCompra::TextoAliquota(valor("FUNRURAL_PESSOA_FISICA")));
    paginaItens_->Label27->setText(valor("DESCRICAO_FUNRURAL"));
    atualizaAliquotaFunrural();
}

bool TF_OrdemCompraDetalhe::AgruparPorIdade()
{
    return ItensOrdemCompra::AgruparPorIdade(empresaOrdem());
}

bool TF_OrdemCompraDetalhe::ExisteAcerto(double idOrdem)
{
    return ItensOrdemCompra::ExisteAcerto(idOrdem);
}

