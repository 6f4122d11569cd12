// The payable-title window's "Documento" tab: the value, charge, discount and date exits that
// keep the title row consistent as they are left, the currency with its day's quotation and
// exchange-closing panel, and the bank and currency lookups (also F3).
#include "U_TituloPagarDocumento.h"

#include "U_PesquisaGlobal.h"
#include "consultas_pagar.h"
#include "titulo_pagar_documento.h"
#include "titulo_pagar_encargos.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_combo_box.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_memo.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

using Pagar::campo;
using Pagar::dataDe;
using Pagar::numero;

// A control that can't take the focus is skipped without error, so the exits below may name a
// field that happens to be disabled or hidden. Code that enables a field and then moves to it has
// to enable it first.
void foca(QWidget *controle)
{
    if (korva::canFocus(controle))
        korva::setFocus(controle);
}

// Accepts a null dataset and answers false for it, so an exit can test the title once before
// reading its fields.
bool ativo(const korva::DataSet *ds)
{
    return ds && ds->isActive();
}

// A currency that is neither the national nor the first foreign one shows its day's quotation.
bool mostraCotacao(const QVariant &indice)
{
    // With national code 1 and first foreign code 2, index 3 gives true while 1 and 2 give false.
    // When no foreign currency is configured, 2 gives true as well. A null index gives false, so a
    // title without a currency shows no quotation.
    const QVariant nacional = ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira = ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    return !indice.isNull() && indice.toDouble() != nacional.toDouble()
           && (estrangeira.isNull() || indice.toDouble() != estrangeira.toDouble());
}

} // namespace

// The controls exist only after setupDesign, so the layout change, the captions and the event
// wiring all follow it. The extra label is built before traduzRotulos runs, because that method is
// what gives it its text.
TP_TituloPagarDocumento::TP_TituloPagarDocumento(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarDocumento &>(*this));
    RegistraCatalogoTitulo();
    // The daily discount runs until the due date: said beside its field.
    if (QGridLayout *grade = layoutDocumento) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        // The cell's position and span are read while DBEdit16 is still in the grid; once it is
        // removed, indexOf no longer finds it. The new cell then takes the same place, holding the
        // edit and its label side by side.
        grade->getItemPosition(grade->indexOf(DBEdit16), &linha, &coluna, &linhas, &colunas);
        auto *celula = new QWidget(this);
        auto *caixa = new QHBoxLayout(celula);
        caixa->setContentsMargins(0, 0, 0, 0);
        grade->removeWidget(DBEdit16);
        caixa->addWidget(DBEdit16);
        auto *ate = new QLabel(celula);
        // traduzRotulos finds the label by this name, since no member keeps a pointer to it; the
        // two strings must stay equal.
        ate->setObjectName(QStringLiteral("lblAteVencimento"));
        caixa->addWidget(ate);
        grade->addWidget(celula, linha, coluna, linhas, colunas);
    }
    traduzRotulos();
    ligaEventos();
}

// Runs from the constructor and again on each retranslate. The label beside the daily discount is
// looked up and may be absent, as it is created only when the layout exists.
void TP_TituloPagarDocumento::traduzRotulos()
{
    Label15->setText(tr("Valor Juros"));
    Label23->setText(tr("Taxa de Boleto"));
    Label17->setText(tr("Até"));
    Label21->setText(tr("Banco Portador"));
    if (auto *ate = findChild<QLabel *>(QStringLiteral("lblAteVencimento")))
        ate->setText(tr("Até Vencimento"));
}

void TP_TituloPagarDocumento::retranslate()
{
    // The base goes first so that the captions set by traduzRotulos are the ones left on screen.
    TP_TituloPagarPagina::retranslate();
    traduzRotulos();
}

