// The payable-title detail window: its life cycle, the control-state rules of the title, the
// save of the title and the reload of its row.
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_GerarParcelasContasPagar.h"
#include "U_Titulo_Pagar.h"
#include "U_TituloPagarAnexos.h"
#include "U_TituloPagarConversao.h"
#include "U_TituloPagarCusto.h"
#include "U_TituloPagarDocumento.h"
#include "U_TituloPagarFavorecido.h"
#include "U_TituloPagarLista.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_TituloPagarHistorico.h"
#include "U_TituloPagarModalidades.h"
#include "U_TituloPagarOcorrencias.h"
#include "U_TituloPagarTitulosAdiantamento.h"
#include "consultas_pagar.h"

#include "clock.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_combo_box.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/db_memo.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/speed_button.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

// Starts out null, so code that reaches the window through this pointer has to test it first.
TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// A null data set counts as not being edited. Callers use this to call edit() just on a set that
// is neither in Edit nor in Insert, which keeps a new row a new row.
bool emEdicao(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit
                  || ds->state() == korva::DataSetState::Insert);
}

// Gives an empty string when there is no data set, so the rules can compare letter codes such as
// "A" or "T" without testing the pointer first.
QString texto(korva::DataSet *ds, const char *campo)
{
    return ds ? ds->fieldByName(QString::fromLatin1(campo))->asString() : QString();
}

// The origin items in the order the rules address them; with the academic module "Acadêmico"
// comes before "Conversão".
void montaOrigem(korva::DBRadioGroup *origem, bool academico)
{
    // Positions matter here, not just texts: FormCreate disables button 2, aplica addresses items
    // as RG_Origem[n], and SituacaoAtual takes a group of 8 items to mean the academic module. An
    // origin added or moved has to be carried to those places.
    QStringList itens = {QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"),
                         QStringLiteral("Adiantamento"), QStringLiteral("Outras Despesas"),
                         QStringLiteral("Previsões")};
    // Runs parallel to the captions: the letter at a position is what ORIGEM holds when the item
    // at that position is chosen, so the two lists must grow together.
    QStringList valores = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"),
                           QStringLiteral("D"), QStringLiteral("P")};
    // Goes in at position 5, after the five common items. "Conversão" and "Folha Pagamento"
    // therefore sit at 5 and 6 without the module and at 6 and 7 with it.
    if (academico) {
        itens << QStringLiteral("Acadêmico");
        valores << QStringLiteral("C");
    }
    itens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
    valores << QStringLiteral("O") << QStringLiteral("L");
    origem->setValues(valores);
    origem->setItems(itens);
}

// What rule 11 locks of a payroll title; the close enables them again for the next title.
const char *const ControlesFolha[] = {
    "RG_Origem", "DBEdit13", "B_Local", "DBEdit20", "b_Empresa", "DBEdit15", "B_Especie",
    "DBEdit1", "DBEdit2", "b_Fornecedor", "DBEdit18", "B_Contrato", "dbdtDocumento",
    "b_Matricula", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBDateEdit4", "DBEdit4",
    "b_indice", "DBEdit7", "dbMultaPerc", "DBEdit8", "dbMoraPerc", "DBEdit9", "DBEdit12",
    "AdrockDBCalcEdit4", "DBComboBox1", "DBEdit16", "DBEdit14", "DBEdit10", "b_Banco",
    "DBEdit11", "dbEdtTaxaBoleto", "edmObservacao"};

} // namespace

// The order of the steps counts. The tool bar and its exit button come from the base constructor,
// the window's own design is laid into Panel_Client next, and the pages are then built on the tab
// sheets. The events are connected last, so the tab-change handlers find the pages in place.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QObject *owner) : TF_DetailGrid2(owner)
{
    // The tool bar's divider and instalment button follow the base window's exit button.
    auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout());
    // Both inserts count from this one position: with the exit button at 4 the divider goes to 5
    // and the instalment button to 6, and whatever followed the exit button moves two places on.
    const int depoisDeSair = barra->indexOf(B_Sair) + 1;
    ToolButton1 = new QFrame(ToolBar1);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setFrameShape(QFrame::VLine);
    ToolButton1->setFrameShadow(QFrame::Sunken);
    b_parcela = new korva::SpeedButton(ToolBar1);
    b_parcela->setObjectName(QStringLiteral("b_parcela"));
    b_parcela->setText(QStringLiteral("G&erar Parcelas"));
    korva::setHint(b_parcela, QStringLiteral("Gera as parcelas do Título"));
    b_parcela->setMinimumSize(96, 26);
    barra->insertWidget(depoisDeSair, ToolButton1);
    barra->insertWidget(depoisDeSair + 1, b_parcela);

    inheritDesign(static_cast<Ui::TF_Titulo_Pagar_Detalhe &>(*this), Panel_Client);
    criaPaginas();
    // On a laptop screen the pages scroll under the tool bar, which stays in view.
    RolaAreaCliente(this, Panel_Client);
    MedeAbasPelaAtual(Panel_Client);
    defineConsultas();
    defineContrato();
    ligaEventosDocumento();
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int indice) { PageControl1Change(indice); });
    // A second handler on the same signal; Qt calls it after PageControl1Change, in order of
    // connection. The attachments tab is handled here, so it is entered even when the title's
    // table is closed, a case in which PageControl1Change returns early.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int indice) {
        if (PageControl1->widget(indice) == tabAnexos)
            paginaAnexos_->EntraNaAba();
    });
}

