// The receipts tab of the order detail window: the order's receipts and received cattle, and
// the link to a receiving order.
#include "U_OrdemCompraDetalheRecebimentos.h"

#include "U_OrdemCompra.h"
#include "U_PesquisaGlobal5.h"
#include "consulta_sessao.h"
#include "detalhe_dados.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/update_sql.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

using namespace DetalheDados;

namespace {

// The captions are only marked for translation here and are translated when the button text is
// set. The context must stay equal to the class name, or tr() would not find them.
const char *const CaptionVincular
    = QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheRecebimentos", "Vincular Recebimento");
const char *const CaptionDesfazer
    = QT_TRANSLATE_NOOP("TP_OrdemCompraDetalheRecebimentos", "Desfazer Vínculo");

// True when the field holds no usable key: Null, blank text or 0.
bool nuloOuZero(const korva::Field *f)
{
    return f->isNull() || f->asString().trimmed().isEmpty() || f->asFloat() == 0;
}

void aviso(const QString &texto, const QString &titulo = {})
{
    korva::dialogs().message(korva::MessageKind::Warning, texto, korva::MessageButtons::Ok, titulo);
}

// An empty data set gives Null. Passed on as a key, Null matches no row in SQL, so a detail query
// comes back empty instead of keeping the rows of another receipt.
QVariant valor(const korva::DataSet &ds, const char *campo)
{
    return ds.isEmpty() ? QVariant() : ds.fieldByName(QString::fromLatin1(campo))->value();
}

} // namespace

TP_OrdemCompraDetalheRecebimentos::TP_OrdemCompraDetalheRecebimentos(QWidget *aba,
                                                                     IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheRecebimentos &>(*this));
    // The quoted aliases are the field names the grid columns refer to. The head count comes from
    // a subselect so that a receipt with several items stays one row, and one without items shows
    // 0. The left join keeps receipts that have no carrier.
    configura(Q_Recebimento, "Q_Recebimento", {
        QStringLiteral("select /*PRG# 3362*/ r.id_recebimento_gado, r.numero_recebimento \"Número\","),
        QStringLiteral("       r.data_recebimento \"Data\", r.procedencia \"Procedência\","),
        QStringLiteral("       t.razao_social \"Transportadora\", r.placa_caminhao \"Placa\","),
        QStringLiteral("       r.conferente \"Conferente\", substr(r.observacao, 1, 100) \"Observação\","),
        QStringLiteral("       (select coalesce(sum(i.quantidade), 0) from korva_pec.item_recebimento_gado i"),
        QStringLiteral("         where i.id_recebimento_gado = r.id_recebimento_gado) \"Cabeças\""),
        QStringLiteral("  from korva_pec.recebimento_gado r"),
        QStringLiteral("  left join korva_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora"),
        QStringLiteral(" where r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by r.numero_recebimento"),
    });

    // Items of the same species are added together: two items of 10 and 15 head show as one line
    // of 25.
    configura(Q_GadoRecebido, "Q_GadoRecebido", {
        QStringLiteral("select /*PRG# 3362*/ e.descricao \"Espécie\", sum(i.quantidade) \"Quantidade\""),
        QStringLiteral("  from korva_pec.item_recebimento_gado i"),
        QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = i.id_especie_gado"),
        QStringLiteral(" where i.id_recebimento_gado = :ID_RECEBIMENTO_GADO"),
        QStringLiteral(" group by e.descricao"),
        QStringLiteral(" order by e.descricao"),
    });

    // The first text of each column must equal the query's alias, accents included; only the
    // second is translated.
    DBGridRecebimento->setColumns({{"Número", tr("Número"), 70}, {"Data", tr("Data"), 90},
                                   {"Procedência", tr("Procedência"), 150},
                                   {"Transportadora", tr("Transportadora"), 150},
                                   {"Placa", tr("Placa"), 70}, {"Conferente", tr("Conferente"), 110},
                                   {"Observação", tr("Observação"), 200}, {"Cabeças", tr("Cabeças"), 60}});
    DBGridGadoRecebido->setColumns({{"Espécie", tr("Espécie"), 160}, {"Quantidade", tr("Quantidade"), 80}});

    // Received cattle follow the current receipt.
    Q_Recebimento.afterScroll = [this](korva::DataSet &ds) {
        // Moving to another receipt reads its cattle again with that receipt's key.
        reabre(Q_GadoRecebido, "ID_RECEBIMENTO_GADO", valor(ds, "id_recebimento_gado"));
    };

    PopupMenuRecebimento = new korva::PopupMenu(this);
    PopupMenuRecebimento->setObjectName(QStringLiteral("PopupMenuRecebimento"));
    korva::setPopupMenu(DBGridRecebimento, PopupMenuRecebimento);
    Adiciona3 = EntradaMenu(PopupMenuRecebimento, "Adiciona3", tr("&Adiciona"),
                            QKeySequence(Qt::Key_Insert), nullptr);
    Modifica3 = EntradaMenu(PopupMenuRecebimento, "Modifica3", tr("&Modifica"),
                            QKeySequence(Qt::Key_Return), nullptr);
    Exclui3 = EntradaMenu(PopupMenuRecebimento, "Exclui3", tr("&Exclui"),
                          QKeySequence(Qt::CTRL | Qt::Key_Delete), nullptr);
    // Receipts are made in the receiving module: the entries are shown, never enabled.
    for (QAction *a : {Adiciona3, Modifica3, Exclui3})
        korva::setEnabled(a, false);
}

