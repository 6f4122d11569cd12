/*
 * Holds what the bank pages share: PIX keys, slip barcodes, collection barcodes with their four
 * typed blocks, and the fixed list of forms of payment. A handler finds which page its sender
 * belongs to by looking its name up in the tables of paginas_boleto, then reaches the sibling
 * controls by the names in the same entry. Values are read from the controls or the row and
 * written back through janela_, usually after checking that a row exists. Refused input follows
 * one order: show the message, queue the focus, then abort silently, which ends the handler.
 */
#include "U_ModalidadePagina.h"

#include "chave_pix.h"
#include "paginas_boleto.h"

#include "U_PesquisaGlobal.h"
#include "U_Banco.h"
#include "conversion_error.h"
#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_memo.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>

#include <optional>
#include <utility>

using namespace paginas_boleto;

TP_ModalidadePagina::TP_ModalidadePagina(QWidget *aba, IModalidade &janela)
    : korva::FormPage(aba), janela_(janela)
{
}

// Climbs from the control itself through its parents to the nearest page; null when no page
// encloses it.
TP_ModalidadePagina *TP_ModalidadePagina::paginaDe(QObject *controle)
{
    for (QObject *o = controle; o; o = o->parent()) {
        if (auto *pagina = qobject_cast<TP_ModalidadePagina *>(o))
            return pagina;
    }
    return nullptr;
}

// Finds a control by object name at any depth below the page; null when this page has none with
// that name.
QWidget *TP_ModalidadePagina::controle(const char *nome) const
{
    return findChild<QWidget *>(QString::fromLatin1(nome));
}

void TP_ModalidadePagina::foca(QWidget *controle)
{
    korva::Form::formOf(this)->setActiveControl(controle);
}

// Queues the focus change instead of making it at once. The refusal paths use it just before they
// abort, so that the focus lands on the field after the current event has ended.
void TP_ModalidadePagina::focaDepois(QWidget *controle)
{
    korva::Form::formOf(this)->setActiveControlLater(controle);
}

void TP_ModalidadePagina::teclaChavePix(korva::DBRadioGroup *tipo, korva::DBMemo *chave,
                                        QChar &tecla)
{
    // The filter sees the key type, the text so far and the new key, and may answer with a
    // reformatted text as well as a key. The cursor is moved to the end because setPlainText puts
    // it back at the start, where the next character would go in the wrong place.
    const korva::TeclaChavePix r = korva::FiltraTeclaChavePix(tipo->itemIndex(), chave->text(), tecla);
    if (r.reescreve) {
        chave->setPlainText(r.texto);
        chave->moveCursor(QTextCursor::End);
    }
    tecla = r.tecla;
}

// ---- PIX keys ----------------------------------------------------------------------------------

bool TP_ModalidadePagina::tipoChaveMudou(korva::DBRadioGroup *tipo, korva::DBMemo *chave, bool esvazia)
{
    if (!janela_.temLinha())
        return false;
    // The length limit follows the newly chosen type and is set even when the key itself is kept.
    chave->setMaxLength(korva::TamanhoMaximoChavePix(tipo->itemIndex()));
    if (esvazia)
        janela_.gravaModalidade("CHAVE_PIX", QVariant());
    return true;
}

void TP_ModalidadePagina::saidaChave(korva::DBRadioGroup *tipo, korva::DBMemo *chave)
{
    if (!janela_.temLinha())
        return;
    // The check returns either a refusal or the key in the form to be stored. That form is written
    // only if it differs from the text, so leaving an unchanged key does not touch the row. Each
    // refusal picks its own first line, and all share the ending below.
    const korva::ChecagemChavePix r = korva::VerificaChavePix(tipo->itemIndex(), chave->text());
    QString texto;
    switch (r.recusa) {
    case korva::ChavePixRecusa::Nenhuma:
        if (r.chave != chave->text())
            janela_.gravaModalidade("CHAVE_PIX", r.chave);
        return;
    case korva::ChavePixRecusa::EMailSemArroba:
        texto = tr("O padrão do Tipo Chave E-mail está incorreto");
        break;
    case korva::ChavePixRecusa::CpfCnpjTamanho:
        texto = tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!");
        break;
    case korva::ChavePixRecusa::Telefone:
        texto = tr("Chave Pix do tipo Telefone inválida!");
        break;
    case korva::ChavePixRecusa::EMail:
        texto = tr("Chave Pix do tipo E-mail inválida!");
        break;
    case korva::ChavePixRecusa::CpfCnpj:
        texto = tr("CPF/CNPJ da Chave Pix inválido!");
        break;
    case korva::ChavePixRecusa::Aleatoria:
        texto = tr("Chave Aleatória inválida!");
        break;
    }
    korva::dialogs().message(korva::MessageKind::Error, texto + QLatin1Char('\n') + tr("Favor verificar."));
    focaDepois(chave);
    korva::abortSilently();
}

