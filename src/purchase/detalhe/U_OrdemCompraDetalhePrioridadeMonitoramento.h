#pragma once

#include "C_Form5.h"

#include "platform/db/query.h"

#include "ui_U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include <QVariant>

// Asks how urgent a monitoring request is, an observation for the service and, when the order
// has more than one property on offer (session key list 26), which property to monitor.
class TF_OrdemCompraDetalhePrioridadeMonitoramento
    : public TF_Single_Form5,
      public Ui::TF_OrdemCompraDetalhePrioridadeMonitoramento
{
    Q_OBJECT

public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QObject *owner);
    ~TF_OrdemCompraDetalhePrioridadeMonitoramento() override;

    korva::Query Q_Propriedade;
    int vConfirmaSolicitacao = 0;
    int vNovaSolicitacao = 0;

    // "Normal" 0, "Urgente" 1.
    int prioridade() const;
    void setPrioridade(int valor);
    // The key of the chosen property; Null when the list is empty.
    QVariant propriedade() const;

    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;

public slots:
    void btnSolicitarClick(QObject *sender);
};

extern TF_OrdemCompraDetalhePrioridadeMonitoramento *F_OrdemCompraDetalhePrioridadeMonitoramento;
