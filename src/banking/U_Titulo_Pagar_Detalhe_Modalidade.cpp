// The payment-modality window: its creation, the opening sequence, the page of the paying bank,
// the save and the write-back of the payee's account or PIX key into the supplier register.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBancoBrasil.h"
#include "modalidade/U_ModalidadeBancoReal.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeBradescoCnab240.h"
#include "modalidade/U_ModalidadeBradescoPagFor.h"
#include "modalidade/U_ModalidadeCitibank.h"
#include "modalidade/U_ModalidadeHSBC.h"
#include "modalidade/U_ModalidadeItau.h"
#include "modalidade/U_ModalidadeSafra.h"
#include "modalidade/U_ModalidadeSantander.h"
#include "modalidade/U_ModalidadeSicoob.h"
#include "modalidade/U_ModalidadeSofisa.h"
#include "modalidade/U_ModalidadeUnibanco.h"

#include "U_Banco.h"

#include "funcoes_controles.h"
#include "funcoes_globais.h"
#include "log_auditoria.h"

#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/dialogs.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/translation_dispatcher.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFont>
#include <QPalette>
#include <QRadioButton>
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include <QTabWidget>

TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// The constructor runs for each window made; the test keeps a second window from adding the same
// catalogue again.
void registraCatalogo()
{
    korva::TranslationDispatcher &traducoes = korva::Application::current().translations();
    const QString catalogo = QStringLiteral("korva_banking_modalidade");
    if (!traducoes.catalogs().contains(catalogo))
        traducoes.addCatalog(catalogo);
}

// Codes are read and compared as text: "45" matches "45" exactly, and a value with a blank beside
// it would not.
QString campoTexto(const korva::DataSet &m, const char *campo)
{
    return m.fieldByName(QString::fromLatin1(campo))->asString();
}

} // namespace

