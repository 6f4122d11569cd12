#pragma once

#include "C_EntryGrid2.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_Titulo_Pagar.h"

#include <QString>

#include <vector>

namespace korva {
class DataSet;
}

// "Título a Pagar": the payable-title register. This module never shows it: the order detail
// window creates it hidden to hold the title data set (Q_TituloPagar) that the title's detail
// window edits, with the handlers that give a new title its defaults, check it before a save
// and complete it afterwards. It creates the detail window and releases it with itself.
class TF_Titulo_Pagar : public TF_EntryGrid2, public Ui::TF_Titulo_Pagar
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar(QObject *owner);

    korva::Query Q_TituloPagar;
    korva::UpdateSql UpdateSQL1;
    korva::DataSourceComponent DS_TituloPagar{this, "DS_TituloPagar", &Q_TituloPagar};
    korva::Query Q_Empresa;
    korva::DataSourceComponent DS_Empresa{this, "DS_Empresa", &Q_Empresa};
    korva::Query Q_BloqueiaAlteracaoTitulo;
    korva::Query Q_Ocorrencias;
    korva::Query Q_ValidaEmpresa;

    // Set by the order detail window before it inserts the title of an advance.
    bool titulo = false;
    // The register statement as loaded, put back before each search.
    QString sql_titulo_pagar;
    QString v_origem;
    bool vCapitalGiro = false;

    // Whether the issue date of the data set's row may be typed: a new row of origin "D" while
    // loose titles may be issued some days back.
    bool habilitarDataEmissao(korva::DataSet &dados) const;
    // How many days back a loose title may be issued (0: none).
    static int DiasEmissaoTituloAvulso();
    // False, after its message, when a typed issue date lies outside the allowed days.
    bool ValidaDataEmissao(korva::DataSet &dados);
    // TIPO_DESCONTO from the sign shown ("%" is a percentage, anything else a value).
    void AjustaTipoDesconto();
    // Whether the session user's employee may see other users' titles.
    static bool PodeVisualizarTitulos();
    // Replaces every "=" of the statement lines naming the criterion with "LIKE".
    void AplicaOperadorPesquisa(const QString &criterio);
    // Selects the company of the search (0: "<Todas>").
    void SelecionaEmpresa(double codigo);

public slots:
    void B_PesquisaClick(QObject *sender);

protected:
    void FormCreate(QObject *sender) override;
    void FormDestroy(QObject *sender) override;
    void B_AlteraClick(QObject *sender) override;

private:
    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarBeforePost();
    // The reads of the save's checks, their values bound, for one batch.
    std::vector<korva::Query *> leiturasDaGravacao();
    void Q_TituloPagarAfterPost();
    // The origin selector of the detail window after an edit or a save.
    void AjustaOrigem();
};

extern TF_Titulo_Pagar *F_Titulo_Pagar;
