#pragma once

#include "C_Consult_Form5.h"
#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"
#include "C_Filter.h"
#include "C_Filter5.h"
#include "C_Form.h"
#include "C_Form5.h"

#include "ui_campos.h"
#include "ui_exemplo_cadastro.h"
#include "ui_exemplo_detalhe.h"

#include "platform/db/data_source.h"

#include <memory>

// Example windows on each base, written the way the module's windows are: the base's frame,
// their own fields in the client area, the base's handlers called first.

class TF_ExemploAntigo : public TF_Single_Form, public Ui::TF_Campos
{
    Q_OBJECT
public:
    explicit TF_ExemploAntigo(QObject *owner);
    int shows = 0;
protected:
    void FormShow(QObject *sender) override;
};

class TF_ExemploSimples : public TF_Single_Form5, public Ui::TF_Campos
{
    Q_OBJECT
public:
    explicit TF_ExemploSimples(QObject *owner);
    bool created = false;
protected:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
};

class TF_ExemploConsulta : public TF_Consult_Form5, public Ui::TF_Campos
{
    Q_OBJECT
public:
    explicit TF_ExemploConsulta(QObject *owner);
    QString pesquisado;
protected:
    void B_LocalizaClick(QObject *sender) override;
};

// The older dialog records which button was pressed, since both return Cancel.
class TF_ExemploFiltro : public TFilter, public Ui::TF_Campos
{
    Q_OBJECT
public:
    explicit TF_ExemploFiltro(QObject *owner);
    bool OK = false;
protected:
    void B_OKClick(QObject *sender) override;
    void B_CancelaClick(QObject *sender) override;
};

class TF_ExemploFiltro5 : public TFilter5, public Ui::TF_Campos
{
    Q_OBJECT
public:
    explicit TF_ExemploFiltro5(QObject *owner);
    QString nome; // the name as the edit wrote it when it lost the focus
};

// A record window on the caller's query of korva.teste_registro: two data-aware edits, a memo
// and a grid; the before-post handler refuses a negative value, the after-insert handler sets
// the key.
class TF_ExemploDetalhe : public TF_DetailGrid5, public Ui::TF_ExemploDetalhe
{
    Q_OBJECT
public:
    explicit TF_ExemploDetalhe(QObject *owner);
    void liga(korva::Query &query); // binds the edits and the handlers to the caller's query
    std::unique_ptr<korva::DataSource> DS_Registro;
    int shows = 0;
    int saidasNome = 0;
protected:
    void FormShow(QObject *sender) override;
};

extern TF_ExemploDetalhe *F_ExemploDetalhe;

// A register of korva.teste_cadastro: rows with a value of at least :MINIMO (set before the
// base's show), written through the update object; a data grid on the base's DS_MainTable,
// ordered by its column titles.
class TF_ExemploCadastro : public TF_EntryGrid5, public Ui::TF_ExemploCadastro
{
    Q_OBJECT
public:
    explicit TF_ExemploCadastro(QObject *owner);
    double minimo = 1;
    int novos = 0;
    int alteracoes = 0;
protected:
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_AlteraClick(QObject *sender) override;

protected slots:
    // Named in the design (exemplo_cadastro.ui).
    void GradeTitleClick(int coluna);
};

extern TF_ExemploCadastro *F_ExemploCadastro;
