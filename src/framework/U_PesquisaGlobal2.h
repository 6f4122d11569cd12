#pragma once

#include "C_Pesquisa.h"

#include "ui_U_PesquisaGlobal2.h"

// The middle lookup dialog: as the newest one, without its ordering argument, its ROWID rules
// and its single-row choice.
class TF_PesquisaGlobal2 : public TF_PesquisaBase, public Ui::TF_PesquisaGlobal2
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QObject *owner);

    // The value of column ResultField (1-based) of the row the user chose; Null on cancel.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

protected slots:
    virtual void B_PesquisaClick(QObject *sender);
    void FormShow(QObject *sender);
    void Localizar1Click(QObject *sender);
    void Pesquisar1Click(QObject *sender);
    void DBGrid1TitleClick(int column);
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
