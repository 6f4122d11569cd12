// Release of a slaughter lot for invoicing, and its undo, from the lots tab of the order detail
// window. The checks run in a fixed order; each refusal shows its text and ends the click
// without writing anything, except what the price check writes on purpose (the items marked
// "A" for a price release). The release itself is the database's
// (pkg_lote_abate.liberar_faturamento / desfazer_liberacao_faturamento).
#include "U_OrdemCompra.h"
#include "U_OrdemCompraDetalheLotes.h"

#include "consulta_sessao.h"
#include "funcoes_globais.h"
#include "itens_ordem_compra.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/db/value_convert.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QStyle>

#include <memory>
#include <optional>
#include <vector>

// The queries of one release, built before they are opened. A null member means its check does not
// apply: semDesconto without discount control, divergente for a carcass-weight order, formas when
// prices are not checked. precos is always built, so verificaLiberacaoFaturamento takes a null
// there as "nothing prepared yet". The type stays outside the unnamed namespace because a method
// of TP_OrdemCompraDetalheLotes takes it.
struct LeiturasLiberacao
{
    std::unique_ptr<korva::Query> semDesconto, precos, divergente, formas, ordem;
};

namespace {

korva::Field *campo(const korva::DataSet &ds, const char *nome)
{
    return ds.fieldByName(QString::fromUtf8(nome));
}

// Reads a number from the current row and gives 0 for a closed or empty dataset, an absent column
// or a null. The checks rely on this: a flag compared with 1 and a count compared with 0 both read
// "no row" as "not found", with no test of their own.
double numero(const korva::DataSet &ds, const char *nome)
{
    if (!ds.isActive() || ds.isEmpty())
        return 0;
    const korva::Field *f = ds.findField(QString::fromUtf8(nome));
    return f && !f->isNull() ? f->asFloat() : 0;
}

// Tells whether the row has typing in progress that must be posted before the release reads the
// stored values.
bool editando(const korva::DataSet &ds)
{
    return ds.state() == korva::DataSetState::Edit || ds.state() == korva::DataSetState::Insert;
}

// A refusal of the release: its text in a warning box, then the click ends.
[[noreturn]] void interrompe(const QString &texto)
{
    korva::dialogs().message(korva::MessageKind::Warning, texto, korva::MessageButtons::Ok,
                             QStringLiteral("Atenção"));
    korva::abortSilently();
}

bool perguntaSimNao(const QString &pergunta)
{
    return korva::dialogs().message(korva::MessageKind::Confirmation, pergunta,
                                    korva::MessageButtons::YesNo)
        == korva::ModalResult::Yes;
}

// Formats a price for a message only. The comparisons are made by the server in numeric, so the
// rounding of this text never decides a check.
QString valorCota(double valor)
{
    return korva::convert::formatFloat(valor, QStringLiteral("###,###0.00"));
}

// The release's scope while its checks run: the lot is locked and its lines read again inside
// it. A failing price check ends it (nothing of the release stays) before it marks the items,
// since that mark is kept on purpose.
std::optional<korva::TransactionScope> *escopoLiberacao = nullptr;

// Destroys the release's transaction scope before its commit, which also lets go of the lot's
// lock. Outside a release the pointer is null and nothing happens, so the price check can call it
// in both cases. A second call finds the optional empty and does no harm.
void encerraEscopoLiberacao()
{
    if (escopoLiberacao)
        escopoLiberacao->reset();
}

// The release's checks read from the database, sent in one round trip with the lot's lock (the
// lock comes first in the batch, so they see the lot as locked); each check takes its query
// from here while the release runs and reads it itself otherwise.
LeiturasLiberacao *leiturasLiberacao = nullptr;

} // namespace

