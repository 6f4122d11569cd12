// The tab "Modalidade Pagamento" of the payable-title detail window: the title's payment
// modalities, their defaults, the checks before one is posted, and add, modify and delete
// through the payment-modality window.
#include "U_TituloPagarModalidades.h"

#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "consultas_pagar.h"
#include "modalidade_regras.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/update_sql.h"
#include "platform/silent_abort.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/speed_button.h"

#include <QScopeGuard>
#include <QAction>

namespace {

using korva::Decimal;

// Lists a title's payment modalities and keeps the title's portfolio value in step with them. The
// constructor prepares the statements and wires handlers to the list, the buttons and the menu.
// Adding, modifying and deleting hand the list to one shared modality window and then reopen it;
// the after-open handler works out what is still free to launch, enables adding and may store the
// title. The insert handler fills a new row and the post handler checks it, both reading the
// totals query again. They work on the title's data set, which belongs to the surrounding window.
Decimal decimal(const korva::Field *f)
{
    // A null counts as zero: the filtered sums of the totals query are null when no row passes
    // their filter.
    if (f->isNull())
        return Decimal();
    // The text is tried first because it keeps the decimal digits: "0.10" becomes exactly 0.10,
    // while a double holds just the nearest binary fraction.
    if (auto d = Decimal::fromString(f->value().toString()))
        return *d;
    // Reached when the text does not parse as a decimal; the amount then goes through a double.
    return Decimal::fromDouble(f->asFloat());
}

// The first row's value of a totals query, 0 without rows.
Decimal total(const korva::Query &q, const char *nome)
{
    // A query that was not opened yet is treated like one without rows, so the callers can
    // subtract totals without testing first.
    if (!q.isActive() || q.isEmpty())
        return Decimal();
    return decimal(q.fieldByName(QString::fromLatin1(nome)));
}

} // namespace

using Pagar::prepara;

TP_TituloPagarModalidades::TP_TituloPagarModalidades(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    // The widgets must exist before the next two lines, which attach the menu to the grid and give
    // the grid, the buttons and the menu actions their columns and handlers.
    setupDesign(static_cast<Ui::TCP_TituloPagarModalidades &>(*this));
    korva::setPopupMenu(DBGrid3, PopupMenu3);
    defineModalidades();
}

std::vector<korva::Query *> TP_TituloPagarModalidades::leiturasAbertura(const QVariant &chave)
{
    // Both queries get the same key and are returned unopened, so the caller can read them with
    // the window's other opening queries. Opening the first one runs Q_Titulo_ModalidadeAfterOpen.
    return {parametriza(Q_Titulo_Modalidade, "sequencial_titulo_pagar", chave),
            parametriza(Q_Total_Modalidade, "sequencial_titulo_pagar", chave)};
}

void TP_TituloPagarModalidades::Reabre(const QVariant &chave)
{
    // The list is reopened before the totals, so its after-open handler runs while the totals
    // still hold their earlier rows. That handler takes its sums from the list's own columns and
    // does not depend on them. reabreModalidades is the variant that also reads the handler's
    // queries in the same batch.
    for (korva::Query *lista : {&Q_Titulo_Modalidade, &Q_Total_Modalidade})
        Pagar::reabre(*lista, QStringLiteral("sequencial_titulo_pagar"), chave);
}

