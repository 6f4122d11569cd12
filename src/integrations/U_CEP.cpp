/*
 * Looks postal codes up through a remote service and completes the local city and postal-code
 * tables with the answer. Pesquisa shows the window, where B_LocalizaClick fills the list CDS from
 * an address search; after OK the chosen row's code goes to Consulta, which asks the service
 * again, fills Dados and calls SincronizaTabelas. Both kinds of lookup get their proxy from
 * Servico, so the host and the authentication value are read from the database at each call. Dados
 * is the shared state: SincronizaTabelas works on what Consulta put there and writes the city's
 * key back into it.
 */
#include "U_CEP.h"

#include "funcoes_globais.h"
#include "user_error.h"

#include "banking/text_alignment.h"
#include "platform/db/database.h"
#include "platform/db/transaction_scope.h"
#include "platform/net/soap_value.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"
#include "soap/WS_CEP.h"

#include <QLineEdit>

#include <limits>

#include <pwd.h>
#include <unistd.h>

TF_CEP *F_CEP = nullptr;

namespace {

// Filters are typed in upper case, as the service stores its addresses.
void maiusculas(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        // Returning early when nothing changes matters, because setText also clears the field's
        // undo history. setText does not emit textEdited, so the handler does not call itself.
        if (maiusculo == texto)
            return;
        // setText moves the cursor to the end; without putting it back, a letter typed in the
        // middle would send the next one to the end.
        const int cursor = edit->cursorPosition();
        edit->setText(maiusculo);
        edit->setCursorPosition(cursor);
    });
}

// "-" before the sixth character ("12345678" -> "12345-678"); a shorter text gets it at its end.
QString comHifen(const QString &cep)
{
    QString s = cep;
    // The minimum keeps the position inside the text, since QString pads with spaces when
    // inserting past the end: "123" gives "123-" and an empty text gives "-".
    s.insert(qMin<qsizetype>(5, s.size()), QLatin1Char('-'));
    return s;
}

// Nil and any type other than text both come back as an empty string, so callers cannot tell them
// from a field that is really empty.
QString texto(const korva::soap::Contract &c, const char *campo)
{
    const korva::soap::Value &v = c.get(QString::fromLatin1(campo));
    if (const auto *s = std::get_if<QString>(&v))
        return *s;
    return QString(); // nil
}

// The reference points into a contract owned by the array, so the array has to outlive it.
const korva::soap::Contract &item(const korva::soap::Array &lista, int i)
{
    const auto *c = std::get_if<std::unique_ptr<korva::soap::Contract>>(&lista.at(i));
    if (!c || !*c)
        throw korva::soap::SoapError(QStringLiteral("CepStructArray: item %1 is nil").arg(i));
    return **c;
}

// The workstation process's user: the database server cannot tell it.
QString usuarioSistema()
{
    // getpwuid returns storage that a later call may overwrite, so the name is copied into a
    // QString at once. Without a password entry the USER variable is used, which may be empty.
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

TF_CEP::TF_CEP(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_CEP &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::ScreenCenter);
    korva::setPopupMenu(cxGrid1, PopupMenu1);
    for (QLineEdit *e : {edtUf, edtMunic, edtEnd, edtBairro})
        maiusculas(e);
    // No bounds: the service decides what a limit means.
    spnLimite->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spnLimite->setValue(30);

    CDS.setName(QStringLiteral("CDS"));
    CDS.setDatabaseName(QStringLiteral("Data_Base"));
    // This query only gives the list its column names, types and sizes; 1 = 0 lets no row through,
    // and B_LocalizaClick appends the rows. Cep has nine characters to hold the dash.
    CDS.sql().setLines({QStringLiteral("select cast(null as varchar(9)) as \"Cep\","),
                        QStringLiteral("       cast(null as varchar(100)) as \"Endereco\","),
                        QStringLiteral("       cast(null as varchar(100)) as \"Bairro\","),
                        QStringLiteral("       cast(null as varchar(100)) as \"Municipio\","),
                        QStringLiteral("       cast(null as varchar(2)) as \"Uf\""),
                        QStringLiteral(" where 1 = 0")});
    Upd_CDS.insertSql().setLines({QStringLiteral("/* lista em memória */")});
    Upd_CDS.modifySql().setLines({QStringLiteral("/* lista em memória */")});
    Upd_CDS.deleteSql().setLines({QStringLiteral("/* lista em memória */")});
    CDS.setUpdateObject(&Upd_CDS);
    CDS.setCachedUpdates(true);
    // The first text of each column must match an alias of the CDS query above.
    cxGrid1->setColumns({{"Cep", tr("CEP"), 80},
                         {"Endereco", tr("Endereco"), 230},
                         {"Bairro", tr("Bairro"), 130},
                         {"Municipio", tr("Municipio"), 130},
                         {"Uf", tr("UF"), 40}});

    Q_CEP.setName(QStringLiteral("Q_CEP"));
    Q_CEP.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Cidade.setName(QStringLiteral("Q_Cidade"));
    Q_Cidade.setDatabaseName(QStringLiteral("Data_Base"));
}