void TP_ModalidadePagina::camaraCompensacaoEscolhida(bool pix)
{
    // Only "45" counts as a PIX transfer here; "47" is treated like every other form. Outside
    // "45", a changed row loses its key and key type, and this happens before the refusal, so they
    // are gone even when the choice is turned down.
    const bool transferenciaPix = janela_.valorModalidade("MODALIDADE_PAGAMENTO") == QLatin1String("45");
    if (!transferenciaPix && janela_.linhaAlterada())
        janela_.limpaModalidade({"CHAVE_PIX", "TIPO_CHAVE"});
    if (pix && !transferenciaPix) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                    "\"Transferências via PIX\""),
                                 korva::MessageButtons::Ok, tr(".:: Opção Não Disponível ::."));
        korva::abortSilently();
    }
}

// ---- slip sheets -------------------------------------------------------------------------------

void TP_ModalidadePagina::CodBarBoletoExit(QObject *sender)
{
    // Checks a slip barcode as its edit is left, in steps: find the page, require the supplier's
    // bank where the page asks for it, verify the text, store it, then have it cut into fields. A
    // sender that is in no entry, or a window with no row, ends it quietly.
    const PaginaBoleto *pagina = nullptr;
    for (const PaginaBoleto &p : paginasBoleto())
        if (chamado(sender, p.codigoBarra))
            pagina = &p;
    if (!pagina || !janela_.temLinha())
        return;
    auto *edit = qobject_cast<QLineEdit *>(controle(pagina->codigoBarra));
    auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(pagina->tipoLayout));
    const QString texto = edit->text();

    if (korva::PaginaBoletoExigeBancoFornecedor(pagina->banco)) {
        auto *banco = qobject_cast<QLineEdit *>(controle(pagina->bancoFornecedor));
        // An empty barcode passes, so the user can leave the edit and go and fill in the bank
        // first.
        if (banco && banco->text().trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
            mostra(korva::MensagemInformeBancoFornecedor());
            focaDepois(banco);
            korva::abortSilently();
        }
    }

    const korva::TipoLayout tipo = tipoLayout(radio);
    // Verification depends on the bank, its layout and the row's form of payment. When it does not
    // apply, the text is neither checked nor stored here, but the cut at the end can still run.
    if (!texto.isEmpty()
        && korva::ModalidadeVerificadaBoleto(pagina->banco, janela_.leiauteBanco(),
                                             janela_.valorModalidade("MODALIDADE_PAGAMENTO"))) {
        std::optional<korva::MensagemBoleto> recusa;
        try {
            recusa = korva::VerificaCodBarraBoleto(texto, tipo);
        } catch (const korva::ConversionError &) {
            // A non-digit: the conversion error reaches the error window; the text stays.
            focaDepois(edit);
            // Rethrown after the focus is queued, so the user returns to the edit once the error
            // has been shown.
            throw;
        }
        if (recusa) {
            mostra(*recusa);
            focaDepois(edit);
            korva::abortSilently();
        }
        // On this page the column holds the barcode form whichever layout was typed, so a linha
        // digitável is converted first.
        if (pagina->banco == 33)
            janela_.gravaModalidade("CODIGO_BARRA_BOLETO", tipo == korva::TipoLayout::LinhaDigitavel
                                                               ? korva::LinhaDigitavelParaCodBarra(texto)
                                                               : texto);
    }
    // A linha digitável is cut on leaving; a barcode only by Enter.
    if (tipo == korva::TipoLayout::LinhaDigitavel && korva::TextoBoletoCortavel(texto))
        janela_.SetarCodBarraBoleto();
}

