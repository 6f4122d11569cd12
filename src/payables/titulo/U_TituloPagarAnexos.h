#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarAnexos.h"

class TF_Titulo_Pagar_Detalhe_Anexos;
namespace korva {
class PopupMenu;
class SpeedButton;
} // namespace korva

// The "Anexos" tab of the payable-title window: the title's stored files, their editor (made on
// first use) and the opening of a stored file.
class TP_TituloPagarAnexos : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarAnexos
{
    Q_OBJECT

public:
    TP_TituloPagarAnexos(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_TituloPagarAnexos;
    korva::UpdateSql UPD_TituloPagarAnexos;
    korva::DataSourceComponent DS_TituloPagarAnexos{this, "DS_TituloPagarAnexos",
                                                    &Q_TituloPagarAnexos};

    // The tab's buttons and menu, made in code after the design's (hidden) "Anexar".
    korva::SpeedButton *btnAdicionaAnexo = nullptr;
    korva::SpeedButton *btnModificaAnexo = nullptr;
    korva::SpeedButton *btnExcluiAnexo = nullptr;
    korva::PopupMenu *PopupMenuAnexos = nullptr;
    // The attachment editor, made on first use and owned by the window.
    TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos *editorAnexos();

    // The window that owns the editor.
    void defineJanela(QObject *janela) { janela_ = janela; }
    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the title's attachments again.
    void Reabre(const QVariant &chave);
    // The tab shown: adding is possible, modifying and deleting while there are attachments.
    void EntraNaAba();

    void Q_TituloPagarAnexosAfterOpen();
    void Q_TituloPagarAnexosAfterInsert();
    void Q_TituloPagarAnexosBeforePost();
    void Q_TituloPagarAnexosAfterPost();
    void btnAdicionaAnexoClick(QObject *sender);
    void btnModificaAnexoClick(QObject *sender);
    void btnExcluiAnexoClick(QObject *sender);
    // Opens the stored file of the current attachment.
    void AbreAnexoTitulo();

private:
    void defineAnexos();
    QObject *janela_ = nullptr;
};
