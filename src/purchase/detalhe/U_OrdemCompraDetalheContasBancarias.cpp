// The payee bank accounts tab of the order detail window.
#include "U_OrdemCompraDetalheContasBancarias.h"

#include "detalhe_dados.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>

using namespace DetalheDados;

TP_OrdemCompraDetalheContasBancarias::TP_OrdemCompraDetalheContasBancarias(
    QWidget *aba, IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheContasBancarias &>(*this));
    configura(Q_AcertoContasBancarias, "Q_AcertoContasBancarias", {
        QStringLiteral("select /*PRG# 3362*/ acb.id_acerto_conta_bancaria, acb.id_ordem_compra_gado,"),
        QStringLiteral("       acb.id_conta_corrente_entidade, c.codigo_banco, b.descricao, c.agencia,"),
        QStringLiteral("       c.digito_agencia, c.conta, c.digito_conta,"),
        QStringLiteral("       case c.tipo_conta when 1 then 'Corrente' else 'Poupança' end tipo_conta,"),
        QStringLiteral("       c.tipo, c.tipo_pessoa_favorecido, c.cnpj_cpf_favorecido, en.nome favorecido, ")
            + korva::RowVersion::column(QStringLiteral("acb")),
        QStringLiteral("  from korva_pec.acerto_conta_bancaria acb"),
        QStringLiteral("  join korva_fin.conta_corrente_entidade c"),
        QStringLiteral("    on c.id_conta_corrente_entidade = acb.id_conta_corrente_entidade"),
        QStringLiteral("  left join korva_fin.banco b on b.codigo_banco = c.codigo_banco"),
        QStringLiteral("  left join korva_ven.entidade en on en.id_entidade = c.id_entidade"),
        QStringLiteral(" where acb.id_ordem_compra_gado = :id_ordem_compra_gado"),
        QStringLiteral(" order by acb.id_acerto_conta_bancaria"),
    }, &UpdAcertoContasBancarias);
    UpdAcertoContasBancarias.insertSql().setLines({
        QStringLiteral("insert into /*PRG# 3362*/ korva_pec.acerto_conta_bancaria"),
        QStringLiteral("  (id_acerto_conta_bancaria, id_ordem_compra_gado, id_conta_corrente_entidade)"),
        QStringLiteral("values (:id_acerto_conta_bancaria, :id_ordem_compra_gado, :id_conta_corrente_entidade)"),
        korva::RowVersion::returning(),
    });
    UpdAcertoContasBancarias.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.acerto_conta_bancaria"),
        QStringLiteral("   set id_acerto_conta_bancaria = :id_acerto_conta_bancaria,"),
        QStringLiteral("       id_ordem_compra_gado = :id_ordem_compra_gado,"),
        QStringLiteral("       id_conta_corrente_entidade = :id_conta_corrente_entidade"),
        QStringLiteral(" where id_acerto_conta_bancaria = :OLD_id_acerto_conta_bancaria"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    UpdAcertoContasBancarias.deleteSql().setLines({
        QStringLiteral("delete from /*PRG# 3362*/ korva_pec.acerto_conta_bancaria"),
        QStringLiteral(" where id_acerto_conta_bancaria = :OLD_id_acerto_conta_bancaria"),
        korva::RowVersion::check(),
    });
    chaveDaSequencia(Q_AcertoContasBancarias, "id_acerto_conta_bancaria",
                     "KORVA_PEC.SQ_ACERTO_CONTA_BANCARIA");

    configura(Q_AllContasBancarias, "Q_AllContasBancarias", {
        QStringLiteral("select /*PRG# 3362*/ c.*, b.descricao desc_banco"),
        QStringLiteral("  from korva_fin.conta_corrente_entidade c"),
        QStringLiteral("  left join korva_fin.banco b on b.codigo_banco = c.codigo_banco"),
        QStringLiteral(" where c.id_entidade = :id_entidade"),
        QStringLiteral(" order by c.id_conta_corrente_entidade"),
    });
    defineColunas();
}

void TP_OrdemCompraDetalheContasBancarias::defineColunas()
{
    DBGridContas->setColumns({{"codigo_banco", tr("Banco"), 50}, {"descricao", tr("Descrição"), 140},
                              {"agencia", tr("Agência"), 60}, {"digito_agencia", tr("DV"), 30},
                              {"conta", tr("Conta"), 90}, {"digito_conta", tr("DV"), 30},
                              {"tipo_conta", tr("Tipo Conta"), 80}, {"favorecido", tr("Favorecido"), 170},
                              {"cnpj_cpf_favorecido", tr("CNPJ/CPF"), 120}});
}

void TP_OrdemCompraDetalheContasBancarias::Abre()
{
    reabre(Q_AcertoContasBancarias, "id_ordem_compra_gado", ordem_.numeroOrdem());
}

void TP_OrdemCompraDetalheContasBancarias::btnIncluirContaClick(QObject *) {}
void TP_OrdemCompraDetalheContasBancarias::btnExcluirContaClick(QObject *) {}
