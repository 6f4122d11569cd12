#pragma once

#include "C_Pesquisa.h"

#include "ui_U_PesquisaGlobal.h"

#include <QVariantList>

// The oldest lookup dialog: the caller writes the whole statement, which filters with the
// parameter :WordSearch; the dialog only fills it from the typed text and the search mode.
class TF_PesquisaGlobal : public TF_PesquisaBase, public Ui::TF_PesquisaGlobal
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QObject *owner);

    // The value of column ResultField (1-based) of the row the user chose; Null on cancel.
    QVariant Open();
    // A column (1-based) of the row chosen last.
    QVariant GetResults(int index) const;

    QVariantList Results; // every column of the row chosen last

protected slots:
    virtual void B_PesquisaClick(QObject *sender);
    void FormShow(QObject *sender);
    void Pesquisar1Click(QObject *sender);
    void Pesquisar2Click(QObject *sender);
    void DBGrid1TitleClick(int column);

private:
    void poePalavra();
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