namespace {

// The order's pens received but not placed in a lot on its slaughter day: the read, not opened.
std::unique_ptr<korva::Query> consultaCurrais(double idOrdem, double codigoEmpresa,
                                              const QVariant &dataAbate)
{
    // Both dates are cut to the day, so an order with a slaughter time of 14:30 still matches a
    // date given at midnight. The species is left-joined, so a pen whose item has no species is
    // still listed, with a blank name, instead of being missed.
    auto currais = novaConsulta(
        {
            QStringLiteral("select /*PRG#3362*/ lc.curral numero_curral, e.descricao especie"),
            QStringLiteral("  from korva_pec.lote_abate_curral lc"),
            QStringLiteral("  join korva_pec.item_recebimento_gado ir"),
            QStringLiteral("    on ir.id_item_recebimento_gado = lc.id_item_recebimento_gado"),
            QStringLiteral("  join korva_pec.recebimento_gado rg on rg.id_recebimento_gado = ir.id_recebimento_gado"),
            QStringLiteral("  join korva_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = rg.id_ordem_compra_gado"),
            QStringLiteral("  left join korva_pec.especie_gado e on e.id_especie_gado = ir.id_especie_gado"),
            QStringLiteral(" where lc.id_lote_abate is null"),
            QStringLiteral("   and oc.id_ordem_compra_gado = CAST(:ORDEM AS numeric)"),
            QStringLiteral("   and oc.codigo_empresa = CAST(:EMPRESA AS numeric)"),
            QStringLiteral("   and date_trunc('day', oc.data_abate) = date_trunc('day', CAST(:DATA AS timestamp))"),
            QStringLiteral(" order by lc.curral, lc.id_lote_abate_curral"),
        });
    currais->paramByName(QStringLiteral("ORDEM")).setValue(idOrdem);
    currais->paramByName(QStringLiteral("EMPRESA")).setValue(codigoEmpresa);
    currais->paramByName(QStringLiteral("DATA")).setValue(dataAbate);
    return currais;
}

// Shows the pens left out, if any (the read is opened here when it is not yet).
bool curralNaoAlocado(korva::Query &consulta)
{
    korva::Query *currais = &consulta;
    currais->open();
    // No row means every pen has its lot. The false result lets the caller go on; true means the
    // warning was already shown and the caller only has to end the click.
    if (currais->isEmpty())
        return false;
    // One text line per pen in the order of the read, for instance "12 - ( Vaca )". A pen number
    // comes up twice when it holds two unplaced entries.
    QStringList linhas;
    for (currais->first(); !currais->eof(); currais->next())
        linhas << campo(*currais, "numero_curral")->asString() + QStringLiteral(" - ")
                      + QStringLiteral("( ") + campo(*currais, "especie")->asString()
                      + QStringLiteral(" )");
    korva::dialogs().message(korva::MessageKind::Warning,
                             QStringLiteral("Atenção!\r\rExiste Curral não alocado para o Abate:\r")
                                 + linhas.join(QStringLiteral("\r")) + QStringLiteral("\r")
                                 + QStringLiteral("\r") + QStringLiteral("Verifique a Escala do Abate!"),
                             korva::MessageButtons::Ok, QStringLiteral("Atenção"));
    return true;
}

// The lot closed at the slaughter: the read, not opened.
std::unique_ptr<korva::Query> consultaLoteEncerrado(double idLote)
{
    // Both the closing date and the closing user must be filled for the row to come back. A lot
    // with only one of them gives no row and counts as open.
    auto encerrado = novaConsulta(
        {QStringLiteral("select /*PRG# 3362*/ 1 encerrado from korva_pec.lote_abate"),
         QStringLiteral(" where id_lote_abate = CAST(:LOTE AS numeric)"),
         QStringLiteral("   and data_encerramento is not null and usuario_encerramento is not null")});
    encerrado->paramByName(QStringLiteral("LOTE")).setValue(idLote);
    return encerrado;
}

// The order's payment terms counted by kind: the read, not opened.
std::unique_ptr<korva::Query> consultaFormas(double idOrdem)
{
    // An aggregate without grouping returns one row even for an order with no terms, with 0 in
    // both counts. Terms of a kind other than 'VI' and 'PR' are counted in neither, so an order
    // that has only those looks to the price check like an order without terms.
    auto formas = novaConsulta(
        {QStringLiteral("select /*PRG# 3362*/ count(*) filter (where forma_pagamento = 'VI') avista,"),
         QStringLiteral("       count(*) filter (where forma_pagamento = 'PR') aprazo"),
         QStringLiteral("  from korva_pec.forma_pagamento_ordem_compra"),
         QStringLiteral(" where id_ordem_compra_gado = CAST(:ORDEM AS numeric)")});
    formas->paramByName(QStringLiteral("ORDEM")).setValue(idOrdem);
    return formas;
}

// Refuses the release of a lot not closed at the slaughter.
bool loteEncerrado(korva::Query &consulta)
{
    korva::Query *encerrado = &consulta;
    encerrado->open();
    // The query returns either one row with 1 or no row, and numero turns the missing row into 0,
    // so an open lot and an unknown lot key are refused alike.
    if (numero(*encerrado, "encerrado") != 1) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("Atenção!! \r\rEste lote não pode ser liberado para o "
                                                "faturamento, pois não foi encerrado no Abate."),
                                 korva::MessageButtons::Ok, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

} // namespace

// ---- the toggle ---------------------------------------------------------------------------------

void TP_OrdemCompraDetalheLotes::modoLiberacaoFaturamento(bool libera)
{
    // The argument is what the button will do next: true puts it in release mode with the forward
    // image, false in undo mode with the return image. Without F_OrdemCompra or the named label
    // the icon is left as it was.
    const char *imagem = libera ? "ImageAvanca" : "ImageRetorna";
    if (QLabel *origem = F_OrdemCompra ? F_OrdemCompra->findChild<QLabel *>(QString::fromLatin1(imagem)) : nullptr)
        b_LiberaFaturamento->setIcon(QIcon(origem->pixmap()));
    b_LiberaFaturamento->setProperty("glyph", QString::fromLatin1(imagem));
    // The register keeps no forward arrow of its own: the style's one stands in.
    if (libera && F_OrdemCompra && !F_OrdemCompra->findChild<QLabel *>(QStringLiteral("ImageAvanca")))
        b_LiberaFaturamento->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowForward));
    korva::setHint(b_LiberaFaturamento,
                   libera ? tr("Libera Ordem de Compra para o Faturamento.")
                          : tr("Desfaz Liberação da Ordem de Compra para o Faturamento."));
    // The flag follows the button's mode, not the lot's state: true means the lot can still be
    // released, false that it already is. The click picks its branch from this flag, so it has to
    // be set together with the icon and the hint.
    liberado_faturamento = libera;
}

// Reads the lots again and goes back to the one that was selected. The key is copied first because
// the new read does not keep the position; with no lot selected it stays null and no search is
// made.
void TP_OrdemCompraDetalheLotes::reabreLoteAtual()
{
    const QVariant lote = Q_LoteAbate.isActive() && !Q_LoteAbate.isEmpty()
        ? campo(Q_LoteAbate, "id_lote_abate")->value() : QVariant();
    releLotes();
    if (!lote.isNull())
        Q_LoteAbate.locate(QStringLiteral("id_lote_abate"), lote);
}

