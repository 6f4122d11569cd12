/*
 * Generates further payable titles from the one open in the detail window, which is reached
 * through a global pointer and read again whenever it is needed. The radio handlers fill and show
 * the edits, and B_OKClick reads them back, saves pending changes to the source and then loops
 * over the instalments. For each one a database function inserts the title and CopiaRateioCusto
 * copies the cost lines inside the same transaction. The form computes the number and the due-date
 * inputs, while the database decides duplicates and the final value. v_new_sequencial carries the
 * outcome to the caller, so each refusal inside the loop resets it.
 */
#include "U_GerarParcelasContasPagar.h"

#include "U_PesquisaGlobal2.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "consultas_pagar.h"
#include "banking/conversion_error.h"
#include "titulo_pagar_documento.h"
#include "titulo_pagar_parcelas.h"
#include "user_error.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/data/num_edit.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"
#include "platform/ui/speed_button.h"

#include <QBoxLayout>

TF_GerarParcelasContasPagar *F_GerarParcelasContasPagar = nullptr;

// Parsing follows the calendar as well as the format: "31/02/2024" gives an invalid date, not a
// day in March. Callers have to test isValid before using the result.
QDate DataDoCampo(const QLineEdit *edit)
{
    return QDate::fromString(edit->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void PoeDataNoCampo(QLineEdit *edit, const QDate &data)
{
    edit->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

namespace {

// A whole number typed in an edit; anything else is the conversion error.
int inteiro(const QLineEdit *edit)
{
    bool ok = false;
    const int valor = edit->text().trimmed().toInt(&ok);
    // toInt returns 0 on failure, so without this test a blank or "1.5" would pass as a real zero.
    if (!ok)
        throw korva::ConversionError::notAnInteger(edit->text().trimmed());
    return valor;
}

void foca(QWidget *controle)
{
    if (korva::canFocus(controle))
        korva::setFocus(controle);
}

// A null data set counts as not being edited, so callers need no test of their own.
bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit
                  || ds->state() == korva::DataSetState::Insert);
}

// Qt sets the time to midnight when a valid date is joined with an invalid QTime. An invalid date
// stays an invalid QDateTime instead of becoming some default day.
QDateTime meiaNoite(const QDate &data)
{
    return data.isValid() ? QDateTime(data, QTime()) : QDateTime();
}

} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QObject *owner) : TF_Single_Form(owner)
{
    RegistraCatalogoTitulo();
    inheritDesign(static_cast<Ui::TF_GerarParcelasContasPagar &>(*this), Panel_Client);
    // Index 0 puts the OK button ahead of those already in the toolbar. If the toolbar's layout is
    // not a box layout, the button stays where the design placed it.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout()))
        barra->insertWidget(0, B_OK);
}

// The global is cleared only while it still points to this object, so destroying one instance does
// not lose the pointer to another.
TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar()
{
    if (F_GerarParcelasContasPagar == this)
        F_GerarParcelasContasPagar = nullptr;
}

// Returns null while no detail window exists. Callers test both this pointer and its MainTable
// before touching a field.
TF_Titulo_Pagar_Detalhe *TF_GerarParcelasContasPagar::detalhe() const
{
    return F_Titulo_Pagar_Detalhe;
}

// Day projection is the fallback: mode 2 is returned whenever neither of the other two buttons is
// checked.
int TF_GerarParcelasContasPagar::modoData() const
{
    return rbDataFixa->isChecked() ? 0 : rbDiaFixo->isChecked() ? 1 : 2;
}

// The handler is called explicitly because checking a button that is already checked emits no
// signal, and the dependent edits would then keep their old visibility and date. A value other
// than 0 or 1 selects the projection.
void TF_GerarParcelasContasPagar::setModoData(int modo)
{
    (modo == 0 ? rbDataFixa : modo == 1 ? rbDiaFixo : rbProjecaoDias)->setChecked(true);
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

int TF_GerarParcelasContasPagar::origemEscolhida() const
{
    return rbPrevisao->isChecked() ? 1 : 0;
}

// Returns the window to a known state on each show. A readable instalment count is rewritten in
// plain form, while other text is left for the later checks to report. Zeroing v_new_sequencial
// matters because a window closed without generating must not hand its caller the key from an
// earlier run.
void TF_GerarParcelasContasPagar::FormShow(QObject *sender)
{
    TF_Single_Form::FormShow(sender);
    if (F_Titulo_Pagar)
        DS_TituloPagar.setDataSet(&F_Titulo_Pagar->Q_TituloPagar);
    bool ok = false;
    const int parcelas = Edit1->text().trimmed().toInt(&ok);
    if (ok)
        Edit1->setText(korva::formatSettings().formatFloat(QStringLiteral("####"), parcelas));
    v_new_sequencial = 0;
    rbManterOrigem->setChecked(true);
    Panel2->setVisible(false);
}

// Choosing the fixed date copies the source's original due date over whatever was typed in the
// start date; the other modes leave that date alone. The day count that B_OKClick reads in mode 2
// is shown only in that mode.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(QObject *)
{
    const int modo = modoData();
    if (modo == 0 && detalhe() && detalhe()->MainTable)
        PoeDataNoCampo(cxDateEdit1, detalhe()
                                        ->MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))
                                        ->asDateTime()
                                        .date());
    Label2->setVisible(modo == 2);
    Edit2->setVisible(modo == 2);
    edtDiaFixo->setVisible(modo == 1);
}

