#pragma once

#include <QObject>
#include <QString>

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Custo;
namespace korva {
class DataSet;
}

namespace Pagar {

// The "Distribuição Financeira" tab of the payable-title window: the permission to change the
// distribution, the list's buttons and menu, the checks before a line is stored or deleted, the
// totals, the lines rebuilt from the title's entry invoice and the lines imported from an
// apportionment table. The window makes one and keeps it; it owns the line editor.
class AbaCusto : public QObject
{
    Q_OBJECT

public:
    explicit AbaCusto(TF_Titulo_Pagar_Detalhe &janela);

    TF_Titulo_Pagar_Detalhe_Custo *editor() const { return editor_; }

    // Kind 0 add, 1 alter, 2 delete: returns when the user may, else shows why and aborts.
    bool PermiteAlterarDistribuicao(int tipo);
    // Rebuilds the lines of a title made from an entry invoice from the invoice's distribution.
    void GeraCustoTituloPagar();
    // Reads the totals of the stored lines again; "A Distribuir" shows the title's value while
    // there is none.
    void ReabreTotais();

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Edit2Exit();

private:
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

    TF_Titulo_Pagar_Detalhe &janela_;
    TF_Titulo_Pagar_Detalhe_Custo *editor_ = nullptr;
    bool geraPendente_ = false;
};

} // namespace Pagar