TF_CEP::~TF_CEP() = default;

void TF_CEP::setTempos(int conexaoMs, int totalMs)
{
    conexaoMs_ = conexaoMs;
    totalMs_ = totalMs;
}

void TF_CEP::Inicializa()
{
    // A fresh record also sets IDCidade back to 0, so no field of an earlier lookup survives into
    // the next one.
    Dados = TDadosCEP{};
}

QString TF_CEP::InformacaoSessao()
{
    // A unix-socket connection has no address; "[local]" is how the server itself names it.
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // Each address needs its coalesce: in SQL, joining text with a null gives null, and one
    // missing address would blank the whole line.
    q.sql().setLines(
        {QStringLiteral("select 'SR:' || coalesce(host(inet_server_addr()), '[local]')"),
         QStringLiteral("    || ' CL:' || coalesce(host(inet_client_addr()), '[local]')"),
         QStringLiteral("    || ' DB:' || current_database()"),
         QStringLiteral("    || ' U:' || cast(:usuario_so as text)"),
         QStringLiteral("    || ' UC:' || session_user as info")});
    q.paramByName(QStringLiteral("usuario_so")).setAsString(usuarioSistema());
    q.open();
    if (q.isEmpty())
        return QString();
    return q.fieldByName(QStringLiteral("info"))->asString();
}

std::unique_ptr<korva::soap::IPXTCep> TF_CEP::Servico(QString &hashAut)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({QStringLiteral("select url, korva_mat.senha_integracao_api(id_integracao_api) senha"),
                      QStringLiteral("  from korva_mat.integracao_api"),
                      QStringLiteral(" where upper(nome) = upper(:nome)"),
                      QStringLiteral(" order by id_integracao_api limit 1")});
    // The name is compared without regard to case, and the lowest id wins when several rows share
    // it.
    q.paramByName(QStringLiteral("nome")).setAsString(QString::fromLatin1(NomeIntegracao));
    q.open();
    // A missing row and a blank url are treated alike. Trimming serves the test only; the url is
    // passed on as stored.
    const QString host = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("url"))->asString();
    if (host.trimmed().isEmpty())
        throw korva::UserError(tr("Serviço de consulta de CEP não parametrizado (integração %1).")
                                   .arg(QString::fromLatin1(NomeIntegracao)));
    // Set only after the url check, so the caller's variable is untouched when this method raises.
    hashAut = q.fieldByName(QStringLiteral("senha"))->asString();
    auto servico = korva::soap::GetIPXTCep(false, QString(), host);
    servico->setTimeouts(conexaoMs_, totalMs_);
    return servico;
}