void TP_TituloPagarDocumento::ligaEventos()
{
    using Saida = void (TP_TituloPagarDocumento::*)(QObject *);
    // Some fields share a handler: DBEdit7 and DBEdit3 both rerun the value's calculations, and
    // DBEdit8 and DBDateEdit4 both check the discount limit. A handler therefore can't assume
    // which of its fields was left.
    const std::pair<QObject *, Saida> saidas[] = {
        {DBEdit7, &TP_TituloPagarDocumento::DBEdit7Exit},
        {DBEdit3, &TP_TituloPagarDocumento::DBEdit7Exit},
        {DBEdit4, &TP_TituloPagarDocumento::DBEdit4Exit},
        {dbMultaPerc, &TP_TituloPagarDocumento::dbMultaPercExit},
        {DBEdit8, &TP_TituloPagarDocumento::DBEdit8Exit},
        {DBDateEdit4, &TP_TituloPagarDocumento::DBEdit8Exit},
        {dbMoraPerc, &TP_TituloPagarDocumento::dbMoraPercExit},
        {DBEdit9, &TP_TituloPagarDocumento::DBEdit9Exit},
        {DBEdit12, &TP_TituloPagarDocumento::DBEdit12Exit},
        {AdrockDBCalcEdit4, &TP_TituloPagarDocumento::AdrockDBCalcEdit4Exit},
        {DBComboBox1, &TP_TituloPagarDocumento::DBComboBox1Exit},
        {DBEdit16, &TP_TituloPagarDocumento::DBEdit16Exit},
        {dbEdtTaxaBoleto, &TP_TituloPagarDocumento::dbEdtTaxaBoletoExit},
        {DBEdit10, &TP_TituloPagarDocumento::DBEdit10Exit},
        {DBDateEdit2, &TP_TituloPagarDocumento::DBDateEdit2Exit},
        {DBDateEdit3, &TP_TituloPagarDocumento::DBDateEdit3Exit},
    };
    for (const auto &[controle, saida] : saidas)
        korva::events(controle).onExit = [this, saida](QObject *s) {
            // While DevolvendoFoco() is true the exit is dropped, so that leave starts no
            // recalculation and no message.
            if (!DevolvendoFoco())
                (this->*saida)(s);
        };
    korva::events(b_Banco).onClick = [this](QObject *s) { b_BancoClick(s); };
    korva::events(b_indice).onClick = [this](QObject *s) { b_indiceClick(s); };
    for (QObject *edit : {static_cast<QObject *>(DBEdit4), static_cast<QObject *>(DBEdit10)})
        korva::events(edit).onKeyDown = [this](QObject *s, int &key, Qt::KeyboardModifiers shift) {
            CampoKeyDown(s, key, shift);
        };
}

void TP_TituloPagarDocumento::CampoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_F3)
        return;
    // F3 clicks the field's own button, so the keyboard and the mouse reach the same lookup.
    if (sender == DBEdit4)
        korva::click(b_indice);
    else if (sender == DBEdit10)
        korva::click(b_Banco);
}

void TP_TituloPagarDocumento::SaiDoValor()
{
    // Moving the focus away is what makes DBEdit7Exit run, with its signal and recalculation.
    // Nothing happens when the focus is elsewhere or the fine's percentage can't receive it.
    if (DBEdit7->hasFocus() && korva::canFocus(dbMultaPerc))
        korva::setFocus(dbMultaPerc);
}

void TP_TituloPagarDocumento::AbreTitulo()
{
    PageControl2->setCurrentWidget(tabObservacao);
    if (ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"))
        Label6->setText(QStringLiteral("Movimento"));
}

void TP_TituloPagarDocumento::MostraCotacaoDia()
{
    // Only shows or hides the quotation; the text itself is written to COTACAO_DIA by DBEdit4Exit.
    const bool mostra = mostraCotacao(campo(titulo(), "CODIGO_INDICE")->value());
    Label45->setVisible(mostra);
    DBText28->setVisible(mostra);
}

void TP_TituloPagarDocumento::VerificaMoedaNacional()
{
    // The exchange-closing panel is shown when the title's currency differs from the configured
    // national one, the first foreign currency included. An empty configuration returns early,
    // leaving both the panel and the row as they were.
    korva::Query *t = titulo();
    bool mostra = false;
    try {
        LeiturasDaAcao leituras; // the opening's configuration row when it runs there
        korva::Query &config = *LeiturasDaAcao::configuracao();
        if (!config.isActive())
            config.open();
        if (config.isEmpty())
            return;
        mostra = t
                 && t->fieldByName(QStringLiteral("CODIGO_INDICE"))->asFloat()
                        != config.fieldByName(QStringLiteral("moeda_nacional"))->asFloat();
    } catch (const std::exception &) {
        mostra = false;
    }
    pnlFechamentoCambio->setVisible(mostra);
    if (mostra || !t)
        return;
    korva::Field *data = t->fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
    korva::Field *valor = t->fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    // Nothing to clear leaves the row as it is (a consulted title stays in browse).
    if (data->isNull() && (valor->isNull() || valor->asFloat() == 0))
        return;
    // Reached only when a closing date or a nonzero closing value is left on a title whose panel
    // is hidden. The row enters edit if it wasn't there, then the date becomes null and the value
    // 0.
    if (!emEdicao(t))
        t->edit();
    data->clear();
    valor->setValue(0);
}

void TP_TituloPagarDocumento::RecusaDataDesconto()
{
    korva::dialogs().message(korva::MessageKind::Information,
                             tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que "
                                "a Data de Vencimento do Título!"));
    // The limit is cleared before the focus moves to its field, so leaving that field again finds
    // no limit to compare and doesn't repeat the message. Outside edit the stored date stays.
    if (emEdicao(titulo()))
        campo(titulo(), "DATA_DESCONTO")->clear();
    foca(DBDateEdit4);
}

