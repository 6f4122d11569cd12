/*
 * Drives the window that edits one cattle purchase order: it works on the row the register owns
 * and coordinates the tab pages, which keep their own queries and grids. The constructor creates
 * the pages and wires their signals, FormShow reads the order's data and applies the state,
 * company and user rules, and FormClose saves pending edits and refreshes the register. Controls
 * are switched several times on the way, so the order of the steps decides their final state.
 * Opening and closing need a live register, and lot-price generation stays switched on in the
 * database session between the two.
 */
#include "U_OrdemCompraDetalhe.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraAdiantamento.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/translation_dispatcher.h"

#include "base_design.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QTabWidget>
#include <QWidgetAction>

// The constructor does not set this pointer, and the destructor clears it only when it still names
// the window being freed, so a newer window keeps its entry.
TF_OrdemCompraDetalhe *F_OrdemCompraDetalhe = nullptr;

namespace {

// The window's Spanish and English texts; registered once, so it follows the host's language
// switch like every other window.
void registraCatalogo()
{
    korva::TranslationDispatcher &traducoes = korva::Application::current().translations();
    const QString catalogo = QStringLiteral("korva_purchase_detalhe");
    if (!traducoes.catalogs().contains(catalogo))
        traducoes.addCatalog(catalogo);
}

// Gives 0 for a closed or empty set, an unknown column or a null value. Switches read through it
// therefore count as off until their query has returned a row, and a caller cannot tell a stored 0
// from a missing answer.
int inteiro(const korva::DataSet &ds, const char *campo)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    const korva::Field *f = ds.findField(QString::fromUtf8(campo));
    return f && !f->isNull() ? int(f->asInteger()) : 0;
}

} // namespace

// The order of construction matters: the design comes first because the pages are placed into its
// tabs, and the menus come after the pages because they attach to grids and buttons the pages own.
// Without a register the row binding and the callbacks are skipped.
TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(QObject *owner) : TF_DetailGrid5(owner)
{
    registraCatalogo();
    inheritDesign(static_cast<Ui::TCF_OrdemCompraDetalhe &>(*this), Panel_Client);
    MoveBotoesBarra(Panel_BotoesExtras, ToolBar1);
    RolaAreaCliente(this, Panel_Client);
    onDestroy = [this](QObject *sender) { FormDestroy(sender); };
    if (F_OrdemCompra) {
        DS_MainTable.setDataSet(F_OrdemCompra->MainTable.get());
        // The register's save rules focus this window's fields while it is open.
        F_OrdemCompra->DetalheAberto = [this] { return isVisible(); };
        // Maps a save rule of the register to the entry that should receive the focus: Pecuarista
        // gives DBEdit2, for example. A value beyond the four cases gives null, so the caller has
        // to allow for having no control.
        F_OrdemCompra->ControleDetalhe = [this](TF_OrdemCompra::ControleRegra c) -> QWidget * {
            switch (c) {
            case TF_OrdemCompra::ControleRegra::Pecuarista:
                return DBEdit2;
            case TF_OrdemCompra::ControleRegra::Propriedade:
                return DBEdit3;
            case TF_OrdemCompra::ControleRegra::DataAbate:
                return DBDateAbate;
            case TF_OrdemCompra::ControleRegra::Procedencia:
                return DBEdt_Procedencia;
            }
            return nullptr;
        };
        // Forgets the modification id noted at opening. FormClose compares the order's id with
        // this 0, so a positive id found at closing then counts as new and goes to approval.
        F_OrdemCompra->DetalheNovaOrdem = [this] { v_id_modifica_oc = 0; };
    }
    criaPaginas();
    // A page not in view asks for no room: the window fits the screen by the page shown.
    MedeAbasPelaAtual(Panel_Client);
    defineDados();
    // A page change reads and writes the database, and Qt does not support exceptions leaving a
    // slot, so the handler runs inside the application's guard.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        korva::Application::guard(PageControl1, [&] { PageControl1Change(i); });
    });
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int i) {
        korva::Application::guard(PageControl2, [&] { PageControl2Change(i); });
    });

    // The item and payment-term grids declare their columns in the design.
    defineMenus();
    definePesagem();
    defineNegociacaoPesoVivo();
}

// The tabs that are pages of their own, each placed into its tab of the design.
void TF_OrdemCompraDetalhe::criaPaginas()
{
    // The connects below pass the page pointers by value, so the pages must all exist before them.
    // ItensAlterados is connected to two pages, and Qt calls direct connections in the order they
    // were made: the advances are read again before the discount lines.
    paginaAdiantamentos_ = new TP_OrdemCompraDetalheAdiantamentos(TabSheet5, *this);
    paginaTabelaDesconto_ = new TP_OrdemCompraDetalheTabelaDesconto(tabTabelaDesconto, *this);
    paginaContasBancarias_ = new TP_OrdemCompraDetalheContasBancarias(tabContaBancaria, *this);
    paginaRecebimentos_ = new TP_OrdemCompraDetalheRecebimentos(TabSheet9, *this);
    paginaGuiasIcms_ = new TP_OrdemCompraDetalheGuiasIcms(TbS_GuiaRecolhimentoICMS, *this);
    paginaItens_ = new TP_OrdemCompraDetalheItens(tabItens, *this);
    paginaFormasPagamento_ = new TP_OrdemCompraDetalheFormasPagamento(gbFormaPagamento, *this);
    paginaLotes_ = new TP_OrdemCompraDetalheLotes(TabSheet12, *this);
    paginaPesoVivoLote_ = new TP_OrdemCompraDetalhePesoVivoLote(TabPesoVivoLote, *this);
    paginaMonitoramento_ = new TP_OrdemCompraDetalheMonitoramento(tabMonitoramento, *this);
    registerComponents();

    // What one tab does to another.
    // A released lot refuses a receiving-order link.
    connect(paginaLotes_, &TP_OrdemCompraDetalheLotes::LiberacaoFaturamentoAlterada,
            paginaRecebimentos_, [this] { paginaRecebimentos_->AtualizaBotaoVinculoRecebimento(false); });
    // The current lot's release opens or closes the header's negotiation data.
    connect(paginaLotes_, &TP_OrdemCompraDetalheLotes::DadosNegociacaoLiberados, this,
            &TF_OrdemCompraDetalhe::liberaDadosNegociacao);
    // A price check or a release marks the order's items: the item list is read again.
    connect(paginaLotes_, &TP_OrdemCompraDetalheLotes::ItensSituacaoAlterada, paginaItens_,
            &TP_OrdemCompraDetalheItens::ReleItensGravados);
    // The monitoring page names the captions of the request buttons of the header and of the
    // receiving-property tab.
    connect(paginaMonitoramento_, &TP_OrdemCompraDetalheMonitoramento::LegendaSolicitacao, this,
            [this](TP_OrdemCompraDetalheMonitoramento::Origem origem, const QString &texto) {
                (origem == TP_OrdemCompraDetalheMonitoramento::Origem::Recebimento
                     ? btnSolicitacaoReceb
                     : btnIntegracaoNicePlanet)
                    ->setText(texto);
            });
    // A link changes the species of the order's invoices the lot prices name.
    connect(paginaRecebimentos_, &TP_OrdemCompraDetalheRecebimentos::VinculoRecebimentoAlterado,
            paginaLotes_, &TP_OrdemCompraDetalheLotes::ReabreEspeciesNota);
    // An item change reads the advances again and adds or removes its species' discount rows.
    connect(paginaItens_, &TP_OrdemCompraDetalheItens::ItensAlterados, paginaAdiantamentos_,
            &TP_OrdemCompraDetalheAdiantamentos::Ativa_Adiantamento);
    connect(paginaItens_, &TP_OrdemCompraDetalheItens::TabelaDescontoEspecieIncluida,
            paginaTabelaDesconto_, &TP_OrdemCompraDetalheTabelaDesconto::InsereTabelaDescontoEspecie);
    connect(paginaItens_, &TP_OrdemCompraDetalheItens::TabelaDescontoEspecieExcluida,
            paginaTabelaDesconto_, &TP_OrdemCompraDetalheTabelaDesconto::ExcluiTabelaDescontoEspecie);
    // The item save has ended (committed or rolled back): the discount lines are read again.
    connect(paginaItens_, &TP_OrdemCompraDetalheItens::ItensAlterados, paginaTabelaDesconto_,
            &TP_OrdemCompraDetalheTabelaDesconto::Reabre);
    // A discount line's percentage posted runs the lots' own after-post work (their pending
    // change written, the totals read again), as the lot list does after its posts.
    connect(paginaTabelaDesconto_, &TP_OrdemCompraDetalheTabelaDesconto::LinhaGravada,
            paginaLotes_, &TP_OrdemCompraDetalheLotes::LinhaDescontoGravada);
    // The order saved before an item change: its payment terms are read again.
    connect(paginaItens_, &TP_OrdemCompraDetalheItens::OrdemGravadaAntesDosItens,
            paginaFormasPagamento_, &TP_OrdemCompraDetalheFormasPagamento::Abre);
}

