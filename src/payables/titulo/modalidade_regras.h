#pragma once

#include "platform/db/decimal.h"
#include "platform/ui/dialogs.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace korva {
class DataSet;
} // namespace korva

// The rules of a payment-modality row of a payable title, on the row's data set and without a
// window: the checks before a row is posted (in the system's order, with the normalisations
// they write into the row on the way) and the payee's CPF or CNPJ check. The detail window
// shows the refusal and aborts the post.
namespace Pagar {

struct RecusaModalidade
{
    enum class Foco { Nenhum, ValorPagFor, ListaPagFor };
    korva::MessageKind tipo = korva::MessageKind::Warning;
    QString texto;
    Foco foco = Foco::Nenhum;
};

// What the checks read besides the row.
struct ContextoModalidade
{
    QString leiautePagfor;      // the modality window's leiaute_pagfor
    bool validarCnpjCpf = false; // configuration "validar_cnpj_cpf" is 1
    // The title's values.
    QVariant valorLiquido, valor, valorAberto, valorAtualizado;
    // Runs the slip-field grid's write-back into the row (when the modality window exists).
    std::function<void()> setaCamposBoleto;
    // Reopens the totals and returns VALOR_TOTAL - VALOR_MODALIDADE_BAIXADA.
    std::function<korva::Decimal()> totalNaoBaixado;
};

// Round(value x 10^decimals) / 10^decimals, half to even, on the value's decimal digits.
korva::Decimal ArredondaValor(int decimais, const korva::Decimal &valor);
korva::Decimal ArredondaValor(int decimais, const QVariant &valor);

// The payee's CPF or CNPJ, when the setting asks for it and a payee is given.
std::optional<RecusaModalidade> ValidaFavorecido(const korva::DataSet &m, bool validarCnpjCpf);

// The ten checks before a modality row is posted, in order; the first refusal ends them.
std::optional<RecusaModalidade> ChecaModalidade(korva::DataSet &m, const ContextoModalidade &c);

} // namespace Pagar