void TP_ModalidadePagina::CodBarBoletoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers)
{
    // Return is the main key and Enter the one on the numeric keypad; both must be accepted.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (!edit || !janela_.temLinha())
        return;
    // The text of edtCodBarCtb is trimmed before the test, so spaces around it do not count there;
    // on the other pages they do. Unlike leaving the edit, Enter cuts either layout.
    const QString texto = chamado(sender, "edtCodBarCtb") ? edit->text().trimmed() : edit->text();
    if (korva::TextoBoletoCortavel(texto))
        janela_.SetarCodBarraBoleto();
}

void TP_ModalidadePagina::CampoBoletoExit(QObject *)
{
    janela_.SetaValorCampoBoleto(false);
}

// ---- barcode types ----------------------------------------------------------------------------

void TP_ModalidadePagina::TipoCodBarExit(QObject *sender)
{
    const PaginaBoleto *pagina = nullptr;
    for (const PaginaBoleto &p : paginasBoleto())
        if (chamado(sender, p.tipoCodBar))
            pagina = &p;
    if (!pagina || !janela_.temLinha())
        return;
    // A type is identified together with its bank, so without a bank there is nothing to look up.
    if (janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull()) {
        mostra(korva::MensagemInformeBancoFornecedor());
        focaDepois(controle(pagina->bancoFornecedor));
        korva::abortSilently();
    }
    auto *rotulo = qobject_cast<QLabel *>(controle(pagina->rotuloTipoCodBar));
    try {
        korva::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.sql().setLines({QStringLiteral("select /*PRG #6018 */ descricao from korva_fin.tipo_codbar"),
                          QStringLiteral(" where id_tipo_codbar = :id_tipo_codbar"),
                          QStringLiteral("   and codigo_banco = :codigo_banco")});
        q.paramByName(QStringLiteral("id_tipo_codbar")).setValue(janela_.campoModalidade("ID_TIPO_CODBAR")->value());
        q.paramByName(QStringLiteral("codigo_banco"))
            .setValue(janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->value());
        q.open();
        // A type that does not exist for this bank gives an empty description, which blanks the
        // label instead of leaving the previous name there.
        const QString descricao = q.isEmpty() ? QString() : q.fields().front()->asString();
        q.close();
        if (rotulo)
            rotulo->setText(descricao);
    } catch (const korva::SilentAbort &) {
        // Caught ahead of the general handler so that a silent abort still ends the operation on
        // pages that ignore lookup failures.
        throw;
    } catch (const std::exception &) {
        // On pages marked this way a failed lookup leaves the old label text, and the grid is
        // still rebuilt below.
        if (!pagina->falhaTipoIgnorada)
            throw;
    }
    janela_.MontaGridCamposBoleto();
}

void TP_ModalidadePagina::TipoCodBarPesquisaClick(QObject *sender)
{
    const PaginaBoleto *pagina = nullptr;
    for (const PaginaBoleto &p : paginasBoleto())
        if (chamado(sender, p.pesquisaTipo))
            pagina = &p;
    if (!pagina || !janela_.temLinha())
        return;
    // Opens the shared search window on the types of the row's bank and stores the one chosen. The
    // focus goes to the type edit first, provided it can take it.
    QWidget *tipo = controle(pagina->tipoCodBar);
    if (korva::canFocus(tipo))
        foca(tipo);
    const QVariant banco = janela_.campoModalidade("CODIGO_BANCO_FORNECEDOR")->value();
    if (pagina->banco == 1 && banco.isNull()) {
        focaDepois(controle(pagina->bancoFornecedor));
        korva::abortSilently();
    }
    // The query belongs to the global search window, so it is closed before its text is replaced.
    korva::Query &q = F_PesquisaGlobal->Query;
    q.close();
    q.sql().setLines({QStringLiteral("select /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\""),
                      QStringLiteral("  from korva_fin.tipo_codbar"),
                      QStringLiteral(" where codigo_banco = :codigo_banco"),
                      QStringLiteral("   and upper(descricao) like :wordsearch"),
                      QStringLiteral(" order by descricao")});
    q.paramByName(QStringLiteral("codigo_banco")).setValue(banco);
    // Columns count from 1 here: descricao is 1 and id_tipo_codbar is 2, so the value that comes
    // back is the one stored in ID_TIPO_CODBAR.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    // Null means nothing was chosen; the row keeps its type.
    if (escolha.isNull())
        return;
    janela_.gravaModalidade("ID_TIPO_CODBAR", escolha);
    // Runs the exit handler with the type edit as sender, so that the label and the grid follow
    // the new type just as if it had been typed.
    TipoCodBarExit(tipo);
}