// Builds one page object per tab and collects them in paginas_, which leiturasAbertura walks to
// gather the reads of the opening. A new page has to be added to that list as well, or its queries
// are left out of the batch read ahead.
void TF_Titulo_Pagar_Detalhe::criaPaginas()
{
    paginaDocumento_ = new TP_TituloPagarDocumento(TabSheet1, *this);
    paginaCusto_ = new TP_TituloPagarCusto(TabSheet2, *this);
    paginaOcorrencias_ = new TP_TituloPagarOcorrencias(TabSheet5, *this);
    paginaAnexos_ = new TP_TituloPagarAnexos(tabAnexos, *this);
    paginaAnexos_->defineJanela(this);
    paginaFavorecido_ = new TP_TituloPagarFavorecido(tbFavorecido, *this);
    paginas_ = {paginaCusto_, paginaOcorrencias_, paginaAnexos_, paginaFavorecido_};
    paginas_.push_back(paginaDocumento_);
    paginaNotaEntrada_ = new TP_TituloPagarNotaEntrada(TabSheet6, *this);
    paginas_.push_back(paginaNotaEntrada_);
    addAction(paginaNotaEntrada_->Vencimentos1);
    paginaConversao_ = new TP_TituloPagarConversao(tbs_Conversao, *this);
    paginas_.push_back(paginaConversao_);
    paginaTitulosAdiantamento_ = new TP_TituloPagarTitulosAdiantamento(tabTitulosAdiantamento, *this);
    paginas_.push_back(paginaTitulosAdiantamento_);
    paginaCancelamentoPagFor_ = TP_TituloPagarLista::CancelamentosPagFor(TabSheet7, *this);
    paginaCancelamentoBaixa_ = TP_TituloPagarLista::CancelamentosBaixa(tbHistoricoCancelamentoBaixa, *this);
    paginas_.push_back(paginaCancelamentoPagFor_);
    paginas_.push_back(paginaCancelamentoBaixa_);
    paginaModalidades_ = new TP_TituloPagarModalidades(TabSheet4, *this);
    paginaModalidades_->defineJanela(this);
    paginas_.push_back(paginaModalidades_);
    paginaHistorico_ = new TP_TituloPagarHistorico(TabSheet3, *this);
    paginas_.push_back(paginaHistorico_);
    addAction(paginaHistorico_->Imprime1); // Ctrl+P prints whichever tab is shown
    // Runs once all the pages exist. aplica and FormClose look controls up by name through
    // findComponent and silently pass over a name that is not found.
    registerComponents();

    // What one tab does to another.
    // The rebuild of the cost lines stores the title: the value being typed is left first.
    connect(paginaCusto_, &TP_TituloPagarCusto::GeracaoCustoIniciada, paginaDocumento_,
            &TP_TituloPagarDocumento::SaiDoValor);
    // The value left on "Documento" rebuilds an entry invoice's cost lines (before its charges are
    // computed again); its currency lays out the payment totals with the foreign columns or not.
    connect(paginaDocumento_, &TP_TituloPagarDocumento::ValorAlterado, this, [this] { GeraCustoTituloPagar(); });
    connect(paginaDocumento_, &TP_TituloPagarDocumento::MoedaAlterada, paginaHistorico_,
            &TP_TituloPagarHistorico::MudaMoeda);
    // A double click on the invoices or on the titles an advance paid modifies the attachment.
    for (korva::DBGrid *grade : {paginaNotaEntrada_->DBGrid5, paginaNotaEntrada_->DBGrid6})
        grade->onDblClick = [this](QObject *) { korva::click(paginaAnexos_->btnModificaAnexo); };
    // The supplier of a title with modalities stays.
    connect(paginaModalidades_, &TP_TituloPagarModalidades::FornecedorLiberado, this,
            [this](bool liberado) {
                DBEdit2->setEnabled(liberado);
                b_Fornecedor->setEnabled(liberado);
            });
}

// Without a table, or with a closed one, the key is an invalid QVariant instead of a read from a
// closed set. Callers bind the result as a query parameter.
QVariant TF_Titulo_Pagar_Detalhe::chaveTitulo() const
{
    return MainTable && MainTable->isActive()
               ? MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value()
               : QVariant();
}

// Hands back the window's own query closed and bound to the current title; the caller opens it and
// does not own it. A second call closes the rows an earlier caller may still be reading.
korva::Query *TF_Titulo_Pagar_Detalhe::leituraValorAtualizado()
{
    Q_ValorAtualizado.close();
    Q_ValorAtualizado.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chaveTitulo());
    return &Q_ValorAtualizado;
}

QString TF_Titulo_Pagar_Detalhe::sqlHistoricoPagamento() const
{
    return paginaHistorico_->sqlHistorico();
}

korva::Query *TF_Titulo_Pagar_Detalhe::preparaHistoricoPagamento(const QDate &dia)
{
    return paginaHistorico_->preparaHistorico(dia);
}

void TF_Titulo_Pagar_Detalhe::atualizaEmAberto()
{
    paginaHistorico_->AtualizaEmAberto();
}

// ---- life cycle -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::FormCreate(QObject *sender)
{
    TF_DetailGrid2::FormCreate(sender);
    // The module setting decides between 7 and 8 origin items, and SituacaoAtual later reads that
    // decision back from the number of items.
    montaOrigem(RG_Origem, ValorConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1);
    // Button 2 is "Adiantamento" in both layouts, because the academic item is inserted after it.
    // The user cannot pick that origin from here on unless a rule for RG_Origem[2] enables it
    // again.
    if (QRadioButton *adiantamento = RG_Origem->button(2))
        adiantamento->setEnabled(false);
    // Until this editor exists, the window's GeraCustoTituloPagar does nothing.
    paginaCusto_->criaEditor(this);
    paginaOcorrencias_->criaEditor(this);
}