// The order of the steps matters. The base class supplies the toolbar and the client panel, the
// design fills the panel, and the bank pages are then built on its tab sheets. Signals, the
// lookups and the reader are linked last, because their handlers reach into those pages. The two
// data sources are only kept here; FormShow() takes the data sets from them.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(QObject *owner,
                                                                       korva::DataSource &titulo,
                                                                       korva::DataSource &lista)
    : TF_DetailGrid2(owner), fonteTitulo_(titulo), fonteLista_(lista)
{
    registraCatalogo();
    auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout());
    // With B_Sair at position 5 the two buttons go to 6 and 7. If B_Sair were not in the layout,
    // indexOf() would give -1 and they would go to the front.
    const int depoisDeSair = barra->indexOf(B_Sair) + 1;
    B_Leitor = new korva::SpeedButton(ToolBar1);
    B_Leitor->setObjectName(QStringLiteral("B_Leitor"));
    B_Leitor->setMinimumSize(80, 26);
    B_AtualizaCadForn = new korva::SpeedButton(ToolBar1);
    B_AtualizaCadForn->setObjectName(QStringLiteral("B_AtualizaCadForn"));
    B_AtualizaCadForn->setMinimumSize(150, 26);
    barra->insertWidget(depoisDeSair, B_Leitor);
    barra->insertWidget(depoisDeSair + 1, B_AtualizaCadForn);
    korva::events(B_Leitor).onClick = [this](QObject *s) { B_LeitorClick(s); };
    korva::events(B_AtualizaCadForn).onClick = [this](QObject *s) { B_AtualizaCadFornClick(s); };

    inheritDesign(static_cast<Ui::TF_Titulo_Pagar_Detalhe_Modalidade &>(*this), Panel_Client);
    criaPaginas();
    // Thirteen bank pages with their sheets: the client area scrolls on a small screen.
    RolaAreaCliente(this, Panel_Client);
    // The window opens at the size of its largest page; each page scrolls only as far as it reaches.
    MedeAbasPelaAtual(Panel_Client);
    // One function sets the texts now and is also registered for retranslation, because these two
    // buttons are made by hand.
    auto textosBarra = [this] {
        B_Leitor->setText(tr("&Leitor"));
        korva::setHint(B_Leitor, tr("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
        B_AtualizaCadForn->setText(tr("&Atualizar Fornecedor"));
        korva::setHint(B_AtualizaCadForn,
                       tr("Atualizar dados de conta corrente no cadastro do fornecedor"));
    };
    textosBarra();
    addRetranslation(textosBarra);

    // The queries are set up here but not opened. Those given a text below take a company or bank
    // code as a parameter, which must be filled before they are opened.
    for (korva::Query *q : {&Q_Grid, &Q_ParametroPerifericos, &Q_EmpresaLocal, &Q_ModalidadePagFor,
                            &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto})
        q->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Grid.setName(QStringLiteral("Q_Grid"));
    Q_Grid.setUpdateObject(&Upd_Grid);
    Q_Grid.setCachedUpdates(true);
    Q_EmpresaLocal.setName(QStringLiteral("Q_EmpresaLocal"));
    Q_EmpresaLocal.sql().setLines({
        QStringLiteral("select /*PRG #6018 */ cgc, razao_social, tipo_pessoa"),
        QStringLiteral("  from korva_fis.empresa"),
        QStringLiteral(" where codigo_empresa = :codigo_empresa"),
    });
    Q_ModalidadePagFor.setName(QStringLiteral("Q_ModalidadePagFor"));
    Q_ModalidadePagFor.sql().setLines({
        QStringLiteral("select /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco,"),
        QStringLiteral("       tipo, eviar_observacao"),
        QStringLiteral("  from korva_fin.v_descricao_modalidade_pagto"),
        QStringLiteral(" where codigo_banco = :codigo_banco"),
        QStringLiteral(" order by descricao_modalidade"),
    });
    const std::pair<korva::Query *, const char *> listas[] = {
        {&Q_FinalidadeDocPagto, "v_finalidade_doc_pagto"},
        {&Q_CompTipoServicoPagto, "v_comp_tipo_servico_pagto"},
        {&Q_FinalidadeTedPagto, "v_finalidade_ted_pagto"}};
    // The three lists differ in the view's name alone. A name cannot be a bound parameter, so it
    // is put into the text: v_finalidade_doc_pagto gives select * from
    // korva_fin.v_finalidade_doc_pagto. A view added here must have the column codigo_banco.
    for (const auto &[q, visao] : listas) {
        q->sql().setLines({QStringLiteral("select /*PRG #6018 */ * from korva_fin.%1")
                               .arg(QString::fromLatin1(visao)),
                           QStringLiteral(" where codigo_banco = :codigo_banco")});
    }

    // This signal comes from a click on a tab and also when MostraTabBanco() hides or selects a
    // page. The shared rule runs first for whichever page is current, then the two pages with a
    // show handler of their own get it. With the window as context object, the connection ends
    // with the window.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        korva::Application::guard(PageControl1, [this] {
            PageControl1Change(PageControl1);
            if (PageControl1->currentWidget() == TabBrasil)
                TabBrasilShow(TabBrasil);
            else if (PageControl1->currentWidget() == TabReal)
                TabRealShow(TabReal);
        });
    });
    // A person type changed (or another row): the taxpayer edits take its mask.
    DS_Titulo_Modalidade.onDataChange = [this](korva::DataSource &, korva::Field *campo) {
        AjustaMascarasCnpjCpf(campo);
        AjustaTamanhoChavePix(campo);
    };
    // The inner page control needs its own connection: changing its sheets does not change
    // PageControl1. It can be linked only after criaPaginas() has made the page.
    connect(paginaBancoBrasil->pgcBB, &QTabWidget::currentChanged, this, [this](int) {
        if (paginaBancoBrasil->pgcBB->currentWidget() == paginaBancoBrasil->TabCreditoCCBB)
            korva::Application::guard(paginaBancoBrasil->pgcBB, [this] { TabCreditoCCBBShow(paginaBancoBrasil->TabCreditoCCBB); });
    });
    // The code lookups and the barcode reader (_Pesquisas.cpp, _Leitor.cpp).
    ligaPesquisas();
    ligaLeitor();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    // The row goes first: a list that changes as Qt destroys it must not reach the grid or the
    // row. Then the pages go while the window is still whole, since their handlers reach it
    // through IModalidade.
    MainTable = nullptr;
    // The scroll and insert callbacks are emptied before anything is deleted, so a late movement
    // in the grid does not call into a window being taken down.
    Q_Grid.beforeScroll = nullptr;
    Q_Grid.afterScroll = nullptr;
    Q_Grid.beforeInsert = nullptr;
    // The pointer is taken by reference so that it is cleared as well as deleted: code that runs
    // while a later page goes finds null and not a dead page. A deleted widget leaves its parent,
    // so the tab sheet does not delete it a second time.
    auto apaga = [](auto *&pagina) {
        delete pagina;
        pagina = nullptr;
    };
    apaga(paginaBradescoPagFor);
    apaga(paginaHSBC);
    apaga(paginaBancoBrasil);
    apaga(paginaBancoReal);
    apaga(paginaUnibanco);
    apaga(paginaCitibank);
    apaga(paginaItau);
    apaga(paginaSantander);
    apaga(paginaBradescoCnab240);
    apaga(paginaSicoob);
    apaga(paginaSofisa);
    apaga(paginaBanrisul);
    apaga(paginaSafra);
}

// Each page gets its tab sheet as parent and the window as the partner it calls back. The
// destructor deletes the same thirteen pages, so a page added here must be added there too. The
// closing resize takes the larger value in each direction: 800 by 600 with a hint of 1000 by 500
// becomes 1000 by 600, so the window does not shrink.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaPaginas()
{
    paginaBradescoPagFor = new TP_ModalidadeBradescoPagFor(TabBradesco, *this);
    paginaHSBC = new TP_ModalidadeHSBC(TabHSBC, *this);
    paginaBancoBrasil = new TP_ModalidadeBancoBrasil(TabBrasil, *this);
    paginaBancoReal = new TP_ModalidadeBancoReal(TabReal, *this);
    paginaUnibanco = new TP_ModalidadeUnibanco(TabUnibanco, *this);
    paginaCitibank = new TP_ModalidadeCitibank(TabCitibank, *this);
    paginaItau = new TP_ModalidadeItau(TabItau, *this);
    paginaSantander = new TP_ModalidadeSantander(TabSantander, *this);
    paginaBradescoCnab240 = new TP_ModalidadeBradescoCnab240(TabBradescoCNAB240, *this);
    paginaSicoob = new TP_ModalidadeSicoob(TbSSicoob, *this);
    paginaSofisa = new TP_ModalidadeSofisa(tabSofisa, *this);
    paginaBanrisul = new TP_ModalidadeBanrisul(tabBanrisul, *this);
    paginaSafra = new TP_ModalidadeSafra(tabSafra, *this);
    registerComponents();
    // The window opens at the size its pages ask for.
    resize(size().expandedTo(sizeHint()));
}

