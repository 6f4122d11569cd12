// The data sets of the order detail window: their statements, update objects and key
// sequences. Each detail set takes the order key as a parameter; the handlers that need a set
// close it, give it the key and open it again.
#include "U_OrdemCompraDetalhe.h"
#include "itens_ordem_compra.h"
#include "lote_abate_preco_sql.h"
#include "detalhe_dados.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/update_sql.h"

using namespace DetalheDados;

// Gives the window's queries their SQL, so it has to run before a handler binds a parameter or
// opens one of them. The contract links are the only set here that is written back, with insert,
// update and delete statements, a key sequence and a display handler. The remaining sets are
// lookups configured by defineDadosConsulta, which this method calls at its end, so one call
// prepares both groups.
void TF_OrdemCompraDetalhe::defineDados()
{



    configura(Q_ContratoVenda, "Q_ContratoVenda", {
        QStringLiteral("select /*PRG# 3362*/ oc.id_ordem_compra_gado_contrato, oc.id_ordem_compra_gado,"),
        QStringLiteral("       oc.id_contrato, c.descricao, c.data, c.valor,"),
        QStringLiteral("       case c.situacao when 1 then 'Ag. Liberação' when 2 then 'Em Produção'"),
        QStringLiteral("            when 3 then 'Suspenso' when 4 then 'Concluído' end situacao,"),
        QStringLiteral("       case c.tipo when 'I' then 'Consumo Interno' when 'E' then 'Exportação' end tipo,"),
        QStringLiteral("       coalesce(i.mascara_moeda, ',0.00') mascara_moeda,"),
        QStringLiteral("       cl.nome cliente, rp.nome representante, ")
            + korva::RowVersion::column(QStringLiteral("oc")),
        QStringLiteral("  from korva_pec.ordem_compra_gado_contrato oc"),
        QStringLiteral("  join korva_pcp.contrato c on c.id_contrato = oc.id_contrato"),
        QStringLiteral("  left join korva_fin.indice i on i.codigo_indice = c.codigo_indice"),
        QStringLiteral("  left join korva_ven.entidade cl on cl.id_entidade = c.id_entidade_cliente"),
        QStringLiteral("  left join korva_ven.entidade rp on rp.id_entidade = c.id_entidade_representante"),
        QStringLiteral(" where oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by oc.id_contrato"),
    }, &UpdContratoVenda);
    // Only the link's own three columns are written. The description, value, status and names
    // shown beside them belong to the joined tables and are not saved from here.
    UpdContratoVenda.insertSql().setLines({
        QStringLiteral("insert into /*PRG# 3362*/ korva_pec.ordem_compra_gado_contrato"),
        QStringLiteral("  (id_ordem_compra_gado_contrato, id_ordem_compra_gado, id_contrato)"),
        QStringLiteral("values (:id_ordem_compra_gado_contrato, :id_ordem_compra_gado, :id_contrato)"),
        korva::RowVersion::returning(),
    });
    // Only the contract can change on an existing link; its key and its order stay as inserted.
    // The OLD_ value finds the row as it was read.
    UpdContratoVenda.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.ordem_compra_gado_contrato"),
        QStringLiteral("   set id_contrato = :id_contrato"),
        QStringLiteral(" where id_ordem_compra_gado_contrato = :OLD_id_ordem_compra_gado_contrato"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    UpdContratoVenda.deleteSql().setLines({
        QStringLiteral("delete from /*PRG# 3362*/ korva_pec.ordem_compra_gado_contrato"),
        QStringLiteral(" where id_ordem_compra_gado_contrato = :OLD_id_ordem_compra_gado_contrato"),
        korva::RowVersion::check(),
    });
    // Ties the key column to its sequence, so new links get their key without a handler of their
    // own. The column name must match the one in the select and the insert above.
    chaveDaSequencia(Q_ContratoVenda, "id_ordem_compra_gado_contrato",
                     "KORVA_PEC.SQ_ORDEM_COMPRA_GADO_CONTRATO");
    // The contract value is shown with its currency's mask.
    Q_ContratoVenda.afterScroll = [](korva::DataSet &ds) {
        // With no rows there is no mask to read, so the format is left as it was. The format
        // belongs to the field and not to the row, which is why it is set again on each scroll:
        // two contracts in different currencies may need different masks.
        if (!ds.isEmpty())
            ds.fieldByName(QStringLiteral("valor"))
                ->setDisplayFormat(ds.fieldByName(QStringLiteral("mascara_moeda"))->asString());
    };
    // This copies the handler, so it must stay below the assignment to afterScroll; placed above
    // it, it would copy an empty function. It gives the first row its mask on opening.
    Q_ContratoVenda.afterOpen = Q_ContratoVenda.afterScroll;

    defineDadosConsulta();
}

// None of these sets is given an update object: they are read for their values and not written
// back through this setup.
void TF_OrdemCompraDetalhe::defineDadosConsulta()
{




    configura(Q_PropriedadeRural, "Q_PropriedadeRural", {
        QStringLiteral("select /*PRG# 3362*/ id_propriedade_rural, roteiro"),
        QStringLiteral("  from korva_pec.propriedade_rural"),
        QStringLiteral(" where id_propriedade_rural = :ID_PROPRIEDADE_RURAL"),
    });



    // Takes no parameter and has no filter, so it can be opened without binding anything first.
    configura(Q_Configuracao, "Q_Configuracao", {
        QStringLiteral("SELECT UTILIZA_ORDEM_RECEBIMENTO, gera_faturamento_ordem_compra"),
        QStringLiteral("  FROM KORVA.CONFIG_KORVA"),
    });

    // Looks an entity up by its code and returns the internal id with it, which is how a typed
    // code can be turned into the key that other tables refer to.
    configura(Q_Entidade, "Q_Entidade", {
        QStringLiteral("select /*PRG# 3362*/ id_entidade, codigo_entidade, nome"),
        QStringLiteral("  from korva_ven.entidade"),
        QStringLiteral(" where codigo_entidade = :CODIGO_ENTIDADE"),
    });

    // With no from clause this returns exactly one row, whatever the codes are. A code that
    // matches nothing gives null in its column, so callers must test the column and not whether
    // the set is empty. The quotes keep the capitals of the two column names.
    configura(Q_Tipo_Entidade, "Q_Tipo_Entidade", {
        QStringLiteral("select /*PRG# 3362*/"),
        QStringLiteral("       (select id_tipo_entidade from korva_ven.tipo_entidade"),
        QStringLiteral("         where codigo_tipo_entidade = :CODIGO_TIPO_ASSESSOR) \"Assessor\","),
        QStringLiteral("       (select id_tipo_entidade from korva_ven.tipo_entidade"),
        QStringLiteral("         where codigo_tipo_entidade = :CODIGO_TIPO_PECUARISTA) \"Proprietario\""),
    });

    // The settings are held per company, so EMPRESA must be bound before opening; a company
    // without a row gives an empty set and not a row of defaults.
    configura(Q_Parametros, "Q_Parametros", {
        QStringLiteral("select /*PRG# 3362*/ filtra_ordem_fechada, aprovacao_ordem_compra,"),
        QStringLiteral("       utiliza_aliquota_desconto, descricao_funrural, empenho_adiantamento_icms,"),
        QStringLiteral("       utiliza_motivo_reclassificacao, imprime_inss, funcao,"),
        QStringLiteral("       impr_frete_comiss_despesa_gta, pesagem_item_recebimento,"),
        QStringLiteral("       utiliza_workflow_preco_acerto, forma_controle_workflow_acerto,"),
        QStringLiteral("       bloq_negociacao_oc_aprovada, imprime_despesas_acessorias_oc,"),
        QStringLiteral("       validar_especie_negociada_oc, funrural_pessoa_fisica, funrural_pessoa_juridica,"),
        QStringLiteral("       descricao_campo_fundepec, descricao_campo_fundeinfra, informar_animais_mortos"),
        QStringLiteral("  from korva_pec.parametros"),
        QStringLiteral(" where codigo_empresa = :EMPRESA"),
    });

    // The session user's own row: compared equal, so a "_" or "%" in a name never matches
    // another employee.
    configura(Q_Funcionario, "Q_Funcionario", {
        QStringLiteral("select /*PRG# 3362*/ permite_alterar_precos_lote, cancelar_ordem_compra_gado,"),
        QStringLiteral("       altera_tab_desconto_gado, permissao_ordem_compra_gado"),
        QStringLiteral("  from korva_rh.funcionario"),
        QStringLiteral(" where upper(username) = upper(:USUARIO)"),
    });

    // The value depends on both the state and the cattle species, so both parameters have to be
    // set again when either one changes.
    configura(Q_AtualizaPauta, "Q_AtualizaPauta", {
        QStringLiteral("select /*PRG# 3362*/ valor"),
        QStringLiteral("  from korva_pec.pauta_compra_gado"),
        QStringLiteral(" where uf = :UF and id_especie_gado = :ID_ESPECIE_GADO"),
    });

    // Calls the same function twice for one property and company; only the last argument differs,
    // 'T' for the terra column and 'A' for asfalto. The casts give the parameters the numeric type
    // needed to resolve the function, and each name is used twice but bound once.
    configura(Q_RetornaKM, "Q_RetornaKM", {
        QStringLiteral("select /*PRG# 3362*/"),
        QStringLiteral("       pkg_propriedade_rural_distanc.distancia_propriedade_rural("),
        QStringLiteral("           CAST(:ID_PROPRIEDADE_RURAL AS numeric), CAST(:EMPRESA AS numeric), 'T') terra,"),
        QStringLiteral("       pkg_propriedade_rural_distanc.distancia_propriedade_rural("),
        QStringLiteral("           CAST(:ID_PROPRIEDADE_RURAL AS numeric), CAST(:EMPRESA AS numeric), 'A') asfalto"),
    });

    // Returns the most recently included signature, not the one with the latest data_vigencia. The
    // id breaks ties: with 7 and 9 included at the same moment, 9 is returned. The join adds no
    // columns; it only drops signatures whose entity has no pecuarista row.
    configura(Q_PecuaristaCartaoAssinatura, "Q_PecuaristaCartaoAssinatura", {
        QStringLiteral("select /*PRG# 3362*/ pa.data_vigencia, pa.cartao_assinatura_nome,"),
        QStringLiteral("       pa.cartao_assinatura_arquivo, pa.data_inclusao"),
        QStringLiteral("  from korva_pec.pecuarista_assinatura pa"),
        QStringLiteral("  join korva_pec.pecuarista p on p.id_entidade = pa.id_entidade"),
        QStringLiteral(" where pa.id_entidade = :ID_ENTIDADE"),
        QStringLiteral(" order by pa.data_inclusao desc, pa.id_pecuarista_assinatura desc"),
        QStringLiteral(" limit 1"),
    });

    // Gives the company name for a code; an unknown code yields no row, so razao_social can be
    // read only after checking that the set is not empty.
    configura(Q_Empresa, "Q_Empresa", {
        QStringLiteral("select /*PRG# 3362*/ codigo_empresa, razao_social"),
        QStringLiteral("  from korva_fis.empresa"),
        QStringLiteral(" where codigo_empresa = :CODIGO_EMPRESA"),
    });

}
