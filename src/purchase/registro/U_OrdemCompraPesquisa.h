#pragma once

#include "C_Pesquisa5.h"

#include "platform/db/query.h"

#include "ui_U_OrdemCompraPesquisa.h"

class TF_OrdemCompra;

// Reloads the register's orders with other criteria than Localiza: order number, assessor,
// species, the order's owner or the supplier of a producer invoice, a date range on one of four
// dates and any subset of the six states. It only sets the parameters of the register's order
// statement and opens it; it keeps its values while the register lives.
class TF_OrdemCompraPesquisa : public TF_Pesquisa5, public Ui::TF_OrdemCompraPesquisa
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraPesquisa(QObject *owner);

    // Entity keys of the assessor typed and of the owner or invoice supplier typed last.
    double assessor = 0;
    double proprietario = 0;

    korva::Query Q_Entidade;
    korva::Query Q_EspecieGado;
    korva::Query Q_Tipo_Entidade;

protected slots:
    void FormShow(QObject *sender) override;
    void Localizar1Click(QObject *sender) override;
    void SpeedButton1Click(QObject *sender);
    void SpeedButton2Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void SpeedButton4Click(QObject *sender);
    void NumEdit4Exit(QObject *sender);
    void NumEdit5Exit(QObject *sender);
    void NumEdit1Exit(QObject *sender);
    void NumEdit4KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void NumEdit5KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void NumEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void CheckBox7Click(QObject *sender);

private:
    TF_OrdemCompra *registro() const;
    void carregaEspecies();
    double tipoEntidade(const char *tipo);
    // Algorithm of the lookup buttons: the shared search dialog over the entities of a type.
    void pesquisaEntidade(korva::TNumEdit *campo, const char *tipo);
    // Validation of a code field on leaving it; `outro` is the other owner field (nullptr for
    // the assessor).
    void validaCodigo(korva::TNumEdit *campo, QLabel *nome, const char *tipo, double &chave,
                      korva::TNumEdit *outro, QAbstractButton *botaoOutro);
};
