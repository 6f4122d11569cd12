// The payable-title detail window's header fields: the checks and descriptions of its codes as
// they are left, their lookups (also F3), the number's cleaning and the origin choice with the
// unlink of entry invoices ("Documento" is a page of its own, U_TituloPagarDocumento).
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_TituloPagarDocumento.h"

#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal5.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_Titulo_Pagar.h"
#include "consultas_pagar.h"
#include "banking/conversion_error.h"
#include "titulo_pagar_documento.h"
#include "user_error.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_combo_box.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// A null dataset counts as not editing, so callers may pass MainTable untested. Browsing and
// inactive states also give false, which is how the exits below leave a title that is only being
// viewed untouched.
bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit
                  || ds->state() == korva::DataSetState::Insert);
}

// Unlike editando, this dereferences the dataset at once: callers must have ruled out a null one,
// and they use the returned field without testing it.
korva::Field *campo(korva::DataSet *ds, const char *nome)
{
    return ds->fieldByName(QString::fromLatin1(nome));
}

// A control that cannot take the focus at the moment is passed over silently, so the click
// handlers can call this without checking its state first.
void foca(QWidget *controle)
{
    if (korva::canFocus(controle))
        korva::setFocus(controle);
}

// A company code typed in an edit, as an integer; anything else is the conversion error.
qint64 codigoEmpresa(const QLineEdit *edit)
{
    // The whole trimmed text must be a number within 64 bits: " 12 " gives 12, while "12a", "1,5"
    // and an empty text leave ok false and throw. Callers that accept a blank edit must return
    // before calling this.
    bool ok = false;
    const qint64 codigo = edit->text().trimmed().toLongLong(&ok);
    if (!ok)
        throw korva::ConversionError::notAnInteger(edit->text().trimmed());
    return codigo;
}

// Shared by the searches for both company fields. It draws on the same empresas_permitidas that
// VerificaEmpresaPermitida queries, so what the search offers and what the exit accepts follow one
// rule.
const char *const EmpresasPermitidas =
    "select /*PRG #4044*/ e.codigo_empresa \"Código Empresa\", e.razao_social \"Razão Social\" "
    "from korva_fis.empresa e "
    "where e.codigo_empresa in (select p.codigo_empresa from korva.empresas_permitidas p)";

} // namespace