// Each click on the forecast option refills company and issue date from the source title,
// replacing typed values. Going back to the source's origin only hides the panel: its values
// remain, but B_OKClick ignores them unless the forecast is chosen.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click(QObject *)
{
    const bool previsao = origemEscolhida() == 1;
    Panel2->setVisible(previsao);
    if (!previsao || !detalhe() || !detalhe()->MainTable)
        return;
    korva::DataSet *t = detalhe()->MainTable;
    EditEmpresaLocal->setText(t->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->asString());
    Label10->setText(t->fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))->asString());
    PoeDataNoCampo(cxDateEdit2, t->fieldByName(QStringLiteral("DATA_EMISSAO"))->asDateTime().date());
}

// A blank code leaves the name as it was, text that is not a whole number raises the conversion
// error, and an unknown company empties the name. Whether the user may use the company is not
// tested here but in B_OKClick.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(QObject *)
{
    if (EditEmpresaLocal->text().trimmed().isEmpty())
        return;
    Label10->setText(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_EMPRESA"), {}, inteiro(EditEmpresaLocal))
                         .toString());
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(B_Local);
}

void TF_GerarParcelasContasPagar::B_LocalClick(QObject *)
{
    const QVariant escolha = F_PesquisaGlobal2->Open(
        QStringLiteral("select /*PRG#6123*/ e.codigo_empresa \"Código Empresa\", "
                       "e.razao_social \"Razão Social\" from korva_fis.empresa e "
                       "where e.codigo_empresa in (select p.codigo_empresa from korva.empresas_permitidas p)"),
        1, 2, 1, pgWordSearch);
    // A null choice means nothing was picked, so the company already typed is kept.
    if (escolha.isNull())
        return;
    EditEmpresaLocal->setText(escolha.toString());
    // Setting the text from code does not fire the edit's exit event, so the handler is called
    // directly to bring the company name up to date.
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::Edit1Exit(QObject *)
{
    if (Edit1->text().trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Error, tr("Digite a quantidade de parcelas !"));
        foca(Edit1);
        return;
    }
    // The value is discarded: the call is made for the error it throws, which also keeps Label4
    // hidden until a valid count has been entered.
    inteiro(Edit1);
    Label4->setVisible(true);
}

// The SELECT is run for what the database function does, and the linhas value it returns is not
// read. A failure therefore reaches the caller only as an exception, which B_OKClick relies on to
// undo the instalment.
void TF_GerarParcelasContasPagar::CopiaRateioCusto(double valor, double novo, double fonte)
{
    auto copia = Pagar::consulta(
        {QStringLiteral("SELECT korva_fin.copia_rateio_custo(CAST(:VALOR AS numeric),"),
         QStringLiteral("       CAST(:NOVO AS numeric), CAST(:FONTE AS numeric)) linhas")},
        {{QStringLiteral("VALOR"), valor}, {QStringLiteral("NOVO"), novo},
         {QStringLiteral("FONTE"), fonte}});
}

