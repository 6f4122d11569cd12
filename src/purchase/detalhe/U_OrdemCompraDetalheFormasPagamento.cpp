// The payment terms of the order detail window (edited in place in their grid beside the
// transport) and the Funrural rate of the order's owner.
#include "U_OrdemCompraDetalhe.h"

#include "U_OrdemCompra.h"
#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace {

bool editando(const korva::DataSet &ds)
{
    return ds.state() == korva::DataSetState::Edit || ds.state() == korva::DataSetState::Insert;
}

// Columns of the term grid.
constexpr int ColunaCodigo = 0;
constexpr int ColunaEspecie = 3;
constexpr int ColunaData = 4;
constexpr int ColunaPercentual = 5;

} // namespace

void TF_OrdemCompraDetalhe::ligaFormasPagamento()
{
    Q_Forma_Pagamento.beforeInsert = [this](korva::DataSet &ds) { Q_Forma_PagamentoBeforeInsert(ds); };
    Q_Forma_Pagamento.afterInsert = [this](korva::DataSet &ds) { Q_Forma_PagamentoAfterInsert(ds); };
    Q_Forma_Pagamento.beforePost = [this](korva::DataSet &ds) { Q_Forma_PagamentoBeforePost(ds); };
    Q_Forma_Pagamento.afterPost = [this](korva::DataSet &ds) { Q_Forma_PagamentoAfterPost(ds); };
    Q_Forma_Pagamento.afterOpen = [this](korva::DataSet &ds) { Q_Forma_PagamentoAfterOpen(ds); };
    // A share above 100 is told once, when it is typed.
    connect(DBGrid14->dataModel(), &korva::DataSetModel::cellWritten, this, [this](int, int coluna) {
        if (coluna != ColunaPercentual || !Q_Forma_Pagamento.isActive())
            return;
        if (ItensOrdemCompra::AcimaDeCem(
                Q_Forma_Pagamento.fieldByName(QStringLiteral("Percentual"))->value()))
            korva::dialogs().message(korva::MessageKind::Plain, QStringLiteral("> 100"));
    });
}

// ---------------------------------------------------------------- Funrural

void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural()
{
    if (paginaItens_->Label27->isHidden())
        return;
    const korva::Field *codigo = ordem().fieldByName(QStringLiteral("Código Pecuarista"));
    if (codigo->isNull())
        return;
    AtivaEntidade(codigo->asFloat());
    if (Q_Entidade.isEmpty())
        return;
    const korva::Field *livre = ordem().findField(QStringLiteral("Funrural"));
    const ItensOrdemCompra::Funrural f = ItensOrdemCompra::AliquotaFunrural(
        Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->asFloat(), empresaOrdem(),
        livre ? int(livre->asInteger()) : 0, v_aliquota_funrural, paginaItens_->lblFunrural->text());
    v_aliquota_funrural = f.aliquota;
    paginaItens_->lblFunrural->setText(f.rotulo);
}

