// The payment-modality window's code lookups: the paying bank, the payee's bank of every page,
// the payment codes, the GPS codes and document types of the Unibanco tax page and Citibank's
// branch. Each code field has a search button beside it (the shared search dialog), F3 in the
// field clicks it, and leaving the field checks the code and fills what goes with it.
//
// The fields and buttons are wired from one table here instead of a handler per control: the
// design names about forty of them and their handlers differ only by the rule they run.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBancoBrasil.h"
#include "modalidade/U_ModalidadeBancoReal.h"
#include "modalidade/U_ModalidadeBanrisul.h"
#include "modalidade/U_ModalidadeBradescoCnab240.h"
#include "modalidade/U_ModalidadeBradescoPagFor.h"
#include "modalidade/U_ModalidadeCitibank.h"
#include "modalidade/U_ModalidadeHSBC.h"
#include "modalidade/U_ModalidadeItau.h"
#include "modalidade/U_ModalidadeSafra.h"
#include "modalidade/U_ModalidadeSantander.h"
#include "modalidade/U_ModalidadeSicoob.h"
#include "modalidade/U_ModalidadeSofisa.h"
#include "modalidade/U_ModalidadeUnibanco.h"

#include "U_PesquisaGlobal.h"
#include "codigo_barra_boleto.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/db/param.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>

#include <optional>

namespace {

// Whether the sheet is the one its sheet control shows.
bool folhaAtual(QWidget *folha)
{
    // A row with no slip or DDA sheet passes null here and gets false, so saidaBancoFornecedor
    // falls through to the row's own rule.
    if (!folha)
        return false;
    // QTabWidget keeps its pages inside an inner stacked widget, so the tab control is not the
    // direct parent and has to be searched for. The nearest one decides: the answer says nothing
    // about whether an outer page holding that control is itself in view.
    for (QWidget *p = folha->parentWidget(); p; p = p->parentWidget()) {
        // The comparison comes first, so indexOf is asked only about a sheet known to be a page of
        // this control. A current sheet whose tab is hidden does not count as shown.
        if (auto *folhas = qobject_cast<QTabWidget *>(p))
            return folhas->currentWidget() == folha
                   && folhas->isTabVisible(folhas->indexOf(folha));
    }
    return false;
}

// The sheet of an inner sheet control of the page that a control sits on, null for a control of
// the page itself.
QWidget *folhaDe(QWidget *controle, QWidget *pagina)
{
    // The walk stops at the page, so PageControl1 itself is not taken for an inner sheet control.
    // With nested controls the innermost sheet is the one returned.
    for (QWidget *p = controle->parentWidget(); p && p != pagina; p = p->parentWidget()) {
        // A sheet's parent is the stacked widget of its QTabWidget, and the tab control is one
        // level above that. The indexOf test then confirms that p really is one of its sheets and
        // not another child.
        QWidget *pilha = p->parentWidget();
        auto *folhas = qobject_cast<QTabWidget *>(pilha ? pilha->parentWidget() : nullptr);
        if (folhas && folhas->indexOf(p) >= 0)
            return p;
    }
    return nullptr;
}

// The bank page (a page of PageControl1) a control sits on.
QWidget *paginaDe(QTabWidget *paginas, QWidget *controle)
{
    // The walk starts at the control itself, so a page given as the control returns itself. A
    // control outside the tab control gives null.
    for (QWidget *p = controle; p; p = p->parentWidget()) {
        if (paginas->indexOf(p) >= 0)
            return p;
    }
    return nullptr;
}

// The code in a field as a number, with no value for null or blanks. This keeps an empty field
// apart from a typed 0; a caller that treats both alike uses value_or(0).
std::optional<qint64> codigoDoCampo(const korva::Field *f)
{
    if (f->isNull() || f->asString().trimmed().isEmpty())
        return std::nullopt;
    return f->asInteger();
}

} // namespace