double TF_OrdemCompraDetalhe::loteAtual() const
{
    return paginaLotes_->loteAtual();
}

bool TF_OrdemCompraDetalhe::liberandoFaturamento() const
{
    return paginaLotes_->vLiberandoFaturamento;
}

int TF_OrdemCompraDetalhe::direitoFuncionarioAtual(const char *coluna)
{
    // The employee row is read again first, so a right granted or withdrawn since the window
    // opened counts. direitoFuncionario alone answers from the row already loaded.
    reabre(Q_Funcionario, "USUARIO", UsuarioBanco());
    return direitoFuncionario(coluna);
}

TComissaoEspecie TF_OrdemCompraDetalhe::comissaoAssessor()
{
    return ComissaoEspecie(ordem().fieldByName(QStringLiteral("Código Assessor"))->asString());
}

TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe()
{
    // A window freed without its close (the host unloading, an error while showing) still
    // switches the lot-price generation off in the session.
    if (gerarRegistrosLigado_) {
        // An exception leaving a destructor would end the program, so a failed switch-off is
        // dropped here.
        try {
            setGerarRegistros(0);
        } catch (...) {
        }
    }
    if (F_OrdemCompraDetalhe == this)
        F_OrdemCompraDetalhe = nullptr;
    // The three callbacks hold this window's address. Left in place, the register would call into
    // a freed object at its next save rule.
    if (F_OrdemCompra) {
        F_OrdemCompra->DetalheAberto = nullptr;
        F_OrdemCompra->ControleDetalhe = nullptr;
        F_OrdemCompra->DetalheNovaOrdem = nullptr;
    }
}

// ---- small helpers ------------------------------------------------------------------------------

korva::Query &TF_OrdemCompraDetalhe::ordem() const
{
    // The window's own table comes first. Without one the row is taken straight from the register,
    // which must then exist.
    if (MainTable)
        return *MainTable;
    return *F_OrdemCompra->MainTable;
}

bool TF_OrdemCompraDetalhe::ordemEmEdicao() const
{
    // An order that is only being shown counts as not being edited, and the code that fills in
    // names or state texts uses this to leave such a row untouched.
    const korva::DataSetState s = ordem().state();
    return s == korva::DataSetState::Edit || s == korva::DataSetState::Insert;
}

void TF_OrdemCompraDetalhe::editaOrdem()
{
    // A row already in Edit or Insert is left as it is, so a caller can ask for editing before
    // each write without checking the state itself.
    if (!ordemEmEdicao())
        ordem().edit();
}

double TF_OrdemCompraDetalhe::numeroOrdem() const
{
    return ordem().fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat();
}

double TF_OrdemCompraDetalhe::empresaOrdem() const
{
    // A new row belongs to the company of the register's line until its save fills it in.
    const korva::Field *empresa = ordem().fieldByName(QStringLiteral("Empresa"));
    return empresa->isNull() ? F_OrdemCompra->EmpresaLinha() : empresa->asFloat();
}

QString TF_OrdemCompraDetalhe::situacaoOrdem() const
{
    return ordem().fieldByName(QStringLiteral("Situação"))->asString();
}

int TF_OrdemCompraDetalhe::parametro(const char *coluna) const
{
    return inteiro(Q_Parametros, coluna);
}

int TF_OrdemCompraDetalhe::parametroCompra(const char *coluna) const
{
    return inteiro(F_OrdemCompra->Q_Parametro_Compra, coluna);
}

int TF_OrdemCompraDetalhe::direitoFuncionario(const char *coluna) const
{
    return inteiro(Q_Funcionario, coluna);
}

// Being an approver takes two things: the company must use approval at all, and the user must be
// listed in the register's permission rows. The rows are read by index on a const query, which
// leaves the register's current row where it is. The names are compared with upper and lower case
// distinguished.
bool TF_OrdemCompraDetalhe::aprovador() const
{
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1)
        return false;
    const korva::Query &permissao = F_OrdemCompra->Q_Permissao;
    if (!permissao.isActive() || permissao.isEmpty())
        return false;
    for (int i = 0; i < permissao.recordCount(); ++i) {
        if (permissao.valueAt(i, permissao.fieldByName(QStringLiteral("USUARIO"))).toString()
            == UsuarioBanco())
            return true;
    }
    return false;
}

// Closing first makes the open read again with the new value. The parameter must be one the
// query's statement names, and the query's other parameters keep the values bound before.
void TF_OrdemCompraDetalhe::reabre(korva::Query &query, const char *parametro,
                                   const QVariant &valor)
{
    query.close();
    query.paramByName(QString::fromLatin1(parametro)).setValue(valor);
    query.open();
}

// Hiding keeps the page inside the tab widget, so a later call still finds it by indexOf and can
// show it again. A page that is not in the widget gives -1 and is left alone.
void TF_OrdemCompraDetalhe::MostraAba(QTabWidget *abas, QWidget *pagina, bool visivel)
{
    const int indice = abas->indexOf(pagina);
    if (indice >= 0)
        abas->setTabVisible(indice, visivel);
}

bool TF_OrdemCompraDetalhe::AbaVisivel(QTabWidget *abas, QWidget *pagina)
{
    const int indice = abas->indexOf(pagina);
    return indice >= 0 && abas->isTabVisible(indice);
}

// The focus has to be asked for before the throw, because nothing after it runs. The abort itself
// shows no message, so a caller that wants one must show it before calling this.
[[noreturn]] void TF_OrdemCompraDetalhe::abortaEm(QWidget *campo)
{
    setActiveControlLater(campo);
    korva::abortSilently();
}

// The procedure sets a value in the database session, so it concerns the other statements of the
// same connection as well, and each 1 has to be matched by a 0 when the window is done.
void TF_OrdemCompraDetalhe::setGerarRegistros(int valor)
{
    korva::Query bloco;
    bloco.setDatabaseName(QStringLiteral("Data_Base"));
    bloco.sql().setLines({QStringLiteral("CALL pkg_lote_abate_preco.set_g_gerar_registros(:VALOR)")});
    bloco.paramByName(QStringLiteral("VALOR")).setAsInteger(valor);
    bloco.execute();
    // The flag changes only after the call succeeded. A failed switch-off leaves it on, and the
    // destructor then tries once more; a failed switch-on leaves it off, so there is nothing to
    // undo.
    gerarRegistrosLigado_ = valor != 0;
}

// The pictures are labels of the register, found by object name. A name without a label keeps the
// button's earlier icon, while the glyph property takes the new name in either case.
void TF_OrdemCompraDetalhe::defineGlifo(QAbstractButton *botao, const char *imagem)
{
    QLabel *origem = F_OrdemCompra->findChild<QLabel *>(QString::fromLatin1(imagem));
    if (origem)
        botao->setIcon(QIcon(origem->pixmap()));
    botao->setProperty("glyph", QString::fromLatin1(imagem));
}

void TF_OrdemCompraDetalhe::descricaoSituacao()
{
    // The texts the register reads from the server and the workflow writes (the order is
    // feminine): an order opened and left unchanged must not look changed.
    const QString s = situacaoOrdem();
    // The state PE gives "Pendente", for example. A code outside these five, such as RE, returns
    // early and the description already in the row stays.
    QString descricao;
    if (s == QLatin1String("PE"))
        descricao = QStringLiteral("Pendente");
    else if (s == QLatin1String("FE"))
        descricao = QStringLiteral("Fechada");
    else if (s == QLatin1String("CA"))
        descricao = QStringLiteral("Cancelada");
    else if (s == QLatin1String("AC"))
        descricao = QStringLiteral("Calculada");
    else if (s == QLatin1String("AP"))
        descricao = QStringLiteral("Aprovada");
    else
        return;
    // Only a row being edited takes the text (the register reads its own on refresh).
    if (ordemEmEdicao())
        ordem().fieldByName(QStringLiteral("Descrição Situação"))->setAsString(descricao);
}

// ---- opening ------------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::FormCreate(QObject *sender)
{
    TF_DetailGrid5::FormCreate(sender);
    // The advance editor lives as long as this window, which frees it. It is a window of the
    // payables of its own, not a control of this one: its owner is a plain object of this window.
    auto *donoEditor = new QObject(this);
    TF_OrdemCompraAdiantamento *editor = nullptr;
    // The editor is created into a local pointer, so an error during its creation leaves the
    // global as it was. The global and the advances page then share the one editor.
    korva::createForm(editor, donoEditor);
    F_OrdemCompraAdiantamento = editor;
    paginaAdiantamentos_->EditorAdiantamento = editor;
    paginaMonitoramento_->CriaMonitoramento();
}

void TF_OrdemCompraDetalhe::FormDestroy(QObject *)
{
    // After a normal close FormClose has already switched the generation off and the flag is down,
    // so nothing is sent a second time.
    if (gerarRegistrosLigado_)
        setGerarRegistros(0);
}

void TF_OrdemCompraDetalhe::visibilidadeLotesAbate()
{
    // In the register's other modes the tab keeps the visibility it already has.
    if (F_OrdemCompra->form != QLatin1String("O"))
        return;
    // A user without an employee row keeps the tab.
    if (Q_Funcionario.isActive() && !Q_Funcionario.isEmpty())
        MostraAba(PageControl2, TabSheet12, direitoFuncionario("permissao_ordem_compra_gado") == 1);
}

