#pragma once

#include "U_Relatorio_Default.h"

namespace korva {
class DBGrid;
} // namespace korva

// The older listing: the visible columns of a data grid, each title with its title's alignment
// and each value with its column's.
class TF_Listagem : public TF_Relatorio_Default
{
public:
    TF_Listagem();

    korva::ReportBand *ColumnHeaderBand1 = nullptr;
    korva::ReportBand *DetailBand1 = nullptr;

    void CriaRelatorio(korva::DBGrid *grade);
};

extern TF_Listagem *F_Listagem;
