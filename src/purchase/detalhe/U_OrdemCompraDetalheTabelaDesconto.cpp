// The discount-table tab of the order detail window.
#include "U_OrdemCompraDetalheTabelaDesconto.h"

#include "detalhe_dados.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

using namespace DetalheDados;

TP_OrdemCompraDetalheTabelaDesconto::TP_OrdemCompraDetalheTabelaDesconto(QWidget *aba,
                                                                         IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheTabelaDesconto &>(*this));
    configura(Q_TabelaDesconto, "Q_TabelaDesconto", {
        QStringLiteral("select /*PRG# 3362*/ o.id_oc_tabela_desconto, o.id_ordem_compra_gado,"),
        QStringLiteral("       o.id_tabela_desconto, t.codigo_empresa,"),
        QStringLiteral("       to_char(t.codigo_empresa, 'FM09') || ' - ' || em.razao_social desc_empresa,"),
        QStringLiteral("       t.id_classificacao_pesagem, c.descricao desc_classificacao_pesagem,"),
        QStringLiteral("       c.peso_inicial, c.peso_final, c.id_especie_gado, e.descricao desc_especie_gado,"),
        QStringLiteral("       t.id_tipificacao_gado, tg.descricao desc_tipificacao_gado,"),
        QStringLiteral("       t.id_qualidade_carcaca, q.descricao desc_qualidade_carcaca,"),
        QStringLiteral("       o.percentual_desconto, o.data_alteracao, o.usuario_alteracao, o.data_criacao,"),
        QStringLiteral("       o.usuario_criacao, ") + korva::RowVersion::column(QStringLiteral("o")),
        QStringLiteral("  from korva_pec.ordem_compra_tabela_desconto o"),
        QStringLiteral("  join korva_pec.tabela_desconto t on t.id_tabela_desconto = o.id_tabela_desconto"),
        QStringLiteral("  join korva_fis.empresa em on em.codigo_empresa = t.codigo_empresa"),
        QStringLiteral("  join korva_pec.classificacao_pesagem c on c.id_classificacao_pesagem = t.id_classificacao_pesagem"),
        QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("  join korva_pec.tipificacao_gado tg on tg.id_tipificacao_gado = t.id_tipificacao_gado"),
        QStringLiteral("  join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = t.id_qualidade_carcaca"),
        QStringLiteral(" where o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
    }, &UDT_TabelaDesconto);
    UDT_TabelaDesconto.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.ordem_compra_tabela_desconto"),
        QStringLiteral("   set percentual_desconto = :percentual_desconto,"),
        QStringLiteral("       data_alteracao = LOCALTIMESTAMP(0), usuario_alteracao = upper(session_user)"),
        QStringLiteral(" where id_oc_tabela_desconto = :OLD_id_oc_tabela_desconto"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    formatoMoeda(Q_TabelaDesconto, {"percentual_desconto"});
    formatoMoeda(Q_TabelaDesconto, {"peso_inicial", "peso_final"}, "##,###,##0.000");
    defineColunas();
}

void TP_OrdemCompraDetalheTabelaDesconto::defineColunas()
{
    tbvTabelaDesconto->setColumns({{"desc_especie_gado", tr("Espécie"), 110},
                                   {"desc_classificacao_pesagem", tr("Classificação"), 110},
                                   {"peso_inicial", tr("Peso Inicial"), 80}, {"peso_final", tr("Peso Final"), 80},
                                   {"id_tipificacao_gado", tr("Tipificação"), 70},
                                   {"desc_tipificacao_gado", tr("Descrição Tipificação"), 130},
                                   {"desc_qualidade_carcaca", tr("Qualidade"), 100},
                                   {"percentual_desconto", tr("% Desconto"), 75},
                                   {"data_alteracao", tr("Data Alteração"), 90},
                                   {"usuario_alteracao", tr("Usuário Alteração"), 100},
                                   {"data_criacao", tr("Data Criação"), 90},
                                   {"usuario_criacao", tr("Usuário Criação"), 100}});
}

void TP_OrdemCompraDetalheTabelaDesconto::Abre()
{
    reabre(Q_TabelaDesconto, "ID_ORDEM_COMPRA_GADO", ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheTabelaDesconto::HabilitaBotoes(bool habilita)
{
    korva::setEnabled(btnIncluirTabelaDesconto, habilita);
    korva::setEnabled(btnAlterarTabelaDesconto, habilita);
}

void TP_OrdemCompraDetalheTabelaDesconto::InsereTabelaDescontoEspecie(double, double, double)
{
}

void TP_OrdemCompraDetalheTabelaDesconto::ExcluiTabelaDescontoEspecie(double, double, double,
                                                                      double)
{
}

void TP_OrdemCompraDetalheTabelaDesconto::btnIncluirTabelaDescontoClick(QObject *) {}
void TP_OrdemCompraDetalheTabelaDesconto::btnAlterarTabelaDescontoClick(QObject *) {}
