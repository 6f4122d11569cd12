// The advances tab of the order detail window: its data sets and the grid's pop-up menu.
#include "U_OrdemCompraDetalheAdiantamentos.h"

#include "detalhe_dados.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

using namespace DetalheDados;

TP_OrdemCompraDetalheAdiantamentos::TP_OrdemCompraDetalheAdiantamentos(QWidget *aba,
                                                                       IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheAdiantamentos &>(*this));
    configura(Q_Adiantamento, "Q_Adiantamento", {
        QStringLiteral("select /*PRG# 3362*/ a.id_adiantamento_compra_gado, a.id_ordem_compra_gado,"),
        QStringLiteral("       a.data_pagamento \"Data Pagamento\", a.valor \"Valor\", a.tipo \"Tipo\","),
        QStringLiteral("       a.favorecido \"Favorecido\", a.cnpj_cpf_favorecido, a.tipo_pessoa_favorecido,"),
        QStringLiteral("       a.codigo_banco \"Banco\", b.descricao \"Nome Banco\", a.agencia \"Agência\","),
        QStringLiteral("       a.digito_agencia, a.conta_corrente \"Conta Corrente\", a.digito_conta_corrente,"),
        QStringLiteral("       a.tipo_conta, a.deduz_acerto_final,"),
        QStringLiteral("       case a.deduz_acerto_final when 0 then 'Não' else 'Sim' end \"Deduzir\","),
        QStringLiteral("       a.sequencial_especie_titulo, a.codigo_empenho, a.codigo_empresa_local,"),
        QStringLiteral("       em.razao_social razao_social_empresa, a.sequencial_titulo_pagar, ")
            + korva::RowVersion::column(QStringLiteral("a")),
        QStringLiteral("  from korva_pec.adiantamento_compra_gado a"),
        QStringLiteral("  join korva_fin.banco b on b.codigo_banco = a.codigo_banco"),
        QStringLiteral("  left join korva_fis.empresa em on em.codigo_empresa = a.codigo_empresa_local"),
        QStringLiteral(" where a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by a.data_pagamento"),
    }, &UpdAdiantamento);
    UpdAdiantamento.insertSql().setLines({
        QStringLiteral("insert into /*PRG# 3362*/ korva_pec.adiantamento_compra_gado"),
        QStringLiteral("  (id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento, valor, tipo,"),
        QStringLiteral("   favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia,"),
        QStringLiteral("   digito_agencia, conta_corrente, digito_conta_corrente, tipo_conta,"),
        QStringLiteral("   deduz_acerto_final, sequencial_especie_titulo, codigo_empenho, codigo_empresa_local)"),
        QStringLiteral("values (:id_adiantamento_compra_gado, :id_ordem_compra_gado, :\"Data Pagamento\","),
        QStringLiteral("   :\"Valor\", :\"Tipo\", :\"Favorecido\", :cnpj_cpf_favorecido, :tipo_pessoa_favorecido,"),
        QStringLiteral("   :\"Banco\", :\"Agência\", :digito_agencia, :\"Conta Corrente\", :digito_conta_corrente,"),
        QStringLiteral("   :tipo_conta, :deduz_acerto_final, :sequencial_especie_titulo, :codigo_empenho,"),
        QStringLiteral("   :codigo_empresa_local)"),
        korva::RowVersion::returning(),
    });
    UpdAdiantamento.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.adiantamento_compra_gado"),
        QStringLiteral("   set data_pagamento = :\"Data Pagamento\", valor = :\"Valor\", tipo = :\"Tipo\","),
        QStringLiteral("       favorecido = :\"Favorecido\", cnpj_cpf_favorecido = :cnpj_cpf_favorecido,"),
        QStringLiteral("       tipo_pessoa_favorecido = :tipo_pessoa_favorecido, codigo_banco = :\"Banco\","),
        QStringLiteral("       agencia = :\"Agência\", digito_agencia = :digito_agencia,"),
        QStringLiteral("       conta_corrente = :\"Conta Corrente\", digito_conta_corrente = :digito_conta_corrente,"),
        QStringLiteral("       deduz_acerto_final = case :\"Deduzir\" when 'Não' then 0 else 1 end,"),
        QStringLiteral("       sequencial_especie_titulo = :sequencial_especie_titulo,"),
        QStringLiteral("       codigo_empenho = :codigo_empenho, codigo_empresa_local = :codigo_empresa_local,"),
        QStringLiteral("       sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" where id_adiantamento_compra_gado = :OLD_id_adiantamento_compra_gado"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    UpdAdiantamento.deleteSql().setLines({
        QStringLiteral("delete from /*PRG# 3362*/ korva_pec.adiantamento_compra_gado"),
        QStringLiteral(" where id_adiantamento_compra_gado = :OLD_id_adiantamento_compra_gado"),
        korva::RowVersion::check(),
    });
    chaveDaSequencia(Q_Adiantamento, "id_adiantamento_compra_gado",
                     "KORVA_PEC.SQ_ADIANTAMENTO_COMPRA_GADO");
    formatoMoeda(Q_Adiantamento, {"Valor"});

    configura(Q_Total_Adiantamento, "Q_Total_Adiantamento", {
        QStringLiteral("select /*PRG# 3362*/ coalesce(sum(valor), 0) \"Valor Total\","),
        QStringLiteral("       coalesce(sum(case deduz_acerto_final when 1 then valor else 0 end), 0) \"TOTAL SIM\""),
        QStringLiteral("  from korva_pec.adiantamento_compra_gado"),
        QStringLiteral(" where id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
    });
    formatoMoeda(Q_Total_Adiantamento, {"Valor Total", "TOTAL SIM"});
    defineColunas();

    PopupMenuAdiantamento = new korva::PopupMenu(this);
    PopupMenuAdiantamento->setObjectName(QStringLiteral("PopupMenuAdiantamento"));
    korva::setPopupMenu(DBGrid15, PopupMenuAdiantamento);
    Adiciona2 = EntradaMenu(PopupMenuAdiantamento, "Adiciona2", tr("&Adiciona"),
                            QKeySequence(Qt::Key_Insert), SpeedButton18);
    Modifica2 = EntradaMenu(PopupMenuAdiantamento, "Modifica2", tr("&Modifica"),
                            QKeySequence(Qt::Key_Return), SpeedButton19);
    Exclui2 = EntradaMenu(PopupMenuAdiantamento, "Exclui2", tr("&Exclui"),
                          QKeySequence(Qt::CTRL | Qt::Key_Delete), SpeedButton20);
}