// ---- wiring -------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::ligaEventosDocumento()
{
    RegistraCatalogoTitulo();
    // The document fields' captions.
    Label2->setText(tr("Local"));
    using Saida = void (TF_Titulo_Pagar_Detalhe::*)(QObject *);
    // Pointers to members let one loop wire all the exits, so the guard on returning focus is
    // written once and a new field needs just another row here.
    const std::pair<QObject *, Saida> saidas[] = {
        {DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit},
        {DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit},
        {DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit},
        {DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit},
        {DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit},
        {RG_Origem, &TF_Titulo_Pagar_Detalhe::RG_OrigemExit},
    };
    for (const auto &[controle, saida] : saidas)
        korva::events(controle).onExit = [this, saida](QObject *s) {
            // While DevolvendoFoco() holds, the focus change comes from a check handing the focus
            // back, not from the user leaving a field. Running the exit then would start another
            // check in the middle of the first refusal.
            if (!DevolvendoFoco())
                (this->*saida)(s);
        };
    const std::pair<QObject *, Saida> cliques[] = {
        {B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick},
        {b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick},
        {B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick},
        {b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick},
        {RG_Origem, &TF_Titulo_Pagar_Detalhe::RG_OrigemClick},
        {b_parcela, &TF_Titulo_Pagar_Detalhe::b_parcelaClick},
    };
    // The member pointer is captured by value, because the table is a local array that is gone by
    // the time the user clicks.
    for (const auto &[controle, clique] : cliques)
        korva::events(controle).onClick = [this, clique](QObject *s) { (this->*clique)(s); };
    // Entering the group records the current choice, which RG_OrigemClick needs if the user later
    // declines to unlink the invoices.
    korva::events(RG_Origem).onEnter = [this](QObject *s) { RG_OrigemEnter(s); };
    // Every change of the origin's value, also the title's opening, shows its fields.
    korva::events(RG_Origem).onChange = [this](QObject *s) { RG_OrigemChange(s); };

    // The tab order of the header and of "Documento", which decides which exit runs when.
    const TP_TituloPagarDocumento &d = *paginaDocumento_;
    // The header's controls come first and those of the page follow, which is why paginaDocumento_
    // must already exist when this method runs: it is dereferenced just above without a test.
    const std::initializer_list<QWidget *> ordem = {
        RG_Origem, DBEdit13, DBEdit20, DBEdit15, DBEdit1, DBEdit2, DBEdit18, dbdtDocumento,
        d.DBDateEdit1, d.DBDateEdit2, d.DBDateEdit3, d.DBEdit4, d.DBEdit7, d.dbMultaPerc, d.DBEdit8,
        d.dbMoraPerc, d.DBEdit9, d.DBEdit12, d.dbEdtTaxaBoleto, d.AdrockDBCalcEdit4, d.DBDateEdit4,
        d.DBEdit16, d.DBEdit10, d.DBEdit11, d.DBEdit14, d.DBComboBox1};
    QWidget *anterior = nullptr;
    // Tab order is set pair by pair: for A, B, C the calls are (A, B) and (B, C). The null start
    // value skips the first round, which has no predecessor yet.
    for (QWidget *w : ordem) {
        if (anterior)
            QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
    // The casts give the list a single element type, since the edits are of different classes. The
    // same handler serves them all and tells them apart by sender.
    for (QObject *edit : {static_cast<QObject *>(DBEdit20), static_cast<QObject *>(DBEdit13),
                          static_cast<QObject *>(DBEdit15), static_cast<QObject *>(DBEdit2),
                          static_cast<QObject *>(dbdtDocumento)})
        korva::events(edit).onKeyDown = [this](QObject *s, int &key, Qt::KeyboardModifiers shift) {
            CampoKeyDown(s, key, shift);
        };
}

// Turns F3 into a click on the lookup button belonging to the edit that sent it, so keyboard and
// mouse go through the same handler. Other keys, and senders without a pair, are left alone.
void TF_Titulo_Pagar_Detalhe::CampoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_F3)
        return;
    const std::pair<QObject *, QObject *> pesquisas[] = {
        {DBEdit20, b_Empresa}, {DBEdit13, B_Local}, {DBEdit15, B_Especie}, {DBEdit2, b_Fornecedor},
    };
    for (const auto &[edit, botao] : pesquisas)
        if (sender == edit) {
            korva::click(botao);
            return;
        }
    // The enrolment lookup is kept out of the table because it has a condition of its own: F3 does
    // nothing while its button is disabled.
    if (sender == dbdtDocumento && b_Matricula->isEnabled())
        korva::click(b_Matricula);
}

// ---- companies ----------------------------------------------------------------------------------

namespace {

// Both the read ahead in leEmpresaJunto and the check in VerificaEmpresaPermitida take the
// statement from here. Text and parameter name have to stay the same in both places for the early
// read to serve the later one.
QStringList sqlEmpresaPermitida()
{
    return {QStringLiteral("select * from korva.empresas_permitidas where codigo_empresa = :codigo_empresa")};
}

// A company edit's exit reads whether the user may use the company typed and the name of the
// company its field names: announced and read together (each read takes its rows when its
// values are still the same), with the local billing company of the title's company when
// `localCobranca` holds its statement.
void leEmpresaJunto(qint64 codigo, const QVariant &empresaDoNome, const QStringList &localCobranca = {},
                    const QVariant &empresaDoTitulo = {})
{
    // The first read uses the code typed in the edit, the second the value of the bound field,
    // just as the exits do afterwards. The name's parameters go through TextoChaveBusca to match
    // the search that BuscaValor will make.
    std::vector<korva::Query *> lote{
        LeiturasDaAcao::antecipa(sqlEmpresaPermitida(),
                                 {{QStringLiteral("codigo_empresa"), QVariant(codigo)}}),
        LeiturasDaAcao::antecipa(ComandoBuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"),
                                                   QStringLiteral("RAZAO_SOCIAL"),
                                                   QStringLiteral("CODIGO_EMPRESA")),
                                 {{QStringLiteral("1"), TextoChaveBusca(empresaDoNome)}})};
    // An empty statement means that the caller will not ask for the billing company, so the batch
    // stays at two reads; otherwise it has three.
    if (!localCobranca.isEmpty())
        lote.push_back(LeiturasDaAcao::antecipa(
            localCobranca, {{QStringLiteral("codigo_empresa"), empresaDoTitulo}}));
    korva::Query::readAhead(lote);
}

} // namespace