// ---- fine, interest and discount exits ----------------------------------------------------------

void TP_TituloPagarDocumento::dbMultaPercExit(QObject *)
{
    korva::Query *t = titulo();
    // A percentage above zero replaces the fine with the amount worked out from VALOR; at zero, a
    // fine typed by hand is kept. The net value is recalculated either way.
    if (emEdicao(t) && numero(t, "JUROS_MULTA") > 0)
        campo(t, "MULTA")->setValue(PercentualDoValor(numero(t, "JUROS_MULTA"), numero(t, "VALOR")));
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::DBEdit8Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!ativo(t))
        return;
    const QDate vencimento = dataDe(t, "DATA_VENCIMENTO");
    const QDate limite = dataDe(t, "DATA_DESCONTO");
    // Both dates must be present to be compared, and equal dates pass: with the due date on the
    // 10th, a limit on the 10th is accepted and one on the 12th is refused.
    if (vencimento.isValid() && limite.isValid() && vencimento < limite)
        RecusaDataDesconto();
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::dbMoraPercExit(QObject *)
{
    korva::Query *t = titulo();
    if (!emEdicao(t))
        return;
    if (numero(t, "JUROS_MORA") > 0)
        campo(t, "MORA_DIARIA")->setValue(PercentualDoValor(numero(t, "JUROS_MORA"), numero(t, "VALOR")));
    // Daily interest and a fixed interest value exclude each other, and the field left last wins.
    // With MORA_DIARIA 3 and VALOR_JUROS 50, leaving this field keeps 3 and zeroes the 50;
    // DBEdit12Exit does the reverse.
    if (numero(t, "MORA_DIARIA") != 0 && numero(t, "VALOR_JUROS") != 0)
        campo(t, "VALOR_JUROS")->setValue(0);
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::DBEdit9Exit(QObject *)
{
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::DBEdit12Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!emEdicao(t))
        return;
    if (numero(t, "VALOR_JUROS") != 0 && numero(t, "MORA_DIARIA") != 0) {
        campo(t, "MORA_DIARIA")->setValue(0);
        // The percentage has to go along with the daily amount. Otherwise the next dbMoraPercExit,
        // which DBEdit7Exit also calls, would rebuild MORA_DIARIA from it and zero the fixed
        // interest just typed.
        campo(t, "JUROS_MORA")->setValue(0);
    }
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::DBEdit16Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!emEdicao(t))
        return;
    // A daily discount replaces the fixed one together with its limit date, which belongs to the
    // fixed discount. AdrockDBCalcEdit4Exit and DBComboBox1Exit resolve the same conflict the
    // other way.
    if (numero(t, "DESCONTO_DIARIO") > 0 && numero(t, "DESCONTO") > 0) {
        campo(t, "DESCONTO")->setValue(0);
        campo(t, "DATA_DESCONTO")->clear();
    }
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::AdrockDBCalcEdit4Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!emEdicao(t))
        return;
    // A nonzero fixed discount opens the combo and the limit date and drops the daily discount:
    // DESCONTO 20 with DESCONTO_DIARIO 2 ends as 20 and 0. A zero discount clears the limit,
    // closes both controls and sends the user to the daily discount instead.
    if (numero(t, "DESCONTO") != 0) {
        DBDateEdit4->setEnabled(true);
        DBComboBox1->setEnabled(true);
        Pagar::pinta(DBComboBox1, Pagar::Cor::Window);
        // The combo was enabled above; foca would ignore it while disabled.
        foca(DBComboBox1);
        if (numero(t, "DESCONTO_DIARIO") != 0)
            campo(t, "DESCONTO_DIARIO")->setValue(0);
    } else {
        campo(t, "DATA_DESCONTO")->clear();
        DBDateEdit4->setEnabled(false);
        DBComboBox1->setEnabled(false);
        Pagar::pinta(DBComboBox1, Pagar::Cor::Menu);
        foca(DBEdit16);
    }
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::DBComboBox1Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!emEdicao(t))
        return;
    // Tests the discount again and leads on to the limit date, the next step after the combo.
    // Without a discount it clears and disables the date, as AdrockDBCalcEdit4Exit does, but
    // leaves the combo's own state alone.
    if (numero(t, "DESCONTO") != 0) {
        DBDateEdit4->setEnabled(true);
        foca(DBDateEdit4);
        if (numero(t, "DESCONTO_DIARIO") != 0)
            campo(t, "DESCONTO_DIARIO")->setValue(0);
    } else {
        campo(t, "DATA_DESCONTO")->clear();
        DBDateEdit4->setEnabled(false);
        foca(DBEdit16);
    }
    titulo_.calculaValorLiquido();
}

