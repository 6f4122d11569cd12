#pragma once

#include "C_DetailGrid5.h"

#include "platform/ui/data/data_source_component.h"

#include "ui_U_TabelaDescontoDetalhe.h"

// Edits one discount line: the keys (species, weight class, typification, carcass quality) only
// while the line is new, the percentage always. Opened on the caller's list of lines, whose
// update object writes the row; from a purchase order it changes one line's percentage.
class TF_TabelaDescontoDetalhe : public TF_DetailGrid5, public Ui::TCF_TabelaDescontoDetalhe
{
    Q_OBJECT

public:
    explicit TF_TabelaDescontoDetalhe(QObject *owner);
    ~TF_TabelaDescontoDetalhe() override;

    // The caller's line, bound at show.
    korva::DataSourceComponent DS_MainTable{this, "DS_MainTable"};
    // The line's company, read at show; the weight-class search lists its classes.
    int vCodigoEmpresa = 0;

    // The four keys and their searches editable together; the focus goes to the species when
    // they are, to the percentage when they are not.
    void HabilitaChavesTabelaDesconto(bool habilita);

    // A percentage outside 0 to 100 is refused with a message and the focus on it.
    void Grava() override;

protected:
    void FormShow(QObject *sender) override;
    void B_NovoClick(QObject *sender) override;

protected slots:
    void edtEspecieExit(QObject *sender);
    void edtClassificacaoExit(QObject *sender);
    void edtTipificacaoExit(QObject *sender);
    void edtQualidadeExit(QObject *sender);
    void edtEspecieKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void edtClassificacaoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void edtTipificacaoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void edtQualidadeKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void btnEspecieClick(QObject *sender);
    void btnClassificacaoClick(QObject *sender);
    void btnTipificacaoClick(QObject *sender);
    void btnQualidadeClick(QObject *sender);

private:
    bool editando() const;
    // Species, typification and quality: the description of the typed id, or the id and its
    // description cleared and the focus back when there is none.
    void saiChave(QWidget *edit, const char *campoId, const char *campoDescricao,
                  const QString &tabela, const QString &chave);
    void pesquisa(QWidget *botao, const char *campoId, const QString &sql,
                  void (TF_TabelaDescontoDetalhe::*saida)(QObject *), QWidget *edit);
};

extern TF_TabelaDescontoDetalhe *F_TabelaDescontoDetalhe;
