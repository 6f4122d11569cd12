// The advances tab of the order detail window: the list with its checks and the account
// registry, the actions through the advance editor, and the receipt.
#include "U_OrdemCompraDetalheAdiantamentos.h"

#include "U_OrdemCompra.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_TituloPagarDocumento.h"
#include "consulta_sessao.h"
#include "U_OrdemCompraAdiantamento.h"
#include "U_Preview.h"
#include "U_RAdiantamentoRecibo.h"
#include "detalhe_dados.h"

#include "clock.h"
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
#include "platform/db/param.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QScopeGuard>

using namespace DetalheDados;

// Sets up the tab once, without opening a query: the list with its three write statements, the
// totals, the receipt's company and the grid menu. The design is set up first because the grid,
// the buttons and the queries are used from there on. Rows arrive when Ativa_Adiantamento or Abre
// gives the queries the order's number.
TP_OrdemCompraDetalheAdiantamentos::TP_OrdemCompraDetalheAdiantamentos(QWidget *aba,
                                                                       IOrdemCompraDetalhe &ordem)
    : TP_OrdemCompraDetalhePagina(aba, ordem)
{
    setupDesign(static_cast<Ui::TCP_OrdemCompraDetalheAdiantamentos &>(*this));
    // The quoted aliases become the field names used by the grid, the editor events and the write
    // statements, so renaming one here means renaming it there too. "Banco" holds the bank's code
    // and "Nome Banco" its name. The row version column goes with the key because the update and
    // the delete compare it.
    configura(Q_Adiantamento, "Q_Adiantamento", {
        QStringLiteral("select /*PRG# 3362*/ a.id_adiantamento_compra_gado, a.id_ordem_compra_gado,"),
        QStringLiteral("       a.data_pagamento \"Data Pagamento\", a.valor \"Valor\", a.tipo \"Tipo\","),
        QStringLiteral("       a.favorecido \"Favorecido\", a.cnpj_cpf_favorecido, a.tipo_pessoa_favorecido,"),
        QStringLiteral("       a.codigo_banco \"Banco\", b.nome \"Nome Banco\", a.agencia \"Agência\","),
        QStringLiteral("       a.digito_agencia, a.conta_corrente \"Conta Corrente\", a.digito_conta_corrente,"),
        QStringLiteral("       a.tipo_conta, a.deduz_acerto_final,"),
        QStringLiteral("       case a.deduz_acerto_final when 0 then 'Não' else 'Sim' end \"Deduzir\","),
        QStringLiteral("       a.sequencial_especie_titulo, a.codigo_empenho, a.codigo_empresa_local,"),
        QStringLiteral("       emp.descricao descricao_empenho,"),
        QStringLiteral("       em.razao_social razao_social_empresa, a.sequencial_titulo_pagar, ")
            + korva::RowVersion::column(QStringLiteral("a")),
        QStringLiteral("  from korva_pec.adiantamento_compra_gado a"),
        // Outer: every advance the totals count is listed, also one whose bank is gone.
        QStringLiteral("  left join korva_fin.banco b on b.codigo_banco = a.codigo_banco"),
        QStringLiteral("  left join korva_ger.empenho emp on emp.codigo_empenho = a.codigo_empenho"),
        QStringLiteral("  left join korva_fis.empresa em on em.codigo_empresa = a.codigo_empresa_local"),
        QStringLiteral(" where a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" order by a.data_pagamento"),
    }, &UpdAdiantamento);
    // Binds by the list's field names, quoted where the alias is. The joined names and "Deduzir"
    // are not columns of the table, so they are left out. The title key is left out too: a new
    // advance starts without a title and gets one later, through VinculaTitulo.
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
    // Finds the row by its old key and adds the row version check, so a row changed since it was
    // read does not match. The new version is returned, which lets the same row be saved again
    // without a reload. The order's number is not among the columns set: an advance stays with its
    // order.
    UpdAdiantamento.modifySql().setLines({
        QStringLiteral("update /*PRG# 3362*/ korva_pec.adiantamento_compra_gado"),
        QStringLiteral("   set data_pagamento = :\"Data Pagamento\", valor = :\"Valor\", tipo = :\"Tipo\","),
        QStringLiteral("       favorecido = :\"Favorecido\", cnpj_cpf_favorecido = :cnpj_cpf_favorecido,"),
        QStringLiteral("       tipo_pessoa_favorecido = :tipo_pessoa_favorecido, codigo_banco = :\"Banco\","),
        QStringLiteral("       agencia = :\"Agência\", digito_agencia = :digito_agencia,"),
        QStringLiteral("       conta_corrente = :\"Conta Corrente\", digito_conta_corrente = :digito_conta_corrente,"),
        QStringLiteral("       tipo_conta = :tipo_conta, deduz_acerto_final = :deduz_acerto_final,"),
        QStringLiteral("       sequencial_especie_titulo = :sequencial_especie_titulo,"),
        QStringLiteral("       codigo_empenho = :codigo_empenho, codigo_empresa_local = :codigo_empresa_local,"),
        QStringLiteral("       sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral(" where id_adiantamento_compra_gado = :OLD_id_adiantamento_compra_gado"),
        korva::RowVersion::check(),
        korva::RowVersion::returning(),
    });
    // The version check applies to deletion as well: an advance that another user changed after
    // this list was read is not removed by its key alone.
    UpdAdiantamento.deleteSql().setLines({
        QStringLiteral("delete from /*PRG# 3362*/ korva_pec.adiantamento_compra_gado"),
        QStringLiteral(" where id_adiantamento_compra_gado = :OLD_id_adiantamento_compra_gado"),
        korva::RowVersion::check(),
    });
    // The insert statement binds id_adiantamento_compra_gado itself, so a new row needs its key
    // from this sequence; no default in the statement would supply it.
    chaveDaSequencia(Q_Adiantamento, "id_adiantamento_compra_gado",
                     "KORVA_PEC.SQ_ADIANTAMENTO_COMPRA_GADO");
    formatoMoeda(Q_Adiantamento, {"Valor"});
    // Moving through the list has to refresh the hint of SpeedButton7, because whether the click
    // creates or edits a title depends on the current row.
    Q_Adiantamento.afterScroll = [this](korva::DataSet &) { Q_AdiantamentoAfterScroll(); };

    // One row comes back even for an order without advances, and coalesce turns its null sums into
    // 0. With an advance of 1000 marked for deduction and one of 500 not marked, "Valor Total" is
    // 1500 and "TOTAL SIM" is 1000.
    configura(Q_Total_Adiantamento, "Q_Total_Adiantamento", {
        QStringLiteral("select /*PRG# 3362*/ coalesce(sum(valor), 0) \"Valor Total\","),
        QStringLiteral("       coalesce(sum(case deduz_acerto_final when 1 then valor else 0 end), 0) \"TOTAL SIM\""),
        QStringLiteral("  from korva_pec.adiantamento_compra_gado"),
        QStringLiteral(" where id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
    });
    formatoMoeda(Q_Total_Adiantamento, {"Valor Total", "TOTAL SIM"});
    defineColunas();
    defineEventos();

    // Opened by the receipt action alone. The trims strip separators left over by missing parts:
    // with no street and number 12, the text ", 12" becomes "12"; with a city and no postal code,
    // the trailing " - " goes. The coalesce calls are needed because a null part would make the
    // whole concatenation null.
    configura(Q_Empresa, "Q_Empresa", {
        QStringLiteral("select /*PRG# 3362*/ codigo_empresa, razao_social, uf,"),
        QStringLiteral("       trim(both ', ' from coalesce(endereco, '') || ', ' || coalesce(numero, '')) \"Filial\","),
        QStringLiteral("       trim(both ' -' from coalesce(cidade, '') || ' - ' || coalesce(cep, '')) \"Endereço\","),
        QStringLiteral("       cidade, fone fax, cgc, inscricao_estadual, id_pais"),
        QStringLiteral("  from korva_fis.empresa"),
        QStringLiteral(" where codigo_empresa = :CODIGO_EMPRESA"),
    });

    // The menu repeats the three edit buttons for the keyboard. Its actions reach the same handler
    // as the buttons, which is why SpeedButton18Click compares its sender with Modifica2 and
    // Exclui2 besides the buttons.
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
    // The first text of each entry must match a field name of Q_Adiantamento exactly, accents
    // included; the second is the translated heading. The heading "Banco" shows the bank's name,
    // not the field "Banco", which carries the code.
    DBGrid15->setColumns({{"Data Pagamento", tr("Data Pagamento"), 95}, {"Valor", tr("Valor"), 90},
                          {"Tipo", tr("Tipo"), 110}, {"Favorecido", tr("Favorecido"), 170},
                          {"Nome Banco", tr("Banco"), 120}, {"Agência", tr("Agência"), 60},
                          {"Conta Corrente", tr("Conta Corrente"), 90}, {"Deduzir", tr("Deduzir"), 55}});
}

void TP_OrdemCompraDetalheAdiantamentos::Abre()
{
    // The advances and their totals in one round trip.
    const double chave = ordem_.numeroOrdem();
    // Both queries are closed before either gets the new key, so the list and the totals cannot be
    // left showing two different orders. The method serves as first opening and as refresh; it
    // does not touch the buttons, which is the part Ativa_Adiantamento adds.
    for (korva::Query *q : {&Q_Adiantamento, &Q_Total_Adiantamento}) {
        q->close();
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(chave);
    }
    korva::Query::openTogether({&Q_Adiantamento, &Q_Total_Adiantamento});
}

void TP_OrdemCompraDetalheAdiantamentos::Ativa_Adiantamento()
{
    // The rows are read first because the title and receipt buttons below depend on whether the
    // list is empty.
    Abre();
    const QString s = ordem_.situacaoOrdem();
    // An approved order (AP) is locked only when the parameter APROVACAO_ORDEM_COMPRA is 1, while
    // RE and CA lock in either case. So with the parameter at 0 an AP order still accepts new
    // advances, and with 1 it does not.
    const bool travada = (ordem_.parametro("APROVACAO_ORDEM_COMPRA") == 1 && s == QLatin1String("AP"))
                         || s == QLatin1String("RE") || s == QLatin1String("CA");
    // Whatever the schedule's rule set last (HabilitaBotoes), the state decides here, as the
    // tab is entered or an action ends.
    const bool libera = !ordem_.ordemSomenteLeitura();
    // The three edit buttons are set alike. SpeedButton18Click relies on this: it tests
    // SpeedButton18 alone, whichever of the three actions was asked for.
    for (QWidget *b : {static_cast<QWidget *>(SpeedButton18), static_cast<QWidget *>(SpeedButton19),
                       static_cast<QWidget *>(SpeedButton20)})
        korva::setEnabled(b, libera && !travada);
    const bool temAdiantamento = !Q_Adiantamento.isEmpty();
    // The title and the receipt do not look at the lock: an approved order can still have its
    // advances turned into titles and receipts printed. They need a row to work on and an order
    // that is not read-only.
    korva::setEnabled(SpeedButton7, libera && temAdiantamento);
    korva::setEnabled(SpeedButton8, libera && temAdiantamento);
}

void TP_OrdemCompraDetalheAdiantamentos::SomenteLeitura()
{
    // Covers the menu actions, which can also be reached by their shortcuts. The buttons get their
    // read-only state in Ativa_Adiantamento, from ordemSomenteLeitura.
    for (QAction *a : {Adiciona2, Modifica2, Exclui2})
        korva::setEnabled(a, false);
}

void TP_OrdemCompraDetalheAdiantamentos::HabilitaBotoes(bool habilita)
{
    // Switches the button panel as a whole, without looking at the order's status or at the rows.
    // The next Ativa_Adiantamento sets the five buttons one by one again.
    HabilitaControles(pnlBotoesAdiantamento, habilita);
}

void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoAfterScroll()
{
    // Null and 0 both mean that the advance has no title. The same test decides the branch in
    // SpeedButton7Click, so the two must change together or the hint would announce the wrong
    // action.
    const korva::Field *titulo = Q_Adiantamento.fieldByName(QStringLiteral("sequencial_titulo_pagar"));
    korva::setHint(SpeedButton7, titulo->isNull() || titulo->asFloat() == 0 ? tr("Gera Título")
                                                                          : tr("Modifica Título"));
}

void TP_OrdemCompraDetalheAdiantamentos::SpeedButton7Click(QObject *)
{
    // The order's status is checked before the row is read. The list may be closed or empty when
    // the click arrives, and the field read below needs a current row.
    if (!F_OrdemCompra->VerificaSituacao(true) || !Q_Adiantamento.isActive()
        || Q_Adiantamento.isEmpty())
        return;
    // A title key of null or 0 leads to a new title; any other value is passed on as the key of
    // the title to edit.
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
    // The form goes into the global F_Titulo_Pagar, which campoTitulo and LiberaRegistroTitulos
    // use afterwards. Callers set up their release guard before this call, so a failure during
    // creation is covered too.
    korva::createForm(F_Titulo_Pagar, dono);
    return *F_Titulo_Pagar;
}

void LiberaRegistroTitulos()
{
    // Does nothing when the register was not created. The global is cleared before the form is
    // freed, so code running during the release finds no register instead of one half destroyed.
    if (F_Titulo_Pagar) {
        TF_Titulo_Pagar *registro = F_Titulo_Pagar;
        F_Titulo_Pagar = nullptr;
        registro->free();
    }
}

korva::Field *campoTitulo(const char *nome)
{
    // Reads or writes the register's current row, so it may be called only between
    // CriaRegistroTitulos and LiberaRegistroTitulos, with Q_TituloPagar open.
    return F_Titulo_Pagar->Q_TituloPagar.fieldByName(QString::fromLatin1(nome));
}

// ---------------------------------------------------------------- the list's events

// A statement of this tab on the host's session.
void prepara(korva::Query &q, const QStringList &linhas)
{
    // The callers fill the parameters after this call, since the parameters are named in the
    // statement's text.
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(linhas);
}

QString texto(korva::DataSet &ds, const char *campo)
{
    // The name is decoded as UTF-8 because fields such as "Agência" carry accents. Trimming makes
    // a text of blanks count as empty in the checks that use this function.
    return ds.fieldByName(QString::fromUtf8(campo))->asString().trimmed();
}

[[noreturn]] void recusa(korva::MessageKind tipo, const QString &mensagem)
{
    // The user reads the reason first, then abortSilently ends the operation without a second
    // message. As the function does not return, the checks after a refusal do not run and callers
    // need no return of their own.
    korva::dialogs().message(tipo, mensagem);
    korva::abortSilently();
}

} // namespace

// Builds a title from the current advance and lets the user finish it in the title detail window.
// The row is prepared in the hidden register, the window saves it, and the hook on that save links
// title and advance. If the window closes without a linked save, the tab stays as it was.
void TP_OrdemCompraDetalheAdiantamentos::GeraTitulo()
{
    korva::Query &ordem = ordem_.ordem();
    // The key and the species are kept as values. The link runs much later, from inside the
    // title's save, and must not depend on which row of the list is current then.
    const QVariant idAdiantamento =
        Q_Adiantamento.fieldByName(QStringLiteral("id_adiantamento_compra_gado"))->value();
    const QVariant especie = Q_Adiantamento.fieldByName(QStringLiteral("sequencial_especie_titulo"))->value();

    // 1. The supplier of the order's owner.
    auto fornecedor = consultaSessao(
        {QStringLiteral("SELECT codigo_fornecedor FROM korva_mat.fornecedor WHERE id_entidade = :ID_ENTIDADE"),
         QStringLiteral(" ORDER BY codigo_fornecedor LIMIT 1")},
        {{QStringLiteral("ID_ENTIDADE"), ordem.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->value()}});
    // When the owner is not registered as a supplier the code is 0, which the assignment further
    // down takes as "leave the field alone". With several registrations the query gives the lowest
    // code.
    const QVariant codigoFornecedor =
        fornecedor->isEmpty() ? QVariant(0)
                              : fornecedor->fieldByName(QStringLiteral("codigo_fornecedor"))->value();
    // 2. The user must be allowed the advance's species.
    auto permitida = consultaSessao(
        {QStringLiteral("SELECT 1 FROM korva_fin.especie_titulo_usuario"),
         QStringLiteral(" WHERE usuario = :USUARIO AND id_especie_titulo = :ESPECIE")},
        {{QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()},
         {QStringLiteral("ESPECIE"), especie}});
    // This check comes before the register is created and the title row inserted, so a refusal
    // here leaves nothing to undo. The user's name is trimmed and put in upper case for the
    // comparison with the permission table.
    if (permitida->isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Espécie de Título não permitida para o usuário! "
                                                "Por favor, verifique!"));
        korva::abortSilently();
    }

    // 3. A new row in the hidden register's title list (no title has key 1: the list is empty).
    auto libera = qScopeGuard([] { LiberaRegistroTitulos(); });
    // The release guard is already in place: from here on an exception, an early return or the
    // normal end all free the register. It copes with a register that was not created.
    TF_Titulo_Pagar &registro = CriaRegistroTitulos(window());
    registro.Q_Empresa.open();
    korva::Query &titulos = registro.Q_TituloPagar;
    titulos.close();
    titulos.paramByName(QStringLiteral("CHAVE")).setValue(1);
    titulos.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    titulos.paramByName(QStringLiteral("USUARIO")).setValue(UsuarioBanco());
    titulos.open();
    registro.titulo = true;
    // The row is inserted into the open list of the register, where campoTitulo finds it as the
    // current row. The assignments that follow must therefore come after this line.
    titulos.insert();

    // 4. The advance's values.
    campoTitulo("CODIGO_EMPRESA")->setValue(ordem_.empresaOrdem());
    campoTitulo("CODIGO_EMPRESA_LOCAL")
        ->setValue(Q_Adiantamento.fieldByName(QStringLiteral("codigo_empresa_local"))->value());
    // Code 0 stands for "no supplier found" and is not written; the field keeps what the insert
    // gave it. The supplier's name further down is looked up from this field, so this has to
    // happen first.
    if (codigoFornecedor.toDouble() != 0)
        campoTitulo("CODIGO_FORNECEDOR")->setValue(codigoFornecedor);
    // The issue date is the server's time, not that of the workstation.
    campoTitulo("DATA_EMISSAO")->setValue(DataHoraServidor());
    // The advance has a single date, its payment date; it serves as both the original and the
    // current due date of the title.
    const QVariant pagamento = Q_Adiantamento.fieldByName(QStringLiteral("Data Pagamento"))->value();
    campoTitulo("DATA_VENCIMENTO_ORIGINAL")->setValue(pagamento);
    campoTitulo("DATA_VENCIMENTO")->setValue(pagamento);
    campoTitulo("CODIGO_INDICE")->setValue(1);
    campoTitulo("ORIGEM")->setValue(QStringLiteral("A"));
    campoTitulo("VALOR")->setValue(Q_Adiantamento.fieldByName(QStringLiteral("Valor"))->value());
    // The order number is held as a floating-point value. Passed to QString::number as it is,
    // 1234567 would come out as "1.23457e+06"; the cast to qint64 gives "1234567".
    campoTitulo("NUMERO_TITULO")->setValue(QString::number(qint64(ordem_.numeroOrdem())));
    campoTitulo("NUMERO_TITULO_BANCO")->setValue(QStringLiteral("."));
    campoTitulo("CODIGO_EMPENHO")->setValue(Q_Adiantamento.fieldByName(QStringLiteral("codigo_empenho"))->value());
    campoTitulo("SEQUENCIAL_ESPECIE_TITULO")->setValue(especie);
    // With the parameter at 1 the title is created with 0, because the order still has an approval
    // step; with another value there is no such step and it gets 1 at once.
    campoTitulo("COMPRA_GADO_APROVADA")->setValue(ordem_.parametro("APROVACAO_ORDEM_COMPRA") != 1 ? 1 : 0);
    // No supplier advance can point at a key not yet stored: the link of its save finds the row
    // as inserted and leaves it (and its row version) alone.
    campoTitulo("ID_ADIANTAMENTO_FORNECEDOR")->setValue(0);
    auto especieTitulo = consultaSessao(
        {QStringLiteral("SELECT codigo_especie, descricao FROM korva_fin.especie_titulo"),
         QStringLiteral(" WHERE sequencial_especie_titulo = :ESPECIE")},
        {{QStringLiteral("ESPECIE"), especie}});
    // The code and description of the species are filled in by hand because the row is new and has
    // not been read through the register's query. If the species is not found, both fields are
    // left alone.
    if (!especieTitulo->isEmpty()) {
        campoTitulo("DESCRICAO_ESPECIE_TITULO")
            ->setValue(especieTitulo->fieldByName(QStringLiteral("descricao"))->value());
        campoTitulo("CODIGO_ESPECIE")
            ->setValue(especieTitulo->fieldByName(QStringLiteral("codigo_especie"))->value());
    }
    // Looks the name up with the code now in the field, not with the local variable, so name and
    // code agree also when no supplier was found above.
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
    // A second title started in the same window would run the same hook with the same advance.
    // VinculaTitulo would refuse it, as the advance would already hold the first title's key.
    detalhe.B_Novo->setEnabled(false);
    detalhe.Novo1->setEnabled(false);
    detalhe.paginaDocumento()->DBEdit7->setReadOnly(true);

    // 6, 7. The title's save links it, in the save's own scope: the advance is locked and
    // re-read, and one that got a title meanwhile (another clerk) refuses the save, so nothing
    // of this title is stored. The advance gets the key alone (its own checks belong to its
    // editor) and the title the supplier advance that points at it.
    bool vinculado = false;
    // The handler already installed is kept for two uses: the new one calls it first, and it is
    // put back when this method ends.
    const std::function<void(bool)> aoGravarAnterior = detalhe.OnCommit;
    // The new handler refers to local variables of this method, so it must not stay installed
    // after the return. Guards run in reverse order: this one restores the handler before the
    // other frees the register. The pointer is tested in case the window is already gone.
    auto restaura = qScopeGuard([aoGravarAnterior] {
        if (F_Titulo_Pagar_Detalhe)
            F_Titulo_Pagar_Detalhe->OnCommit = aoGravarAnterior;
    });
    // The earlier handler keeps its place at the front, for saves and deletions alike. A deletion
    // then stops there, since it has no title to link.
    detalhe.OnCommit = [&, aoGravarAnterior](bool apagando) {
        if (aoGravarAnterior)
            aoGravarAnterior(apagando);
        if (apagando)
            return;
        // The title's key is read at the moment of the save, from the register's current row. A
        // refusal in the call leaves this handler as an exception, so the flag after it is not
        // set.
        VinculaTitulo(idAdiantamento, campoTitulo("SEQUENCIAL_TITULO_PAGAR")->value());
        vinculado = true;
    };
    detalhe.showModal();
    // Without a linked title no advance has changed, so the list needs no reload.
    if (!vinculado)
        return;
    Abre();
    Q_Adiantamento.locate(QStringLiteral("id_adiantamento_compra_gado"), idAdiantamento);
    Ativa_Adiantamento();
}

