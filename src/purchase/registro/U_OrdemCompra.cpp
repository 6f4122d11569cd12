/*
 * Prepares the queries and event handlers of the order register, loads the orders of one
 * production line around a base date, and keeps four state buttons in step with the current order.
 * The current row of Q_Empresa is the shared state: EmpresaLinha reads it, and the parameter and
 * approval queries take their company from it. FormShow fills the line list and the date, then
 * B_LocalizaClick reloads whatever depends on them and opens MainTable last. Opening or scrolling
 * MainTable leads to AtivaBotoes, which reads Q_Parametros and Q_Permissao, so those two have to
 * be open for the same line beforehand. A card dropped on another day is written at once in its
 * own transaction.
 */
#include "U_OrdemCompra.h"

#include "base_design.h"
#include "funcoes_globais.h"
#include "ordem_compra_sql.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"

#include <QApplication>
#include <QStyle>

TF_OrdemCompra *F_OrdemCompra = nullptr;

namespace {

// Names the same column in the planner's rows and in the data set, so card colours and buttons
// follow one value.
const QString CampoSituacao = QStringLiteral("Situação");

// The name is read as Latin-1, so pass plain ASCII names only. Ids and flags are bound as
// floating-point numbers too.
void setParam(korva::Query &query, const char *name, double value)
{
    query.paramByName(QString::fromLatin1(name)).setAsFloat(value);
}

} // namespace