// This widget and the one below belong to a page the window deletes in its destructor, so a caller
// must not keep the pointer longer than the window.
QWidget *TF_Titulo_Pagar_Detalhe_Modalidade::valorPagFor() const
{
    return paginaBradescoPagFor->DBEdit1;
}

QWidget *TF_Titulo_Pagar_Detalhe_Modalidade::listaPagFor() const
{
    return paginaBradescoPagFor->DBComboBox1;
}

// Null until FormShow() has attached the title's data set, and afterwards too if the source has
// none.
korva::DataSet *TF_Titulo_Pagar_Detalhe_Modalidade::TituloPagar() const
{
    return DS_TituloPagar.dataSet();
}

// ---- life cycle -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(QObject *sender)
{
    TF_DetailGrid2::FormCreate(sender);
    montaListasFixas();
    montaListasFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormDestroy(QObject *)
{
}

// Builds the texts of fixed lists and keeps them in members; nothing is run here. Two of them
// select from literal VALUES rows, so the server returns the list without needing a table. The
// column names are in double quotes because PostgreSQL would otherwise fold their capitals to
// lower case, and code that finds the columns by name would miss them. The payment codes are
// sorted by document kind first and by code second, so kind '1' begins with 1201, 3204 and 4006.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaListasFixas()
{
    // The GPS payment codes with the kind of identifier each carries.
    SQL_TipoDocUnb = QStringLiteral(
        "select /*PRG #6018 */ \"Código\", \"Descrição\", \"Tipo documento\" from (values "
        "    ('1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1104', 'Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1120', 'Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP', '7'),"
        "    ('1147', 'Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP', '7'),"
        "    ('1201', 'Contribuinte Individual - Recolhimento Mensal - CEI', '1'),"
        "    ('1406', 'Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1457', 'Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1503', 'Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1554', 'Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1600', 'Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1651', 'Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1708', 'Reclamatória Trabalhista - NIT/PIS/PASEP', '7'),"
        "    ('2003', 'Empresas Optantes pelo SIMPLES - CNPJ', '3'),"
        "    ('2011', 'Empresas Optantes pelo SIMPLES - CEI', '3'),"
        "    ('2100', 'Empresas em Geral - CNPJ', '3'),"
        "    ('2119', 'Empresas em Geral - CEI', '3'),"
        "    ('2208', 'Empresas em Geral - CNPJ - Contribuição sobre Cooperativa de Trabalho', '6'),"
        "    ('2216', 'Empresas em Geral - CEI - Contribuição sobre Cooperativa de Trabalho', '6'),"
        "    ('2305', 'Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ', '3'),"
        "    ('2321', 'Entidades Filantrópicas com Isenção Total ou Parcial - CEI', '6'),"
        "    ('2402', 'Órgão do Poder Público - CNPJ', '3'),"
        "    ('2429', 'Órgão do Poder Público - CEI', '6'),"
        "    ('2437', 'Órgão do Poder Público - CNPJ - Recolhimento sobre Aquisição de Produto Rural do Produtor Rural Pessoa Física', '3'),"
        "    ('2445', 'Órgão do Poder Público - CEI - Recolhimento sobre Aquisição de Produto Rural do Produtor Rural Pessoa Física', '3'),"
        "    ('2500', 'Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio - CNPJ', '3'),"
        "    ('2607', 'Recolhimento sobre Comercialização de Produto Rural - CNPJ', '3'),"
        "    ('2615', 'Recolhimento sobre Comercialização de Produto Rural - CEI', '3'),"
        "    ('2631', 'Contribuição Retida sobre a NF/Fatura da Empresa Prestadora de Serviço - CNPJ', '3'),"
        "    ('2640', 'Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CNPJ (Uso Exclusivo do Órgão do Poder Público)', '3'),"
        "    ('2682', 'Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CEI (Uso Exclusivo do Órgão do Poder Público)', '6'),"
        "    ('2704', 'Recolhimento sobre Comercialização de Produto Rural - CNPJ - Pagamento Exclusivo para Outras Entidades (SENAR)', '6'),"
        "    ('2712', 'Recolhimento sobre Comercialização de Produto Rural - CEI - Pagamento Exclusivo para Outras Entidades (SENAR)', '6'),"
        "    ('2801', 'Reclamatória Trabalhista - CEI', '6'),"
        "    ('2810', 'Reclamatória Trabalhista - CEI - Pagamento Exclusivo para Outras Entidades', '6'),"
        "    ('2909', 'Reclamatória Trabalhista - CNPJ', '3'),"
        "    ('2917', 'Reclamatória Trabalhista - CNPJ - Pagamento Exclusivo para Outras Entidades', '3'),"
        "    ('3000', 'ACAL - CNPJ', '3'),"
        "    ('3107', 'ACAL - CEI', '6'),"
        "    ('3204', 'ACAL - NIT/PIS/PASEP', '1'),"
        "    ('4006', 'Pagamento de Débito - DEBCAD (Preenchimento Exclusivo pelo INSS)', '1'),"
        "    ('4103', 'Pagamento de Débito - DEBCAD - Pagamento Exclusivo para Outras Entidades', '3'),"
        "    ('4200', 'Pagamento de Parcelamento - DEBCAD', '9'),"
        "    ('4308', 'Pagamento de Parcelamento - DEBCAD - Pagamento Exclusivo para Outras Entidades', '9'),"
        "    ('4316', 'Pagamento de Parcelamento - DEBCAD - Lei 11.941/2009', '3'),"
        "    ('5037', 'Débito de Contribuição com Acordo Judicial - Referência', '3'),"
        "    ('5045', 'Débito de Contribuição sem Acordo Judicial - Referência', '3'),"
        "    ('5053', 'Débito em Cobrança Judicial - Referência', '3'),"
        "    ('5061', 'Débito Parcelado em Cobrança Judicial - Referência', '3'),"
        "    ('5088', 'Depósito Recursal - Referência', '3'),"
        "    ('5096', 'Depósito Judicial - Referência', '3'),"
        "    ('5100', 'Depósito Administrativo - Referência', '3'),"
        "    ('5118', 'Conversão de Depósito em Renda - Referência', '3'),"
        "    ('5126', 'Pagamento de Honorários Advocatícios - Referência', '3'),"
        "    ('5134', 'Pagamento de Custas Judiciais - Referência', '3'),"
        "    ('6009', 'Pagamento de Débito Inscrito em Dívida Ativa - Referência', '2'),"
        "    ('6106', 'Pagamento de Parcelamento de Dívida Ativa - Referência', '2'),"
        "    ('6203', 'Pagamento de Débito Inscrito em Dívida Ativa - Pagamento Exclusivo para Outras Entidades - Referência', '2'),"
        "    ('6300', 'Pagamento de Parcelamento de Dívida Ativa - Pagamento Exclusivo para Outras Entidades - Referência', '2'),"
        "    ('6408', 'Depósito Judicial - Dívida Ativa - Referência', '3'),"
        "    ('6432', 'Depósito Judicial - Dívida Ativa - Pagamento Exclusivo para Outras Entidades - Referência', '6'),"
        "    ('6440', 'Conversão de Depósito Judicial em Renda - Dívida Ativa - Referência', '1'),"
        "    ('6459', 'Honorários Advocatícios - Dívida Ativa - Referência', '8'),"
        "    ('6467', 'Custas Judiciais - Dívida Ativa - Referência', '7'),"
        "    ('8001', 'Financiamento de Imóveis - NB', '2'),"
        "    ('8109', 'Arrendamento Residencial - NB', '2'),"
        "    ('8133', 'Ressarcimento de Benefício Pago Indevidamente - NB', '2'),"
        "    ('8141', 'Restituição de Benefício - Pagamento à Vista - NB', '2'),"
        "    ('8150', 'Restituição de Benefício - Pagamento Parcelado - NB', '2'),"
        "    ('8168', 'Devolução de Complemento Positivo - NB', '2'),"
        "    ('8176', 'Devolução de Pagamento Alternativo de Benefício - NB', '2'),"
        "    ('8206', 'Ressarcimento de Valores - Consignação em Benefício - NB', '2'),"
        "    ('8257', 'Ressarcimento de Valores ao INSS - NB', '2'),"
        "    ('9008', 'Título de Cobrança - Pagamento à Vista - Número do Título de Cobrança', '8'),"
        "    ('9016', 'Título de Cobrança - Pagamento Parcelado - Número do Título de Cobrança', '8')"
        "  ) as x(\"Código\", \"Descrição\", \"Tipo documento\") order by \"Tipo documento\", \"Código\"");
    // The codes are text, so '001' keeps its leading zeros; as a number it would be 1.
    SQL_FilialCitiBank = QStringLiteral(
        "select /*PRG #6018 */ \"Código\", \"Filial\" from (values "
        "    ('001', 'SÃO PAULO'), ('003', 'RIO DE JANEIRO'), ('004', 'CAMPINAS'),"
        "    ('006', 'RECIFE'), ('007', 'SALVADOR'), ('008', 'BRASILIA'),"
        "    ('009', 'BELO HORIZONTE'), ('010', 'CURITUBA'), ('011', 'PORTO ALEGRE'),"
        "    ('016', 'RIBEIRÃO PRETO'), ('021', 'CAMPO GRANDE')"
        "  ) as x(\"Código\", \"Filial\")");
    SQL_Boleto = QStringLiteral(
        "select /*PRG #6018 */ /*DESCRICAO_CAMPO*/ descricao_campo, /*VALOR_CAMPO*/ valor_campo,"
        " /*NOME_CAMPO*/ nome_campo");
}

// Opens the window on the current row. The numbered steps depend on their order: the data sets are
// attached first, then the bank's page is chosen, the base class opens, the page's entries are
// reset, and a new row gets the supplier's bank data. The PIX clearing and the lock for a separate
// payee come after that, so they have the last word over what was filled in before.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject *sender)
{
    // 1
    FirstTabField = DBEdit2;
    // A list source that holds no korva::Query leaves MainTable as it was; the test for an open
    // table further down covers the null case.
    if (auto *q = dynamic_cast<korva::Query *>(fonteLista_.dataSet()))
        MainTable = q;
    DS_Titulo_Modalidade.setDataSet(MainTable);
    DS_TituloPagar.setDataSet(fonteTitulo_.dataSet());
    // The opening's reads in one batch: the settings row (the masks of step 1 come from it) and,
    // for a new row, the supplier's bank data of step 8.
    LeiturasDaAcao leituras;
    std::vector<korva::Query *> lote = LeiturasDaAcao::lote(); // the scope's own die with it
    // The five supplier columns are read ahead just for a row being inserted, because step 8 looks
    // them up only then. Table, column and key column are the same as in the BuscaValor() calls
    // there, so a column added to or dropped from step 8 belongs in this list as well.
    if (MainTable && MainTable->isActive() && MainTable->state() == korva::DataSetState::Insert)
        if (korva::DataSet *t = TituloPagar())
            for (const char *coluna : {"CODIGO_BANCO", "CONTA_CORRENTE_FORNECEDOR",
                                       "DIGITO_CONTA_CORRENTE", "CODIGO_AGENCIA", "DIGITO_AGENCIA"})
                lote.push_back(LeiturasDaAcao::antecipa(
                    ComandoBuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QString::fromLatin1(coluna),
                                      QStringLiteral("CODIGO_FORNECEDOR")),
                    {{QStringLiteral("1"),
                      TextoChaveBusca(t->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value())}}));
    korva::Query::readAhead(lote);
    LeMascarasCnpjCpf();
    B_Novo->setEnabled(true);
    // Without an open row there is nothing to configure: MostraTabBanco() then hides all the bank
    // pages, and the base class finishes the opening.
    if (!MainTable || !MainTable->isActive()) {
        MostraTabBanco();
        TF_DetailGrid2::FormShow(sender);
        return;
    }
    korva::DataSet &m = *MainTable;
    // The insert state and, below, the modality code are taken once, before the base class and the
    // later steps can change the row. The rest of the opening decides by these saved values.
    const bool novo = m.state() == korva::DataSetState::Insert;
    const QString mod = campoTexto(m, "MODALIDADE_PAGAMENTO");
    // 2
    if (!novo)
        leiaute_pagfor = campoTexto(m, "LEIAUTE_PAGFOR");
    // 3
    paginaItau->pnlPagadorItau->setVisible(false);
    // Must follow step 2, because the layout read there decides between the two pages of bank 237.
    // For a new row leiaute_pagfor keeps the value it already had.
    MostraTabBanco();
    TF_DetailGrid2::FormShow(sender);
    // 4
    Q_Grid.close();
    // Runs the exit handler of the bank edit as if the user had just left it, so a bank code
    // already in the row is handled like a typed one. The PIX codes 45 and 47 are left out, as is
    // an empty edit.
    if (mod != QLatin1String("45") && mod != QLatin1String("47") && !paginaBradescoPagFor->edBanco->text().isEmpty())
        edBancoExit(paginaBradescoPagFor->edBanco);
    // 5
    for (QLineEdit *e : {paginaBradescoPagFor->ed_Codigo_Barra, paginaHSBC->edtCodBarHSBC, paginaBancoBrasil->edtCodBarBB, paginaBancoReal->edtCodBarReal, paginaUnibanco->edtCodBarUnb,
                         paginaCitibank->edtCodBarCtb, paginaItau->edtCodBarItau, paginaSantander->edtCodBarSantander, paginaBradescoCnab240->edtCodBarBradesco})
        e->clear();
    // The barcode edits were emptied above and the layout choice goes back to its first button, so
    // the entry starts afresh at each opening. A group without buttons gives null and is passed
    // over.
    for (korva::DBRadioGroup *g :
         {paginaBradescoPagFor->rg_Linha_Barra, paginaHSBC->rgTipoLayoutHSBC, paginaBancoBrasil->rgTipoLayoutBB, paginaBancoReal->rgTipoLayoutReal, paginaUnibanco->rgTipoLayoutUnb,
          paginaCitibank->rgTipoLayoutCtb, paginaItau->rgTipoLayoutItau, paginaSantander->rgTipoLayoutSantander, paginaBradescoCnab240->rgTipoLayoutBradesco,
          paginaBradescoCnab240->rgTipoLayoutBradescoCtaTriComCodigoBarra, paginaSantander->rgTipoLayoutSantanderCtaTriComCodigoBarra,
          paginaSicoob->RdGTipoLayoutSicoob})
        if (QRadioButton *primeiro = g->button(0))
            primeiro->setChecked(true);
    // 6
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabBradesco)))
        paginaBradescoPagFor->configuraPagFor();
    else if (PageControl1->isTabVisible(PageControl1->indexOf(TabHSBC)))
        paginaHSBC->configuraHSBC();
    // 7
    paginaBradescoCnab240->pgcBradesco->setTabVisible(paginaBradescoCnab240->pgcBradesco->indexOf(paginaBradescoCnab240->tbPIX), false);
    // Skipped when the row is open for reading only, the same condition that guards the clearing
    // in step 9.
    if (podeEscrever())
        paginaBancoBrasil->AplicaFormaLancamentoBB();
    // MostraTabBanco() has already run this once, but the steps since then have reset entries and
    // set up the page, so the fields are configured again.
    ConfiguraCamposModalidade();
    // 8: the supplier's bank data for what a new row still lacks; a failed lookup is skipped.
    korva::DataSet *t = TituloPagar();
    // Only a row being inserted is filled, and only when a title is attached, because the
    // supplier's code comes from the title.
    if (novo && t) {
        const QVariant fornecedor = t->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value();
        const std::pair<const char *, const char *> dados[] = {
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"}};
        // In each pair the first name is the row's column and the second the supplier's. A field
        // that already has text is kept: a new row with bank 341 and no account keeps 341 and
        // takes just the missing parts from the supplier. A NULL in the supplier's record leaves
        // the field as it is.
        for (const auto &[campoLinha, colunaFornecedor] : dados) {
            korva::Field *f = m.fieldByName(QString::fromLatin1(campoLinha));
            if (!f->asString().isEmpty())
                continue;
            // The try stands inside the loop so that one failed lookup costs one field and not the
            // remaining ones.
            try {
                const QVariant v = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"),
                                              QString::fromLatin1(colunaFornecedor),
                                              QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor);
                if (!v.isNull())
                    f->setValue(v.toString());
            } catch (const std::exception &) {
                // the next field is tried
            }
        }
    }
    // 9: a PIX transfer carries no account; a stored QR row shows neither account nor key.
    if (podeEscrever() && (mod == QLatin1String("45") || (mod == QLatin1String("47") && !novo))) {
        // This has to follow step 8: in a new row with code 45 it takes out the supplier's bank
        // data that was filled in a moment before. A new row with code 47 is not cleared and keeps
        // that data.
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                                 "DIGITO_CONTA_FORNECEDOR"})
            m.fieldByName(QString::fromLatin1(nome))->clear();
        // Code 45 loses its QR code but keeps its key; a stored 47 loses key type and key but
        // keeps its QR code.
        if (mod == QLatin1String("45")) {
            m.fieldByName(QStringLiteral("PIX_QRCODE"))->clear();
        } else {
            m.fieldByName(QStringLiteral("TIPO_CHAVE"))->clear();
            m.fieldByName(QStringLiteral("CHAVE_PIX"))->clear();
        }
    }
    // 10
    const double favorecido = t ? t->fieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->asFloat() : 0;
    // Zero, which also stands for a missing title, means that there is no separate payee, and then
    // the supplier's register may be updated from this window. With a payee code such as 57 the
    // button is off and the account fields are locked below.
    B_AtualizaCadForn->setEnabled(favorecido == 0);
    AbreLeitorCodBar();
    // 11: a separate payee's account comes from the title; the window does not change it.
    protegeFavorecido(favorecido > 0);
    // 12
    NovoCodBanco = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->asFloat();
}