// Must run inside the transaction of the title's save. The row lock taken by the first statement
// lasts until that transaction ends; that is what keeps two clerks from both finding the advance
// free. The steps are: lock and read, decide, link the advance, then align the title.
void TP_OrdemCompraDetalheAdiantamentos::VinculaTitulo(const QVariant &idAdiantamento,
                                                       const QVariant &chave)
{
    auto atual = novaConsulta(
        {QStringLiteral("SELECT coalesce(sequencial_titulo_pagar, 0) titulo"),
         QStringLiteral("  FROM korva_pec.adiantamento_compra_gado"),
         QStringLiteral(" WHERE id_adiantamento_compra_gado = :ID_ADIANTAMENTO_COMPRA_GADO"),
         QStringLiteral("   FOR UPDATE")});
    atual->paramByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).setValue(idAdiantamento);
    atual->open();
    // No row means that the advance was deleted after the list was read. Without this refusal the
    // update below would match nothing and the title would be stored with no advance.
    if (atual->isEmpty())
        recusa(korva::MessageKind::Warning,
               tr("O registro foi alterado ou excluído por outro usuário."));
    const QVariant titulo = atual->fieldByName(QStringLiteral("titulo"))->value();
    // Example: the first save of title 812 finds 0 and goes on to link. Saving 812 again finds 812
    // and returns. If another clerk has already linked 815, the save of 812 is refused and the
    // message names 815.
    if (titulo.toDouble() != 0) {
        if (titulo.toLongLong() == chave.toLongLong())
            return; // a later save of the same title
        recusa(korva::MessageKind::Warning,
               tr("Este Adiantamento já possui o Título %1, gerado por outro usuário! O título não "
                  "foi gravado.")
                   .arg(titulo.toLongLong()));
    }
    // Written with its own statement instead of through Q_Adiantamento, so the events of that list
    // do not run and no other column of the advance is overwritten with values read earlier.
    auto vincula = novaConsulta(
        {QStringLiteral("UPDATE korva_pec.adiantamento_compra_gado"),
         QStringLiteral("   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(" WHERE id_adiantamento_compra_gado = :ID_ADIANTAMENTO_COMPRA_GADO")});
    vincula->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    vincula->paramByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).setValue(idAdiantamento);
    vincula->execute();
    // With several supplier advances for the title the lowest key is taken, with none 0.
    // GeraTitulo stored 0 beforehand, so in the common case 0 meets 0 and no row is written. IS
    // DISTINCT FROM also catches a stored null, which a plain <> would pass over.
    auto fornecedorAdiantamento = novaConsulta(
        {QStringLiteral("UPDATE korva_fin.titulo_pagar"),
         QStringLiteral("   SET id_adiantamento_fornecedor = coalesce((SELECT min(id_adiantamento_fornecedor)"),
         QStringLiteral("         FROM korva_fin.adiantamento_fornecedor"),
         QStringLiteral("        WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR), 0)"),
         QStringLiteral(" WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR"),
         // A row already right is not written: its version stays the one the title's save read
         // back, so the window's next save of it is not refused as another user's change.
         QStringLiteral("   AND id_adiantamento_fornecedor IS DISTINCT FROM coalesce((SELECT min(id_adiantamento_fornecedor)"),
         QStringLiteral("         FROM korva_fin.adiantamento_fornecedor"),
         QStringLiteral("        WHERE sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR), 0)")});
    fornecedorAdiantamento->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    fornecedorAdiantamento->execute();
}

// Opens the advance's existing title for editing, through the hidden register. The link is already
// there, so unlike GeraTitulo it installs no save handler and does not reload the list.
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
    // All three status filters are switched on so that the title is found whatever its status is.
    // GeraTitulo does not set them, because it wants an empty list.
    for (const char *nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.paramByName(QString::fromLatin1(nome)).setValue(QStringLiteral("S"));
    titulos.open();
    // The query also receives the user, so an empty result is reported as a missing right. The
    // return still releases the register through the guard.
    if (titulos.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 QStringLiteral("Usuário não possui direitos para alterar este "
                                                "vencimento !"));
        return;
    }
    TF_Titulo_Pagar_Detalhe &detalhe = *F_Titulo_Pagar_Detalhe;
    // The window is here for one given title, so the ways to start another are hidden as well as
    // disabled.
    detalhe.B_Novo->setVisible(false);
    detalhe.B_Novo->setEnabled(false);
    detalhe.Novo1->setVisible(false);
    detalhe.Novo1->setEnabled(false);
    detalhe.RG_Origem->setReadOnly(true);
    // Goes through the register's own button, so its handler runs as it would for a user there.
    // The register is released when this method returns, so the editing has to be over before the
    // click comes back.
    korva::click(registro.B_Altera);
}
void TP_OrdemCompraDetalheAdiantamentos::defineEventos()
{
    // The editor works on this same dataset, so these handlers are where its rows get their
    // defaults, checks and follow-up writes. The afterScroll handler is set in the constructor.
    Q_Adiantamento.afterOpen = [this](korva::DataSet &ds) { Q_AdiantamentoAfterOpen(ds); };
    Q_Adiantamento.afterInsert = [this](korva::DataSet &ds) { Q_AdiantamentoAfterInsert(ds); };
    Q_Adiantamento.beforePost = [this](korva::DataSet &ds) { Q_AdiantamentoBeforePost(ds); };
    Q_Adiantamento.afterPost = [this](korva::DataSet &ds) { Q_AdiantamentoAfterPost(ds); };
    Q_Adiantamento.beforeDelete = [this](korva::DataSet &ds) { Q_AdiantamentoBeforeDelete(ds); };
    Q_Total_Adiantamento.afterOpen = [this](korva::DataSet &ds) { Q_Total_AdiantamentoAfterOpen(ds); };
}