// The design is applied first because the lines after it use its controls. The queries only get
// their text here; the line list, parameters and rights are opened from FormShow on.
TF_OrdemCompra::TF_OrdemCompra(QObject *owner) : TF_EntryGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompra &>(*this), Panel_Client);
    MoveBotoesBarra(Panel_BotoesExtras, ToolBar1);
    resize(1024, 680);

    // The glyphs the state buttons take from these (the detail window uses them too).
    QStyle *estilo = QApplication::style();
    const int tamanho = estilo->pixelMetric(QStyle::PM_SmallIconSize);
    ImageFechar->setPixmap(estilo->standardIcon(QStyle::SP_DialogApplyButton).pixmap(tamanho));
    ImageCancelar->setPixmap(estilo->standardIcon(QStyle::SP_DialogCancelButton).pixmap(tamanho));
    ImageCalcular->setPixmap(estilo->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(tamanho));
    ImageAprovar->setPixmap(estilo->standardIcon(QStyle::SP_DialogYesButton).pixmap(tamanho));
    ImageRetorna->setPixmap(estilo->standardIcon(QStyle::SP_ArrowBack).pixmap(tamanho));
    // These are the glyphs of the forward actions. AtivaBotoes later swaps in ImageRetorna on a
    // button whose action would undo a step.
    defineGlifo(SpeedButton1, ImageFechar);
    defineGlifo(SpeedButton2, ImageCancelar);
    defineGlifo(SpeedButton3, ImageCalcular);
    defineGlifo(SpeedButton4, ImageAprovar);

    MainTable->sql().setLines(OrdemCompraSql::SelectRegistro());
    // Until Localiza sets them the parameters are Null: the register opens with no row.
    for (int i = 0; i < MainTable->paramCount(); ++i)
        MainTable->params().at(i).clear();
    // Cached changes of MainTable reach the database through these statements when applyUpdates
    // runs, as it does after a card is moved.
    UPD_MainTable->insertSql().setLines(OrdemCompraSql::InsertRegistro());
    UPD_MainTable->modifySql().setLines(OrdemCompraSql::UpdateRegistro());
    UPD_MainTable->deleteSql().setLines(OrdemCompraSql::DeleteRegistro());
    // A row another session changed (its state, or the row itself) is reported, never
    // overwritten; the change stays in the cache.
    UPD_MainTable->setExactlyOneRow(true, MensagemOrdemAlterada());
    // Set before FormShow opens the table for the first time, so that even the opening without a
    // row sets the buttons.
    MainTable->afterOpen = [this](korva::DataSet &ds) { MainTableAfterOpen(ds); };
    MainTable->afterScroll = [this](korva::DataSet &ds) { MainTableAfterScroll(ds); };

    Q_Empresa.setName(QStringLiteral("Q_Empresa"));
    Q_Empresa.setDatabaseName(QStringLiteral("Data_Base"));
    // Lines of the session's own company get campo_ordem 1 and sort before the others, which get
    // 2. A line "B" of the own company therefore precedes a line "A" of another one, and the first
    // record, which FormShow selects, is an own line whenever the user may see one.
    Q_Empresa.sql().setLines({
        QStringLiteral("select l.id_linha_producao, l.codigo_empresa, l.descricao,"),
        QStringLiteral("       l.pesagem_item_recebimento, l.utiliza_integ_api_tolvaran,"),
        QStringLiteral("       case when l.codigo_empresa = pkg_korva.get_empresa() then 1 else 2 end campo_ordem"),
        QStringLiteral("  from korva_pcp.linha_producao l"),
        QStringLiteral("  join korva_fis.empresa e on e.codigo_empresa = l.codigo_empresa"),
        QStringLiteral(" where l.Ativa = 1"),
        QStringLiteral("   and korva.permissao_empresa(l.codigo_empresa) = 1"),
        QStringLiteral("   and l.tipo_processo = 'M'"),
        QStringLiteral(" order by campo_ordem, descricao"),
    });

    Q_Parametro_Compra.setName(QStringLiteral("Q_Parametro_Compra"));
    Q_Parametro_Compra.setDatabaseName(QStringLiteral("Data_Base"));
    // Two values are changed on the way: a purchase unit stored as 'A' is read as '@', and a null
    // informar_guia_recolhimento is read as 0. A company without a row gives an empty data set,
    // which has to be tested before a field is read.
    Q_Parametro_Compra.sql().setLines({
        QStringLiteral("select codigo_empresa, categoria_entrada_ct,"),
        QStringLiteral("       case when unidade_compra = 'A' then '@' else unidade_compra end unidade_compra,"),
        QStringLiteral("       visualiza_compra_transferencia, utiliza_liberacao_preco, programa_bonus,"),
        QStringLiteral("       valida_cadast_ambiental_rural, informar_comprador_oc, controle_desconto,"),
        QStringLiteral("       conta_bancaria_favorecido, utiliza_fechamento_previsao,"),
        QStringLiteral("       utiliza_integracao_niceplanet, niceplanet_codigo_unidade,"),
        QStringLiteral("       visualiza_negociacao_peso_vivo, validar_cota_oc, validar_cota_metodo,"),
        QStringLiteral("       cota_abate_data_digitacao, aprovacao_preco_acima_wf,"),
        QStringLiteral("       segmentar_acerto_vivo_destino, aceite_negociacao_futura,"),
        QStringLiteral("       negociacao_peso_vivo_lote,"),
        QStringLiteral("       coalesce(informar_guia_recolhimento, 0) informar_guia_recolhimento"),
        QStringLiteral("  from korva_pec.parametro_ordem_compra_gado"),
        QStringLiteral(" where codigo_empresa = :CODIGO_EMPRESA"),
    });
    // Runs at each open, so a change of line also updates the forecast button and the card
    // colours.
    Q_Parametro_Compra.afterOpen = [this](korva::DataSet &ds) { Q_Parametro_CompraAfterOpen(ds); };

    Q_Parametros.setName(QStringLiteral("Q_Parametros"));
    Q_Parametros.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Parametros.sql().setLines({
        QStringLiteral("select filtra_ordem_fechada, aprovacao_ordem_compra,"),
        QStringLiteral("       bloq_negociacao_oc_aprovada, imprime_despesas_acessorias_oc"),
        QStringLiteral("  from korva_pec.parametros"),
        QStringLiteral(" where codigo_empresa = :EMPRESA"),
    });

    Q_Permissao.setName(QStringLiteral("Q_Permissao"));
    Q_Permissao.setDatabaseName(QStringLiteral("Data_Base"));
    // LIKE takes _ and % in a user name as wildcards: A_B would also fetch AXB.
    // temPermissaoAprovacao then looks up the user's name among the rows returned.
    Q_Permissao.sql().setLines({
        QStringLiteral("select /*PRG# 3356*/ trim(usuario) usuario"),
        QStringLiteral("  from korva_pec.permissao_aprovacao"),
        QStringLiteral(" where codigo_empresa = :EMPRESA"),
        QStringLiteral("   and trim(usuario) like :USUARIO"),
    });

    Q_VerificaSituacao.setName(QStringLiteral("Q_VerificaSituacao"));
    Q_VerificaSituacao.setDatabaseName(QStringLiteral("Data_Base"));
    // Sorted by descending date and cut to one row, the result is the latest entry of the
    // property's block history. No row means there is no history.
    Q_VerificaSituacao.sql().setLines({
        QStringLiteral("select id_historico_bloqueio, id_propriedade_rural, data, situacao, motivo, usuario,"),
        QStringLiteral("       situacao tipo, situacao_aprovacao"),
        QStringLiteral("  from korva_pec.historico_bloqueio_propriedade"),
        QStringLiteral(" where id_propriedade_rural = :id_propriedade_rural"),
        QStringLiteral(" order by data desc"),
        QStringLiteral(" limit 1"),
    });

    // The line list's choice is the selected line; closing the list runs Localiza.
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int indice) { selecionaLinha(indice); });
    // A change of index only moves the row of Q_Empresa. The reload waits for the list to close,
    // so stepping through the lines does not query the orders for each of them.
    DBLookupComboBox1->onCloseUp = [this] { korva::click(B_Localiza); };
    instalaRegras();
}