TP_OrdemCompraDetalheRecebimentos::~TP_OrdemCompraDetalheRecebimentos()
{
    // The grid stops calling back before the data sets it shows are destroyed.
    Q_Recebimento.afterScroll = nullptr;
}

void TP_OrdemCompraDetalheRecebimentos::Abre()
{
    // The receipts must come first, because the second line takes its key from their current row.
    // The cattle are read explicitly as well, so that an order without receipts gets a Null key
    // and an empty cattle grid.
    reabre(Q_Recebimento, "ID_ORDEM_COMPRA_GADO", ordem_.numeroOrdem());
    reabre(Q_GadoRecebido, "ID_RECEBIMENTO_GADO", valor(Q_Recebimento, "id_recebimento_gado"));
}

void TP_OrdemCompraDetalheRecebimentos::MostraVinculo(bool mostra)
{
    // The panel's visibility is also the switch for the link itself: while it is hidden, both the
    // button refresh and the link routine return without touching the database.
    korva::setVisible(pnlOrdemRecebimento, mostra);
}

// ---- receiving-order link
// -------------------------------------------------------------------------

void TP_OrdemCompraDetalheRecebimentos::defineVinculoRecebimento(ModoVinculo modo)
{
    // The mode decides what the next click does, and the caption tells the user. Setting both here
    // keeps them from drifting apart.
    vModoVinculoRecebimento = modo;
    b_vincularOrdemRecebimento->setText(
        tr(modo == ModoVinculo::Vincular ? CaptionVincular : CaptionDesfazer));
}

// Returns whether the link may be changed, and brings the button's mode in line with the database.
// A hidden panel returns true without a query. The test is isHidden and not isVisible, because a
// panel on a tab that is not in front is not visible and yet still in use.
bool TP_OrdemCompraDetalheRecebimentos::AtualizaBotaoVinculoRecebimento(bool mostraMensagem)
{
    if (pnlOrdemRecebimento->isHidden())
        return true;
    // Enabled first and locked again further down if need be, so a lock left from an earlier order
    // does not stay.
    for (QWidget *c : {static_cast<QWidget *>(b_vincularOrdemRecebimento),
                       static_cast<QWidget *>(DBEditOrdemRecebimento),
                       static_cast<QWidget *>(bPesquisaOrdemRecebimento)})
        korva::setEnabled(c, true);

    // An order not stored yet has no link either.
    korva::Query vinculo;
    // The link is read from the table and not from the order being edited, where a number may have
    // been typed or picked without being linked yet.
    preparaConsulta(vinculo, {
                         QStringLiteral(" select o.id_ordem_recebimento "),
                         QStringLiteral("   from korva_pec.ordem_compra_gado o "),
                         QStringLiteral("  where o.id_ordem_compra_gado = :id_ordem_compra_gado "),
                     });
    vinculo.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem_.numeroOrdem());
    korva::Query liberado;
    preparaConsulta(liberado, {
                          QStringLiteral(" select 1 "),
                          QStringLiteral("   from korva_pec.lote_abate l "),
                          QStringLiteral("  where l.id_ordem_compra_gado = :id_ordem_compra_gado "),
                          QStringLiteral("    and l.data_liberacao_fat is not null "),
                      });
    // One released lot is enough to lock the link for the whole order; the rows themselves are not
    // used.
    liberado.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem_.numeroOrdem());
    // Both in one round trip.
    korva::Query::openTogether({&vinculo, &liberado});
    const bool vinculada
        = !vinculo.isEmpty()
          && !vinculo.fieldByName(QStringLiteral("id_ordem_recebimento"))->isNull();
    // The mode is set before the release test, so a locked button still shows whether the order is
    // linked.
    defineVinculoRecebimento(vinculada ? ModoVinculo::Desfazer : ModoVinculo::Vincular);

    if (liberado.isEmpty())
        return true;
    for (QWidget *c : {static_cast<QWidget *>(b_vincularOrdemRecebimento),
                       static_cast<QWidget *>(DBEditOrdemRecebimento),
                       static_cast<QWidget *>(bPesquisaOrdemRecebimento)})
        korva::setEnabled(c, false);
    // The message is for a user's click; a plain refresh passes false and locks the controls
    // quietly.
    if (mostraMensagem)
        aviso(tr("Operação não permitida! Ordem de Compra Liberada para Faturamento!"));
    return false;
}