int TF_CEP::Consulta(const QString &pCEP)
{
    QString cep = pCEP;
    // "12345-678" becomes "12345678". Only nine characters with a dash in sixth place are changed;
    // other texts go to the service as given.
    if (cep.size() == 9 && cep.at(5) == QLatin1Char('-'))
        cep.remove(5, 1);
    try {
        // Cleared before the service is called, so a failed call leaves no earlier address behind.
        // A failure in SincronizaTabelas comes after Dados is filled, so its contents count only
        // when the result is 0.
        Inicializa();
        QString hashAut;
        const auto servico = Servico(hashAut);
        const auto lista = servico->ConsultaCep(hashAut, cep, InformacaoSessao());
        // A null list and an empty one both mean not found. With several items, only the first is
        // used.
        if (!lista || lista->size() == 0)
            return -1;
        const korva::soap::Contract &primeiro = item(*lista, 0);
        Dados.CodigoMunicipio = texto(primeiro, "cod_munic");
        Dados.CEP = comHifen(texto(primeiro, "cep"));
        Dados.Endereco = texto(primeiro, "endereco");
        Dados.UF = texto(primeiro, "uf");
        Dados.Municipio = texto(primeiro, "nome_munic");
        Dados.Bairro = texto(primeiro, "bairro");
        SincronizaTabelas();
        return 0;
    } catch (...) {
        // Connection, Fault, unreadable reply, missing setting or a refused write: the caller
        // tells the user the lookup failed.
        return 9;
    }
}

// Requires Dados to hold the service's texts. Rows that already exist are left as they are:
// neither the IBGE code of a known city nor the street of a known postal code is updated.
void TF_CEP::SincronizaTabelas()
{
    bool ok = false;
    // The texts are checked before the database is touched, so bad data raises without opening the
    // transaction scope.
    const qlonglong ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&ok);
    if (!ok)
        throw korva::UserError(
            tr("Código IBGE do município inválido: %1").arg(Dados.CodigoMunicipio));
    // korva_fin.cep keeps the eight digits without the dash.
    const QString digitos = korva::SomenteNumeros(Dados.CEP);
    if (digitos.size() != 8)
        throw korva::UserError(tr("CEP inválido: %1").arg(Dados.CEP));

    korva::Database *base = korva::Database::find(QStringLiteral("Data_Base"));
    if (!base)
        throw korva::UserError(tr("Banco de dados Data_Base não encontrado."));
    // The city and the code go in together or not at all: inside the caller's transaction this
    // is a savepoint released at the end, so nothing is committed here.
    korva::TransactionScope escopo(*base);

    Q_Cidade.close();
    // A city is recognised by its state and exact name, not by its IBGE code; with duplicates the
    // lowest key is taken.
    Q_Cidade.sql().setLines({QStringLiteral("select codigo_cidade from korva_fin.cidade"),
                             QStringLiteral(" where uf = :uf and nome = :nome"),
                             QStringLiteral(" order by codigo_cidade")});
    Q_Cidade.paramByName(QStringLiteral("uf")).setAsString(Dados.UF);
    Q_Cidade.paramByName(QStringLiteral("nome")).setAsString(Dados.Municipio);
    Q_Cidade.open();
    if (!Q_Cidade.isEmpty()) {
        Dados.IDCidade = Q_Cidade.fieldByName(QStringLiteral("codigo_cidade"))->asFloat();
    } else {
        Dados.IDCidade = ProximoSequencial(QStringLiteral("korva_fin.sq_cidade"));
        Q_Cidade.close();
        Q_Cidade.sql().setLines(
            {QStringLiteral("insert into korva_fin.cidade (codigo_cidade, nome, uf, codigo_ibge)"),
             QStringLiteral(" values (cast(:id as numeric), :nome, :uf, cast(:ibge as numeric))")});
        // The key is held as a double, and QString::number would write 1234567 as "1.23457e+06".
        // Going through qlonglong keeps all the digits for the cast in the SQL.
        Q_Cidade.paramByName(QStringLiteral("id"))
            .setAsString(QString::number(qlonglong(Dados.IDCidade)));
        Q_Cidade.paramByName(QStringLiteral("nome")).setAsString(Dados.Municipio);
        Q_Cidade.paramByName(QStringLiteral("uf")).setAsString(Dados.UF);
        Q_Cidade.paramByName(QStringLiteral("ibge")).setAsString(QString::number(ibge));
        Q_Cidade.execute();
    }
    Q_Cidade.close();

    Q_CEP.close();
    Q_CEP.sql().setLines({QStringLiteral("select cep from korva_fin.cep where cep = :cep")});
    Q_CEP.paramByName(QStringLiteral("cep")).setAsString(digitos);
    Q_CEP.open();
    const bool existe = !Q_CEP.isEmpty();
    Q_CEP.close();
    // The scope is committed here too, because the city may have just been inserted although the
    // postal code was already present.
    if (existe) {
        escopo.commit();
        return;
    }
    // The database cuts the street to 100 and the district to 60 characters; Dados keeps the full
    // texts.
    Q_CEP.sql().setLines(
        {QStringLiteral("insert into korva_fin.cep (cep, logradouro, codigo_cidade, bairro)"),
         QStringLiteral(" values (:cep, left(:logradouro, 100), cast(:cidade as numeric),"),
         QStringLiteral("         left(:bairro, 60))")});
    Q_CEP.paramByName(QStringLiteral("cep")).setAsString(digitos);
    Q_CEP.paramByName(QStringLiteral("logradouro")).setAsString(Dados.Endereco);
    Q_CEP.paramByName(QStringLiteral("cidade"))
        .setAsString(QString::number(qlonglong(Dados.IDCidade)));
    Q_CEP.paramByName(QStringLiteral("bairro")).setAsString(Dados.Bairro);
    Q_CEP.execute();
    escopo.commit();
}