// Returns normally only when the user has a row for the company. In the other case it throws,
// which also stops the calling exit before it writes a company name.
void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant &codigo, QWidget *controle)
{
    auto permitida = Pagar::consulta(sqlEmpresaPermitida(), {{QStringLiteral("codigo_empresa"), codigo}});
    if (!permitida->isEmpty())
        return;
    // The focus must be handed back before the throw, as nothing after the throw would run.
    DevolveFoco(controle);
    throw korva::UserError(tr("Empresa não permitida!"));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(QObject *)
{
    // A blank edit or a title not being edited ends the exit here, before the conversion that
    // would throw on an empty text.
    if (DBEdit13->text().trimmed().isEmpty() || !editando(MainTable))
        return;
    const qint64 codigo = codigoEmpresa(DBEdit13);
    // Declared before the reads are announced and alive until the method returns, so it spans both
    // the announcement and the lookups that make use of it.
    LeiturasDaAcao leituras;
    leEmpresaJunto(codigo, campo(MainTable, "CODIGO_EMPRESA_LOCAL")->value());
    VerificaEmpresaPermitida(codigo, DBEdit13);
    // Reached only for a permitted company. The name is looked up by the field's value, with the
    // same table and columns that leEmpresaJunto announced, so a change here has to be made there
    // too.
    campo(MainTable, "RAZAO_SOCIAL_LOCAL")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), {},
                              campo(MainTable, "CODIGO_EMPRESA_LOCAL")->value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(QObject *)
{
    if (DBEdit20->text().trimmed().isEmpty() || !editando(MainTable))
        return;
    const qint64 codigo = codigoEmpresa(DBEdit20);
    LeiturasDaAcao leituras;
    const QVariant empresa = campo(MainTable, "CODIGO_EMPRESA")->value();
    // The billing company is read ahead only for origin M, the same condition under which
    // LocalCobrancaUsuario queries it below. For other origins the empty list keeps a useless
    // statement out of the batch.
    leEmpresaJunto(codigo, empresa,
                   campo(MainTable, "ORIGEM")->asString() == QLatin1String("M") ? sqlLocalCobranca()
                                                                                 : QStringList(),
                   empresa);
    VerificaEmpresaPermitida(codigo, DBEdit20);
    // Comes after the permission check, so a refused company cannot replace or lock the title's
    // local company. It reads CODIGO_EMPRESA from the title, not the text of the edit.
    LocalCobrancaUsuario();
    campo(MainTable, "RAZAO_SOCIAL_EMPRESA")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), {},
                              campo(MainTable, "CODIGO_EMPRESA")->value()));
}

namespace {

// A value picked in a lookup goes into the field, and the edit's exit checks it.
template<typename Janela>
void escolhe(Janela *janela, korva::DataSet *titulo, const QVariant &escolha, const char *nome,
             void (Janela::*saida)(QObject *), QWidget *edit)
{
    // A null choice means that nothing was picked, and the title is then not even put into edit.
    if (escolha.isNull() || !titulo)
        return;
    // The exits return at once when the title is not in Edit or Insert, so without this step a
    // picked value would be neither checked nor described.
    if (!editando(titulo))
        titulo->edit();
    // The field is written before the exit is called, since the exits read the code back from the
    // field or from the edit bound to it.
    campo(titulo, nome)->setValue(escolha);
    (janela->*saida)(edit);
}

} // namespace