// A row being inserted may be written even with NO_Update set, while an existing row may be
// written only without it. Without MainTable the answer is false. Whether the table is open is not
// tested here; FormShow() has already returned in that case.
bool TF_Titulo_Pagar_Detalhe_Modalidade::podeEscrever() const
{
    // The read-only view still holds the row in edit (cancelled at close): nothing is written.
    return MainTable && (!NO_Update || MainTable->state() == korva::DataSetState::Insert);
}

// Passing false does nothing, so it does not undo an earlier lock. With true, the bank search
// buttons are disabled, the edits of the payee's data become read-only and the person type can no
// longer be switched.
void TF_Titulo_Pagar_Detalhe_Modalidade::protegeFavorecido(bool protege)
{
    if (!protege)
        return;
    // The search buttons are switched off separately, since making an edit read-only does not
    // disable the button beside it.
    for (korva::SpeedButton *b : {paginaBradescoPagFor->b_banco, paginaHSBC->psqBancoHSBC, paginaSicoob->psqBancoSicoob, paginaBancoBrasil->psqBancoBB, paginaBancoReal->psqBancoReal,
                                  paginaUnibanco->psqBancoUnb, paginaCitibank->psqBancoCtb, paginaItau->psqBancoItau, paginaSantander->psqBancoSantander,
                                  paginaBradescoCnab240->psqBancoBradesco})
        b->setEnabled(false);
    static const QStringList campos = {
        QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
        QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
        QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
        QStringLiteral("CNPJ_CPF_FAVORECIDO")};
    // The edits are found by the column they are bound to and not by their own names, so one pass
    // covers the different pages and an edit added later on one of these columns is locked without
    // a change here. Upper and lower case are treated alike.
    for (korva::DBEdit *e : findChildren<korva::DBEdit *>()) {
        if (campos.contains(e->dataField(), Qt::CaseInsensitive))
            e->setReadOnly(true);
        // Tests the edit's state and not the list, so edits that were read-only for another reason
        // get the same grey. The palette is copied, changed in its background colour and set back;
        // the other colours stay.
        if (e->isReadOnly()) {
            QPalette paleta = e->palette();
            paleta.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
            e->setPalette(paleta);
        }
    }
    for (korva::DBRadioGroup *g : findChildren<korva::DBRadioGroup *>()) {
        if (g->dataField().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
            g->setReadOnly(true);
    }
}

// Shows the page that belongs to the row's CODIGO_BANCO_MODALIDADE and hides the others. It is
// used at opening and sets the fields up again at the end, so the page and its fields match the
// bank. A bank code without an entry in the table leaves no page visible.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    const bool aberta = MainTable && MainTable->isActive();
    // With no open row the code is -1, which matches no entry of the table.
    const qint64 banco = aberta ? MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->asInteger() : -1;
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    // The conditions exclude each other, so at most one page is shown. Bank 237 has two entries
    // split by the layout: "CNAB 240" selects TabBradescoCNAB240, while any other text, an empty
    // one included, selects TabBradesco. A new bank needs its page and code here.
    const std::pair<QWidget *, bool> paginas[] = {
        {TabBrasil, banco == 1},          {TabSantander, banco == 33},
        {tabBanrisul, banco == 41},       {TabBradesco, banco == 237 && !cnab240},
        {TabBradescoCNAB240, banco == 237 && cnab240},
        {TabItau, banco == 341},          {TabReal, banco == 356},
        {TabHSBC, banco == 399},          {TabUnibanco, banco == 409},
        {tabSafra, banco == 422},         {tabSofisa, banco == 637},
        {TabCitibank, banco == 745},      {TbSSicoob, banco == 756}};
    QWidget *atual = nullptr;
    for (const auto &[pagina, mostra] : paginas) {
        PageControl1->setTabVisible(PageControl1->indexOf(pagina), aberta && mostra);
        if (aberta && mostra)
            atual = pagina;
    }
    // Selecting the page can fire currentChanged, which configures the fields through
    // PageControl1Change(). The call at the end is still needed for the case where the page was
    // current already and no signal comes.
    if (atual) {
        PageControl1->setCurrentWidget(atual);
        // A new row's bank typed in the open window: the window grows to its page.
        AmpliaAreaCliente(this);
    }
    // The remembered modality code is dropped before the lists are opened, so modalidadeAnterior()
    // does not return one stored before this call.
    V_ModalidadePagamento.clear();
    // These are the codes of tabBanrisul, tabSafra, tabSofisa and TbSSicoob in the table above;
    // their modality lists are opened here, the other banks' lists are not.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
        AbreListasModalidadeBanco();
    ConfiguraCamposModalidade();
}