// One button does both directions. The release runs the pen and closing checks, asks, opens a
// transaction, locks the lot, runs the other checks, calls the procedure and commits; the undo
// only asks and calls its procedure. LiberacaoFaturamentoAlterada goes out at the end, also when
// the undo is declined, while a declined or refused release leaves before it. Receivers should
// therefore read the state again rather than take the signal as a change.
void TP_OrdemCompraDetalheLotes::b_LiberaFaturamentoClick(QObject *)
{
    // 1. Other handlers can tell a release is under way; cleared however the click ends.
    vLiberandoFaturamento = true;
    // The clearing sits in a destructor so that the early returns, the silent aborts and a
    // database error all pass through it.
    struct Fim {
        bool &emCurso;
        ~Fim() { emCurso = false; }
    } fim{vLiberandoFaturamento};

    // 2. What is being typed is stored first. The order row stays in edit while the window is
    //    open: it is stored when it holds a change (a new row, a value that differs from the
    //    stored one, or a change posted and not yet applied); an unchanged order is not
    //    written again.
    if (editando(Q_LoteAbatePreco))
        Q_LoteAbatePreco.post();
    if (ordemEmEdicao() && (RegistroAlterado(&ordem()) || ordem().updatesPending())) {
        ordem_.gravaOrdem();
        // Puts the order row back in edit after the save, the state it is expected to be in while
        // the window is open.
        ordem_.editaOrdem();
    }
    if (!Q_LoteAbate.isActive() || Q_LoteAbate.isEmpty())
        return;
    // The key is kept as a number because the lots are read again before the click ends, and the
    // procedure must get the lot that was checked.
    const double lote = numero(Q_LoteAbate, "id_lote_abate");

    if (liberado_faturamento) {
        // 3.1-3.3
        const double empresa = F_OrdemCompra->Q_Empresa.isActive() && !F_OrdemCompra->Q_Empresa.isEmpty()
            ? numero(F_OrdemCompra->Q_Empresa, "codigo_empresa") : empresaOrdem();
        // Both checks read in one round trip, then checked in their order.
        const auto currais = consultaCurrais(
            numeroOrdem(), empresa, ordem().fieldByName(QStringLiteral("Data Abate"))->value());
        const auto encerrado = consultaLoteEncerrado(lote);
        // Only the reading is shared. The two checks below still run one after the other, so when
        // a lot fails both, the user sees the pens warning and not the closing one.
        korva::Query::openTogether({currais.get(), encerrado.get()});
        if (curralNaoAlocado(*currais))
            korva::abortSilently();
        if (!loteEncerrado(*encerrado))
            korva::abortSilently();
        // The question comes after the quick checks, so nobody confirms a release that they would
        // refuse, and before the transaction, so the lot's row is not locked while the user
        // decides. Answering No leaves only what step 2 stored.
        if (!perguntaSimNao(QStringLiteral("Deseja liberar a ordem de compra para o faturamento?")))
            return;

        // The checks see the lot as stored now, locked until the release commits: a price
        // another buyer stored after the window read the lines is checked, and no price is
        // stored between the checks and the release.
        korva::Database *banco = Q_LoteAbate.connection();
        if (!banco)
            korva::abortSilently();
        // An optional holds the scope so that a failing price check can end it early through
        // escopoLiberacao. If the click leaves by any path before the commit, destroying it drops
        // the work done inside.
        std::optional<korva::TransactionScope> escopo(std::in_place, *banco);
        escopoLiberacao = &escopo;
        // Declared after the optional, so it is destroyed first: the global pointer is back to
        // null before the scope it points to goes away.
        struct Solta {
            ~Solta() { escopoLiberacao = nullptr; }
        } solta;
        // The lock, the lot's advances and the database checks in one round trip, the lock
        // first; the price lines follow (they wait for the advances).
        auto trava = novaConsulta(
            {QStringLiteral("select /*PRG# 3362*/ id_lote_abate from korva_pec.lote_abate"),
             QStringLiteral(" where id_lote_abate = CAST(:LOTE AS numeric) for update")});
        // "For update" keeps the lot's row locked until the transaction ends, so another session
        // that wants to change or lock the same row waits for this release to finish.
        trava->paramByName(QStringLiteral("LOTE")).setValue(lote);
        LeiturasLiberacao leituras;
        // Fills the set but opens nothing, so that its queries can join the batch behind the lock.
        preparaLeiturasLiberacao(leituras);
        std::vector<korva::Query *> juntas{
            trava.get(), parametriza(Q_AdiantamentoAcerto, "id_lote_abate", lote)};
        // Checks that do not apply have a null query and are left out of the batch. The lock was
        // put in the list first and must stay there.
        for (korva::Query *q : {leituras.semDesconto.get(), leituras.precos.get(),
                                leituras.divergente.get(), leituras.ordem.get(),
                                leituras.formas.get()})
            if (q)
                juntas.push_back(q);
        // Sends the batch without opening the queries: each check still opens its own when its
        // turn comes, so the order of the checks does not depend on the order of this list.
        korva::Query::readAhead(juntas);
        // A refusal can leave reads that no check has opened. They are dropped on every way out,
        // and the guard runs while the queries in the list still exist, as it is declared after
        // them.
        const auto esquece = qScopeGuard([&juntas] { korva::Query::forgetReadAhead(juntas); });
        leiturasLiberacao = &leituras;
        // Clears the global pointer before leituras is destroyed, since locals go in reverse
        // order. A later call of the checks outside a release would otherwise follow a dangling
        // pointer.
        struct Esquece {
            ~Esquece() { leiturasLiberacao = nullptr; }
        } esqueceLeituras;
        // The lock is taken up first. Opening the price lines before it would allow a price to
        // change between their reading and the lock.
        trava->open();
        // Step 6 and the price check go through the rows held in Q_LoteAbatePreco instead of
        // asking the database, so these rows must be read again here or prices loaded before the
        // lock would be judged.
        reabreLotePreco();

        // 3.4-3.9
        verificaLiberacaoFaturamento();
        // Runs after the other checks because it is the one that writes. Passing marks the order's
        // items "L" while the scope is still open; failing closes the scope first and then marks
        // them "A". A refusal by an earlier check therefore never touches the items' situation.
        ValidaPrecoLiberacaoFaturamento();

        // 3.10
        korva::Query libera;
        libera.setDatabaseName(QStringLiteral("Data_Base"));
        libera.sql().setLines({QStringLiteral(
            "CALL pkg_lote_abate.liberar_faturamento(CAST(:id_lote_abate AS numeric))")});
        libera.paramByName(QStringLiteral("id_lote_abate")).setValue(lote);
        libera.execute();
        // Until this line nothing of the release is final. The window is changed only afterwards,
        // so an abort or an error from the procedure leaves the button still offering the release.
        escopo->commit();

        // 3.11 The lot's prices and negotiation are frozen from now on.
        login_alteracao_LoteAbatePreco = false;
        BloqueiaColunasPrecoLote();
        korva::setEnabled(SpeedButton1, false);
        // The button now offers the undo, as the lot is released.
        modoLiberacaoFaturamento(false);
        emit DadosNegociacaoLiberados(false);
        // Reads the lots again to show what the procedure stored, keeping the same lot selected.
        reabreLoteAtual();
        HabilitaValorComissao(false);
    } else {
        // 4.
        if (perguntaSimNao(QStringLiteral("Deseja desfazer a liberação da ordem de compra para o faturamento?"))) {
            // The undo runs none of the release's checks; the user's confirmation is enough to
            // call the procedure.
            korva::Query desfaz;
            desfaz.setDatabaseName(QStringLiteral("Data_Base"));
            desfaz.sql().setLines({QStringLiteral(
                "CALL pkg_lote_abate.desfazer_liberacao_faturamento(CAST(:id_lote_abate AS numeric))")});
            desfaz.paramByName(QStringLiteral("id_lote_abate")).setValue(lote);
            desfaz.execute();
            // The controls are opened again only after the procedure has returned without an
            // error, in a mirror of the release: lots button, toggle, negotiation data and
            // commission value.
            korva::setEnabled(SpeedButton1, true);
            modoLiberacaoFaturamento(true);
            reabreLoteAtual();
            emit DadosNegociacaoLiberados(true);
            HabilitaValorComissao(true);
        }
    }

    // 5. A released lot refuses a receiving-order link.
    emit LiberacaoFaturamentoAlterada();
}

