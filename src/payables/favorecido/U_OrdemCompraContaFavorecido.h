#pragma once

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/events.h"
#include "platform/ui/form.h"

#include "ui_U_OrdemCompraContaFavorecido.h"

#include <QPointer>

#include <functional>

// The payee-account window: edits the new link row of the order detail's payee-account list
// (bound at show through DS_AcertoContasBancarias), offers the owner's usable accounts in a pick
// list and saves the row. The save is one transaction: the list's before-post handler registers
// or reuses the account and, with the update right, writes the bank data back through
// Q_Fornecedor and the person type to the linked account; the link row is written with them or
// nothing is.
class TF_OrdemCompraContaFavorecido : public korva::Form, public Ui::TF_OrdemCompraContaFavorecido
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraContaFavorecido(QObject *owner);

    // The caller's payee-account list, whose current row the window edits; set before the show.
    korva::Query *MainTable = nullptr;
    korva::DataSourceComponent DS_AcertoContasBancarias{this, "DS_AcertoContasBancarias"};
    // The order owner's entity (ID_ENTIDADE_PROPRIETARIO); set before the show.
    double IdEntidadeProprietario = 0;

    // The owner's supplier row, whose six bank columns the list's save writes.
    korva::Query Q_Fornecedor;
    korva::UpdateSql UPD_Fornecedor;

    QPointer<QWidget> FirstTabField;
    std::function<void(bool apagando)> OnCommit;
    std::function<void()> OnCancel;

    // The person type chosen in the group: "J", "F", or empty.
    QString TipoFavorecido() const;
    // The taxpayer label and mask from the person type chosen.
    void AjustaTipoFavorecido();

protected slots:
    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormClose(QObject *sender, korva::CloseAction &action);
    void FormKeyPress(QObject *sender, QChar &key);
    void B_GravaClick(QObject *sender);
    void B_SairClick(QObject *sender);
    void DBEdit3Exit(QObject *sender);
    void DBEdit3KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton12Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void rdgTipoFavorecidoClick(QObject *sender);

private:
    bool editando() const;
    korva::Field *campo(const char *nome) const;
    void cancelaPendente();
};

// The pick list of the owner's accounts (parameter ID_ENTIDADE): the owner's active registered
// accounts, then the owner's supplier bank data once per active account in the supplier's bank
// when no registered account has the supplier's five bank values; rows numbered "Seq" over a
// fixed order.
QString ContasFavorecidoPecuarista();