// The two tabs exclude each other. With viewing on, NEGOCIACAO_PESO_VIVO_LOTE at 1 shows
// TabPesoVivoLote and any other value shows TabPesoVivo; with viewing off both are hidden. The
// purchase parameters must be open, or both switches read as 0.
void TF_OrdemCompraDetalhe::visibilidadeAbasPesoVivo()
{
    const bool visualiza = parametroCompra("VISUALIZA_NEGOCIACAO_PESO_VIVO") == 1;
    const bool porLote = parametroCompra("NEGOCIACAO_PESO_VIVO_LOTE") == 1;
    MostraAba(PageControl1, TabPesoVivo, visualiza && !porLote);
    MostraAba(PageControl1, TabPesoVivoLote, visualiza && porLote);
}

void TF_OrdemCompraDetalhe::habilitaTipoAbate()
{
    // This runs at the end of each page change of PageControl2. Without the check, moving between
    // tabs would open the slaughter type of a settled order again.
    if (somenteLeitura_)
        return;
    HabilitaControles(pnlTipoAbate, true);
    HabilitaControles(pnlTipoAbate, !F_OrdemCompra->VerificaExisteAbate());
}

// Reads again what depends on the order number: payment terms, items, species and sales contracts.
// It is called when the window opens and after New, when the current row has become another order.
void TF_OrdemCompraDetalhe::reabreDetalhes()
{
    const double chave = numeroOrdem();
    paginaFormasPagamento_->Abre();
    AtivaQuery();
    paginaLotes_->AbreEspecies();
    reabre(Q_ContratoVenda, "ID_ORDEM_COMPRA_GADO", chave);
}

// Binds the parameters of the opening queries and returns the queries unopened, ready to be read
// ahead together. A result is used later only if the parameters still match, so a value bound here
// has to stay equal to the one FormShow binds for the same query; a difference costs a second
// read. The returned pointers own nothing: they name members of this window, its pages and the
// register.
std::vector<korva::Query *> TF_OrdemCompraDetalhe::leiturasAbertura()
{
    korva::Query &oc = ordem();
    const auto parametriza = [](korva::Query &q, const char *nome, const QVariant &valor) {
        q.paramByName(QString::fromLatin1(nome)).setValue(valor);
        return &q;
    };
    korva::Query &compra = F_OrdemCompra->Q_Parametro_Compra;
    compra.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaOrdem());
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).setAsInteger(6);
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).setAsInteger(5);
    std::vector<korva::Query *> leituras{
        parametriza(Q_Parametros, "EMPRESA", empresaOrdem()), &compra,
        parametriza(Q_Funcionario, "USUARIO", UsuarioBanco()), &Q_Tipo_Entidade, &Q_Configuracao,
        parametriza(Q_ContratoVenda, "ID_ORDEM_COMPRA_GADO", numeroOrdem()),
        parametriza(Q_PropriedadeRural, "ID_PROPRIEDADE_RURAL",
                    oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->value())};
    // The owner is read ahead only when the order has one. A new order with a null or zero code
    // leaves Q_Entidade out of the list.
    const korva::Field *pecuarista = oc.fieldByName(QStringLiteral("Código Pecuarista"));
    if (!pecuarista->isNull() && pecuarista->asFloat() != 0) {
        Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(pecuarista->asFloat());
        leituras.push_back(&Q_Entidade);
    }
    const korva::Field *assinatura = oc.fieldByName(QStringLiteral("ID_PECUARISTA"));
    if (inteiro(oc, "EXIGE_CONFERENCIA_ASSINATURA") == 1 && !assinatura->isNull())
        leituras.push_back(parametriza(Q_PecuaristaCartaoAssinatura, "ID_ENTIDADE", assinatura->value()));
    for (TP_OrdemCompraDetalhePagina *pagina :
         std::initializer_list<TP_OrdemCompraDetalhePagina *>{
             paginaFormasPagamento_, paginaItens_, paginaLotes_, paginaTabelaDesconto_,
             paginaContasBancarias_, paginaPesoVivoLote_, paginaGuiasIcms_}) {
        // Each page binds its own queries and hands them over, so a query added to a page joins
        // the shared read without a change here.
        for (korva::Query *q : pagina->leiturasAbertura())
            leituras.push_back(q);
    }
    return leituras;
}

bool TF_OrdemCompraDetalhe::existeEscalaAbate()
{
    // Asked by the lot refresh and by the opening itself: once while the window opens.
    if (abrindo_ && escalaAbate_)
        return *escalaAbate_;
    // Outside the opening the register is asked afresh on each call and the answer is not stored,
    // as the situation can change while the window is in use. FormShow clears the stored answer
    // before it begins.
    const bool existe = F_OrdemCompra->VerificaExisteEscalaAbate();
    if (abrindo_)
        escalaAbate_ = existe;
    return existe;
}

// A closed or empty configuration gives 0, and so does a null value through QVariant, which means
// a switch without a value counts as off.
int TF_OrdemCompraDetalhe::configuracao(const char *coluna) const
{
    if (!Q_Configuracao.isActive() || Q_Configuracao.isEmpty())
        return 0;
    return Q_Configuracao.fieldByName(QString::fromLatin1(coluna))->value().toInt();
}

