// The payable-title window's "Títulos de Adiantamento" tab: the advances that paid the title.
#include "U_TituloPagarTitulosAdiantamento.h"

#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/ui/data/db_grid.h"

TP_TituloPagarTitulosAdiantamento::TP_TituloPagarTitulosAdiantamento(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarTitulosAdiantamento &>(*this));
    // The window sum repeats the total on each row, so the list and its total come from one read:
    // advances that paid 100 and 250 give two rows, both with 350 in total_pago. The left join
    // keeps an advance whose supplier is not found.
    Pagar::prepara(Q_TitulosAdiantamento, "Q_TitulosAdiantamento", {
        QStringLiteral("SELECT /*PRG #4044*/ t.sequencial_titulo_pagar, t.numero_titulo, t.valor, t.data_baixa,"),
        QStringLiteral("       t.codigo_fornecedor, f.razao_social, a.valor valor_pago, sum(a.valor) OVER () total_pago"),
        QStringLiteral("  FROM korva_fin.pagamento_tit_com_adiantamento a"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_adiantamento"),
        QStringLiteral("  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor"),
        QStringLiteral(" WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY a.data_pagamento, t.sequencial_titulo_pagar"),
    });
    // The fields are added before the query is opened, so the format is in place at the first
    // reading. It groups thousands, keeps two decimals and puts a minus before negative amounts.
    for (const char *campo : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
        Q_TitulosAdiantamento.addField(QString::fromLatin1(campo))
            ->setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    DBGrid10->setColumns({{"SEQUENCIAL_TITULO_PAGAR", QStringLiteral("Chave"), 60},
                          {"NUMERO_TITULO", QStringLiteral("Número Título"), 90},
                          {"VALOR", QStringLiteral("Valor Título"), 90},
                          {"DATA_BAIXA", QStringLiteral("Data Baixa"), 80},
                          {"RAZAO_SOCIAL", QStringLiteral("Fornecedor"), 220},
                          {"VALOR_PAGO", QStringLiteral("Valor Pago"), 90}});
}

std::vector<korva::Query *> TP_TituloPagarTitulosAdiantamento::leiturasAbertura(const QVariant &chave)
{
    // Binds the key without opening the list; the window reads it together with its other lists.
    return {parametriza(Q_TitulosAdiantamento, "SEQUENCIAL_TITULO_PAGAR", chave)};
}

bool TP_TituloPagarTitulosAdiantamento::Reabre(const QVariant &chave)
{
    Pagar::reabre(Q_TitulosAdiantamento, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    // The answer is taken from the list just read, so the order of these two lines matters.
    return !Q_TitulosAdiantamento.isEmpty();
}