void TF_OrdemCompraDetalhe::exibeFunrural()
{
    const bool imprimeInss = parametro("IMPRIME_INSS") == 1;
    for (QWidget *w : {static_cast<QWidget *>(paginaItens_->Label27), static_cast<QWidget *>(paginaItens_->txtValorFunrural),
                       static_cast<QWidget *>(paginaItens_->lblFunrural)})
        w->setVisible(imprimeInss);
    if (!imprimeInss)
        return;
    const korva::Field *livre = ordem().findField(QStringLiteral("Funrural"));
    if (livre && livre->asInteger() != 0) {
        paginaItens_->lblFunrural->setText(QStringLiteral("0"));
        for (QWidget *w : {static_cast<QWidget *>(paginaItens_->Label27),
                           static_cast<QWidget *>(paginaItens_->txtValorFunrural),
                           static_cast<QWidget *>(paginaItens_->lblFunrural)})
            w->setVisible(false);
        return;
    }
    auto valor = [&](const char *coluna) {
        return BuscaValor(QStringLiteral("KORVA_PEC.PARAMETROS"), QString::fromLatin1(coluna),
                          QStringLiteral("CODIGO_EMPRESA"), {}, empresaOrdem())
            .toString();
    };
    paginaItens_->lblFunrural->setText(valor("FUNRURAL_PESSOA_FISICA"));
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

// ---------------------------------------------------------------- payment terms

void TF_OrdemCompraDetalhe::SpeedButton15Click(QObject *)
{
    DBGrid14->setReadOnly(false);
    if (!F_OrdemCompra->VerificaSituacao(true))
        return;
    if (ordem().state() == korva::DataSetState::Insert) {
        Grava();
        editaOrdem();
    }
    forma_pagamento = true;
    if (!Q_Forma_Pagamento.isActive())
        reabre(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", numeroOrdem());
    Q_Forma_Pagamento.append();
    DBGrid14->setSelectedIndex(ColunaCodigo);
    if (korva::canFocus(DBGrid14))
        setActiveControl(DBGrid14);
}

void TF_OrdemCompraDetalhe::SpeedButton16Click(QObject *)
{
    if (!F_OrdemCompra->VerificaSituacao(true) || !Q_Forma_Pagamento.isActive()
        || Q_Forma_Pagamento.isEmpty())
        return;
    Q_Forma_Pagamento.deleteRecord();
    korva::saveUpdates(Q_Forma_Pagamento);
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforeInsert(korva::DataSet &ds)
{
    // An empty list is read again first: a term stored meanwhile shows beside the new one.
    if (ds.isEmpty()) {
        ds.close();
        ds.open();
    }
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterInsert(korva::DataSet &ds)
{
    ItensOrdemCompra::NovaFormaPagamento(ds, numeroOrdem());
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterOpen(korva::DataSet &ds)
{
    ItensOrdemCompra::FormataFormasPagamento(ds);
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforePost(korva::DataSet &ds)
{
    double lote = 0;
    if (Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty())
        lote = Q_LoteAbate.fieldByName(QStringLiteral("id_lote_abate"))->asFloat();
    ItensOrdemCompra::ValidaFormaPagamento(ds, OrdemItens(), lote, windowTitle());
    // Leaving the share column after this post must not post again.
    forma_pagamento = !(DBGrid14->selectedIndex() == ColunaPercentual
                        && ds.state() == korva::DataSetState::Edit);
    if (korva::canFocus(DBGrid14))
        setActiveControl(DBGrid14);
    DBGrid14->setSelectedIndex(ColunaCodigo);
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterPost(korva::DataSet &ds)
{
    const bool vazia = ds.fieldByName(QStringLiteral("Código"))->isNull()
                       && ds.fieldByName(QStringLiteral("Percentual"))->isNull();
    if (vazia) {
        ds.cancelUpdates();
    } else {
        korva::saveUpdates(ds);
    }
    // Re-read: order and joined descriptions come from the database.
    reabre(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", numeroOrdem());
}

void TF_OrdemCompraDetalhe::DBGrid14Enter(QObject *)
{
    if (DBGrid14->isReadOnly() || !Q_Forma_Pagamento.isActive())
        return;
    if (Q_Forma_Pagamento.isEmpty())
        Q_Forma_Pagamento.append();
    else if (!editando(Q_Forma_Pagamento))
        Q_Forma_Pagamento.edit();
    DBGrid14->setSelectedIndex(ColunaCodigo);
}

void TF_OrdemCompraDetalhe::DBGrid14ColEnter(QObject *)
{
    if (DBGrid14->isReadOnly() || !Q_Forma_Pagamento.isActive() || Q_Forma_Pagamento.isEmpty())
        return;
    if (!editando(Q_Forma_Pagamento))
        Q_Forma_Pagamento.edit();
    percentual_anterior = Q_Forma_Pagamento.fieldByName(QStringLiteral("Percentual"))->value();
}

void TF_OrdemCompraDetalhe::DBGrid14KeyPress(QObject *, QChar &key)
{
    if (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
        key = key.toUpper();
}

void TF_OrdemCompraDetalhe::DBGrid14KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_F3 || !editando(Q_Forma_Pagamento) || !F_PesquisaGlobal5)
        return;
    const int coluna = DBGrid14->selectedIndex();
    if (coluna != ColunaCodigo && coluna != ColunaEspecie)
        return;
    DBGrid14->finishEditing(false);
    if (coluna == ColunaCodigo) {
        const QVariant codigo = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO "
                           "\"Descrição\" FROM KORVA_MAT.FORMA_PAGAMENTO"),
            1, 2, 3, pgWordSearch);
        if (codigo.isNull())
            return;
        Q_Forma_Pagamento.fieldByName(QStringLiteral("Código"))->setValue(codigo);
    } else {
        const QVariant especie = F_PesquisaGlobal5->Open(
            QStringLiteral(" SELECT /*PRG# 3362*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", "
                           "CODIGO_ESPECIE \"Sigla\", DESCRICAO \"Descrição\" FROM "
                           "KORVA_FIN.ESPECIE_TITULO"),
            1, 2, 3, pgWordSearch);
        if (especie.isNull())
            return;
        Q_Forma_Pagamento.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->setValue(especie);
        Q_Forma_Pagamento.fieldByName(QStringLiteral("ESPECIE_TITULO"))
            ->setValue(ItensOrdemCompra::CodigoEspecieTitulo(especie.toDouble()));
    }
    saiColunaForma(coluna);
}

void TF_OrdemCompraDetalhe::DBGrid14ColExit(QObject *)
{
    if (!forma_pagamento)
        return;
    saiColunaForma(DBGrid14->selectedIndex());
}

void TF_OrdemCompraDetalhe::saiColunaForma(int coluna)
{
    korva::DataSet &termo = Q_Forma_Pagamento;
    if (!termo.isActive() || !editando(termo)) {
        forma_pagamento = true;
        return;
    }
    auto campo = [&](const char *nome) { return termo.fieldByName(QString::fromUtf8(nome)); };
    if (coluna == ColunaPercentual) {
        termo.post();
        DBGrid14->setSelectedIndex(ColunaCodigo);
    } else if (coluna == ColunaEspecie) {
        const double sequencial =
            ItensOrdemCompra::SequencialEspecieTitulo(campo("ESPECIE_TITULO")->asString());
        campo("SEQUENCIAL_ESPECIE_TITULO")->setValue(sequencial);
        if (sequencial == 0) {
            korva::dialogs().message(korva::MessageKind::Warning,
                                     QStringLiteral("Atenção, Espécie é um campo necessário"));
            DBGrid14->setSelectedIndex(ColunaEspecie);
            korva::abortSilently();
        }
        campo("ESPECIE_TITULO")->setValue(ItensOrdemCompra::CodigoEspecieTitulo(sequencial));
        DBGrid14->setSelectedIndex(ColunaData);
    } else if (coluna == ColunaCodigo) {
        const ItensOrdemCompra::FormaPagamento forma =
            ItensOrdemCompra::LeFormaPagamento(campo("Código")->value());
        const QVariant diasAnteriores = campo("DIAS")->value();
        campo("Descrição")->setValue(forma.descricao);
        campo("FORMA_PAGAMENTO")->setValue(forma.tipo);
        campo("DIAS")->setValue(forma.dias);
        campo("DESCRICAO_FORMA_PAGAMENTO")->setValue(ItensOrdemCompra::DescricaoFormaPagamento(forma.tipo));
        if (DBGrid14->column(ColunaData).readOnly)
            DBGrid14->setColumnReadOnly(ColunaData, false);
        DBGrid14->setSelectedIndex(2);
        const QDate abate = OrdemItens().dataAbate;
        if ((campo("Data")->isNull() || diasAnteriores.isNull()
             || diasAnteriores.toInt() != forma.dias)
            && abate.isValid())
            campo("Data")->setValue(QDateTime(abate.addDays(forma.dias), QTime()));
    } else if (coluna == ColunaData) {
        const korva::Field *data = campo("Data");
        const QDate abate = OrdemItens().dataAbate;
        if (!data->isNull() && abate.isValid() && data->asDateTime().date() < abate) {
            korva::dialogs().message(
                korva::MessageKind::Warning,
                QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
            korva::abortSilently();
        }
    }
    forma_pagamento = true;
}
