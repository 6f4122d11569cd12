// The payment-modality window: its creation, the opening sequence, the page of the paying bank,
// the save and the write-back of the payee's account or PIX key into the supplier register.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/translation_dispatcher.h"

#include <QBoxLayout>
#include <QTabWidget>

TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

void registraCatalogo()
{
    korva::TranslationDispatcher &traducoes = korva::Application::current().translations();
    const QString catalogo = QStringLiteral("korva_banking_modalidade");
    if (!traducoes.catalogs().contains(catalogo))
        traducoes.addCatalog(catalogo);
}

// The data source of this name in the nearest owner (or parent) that has one.
korva::DataSourceComponent *fonteDosDonos(QObject *inicio, const QString &nome)
{
    for (QObject *o = inicio; o; ) {
        for (QObject *filho : o->children()) {
            if (filho->objectName() == nome)
                if (auto *fonte = qobject_cast<korva::DataSourceComponent *>(filho))
                    return fonte;
        }
        auto *form = qobject_cast<korva::Form *>(o);
        o = form && form->owner() ? form->owner() : o->parent();
    }
    return nullptr;
}

} // namespace

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(QObject *owner)
    : TF_DetailGrid2(owner)
{
    registraCatalogo();
    auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout());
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
    auto textosBarra = [this] {
        B_Leitor->setText(tr("&Leitor"));
        korva::setHint(B_Leitor, tr("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
        B_AtualizaCadForn->setText(tr("&Atualizar Fornecedor"));
        korva::setHint(B_AtualizaCadForn,
                       tr("Atualizar dados de conta corrente no cadastro do fornecedor"));
    };
    textosBarra();
    addRetranslation(textosBarra);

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
    for (const auto &[q, visao] : listas) {
        q->sql().setLines({QStringLiteral("select /*PRG #6018 */ * from korva_fin.%1")
                               .arg(QString::fromLatin1(visao)),
                           QStringLiteral(" where codigo_banco = :codigo_banco")});
    }

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        korva::Application::guard(PageControl1, [this] {
            PageControl1Change(PageControl1);
            if (PageControl1->currentWidget() == TabBrasil)
                TabBrasilShow(TabBrasil);
            else if (PageControl1->currentWidget() == TabReal)
                TabRealShow(TabReal);
        });
    });
    connect(pgcBB, &QTabWidget::currentChanged, this, [this](int) {
        if (pgcBB->currentWidget() == TabCreditoCCBB)
            korva::Application::guard(pgcBB, [this] { TabCreditoCCBBShow(TabCreditoCCBB); });
    });
}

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

