// The payable-title window's "Nota Entrada" tab: the title's entry invoices (its own, those of its
// due-date rows, those of the settlement that pays it) with their windows, and an advance's
// compensation.
#include "U_TituloPagarNotaEntrada.h"

#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QAction>
#include <QBoxLayout>
#include <QScopeGuard>

using Pagar::formata;
using Pagar::prepara;

namespace {

// Mask for the amounts of Q_Total; the two grid queries, Q_NotaEntrada and Q_TipoBaixa, use
// FormatoValor below.
const QString FormatoHistorico = QStringLiteral("##,###,##0.00");
const QString FormatoValor = QStringLiteral(",0.00");

bool adiantamento(korva::Query *titulo)
{
    return titulo && titulo->fieldByName(QStringLiteral("ORIGEM"))->asString() == QLatin1String("A");
}

} // namespace

// The order matters: setupDesign comes first because defineBotoes works on designed widgets such
// as DBGrid5, gbNotaEntrada and SpeedButton6. The queries get their handlers in defineConsultas
// while B_AnexosNotaEntrada is still null, which is why Q_NotaEntradaAfterScroll tests that
// pointer.
TP_TituloPagarNotaEntrada::TP_TituloPagarNotaEntrada(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarNotaEntrada &>(*this));
    defineConsultas();
    defineBotoes();
}

// Gives the tab's queries the title's key and hands them back, so the caller can read them
// together with others. The parameter names differ in case from the placeholders in the SQL
// ("Chave" against :CHAVE), so the lookup is relied on to ignore case.
std::vector<korva::Query *> TP_TituloPagarNotaEntrada::leiturasAbertura(const QVariant &chave)
{
    std::vector<korva::Query *> leituras = {parametriza(Q_NotaEntrada, "sequencial_titulo_pagar", chave),
                                            parametriza(Q_TipoBaixa, "CHAVE", chave)};
    // The balance joins the list only for an advance. The choice rests on the title row as it
    // stands at this call, not on the key passed in, so the title has to be read before this list
    // is asked for.
    if (adiantamento(titulo()))
        leituras.push_back(parametriza(Q_Total, "Chave", chave));
    return leituras;
}

// The parameter hides the file's adiantamento() function, so here the caller decides what the
// title is. When it is false, Q_Total is not touched and keeps its last result behind the hidden
// panel.
void TP_TituloPagarNotaEntrada::MostraAdiantamento(bool adiantamento, const QVariant &chave)
{
    // Read before the panel is made visible, so that it does not come up with the balance of the
    // previous title.
    if (adiantamento)
        ReabreTotal(chave);
    p_Total->setVisible(adiantamento);
    gbTipoBaixa->setVisible(adiantamento);
    // For an advance the invoice group is capped at 132 pixels to leave height for gbTipoBaixa.
    // QWIDGETSIZE_MAX is Qt's own default maximum, so the other case lifts the cap again and the
    // group can take the freed space.
    gbNotaEntrada->setMaximumHeight(adiantamento ? 132 : QWIDGETSIZE_MAX);
}

// Leaves the balance out: after a change that alters what an advance has compensated or refunded,
// ReabreTotal has to be called as well.
void TP_TituloPagarNotaEntrada::Reabre(const QVariant &chave)
{
    ReabreNotas(chave);
    Pagar::reabre(Q_TipoBaixa, QStringLiteral("CHAVE"), chave);
}

// Opening Q_NotaEntrada again runs its afterOpen handler, so the attachments button follows the
// new result without further work by the caller.
void TP_TituloPagarNotaEntrada::ReabreNotas(const QVariant &chave)
{
    Pagar::reabre(Q_NotaEntrada, QStringLiteral("sequencial_titulo_pagar"), chave);
}

void TP_TituloPagarNotaEntrada::ReabreTotal(const QVariant &chave)
{
    Pagar::reabre(Q_Total, QStringLiteral("Chave"), chave);
}