void TP_TituloPagarDocumento::dbEdtTaxaBoletoExit(QObject *)
{
    korva::Query *t = titulo();
    if (emEdicao(t) && numero(t, "TAXA_BOLETO") != 0)
        titulo_.calculaValorLiquido();
}

// ---- value and currency exits -------------------------------------------------------------------

void TP_TituloPagarDocumento::DBEdit7Exit(QObject *)
{
    if (!ativo(titulo()))
        return;
    // The signal goes out before the recalculation. The fine and the daily interest are then
    // worked out again because their percentages apply to VALOR, which may just have changed;
    // valoresTituloNovo comes last and so sees the updated amounts.
    emit ValorAlterado();
    dbMultaPercExit(dbMultaPerc);
    dbMoraPercExit(dbMoraPerc);
    titulo_.valoresTituloNovo();
}

void TP_TituloPagarDocumento::DBEdit4Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!ativo(t))
        return;
    if (emEdicao(t)) {
        // The code is taken from the edit's text, not from the row. A blank one brings the warning
        // and returns the focus, but the method goes on and still refreshes the quotation, the
        // panel and the signal from the row's CODIGO_INDICE.
        const QString codigo = DBEdit4->text().trimmed();
        if (!codigo.isEmpty()) {
            campo(t, "DESCRICAO_INDICE")
                ->setValue(BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_INDICE"), {}, codigo));
        } else {
            korva::dialogs().message(korva::MessageKind::Warning, tr("Moeda Inválida"));
            foca(DBEdit4);
        }
        // The charge fields take the display format of VALOR, so the amounts appear alike after a
        // change of currency.
        const QString formato = campo(t, "VALOR")->displayFormat();
        for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            campo(t, nome)->setDisplayFormat(formato);
    }
    const QVariant indice = campo(t, "CODIGO_INDICE")->value();
    const QVariant nacional = ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // The two flags differ for the first foreign currency. With national code 1 and foreign code
    // 2, index 2 sets outra but not cotacao, while index 3 sets both.
    const bool outra = !indice.isNull() && indice.toDouble() != nacional.toDouble();
    const bool cotacao = mostraCotacao(indice);
    if (cotacao && emEdicao(t)) {
        // The database builds the whole text: the current date, " - " and the rate with three
        // decimals and a comma, so 5.4321 ends as "5,432". A null rate makes the entire text null,
        // because || passes null on.
        auto dia = Pagar::consulta(
            {QStringLiteral("SELECT /*PRG #4044*/ to_char(current_date, 'DD/MM/YYYY') || ' - ' ||"),
             QStringLiteral("       replace(to_char(korva_fin.valor_indice(CAST(:INDICE AS numeric),"),
             QStringLiteral("           CAST(current_date AS timestamp)), 'FM9990.000'), '.', ',') cotacao_dia")},
            {{QStringLiteral("INDICE"), indice}});
        campo(t, "COTACAO_DIA")->setValue(dia->fieldByName(QStringLiteral("cotacao_dia"))->value());
    }
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);
    VerificaMoedaNacional();
    // Sent last, once the row, the labels and the panel already reflect the new currency.
    emit MoedaAlterada(outra, indice);
}

