// The payable-title detail window's values: the net value and the updated value of the title
// (which the "Documento" page asks for as its charges are left), a new title's converted values,
// the currency symbols and the captions and places of the payment totals.
#include "U_Titulo_Pagar_Detalhe.h"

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
    if (Q_Baixa.isActive())
        Q_BaixaAfterOpen();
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

QString TF_Titulo_Pagar_Detalhe::CifraMoeda(const QVariant &indice)
{
    return BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("CIFRA_MOEDA"),
                      QStringLiteral("CODIGO_INDICE"), {}, indice)
        .toString();
}

double TF_Titulo_Pagar_Detalhe::ValorIndiceData(const QVariant &indice)
{
    auto q = Pagar::consulta(
        {QStringLiteral("SELECT korva_fin.valor_indice(CAST(:INDICE AS numeric), CAST(current_date AS timestamp)) valor")},
        {{QStringLiteral("INDICE"), indice}});
    // No row: 1. A rate the server does not have: 0.
    return q->isEmpty() ? 1.0 : q->fieldByName(QStringLiteral("valor"))->asFloat();
}

void TF_Titulo_Pagar_Detalhe::PosicionaPaineisMoeda(bool estrangeira)
{
    pCotacao->setVisible(estrangeira);
    pMoedaEstrangeira->setVisible(estrangeira);
    const int altura = pTotais ? pTotais->height() : pMoedaNacional->height();
    pLegenda->setGeometry(0, 0, 185, altura);
    if (estrangeira) {
        pCotacao->raise();
        pMoedaEstrangeira->raise();
        pMoedaNacional->raise();
        pMoedaNacional->setGeometry(185, 0, 409, altura);
        pCotacao->setGeometry(602, 0, 78, altura);
        const int largura = pTotais ? qMax(330, pTotais->width() - 680) : 330;
        pMoedaEstrangeira->setGeometry(680, 0, largura, altura);
    } else {
        pMoedaNacional->setGeometry(185, 0, 608, altura);
    }
}

// The currency symbols of the payment totals: the national one, the first foreign one and
// those of the first two foreign currencies the title was paid in.
QStringList TF_Titulo_Pagar_Detalhe::sqlCifrasMoeda()
{
    return {QStringLiteral("WITH pagas AS ("),
            QStringLiteral("  SELECT p.moeda_pagamento moeda, min(p.id_movimento_bancario) primeiro"),
            QStringLiteral("    FROM korva_fin.pagamento_titulo p"),
            QStringLiteral("   WHERE p.sequencial_titulo_pagar = :CHAVE"),
            QStringLiteral("     AND p.moeda_pagamento <> coalesce((SELECT max(moeda_nacional) FROM korva.config_korva), -1)"),
            QStringLiteral("   GROUP BY p.moeda_pagamento)"),
            QStringLiteral("SELECT /*PRG #4044*/ n.cifra_moeda cifra_nacional, e.cifra_moeda cifra_estrangeira1,"),
            QStringLiteral("       coalesce(c.conta_moeda_internacional, 0) conta_moeda_internacional,"),
            QStringLiteral("       (SELECT i.cifra_moeda FROM pagas JOIN korva_fin.indice i ON i.codigo_indice = pagas.moeda"),
            QStringLiteral("         ORDER BY pagas.primeiro NULLS LAST, pagas.moeda LIMIT 1) cifra_internacional1,"),
            QStringLiteral("       (SELECT i.cifra_moeda FROM pagas JOIN korva_fin.indice i ON i.codigo_indice = pagas.moeda"),
            QStringLiteral("         ORDER BY pagas.primeiro NULLS LAST, pagas.moeda OFFSET 1 LIMIT 1) cifra_internacional2"),
            QStringLiteral("  FROM korva.config_korva c"),
            QStringLiteral("  LEFT JOIN korva_fin.indice n ON n.codigo_indice = c.moeda_nacional"),
            QStringLiteral("  LEFT JOIN korva_fin.indice e ON e.codigo_indice = c.moeda_estrangeira1"),
            QStringLiteral(" LIMIT 1")};
}

void TF_Titulo_Pagar_Detalhe::antecipaLeiturasValores(const QVariant &chave)
{
    LeiturasDaAcao::antecipa(sqlCifrasMoeda(), {{QStringLiteral("CHAVE"), chave}});
    if (MainTable && MainTable->isActive()
        && campo(MainTable, "ORIGEM")->asString() == QLatin1String("M"))
        LeiturasDaAcao::antecipa(sqlLocalCobranca(),
                                 {{QStringLiteral("codigo_empresa"),
                                   campo(MainTable, "CODIGO_EMPRESA")->value()}});
}

void TF_Titulo_Pagar_Detalhe::MostraCifrasMoeda()
{
    auto cifras = Pagar::consulta(
        sqlCifrasMoeda(),
        {{QStringLiteral("CHAVE"), chaveTitulo()}});
    auto texto = [&](const char *nome) {
        return cifras->isEmpty() ? QString() : cifras->fieldByName(QString::fromLatin1(nome))->asString();
    };
    // Each caption is built from its own text, so a second show (after "Novo") adds no symbol.
    const QString liquidado = tr("Liquidado");
    lbMoedaNacional->setText(texto("cifra_nacional").isEmpty()
                                 ? tr("Moeda Nacional")
                                 : ComCifra(tr("Moeda Nacional"), texto("cifra_nacional")));
    LbNacional->setText(liquidado);
    LbEstrangeira1->setText(liquidado);
    LbEstrangeira2->setText(liquidado);

    const QVariant indice = MainTable->fieldByName(QStringLiteral("CODIGO_INDICE"))->value();
    const bool outra = !indice.isNull()
                       && indice.toDouble() != ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    lbMoedaEstrangeira->setText(MainTable->fieldByName(QStringLiteral("CIFRA"))->asString());
    PosicionaPaineisMoeda(outra);
    if (outra)
        lbMoedaEstrangeira->setText(CifraMoeda(indice));

    auto mostra = [](std::initializer_list<QWidget *> controles, bool visivel) {
        for (QWidget *w : controles)
            w->setVisible(visivel);
    };
    const QString estrangeira1 = texto("cifra_estrangeira1");
    const QString internacional1 = texto("cifra_internacional1");
    const QString internacional2 = texto("cifra_internacional2");
    const int conta = cifras->isEmpty() ? 0
                                         : cifras->fieldByName(QStringLiteral("conta_moeda_internacional"))->asInteger();
    if (cifras->isEmpty()
        || (estrangeira1.isEmpty() && conta == 0 && internacional1.isEmpty())) {
        mostra({LbEstrangeira1, DBText27, DBText41, LbEstrangeira2, DBText15, DBText43}, false);
    } else if (conta != 1 && internacional1.isEmpty()) {
        LbEstrangeira1->setText(ComCifra(liquidado, estrangeira1));
        mostra({LbEstrangeira1, DBText27, DBText41}, true);
        mostra({LbEstrangeira2, DBText15, DBText43}, false);
    } else {
        lbMoedaEstrangeira->setText(ComCifra(lbMoedaEstrangeira->text(), internacional1));
        if (!internacional1.isEmpty())
            LbEstrangeira1->setText(ComCifra(liquidado, internacional1));
        mostra({LbEstrangeira1, DBText27, DBText41}, !internacional1.isEmpty());
        if (!internacional2.isEmpty())
            LbEstrangeira2->setText(ComCifra(liquidado, internacional2));
        mostra({LbEstrangeira2, DBText15, DBText43}, !internacional2.isEmpty());
    }
}