void TP_OrdemCompraDetalheAdiantamentos::defineColunas()
{
    DBGrid15->setColumns({{"Data Pagamento", tr("Data Pagamento"), 95}, {"Valor", tr("Valor"), 90},
                          {"Tipo", tr("Tipo"), 110}, {"Favorecido", tr("Favorecido"), 170},
                          {"Nome Banco", tr("Banco"), 120}, {"Agência", tr("Agência"), 60},
                          {"Conta Corrente", tr("Conta Corrente"), 90}, {"Deduzir", tr("Deduzir"), 55}});
}

void TP_OrdemCompraDetalheAdiantamentos::Abre()
{
    const double chave = ordem_.numeroOrdem();
    reabre(Q_Adiantamento, "ID_ORDEM_COMPRA_GADO", chave);
    reabre(Q_Total_Adiantamento, "ID_ORDEM_COMPRA_GADO", chave);
}

void TP_OrdemCompraDetalheAdiantamentos::Ativa_Adiantamento()
{
}

void TP_OrdemCompraDetalheAdiantamentos::SomenteLeitura()
{
    for (QAction *a : {Adiciona2, Modifica2, Exclui2})
        korva::setEnabled(a, false);
}

void TP_OrdemCompraDetalheAdiantamentos::HabilitaBotoes(bool habilita)
{
    HabilitaControles(pnlBotoesAdiantamento, habilita);
}

void TP_OrdemCompraDetalheAdiantamentos::SpeedButton18Click(QObject *) {}
void TP_OrdemCompraDetalheAdiantamentos::SpeedButton19Click(QObject *) {}
void TP_OrdemCompraDetalheAdiantamentos::SpeedButton20Click(QObject *) {}
void TP_OrdemCompraDetalheAdiantamentos::SpeedButton7Click(QObject *) {}
void TP_OrdemCompraDetalheAdiantamentos::SpeedButton8Click(QObject *) {}