void TP_ModalidadePagina::TipoCodBarKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_F3)
        return;
    for (const PaginaBoleto &p : paginasBoleto()) {
        if (!chamado(sender, p.tipoCodBar))
            continue;
        QWidget *botao = controle(p.pesquisaTipo);
        // Banco do Brasil asks whether the edit is enabled, the newer pages whether the button
        // shows, the others whether it is enabled.
        const bool pode = p.banco == 1                                       ? qobject_cast<QWidget *>(sender)->isEnabled()
                          : korva::PaginaBoletoExigeBancoFornecedor(p.banco) ? botao->isVisible()
                                                                             : botao->isEnabled();
        // F3 acts as a click on the search button, so it must not work where the button itself
        // could not be used.
        if (pode)
            TipoCodBarPesquisaClick(botao);
    }
}

// ---- collection sheets ------------------------------------------------------------------------

void TP_ModalidadePagina::CodBarArrecadacaoExit(QObject *sender)
{
    if (!janela_.temLinha())
        return;
    for (const PaginaArrecadacao &p : paginasArrecadacao())
        if (chamado(sender, p.codigoBarra))
            decompoeArrecadacao(qobject_cast<QWidget *>(sender));
}

// Splits a collection barcode into the row's columns. It runs when the barcode edit is left and
// also when four typed blocks have produced a barcode. It reads the edit's text, not the column,
// so the edit has to be filled before the call.
void TP_ModalidadePagina::decompoeArrecadacao(QWidget *codigoBarra)
{
    const PaginaArrecadacao *pagina = nullptr;
    for (const PaginaArrecadacao &p : paginasArrecadacao())
        if (chamado(codigoBarra, p.codigoBarra))
            pagina = &p;
    auto *edit = qobject_cast<QLineEdit *>(codigoBarra);
    if (!pagina || !edit || edit->text().isEmpty())
        return;
    // The issue date of the title goes in with the barcode. A refusal stops here, before any
    // column is written.
    const korva::DecomposicaoArrecadacao d = korva::DecompoeCodBarArrecadacao(edit->text(), janela_.emissaoTitulo());
    if (d.recusa) {
        mostra(*d.recusa);
        focaDepois(edit);
        korva::abortSilently();
    }
    const korva::TCodBarFEBRABAN &cb = d.codBar;
    // Without a valid date in the barcode, the due date already in the row is kept.
    if (cb.DataVencimento.isValid())
        janela_.gravaModalidade("DATA_VENCIMENTO_BOLETO", QDateTime(cb.DataVencimento, QTime(0, 0)));
    const std::array<const QString *, 4> blocos = {&cb.linhaDigitavelBloco1, &cb.linhaDigitavelBloco2,
                                                   &cb.linhaDigitavelBloco3, &cb.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) {
        // The column number is the index plus one: i = 0 writes LINHA_DIGITAVEL_BLOCO1 and i = 3
        // writes LINHA_DIGITAVEL_BLOCO4. Columns that the row does not have are skipped.
        const QByteArray nome = "LINHA_DIGITAVEL_BLOCO" + QByteArray::number(i + 1);
        if (janela_.temCampoModalidade(nome.constData()))
            janela_.gravaModalidade(nome.constData(), *blocos[size_t(i)]);
    }
    janela_.gravaModalidade("LINHA_DIGITAVEL_BOLETO", cb.linhaDigitavel());
    // The amount is optional; when the barcode carries none, the one in the row stays.
    if (cb.Valor) {
        janela_.gravaModalidade("VALOR", cb.Valor->toString());
        if (pagina->banco == 33)
            janela_.gravaModalidade("VALOR_DOCUMENTO", cb.Valor->toString());
    }
    // The due date can be typed only when the barcode did not supply it.
    HabilitaEdicao(controle(pagina->vencimento), !cb.DataVencimento.isValid());
}

