/*
 * Lists the titles tied to one entry invoice in a grid. The constructor prepares
 * Q_VencimentosNotaEntrada once and hangs the invoice key and the amount formats on its open
 * events; FormShow then runs it at every show. The caller therefore sets
 * pb_Sequencial_Nota_Entrada before showing the window, as the key is read only when the query
 * opens.
 */
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/ui/data/db_grid.h"

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QObject *owner)
    : TF_Single_Form5(owner)
{
    inheritDesign(static_cast<Ui::TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(*this), Panel_Client);
    resize(900, 360);
    // Titles carrying the invoice key without due-date rows, and those of its due-date rows
    // (a title with rows of its own is listed once per row of this invoice).
    const QString colunas = QStringLiteral(
        "SELECT CASE t.origem WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos'"
        " WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões'"
        " WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END origem,"
        " t.sequencial_titulo_pagar, e.codigo_especie, e.descricao, t.numero_titulo, t.data_emissao,"
        " t.data_vencimento, t.valor, pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar) valor_aberto,"
        " pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar) valor_liquidado"
        "  FROM korva_fin.titulo_pagar t"
        "  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo");
    // colunas stops after its joins, so the first half can add a WHERE and the second one more
    // JOIN before its own. UNION ALL removes no duplicates: NOT EXISTS keeps the halves apart, so
    // a title found through due-date rows does not come up again through its own key.
    Pagar::prepara(Q_VencimentosNotaEntrada, "Q_VencimentosNotaEntrada", {
        QStringLiteral("SELECT /* PRG #7927 */ x.* FROM ("),
        colunas,
        QStringLiteral(" WHERE t.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS integer)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("UNION ALL"),
        colunas,
        QStringLiteral("  JOIN korva_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE v.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS integer)"),
        QStringLiteral(") x ORDER BY x.data_emissao, x.data_vencimento"),
    });
    // Binding here instead of in the constructor lets one window serve another invoice: a key
    // changed from 10 to 11 counts at the next open.
    Q_VencimentosNotaEntrada.beforeOpen = [this](korva::DataSet &) {
        Q_VencimentosNotaEntrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(pb_Sequencial_Nota_Entrada);
    };
    Q_VencimentosNotaEntrada.afterOpen = [this](korva::DataSet &) {
        for (const char *nome : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            Q_VencimentosNotaEntrada.fieldByName(QString::fromLatin1(nome))->setDisplayFormat(QStringLiteral(",0.00"));
    };
    // These names must match the columns selected in colunas; an alias renamed there has to change
    // here and, for the amounts, in afterOpen.
    DBGrid1->setColumns({{"ORIGEM", QStringLiteral("Origem"), 120},
                         {"SEQUENCIAL_TITULO_PAGAR", QStringLiteral("Chave"), 60},
                         {"CODIGO_ESPECIE", QStringLiteral("Espécie"), 50},
                         {"NUMERO_TITULO", QStringLiteral("Número Título"), 100},
                         {"DATA_EMISSAO", QStringLiteral("Emissão"), 80},
                         {"DATA_VENCIMENTO", QStringLiteral("Vencimento"), 80},
                         {"VALOR", QStringLiteral("Valor"), 90},
                         {"VALOR_ABERTO", QStringLiteral("Aberto"), 90},
                         {"VALOR_LIQUIDADO", QStringLiteral("Liquidado"), 90}});
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    // Closing first makes a repeated show read the rows again for the current key.
    Q_VencimentosNotaEntrada.close();
    Q_VencimentosNotaEntrada.open();
}