// The table that drives wiring, exits and searches: one row for each code field, with its button,
// its kind of search, its exit rule and its F3 guard. It is built on the first call, so the page
// objects must exist by then. ligaPesquisas keeps pointers to the rows, so the vector must not
// grow, shrink or be rebuilt afterwards.
const std::vector<TF_Titulo_Pagar_Detalhe_Modalidade::CampoPesquisa> &
TF_Titulo_Pagar_Detalhe_Modalidade::camposPesquisa()
{
    using C = CampoPesquisa;
    using T = C::Tipo;
    using R = C::Regra;
    using G = C::GuardaF3;
    // Later calls return the same rows. Filling the vector again would leave the key handlers with
    // pointers to destroyed rows.
    if (!camposPesquisa_.empty())
        return camposPesquisa_;
    // Builds a payee-bank row. folhaBoleto is the sheet where the field serves a slip, and tipo is
    // the barcode type edit whose exit follows there. aviso asks for a message on an unknown bank
    // on that sheet. guardaConta is the F3 guard away from that sheet; its default lets F3 through
    // without a condition.
    auto banco = [](QLineEdit *campo, korva::SpeedButton *botao, R regra, G guarda,
                    QWidget *folhaBoleto = nullptr, QLineEdit *tipo = nullptr, bool aviso = false,
                    G guardaConta = G::Nenhuma) {
        return C{campo,       botao, T::BancoFornecedor, regra,      guarda,
                 folhaBoleto, tipo,  aviso,              nullptr,    guardaConta};
    };
    // Builds a payment-code row. It has no slip sheet, so its one guard applies whichever sheet is
    // in view.
    auto pagamento = [](QLineEdit *campo, korva::SpeedButton *botao, R regra, G guarda) {
        return C{campo, botao, T::CodigoPagamento, regra, guarda};
    };
    // The values are positional: field, button, search, rule, guard, slip sheet, barcode type
    // edit, slip warning, DDA sheet, guard off the slip sheet. Lookup by field stops at the first
    // match, so a field belongs in one row. HSBC and Sicoob have two bank fields, hence two rows
    // each. The order of rows matters to PesquisaNomeBancoFornecedor, which keeps the first
    // candidate as its fallback.
    camposPesquisa_ = {
        C{DBEdit2, SpeedButton6, T::BancoModalidade, R::BancoModalidade},
        // Bradesco PagFor: one payee-bank field for every sheet.
        C{paginaBradescoPagFor->edBanco, paginaBradescoPagFor->b_banco, T::BancoFornecedor, R::Silenciosa, G::Nenhuma, paginaBradescoPagFor->TabSheet_terceiro,
          paginaBradescoPagFor->dbtTipoCodBar, false, paginaBradescoPagFor->TabDDA},
        banco(paginaHSBC->DBEdit6, paginaHSBC->psqBancoHSBC, R::SilenciosaSemZero, G::Nenhuma),
        banco(paginaHSBC->DBEdit13, paginaHSBC->psqBancoHSBC1, R::SilenciosaSemZero, G::Nenhuma, paginaHSBC->TabSheet2, paginaHSBC->dbtTipoCodBarHSBC),
        banco(paginaBancoBrasil->dbtCodBancoFornBB, paginaBancoBrasil->psqBancoBB, R::BancoBrasil, G::CampoHabilitado, paginaBancoBrasil->TabDupBancariaBB,
              paginaBancoBrasil->dbtTipoCodBarBB),
        banco(paginaBancoReal->dbtCodBancoFornReal, paginaBancoReal->psqBancoReal, R::NomeOuLimpa, G::CampoHabilitado,
              paginaBancoReal->TabDupBancariaReal, paginaBancoReal->dbtTipoCodBarReal, false, G::BotaoHabilitado),
        banco(paginaUnibanco->dbtCodBancoFornUnb, paginaUnibanco->psqBancoUnb, R::NomeOuLimpa, G::CampoHabilitado,
              paginaUnibanco->TabDupBancariaUnb, paginaUnibanco->dbtTipoCodBarUnb),
        banco(paginaCitibank->dbtCodBancoFornCtb, paginaCitibank->psqBancoCtb, R::NomeOuLimpa, G::CampoHabilitado,
              paginaCitibank->TabDupBancariaCtb, paginaCitibank->dbtTipoCodBarCtb),
        banco(paginaItau->dbtCodBancoFornItau, paginaItau->psqBancoItau, R::NomeOuLimpa, G::CampoHabilitado,
              paginaItau->TabDupBancariaItau, paginaItau->dbtTipoCodBarItau),
        banco(paginaSantander->dbtCodBancoFornSantander, paginaSantander->psqBancoSantander, R::NomeOuLimpa, G::CampoHabilitado,
              paginaSantander->TabDupBancariaSantander, paginaSantander->dbtTipoCodBarSantander),
        banco(paginaBradescoCnab240->dbtCodBancoFornBradesco, paginaBradescoCnab240->psqBancoBradesco, R::NomeOuLimpaAviso, G::CampoHabilitado,
              paginaBradescoCnab240->TabDupBancariaBradesco, paginaBradescoCnab240->dbtTipoCodBarBradesco, true),
        banco(paginaSicoob->edtSicoobBancoFornecedorTT, paginaSicoob->psqBancoSicoob, R::Estrita, G::Nenhuma),
        banco(paginaSicoob->DBEdtCodBancoFornSicoob, paginaSicoob->psqBancoSicoob1, R::Estrita, G::Nenhuma, paginaSicoob->tabSicoobTT,
              paginaSicoob->DBEdTipoCodBarSicoob),
        banco(paginaSofisa->edtSofisaBancoFornecedorTT, paginaSofisa->psqBancoSofisa, R::Estrita, G::Nenhuma, paginaSofisa->tabSofisaTT,
              paginaSofisa->edtSofisaTipoCodBarraTT),
        banco(paginaBanrisul->edtBanrisulBancoFornecedorTT, paginaBanrisul->psqBancoBanrisul, R::Estrita, G::Nenhuma, paginaBanrisul->tabBanrisulTT,
              paginaBanrisul->edtBanrisulTipoCodBarraTT),
        banco(paginaSafra->edtSafraBancoFornecedorTT, paginaSafra->psqBancoSafra, R::Estrita, G::Nenhuma, paginaSafra->tabSafraTT,
              paginaSafra->edtSafraTipoCodBarraTT),
        pagamento(paginaHSBC->DBEdit11, paginaHSBC->SpeedButton9, R::CodigoPagamentoSilencioso, G::Nenhuma),
        pagamento(paginaItau->dbeCodigoPagamentoItau, paginaItau->psqCodigoPagamentoItau, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaBradescoCnab240->dbeCodigoPagamentoBradesco, paginaBradescoCnab240->psqCodigoPagamentoBradesco, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaSicoob->edtSicoobTributoCodPagamento, paginaSicoob->btnSicoobTributoCodPagamento, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaSofisa->edtSofisaTributoCodPagamento, paginaSofisa->btnSofisaTributoCodPagamento, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaBanrisul->edtBanrisulTributoCodPagamento, paginaBanrisul->btnBanrisulTributoCodPagamento, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        // The other tax sheets of the design carry the same payment code.
        pagamento(paginaBancoBrasil->dbeCodigoPagamentoBB, paginaBancoBrasil->psqCodigoPagamentoBB, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaBancoReal->dbeCodigoPagamentoReal, paginaBancoReal->psqCodigoPagamentoReal, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaUnibanco->dbeCodigoPagamentoUnb, paginaUnibanco->psqCodigoPagamentoUnb, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaCitibank->dbeCodigoPagamentoCtb, paginaCitibank->psqCodigoPagamentoCtb, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaSantander->dbeCodigoPagamentoSantander, paginaSantander->psqCodigoPagamentoSantander, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        pagamento(paginaSafra->edtSafraTributoCodPagamento, paginaSafra->btnSafraTributoCodPagamento, R::CodigoPagamento,
                  G::BotaoHabilitadoVisivel),
        C{paginaUnibanco->dbeCodReceitaUnb, paginaUnibanco->psqCodPagGPSUnb, T::CodigoGPS, R::Nenhuma, G::BotaoVisivel},
        C{paginaUnibanco->dbeTipoDocUnb, paginaUnibanco->psqTipoDocUnb, T::TipoDocumentoGPS, R::Nenhuma, G::BotaoVisivel},
        C{paginaCitibank->dbeFilialCitiBank, paginaCitibank->psqFilialCitiBank, T::FilialCitiBank, R::FilialCitiBank},
    };
    return camposPesquisa_;
}

// Gives each row's field and button their handlers. Leaving the field runs its rule, F3 clicks the
// button and the button opens the search, so keyboard and mouse share one path.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPesquisas()
{
    // The row must be taken by reference, because its address goes into the key handler. With a
    // copy, the handler would point at a loop variable that no longer exists.
    for (const CampoPesquisa &c : camposPesquisa()) {
        QLineEdit *campo = c.campo;
        korva::SpeedButton *botao = c.botao;
        const CampoPesquisa *pesquisa = &c; // the table lives as long as the window
        korva::events(campo).onExit = [this, campo](QObject *) { saidaCampoPesquisa(campo); };
        korva::events(campo).onKeyDown = [campo, botao, pesquisa](QObject *, int &key,
                                                                    Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3)
                return;
            using G = CampoPesquisa::GuardaF3;
            // A row without a slip sheet uses its main guard everywhere. A row with one uses it
            // only while that sheet is shown. Banco Real is the example: on its slip sheet F3
            // needs the field enabled, and on another sheet it needs the button enabled.
            const G guarda = !pesquisa->folhaBoleto || folhaAtual(pesquisa->folhaBoleto)
                                 ? pesquisa->guarda
                                 : pesquisa->guardaConta;
            // The visibility of a button counts only for the guards that name it. BotaoHabilitado
            // accepts an enabled button without looking at its visibility.
            const bool pode
                = guarda == G::Nenhuma
                  || (guarda == G::CampoHabilitado && campo->isEnabled())
                  || (guarda == G::BotaoHabilitado && korva::isEnabled(botao))
                  || (guarda == G::BotaoVisivel && korva::isVisible(botao))
                  || (guarda == G::BotaoHabilitadoVisivel && korva::isEnabled(botao)
                      && korva::isVisible(botao));
            // F3 goes through the button's click rather than calling the search directly, so
            // whatever the click handler does also holds for the keyboard.
            if (pode)
                korva::click(botao);
        };
        korva::events(botao).onClick = [this, campo](QObject *) { pesquisaCampo(campo); };
    }
}

// Finds the row of a field by pointer identity, building the table if needed. The result is null
// for a control that is not in the table, and callers must test for that.
const TF_Titulo_Pagar_Detalhe_Modalidade::CampoPesquisa *
TF_Titulo_Pagar_Detalhe_Modalidade::campoPesquisa(const QWidget *campo)
{
    for (const CampoPesquisa &c : camposPesquisa()) {
        if (c.campo == campo)
            return &c;
    }
    return nullptr;
}

// ---- exits --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::saidaCampoPesquisa(QLineEdit *campo)
{
    const CampoPesquisa *c = campoPesquisa(campo);
    // The rules read and write the modality row, so with no open table there is nothing to check.
    if (!c || !MainTable || !MainTable->isActive())
        return;
    using R = CampoPesquisa::Regra;
    // Four rules have handling of their own; the rest are payee-bank rules. Those go to
    // saidaBancoFornecedor with the whole row, because the sheet in view can take precedence over
    // the rule.
    switch (c->regra) {
    case R::BancoModalidade:
        DBEdit2Exit(DBEdit2);
        return;
    case R::CodigoPagamento:
    case R::CodigoPagamentoSilencioso:
        saidaCodigoPagamento(c->regra == R::CodigoPagamentoSilencioso);
        return;
    case R::FilialCitiBank:
        dbeFilialCitiBankExit(paginaCitibank->dbeFilialCitiBank);
        return;
    // The GPS code and document type are picked from a fixed list and are not checked when the
    // field is left.
    case R::Nenhuma:
        return;
    default:
        saidaBancoFornecedor(*c);
        return;
    }
}

// Exit of the paying-bank field. It sends its reads in one batch, fills in the payee's default
// bank when the row is being changed, then stores the bank's name and layout and shows the
// matching page. A bank without a layout is refused: the bank pages are hidden and the exit stops
// before MostraTabBanco.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(QObject *)
{
    if (!MainTable || !MainTable->isActive())
        return;
    korva::DataSet &m = *MainTable;
    // An empty code and a 0 are treated alike: neither is looked up or refused, and only
    // MostraTabBanco runs.
    const std::optional<qint64> banco = codigoDoCampo(campoModalidade("CODIGO_BANCO_MODALIDADE"));
    if (banco.value_or(0) != 0) {
        // This exit's reads go to the server together: the payee's default bank below, the
        // modality bank's name and layout, and the payee bank's name for the code the row has
        // now (read again on its own when the default changes it).
        LeiturasDaAcao leituras;
        // Only banks with this column filled count as paying banks. A bank that exists without it
        // is reported as not found, just like an unknown code.
        const QString remessa = QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL");
        const QString tabelaBanco = QStringLiteral("KORVA_FIN.BANCO");
        const QString chaveBanco = QStringLiteral("CODIGO_BANCO");
        std::vector<korva::Query *> lote;
        korva::Query q;
        // Declared after q, so it runs before q is destroyed on each way out, including the
        // refusal further down. Without it, a batch entry could outlive the query it belongs to.
        const auto esquece = qScopeGuard([&q] { korva::Query::forgetReadAhead({&q}); });
        // The payee's default is applied only to a row that is being changed, so passing through
        // the field of an unchanged row does not alter its payee bank.
        const bool alterada = linhaAlterada();
        if (alterada) {
            // The same blank test as in nomeBanco, which makes no read for a blank code; reading
            // ahead for one would be wasted.
            const QVariant atual = campoModalidade("CODIGO_BANCO_FORNECEDOR")->value();
            if (!atual.isNull() && !atual.toString().trimmed().isEmpty())
                lote.push_back(LeiturasDaAcao::antecipa(
                    ComandoBuscaValor(tabelaBanco, QStringLiteral("NOME"), chaveBanco),
                    {{QStringLiteral("1"), TextoChaveBusca(atual)}}));
        }
        // These commands are built from the same table, key and filter as the two BuscaValor calls
        // below. Change them together, or the batch will fetch something the exit does not use.
        for (const char *coluna : {"NOME", "LEIAUTE_PAGFOR"})
            lote.push_back(LeiturasDaAcao::antecipa(
                ComandoBuscaValor(tabelaBanco, QString::fromLatin1(coluna), chaveBanco, remessa),
                {{QStringLiteral("1"), TextoChaveBusca(QVariant(*banco))}}));
        // The payee's bank this title would be paid to: the one stored for this modality, the
        // supplier's, or the bank of the supplier's first active account.
        if (alterada) {
            korva::DataSet *titulo = TituloPagar();
            q.setDatabaseName(QStringLiteral("Data_Base"));
            // The coalesce takes the first bank that is not null. A new row with no id matches no
            // stored modality and so goes on to the supplier's bank, then to the active account
            // with the lowest id. The join to the supplier means a title without one gives no row,
            // and the payee bank is then left alone.
            q.sql().setLines({
                QStringLiteral("select /*PRG #6018 */ coalesce("),
                QStringLiteral("         (select m.codigo_banco_fornecedor"),
                QStringLiteral("            from korva_fin.titulo_pagar_modalidade m"),
                QStringLiteral("           where m.id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade),"),
                QStringLiteral("         f.codigo_banco,"),
                QStringLiteral("         (select c.codigo_banco from korva_fin.conta_corrente_entidade c"),
                QStringLiteral("           where c.id_entidade = f.id_entidade and c.ativa = 1"),
                QStringLiteral("           order by c.id_conta_corrente_entidade limit 1)) as codigo_banco"),
                QStringLiteral("  from korva_fin.titulo_pagar t"),
                QStringLiteral("  join korva_mat.fornecedor f on f.codigo_fornecedor = t.codigo_fornecedor"),
                QStringLiteral(" where t.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
            });
            q.paramByName(QStringLiteral("id_titulo_pagar_modalidade"))
                .setValue(campoModalidade("ID_TITULO_PAGAR_MODALIDADE")->value());
            // The title's own data set supplies the number when there is one; otherwise it comes
            // from the modality row.
            q.paramByName(QStringLiteral("sequencial_titulo_pagar"))
                .setValue(titulo ? titulo->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->value()
                                 : campoModalidade("SEQUENCIAL_TITULO_PAGAR")->value());
            lote.push_back(&q);
        }
        // This has to come before q is opened and before the lookups, which are what use the
        // batch.
        korva::Query::readAhead(lote);
        if (alterada) {
            q.open();
            if (!q.isEmpty()) {
                korva::Field *fornecedor = campoModalidade("CODIGO_BANCO_FORNECEDOR");
                const QVariant padrao = q.fieldByName(QStringLiteral("codigo_banco"))->value();
                // A new row keeps a payee bank already typed, while an edited row takes the
                // default. With 33 in the field and a default of 104, an insert keeps 33 and an
                // edit ends with 104. A read-only field is not written in either case.
                const bool novo = m.state() == korva::DataSetState::Insert;
                if (!fornecedor->isReadOnly() && (!novo || fornecedor->asString().isEmpty()))
                    gravaModalidade("CODIGO_BANCO_FORNECEDOR", padrao);
                // The name is looked up from the field after the possible write, not from the
                // default, so name and code agree even when the default was not used.
                gravaModalidade("BANCO_CREDITO", nomeBanco(fornecedor->value()));
            }
            q.close();
        }
        const QVariant nome = BuscaValor(tabelaBanco, QStringLiteral("NOME"), chaveBanco, remessa, *banco);
        gravaModalidade("BANCO_MODALIDADE", nome);
        leiaute_pagfor = BuscaValor(tabelaBanco, QStringLiteral("LEIAUTE_PAGFOR"), chaveBanco, remessa, *banco)
                             .toString();
        // The layout decides whether the bank is accepted, not the name. A bank that was found but
        // has a blank layout is refused with the same message.
        if (leiaute_pagfor.trimmed().isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Error,
                                     tr("Banco não Localizado! Por favor, verifique!"));
            // The pages are hidden before the focus goes back, because voltaFocoPara ends the
            // exit. Otherwise the page of the bank chosen before would stay open beside a refused
            // code.
            for (QWidget *pagina : {TabBrasil, TabSantander, TabBradesco, TabBradescoCNAB240, TabItau,
                                    TabReal, TabHSBC, TabUnibanco, TabCitibank, TbSSicoob, tabSofisa,
                                    tabBanrisul, tabSafra})
                PageControl1->setTabVisible(PageControl1->indexOf(pagina), false);
            voltaFocoPara(DBEdit2);
        }
    }
    MostraTabBanco();
}

// The name of a bank, empty when no bank has the code.
QString TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(const QVariant &codigo)
{
    // A blank code is answered without going to the server.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return QString();
    // There is no remittance filter here, unlike the lookup of the paying bank: a payee may hold
    // an account at a bank this system sends no files to.
    return BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                      QStringLiteral("CODIGO_BANCO"), QString(), codigo)
        .toString();
}