// Checks the four blocks of a linha digitável together whenever one is left. Once they yield a
// barcode, it continues as if that barcode had been typed.
void TP_ModalidadePagina::BlocoLinhaDigitavelExit(QObject *sender)
{
    if (!janela_.temLinha())
        return;
    for (const PaginaArrecadacao &p : paginasArrecadacao()) {
        // Stays -1 when the sender is none of this page's four blocks, and the search then moves
        // on to the next page.
        int indice = -1;
        for (int i = 0; i < 4; ++i)
            if (chamado(sender, p.blocos[size_t(i)]))
                indice = i;
        if (indice < 0)
            continue;
        std::array<QString, 4> blocos;
        std::array<QLineEdit *, 4> edits{};
        // The names in p.blocos must all belong to line edits of this page, since their text is
        // read directly.
        for (size_t i = 0; i < 4; ++i) {
            edits[i] = qobject_cast<QLineEdit *>(controle(p.blocos[i]));
            blocos[i] = edits[i]->text();
        }
        auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(p.tipoLayout));
        const korva::VerificacaoBloco v = korva::VerificaBlocoLinhaDigitavel(blocos, indice, tipoLayout(radio));
        auto *codigoBarra = controle(p.codigoBarra);
        if (v.recusa) {
            mostra(*v.recusa);
            QWidget *foco = edits[size_t(indice)];
            // A block of the wrong size keeps the focus on the block just left. For other reasons
            // the bank decides between the barcode, the first block and the block left.
            if (v.motivo != korva::VerificacaoBloco::Motivo::TamanhoBloco) {
                switch (korva::FocoRecusaBloco(p.banco, v.motivo)) {
                case korva::FocoBloco::CodigoBarra:
                    foco = codigoBarra;
                    break;
                case korva::FocoBloco::Bloco1:
                    foco = edits[0];
                    break;
                case korva::FocoBloco::BlocoDeixado:
                    break;
                }
            }
            focaDepois(foco);
            korva::abortSilently();
        }
        // An empty barcode without a refusal means there is nothing to split yet, so the user goes
        // on typing. When there is one, the column is written first and the edit next, because
        // decompoeArrecadacao takes its input from the edit. The text is set only if it differs,
        // which avoids a needless change signal.
        if (!v.codigoBarra.isEmpty()) {
            janela_.gravaModalidade("CODIGO_BARRA_BOLETO", v.codigoBarra);
            if (auto *e = qobject_cast<QLineEdit *>(codigoBarra); e && e->text() != v.codigoBarra)
                e->setText(v.codigoBarra);
            decompoeArrecadacao(codigoBarra);
        }
        return;
    }
}

// ---- clear buttons ----------------------------------------------------------------------------

void TP_ModalidadePagina::LimpaCodBarBoletoClick(QObject *sender)
{
    for (const PaginaBoleto &p : paginasBoleto()) {
        // An entry may have no clear button, so the name is tested for null before it is compared.
        if (!p.limpa || !chamado(sender, p.limpa))
            continue;
        QWidget *edit = controle(p.codigoBarra);
        if (auto *e = qobject_cast<QLineEdit *>(edit))
            e->clear();
        foca(edit);
    }
}

void TP_ModalidadePagina::LimpaCodBarArrecadacaoClick(QObject *sender)
{
    for (const PaginaArrecadacao &p : paginasArrecadacao()) {
        if (!chamado(sender, p.limpaCodigoBarra))
            continue;
        QWidget *edit = controle(p.codigoBarra);
        // Without a row only the edit is cleared. With one, the column is emptied first, and the
        // edit is cleared explicitly as well.
        if (janela_.temLinha())
            janela_.gravaModalidade("CODIGO_BARRA_BOLETO", QVariant());
        if (auto *e = qobject_cast<QLineEdit *>(edit))
            e->clear();
        foca(edit);
    }
}

void TP_ModalidadePagina::LimpaLinhaDigitavelClick(QObject *sender)
{
    for (const PaginaArrecadacao &p : paginasArrecadacao()) {
        if (!chamado(sender, p.limpaBlocos))
            continue;
        // Empties the whole line and its blocks together, so that no block is left over from a
        // previous barcode. The block columns are optional and are tested one by one.
        if (janela_.temLinha()) {
            janela_.gravaModalidade("LINHA_DIGITAVEL_BOLETO", QVariant());
            for (const char *nome : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                     "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"})
                if (janela_.temCampoModalidade(nome))
                    janela_.gravaModalidade(nome, QVariant());
        }
        for (const char *bloco : p.blocos)
            if (auto *e = qobject_cast<QLineEdit *>(controle(bloco)))
                e->clear();
    }
}

