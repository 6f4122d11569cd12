#pragma once

#include "platform/db/data_type.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/form.h"

#include "ui_U_FiltroGlobal2.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace korva {
class DataSet;
} // namespace korva

// Makes `lista` the in-memory criteria list that the dialog edits and the register keeps between
// filters: no row read, comment-only update statements so posts and deletes stay in the cache.
void PreparaListaCriterios(korva::Query &lista, korva::UpdateSql &atualizacao, const QString &nome);

// The criteria filter of the register windows: one criterion per panel (a field of the
// register's query, an operator, one or two values, the connector to the row above). On OK the
// criteria are written after the statement's "/* Clausula WHERE */" marker, the statement's
// ordering part is kept, the result is test-run and the register's query reopens. Every value
// reaches the database as a bound parameter. A criterion that fails (an invalid date, one the
// database refuses) is reported and the dialog stays open with the rows as typed.
class TF_FiltroGlobal2 : public korva::Form, public Ui::TF_FiltroGlobal2
{
    Q_OBJECT

public:
    explicit TF_FiltroGlobal2(QObject *owner);

    // The criteria, in memory only (the update statements are comments); the design's controls
    // show DS_Criterio.
    const std::unique_ptr<korva::Query> Q_Criterio = std::make_unique<korva::Query>();
    const std::unique_ptr<korva::UpdateSql> Upd_Criterio = std::make_unique<korva::UpdateSql>();
    korva::DataSourceComponent DS_Criterio{this, "DS_Criterio", Q_Criterio.get()};
    const std::unique_ptr<korva::Query> QryTeste = std::make_unique<korva::Query>();

    // True when the last Filtro changed the register's statement.
    bool OK = false;

    // Shows the dialog for the register's query; after OK its statement carries the criteria
    // and it is open again. Errors of that reopening propagate, with the previous statement and
    // parameter values restored and reopened first.
    void Filtro(korva::Query &tabela);
    // Test-runs the criteria prepared by OK on the given query, without reading a row.
    bool TestaFiltro(korva::Query &teste);

    // One criterion value bound to the statement.
    struct Vinculo
    {
        QString nome;
        QVariant valor;
        korva::DataType tipo = korva::DataType::String;
    };
    // What OK prepared: the statement's lines up to and with the criteria (the ordering part
    // apart) and the values to bind.
    const QStringList &linhasFiltro() const { return linhasFiltro_; }
    const QStringList &linhasOrdem() const { return linhasOrdem_; }
    const std::vector<Vinculo> &vinculos() const { return vinculos_; }

protected slots:
    // Named in the design (U_FiltroGlobal2.ui).
    virtual void B_OK1Click(QObject *sender);
    virtual void B_Cancela1Click(QObject *sender);
    void DBComboBox2Change(QObject *sender);
    // A value's edit locks itself when it is entered or clicked and the operator takes no such
    // value.
    void DBEdit1Click(QObject *sender);
    void DBEdit2Click(QObject *sender);

protected:
    // An event of Q_Criterio, a data set (set in the constructor).
    void Q_CriterioAfterInsert(korva::DataSet &dataSet);

private:
    // Rewrites the register's lines with the criteria; false after an invalid date (shown).
    bool montaFiltro();
    void aplicaParametros(korva::Query &query) const;
    QString operadorAtual() const;

    std::vector<korva::Param> ParametersValues; // the register's parameters when Filtro began
    QString CampoDefault;
    korva::Query *tabela_ = nullptr;
    QStringList linhasFiltro_;
    QStringList linhasOrdem_;
    bool temCriterios_ = false;
    std::vector<Vinculo> vinculos_;
};
