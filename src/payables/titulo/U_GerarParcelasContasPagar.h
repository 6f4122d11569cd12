#pragma once

#include "C_Form.h"

#include "platform/ui/data/data_source_component.h"

#include "ui_U_GerarParcelasContasPagar.h"

#include <QDate>
#include <QString>

class TF_Titulo_Pagar_Detalhe;

// "Gerar Parcelas Contas Pagar": turns the saved title open in the detail window into N further
// titles, each a copy with its own number, due date and value and the source's cost lines
// scaled to it. Every instalment is inserted with its cost lines and committed on its own, so
// a generation that stops keeps the whole instalments made before. The detail window prepares
// it, shows it and afterwards reopens the register on v_new_sequencial.
class TF_GerarParcelasContasPagar : public TF_Single_Form, public Ui::TF_GerarParcelasContasPagar
{
    Q_OBJECT

public:
    explicit TF_GerarParcelasContasPagar(QObject *owner);
    ~TF_GerarParcelasContasPagar() override;

    // The register's title row, for the source's value.
    korva::DataSourceComponent DS_TituloPagar{this, "DS_TituloPagar"};

    // Key of the last instalment inserted; 0 at show and when a generation ends by a refusal
    // or a failure.
    double v_new_sequencial = 0;
    // The number given to the instalment being made.
    QString v_numero_titulo;

    // The date mode: 0 "Data Fixa", 1 "Dia Fixo", 2 "Projeção Dias"; setting it runs its click.
    int modoData() const;
    void setModoData(int modo);
    // The origin of the new titles: 0 the source's, 1 forecasts ("P").
    int origemEscolhida() const;

    // Copies the source title's cost lines to the new title, scaled to the value `valor`. Runs
    // in the caller's transaction scope.
    void CopiaRateioCusto(double valor, double novo, double fonte);

public slots:
    void B_OKClick(QObject *sender);
    void Edit1Exit(QObject *sender);
    void AdrockRadioGroup1Click(QObject *sender);
    void cxRadioGroup1Click(QObject *sender);
    void EditEmpresaLocalExit(QObject *sender);
    void EditEmpresaLocalKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void B_LocalClick(QObject *sender);

protected:
    void FormShow(QObject *sender) override;

private:
    TF_Titulo_Pagar_Detalhe *detalhe() const;
};

extern TF_GerarParcelasContasPagar *F_GerarParcelasContasPagar;

// A date typed in a masked "dd/mm/yyyy" edit (invalid when empty or not a date), and back.
QDate DataDoCampo(const QLineEdit *edit);
void PoeDataNoCampo(QLineEdit *edit, const QDate &data);
