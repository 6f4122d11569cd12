#pragma once

#include "platform/db/data_source.h"
#include "platform/ui/form.h"

#include "ui_tf_dados.h"

// A record window with one control of each data-aware kind on DS_Conta, and the lookup list
// on DS_Linha.
class TF_Dados : public korva::Form, public Ui::TF_Dados
{
    Q_OBJECT

public:
    explicit TF_Dados(QObject *owner);

    korva::DataSource DS_Conta;
    korva::DataSource DS_Linha;
};
