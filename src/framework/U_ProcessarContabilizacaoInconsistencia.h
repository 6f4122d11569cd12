#pragma once

#include "C_Form5.h"

#include "ui_U_ProcessarContabilizacaoInconsistencia.h"

#include <memory>

#include "platform/ui/data/data_source_component.h"

namespace korva {
class Query;
class Report;
class ReportLabel;
} // namespace korva

// The inconsistencies of a failed accounting posting of the session, listed by the error
// window, with their printed report "Relação Inconsistências Contabilização" (the whole error
// description of each row).
class TF_ProcessarContabilizacaoInconsistencia
    : public TF_Single_Form5,
      public Ui::TF_ProcessarContabilizacaoInconsistencia
{
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QObject *owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    std::unique_ptr<korva::Query> Q_Inconsistencia;
    std::unique_ptr<korva::DataSourceComponent> DS_Inconsistencia;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    // The printed list over Q_Inconsistencia.
    std::unique_ptr<korva::Report> Relatorio;
    korva::ReportLabel *pplbEmpresa = nullptr;
    korva::ReportLabel *pplbPeriodo = nullptr;

protected:
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;

    void RelatorioBeforePrint();

private:
    void criaRelatorio();

protected slots:
    void B_ImprimeClick(QObject *sender);
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;