void TP_TituloPagarModalidades::defineModalidades()
{
    // OVER () repeats the same two sums on each row, so the first row is enough for total(). The
    // first sum leaves out modalities with a rejected item (retorno 'R'); the second takes those
    // that have a payment. With modalities of 100 (rejected), 200 (paid) and 300, valor_total is
    // 500 and valor_modalidade_baixada 200, which leaves 300 launched and unpaid.
    prepara(Q_Total_Modalidade, "Q_Total_Modalidade", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       sum(m.valor) FILTER (WHERE NOT EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i"),
        QStringLiteral("            WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade AND i.retorno = 'R'))"),
        QStringLiteral("         OVER () valor_total,"),
        QStringLiteral("       sum(m.valor) FILTER (WHERE EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p"),
        QStringLiteral("            WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade))"),
        QStringLiteral("         OVER () valor_modalidade_baixada"),
        QStringLiteral("  FROM korva_fin.titulo_pagar_modalidade m"),
        QStringLiteral(" WHERE m.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
    });
    // The eight defaulted columns come first: the fields and the update statements take the
    // first column of a repeated name, so saving a modality stores the defaults shown.
    prepara(Q_Titulo_Modalidade, "Q_Titulo_Modalidade", {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       coalesce(m.codigo_banco_fornecedor, cp.codigo_banco, cce.codigo_banco) codigo_banco_fornecedor,"),
        QStringLiteral("       coalesce(CAST(m.codigo_agencia_fornecedor AS text), CAST(cp.codigo_agencia AS text),"),
        QStringLiteral("                cce.agencia) codigo_agencia_fornecedor,"),
        QStringLiteral("       coalesce(m.digito_agencia_fornecedor, cp.digito_agencia, cce.digito_agencia) digito_agencia_fornecedor,"),
        QStringLiteral("       coalesce(CAST(m.conta_corrente_fornecedor AS text), CAST(cp.conta_corrente_fornecedor AS text),"),
        QStringLiteral("                cce.conta) conta_corrente_fornecedor,"),
        QStringLiteral("       coalesce(m.digito_conta_fornecedor, cp.digito_conta_corrente, cce.digito_conta) digito_conta_fornecedor,"),
        QStringLiteral("       coalesce(m.tipo_pessoa_favorecido, f.tipo_pessoa) tipo_pessoa_favorecido,"),
        QStringLiteral("       coalesce(m.tipo_chave, f.tipo_chave) tipo_chave,"),
        QStringLiteral("       coalesce(m.chave_pix, f.chave_pix) chave_pix,"),
        QStringLiteral("       m.*,"),
        QStringLiteral("       b.nome banco_credito, bm.nome banco_modalidade, bm.leiaute_pagfor,"),
        QStringLiteral("       inss.codigo codigo_parametro_pag_inss,"),
        QStringLiteral("       substr(inss.descricao, 1, 250) descricao_parametro_pag_inss,"),
        QStringLiteral("       tot.valor_total_liquidado, tot.valor_total_rejeitado, tot.valor_total_lancado,"),
        QStringLiteral("       substr(m.linha_digitavel_boleto, 1, 12) linha_digitavel_bloco1,"),
        QStringLiteral("       substr(m.linha_digitavel_boleto, 13, 12) linha_digitavel_bloco2,"),
        QStringLiteral("       substr(m.linha_digitavel_boleto, 25, 12) linha_digitavel_bloco3,"),
        QStringLiteral("       substr(m.linha_digitavel_boleto, 37, 12) linha_digitavel_bloco4,"),
        korva::RowVersion::column(QStringLiteral("m")),
        QStringLiteral("  FROM korva_fin.titulo_pagar_modalidade m"),
        QStringLiteral("  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar"),
        QStringLiteral("  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor"),
        // A PIX row (45, 47) pays a key or a QR code: it shows no account it does not store.
        QStringLiteral("  LEFT JOIN LATERAL (SELECT f.codigo_banco, f.codigo_agencia, f.digito_agencia,"),
        QStringLiteral("                            f.conta_corrente_fornecedor, f.digito_conta_corrente"),
        QStringLiteral("                      WHERE m.modalidade_pagamento IS DISTINCT FROM '45'"),
        QStringLiteral("                        AND m.modalidade_pagamento IS DISTINCT FROM '47') cp ON true"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta"),
        QStringLiteral("                       FROM korva_fin.conta_corrente_entidade c"),
        QStringLiteral("                      WHERE c.id_entidade = f.id_entidade AND c.ativa = 1"),
        QStringLiteral("                        AND m.modalidade_pagamento IS DISTINCT FROM '45'"),
        QStringLiteral("                        AND m.modalidade_pagamento IS DISTINCT FROM '47'"),
        QStringLiteral("                      ORDER BY c.id_conta_corrente_entidade LIMIT 1) cce ON true"),
        QStringLiteral("  LEFT JOIN korva_fin.banco b ON b.codigo_banco = m.codigo_banco_fornecedor"),
        QStringLiteral("  LEFT JOIN korva_fin.banco bm ON bm.codigo_banco = m.codigo_banco_modalidade"),
        QStringLiteral("  LEFT JOIN korva_rh.parametro_pagamento_inss inss"),
        QStringLiteral("         ON inss.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss"),
        QStringLiteral(" CROSS JOIN LATERAL ("),
        QStringLiteral("       SELECT coalesce(sum(x.valor) FILTER (WHERE EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i"),
        QStringLiteral("                 WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND i.retorno = 'O')), 0)"),
        QStringLiteral("                valor_total_liquidado,"),
        QStringLiteral("              coalesce(sum(x.valor) FILTER (WHERE EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i"),
        QStringLiteral("                 WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND i.retorno = 'R')), 0)"),
        QStringLiteral("                valor_total_rejeitado,"),
        QStringLiteral("              coalesce(sum(x.valor), 0) valor_total_lancado"),
        QStringLiteral("         FROM korva_fin.titulo_pagar_modalidade x"),
        QStringLiteral("        WHERE x.sequencial_titulo_pagar = m.sequencial_titulo_pagar) tot"),
        QStringLiteral(" WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY m.id_titulo_pagar_modalidade"),
    });
    // Names and values are matched by position, so a new column goes at the same place in both
    // lists. The supplier's agency and account are cast back to numeric because the list's
    // statement turns them into text to merge them with the entity's account. Columns that come
    // from joins, such as bank names, totals and the four pieces of the payment line, are not
    // written.
    Upd_Titulo_Modalidade.insertSql().setLines({
        QStringLiteral("INSERT INTO /*PRG #4044*/ korva_fin.titulo_pagar_modalidade"),
        QStringLiteral("  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,"),
        QStringLiteral("   razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,"),
        QStringLiteral("   codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,"),
        QStringLiteral("   conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento, campo_livre,"),
        QStringLiteral("   finalidade_doc, tipo_conta, instrucao, carteira, valor_documento, fator_vencimento,"),
        QStringLiteral("   codigo_banco, codigo_empresa_local, digito_codigo_barra, nosso_numero,"),
        QStringLiteral("   hora_consulta_saldo, codigo_banco_modalidade, codigo_compensacao,"),
        QStringLiteral("   id_parametro_pagamento_inss, descricao_modalidade, tipo_contribuinte,"),
        QStringLiteral("   id_contribuinte, nome_contribuinte, codigo_receita_tributo,"),
        QStringLiteral("   numero_referencia_tributo, codigo_divida_ativa, inscricao_estadual,"),
        QStringLiteral("   numero_parcela_notificacao, exercicio, renavam, unidade_federativa,"),
        QStringLiteral("   codigo_municipio, placa, valor_receita_bruta_acumulada, pagamento_fgts, id_fgts,"),
        QStringLiteral("   numero_lacre_conect_social, digito_lacre_conect_social, codigo_filial,"),
        QStringLiteral("   linha_digitavel_boleto, valor_honorario, codigo_indice, codigo_barra_boleto,"),
        QStringLiteral("   valor_outras_entidades, id_tipo_codbar, novo_renavam, codigo_rastreamento,"),
        QStringLiteral("   reconhecimento_divida, codigo_motivo_alegacao, moeda, data_vencimento_boleto,"),
        QStringLiteral("   data_pagamento_boleto, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador,"),
        QStringLiteral("   razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, tipo_chave, chave_pix,"),
        QStringLiteral("   pix_qrcode, indicativo_forma_pagamento, comp_tipo_servico, finalidade_ted)"),
        QStringLiteral("VALUES (:ID_TITULO_PAGAR_MODALIDADE, :SEQUENCIAL_TITULO_PAGAR, :VALOR,"),
        QStringLiteral("   :MODALIDADE_PAGAMENTO, :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO,"),
        QStringLiteral("   :CNPJ_CPF_FAVORECIDO, :CODIGO_BANCO_FORNECEDOR,"),
        QStringLiteral("   CAST(:CODIGO_AGENCIA_FORNECEDOR AS numeric), :DIGITO_AGENCIA_FORNECEDOR,"),
        QStringLiteral("   CAST(:CONTA_CORRENTE_FORNECEDOR AS numeric), :DIGITO_CONTA_FORNECEDOR,"),
        QStringLiteral("   :TIPO_DOCUMENTO, :CAMPO_LIVRE, :FINALIDADE_DOC, :TIPO_CONTA, :INSTRUCAO, :CARTEIRA,"),
        QStringLiteral("   :VALOR_DOCUMENTO, :FATOR_VENCIMENTO, :CODIGO_BANCO, :CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("   :DIGITO_CODIGO_BARRA, :NOSSO_NUMERO, :HORA_CONSULTA_SALDO, :CODIGO_BANCO_MODALIDADE,"),
        QStringLiteral("   :CODIGO_COMPENSACAO, :ID_PARAMETRO_PAGAMENTO_INSS, :DESCRICAO_MODALIDADE,"),
        QStringLiteral("   :TIPO_CONTRIBUINTE, :ID_CONTRIBUINTE, :NOME_CONTRIBUINTE, :CODIGO_RECEITA_TRIBUTO,"),
        QStringLiteral("   :NUMERO_REFERENCIA_TRIBUTO, :CODIGO_DIVIDA_ATIVA, :INSCRICAO_ESTADUAL,"),
        QStringLiteral("   :NUMERO_PARCELA_NOTIFICACAO, :EXERCICIO, :RENAVAM, :UNIDADE_FEDERATIVA,"),
        QStringLiteral("   :CODIGO_MUNICIPIO, :PLACA, :VALOR_RECEITA_BRUTA_ACUMULADA, :PAGAMENTO_FGTS,"),
        QStringLiteral("   :ID_FGTS, :NUMERO_LACRE_CONECT_SOCIAL, :DIGITO_LACRE_CONECT_SOCIAL, :CODIGO_FILIAL,"),
        QStringLiteral("   :LINHA_DIGITAVEL_BOLETO, :VALOR_HONORARIO, :CODIGO_INDICE, :CODIGO_BARRA_BOLETO,"),
        QStringLiteral("   :VALOR_OUTRAS_ENTIDADES, :ID_TIPO_CODBAR, :NOVO_RENAVAM, :CODIGO_RASTREAMENTO,"),
        QStringLiteral("   :RECONHECIMENTO_DIVIDA, :CODIGO_MOTIVO_ALEGACAO, :MOEDA, :DATA_VENCIMENTO_BOLETO,"),
        QStringLiteral("   :DATA_PAGAMENTO_BOLETO, :RAZAO_SOCIAL_PAGADOR, :TIPO_PESSOA_PAGADOR,"),
        QStringLiteral("   :CNPJ_CPF_PAGADOR, :RAZAO_SOCIAL_SACADOR, :TIPO_PESSOA_SACADOR, :CNPJ_CPF_SACADOR,"),
        QStringLiteral("   :TIPO_CHAVE, :CHAVE_PIX, :PIX_QRCODE, :INDICATIVO_FORMA_PAGAMENTO,"),
        QStringLiteral("   :COMP_TIPO_SERVICO, :FINALIDADE_TED)"),
        korva::RowVersion::returning(),
    });
    // The row is found by the key as it was read (OLD_), and the version check narrows the update
    // to the row as this list read it, so a change stored by someone else in between is not
    // overwritten. The version returned afterwards is what the next save of the same row compares
    // with. A column added to the insert statement has to be added here too, or later changes to
    // it would not be stored.
    Upd_Titulo_Modalidade.modifySql().setLines({
        QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar_modalidade"),
        QStringLiteral("   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       valor = :VALOR,"),
        QStringLiteral("       modalidade_pagamento = :MODALIDADE_PAGAMENTO,"),
        QStringLiteral("       razao_social_favorecido = :RAZAO_SOCIAL_FAVORECIDO,"),
        QStringLiteral("       tipo_pessoa_favorecido = :TIPO_PESSOA_FAVORECIDO,"),
        QStringLiteral("       cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO,"),
        QStringLiteral("       codigo_banco_fornecedor = :CODIGO_BANCO_FORNECEDOR,"),
        QStringLiteral("       codigo_agencia_fornecedor = CAST(:CODIGO_AGENCIA_FORNECEDOR AS numeric),"),
        QStringLiteral("       digito_agencia_fornecedor = :DIGITO_AGENCIA_FORNECEDOR,"),
        QStringLiteral("       conta_corrente_fornecedor = CAST(:CONTA_CORRENTE_FORNECEDOR AS numeric),"),
        QStringLiteral("       digito_conta_fornecedor = :DIGITO_CONTA_FORNECEDOR,"),
        QStringLiteral("       tipo_documento = :TIPO_DOCUMENTO,"),
        QStringLiteral("       campo_livre = :CAMPO_LIVRE,"),
        QStringLiteral("       finalidade_doc = :FINALIDADE_DOC,"),
        QStringLiteral("       tipo_conta = :TIPO_CONTA,"),
        QStringLiteral("       instrucao = :INSTRUCAO,"),
        QStringLiteral("       carteira = :CARTEIRA,"),
        QStringLiteral("       valor_documento = :VALOR_DOCUMENTO,"),
        QStringLiteral("       fator_vencimento = :FATOR_VENCIMENTO,"),
        QStringLiteral("       codigo_banco = :CODIGO_BANCO,"),
        QStringLiteral("       codigo_empresa_local = :CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("       digito_codigo_barra = :DIGITO_CODIGO_BARRA,"),
        QStringLiteral("       nosso_numero = :NOSSO_NUMERO,"),
        QStringLiteral("       hora_consulta_saldo = :HORA_CONSULTA_SALDO,"),
        QStringLiteral("       codigo_banco_modalidade = :CODIGO_BANCO_MODALIDADE,"),
        QStringLiteral("       codigo_compensacao = :CODIGO_COMPENSACAO,"),
        QStringLiteral("       id_parametro_pagamento_inss = :ID_PARAMETRO_PAGAMENTO_INSS,"),
        QStringLiteral("       descricao_modalidade = :DESCRICAO_MODALIDADE,"),
        QStringLiteral("       tipo_contribuinte = :TIPO_CONTRIBUINTE,"),
        QStringLiteral("       id_contribuinte = :ID_CONTRIBUINTE,"),
        QStringLiteral("       nome_contribuinte = :NOME_CONTRIBUINTE,"),
        QStringLiteral("       codigo_receita_tributo = :CODIGO_RECEITA_TRIBUTO,"),
        QStringLiteral("       numero_referencia_tributo = :NUMERO_REFERENCIA_TRIBUTO,"),
        QStringLiteral("       codigo_divida_ativa = :CODIGO_DIVIDA_ATIVA,"),
        QStringLiteral("       inscricao_estadual = :INSCRICAO_ESTADUAL,"),
        QStringLiteral("       numero_parcela_notificacao = :NUMERO_PARCELA_NOTIFICACAO,"),
        QStringLiteral("       exercicio = :EXERCICIO,"),
        QStringLiteral("       renavam = :RENAVAM,"),
        QStringLiteral("       unidade_federativa = :UNIDADE_FEDERATIVA,"),
        QStringLiteral("       codigo_municipio = :CODIGO_MUNICIPIO,"),
        QStringLiteral("       placa = :PLACA,"),
        QStringLiteral("       valor_receita_bruta_acumulada = :VALOR_RECEITA_BRUTA_ACUMULADA,"),
        QStringLiteral("       pagamento_fgts = :PAGAMENTO_FGTS,"),
        QStringLiteral("       id_fgts = :ID_FGTS,"),
        QStringLiteral("       numero_lacre_conect_social = :NUMERO_LACRE_CONECT_SOCIAL,"),
        QStringLiteral("       digito_lacre_conect_social = :DIGITO_LACRE_CONECT_SOCIAL,"),
        QStringLiteral("       codigo_filial = :CODIGO_FILIAL,"),
        QStringLiteral("       linha_digitavel_boleto = :LINHA_DIGITAVEL_BOLETO,"),
        QStringLiteral("       valor_honorario = :VALOR_HONORARIO,"),
        QStringLiteral("       codigo_indice = :CODIGO_INDICE,"),
        QStringLiteral("       codigo_barra_boleto = :CODIGO_BARRA_BOLETO,"),
        QStringLiteral("       valor_outras_entidades = :VALOR_OUTRAS_ENTIDADES,"),
        QStringLiteral("       id_tipo_codbar = :ID_TIPO_CODBAR,"),
        QStringLiteral("       novo_renavam = :NOVO_RENAVAM,"),
        QStringLiteral("       codigo_rastreamento = :CODIGO_RASTREAMENTO,"),
        QStringLiteral("       reconhecimento_divida = :RECONHECIMENTO_DIVIDA,"),
        QStringLiteral("       codigo_motivo_alegacao = :CODIGO_MOTIVO_ALEGACAO,"),
        QStringLiteral("       moeda = :MOEDA,"),
        QStringLiteral("       data_vencimento_boleto = :DATA_VENCIMENTO_BOLETO,"),
        QStringLiteral("       data_pagamento_boleto = :DATA_PAGAMENTO_BOLETO,"),
        QStringLiteral("       razao_social_pagador = :RAZAO_SOCIAL_PAGADOR,"),
        QStringLiteral("       tipo_pessoa_pagador = :TIPO_PESSOA_PAGADOR,"),
        QStringLiteral("       cnpj_cpf_pagador = :CNPJ_CPF_PAGADOR,"),
        QStringLiteral("       razao_social_sacador = :RAZAO_SOCIAL_SACADOR,"),
        QStringLiteral("       tipo_pessoa_sacador = :TIPO_PESSOA_SACADOR,"),
        QStringLiteral("       cnpj_cpf_sacador = :CNPJ_CPF_SACADOR,"),
        QStringLiteral("       tipo_chave = :TIPO_CHAVE,"),
        QStringLiteral("       chave_pix = :CHAVE_PIX,"),
        QStringLiteral("       pix_qrcode = :PIX_QRCODE,"),
        QStringLiteral("       indicativo_forma_pagamento = :INDICATIVO_FORMA_PAGAMENTO,"),
        QStringLiteral("       comp_tipo_servico = :COMP_TIPO_SERVICO,"),
        QStringLiteral("       finalidade_ted = :FINALIDADE_TED"),
        QStringLiteral(" WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    // The delete carries the same version check as the update; with no row left, there is no new
    // version to return.
    Upd_Titulo_Modalidade.deleteSql().setLines({
        QStringLiteral("DELETE FROM /*PRG #4044*/ korva_fin.titulo_pagar_modalidade"),
        QStringLiteral(" WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE"),
        korva::RowVersion::check(),
    });
    // The list's statement joins several tables, so the writes go through these three explicit
    // statements, which touch titulo_pagar_modalidade alone.
    Q_Titulo_Modalidade.setUpdateObject(&Upd_Titulo_Modalidade);
    // With cached updates a posted row is held in the data set until the updates are applied;
    // until then the totals query, which reads the table, does not see it.
    Q_Titulo_Modalidade.setCachedUpdates(true);
    // Set before the first opening, so that the initial read, Reabre and reabreModalidades all
    // pass through the same handler.
    Q_Titulo_Modalidade.afterOpen = [this](korva::DataSet &) { Q_Titulo_ModalidadeAfterOpen(); };
    Q_Titulo_Modalidade.afterInsert = [this](korva::DataSet &) { Q_Titulo_ModalidadeAfterInsert(); };
    // This handler can stop the post by aborting, so a refused modality stays in edit for the user
    // to correct.
    Q_Titulo_Modalidade.beforePost = [this](korva::DataSet &) { Q_Titulo_ModalidadeBeforePost(); };

    // The supplier columns show the merged values of the statement. A modality with no bank
    // stored, whose supplier record holds bank 001, shows 001; if the supplier record has none
    // either, the first active account of its entity supplies it. For modality 45 or 47 both of
    // those sources yield no row, so the column stays empty.
    DBGrid3->setColumns({{"CODIGO_BANCO_MODALIDADE", QStringLiteral("Banco"), 50},
                         {"MODALIDADE_PAGAMENTO", QStringLiteral("Modalidade"), 70},
                         {"DESCRICAO_MODALIDADE", QStringLiteral("Descrição"), 200},
                         {"VALOR", QStringLiteral("Valor"), 90},
                         {"CODIGO_BANCO_FORNECEDOR", QStringLiteral("Banco Fornecedor"), 100},
                         {"CODIGO_AGENCIA_FORNECEDOR", QStringLiteral("Agencia Fornecedor"), 110},
                         {"DIGITO_AGENCIA_FORNECEDOR", QStringLiteral("Dígito"), 45},
                         {"CONTA_CORRENTE_FORNECEDOR", QStringLiteral("CC Fornecedor"), 100},
                         {"DIGITO_CONTA_FORNECEDOR", QStringLiteral("Dígito"), 45}});
    // The buttons and the menu actions below lead to the same three methods, so a rule placed in a
    // method holds for both routes.
    korva::events(SpeedButton1).onClick = [this](QObject *) { AdicionaModalidade(); };
    korva::events(SpeedButton2).onClick = [this](QObject *) { ModificaModalidade(); };
    korva::events(SpeedButton3).onClick = [this](QObject *) { ExcluiModalidade(); };
    korva::events(Adiciona3).onClick = [this](QObject *) { AdicionaModalidade(); };
    korva::events(Modifica3).onClick = [this](QObject *) { ModificaModalidade(); };
    // The menu action and its shortcut have an enabled state of their own, so the button's state
    // is consulted before deleting.
    korva::events(Exclui3).onClick = [this](QObject *) {
        if (SpeedButton3->isEnabled())
            ExcluiModalidade();
    };
    // The shortcuts belong to the menu actions, so a key press runs the action's handler and does
    // not pass through the button.
    Adiciona3->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica3->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui3->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // A double click does not go through the button either, so the button's state is tested here.
    DBGrid3->onDblClick = [this](QObject *) {
        if (SpeedButton2->isEnabled())
            ModificaModalidade();
    };
}

namespace {

// Whether the title row in edit differs from the row as read in a column its save stores: the
// net value (VALOR_LIQUIDO) is the register statement's updated value, recomputed here and
// never stored, so it does not count.
QStringList colunasAlteradas(const korva::DataSet &t)
{
    // Filled in the order of the fields, with upper-case names.
    QStringList alteradas;
    for (int i = 0; i < t.fieldCount(); ++i) {
        const korva::Field *campo = t.field(i);
        // Field names are compared without regard to case, since they may arrive in either case
        // from the statement.
        if (campo->fieldName().compare(QLatin1String("VALOR_LIQUIDO"), Qt::CaseInsensitive) == 0)
            continue;
        // Both tests are needed: a field that was assigned its old value again is marked as
        // modified but has the same text, and so does not count. The names go out in upper case so
        // that the after-open handler can compare the list with VALOR_CARTEIRA directly.
        if (campo->isModified() && campo->value().toString() != campo->oldValue().toString())
            alteradas << campo->fieldName().toUpper();
    }
    return alteradas;
}

// True when at least one stored column differs; AdicionaModalidade uses it to leave an untouched
// title unsaved.
bool tituloDifereDoGravado(const korva::DataSet &t)
{
    return !colunasAlteradas(t).isEmpty();
}

// Stores the portfolio value the list computed for a title nobody changed in this window, on its
// own and only over the row the window read. When another user stored the title since (two
// clerks opening it at once, each storing the same value), the window takes the row as it is
// stored now and writes again only if the stored value still differs: nobody reads that the
// title was changed by another user because both opened it.
void gravaCarteira(korva::Query &t, const QVariant &chave)
{
    const QString versao = korva::RowVersion::field();
    // The first pass uses the version the window read and the second the one just reread. If the
    // second also meets a newer version, the loop ends with the value set in the edited row but
    // not stored, so it still counts as a change there.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // Taken before the row may be replaced further down, because setStoredRow brings in the
        // stored value and the computed one has to be put back afterwards.
        const QVariant carteira = t.fieldByName(QStringLiteral("VALOR_CARTEIRA"))->value();
        // The update and, when it finds nothing, the reread run in one transaction, which both
        // paths end with an explicit commit.
        korva::TransactionScope escopo(*t.connection());
        // In PostgreSQL xmin is the id of the transaction that wrote the current version of a row.
        // If someone stored the title after this window read it, xmin has changed, the condition
        // matches no row and RETURNING gives an empty result instead of an error. On success it
        // gives the new xmin.
        auto gravado = Pagar::consulta(
            {QStringLiteral("UPDATE /*PRG #4044*/ korva_fin.titulo_pagar"),
             QStringLiteral("   SET valor_carteira = CAST(:CARTEIRA AS numeric)"),
             QStringLiteral(" WHERE sequencial_titulo_pagar = :CHAVE AND xmin = CAST(:VERSAO AS xid)"),
             QStringLiteral(" RETURNING CAST(xmin AS text) versao_registro")},
            {{QStringLiteral("CARTEIRA"), carteira},
             {QStringLiteral("CHAVE"), chave},
             {QStringLiteral("VERSAO"), t.storedValue(versao)}});
        // One returned row means the value was written.
        if (!gravado->isEmpty()) {
            // Read before the commit, but handed to the data set after it, so the window does not
            // take the value as stored while the commit could still fail. Without the new version,
            // the user's next save would look like a conflict with this very update.
            const QVariant nova = gravado->fieldByName(versao)->value();
            escopo.commit();
            t.setStoredRow({{QStringLiteral("VALOR_CARTEIRA"), carteira}, {versao, nova}});
            return;
        }
        // No row was updated: the title was changed or removed since it was read. The whole row is
        // fetched, as another user may have changed other columns as well.
        auto lido = Pagar::consulta(
            {QStringLiteral("SELECT /*PRG #4044*/ t.*, CAST(t.xmin AS text) versao_registro"),
             QStringLiteral("  FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = :CHAVE")},
            {{QStringLiteral("CHAVE"), chave}});
        escopo.commit();
        if (lido->isEmpty())
            return; // removed: the user's save says so
        // The version column is copied along with the rest, which is what lets the second pass
        // match the row.
        std::vector<std::pair<QString, QVariant>> valores;
        for (int i = 0; i < lido->fieldCount(); ++i)
            valores.emplace_back(lido->field(i)->fieldName(), lido->field(i)->value());
        t.setStoredRow(valores);
        const korva::Field *gravada = lido->fieldByName(QStringLiteral("valor_carteira"));
        // Compared as amounts and not as texts. If two windows both computed 300.00 and the other
        // stored it first, the reread value equals this one and nothing is left to write. A null
        // or 250.00 there leads to the second pass.
        if (!gravada->isNull() && decimal(gravada) == Decimal::fromDouble(carteira.toDouble()))
            return;
        // Puts the computed value back over the one just reread, so that the next pass sends it.
        t.fieldByName(QStringLiteral("VALOR_CARTEIRA"))->setValue(carteira);
    }
}

// The server's day the list's after-open handler last read: a reopening reads the payment
// history for it in its batch (checked against the day read with it).
QDate &ultimoDiaServidor()
{
    // One date shared by all tabs for as long as the program runs. It starts as an invalid QDate,
    // which reabreModalidades takes as "no day known yet".
    static QDate dia;
    return dia;
}

} // namespace

void TP_TituloPagarModalidades::Q_Titulo_ModalidadeAfterOpen()
{
    // Runs after each opening of the list, in numbered steps: formats, open amount of the title,
    // what may still be launched, portfolio value, and the signal about the supplier. The order
    // matters, as steps 3 and 4 use the amount of step 2.
    korva::Query &m = Q_Titulo_Modalidade;
    // 1
    for (const char *nome : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA",
                             "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        m.fieldByName(QString::fromLatin1(nome))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The formats concern the list alone; from here on the title is needed, so without an open one
    // the handler stops.
    if (!titulo() || !titulo()->isActive())
        return;
    korva::DataSet &t = *titulo();
    // 2
    // The payments no modality made (what the history's AbreHistoricoPagamento sums), read on a
    // query of its own so that the reopening's batch brings them: the history list keeps the
    // whole history it shows.
    const auto semModalidade = Pagar::consulta(
        Pagar::historicoSemModalidade(titulo_.sqlHistoricoPagamento()),
        {{QStringLiteral("sequencial"), chaveTitulo()},
         {QStringLiteral("HOJE"), DataHoraServidor().date()}});
    // The title's amount with charges, less the gross payments made outside the modalities. With
    // 1,000.00 and 200.00 paid that way, n is 800.00. This is the amount the modalities have to
    // cover.
    const Decimal n = Decimal::fromDouble(titulo_.valorComEncargos())
                      - Decimal::fromDouble(Pagar::somaBrutaHistorico(*semModalidade).toDouble());
    // Opens the history list for the same server day as the query above.
    titulo_.preparaHistoricoPagamento(DataHoraServidor().date())->open();
    // Kept so that a later reopening can ask for the history before it knows the server's time.
    ultimoDiaServidor() = DataHoraServidor().date();
    // 3
    const Decimal lancado = m.isEmpty() ? Decimal() : decimal(m.fieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")));
    // The statement repeats the title's totals on each row, so the current row is enough; an empty
    // list has no row to read and counts as zero.
    const Decimal rejeitado = m.isEmpty() ? Decimal() : decimal(m.fieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")));
    // A rejected modality gives its amount back. With n at 800.00 and 500.00 launched, of which
    // 100.00 was rejected, 800.00 - (500.00 - 100.00) leaves 400.00.
    const Decimal restante = n - (lancado - rejeitado);
    // With nothing left, or more launched than owed, adding is closed. AdicionaModalidade tests
    // this button, so the rule also holds for the menu and its shortcut.
    SpeedButton1->setEnabled(restante.sign() > 0);
    Adiciona3->setEnabled(restante.sign() > 0);
    // 4: the portfolio value of a stored open title being edited is stored at once; a title the
    // window only shows (consulted) is not written, nor a new one before the user saves it.
    if (t.state() == korva::DataSetState::Edit && t.fieldByName(QStringLiteral("DATA_BAIXA"))->isNull()
        && (m.isEmpty() || n.sign() > 0)) {
        // Without modalities nothing is launched and the portfolio value is the whole of n. When
        // there are modalities but n is zero or less, the condition above is false and the stored
        // value stays as it is.
        const Decimal carteira = m.isEmpty() ? n : restante;
        // Not allowed below zero: with n at 300.00 and 400.00 launched, restante is -100.00 and
        // 0.0 is set.
        t.fieldByName(QStringLiteral("VALOR_CARTEIRA"))
            ->setValue(carteira.sign() < 0 ? 0.0 : carteira.toDouble());
        // Called once the portfolio value is in place. The net value it works out is not counted
        // by colunasAlteradas, so it does not cause a save by itself.
        titulo_.calculaValorLiquido();
        // Stored when that changed the row (or it holds the user's changes): a title whose
        // portfolio and net values are already the stored ones is not written again at every
        // opening and every reopening of the list.
        const QStringList alteradas = colunasAlteradas(t);
        // The narrow update is used when the portfolio value is the single change and no update is
        // waiting. The list is compared as a whole, so one more changed column sends the title to
        // the full save below. With no change and nothing pending, neither branch runs.
        if (t.state() == korva::DataSetState::Edit && !t.updatesPending()
            && alteradas == QStringList{QStringLiteral("VALOR_CARTEIRA")}) {
            // Writes one column over the version that was read, so another user's simultaneous
            // opening does not end in a conflict message.
            gravaCarteira(*titulo(), chaveTitulo());
        } else if (emEdicao(&t) && (!alteradas.isEmpty() || t.updatesPending())) {
            // Here the row also holds the user's own changes, so the title is saved through its
            // window as a whole.
            titulo_.gravaTitulo();
            // Returns the title to edit after the save, since AdicionaModalidade opens the window
            // for a new row when the title is in edit.
            t.edit();
        }
    }
    // "Em Aberto" follows the title as stored now.
    titulo_.atualizaEmAberto();
    // 5
    emit FornecedorLiberado(m.isEmpty());
}

void TP_TituloPagarModalidades::Q_Titulo_ModalidadeAfterInsert()
{
    korva::Query &m = Q_Titulo_Modalidade;
    korva::DataSet &t = *titulo();
    auto campo = [&](const char *nome) { return m.fieldByName(QString::fromLatin1(nome)); };
    // The totals of step 4 and the supplier's account type of step 5, read together.
    LeiturasDaAcao leituras;
    // Announces the lookup that step 5 makes, so that it travels in the batch. Table, column and
    // key have to be the same here and there for that answer to be the one BuscaValor needs.
    LeiturasDaAcao::antecipa(ComandoBuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"),
                                               QStringLiteral("TIPO_CONTA"),
                                               QStringLiteral("CODIGO_FORNECEDOR")),
                             {{QStringLiteral("1"),
                               TextoChaveBusca(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value())}});
    std::vector<korva::Query *> lote = LeiturasDaAcao::lote(); // the scope's own die with it
    // The key is set before the batch is sent, because the query is run with the parameters it has
    // at that moment.
    Q_Total_Modalidade.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chaveTitulo());
    lote.push_back(&Q_Total_Modalidade);
    // Sends the lookup and the totals together, in place of one trip to the server for each.
    korva::Query::readAhead(lote);
    // Drops the totals read ahead on every way out, an exception included, so that a later
    // reopening does not take an old answer for a fresh one.
    const auto esquece = qScopeGuard([this] { korva::Query::forgetReadAhead({&Q_Total_Modalidade}); });
    // 1
    campo("ID_TITULO_PAGAR_MODALIDADE")
        ->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    // Links the row to its title; the list and the totals query both select by this column.
    campo("SEQUENCIAL_TITULO_PAGAR")->setValue(chaveTitulo());
    // 2
    campo("MODALIDADE_PAGAMENTO")->setValue(QStringLiteral("01"));
    // Code and description are separate columns, so this text has to agree with the code set just
    // above.
    campo("DESCRICAO_MODALIDADE")->setValue(QStringLiteral("Crédito Conta Corrente"));
    // 3
    campo("VALOR_RECEITA_BRUTA_ACUMULADA")->setValue(0);
    // The insert statement writes these columns whether they were filled or not; without a
    // starting value they would go in as null.
    campo("PAGAMENTO_FGTS")->setValue(0);
    campo("VALOR_OUTRAS_ENTIDADES")->setValue(0);
    campo("CODIGO_INDICE")->setValue(1);
    // 4
    Pagar::reabre(Q_Total_Modalidade, QStringLiteral("sequencial_titulo_pagar"), chaveTitulo());
    // Proposes what the launched and unpaid modalities leave of the updated value. With 1,000.00
    // updated, 500.00 in VALOR_TOTAL and 200.00 of it paid, the proposal is 1,000.00 - (500.00 -
    // 200.00) = 700.00. The totals query is used because the current row of the list is now the
    // new one, whose total columns are blank; the new row is not in the table and so does not
    // reduce its own proposal.
    const Decimal valor = decimal(t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")))
                          - (total(Q_Total_Modalidade, "VALOR_TOTAL")
                             - total(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA"));
    campo("VALOR")->setValue(valor.toDouble());
    // 5
    const QVariant tipoConta = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"),
                                          QStringLiteral("TIPO_CONTA"),
                                          QStringLiteral("CODIGO_FORNECEDOR"), {},
                                          t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->value());
    // "2" is kept; another type, or a supplier without one, becomes "1".
    campo("TIPO_CONTA")->setValue(tipoConta.toString() == QLatin1String("2") ? QStringLiteral("2")
                                                                               : QStringLiteral("1"));
}

void TP_TituloPagarModalidades::Q_Titulo_ModalidadeBeforePost()
{
    korva::DataSet &t = *titulo();
    // May be null while the modality window has not been created. The checks then run with an
    // empty layout and without the slip callback, and a refusal moves no focus.
    TF_Titulo_Pagar_Detalhe_Modalidade *janela = janelaModalidade_; // posts come from it
    // The settings and the modality totals the checks read, in one batch.
    LeiturasDaAcao leituras;
    std::vector<korva::Query *> lote = LeiturasDaAcao::lote(); // the scope's own die with it
    // As in the insert handler, the key goes in before the batch is sent.
    Q_Total_Modalidade.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chaveTitulo());
    lote.push_back(&Q_Total_Modalidade);
    korva::Query::readAhead(lote);
    // Released on a refusal too, since abortSilently leaves this method by way of the guard.
    const auto esquece = qScopeGuard([this] { korva::Query::forgetReadAhead({&Q_Total_Modalidade}); });
    // Gathers what the checks need from the settings, the title and the window, so that
    // ChecaModalidade receives it as plain values and two callbacks.
    Pagar::ContextoModalidade c;
    c.leiautePagfor = janela ? janela->leiaute_pagfor : QString();
    // Just the value 1 turns the check on; a missing or non-numeric setting converts to 0 and
    // leaves it off.
    c.validarCnpjCpf = ValorConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt() == 1;
    // The title's amounts are taken from its row as it stands in the window, with changes not
    // stored yet.
    c.valorLiquido = t.fieldByName(QStringLiteral("VALOR_LIQUIDO"))->value();
    c.valor = t.fieldByName(QStringLiteral("VALOR"))->value();
    c.valorAberto = t.fieldByName(QStringLiteral("VALOR_ABERTO"))->value();
    c.valorAtualizado = t.fieldByName(QStringLiteral("VALOR_ATUALIZADO"))->value();
    // The callback keeps a plain pointer to the window; that holds because the context lives no
    // longer than this method.
    if (janela)
        c.setaCamposBoleto = [janela] { janela->SetaValorCampoBoleto(true); };
    // A callback, so the totals are opened at the moment a check asks for them. They come from the
    // table: a row being modified counts there with its stored amount and not with the one just
    // typed. With 500.00 in total and 200.00 paid it returns 300.00.
    c.totalNaoBaixado = [this] {
        Pagar::reabre(Q_Total_Modalidade, QStringLiteral("sequencial_titulo_pagar"), chaveTitulo());
        return total(Q_Total_Modalidade, "VALOR_TOTAL")
               - total(Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA");
    };
    const std::optional<Pagar::RecusaModalidade> recusa =
        Pagar::ChecaModalidade(Q_Titulo_Modalidade, c);
    // No refusal: returning normally lets the post go on.
    if (!recusa)
        return;
    // Shown before the focus is moved, so the user returns from the message to the control that
    // needs correcting.
    korva::dialogs().message(recusa->tipo, recusa->texto);
    if (janela) {
        // The refusal names the place in neutral terms and is turned into a widget here; other
        // values of foco give no widget and leave the focus where it is.
        QWidget *foco = recusa->foco == Pagar::RecusaModalidade::Foco::ValorPagFor
                            ? janela->valorPagFor()
                        : recusa->foco == Pagar::RecusaModalidade::Foco::ListaPagFor
                            ? janela->listaPagFor()
                            : nullptr;
        // The control may be hidden or disabled at this point, so it is asked first whether it can
        // take the focus.
        if (foco && korva::canFocus(foco))
            korva::setFocus(foco);
    }
    // Stops the post. It is silent because the reason has already been shown; without it the
    // refused row would be posted.
    korva::abortSilently();
}

// Reopens the modality list (and its totals) with the settings, the server's time and the
// payment history its after-open handler reads, all in one batch. The history is read for the
// server's day: the one of this action when it is known, else the last one seen, and read
// again on its own when the day read with the batch is another.
void TP_TituloPagarModalidades::reabreModalidades(bool comTotais)
{
    // Lives to the end of the method, so the answers it collects are still there when the
    // after-open handler asks for them during open().
    LeiturasDaAcao leituras;
    // The modality list stays at the front of this vector; the insertion further down relies on
    // there being a first element.
    std::vector<korva::Query *> proprias{&Q_Titulo_Modalidade};
    if (comTotais)
        proprias.push_back(&Q_Total_Modalidade);
    // Closed first so that the open() calls below really read again, with the current key.
    for (korva::Query *lista : proprias) {
        lista->close();
        lista->paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chaveTitulo());
    }
    // The updated value the after-open handler reads (through the net value).
    proprias.insert(proprias.begin() + 1, titulo_.leituraValorAtualizado());
    std::vector<korva::Query *> lote = LeiturasDaAcao::lote(); // the scope's own die with it
    const korva::Query *hora = LeiturasDaAcao::horaServidor();
    // When the action has already read the server's time, asking for it costs no further trip.
    // Otherwise the last day seen is a guess that is right unless the day has changed since.
    const QDate dia = hora && hora->isActive() ? DataHoraServidor().date() : ultimoDiaServidor();
    // On the first reopening no day may be known, and without an open title the handler does not
    // read the history. In both cases the batch goes without it, and the handler reads what it
    // needs by itself.
    if (dia.isValid() && titulo() && titulo()->isActive()) {
        // Same statement and parameter names as in the after-open handler, so that its read finds
        // this answer. If the batch asked for the 10th and the server is already on the 11th, HOJE
        // differs and the handler's read is a new one.
        lote.push_back(LeiturasDaAcao::antecipa(
            Pagar::historicoSemModalidade(titulo_.sqlHistoricoPagamento()),
            {{QStringLiteral("sequencial"), chaveTitulo()}, {QStringLiteral("HOJE"), dia}}));
        // The history list is the query the handler opens in its step 2, so it is read ahead and
        // later released with the tab's own.
        proprias.push_back(titulo_.preparaHistoricoPagamento(dia));
    }
    // Added last, once proprias is complete; a query put into it after this line would be missing
    // from the batch.
    lote.insert(lote.end(), proprias.begin(), proprias.end());
    korva::Query::readAhead(lote);
    // Holds proprias by reference, which works because the vector is declared earlier and so
    // outlives the guard.
    const auto esquece = qScopeGuard([&proprias] { korva::Query::forgetReadAhead(proprias); });
    // Runs the after-open handler inside this call, while the answers of the batch are still held.
    Q_Titulo_Modalidade.open();
    if (comTotais)
        Q_Total_Modalidade.open();
}

TF_Titulo_Pagar_Detalhe_Modalidade *TP_TituloPagarModalidades::janelaModalidade()
{
    // Created at the first use and kept for later ones. It is built on the title's data source and
    // on this tab's own, so it works on the same rows as the grid; Q_Titulo_ModalidadeBeforePost
    // reads the same pointer.
    if (!janelaModalidade_)
        janelaModalidade_ = korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, janela_,
                                              *titulo_.fonteTitulo(), DS_Titulo_Modalidade);
    return janelaModalidade_;
}

void TP_TituloPagarModalidades::AdicionaModalidade()
{
    // The menu action and the Insert key come here without the button, so its state is tested
    // again. It is off when the last opening found nothing left to launch.
    if (!SpeedButton1->isEnabled())
        return;
    korva::Query *t = titulo();
    // The window for a new row opens when the title is being edited or inserted. Otherwise the
    // title is put in edit further down and the list is reopened, with no row added.
    if (emEdicao(t)) {
        // The new row needs its title stored: a stored title with nothing to store is not
        // written again.
        if (t->state() == korva::DataSetState::Insert || tituloDifereDoGravado(*t)
            || t->updatesPending()) {
            // A new title is stored here so that its key exists before a modality refers to it.
            titulo_.gravaTitulo();
            // Saving ends the edit, and the steps after the window expect the title in edit.
            t->edit();
        }
        janelaModalidade()->NovoRegistro(Q_Titulo_Modalidade);
    }
    // The after-open handler updates the portfolio value for a title in edit, so the title is
    // brought to that state before the list is reopened.
    if (!emEdicao(t))
        t->edit();
    // Done whether the user saved or gave up in the window, so that the list, the open amount and
    // the button match the table again.
    reabreModalidades(true);
}

void TP_TituloPagarModalidades::ModificaModalidade()
{
    // A modality refers to its title by key, so a title being inserted is stored first. Pending
    // changes of an existing title are not saved here; the reopening at the end deals with them.
    if (titulo()->state() == korva::DataSetState::Insert) {
        titulo_.gravaTitulo();
        titulo()->edit();
    }
    // With an empty list there is no row to change, and the window is not created for nothing.
    if (!Q_Titulo_Modalidade.isEmpty())
        janelaModalidade()->AlteraRegistro(Q_Titulo_Modalidade);
    // A changed amount alters what may still be launched, so the whole after-open calculation runs
    // again.
    reabreModalidades(true);
}

void TP_TituloPagarModalidades::ExcluiModalidade()
{
    // Repeats the test made in the menu handler, so that a direct call is held to it as well.
    if (!SpeedButton3->isEnabled())
        return;
    // The window takes the current row of the list; an empty list skips this step and is just read
    // again.
    if (!Q_Titulo_Modalidade.isEmpty())
        janelaModalidade()->ExcluiRegistro(Q_Titulo_Modalidade);
    // Deleting frees the row's amount, which can enable adding again and raise the portfolio
    // value. If that was the last row, the handler also signals that the list is empty.
    reabreModalidades(true);
}