// ---- the bank register ------------------------------------------------------------------------

// "Cadastrar Bancos" of a page: the bank register, modal over the window, released when it
// closes; nothing is refreshed afterwards.
void TP_ModalidadePagina::cadBancoClick(QObject *)
{
    AbreCadastroBancos(korva::Form::formOf(this));
}

// ---- FGTS boxes, layout groups, the favoured party's name ----------------------------------------

// An FGTS payment box changed (Banco do Brasil, Banco Real, Banrisul, Sicoob, Sofisa): a new row
// paid as FGTS is a company's contribution, and the window lays out the fields again.
void TP_ModalidadePagina::pagamentoFGTSMudou()
{
    if (!janela_.temLinha() || !janela_.linhaAlterada())
        return;
    const korva::Field *fgts = janela_.campoModalidade("PAGAMENTO_FGTS");
    // The contributor type has to be written before the window lays out its fields, so that the
    // layout sees it. On a saved row the type stays as it is.
    if (janela_.linhaNova() && !fgts->isNull() && fgts->asInteger() == 1)
        janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    janela_.ConfiguraCamposModalidade();
}

void TP_ModalidadePagina::CkBPgtoFGTSSicoobPropertiesChange(QObject *)
{
    pagamentoFGTSMudou();
}

// The favoured party's name left: a name without a person type is a natural person's; a
// chosen type stays.
void TP_ModalidadePagina::DBEdit32Exit(QObject *)
{
    if (!janela_.temLinha())
        return;
    if (!janela_.valorModalidade("RAZAO_SOCIAL_FAVORECIDO").isEmpty()
        && janela_.valorModalidade("TIPO_PESSOA_FAVORECIDO").isEmpty())
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
}

// A slips sheet's layout group: the barcode label of its page takes the kind's name, the grid
// its fields.
void TP_ModalidadePagina::rgTipoLayoutClick(QObject *sender)
{
    auto *grupo = qobject_cast<korva::DBRadioGroup *>(sender);
    // Pairs each layout group with the label of the same page. The names follow no common pattern,
    // so a new page needs its own entry; a group that is not listed changes no label but still has
    // the grid rebuilt.
    static const std::pair<const char *, const char *> rotulos[] = {
        {"rgTipoLayoutBB", "lblCodBarBB"},
        {"rgTipoLayoutReal", "lblCodBarReal"},
        {"rgTipoLayoutUnb", "lblCodBarUnb"},
        {"rgTipoLayoutCtb", "lblCodBarCtb"},
        {"rgTipoLayoutItau", "lblCodBarItau"},
        {"rgTipoLayoutSantander", "lblCodBarSantander"},
        {"rgTipoLayoutHSBC", "lblCodBarHSBC"},
        {"RdGTipoLayoutSicoob", "lblSicoobCodBarras"},
        {"rgpBanrisulTipoLayout", "lblBanrisulCodBarras"},
        {"rgpSafraTipoLayout", "lblSafraCodBarras"},
        {"rgpSofisaTipoLayout", "lblSofisaCodBarras"},
        {"rgTipoLayoutBradesco", "lblCodBarBradesco"},
    };
    if (!grupo)
        return;
    for (const auto &[nomeGrupo, nomeRotulo] : rotulos) {
        if (grupo->objectName() != QLatin1String(nomeGrupo))
            continue;
        // With no option selected the index is -1 and the label keeps its text.
        if (auto *rotulo = qobject_cast<QLabel *>(controle(nomeRotulo)); rotulo && grupo->itemIndex() >= 0)
            rotulo->setText(grupo->items().value(grupo->itemIndex()));
    }
    janela_.MontaGridCamposBoleto();
}