// Gives each query its SQL, masks and handlers once, from the constructor; the Reabre methods
// later supply only the title's key.
void TP_TituloPagarNotaEntrada::defineConsultas()
{
    // The title's entry invoices: its own invoice, those of its due-date rows, those of the
    // settlement that pays it.
    const QString colunasNota = QStringLiteral(
        "n.id_nota_entrada sequencial_nota_entrada, n.numero_nota nota_entrada, n.especie, n.serie,"
        " n.data_entrada, n.data_emissao,"
        " CAST(n.sequencial_categoria_entrada AS varchar) || ' - ' || cat.descricao desc_categoria,"
        " n.valor_total,");
    // Three branches that cannot return the same invoice twice for one title. The first takes the
    // title's own invoice only if that invoice has no due-date rows, the second goes through those
    // rows, and both refuse a title found in acerto_forma_pagamento, which the third requires. A
    // new branch must keep this separation, because UNION ALL removes no duplicates. Column names
    // come from the first branch, and colunasNota ends in a comma so that each branch adds its own
    // last three columns: amount paid, advance and purchase order.
    prepara(Q_NotaEntrada, "Q_NotaEntrada", {
        QStringLiteral("SELECT /*PRG #4044*/ ") + colunasNota,
        QStringLiteral("       n.valor_total valor_pago,"),
        QStringLiteral("       CASE WHEN t.origem = 'A' AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vt"),
        QStringLiteral("                 WHERE vt.sequencial_titulo_pagar = t.sequencial_titulo_pagar) THEN t.valor ELSE 0 END adiantamento,"),
        QStringLiteral("       substr(pkg_ordem_compra_entregue.concatena_ordem_compra(n.id_nota_entrada), 1, 250) ordem_compra"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = t.sequencial_nota_entrada"),
        QStringLiteral("  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = n.id_nota_entrada)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento f WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ") + colunasNota,
        QStringLiteral("       v.valor_pago,"),
        QStringLiteral("       coalesce((SELECT sum(va.valor_pago) FROM korva_mat.vencimentos_nota va"),
        QStringLiteral("                   JOIN korva_fin.titulo_pagar ta ON ta.sequencial_titulo_pagar = va.sequencial_titulo_pagar"),
        QStringLiteral("                  WHERE va.sequencial_nota_entrada = n.id_nota_entrada AND ta.origem = 'A'), 0),"),
        QStringLiteral("       substr(pkg_ordem_compra_entregue.concatena_ordem_compra(n.id_nota_entrada), 1, 250)"),
        QStringLiteral("  FROM korva_mat.vencimentos_nota v"),
        QStringLiteral("  JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = v.sequencial_nota_entrada"),
        QStringLiteral("  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada"),
        QStringLiteral(" WHERE v.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento f WHERE f.sequencial_titulo_pagar = v.sequencial_titulo_pagar)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT ") + colunasNota,
        QStringLiteral("       n.valor_total,"),
        QStringLiteral("       coalesce(a.valor_adiantamento, 0),"),
        QStringLiteral("       CAST(a.id_ordem_compra_gado AS varchar) || ' - ' || to_char(a.data_acerto, 'DD/MM/YYYY')"),
        QStringLiteral("  FROM korva_pec.acerto a"),
        QStringLiteral("  JOIN korva_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto"),
        QStringLiteral("  JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = anf.id_nota_entrada"),
        QStringLiteral("  LEFT JOIN korva_mat.categoria_nota_entrada cat ON cat.sequencial_categoria_entrada = n.sequencial_categoria_entrada"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento f"),
        QStringLiteral("               WHERE f.id_acerto = a.id_acerto AND f.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR)"),
    });
    // In the second branch VALOR_PAGO belongs to this title while ADIANTAMENTO covers the whole
    // invoice. Take an invoice of 1000 with due-date rows of 300 on an advance and 700 on an
    // ordinary title: opened from the ordinary title, the row shows 700 paid and 300 advance.
    formata(Q_NotaEntrada, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, FormatoValor);
    // Opening and moving between rows lead to the same check, so the attachments button is also
    // set right after a read, including one that finds no invoice.
    Q_NotaEntrada.afterOpen = [this](korva::DataSet &) { Q_NotaEntradaAfterScroll(); };
    Q_NotaEntrada.afterScroll = [this](korva::DataSet &) { Q_NotaEntradaAfterScroll(); };

    // An advance: the titles it paid, and its balance.
    prepara(Q_TipoBaixa, "Q_TipoBaixa", {
        QStringLiteral("SELECT /*PRG #4044*/ a.sequencial_titulo_pagar, t.numero_titulo, f.razao_social,"),
        QStringLiteral("       t.data_baixa, a.valor valor_pago"),
        QStringLiteral("  FROM korva_fin.pagamento_tit_com_adiantamento a"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = a.sequencial_titulo_pagar"),
        QStringLiteral("  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor"),
        QStringLiteral(" WHERE a.sequencial_titulo_adiantamento = :CHAVE"),
        QStringLiteral(" ORDER BY a.data_pagamento, a.sequencial_titulo_pagar"),
    });
    // VALOR_PAGO here is the part of the advance used on that title (a.valor), not the title's
    // full value.
    formata(Q_TipoBaixa, {"VALOR_PAGO"}, FormatoValor);
    // Shared condition for an advance that counts in the balance: origin 'A', approval not 'R' (a
    // null approval is read as 'N' and passes), at least one cost row with an existing empenho,
    // and no link to a travel advance. It is pasted into four of the branches below and refers to
    // the title by the alias t, so any branch using it must name titulo_pagar that way.
    const QString qualifica = QStringLiteral(
        "t.origem = 'A' AND coalesce(t.situacao_aprovacao, 'N') <> 'R'"
        " AND EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar c JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho"
        " WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"
        " AND NOT EXISTS (SELECT 1 FROM korva_ven.adiantamento_viagem av"
        " JOIN korva_fin.adiantamento_fornecedor afv ON afv.id_adiantamento_fornecedor = av.id_adiantamento_fornecedor"
        " WHERE afv.sequencial_titulo_pagar = t.sequencial_titulo_pagar)");
    // Each branch supplies a piece of compensated or refunded money and the outer select adds them
    // up. An advance of 1000 with due-date rows of 300 and 200 and another 100 used on a title
    // gives 600 compensated and a balance of 400. UNION ALL is needed: with UNION, two equal rows
    // of 300 would count once. The occurrence branch adds whatever the due-date rows leave, 500
    // for the same 300 and 200, so those two branches together bring compensation to the full
    // 1000.
    prepara(Q_Total, "Q_Total", {
        QStringLiteral("SELECT /*PRG #4044*/ x.valor_adiantamento, sum(coalesce(x.compensado, 0)) t_compensado,"),
        QStringLiteral("       sum(coalesce(x.resarcido, 0)) t_resarcido,"),
        QStringLiteral("       x.valor_adiantamento - (sum(coalesce(x.compensado, 0)) + sum(coalesce(x.resarcido, 0))) saldo"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT af.valor_adiantamento, 0 compensado,"),
        QStringLiteral("       tr.valor - pkg_titulo_receber.valor_aberto(tr.sequencial_titulo_receber, CAST(current_date AS timestamp)) resarcido"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral("  JOIN korva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor"),
        QStringLiteral("  JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = ar.sequencial_titulo_receber"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE AND ") + qualifica,
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT t.valor, v.valor_pago, 0"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE AND ") + qualifica,
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT t.valor, t.valor - coalesce((SELECT sum(v.valor_pago) FROM korva_mat.vencimentos_nota v"),
        QStringLiteral("                                      WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0), 0"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE AND t.origem = 'A' AND coalesce(t.situacao_aprovacao, 'N') <> 'R'"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_ven.adiantamento_viagem av"),
        QStringLiteral("                    JOIN korva_fin.adiantamento_fornecedor afv ON afv.id_adiantamento_fornecedor = av.id_adiantamento_fornecedor"),
        QStringLiteral("                   WHERE afv.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM korva_fin.historico_ocorrencia h"),
        QStringLiteral("                 JOIN korva_fin.parametros pa ON pa.codigo_empresa = t.codigo_empresa"),
        QStringLiteral("                WHERE h.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral("                  AND h.id_ocorrencia_pagar = pa.ocorrencia_adiantamento)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT t.valor, least(n.valor_total, t.valor), 0"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_mat.nota_entrada n ON n.id_nota_entrada = t.sequencial_nota_entrada"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE AND ") + qualifica,
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT t.valor, p.valor, 0"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral("  JOIN korva_fin.pagamento_tit_com_adiantamento p ON p.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT t.valor, 0, 0"),
        QStringLiteral("  FROM korva_fin.titulo_pagar t"),
        QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE AND t.sequencial_nota_entrada IS NULL AND ") + qualifica,
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_fin.adiantamento_fornecedor af"),
        QStringLiteral("                    JOIN korva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor"),
        QStringLiteral("                   WHERE af.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("       ) x"),
        QStringLiteral(" GROUP BY x.valor_adiantamento"),
    });
    // The last branch adds only zeros, so that a qualifying advance without invoice or refund link
    // still yields a row: 1000 untouched gives 0, 0 and a balance of 1000. The outer grouping is
    // by advance amount, and the refund branch takes it from adiantamento_fornecedor while the
    // others use t.valor; the result is a single row only while both amounts agree.
    formata(Q_Total, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, FormatoHistorico);
}

// ---- the buttons: the invoice's attachments and the due dates of its titles --------------------

void TP_TituloPagarNotaEntrada::defineBotoes()
{
    // The field names must match the aliases of the first branch of Q_NotaEntrada. For an invoice
    // that comes through a settlement, ORDEM_COMPRA holds the order's id and the settlement date
    // instead of the concatenated purchase orders.
    DBGrid5->setColumns({{"NOTA_ENTRADA", QStringLiteral("Nota Entrada"), 80},
                         {"ESPECIE", QStringLiteral("Espécie"), 50},
                         {"SERIE", QStringLiteral("Série"), 40},
                         {"DATA_ENTRADA", QStringLiteral("Data Entrada"), 80},
                         {"DATA_EMISSAO", QStringLiteral("Data Emissão"), 80},
                         {"DESC_CATEGORIA", QStringLiteral("Categoria"), 150},
                         {"VALOR_TOTAL", QStringLiteral("Valor Total"), 90},
                         {"VALOR_PAGO", QStringLiteral("Valor Pago"), 90},
                         {"ADIANTAMENTO", QStringLiteral("Valor Adiantamento"), 110},
                         {"ORDEM_COMPRA", QStringLiteral("Ordem Compra"), 150}});
    // SEQUENCIAL_TITULO_PAGAR is the key of the title that was paid, not of the advance shown in
    // the window.
    DBGrid6->setColumns({{"SEQUENCIAL_TITULO_PAGAR", QStringLiteral("Chave"), 60},
                         {"NUMERO_TITULO", QStringLiteral("Número"), 90},
                         {"RAZAO_SOCIAL", QStringLiteral("Fornecedor"), 220},
                         {"DATA_BAIXA", QStringLiteral("Data Baixa"), 80},
                         {"VALOR_PAGO", QStringLiteral("Valor Pago"), 90}});
    // The advance's panel reads the balance's own columns.
    Label54->setText(QStringLiteral("Valor Título"));
    // These two names are aliases in the outer select of Q_Total, so renaming them there means
    // changing them here too.
    DBText39->setDataField(QStringLiteral("T_COMPENSADO"));
    DBText40->setDataField(QStringLiteral("T_RESARCIDO"));

    // This button is made in code rather than in the design, so it exists only from here on; until
    // then the scroll handler does nothing.
    B_AnexosNotaEntrada = BotaoAba(gbNotaEntrada, "B_AnexosNotaEntrada", QStringLiteral(" &Anexos"),
                                   QStringLiteral("Anexos da Nota de Entrada"));
    // Puts the designed button and the new one side by side at the bottom of the group.
    // SpeedButton6 is taken out of its old place first because a widget should sit in one layout
    // only, and the stretch keeps both buttons to the left. If the group's layout is not a box
    // layout, the cast gives null and the designed button stays where it was.
    if (auto *caixa = qobject_cast<QBoxLayout *>(gbNotaEntrada->layout())) {
        auto *linha = new QHBoxLayout;
        caixa->removeWidget(SpeedButton6);
        linha->addWidget(SpeedButton6);
        linha->addWidget(B_AnexosNotaEntrada);
        linha->addStretch();
        caixa->addLayout(linha);
    }
    // No invoice has been read yet; Q_NotaEntradaAfterScroll enables the button once there is a
    // row.
    B_AnexosNotaEntrada->setEnabled(false);
    korva::events(B_AnexosNotaEntrada).onClick = [this](QObject *s) { B_AnexosNotaEntradaClick(s); };
    korva::events(SpeedButton6).onClick = [this](QObject *s) { SpeedButton6Click(s); };
    Vencimentos1 = EntradaBotao(this, "Vencimentos1", QStringLiteral("&Vencimentos"),
                                QKeySequence(Qt::ALT | Qt::Key_V), SpeedButton6);
}

void TP_TituloPagarNotaEntrada::Q_NotaEntradaAfterScroll()
{
    // The null test covers the time between defineConsultas, which installs the handlers, and
    // defineBotoes, which makes the button. The button is enabled only for an open query with at
    // least one row.
    if (B_AnexosNotaEntrada)
        B_AnexosNotaEntrada->setEnabled(Q_NotaEntrada.isActive() && !Q_NotaEntrada.isEmpty());
}

void TP_TituloPagarNotaEntrada::B_AnexosNotaEntradaClick(QObject *)
{
    // The enabled state stands for "an invoice is selected", so this test also protects the field
    // read below when the method is called directly instead of by a click.
    if (!B_AnexosNotaEntrada->isEnabled())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada *janela = nullptr;
    korva::createForm(janela, &korva::Application::current());
    // Frees the window on every way out, including the early return for an invoice without
    // attachments and an exception. showModal returns only after the window closes, so it is not
    // freed while in use.
    auto libera = qScopeGuard([&janela] { janela->free(); });
    // The attachments are read before the window is shown, so an invoice with none gets just the
    // warning and no empty window.
    Pagar::reabre(janela->Q_NotaEntradaAnexos, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->value());
    if (janela->Q_NotaEntradaAnexos.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
        return;
    }
    janela->showModal();
}

void TP_TituloPagarNotaEntrada::SpeedButton6Click(QObject *)
{
    // Unlike the attachments button, this one is not enabled and disabled with the rows, so the
    // handler makes its own checks. An invoice number below 1, such as 0, counts as no invoice and
    // the click ends without a message.
    if (!Q_NotaEntrada.isActive() || Q_NotaEntrada.isEmpty()
        || Q_NotaEntrada.fieldByName(QStringLiteral("NOTA_ENTRADA"))->asFloat() < 1)
        return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada *janela = nullptr;
    korva::createForm(janela, &korva::Application::current());
    auto libera = qScopeGuard([&janela] { janela->free(); });
    // The window gets the invoice's key through this member, which has to be set before showModal.
    // The key is converted to int, so it must fit that range.
    janela->pb_Sequencial_Nota_Entrada =
        int(Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->asInteger());
    janela->showModal();
}
