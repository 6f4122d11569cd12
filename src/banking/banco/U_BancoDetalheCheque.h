#pragma once

#include "C_BancoDetalheCheque.h"

#include "platform/ui/data/data_source_component.h"

namespace korva {
class DataSet;
} // namespace korva

// "Cheque": a mock-up of a cheque in which each printed item is a button opening its line and
// column, with the form's number of lines and width below. Everything is a field of the bank row
// being edited (Banco, the register's row, given by the detail window): the positions reach the
// database with the bank's save. Made for one click of the detail window's "Cheque".
class TF_BancoDetalheCheque : public TCF_BancoDetalheCheque
{
    Q_OBJECT

public:
    explicit TF_BancoDetalheCheque(QObject *owner);

    korva::DataSet *Banco = nullptr;
    korva::DataSourceComponent DS_Banco{this, "DS_Banco"};

public slots:
    void FormShow(QObject *sender) override;
    void B_SairClick(QObject *sender) override;
    void SpeedButton1Click(QObject *sender);
    void SpeedButton2Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void SpeedButton5Click(QObject *sender);
    void Button1Click(QObject *sender);

private:
    // The item's line and column dialog, shown modally and released.
    template <typename Dialogo>
    void abreItem();
};

extern TF_BancoDetalheCheque *F_BancoDetalheCheque;