// A bills-and-taxes sheet's layout group: the other input becomes read-only.
void TP_ModalidadePagina::rgTipoLayoutCtaTriClick(QObject *sender)
{
    auto *grupo = qobject_cast<korva::DBRadioGroup *>(sender);
    // Option 0 gives "B"; any other index, including -1 for no selection, gives "L", as does a
    // sender that is not a radio group.
    janela_.ProtegeCamposCodBarra(grupo && grupo->itemIndex() == 0 ? QStringLiteral("B")
                                                                   : QStringLiteral("L"));
}

// ---- columns cleared together ---------------------------------------------------------------

void TP_ModalidadePagina::limpaCodigoGPS()
{
    // The code and its id describe the same payment code, so they are cleared in one call and
    // cannot disagree.
    janela_.limpaModalidade({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}

void TP_ModalidadePagina::limpaContribuinte()
{
    janela_.limpaModalidade({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
}

void TP_ModalidadePagina::limpaAgenciaConta()
{
    janela_.limpaModalidade({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                             "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR"});
}

// Clears agency and account along with the bank, as they have no meaning without it. Both PIX
// steps use it.
void TP_ModalidadePagina::limpaDadosBancarios()
{
    limpaAgenciaConta();
    janela_.limpaModalidade({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
}

// ---- the fixed list of forms of payment -------------------------------------------------------

void TP_ModalidadePagina::preencheFormasLancamento()
{
    // Pages without a fixed list leave listaFormas_ null, and nothing is done for them.
    if (!listaFormas_)
        return;
    // Clearing and adding items can move the current index; with signals blocked, refilling is not
    // taken for a choice by the user.
    const QSignalBlocker bloqueio(listaFormas_);
    listaFormas_->clear();
    // Every entry is added, even one without a code, so that list positions and array indexes stay
    // equal; codigoDaPosicao relies on this.
    for (std::size_t i = 0; i < nEntradasFormas_; ++i)
        listaFormas_->addItem(QString::fromUtf8(entradasFormas_[i].texto));
}

// Selects the entry that matches the row's code. With the HSBC list, "34" gives position 5. An
// unknown code, or a list that already has a selection, is left alone.
void TP_ModalidadePagina::mostraFormaLancamentoDoCodigo(const QString &codigo)
{
    if (!listaFormas_)
        return;
    int posicao = -1;
    for (std::size_t i = 0; i < nEntradasFormas_ && posicao < 0; ++i) {
        if (entradasFormas_[i].codigo && codigo == QLatin1String(entradasFormas_[i].codigo))
            posicao = int(i);
    }
    if (posicao < 0 || listaFormas_->currentIndex() >= 0)
        return;
    // Blocked because the change handlers write to the row, and showing a stored code must not
    // alter it.
    const QSignalBlocker bloqueio(listaFormas_);
    listaFormas_->setCurrentIndex(posicao);
}

// The reverse lookup, from position to code. It returns an empty string for -1, for a position
// past the end and for an entry without a code: in the HSBC list 5 gives "34" and 8 gives nothing.
// Callers take empty as no choice.
QString TP_ModalidadePagina::codigoDaPosicao(int posicao) const
{
    if (posicao < 0 || std::size_t(posicao) >= nEntradasFormas_ || !entradasFormas_[posicao].codigo)
        return {};
    return QString::fromLatin1(entradasFormas_[posicao].codigo);
}

// ---- PIX chosen in a fixed list ---------------------------------------------------------------

void TP_ModalidadePagina::passoPixTransferencia(QTabWidget *folhas, QWidget *folhaPix)
{
    // A PIX transfer is paid to a key, so the supplier's key is brought in while bank, agency,
    // account and QR code are cleared. Data from a form chosen earlier does not stay in the row.
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", QStringLiteral("45"));
    janela_.chavePixDoFornecedor();
    folhas->setCurrentWidget(folhaPix);
    limpaDadosBancarios();
    janela_.limpaModalidade({"PIX_QRCODE"});
}

void TP_ModalidadePagina::passoPixQRCode(QTabWidget *folhas, QWidget *folhaPix)
{
    // The counterpart of passoPixTransferencia: payment is by QR code, so the key and its type are
    // cleared and PIX_QRCODE is kept.
    janela_.gravaModalidade("MODALIDADE_PAGAMENTO", QStringLiteral("47"));
    folhas->setCurrentWidget(folhaPix);
    limpaDadosBancarios();
    janela_.limpaModalidade({"TIPO_CHAVE", "CHAVE_PIX"});
}