// The constructor gives this text to UPD_MainTable for a write that does not hit exactly one row.
QString TF_OrdemCompra::MensagemOrdemAlterada()
{
    return QStringLiteral("Esta Ordem de Compra foi alterada por outro usuário. Atualize a tela e "
                          "tente novamente.");
}

// Black for PE is a valid colour and so differs from the empty QColor of an unknown code.
// DBPeriodSource1FieldsToItem tests isValid and leaves the card's font colour alone for the empty
// one.
QColor TF_OrdemCompra::CorSituacao(const QString &situacao)
{
    if (situacao == QLatin1String("PE"))
        return QColor(0, 0, 0);
    if (situacao == QLatin1String("FE"))
        return QColor(255, 0, 0);
    if (situacao == QLatin1String("AP"))
        return QColor(0, 0, 255);
    if (situacao == QLatin1String("RE"))
        return QColor(0, 128, 0);
    if (situacao == QLatin1String("AC"))
        return QColor(128, 0, 128);
    if (situacao == QLatin1String("CA"))
        return QColor(255, 0, 255);
    return {};
}

// Callers bind the result directly as a parameter, so without a line the queries search for
// company 0.
double TF_OrdemCompra::EmpresaLinha() const
{
    if (!Q_Empresa.isActive() || Q_Empresa.isEmpty())
        return 0;
    return Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asFloat();
}

QDate TF_OrdemCompra::DataBase() const
{
    return cxDatePeriodo->date();
}

// ---- handlers ---------------------------------------------------------------------------------

void TF_OrdemCompra::FormCreate(QObject *sender)
{
    TF_EntryGrid5::FormCreate(sender);
    criaPesquisa();
}

// The search dialog is released before the base class tears down, the reverse of the order in
// FormCreate.
void TF_OrdemCompra::FormDestroy(QObject *sender)
{
    liberaPesquisa();
    TF_EntryGrid5::FormDestroy(sender);
}