// ---- the checks ---------------------------------------------------------------------------------

// Step 1 of the price check: it runs with price releases in use or quotas checked by the
// negotiated value.
bool TP_OrdemCompraDetalheLotes::precoVerificado() const
{
    // Price releases in use are enough by themselves. Otherwise both quota settings must agree:
    // VALIDAR_COTA_OC 1 with method "F" runs the check, while VALIDAR_COTA_OC 1 with another
    // method, or 0 with "F", does not. The same test decides whether the payment terms are
    // prepared, so the two places must keep using this one method.
    return parametroCompra("UTILIZA_LIBERACAO_PRECO") == 1
        || (parametroCompra("VALIDAR_COTA_OC") == 1
            && F_OrdemCompra->Q_Parametro_Compra.fieldByName(QStringLiteral("validar_cota_metodo"))
                       ->asString()
                == QLatin1String("F"));
}

bool TP_OrdemCompraDetalheLotes::VerificaCurralNaoAlocado(double idOrdem, double codigoEmpresa,
                                                     const QVariant &dataAbate)
{
    // For use apart from the release's batch: the query is built, opened inside the check and
    // destroyed at the end of this statement, so nothing may keep a reference to it.
    return curralNaoAlocado(*consultaCurrais(idOrdem, codigoEmpresa, dataAbate));
}

bool TP_OrdemCompraDetalheLotes::LoteEncerrado(double idLote)
{
    return loteEncerrado(*consultaLoteEncerrado(idLote));
}

