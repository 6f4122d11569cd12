#pragma once

#include "C_DetailGrid2.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar_Detalhe_Custo.h"

#include <QVariant>

#include <functional>

// "Distribuição Financeira": edits one cost line of a payable title (the title window's list of
// lines, taken as its MainTable). The title window hands it the title row it reads the company
// from and its totals of the lines. With the unified chart of accounts the budget code is the
// number of a ledger account, and the account's cost objects decide the line's cost object.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2, public Ui::TCF_Titulo_Pagar_Detalhe_Custo
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(QObject *owner);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    korva::DataSourceComponent DS_Custo{this, "DS_Custo"};
    korva::DataSourceComponent DS_Total_Custo{this, "DS_Total_Custo"};
    // The ledger account of the budget code looked up last (see verifica_conta_contabil).
    korva::Query Q_ContaContabil;

    // Given by the title window before the editor opens.
    korva::Query *Titulo = nullptr;
    std::function<void()> ReabreTotais;

    int plano_contas_unificado = 0;

    // Looks the budget code's ledger account up (of the title's company or of the company it is
    // a branch of) and fills, locks or clears the line's cost object by the account's rules.
    void verifica_conta_contabil(const QVariant &codigoEmpenho);
    // What the last lookup found: the account takes cost objects, how many it lists, its key.
    int possuiCentroCusto() const;
    int possuiObjetoCusto() const;
    QVariant codigoContaContabil() const;
    // The title's company.
    QVariant empresaTitulo() const;

    // The budget codes a line may use (:codigo_empresa; restricted to :codigo_empenho when
    // `porCodigo`), as the search lists them.
    static QStringList sqlEmpenhos(bool unificado, bool porCodigo);

protected:
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, korva::CloseAction &action) override;
    void B_GravaClick(QObject *sender) override;

protected slots:
    void DBEdit3Exit(QObject *sender);
    void DBEdit2Exit(QObject *sender);
    void DBEdit4Exit(QObject *sender);
    void DBEdit3KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBEdit2KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void DBEdit4KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void b_empenhoClick(QObject *sender);
    void b_objetoClick(QObject *sender);
    void btn_historicoClick(QObject *sender);

private:
    bool editando() const;
    void poeEmEdicao();
    QVariant campo(const char *nome) const;
    // The cost objects of the user the line may take (:codigo_empenho, :codigo_empresa and, with
    // many account objects, :codigo_conta_contabil; restricted to :codigo_objeto_custo when
    // `porCodigo`).
    QStringList sqlObjetos(bool porCodigo) const;
    void mostraContaContabil();
};

extern TF_Titulo_Pagar_Detalhe_Custo *F_Titulo_Pagar_Detalhe_Custo;
