/*
 * Builds small example windows on the framework's base forms so that tests can watch the bases at
 * work. Each constructor places a design's fields in the base's Panel_Client and sets the object
 * name; most handlers pass the event to the base and leave a counter, flag or text for a test to
 * read. The record window works on a query handed to it through liga, while the register window
 * sets up its own statements and needs its minimum value before it is shown.
 */
#include "exemplos.h"

#include "user_error.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/control_events.h"

TF_ExemploDetalhe *F_ExemploDetalhe = nullptr;
TF_ExemploCadastro *F_ExemploCadastro = nullptr;

TF_ExemploAntigo::TF_ExemploAntigo(QObject *owner) : TF_Single_Form(owner)
{
    inheritDesign(static_cast<Ui::TF_Campos &>(*this), Panel_Client);
    setObjectName("F_ExemploAntigo");
}

void TF_ExemploAntigo::FormShow(QObject *sender)
{
    TF_Single_Form::FormShow(sender);
    ++shows;
    setActiveControl(E_Nome);
}

TF_ExemploSimples::TF_ExemploSimples(QObject *owner) : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_Campos &>(*this), Panel_Client);
    setObjectName("F_ExemploSimples");
}

void TF_ExemploSimples::FormCreate(QObject *sender)
{
    TF_Single_Form5::FormCreate(sender);
    // True only if the design's fields already exist when the create handler runs.
    created = E_Nome != nullptr;
}

void TF_ExemploSimples::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    setActiveControl(E_Nome);
}

TF_ExemploConsulta::TF_ExemploConsulta(QObject *owner) : TF_Consult_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_Campos &>(*this), Panel_Client);
    setObjectName("F_ExemploConsulta");
}

void TF_ExemploConsulta::B_LocalizaClick(QObject *sender)
{
    TF_Consult_Form5::B_LocalizaClick(sender);
    pesquisado = E_Nome->text();
}

TF_ExemploFiltro::TF_ExemploFiltro(QObject *owner) : TFilter(owner)
{
    inheritDesign(static_cast<Ui::TF_Campos &>(*this), Panel_Client);
    setObjectName("F_ExemploFiltro");
}

void TF_ExemploFiltro::B_OKClick(QObject *sender)
{
    // Set before the base's handler, so the answer is already recorded when that handler acts on
    // the dialog.
    OK = true;
    TFilter::B_OKClick(sender);
}

void TF_ExemploFiltro::B_CancelaClick(QObject *sender)
{
    OK = false;
    TFilter::B_CancelaClick(sender);
}

TF_ExemploFiltro5::TF_ExemploFiltro5(QObject *owner) : TFilter5(owner)
{
    inheritDesign(static_cast<Ui::TF_Campos &>(*this), Panel_Client);
    setObjectName("F_ExemploFiltro5");
    // The text is copied only when the edit loses the focus; text still being typed is not yet in
    // nome.
    korva::events(E_Nome).onExit = [this](QObject *) { nome = E_Nome->text(); };
}

TF_ExemploDetalhe::TF_ExemploDetalhe(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_ExemploDetalhe &>(*this), Panel_Client);
    FirstTabField = E_Nome;
    korva::events(E_Nome).onExit = [this](QObject *) { ++saidasNome; };
}

// The window owns only the data source; the query stays the caller's and must live as long as the
// window uses it. Any beforePost or afterInsert handler the query already had is replaced.
void TF_ExemploDetalhe::liga(korva::Query &query)
{
    DS_Registro = std::make_unique<korva::DataSource>(&query);
    E_Nome->setDataSource(DS_Registro.get());
    E_Nome->setDataField("nome");
    E_Valor->setDataSource(DS_Registro.get());
    E_Valor->setDataField("valor");
    Grade->setDataSource(DS_Registro.get());
    Grade->onTitleClick = [this](int coluna) { CliqueTitulo(Grade, coluna); };
    // Throwing here stops the post: -0.01 is refused, 0 passes.
    query.beforePost = [](korva::DataSet &ds) {
        if (ds.fieldByName("valor")->asFloat() < 0)
            throw korva::UserError("O valor não pode ser negativo.");
    };
    query.afterInsert = [](korva::DataSet &ds) {
        // One counter for the whole process: the first inserted row gets 1001, and the numbers go
        // on across windows and queries.
        static int proximo = 1000;
        ds.fieldByName("id")->setValue(++proximo);
    };
}

void TF_ExemploDetalhe::FormShow(QObject *sender)
{
    TF_DetailGrid5::FormShow(sender);
    ++shows;
}

TF_ExemploCadastro::TF_ExemploCadastro(QObject *owner) : TF_EntryGrid5(owner)
{
    inheritDesign(static_cast<Ui::TF_ExemploCadastro &>(*this), Panel_Client);
    MainTable->sql().setLines(
        {"select * from (select id, nome, valor, data from korva.teste_entrada"
         " where valor >= :MINIMO) t",
         "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"id\""});
    // OLD_id is the key as it was before the edit, so the row is found even if id itself was
    // changed.
    UPD_MainTable->modifySql().setLines(
        {"update korva.teste_entrada set nome = :nome, valor = :valor where id = :OLD_id"});
    UPD_MainTable->insertSql().setLines(
        {"insert into korva.teste_entrada (id, nome, valor) values (:id, :nome, :valor)"});
    UPD_MainTable->deleteSql().setLines({"delete from korva.teste_entrada where id = :OLD_id"});
    Grid = Grade; // the grid of the listing
}

void TF_ExemploCadastro::FormShow(QObject *sender)
{
    // The statement cannot open without this value, so minimo has to be set before the window is
    // shown. With the default of 1, a row of 0.99 stays out.
    MainTable->paramByName("MINIMO").setAsFloat(minimo);
    TF_EntryGrid5::FormShow(sender);
}

void TF_ExemploCadastro::B_NovoClick(QObject *)
{
    // The base's handler is not called, so a click is only counted.
    ++novos;
}

void TF_ExemploCadastro::B_AlteraClick(QObject *sender)
{
    TF_EntryGrid5::B_AlteraClick(sender);
    // Counted after the base's handler returns; an exception from it leaves the count as it was.
    ++alteracoes;
}

void TF_ExemploCadastro::GradeTitleClick(int coluna)
{
    CliqueTitulo(Grade, coluna);
}