// The reads of steps 4, 5 and 7 of the release and of the price check's payment terms, not
// opened: the payment terms only when the price check runs.
void TP_OrdemCompraDetalheLotes::preparaLeiturasLiberacao(LeiturasLiberacao &l)
{
    // Everything is bound from the order and the lot current at this moment, so the queries must
    // be prepared again if either changes. Opening is left to the caller, who sends them ahead
    // with the lock or opens them together.
    const double idOrdem = numeroOrdem();
    const double lote = numero(Q_LoteAbate, "id_lote_abate");
    const bool pesoMorto = ordem().fieldByName(QStringLiteral("Peso Morto"))->asInteger() != 0;

    // 4. Every carcass classification of the order's lots has a discount row of the order, also
    //    a line left without heads.
    std::unique_ptr<korva::Query> &semDesconto = l.semDesconto;
    // Without discount control the query stays null and step 4 is passed over. With it, one
    // missing combination is enough to refuse, so only the first by name is fetched. In SQL a null
    // equals nothing, so a carcass line lacking its classification, typification or quality finds
    // no discount row and is reported too, with the blank name in the message.
    if (parametroCompra("CONTROLE_DESCONTO") == 1) {
        semDesconto = novaConsulta(
            {
                QStringLiteral("select /*PRG# 3362*/ e.descricao especie, c.descricao classificacao,"),
                QStringLiteral("       t.descricao tipificacao, q.descricao qualidade"),
                QStringLiteral("  from korva_pec.lote_abate_preco p"),
                QStringLiteral("  join korva_pec.lote_abate la on la.id_lote_abate = p.id_lote_abate"),
                QStringLiteral("  left join korva_pec.classificacao_pesagem c"),
                QStringLiteral("         on c.id_classificacao_pesagem = p.id_classificacao_pesagem"),
                QStringLiteral("  left join korva_pec.especie_gado e"),
                QStringLiteral("         on e.id_especie_gado = coalesce(c.id_especie_gado, p.id_especie_gado)"),
                QStringLiteral("  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = p.id_tipificacao_gado"),
                QStringLiteral("  left join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = p.id_qualidade_carcaca"),
                QStringLiteral(" where la.id_ordem_compra_gado = CAST(:ORDEM AS numeric)"),
                QStringLiteral("   and p.tipo_peso = 'M'"),
                QStringLiteral("   and not exists (select 1 from korva_pec.ordem_compra_tabela_desconto o"),
                QStringLiteral("                     join korva_pec.tabela_desconto td"),
                QStringLiteral("                       on td.id_tabela_desconto = o.id_tabela_desconto"),
                QStringLiteral("                    where o.id_ordem_compra_gado = la.id_ordem_compra_gado"),
                QStringLiteral("                      and td.id_classificacao_pesagem = p.id_classificacao_pesagem"),
                QStringLiteral("                      and td.id_tipificacao_gado = p.id_tipificacao_gado"),
                QStringLiteral("                      and td.id_qualidade_carcaca = p.id_qualidade_carcaca)"),
                QStringLiteral(" order by e.descricao, c.descricao, t.descricao, q.descricao"),
                QStringLiteral(" limit 1"),
            });
        semDesconto->paramByName(QStringLiteral("ORDEM")).setValue(idOrdem);
    }
    // Counts every kind of gap in one pass. The price is rounded to cents first, so 0.004 counts
    // as missing and 0.005 passes as 0.01; the net weight is cut to whole units, so 0.9 counts as
    // missing and 1.2 passes. The invoice species is demanded only for lots in situation 'C'.
    // Lines without heads are skipped, and a line without a typification is still checked. With no
    // matching line all counts are 0 and step 5 passes.
    auto &precos = l.precos;
    precos = novaConsulta(
        {
            QStringLiteral("select /*PRG# 3362*/"),
            QStringLiteral("       count(*) filter (where round(p.valor_unitario, 2) is null"),
            QStringLiteral("                           or round(p.valor_unitario, 2) <= 0) sem_valor,"),
            QStringLiteral("       count(*) filter (where p.id_especie_gado_nota is null"),
            QStringLiteral("                           and la.situacao_lote = 'C') sem_especie_nota,"),
            QStringLiteral("       count(*) filter (where p.especie_pauta is null) sem_especie_pauta,"),
            QStringLiteral("       count(*) filter (where p.desconto is null) sem_desconto,"),
            QStringLiteral("       count(*) filter (where p.peso_liquido is null"),
            QStringLiteral("                           or trunc(p.peso_liquido) <= 0) sem_peso"),
            QStringLiteral("  from korva_pec.lote_abate_preco p"),
            QStringLiteral("  join korva_pec.lote_abate la on la.id_lote_abate = p.id_lote_abate"),
            QStringLiteral("  left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = p.id_tipificacao_gado"),
            QStringLiteral(" where p.id_lote_abate = CAST(:LOTE AS numeric)"),
            QStringLiteral("   and p.tipo_peso = :TIPO_PESO and p.quantidade > 0"),
            QStringLiteral("   and coalesce(t.graxaria, 0) <> 1"),
        });
    precos->paramByName(QStringLiteral("LOTE")).setValue(lote);
    // Step 5 looks only at lines of the weight the order is paid by: "M" for a carcass-weight
    // order, "V" for a live-weight one.
    precos->paramByName(QStringLiteral("TIPO_PESO"))
        .setValue(pesoMorto ? QStringLiteral("M") : QStringLiteral("V"));
    std::unique_ptr<korva::Query> &divergente = l.divergente;
    // Built only for live-weight orders. Lines are grouped by invoice species, or by their own
    // species when that is null, and carcass lines without a weight add nothing. With 20 live
    // heads and carcass lines of 12 and 9 the sums are 20 and 21, so the species is returned and
    // the release refused; 12 and 8 would pass. One species is enough for the message.
    if (!pesoMorto) {
        divergente = novaConsulta(
            {
                QStringLiteral("select /*PRG# 3362*/ e.descricao"),
                QStringLiteral("  from (select coalesce(p.id_especie_gado_nota, p.id_especie_gado) especie,"),
                QStringLiteral("               sum(case when p.tipo_peso = 'V' then coalesce(p.quantidade, 0) else 0 end) vivo,"),
                QStringLiteral("               sum(case when p.tipo_peso = 'M' and p.peso > 0"),
                QStringLiteral("                        then coalesce(p.quantidade, 0) else 0 end) morto"),
                QStringLiteral("          from korva_pec.lote_abate_preco p"),
                QStringLiteral("         where p.id_lote_abate = CAST(:LOTE AS numeric)"),
                QStringLiteral("         group by 1) s"),
                QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = s.especie"),
                QStringLiteral(" where s.morto > s.vivo"),
                QStringLiteral(" order by e.descricao limit 1"),
            });
        divergente->paramByName(QStringLiteral("LOTE")).setValue(lote);
    }
    // The order is read again with the lock so that the price check uses its stored company, state
    // and dates.
    l.ordem = ItensOrdemCompra::ConsultaOrdem(idOrdem);
    // Uses the same gate as the price check, so the terms are not read for a check that would
    // return at once.
    if (precoVerificado())
        l.formas = consultaFormas(idOrdem);
}