int TF_CEP::Pesquisa()
{
    if (showModal() != korva::ModalResult::Ok)
        return -2;
    // CDS stays closed until the first search, so its state is tested before its rows. The -1
    // returned here is the same value Consulta gives for a code that was not found.
    if (!CDS.isActive() || CDS.isEmpty())
        return -1; // nothing was chosen: nothing to look up
    return Consulta(CDS.fieldByName(QStringLiteral("Cep"))->asString());
}

void TF_CEP::RecriaCDS()
{
    // Reopening runs the query that yields no rows, so each search starts with an empty list.
    CDS.close();
    CDS.open();
}

void TF_CEP::B_LocalizaClick(QObject *)
{
    QString hashAut;
    const auto servico = Servico(hashAut);
    const auto lista =
        servico->ConsultaEndereco(hashAut, edtEnd->text(), edtBairro->text(), edtMunic->text(),
                                  edtUf->text(), spnLimite->value(), InformacaoSessao());
    // The list is emptied only after the service has answered, so a failed search leaves the
    // earlier results on screen.
    RecriaCDS();
    // The grid is detached while rows are added, and both ways out of the loop attach it again; a
    // missed call would leave it frozen.
    CDS.disableControls();
    try {
        for (int i = 0; lista && i < lista->size(); ++i) {
            const korva::soap::Contract &c = item(*lista, i);
            CDS.append();
            // Stored with the dash for display; Consulta takes it out again when the row is
            // chosen.
            CDS.fieldByName(QStringLiteral("Cep"))->setAsString(comHifen(texto(c, "cep")));
            CDS.fieldByName(QStringLiteral("Endereco"))->setAsString(texto(c, "endereco"));
            CDS.fieldByName(QStringLiteral("Bairro"))->setAsString(texto(c, "bairro"));
            CDS.fieldByName(QStringLiteral("Municipio"))->setAsString(texto(c, "nome_munic"));
            CDS.fieldByName(QStringLiteral("Uf"))->setAsString(texto(c, "uf"));
            CDS.post();
        }
        // Appending leaves the last row current, and Pesquisa reads the current row, so the list
        // goes back to its start.
        CDS.first();
    } catch (...) {
        CDS.enableControls();
        throw;
    }
    CDS.enableControls();
    korva::setFocus(cxGrid1);
}

void TF_CEP::B_OKClick(QObject *)
{
    // The modal result is what showModal returns to Pesquisa, which then looks up the current row.
    setModalResult(korva::ModalResult::Ok);
}

void TF_CEP::B_CancelaClick(QObject *)
{
    setModalResult(korva::ModalResult::Cancel);
}

void TF_CEP::cxGrid1DBTableView1DblClick(QObject *sender)
{
    B_OKClick(sender);
}

void TF_CEP::Pesquisar1Click(QObject *sender)
{
    B_LocalizaClick(sender);
}

void TF_CEP::OK1Click(QObject *sender)
{
    B_OKClick(sender);
}

void TF_CEP::Cancela1Click(QObject *sender)
{
    B_CancelaClick(sender);
}
