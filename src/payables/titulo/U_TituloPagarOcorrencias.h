#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarOcorrencias.h"

class TF_Titulo_Pagar_Detalhe_Ocorrencia;
namespace korva {
class PopupMenu;
}

// The "Ocorrências" tab of the payable-title window: the title's occurrences, adding and
// deleting them (the title is read again afterwards, since some types change it on the server),
// the checks before one is stored or deleted and the remark viewer. It owns the occurrence
// editor.
class TP_TituloPagarOcorrencias : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarOcorrencias
{
    Q_OBJECT

public:
    TP_TituloPagarOcorrencias(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_HistoricoOcorrencia;
    korva::UpdateSql Upd_HistoricoOcorrencia;
    korva::DataSourceComponent DS_HistoricoOcorrencia{this, "DS_HistoricoOcorrencia",
                                                      &Q_HistoricoOcorrencia};

    // Makes the occurrence editor, owned by the window (its creation, as the window's).
    void criaEditor(QObject *janela);
    TF_Titulo_Pagar_Detalhe_Ocorrencia *editor() const { return editor_; }
    korva::PopupMenu *menu() const { return menu_; }

    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the title's occurrences again.
    void Reabre(const QVariant &chave);

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    // A click on the remark column shows the whole remark (its first 250 characters).
    void DBGrid4CellClick();

private:
    void defineConsultas();
    void AfterInsert(korva::DataSet &ocorrencias);
    void BeforePost(korva::DataSet &ocorrencias);
    void BeforeDelete(korva::DataSet &ocorrencias);
    void focaCodigo();

    // The window that owns the editor and the viewer.
    QObject *janela_ = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia *editor_ = nullptr;
    korva::PopupMenu *menu_ = nullptr;
};
