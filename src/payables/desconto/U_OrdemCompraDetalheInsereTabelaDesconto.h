#pragma once

#include "C_Form5.h"

#include "platform/db/query.h"

#include "ui_U_OrdemCompraDetalheInsereTabelaDesconto.h"

class QLabel;
namespace korva {
class TNumEdit;
}

// Copies the company's discount lines that match four filters (species, weight class,
// typification, carcass quality; 0 = all) into a purchase order that does not have them yet.
// Each line is inserted and committed on its own, so an interrupted copy keeps what it inserted
// and a second run copies only the rest. The window that opens it gives the order and its
// company before showing it.
class TF_OrdemCompraDetalheInsereTabelaDesconto
    : public TF_Single_Form5,
      public Ui::TCF_OrdemCompraDetalheInsereTabelaDesconto
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraDetalheInsereTabelaDesconto(QObject *owner);
    ~TF_OrdemCompraDetalheInsereTabelaDesconto() override;

    korva::Query Q_Empresa;
    korva::Query Q_Consulta;
    double vIdOrdemCompra = 0;
    double vCodigoEmpresa = 0;

    void FormShow(QObject *sender) override;

public slots:
    void nedtEspecieExit(QObject *sender);
    void nedtClassificacaoExit(QObject *sender);
    void nedtTipificacaoExit(QObject *sender);
    void nedtQualidadeExit(QObject *sender);
    void nedtEspecieKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void nedtClassificacaoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void nedtTipificacaoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void nedtQualidadeKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void btnPesquisaEspecieClick(QObject *sender);
    void btnPesquisaClassificacaoClick(QObject *sender);
    void btnPesquisaTipificacaoClick(QObject *sender);
    void btnPesquisaQualidadeClick(QObject *sender);
    void btnConfirmaClick(QObject *sender);

private:
    // The description of the filter's id, "< Todas > " for 0 or less; an unknown id empties it
    // and takes the focus back to the edit.
    void saiFiltro(korva::TNumEdit *edit, QLabel *descricao, const QString &tabela,
                   const QString &chave);
    // The search list; a chosen id goes into the edit and its exit runs.
    void pesquisa(korva::TNumEdit *edit, QWidget *botao, const QString &sql,
                  void (TF_OrdemCompraDetalheInsereTabelaDesconto::*saida)(QObject *));
};

extern TF_OrdemCompraDetalheInsereTabelaDesconto *F_OrdemCompraDetalheInsereTabelaDesconto;