// The window can be shown again for another order, since New does so, and what the previous order
// left behind is therefore reset first. The order of the steps matters: the state rules need the
// parameters and the employee's rights, the settlement test needs the lots, and the later steps
// look at somenteLeitura_ before they enable anything.
void TF_OrdemCompraDetalhe::FormShow(QObject *)
{
    korva::Query &oc = ordem();
    somenteLeitura_ = false;
    // The reads below that depend only on the order row, its company and the user go to the
    // server together; each open further down takes its rows when its parameters still match.
    abrindo_ = true;
    monitoramentoLido_ = false;
    entidadeLida_ = -1;
    escalaAbate_.reset();
    const std::vector<korva::Query *> antecipadas = leiturasAbertura();
    korva::Query::readAhead(antecipadas);
    // The scope guard also runs when a step throws, so abrindo_ cannot stay set and no read-ahead
    // rows wait for a later opening. It is declared after antecipadas and is therefore destroyed
    // before the list it refers to.
    const auto fim = qScopeGuard([this, &antecipadas] {
        abrindo_ = false;
        korva::Query::forgetReadAhead(antecipadas);
    });
    // 1. Window state; the freight rule.
    paginaLotes_->quantidade_inicial = 0;
    paginaLotes_->vLiberandoFaturamento = false;
    FretePagadorClick(FretePagador);
    v_aliquota_funrural = 0;
    // Notes the modification the order had at opening. FormClose compares it with the id found
    // then, and only a different positive one is sent to approval.
    v_id_modifica_oc = oc.fieldByName(QStringLiteral("ID_MODIFICA_OC"))->value();

    // A new order's buyer is the employee of the logged-in user (bound, never spliced).
    if (oc.state() == korva::DataSetState::Insert
        && oc.fieldByName(QStringLiteral("Código Funcionário"))->isNull()) {
        korva::Query funcionario;
        funcionario.setDatabaseName(QStringLiteral("Data_Base"));
        funcionario.sql().setLines({QStringLiteral("SELECT CODIGO_FUNCIONARIO, NOME FROM KORVA_RH.FUNCIONARIO"),
                                    QStringLiteral(" WHERE upper(USERNAME) = upper(:USUARIO)")});
        funcionario.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
        funcionario.open();
        // A login without an employee record leaves the buyer fields as they are, and the opening
        // goes on.
        if (!funcionario.isEmpty()) {
            oc.fieldByName(QStringLiteral("Código Funcionário"))
                ->setValue(funcionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))->value());
            oc.fieldByName(QStringLiteral("Comprador Ordem Compra"))
                ->setAsString(funcionario.fieldByName(QStringLiteral("NOME"))->asString());
        }
    }

    // 2-3. The company's switches; the assessor as shown.
    reabre(Q_Parametros, "EMPRESA", empresaOrdem());
    // Notes the assessor the order was opened with, so that a later change of the field can be
    // told from the value first shown.
    vAssessorAnterior = int(oc.fieldByName(QStringLiteral("Código Assessor"))->asInteger());
    AtualizaAliquotaComissaoItens();

    // 4. Validity and the receiving-order link.
    const bool validade = inteiro(oc, "UTILIZA_VALIDADE_OC") == 1;
    korva::setVisible(lblValidade, validade);
    korva::setVisible(txtValidade, validade);
    Q_Configuracao.close();
    Q_Configuracao.open();
    paginaRecebimentos_->MostraVinculo(configuracao("UTILIZA_ORDEM_RECEBIMENTO") == 1);
    paginaRecebimentos_->AtualizaBotaoVinculoRecebimento(false);

    // 5-6. Billing switch, purchase parameters, live-weight tabs.
    gera_faturamento_ordem_compra = configuracao("gera_faturamento_ordem_compra");
    // Hidden until step 21 has read the owner's DESTACA_FUNRURAL, which shows the box again when
    // it is 1.
    korva::setVisible(DBCheckBox4, false);
    F_OrdemCompra->Q_Parametro_Compra.close();
    F_OrdemCompra->Q_Parametro_Compra.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaOrdem());
    F_OrdemCompra->Q_Parametro_Compra.open();
    // Must come after the purchase parameters have been reopened for the order's company. Both of
    // its switches come from there, and the rows of another company would show the wrong tab.
    visibilidadeAbasPesoVivo();

    // 7-8. The user's employee rights.
    reabre(Q_Funcionario, "USUARIO", UsuarioBanco());
    korva::setVisible(DBCheckBox1, parametroCompra("VISUALIZA_COMPRA_TRANSFERENCIA") == 1);
    visibilidadeLotesAbate();

    // 9. Entity types and the order's detail sets.
    Q_Tipo_Entidade.close();
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).setAsInteger(6);
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).setAsInteger(5);
    Q_Tipo_Entidade.open();
    reabreDetalhes();

    // 11. Funrural / discount check box caption, accessory expenses.
    DBCheckBox4->setText(parametro("UTILIZA_ALIQUOTA_DESCONTO") != 1 ? tr("Desconto Livre")
                                                                     : tr("Funrural Livre"));
    korva::setVisible(DBCheckBoxDespesas, parametro("IMPRIME_DESPESAS_ACESSORIAS_OC") != 0);

    // 12. The state rules in the register's ordinary mode.
    const int leiturasLotes = paginaLotes_->leiturasLotes();
    // AtivaBotoes reads the lots itself, and the counter noted above reveals it: if it moved from
    // 4 to 5, say, the next step does not read them again. On an empty row AtivaBotoes returns
    // before the lots, the counter stands still and the next step reads them.
    if (F_OrdemCompra->form == QLatin1String("O"))
        AtivaBotoes(oc);

    // 13-14. Lots (unless the state rules have just read them), the state text, lot-price
    // generation on for this session.
    if (paginaLotes_->leiturasLotes() == leiturasLotes)
        paginaLotes_->AbreLotes();
    descricaoSituacao();
    // From here on each way out has to switch the generation off again: FormClose does it, and
    // FormDestroy or the destructor does when the window goes without closing.
    setGerarRegistros(1);

    // 15. Without billing from the order, a closed settlement makes the order read-only.
    if (gera_faturamento_ordem_compra != 0) {
        // In mode "O" the state rules have already run once above; in the other modes this is
        // their first run. They apply there only when the order itself generates the billing.
        AtivaBotoes(oc);
    } else if (oc.state() == korva::DataSetState::Edit) {
        // When the register finds an escala, the rancher in DBEdit2, the property in DBEdit3 and
        // the entry DBEDT_ResponsavelAbate are closed together with the buttons listed here. The
        // rest of the order stays as the earlier steps left it.
        if (existeEscalaAbate()) {
            for (QWidget *c : {static_cast<QWidget *>(DBEdit2), static_cast<QWidget *>(SpeedButton9),
                               static_cast<QWidget *>(DBEdit3), static_cast<QWidget *>(SpeedButton10),
                               static_cast<QWidget *>(DBEDT_ResponsavelAbate),
                               static_cast<QWidget *>(BTN_ResponsavelAbate)})
                korva::setEnabled(c, false);
        }
        // The method closes the controls at this moment, while the flag stops later code from
        // opening them again: steps 25 and 28 below and habilitaTipoAbate after each page change
        // test it. The test needs a current lot, so the lots must have been read by now.
        if (paginaLotes_->LoteAtualComAcertoEncerrado()) {
            somenteLeitura();
            somenteLeitura_ = true;
            paginaFormasPagamento_->DBGrid14->setReadOnly(true);
        }
    }

    // 16. Funrural typed per lot-price line.
    digita_funrural_ordem_compra = parametro("DIGITA_FUNRURAL_ORDEM_COMPRA");
    paginaLotes_->ExibeFunruralDigitado(digita_funrural_ordem_compra != 0);
    paginaFormasPagamento_->forma_pagamento = true;

    // 17. The approved-order lock, in its opening variant.
    const QString situacao = situacaoOrdem();
    // In mode "O" AtivaBotoes has already applied this lock in its other variant. The opening
    // variant differs in the payment terms: it does not enable their buttons, and for RE it closes
    // them only when the current lot has a settlement or the negotiation block is on.
    if (parametro("APROVACAO_ORDEM_COMPRA") == 1
        && (situacao == QLatin1String("AP") || situacao == QLatin1String("RE")
            || situacao == QLatin1String("FE")))
        travaOrdemAprovada(true);

    // 18. Bonus display.
    exibeBonus();

    // 19. Funrural display and the owner's rate; the order's totals beside it.
    exibeFunrural();
    paginaItens_->MostraTotais();

    // 20. CAR, buyer panel, first focus.
    korva::setVisible(lblCAR, true);
    korva::setVisible(txtCAR, true);
    korva::setVisible(Panel5, parametroCompra("INFORMAR_COMPRADOR_OC") == 1);
    // The rules above may have hidden or disabled DBEdit7. DBEdit1 is then tried, and if neither
    // can take the focus it stays where it is.
    if (korva::canFocus(DBEdit7))
        setActiveControl(DBEdit7);
    else if (korva::canFocus(DBEdit1))
        setActiveControl(DBEdit1);

    // The checks of steps 21 to 28, read together: the owner's type and Funrural switch, a
    // settlement not cancelled, the commission's method, a carcass released for entry.
    const korva::Field *codigoPecuarista = oc.fieldByName(QStringLiteral("Código Pecuarista"));
    // A null code and a code of 0 both mean that no owner is chosen. The two owner checks are then
    // neither prepared nor opened, and step 21 is skipped as a whole.
    const bool temPecuarista = !codigoPecuarista->isNull() && codigoPecuarista->asFloat() != 0;
    korva::Query tipoPecuarista;
    korva::Query destacaFunrural;
    korva::Query tipoComissao;
    std::vector<korva::Query *> verificacoes;
    double idEntidade = 0;
    if (temPecuarista) {
        // The owner has to be loaded before the checks are prepared, because they are bound to its
        // ID_ENTIDADE and not to the code the order stores. A code that finds no entity gives id
        // 0.
        AtivaEntidade(codigoPecuarista->asFloat());
        idEntidade = Q_Entidade.isEmpty()
                         ? 0
                         : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->asFloat();
        consultaTipoEntidade(tipoPecuarista, idEntidade, "Proprietario");
        destacaFunrural.setDatabaseName(QStringLiteral("Data_Base"));
        destacaFunrural.sql().setLines({QStringLiteral(
            "SELECT DESTACA_FUNRURAL FROM KORVA_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE")});
        destacaFunrural.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(idEntidade);
        verificacoes = {&tipoPecuarista, &destacaFunrural};
    }
    const std::unique_ptr<korva::Query> acerto = ItensOrdemCompra::ConsultaExisteAcerto(numeroOrdem());
    tipoComissao.setDatabaseName(QStringLiteral("Data_Base"));
    tipoComissao.sql().setLines({QStringLiteral("select t.metodo_calculo from korva_pec.assessor_pecuario a"),
                                 QStringLiteral("  join korva_pec.tipo_comissao t on t.id_tipo_comissao = a.id_tipo_comissao"),
                                 QStringLiteral(" where a.id_entidade = :ID")});
    tipoComissao.paramByName(QStringLiteral("ID")).setValue(oc.fieldByName(QStringLiteral("ID_ENTIDADE_ACESSOR"))->value());
    verificacoes.push_back(acerto.get());
    verificacoes.push_back(&tipoComissao);
    // A settled order stays read-only: its slaughter type is not looked at.
    const std::unique_ptr<korva::Query> abate =
        somenteLeitura_ ? nullptr : F_OrdemCompra->ConsultaExisteAbate();
    // Null for a settled order. Step 28 tests the same somenteLeitura_ before it uses the result,
    // so the missing query is not needed there.
    if (abate)
        verificacoes.push_back(abate.get());
    // The parameters have to be bound by this point, as the steps below only read the results. The
    // queries are locals of this method and stay alive until it ends, which the pointers in the
    // list rely on.
    korva::Query::openTogether(verificacoes);

    // 21. The owner must still be a rancher.
    if (temPecuarista) {
        // A row only shown (consult) keeps the name it was read with.
        if (!tipoPecuarista.isEmpty()) {
            if (ordemEmEdicao())
                oc.fieldByName(QStringLiteral("Pecuarista"))
                    ->setAsString(Q_Entidade.fieldByName(QStringLiteral("NOME"))->asString());
        } else {
            // The opening goes on after this message. The focus is queued for the owner's entry,
            // and the stored name is cleared only in a row being edited, so an order that is
            // merely consulted keeps the name it was read with.
            korva::dialogs().message(korva::MessageKind::Information,
                                     tr("O Código selecionado não é um pecuarista válido! "),
                                     korva::MessageButtons::Ok);
            setActiveControlLater(DBEdit2);
            if (ordemEmEdicao())
                oc.fieldByName(QStringLiteral("Pecuarista"))->clear();
        }
        // A missing row and a null switch are treated alike: both leave the check box as it
        // stands. Only a stored value decides, 1 showing the box and any other number hiding it.
        const QVariant destaca =
            destacaFunrural.isEmpty() ? QVariant() : destacaFunrural.field(0)->value();
        if (!destaca.isNull())
            korva::setVisible(DBCheckBox4, destaca.toInt() == 1);
    }

    // 22. Discount table.
    const bool desconto = parametroCompra("CONTROLE_DESCONTO") == 1;
    MostraAba(pageControlItens, tabTabelaDesconto, desconto);
    if (desconto)
        paginaTabelaDesconto_->Abre();
    // The items page is chosen in both cases, so the opening does not end on a discount tab that
    // has just been hidden.
    pageControlItens->setCurrentWidget(tabItens);

    // 23. Accessory expenses only while no settlement is open.
    korva::setEnabled(DBCheckBoxDespesas, acerto->isEmpty());

    // 24. Commission typed as a value.
    digita_comissao = !tipoComissao.isEmpty()
                      && tipoComissao.fieldByName(QStringLiteral("metodo_calculo"))->asString()
                             == QLatin1String("F");
    // digita_comissao has to be set before this call. It is true only when the assessor's
    // commission type has the method F; an order without an assessor, or an assessor without a
    // type, finds no row and gives false.
    DigitaValorComissao();

    // 25. Payee accounts.
    MostraAba(PageControl2, tabContaBancaria, parametroCompra("CONTA_BANCARIA_FAVORECIDO") == 1);
    paginaContasBancarias_->Abre();
    // A settled order opened read-only keeps them off.
    if (!somenteLeitura_)
        paginaContasBancarias_->HabilitaContasBancarias();

    // 26. Route, signature card.
    reabre(Q_PropriedadeRural, "ID_PROPRIEDADE_RURAL",
           oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->value());
    VerificaCartaoAssinatura();

    // 27. Integration tab, futures negotiation.
    const korva::Query &linha = F_OrdemCompra->Q_Empresa;
    MostraAba(PageControl2, tabApiIntegracao, inteiro(linha, "UTILIZA_INTEG_API_TOLVARAN") == 1);
    // If another page was current, this fires PageControl2Change, which writes a pending lot line,
    // reads the items again and checks the slaughter type. It therefore has to come after the lots
    // and the parameters have been read.
    PageControl2->setCurrentWidget(TabSheet2);
    korva::setVisible(gbMercadoFuturo, parametroCompra("ACEITE_NEGOCIACAO_FUTURA") == 1);
    HabilitaNegociacaoMercadoFuturo(inteiro(oc, "NEGOCIACAO_MERCADO_FUTURO") == 1);

    // 28. Lots grids, tracked flag, slaughter type while no carcass is released.
    paginaLotes_->HabilitaGrades();
    DBCheckBoxRastreado->setReadOnly(true);
    // A settled order stays read-only here too.
    if (!somenteLeitura_)
        HabilitaControles(pnlTipoAbate, !TF_OrdemCompra::ExisteAbate(abate.get()));

    // 29-30. Pages; live-weight lot prices; per-lot negotiation; ICMS guides.
    PageControl2->setCurrentWidget(TabSheet2);
    PageControl1->setCurrentWidget(TabGeral);
    // inteiro turns a null into 0, so an order whose Peso Morto has no value yet is treated as
    // negotiated by live weight.
    paginaLotes_->MostraPaginaPesoVivo(inteiro(oc, "Peso Morto") == 0);
    // The tab is visible only when live-weight viewing and per-lot negotiation are both on, as
    // visibilidadeAbasPesoVivo decided in step 6. Otherwise its prices are not read.
    if (AbaVisivel(PageControl1, TabPesoVivoLote))
        paginaPesoVivoLote_->Abre();
    const bool guia = parametroCompra("INFORMAR_GUIA_RECOLHIMENTO") == 1;
    MostraAba(PageControl2, TbS_GuiaRecolhimentoICMS, guia);
    if (guia)
        paginaGuiasIcms_->Abre();

    // Monitoring controls and the captions of its property buttons.
    HabilitaMonitoramento();
    AtualizaBotoesMonitoramento();
}