// The package carries the receiving order's owner, property and monitoring number over to the
// order (or clears them); the order row takes them too, so saving it later keeps them.
void TP_OrdemCompraDetalheRecebimentos::copiaDadosRecebimento()
{
    korva::Query dados;
    preparaConsulta(
        dados,
        {
            QStringLiteral(
                "select /*PRG# 3362*/ o.id_propriedade_rural_receb, o.id_entidade_proprietario_receb,"),
            QStringLiteral(
                "       o.numero_monit_tac_receb, e.codigo_entidade, e.nome, p.descricao,"),
            QStringLiteral("       ") + korva::RowVersion::column(QStringLiteral("o")),
            QStringLiteral("  from korva_pec.ordem_compra_gado o"),
            QStringLiteral(
                "  left join korva_ven.entidade e on e.id_entidade = o.id_entidade_proprietario_receb"),
            QStringLiteral(
                "  left join korva_pec.propriedade_rural p on p.id_propriedade_rural = o.id_propriedade_rural_receb"),
            QStringLiteral(" where o.id_ordem_compra_gado = :id_ordem_compra_gado"),
        });
    dados.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(ordem_.numeroOrdem());
    dados.open();
    // An order not stored yet has no row to copy from, and the one on screen is left alone.
    if (dados.isEmpty())
        return;
    // The order must be in edit state before its fields can be set below.
    ordem_.editaOrdem();
    korva::Query &oc = ordem_.ordem();
    // The package wrote the row: the version it left is the one the row's save compares.
    if (oc.findField(korva::RowVersion::field()))
        oc.setStoredValue(korva::RowVersion::field(),
                          dados.fieldByName(korva::RowVersion::field())->value());
    const auto copia = [&](const char *destino, const char *origem) {
        oc.fieldByName(QString::fromLatin1(destino))
            ->setValue(dados.fieldByName(QString::fromLatin1(origem))->value());
    };
    // Null is copied like any other value. That is how undoing a link empties these fields, and
    // why the lookups above are left joins: without an owner or property the row must still come
    // back.
    copia("ID_PROPRIEDADE_RURAL_RECEB", "id_propriedade_rural_receb");
    copia("ID_ENTIDADE_PROPRIETARIO_RECEB", "id_entidade_proprietario_receb");
    copia("NUMERO_MONIT_TAC_RECEB", "numero_monit_tac_receb");
    copia("CODIGO_ENTIDADE_RECEB", "codigo_entidade");
    copia("NOME_ENTIDADE_RECEB", "nome");
    copia("DESC_PROPRIEDADE_RECEBIMENTO", "descricao");
}