// Exit of a payee-bank field. The sheet in view is tested first: the slip sheet and then the DDA
// sheet have their own handling, and the row's rule applies only when neither is shown. A field
// with the Estrita rule is therefore not refused while its slip sheet is in view.
void TF_Titulo_Pagar_Detalhe_Modalidade::saidaBancoFornecedor(const CampoPesquisa &c)
{
    using R = CampoPesquisa::Regra;
    korva::Field *fornecedor = campoModalidade("CODIGO_BANCO_FORNECEDOR");
    const QVariant codigo = fornecedor->value();
    // A typed 0 counts as filled here; the rules that treat it as blank test for it themselves.
    const bool preenchido = !fornecedor->isNull() && !fornecedor->asString().trimmed().isEmpty();

    if (folhaAtual(c.folhaBoleto)) {
        // The bank of the slip: its name, then the bank's default barcode type once per bank
        // (a type chosen by hand stays until another bank is typed), then the type's own exit.
        const QString nome = nomeBanco(codigo);
        gravaModalidade("BANCO_CREDITO", nome);
        // This only warns. The focus is sent back later and nothing is aborted, so the barcode
        // type below is still worked out.
        if (c.avisoBoleto && nome.isEmpty() && preenchido) {
            korva::dialogs().message(korva::MessageKind::Error, tr("Banco não encontrado. Verifique!"));
            setActiveControlLater(c.campo);
        }
        const korva::Field *tipo = campoModalidade("ID_TIPO_CODBAR");
        const bool tipoVazio = tipo->isNull() || tipo->asString().trimmed().isEmpty();
        const std::optional<qint64> banco = codigoDoCampo(fornecedor);
        // The decision rests on the typed text, the bank, the last bank handled (NovoCodBanco) and
        // whether a type is set. The default must not be applied at each exit, or it would
        // overwrite a type chosen by hand for the same bank.
        if (korva::AplicaTipoCodBarPadrao(c.campo->text(), banco, qint64(NovoCodBanco), tipoVazio)) {
            const qint64 padrao = TipoCodBarPadrao(banco.value_or(0));
            // The bank is remembered even when it has no default type, so the record matches the
            // last bank handled. A default of 0 then leaves the current type as it is.
            NovoCodBanco = double(banco.value_or(0));
            if (padrao > 0)
                gravaModalidade("ID_TIPO_CODBAR", padrao);
        }
        // The type edit's own exit: its description beside it and the slip-field grid.
        if (c.tipoCodBar)
            TP_ModalidadePagina::paginaDe(c.tipoCodBar)->TipoCodBarExit(c.tipoCodBar);
        return;
    }
    if (folhaAtual(c.folhaDDA)) {
        // A failed lookup must not stop the exit, since the panel below still has to follow the
        // code.
        try {
            gravaModalidade("BANCO_CREDITO", nomeBanco(codigo));
        } catch (const std::exception &) {
            // the name stays as it was
        }
        // A code of 341 shows the panel; 237 or an empty field hides it. The number is read only
        // when the field is filled.
        paginaBradescoPagFor->Panel14->setVisible(preenchido && fornecedor->asInteger() != 237);
        return;
    }
    switch (c.regra) {
    case R::Estrita: {
        // The test is on the text in the edit. Leaving it empty is allowed and keeps the stored
        // name as it was.
        if (c.campo->text().trimmed().isEmpty())
            return;
        const QString nome = nomeBanco(codigo);
        if (nome.isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Error,
                                     tr("Banco do Fornecedor não Localizado! Por favor, verifique!"));
            // The old name is cleared before voltaFocoPara, which ends the exit. The write after
            // this block is therefore reached only with a name that was found.
            gravaModalidade("BANCO_CREDITO", QVariant());
            voltaFocoPara(c.campo);
        }
        gravaModalidade("BANCO_CREDITO", nome);
        return;
    }
    // Both rules clear the name for an empty code and write an empty one for an unknown code,
    // without holding the user in the field. The Aviso variant adds a message and sends the focus
    // back later.
    case R::NomeOuLimpa:
    case R::NomeOuLimpaAviso: {
        if (!preenchido) {
            gravaModalidade("BANCO_CREDITO", QVariant());
            return;
        }
        const QString nome = nomeBanco(codigo);
        gravaModalidade("BANCO_CREDITO", nome);
        if (c.regra == R::NomeOuLimpaAviso && nome.isEmpty()) {
            korva::dialogs().message(korva::MessageKind::Error, tr("Banco não encontrado. Verifique!"));
            setActiveControlLater(c.campo);
        }
        return;
    }
    // An empty code leaves both the credit name and the clearing code untouched.
    case R::BancoBrasil:
        if (!preenchido)
            return;
        gravaModalidade("BANCO_CREDITO", nomeBanco(codigo));
        // Banco do Brasil to Banco do Brasil is no interbank transfer.
        if (fornecedor->asInteger() == 1)
            gravaModalidade("CODIGO_COMPENSACAO", QString());
        return;
    // Blank and 0 both leave the name alone. Other codes fall through to the silent rule, which on
    // its own would write an empty name for a blank code.
    case R::SilenciosaSemZero:
        if (!preenchido || fornecedor->asInteger() == 0)
            return;
        [[fallthrough]];
    case R::Silenciosa:
        try {
            gravaModalidade("BANCO_CREDITO", nomeBanco(codigo));
        } catch (const std::exception &) {
            // the name stays as it was
        }
        return;
    default:
        return;
    }
}

