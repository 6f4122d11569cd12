// The payable-title detail window's values: the net value and the updated value of the title as
// its charges are left, the currency of the title with its exchange-closing panel and quotation.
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

korva::Field *campo(korva::DataSet *ds, const char *nome)
{
    return ds->fieldByName(QString::fromLatin1(nome));
}

double numero(korva::DataSet *ds, const char *nome)
{
    return campo(ds, nome)->asFloat();
}

QDate dataDe(korva::DataSet *ds, const char *nome)
{
    const korva::Field *f = campo(ds, nome);
    return f->isNull() ? QDate() : f->asDateTime().date();
}

// a × b on the values' decimal forms: 100 × 4.8 is 480, not 479.99999999999994.
double vezes(double a, double b)
{
    return (korva::Decimal::fromDouble(a) * korva::Decimal::fromDouble(b)).toDouble();
}

void foca(QWidget *controle)
{
    if (korva::canFocus(controle))
        korva::setFocus(controle);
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

// ---- fine, interest and discount exits ----------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(QObject *)
{
    if (editando(MainTable) && numero(MainTable, "JUROS_MULTA") > 0)
        campo(MainTable, "MULTA")
            ->setValue(PercentualDoValor(numero(MainTable, "JUROS_MULTA"), numero(MainTable, "VALOR")));
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(QObject *)
{
    if (!MainTable || !MainTable->isActive())
        return;
    const QDate vencimento = dataDe(MainTable, "DATA_VENCIMENTO");
    const QDate limite = dataDe(MainTable, "DATA_DESCONTO");
    if (vencimento.isValid() && limite.isValid() && vencimento < limite) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que "
                                    "a Data de Vencimento do Título!"));
        if (editando(MainTable))
            campo(MainTable, "DATA_DESCONTO")->clear();
        foca(DBDateEdit4);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(QObject *)
{
    if (!editando(MainTable))
        return;
    if (numero(MainTable, "JUROS_MORA") > 0)
        campo(MainTable, "MORA_DIARIA")
            ->setValue(PercentualDoValor(numero(MainTable, "JUROS_MORA"), numero(MainTable, "VALOR")));
    if (numero(MainTable, "MORA_DIARIA") != 0 && numero(MainTable, "VALOR_JUROS") != 0)
        campo(MainTable, "VALOR_JUROS")->setValue(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(QObject *)
{
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(QObject *)
{
    if (!editando(MainTable))
        return;
    if (numero(MainTable, "VALOR_JUROS") != 0 && numero(MainTable, "MORA_DIARIA") != 0) {
        campo(MainTable, "MORA_DIARIA")->setValue(0);
        campo(MainTable, "JUROS_MORA")->setValue(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(QObject *)
{
    if (!editando(MainTable))
        return;
    if (numero(MainTable, "DESCONTO_DIARIO") > 0 && numero(MainTable, "DESCONTO") > 0) {
        campo(MainTable, "DESCONTO")->setValue(0);
        campo(MainTable, "DATA_DESCONTO")->clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(QObject *)
{
    if (!editando(MainTable))
        return;
    if (numero(MainTable, "DESCONTO") != 0) {
        DBDateEdit4->setEnabled(true);
        DBComboBox1->setEnabled(true);
        Pagar::pinta(DBComboBox1, Pagar::Cor::Window);
        foca(DBComboBox1);
        if (numero(MainTable, "DESCONTO_DIARIO") != 0)
            campo(MainTable, "DESCONTO_DIARIO")->setValue(0);
    } else {
        campo(MainTable, "DATA_DESCONTO")->clear();
        DBDateEdit4->setEnabled(false);
        DBComboBox1->setEnabled(false);
        Pagar::pinta(DBComboBox1, Pagar::Cor::Menu);
        foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(QObject *)
{
    if (!editando(MainTable))
        return;
    if (numero(MainTable, "DESCONTO") != 0) {
        DBDateEdit4->setEnabled(true);
        foca(DBDateEdit4);
        if (numero(MainTable, "DESCONTO_DIARIO") != 0)
            campo(MainTable, "DESCONTO_DIARIO")->setValue(0);
    } else {
        campo(MainTable, "DATA_DESCONTO")->clear();
        DBDateEdit4->setEnabled(false);
        foca(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(QObject *)
{
    if (editando(MainTable) && numero(MainTable, "TAXA_BOLETO") != 0)
        Calcula_Valor_Liquido();
}

// ---- value and currency exits -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(QObject *)
{
    if (!MainTable || !MainTable->isActive())
        return;
    GeraCustoTituloPagar();
    dbMultaPercExit(dbMultaPerc);
    dbMoraPercExit(dbMoraPerc);
    ValoresTituloNovo();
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

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(QObject *)
{
    if (!MainTable || !MainTable->isActive())
        return;
    if (editando(MainTable)) {
        const QString codigo = DBEdit4->text().trimmed();
        if (!codigo.isEmpty()) {
            campo(MainTable, "DESCRICAO_INDICE")
                ->setValue(BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_INDICE"), {}, codigo));
        } else {
            korva::dialogs().message(korva::MessageKind::Warning, tr("Moeda Inválida"));
            foca(DBEdit4);
        }
        const QString formato = campo(MainTable, "VALOR")->displayFormat();
        for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            campo(MainTable, nome)->setDisplayFormat(formato);
    }
    const QVariant indice = campo(MainTable, "CODIGO_INDICE")->value();
    const QVariant nacional = ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira = ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    const bool outra = !indice.isNull() && indice.toDouble() != nacional.toDouble();
    const bool cotacao = outra && (estrangeira.isNull() || indice.toDouble() != estrangeira.toDouble());
    if (cotacao && editando(MainTable)) {
        auto dia = Pagar::consulta(
            {QStringLiteral("SELECT /*PRG #4044*/ to_char(current_date, 'DD/MM/YYYY') || ' - ' ||"),
             QStringLiteral("       replace(to_char(korva_fin.valor_indice(CAST(:INDICE AS numeric),"),
             QStringLiteral("           CAST(current_date AS timestamp)), 'FM9990.000'), '.', ',') cotacao_dia")},
            {{QStringLiteral("INDICE"), indice}});
        campo(MainTable, "COTACAO_DIA")->setValue(dia->fieldByName(QStringLiteral("cotacao_dia"))->value());
    }
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);
    VerificaMoedaNacional();
    paginaHistorico()->MudaMoeda(outra, indice);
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
