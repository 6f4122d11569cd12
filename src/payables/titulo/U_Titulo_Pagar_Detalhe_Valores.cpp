// The payable-title detail window's values: the net value and the updated value of the title
// (which the "Documento" page asks for as its charges are left) and a new title's converted values.
#include "U_Titulo_Pagar_Detalhe.h"

#include "U_TituloPagarHistorico.h"
#include "consultas_pagar.h"
#include "titulo_pagar_documento.h"
#include "titulo_pagar_encargos.h"

#include "clock.h"
#include "funcoes_globais.h"

#include "platform/db/decimal.h"
#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_combo_box.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"

#include <QFrame>
#include <QLabel>

namespace {

bool editando(const korva::DataSet *ds)
{
    return ds && (ds->state() == korva::DataSetState::Edit
                  || ds->state() == korva::DataSetState::Insert);
}

using Pagar::campo;
using Pagar::dataDe;
using Pagar::numero;

// a × b on the values' decimal forms: 100 × 4.8 is 480, not 479.99999999999994.
double vezes(double a, double b)
{
    return (korva::Decimal::fromDouble(a) * korva::Decimal::fromDouble(b)).toDouble();
}

} // namespace

// ---- net value and updated value ---------------------------------------------------------------

double TF_Titulo_Pagar_Detalhe::CalculaValorComEncargos()
{
    korva::Query *t = MainTable;
    EncargosTitulo e;
    e.valor = numero(t, "VALOR");
    e.abatimento = numero(t, "ABATIMENTO");
    e.dataVencimentoOriginal = dataDe(t, "DATA_VENCIMENTO_ORIGINAL");
    e.multa = numero(t, "MULTA");
    e.moraDiaria = numero(t, "MORA_DIARIA");
    e.valorJuros = numero(t, "VALOR_JUROS");
    e.desconto = numero(t, "DESCONTO");
    e.tipoDesconto = campo(t, "DESC_TIPO_DESCONTO")->asString();
    e.dataDesconto = dataDe(t, "DATA_DESCONTO");
    e.descontoDiario = numero(t, "DESCONTO_DIARIO");
    e.taxaBoleto = numero(t, "TAXA_BOLETO");
    e.baixado = !campo(t, "DATA_BAIXA")->isNull();
    return ::CalculaValorComEncargos(e, korva::Clock::now().date());
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    if (!MainTable || !MainTable->isActive())
        return;
    Pagar::reabre(Q_ValorAtualizado, QStringLiteral("sequencial_titulo_pagar"), chaveTitulo());
    if (!editando(MainTable))
        return;
    campo(MainTable, "VALOR_ATUALIZADO")
        ->setValue(Q_ValorAtualizado.isEmpty()
                       ? QVariant()
                       : Q_ValorAtualizado.fieldByName(QStringLiteral("valor_atualizado"))->value());
    campo(MainTable, "VALOR_LIQUIDO")->setValue(CalculaValorComEncargos());
    // Both figures are the window's own and never stored: a change of them is no change of the
    // user's (the close asks nothing for them).
    for (const char *nome : {"VALOR_ATUALIZADO", "VALOR_LIQUIDO"})
        MainTable->setStoredValue(QString::fromLatin1(nome), campo(MainTable, nome)->value());
    // "Em Aberto" of a title without payments shows the updated value just computed.
    atualizaEmAberto();
}

// A new title's converted and updated values, from its value and currency.
void TF_Titulo_Pagar_Detalhe::ValoresTituloNovo()
{
    if (MainTable->state() != korva::DataSetState::Insert)
        return;
    Q_Cotacao.close();
    Q_Cotacao.open();
    const double valor = numero(MainTable, "VALOR");
    const QVariant indice = campo(MainTable, "CODIGO_INDICE")->value();
    const double q = ValorIndiceData(indice);
    const bool nacional = !indice.isNull()
                          && indice.toDouble() == ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    campo(MainTable, "VALOR_TOTAL")->setValue(nacional ? vezes(valor, q) : valor);
    campo(MainTable, "VALOR_TITULO")->setValue(nacional ? valor : vezes(valor, q));
    campo(MainTable, "VALOR_ATUALIZADO")->setValue(vezes(valor, q));
    campo(MainTable, "VALOR_ABERTO")->setValue(valor);
    for (const char *nome : {"VALOR_CAMBIO", "COTACAO_HOJE"})
        campo(MainTable, nome)->setValue(Q_Cotacao.isEmpty() ? 0.0 : numero(&Q_Cotacao, nome));
}

// ---- currencies ---------------------------------------------------------------------------------

double TF_Titulo_Pagar_Detalhe::ValorIndiceData(const QVariant &indice)
{
    auto q = Pagar::consulta(
        {QStringLiteral("SELECT korva_fin.valor_indice(CAST(:INDICE AS numeric), CAST(current_date AS timestamp)) valor")},
        {{QStringLiteral("INDICE"), indice}});
    // No row: 1. A rate the server does not have: 0.
    return q->isEmpty() ? 1.0 : q->fieldByName(QStringLiteral("valor"))->asFloat();
}

void TF_Titulo_Pagar_Detalhe::antecipaLeiturasValores(const QVariant &chave)
{
    if (MainTable && MainTable->isActive()
        && campo(MainTable, "ORIGEM")->asString() == QLatin1String("M"))
        LeiturasDaAcao::antecipa(sqlLocalCobranca(),
                                 {{QStringLiteral("codigo_empresa"),
                                   campo(MainTable, "CODIGO_EMPRESA")->value()}});
}
