#pragma once

#include "C_Pesquisa.h"

#include "ui_U_PesquisaGlobal5.h"

#include <QVariantMap>

// The newest lookup dialog: the caller's statement, a search by column, operator and case, and
// title ordering. A search that finds exactly one row returns it at once.
class TF_PesquisaGlobal5 : public TF_PesquisaBase, public Ui::TF_PesquisaGlobal5
{
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QObject *owner);

    // The value of column ResultField (1-based) of the row the user chose; Null on cancel.
    // DefaultField and DefaultOperator (1-based) preselect the column and the operator; a
    // non-empty OrderField orders the list by that column until a title is clicked.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField = {});
    // The same with values bound to the statement's parameters (name without the colon), kept
    // through every search and ordering of the dialog; no value is written into the SQL.
    QVariant Open(const QString &SQL, const QVariantMap &Valores, int ResultField,
                  int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField = {});

protected slots:
    virtual void B_LocalizaClick(QObject *sender);
    void FormShow(QObject *sender);
    void Word_SearchChange(QObject *sender);
    void Localizar1Click(QObject *sender);
    void Pesquisar1Click(QObject *sender);
    void DBGrid1TitleClick(int column);

protected:
    void QueryAfterOpen(korva::DataSet &dataSet);

private:
    bool focaPalavra_ = false;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
