// The field set-up of the payment-modality window by paying bank and modality code: which sheet
// of the bank's page is shown, which panels, buttons and edits are shown or enabled, how some
// labels read, and which payee data a new row takes. Each bank's rules are a table.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBancoBrasil.h"
#include "modalidade/U_ModalidadeBancoReal.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeBradescoCnab240.h"
#include "modalidade/U_ModalidadeBradescoPagFor.h"
#include "modalidade/U_ModalidadeFolhas.h"
#include "modalidade/U_ModalidadeCitibank.h"
#include "modalidade/U_ModalidadeHSBC.h"
#include "modalidade/U_ModalidadeItau.h"
#include "modalidade/U_ModalidadeSafra.h"
#include "modalidade/U_ModalidadeSantander.h"
#include "modalidade/U_ModalidadeSicoob.h"
#include "modalidade/U_ModalidadeSofisa.h"
#include "modalidade/U_ModalidadeUnibanco.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/speed_button.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <initializer_list>
#include <vector>

namespace modalidade_campos {

// The panels of a bank page, named with the page's suffix.
enum class Painel { Fav, Dados, Fgts, Data, Parcela, Receita, Outras, Ie, Divida, Servico, Honor,
                    CodPag, NumRef };

// Fav and Dados are left out on purpose: a tax rule does not reset them, so each tax row has to
// name them under shown or hidden itself.
const Painel PaineisTributo[] = {Painel::Fgts, Painel::Data, Painel::Parcela, Painel::Receita,
                                 Painel::Outras, Painel::Ie, Painel::Divida, Painel::Servico,
                                 Painel::Honor, Painel::CodPag, Painel::NumRef};

// One row of a bank's table: the codes, the sheet shown, the panels shown and hidden and the
// fiscal-year label (empty: unchanged). On a tax sheet every tax panel not shown is hidden.
struct Regra
{
    // Compared as whole text, and the first row holding the code wins, so a code repeated further
    // down a table has no effect.
    std::vector<const char *> codigos;
    // The object name of the tab sheet; aplicaRegras finds the tab control from it.
    const char *folha;
    std::vector<Painel> mostra;
    // Applied before the shown list, so a panel named in both ends up shown.
    std::vector<Painel> oculta;
    const char *exercicio = "";
    // Also makes aplicaRegras put the caller's prefix before the sheet's title, where one is
    // given.
    bool tributo = false;
};

} // namespace modalidade_campos