void TF_OrdemCompraDetalhe::AtivaQuery()
{
    paginaItens_->AtivaQuery();
}

// ---- closing ------------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::FormClose(QObject *sender, korva::CloseAction &action)
{
    // Moving the focus puts the value typed last into the row before the base class asks its
    // question and saves; without it that value would miss the save. An error in either step still
    // ends the lot-price generation and is then passed on unchanged.
    try {
        // 1. The field being edited runs its exit.
        if (korva::isEnabled(DBEdit1) && ordemEmEdicao() && korva::canFocus(DBEdit1))
            setActiveControl(DBEdit1);
        // 2. The record window's question and save.
        TF_DetailGrid5::FormClose(sender, action);
    } catch (...) {
        // Whatever stops the close, the session does not keep generating lot prices.
        setGerarRegistros(0);
        throw;
    }
    // The close was refused and the window stays open, so the generation remains on and none of
    // the closing work below is done.
    if (action == korva::CloseAction::None)
        return;
    // 3.
    setGerarRegistros(0);

    // 4. Net weights that differ from the weighings: the first lot is recomputed with the same
    // expression the check compares, so the divergence is gone afterwards.
    {
        // With peso 1000, desconto_peso 20, desconto 2 and percentual_aproveitamento 50 the net
        // weight is (1000 - 20 - 20) * 0.5 = 480, so a stored 500 lists the lot. A null desconto
        // counts as 0. A null in one of the other columns makes the comparison unknown in SQL, and
        // that row is not listed.
        korva::Query divergentes;
        divergentes.setDatabaseName(QStringLiteral("Data_Base"));
        divergentes.sql().setLines({
            QStringLiteral("select /*PRG# 3362*/ distinct la.id_lote_abate"),
            QStringLiteral("  from korva_pec.lote_abate la"),
            QStringLiteral("  join korva_pec.lote_abate_preco p on p.id_lote_abate = la.id_lote_abate"),
            QStringLiteral(" where la.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
            QStringLiteral("   and (p.peso - p.desconto_peso - p.peso * coalesce(p.desconto, 0) / 100)"),
            QStringLiteral("       * (p.percentual_aproveitamento / 100) <> p.peso_liquido"),
            QStringLiteral(" order by la.id_lote_abate"),
        });
        divergentes.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(numeroOrdem());
        divergentes.open();
        if (!divergentes.isEmpty()
            && korva::dialogs().message(
                   korva::MessageKind::Confirmation,
                   tr("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja "
                      "Atualizar?"),
                   korva::MessageButtons::YesNo)
                   == korva::ModalResult::Yes) {
            korva::Query Q_Atualiza_Pesos;
            Q_Atualiza_Pesos.setDatabaseName(QStringLiteral("Data_Base"));
            // The statement covers all price rows of the lot, also those whose weight already
            // agreed, and sets quantidade_acerto to quantidade in each of them. The formula must
            // stay the same as in the query above, or the question would come back at the next
            // close.
            Q_Atualiza_Pesos.sql().setLines({
                QStringLiteral("update /*PRG# 3362*/ korva_pec.lote_abate_preco"),
                QStringLiteral("   set peso_liquido = (peso - desconto_peso - peso * coalesce(desconto, 0) / 100)"),
                QStringLiteral("                      * (percentual_aproveitamento / 100),"),
                QStringLiteral("       quantidade_acerto = quantidade"),
                QStringLiteral(" where id_lote_abate = :ID_LOTE_ABATE"),
            });
            Q_Atualiza_Pesos.paramByName(QStringLiteral("ID_LOTE_ABATE"))
                .setValue(divergentes.fieldByName(QStringLiteral("id_lote_abate"))->value());
            Q_Atualiza_Pesos.execute();
        }
    }

    // 5. Pending edits of the tabs.
    auto posta = [](korva::Query &q, bool insercao) {
        // A set that is only being browsed has nothing to post. A row in Insert is posted only
        // when the caller allows it, so that an unfinished new line is not written by accident.
        const korva::DataSetState s = q.state();
        if (s == korva::DataSetState::Edit || (insercao && s == korva::DataSetState::Insert))
            q.post();
    };
    // A payment-term row whose Código is still null is not posted. Such a row has no term chosen
    // yet, and this check is what lets the call below allow insertions.
    if (paginaFormasPagamento_->Q_Forma_Pagamento.isActive() && !paginaFormasPagamento_->Q_Forma_Pagamento.fieldByName(QStringLiteral("Código"))->isNull())
        posta(paginaFormasPagamento_->Q_Forma_Pagamento, true);
    paginaLotes_->PostaPendentes();
    paginaPesoVivoLote_->PostaPendente();

    // 6. A modification made while the window was open goes to approval once.
    const korva::Field *modifica = ordem().fieldByName(QStringLiteral("ID_MODIFICA_OC"));
    // Opened with no id and now carrying 7, the order goes to approval; opened with 7 and still
    // carrying 7, it does not. Null, zero and negative ids never go.
    if (!modifica->isNull() && modifica->asFloat() > 0
        && (v_id_modifica_oc.isNull() || v_id_modifica_oc.toDouble() != modifica->asFloat())) {
        korva::Query aprovacao;
        aprovacao.setDatabaseName(QStringLiteral("Data_Base"));
        aprovacao.sql().setLines({QStringLiteral(
            "CALL pkg_ordem_compra_gado.gera_aprov_modificacao_oc(:id_ordem_compra_gado)")});
        aprovacao.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numeroOrdem());
        aprovacao.execute();
        // The commit is issued only when the connection has a transaction open. It then covers
        // whatever else that transaction holds, not just the approval call.
        if (korva::Database *banco = aprovacao.connection(); banco && banco->inTransaction())
            banco->commit();
        // Remembering the id keeps a second close of the same window from asking for the same
        // approval again.
        v_id_modifica_oc = modifica->value();
    }

    // 7. The register shows the order as saved, on the same row when it is still there.
    korva::Query &registro = *F_OrdemCompra->MainTable;
    // A register still in Edit or Insert is left alone, because closing the set would take the row
    // away in the middle of its edit.
    if (registro.state() == korva::DataSetState::Browse) {
        const korva::Bookmark marca = registro.bookmark();
        registro.close();
        registro.open();
        // The order may no longer be among the rows just read, for instance after a change that
        // moves it out of the register's selection. The position is restored only for a bookmark
        // that is still valid.
        if (registro.bookmarkValid(marca))
            registro.gotoBookmark(marca);
    }
}

