/*
 * Lists the rows of one table in a grid and passes new, change and delete to the record window
 * F_RegistroExemplo, which works on the same query, Q_Lista. The constructor sets up the SQL;
 * FormCreate then creates the record window and opens the list, and the handlers need both. After
 * the record window returns from a new record, the list is closed and read again.
 */
#include "U_CadastroExemplo.h"

#include "U_RegistroExemplo.h"

TF_CadastroExemplo *F_CadastroExemplo = nullptr;

TF_CadastroExemplo::TF_CadastroExemplo(QObject *owner) : TF_Consult_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_CadastroExemplo &>(*this), Panel_Client);
    Q_Lista.setName("Q_Lista");
    Q_Lista.setDatabaseName("Data_Base");
    Q_Lista.sql().setLines({"select id, nome, valor from korva.teste_cadastro order by id"});
    U_Lista.insertSql().setLines({"insert into korva.teste_cadastro (nome, valor)",
                                  " values (:nome, :valor)"});
    U_Lista.modifySql().setLines({"update korva.teste_cadastro set nome = :nome, valor = :valor",
                                  " where id = :OLD_id"});
    U_Lista.deleteSql().setLines({"delete from korva.teste_cadastro where id = :OLD_id"});
    Q_Lista.setUpdateObject(&U_Lista);
    Q_Lista.setCachedUpdates(true);
    // With "#,##0.00" a stored 1234.5 shows as 1.234,50 in the Valor column.
    Grade->setColumns({{"nome", tr("Nome"), 160}, {"valor", tr("Valor"), 80, "#,##0.00"}});
}

void TF_CadastroExemplo::FormCreate(QObject *sender)
{
    TF_Consult_Form5::FormCreate(sender);
    korva::createForm(F_RegistroExemplo, this); // created once, shown for each row
    Q_Lista.open();
}

void TF_CadastroExemplo::B_LocalizaClick(QObject *sender)
{
    TF_Consult_Form5::B_LocalizaClick(sender);
    Q_Lista.close(); // new rows get their keys from the table: read them again
    Q_Lista.open();
}

void TF_CadastroExemplo::B_NovoClick(QObject *)
{
    F_RegistroExemplo->NovoRegistro(Q_Lista);
    B_LocalizaClick(B_Localiza);
}

void TF_CadastroExemplo::GradeDblClick(QObject *)
{
    // An empty list has no current row to edit, so a double click on it does nothing.
    if (!Q_Lista.isEmpty())
        F_RegistroExemplo->AlteraRegistro(Q_Lista);
}

void TF_CadastroExemplo::B_ExcluiClick(QObject *)
{
    if (!Q_Lista.isEmpty())
        F_RegistroExemplo->ExcluiRegistro(Q_Lista, true, korva::ModalResult::Yes);
}