void TF_Titulo_Pagar_Detalhe::B_LocalClick(QObject *)
{
    foca(DBEdit13);
    // The first number is the position of the code in the select list, the value that comes back
    // and goes into the field. Reordering the columns of EmpresasPermitidas would mean changing it
    // in both company searches.
    const QVariant escolha = F_PesquisaGlobal5->Open(QString::fromUtf8(EmpresasPermitidas), 1, 2, 1,
                                                     pgWordSearch);
    escolhe(this, MainTable, escolha, "CODIGO_EMPRESA_LOCAL", &TF_Titulo_Pagar_Detalhe::DBEdit13Exit,
            DBEdit13);
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(QObject *)
{
    foca(DBEdit20);
    const QVariant escolha = F_PesquisaGlobal5->Open(QString::fromUtf8(EmpresasPermitidas), 1, 2, 1,
                                                     pgWordSearch);
    escolhe(this, MainTable, escolha, "CODIGO_EMPRESA", &TF_Titulo_Pagar_Detalhe::DBEdit20Exit,
            DBEdit20);
}

// Finds the local company set for a title company and the connected database user; both user names
// are raised to upper case, so their case does not matter. DBEdit20Exit announces this same
// statement before LocalCobrancaUsuario runs it.
QStringList TF_Titulo_Pagar_Detalhe::sqlLocalCobranca()
{
    return {QStringLiteral("SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social"),
            QStringLiteral("  FROM korva_fin.parametro_local_cobranca p"),
            QStringLiteral("  JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa_local"),
            QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
            QStringLiteral("   AND upper(p.usuario) = upper(session_user)")};
}

// Applies the user's local billing company to a title of origin M. It may fill the field, and it
// decides whether the field can be changed, so it has to run again whenever the title's company or
// origin changes.
void TF_Titulo_Pagar_Detalhe::LocalCobrancaUsuario()
{
    if (!MainTable || !MainTable->isActive()
        || campo(MainTable, "ORIGEM")->asString() != QLatin1String("M"))
        return;
    auto local = Pagar::consulta(
        sqlLocalCobranca(),
        {{QStringLiteral("codigo_empresa"), campo(MainTable, "CODIGO_EMPRESA")->value()}});
    if (!local->isEmpty()) {
        // A new title takes the configured company whatever it held; an edited one takes it only
        // while its own reads as 0. With 7 configured, a new title gets 7, while an edited title
        // holding 5 keeps 5.
        if (MainTable->state() == korva::DataSetState::Insert
            || (editando(MainTable) && campo(MainTable, "CODIGO_EMPRESA_LOCAL")->asFloat() == 0)) {
            campo(MainTable, "CODIGO_EMPRESA_LOCAL")
                ->setValue(local->fieldByName(QStringLiteral("codigo_empresa_local"))->value());
            campo(MainTable, "RAZAO_SOCIAL_LOCAL")
                ->setValue(local->fieldByName(QStringLiteral("razao_social"))->value());
        }
        // The lock applies whenever a billing company is configured, even if the value above was
        // left as it was or the title is only being viewed.
        DBEdit13->setEnabled(false);
        B_Local->setEnabled(false);
        Pagar::pinta(DBEdit13, Pagar::Cor::Menu);
    } else if (AtivaOuDesativa) {
        // Without a billing company the title's own rules decide; a title opened for
        // consultation keeps its local company locked.
        DBEdit13->setEnabled(true);
        B_Local->setEnabled(true);
        Pagar::pinta(DBEdit13, Pagar::Cor::Window);
    }
}

// ---- species and number -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(QObject *)
{
    foca(DBEdit15);
    // The search window's query is shared, so it is closed before its statement is replaced and
    // its parameter set again.
    F_PesquisaGlobal->Query.close();
    F_PesquisaGlobal->Query.sql().setLines({
        QStringLiteral("select /*PRG #4044*/ E.descricao \"Descrição\", E.Codigo_especie \"Código\""),
        QStringLiteral("  from korva_fin.especie_titulo E"),
        QStringLiteral(" where exists (select 1 from korva_fin.especie_titulo_usuario U"),
        QStringLiteral("                where U.id_especie_titulo = E.sequencial_especie_titulo"),
        QStringLiteral("                  and U.usuario = :USUARIO)"),
        QStringLiteral(" order by E.descricao"),
    });
    // The column is compared as stored, without upper() on its side, so the trimmed upper-case
    // user name is required here and again in DBEdit15Exit.
    F_PesquisaGlobal->Query.paramByName(QStringLiteral("USUARIO"))
        .setValue(UsuarioBanco().trimmed().toUpper());
    // The description is listed first, so the code to bring back is column 2.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    escolhe(this, MainTable, F_PesquisaGlobal->Open(), "CODIGO_ESPECIE",
            &TF_Titulo_Pagar_Detalhe::DBEdit15Exit, DBEdit15);
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(QObject *)
{
    // Checks the species against those granted to the user and fills in its description. Unlike
    // the company exits, it does not accept a blank code: that skips the query, leaves descricao
    // null and is refused below.
    if (!MainTable || !MainTable->isActive())
        return;
    const QString codigo = DBEdit15->text().trimmed();
    QVariant descricao;
    if (!codigo.isEmpty()) {
        // A typed code is not checked while the title is merely being viewed.
        if (!editando(MainTable))
            return;
        auto especie = Pagar::consulta(
            {QStringLiteral("SELECT /*PRG #4044*/ e.descricao FROM korva_fin.especie_titulo e"),
             QStringLiteral(" WHERE e.codigo_especie = :CODIGO"),
             QStringLiteral("   AND EXISTS (SELECT 1 FROM korva_fin.especie_titulo_usuario u"),
             QStringLiteral("                WHERE u.id_especie_titulo = e.sequencial_especie_titulo"),
             QStringLiteral("                  AND u.usuario = :USUARIO)")},
            {{QStringLiteral("CODIGO"), codigo},
             {QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()}});
        if (!especie->isEmpty())
            descricao = especie->fieldByName(QStringLiteral("descricao"))->value();
    }
    // Null here covers a blank code, an unknown one, one not granted to the user and a species
    // stored without a description. All of them get the same message.
    if (descricao.isNull()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Espécie de título não permitida para o usuário! Por favor, "
                                    "verifique!"));
        // The edit is cleared as well as the fields, so no refused code stays on screen. The
        // fields can only be written in Edit or Insert, hence the test; the exit is refused last,
        // when everything is already cleared.
        DBEdit15->clear();
        if (editando(MainTable)) {
            campo(MainTable, "CODIGO_ESPECIE")->clear();
            campo(MainTable, "DESCRICAO_ESPECIE_TITULO")->clear();
        }
        RecusaSaida(DBEdit15);
    }
    // A description can only have come from the query, which runs only with the title in Edit or
    // Insert, so the write needs no further test.
    campo(MainTable, "DESCRICAO_ESPECIE_TITULO")->setValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(QObject *)
{
    // The number is written back only when the cleaning changed it, which spares the title a
    // pointless write each time the user passes through the field.
    const QString limpo = LimpaNumeroTitulo(DBEdit1->text());
    if (limpo == DBEdit1->text() || !editando(MainTable))
        return;
    campo(MainTable, "NUMERO_TITULO")->setValue(limpo);
}