// Steps 4 to 8 of the release: discount rows, complete price lines, tax-table species and
// typification of the shown lines, live against carcass heads, the commission.
void TP_OrdemCompraDetalheLotes::verificaLiberacaoFaturamento()
{
    // Steps 4, 5 and 7 are read together (with the lock, during a release), then checked in
    // their order.
    LeiturasLiberacao proprias;
    // During a release this is the set sent along with the lock; in a call of its own it is the
    // local one, whose queries end with the method.
    LeiturasLiberacao &l = leiturasLiberacao ? *leiturasLiberacao : proprias;
    // An empty set means the call comes from outside a release, so the queries are built and
    // opened here. The order and the payment terms are left closed, because only the price check
    // reads them.
    if (!l.precos) {
        preparaLeiturasLiberacao(l);
        std::vector<korva::Query *> leituras;
        for (korva::Query *q : {l.semDesconto.get(), l.precos.get(), l.divergente.get()})
            if (q)
                leituras.push_back(q);
        korva::Query::openTogether(leituras);
    }
    korva::Query *semDesconto = l.semDesconto.get();
    korva::Query *precos = l.precos.get();
    korva::Query *divergente = l.divergente.get();
    // During a release this is where the reads sent ahead are opened; after openTogether they are
    // open already.
    for (korva::Query *q : {semDesconto, precos, divergente})
        if (q)
            q->open();

    if (semDesconto) {
        // A returned row is a combination without a discount, and its four names go into the
        // refusal.
        if (!semDesconto->isEmpty())
            interrompe(QStringLiteral("Operação não permitida! Não existe negociação de desconto "
                                      "cadastrada para a \rEspécie: ")
                       + campo(*semDesconto, "especie")->asString() + QStringLiteral("\r")
                       + QStringLiteral("Classificação: ") + campo(*semDesconto, "classificacao")->asString()
                       + QStringLiteral("\r") + QStringLiteral("Tipificação: ")
                       + campo(*semDesconto, "tipificacao")->asString() + QStringLiteral("\r")
                       + QStringLiteral("Qualidade: ") + campo(*semDesconto, "qualidade")->asString()
                       + QStringLiteral("\r") + QStringLiteral("Processo Interrompido"));
    }

    // 5. The lot's lines of the order's weight type are complete (grease-plant lines aside).
    const struct {
        // Pairs a column of the counting query with its refusal text. The column names must match
        // the aliases exactly: numero gives 0 for an unknown name, so a misspelt one would switch
        // its check off without any error.
        const char *contagem;
        const char *texto;
    } faltas[] = {
        {"sem_valor", "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor "
                      "ou igual a zero.\rProcesso Interrompido"},
        {"sem_especie_nota", "Existe Classificação sem Espécie Nota Preenchida.\rProcesso Interrompido"},
        {"sem_especie_pauta", "Existe Classificação sem Espécie Pauta Preenchida.\rProcesso Interrompido"},
        {"sem_desconto", "Existe Classificação sem Desconto Preenchido.\rProcesso Interrompido"},
        {"sem_peso", "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou "
                     "igual a zero.\rProcesso Interrompido"},
    };
    // The table's order decides what the user sees: with one line lacking a price and two lacking
    // a net weight, only the price text appears, and the weight shows up at the next try.
    for (const auto &f : faltas)
        if (numero(*precos, f.contagem) > 0)
            interrompe(QString::fromUtf8(f.texto));

    // 6. The shown lines, from the first: tax-table species of the slaughtered species, and a
    //    typification.
    korva::DataSet &p = Q_LoteAbatePreco;
    // A closed list skips step 6. The rows are read by index, which leaves the current line where
    // the user had it.
    if (p.isActive()) {
        const korva::Field *pauta = campo(p, "ESPECIE_PAUTA");
        const korva::Field *especie = campo(p, "ID_ESPECIE_GADO");
        const korva::Field *tipificacao = campo(p, "TIPIFICACAO");
        // Brings both keys to whole numbers so that 3 and "3.00" compare as equal. Null and blank
        // become 0: a line with neither species passes this comparison, while one with a species
        // and no tax-table species is refused.
        auto inteiro = [](const QVariant &v) {
            return v.isNull() || v.toString().trimmed().isEmpty() ? 0LL : qint64(v.toDouble());
        };
        for (int linha = 0; linha < p.recordCount(); ++linha) {
            if (inteiro(p.valueAt(linha, pauta)) != inteiro(p.valueAt(linha, especie)))
                interrompe(QStringLiteral("Existe Espécie Pauta diferente da Espécie Abatida.\r"
                                          "Processo Interrompido"));
            // Unlike the stored-line checks of step 5, this covers every row in the list, whatever
            // its weight type or head count.
            if (p.valueAt(linha, tipificacao).toString().isEmpty())
                interrompe(QStringLiteral("Tipificação das Pesagens não informada.\rProcesso Interrompido"));
        }
    }

    // 7. A live-weight order pays no more carcass heads than live heads, per invoice species.
    if (divergente) {
        // Any row is a species with more carcasses than live heads.
        if (!divergente->isEmpty())
            interrompe(QStringLiteral("Quantidades divergentes entre peso vivo e peso morto da Espécie ")
                       + campo(*divergente, "descricao")->asString() + QStringLiteral(".")
                       + QStringLiteral("\r") + QStringLiteral("Processo Interrompido"));
    }

    // 8.
    if (korva::isVisible(DBEditValorComissao)
        && ordem().fieldByName(QStringLiteral("VALOR_COMISSAO"))->isNull())
        interrompe(QStringLiteral("É necessário informar o Valor da Comissão para poder liberar a "
                                  "Ordem de Compra para Faturamento!\rProcesso Interrompido"));
}

// Sets the situation of all items of the order, not only those tied to the current lot. In a
// release, whether the change lasts depends on when it is called: "L" is written inside the open
// transaction and is kept by its commit, "A" only after that transaction was ended.
void TP_OrdemCompraDetalheLotes::AtualizaSituacaoItens(const QString &situacao)
{
    korva::Query Q_AtualizaItem;
    Q_AtualizaItem.setDatabaseName(QStringLiteral("Data_Base"));
    Q_AtualizaItem.sql().setLines(
        {QStringLiteral("update /*PRG# 3362*/ korva_pec.item_ordem_compra_gado set situacao = :SITUACAO"),
         QStringLiteral(" where id_ordem_compra_gado = CAST(:ORDEM AS numeric)")});
    Q_AtualizaItem.paramByName(QStringLiteral("SITUACAO")).setValue(situacao);
    Q_AtualizaItem.paramByName(QStringLiteral("ORDEM")).setValue(numeroOrdem());
    Q_AtualizaItem.execute();
    // The update goes past any dataset that holds the items, so the signal tells their owners that
    // the rows on screen may be out of date.
    emit ItensSituacaoAlterada();
}

