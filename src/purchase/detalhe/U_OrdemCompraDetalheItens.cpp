// The "&Itens" and "Forma de &Pagamento" tabs of the order detail window: the item rows with
// their editor, the payment terms edited in place, and the order totals and Funrural rate.
#include "U_OrdemCompraDetalhe.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraItens.h"
#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"
#include "log_auditoria.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/value_convert.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace {

enum AcaoItem { NovoItem, AlteraItem, ExcluiItem };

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

void TF_OrdemCompraDetalhe::ligaItensFormasPagamento()
{
    Q_Item_Ordem_Compra_Gado.afterInsert = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterInsert(ds);
    };
    Q_Item_Ordem_Compra_Gado.afterOpen = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterOpen(ds);
    };
    Q_Item_Ordem_Compra_Gado.beforePost = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoBeforePost(ds);
    };
    Q_Item_Ordem_Compra_Gado.afterPost = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterPost(ds);
    };
    Q_Item_Ordem_Compra_Gado.beforeDelete = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoBeforeDelete(ds);
    };
    Q_Item_Ordem_Compra_Gado.afterDelete = [this](korva::DataSet &ds) {
        Q_Item_Ordem_Compra_GadoAfterDelete(ds);
    };
    DBGrid13->onDrawColumnCell = [this](korva::DataSetModel::CellStyle &style) {
        DBGrid13DrawColumnCell(style);
    };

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

// ---------------------------------------------------------------- the order for the rules

ItensOrdemCompra::Ordem TF_OrdemCompraDetalhe::OrdemItens()
{
    ItensOrdemCompra::Ordem o = ItensOrdemCompra::LeOrdem(numeroOrdem());
    korva::Query &oc = ordem();
    o.id = numeroOrdem();
    o.empresa = empresaOrdem();
    o.situacao = situacaoOrdem();
    auto campo = [&](const char *nome) { return oc.findField(QString::fromUtf8(nome)); };
    if (const korva::Field *f = campo("UF"))
        o.uf = f->asString();
    if (const korva::Field *f = campo("Data"); f && !f->isNull())
        o.data = f->asDateTime().date();
    if (const korva::Field *f = campo("Data Abate"); f && !f->isNull())
        o.dataAbate = f->asDateTime().date();
    if (const korva::Field *f = campo("ID_MODIFICA_OC"))
        o.idModificaOc = f->asFloat();
    if (const korva::Field *f = campo("ID_PRECO_ORIGINACAO"))
        o.idPrecoOriginacao = f->asFloat();
    if (const korva::Field *f = campo("COMPRA_TRANSFERENCIA"))
        o.compraTransferencia = int(f->asInteger());
    return o;
}

ItensOrdemCompra::RegrasItem TF_OrdemCompraDetalhe::regrasItem(const ItensOrdemCompra::Ordem &o)
{
    ItensOrdemCompra::RegrasItem r;
    r.ordem = &o;
    r.editorAberto = F_OrdemCompraItens != nullptr;
    r.liberandoFaturamento = vLiberandoFaturamento;
    r.justificativaVisivel = F_OrdemCompraItens && F_OrdemCompraItens->justificativaVisivel();
    const TComissaoEspecie comissao =
        ComissaoEspecie(ordem().fieldByName(QStringLiteral("Código Assessor"))->asString());
    r.comissaoPorEspecie = comissao.utiliza == 1;
    r.aliquotaComissaoEspecie = [this, tipo = comissao.idEspecieComissao](double especie) {
        return QVariant(aliquotaComissaoEspecie(tipo, int(especie)));
    };
    r.insereTabelaDescontoEspecie = [this, o](double especie) {
        paginaTabelaDesconto_->InsereTabelaDescontoEspecie(o.id, especie, o.empresa);
    };
    r.excluiTabelaDescontoEspecie = [this, o](double item, double especie) {
        paginaTabelaDesconto_->ExcluiTabelaDescontoEspecie(item, o.id, especie, o.empresa);
    };
    return r;
}

bool TF_OrdemCompraDetalhe::validarLoteEncerradoComNegociacaoOC()
{
    return ItensOrdemCompra::validarLoteEncerradoComNegociacaoOC(OrdemItens());
}

int TF_OrdemCompraDetalhe::PermiteAlterarValorNegociado()
{
    return ItensOrdemCompra::PermiteAlterarValorNegociado(numeroOrdem(), {});
}

