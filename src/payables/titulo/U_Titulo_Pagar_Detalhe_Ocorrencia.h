#pragma once

#include "C_DetailGrid2.h"

#include "platform/db/query.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/data/edit_mask.h"

#include "ui_U_Titulo_Pagar_Detalhe_Ocorrencia.h"

// "Detalhes Ocorrências": records one occurrence of a payable title (the title window's list of
// occurrences, taken as its MainTable). The occurrence type decides the complement: a date, a
// text prefilled from the title's numbers, or none. The complement edit is not bound: what it
// shows (without the mask's literals) is copied into COMPLEMENTO at every change.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2,
                                           public Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(QObject *owner);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    korva::DataSourceComponent DS_Ocorrencia{this, "DS_Ocorrencia"};
    // The title row (its numbers prefill a text complement); given by the title window.
    korva::Query *Titulo = nullptr;

    // "!99/99/0000;0;" for a date complement, empty for none.
    void defineMascara(const QString &mascara);
    const korva::EditMask &mascara() const { return mascara_; }

protected:
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;

protected slots:
    void DBEdit1Exit(QObject *sender);
    void DBEdit1KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void b_ocorrenciaClick(QObject *sender);

private:
    void MaskEdit1Change(const QString &texto);
    QString semLiterais(const QString &texto) const;
    bool editando() const;

    korva::EditMask mascara_;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia;

// The refusal of an occurrence type the user may not use ("oocorrencia" as the system writes it).
QString TextoSemPermissaoOcorrencia(const QString &descricao);