// ---- save and write-back ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    // The checks for bank 41 stand before the base class's save, so a refused row is not saved.
    // For other banks, or without an open row, the base class is called straight away.
    if (MainTable && MainTable->isActive()
        && MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->asInteger() == 41) {
        const QString mod = campoTexto(*MainTable, "MODALIDADE_PAGAMENTO");
        // Shows the reason and then leaves Grava() through the silent abort, so the code after a
        // call to it can count on the condition being met.
        auto recusa = [](const QString &texto) {
            korva::dialogs().message(korva::MessageKind::Information, texto, korva::MessageButtons::Ok,
                                     QStringLiteral(".:: Opção Não Disponível ::."));
            korva::abortSilently();
        };
        // The third clearing choice is PIX.
        if (paginaBanrisul->rgpBanrisulCamaraCompensacao->itemIndex() == 2 && mod != QLatin1String("45"))
            recusa(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                  "\"Transferências via PIX\""));
        if (mod == QLatin1String("45")) {
            // An index of -1 means that no key type is chosen. It must be refused first, because
            // -1 would also satisfy the test for 3 or less below and bring up the message about
            // the missing key. Types 0 to 3 need a key, and one made of blanks counts as missing;
            // type 4 passes without.
            const int tipo = paginaBanrisul->ckb_Banrisul_tipo_chave_pix->itemIndex();
            if (tipo < 0)
                recusa(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via "
                                      "PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor "
                                      "verifique"));
            // Telefone, E-mail, CPF/CNPJ and Chave Aleatória need a key; "Dados Bancários" not.
            if (tipo <= 3 && paginaBanrisul->edt_Banrisul_chave_pix->text().trimmed().isEmpty())
                recusa(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via "
                                      "PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor "
                                      "verifique"));
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject *sender)
{
    // The key is normalised before the base class handles the click. This applies to code 45
    // alone, whereas the update of the supplier's register normalises it for 47 as well.
    if (MainTable && campoTexto(*MainTable, "MODALIDADE_PAGAMENTO") == QLatin1String("45"))
        NormalizaChavePix();
    TF_DetailGrid2::B_GravaClick(sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject *)
{
    // Nothing is read or changed before the user agrees; an answer other than Yes ends the method
    // here.
    if (korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Confirma a atualização dos dados referente \r a "
                                                "banco, agência e conta-corrente no cadastro do "
                                                "fornecedor?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    korva::DataSet &m = *MainTable;
    const qint64 banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->asInteger();
    const QString mod = campoTexto(m, "MODALIDADE_PAGAMENTO");
    // Both conditions must hold for the PIX key to be written to the supplier: one of these four
    // banks and modality 45 or 47. Otherwise the account data is written. Bank 341 with 45 updates
    // the key, and bank 341 with any code but 45 and 47 updates the account.
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637)
                     && (mod == QLatin1String("45") || mod == QLatin1String("47"));
    try {
        if (pix) {
            // Must come before the two reads below, so that the register and the audit text get
            // the normalised key.
            NormalizaChavePix();
            const QString tipo = campoTexto(m, "TIPO_CHAVE");
            const QString chave = campoTexto(m, "CHAVE_PIX");
            // A row without a key (a QR row cleared on opening) leaves the supplier's key as is.
            if (tipo.trimmed().isEmpty() || chave.trimmed().isEmpty())
                return;
            atualizaFornecedor({QStringLiteral("update /*PRG #6018 */ korva_mat.fornecedor"),
                                QStringLiteral("   set tipo_chave = :tipo_chave, chave_pix = :chave_pix"),
                                QStringLiteral(" where codigo_fornecedor = :codigo_fornecedor")},
                               {{QStringLiteral("tipo_chave"), tipo}, {QStringLiteral("chave_pix"), chave}},
                               QStringLiteral("Chave PIX do fornecedor: %1 %2").arg(tipo, chave));
            return;
        }
        AtualizaContaFornecedor();
    } catch (const korva::SilentAbort &) {
        // Caught ahead of the general handler so that a silent abort passes on unchanged and no
        // second message appears.
        throw;
    } catch (const std::exception &) {
        // The user sees a general message and not the error's own text; the abort then ends the
        // action.
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"));
        korva::abortSilently();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
    korva::DataSet &m = *MainTable;
    // An empty field becomes a null value, so the column is set to NULL and not to 0. Otherwise
    // the text is converted to a number: "00341" becomes 341. A double holds whole numbers exactly
    // up to 15 digits.
    auto numero = [&](const char *campo) -> QVariant {
        const QString t = campoTexto(m, campo).trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t.toDouble());
    };
    // Overwrites all five account columns at once, so a part that is empty in this row is emptied
    // at the supplier too. Bank, branch and account go as numbers; the two check digits go as
    // text, so a letter used as a check digit is kept.
    atualizaFornecedor(
        {QStringLiteral("update /*PRG #6018 */ korva_mat.fornecedor"),
         QStringLiteral("   set codigo_banco = :codigo_banco, codigo_agencia = :codigo_agencia,"),
         QStringLiteral("       digito_agencia = :digito_agencia,"),
         QStringLiteral("       conta_corrente_fornecedor = :conta_corrente_fornecedor,"),
         QStringLiteral("       digito_conta_corrente = :digito_conta_corrente"),
         QStringLiteral(" where codigo_fornecedor = :codigo_fornecedor")},
        {{QStringLiteral("codigo_banco"), numero("CODIGO_BANCO_FORNECEDOR")},
         {QStringLiteral("codigo_agencia"), numero("CODIGO_AGENCIA_FORNECEDOR")},
         {QStringLiteral("digito_agencia"), campoTexto(m, "DIGITO_AGENCIA_FORNECEDOR")},
         {QStringLiteral("conta_corrente_fornecedor"), numero("CONTA_CORRENTE_FORNECEDOR")},
         {QStringLiteral("digito_conta_corrente"), campoTexto(m, "DIGITO_CONTA_FORNECEDOR")}},
        QStringLiteral("Conta do fornecedor: banco %1 agência %2-%3 conta %4-%5")
            .arg(campoTexto(m, "CODIGO_BANCO_FORNECEDOR"), campoTexto(m, "CODIGO_AGENCIA_FORNECEDOR"),
                 campoTexto(m, "DIGITO_AGENCIA_FORNECEDOR"), campoTexto(m, "CONTA_CORRENTE_FORNECEDOR"),
                 campoTexto(m, "DIGITO_CONTA_FORNECEDOR")));
    // Reached only after the update was committed and logged; an exception before that skips it
    // and goes to the caller's handler.
    korva::dialogs().message(korva::MessageKind::Warning, QStringLiteral("Dados atualizados!"));
}

// The supplier's row written at once in a transaction of its own, then the audit trail.
void TF_Titulo_Pagar_Detalhe_Modalidade::atualizaFornecedor(
    const QStringList &sql, const QList<std::pair<QString, QVariant>> &valores, const QString &log)
{
    // The supplier's code comes from the title and not from the modality row, so a title must be
    // attached when this is called.
    korva::DataSet *t = TituloPagar();
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(sql);
    for (const auto &[nome, valor] : valores)
        q.paramByName(nome).setValue(valor);
    // Bound here for both callers: their statements must contain :codigo_fornecedor, and their
    // value lists need not. It restricts the update to this one supplier.
    q.paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(t->fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
    korva::Database *db = q.connection();
    // Opened just before the statement, on the query's own connection. If execute() throws,
    // commit() is not reached.
    korva::TransactionScope escopo(*db);
    q.execute();
    escopo.commit();
    // Written after the commit, so an update that failed leaves no audit entry, and a failure in
    // the log can no longer undo the update.
    GravaLogAuditoria(log, QStringLiteral("ALTERAR"), objectName());
}

// ---- handlers ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(QObject *)
{
    // Also runs when the program itself changes the page, as MostraTabBanco() does at opening, so
    // it must not assume a click by the user.
    ConfiguraCamposModalidade();
}

namespace {

// Works on a copy of each widget's font and clears the four style flags, so family and size stay
// as they are.
void fontePlana(std::initializer_list<QWidget *> grupos)
{
    for (QWidget *g : grupos) {
        QFont fonte = g->font();
        fonte.setBold(false);
        fonte.setItalic(false);
        fonte.setUnderline(false);
        fonte.setStrikeOut(false);
        g->setFont(fonte);
    }
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow(QObject *)
{
    fontePlana({paginaBancoBrasil->rgTipoPessoaBB, paginaBancoBrasil->rgCompensacaoBB});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow(QObject *)
{
    fontePlana({paginaBancoReal->rgTipoPessoaReal, paginaBancoReal->rgCompensacaoReal});
}

// Treats the same two groups as TabBrasilShow(), but is reached from the page's inner page
// control.
void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow(QObject *)
{
    fontePlana({paginaBancoBrasil->rgTipoPessoaBB, paginaBancoBrasil->rgCompensacaoBB});
}

// "Cadastrar Bancos" of the top panel (the pages' buttons: TP_ModalidadePagina::cadBancoClick):
// the bank register, modal, released when it closes; nothing here is refreshed afterwards.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click(QObject *)
{
    AbreCadastroBancos(this);
}

// ---- what the pages' own rules run of the window's --------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::fechaGradeBoleto()
{
    // Gives the pages a way to close the window's query without reaching it directly; FormShow()
    // closes the same query in step 4.
    Q_Grid.close();
}

// Returns a copy, so a caller can keep the old code while a new one is being stored.
// MostraTabBanco() empties the value, so an empty text can mean that none has been stored since.
QString TF_Titulo_Pagar_Detalhe_Modalidade::modalidadeAnterior() const
{
    return V_ModalidadePagamento;
}

// Keeps the code as given, without comparing or checking it; deciding when the modality has
// changed is left to the caller.
void TF_Titulo_Pagar_Detalhe_Modalidade::guardaModalidadeAnterior(const QString &codigo)
{
    V_ModalidadePagamento = codigo;
}