// Opens the window on the current row of the title list. The reads are sent ahead in one batch,
// the pages and lists are then filled, and the control rules run after that because they depend on
// the origin and on the payments loaded. Colours come last, since they follow the enabled state
// the rules leave behind.
void TF_Titulo_Pagar_Detalhe::FormShow(QObject *sender)
{
    // The window works on the list window's own query, not on a copy, so edits made here are edits
    // of that query's row. Without the list window MainTable must already be set, as it is
    // dereferenced just below.
    if (F_Titulo_Pagar)
        MainTable = &F_Titulo_Pagar->Q_TituloPagar;
    DS_TituloPagar.setDataSet(MainTable);
    korva::Query &t = *MainTable;
    // Key and origin are taken once, before step 12 can fill in a default origin. For a new title
    // without an origin the value used in the steps below stays empty, so the contract and
    // enrolment controls are hidden.
    const QVariant chave = chaveTitulo();
    const QString origem = texto(&t, "ORIGEM");
    // The reads below that depend only on the title row go to the server together, and the
    // settings and the server's time are read once for the whole opening; each open further
    // down takes its rows when its statement and values are still the same.
    LeiturasDaAcao leituras;
    // Has to run while the LeiturasDaAcao scope is alive and before its batch is taken, because it
    // also announces short reads to that scope.
    const std::vector<korva::Query *> antecipadas = leiturasAbertura(chave);
    std::vector<korva::Query *> lote = LeiturasDaAcao::lote(); // the scope's own die with it
    lote.insert(lote.end(), antecipadas.begin(), antecipadas.end());
    korva::Query::readAhead(lote);
    // Drops what was read ahead and not used on every way out, exceptions included, so that a
    // later open cannot be served rows from this opening. Being declared after the vector, the
    // guard runs while the vector still exists.
    const auto esquece =
        qScopeGuard([&antecipadas] { korva::Query::forgetReadAhead(antecipadas); });

    // 1, 2
    paginaDocumento_->AbreTitulo();
    const int aba6 = PageControl1->indexOf(TabSheet6);
    paginaNotaEntrada_->MostraAdiantamento(origem == QLatin1String("A"), chave);
    PageControl1->setTabText(aba6, origem == QLatin1String("A") ? QStringLiteral("Compensação")
                                                                : QStringLiteral("Nota Entrada"));
    // 3, 4
    paginaHistorico_->LembraSqlHistorico();
    // 5
    FirstTabField = DBEdit15;
    // The first enabled control of the three becomes the first tab field, with DBEdit15 as the
    // fallback. The enabled states are those left by the last close or rules, as this title's
    // rules run further down. With the origin group disabled and DBEdit13 enabled, DBEdit13 is
    // taken.
    for (QWidget *campo : {static_cast<QWidget *>(RG_Origem), static_cast<QWidget *>(DBEdit13),
                           static_cast<QWidget *>(DBEdit20)})
        if (campo->isEnabled()) {
            FirstTabField = campo;
            break;
        }
    // Called after FirstTabField is chosen, so the base opening already finds this title's value
    // in it.
    TF_DetailGrid2::FormShow(sender);
    // 6
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    PageControl1->setCurrentWidget(TabSheet1);
    // 7
    const QString formato = t.fieldByName(QStringLiteral("VALOR"))->displayFormat();
    // Eight other amount fields take over the display format of VALOR, so a change to that one
    // format reaches them all at the next opening.
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO",
                             "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
        t.fieldByName(QString::fromLatin1(nome))->setDisplayFormat(formato);
    // 9
    paginaDocumento_->MostraCotacaoDia();
    // The contract of a contract title and the enrolment of an academic one; the foreign
    // columns of the payment totals for a title in another currency.
    const bool contrato = origem == QLatin1String("T");
    const bool academico = origem == QLatin1String("C");
    for (QWidget *w : {static_cast<QWidget *>(Label41), static_cast<QWidget *>(DBEdit18),
                       static_cast<QWidget *>(B_Contrato)})
        w->setVisible(contrato);
    for (QWidget *w : {static_cast<QWidget *>(lblDocumento), static_cast<QWidget *>(dbdtDocumento),
                       static_cast<QWidget *>(b_Matricula)})
        w->setVisible(academico);
    // 8
    paginaHistorico_->MostraCifrasMoeda();
    ligaOrigem();
    // A title given its value by its caller (an advance's) shows its net and updated values,
    // and the modality list reads them, before the user leaves any edit.
    if (t.state() == korva::DataSetState::Insert && !t.fieldByName(QStringLiteral("VALOR"))->isNull()) {
        Calcula_Valor_Liquido();
        ValoresTituloNovo();
    }
    // 10, 11
    reabreListas(chave);
    // 12
    if (emEdicao(&t) && texto(&t, "ORIGEM").isEmpty())
        t.fieldByName(QStringLiteral("ORIGEM"))->setValue(QStringLiteral("M"));
    // 13
    if (BuscaValor(QStringLiteral("KORVA_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                   QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave)
            .toInt()
        == 1)
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para "
                                                "este título !"));
    // 14
    gerou_parcela = 0;
    // Must follow the default origin and the reopened lists: SituacaoAtual reads ORIGEM from the
    // row and asks the history page whether there are payments. A new title with a blank origin is
    // thus judged as "M".
    AtivaDesativaControle();
    // 15, 16
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao), paginaConversao_->Reabre(chave));
    // The tab is shown just when reopening its list reports true, the same way as the conversion
    // tab above.
    PageControl1->setTabVisible(PageControl1->indexOf(tabTitulosAdiantamento),
                                paginaTitulosAdiantamento_->Reabre(chave));
    // 17 (a contract's title has no "Novo"): the tool bar closes up over the hidden button.
    // 19
    const TP_TituloPagarDocumento &d = *paginaDocumento_;
    // Paints these nine fields from their enabled state, so it has to come after the rules. The
    // issue date is among them, and AjustaDataEmissao then sets it once more by its own rule.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit20), static_cast<QWidget *>(DBEdit15),
                       static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(d.DBDateEdit1),
                       static_cast<QWidget *>(d.DBDateEdit2), static_cast<QWidget *>(d.DBDateEdit3),
                       static_cast<QWidget *>(d.DBEdit7), static_cast<QWidget *>(DBEdit2),
                       static_cast<QWidget *>(d.DBEdit4)})
        Pagar::pinta(w, w->isEnabled() ? Pagar::Cor::Window : Pagar::Cor::BtnFace);
    // 20
    AjustaDataEmissao();
    paginaCancelamentoBaixa_->Reabre(chave);
}