namespace {

using namespace modalidade_campos;

// Leading zeros and length count: "01" matches neither "1" nor "071". An empty code matches none
// of the lists here.
bool temCodigo(const std::vector<const char *> &codigos, const QString &codigo)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

// Kept as UTF-8 bytes because of the accent; the label is set through fromUtf8.
const char *const DDMMAAAA = "Exercício (DDMMAAAA)";
const char *const MMAAAA = "Exercício (MMAAAA)";

// ---- the tables ---------------------------------------------------------------------------------

const std::vector<Regra> &regrasBB()
{
    // Built at the first call and kept for the life of the program. Code 11 shares the slip sheet
    // with 30 and 31 but hides the Dados panel; codes 16 and 17 differ in nothing but the label.
    static const std::vector<Regra> r = {
        {{"01", "02", "03", "04", "05", "10"}, "TabCreditoCCBB", {Painel::Fav, Painel::Dados}, {}},
        {{"30", "31"}, "TabDupBancariaBB", {Painel::Fav, Painel::Dados}, {}},
        {{"11"}, "TabDupBancariaBB", {Painel::Fav}, {Painel::Dados}},
        {{"16"}, "TabTributoBB", {Painel::Data, Painel::Outras}, {Painel::Fav, Painel::Dados}, DDMMAAAA, true},
        {{"17"}, "TabTributoBB", {Painel::Data, Painel::Outras}, {Painel::Fav, Painel::Dados}, MMAAAA, true},
        {{"18"}, "TabTributoBB", {Painel::Data, Painel::Receita, Painel::Outras}, {Painel::Fav, Painel::Dados}, MMAAAA, true},
        {{"21"}, "TabTributoBB", {Painel::Data, Painel::Ie}, {Painel::Fav, Painel::Dados},
         "Exercício (MMAAAA) / N° Parcela", true},
        {{"22", "23", "24"}, "TabTributoBB",
         {Painel::Data, Painel::Parcela, Painel::Outras, Painel::Ie, Painel::Divida},
         {Painel::Fav, Painel::Dados}, MMAAAA, true},
    };
    return r;
}

const std::vector<Regra> &regrasSantander()
{
    // The IPVA row is not marked as a tax row, so its tax panels are not reset; its title still
    // gets the prefix, because aplicaRegras also tests for a sheet name starting with TabIpva.
    static const std::vector<Regra> r = {
        {{"01", "05", "10", "20", "35", "03"}, "TabCreditoCCSantander", {Painel::Fav, Painel::Dados}, {}},
        {{"11"}, "TabContasTributosComCodigoBarrasSantander", {Painel::Fav, Painel::Dados}, {}},
        {{"16"}, "TabTributoSantander", {Painel::Data, Painel::Outras, Painel::Servico, Painel::NumRef},
         {Painel::Fav, Painel::Dados}, "Exercício (\"DDMMAAAA\")", true},
        {{"17"}, "TabTributoSantander", {Painel::Data, Painel::Outras, Painel::Servico, Painel::NumRef},
         {Painel::Fav, Painel::Dados}, "Exercício (\"MMAAAA\")", true},
        {{"18"}, "TabTributoSantander", {Painel::Data, Painel::Receita, Painel::Outras, Painel::Servico},
         {Painel::Fav, Painel::Dados}, "Exercício (\"DDMMAAAA\")", true},
        {{"22", "23", "24"}, "TabTributoSantander",
         {Painel::Data, Painel::Parcela, Painel::Ie, Painel::Divida, Painel::Servico},
         {Painel::Fav, Painel::Dados}, "Exercício (\"MMAAAA\")", true},
        {{"25", "26", "27"}, "TabIpvaSantander", {}, {Painel::Fav, Painel::Dados}},
        {{"30", "31"}, "TabDupBancariaSantander", {Painel::Fav, Painel::Dados}, {}},
    };
    return r;
}

// The tax sheet of the Itaú and Bradesco CNAB 240 pages.
std::vector<Regra> regrasTributoItauBradesco(const char *folha)
{
    // The rules keep the pointer folha, not a copy of the text. Callers must pass something that
    // outlives their static tables, such as the literals used below.
    const std::vector<Painel> dados = {Painel::Dados};
    return {
        {{"16"}, folha, {Painel::Fav, Painel::Data, Painel::Servico, Painel::Outras, Painel::CodPag, Painel::NumRef},
         dados, DDMMAAAA, true},
        {{"17"}, folha, {Painel::Fav, Painel::Data, Painel::Servico, Painel::Outras}, dados, MMAAAA, true},
        {{"18"}, folha, {Painel::Fav, Painel::Data, Painel::Servico, Painel::Receita, Painel::Outras}, dados,
         DDMMAAAA, true},
        {{"22"}, folha,
         {Painel::Fav, Painel::Data, Painel::Servico, Painel::Parcela, Painel::Ie, Painel::Divida, Painel::Honor},
         dados, MMAAAA, true},
    };
}

const std::vector<Regra> &regrasItau()
{
    // The common tax rows are appended once, inside the initialiser. Codes 45 and 47 have no row
    // here: ConfiguraCamposModalidade switches the Pix sheet by hand.
    static const std::vector<Regra> r = [] {
        std::vector<Regra> v = {
            {{"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, "TabCreditoCCItau",
             {Painel::Fav, Painel::Dados}, {}},
            {{"13", "19", "28", "30", "31"}, "TabDupBancariaItau", {Painel::Fav, Painel::Dados}, {}},
            {{"25", "27"}, "TabIpvaItau", {Painel::Fav}, {Painel::Dados}},
        };
        for (const Regra &t : regrasTributoItauBradesco("TabTributoItau"))
            v.push_back(t);
        return v;
    }();
    return r;
}

const std::vector<Regra> &regrasBradesco()
{
    // Unlike Itaú, Pix has a row here, with no panels to switch. Its tab is hidden at the start of
    // each set-up, so this row is what brings the sheet into play.
    static const std::vector<Regra> r = [] {
        std::vector<Regra> v = {
            {{"01", "02", "03", "04", "05", "10", "41", "43"}, "TabCreditoCCBradesco",
             {Painel::Fav, Painel::Dados}, {}},
            {{"11"}, "TabContasTributosComCodigoBarrasBradesco", {Painel::Fav, Painel::Dados}, {}},
            {{"19", "30", "31"}, "TabDupBancariaBradesco", {Painel::Fav, Painel::Dados}, {}},
            {{"25", "27"}, "TabIpvaBradesco", {Painel::Fav}, {Painel::Dados}},
            {{"45", "47"}, "tbPIX", {}, {}},
        };
        for (const Regra &t : regrasTributoItauBradesco("TabTributoBradesco"))
            v.push_back(t);
        return v;
    }();
    return r;
}

const std::vector<Regra> &regrasReal()
{
    // The first row hides Data and Fgts by name because a credit row does not reset the tax
    // panels. Code 19 is a tax row with an empty label: of the tax panels Servico alone stays, and
    // the fiscal-year text is whatever the previous code left.
    static const std::vector<Regra> r = {
        {{"01", "02", "03", "10"}, "TabCreditoCCReal", {Painel::Fav, Painel::Dados}, {Painel::Data, Painel::Fgts}},
        {{"20", "41", "43"}, "TabCreditoCCReal", {Painel::Fav, Painel::Dados}, {}},
        {{"11"}, "TabDupBancariaReal", {Painel::Fav}, {Painel::Dados}},
        {{"30", "31"}, "TabDupBancariaReal", {Painel::Fav, Painel::Dados}, {}},
        {{"16"}, "TabTributoReal", {Painel::Data, Painel::Outras, Painel::Servico, Painel::NumRef}, {Painel::Fav, Painel::Dados},
         "Exercício (\"DDMMAAAA\")", true},
        {{"17"}, "TabTributoReal", {Painel::Data, Painel::Outras, Painel::Servico, Painel::NumRef}, {Painel::Fav, Painel::Dados},
         "Exercício (\"MMAAAA\")", true},
        {{"18"}, "TabTributoReal", {Painel::Data, Painel::Receita, Painel::Outras, Painel::Servico},
         {Painel::Fav, Painel::Dados}, "Exercício (\"DDMMAAAA\")", true},
        {{"19"}, "TabTributoReal", {Painel::Servico}, {Painel::Fav, Painel::Dados}, "", true},
        {{"22", "23", "24"}, "TabTributoReal",
         {Painel::Data, Painel::Parcela, Painel::Ie, Painel::Divida, Painel::Servico},
         {Painel::Fav, Painel::Dados}, "Exercício (\"MMAAAA\")", true},
        {{"25", "26", "27"}, "TabIpvaReal", {}, {Painel::Fav, Painel::Dados}},
    };
    return r;
}

const std::vector<Regra> &regrasUnibanco()
{
    // Codes 05, 06 and 07 belong to the tax sheet here, while 05 is a credit code in other tables.
    // A code can be read only together with its bank.
    static const std::vector<Regra> r = {
        {{"01", "02", "03", "04"}, "TabCreditoCCUnb", {Painel::Fav, Painel::Dados}, {}},
        {{"30", "31"}, "TabDupBancariaUnb", {Painel::Fav, Painel::Dados}, {}},
        {{"05"}, "TabTributoUnb",
         {Painel::Fav, Painel::Data, Painel::Outras, Painel::Servico, Painel::Receita, Painel::NumRef},
         {Painel::Dados}, "Exercício (AAAAMMDD)", true},
        {{"06"}, "TabTributoUnb", {Painel::Fav, Painel::Data, Painel::Outras, Painel::Servico, Painel::NumRef},
         {Painel::Dados}, "Exercício (AAAAMMDD)", true},
        {{"07"}, "TabTributoUnb", {Painel::Fav, Painel::Data, Painel::Outras, Painel::Servico, Painel::NumRef},
         {Painel::Dados}, "Exercício (AAAAMM)", true},
    };
    return r;
}

const std::vector<Regra> &regrasCitibank()
{
    // This bank's codes have three digits, so they cannot meet the two-digit lists of the others.
    static const std::vector<Regra> r = {
        {{"071", "072", "073", "083"}, "TabCreditoCCCtb", {Painel::Fav, Painel::Dados}, {}},
        {{"081"}, "TabDupBancariaCtb", {Painel::Fav, Painel::Dados}, {}},
    };
    return r;
}

// The credit sheet's service-type buttons of the Bradesco CNAB 240 and Itaú pages, by position.
struct BotaoServico
{
    // Modality codes for which the button is enabled on the Bradesco page; itau holds those for
    // the Itaú page.
    std::vector<const char *> bradesco;
    std::vector<const char *> itau;
};

// The index here is the button's index in the radio group, so entries may not be reordered, and a
// new one goes where its button is. The fifth entry, index 4, shows the difference between pages:
// code 04 enables it for Bradesco, code 60 for Itaú.
const BotaoServico BotoesServico[] = {
    {{"01", "02", "03", "05", "10", "41"}, {"01", "02", "03", "05", "10", "41"}},
    {{"01", "02", "03", "10", "41"}, {"01", "02", "03", "10", "41"}},
    {{"01", "02", "03", "05", "10", "30", "31", "41", "43"},
     {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}},
    {{"16", "17", "18", "19", "21", "22", "25", "27"},
     {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"}},
    {{"01", "02", "03", "04", "10", "41"}, {"01", "02", "03", "10", "41", "60"}},
    {{"01", "02", "03", "05", "10", "41"}, {"01", "02", "03", "05", "10", "41"}},
    {{"01", "02", "03", "10", "41"}, {"01", "02", "03", "10", "41"}},
    {{"01", "02", "03", "10", "41"}, {"01", "02", "03", "10", "41"}},
    {{"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"},
     {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}},
};

using modalidade_folhas::mostraFolha;

} // namespace

// Searches the whole child tree by object name and gives null if nothing matches. Names built from
// a prefix and a bank suffix rely on this.
QWidget *TF_Titulo_Pagar_Detalhe_Modalidade::controle(const QString &nome) const
{
    return findChild<QWidget *>(nome);
}

// Applies the first rule holding the code and stops. A code without a rule changes nothing, so
// sheets, panels and label stay as the previous code left them. A null prefixoLegenda means that
// no title is composed.
void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaRegras(const std::vector<Regra> &regras,
                                                     const QString &sufixo, const QString &codigo,
                                                     const QString &prefixoLegenda)
{
    // Panel names are the fixed part plus the page's suffix: Data with "BB" gives
    // pnlDataExercicioBB. Renaming a panel on a page breaks the link without a compile error.
    auto nomePainel = [&](Painel p) -> QString {
        const bool itau = sufixo == QLatin1String("Itau");
        switch (p) {
        case Painel::Fav: return QStringLiteral("pnlFavorecido") + sufixo;
        case Painel::Dados: return QStringLiteral("pnlDadosFavorecido") + sufixo;
        case Painel::Fgts: return QStringLiteral("pnlFGTS") + sufixo;
        case Painel::Data: return QStringLiteral("pnlDataExercicio") + sufixo;
        case Painel::Parcela: return QStringLiteral("pnlParcelaTributo") + sufixo;
        case Painel::Receita: return QStringLiteral("pnlReceitaTributo") + sufixo;
        case Painel::Outras: return QStringLiteral("pnlValorOutrasEntidades") + sufixo;
        case Painel::Ie: return QStringLiteral("pnlIeTributo") + sufixo;
        case Painel::Divida: return QStringLiteral("pnlDividaAtivaTributo") + sufixo;
        case Painel::Servico: return QStringLiteral("pnlTipoServicoTributo") + sufixo;
        case Painel::Honor: return QStringLiteral("pnlHonorario") + sufixo;
        // The Itaú page's panel carries no suffix, so the usual composition would not find it.
        case Painel::CodPag: return itau ? QStringLiteral("pnlCodigoPagamento")
                                         : QStringLiteral("pnlCodigoPagamento") + sufixo;
        case Painel::NumRef: return QStringLiteral("pnlNumReferencia") + sufixo;
        }
        return {};
    };
    // A page need not have each panel a rule or the tax reset names; the missing ones are passed
    // over.
    auto mostra = [&](Painel p, bool sim) {
        if (QWidget *w = controle(nomePainel(p)))
            w->setVisible(sim);
    };
    for (const Regra &r : regras) {
        if (!temCodigo(r.codigos, codigo))
            continue;
        QWidget *folha = controle(QString::fromLatin1(r.folha));
        // A QTabWidget holds its pages in an inner stacked widget, so the tab control is the
        // sheet's grandparent, not its parent.
        auto *pc = folha ? qobject_cast<QTabWidget *>(folha->parentWidget()->parentWidget()) : nullptr;
        QString legenda;
        // Null and empty differ here: leaving out the argument gives a null QString. In this code
        // the Santander call alone passes a prefix.
        if (!prefixoLegenda.isNull()) {
            // The sheet takes the text of the chosen form of payment.
            legenda = paginaSantander->dbFormaLancamentoSantander->currentText();
            // When the combo has no text, the description stored in the row is used.
            if (legenda.isEmpty())
                legenda = texto("DESCRICAO_MODALIDADE");
            // For code 25 the sheet is TabIpvaSantander, so the prefix goes before the form of
            // payment; for code 01 the title is the form of payment alone.
            if (r.tributo || QLatin1String(r.folha).startsWith(QLatin1String("TabIpva")))
                legenda = prefixoLegenda + legenda;
        }
        mostraFolha(pc, folha, legenda);
        // The order matters: first all tax panels go, then the rule's hidden ones, then its shown
        // ones return. With the reset last, the sheet would end up without its tax panels.
        if (r.tributo)
            for (Painel p : PaineisTributo)
                mostra(p, false);
        for (Painel p : r.oculta)
            mostra(p, false);
        for (Painel p : r.mostra)
            mostra(p, true);
        // Tests the first character, so an empty literal leaves the label's present text.
        if (*r.exercicio)
            if (auto *rotulo = findChild<QLabel *>(QStringLiteral("lblExercicio") + sufixo))
                rotulo->setText(QString::fromUtf8(r.exercicio));
        return;
    }
}

// Empty text stands for a closed table as well as an empty column, so callers can compare without
// checking the table first.
QString TF_Titulo_Pagar_Detalhe_Modalidade::texto(const char *campo) const
{
    return MainTable && MainTable->isActive()
               ? MainTable->fieldByName(QString::fromLatin1(campo))->asString()
               : QString();
}

// Does nothing on a row that cannot be written. The set-up can therefore run for display alone,
// with its defaults simply dropped.
void TF_Titulo_Pagar_Detalhe_Modalidade::escreve(const char *campo, const QVariant &valor)
{
    if (!podeEscrever())
        return;
    korva::Field *f = MainTable->fieldByName(QString::fromLatin1(campo));
    // Empty text is stored as null. The second test is needed because in Qt 6 a QVariant holding
    // an empty QString does not count as null.
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty()))
        f->clear();
    else
        f->setValue(valor);
}

// Runs the set-up for the row's bank and code. Panels and sheets are settled first, then the payee
// data, which is chosen by what is visible. Much of the state is left from the previous code,
// which is why the cases below set the same controls both on and off.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCamposModalidade()
{
    // Start
    paginaBradescoCnab240->pgcBradesco->setTabVisible(paginaBradescoCnab240->pgcBradesco->indexOf(paginaBradescoCnab240->tbPIX), false);
    // Both this panel and the Pix tab are hidden before the table is checked, so they are also
    // gone when there is no open row; the cases below bring them back.
    paginaSantander->pnlObservacao->setVisible(false);
    if (!MainTable || !MainTable->isActive())
        return;
    const qint64 banco = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->asInteger();
    const QString cod = texto("MODALIDADE_PAGAMENTO");
    auto em = [&](const std::vector<const char *> &codigos) { return temCodigo(codigos, cod); };
    // A row being inserted takes defaults and payee data; a stored row keeps what it has in those
    // places.
    const bool novo = MainTable->state() == korva::DataSetState::Insert;
    korva::DataSet *t = TituloPagar();
    // A title whose payee code is not 0 is paid to someone other than its supplier; without a
    // title this is false.
    const bool favorecidoSeparado =
        t && t->fieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->asFloat() != 0;

    switch (banco) {
    case 1:
        aplicaRegras(regrasBB(), QStringLiteral("BB"), cod);
        // The rule for code 11 leads to the slip sheet. With PAGAMENTO_FGTS at "1" the tax tab is
        // made visible too, carrying just the FGTS panel.
        if (em({"11"})) {
            const bool fgts = texto("PAGAMENTO_FGTS") == QLatin1String("1");
            paginaBancoBrasil->pgcBB->setTabVisible(paginaBancoBrasil->pgcBB->indexOf(paginaBancoBrasil->TabTributoBB), fgts);
            // The rule for 11 is not a tax rule, so aplicaRegras has not cleared the tax panels;
            // those left from an earlier code, say 22, are hidden here. The names must exist on
            // the page, since the result is used without a test.
            for (const char *nome : {"pnlDataExercicioBB", "pnlParcelaTributoBB", "pnlReceitaTributoBB",
                                     "pnlValorOutrasEntidadesBB", "pnlIeTributoBB",
                                     "pnlDividaAtivaTributoBB", "pnlTipoServicoTributoBB"})
                controle(QString::fromLatin1(nome))->setVisible(false);
            paginaBancoBrasil->pnlFGTSBB->setVisible(fgts);
            if (!fgts)
                escreve("FINALIDADE_DOC", QStringLiteral("98"));
        }
        if (em({"30", "31", "11"}))
            MontaGridCamposBoleto();
        // Set again outside the block so that moving from 11 to another code hides the panel.
        paginaBancoBrasil->pnlFGTSBB->setVisible(em({"11"}) && texto("PAGAMENTO_FGTS") == QLatin1String("1"));
        paginaBancoBrasil->pnlTipoServicoTributoBB->setVisible(false);
        paginaBancoBrasil->dbtCodBancoFornBB->setEnabled(!em({"10"}));
        // The casts give the list one element type; edits of different classes would not form an
        // initializer list.
        for (QWidget *w : {static_cast<QWidget *>(paginaBancoBrasil->dbeAgenciaBB), static_cast<QWidget *>(paginaBancoBrasil->dbeDigitoAgenciaBB),
                           static_cast<QWidget *>(paginaBancoBrasil->dbeContaBB), static_cast<QWidget *>(paginaBancoBrasil->dbeDigitoContaBB)})
            w->setEnabled(!em({"02", "10"}));
        // The test covers a group that has no such button.
        if (QRadioButton *b = paginaBancoBrasil->rgFinalidadeBB->button(0))
            b->setEnabled(!em({"05"}));
        paginaBancoBrasil->rgFinalidadeBoletoBB->setEnabled(!em({"30", "31"}));
        paginaBancoBrasil->pnlTipoServicoBB->setVisible(!em({"04"}));
        paginaBancoBrasil->ckPagFGTSBB->setVisible(em({"11"}));
        break;
    case 33: {
        PageControl1->setCurrentWidget(TabSantander);
        // Passing the prefix is what makes aplicaRegras title this bank's sheets.
        aplicaRegras(regrasSantander(), QStringLiteral("Santander"), cod,
                     QStringLiteral("Tributos e Impostos SEM código de barras - "));
        if (em({"01", "05", "10", "20", "35", "03"})) {
            // The account-type and clearing panels are no part of the rule tables, so they are
            // switched here: of the credit codes, 03 alone shows them.
            paginaSantander->pnlTipoContaSantander->setVisible(em({"03"}));
            paginaSantander->pnlCompensacaoSantander->setVisible(em({"03"}));
            paginaSantander->pnlTipoServicoSantander->setVisible(true);
        }
        if (em({"11"})) {
            // Protection comes after aplicaRegras, once the sheet with the barcode edits has been
            // chosen.
            ProtegeCamposCodBarra(QStringLiteral("B"));
            escreve("FINALIDADE_DOC", QStringLiteral("98"));
            MontaGridCamposBoleto();
        }
        if (em({"16", "17"})) {
            // Codes 16 and 17 both show the reference panel, but it can be filled for 16 alone.
            paginaSantander->lblNumReferenciaSantander->setEnabled(em({"16"}));
            paginaSantander->dbeNumReferenciaSantander->setEnabled(em({"16"}));
        }
        if (em({"30", "31"}))
            MontaGridCamposBoleto();
        paginaSantander->pnlObservacao->setVisible(em({"01", "03", "05", "10", "20"}));
        // The bank is fixed for code 01, and also when the title names a separate payee, whose
        // bank aplicaDadosFavorecido copies into a new row.
        const bool bancoLivre = !em({"01"}) && !favorecidoSeparado;
        paginaSantander->dbtCodBancoFornSantander->setEnabled(bancoLivre);
        paginaSantander->psqBancoSantander->setEnabled(bancoLivre);
        break;
    }
    case 341:
        aplicaRegras(regrasItau(), QStringLiteral("Itau"), cod);
        // The rules for this bank never name the Pix sheet, so it has to be hidden here when the
        // code moves away from 45 or 47.
        if (!em({"45", "47"}))
            paginaItau->pgcItau->setTabVisible(paginaItau->pgcItau->indexOf(paginaItau->TabPix), false);
        paginaItau->pnlPagadorItau->setVisible(em({"30", "31"}));
        if (em({"13", "19", "28", "30", "31"}))
            MontaGridCamposBoleto();
        if (em({"45", "47"})) {
            // No rule matched 45 or 47, so aplicaRegras left the sheets of the earlier code in
            // place; the slip, tax and IPVA ones are taken away by hand.
            for (QWidget *f : {paginaItau->TabDupBancariaItau, paginaItau->TabTributoItau, paginaItau->TabIpvaItau})
                paginaItau->pgcItau->setTabVisible(paginaItau->pgcItau->indexOf(f), false);
            paginaItau->pgcItau->setTabVisible(paginaItau->pgcItau->indexOf(paginaItau->TabPix), true);
            paginaItau->pgcItau->setCurrentWidget(paginaItau->TabPix);
            configuraPix(paginaItau->rgTipoChaveItau, paginaItau->memoChaveItau, paginaItau->memoQRCodeItau, em({"45"}));
            // The purpose button is bound to the row, so it is chosen just when the row can be
            // written.
            if (podeEscrever())
                paginaItau->cxDBRG_itau_pix->choose(2);
        }
        habilitaContaEServico(QStringLiteral("Itau"), cod, false);
        break;
    case 237:
        // This bank has two separate pages, one per file layout. The rule tables serve CNAB 240;
        // the other page picks its own sheet.
        if (leiaute_pagfor == QLatin1String("CNAB 240")) {
            aplicaRegras(regrasBradesco(), QStringLiteral("Bradesco"), cod);
            if (em({"11"}))
                ProtegeCamposCodBarra(QStringLiteral("B"));
            if (em({"19", "30", "31"}))
                MontaGridCamposBoleto();
            if (em({"45", "47"})) {
                configuraPix(paginaBradescoCnab240->rgTipoChaveBradesco, paginaBradescoCnab240->memoChaveBradesco, paginaBradescoCnab240->memoQRCodeBradesco, em({"45"}));
                if (podeEscrever())
                    paginaBradescoCnab240->rgFinalidadePixBradesco->choose(0);
            }
            habilitaContaEServico(QStringLiteral("Bradesco"), cod, true);
        } else {
            paginaBradescoPagFor->mostraFolhaDoCodigo(cod);
            // Limited to a new row, so that opening a stored one does not overwrite the user's
            // document type.
            if (novo && em({"01"}))
                escreve("TIPO_DOCUMENTO", QStringLiteral("05"));
            if (novo && em({"07"}))
                escreve("CAMPO_LIVRE", QStringLiteral("C"));
            if (em({"30"})) {
                // Shown when the supplier's bank is known and is not 237, the bank of this case. A
                // null bank hides the panel: asInteger alone could not tell it from a different
                // bank.
                const korva::Field *b = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
                paginaBradescoPagFor->Panel14->setVisible(!b->isNull() && b->asInteger() != 237);
            }
        }
        break;
    case 356:
        aplicaRegras(regrasReal(), QStringLiteral("Real"), cod);
        if (em({"11"})) {
            const bool fgts = texto("PAGAMENTO_FGTS") == QLatin1String("1");
            // As with bank 1, code 11 has the slip sheet by rule, and the tax tab appears beside
            // it when PAGAMENTO_FGTS is "1".
            paginaBancoReal->pgcReal->setTabVisible(paginaBancoReal->pgcReal->indexOf(paginaBancoReal->TabTributoReal), fgts);
            paginaBancoReal->pnlFGTSReal->setVisible(fgts);
            if (!fgts)
                escreve("FINALIDADE_DOC", QStringLiteral("98"));
        }
        if (em({"11", "30", "31"}))
            MontaGridCamposBoleto();
        if (em({"16", "17"})) {
            // The rules show the reference panel for 16 and 17 alike; this keeps it closed to
            // input for 17.
            paginaBancoReal->lblNumReferenciaReal->setEnabled(em({"16"}));
            paginaBancoReal->dbeNumReferenciaReal->setEnabled(em({"16"}));
        }
        paginaBancoReal->pnlParcelaIpvaReal->setVisible(!em({"27"}));
        paginaBancoReal->dbtCodBancoFornReal->setEnabled(!em({"01"}));
        paginaBancoReal->psqBancoReal->setEnabled(!em({"01"}));
        paginaBancoReal->dbeContaReal->setEnabled(!em({"02", "10"}));
        paginaBancoReal->dbeDigitoContaReal->setEnabled(!em({"02", "10"}));
        paginaBancoReal->rgFinalidadeBoletoReal->setEnabled(!em({"30", "31"}));
        paginaBancoReal->ckPagFGTSReal->setVisible(em({"11"}));
        break;
    case 409:
        aplicaRegras(regrasUnibanco(), QStringLiteral("Unb"), cod);
        if (em({"05", "06", "07"})) {
            // The tax rules for 05, 06 and 07 do not cover this panel or the enabling of the
            // reference number, so both are set here.
            paginaUnibanco->pnlTipoDocUnb->setVisible(em({"07"}));
            paginaUnibanco->dbeNumReferenciaUnb->setEnabled(!em({"05"}));
            paginaUnibanco->lblNumReferenciaUnb->setEnabled(!em({"05"}));
        }
        if (em({"30", "31"}))
            MontaGridCamposBoleto();
        paginaUnibanco->psqCodPagGPSUnb->setVisible(em({"07"}));
        if (QRadioButton *b = paginaUnibanco->rgCompensacaoUnb->button(2))
            b->setEnabled(em({"01"}));
        // Buttons 0 to 3 go with codes 01 and 02, buttons 4 and 5 with 04 or with no code yet.
        // Code 04 thus leaves 4 and 5 enabled and 0 to 3 disabled.
        for (int i = 0; i < 6; ++i)
            if (QRadioButton *b = paginaUnibanco->rgFinalidadeUnb->button(i))
                b->setEnabled(i < 4 ? em({"01", "02"}) : (em({"04"}) || cod.isEmpty()));
        break;
    case 745:
        aplicaRegras(regrasCitibank(), QStringLiteral("Ctb"), cod);
        if (em({"081"}))
            MontaGridCamposBoleto();
        paginaCitibank->pnlFilialCtb->setVisible(em({"073"}));
        // The branch lookup is run when the credit sheet is visible, which has to be asked after
        // aplicaRegras has set the sheets.
        if (paginaCitibank->pgcCtb->isTabVisible(paginaCitibank->pgcCtb->indexOf(paginaCitibank->TabCreditoCCCtb)))
            PesquisaFilialCitiBank();
        break;
    case 41:
        // This bank and the next three have no table here: their pages configure themselves, then
        // clear fields, in that order.
        paginaBanrisul->ConfiguraModalidade();
        paginaBanrisul->LimpaCamposModalidade();
        break;
    case 422:
        paginaSafra->ConfiguraModalidade();
        paginaSafra->LimpaCamposModalidade();
        break;
    case 637:
        paginaSofisa->ConfiguraModalidade();
        paginaSofisa->LimpaCamposModalidade();
        break;
    case 756:
        paginaSicoob->ConfiguraModalidade();
        paginaSicoob->LimpaCamposModalidade();
        break;
    // Other banks change no controls here but still go through the shared steps below.
    default:
        break;
    }
    // Must follow the switch: it decides what to fill and what to clear from the panels and tabs
    // just shown or hidden.
    aplicaDadosFavorecido(banco, novo, favorecidoSeparado);
    MostraFormaLancamentoLinhaNova();
}

// Key and QR code exclude each other. Code 45 passes true and opens the key type and key; 47
// passes false and opens the QR code alone.
void TF_Titulo_Pagar_Detalhe_Modalidade::configuraPix(korva::DBRadioGroup *tipo, korva::DBMemo *chave,
                                                      korva::DBMemo *qr, bool transferencia)
{
    tipo->setEnabled(transferencia);
    chave->setEnabled(transferencia);
    qr->setEnabled(!transferencia);
}

// The part common to the Itaú and Bradesco CNAB 240 pages, told apart by suffix for the names and
// by the flag for the code lists.
void TF_Titulo_Pagar_Detalhe_Modalidade::habilitaContaEServico(const QString &sufixo, const QString &cod,
                                                               bool bradesco)
{
    const bool conta = cod != QLatin1String("02") && cod != QLatin1String("10");
    // Labels follow their edits, so codes 02 and 10 grey out the whole branch and account block.
    for (const char *nome : {"dbeAgencia", "dbeDigitoAgencia", "dbeConta", "dbeDigitoConta", "lblAgencia",
                             "lblDigitoAgencia", "lblConta", "lblDigitoConta"})
        if (QWidget *w = controle(QString::fromLatin1(nome) + sufixo))
            w->setEnabled(conta);
    auto *servico = findChild<korva::DBRadioGroup *>(QStringLiteral("rgFinalidade") + sufixo);
    // The group is tested in the loop's condition, so a page without it skips the loop. A table
    // entry beyond the last button is passed over.
    for (int k = 0; servico && k < int(std::size(BotoesServico)); ++k)
        if (QRadioButton *b = servico->button(k))
            b->setEnabled(temCodigo(bradesco ? BotoesServico[k].bradesco : BotoesServico[k].itau, cod));
    if (auto *boleto = findChild<korva::DBRadioGroup *>(QStringLiteral("rgFinalidadeBoleto") + sufixo)) {
        // For Itaú, code 13 enables buttons 0 and 1 and leaves 2 disabled; 19 and 28 do the
        // reverse. On the Bradesco page 13 does not open button 0.
        if (QRadioButton *b = boleto->button(0))
            b->setEnabled(bradesco ? temCodigo({"30", "31"}, cod) : temCodigo({"13", "30", "31"}, cod));
        if (QRadioButton *b = boleto->button(1))
            b->setEnabled(temCodigo({"13", "30", "31"}, cod));
        if (QRadioButton *b = boleto->button(2))
            b->setEnabled(temCodigo({"19", "28"}, cod));
    }
}

// The common steps after the bank rules: the payee data a new row takes from the title, and the
// Itaú payer and drawer.
void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaDadosFavorecido(qint64 banco, bool novo,
                                                               bool favorecidoSeparado)
{
    // Without an open title there is nothing to copy from, and the clearing steps at the end are
    // skipped too.
    korva::DataSet *t = TituloPagar();
    if (!t || !t->isActive())
        return;
    auto tituloTexto = [&](const char *nome) { return t->fieldByName(QString::fromLatin1(nome))->value(); };
    // Asks isHidden, not isVisible: a panel on a tab that is not in front, or in a window not yet
    // shown, is not visible in Qt though it was never hidden.
    auto visivel = [&](QWidget *w) { return w && !w->isHidden(); };
    auto paginaVisivel = [&](QWidget *p) { return PageControl1->isTabVisible(PageControl1->indexOf(p)); };
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    // Bank 237 with any layout other than "CNAB 240" counts as PagFor, matching the else branch in
    // ConfiguraCamposModalidade.
    const bool pagFor = banco == 237 && !cnab240;

    // 1
    const bool painelNome =
        (banco == 237 && cnab240 && visivel(paginaBradescoCnab240->pnlFavorecidoBradesco)) || (banco == 1 && visivel(paginaBancoBrasil->pnlFavorecidoBB))
        || (banco == 356 && visivel(paginaBancoReal->pnlFavorecidoReal)) || (banco == 33 && visivel(paginaSantander->pnlFavorecidoSantander))
        || (banco == 409 && visivel(paginaUnibanco->pnlFavorecidoUnb)) || (banco == 745 && visivel(paginaCitibank->pnlFavorecidoCtb))
        || (banco == 756 && visivel(paginaSicoob->pnlSicoobFavorecido)) || paginaVisivel(TabBradesco)
        || paginaVisivel(TabBradescoCNAB240) || paginaVisivel(TabHSBC);
    // Copies the supplier's name when a panel can show it, and never over a name already present.
    if (novo && texto("RAZAO_SOCIAL_FAVORECIDO").isEmpty() && painelNome)
        escreve("RAZAO_SOCIAL_FAVORECIDO", tituloTexto("RAZAO_SOCIAL_FORNECEDOR"));
    // 2
    const bool pagador = banco == 341 && visivel(paginaItau->pnlPagadorItau);
    // Steps 2 and 4 do not ask for a new row: a stored slip with an empty payer or drawer is
    // completed too, as far as it can be written.
    if (pagador) {
        Q_EmpresaLocal.close();
        Q_EmpresaLocal.paramByName(QStringLiteral("codigo_empresa")).setValue(tituloTexto("CODIGO_EMPRESA_LOCAL"));
        Q_EmpresaLocal.open();
        // The drawer defaults to the payee name as step 1 left it, before step 5 may replace that
        // name.
        if (texto("RAZAO_SOCIAL_SACADOR").isEmpty())
            escreve("RAZAO_SOCIAL_SACADOR", texto("RAZAO_SOCIAL_FAVORECIDO"));
        // Name, person type and document are filled together, with the empty name as the sign. A
        // payer already named keeps its other two columns, even if they are empty.
        if (!Q_EmpresaLocal.isEmpty() && texto("RAZAO_SOCIAL_PAGADOR").isEmpty()) {
            escreve("RAZAO_SOCIAL_PAGADOR", Q_EmpresaLocal.fieldByName(QStringLiteral("RAZAO_SOCIAL"))->value());
            escreve("TIPO_PESSOA_PAGADOR", Q_EmpresaLocal.fieldByName(QStringLiteral("TIPO_PESSOA"))->value());
            escreve("CNPJ_CPF_PAGADOR", Q_EmpresaLocal.fieldByName(QStringLiteral("CGC"))->value());
        }
    }
    // 3
    const bool painelNumero =
        paginaVisivel(TabHSBC) || pagFor || (banco == 1 && visivel(paginaBancoBrasil->pnlDadosFavorecidoBB))
        || (banco == 356 && visivel(paginaBancoReal->pnlDadosFavorecidoReal)) || (banco == 409 && visivel(paginaUnibanco->pnlDadosFavorecidoUnb))
        || (banco == 745 && visivel(paginaCitibank->pnlDadosFavorecidoCtb)) || (banco == 33 && visivel(paginaSantander->pnlFavorecidoSantander))
        || (banco == 237 && cnab240 && visivel(paginaBradescoCnab240->pnlFavorecidoBradesco))
        || (banco == 756 && visivel(paginaSicoob->pnlSicoobFavorecido));
    // The empty document number decides for both columns, so the person type always comes from the
    // same source as the number.
    if (novo && texto("CNPJ_CPF_FAVORECIDO").isEmpty() && painelNumero) {
        escreve("TIPO_PESSOA_FAVORECIDO", tituloTexto("TIPO_PESSOA_FORNECEDOR"));
        escreve("CNPJ_CPF_FAVORECIDO", tituloTexto("CGC_FORNECEDOR"));
    }
    // 4
    if (pagador && texto("CNPJ_CPF_SACADOR").isEmpty()) {
        // Reads the payee as it stands after step 3; a separate payee arrives in step 5 and does
        // not reach the drawer.
        escreve("TIPO_PESSOA_SACADOR", texto("TIPO_PESSOA_FAVORECIDO"));
        escreve("CNPJ_CPF_SACADOR", texto("CNPJ_CPF_FAVORECIDO"));
    }
    // 5
    if (novo && favorecidoSeparado) {
        // Pairs of row column and title column. Unlike the steps before, these overwrite: the
        // supplier's data gives way to the separate payee's.
        const std::pair<const char *, const char *> dados[] = {
            {"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE"},
            {"CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO"},
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE"},
            {"RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO"}};
        // An empty title value clears the row's column through escreve, so no part of the
        // supplier's bank details is left mixed with the payee's.
        for (const auto &[campo, colunaTitulo] : dados)
            escreve(campo, tituloTexto(colunaTitulo));
    }
    // 6
    const bool semPainelNome =
        (banco == 341 && !visivel(paginaItau->pnlFavorecidoItau)) || (pagFor && !paginaVisivel(TabBradesco))
        || (banco == 237 && cnab240 && !visivel(paginaBradescoCnab240->pnlDadosFavorecidoBradesco))
        || (banco == 1 && !visivel(paginaBancoBrasil->pnlFavorecidoBB)) || (banco == 33 && !visivel(paginaSantander->pnlFavorecidoSantander))
        || (banco == 41 && !visivel(paginaBanrisul->PnlBanrisulFavorecido)) || (banco == 422 && !visivel(paginaSafra->pnlSafraFavorecido))
        || (banco == 356 && !visivel(paginaBancoReal->pnlFavorecidoReal)) || (banco == 409 && !visivel(paginaUnibanco->pnlFavorecidoUnb))
        || (banco == 745 && !visivel(paginaCitibank->pnlFavorecidoCtb)) || (banco == 399 && !paginaVisivel(TabHSBC))
        || (banco == 637 && !visivel(paginaSofisa->pnlSofisaFavorecido))
        || (banco == 756 && !visivel(paginaSicoob->PnlFavorecidoCPF_CNPJSicoob));
    // Runs last so that it also covers what step 5 wrote: a new row does not keep a name its page
    // offers no panel for. Stored rows are left alone.
    if (novo && !texto("RAZAO_SOCIAL_FAVORECIDO").isEmpty() && semPainelNome)
        escreve("RAZAO_SOCIAL_FAVORECIDO", QString());
    // 7
    const bool semPainelNumero =
        (banco == 399 && !paginaVisivel(TabHSBC)) || (pagFor && !paginaVisivel(TabBradesco))
        || (banco == 237 && cnab240 && !visivel(paginaBradescoCnab240->pnlDadosFavorecidoBradesco))
        || (banco == 1 && !visivel(paginaBancoBrasil->pnlDadosFavorecidoBB)) || (banco == 33 && !visivel(paginaSantander->pnlDadosFavorecidoSantander))
        || (banco == 356 && !visivel(paginaBancoReal->pnlDadosFavorecidoReal)) || (banco == 409 && !visivel(paginaUnibanco->pnlDadosFavorecidoUnb))
        || (banco == 341 && !visivel(paginaItau->pnlDadosFavorecidoItau)) || (banco == 745 && !visivel(paginaCitibank->pnlDadosFavorecidoCtb))
        || (banco == 41 && !visivel(paginaBanrisul->PnlBanrisulFavorecido)) || (banco == 422 && !visivel(paginaSafra->pnlSafraFavorecido))
        || (banco == 637 && !visivel(paginaSofisa->pnlSofisaFavorecido))
        || (banco == 756 && !visivel(paginaSicoob->PnlFavorecidoCPF_CNPJSicoob));
    // Person type and number go together, as they were filled. With bank 1 and code 11 the name
    // panel is shown and the Dados panel hidden, so the name stays while a number copied in step 5
    // is cleared here.
    if (novo && !texto("CNPJ_CPF_FAVORECIDO").isEmpty() && semPainelNumero) {
        escreve("TIPO_PESSOA_FAVORECIDO", QString());
        escreve("CNPJ_CPF_FAVORECIDO", QString());
    }
}
