#pragma once

#include "C_RFaturamentoEntradaReciboRelatorio.h"

#include "platform/db/query.h"

namespace korva {
class DataSet;
} // namespace korva

// The two-copy receipt of one advance: the company block of each copy from the company row, the
// amount and its words from the advance, the declaration's rancher from the order row. It reads
// the current rows of the three data sets it is given when it prints, so the caller builds it
// for the advance it wants and keeps the data sets open until it is freed.
class TF_RAdiantamentoRecibo : public TCF_RFaturamentoEntradaReciboRelatorio
{
public:
    // adiantamento: the advance list ("Valor" current); empresa: the company row (CODIGO_EMPRESA,
    // RAZAO_SOCIAL, UF, "Filial", "Endereço", CIDADE, FAX, CGC, INSCRICAO_ESTADUAL); ordem: the
    // order row ("Pecuarista", RG_INSCRICAO, UF, "Propriedade Rural", "Cidade", CPF_CNPJ,
    // "Emissão").
    TF_RAdiantamentoRecibo(korva::DataSet &adiantamento, korva::DataSet &empresa,
                           korva::DataSet &ordem);

    // The advance's amount in words, upper case, in parentheses.
    QString ValorExtenso() const;

private:
    void liga(const QString &nome, korva::DataSet *dados, const QString &campo);
    void LoadLogoTipo();

    korva::DataSet &adiantamento_;
    korva::DataSet &empresa_;
    korva::DataSet &ordem_;
    // One row, so the detail band (the second copy) prints once whatever the advance list holds.
    korva::Query umaLinha_;
    bool logoCarregado_ = false;
};
