#pragma once

#include "U_TituloPagarPagina.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_TituloPagarCusto.h"

class TF_Titulo_Pagar_Detalhe_Custo;

// The "Distribuição Financeira" tab of the payable-title window: the title's cost lines and
// their totals, the permission to change the distribution, the list's buttons and menu, the
// checks before a line is stored or deleted, the lines rebuilt from the title's entry invoice
// and the lines imported from an apportionment table. It owns the line editor.
class TP_TituloPagarCusto : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarCusto
{
    Q_OBJECT

public:
    TP_TituloPagarCusto(QWidget *aba, ITituloPagarDetalhe &titulo);

    korva::Query Q_Custo_Titulo_Pagar;
    korva::UpdateSql Upd_Custo_Titulo_Pagar;
    korva::DataSourceComponent DS_Custo_Titulo_Pagar{this, "DS_Custo_Titulo_Pagar",
                                                     &Q_Custo_Titulo_Pagar};
    korva::Query Q_Total_Custo;
    korva::DataSourceComponent DS_Total_Custo{this, "DS_Total_Custo", &Q_Total_Custo};

    // Makes the line editor, owned by the window (its creation, as the window's).
    void criaEditor(QObject *janela);
    TF_Titulo_Pagar_Detalhe_Custo *editor() const { return editor_; }

    std::vector<korva::Query *> leiturasAbertura(const QVariant &chave) override;
    // Reads the title's lines again.
    void Reabre(const QVariant &chave);

    // Kind 0 add, 1 alter, 2 delete: returns when the user may, else shows why and aborts.
    bool PermiteAlterarDistribuicao(int tipo);
    // Rebuilds the lines of a title made from an entry invoice from the invoice's distribution.
    void GeraCustoTituloPagar();
    // Reads the totals of the stored lines again; "A Distribuir" shows the title's value while
    // there is none.
    void ReabreTotais();
    void ReabreTotais(const QVariant &chave);

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Edit2Exit();

signals:
    // The rebuild from the entry invoice is about to store the title: the value being typed
    // must be left first.
    void GeracaoCustoIniciada();

private:
    void defineConsultas();
    void ligaEventos();
    void AfterInsert(korva::DataSet &linhas);
    void BeforePost(korva::DataSet &linhas);
    void AfterPost(korva::DataSet &linhas);
    void BeforeDelete(korva::DataSet &linhas);
    // The lines of an entry-invoice title are kept by the invoice (see the refusal's text).
    bool bloqueadoPelaNota();
    void recusaPelaNota();
    bool valorAlterado() const;
    // The line's rebuild waits for the end of a save of the lines that is under way.
    void geraAposGravar();

    TF_Titulo_Pagar_Detalhe_Custo *editor_ = nullptr;
    bool geraPendente_ = false;
};
