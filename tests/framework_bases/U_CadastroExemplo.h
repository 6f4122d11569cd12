#pragma once

#include "C_Consult_Form5.h"

#include "ui_U_CadastroExemplo.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

// A register window: the list of korva.teste_cadastro in a grid, new, change (double click) and
// delete through its record window. Its design binds the grid to DS_Lista and the buttons to
// the handlers below; the constructor holds no wiring.
class TF_CadastroExemplo : public TF_Consult_Form5, public Ui::TF_CadastroExemplo
{
    Q_OBJECT

public:
    explicit TF_CadastroExemplo(QObject *owner);

    korva::Query Q_Lista;
    korva::UpdateSql U_Lista;
    korva::DataSourceComponent DS_Lista{this, "DS_Lista", &Q_Lista};

protected:
    void FormCreate(QObject *sender) override;
    void B_LocalizaClick(QObject *sender) override;

protected slots:
    void B_NovoClick(QObject *sender);
    void B_ExcluiClick(QObject *sender);
    void GradeDblClick(QObject *sender);
};

extern TF_CadastroExemplo *F_CadastroExemplo;