// ---- bank and currency lookups ------------------------------------------------------------------

namespace {

// The lookup of a code: the value picked goes into the field, and the edit's exit checks it.
void pesquisa(TP_TituloPagarDocumento *pagina, korva::DataSet *titulo, const QStringList &sql,
              bool porPalavra, const char *nome, void (TP_TituloPagarDocumento::*saida)(QObject *),
              QWidget *edit)
{
    foca(edit);
    F_PesquisaGlobal->Query.close();
    F_PesquisaGlobal->Query.sql().setLines(sql);
    // Both callers select the description first and the code second, and it is the code that gets
    // stored. A new query for this function has to keep that column order.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = porPalavra;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull() || !titulo)
        return;
    // The title enters edit only after a value was picked, so a lookup that returns null leaves a
    // browsed title in browse. Edit state is also needed by the exit called at the end, which
    // otherwise skips its description lookup.
    if (titulo->state() != korva::DataSetState::Edit && titulo->state() != korva::DataSetState::Insert)
        titulo->edit();
    campo(titulo, nome)->setValue(escolha);
    (pagina->*saida)(edit);
}

} // namespace

void TP_TituloPagarDocumento::b_BancoClick(QObject *)
{
    // The query has a :wordsearch parameter, hence the word search is switched on; the currency
    // query has none and passes false.
    pesquisa(this, titulo(),
             {QStringLiteral("select /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\""),
              QStringLiteral("  from korva_fin.Banco where upper(nome) like :wordsearch")},
             true, "CODIGO_BANCO", &TP_TituloPagarDocumento::DBEdit10Exit, DBEdit10);
}

void TP_TituloPagarDocumento::DBEdit10Exit(QObject *)
{
    korva::Query *t = titulo();
    // The edit's text is only tested for being blank; the name is looked up by the row's
    // CODIGO_BANCO. The bank lookup ends here too, after storing its choice in that field.
    if (DBEdit10->text().trimmed().isEmpty() || !emEdicao(t))
        return;
    campo(t, "NOME_BANCO")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIN.Banco"), QStringLiteral("Nome"),
                              QStringLiteral("Codigo_Banco"), {}, campo(t, "CODIGO_BANCO")->value()));
}

void TP_TituloPagarDocumento::b_indiceClick(QObject *)
{
    pesquisa(this, titulo(),
             {QStringLiteral("select /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\""),
              QStringLiteral("  from korva_fin.Indice")},
             false, "CODIGO_INDICE", &TP_TituloPagarDocumento::DBEdit4Exit, DBEdit4);
}

// ---- due dates ----------------------------------------------------------------------------------

void TP_TituloPagarDocumento::DBDateEdit2Exit(QObject *)
{
    korva::Query *t = titulo();
    // The original due date is only a default for an empty due date. With the original on the
    // 10th, a blank due date becomes the 10th, while one already set to the 15th is kept.
    if (!korva::canFocus(DBDateEdit3) || !ativo(t) || !campo(t, "DATA_VENCIMENTO")->isNull() || !emEdicao(t))
        return;
    const korva::Field *original = campo(t, "DATA_VENCIMENTO_ORIGINAL");
    if (!original->isNull())
        campo(t, "DATA_VENCIMENTO")->setValue(original->value());
}

void TP_TituloPagarDocumento::DBDateEdit3Exit(QObject *)
{
    korva::Query *t = titulo();
    if (!ativo(t))
        return;
    if (campo(t, "DATA_VENCIMENTO")->isNull()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Atenção! Informe a data de vencimento! "));
        RecusaSaida(DBDateEdit3);
    }
    const korva::Field *limite = campo(t, "DATA_DESCONTO");
    // Repeats the check of DBEdit8Exit from the other side, since an earlier due date can overtake
    // a limit that was valid. With the limit on the 12th, moving the due date from the 15th to the
    // 10th is refused and, in edit, the limit is cleared. Only the dates count, not the time of
    // day.
    if (!limite->isNull() && campo(t, "DATA_VENCIMENTO")->asDateTime().date() < limite->asDateTime().date())
        RecusaDataDesconto();
}
