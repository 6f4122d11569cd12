// The payable-title window's "Histórico Pagamento" tab: the payments with their reversals, the
// settled totals by currency beside the title's values and what is open, and the printed history.
#include "U_TituloPagarHistorico.h"

#include "U_Preview.h"
#include "consultas_pagar.h"
#include "funcoes_globais.h"

#include "platform/db/decimal.h"
#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"
#include "platform/ui/speed_button.h"
#include "titulo_pagar_documento.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

using Pagar::formata;
using Pagar::prepara;

namespace {

// The history's amounts use the first format, the totals of Q_Resumo the second. Both are display
// formats: sums and comparisons work on the field values, not on these texts.
const QString FormatoHistorico = QStringLiteral("##,###,##0.00");
const QString FormatoValor = QStringLiteral(",0.00");

} // namespace

// The order of the three steps matters. The design creates the widgets, defineHistorico adds two
// lines to the national panel, and defineTotais then measures the panels to fix their common
// height; measured earlier, the added lines would not be counted.
TP_TituloPagarHistorico::TP_TituloPagarHistorico(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarHistorico &>(*this));
    defineHistorico();
    defineTotais();
}

// Names the reads that need nothing but the title's key. Q_Baixa and Q_Resumo are not among them:
// Reabre can fill the currency parameters of Q_Resumo only after Q_ConfigKorva has been read.
std::vector<korva::Query *> TP_TituloPagarHistorico::leiturasAbertura(const QVariant &chave)
{
    // MostraCifrasMoeda asks with this same text and the same CHAVE parameter. Both take the text
    // from sqlCifrasMoeda, so a change to the statement reaches the two places together.
    LeiturasDaAcao::antecipa(sqlCifrasMoeda(), {{QStringLiteral("CHAVE"), chave}});
    return {parametriza(Q_ConfigKorva, "sequencial_titulo_pagar", chave)};
}

// Loads the tab for one title in two steps: Q_ConfigKorva first, as its row tells which foreign
// currencies the title was paid in, then the history and the totals that use them.
void TP_TituloPagarHistorico::Reabre(const QVariant &chave)
{
    // The payment history and the paid totals (which need the currencies of the configuration
    // list and the server's day) are read together.
    Pagar::reabre(Q_ConfigKorva, QStringLiteral("sequencial_titulo_pagar"), chave);
    // The text is put back at each load because preparaHistorico and AbreHistoricoPagamento leave
    // other statements in this same query. The parameters are set after the text that names them.
    Q_Baixa.close();
    Q_Baixa.sql().setText(sql_baixa);
    Q_Baixa.paramByName(QStringLiteral("sequencial")).setValue(chave);
    // The day comes from the server and not from the workstation's clock, as the open amount of a
    // foreign-currency title is converted at the rate of this day.
    Q_Baixa.paramByName(QStringLiteral("HOJE")).setValue(DataHoraServidor().date());
    Q_Resumo.close();
    Q_Resumo.paramByName(QStringLiteral("sequencial")).setValue(chave);
    // A title paid in fewer than two foreign currencies leaves one or both parameters null. In SQL
    // a comparison with null is not true, so the matching sum of Q_Resumo finds no rows and gives
    // 0.
    for (const char *nome : {"moeda_internacional1", "moeda_internacional2"}) {
        const QString n = QString::fromLatin1(nome);
        Q_Resumo.paramByName(n).setValue(Q_ConfigKorva.isEmpty() ? QVariant()
                                                                  : Q_ConfigKorva.fieldByName(n)->value());
    }
    korva::Query::openTogether({&Q_Baixa, &Q_Resumo});
    // Ctrl+P asks for this same enabled state, so an empty history switches off both ways of
    // printing.
    b_imprimir->setEnabled(!Q_Baixa.isEmpty());
}

// Readies the history of the current title for a given day and leaves the opening to the caller.
// The pointer is to the tab's own query: the caller does not own it, and opening it fills the grid
// and the "Em Aberto" label.
korva::Query *TP_TituloPagarHistorico::preparaHistorico(const QDate &dia)
{
    Q_Baixa.close();
    Q_Baixa.sql().setText(sqlHistorico());
    Q_Baixa.paramByName(QStringLiteral("sequencial")).setValue(chaveTitulo());
    Q_Baixa.paramByName(QStringLiteral("HOJE")).setValue(dia);
    return &Q_Baixa;
}

// Arranges the totals for the title's currency each time the tab is shown. A null currency counts
// as national, the rule MostraCifrasMoeda follows too.
void TP_TituloPagarHistorico::EntraNaAba()
{
    korva::Query *t = titulo();
    const QVariant indice = t->fieldByName(QStringLiteral("CODIGO_INDICE"))->value();
    PosicionaPaineisMoeda(!indice.isNull()
                          && indice.toDouble()
                                 != ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble());
    // With nothing open, today's quotation is set to zero, but only on a row already being edited:
    // showing the tab does not start an edit.
    if (t->fieldByName(QStringLiteral("VALOR_ABERTO"))->asFloat() == 0 && emEdicao(t))
        t->fieldByName(QStringLiteral("COTACAO_HOJE"))->setValue(0);
}

// Writes the "Em Aberto" label again after the title row has changed. It reads nothing from the
// database: with payments the label keeps the amount loaded with the history, and without them it
// follows the title's current VALOR_ATUALIZADO. Before the history is open there is nothing to
// refresh.
void TP_TituloPagarHistorico::AtualizaEmAberto()
{
    if (Q_Baixa.isActive())
        Q_BaixaAfterOpen();
}

// Takes off the currency symbols that MostraCifrasMoeda added to these captions. The foreign
// panel's caption is not among them; MostraCifrasMoeda sets that one from the title's CIFRA.
void TP_TituloPagarHistorico::RestauraLegendas()
{
    LbNacional->setText(QStringLiteral("Liquidado"));
    LbEstrangeira1->setText(QStringLiteral("Liquidado"));
    LbEstrangeira2->setText(QStringLiteral("Liquidado"));
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
}