// The lists of the tabs the opening reads, their key bound, and the short reads FormShow makes
// announced to the opening's LeiturasDaAcao: FormShow reads them ahead together with the
// settings and the server's time.
std::vector<korva::Query *> TF_Titulo_Pagar_Detalhe::leiturasAbertura(const QVariant &chave)
{
    // Binds the title key into the queries without opening them and returns them for FormShow to
    // read ahead. The queries stay the property of the window and the pages.
    const QString sequencial = QStringLiteral("sequencial_titulo_pagar");
    std::vector<std::pair<korva::Query *, QString>> listas = {

        {&Q_ValorAtualizado, sequencial}};
    // Announces the same search that step 13 of FormShow makes for the cheque request. Table,
    // column and key have to match that call, or its rows cannot come from the batch and it goes
    // to the server on its own.
    LeiturasDaAcao::antecipa(ComandoBuscaValor(QStringLiteral("KORVA_FIN.TITULO_PAGAR"),
                                               QStringLiteral("PEDIDO_CHEQUE"),
                                               QStringLiteral("SEQUENCIAL_TITULO_PAGAR")),
                             {{QStringLiteral("1"), TextoChaveBusca(chave)}});
    // The user's right to change the distribution of an approved or vistado title.
    const QString situacao = texto(MainTable, "SITUACAO_APROVACAO");
    // Follows the condition in SituacaoAtual except for the APROVACAO_PAGAMENTO setting, which is
    // not tested here. With that setting off the read goes unused, which costs a query but changes
    // no control.
    if (MainTable->state() != korva::DataSetState::Insert
        && (situacao == QLatin1String("A") || situacao == QLatin1String("V")))
        LeiturasDaAcao::antecipa(sqlAlteraDistribuicao(), {{QStringLiteral("USUARIO"), UsuarioBanco()}});
    antecipaLeiturasValores(chave);
    std::vector<korva::Query *> leituras;
    // The same key is bound here that reabreListas uses later; a different value at the open would
    // make the rows read ahead useless.
    for (const auto &[lista, parametro] : listas) {
        lista->paramByName(parametro).setValue(chave);
        leituras.push_back(lista);
    }
    for (TP_TituloPagarPagina *pagina : paginas_)
        for (korva::Query *lista : pagina->leiturasAbertura(chave))
            leituras.push_back(lista);
    return leituras;
}

// One text shared by the read-ahead and by SituacaoAtual. Rows read ahead are taken just for an
// identical statement, so a change made here keeps both sides matching.
QStringList TF_Titulo_Pagar_Detalhe::sqlAlteraDistribuicao()
{
    return {QStringLiteral("SELECT alterar_distribuicao FROM korva_rh.funcionario WHERE username = :USUARIO")};
}

// Reloads the lists that hang on the title key. It runs before the control rules because these
// need the payments of the history page. The conversion tab, the advance titles and the settlement
// cancellations are reopened by FormShow itself.
void TF_Titulo_Pagar_Detalhe::reabreListas(const QVariant &chave)
{
    paginaHistorico_->Reabre(chave);
    // The quotation query has no key bound here; closing it first makes the open fetch its rows
    // again instead of keeping those of the last title.
    Q_Cotacao.close();
    Q_Cotacao.open();
    paginaCusto_->Reabre(chave);
    paginaModalidades_->Reabre(chave);
    paginaOcorrencias_->Reabre(chave);
    paginaAnexos_->Reabre(chave);
    // The answer is kept and applied at the end of the method, where it decides whether the tab is
    // shown.
    const bool cancelamentosPagFor = paginaCancelamentoPagFor_->Reabre(chave);
    paginaNotaEntrada_->Reabre(chave);
    paginaCusto_->ReabreTotais(chave);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), cancelamentosPagFor);
}

// ---- control states ---------------------------------------------------------------------------