void TF_Titulo_Pagar_Detalhe_Modalidade::montaListasFixas()
{
    // The GPS payment codes with the kind of identifier each carries.
    SQL_TipoDocUnb = QStringLiteral(
        "select /*PRG #6018 */ \"Código\", \"Descrição\", \"Tipo documento\" from (values "
        "    ('1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1104', 'Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1120', 'Contribuinte Individual - Recolhimento Mensal - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP', '7'),"
        "    ('1147', 'Contribuinte Individual - Recolhimento Trimestral - Com dedução de 45% (Lei 9.876/99) - NIT/PIS/PASEP', '7'),"
        "    ('1201', 'Contribuinte Individual - Recolhimento Mensal - CEI', '6'),"
        "    ('1406', 'Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1457', 'Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1503', 'Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1554', 'Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1600', 'Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP', '7'),"
        "    ('1651', 'Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP', '7'),"
        "    ('1708', 'Reclamatória Trabalhista - NIT/PIS/PASEP', '7'),"
        "    ('2003', 'Empresas Optantes pelo SIMPLES - CNPJ', '3'),"
        "    ('2011', 'Empresas Optantes pelo SIMPLES - CEI', '6'),"
        "    ('2100', 'Empresas em Geral - CNPJ', '3'),"
        "    ('2119', 'Empresas em Geral - CEI', '6'),"
        "    ('2208', 'Empresas em Geral - CNPJ - Contribuição sobre Cooperativa de Trabalho', '3'),"
        "    ('2216', 'Empresas em Geral - CEI - Contribuição sobre Cooperativa de Trabalho', '6'),"
        "    ('2305', 'Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ', '3'),"
        "    ('2321', 'Entidades Filantrópicas com Isenção Total ou Parcial - CEI', '6'),"
        "    ('2402', 'Órgão do Poder Público - CNPJ', '3'),"
        "    ('2429', 'Órgão do Poder Público - CEI', '6'),"
        "    ('2437', 'Órgão do Poder Público - CNPJ - Recolhimento sobre Aquisição de Produto Rural do Produtor Rural Pessoa Física', '3'),"
        "    ('2445', 'Órgão do Poder Público - CEI - Recolhimento sobre Aquisição de Produto Rural do Produtor Rural Pessoa Física', '6'),"
        "    ('2500', 'Recolhimento sobre Receita Bruta de Espetáculos Desportivos e Contratos de Patrocínio - CNPJ', '3'),"
        "    ('2607', 'Recolhimento sobre Comercialização de Produto Rural - CNPJ', '3'),"
        "    ('2615', 'Recolhimento sobre Comercialização de Produto Rural - CEI', '6'),"
        "    ('2631', 'Contribuição Retida sobre a NF/Fatura da Empresa Prestadora de Serviço - CNPJ', '3'),"
        "    ('2640', 'Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CNPJ (Uso Exclusivo do Órgão do Poder Público)', '3'),"
        "    ('2682', 'Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - CEI (Uso Exclusivo do Órgão do Poder Público)', '6'),"
        "    ('2704', 'Recolhimento sobre Comercialização de Produto Rural - CNPJ - Pagamento Exclusivo para Outras Entidades (SENAR)', '3'),"
        "    ('2712', 'Recolhimento sobre Comercialização de Produto Rural - CEI - Pagamento Exclusivo para Outras Entidades (SENAR)', '6'),"
        "    ('2801', 'Reclamatória Trabalhista - CEI', '6'),"
        "    ('2810', 'Reclamatória Trabalhista - CEI - Pagamento Exclusivo para Outras Entidades', '6'),"
        "    ('2909', 'Reclamatória Trabalhista - CNPJ', '3'),"
        "    ('2917', 'Reclamatória Trabalhista - CNPJ - Pagamento Exclusivo para Outras Entidades', '3'),"
        "    ('3000', 'ACAL - CNPJ', '3'),"
        "    ('3107', 'ACAL - CEI', '6'),"
        "    ('3204', 'ACAL - NIT/PIS/PASEP', '7'),"
        "    ('4006', 'Pagamento de Débito - DEBCAD (Preenchimento Exclusivo pelo INSS)', '1'),"
        "    ('4103', 'Pagamento de Débito - DEBCAD - Pagamento Exclusivo para Outras Entidades', '1'),"
        "    ('4200', 'Pagamento de Parcelamento - DEBCAD', '1'),"
        "    ('4308', 'Pagamento de Parcelamento - DEBCAD - Pagamento Exclusivo para Outras Entidades', '1'),"
        "    ('4316', 'Pagamento de Parcelamento - DEBCAD - Lei 11.941/2009', '1'),"
        "    ('5037', 'Débito de Contribuição com Acordo Judicial - Referência', '2'),"
        "    ('5045', 'Débito de Contribuição sem Acordo Judicial - Referência', '2'),"
        "    ('5053', 'Débito em Cobrança Judicial - Referência', '2'),"
        "    ('5061', 'Débito Parcelado em Cobrança Judicial - Referência', '2'),"
        "    ('5088', 'Depósito Recursal - Referência', '2'),"
        "    ('5096', 'Depósito Judicial - Referência', '2'),"
        "    ('5100', 'Depósito Administrativo - Referência', '2'),"
        "    ('5118', 'Conversão de Depósito em Renda - Referência', '2'),"
        "    ('5126', 'Pagamento de Honorários Advocatícios - Referência', '2'),"
        "    ('5134', 'Pagamento de Custas Judiciais - Referência', '2'),"
        "    ('6009', 'Pagamento de Débito Inscrito em Dívida Ativa - Referência', '2'),"
        "    ('6106', 'Pagamento de Parcelamento de Dívida Ativa - Referência', '2'),"
        "    ('6203', 'Pagamento de Débito Inscrito em Dívida Ativa - Pagamento Exclusivo para Outras Entidades - Referência', '2'),"
        "    ('6300', 'Pagamento de Parcelamento de Dívida Ativa - Pagamento Exclusivo para Outras Entidades - Referência', '2'),"
        "    ('6408', 'Depósito Judicial - Dívida Ativa - Referência', '2'),"
        "    ('6432', 'Depósito Judicial - Dívida Ativa - Pagamento Exclusivo para Outras Entidades - Referência', '2'),"
        "    ('6440', 'Conversão de Depósito Judicial em Renda - Dívida Ativa - Referência', '2'),"
        "    ('6459', 'Honorários Advocatícios - Dívida Ativa - Referência', '2'),"
        "    ('6467', 'Custas Judiciais - Dívida Ativa - Referência', '2'),"
        "    ('8001', 'Financiamento de Imóveis - NB', '8'),"
        "    ('8109', 'Arrendamento Residencial - NB', '8'),"
        "    ('8133', 'Ressarcimento de Benefício Pago Indevidamente - NB', '8'),"
        "    ('8141', 'Restituição de Benefício - Pagamento à Vista - NB', '8'),"
        "    ('8150', 'Restituição de Benefício - Pagamento Parcelado - NB', '8'),"
        "    ('8168', 'Devolução de Complemento Positivo - NB', '8'),"
        "    ('8176', 'Devolução de Pagamento Alternativo de Benefício - NB', '8'),"
        "    ('8206', 'Ressarcimento de Valores - Consignação em Benefício - NB', '8'),"
        "    ('8257', 'Ressarcimento de Valores ao INSS - NB', '8'),"
        "    ('9008', 'Título de Cobrança - Pagamento à Vista - Número do Título de Cobrança', '9'),"
        "    ('9016', 'Título de Cobrança - Pagamento Parcelado - Número do Título de Cobrança', '9')"
        "  ) as x(\"Código\", \"Descrição\", \"Tipo documento\") order by \"Tipo documento\"");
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

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject *sender)
{
    FirstTabField = DBEdit2;
    if (korva::DataSourceComponent *lista = fonteDosDonos(owner(), QStringLiteral("DS_Titulo_Modalidade")))
        if (auto *q = dynamic_cast<korva::Query *>(lista->dataSet()))
            MainTable = q;
    DS_Titulo_Modalidade.setDataSet(MainTable);
    if (korva::DataSourceComponent *titulo = fonteDosDonos(owner(), QStringLiteral("DS_TituloPagar")))
        DS_TituloPagar.setDataSet(titulo->dataSet());
    MostraTabBanco();
    TF_DetailGrid2::FormShow(sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCamposModalidade()
{
}

void TF_Titulo_Pagar_Detalhe_Modalidade::configuraPagFor()
{
}

void TF_Titulo_Pagar_Detalhe_Modalidade::configuraHSBC()
{
}

// ---- save and write-back ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject *sender)
{
    TF_DetailGrid2::B_GravaClick(sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject *)
{
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
}

// ---- handlers ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(QObject *)
{
    ConfiguraCamposModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TabBrasilShow(QObject *) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::TabRealShow(QObject *) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::TabCreditoCCBBShow(QObject *) {}

// The bank register: opened by the bank register's own window.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click(QObject *) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click(QObject *) {}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton1Click(QObject *)
{
    ed_Codigo_Barra->clear();
    setActiveControl(ed_Codigo_Barra);
}

// ---- routines and handlers of the pages' own rules (lists, PIX keys, slips, lookups, reader):
// empty here, filled as those pages get their rules.

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(QObject *) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::ProtegeCamposCodBarra(const QString &) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::NormalizaChavePix() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaNomeBancoFornecedor() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaFilialCitiBank() {}