// Exit of the INSS payment code, which fills in its description and id. The silent form uses two
// plain lookups and gives no message for an unknown code. The other form reads both columns at
// once, and reports an unknown code and clears them.
void TF_Titulo_Pagar_Detalhe_Modalidade::saidaCodigoPagamento(bool silenciosa)
{
    const korva::Field *codigo = campoModalidade("CODIGO_PARAMETRO_PAG_INSS");
    // A code of 0 is treated as empty: nothing is looked up, cleared or reported.
    if (codigo->isNull() || codigo->asString().trimmed().isEmpty() || codigo->asFloat() == 0)
        return;
    if (silenciosa) {
        const QVariant descricao = BuscaValor(QStringLiteral("KORVA_RH.PARAMETRO_PAGAMENTO_INSS"),
                                              QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"),
                                              QString(), codigo->value());
        gravaModalidade("DESCRICAO_PARAMETRO_PAG_INSS", descricao.isNull() ? QVariant() : descricao);
        const QVariant id = BuscaValor(QStringLiteral("KORVA_RH.PARAMETRO_PAGAMENTO_INSS"),
                                       QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"),
                                       QStringLiteral("CODIGO"), QString(), codigo->value());
        if (!id.isNull())
            gravaModalidade("ID_PARAMETRO_PAGAMENTO_INSS", id);
        return;
    }
    // Kept apart from the two values, because a code that was found may still have a null
    // description and must not be reported as missing.
    bool achou = false;
    QVariant id;
    QVariant descricao;
    // The try covers the read alone. The results are copied to locals and written after it, so an
    // error raised while writing to the row is not swallowed here.
    try {
        korva::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.sql().setLines({
            QStringLiteral("select /*PRG #6018 */ id_parametro_pagamento_inss, descricao"),
            QStringLiteral("  from korva_rh.parametro_pagamento_inss"),
            QStringLiteral(" where codigo = :codigo"),
        });
        korva::Param &p = q.paramByName(QStringLiteral("codigo"));
        p.setDataType(korva::DataType::Integer);
        p.setValue(codigo->asInteger());
        q.open();
        achou = !q.isEmpty();
        if (achou) {
            id = q.fieldByName(QStringLiteral("id_parametro_pagamento_inss"))->value();
            descricao = q.fieldByName(QStringLiteral("descricao"))->value();
        }
        q.close();
    } catch (const std::exception &) {
        return; // a failed read changes nothing and stops nothing
    }
    if (achou) {
        gravaModalidade("ID_PARAMETRO_PAGAMENTO_INSS", id);
        gravaModalidade("DESCRICAO_PARAMETRO_PAG_INSS", descricao);
        return;
    }
    korva::dialogs().message(korva::MessageKind::Error,
                             tr("Atenção! ") + QLatin1Char('\r') + tr("Código de Pagamento não localizado!"));
    // The typed code stays in the field and the exit is not aborted. Only the id and description
    // that belonged to an earlier code are removed.
    limpaModalidade({"ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(QObject *)
{
    PesquisaFilialCitiBank();
}

// Shows the name of the Citibank branch beside its code. The name goes to a label only, so nothing
// in the row changes.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaFilialCitiBank()
{
    // The table is tested first because the code can be read only from an open one. In either case
    // the label is emptied, so it does not show the branch of an earlier row.
    if (!MainTable || !MainTable->isActive()
        || campoModalidade("CODIGO_FILIAL")->asString().isEmpty()) {
        paginaCitibank->lblNomeFilialCitiBank->clear();
        return;
    }
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // The list used by the search dialog is wrapped as a subquery, so search and check draw on the
    // same branches. The outer query depends on that list naming its columns "Código" and
    // "Filial".
    q.sql().setLines({QStringLiteral("select * from (") + SQL_FilialCitiBank + QStringLiteral(") f"),
                      QStringLiteral(" where \"Código\" = :codigo_filial")});
    q.paramByName(QStringLiteral("codigo_filial")).setValue(campoModalidade("CODIGO_FILIAL")->asString());
    q.open();
    // An unknown code empties the label without a message.
    paginaCitibank->lblNomeFilialCitiBank->setText(q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("Filial"))->asString());
    q.close();
}

// The payee-bank exit of the page in view: the page set-ups run it as the sheet changes.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaNomeBancoFornecedor()
{
    if (!MainTable || !MainTable->isActive())
        return;
    QWidget *pagina = PageControl1->currentWidget();
    const CampoPesquisa *escolhido = nullptr;
    for (const CampoPesquisa &c : camposPesquisa()) {
        // Only payee-bank rows of the bank page in view can be chosen; payment, GPS and branch
        // rows are passed over.
        if (c.tipo != CampoPesquisa::Tipo::BancoFornecedor || paginaDe(PageControl1, c.campo) != pagina)
            continue;
        // A field on a sheet serves while that sheet is in view; a field of the whole page
        // serves otherwise.
        QWidget *folha = folhaDe(c.campo, pagina);
        if (folha && folhaAtual(folha)) {
            escolhido = &c;
            break;
        }
        // The first field of the page itself is only a fallback, so the loop goes on: a later row
        // may belong to the sheet in view and then replaces it.
        if (!folha && !escolhido)
            escolhido = &c;
        // A field can serve a slip sheet without sitting on it, so the row's slip sheet is tested
        // as well as the field's own position.
        if (folhaAtual(c.folhaBoleto)) {
            escolhido = &c;
            break;
        }
    }
    // With no matching field, as on a page without a payee bank, nothing runs.
    if (escolhido)
        saidaBancoFornecedor(*escolhido);
}

// ---- searches -----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(QObject *)
{
    pesquisaCampo(DBEdit2);
}

// Runs the search of a field: it sets up the shared dialog for the row's kind, writes the picked
// value to the modality row and then runs the field's exit rule where one applies. Cancelling
// leaves the row untouched.
void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaCampo(QLineEdit *campo)
{
    const CampoPesquisa *c = campoPesquisa(campo);
    if (!c || !F_PesquisaGlobal)
        return;
    // The focus moves to the field being searched, unless it cannot take it, for example because
    // it is disabled. The search goes on either way.
    if (korva::canFocus(campo))
        setActiveControl(campo);
    using T = CampoPesquisa::Tipo;
    QStringList sql;
    // The position of the result column that holds the code, counting from 1. The bank lists show
    // the name first and so use 2; the payment codes come first in their list and keep 1.
    int resultado = 1;
    // True for the queries with a word parameter to match against. The fixed lists have no such
    // parameter and turn it off.
    bool porPalavra = true;
    const char *coluna = nullptr;
    switch (c->tipo) {
    // Lists only banks with electronic remittance, the same condition DBEdit2Exit applies. A pick
    // can still be refused there if the bank's layout is blank.
    case T::BancoModalidade:
        sql = {QStringLiteral("select /*PRG #6018 */ nome \"Nome\", codigo_banco \"Código\""),
               QStringLiteral("  from korva_fin.banco"),
               QStringLiteral(" where remessa_pagamento_eletronico is not null"),
               QStringLiteral("   and upper(nome) like :wordsearch"),
               QStringLiteral(" order by nome")};
        resultado = 2;
        coluna = "CODIGO_BANCO_MODALIDADE";
        break;
    case T::BancoFornecedor:
        sql = {QStringLiteral("select /*PRG #6018 */ nome \"Nome\", codigo_banco \"Código\""),
               QStringLiteral("  from korva_fin.banco"),
               QStringLiteral(" where upper(nome) like :WordSearch"),
               QStringLiteral(" order by nome")};
        resultado = 2;
        coluna = "CODIGO_BANCO_FORNECEDOR";
        break;
    case T::CodigoPagamento:
        sql = {QStringLiteral("select /*PRG #6018 */ codigo \"Código\", substr(descricao, 1, 250) \"Descrição\""),
               QStringLiteral("  from korva_rh.parametro_pagamento_inss"),
               QStringLiteral(" where upper(descricao) like :WordSearch"),
               QStringLiteral(" order by codigo")};
        coluna = "CODIGO_PARAMETRO_PAG_INSS";
        break;
    case T::CodigoGPS:
        sql = {SQL_TipoDocUnb};
        porPalavra = false;
        coluna = "CODIGO_RECEITA_TRIBUTO";
        break;
    // Uses the same list as the GPS code but takes its third column. Each of the two fields stores
    // its own part of the line, so picking one does not fill the other.
    case T::TipoDocumentoGPS:
        sql = {SQL_TipoDocUnb};
        porPalavra = false;
        resultado = 3;
        coluna = "TIPO_DOCUMENTO";
        break;
    case T::FilialCitiBank:
        sql = {SQL_FilialCitiBank};
        porPalavra = false;
        coluna = "CODIGO_FILIAL";
        break;
    }
    // The dialog is shared, so the query, result column and word setting are all written before
    // each search; one left out would keep its value from the search before. The query is closed
    // before its text is replaced.
    F_PesquisaGlobal->Query.close();
    F_PesquisaGlobal->Query.sql().setLines(sql);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = porPalavra;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    // The lists of fixed codes give text; the bank and payment codes are numbers.
    const bool texto = c->tipo == T::CodigoGPS || c->tipo == T::TipoDocumentoGPS
                       || c->tipo == T::FilialCitiBank;
    gravaModalidade(coluna, texto ? QVariant(escolha.toString()) : escolha);
    // A picked code is checked as a typed one; the GPS codes have no exit and the branch name
    // follows when the field is left.
    switch (c->tipo) {
    case T::CodigoGPS:
    case T::TipoDocumentoGPS:
    case T::FilialCitiBank:
        return;
    default:
        break;
    }
    // A picked code can be refused just as a typed one can, so nothing that must always happen
    // should be placed after this call.
    saidaCampoPesquisa(campo);
    // The Bradesco PagFor DOC sheet has no bank field of its own: after a pick there, the
    // credit sheet's rule follows when the field shows a value.
}

// ---- helpers ------------------------------------------------------------------------------

// A refused code: the focus stays in the field and the exit stops.
void TF_Titulo_Pagar_Detalhe_Modalidade::voltaFocoPara(QWidget *campo)
{
    // The focus request has to come first, since nothing after the abort runs. It is deferred
    // because the field is still being left at this point.
    setActiveControlLater(campo);
    korva::abortSilently();
}