Pagar::SituacaoTitulo TF_Titulo_Pagar_Detalhe::SituacaoAtual()
{
    // Collects the facts the control rules need and changes no control itself. Facts that do not
    // apply, such as the stored row outside METODO_C, keep the defaults of the structure, so a new
    // fact needs a default that suits its absence.
    korva::Query &t = *MainTable;
    Pagar::SituacaoTitulo s;
    // Whatever is neither Insert nor Edit, a closed table included, is treated as consultation.
    s.estado = t.state() == korva::DataSetState::Insert ? Pagar::SituacaoTitulo::Estado::Insercao
               : t.state() == korva::DataSetState::Edit ? Pagar::SituacaoTitulo::Estado::Edicao
                                                        : Pagar::SituacaoTitulo::Estado::Consulta;
    s.origem = texto(&t, "ORIGEM");
    s.situacaoAprovacao = texto(&t, "SITUACAO_APROVACAO");
    s.aprovacaoPagamento = ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    s.replicacao = ValorConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    s.ativaOuDesativa = AtivaOuDesativa;
    // A closed or empty query leaves alteraTituloPagar at its default. With a row present, null or
    // 0 gives false and another number gives true.
    if (F_Titulo_Pagar && F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.isActive()
        && !F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.isEmpty()) {
        const korva::Field *altera =
            F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo.fieldByName(QStringLiteral("altera_titulo_pagar"));
        s.alteraTituloPagar = !altera->isNull() && altera->asFloat() != 0;
    }
    // The right to change the distribution is looked up just for an existing title in situation
    // "A" or "V" while payment approval is in use. A user without an employee row keeps the
    // default.
    if (s.aprovacaoPagamento && s.estado != Pagar::SituacaoTitulo::Estado::Insercao
        && (s.situacaoAprovacao == QLatin1String("A") || s.situacaoAprovacao == QLatin1String("V"))) {
        auto funcionario = Pagar::consulta(sqlAlteraDistribuicao(),
                                           {{QStringLiteral("USUARIO"), UsuarioBanco()}});
        if (!funcionario->isEmpty())
            s.alterarDistribuicao =
                funcionario->fieldByName(QStringLiteral("alterar_distribuicao"))->asFloat() != 0;
    }
    // The decision of the last application of the rules goes in as a fact, and
    // AplicaEstadoControles stores the new one afterwards. The rules therefore depend on their
    // previous result, not on the row alone.
    s.alteraDistribuicaoAtual = altera_distribuicao;
    // Both marks are required: an integration date with a record number of 0 does not count as
    // integrated.
    s.integrada = !t.fieldByName(QStringLiteral("DATA_INTEGRACAO"))->isNull()
                  && t.fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX"))->asFloat() != 0;
    s.metodoC = ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString()
                == QLatin1String("METODO_C");
    // Mixes two sources on purpose of comparison: record number and situation come from the stored
    // row, while the due date is the one now in the window. The days are counted from the server's
    // current date, so an original due date ten days ahead gives 10 and one three days past gives
    // -3. A title not yet stored finds no row and keeps the defaults.
    if (s.metodoC) {
        auto lido = Pagar::consulta(
            {QStringLiteral("SELECT numero_recno_dataflex, situacao_aprovacao,"),
             QStringLiteral("       CAST(CAST(:VENCIMENTO AS timestamp) AS date) - current_date dias"),
             QStringLiteral("  FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE")},
            {{QStringLiteral("CHAVE"), chaveTitulo()},
             {QStringLiteral("VENCIMENTO"), t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->value()}});
        if (!lido->isEmpty()) {
            s.recnoArmazenado = !lido->fieldByName(QStringLiteral("numero_recno_dataflex"))->isNull();
            s.situacaoArmazenada = lido->fieldByName(QStringLiteral("situacao_aprovacao"))->asString();
            s.diasVencimentoOriginal = lido->fieldByName(QStringLiteral("dias"))->asInteger();
        }
    }
    s.titulo = F_Titulo_Pagar && F_Titulo_Pagar->titulo;
    s.temPagamentos = paginaHistorico_->temPagamentos();
    s.tributacaoEntrada = !t.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"))->isNull();
    s.planoContasUnificado = plano_contas_unificado == 1;
    // Eight items mean montaOrigem added the academic one. Another origin item added there would
    // break this test.
    s.academico = RG_Origem->items().size() == 8;
    return s;
}

void TF_Titulo_Pagar_Detalhe::aplica(const Pagar::MapaControles &mapa)
{
    // Each property of an entry is optional, and one left unset keeps what the control has now.
    // That lets AplicaEstadoControles apply a second map on top of the first and change just what
    // it names.
    for (const auto &[nome, estado] : mapa) {
        if (nome.startsWith(QLatin1String("RG_Origem["))) {
            // Takes the number between the brackets: the prefix is 10 characters and the closing
            // bracket one more. "RG_Origem[5]" has 12 characters, so mid(10, 1) gives "5" and
            // button 5 is addressed.
            const int indice = nome.mid(10, nome.size() - 11).toInt();
            if (QRadioButton *item = RG_Origem->button(indice); item && estado.habilitado)
                item->setEnabled(*estado.habilitado);
            // For a single origin item just the enabled state is used; read-only, visibility and
            // colour of such an entry have no effect.
            continue;
        }
        // An unknown name is skipped without a message, so a renamed control quietly drops out of
        // its rule.
        QObject *componente = findComponent(nome);
        if (!componente)
            continue;
        auto *pagina = qobject_cast<QWidget *>(componente);
        // Tells a tab sheet from an ordinary control. A sheet gets its state through the tab
        // widget, so the tab itself is disabled or hidden; -1 stands for other widgets and for
        // components that are not widgets.
        const int aba = pagina ? PageControl1->indexOf(pagina) : -1;
        if (estado.habilitado) {
            if (aba >= 0)
                PageControl1->setTabEnabled(aba, *estado.habilitado);
            else
                korva::setEnabled(componente, *estado.habilitado);
        }
        if (estado.somenteLeitura)
            korva::setReadOnly(componente, *estado.somenteLeitura);
        if (estado.visivel) {
            if (aba >= 0)
                PageControl1->setTabVisible(aba, *estado.visivel);
            else
                korva::setVisible(componente, *estado.visivel);
        }
        // Colour applies to widgets alone, so a component of another kind may carry one in the map
        // without effect.
        if (estado.cor && pagina)
            Pagar::pinta(pagina, *estado.cor);
    }
}