// ---- base buttons -------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::B_NovoClick(QObject *sender)
{
    TF_DetailGrid5::B_NovoClick(sender); // saves, inserts and shows again
    visibilidadeLotesAbate();
    liberaDadosNegociacao(true);
    PageControl2->setCurrentWidget(TabSheet2);
    // Everything is enabled first, since the previous order may have been closed to changes, and
    // the state rules then switch off what the new row's state forbids. In the reverse order this
    // line would undo them.
    HabilitaControles(this, true);
    AtivaBotoes(ordem());
    for (QWidget *c : {static_cast<QWidget *>(DBEdit7), static_cast<QWidget *>(DBEdit1),
                       static_cast<QWidget *>(DBEdit2), static_cast<QWidget *>(DBEDT_ResponsavelAbate),
                       static_cast<QWidget *>(DBEdit3)})
        korva::setEnabled(c, true);
    FretePagadorClick(FretePagador);
    Q_Tipo_Entidade.close();
    Q_Tipo_Entidade.open();
    reabre(Q_Parametros, "EMPRESA", empresaOrdem());
    // The base handler has made the new row current by now, so these reads use the new order's
    // number and not the previous one's.
    reabreDetalhes();
    paginaFormasPagamento_->DBGrid14->setReadOnly(false);
    if (korva::canFocus(DBEdit1))
        setActiveControl(DBEdit1);
}

void TF_OrdemCompraDetalhe::B_GravaClick(QObject *sender)
{
    // The exit of the focused field runs first, so that its value is in the row Grava saves. The
    // lots' pending changes follow the order they belong to, and the base's exit handler comes
    // last. An exception in an earlier step stops the sequence before the window is left.
    ExecutaOnExit();
    Grava();
    paginaLotes_->GravaPendentes();
    TF_DetailGrid5::B_SairClick(sender);
}

void TF_OrdemCompraDetalhe::B_SairClick(QObject *sender)
{
    // Taking the focus to the lot grid makes an entry elsewhere on the tab lose it, so the entry's
    // exit runs before the base handler begins to leave the window.
    if (PageControl2->currentWidget() == TabSheet12 && korva::canFocus(paginaLotes_->cxGrid2))
        setActiveControl(paginaLotes_->cxGrid2);
    TF_DetailGrid5::B_SairClick(sender);
}

// ---- tab changes --------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::PageControl1Change(int)
{
    // The current widget is compared instead of the index passed in, so the test does not depend
    // on the position of the tabs.
    if (PageControl1->currentWidget() == TabPesoVivoLote)
        paginaPesoVivoLote_->Abre();
}

void TF_OrdemCompraDetalhe::PageControl2Change(int)
{
    // The signal is connected in the constructor and can arrive while no order is open. There is
    // then nothing to save or read.
    if (!ordem().isActive())
        return;
    // The pending lot line is written before the new page reads its data, so a page whose figures
    // depend on the lots does not show the values from before the change. An error here leaves the
    // page unread.
    paginaLotes_->GravaLinhaPendente();
    QWidget *pagina = PageControl2->currentWidget();
    if (pagina == TabSheet2) {
        AtivaQuery();
    } else if (pagina == TabSheet9) {
        paginaRecebimentos_->Abre();
    } else if (pagina == TabSheet5) {
        paginaAdiantamentos_->Ativa_Adiantamento();
    } else if (pagina == TabSheet12) {
        paginaLotes_->EntraNaAba();
        DigitaValorComissao();
    }
    habilitaTipoAbate();
}

// ---- state rules --------------------------------------------------------------------------------

bool TF_OrdemCompraDetalhe::habilitaBotaoInclui()
{
    // Items can be added to an approved order only in the states AP and RE, and there one of two
    // switches is enough: VALIDAR_COTA_OC or VALIDAR_ESPECIE_NEGOCIADA_OC. With both off, or in
    // another state, the answer is false. AtivaBotoes and the approval lock both ask here.
    const QString s = situacaoOrdem();
    if (s != QLatin1String("AP") && s != QLatin1String("RE"))
        return false;
    if (parametroCompra("VALIDAR_COTA_OC") == 1)
        return true;
    return parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") == 1;
}

void TF_OrdemCompraDetalhe::somenteLeitura()
{
    // The first call also switches off the exit button, so B_Sair has to be given back after it or
    // the window could not be left by its button.
    HabilitaControles(this, false);
    korva::setEnabled(B_Sair, true);
    // The entries follow their buttons; those without one are switched here.
    for (QAction *a : {Adiciona1, Adiciona5, Modifica1, Exclui1, Exclui5})
        korva::setEnabled(a, false);
    paginaLotes_->SomenteLeitura();
    paginaAdiantamentos_->SomenteLeitura();
    // The data-aware radio groups are not among the kinds the control utility switches.
    for (QWidget *c : {static_cast<QWidget *>(DBCheckBox2), static_cast<QWidget *>(rgPesoMorto),
                       static_cast<QWidget *>(DBCheckBox4), static_cast<QWidget *>(cxDBRadioGroup1),
                       static_cast<QWidget *>(FretePagador)})
        korva::setEnabled(c, false);
}

void TF_OrdemCompraDetalhe::defineMenus()
{
    // An action pointer still null gets a new action added to the menu. One that is already set
    // only receives its name, text, shortcut and button, so an entry that exists beforehand does
    // not appear twice in the menu.
    auto entrada = [this](korva::PopupMenu *menu, QAction *&acao, const char *nome,
                          const QString &texto, const QKeySequence &atalho, QWidget *botao) {
        if (!acao) {
            acao = new QAction(this);
            menu->addAction(acao);
        }
        acao->setObjectName(QString::fromLatin1(nome));
        acao->setText(texto);
        acao->setShortcut(atalho);
        if (botao)
            LigaEntradaAoBotao(acao, botao);
    };
    auto menu = [this](korva::PopupMenu *&m, const char *nome, QWidget *grade) {
        m = new korva::PopupMenu(this);
        m->setObjectName(QString::fromLatin1(nome));
        korva::setPopupMenu(grade, m);
    };
    // The item and payment-term menus can share Insert and Ctrl+Delete, because a key goes first
    // to the popup menu of the focused control: the grid with the focus decides which list gains
    // or loses a line.
    const QKeySequence ins(Qt::Key_Insert);
    const QKeySequence enter(Qt::Key_Return);
    const QKeySequence del(Qt::CTRL | Qt::Key_Delete);

    // Items: the base's line-grid menu.
    korva::setPopupMenu(paginaItens_->DBGrid13, PopupMenu2);
    entrada(PopupMenu2, Adiciona1, "Adiciona1", tr("&Adiciona"), ins, paginaItens_->SpeedButton6);
    entrada(PopupMenu2, Modifica1, "Modifica1", tr("&Modifica"), enter, paginaItens_->SpeedButton11);
    entrada(PopupMenu2, Exclui1, "Exclui1", tr("&Exclui"), del, paginaItens_->SpeedButton13);

    menu(PopupMenuFormaPagamento, "PopupMenuFormaPagamento", paginaFormasPagamento_->DBGrid14);
    entrada(PopupMenuFormaPagamento, Adiciona5, "Adiciona5", tr("&Adiciona"), ins, paginaFormasPagamento_->SpeedButton15);
    entrada(PopupMenuFormaPagamento, Exclui5, "Exclui5", tr("&Exclui"), del, paginaFormasPagamento_->SpeedButton16);

}

