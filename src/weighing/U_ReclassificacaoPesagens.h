#pragma once

#include "C_Form5.h"

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

#include "ui_U_ReclassificacaoPesagens.h"

namespace korva {
class DataSet;
enum class CloseAction;
} // namespace korva

// Lists the carcass weighings of a slaughter lot for correcting species, typification and
// quality (of half B too where the company grades halves apart); "Confirmar Alterações"
// rewrites every listed row with its weight class recomputed, together with the animal's
// slaughter record; "Encerrar Lote" closes the lot's weighing. Works on the lot it is given
// when opened, so it needs nothing of the window that opens it.
class TF_ReclassificacaoPesagens : public TF_Single_Form5, public Ui::TF_ReclassificacaoPesagens
{
    Q_OBJECT

public:
    // What the window reads of its lot and of the company's switches.
    struct Lote
    {
        double idLote = 0;
        // The company asks for the dead animals when closing (INFORMAR_ANIMAIS_MORTOS = 1).
        bool informarAnimaisMortos = false;
        // The lot of the current row of the price lines, else of the lots (ID_LOTE_ABATE); the
        // switch from the current row of the company's parameters. Any may be missing, closed
        // or empty.
        static Lote de(const korva::DataSet *precos, const korva::DataSet *lotes,
                       const korva::DataSet *parametros);
    };

    TF_ReclassificacaoPesagens(QObject *owner, const Lote &lote);

    // Grid edits stay in memory (an update object without statements) until confirmed.
    korva::Query Q_Pesagens;
    korva::UpdateSql Upd_Pesagens;
    korva::DataSourceComponent DS_Pesagens{this, "DS_Pesagens", &Q_Pesagens};
    korva::Query Q_Especie;
    korva::Query Q_TipificacaoA;
    korva::Query Q_TipificacaoB;
    korva::Query Q_QualidadeA;
    korva::Query Q_QualidadeB;
    korva::Query Q_Classificacao;
    korva::Query Q_ClassificacaoPesagem;

    void ConfiguraColunasBandaB();
    void AbrePesagensLote();
    void ConfirmaReclassificacao();

    // Column validations: false, with the column's message in ErrorText, for an empty value or
    // one that is not in the column's list.
    bool CXG_PesagensDBTVEspeciePropertiesValidate(const QVariant &valor, QString &ErrorText);
    bool CXG_PesagensDBTVTipificacao_APropertiesValidate(const QVariant &valor, QString &ErrorText);
    bool CXG_PesagensDBTVQualidade_APropertiesValidate(const QVariant &valor, QString &ErrorText);
    bool CXG_PesagensDBTVTipificacao_BPropertiesValidate(const QVariant &valor, QString &ErrorText);
    bool CXG_PesagensDBTVQualidade_BPropertiesValidate(const QVariant &valor, QString &ErrorText);
    bool CXG_PesagensDBTVClassificacaoPropertiesValidate(const QVariant &valor, QString &ErrorText);

    bool bandaBVisivel() const { return bandaB_; }

protected slots:
    void FormShow(QObject *sender) override;
    void FormCloseQuery(QObject *sender, bool &canClose);
    void B_ConfirmaClick(QObject *sender);
    void btnEncerrarLoteClick(QObject *sender);

private:
    double idLote() const { return lote_.idLote; }
    Lote lote_;
    void Q_PesagensAfterOpen(korva::DataSet &ds);
    void Q_PesagensBeforePost(korva::DataSet &ds);
    void montaColunas();

    bool bandaB_ = false;
};

extern TF_ReclassificacaoPesagens *F_ReclassificacaoPesagens;
