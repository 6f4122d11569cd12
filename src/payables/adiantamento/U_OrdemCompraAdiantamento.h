#pragma once

#include "C_OrdemCompraAdiantamento.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include <memory>

namespace korva {
class DataSet;
class Report;
} // namespace korva

// The advance editor: edits the current row of the order detail's advance list (bound at show
// through DS_Adiantamento), proposes the owner's registered account of the advance's kind and
// the order's ICMS, offers the owner's accounts in a pick list, can write the payee bank data
// back to the owner's supplier row, and prints the advance sheet. The row is saved by the base
// save, during which the caller's before- and after-post handlers check it and keep the account
// registry; the write-back runs in the same transaction once the row is applied, so a refused
// or failed save changes nothing.
class TF_OrdemCompraAdiantamento : public TCF_OrdemCompraAdiantamento
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraAdiantamento(QObject *owner);
    ~TF_OrdemCompraAdiantamento() override;

    // The caller's advance row, bound at show.
    korva::DataSourceComponent DS_Adiantamento{this, "DS_Adiantamento"};
    // The order the advances belong to (its register row): ID_ENTIDADE_PROPRIETARIO, "Empresa",
    // "Número Ordem Compra" and, for the sheet, the assessor, rancher and property. Set by the
    // caller before it opens the editor.
    korva::DataSet *OrdemCompra = nullptr;

    // The title species the session user may use; its current row is the advance's species
    // when the row is posted.
    korva::Query Q_Especie_Titulo;
    korva::DataSourceComponent DS_Especie_Titulo{this, "DS_Especie_Titulo", &Q_Especie_Titulo};
    // The company's ICMS commitment and the order's ICMS still to advance.
    korva::Query Q_AdiantamentoICMS;
    // The owner's supplier row, whose six bank columns the write-back changes.
    korva::Query Q_Fornecedor;
    korva::UpdateSql UPD_Fornecedor;
    // 1: the account is a leaf ledger account ("Conta Contábil"); read at each show.
    int plano_contas_unificado = 0;

    // The owner's entity, company and order, read from OrdemCompra.
    double idEntidadeProprietario() const;
    double empresaOrdem() const;
    double numeroOrdem() const;

    // The label and edit mask of the taxpayer number from the person-type group.
    void AjustaTipoFavorecido();
    // The advance sheet, built over the advance row, the order and the species list; the
    // caller previews, prints or writes it.
    std::unique_ptr<korva::Report> CriaRelatorioAdiantamento();

protected:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;
    void B_GravaClick(QObject *sender) override;

protected slots:
    void DBEdit3Exit(QObject *sender);
    void DBEdit3KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton12Click(QObject *sender);
    void SpeedButton3Click(QObject *sender);
    void DBEdit6Exit(QObject *sender);
    void DBEdit6KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QObject *sender);
    void DBEdit7Exit(QObject *sender);
    void DBEdit7KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton2Click(QObject *sender);
    void DBComboBox1Exit(QObject *sender);
    void rdgTipoFavorecidoClick(QObject *sender);
    void B_ImprimirClick(QObject *sender);

private:
    bool editando() const;
    korva::Field *campo(const char *nome) const;
    // The species list's row follows the combo box.
    void especieEscolhida(int indice);
    void preencheEspecies();
    // The payee checks of the write-back and the inactive-account check; each refusal shows its
    // message and ends the save silently.
    void verificaAntesDeGravar();
    void pesquisa(QWidget *edit, const QString &sql, const QVariantMap &valores, int resultado,
                  int campoPadrao, int operadorPadrao, const char *campoDestino,
                  void (TF_OrdemCompraAdiantamento::*saida)(QObject *));
    // Supplier bank data and the accounts' person type, inside the save's transaction.
    void AtualizaCadastroFornecedor();
    bool atualizaFornecedor_ = false;
    bool preenchendoEspecies_ = false;
};

extern TF_OrdemCompraAdiantamento *F_OrdemCompraAdiantamento;