void TF_OrdemCompraDetalhe::exibeBonus()
{
    // Without the bonus programme the lot totals show no bonus; the net value then only
    // differs from the gross one by the Funrural, so it shows only where that is printed.
    const bool bonus = parametroCompra("PROGRAMA_BONUS") == 1;
    korva::setVisible(DBCheckBoxBonus, bonus);
    // With PROGRAMA_BONUS at 0 and IMPRIME_INSS at 1 the bonus is hidden and the net value still
    // shows; with both at 0 neither does. With the bonus on, IMPRIME_INSS makes no difference.
    const bool liquido = bonus || parametro("IMPRIME_INSS") == 1;
    paginaLotes_->ExibeBonus(bonus, liquido, !bonus);
}

// Turns the order's state code into enabled buttons, pictures and hints. The state branch comes
// first, the approval lock then corrects its result, and the lots come last, so a later part
// overrides an earlier one. The monitoring controls are updated even for a closed or empty set,
// while the rest needs a row. A state without a branch leaves the state buttons as they were.
void TF_OrdemCompraDetalhe::AtivaBotoes(korva::DataSet &oc)
{
    HabilitaMonitoramento();
    if (!oc.isActive() || oc.isEmpty())
        return;
    const QString s = oc.fieldByName(QStringLiteral("Situação"))->asString();
    const korva::Field *modifica = oc.fieldByName(QStringLiteral("ID_MODIFICA_OC"));
    // These rights come from the employee row already loaded, so Q_Funcionario must be open before
    // this runs. A user without an employee row gets 0 for both and may neither cancel nor change
    // the discount table in the states that ask for the right.
    const bool cancelar = direitoFuncionario("CANCELAR_ORDEM_COMPRA_GADO") == 1;
    const bool tabela = direitoFuncionario("ALTERA_TAB_DESCONTO_GADO") == 1;
    const bool aprova = aprovador();

    // One line of the tables below: the button, whether it can be clicked, the register's picture
    // and the hint. Keeping them together makes a button that changes its meaning, from closing to
    // reopening for instance, change its look in the same step.
    struct Botao
    {
        QAbstractButton *botao;
        bool habilitado;
        const char *glifo;
        QString dica;
    };
    auto aplica = [this](std::initializer_list<Botao> botoes) {
        for (const Botao &b : botoes) {
            korva::setEnabled(b.botao, b.habilitado);
            defineGlifo(b.botao, b.glifo);
            korva::setHint(b.botao, b.dica);
        }
    };
    auto tabelaDesconto = [this](bool habilita) { paginaTabelaDesconto_->HabilitaBotoes(habilita); };
    // SpeedButton6 adds an item, while SpeedButton11 and SpeedButton13 modify and delete one. The
    // two arguments are separate because some states allow changes to existing items and still
    // restrict new ones.
    auto itens = [this](bool inclui, bool altera) {
        korva::setEnabled(paginaItens_->SpeedButton6, inclui);
        korva::setEnabled(paginaItens_->SpeedButton11, altera);
        korva::setEnabled(paginaItens_->SpeedButton13, altera);
    };
    auto prazos = [this](bool habilita) {
        korva::setEnabled(paginaFormasPagamento_->SpeedButton15, habilita);
        korva::setEnabled(paginaFormasPagamento_->SpeedButton16, habilita);
    };
    const QString fecha = tr("Fecha Ordem Compra");
    const QString cancela = tr("Cancela Aprovação");
    const QString aprovaDica = tr("Aprova Ordem Compra");

    // A pending order is open for changes. Only approval is off, whatever the user's rights,
    // because the order has to be closed first.
    if (s == QLatin1String("PE")) {
        aplica({{SpeedButton25, true, "ImageFechar", fecha},
                {SpeedButton28, true, "ImageCancelar", cancela},
                {SpeedButton38, false, "ImageAprovar", aprovaDica}});
        tabelaDesconto(true);
        korva::setEnabled(ckbNegociacaoMercadoFuturo, true);
        prazos(true);
        itens(true, true);
        paginaFormasPagamento_->DBGrid14->setReadOnly(false);
    } else if (s == QLatin1String("FE")) {
        // Without a modification the first button reopens the closed order and shows the return
        // picture. Cancelling depends on the employee's right, and approving on the user being an
        // approver.
        if (modifica->isNull()) {
            aplica({{SpeedButton25, true, "ImageRetorna", tr("Desfazer fechamento")},
                    {SpeedButton28, cancelar, "ImageCancelar", cancela},
                    {SpeedButton38, aprova, "ImageAprovar", aprovaDica}});
            korva::setEnabled(btnModificar, false);
            tabelaDesconto(tabela);
            korva::setEnabled(ckbNegociacaoMercadoFuturo, false);
        } else if (modifica->asFloat() > 0) {
            // Re-opened for modification: items and terms may change again.
            aplica({{SpeedButton25, false, "ImageFechar", tr("Desfazer fechamento")},
                    {SpeedButton28, cancelar, "ImageCancelar", cancela},
                    {SpeedButton38, aprova, "ImageRetorna", aprovaDica}});
            korva::setEnabled(btnModificar, false);
            itens(true, true);
            prazos(true);
            tabelaDesconto(tabela);
            korva::setEnabled(ckbNegociacaoMercadoFuturo, false);
        }
    } else if (s == QLatin1String("AP")) {
        // The approval button now undoes the approval and needs the same approver right. Closing
        // is no longer offered, and btnModificar becomes the way to change the order.
        aplica({{SpeedButton25, false, "ImageFechar", fecha},
                {SpeedButton28, cancelar, "ImageCancelar", cancela},
                {SpeedButton38, aprova, "ImageRetorna", tr("Desfazer aprovação")}});
        korva::setEnabled(btnModificar, true);
        tabelaDesconto(tabela);
        korva::setEnabled(ckbNegociacaoMercadoFuturo, false);
    } else if (s == QLatin1String("RE")) {
        // None of the three state buttons works in this state. Adding items depends on
        // habilitaBotaoInclui, and altering them is opened here but closed again by the lock below
        // when the company uses approval.
        aplica({{SpeedButton25, false, "ImageFechar", fecha},
                {SpeedButton28, false, "ImageCancelar", cancela},
                {SpeedButton38, false, "ImageAprovar", aprovaDica}});
        korva::setEnabled(btnModificar, true);
        itens(habilitaBotaoInclui(), true);
        tabelaDesconto(tabela);
        korva::setEnabled(ckbNegociacaoMercadoFuturo, false);
    } else if (s == QLatin1String("AC")) {
        // Nothing is left to close, cancel or approve here. The discount table opens without
        // asking for the employee's right, unlike in FE, AP and RE, but a released lot can still
        // freeze it below.
        aplica({{SpeedButton25, false, "ImageFechar", fecha},
                {SpeedButton28, false, "ImageCancelar", cancela},
                {SpeedButton38, false, "ImageAprovar", aprovaDica}});
        korva::setEnabled(btnModificar, false);
        tabelaDesconto(true);
        korva::setEnabled(ckbNegociacaoMercadoFuturo, false);
    } else if (s == QLatin1String("CA")) {
        // The second button is the only one left on and undoes the cancellation, so it takes the
        // return picture in place of the cancel one.
        aplica({{SpeedButton25, false, "ImageFechar", fecha},
                {SpeedButton28, true, "ImageRetorna", tr("Desfazer cancelamento")},
                {SpeedButton38, false, "ImageAprovar", aprovaDica}});
        korva::setEnabled(btnModificar, false);
        tabelaDesconto(true);
        korva::setEnabled(ckbNegociacaoMercadoFuturo, false);
    }

    // The lock has to follow the branches, since it takes back part of what they opened. It
    // applies only where the company uses approval and the order has passed the pending state.
    if (parametro("APROVACAO_ORDEM_COMPRA") == 1
        && (s == QLatin1String("AP") || s == QLatin1String("RE") || s == QLatin1String("FE")))
        travaOrdemAprovada(false);

    // Step C: a lot released for invoicing freezes the discount table; the settlement button.
    paginaLotes_->AbreLotes();
    // This needs the lots just read and has to come after the branches, several of which switch
    // the discount table on.
    if (paginaLotes_->PrimeiroLoteLiberado())
        tabelaDesconto(false);
    if (gera_faturamento_ordem_compra == 1)
        ativaBotaoAcerto();
}

