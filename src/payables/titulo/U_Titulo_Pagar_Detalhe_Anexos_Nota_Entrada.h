#pragma once

#include "C_Form.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

// The attachments of an entry invoice and of the titles tied to it (directly, through its
// due-date rows or through a settlement), read-only; a click on a file name opens the file.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada
    : public TF_Single_Form, public Ui::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QObject *owner);

    korva::Query Q_NotaEntradaAnexos;
    korva::DataSourceComponent DS_NotaEntradaAnexos{this, "DS_NotaEntradaAnexos", &Q_NotaEntradaAnexos};

    // Opens the stored file of the current row.
    void AbreArquivo();
};
