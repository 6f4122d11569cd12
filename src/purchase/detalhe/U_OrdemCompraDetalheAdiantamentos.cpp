// The advances tab of the order detail window: its data sets and the grid's pop-up menu.
#include "U_OrdemCompraDetalheAdiantamentos.h"

#include "U_OrdemCompra.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "consulta_sessao.h"
#include "detalhe_dados.h"

#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QScopeGuard>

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
    Q_Adiantamento.afterScroll = [this](korva::DataSet &) { Q_AdiantamentoAfterScroll(); };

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
void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoAfterScroll()
{
    const korva::Field *titulo = Q_Adiantamento.fieldByName(QStringLiteral("sequencial_titulo_pagar"));
    korva::setHint(SpeedButton7, titulo->isNull() || titulo->asFloat() == 0 ? tr("Gera Título")
                                                                          : tr("Modifica Título"));
}

void TP_OrdemCompraDetalheAdiantamentos::SpeedButton7Click(QObject *)
{
    if (!F_OrdemCompra->VerificaSituacao(true) || !Q_Adiantamento.isActive()
        || Q_Adiantamento.isEmpty())
        return;
    const korva::Field *titulo = Q_Adiantamento.fieldByName(QStringLiteral("sequencial_titulo_pagar"));
    if (titulo->isNull() || titulo->asFloat() == 0)
        GeraTitulo();
    else
        ModificaTitulo(titulo->value());
}

namespace {

// The title register, hidden, for one action: created with the window as owner and released
// whatever happens.
TF_Titulo_Pagar &CriaRegistroTitulos(QObject *dono)
{
    korva::createForm(F_Titulo_Pagar, dono);
    return *F_Titulo_Pagar;
}

void LiberaRegistroTitulos()
{
    if (F_Titulo_Pagar) {
        TF_Titulo_Pagar *registro = F_Titulo_Pagar;
        F_Titulo_Pagar = nullptr;
        registro->free();
    }
}

korva::Field *campoTitulo(const char *nome)
{
    return F_Titulo_Pagar->Q_TituloPagar.fieldByName(QString::fromLatin1(nome));
}

} // namespace