// The order matters: confirm, save the source, read its key and value, check the inputs, then
// generate. Without an open source title the click does nothing.
void TF_GerarParcelasContasPagar::B_OKClick(QObject *)
{
    TF_Titulo_Pagar_Detalhe *janela = detalhe();
    if (!janela || !janela->MainTable || !janela->MainTable->isActive())
        return;
    korva::Query &fonte = *janela->MainTable;
    auto campo = [&](const char *nome) { return fonte.fieldByName(QString::fromLatin1(nome)); };

    const bool temParcelas = !Edit1->text().trimmed().isEmpty();
    int n = 0;
    if (temParcelas) {
        n = inteiro(Edit1);
        if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                     tr("Confirma a criação das parcelas?"),
                                     korva::MessageButtons::YesNo)
            != korva::ModalResult::Yes) {
            v_new_sequencial = 0;
            foca(Edit1);
            return;
        }
        // The instalments are generated from the stored title by its key, so edits still pending
        // in the window would be missing from them. The save is made only for a title with no
        // DATA_BAIXA that is in edit or insert and really has changes.
        if (janela->AtivaOuDesativa && campo("DATA_BAIXA")->isNull() && editando(&fonte)
            && (RegistroAlterado(&fonte) || fonte.updatesPending()))
            janela->Grava();
    }
    if (!temParcelas) {
        v_new_sequencial = 0;
        korva::dialogs().message(korva::MessageKind::Error, tr("Digite a quantidade de parcelas !"));
        foca(Edit1);
        return;
    }

    // Key and value are read after the save above, so they match the stored row. Both are held in
    // locals so that each instalment is made from the same source.
    const double chaveFonte = campo("SEQUENCIAL_TITULO_PAGAR")->asFloat();
    const double valorFonte = campo("VALOR")->asFloat();
    const QDate inicio = DataDoCampo(cxDateEdit1);
    const int modo = modoData();
    const bool previsao = origemEscolhida() == 1;
    // The term and the start date are read before the first instalment, so a wrong one stops
    // the generation before anything is written.
    const int prazo = modo == 2 ? inteiro(Edit2) : 0;
    if (!inicio.isValid())
        throw korva::UserError(QStringLiteral("'%1' is not a valid date and time").arg(cxDateEdit1->text()));

    // The database splits the source's number once, before the loop, and NumeroParcela then builds
    // each new number from the same parts and the counter. If the title is no longer found, the
    // parts stay empty.
    auto partes = Pagar::consulta(
        {QStringLiteral("SELECT p.prefixo, p.parcela, p.sufixo"),
         QStringLiteral("  FROM korva_fin.titulo_pagar t,"),
         QStringLiteral("       korva_fin.partes_numero_titulo(t.numero_titulo) p"),
         QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE")},
        {{QStringLiteral("CHAVE"), chaveFonte}});
    PartesNumeroTitulo numero;
    if (!partes->isEmpty()) {
        numero.prefixo = partes->fieldByName(QStringLiteral("prefixo"))->asString();
        numero.parcela = partes->fieldByName(QStringLiteral("parcela"))->asString();
        numero.sufixo = partes->fieldByName(QStringLiteral("sufixo"))->asString();
    }

    // With a start of 10/01/2024 and a term of 30 days, mode 2 gives 09/02/2024 and then
    // 10/03/2024, since d accumulates. In mode 1 the first instalment is already one month after
    // the start, and each is counted from the start date, so a day cut short by one month does not
    // carry into the next. In mode 0 all instalments fall due on the start date.
    QDate d = inicio;
    for (int i = 1; i <= n; ++i) {
        QDate vencimento = inicio;
        int meses = 0;
        if (modo == 2) {
            d = d.addDays(prazo);
            vencimento = d;
        } else if (modo == 1) {
            meses = i; // the database's month arithmetic, from the start date
        }
        const QString origem = previsao ? QStringLiteral("P") : campo("ORIGEM")->asString();
        janela->Verifica_Rateio();
        // These checks are repeated on each pass but come before that pass opens its transaction.
        // A refusal at the first instalment therefore leaves no new title behind.
        if (previsao) {
            if (EditEmpresaLocal->text().trimmed().isEmpty()) {
                v_new_sequencial = 0;
                korva::dialogs().message(korva::MessageKind::Error,
                                         tr("É necessário informar a Empresa Local!  "));
                return;
            }
            // A typed company the user may not use would make titles the register cannot show.
            auto permitida = Pagar::consulta(
                {QStringLiteral("SELECT 1 FROM korva.empresas_permitidas"),
                 QStringLiteral(" WHERE codigo_empresa = CAST(:EMPRESA AS numeric)")},
                {{QStringLiteral("EMPRESA"), inteiro(EditEmpresaLocal)}});
            if (permitida->isEmpty()) {
                v_new_sequencial = 0;
                korva::dialogs().message(korva::MessageKind::Error,
                                         tr("Empresa Local %1 não permitida para o usuário!")
                                             .arg(EditEmpresaLocal->text().trimmed()));
                foca(EditEmpresaLocal);
                return;
            }
            if (!DataDoCampo(cxDateEdit2).isValid()) {
                v_new_sequencial = 0;
                korva::dialogs().message(korva::MessageKind::Error,
                                         tr("É necessário informar data de Emissão!  "));
                return;
            }
        }
        v_numero_titulo = NumeroParcela(numero, i);
        try {
            // One scope per instalment: leaving it before the commit, by the duplicate return or
            // by an exception, undoes only the current title and its cost lines. Moving it outside
            // the loop would make a late failure discard the earlier instalments too.
            korva::TransactionScope escopo(*fonte.connection());
            // VALOR carries the source's full value on each pass, not a share of it, and the
            // function answers with the value the new title received. ULTIMA is true only when i
            // equals n. Issue date and local company go as null unless a forecast is made. MESES
            // above 0 makes the database compute the due date from INICIO; otherwise VENCIMENTO is
            // used as it stands.
            auto parcela = Pagar::consulta(
                {QStringLiteral("SELECT g.sequencial, g.valor, CASE WHEN g.duplicado THEN 1 ELSE 0 END duplicado"),
                 QStringLiteral("  FROM korva_fin.gera_parcela_titulo_pagar(CAST(:FONTE AS numeric),"),
                 QStringLiteral("       CAST(:NUMERO AS varchar),"),
                 QStringLiteral("       CASE WHEN CAST(:MESES AS integer) > 0"),
                 QStringLiteral("            THEN korva.add_months(CAST(:INICIO AS timestamp), CAST(:MESES AS integer))"),
                 QStringLiteral("            ELSE CAST(:VENCIMENTO AS timestamp) END,"),
                 QStringLiteral("       CAST(:VALOR AS numeric), CAST(:ORIGEM AS varchar),"),
                 QStringLiteral("       CAST(:EMISSAO AS timestamp), CAST(:LOCAL AS numeric),"),
                 QStringLiteral("       CAST(:ULTIMA AS boolean), CAST(:CODIGO_USUARIO AS numeric),"),
                 QStringLiteral("       CAST(:USUARIO AS varchar)) g")},
                {{QStringLiteral("FONTE"), chaveFonte},
                 {QStringLiteral("NUMERO"), v_numero_titulo},
                 {QStringLiteral("MESES"), meses},
                 {QStringLiteral("INICIO"), meiaNoite(inicio)},
                 {QStringLiteral("VENCIMENTO"), meiaNoite(vencimento)},
                 {QStringLiteral("VALOR"), valorFonte},
                 {QStringLiteral("ORIGEM"), origem},
                 {QStringLiteral("EMISSAO"), previsao ? QVariant(meiaNoite(DataDoCampo(cxDateEdit2))) : QVariant()},
                 {QStringLiteral("LOCAL"), previsao ? QVariant(EditEmpresaLocal->text().trimmed()) : QVariant()},
                 {QStringLiteral("ULTIMA"), i == n ? QStringLiteral("true") : QStringLiteral("false")},
                 {QStringLiteral("CODIGO_USUARIO"), CodigoUsuarioBanco()},
                 {QStringLiteral("USUARIO"), UsuarioBanco()}});
            // A duplicate comes back as a flag, not as an error, so it has to be tested before the
            // key and value are used. Generation stops here: if the third of five is a duplicate,
            // the first two remain.
            if (parcela->fieldByName(QStringLiteral("duplicado"))->asInteger() == 1) {
                v_new_sequencial = 0;
                korva::dialogs().message(korva::MessageKind::Warning,
                                         tr("Operação não permitida! Já existe um título a pagar com "
                                            "este mesmo número, fornecedor, espécie e empresa!"));
                return;
            }
            v_new_sequencial = parcela->fieldByName(QStringLiteral("sequencial"))->asFloat();
            const double valor = parcela->fieldByName(QStringLiteral("valor"))->asFloat();
            if (valor != valorFonte)
                Label7->setText(korva::formatSettings().formatFloat(QStringLiteral("##,###,##0.00"), valor));
            // The cost lines are scaled to the value the database returned, which may differ from
            // the source's, and are copied before the commit so that no title is stored without
            // them.
            CopiaRateioCusto(valor, v_new_sequencial, chaveFonte);
            escopo.commit();
        } catch (...) {
            // The key was set before the commit, so a failure in the cost copy or the commit would
            // otherwise leave the caller with the key of a title that was undone.
            v_new_sequencial = 0;
            throw;
        }
    }
    // Reached only after the whole loop. The refusals above return without closing, so the user
    // can correct the input and try again.
    korva::dialogs().message(korva::MessageKind::Information, tr("Parcelas geradas com sucesso !"));
    close();
}
