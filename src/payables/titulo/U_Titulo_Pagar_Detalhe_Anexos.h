#pragma once

#include "C_DetailGrid5.h"

#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QString>

// "Título Pagar Detalhe Anexos": edits one attachment of a payable title on the detail
// window's attachment list. The file the user picks is read and stored by the list's
// after-post, inside this window's save transaction.
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5, public Ui::TF_Titulo_Pagar_Detalhe_Anexos
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(QObject *owner);

    korva::DataSourceComponent DS_MainTable{this, "DS_MainTable"};
    // The full path of the file picked while the window is open; empty when none was.
    QString arquivoAnexado;

protected:
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void FormClose(QObject *sender, korva::CloseAction &action) override;

protected slots:
    void B_AnexoClick(QObject *sender);
    void edtArquivoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
};