void TP_OrdemCompraDetalheAdiantamentos::GeraTitulo()
{
    korva::Query &ordem = ordem_.ordem();
    const QVariant idAdiantamento =
        Q_Adiantamento.fieldByName(QStringLiteral("id_adiantamento_compra_gado"))->value();
    const QVariant especie = Q_Adiantamento.fieldByName(QStringLiteral("sequencial_especie_titulo"))->value();

    // 1. The supplier of the order's owner.
    auto fornecedor = consultaSessao(
        {QStringLiteral("SELECT codigo_fornecedor FROM korva_mat.fornecedor WHERE id_entidade = :ID_ENTIDADE"),
         QStringLiteral(" ORDER BY codigo_fornecedor LIMIT 1")},
        {{QStringLiteral("ID_ENTIDADE"), ordem.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->value()}});
    const QVariant codigoFornecedor =
        fornecedor->isEmpty() ? QVariant(0)
                              : fornecedor->fieldByName(QStringLiteral("codigo_fornecedor"))->value();
    // 2. The user must be allowed the advance's species.
    auto permitida = consultaSessao(
        {QStringLiteral("SELECT 1 FROM korva_fin.especie_titulo_usuario"),
         QStringLiteral(" WHERE usuario = :USUARIO AND id_especie_titulo = :ESPECIE")},
        {{QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()},
         {QStringLiteral("ESPECIE"), especie}});
    if (permitida->isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Espécie de Título não permitida para o usuário! "
                                                "Por favor, verifique!"));
        korva::abortSilently();
    }

    // 3. A new row in the hidden register's title list (no title has key 1: the list is empty).
    auto libera = qScopeGuard([] { LiberaRegistroTitulos(); });
    TF_Titulo_Pagar &registro = CriaRegistroTitulos(window());
    registro.Q_Empresa.open();
    korva::Query &titulos = registro.Q_TituloPagar;
    titulos.close();
    titulos.paramByName(QStringLiteral("CHAVE")).setValue(1);
    titulos.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    titulos.paramByName(QStringLiteral("USUARIO")).setValue(UsuarioBanco());
    titulos.open();
    registro.titulo = true;
    titulos.insert();

    // 4. The advance's values.
    campoTitulo("CODIGO_EMPRESA")->setValue(ordem_.empresaOrdem());
    campoTitulo("CODIGO_EMPRESA_LOCAL")
        ->setValue(Q_Adiantamento.fieldByName(QStringLiteral("codigo_empresa_local"))->value());
    if (codigoFornecedor.toDouble() != 0)
        campoTitulo("CODIGO_FORNECEDOR")->setValue(codigoFornecedor);
    campoTitulo("DATA_EMISSAO")->setValue(DataHoraServidor());
    const QVariant pagamento = Q_Adiantamento.fieldByName(QStringLiteral("Data Pagamento"))->value();
    campoTitulo("DATA_VENCIMENTO_ORIGINAL")->setValue(pagamento);
    campoTitulo("DATA_VENCIMENTO")->setValue(pagamento);
    campoTitulo("CODIGO_INDICE")->setValue(1);
    campoTitulo("ORIGEM")->setValue(QStringLiteral("A"));
    campoTitulo("VALOR")->setValue(Q_Adiantamento.fieldByName(QStringLiteral("Valor"))->value());
    campoTitulo("NUMERO_TITULO")->setValue(QString::number(qint64(ordem_.numeroOrdem())));
    campoTitulo("NUMERO_TITULO_BANCO")->setValue(QStringLiteral("."));
    campoTitulo("CODIGO_EMPENHO")->setValue(Q_Adiantamento.fieldByName(QStringLiteral("codigo_empenho"))->value());
    campoTitulo("SEQUENCIAL_ESPECIE_TITULO")->setValue(especie);
    campoTitulo("COMPRA_GADO_APROVADA")->setValue(ordem_.parametro("APROVACAO_ORDEM_COMPRA") != 1 ? 1 : 0);
    auto especieTitulo = consultaSessao(
        {QStringLiteral("SELECT codigo_especie, descricao FROM korva_fin.especie_titulo"),
         QStringLiteral(" WHERE sequencial_especie_titulo = :ESPECIE")},
        {{QStringLiteral("ESPECIE"), especie}});
    if (!especieTitulo->isEmpty()) {
        campoTitulo("DESCRICAO_ESPECIE_TITULO")
            ->setValue(especieTitulo->fieldByName(QStringLiteral("descricao"))->value());
        campoTitulo("CODIGO_ESPECIE")
            ->setValue(especieTitulo->fieldByName(QStringLiteral("codigo_especie"))->value());
    }
    campoTitulo("RAZAO_SOCIAL_FORNECEDOR")
        ->setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_FORNECEDOR"), {},
                              campoTitulo("CODIGO_FORNECEDOR")->value()));

    // 5. The detail window keeps what an advance fixes.
    TF_Titulo_Pagar_Detalhe &detalhe = *F_Titulo_Pagar_Detalhe;
    detalhe.AtivaOuDesativa = true;
    detalhe.RG_Origem->setReadOnly(true);
    detalhe.RG_Origem->setEnabled(false);
    detalhe.DBEdit2->setEnabled(false);
    detalhe.b_Fornecedor->setEnabled(false);
    detalhe.B_Novo->setEnabled(false);
    detalhe.Novo1->setEnabled(false);
    detalhe.DBEdit7->setReadOnly(true);
    detalhe.showModal();

    // 6, 7. Linked only when the title was stored: the advance gets the key alone (its own
    // checks belong to its editor) and the title the supplier advance that points at it, in one
    // unit of work.
    const QVariant chave = campoTitulo("SEQUENCIAL_TITULO_PAGAR")->value();
    auto existe = consultaSessao(
        {QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE")},
        {{QStringLiteral("CHAVE"), chave}});
    if (existe->isEmpty())
        return;
    korva::Database *banco = Q_Adiantamento.connection();
    {
        korva::TransactionScope escopo(*banco);
        auto vincula = novaConsulta(
            {QStringLiteral("UPDATE korva_pec.adiantamento_compra_gado"),
             QStringLiteral("   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
             QStringLiteral(" WHERE id_adiantamento_compra_gado = :ID_ADIANTAMENTO_COMPRA_GADO")});
        vincula->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        vincula->paramByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).setValue(idAdiantamento);
        vincula->execute();
        auto fornecedorAdiantamento = novaConsulta(
            {QStringLiteral("UPDATE korva_fin.titulo_pagar"),
             QStringLiteral("   SET id_adiantamento_fornecedor = coalesce((SELECT min(id_adiantamento_fornecedor)"),
             QStringLiteral("         FROM korva_fin.adiantamento_fornecedor"),
             QStringLiteral("        WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR), 0)"),
             QStringLiteral(" WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR")});
        fornecedorAdiantamento->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
        fornecedorAdiantamento->execute();
        escopo.commit();
    }
    Abre();
    Q_Adiantamento.locate(QStringLiteral("id_adiantamento_compra_gado"), idAdiantamento);
    Ativa_Adiantamento();
}

void TP_OrdemCompraDetalheAdiantamentos::ModificaTitulo(const QVariant &titulo)
{
    auto libera = qScopeGuard([] { LiberaRegistroTitulos(); });
    TF_Titulo_Pagar &registro = CriaRegistroTitulos(window());
    registro.Q_Empresa.open();
    korva::Query &titulos = registro.Q_TituloPagar;
    titulos.close();
    titulos.paramByName(QStringLiteral("CHAVE")).setValue(titulo);
    titulos.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    titulos.paramByName(QStringLiteral("USUARIO")).setValue(UsuarioBanco());
    for (const char *nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.paramByName(QString::fromLatin1(nome)).setValue(QStringLiteral("S"));
    titulos.open();
    if (titulos.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Usuário não possui direitos para alterar este "
                                                "vencimento !"));
        return;
    }
    TF_Titulo_Pagar_Detalhe &detalhe = *F_Titulo_Pagar_Detalhe;
    detalhe.B_Novo->setVisible(false);
    detalhe.B_Novo->setEnabled(false);
    detalhe.Novo1->setVisible(false);
    detalhe.Novo1->setEnabled(false);
    detalhe.RG_Origem->setReadOnly(true);
    korva::click(registro.B_Altera);
}
void TP_OrdemCompraDetalheAdiantamentos::SpeedButton8Click(QObject *) {}