// ---- supplier -----------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(QObject *)
{
    foca(DBEdit2);
    // The name comes first in this select, so the code is column 2, the reverse of the company
    // searches. Only suppliers with situacao 'A' and an entity present in v_entidade are offered.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select /*PRG #4044*/ f.razao_social \"Nome\", f.codigo_fornecedor \"Código\", "
                       "f.cgc \"CNPJ\", f.nome_fantasia \"Nome Fantasia\" "
                       "from korva_mat.fornecedor f "
                       "join korva_ven.v_entidade v on v.id_entidade = f.id_entidade "
                       "where f.situacao = 'A'"),
        2, 1, 1, pgWordSearch);
    escolhe(this, MainTable, escolha, "CODIGO_FORNECEDOR", &TF_Titulo_Pagar_Detalhe::DBEdit2Exit,
            DBEdit2);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(QObject *)
{
    if (DBEdit2->text().trimmed().isEmpty() || !editando(MainTable))
        return;
    // Two different values go by the name situacao: the WHERE clause tests the table's column,
    // while the row returned carries the result of the situacao_fornecedor function. A supplier
    // can therefore be 'A' in the table and still come back as 'B' below.
    auto fornecedor = Pagar::consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc,"),
         QStringLiteral("       korva_mat.situacao_fornecedor(codigo_fornecedor) situacao,"),
         QStringLiteral("       tipo_pessoa, id_entidade"),
         QStringLiteral("  FROM korva_mat.fornecedor"),
         QStringLiteral(" WHERE codigo_fornecedor = :CODIGO AND situacao = 'A'")},
        {{QStringLiteral("CODIGO"), campo(MainTable, "CODIGO_FORNECEDOR")->value()}});
    // With no active supplier for the code, the name is emptied and the exit ends without a
    // message, letting the focus move on.
    if (fornecedor->isEmpty()) {
        campo(MainTable, "RAZAO_SOCIAL_FORNECEDOR")->clear();
        return;
    }
    auto valor = [&](const char *nome) {
        return fornecedor->fieldByName(QString::fromLatin1(nome))->value();
    };
    // The supplier's data is written before the two refusals below, so the user can see which
    // supplier the message is about.
    campo(MainTable, "RAZAO_SOCIAL_FORNECEDOR")->setValue(valor("razao_social"));
    campo(MainTable, "CGC_FORNECEDOR")->setValue(valor("cgc"));
    campo(MainTable, "TIPO_PESSOA_FORNECEDOR")->setValue(valor("tipo_pessoa"));
    const QVariant entidade = valor("id_entidade");
    // A supplier without an entity skips this test; otherwise any answer other than 1 refuses the
    // exit.
    if (!entidade.isNull() && EntidadeAtiva(entidade.toDouble()) != 1) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                    "Verificar o Cadastro de Entidades! "));
        RecusaSaida(DBEdit2);
    }
    if (valor("situacao").toString() == QLatin1String("B")) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Não é possível realizar esta operação com um fornecedor bloqueado"),
                                 korva::MessageButtons::Ok, tr("Fornecedor bloqueado"));
        RecusaSaida(DBEdit2);
    }
}