// Links or unlinks according to the current mode, so the mode has to be refreshed first, as the
// click handler does. In undo mode the receiving order passed in is not used.
void TP_OrdemCompraDetalheRecebimentos::VinculaOrdemRecebimento(double idOrdemCompra,
                                                    const QVariant &idOrdemRecebimento)
{
    if (pnlOrdemRecebimento->isHidden())
        return;
    if (vModoVinculoRecebimento == ModoVinculo::Desfazer) {
        try {
            // The version check has to come before the call. Afterwards copiaDadosRecebimento
            // takes over the version the package left, and a change saved by somebody else in the
            // meantime could no longer be told apart.
            TF_OrdemCompra::ConfereVersaoLida(ordem_.ordem());
            korva::Query bloco;
            preparaConsulta(
                bloco,
                {QStringLiteral(
                    "CALL pkg_ordem_compra_gado.desvincular_ordem_recebimento(:p_id_ordem_compra_gado)")});
            bloco.paramByName(QStringLiteral("p_id_ordem_compra_gado")).setAsFloat(idOrdemCompra);
            bloco.execute();
            defineVinculoRecebimento(ModoVinculo::Vincular);
            ordem_.editaOrdem();
            // The order on screen still holds the old number. Unless it is cleared here, saving
            // the order later could carry it along.
            ordem_.ordem().fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO"))->clear();
            // Called directly because the field was emptied by code and the user did not leave it.
            // With no key, the handler clears the origin text too.
            DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
            copiaDadosRecebimento();
        } catch (...) {
            // The button goes back to the mode it had when clicked, and the exception goes on to
            // the caller.
            defineVinculoRecebimento(ModoVinculo::Desfazer);
            throw;
        }
        return;
    }
    const QString chave
        = idOrdemRecebimento.isNull() ? QString() : idOrdemRecebimento.toString().trimmed();
    if (chave.isEmpty() || chave.toDouble() == 0) {
        aviso(tr("Informe a Ordem de Recebimento!"));
        if (korva::canFocus(DBEditOrdemRecebimento))
            korva::setFocus(DBEditOrdemRecebimento);
        return;
    }
    try {
        // As in the undo branch, the check precedes the call that changes the order's row.
        TF_OrdemCompra::ConfereVersaoLida(ordem_.ordem());
        korva::Query bloco;
        preparaConsulta(bloco, {QStringLiteral("CALL pkg_ordem_compra_gado.vincular_ordem_recebimento("
                                       ":p_id_ordem_compra_gado, :p_id_ordem_recebimento )")});
        bloco.paramByName(QStringLiteral("p_id_ordem_compra_gado")).setAsFloat(idOrdemCompra);
        bloco.paramByName(QStringLiteral("p_id_ordem_recebimento")).setAsString(chave);
        bloco.execute();
        defineVinculoRecebimento(ModoVinculo::Desfazer);
        // The receiving order's number is already in the order being edited, where the caller took
        // it from, so only the data the package carried over is copied.
        copiaDadosRecebimento();
    } catch (...) {
        defineVinculoRecebimento(ModoVinculo::Vincular);
        throw;
    }
}

void TP_OrdemCompraDetalheRecebimentos::b_vincularOrdemRecebimentoClick(QObject *)
{
    // Refreshes the mode from the database just before it is used. If another user has linked or
    // unlinked the order since the tab was shown, the click acts on the present state. A released
    // order stops here with the message.
    if (!AtualizaBotaoVinculoRecebimento(true))
        return;
    VinculaOrdemRecebimento(ordem_.numeroOrdem(),
                            ordem_.ordem().fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO"))->value());
    // An exception from the link routine skips both lines, so the tab is not read again and nobody
    // is told of a change after a failure.
    Abre();
    emit VinculoRecebimentoAlterado();
}

void TP_OrdemCompraDetalheRecebimentos::bPesquisaOrdemRecebimentoClick(QObject *)
{
    if (korva::canFocus(DBEditOrdemRecebimento))
        korva::setFocus(DBEditOrdemRecebimento);
    // Receiving orders no order is linked to yet.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "select /*PRG# 3362*/ o.id_ordem_compra_gado \"Código\", "
            "case when o.tipo_procedencia = 'C' then e.nome else o.procedencia end "
            "\"Procedência\" from korva_pec.ordem_compra_gado o "
            "left join korva_ven.entidade e on e.id_entidade = o.id_entidade_proprietario "
            "where o.tipo_registro = 'R' and not exists (select 1 from "
            "korva_pec.ordem_compra_gado v where v.id_ordem_recebimento = "
            "o.id_ordem_compra_gado)"),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    // The choice is only put into the order being edited. The link itself is made by the link
    // button.
    ordem_.editaOrdem();
    ordem_.ordem().fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO"))->setValue(escolha);
    // Setting the value by code does not leave the field, so the exit handler is called by hand to
    // fetch the origin text.
    DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
}

void TP_OrdemCompraDetalheRecebimentos::DBEditOrdemRecebimentoExit(QObject *)
{
    // Keeps the origin text beside the number in step with it, whether the number was typed,
    // picked or cleared.
    korva::Query &oc = ordem_.ordem();
    const korva::Field *chave = oc.fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO"));
    korva::Field *procedencia = oc.fieldByName(QStringLiteral("PROCEDENCIA_ORDEM_RECEBIMENTO"));
    if (nuloOuZero(chave)) {
        // The order goes into edit only when there is text to clear; otherwise just passing
        // through the empty field would mark the order as being changed.
        if (!procedencia->isNull()) {
            ordem_.editaOrdem();
            procedencia->clear();
        }
        return;
    }
    const QVariant texto
        = BuscaValor(QStringLiteral("korva_pec.ordem_compra_gado"), QStringLiteral("procedencia"),
                     QStringLiteral("id_ordem_compra_gado"), {}, chave->value());
    // Compared first for the same reason: leaving the field with the same number does not put the
    // order into edit.
    if (!texto.isNull() && texto.toString() != procedencia->asString()) {
        ordem_.editaOrdem();
        procedencia->setAsString(texto.toString());
    }
}