void TF_Titulo_Pagar_Detalhe::AplicaEstadoControles()
{
    // The rules are worked out once from the facts as they stand now, and the steps below apply
    // that one result. The controls changed on the way do not feed back into it.
    const Pagar::EstadoControles estados = Pagar::EstadoDosControles(SituacaoAtual());
    aplica(estados.controles);
    // 8: the user's local billing company, before the rules that lock everything.
    LocalCobrancaUsuario();
    // Locks the controls of the upper panel and of the tabs together, overriding what the first
    // map enabled.
    if (estados.bloqueiaTudo) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
    }
    // Has to come after the general lock: this map holds the states that must survive it, and
    // applied earlier they would be wiped out.
    aplica(estados.aposBloqueio);
    // Kept for the next call, where SituacaoAtual hands it back to the rules.
    altera_distribuicao = estados.alteraDistribuicao;
    paginaCusto_->DBGrid2->setColumnTitle(2, estados.tituloColunaEmpenho);
    paginaDocumento_->VerificaMoedaNacional();
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    AplicaEstadoControles();
}

void TF_Titulo_Pagar_Detalhe::AjustaDataEmissao()
{
    // Without the list window or a table the issue date is disabled; otherwise the list window's
    // rule decides from the current row. The field is painted along with it, so colour and state
    // stay together.
    const bool habilita = F_Titulo_Pagar && MainTable
                          && F_Titulo_Pagar->habilitarDataEmissao(*MainTable);
    Pagar::habilitaPintando({paginaDocumento_->DBDateEdit1}, habilita);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(int indice)
{
    // Refreshes a tab when it is entered. With the title's table closed nothing is loaded, because
    // the pages work from the current title.
    QWidget *aba = PageControl1->widget(indice);
    if (!MainTable || !MainTable->isActive())
        return;
    if (aba == TabSheet4) {
        paginaModalidades_->reabreModalidades(false);
    } else if (aba == TabSheet2) {
        // Looking at the cost tab is not a pure read: the rebuild of the cost lines can store the
        // title.
        GeraCustoTituloPagar();
    } else if (aba == TabSheet3) {
        paginaHistorico_->EntraNaAba();
    } else if (aba == tbFavorecido) {
        paginaFavorecido_->EntraNaAba();
    }
}

// ---- saving -----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject *sender)
{
    // Both checks come before the base save and end in abortSilently, which throws, so nothing
    // below runs for an incomplete title. Blanks alone count as empty.
    if (texto(MainTable, "NUMERO_TITULO").trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"));
        korva::abortSilently();
    }
    if (texto(MainTable, "CODIGO_ESPECIE").trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 QStringLiteral("Espécie de Título não permitida para o usuário! Por "
                                                "favor, verifique!"));
        korva::abortSilently();
    }
    // A save asked for while the row is just being viewed first puts it in edit, so the base save
    // starts from an editable row; a row in Insert is left as it is.
    if (!emEdicao(MainTable))
        MainTable->edit();
    TF_DetailGrid2::B_GravaClick(sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(QObject *sender)
{
    // The cost lines are rebuilt before their total is checked. In the other order the check would
    // compare the title's value with outdated lines.
    GeraCustoTituloPagar();
    // Throws when the total does not match, so the base class does not start a new title and the
    // user stays on this one.
    Verifica_Rateio();
    if (!emEdicao(MainTable))
        MainTable->edit();
    TF_DetailGrid2::B_NovoClick(sender);
    // From here on the row is the new title. The controls below may still be locked by the rules
    // applied to the previous one and are opened again by hand.
    b_parcela->setEnabled(true);
    // The focus moves to the origin group just when a new title is allowed and the group can take
    // it.
    if (B_Novo->isEnabled() && korva::canFocus(RG_Origem))
        korva::setFocus(RG_Origem);
    korva::setReadOnly(DBEdit20, false);
    Pagar::habilitaPintando({DBEdit20}, true);
    const TP_TituloPagarDocumento &d = *paginaDocumento_;
    for (QWidget *w : {static_cast<QWidget *>(d.AdrockDBCalcEdit4), static_cast<QWidget *>(d.DBDateEdit4),
                       static_cast<QWidget *>(d.edmObservacao),
                       static_cast<QWidget *>(d.edmObservacaoPagEletronico)})
        w->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::Gravar(korva::DataSet &dados)
{
    // Posts the row, sends it to the database, confirms the updates and goes back to edit, so the
    // window stays editable after a save. The updates are confirmed just when sending them did not
    // throw.
    try {
        dados.post();
        dados.applyUpdates();
        dados.commitUpdates();
        dados.edit();
    } catch (...) {
        // A failure after the post leaves the set out of edit. It is put back so that the user can
        // correct the row, and the error goes on to the caller. If the post itself failed, the row
        // may still be in edit and is left alone.
        if (!emEdicao(&dados))
            dados.edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar()
{
    // Can be reached by a tab change or a changed value, and does nothing while the cost page has
    // no editor yet.
    if (paginaCusto_->editor())
        paginaCusto_->GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio()
{
    // Checks that the cost lines add up to the title's value. It returns quietly when the check
    // does not apply or the sums agree, and throws a silent abort after its message when they
    // differ; B_NovoClick lets that pass through, FormClose catches it.
    if (!AtivaOuDesativa || !MainTable)
        return;
    const korva::Field *valor = MainTable->fieldByName(QStringLiteral("VALOR"));
    // A title without a value, or with zero, has nothing to distribute and passes.
    if (valor->isNull() || valor->asFloat() == 0)
        return;
    // Just the kinds of title flagged with 1 demand a full distribution; the others may have
    // partial cost lines or none.
    if (BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                   QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"), QStringLiteral("CODIGO_ESPECIE"),
                   {}, texto(MainTable, "CODIGO_ESPECIE"))
            .toInt()
        != 1)
        return;
    // The two amounts compared as the texts shown, at two decimals.
    auto soma = Pagar::consulta(
        {QStringLiteral("SELECT coalesce(sum(valor), 0) soma FROM korva_fin.custo_titulo_pagar"),
         QStringLiteral(" WHERE sequencial_titulo_pagar = :CHAVE")},
        {{QStringLiteral("CHAVE"), chaveTitulo()}});
    // Rounding through the same format hides binary remainders: 100.004 and 100.00 give the same
    // text and pass, while 1500.00 against lines of 500.00 and 999.99 differs by a cent and is
    // refused. A title without lines compares as zero, since the sum is coalesced.
    const QString formato = QStringLiteral("##,###,###,##0.00");
    const QString textoValor = korva::formatSettings().formatFloat(formato, valor->asFloat());
    const QString textoSoma = korva::formatSettings().formatFloat(
        formato, soma->fieldByName(QStringLiteral("soma"))->asFloat());
    if (textoValor == textoSoma)
        return;
    if (F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar->v_new_sequencial = 0;
    // Leaves the row in edit, so the user can correct the value right after the message.
    if (!emEdicao(MainTable))
        MainTable->edit();
    korva::dialogs().message(korva::MessageKind::Error,
                             QStringLiteral("O total do rateio custo ( ") + textoSoma
                                 + QStringLiteral(" ) não confere com o \nvalor do título ( ")
                                 + textoValor + QStringLiteral(" ) !"));
    // Throws, so whatever the caller had planned after the check does not happen.
    korva::abortSilently();
}

void TF_Titulo_Pagar_Detalhe::RecarregaTituloPagar()
{
    // Taken before the reload, so that both the query and the restoring step work on the same
    // title.
    const QVariant chave = chaveTitulo();
    // Runs after the reload whether it succeeded or failed: the cost lines are read again and the
    // main fields locked. The origin is read inside, so after a successful reload the
    // entry-invoice tab follows the fresh value.
    auto restaura = [&] {
        paginaCusto_->Reabre(chave);
        const TP_TituloPagarDocumento &d = *paginaDocumento_;
        for (QWidget *w : {static_cast<QWidget *>(RG_Origem), static_cast<QWidget *>(DBEdit20),
                           static_cast<QWidget *>(DBEdit15), static_cast<QWidget *>(DBEdit1),
                           static_cast<QWidget *>(d.DBDateEdit2), static_cast<QWidget *>(d.DBDateEdit3),
                           static_cast<QWidget *>(d.DBEdit4), static_cast<QWidget *>(d.DBEdit7),
                           static_cast<QWidget *>(DBEdit2)})
            w->setEnabled(false);
        // Origins "M", "T" and "A" show the tab and its label; for the others both are hidden.
        const QString origem = texto(MainTable, "ORIGEM");
        const bool mostra = origem == QLatin1String("M") || origem == QLatin1String("T")
                            || origem == QLatin1String("A");
        Label32->setVisible(mostra);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), mostra);
    };
    try {
        // Column names are matched to the fields of the window's row, so an alias here must be the
        // name of a field there. xmin is PostgreSQL's mark of the transaction that wrote the row
        // version; it is read in the same statement as the values so that the version and the data
        // belong together.
        auto lido = Pagar::consulta(
            {QStringLiteral("SELECT /*PRG #4043*/ t.*, e.codigo_especie,"),
             QStringLiteral("       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(current_date AS timestamp)) valor_liquido,"),
             QStringLiteral("       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(current_date AS timestamp)) valor_atualizado,"),
             QStringLiteral("       CAST(t.xmin AS text) versao_registro"),
             QStringLiteral("  FROM korva_fin.titulo_pagar t"),
             QStringLiteral("  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo"),
             QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE")},
            {{QStringLiteral("CHAVE"), chave}});
        // If the title is no longer found, the window's row is left as it was.
        if (!lido->isEmpty()) {
            if (!emEdicao(MainTable))
                MainTable->edit();
            // Gathers all the columns as name and value first, so the row is replaced in one step
            // as its stored state.
            std::vector<std::pair<QString, QVariant>> valores;
            for (int i = 0; i < lido->fieldCount(); ++i)
                valores.emplace_back(lido->field(i)->fieldName(), lido->field(i)->value());
            MainTable->setStoredRow(valores);
            // The net value of the title in edit is the window's own (value with its charges),
            // the same figure the opening showed, not the server's updated value of what is
            // still open; it is never stored, so it is no change of the user's.
            korva::Field *liquido = MainTable->fieldByName(QStringLiteral("VALOR_LIQUIDO"));
            liquido->setValue(CalculaValorComEncargos());
            // Comes after the value is set because it reads that value back. Current and stored
            // amounts are then equal, and the row does not look altered.
            MainTable->setStoredValue(QStringLiteral("VALOR_LIQUIDO"), liquido->value());
        }
    } catch (...) {
        // Puts the controls in order before passing the error on; the caller still learns that the
        // reload failed.
        restaura();
        throw;
    }
    restaura();
}

// ---- closing ----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::FormClose(QObject *sender, korva::CloseAction &action)
{
    // The base class decides first and may refuse the close. The checks below can refuse it as
    // well by setting the action to None and returning, which leaves the row in edit and the
    // controls as they are.
    TF_DetailGrid2::FormClose(sender, action);
    if (action == korva::CloseAction::None)
        return;
    // The checks are made just while AtivaOuDesativa is set and a title is open; otherwise the
    // window goes straight to the resetting at the end.
    if (AtivaOuDesativa && MainTable && MainTable->isActive()) {
        try {
            Verifica_Rateio();
        } catch (const korva::SilentAbort &) {
            // The message has already been shown, so the abort is turned into a refused close.
            // Other exceptions are not caught here.
            action = korva::CloseAction::None;
            return;
        }
        // After instalments were generated, the list's filters are reset and its search run again,
        // so that its contents are read anew. FormShow sets the mark back to 0 for the next title.
        if (gerou_parcela == 1 && F_Titulo_Pagar) {
            // This is the query MainTable points to when the window was opened from the list, so
            // the title's row is gone from here on.
            F_Titulo_Pagar->Q_TituloPagar.close();
            F_Titulo_Pagar->Q_TituloPagar.paramByName(QStringLiteral("chave")).setValue(0);
            F_Titulo_Pagar->SelecionaEmpresa(0);
            F_Titulo_Pagar->CheckBox1->setChecked(true);
            F_Titulo_Pagar->CheckBox2->setChecked(false);
            F_Titulo_Pagar->CheckBox3->setChecked(false);
            F_Titulo_Pagar->ComboBox1->setCurrentIndex(0);
            F_Titulo_Pagar->ComboBox2->setCurrentIndex(0);
            F_Titulo_Pagar->Word_Search->clear();
            korva::click(F_Titulo_Pagar->B_Pesquisa);
        }
        // Tested again because the search above may have left the table closed, empty or on
        // another row; the key is read after this test for the same reason.
        if (MainTable->isActive() && !MainTable->isEmpty()) {
            // The minimum due period of the collection place, or of the title's commitments.
            const QVariant chave = chaveTitulo();
            // The days run from issue to due date as they stand in the window, not as stored. A
            // collection place without parameters gives 0 for both numbers, and a minimum of 0
            // switches the check off.
            auto prazo = Pagar::consulta(
                {QStringLiteral("SELECT p.dias_minimo_vencimento,"),
                 QStringLiteral("       CAST(CAST(:VENCIMENTO AS timestamp) AS date) - CAST(CAST(:EMISSAO AS timestamp) AS date) dias"),
                 QStringLiteral("  FROM korva_fin.parametros p WHERE p.codigo_empresa = :LOCAL")},
                {{QStringLiteral("VENCIMENTO"), MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO"))->value()},
                 {QStringLiteral("EMISSAO"), MainTable->fieldByName(QStringLiteral("DATA_EMISSAO"))->value()},
                 {QStringLiteral("LOCAL"), MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->value()}});
            int minimo = prazo->isEmpty() ? 0 : prazo->fieldByName(QStringLiteral("dias_minimo_vencimento"))->asInteger();
            const int dias = prazo->isEmpty() ? 0 : prazo->fieldByName(QStringLiteral("dias"))->asInteger();
            // The commitments are consulted just for a title with pending or altered data;
            // otherwise the minimum of the collection place stands.
            if (MainTable->updatesPending() || RegistroAlterado(MainTable)) {
                auto porEmpenho = Pagar::consulta(
                    {QStringLiteral("SELECT coalesce(min(pe.dias_minimo_vencimento), -1) minimo"),
                     QStringLiteral("  FROM korva_fin.custo_titulo_pagar c"),
                     QStringLiteral("  JOIN korva_fin.parametros p ON p.codigo_empresa = :EMPRESA"),
                     QStringLiteral("  JOIN korva_fin.parametros_empenho pe"),
                     QStringLiteral("    ON pe.id_parametro = p.id_parametro AND pe.codigo_empenho = c.codigo_empenho"),
                     QStringLiteral(" WHERE c.sequencial_titulo_pagar = :CHAVE")},
                    {{QStringLiteral("EMPRESA"), MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->value()},
                     {QStringLiteral("CHAVE"), chave}});
                const int deEmpenho = porEmpenho->fieldByName(QStringLiteral("minimo"))->asInteger();
                // The query returns -1 when no commitment sets a minimum, which keeps that case
                // apart from a real 0. A commitment minimum of 0 or more replaces the place's,
                // even when it is lower, so 0 lifts the limit.
                if (deEmpenho >= 0)
                    minimo = deEmpenho;
            }
            // With a minimum of 10, a title issued on one day and due 7 days later gives 7 < 10
            // and comes under the check.
            if (minimo > 0 && dias < minimo) {
                // The target of a conversion is exempt, and a row that counts as altered closes
                // without this message.
                if (!paginaConversao_->DestinoDeConversao(chave) && !RegistroAlterado(MainTable)) {
                    korva::dialogs().message(korva::MessageKind::Information,
                                             QStringLiteral("O prazo de vencimento deve ser maior que ")
                                                 + QString::number(minimo) + QStringLiteral(" dias!"));
                    // The due date lies on this tab, so the tab is brought forward before the
                    // focus is tried; a disabled field is left without focus.
                    PageControl1->setCurrentWidget(TabSheet1);
                    if (paginaDocumento_->DBDateEdit2->isEnabled()
                        && korva::canFocus(paginaDocumento_->DBDateEdit2))
                        korva::setFocus(paginaDocumento_->DBDateEdit2);
                    action = korva::CloseAction::None;
                    return;
                }
            }
        }
    }
    // Ready for the next title: captions back, and what a payroll title locked enabled again.
    paginaHistorico_->RestauraLegendas();
    // Done at every accepted close, whatever the title's origin, because the controls outlive the
    // title and the next FormShow picks its first tab field from their enabled state. The issue
    // date is passed over, as AjustaDataEmissao sets it at each opening.
    for (const char *nome : ControlesFolha)
        if (QObject *c = findComponent(QString::fromLatin1(nome)); c && c != paginaDocumento_->DBDateEdit1)
            korva::setEnabled(c, true);
    // Not in the list of names above, so it is enabled separately.
    paginaDocumento_->edmObservacaoPagEletronico->setEnabled(true);
    // Reached just when the close goes through. It drops unsaved changes and also ends the edit
    // state that Gravar restores after a successful save, so the shared query is not left in edit.
    if (emEdicao(MainTable))
        MainTable->cancel();
}