// ---- origin -------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::ligaOrigem()
{
    oldOrigem = RG_Origem->itemIndex();
    // The loop ends at the first index without a button, so it follows the number of items in the
    // group. Each item needs its own events because the focus rests on the items; RG_OrigemExit
    // then sorts out moves from one item to another.
    for (int i = 0; QRadioButton *item = RG_Origem->button(i); ++i) {
        korva::events(item).onEnter = [this](QObject *s) { RG_OrigemEnter(s); };
        korva::events(item).onExit = [this](QObject *s) {
            if (!DevolvendoFoco())
                RG_OrigemExit(s);
        };
    }
}

// Keeps the choice in force as the focus arrives, so that RG_OrigemClick can restore it when the
// user answers no to the deletion.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(QObject *)
{
    oldOrigem = RG_Origem->itemIndex();
}

// Adjusts only what is visible, from the group's value, and writes nothing to the title. That
// makes it fit to run when a title opens, after a click and again after a choice is undone.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(QObject *)
{
    const QString valor = RG_Origem->value();
    // Origins M, T and A have the invoice tab and its label; for any other value, an empty one
    // included, both are hidden.
    const bool comNota = valor == QLatin1String("M") || valor == QLatin1String("T")
                         || valor == QLatin1String("A");
    Label32->setVisible(comNota);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), comNota);
    // The title window and MainTable are tested before the field is read, so the order of the
    // operands matters. Without either, the title counts as having no exchange contract.
    const bool semCambio = !F_Titulo_Pagar || !MainTable
                           || campo(&F_Titulo_Pagar->Q_TituloPagar, "CONTRATO_CAMBIO")->asFloat() == 0;
    // The contract fields need origin T and CONTRATO_CAMBIO at 0: with T and 0 they show, with T
    // and 15 they stay hidden.
    const bool contrato = valor == QLatin1String("T") && semCambio;
    for (QWidget *w : {static_cast<QWidget *>(Label41), static_cast<QWidget *>(DBEdit18),
                       static_cast<QWidget *>(B_Contrato)})
        w->setVisible(contrato);
    const bool documento = valor == QLatin1String("C");
    for (QWidget *w : {static_cast<QWidget *>(lblDocumento), static_cast<QWidget *>(dbdtDocumento),
                       static_cast<QWidget *>(b_Matricula)})
        w->setVisible(documento);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(QObject *)
{
    // Applies a new origin to the title: visibility first, then which fields are enabled, then the
    // local company. Last, if the origin takes no invoices but some are linked, it asks whether to
    // unlink them, and either does so or puts the old origin back.
    if (!MainTable || !MainTable->isActive())
        return;
    RG_OrigemChange(RG_Origem);
    const int indice = RG_Origem->itemIndex();
    const int aba6 = PageControl1->indexOf(TabSheet6);
    // Only the first item writes ORIGEM itself, which matters further down because
    // LocalCobrancaUsuario reads that field. The default also takes index -1, when no item is
    // chosen.
    switch (indice) {
    case 0:
        PageControl1->setTabVisible(aba6, true);
        DBEdit20->setEnabled(false);
        if (editando(MainTable))
            campo(MainTable, "ORIGEM")->setValue(QStringLiteral("M"));
        break;
    case 1:
    case 2:
        PageControl1->setTabVisible(aba6, true);
        DBEdit20->setEnabled(false);
        break;
    default:
        PageControl1->setTabVisible(aba6, false);
        DBEdit20->setEnabled(true);
        break;
    }
    // For a stored title the replication setting overrides what the switch decided about the
    // company field. With replication on it is locked for every origin, with it off it is open for
    // every origin; a title in Insert keeps the switch's result.
    if (MainTable->state() == korva::DataSetState::Edit) {
        const bool replicacao = ValorConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
        DBEdit20->setEnabled(!replicacao);
        b_Empresa->setEnabled(!replicacao);
        korva::setReadOnly(DBEdit20, replicacao);
    }
    // Painted only now, after the last change to the enabled state, so that the colours agree with
    // it.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit2), static_cast<QWidget *>(DBEdit20)})
        Pagar::pinta(w, w->isEnabled() ? Pagar::Cor::Window : Pagar::Cor::BtnFace);
    LocalCobrancaUsuario();

    korva::Query &notas = paginaNotaEntrada()->Q_NotaEntrada;
    // Items 0 to 2 may keep their invoices, and -1 passes the same test. Only a later item with at
    // least one invoice loaded reaches the question.
    if (indice <= 2 || !notas.isActive() || notas.isEmpty())
        return;
    if (korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("As notas relacionadas ao título serão excluidas!") + QLatin1Char('\r')
                                     + tr("Confirma a exclusão?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes) {
        // A remembered index of -1 means there was no earlier choice to restore. RG_OrigemChange
        // is then called so that tabs and fields match the value the group ends up with.
        if (oldOrigem >= 0)
            RG_Origem->choose(oldOrigem);
        RG_OrigemChange(RG_Origem);
        RG_Origem->update();
        foca(RG_Origem);
        return;
    }
    // Both statements commit together, before the title itself is saved; the title's row then
    // takes the stored link and row version, keeping what the user changed in it.
    const QVariant chave = chaveTitulo();
    // Stays null when the update finds no row, as with a title not yet stored; the code after the
    // transaction relies on that.
    QVariant versao;
    {
        // The commit is the last step inside the scope, so an exception from the lock, the update
        // or the delete leaves the block without reaching it.
        korva::TransactionScope escopo(*MainTable->connection());
        // Only while the stored title is still the one this window read: the version taken
        // afterwards must not cover another clerk's change.
        if (MainTable->state() != korva::DataSetState::Insert)
            korva::RowVersion::lockUnchanged(*MainTable->connection(),
                                             QStringLiteral("korva_fin.titulo_pagar"),
                                             QStringLiteral("sequencial_titulo_pagar"), chave,
                                             MainTable->storedValue(korva::RowVersion::field()));
        // In PostgreSQL an update gives the row a new xmin. It is returned here because the
        // version read when the title was opened no longer matches, and saving the title with it
        // would look like a conflict with another user.
        auto desliga = Pagar::consulta(
            {QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar SET sequencial_nota_entrada = NULL"),
             QStringLiteral(" WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
             QStringLiteral(" RETURNING CAST(xmin AS text) versao_registro")},
            {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave}});
        if (!desliga->isEmpty())
            versao = desliga->fieldByName(QStringLiteral("versao_registro"))->value();
        korva::Query vencimentos;
        // The due dates are removed by title, not by invoice, so one statement covers all the
        // invoices linked to it.
        Pagar::prepara(vencimentos, "Q_ExcluiVencimentosNota",
                       {QStringLiteral("DELETE FROM /*PRG #4044*/ korva_mat.vencimentos_nota"),
                        QStringLiteral(" WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR")});
        vencimentos.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        vencimentos.execute();
        escopo.commit();
    }
    // A new title has no stored row to refresh, so its link is cleared as an ordinary field. For a
    // stored title the link and the version are replaced together, and only if the update really
    // returned a version.
    if (MainTable->state() == korva::DataSetState::Insert)
        campo(MainTable, "SEQUENCIAL_NOTA_ENTRADA")->clear();
    else if (!versao.isNull())
        MainTable->setStoredRow({{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QVariant()},
                                 {QStringLiteral("VERSAO_REGISTRO"), versao}});
    // Reloaded after the commit, so the invoice page shows the state now in the database.
    paginaNotaEntrada()->ReabreNotas(chave);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(QObject *)
{
    // Moving between the items is no exit of the origin.
    if (QWidget *foco = QApplication::focusWidget(); foco && RG_Origem->isAncestorOf(foco))
        return;
    // These are the conditions under which RG_OrigemChange shows the contract field: origin T and
    // no exchange contract. In other cases the focus goes wherever the user sent it.
    if (RG_Origem->value() != QLatin1String("T") || !F_Titulo_Pagar
        || campo(&F_Titulo_Pagar->Q_TituloPagar, "CONTRATO_CAMBIO")->asFloat() != 0)
        return;
    foca(DBEdit18);
}