void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoAfterOpen(korva::DataSet &ds)
{
    // The pattern groups the thousands and fixes two decimals; the zero before the point keeps a
    // digit there, so half a unit shows 0 before its decimals.
    ds.fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TP_OrdemCompraDetalheAdiantamentos::Q_Total_AdiantamentoAfterOpen(korva::DataSet &ds)
{
    // Both sums use the pattern of the list's amounts, so totals and rows read alike.
    for (const char *c : {"Valor Total", "TOTAL SIM"})
        ds.fieldByName(QString::fromLatin1(c))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// Fills a new advance with what the order already tells, before the editor shows it. The user can
// change the values; the checks wait until the row is posted.
void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoAfterInsert(korva::DataSet &ds)
{
    korva::Query &oc = ordem_.ordem();
    ds.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->setAsFloat(ordem_.numeroOrdem());
    // Today's date with no time given: Qt turns the empty time into midnight, so the payment date
    // carries no hour.
    ds.fieldByName(QStringLiteral("Data Pagamento"))->setValue(QDateTime(korva::Clock::now().date(), QTime()));
    // The number is what gets stored and the text is what the grid shows. In rows that were read,
    // the select derives the text; a new row has no select behind it, so both are set here and
    // have to agree.
    ds.fieldByName(QStringLiteral("DEDUZ_ACERTO_FINAL"))->setAsFloat(1);
    ds.fieldByName(QStringLiteral("Deduzir"))->setAsString(QStringLiteral("Sim"));
    const double empresa = ordem_.empresaOrdem();
    ds.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->setAsFloat(empresa);
    // As with the deduct text, the company's name comes from a join in the list's query and must
    // be looked up for a row not yet stored.
    ds.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // The owner is the payee: the name in upper case, the taxpayer number and the person type
    // of the owner's entity (a natural person's CPF takes the CPF mask), in one read.
    ds.fieldByName(QStringLiteral("Favorecido"))
        ->setAsString(oc.fieldByName(QStringLiteral("PECUARISTA"))->asString().toUpper());
    favorecidoDoDono(ds, oc);
    ds.fieldByName(QStringLiteral("TIPO_CONTA"))->setAsFloat(1);
}

// Runs before each post of the list. It first copies the editor's open choices into the row, then
// prepares the reads with those final values, then goes through the checks. The first failed check
// leaves through recusa, so the order of the checks decides which message the user gets.
void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoBeforePost(korva::DataSet &ds)
{
    // 1-2. What the editor shows while it is open: the species chosen and the deduct box.
    TF_OrdemCompraAdiantamento *editor = EditorAdiantamento;
    // When the row is posted without a visible editor, the species and the deduct fields keep
    // their present values, and the account check is skipped because it depends on a setting of
    // the editor.
    const bool editorAberto = editor && editor->isVisible();
    // The species is taken from the row the editor's list stands on. An open but empty list clears
    // the field, so an earlier species does not stay behind; a closed list leaves it alone.
    if (editorAberto && editor->Q_Especie_Titulo.isActive()) {
        korva::Field *especie = ds.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
        if (editor->Q_Especie_Titulo.isEmpty())
            especie->clear();
        else
            especie->setValue(editor->Q_Especie_Titulo.fieldByName(
                QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->value());
    }
    if (editorAberto) {
        const bool deduz = editor->DBCheckBox1->isChecked();
        ds.fieldByName(QStringLiteral("DEDUZ_ACERTO_FINAL"))->setAsFloat(deduz ? 1 : 0);
        ds.fieldByName(QStringLiteral("Deduzir"))->setAsString(deduz ? QStringLiteral("Sim")
                                                                     : QStringLiteral("Não"));
    }

    const QString favorecido = texto(ds, "Favorecido");
    const QString banco = texto(ds, "Banco");
    const QString agencia = texto(ds, "Agência");
    const QString conta = texto(ds, "Conta Corrente");
    const QString empenho = texto(ds, "CODIGO_EMPENHO");
    // An empty account is left out here on purpose of the later check: 3a refuses it with a
    // message that says it is missing, not that it is invalid.
    const bool checaContaContabil = editorAberto && editor->plano_contas_unificado == 1 && !empenho.isEmpty();
    // The reads of checks 3, 5 and 6 go to the server together (inside the save), with the
    // values the row has now; each check below takes its rows in its turn.
    korva::Query acerto;
    // Cancelled settlements do not count, nor do those whose advance amount is null or 0. One
    // matching row is enough to refuse, hence the limit.
    prepara(acerto, {
        QStringLiteral("select /*PRG# 3362*/ 1 from korva_pec.acerto"),
        QStringLiteral(" where id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("   and coalesce(valor_adiantamento, 0) > 0 and cancelado = 0"),
        QStringLiteral(" limit 1"),
    });
    acerto.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem_.numeroOrdem());
    korva::Query contaContabil;
    if (checaContaContabil) {
        // The account may belong to the order's company or to the company it is a branch of. If
        // company 12 is registered in filial as a branch of 10, an order of 12 accepts accounts of
        // 12 and of 10. An account with child accounts is turned down by the possui_filhos
        // condition.
        prepara(contaContabil, {
            QStringLiteral("select /*PRG# 3362*/ 1"),
            QStringLiteral("  from korva_ger.empenho e"),
            QStringLiteral("  join korva_fis.conta_contabil cc on cc.conta = e.codigo_empenho"),
            QStringLiteral(" where e.codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric)"),
            QStringLiteral("   and e.ativo = 1 and e.tipo_empenho_financeiro = 1"),
            QStringLiteral("   and (cc.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"),
            QStringLiteral("        or cc.codigo_empresa in (select f.codigo_empresa from korva_fis.filial f"),
            QStringLiteral("                                  where f.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric)))"),
            QStringLiteral("   and pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0"),
            QStringLiteral(" limit 1"),
        });
        contaContabil.paramByName(QStringLiteral("CODIGO_EMPENHO"))
            .setAsFloat(ds.fieldByName(QStringLiteral("CODIGO_EMPENHO"))->asFloat());
        contaContabil.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(ordem_.empresaOrdem());
    }
    korva::Query bancoCadastrado;
    prepara(bancoCadastrado, {QStringLiteral("select /*PRG# 3362*/ 1 from korva_fin.banco"),
                              QStringLiteral(" where codigo_banco = CAST(:CODIGO_BANCO AS numeric)")});
    korva::Param &codigoBanco = bancoCadastrado.paramByName(QStringLiteral("CODIGO_BANCO"));
    // An empty bank is sent as null. A comparison with null matches no row, so check 6 refuses a
    // missing bank the same way as an unknown one.
    if (banco.isEmpty())
        codigoBanco.setValue(QVariant());
    else
        codigoBanco.setAsFloat(ds.fieldByName(QStringLiteral("Banco"))->asFloat());
    // Holds pointers to local queries, which stay alive until the method ends. The account query
    // joins only when it was prepared; otherwise it has no statement to send.
    std::vector<korva::Query *> leituras{&acerto, &bancoCadastrado};
    if (checaContaContabil)
        leituras.push_back(&contaContabil);
    // All parameters must be set by now, because the values go out with this call. The open calls
    // further down follow the order of the checks, so the messages keep their sequence.
    korva::Query::readAhead(leituras);

    // 3. A settlement that took advances must be undone first (read inside the save).
    acerto.open();
    // Comes before the checks on the fields: correcting the form would not help while the
    // settlement stands.
    if (!acerto.isEmpty())
        recusa(korva::MessageKind::Warning,
               tr("ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra "
                  "para incluir ou modificar Adiantamento(s)! "));

    // 3a. An advance with no amount, kind or account would count in the order's advances and
    //     become a title of nothing: each is refused by name.
    {
        // Null, 0 and negative amounts are refused alike; 0.01 is enough to pass.
        korva::Field *valor = ds.fieldByName(QStringLiteral("Valor"));
        if (valor->isNull() || valor->asFloat() <= 0)
            recusa(korva::MessageKind::Warning,
                   tr("ATENÇÃO: Valor do Adiantamento não informado! "));
        if (texto(ds, "Tipo").isEmpty())
            recusa(korva::MessageKind::Warning,
                   tr("ATENÇÃO: Tipo do Adiantamento não informado! "));
        // The same field is called an accounting account under the unified chart and an "empenho"
        // otherwise, so the message follows the word that applies.
        if (texto(ds, "CODIGO_EMPENHO").isEmpty())
            recusa(korva::MessageKind::Warning,
                   editorAberto && editor->plano_contas_unificado == 1
                       ? tr("ATENÇÃO: Conta Contábil do Adiantamento não informada! ")
                       : tr("ATENÇÃO: Empenho do Adiantamento não informado! "));
    }

    // 4. The ICMS of the purchase needs the whole payee.
    if (texto(ds, "Tipo") == QLatin1String("ICMS COMPRA")
        && (favorecido.isEmpty() || banco.isEmpty() || agencia.isEmpty() || conta.isEmpty()))
        recusa(korva::MessageKind::Error,
               tr("Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam "
                  "preenchidos corretamente! "));

    // 5. With the unified chart, an active financial leaf account of the company or of the
    //    company it is a branch of.
    if (checaContaContabil) {
        // The condition is the one under which the query was prepared above; the two must stay the
        // same, or a query without a statement would be opened.
        contaContabil.open();
        if (contaContabil.isEmpty())
            recusa(korva::MessageKind::Error,
                   tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
    }

    // 6. A registered bank.
    bancoCadastrado.open();
    // Reached by every kind of advance. For the purchase ICMS an empty bank has already been
    // refused by check 4, so there this finds codes that are filled in but not registered.
    if (bancoCadastrado.isEmpty())
        recusa(korva::MessageKind::Warning, tr("ATENÇÃO: Banco Inexistente ou não informado! "));
    // 7. The payee's name, agency and account.
    if (favorecido.isEmpty())
        recusa(korva::MessageKind::Warning, tr("ATENÇÃO: Nome do Favorecido não informado! "));
    // Agency and account are tested separately so that each gap has its own message, unlike check
    // 4, which gives one message for the whole payee.
    if (agencia.isEmpty())
        recusa(korva::MessageKind::Warning,
               tr("ATENÇÃO: Agência do Favorecido não informada! "));
    if (conta.isEmpty())
        recusa(korva::MessageKind::Warning,
               tr("ATENÇÃO: Conta Corrente do Favorecido não informada! "));
}

// Once the advance is stored, brings the payee's account into the account registry of the order's
// owner. A known account at most gets its taxpayer number updated; an unknown one is added if the
// user agrees.
void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoAfterPost(korva::DataSet &ds)
{
    // Runs inside the editor's save: a failure here undoes the advance too.
    const double dono = ordem_.ordem().fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->asFloat();
    korva::Query conta;
    // An account is known when bank, agency, account number and owner all match. Both sides of the
    // agency and account comparisons pass through numero_bancario, so stored and typed numbers are
    // compared in the same form. If several rows match, the one with the lowest key is used.
    prepara(conta, {
        QStringLiteral("select /*PRG# 3362*/ id_conta_corrente_entidade"),
        QStringLiteral("  from korva_fin.conta_corrente_entidade"),
        QStringLiteral(" where codigo_banco = CAST(:CODIGO_BANCO AS numeric)"),
        QStringLiteral("   and korva_fin.numero_bancario(conta) = korva_fin.numero_bancario(:CONTA)"),
        QStringLiteral("   and korva_fin.numero_bancario(agencia) = korva_fin.numero_bancario(:AGENCIA)"),
        QStringLiteral("   and id_entidade = CAST(:ID_ENTIDADE AS numeric)"),
        QStringLiteral(" order by id_conta_corrente_entidade"),
        QStringLiteral(" limit 1"),
    });
    conta.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(ds.fieldByName(QStringLiteral("Banco"))->asFloat());
    conta.paramByName(QStringLiteral("CONTA")).setAsString(texto(ds, "Conta Corrente"));
    conta.paramByName(QStringLiteral("AGENCIA")).setAsString(texto(ds, "Agência"));
    conta.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(dono);
    conta.open();
    const QString cnpj = texto(ds, "CNPJ_CPF_FAVORECIDO");
    if (!conta.isEmpty()) {
        // An advance without a taxpayer number must not erase the one the registry already has.
        if (cnpj.isEmpty())
            return;
        korva::Query atualiza;
        // Touches the taxpayer number alone; name, kind and check digits of the registered account
        // stay as they are.
        prepara(atualiza, {
            QStringLiteral("update /*PRG# 3362*/ korva_fin.conta_corrente_entidade"),
            QStringLiteral("   set cnpj_cpf_favorecido = :CNPJ_CPF_FAVORECIDO"),
            QStringLiteral(" where id_conta_corrente_entidade = CAST(:ID AS numeric)"),
        });
        atualiza.paramByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setAsString(cnpj);
        atualiza.paramByName(QStringLiteral("ID"))
            .setAsFloat(conta.fieldByName(QStringLiteral("id_conta_corrente_entidade"))->asFloat());
        atualiza.execute();
        return;
    }
    // Asked only for an account that is not registered. Any answer other than Yes keeps the
    // advance and skips the registry. The save is still under way while the question is on the
    // screen.
    if (korva::dialogs().message(korva::MessageKind::Confirmation,
                                 tr("Deseja incluir no cadastro de contas correntes?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    korva::Query insere;
    prepara(insere, {
        QStringLiteral("insert into /*PRG# 3362*/ korva_fin.conta_corrente_entidade"),
        QStringLiteral("  (id_conta_corrente_entidade, codigo_banco, id_entidade, conta, agencia, nome,"),
        QStringLiteral("   ativa, tipo, cnpj_cpf_favorecido, tipo_pessoa_favorecido, digito_agencia,"),
        QStringLiteral("   digito_conta)"),
        QStringLiteral("values (nextval('korva_fin.sq_conta_corrente_entidade'),"),
        QStringLiteral("   CAST(:CODIGO_BANCO AS numeric), CAST(:ID_ENTIDADE AS numeric), :CONTA, :AGENCIA,"),
        QStringLiteral("   :NOME, 1, :TIPO, :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :DIGITO_AGENCIA,"),
        QStringLiteral("   :DIGITO_CONTA)"),
    });
    // The account is filed under the order's owner, the entity the search above uses, while the
    // name and taxpayer number are those of the payee in the row. Filed under another entity, it
    // would not be found next time and the question would come again.
    insere.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(ds.fieldByName(QStringLiteral("Banco"))->asFloat());
    insere.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(dono);
    insere.paramByName(QStringLiteral("CONTA")).setAsString(texto(ds, "Conta Corrente"));
    insere.paramByName(QStringLiteral("AGENCIA")).setAsString(texto(ds, "Agência"));
    insere.paramByName(QStringLiteral("NOME")).setAsString(texto(ds, "Favorecido"));
    insere.paramByName(QStringLiteral("TIPO")).setAsString(texto(ds, "Tipo"));
    insere.paramByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setAsString(cnpj);
    insere.paramByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).setAsString(texto(ds, "TIPO_PESSOA_FAVORECIDO"));
    insere.paramByName(QStringLiteral("DIGITO_AGENCIA")).setAsString(texto(ds, "DIGITO_AGENCIA"));
    insere.paramByName(QStringLiteral("DIGITO_CONTA")).setAsString(texto(ds, "DIGITO_CONTA_CORRENTE"));
    insere.execute();
}

void TP_OrdemCompraDetalheAdiantamentos::Q_AdiantamentoBeforeDelete(korva::DataSet &ds)
{
    korva::Field *titulo = ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // An advance without a title can be deleted with no further reading.
    if (titulo->isNull())
        return;
    korva::Query baixa;
    prepara(baixa, {
        QStringLiteral("select /*PRG# 3362*/ data_baixa from korva_fin.titulo_pagar"),
        QStringLiteral(" where sequencial_titulo_pagar = CAST(:CHAVE AS numeric)"),
    });
    baixa.paramByName(QStringLiteral("CHAVE")).setAsFloat(titulo->asFloat());
    baixa.open();
    // Deletion is stopped only by a title that exists and has a settlement date. A title still
    // open, or a key that no longer finds a title, lets it go on.
    if (baixa.isEmpty() || baixa.fieldByName(QStringLiteral("data_baixa"))->isNull())
        return;
    korva::dialogs().message(korva::MessageKind::Warning,
                             tr("Este adiantamento não pode ser excluído, pois está vinculado a um "
                                "Título a Pagar Baixado(Liquidado).\nTitulo a Pagar Chave: ")
                                 + titulo->asString(),
                             korva::MessageButtons::Ok, tr("Atenção"));
    // Leaves the before-delete event by an exception, so the row is not removed. The message above
    // has already given the reason.
    korva::abortSilently();
}

// ---------------------------------------------------------------- actions

void TP_OrdemCompraDetalheAdiantamentos::SpeedButton18Click(QObject *sender)
{
    // One handler serves add, modify and delete, from buttons, menu and double click. A double
    // click does not pass through a button, so the enabled state is tested here.
    if (!F_OrdemCompra->VerificaSituacao(true) || !SpeedButton18->isEnabled()
        || !EditorAdiantamento)
        return;
    // Its destructor reloads the list and the buttons on each way out from here on, also when the
    // editor or the order's save throws. The errors of the reload are swallowed there because an
    // exception leaving a destructor would end the program.
    struct Atualiza
    {
        TP_OrdemCompraDetalheAdiantamentos *pagina;
        ~Atualiza()
        {
            try {
                pagina->Ativa_Adiantamento();
            } catch (...) {
                // the action's own error is the one the user sees
            }
        }
    } atualiza{this};
    // An advance refers to its order by number, so an order still being inserted is saved first
    // and then put back into editing. If that save fails, the editor does not open.
    if (ordem_.ordem().state() == korva::DataSetState::Insert) {
        ordem_.gravaOrdem();
        ordem_.editaOrdem();
    }
    if (!Q_Adiantamento.isActive())
        Abre();
    TF_OrdemCompraAdiantamento &editor = *EditorAdiantamento;
    // The editor gets the order before any of the three actions starts, as it outlives a single
    // action and could otherwise hold an earlier pointer.
    editor.OrdemCompra = &ordem_.ordem();
    // Modify and delete are recognised by their button or menu action and do nothing on an empty
    // list. Any other sender falls through to the last branch and adds a new advance.
    if (sender == SpeedButton19 || sender == Modifica2) {
        if (!Q_Adiantamento.isEmpty())
            editor.AlteraRegistro(Q_Adiantamento);
    } else if (sender == SpeedButton20 || sender == Exclui2) {
        if (!Q_Adiantamento.isEmpty())
            editor.ExcluiRegistro(Q_Adiantamento, true, 0);
    } else {
        editor.NovoRegistro(Q_Adiantamento);
    }
}

void TP_OrdemCompraDetalheAdiantamentos::DBGrid15DblClick(QObject *)
{
    // Names the modify button as the sender. With the grid itself as sender, the handler would
    // take its last branch and start a new advance.
    SpeedButton18Click(SpeedButton19);
}

void TP_OrdemCompraDetalheAdiantamentos::DBGrid15TitleClick(int coluna)
{
    // The editor handles the click on a column heading, given the grid and the column. Without an
    // editor the click has no effect.
    if (EditorAdiantamento)
        EditorAdiantamento->CliqueTitulo(DBGrid15, coluna);
}

void TP_OrdemCompraDetalheAdiantamentos::SpeedButton8Click(QObject *)
{
    // The button's state carries the read-only rule, so it is tested along with the list; the
    // receipt needs a current advance to print.
    if (!SpeedButton8->isEnabled() || !Q_Adiantamento.isActive() || Q_Adiantamento.isEmpty())
        return;
    // The company is read again for each receipt, so it is the one of the order now shown, before
    // the report takes the query.
    reabre(Q_Empresa, "CODIGO_EMPRESA", ordem_.empresaOrdem());
    TF_RAdiantamentoRecibo recibo(Q_Adiantamento, Q_Empresa, ordem_.ordem());
    recibo.deviceType = korva::Report::Device::Screen;
    TF_Preview *preview = nullptr;
    // The preview is a plain pointer with the window as its owner. Without an explicit release,
    // each receipt would leave one more preview behind until the window closes.
    korva::createForm(preview, static_cast<QObject *>(window()));
    try {
        // The report is a local object passed to the preview, so the preview must be finished and
        // released before this method returns.
        preview->Execute(recibo);
    } catch (...) {
        // The failure path frees the preview as well and then passes the error on unchanged.
        preview->free();
        throw;
    }
    preview->free();
}