// Locks what approval has fixed; abertura tells the opening of the window from a call by
// AtivaBotoes. The last block settles the payment terms: with BLOQ_NEGOCIACAO_OC_APROVADA at 1
// they end closed; at 0 they end open in a call by AtivaBotoes, while at opening the grid stays
// read-only and the buttons follow travaPrazos.
void TF_OrdemCompraDetalhe::travaOrdemAprovada(bool abertura)
{
    const QString s = situacaoOrdem();
    korva::setEnabled(paginaItens_->SpeedButton6, habilitaBotaoInclui());
    korva::setEnabled(paginaItens_->SpeedButton11, false);
    korva::setEnabled(paginaItens_->SpeedButton13, false);
    HabilitaCamposAprovacao(false);

    // AP gives true and FE gives false. RE gives true outside the opening, and during it only when
    // the current lot already has a settlement.
    bool travaPrazos = s == QLatin1String("AP");
    if (s == QLatin1String("RE"))
        travaPrazos = !abertura || paginaLotes_->LoteAtualComAcerto();
    if (travaPrazos) {
        korva::setEnabled(paginaFormasPagamento_->SpeedButton15, false);
        korva::setEnabled(paginaFormasPagamento_->SpeedButton16, false);
        paginaFormasPagamento_->DBGrid14->setReadOnly(true);
    }
    korva::setEnabled(DBDateEmbarque, false);
    korva::setEnabled(DBDateAbate, false);
    paginaFormasPagamento_->DBGrid14->setReadOnly(true);

    const bool bloqueiaNegociacao = parametro("BLOQ_NEGOCIACAO_OC_APROVADA") == 1;
    for (QWidget *c : {static_cast<QWidget *>(cxDBRadioGroup1), static_cast<QWidget *>(DBCheckBox2),
                       static_cast<QWidget *>(rgPesoMorto), static_cast<QWidget *>(DBEdit4),
                       static_cast<QWidget *>(b_moeda)})
        korva::setEnabled(c, !bloqueiaNegociacao);
    // The block closes the negotiation controls listed above but opens the shipping and slaughter
    // dates again, which were switched off a few lines earlier. The order of these lines therefore
    // has to stay.
    if (bloqueiaNegociacao) {
        korva::setEnabled(DBDateEmbarque, true);
        korva::setEnabled(DBDateAbate, true);
        korva::setEnabled(paginaFormasPagamento_->SpeedButton15, false);
        korva::setEnabled(paginaFormasPagamento_->SpeedButton16, false);
        paginaFormasPagamento_->DBGrid14->setReadOnly(true);
    } else if (!abertura) {
        korva::setEnabled(paginaFormasPagamento_->SpeedButton15, true);
        korva::setEnabled(paginaFormasPagamento_->SpeedButton16, true);
        paginaFormasPagamento_->DBGrid14->setReadOnly(false);
    }
}

// Decides whether the settlement button of the lots can be used. It is switched off when no lot
// price is complete, or when no settlement of the order has an invoice line. Otherwise it is
// switched on only in state AC, and only if the row read names no note or the settlement is
// closed. In the remaining cases the button keeps the state it had.
void TF_OrdemCompraDetalhe::ativaBotaoAcerto()
{
    korva::Query precos;
    precos.setDatabaseName(QStringLiteral("Data_Base"));
    precos.sql().setLines({
        QStringLiteral("select 1 from korva_pec.lote_abate_preco p"),
        QStringLiteral("  join korva_pec.lote_abate la on la.id_lote_abate = p.id_lote_abate"),
        QStringLiteral(" where la.id_ordem_compra_gado = :ID"),
        QStringLiteral("   and p.valor_unitario is not null and p.id_especie_gado_nota is not null"),
        QStringLiteral("   and p.especie_pauta is not null and p.desconto is not null"),
        QStringLiteral("   and p.peso_liquido is not null"),
        QStringLiteral(" limit 1"),
    });
    precos.paramByName(QStringLiteral("ID")).setAsFloat(numeroOrdem());
    precos.open();
    // One price row with all five values filled is enough, which is why the query stops at the
    // first. Without one the settlements need not be read.
    if (precos.isEmpty()) {
        paginaLotes_->HabilitaAcerto(false);
        return;
    }
    korva::Query notas;
    notas.setDatabaseName(QStringLiteral("Data_Base"));
    // Gives one row for each value of encerrado with its highest note id, and the code below reads
    // the first of them. The inner join drops a settlement without an invoice line, so an empty
    // result covers both no settlement and a settlement without such lines.
    notas.sql().setLines({
        QStringLiteral("select a.encerrado, max(n.id_nota_entrada) sequencial_nota_entrada"),
        QStringLiteral("  from korva_pec.acerto a"),
        QStringLiteral("  join korva_pec.acerto_nota_fiscal n on n.id_acerto = a.id_acerto"),
        QStringLiteral(" where a.id_ordem_compra_gado = :ID"),
        QStringLiteral(" group by a.encerrado"),
        QStringLiteral(" order by 2"),
    });
    notas.paramByName(QStringLiteral("ID")).setAsFloat(numeroOrdem());
    notas.open();
    if (notas.isEmpty()) {
        paginaLotes_->HabilitaAcerto(false);
        return;
    }
    if (situacaoOrdem() != QLatin1String("AC"))
        return;
    // SQL's max skips nulls, so it is null only when none of the group's invoice lines names an
    // entry note.
    const bool semNota = notas.fieldByName(QStringLiteral("sequencial_nota_entrada"))->isNull();
    if (semNota || inteiro(notas, "encerrado") == 1)
        paginaLotes_->HabilitaAcerto(true);
}

void TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick(QObject *)
{
    paginaLotes_->NegociacaoPesoVivoEscolhida(rgPesoMorto->itemIndex() == 1);
}

// The hidden "Visualizar Tudo" entry of the base menu: no visible menu line, reached only by its
// shortcut. A hidden action would also be a disabled one, so the entry is an action whose menu
// line is an empty, zero-sized widget.
void TF_OrdemCompraDetalhe::definePesagem()
{
    static const QKeySequence atalhoPadrao(Qt::CTRL | Qt::SHIFT | Qt::Key_F12);
    auto *entrada = new QWidgetAction(this);
    // The empty widget needs no parent: the action takes ownership of its default widget and frees
    // it.
    auto *vazio = new QWidget;
    vazio->setFixedSize(0, 0);
    entrada->setDefaultWidget(vazio);
    entrada->setText(tr("Visualizar Tudo"));
    Visualizar1 = entrada;
    Visualizar1->setObjectName(QStringLiteral("Visualizar1"));
    Visualizar1->setShortcut(atalhoPadrao);
    PopupMenu1->addAction(Visualizar1);
    korva::events(Visualizar1).onClick = [this](QObject *sender) {
        paginaLotes_->Visualizar1Click(sender);
    };

    // The shortcut is the company's FUNCAO, read whenever the company's switches are.
    auto anterior = Q_Parametros.afterOpen;
    // The handler set before is captured by value and runs first, so replacing the hook loses
    // nothing that was attached to it. From here on each reopening of Q_Parametros sets the
    // shortcut again, also when the order belongs to another company.
    Q_Parametros.afterOpen = [this, anterior](korva::DataSet &ds) {
        if (anterior)
            anterior(ds);
        const QString funcao = ds.isEmpty()
                                   ? QString()
                                   : ds.fieldByName(QStringLiteral("FUNCAO"))->asString().trimmed();
        // A FUNCAO of "F9" makes F9 the shortcut. A blank FUNCAO or a company without a parameter
        // row goes back to Ctrl+Shift+F12, so the key of the company read before does not linger.
        const QKeySequence atalho(funcao);
        Visualizar1->setShortcut(funcao.isEmpty() || atalho.isEmpty() ? atalhoPadrao : atalho);
    };
}

// ---- monitoring controls of the header --------------------------------------------------------

void TF_OrdemCompraDetalhe::HabilitaMonitoramento()
{
    // The company's integration switch decides everything here. When it is off, the header
    // controls and both monitoring tabs are hidden and the monitoring page is not read.
    const bool integra = parametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") == 1;
    for (QWidget *c :
         {static_cast<QWidget *>(lblMonitoramentoTac), static_cast<QWidget *>(DBEditMonitoramento),
          static_cast<QWidget *>(btnIntegracaoNicePlanet)})
        korva::setVisible(c, integra);
    MostraAba(PageControl1, tbPropriedadeRecebimento, integra);
    // Both monitoring entries can be changed only while the order is pending; in the other states
    // they show their value and stay closed.
    const bool pendente = situacaoOrdem() == QLatin1String("PE");
    korva::setEnabled(DBEditMonitoramento, pendente);
    korva::setEnabled(DBEditMonitoramentoReceb, pendente);
    if (!integra) {
        MostraAba(PageControl2, tabMonitoramento, false);
        return;
    }
    MostraAba(PageControl2, tabMonitoramento, true);
    // Read once while the window opens (the state rules and the opening both ask for it).
    if (abrindo_ && monitoramentoLido_)
        return;
    paginaMonitoramento_->Abre();
    // During the opening the mark becomes true and spares the second read. In later calls abrindo_
    // is false, so the mark stays down and the page is read each time the state rules run.
    monitoramentoLido_ = abrindo_;
}

void TF_OrdemCompraDetalhe::AtualizaBotoesMonitoramento()
{
    paginaMonitoramento_->AtualizaBotoes();
}

// Serves two buttons and tells them apart by the sender: btnSolicitacaoReceb asks for the
// receiving property, and any other sender counts as the main one.
void TF_OrdemCompraDetalhe::btnIntegracaoNicePlanetClick(QObject *sender)
{
    paginaMonitoramento_->Solicita(sender == btnSolicitacaoReceb
                                       ? TP_OrdemCompraDetalheMonitoramento::Origem::Recebimento
                                       : TP_OrdemCompraDetalheMonitoramento::Origem::Principal);
}