// ---------------------------------------------------------------- item rows

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterInsert(korva::DataSet &ds)
{
    ItensOrdemCompra::NovoItem(ds, numeroOrdem());
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterOpen(korva::DataSet &ds)
{
    ItensOrdemCompra::FormataItens(ds);
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforePost(korva::DataSet &ds)
{
    ordemItens_ = OrdemItens();
    ItensOrdemCompra::ValidaItem(ds, regrasItem(ordemItens_));
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterPost(korva::DataSet &)
{
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforeDelete(korva::DataSet &ds)
{
    ordemItens_ = OrdemItens();
    ItensOrdemCompra::ExcluindoItem(ds, regrasItem(ordemItens_));
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterDelete(korva::DataSet &)
{
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::DBGrid13DrawColumnCell(korva::DataSetModel::CellStyle &style)
{
    korva::DataSet &itens = Q_Item_Ordem_Compra_Gado;
    if (style.row < 0 || !itens.isActive())
        return;
    if (style.row == itens.currentRow() && DBGrid13->hasFocus()) {
        style.textColor = Qt::white;
        return;
    }
    const korva::Field *situacao = itens.findField(QStringLiteral("SITUACAO"));
    if (situacao && itens.valueAt(style.row, situacao).toString() == QLatin1String("A"))
        style.textColor = Qt::red;
}

void TF_OrdemCompraDetalhe::gravaOrdemAntesDosItens(bool reabreFormas)
{
    if (!ordemEmEdicao())
        return;
    Grava();
    editaOrdem();
    if (reabreFormas)
        reabre(Q_Forma_Pagamento, "ID_ORDEM_COMPRA_GADO", numeroOrdem());
}

void TF_OrdemCompraDetalhe::abreEditorItens(int acao)
{
    TF_OrdemCompraItens *editor = korva::createForm(F_OrdemCompraItens, static_cast<QObject *>(this));
    editor->ordem = OrdemItens();
    const TComissaoEspecie comissao =
        ComissaoEspecie(ordem().fieldByName(QStringLiteral("Código Assessor"))->asString());
    editor->comissaoPorEspecie = comissao.utiliza == 1;
    editor->comissaoAlteravel = comissao.permite_alterar_aliquota == 1;
    editor->aliquotaComissaoEspecie = [this, tipo = comissao.idEspecieComissao](double especie) {
        return QVariant(aliquotaComissaoEspecie(tipo, int(especie)));
    };
    auto libera = [] {
        if (F_OrdemCompraItens) {
            F_OrdemCompraItens->free();
            F_OrdemCompraItens = nullptr;
        }
    };
    try {
        if (acao == NovoItem)
            editor->NovoRegistro(Q_Item_Ordem_Compra_Gado);
        else if (acao == AlteraItem)
            editor->AlteraRegistro(Q_Item_Ordem_Compra_Gado);
        else
            editor->ExcluiRegistro(Q_Item_Ordem_Compra_Gado, true, 0);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

void TF_OrdemCompraDetalhe::SpeedButton6Click(QObject *)
{
    if (!F_OrdemCompra->VerificaSituacao(true) || !SpeedButton6->isEnabled()
        || !validarLoteEncerradoComNegociacaoOC())
        return;
    gravaOrdemAntesDosItens(true);
    abreEditorItens(NovoItem);
    paginaAdiantamentos_->Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton11Click(QObject *)
{
    if (!Q_Item_Ordem_Compra_Gado.isActive() || Q_Item_Ordem_Compra_Gado.isEmpty())
        return;
    // Written whatever happens next, also when the change is then refused.
    LogKorva = ItensOrdemCompra::TextoLogItem(Q_Item_Ordem_Compra_Gado);
    GravaLogAuditoria(LogKorva, QStringLiteral("update"), QStringLiteral("F_OrdemCompraItens"));
    if (!SpeedButton11->isEnabled() || !validarLoteEncerradoComNegociacaoOC())
        return;
    gravaOrdemAntesDosItens(true);
    if (!SpeedButton6->isEnabled() || habilitaBotaoInclui())
        PermiteAlterarValorNegociado();
    abreEditorItens(AlteraItem);
    paginaAdiantamentos_->Ativa_Adiantamento();
    CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton13Click(QObject *)
{
    if (!F_OrdemCompra->VerificaSituacao(true))
        return;
    if (!Q_Item_Ordem_Compra_Gado.isActive() || Q_Item_Ordem_Compra_Gado.isEmpty())
        return;
    LogKorva = ItensOrdemCompra::TextoLogItem(Q_Item_Ordem_Compra_Gado);
    GravaLogAuditoria(LogKorva, QStringLiteral("delete"), QStringLiteral("F_OrdemCompraItens"));
    if (!SpeedButton13->isEnabled() || !validarLoteEncerradoComNegociacaoOC())
        return;
    gravaOrdemAntesDosItens(false);
    abreEditorItens(ExcluiItem);
    paginaAdiantamentos_->Ativa_Adiantamento();
    CalculaTotais();
}

// ---------------------------------------------------------------- totals and Funrural

void TF_OrdemCompraDetalhe::CalculaTotais()
{
    const ItensOrdemCompra::Totais totais = ItensOrdemCompra::CalculaTotais(numeroOrdem());
    ItensOrdemCompra::GravaTotais(ordem(), totais);
    txtCabecas->setText(korva::convert::formatFloat(totais.cabecas.toDouble(), QStringLiteral("#,##0")));
    txtTotalCompra->setText(
        korva::convert::formatFloat(totais.valorTotal.toDouble(), QStringLiteral("#,##0.00")));
}

void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural()
{
    if (Label27->isHidden())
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
        livre ? int(livre->asInteger()) : 0, v_aliquota_funrural, lblFunrural->text());
    v_aliquota_funrural = f.aliquota;
    lblFunrural->setText(f.rotulo);
}

void TF_OrdemCompraDetalhe::exibeFunrural()
{
    const bool imprimeInss = parametro("IMPRIME_INSS") == 1;
    for (QWidget *w : {static_cast<QWidget *>(Label27), static_cast<QWidget *>(txtValorFunrural),
                       static_cast<QWidget *>(lblFunrural)})
        w->setVisible(imprimeInss);
    if (!imprimeInss)
        return;
    const korva::Field *livre = ordem().findField(QStringLiteral("Funrural"));
    if (livre && livre->asInteger() != 0) {
        lblFunrural->setText(QStringLiteral("0"));
        for (QWidget *w : {static_cast<QWidget *>(Label27),
                           static_cast<QWidget *>(txtValorFunrural),
                           static_cast<QWidget *>(lblFunrural)})
            w->setVisible(false);
        return;
    }
    auto valor = [&](const char *coluna) {
        return BuscaValor(QStringLiteral("KORVA_PEC.PARAMETROS"), QString::fromLatin1(coluna),
                          QStringLiteral("CODIGO_EMPRESA"), {}, empresaOrdem())
            .toString();
    };
    lblFunrural->setText(valor("FUNRURAL_PESSOA_FISICA"));
    Label27->setText(valor("DESCRICAO_FUNRURAL"));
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