// Compares each price line with the day's quota and with any price release granted for the order.
// Every failure leaves the items marked "A"; passing all lines marks them "L". When prices are not
// checked the method returns before either mark, and the items keep the situation they had.
void TP_OrdemCompraDetalheLotes::ValidaPrecoLiberacaoFaturamento()
{
    // During a release the order comes from the read sent with the lock; the null passed otherwise
    // makes ordemItens do its own reading.
    const ItensOrdemCompra::Ordem oc =
        ordemItens(leiturasLiberacao ? leiturasLiberacao->ordem.get() : nullptr);
    const int validarCota = parametroCompra("VALIDAR_COTA_OC");
    // 1.
    if (!precoVerificado())
        return;

    // 2. Cash when the order has a cash term, whatever else it has (read with the lock during
    //    a release).
    std::unique_ptr<korva::Query> proprias;
    // Takes the terms read with the lock when there are some. Otherwise a query is built here and
    // owned by proprias, which keeps it alive until the method ends.
    korva::Query *formas = leiturasLiberacao && leiturasLiberacao->formas
        ? leiturasLiberacao->formas.get() : (proprias = consultaFormas(oc.id)).get();
    formas->open();
    // One cash term is enough: with one 'VI' and two 'PR' terms the lines are held against the
    // cash quota and the cash price release.
    const bool avista = numero(*formas, "avista") > 0;
    // Without any cash or term payment there is no telling which quota price applies. This refusal
    // does not go through falha, so the items are not marked "A".
    if (!avista && numero(*formas, "aprazo") == 0) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("É necessário cadastrar a(s) forma(s) de pagamento(s) "
                                                "para a Ordem de Compra!"),
                                 korva::MessageButtons::Ok);
        korva::abortSilently();
    }
    // With the parameter set the order's own date picks the quota, otherwise the slaughter date.
    // The same date must also match the price release, so a release granted for another day is not
    // found.
    const QDate dataCota = parametroCompra("COTA_ABATE_DATA_DIGITACAO") != 0 ? oc.data : oc.dataAbate;

    // Shows the text, ends the release's transaction, marks the items and leaves. The mark has to
    // come after the transaction is ended, or it would be undone together with it. The call never
    // returns, so the checks below need no else branch.
    auto falha = [this](const QString &texto) {
        korva::dialogs().message(korva::MessageKind::Warning, texto, korva::MessageButtons::Ok);
        encerraEscopoLiberacao();
        AtualizaSituacaoItens(QStringLiteral("A"));
        korva::abortSilently();
    };

    // 3. Each line of the current lot and page; the server compares the prices in numeric.
    korva::DataSet &p = Q_LoteAbatePreco;
    // With the list closed or without lines there is nothing to compare, and the items go straight
    // to "L".
    if (p.isActive()) {
        const korva::Field *id = campo(p, "ID_LOTE_ABATE_PRECO");
        const korva::Field *especie = campo(p, "ID_ESPECIE_GADO");
        const korva::Field *original = campo(p, "VALOR_UNITARIO_ORIGINAL");
        const korva::Field *unitario = campo(p, "VALOR_UNITARIO");
        const korva::Field *calculado = campo(p, "UNITARIO_CALCULADO");
        // Every line's check is read in one round trip, then the lines are checked in order.
        std::vector<std::unique_ptr<korva::Query>> consultas;
        // One query per line, kept in the order of the rows so that the loop after the reading can
        // pair them by index.
        for (int linha = 0; linha < p.recordCount(); ++linha) {
            // v holds the line's prices with null as 0; q the newest quota for the date, company,
            // species and state; l the newest price release. q always gives one row and l is
            // left-joined, so each line gets exactly one result. Take quota 300, unit price 310
            // and calculated price 305: 310 is above both, so a release is needed. A release at
            // 308 still fails, as 310 exceeds it, and one at 315 passes. With a calculated price
            // of 310 or more, neither comparison applies.
            auto c = novaConsulta(
                {
                    QStringLiteral("select q.existe, q.preco cota,"),
                    QStringLiteral("       case when l.valor_arroba_liberado is not null then 1 else 0 end liberacao,"),
                    QStringLiteral("       coalesce(l.valor_arroba_liberado, 0) liberado,"),
                    QStringLiteral("       case when v.original > q.preco then 1 else 0 end acima_cota,"),
                    QStringLiteral("       case when v.unitario > q.preco and v.calculado < v.unitario"),
                    QStringLiteral("            then 1 else 0 end acima_calculado,"),
                    QStringLiteral("       case when l.valor_arroba_liberado is not null then l.valor_arroba_liberado"),
                    QStringLiteral("            when v.calculado < v.unitario then q.preco else 0 end permitido,"),
                    QStringLiteral("       case when v.calculado < v.unitario"),
                    QStringLiteral("             and v.unitario > case when l.valor_arroba_liberado is not null"),
                    QStringLiteral("                                   then l.valor_arroba_liberado"),
                    QStringLiteral("                                   else q.preco end"),
                    QStringLiteral("            then 1 else 0 end acima_liberado"),
                    QStringLiteral("  from (select coalesce(CAST(:ORIGINAL AS numeric), 0) original,"),
                    QStringLiteral("               coalesce(CAST(:UNITARIO AS numeric), 0) unitario,"),
                    QStringLiteral("               coalesce(CAST(:CALCULADO AS numeric), 0) calculado) v"),
                    QStringLiteral(" cross join lateral ("),
                    QStringLiteral("       select count(x.id_cota_compra_gado) existe,"),
                    QStringLiteral("              case when CAST(:VALIDA_COTA AS integer) = 1"),
                    QStringLiteral("                   then coalesce(max(x.preco), 0) else 0 end preco"),
                    QStringLiteral("         from (select /*PRG# 3362*/ c.id_cota_compra_gado,"),
                    QStringLiteral("                      case when CAST(:AVISTA AS integer) = 1 then i.preco_avista"),
                    QStringLiteral("                           else i.preco_aprazo end preco"),
                    QStringLiteral("                 from korva_pec.cota_compra_gado c"),
                    QStringLiteral("                 join korva_pec.item_cota_compra_gado i"),
                    QStringLiteral("                   on i.id_cota_compra_gado = c.id_cota_compra_gado"),
                    QStringLiteral("                where c.data = CAST(:DATA AS date)"),
                    QStringLiteral("                  and c.codigo_empresa = CAST(:EMPRESA AS numeric)"),
                    QStringLiteral("                  and i.id_especie_gado = CAST(:ESPECIE AS numeric)"),
                    QStringLiteral("                  and i.uf = :UF"),
                    QStringLiteral("                order by c.id_cota_compra_gado desc"),
                    QStringLiteral("                limit 1) x) q"),
                    QStringLiteral("  left join lateral ("),
                    QStringLiteral("       select /*PRG# 3362*/ lc.valor_arroba_liberado, pl.preco_liberado"),
                    QStringLiteral("         from korva_pec.liberacao_cota lc"),
                    QStringLiteral("         left join korva_pec.lote_abate_preco_liberado pl"),
                    QStringLiteral("                on pl.id_lote_abate_preco = CAST(:LINHA AS numeric)"),
                    QStringLiteral("        where lc.codigo_empresa = CAST(:EMPRESA AS numeric)"),
                    QStringLiteral("          and lc.id_ordem_compra_gado = CAST(:ORDEM AS numeric)"),
                    QStringLiteral("          and lc.id_especie_gado = CAST(:ESPECIE AS numeric)"),
                    QStringLiteral("          and lc.forma_pagamento = case when CAST(:AVISTA AS integer) = 1"),
                    QStringLiteral("                                        then 'VI' else 'PR' end"),
                    QStringLiteral("          and lc.data_vencimento = CAST(:DATA AS date)"),
                    QStringLiteral("        order by lc.id_liberacao_cota desc"),
                    QStringLiteral("        limit 1) l on true"),
                });
            // Nulls from the list go in as they are; the casts and coalesce in the query turn a
            // missing price into 0. With VALIDA_COTA 0 the quota price becomes 0, so any positive
            // unit price above the calculated one needs a price release.
            const std::initializer_list<std::pair<QString, QVariant>> valores =
                {{QStringLiteral("ORIGINAL"), p.valueAt(linha, original)},
                 {QStringLiteral("UNITARIO"), p.valueAt(linha, unitario)},
                 {QStringLiteral("CALCULADO"), p.valueAt(linha, calculado)},
                 {QStringLiteral("VALIDA_COTA"), validarCota == 1 ? 1 : 0},
                 {QStringLiteral("AVISTA"), avista ? 1 : 0},
                 {QStringLiteral("DATA"), dataCota},
                 {QStringLiteral("EMPRESA"), oc.empresa},
                 {QStringLiteral("ESPECIE"), p.valueAt(linha, especie)},
                 {QStringLiteral("UF"), oc.uf},
                 {QStringLiteral("LINHA"), p.valueAt(linha, id)},
                 {QStringLiteral("ORDEM"), oc.id}};
            for (const auto &[nome, valor] : valores)
                c->paramByName(nome).setValue(valor);
            consultas.push_back(std::move(c));
        }
        std::vector<korva::Query *> leituras;
        for (const auto &c : consultas)
            leituras.push_back(c.get());
        // Reads all lines at once, so the number of round trips does not grow with the number of
        // lines.
        korva::Query::openTogether(leituras);
        for (int linha = 0; linha < p.recordCount(); ++linha) {
            // Relies on the list having the same rows as when the queries were built, so nothing
            // between the two loops may read it again.
            korva::Query *c = consultas[size_t(linha)].get();
            const double cota = numero(*c, "cota");
            // 3.1
            if (validarCota == 1) {
                // The inner read is limited to one quota, so this is 0 or 1. A missing quota must
                // be caught here, before its price, which would read as 0, is used in the next
                // comparison.
                if (numero(*c, "existe") == 0)
                    falha(QStringLiteral("Não Existe Cota Cadastrada para esta Data!"));
                // Compares the original unit price, not the current one. A price equal to the
                // quota passes: against 300.00, 300.00 is accepted and 300.01 refused.
                if (numero(*c, "acima_cota") == 1)
                    falha(QStringLiteral("O Valor Negociado Ultrapassa o valor da cota ") + valorCota(cota)
                          + QStringLiteral(" !"));
            }
            // 3.2-3.3
            const bool liberacao = numero(*c, "liberacao") == 1;
            // Without a price release the limit is the quota price itself, so this condition is
            // the same as that of the next check. Testing it first gives the text that asks for a
            // release, and the "exceeds the release" text is left for lines that have one.
            if (!liberacao && numero(*c, "acima_calculado") == 1)
                falha(QStringLiteral("É Necessário Fazer a Liberação de Preço para este Lote!"));
            // 3.4-3.5
            if (numero(*c, "acima_liberado") == 1)
                falha((avista ? QStringLiteral("Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é ")
                              : QStringLiteral("Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é "))
                      + valorCota(numero(*c, "permitido")));
        }
    }
    // 4.
    AtualizaSituacaoItens(QStringLiteral("L"));
}
