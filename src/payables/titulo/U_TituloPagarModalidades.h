#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarModalidades.h"

#include <QPointer>

class TF_Titulo_Pagar_Detalhe_Modalidade;

// The "Modalidade Pagamento" tab of the payable-title window: the title's payment modalities,
// their defaults, the checks before one is posted, the portfolio value they leave, and add,
// modify and delete through the payment-modality window (which it is handed the title and this
// list when it makes it).
class TP_TituloPagarModalidades : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarModalidades
{
    Q_OBJECT

public:
    TP_TituloPagarModalidades(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_Titulo_Modalidade;
    korva::DataSourceComponent DS_Titulo_Modalidade{this, "DS_Titulo_Modalidade",
                                                    &Q_Titulo_Modalidade};
    korva::UpdateSql Upd_Titulo_Modalidade;
    korva::Query Q_Total_Modalidade;

    // The window that owns the payment-modality window.
    void defineJanela(QObject *janela) { janela_ = janela; }
    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the title's modalities and their totals again.
    void Reabre(const QVariant &chave);

    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    // The checks before a modality row is posted: a refusal shows its box and aborts silently.
    void Q_Titulo_ModalidadeBeforePost();
    void AdicionaModalidade();
    void ModificaModalidade();
    void ExcluiModalidade();
    // The payment-modality window, made the first time a modality is added, modified or deleted
    // (not with the title: most openings never show it); freed with the title window.
    TF_Titulo_Pagar_Detalhe_Modalidade *janelaModalidade();
    // Reopens the modality list, and its totals when asked, in one batch with what its
    // after-open handler reads.
    void reabreModalidades(bool comTotais);

signals:
    // Whether the title's supplier may change: only while the title has no modality.
    void FornecedorLiberado(bool liberado);

private:
    void defineModalidades();

    QObject *janela_ = nullptr;
    QPointer<TF_Titulo_Pagar_Detalhe_Modalidade> janelaModalidade_;
};