void TF_OrdemCompra::FormShow(QObject *sender)
{
    TF_EntryGrid5::FormShow(sender); // rights read, MainTable opened without parameters
    // Cards can be dragged to another day only by a user who may change orders.
    DBPlanner2->setItemsReadOnly(NO_Update);
    // Has to be set before B_LocalizaClick below, which then also scrolls the planner to the base
    // date.
    reposicionar_calendario = true;
    Q_Empresa.close();
    Q_Empresa.open();
    // Index -1 clears the choice in the list when the user may see no line; index 0 selects the
    // first record.
    selecionaLinha(Q_Empresa.isEmpty() ? -1 : 0);
    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // period.
    cxDatePeriodo->setDate(DataHoraServidor().date());
    abrePermissao();
    B_LocalizaClick(B_Localiza);
    form = QStringLiteral("O");
    Q_Parametro_Compra.close();
    setParam(Q_Parametro_Compra, "CODIGO_EMPRESA", EmpresaLinha());
    Q_Parametro_Compra.open();
    // Sets the buttons once more now that the line, the rights and the parameters have all been
    // read.
    AtivaBotoes(*MainTable);
}

// Parameters and approval right are read before MainTable opens, because opening it runs
// AtivaBotoes, which asks for both. Opening it first would judge the approval button by the
// previous line's company.
void TF_OrdemCompra::B_LocalizaClick(QObject *sender)
{
    TF_EntryGrid5::B_LocalizaClick(sender);
    abreParametros();
    // The approval right belongs to the line's company: read again when the line changes.
    abrePermissao();

    const double empresa = EmpresaLinha();
    // Stays 0 without a line, so the order query still runs with a value for the line.
    double linha = 0;
    if (Q_Empresa.isActive() && !Q_Empresa.isEmpty())
        linha = Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO"))->asFloat();
    MainTable->close();
    setParam(*MainTable, "EMPRESA", empresa);
    setParam(*MainTable, "ID_LINHA_PRODUCAO", linha);
    // The constructor left the parameters Null. Those that take no value from the line or the date
    // get 0 here.
    for (const char *zero : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                             "ID_ORDEM_COMPRA_GADO", "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        setParam(*MainTable, zero, 0);
    setParam(*MainTable, "ABATE", 1);
    const char *situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    // The array starts at 0 and the parameter names at 1: SITUACAO1 takes PE and SITUACAO6 takes
    // CA. They are the same six codes AtivaBotoes knows, so a new state has to be added in both
    // places.
    for (int i = 0; i < 6; ++i)
        MainTable->paramByName(QStringLiteral("SITUACAO%1").arg(i + 1))
            .setAsString(QString::fromLatin1(situacoes[i]));

    // The planner's month and year as the server reads the base date.
    korva::Query mes;
    mes.setDatabaseName(QStringLiteral("Data_Base"));
    mes.sql().setLines({QStringLiteral("select /*PRG# 7173*/ CAST(extract(month from CAST(:DATA AS date)) AS integer) MES,"),
                        QStringLiteral("       CAST(extract(year from CAST(:DATA AS date)) AS integer) ANO")});
    mes.paramByName(QStringLiteral("DATA")).setAsDate(DataBase());
    mes.open();
    MesCalendario = int(mes.fieldByName(QStringLiteral("MES"))->asInteger());
    AnoCalendario = int(mes.fieldByName(QStringLiteral("ANO"))->asInteger());
    mes.close();

    // Both branches set the same period and only the first one scrolls. It must be set before the
    // two date parameters below, which are read back from the planner so that the query and the
    // visible days agree.
    if (reposicionar_calendario)
        ReposicionarCalendario();
    else
        DBPlanner2->setPeriod(DataBase().addDays(-14), DataBase().addDays(14));
    MainTable->paramByName(QStringLiteral("DATA_INICIO")).setAsDate(DBPlanner2->periodStart());
    MainTable->paramByName(QStringLiteral("DATA_FIM")).setAsDate(DBPlanner2->periodEnd());
    MainTable->open();
    // Done again after the load, so the view ends at the base date whatever filling the planner
    // did to its scroll position.
    if (reposicionar_calendario)
        ReposicionarCalendario();
}

// Columns count from 0, so column 14 is the base date. For 15 March the period runs from 1 to 29
// March, 29 days, with column 0 on the 1st and column 14 on the 15th.
void TF_OrdemCompra::ReposicionarCalendario()
{
    const QDate base = DataBase();
    DBPlanner2->setPeriod(base.addDays(-14), base.addDays(14));
    DBPlanner2->setFirstVisibleColumn(14);
}

void TF_OrdemCompra::B_NovoClick(QObject *)
{
    AbreDetalhe(AcaoDetalhe::Novo);
}

// The base handler runs first; an exception there keeps the detail window from opening.
// B_ExcluiClick follows the same order.
void TF_OrdemCompra::B_AlteraClick(QObject *sender)
{
    TF_EntryGrid5::B_AlteraClick(sender);
    AbreDetalhe(AcaoDetalhe::Altera);
}

void TF_OrdemCompra::B_ExcluiClick(QObject *sender)
{
    TF_EntryGrid5::B_ExcluiClick(sender);
    AbreDetalhe(AcaoDetalhe::Exclui);
}


// Goes through the button instead of calling AbreDetalhe, so a double click does nothing while
// Alter is disabled.
void TF_OrdemCompra::DBPlanner2ItemDblClick(QObject *)
{
    if (korva::isEnabled(B_Altera))
        korva::click(B_Altera);
}

void TF_OrdemCompra::DBPlanner2ItemMove(QObject *, const korva::PlannerMove &move)
{
    // Locating makes the moved order the current row, which the edit below works on. A card whose
    // order is no longer loaded is ignored.
    if (!MainTable->locate(QStringLiteral("Número Ordem Compra"), move.key))
        return;
    korva::Database *banco = MainTable->connection();
    if (!banco)
        return;
    // The move is written at once and alone: a refused post or a failed write leaves nothing
    // in the database, not even what a save rule wrote before refusing.
    korva::TransactionScope escopo(*banco);
    // The order is fixed: post puts the change in the cache, applyUpdates writes it, and commit
    // makes it permanent. An exception in any of these steps reaches the handler below with the
    // transaction uncommitted.
    try {
        MainTable->edit();
        // The day is stored with time 00:00, so any time the field held before is replaced.
        MainTable->fieldByName(QStringLiteral("Data Abate"))
            ->setAsDateTime(QDateTime(move.toDay, QTime(0, 0)));
        MainTable->post();
        MainTable->applyUpdates();
        escopo.commit();
    } catch (...) {
        // Refused: nothing was written, and the card goes back to the day that is stored.
        if (MainTable->state() == korva::DataSetState::Edit)
            MainTable->cancel();
        if (MainTable->updatesPending())
            MainTable->cancelUpdates();
        DBPlanner2->refresh();
        throw;
    }
    // The cache is cleared only after the database commit; done earlier, a failed commit would
    // leave no pending change to cancel.
    MainTable->commitUpdates();
}

void TF_OrdemCompra::DBPeriodSource1FieldsToItem(QObject *, const korva::PlannerRow &fields,
                                                 korva::PlannerItem &item)
{
    const QColor cor = CorSituacao(fields.value(CampoSituacao).toString());
    if (cor.isValid())
        item.fontColor = cor;
    // The tests run from left to right, so the field is read only from an open parameter query
    // with a row. The card gets the button colour when the company closes forecasts and the row's
    // forecast state is F.
    if (Q_Parametro_Compra.isActive() && !Q_Parametro_Compra.isEmpty()
        && Q_Parametro_Compra.fieldByName(QStringLiteral("UTILIZA_FECHAMENTO_PREVISAO"))->asInteger() == 1
        && fields.value(QStringLiteral("SITUACAO_ESCALA_OC")).toString() == QLatin1String("F"))
        item.color = QApplication::palette().color(QPalette::Button);
}

// ---- data-set events --------------------------------------------------------------------------

void TF_OrdemCompra::MainTableAfterOpen(korva::DataSet &dataSet)
{
    TF_EntryGrid5::MainTableAfterOpen(dataSet);
    AtivaBotoes(dataSet); // an empty row set scrolls nowhere
    const QString moeda = QStringLiteral("##,###,##0.00");
    for (const char *nome :
         {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total", "ALIQUOTA_ICMS",
          "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL", "ALIQUOTA_FUNRURAL", "KM_FRETE",
          "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO",
          "RENDIMENTO_REAL", "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"}) {
        // The accented names are UTF-8 bytes, so they need fromUtf8; setParam's Latin-1 conversion
        // would not find them. A column the select does not return is skipped.
        if (korva::Field *f = dataSet.findField(QString::fromUtf8(nome)))
            f->setDisplayFormat(moeda);
    }
    // Weights show three decimals, the values above two.
    const QString peso = QStringLiteral("##,###,##0.000");
    for (const char *nome :
         {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"}) {
        if (korva::Field *f = dataSet.findField(QString::fromUtf8(nome)))
            f->setDisplayFormat(peso);
    }
}

void TF_OrdemCompra::MainTableAfterScroll(korva::DataSet &dataSet)
{
    // Called before the early return, so the buttons are also set when there is no row or no
    // forecast column.
    AtivaBotoes(dataSet);
    korva::Field *escala = dataSet.findField(QStringLiteral("SITUACAO_ESCALA_OC"));
    if (!escala || dataSet.isEmpty())
        return;
    // Any value other than P counts as closed, an empty text included. Flag, caption and hint
    // change together; without a row all three keep what the last order gave them.
    vPrevisaoFechada = escala->asString() != QLatin1String("P");
    if (vPrevisaoFechada) {
        btnFecharPrevisao->setText(tr("&Reabrir Previsão Abate"));
        korva::setHint(btnFecharPrevisao, tr("Reabrir previsão de Escala de Abate por linha"));
    } else {
        btnFecharPrevisao->setText(tr("&Fechar Previsão Abate"));
        korva::setHint(btnFecharPrevisao, tr("Fechar previsão de Escala de Abate por linha"));
    }
}

// The button shows only for the value 1; a missing column or a company without parameters hides
// it.
void TF_OrdemCompra::Q_Parametro_CompraAfterOpen(korva::DataSet &dataSet)
{
    const korva::Field *previsao = dataSet.findField(QStringLiteral("UTILIZA_FECHAMENTO_PREVISAO"));
    korva::setVisible(btnFecharPrevisao,
                      previsao && !dataSet.isEmpty() && previsao->asInteger() == 1);
    DBPlanner2->refresh(); // the cards' forecast colour depends on it
}

// ---- state buttons ------------------------------------------------------------------------------

void TF_OrdemCompra::defineGlifo(QAbstractButton *botao, QLabel *imagem)
{
    botao->setIcon(QIcon(imagem->pixmap()));
    // An icon does not tell which label it came from, so the image's name is kept beside it.
    botao->setProperty("glyph", imagem->objectName());
}

// A closed or empty query counts as no right. Locating also moves the current row of Q_Permissao.
bool TF_OrdemCompra::temPermissaoAprovacao()
{
    if (!Q_Permissao.isActive() || Q_Permissao.isEmpty())
        return false;
    return Q_Permissao.locate(QStringLiteral("USUARIO"), UsuarioBanco());
}

// Derives each button's enabling, glyph and hint from the state code alone, plus the approval
// right for the fourth. For FE, the first button is enabled as "Desfazer fechamento", the second
// and third are disabled, and the fourth is enabled only if approval is permitted.
void TF_OrdemCompra::AtivaBotoes(korva::DataSet &ordem)
{
    // Without an order there is nothing to close, cancel, calculate or approve.
    if (!ordem.isActive() || ordem.isEmpty()) {
        for (QAbstractButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
            korva::setEnabled(b, false);
        return;
    }
    const QString situacao = ordem.fieldByName(CampoSituacao)->asString();
    const QStringList conhecidas{QStringLiteral("PE"), QStringLiteral("FE"), QStringLiteral("CA"),
                                 QStringLiteral("AC"), QStringLiteral("AP"), QStringLiteral("RE")};
    if (!conhecidas.contains(situacao))
        return; // buttons as they were

    // Needs both the company's switch, APROVACAO_ORDEM_COMPRA equal to 1, and the user's own
    // right. As a lambda it is evaluated only where the fourth button asks for it.
    const auto aprovacaoPermitida = [this] {
        return Q_Parametros.isActive() && !Q_Parametros.isEmpty()
               && Q_Parametros.fieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA"))->asInteger() == 1
               && temPermissaoAprovacao();
    };
    const bool pe = situacao == QLatin1String("PE");
    const bool fe = situacao == QLatin1String("FE");
    const bool ca = situacao == QLatin1String("CA");
    const bool ac = situacao == QLatin1String("AC");
    const bool ap = situacao == QLatin1String("AP");
    const bool re = situacao == QLatin1String("RE");

    // Each button pairs a step with its undoing: PE and FE for the first, PE and CA for the
    // second, RE and AC for the third, FE and AP for the fourth.
    korva::setEnabled(SpeedButton1, pe || fe);
    korva::setEnabled(SpeedButton2, pe || ca);
    // Calculation starts here only, so its button is enabled for a received order and for
    // undoing a calculation.
    korva::setEnabled(SpeedButton3, re || ac);
    korva::setEnabled(SpeedButton4, (fe || ap) && aprovacaoPermitida());

    // Only the undo state selects the return glyph; in every other state, disabled buttons
    // included, the forward glyph and hint are shown.
    defineGlifo(SpeedButton1, fe ? ImageRetorna : ImageFechar);
    defineGlifo(SpeedButton2, ca ? ImageRetorna : ImageCancelar);
    defineGlifo(SpeedButton3, ac ? ImageRetorna : ImageCalcular);
    defineGlifo(SpeedButton4, ap ? ImageRetorna : ImageAprovar);
    korva::setHint(SpeedButton1, fe ? tr("Desfazer fechamento") : tr("Fecha Ordem Compra"));
    korva::setHint(SpeedButton2, ca ? tr("Desfazer cancelamento") : tr("Cancela Aprovação"));
    korva::setHint(SpeedButton3, ac ? tr("Desfazer calculo de acerto") : tr("Calcula Ordem Compra"));
    korva::setHint(SpeedButton4, ap ? tr("Desfazer aprovação") : tr("Aprova Ordem Compra"));
}

// ---- helpers ------------------------------------------------------------------------------------

void TF_OrdemCompra::abreParametros()
{
    const double empresa = EmpresaLinha();
    // Each query is closed before its company is set and then opened again, so its rows belong to
    // the new line. Opening the second one also runs Q_Parametro_CompraAfterOpen.
    Q_Parametros.close();
    setParam(Q_Parametros, "EMPRESA", empresa);
    Q_Parametros.open();
    Q_Parametro_Compra.close();
    setParam(Q_Parametro_Compra, "CODIGO_EMPRESA", empresa);
    Q_Parametro_Compra.open();
}

// Call it after the line has been selected, since the company comes from the current row of
// Q_Empresa.
void TF_OrdemCompra::abrePermissao()
{
    Q_Permissao.close();
    Q_Permissao.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    setParam(Q_Permissao, "EMPRESA", EmpresaLinha());
    Q_Permissao.open();
}

// List indexes start at 0 and record numbers at 1, so index 2 selects record 3. An index outside
// the rows, such as -1, leaves the current record where it is. The list has to keep the order of
// Q_Empresa's rows.
void TF_OrdemCompra::selecionaLinha(int indice)
{
    if (indice >= 0 && indice < Q_Empresa.recordCount())
        Q_Empresa.setRecNo(indice + 1);
    if (DBLookupComboBox1->currentIndex() != indice) {
        // Without the blocker, setting the index would emit currentIndexChanged and call this
        // method again.
        const QSignalBlocker bloqueio(DBLookupComboBox1);
        DBLookupComboBox1->setCurrentIndex(indice);
    }
}