// Sets up the three queries, the grid, the print action and the national column. The history is a
// UNION ALL of four SELECTs matched by position, with the column names taken from the first; a
// column added to one must be added to the other three at the same place. The payments behind a
// reversal are read from estorno_pagamento_titulo, and its CROSS JOIN with (0), (1) turns each
// record into two rows, the payment and its reversal entry.
void TP_TituloPagarHistorico::defineHistorico()
{
    // Payments, invoice payments, invoice payments awaiting the workflow, and both movements of
    // each reversal. The reversal entry (ESTORNO 1) takes back its payment in the settled total.
    prepara(Q_Baixa, "Q_Baixa", {
        QStringLiteral("SELECT /*PRG #4044*/ h.*, t.desconto_diario,"),
        QStringLiteral("       CASE WHEN t.codigo_indice <> c.moeda_nacional THEN"),
        QStringLiteral("            (t.valor - round(pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, CAST(:HOJE AS timestamp), t.codigo_indice), 2))"),
        QStringLiteral("            * korva_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS timestamp))"),
        QStringLiteral("       ELSE pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar) END valor_aberto,"),
        QStringLiteral("       coalesce(sum(CASE WHEN h.situacao <> 'Aprovado' THEN 0"),
        QStringLiteral("                         WHEN h.estorno = 1 THEN -h.valor_liquido ELSE h.valor_liquido END) OVER (), 0) valor_liquidado"),
        QStringLiteral("  FROM ("),
        // Payments.
        QStringLiteral("SELECT 0 estorno, 'Aprovado' situacao, pagamento_titulo.data_pagamento data, pagamento_titulo.codigo_tipo_baixa,"),
        QStringLiteral("       mb.usuario, mb.data_criacao, coalesce(mb.codigo_banco, 0) codigo_banco,"),
        QStringLiteral("       coalesce(mb.agencia, '0') codigo_agencia, coalesce(mb.conta_corrente, '0') numero_conta,"),
        QStringLiteral("       '(' || coalesce(mb.codigo_especie, '0') || ') ' || coalesce(mb.documento, '0') documento,"),
        QStringLiteral("       coalesce(pagamento_titulo.acrescimo1, 0) + coalesce(pagamento_titulo.acrescimo2, 0) acrescimos,"),
        QStringLiteral("       coalesce(pagamento_titulo.desconto1, 0) + coalesce(pagamento_titulo.desconto2, 0) descontos,"),
        QStringLiteral("       pagamento_titulo.valor_pago valor_liquido, coalesce(pagamento_titulo.valor_bruto, pagamento_titulo.valor_pago) valor_bruto,"),
        QStringLiteral("       CASE WHEN mb.situacao = 'C' THEN '*' ELSE '' END conciliado,"),
        QStringLiteral("       pkg_indice.cifra_moeda(pagamento_titulo.moeda_pagamento) cifra, pagamento_titulo.valor_cotacao, pagamento_titulo.observacao"),
        QStringLiteral("  FROM korva_fin.pagamento_titulo"),
        QStringLiteral("  LEFT JOIN korva_fin.movimento_bancario mb ON mb.id_movimento_bancario = pagamento_titulo.id_movimento_bancario"),
        QStringLiteral(" WHERE pagamento_titulo.sequencial_titulo_pagar = :sequencial"),
        QStringLiteral("/*FILTRO*/"),
        QStringLiteral("UNION ALL"),
        // Invoice payments, approved and awaiting approval; a return-invoice deduction names
        // the return invoice.
        QStringLiteral("SELECT 0, 'Aprovado', f.data, f.codigo_tipo_baixa, f.usuario, f.data_criacao, 0, '', '0',"),
        QStringLiteral("       coalesce('(DEV-NF: ' || CAST(nd.numero_nota_saida AS varchar) || ')',"),
        QStringLiteral("                '(' || coalesce(ef.codigo_especie, '') || ') ' || coalesce(tf.numero_titulo, '')),"),
        QStringLiteral("       coalesce(f.acrescimo1, 0) + coalesce(f.acrescimo2, 0), coalesce(f.desconto1, 0) + coalesce(f.desconto2, 0),"),
        QStringLiteral("       f.valor_liquido, coalesce(f.valor_bruto, f.valor_liquido), '',"),
        QStringLiteral("       pkg_indice.cifra_moeda(CASE WHEN tt.codigo_indice = cf.moeda_estrangeira1 THEN cf.moeda_estrangeira1 ELSE cf.moeda_nacional END),"),
        QStringLiteral("       0, f.observacao"),
        QStringLiteral("  FROM korva_fin.pagamento_fatura f"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar tt ON tt.sequencial_titulo_pagar = f.sequencial_titulo_pagar"),
        QStringLiteral("  LEFT JOIN korva.config_korva cf ON TRUE"),
        QStringLiteral("  LEFT JOIN korva_fin.titulo_pagar tf ON tf.sequencial_titulo_pagar = f.sequencial_fatura"),
        QStringLiteral("  LEFT JOIN korva_fin.especie_titulo ef ON ef.sequencial_especie_titulo = tf.sequencial_especie_titulo"),
        QStringLiteral("  LEFT JOIN korva_mat.nota_devolucao_abatimento na ON na.id_pagamento_fatura = f.id_pagamento_fatura"),
        QStringLiteral("  LEFT JOIN korva_mat.nota_devolucao nd ON nd.id_nota_devolucao = na.id_nota_devolucao"),
        QStringLiteral(" WHERE f.sequencial_titulo_pagar = :sequencial"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, 'Aguardando Aprovação', w.data, w.codigo_tipo_baixa, w.usuario, w.data_criacao, 0, '', '0',"),
        QStringLiteral("       '(' || coalesce(ew.codigo_especie, '') || ') ' || coalesce(tw.numero_titulo, ''),"),
        QStringLiteral("       coalesce(w.acrescimo1, 0) + coalesce(w.acrescimo2, 0), coalesce(w.desconto1, 0) + coalesce(w.desconto2, 0),"),
        QStringLiteral("       w.valor_liquido, coalesce(w.valor_bruto, w.valor_liquido), '',"),
        QStringLiteral("       pkg_indice.cifra_moeda(CASE WHEN tt.codigo_indice = cw.moeda_estrangeira1 THEN cw.moeda_estrangeira1 ELSE cw.moeda_nacional END),"),
        QStringLiteral("       0, w.observacao"),
        QStringLiteral("  FROM korva_ger.pagamento_fatura_wf w"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar tt ON tt.sequencial_titulo_pagar = w.sequencial_titulo_pagar"),
        QStringLiteral("  LEFT JOIN korva.config_korva cw ON TRUE"),
        QStringLiteral("  LEFT JOIN korva_fin.titulo_pagar tw ON tw.sequencial_titulo_pagar = w.sequencial_fatura"),
        QStringLiteral("  LEFT JOIN korva_fin.especie_titulo ew ON ew.sequencial_especie_titulo = tw.sequencial_especie_titulo"),
        QStringLiteral(" WHERE w.sequencial_titulo_pagar = :sequencial AND w.situacao = 'P'"),
        QStringLiteral("UNION ALL"),
        // A reversal: the payment it undid, on its own movement, and the reversal entry.
        QStringLiteral("SELECT r.estorno, 'Aprovado', CASE r.estorno WHEN 0 THEN mb.data_movimento ELSE e.data END,"),
        QStringLiteral("       ep.codigo_tipo_baixa, CASE r.estorno WHEN 0 THEN mb.usuario ELSE e.usuario END,"),
        QStringLiteral("       CASE r.estorno WHEN 0 THEN mb.data_criacao ELSE e.data_criacao END,"),
        QStringLiteral("       coalesce(mb.codigo_banco, 0), coalesce(mb.agencia, '0'), coalesce(mb.conta_corrente, '0'),"),
        QStringLiteral("       '(' || coalesce(mb.codigo_especie, '0') || ') ' || coalesce(mb.documento, '0'),"),
        QStringLiteral("       coalesce(ep.acrescimo1, 0) + coalesce(ep.acrescimo2, 0), coalesce(ep.desconto1, 0) + coalesce(ep.desconto2, 0),"),
        QStringLiteral("       ep.valor_pago, coalesce(ep.valor_bruto, ep.valor_pago),"),
        QStringLiteral("       CASE WHEN mb.situacao = 'C' THEN '*' ELSE '' END,"),
        QStringLiteral("       pkg_indice.cifra_moeda(ep.moeda_pagamento), ep.valor_cotacao, ep.observacao"),
        QStringLiteral("  FROM korva_fin.estorno_pagamento_titulo ep"),
        QStringLiteral("  JOIN korva_fin.estorno_pagamento e ON e.id_estorno_pagamento = ep.id_estorno_pagamento"),
        QStringLiteral("  CROSS JOIN (VALUES (0), (1)) r(estorno)"),
        QStringLiteral("  LEFT JOIN korva_fin.movimento_bancario mb ON mb.id_movimento_bancario ="),
        QStringLiteral("       CASE r.estorno WHEN 0 THEN e.id_movimento_bancario ELSE e.id_movimento_bancario_estorno END"),
        QStringLiteral(" WHERE ep.sequencial_titulo_pagar = :sequencial"),
        QStringLiteral("       ) h"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = :sequencial"),
        QStringLiteral("  LEFT JOIN korva.config_korva c ON TRUE"),
        QStringLiteral(" ORDER BY h.data, h.data_criacao"),
    });
    // VALOR_LIQUIDADO is a sum over the whole result, repeated on each row: a payment of 100,
    // another of 40 with its reversal of 40, and 30 awaiting approval give 100 + 40 - 40 + 0 =
    // 100. VALOR_ABERTO depends on the title and the day, not on the payment: a foreign title of
    // 1000 with 400 settled, at a rate of 5, has (1000 - 400) * 5 = 3000 open, in national
    // currency.
    formata(Q_Baixa, {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO",
                      "VALOR_ABERTO", "VALOR_COTACAO", "VALOR_LIQUIDADO"},
            FormatoHistorico);
    // Hooked to the query and not to Reabre, so the label also follows the openings made by
    // AbreHistoricoPagamento and by users of preparaHistorico.
    Q_Baixa.afterOpen = [this](korva::DataSet &) { Q_BaixaAfterOpen(); };

    // The first and second foreign currencies the title was paid in, in the order of their
    // bank movements (not in the order the rows happen to come).
    prepara(Q_ConfigKorva, "Q_ConfigKorva", {
        QStringLiteral("WITH m AS ("),
        QStringLiteral("  SELECT p.moeda_pagamento moeda,"),
        QStringLiteral("         min(coalesce(mb.data_criacao, p.data_pagamento)) primeira, min(p.id_movimento_bancario) movimento,"),
        QStringLiteral("         row_number() OVER (ORDER BY min(coalesce(mb.data_criacao, p.data_pagamento)), min(p.id_movimento_bancario), p.moeda_pagamento) ordem"),
        QStringLiteral("    FROM korva_fin.pagamento_titulo p"),
        QStringLiteral("    LEFT JOIN korva_fin.movimento_bancario mb ON mb.id_movimento_bancario = p.id_movimento_bancario"),
        QStringLiteral("   WHERE p.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral("     AND p.moeda_pagamento <> (SELECT coalesce(moeda_nacional, -1) FROM korva.config_korva LIMIT 1)"),
        QStringLiteral("   GROUP BY p.moeda_pagamento)"),
        QStringLiteral("SELECT /*PRG #4044*/ c.conta_moeda_internacional,"),
        QStringLiteral("       (SELECT m.moeda FROM m WHERE m.ordem = 1) moeda_internacional1,"),
        QStringLiteral("       (SELECT m.moeda FROM m WHERE m.ordem = 2) moeda_internacional2"),
        QStringLiteral("  FROM korva.config_korva c"),
    });

    // Settled amounts by currency: payments by their own currency, invoice payments by the
    // title's.
    prepara(Q_Resumo, "Q_Resumo", {
        QStringLiteral("SELECT /*PRG #4044*/ s.n valor_liquidado_n,"),
        QStringLiteral("       CASE WHEN coalesce(s.conta, 0) = 0 AND s.e1 <> 0 THEN s.e1 WHEN coalesce(s.conta, 0) = 0 THEN s.i1 ELSE s.i1 END valor_liquidado1_e,"),
        QStringLiteral("       CASE WHEN coalesce(s.conta, 0) = 0 AND s.e2 <> 0 THEN s.e2 WHEN coalesce(s.conta, 0) = 0 THEN s.i2 ELSE s.i2 END valor_liquidado2_e"),
        QStringLiteral("  FROM (SELECT max(c.conta_moeda_internacional) conta,"),
        QStringLiteral("               coalesce(sum(x.valor) FILTER (WHERE x.nacional), 0) n,"),
        QStringLiteral("               coalesce(sum(x.valor) FILTER (WHERE x.moeda = c.moeda_estrangeira1), 0) e1,"),
        QStringLiteral("               coalesce(sum(x.valor) FILTER (WHERE x.moeda = c.moeda_estrangeira2), 0) e2,"),
        QStringLiteral("               coalesce(sum(x.valor) FILTER (WHERE x.moeda = CAST(:moeda_internacional1 AS numeric)), 0) i1,"),
        QStringLiteral("               coalesce(sum(x.valor) FILTER (WHERE x.moeda = CAST(:moeda_internacional2 AS numeric)), 0) i2"),
        QStringLiteral("          FROM korva.config_korva c"),
        QStringLiteral("          JOIN (SELECT coalesce(p.moeda_pagamento, cp.moeda_nacional) moeda, p.valor_pago valor,"),
        QStringLiteral("                       coalesce(p.moeda_pagamento, cp.moeda_nacional) = cp.moeda_nacional nacional"),
        QStringLiteral("                  FROM korva_fin.pagamento_titulo p, korva.config_korva cp"),
        QStringLiteral("                 WHERE p.sequencial_titulo_pagar = :sequencial"),
        QStringLiteral("                UNION ALL"),
        QStringLiteral("                SELECT t.codigo_indice, f.valor_liquido, t.codigo_indice IS DISTINCT FROM cf.moeda_estrangeira1"),
        QStringLiteral("                  FROM korva_fin.pagamento_fatura f"),
        QStringLiteral("                  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar,"),
        QStringLiteral("                       korva.config_korva cf"),
        QStringLiteral("                 WHERE f.sequencial_titulo_pagar = :sequencial) x ON TRUE) s"),
    });
    // Without the conta_moeda_internacional setting, the foreign totals prefer the configured
    // currencies and fall back on those the title was paid in: with 300 paid only in a currency
    // that is not configured, e1 is 0 and i1 gives 300. With the setting, i1 and i2 are used
    // directly. The inner SELECT aggregates without GROUP BY, so a title without payments still
    // gives one row of zeros.
    formata(Q_Resumo, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, FormatoValor);

    // The names are the column aliases of the first SELECT of Q_Baixa. The printed history uses
    // most of them as well, so an alias renamed in the query has to be changed here and in
    // MontaRelatorioHistorico.
    DBGrid1->setColumns({{"CONCILIADO", QStringLiteral("Conc."), 36},
                         {"DATA", QStringLiteral("Data"), 86},
                         {"CODIGO_TIPO_BAIXA", QStringLiteral("Tipo"), 40},
                         {"CIFRA", QStringLiteral("Moeda"), 44},
                         {"VALOR_BRUTO", QStringLiteral("Bruto"), 84},
                         {"ACRESCIMOS", QStringLiteral("Acréscimos"), 76},
                         {"DESCONTOS", QStringLiteral("Descontos"), 76},
                         {"VALOR_LIQUIDO", QStringLiteral("Líquido"), 84},
                         {"VALOR_COTACAO", QStringLiteral("Cotação"), 64},
                         {"CODIGO_BANCO", QStringLiteral("Banco"), 44},
                         {"CODIGO_AGENCIA", QStringLiteral("Agência"), 56},
                         {"NUMERO_CONTA", QStringLiteral("Conta"), 70},
                         {"SITUACAO", QStringLiteral("Situação"), 130},
                         {"DOCUMENTO", QStringLiteral("Documento"), 130},
                         {"OBSERVACAO", QStringLiteral("Observações"), 160},
                         {"USUARIO", QStringLiteral("Usuário"), 80},
                         {"DATA_CRIACAO", QStringLiteral("Data Criação"), 120}});
    DBGrid1->onDrawColumnCell = [this](korva::DataSetModel::CellStyle &cell) {
        DBGrid1DrawColumnCell(cell);
    };
    b_imprimir->setText(QStringLiteral("Im&prime"));
    korva::setHint(b_imprimir, QStringLiteral("Imprime Histórico Pagamento"));
    korva::events(b_imprimir).onClick = [this](QObject *sender) { b_imprimirClick(sender); };
    Imprime1 = new QAction(QStringLiteral("Imprime"), this);
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Goes through the button instead of calling the print method, so the shortcut obeys the
    // enabled state that Reabre sets.
    korva::events(Imprime1).onClick = [this](QObject *) {
        if (b_imprimir->isEnabled())
            korva::click(b_imprimir);
    };
    Label36->setStyleSheet(QStringLiteral("color: red"));

    // The national column of the totals: "Original" and "Atualizado" of the title above what was
    // settled, national and in the foreign currencies a national title was paid in, and what is
    // open; the same lines, in the same order, as the printed history.
    if (auto *nacional = pMoedaNacional->findChild<QGridLayout *>(QStringLiteral("layoutNacional"))) {
        // Creates an amount bound to a field of the title row, which therefore follows the row
        // without further code. The panel is its parent and deletes it.
        auto valor = [this](const char *nome, const char *campo) {
            auto *t = new korva::DBText(pMoedaNacional);
            t->setObjectName(QString::fromLatin1(nome));
            t->setDataSource(titulo_.fonteTitulo());
            t->setDataField(QString::fromLatin1(campo));
            return t;
        };
        auto *lbOriginal = new QLabel(QStringLiteral("Original"), pMoedaNacional);
        lbOriginal->setObjectName(QStringLiteral("LbOriginal"));
        auto *lbAtualizado = new QLabel(QStringLiteral("Atualizado"), pMoedaNacional);
        lbAtualizado->setObjectName(QStringLiteral("LbAtualizado"));
        // Pairs each caption with its amount in display order. Those from the design are already
        // in this grid, and adding them again moves them to their new row. Foreign lines hidden
        // later take no height, so "Em Aberto" closes up under the last visible line.
        const struct
        {
            QWidget *rotulo, *valor;
        } linhas[] = {{lbOriginal, valor("DBTextOriginal", "VALOR_TITULO")},
                      {lbAtualizado, valor("DBTextAtualizado", "VALOR_ATUALIZADO")},
                      {LbNacional, DBText32},
                      {LbEstrangeira1, DBText27},
                      {LbEstrangeira2, DBText15},
                      {Label37, DBText33}};
        // Every amount of the column right-aligned, "Em Aberto" too.
        DBText33->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 0 is left as the design has it; the six pairs fill rows 1 to 6, "Original" in the
        // first and "Em Aberto" in the last.
        int linha = 1;
        for (const auto &l : linhas) {
            nacional->addWidget(l.rotulo, linha, 0);
            nacional->addWidget(l.valor, linha, 1);
            ++linha;
        }
    }
}

// Replaces the row layout of the totals by a plain panel, since a layout would keep overriding the
// geometry PosicionaPaineisMoeda gives. It runs once, from the constructor, and deletes the layout
// it replaces.
void TP_TituloPagarHistorico::defineTotais()
{
    // The payment totals take fixed places (PosicionaPaineisMoeda): their row becomes a panel
    // without a layout, and the quotation's values stack so they fit its column.
    auto *historico = layoutHistorico;
    // The position is taken before the row is removed, so the new panel can go back to the same
    // place between its neighbours.
    const int linha = historico->indexOf(layoutTotais);
    historico->removeItem(layoutTotais);
    pTotais = new QWidget(this);
    pTotais->setObjectName(QStringLiteral("pTotais"));
    // The four panels leave the layout and get the new parent before the layout is deleted. A Qt
    // layout does not own the widgets it arranges, so they outlive it.
    for (QWidget *painel : {pLegenda, pMoedaNacional, pCotacao, pMoedaEstrangeira}) {
        layoutTotais->removeWidget(painel);
        painel->setParent(pTotais);
    }
    // removeItem hands the layout over without deleting it, so it is deleted here. The pointer is
    // a member of the design and is cleared so that it does not dangle.
    delete layoutTotais;
    layoutTotais = nullptr;
    // All three are taken out before they are placed again, one under the other in column 0, rows
    // 1 to 3. PosicionaPaineisMoeda gives this panel a width of only 78.
    layoutCotacao->removeWidget(DBText34);
    layoutCotacao->removeWidget(Label39);
    layoutCotacao->removeWidget(DBText35);
    layoutCotacao->addWidget(DBText34, 1, 0);
    layoutCotacao->addWidget(Label39, 2, 0);
    layoutCotacao->addWidget(DBText35, 3, 0);
    Label39->setWordWrap(true); // "Cotação Hoje" in the quotation's narrow column
    // With no layout in pTotais, nothing derives its height from the contents, so the tallest of
    // the four size hints is fixed as the height of all.
    int altura = 0;
    for (QWidget *painel : {pLegenda, pMoedaNacional, pCotacao, pMoedaEstrangeira})
        altura = qMax(altura, painel->sizeHint().height());
    pTotais->setFixedHeight(altura);
    // 680 is where PosicionaPaineisMoeda starts the foreign panel and 330 its least width, which
    // makes 1010 in all. The three numbers have to change together.
    pTotais->setMinimumWidth(680 + 330);
    historico->insertWidget(linha, pTotais);
    // Starts in the national arrangement until a title says otherwise. It comes after the height
    // is fixed, because the panels take their height from pTotais.
    PosicionaPaineisMoeda(false);
}

void TP_TituloPagarHistorico::Q_BaixaAfterOpen()
{
    // "Em Aberto": the history's open amount, or the title's updated value without payments. The
    // label is bound to no data source, so a change of the title row does not blank it.
    QString texto;
    // Whichever row is current will do, as VALOR_ABERTO does not vary with the payment.
    // displayText applies the field's own format, so the label reads like the grid.
    if (!Q_Baixa.isEmpty())
        texto = Q_Baixa.fieldByName(QStringLiteral("VALOR_ABERTO"))->displayText();
    else if (titulo() && titulo()->isActive())
        texto = titulo()->fieldByName(QStringLiteral("VALOR_ATUALIZADO"))->displayText();
    // With no payments and no open title the text is still empty, which clears an amount left from
    // the title shown before.
    DBText33->setText(texto);
}

// Picks the text colour of one cell: white on the selection, red for a reversal entry, black for
// the rest. The payment that was reversed has ESTORNO 0 and stays black.
void TP_TituloPagarHistorico::DBGrid1DrawColumnCell(korva::DataSetModel::CellStyle &cell)
{
    // The selection is tested first, so a selected reversal is white and not red. It counts only
    // while the grid has the focus; without it the row keeps the colour of its kind.
    if (cell.selected && DBGrid1->hasFocus()) {
        cell.textColor = Qt::white;
        return;
    }
    // The value is read by the row being painted and not from the current record. Painting must
    // not move the query, which would change the user's selection. A null reads as 0, hence black.
    const QVariant valor = Q_Baixa.valueAt(cell.row, Q_Baixa.fieldByName(QStringLiteral("ESTORNO")));
    cell.textColor = valor.toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
}

// Opens the history with the statement historicoSemModalidade returns and gives back its gross
// sum, or 0 without rows. The query is left open with that statement; Reabre sets the usual one
// again.
double TP_TituloPagarHistorico::AbreHistoricoPagamento()
{
    Q_Baixa.close();
    // sql_baixa may still be empty when this is called; the text the query holds at that moment is
    // used then.
    Q_Baixa.sql().setLines(
        Pagar::historicoSemModalidade(sql_baixa.isEmpty() ? Q_Baixa.sql().text() : sql_baixa));
    Q_Baixa.paramByName(QStringLiteral("sequencial")).setValue(chaveTitulo());
    Q_Baixa.paramByName(QStringLiteral("HOJE")).setValue(DataHoraServidor().date());
    Q_Baixa.open();
    // Returns before the bookmark is taken, as there is no position to keep and nothing to add up.
    if (Q_Baixa.isEmpty())
        return 0;
    // The sum is exact; the caller gets it as the real the modality rules compare with.
    korva::Decimal soma;
    // Adding up walks through the rows. The position is kept and the controls are detached so that
    // the grid does not scroll along and ends on the row where it was.
    const korva::Bookmark posicao = Q_Baixa.bookmark();
    Q_Baixa.disableControls();
    try {
        soma = Pagar::somaBrutaHistorico(Q_Baixa);
        // The bookmark is tested first, so one that is no longer valid leaves the query where the
        // sum ended.
        if (Q_Baixa.bookmarkValid(posicao))
            Q_Baixa.gotoBookmark(posicao);
    } catch (...) {
        // The controls are attached again on failure too, or the grid would stay frozen. The error
        // then goes on to the caller.
        Q_Baixa.enableControls();
        throw;
    }
    Q_Baixa.enableControls();
    return soma.toDouble();
}

// ---- currencies ---------------------------------------------------------------------------------

QString TP_TituloPagarHistorico::CifraMoeda(const QVariant &indice)
{
    // Reads the symbol from the database at each call, which is why MudaMoeda asks for it only
    // when the currency is foreign.
    return BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("CIFRA_MOEDA"),
                      QStringLiteral("CODIGO_INDICE"), {}, indice)
        .toString();
}

// Places the panels by hand in pTotais. For a foreign currency the legend takes 0 to 185, the
// national panel 185 to 594, the quotation 602 to 680 and the foreign panel the rest. For a
// national one the quotation and foreign panels are hidden and the national one widens to 793.
void TP_TituloPagarHistorico::PosicionaPaineisMoeda(bool estrangeira)
{
    pCotacao->setVisible(estrangeira);
    pMoedaEstrangeira->setVisible(estrangeira);
    // pTotais exists only after defineTotais; before that the national panel's own height serves.
    const int altura = pTotais ? pTotais->height() : pMoedaNacional->height();
    pLegenda->setGeometry(0, 0, 185, altura);
    if (estrangeira) {
        pCotacao->raise();
        pMoedaEstrangeira->raise();
        pMoedaNacional->raise();
        pMoedaNacional->setGeometry(185, 0, 409, altura);
        pCotacao->setGeometry(602, 0, 78, altura);
        // The foreign panel takes what is left of the row, but at least 330: a row of 1200 gives
        // it 520, and one of 900 still gives 330.
        const int largura = pTotais ? qMax(330, pTotais->width() - 680) : 330;
        pMoedaEstrangeira->setGeometry(680, 0, largura, altura);
    } else {
        pMoedaNacional->setGeometry(185, 0, 608, altura);
    }
}

// Switches the totals to a currency. For a national one the foreign caption is left alone, as its
// panel has just been hidden, and the symbol is not looked up.
void TP_TituloPagarHistorico::MudaMoeda(bool estrangeira, const QVariant &indice)
{
    PosicionaPaineisMoeda(estrangeira);
    if (estrangeira)
        lbMoedaEstrangeira->setText(CifraMoeda(indice));
}

// The currency symbols of the payment totals: the national one, the first foreign one and
// those of the first two foreign currencies the title was paid in.
QStringList TP_TituloPagarHistorico::sqlCifrasMoeda()
{
    // The currencies paid in are ranked by their lowest bank movement, those without a movement
    // last, with the currency code breaking ties. OFFSET 1 takes the second, and one that does not
    // exist comes back null. The -1 stands in for a missing national currency: a comparison with
    // null would drop every payment. The left joins keep the configuration row when a currency has
    // no record in korva_fin.indice.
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

// Writes the currency symbols into the captions of the totals and decides which foreign lines are
// shown. PreparaRelatorioHistorico reads these captions and this visibility, so what is decided
// here also shapes the printed summary.
void TP_TituloPagarHistorico::MostraCifrasMoeda()
{
    auto cifras = Pagar::consulta(
        sqlCifrasMoeda(),
        {{QStringLiteral("CHAVE"), chaveTitulo()}});
    // Without a configuration row each symbol reads as empty, and the captions stay without one.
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

    const QVariant indice = titulo()->fieldByName(QStringLiteral("CODIGO_INDICE"))->value();
    const bool outra = !indice.isNull()
                       && indice.toDouble() != ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    // The title's CIFRA goes in first and MudaMoeda after it, because for a foreign currency
    // MudaMoeda replaces the caption with the symbol read from the index. A symbol may still be
    // added to that caption further down.
    lbMoedaEstrangeira->setText(titulo()->fieldByName(QStringLiteral("CIFRA"))->asString());
    MudaMoeda(outra, indice);

    auto mostra = [](std::initializer_list<QWidget *> controles, bool visivel) {
        for (QWidget *w : controles)
            w->setVisible(visivel);
    };
    const QString estrangeira1 = texto("cifra_estrangeira1");
    const QString internacional1 = texto("cifra_internacional1");
    const QString internacional2 = texto("cifra_internacional2");
    const int conta = cifras->isEmpty() ? 0
                                         : cifras->fieldByName(QStringLiteral("conta_moeda_internacional"))->asInteger();
    // No configuration, or no foreign symbol and no setting that could bring one: both foreign
    // lines are hidden and only the national total remains.
    if (cifras->isEmpty()
        || (estrangeira1.isEmpty() && conta == 0 && internacional1.isEmpty())) {
        // Each group holds the caption and amount of the national panel and a third text, DBText41
        // or DBText43, that belongs with them; they are shown and hidden as one.
        mostra({LbEstrangeira1, DBText27, DBText41, LbEstrangeira2, DBText15, DBText43}, false);
    } else if (conta != 1 && internacional1.isEmpty()) {
        // Nothing was paid in a foreign currency and the setting is not 1, so one foreign line is
        // shown under the symbol of the first configured currency.
        LbEstrangeira1->setText(ComCifra(liquidado, estrangeira1));
        mostra({LbEstrangeira1, DBText27, DBText41}, true);
        mostra({LbEstrangeira2, DBText15, DBText43}, false);
    } else {
        // Reached when the title was paid in a foreign currency or the setting is 1. A line is
        // shown only for a currency actually found: with one symbol the first line appears and the
        // second is hidden, and with none both are.
        lbMoedaEstrangeira->setText(ComCifra(lbMoedaEstrangeira->text(), internacional1));
        if (!internacional1.isEmpty())
            LbEstrangeira1->setText(ComCifra(liquidado, internacional1));
        mostra({LbEstrangeira1, DBText27, DBText41}, !internacional1.isEmpty());
        if (!internacional2.isEmpty())
            LbEstrangeira2->setText(ComCifra(liquidado, internacional2));
        mostra({LbEstrangeira2, DBText15, DBText43}, !internacional2.isEmpty());
    }
}

// ---- the printed history ----------------------------------------------------------------------

namespace {

// Points at 96 dpi, as the report's fonts are given in pixels.
korva::ReportFont fonte(int pontos, bool negrito = false)
{
    korva::ReportFont f;
    // A point is 1/72 inch, so 7 points give 9.33, rounded to 9 pixels, 8 give 11 and 14 give 19.
    f.pixelSize = qRound(pontos * 96.0 / 72.0);
    f.bold = negrito;
    return f;
}

// Sets the place, font and alignment of a report component and returns it with its own type, so
// one expression can create, place and keep it for further settings.
template <typename T>
T *poe(korva::ReportBand *banda, T *c, double left, double top, double width, int pontos,
       Qt::Alignment alinhamento = Qt::AlignLeft)
{
    c->left = left;
    c->top = top;
    c->width = width;
    // Two heights serve the small texts: 3.2 up to 7 points and 4.0 above. A larger text needs its
    // height set after the call, as the report title does.
    c->height = pontos <= 7 ? 3.2 : 4.0;
    c->font = fonte(pontos);
    c->alignment = alinhamento;
    return c;
}

// Adds a rule, a shape only 0.3 high, across the width given. Its left edge is not set and keeps
// the component's default.
korva::ReportShape *linha(korva::ReportBand *banda, const QString &nome, double top, double largura)
{
    auto *l = banda->add<korva::ReportShape>(nome);
    l->top = top;
    l->width = largura;
    l->height = 0.3;
    return l;
}

} // namespace

// Builds the report once; PreparaRelatorioHistorico fills it at each print. The two share nothing
// but component names: those of the summary and of the logo are looked up as text, so renaming one
// here breaks the lookup without a compiler error.
void TP_TituloPagarHistorico::MontaRelatorioHistorico()
{
    RB_Relatorio = std::make_unique<korva::Report>();
    korva::Report &r = *RB_Relatorio;
    r.name = QStringLiteral("RB_Relatorio");
    r.documentName = QStringLiteral("Histórico Pagamento");
    r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // The detail band prints one line for each row of the history. Components that show the title
    // name their own data set further down.
    r.dataSet = &Q_Baixa;
    const double largura = r.bandWidth();
    const QString formato = QStringLiteral("#,0.00;-#,0.00");

    korva::ReportBand *cabecalho = r.addBand(korva::BandKind::PageHeader, 44.7, QStringLiteral("ppHeaderBand1"));
    auto *logo = cabecalho->add<korva::ReportImage>(QStringLiteral("ppImage1"));
    logo->width = 42.9;
    logo->height = 14.8;
    // This local hides the titulo() method for the rest of the function, which is why the title
    // row is reached through titulo_ below.
    auto *titulo = poe(cabecalho, cabecalho->add<korva::ReportLabel>(QStringLiteral("ppLabel1"), QStringLiteral("Histórico Pagamento")),
                       largura - 90, 2, 90, 14, Qt::AlignRight);
    // poe has just given a plain font and a height of 4.0, too low for 14 points, so both are
    // replaced after it.
    titulo->font = fonte(14, true);
    titulo->height = 7;
    linha(cabecalho, QStringLiteral("ppLine1"), 16.9, largura);
    // Captions can hold letters outside ASCII and are read as UTF-8; the field names are plain
    // ASCII, for which Latin-1 is enough.
    struct Campo { const char *rotulo; const char *campo; double top; };
    const Campo campos[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA", 18.5}, {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 23},
                            {"N° Título:", "NUMERO_TITULO", 27.5}, {"Vencimento:", "DATA_VENCIMENTO", 32}};
    int n = 0;
    for (const Campo &c : campos) {
        ++n;
        poe(cabecalho, cabecalho->add<korva::ReportLabel>(QStringLiteral("ppLabelTitulo%1").arg(n), QString::fromUtf8(c.rotulo)), 0, c.top, 20, 8);
        auto *t = poe(cabecalho, cabecalho->add<korva::ReportDBText>(QStringLiteral("ppDBTextTitulo%1").arg(n), QString::fromLatin1(c.campo)), 21, c.top, 110, 8);
        // These fields belong to the title row and not to the history the report runs through, so
        // each text gets the title as its own data set.
        t->dataSet = titulo_.titulo();
    }
    poe(cabecalho, cabecalho->add<korva::ReportLabel>(QStringLiteral("ppLabelValor"), QStringLiteral("Valor:")), 135, 32, 12, 8);
    auto *valor = poe(cabecalho, cabecalho->add<korva::ReportDBText>(QStringLiteral("ppDBTextValor"), QStringLiteral("VALOR")), 148, 32, 30, 8, Qt::AlignRight);
    valor->dataSet = titulo_.titulo();
    valor->displayFormat = formato;
    // The two rules enclose the column captions, which stand at 38.2 with a height of 4.0 and so
    // end at 42.2, just above the second.
    linha(cabecalho, QStringLiteral("ppLine2"), 37, largura);
    linha(cabecalho, QStringLiteral("ppLine3"), 42.5, largura);

    // The band is just higher than the 3.2 that poe gives a 7-point text, which keeps the history
    // lines close together.
    korva::ReportBand *detalhe = r.addBand(korva::BandKind::Detail, 3.4, QStringLiteral("ppDetailBand1"));
    struct Coluna { const char *titulo; const char *campo; double left; double width; Qt::Alignment alinhamento; };
    // One table places both the caption in the header and the value in the detail, so a column
    // moves as a whole. The positions are fixed, and the last column takes whatever width remains
    // after 180.
    const Coluna colunas[] = {
        {"Conc.", "CONCILIADO", 0, 8, Qt::AlignHCenter}, {"Data", "DATA", 9, 16, Qt::AlignHCenter},
        {"Tipo", "CODIGO_TIPO_BAIXA", 26, 8, Qt::AlignLeft}, {"Moeda", "CIFRA", 35, 11, Qt::AlignLeft},
        {"Bruto", "VALOR_BRUTO", 46, 17, Qt::AlignRight}, {"Acréscimos", "ACRESCIMOS", 64, 18, Qt::AlignRight},
        {"Descontos", "DESCONTOS", 83, 16, Qt::AlignRight}, {"Líquido", "VALOR_LIQUIDO", 100, 17, Qt::AlignRight},
        {"Banco", "CODIGO_BANCO", 119, 10, Qt::AlignLeft}, {"Agência", "CODIGO_AGENCIA", 130, 13, Qt::AlignLeft},
        {"Conta", "NUMERO_CONTA", 144, 13, Qt::AlignLeft}, {"Documento", "DOCUMENTO", 158, 21, Qt::AlignLeft},
        {"Usuário", "USUARIO", 180, largura - 180, Qt::AlignLeft}};
    // The count starts again for the columns; their name prefixes differ from those of the title's
    // fields, so the names do not clash.
    n = 0;
    for (const Coluna &c : colunas) {
        ++n;
        poe(cabecalho, cabecalho->add<korva::ReportLabel>(QStringLiteral("ppLabelColuna%1").arg(n), QString::fromUtf8(c.titulo)),
            c.left, 38.2, c.width, 8, c.alinhamento);
        auto *t = poe(detalhe, detalhe->add<korva::ReportDBText>(QStringLiteral("ppDBText%1").arg(n), QString::fromLatin1(c.campo)),
                      c.left, 0, c.width, 7, c.alinhamento);
        // In this table right alignment marks the amounts, and only they get the number format. A
        // text column aligned to the right would get it too.
        if (c.alinhamento == Qt::AlignRight)
            t->displayFormat = formato;
    }

    korva::ReportBand *resumo = r.addBand(korva::BandKind::Summary, 34.9, QStringLiteral("ppSummaryBand1"));
    linha(resumo, QStringLiteral("ppLine4"), 2, largura);
    struct Total { const char *nome; const char *rotulo; const char *valor; double top; };
    // The tops of the last three lines are written again in PreparaRelatorioHistorico, which
    // restores them before each print. A change here has to be made there as well.
    const Total totais[] = {{"Original", "Original", "lbOriginal", 9.26}, {"Atualizado", "Atualizado", "lbAtualizado", 13.49},
                            {"LiquidadoN", "Liquidado", "lbLiquidadoN", 17.73}, {"Liquidado1", "Liquidado", "lbLiquidado1", 21.96},
                            {"EmAberto", "Em Aberto", "lbEmAberto", 26.19}};
    for (const Total &t : totais) {
        // The first member completes the names: "LiquidadoN" gives ppLabelLiquidadoN for the
        // caption and ppValorLiquidadoN for the amount, the names used when the report is filled.
        // The amounts start without text.
        poe(resumo, resumo->add<korva::ReportLabel>(QStringLiteral("ppLabel") + QString::fromLatin1(t.nome), QString::fromUtf8(t.rotulo)),
            largura - 60, t.top, 25, 7);
        poe(resumo, resumo->add<korva::ReportLabel>(QStringLiteral("ppValor") + QString::fromLatin1(t.nome)), largura - 33, t.top, 33, 7, Qt::AlignRight);
    }

    korva::ReportBand *rodape = r.addBand(korva::BandKind::PageFooter, 8, QStringLiteral("ppFooterBand1"));
    linha(rodape, QStringLiteral("ppLine5"), 0.5, largura);
    poe(rodape, rodape->add<korva::ReportLabel>(QStringLiteral("ppLabelSistema"), QStringLiteral("KORVA - Gestão de Frigoríficos")), 0, 2, 70, 8);
    auto *emissao = poe(rodape, rodape->add<korva::ReportSystemData>(QStringLiteral("ppSystemVariable1"), korva::ReportSystemData::Data::DateTime),
                        75, 2, 60, 8);
    emissao->text = QStringLiteral("Emissão : ");
    // In this format mm is the month, so the minutes are written nn.
    emissao->displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    auto *pagina = poe(rodape, rodape->add<korva::ReportSystemData>(QStringLiteral("ppSystemVariable2"), korva::ReportSystemData::Data::PageNofM),
                       largura - 50, 2, 50, 8, Qt::AlignRight);
    // The report fills in the current page for the first mark and the page count for the second.
    pagina->text = QStringLiteral("Página %1 de %2");

    // The logo of the company, unless a caller set one (Tag); a failure leaves it empty.
    r.beforePrint = [this](korva::Report &) {
        // The cast is not checked, so this name must stay with an image component. A name that is
        // not found gives null, which the next test lets pass. Only standard exceptions are caught
        // below, and the report then prints without the logo.
        auto *imagem = static_cast<korva::ReportImage *>(RB_Relatorio->findComponent(QStringLiteral("ppImage1")));
        if (imagem && imagem->visible && imagem->tag == 0) {
            try {
                imagem->picture = LogotipoEmpresa();
            } catch (const std::exception &) {
            }
        }
    };
}

// Fills the report for one print in a fixed order: undo what the last print hid or moved, write
// the amounts, then hide and move again by what the tab shows now. The report object is kept
// between prints, so without the first step a line hidden once would stay hidden.
void TP_TituloPagarHistorico::PreparaRelatorioHistorico()
{
    if (!RB_Relatorio)
        MontaRelatorioHistorico();
    korva::Report &r = *RB_Relatorio;
    // The results are used without a null test, so each name asked for below has to exist in
    // MontaRelatorioHistorico.
    auto comp = [&](const QString &nome) { return r.findComponent(nome); };
    auto rotulo = [&](const QString &nome) { return static_cast<korva::ReportLabel *>(comp(nome)); };
    const korva::FormatSettings &fmt = korva::formatSettings();
    // The labels' amounts: the report's "#,0.00;-#,0.00", whose negative section is a plain minus.
    const QString formato = QStringLiteral(",0.00");
    // A missing, closed or empty data set prints as a formatted zero and not as a blank, so each
    // line of the summary has a figure.
    auto valorDe = [&](korva::DataSet *ds, const char *campo) {
        return ds && ds->isActive() && !ds->isEmpty()
                   ? fmt.formatFloat(formato, ds->fieldByName(QString::fromLatin1(campo))->asFloat())
                   : fmt.formatFloat(formato, 0);
    };
    // Every print starts from the designed places.
    for (const char *nome : {"LiquidadoN", "Liquidado1"}) {
        comp(QStringLiteral("ppLabel") + QString::fromLatin1(nome))->visible = true;
        comp(QStringLiteral("ppValor") + QString::fromLatin1(nome))->visible = true;
    }
    // The same tops as in the table of the summary band, restored because the end of this method
    // may have moved these lines up.
    comp(QStringLiteral("ppLabelLiquidadoN"))->top = comp(QStringLiteral("ppValorLiquidadoN"))->top = 17.73;
    comp(QStringLiteral("ppLabelLiquidado1"))->top = comp(QStringLiteral("ppValorLiquidado1"))->top = 21.96;
    comp(QStringLiteral("ppLabelEmAberto"))->top = comp(QStringLiteral("ppValorEmAberto"))->top = 26.19;
    rotulo(QStringLiteral("ppLabelLiquidadoN"))->caption = QStringLiteral("Liquidado");
    rotulo(QStringLiteral("ppLabelLiquidado1"))->caption = QStringLiteral("Liquidado");

    rotulo(QStringLiteral("ppValorOriginal"))->caption = valorDe(titulo(), "VALOR");
    // The updated value the window shows beside it: one figure on screen and on paper.
    rotulo(QStringLiteral("ppValorAtualizado"))->caption = valorDe(titulo(), "VALOR_ATUALIZADO");
    // Both settled totals are those Reabre loaded; nothing is read again for the print.
    rotulo(QStringLiteral("ppValorLiquidadoN"))->caption = valorDe(&Q_Resumo, "VALOR_LIQUIDADO_N");
    rotulo(QStringLiteral("ppValorLiquidado1"))->caption = valorDe(&Q_Resumo, "VALOR_LIQUIDADO1_E");
    QString aberto = fmt.formatFloat(formato, 0);
    if (Q_Baixa.isActive() && !Q_Baixa.isEmpty()) {
        // Reading from the last row moves the query that the grid shows. The position is kept and
        // restored before the controls are attached again, so the user sees no movement.
        const korva::Bookmark posicao = Q_Baixa.bookmark();
        Q_Baixa.disableControls();
        Q_Baixa.last();
        aberto = fmt.formatFloat(formato, Q_Baixa.fieldByName(QStringLiteral("VALOR_ABERTO"))->asFloat());
        Q_Baixa.gotoBookmark(posicao);
        Q_Baixa.enableControls();
    }
    rotulo(QStringLiteral("ppValorEmAberto"))->caption = aberto;

    // Moves "Em Aberto" from 26.19 to 21.96, the place of the second settled line, once one of the
    // two settled lines is gone.
    auto moveEmAberto = [&] {
        comp(QStringLiteral("ppLabelEmAberto"))->top = comp(QStringLiteral("ppValorEmAberto"))->top = 21.96;
    };
    // What the tab shows, whichever tab is current.
    auto visivel = [this](const QWidget *w) { return w->isVisibleTo(this); };
    // Each settled line prints under the caption the tab gives it (with its currency).
    rotulo(QStringLiteral("ppLabelLiquidadoN"))->caption = LbNacional->text().trimmed();
    rotulo(QStringLiteral("ppLabelLiquidado1"))->caption = LbEstrangeira1->text().trimmed();
    // No foreign line on the tab: it is hidden in the print as well, and "Em Aberto" takes its
    // place under the national total.
    if (!visivel(LbEstrangeira1) && !visivel(DBText27)) {
        comp(QStringLiteral("ppLabelLiquidado1"))->visible = comp(QStringLiteral("ppValorLiquidado1"))->visible = false;
        moveEmAberto();
    } else if (!visivel(LbNacional) && !visivel(DBText32)) {
        // No national line: the foreign one moves up to 17.73 and "Em Aberto" follows to 21.96, so
        // no gap is left. At most one of the two branches runs, which is why a single move of "Em
        // Aberto" is enough.
        comp(QStringLiteral("ppLabelLiquidadoN"))->visible = comp(QStringLiteral("ppValorLiquidadoN"))->visible = false;
        comp(QStringLiteral("ppLabelLiquidado1"))->top = comp(QStringLiteral("ppValorLiquidado1"))->top = 17.73;
        moveEmAberto();
    }
    // Set at each print, so a device chosen earlier on this same report object does not carry
    // over.
    r.deviceType = korva::Report::Device::Screen;
}

// Shows the history in the preview form. The report is filled before the form is created, so an
// error while filling it leaves no form behind.
void TP_TituloPagarHistorico::b_imprimirClick(QObject *)
{
    // Tested although Reabre disables the button for an empty history: the query can be closed or
    // opened with another statement afterwards without the button being updated.
    if (!Q_Baixa.isActive() || Q_Baixa.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Não há Dados para Imprimir! "));
        korva::abortSilently();
    }
    PreparaRelatorioHistorico();
    korva::createForm(F_Preview, &korva::Application::current());
    // Frees the form however the method ends, an exception from Execute included, and clears the
    // global pointer so that nothing is left pointing at a freed form. The null test covers a form
    // that has already cleared the pointer itself.
    const auto libera = qScopeGuard([] {
        if (F_Preview)
            F_Preview->free();
        F_Preview = nullptr;
    });
    // The preview works on the tab's own report, which has to outlive this call. It does, as
    // RB_Relatorio belongs to the tab and is kept for the next print.
    F_Preview->Execute(*RB_Relatorio);
}
