#pragma once

#include <QObject>

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
namespace korva {
class DataSet;
class PopupMenu;
} // namespace korva

namespace Pagar {

// The "Ocorrências" tab of the payable-title window and the two cancellation histories: adding
// and deleting occurrences (the title is read again afterwards, since some types change it on
// the server), the checks before one is stored or deleted, the remark viewer and the lists'
// columns. The window makes one and keeps it; it owns the occurrence editor.
class AbaOcorrencias : public QObject
{
    Q_OBJECT

public:
    explicit AbaOcorrencias(TF_Titulo_Pagar_Detalhe &janela);

    TF_Titulo_Pagar_Detalhe_Ocorrencia *editor() const { return editor_; }
    korva::PopupMenu *menu() const { return menu_; }

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    // A click on the remark column shows the whole remark (its first 250 characters).
    void DBGrid4CellClick();

private:
    void AfterInsert(korva::DataSet &ocorrencias);
    void BeforePost(korva::DataSet &ocorrencias);
    void BeforeDelete(korva::DataSet &ocorrencias);
    void focaCodigo();

    TF_Titulo_Pagar_Detalhe &janela_;
    TF_Titulo_Pagar_Detalhe_Ocorrencia *editor_ = nullptr;
    korva::PopupMenu *menu_ = nullptr;
};

} // namespace Pagar
