// The rest of the negotiation in the order header: who slaughters, destination, currency,
// carrier and freight payer, the futures negotiation and the owner's signature card.
#include "U_OrdemCompraDetalhe.h"

#include "U_OrdemCompra.h"
#include "U_PesquisaGlobal5.h"
#include "arquivo_temporario.h"
#include "consulta_sessao.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

#include <QMimeDatabase>
#include <QPalette>

namespace {

// Setting a palette colour alone is not enough for plain widgets such as labels and panels, since
// Qt fills their background from the palette only when autoFillBackground is on. The role decides
// what changes: Window for labels and panels, Base for the inside of an edit. The palette is
// copied, changed in one role and set back, so the widget's other colours stay.
void pinta(QWidget *w, QPalette::ColorRole papel, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(papel, cor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Colours of the futures state (the system's TColor values, which are BGR).
const QColor CorAceita(0x9E, 0xBD, 0x79);
const QColor CorRecusada(0xBD, 0x71, 0x76);
// Also the fallback colour: any state other than A or R, null included, is painted with it.
const QColor CorPendente(0xFF, 0xF4, 0x93);

} // namespace

// ---- slaughter type and responsible ---------------------------------------------------------------

void TF_OrdemCompraDetalhe::cxDBRadioGroup1Click(QObject *)
{
    // The group can also fire while the order is only being shown. Leaving here keeps the row
    // unchanged and skips the warehouse check.
    if (!ordemEmEdicao())
        return;
    korva::Query &oc = ordem();
    // Only the second button gives T. Index 0 and an unselected group (-1) both give P.
    const QString tipo = cxDBRadioGroup1->itemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("P");
    oc.fieldByName(QStringLiteral("TIPO_ABATE"))->setAsString(tipo);
    // Only a new order gets its responsible filled in or cleared by the type. In an order being
    // edited, the responsible fields keep their values and just the panel below follows the type.
    if (oc.state() == korva::DataSetState::Insert)
        AtualizaResponsavelAbate(tipo);
    korva::setVisible(pnlResponsavelAbate, tipo == QLatin1String("T"));
    // Runs for both types, after the new type is already in the row. When it fails, the warning
    // names the owner by code and name and the handler ends in a silent abort, so no second
    // message appears.
    if (!F_OrdemCompra->validarOCTerceiro()) {
        korva::dialogs().message(
            korva::MessageKind::Warning,
            tr("É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de Terceiro\" para o "
               "Pecuarista %1 - %2")
                .arg(oc.fieldByName(QStringLiteral("Código Pecuarista"))->asString(),
                     oc.fieldByName(QStringLiteral("Pecuarista"))->asString()),
            korva::MessageButtons::Ok);
        korva::abortSilently();
    }
}

// Keeps the responsible for the slaughter in step with the type. T shows the panel and proposes
// the order's owner as responsible; any other type hides the panel and clears key, code and name
// together, so no half-filled responsible remains.
void TF_OrdemCompraDetalhe::AtualizaResponsavelAbate(const QString &tipoAbate)
{
    korva::Query &oc = ordem();
    if (tipoAbate != QLatin1String("T")) {
        korva::setVisible(pnlResponsavelAbate, false);
        // The panel is hidden in any state, but the fields are cleared only while the order is
        // being edited.
        if (ordemEmEdicao()) {
            for (const char *c : {"ID_ENTIDADE_RESPONSAVEL_ABATE", "CODIGO_RESPONSAVEL_ABATE",
                                  "RESPONSAVEL_ABATE"})
                oc.fieldByName(QString::fromLatin1(c))->clear();
        }
        return;
    }
    korva::setVisible(pnlResponsavelAbate, true);
    // With the editor disabled the user could not correct a proposed responsible, so none is
    // filled in and the order is not put into edit.
    if (!korva::isEnabled(DBEDT_ResponsavelAbate))
        return;
    editaOrdem();
    const korva::Field *codigoPecuarista = oc.fieldByName(QStringLiteral("Código Pecuarista"));
    // The owner is proposed only when no responsible code is present, so an earlier choice
    // survives. Example: owner code 120 and an empty responsible give 120 with that owner's key
    // and name; a responsible 300 already in the row stays 300.
    if (oc.fieldByName(QStringLiteral("CODIGO_RESPONSAVEL_ABATE"))->isNull() && !codigoPecuarista->isNull()) {
        oc.fieldByName(QStringLiteral("ID_ENTIDADE_RESPONSAVEL_ABATE"))
            ->setValue(oc.fieldByName(QStringLiteral("ID_PECUARISTA"))->value());
        oc.fieldByName(QStringLiteral("CODIGO_RESPONSAVEL_ABATE"))->setValue(codigoPecuarista->value());
        // The name is looked up in the entity table by the owner's key, the same key just stored
        // for the responsible, so key and name describe the same entity.
        oc.fieldByName(QStringLiteral("RESPONSAVEL_ABATE"))
            ->setValue(BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                  QStringLiteral("ID_ENTIDADE"), {},
                                  oc.fieldByName(QStringLiteral("ID_PECUARISTA"))->value()));
    }
}

// Turns the typed code into the key and name of the responsible. The search button also ends here,
// so typed and picked codes pass the same checks.
void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit(QObject *)
{
    editaOrdem();
    korva::Query &oc = ordem();
    korva::Field *codigo = oc.fieldByName(QStringLiteral("CODIGO_RESPONSAVEL_ABATE"));
    korva::Field *chave = oc.fieldByName(QStringLiteral("ID_ENTIDADE_RESPONSAVEL_ABATE"));
    korva::Field *nome = oc.fieldByName(QStringLiteral("RESPONSAVEL_ABATE"));
    // The text on screen is tested, not the field. A blank editor means no responsible, which is
    // accepted without a message.
    if (DBEDT_ResponsavelAbate->text().trimmed().isEmpty()) {
        chave->clear();
        nome->clear();
        return;
    }
    if (!codigo->isNull()) {
        AtivaEntidade(codigo->asFloat());
        // A code that finds no entity stores a null key, which the next test reports as not found.
        chave->setValue(Q_Entidade.isEmpty() ? QVariant()
                                             : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->value());
    }
    // Null and 0 both count as no entity. Name and code are cleared before the message, so the
    // rejected code does not stay in the row.
    if (chave->isNull() || chave->asFloat() == 0) {
        nome->clear();
        codigo->clear();
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Responsável não encontrado, ou não cadastrado"),
                                 korva::MessageButtons::Ok);
        abortaEm(DBEDT_ResponsavelAbate);
    }
    // The check is the owner's, as it always was: a responsible of an inactive owner is refused.
    if (EntidadeAtiva(oc.fieldByName(QStringLiteral("ID_PECUARISTA"))->asFloat()) != 1) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                                    "Verificar o Cadastro de Entidades! "),
                                 korva::MessageButtons::Ok);
        abortaEm(DBEDT_ResponsavelAbate);
    }
    // Written last, once both checks have passed. The name comes from the row AtivaEntidade left
    // in Q_Entidade.
    nome->setAsString(Q_Entidade.fieldByName(QStringLiteral("NOME"))->asString());
}

void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // F3 does the same as the search button, and does nothing while that button is disabled.
    if (key == Qt::Key_F3 && korva::isEnabled(BTN_ResponsavelAbate))
        korva::click(BTN_ResponsavelAbate);
}

void TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick(QObject *)
{
    // The focus goes to the editor before the search opens, so the user is back on the field being
    // filled when it closes.
    setActiveControl(DBEDT_ResponsavelAbate);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select distinct codigo_entidade \"Entidade\", nome \"Nome\", CPF_CNPJ "
                       "from korva_ven.entidade where ativa = 1"),
        1, 2, 3, pgWordSearch);
    // A null choice means nothing was picked; the order is then neither put into edit nor changed.
    if (escolha.isNull())
        return;
    editaOrdem();
    ordem().fieldByName(QStringLiteral("CODIGO_RESPONSAVEL_ABATE"))->setValue(escolha);
    // Setting the field from code does not make the editor lose focus, so the exit handler is
    // called directly to check the code and fill key and name.
    DBEDT_ResponsavelAbateExit(DBEDT_ResponsavelAbate);
}

// ---- destination ----------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit(QObject *)
{
    korva::Query &oc = ordem();
    const QString sigla = DBEdt_Procedencia->text();
    if (!sigla.isEmpty()) {
        editaOrdem();
        // The code is compared as typed: the stored codes are upper case.
        korva::Query destino;
        // A null ativo counts as active through coalesce, so only destinations explicitly marked
        // with another value are refused. The search list uses the same two conditions, so each
        // code it offers is also accepted here.
        preparaConsulta(destino, {
            QStringLiteral("select /*PRG# 3362*/ sigla, rastreado, descricao, id_destino_abate,"),
            QStringLiteral("       exige_conferencia_assinatura"),
            QStringLiteral("  from korva_pec.destino_abate"),
            QStringLiteral(" where sigla = :SIGLA and tipo_destino = 'P' and coalesce(ativo, 1) = 1"),
        });
        destino.paramByName(QStringLiteral("SIGLA")).setAsString(sigla);
        destino.open();
        if (!destino.isEmpty()) {
            // The destination's own settings are copied into the order along with its key and
            // description. EXIGE_CONFERENCIA_ASSINATURA is what VerificaCartaoAssinatura reads
            // afterwards to decide whether the card panel shows.
            oc.fieldByName(QStringLiteral("RASTREADO"))->setValue(destino.fieldByName(QStringLiteral("rastreado"))->value());
            oc.fieldByName(QStringLiteral("DESCRICAO_DESTINO_ABATE"))
                ->setValue(destino.fieldByName(QStringLiteral("descricao"))->value());
            oc.fieldByName(QStringLiteral("ID_DESTINO_ABATE"))
                ->setValue(destino.fieldByName(QStringLiteral("id_destino_abate"))->value());
            oc.fieldByName(QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"))
                ->setValue(destino.fieldByName(QStringLiteral("exige_conferencia_assinatura"))->value());
        } else {
            oc.fieldByName(QStringLiteral("DESCRICAO_DESTINO_ABATE"))->clear();
            korva::dialogs().message(korva::MessageKind::Warning, tr("Sigla não cadastrada ou inativa!!"),
                                     korva::MessageButtons::Ok);
            oc.fieldByName(QStringLiteral("SIGLA"))->clear();
            oc.fieldByName(QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"))->setAsInteger(0);
            // The card panel is refreshed before abortaEm, because the call at the end of the
            // handler is not reached on this path. With the requirement just set to 0, the panel
            // disappears.
            VerificaCartaoAssinatura();
            abortaEm(DBEdt_Procedencia);
        }
    } else if (ordemEmEdicao()) {
        // A blank code removes the destination and its signature requirement, but only in an order
        // being edited. An order merely shown keeps its values and just has its card panel
        // refreshed.
        for (const char *c : {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE",
                              "EXIGE_CONFERENCIA_ASSINATURA"})
            oc.fieldByName(QString::fromLatin1(c))->clear();
    }
    VerificaCartaoAssinatura();
}

void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(b_destino_abate);
}

void TF_OrdemCompraDetalhe::b_destino_abateClick(QObject *)
{
    setActiveControl(DBEdt_Procedencia);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select sigla \"Sigla\", descricao \"Descrição\" from korva_pec.destino_abate "
                       "where tipo_destino = 'P' and coalesce(ativo, 1) = 1"),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    // The order is put into edit before the code is written, then the exit handler reads it back
    // from the editor's text and fills in the rest.
    editaOrdem();
    ordem().fieldByName(QStringLiteral("SIGLA"))->setValue(escolha);
    DBEdt_ProcedenciaExit(DBEdt_Procedencia);
}

// ---- currency and carrier -------------------------------------------------------------------------

namespace {

// Shared tail of the two currency queries, so the typed code and the search list accept the same
// currencies: the up to three named in the configuration. It must end inside the where clause,
// because one caller appends an "and" and the other an "order by".
const QStringList MoedasConfiguradas{
    QStringLiteral("  from korva_fin.indice i, korva.config_korva c"),
    QStringLiteral(" where i.codigo_indice in (c.moeda_nacional, c.moeda_estrangeira1, c.moeda_estrangeira2)"),
};

} // namespace

void TF_OrdemCompraDetalhe::DBEdit4Exit(QObject *)
{
    korva::Query &oc = ordem();
    if (!ordemEmEdicao())
        return;
    korva::Query moeda;
    preparaConsulta(moeda, QStringList{QStringLiteral("select i.descricao")} + MoedasConfiguradas
                                  + QStringList{QStringLiteral("   and i.codigo_indice = :CODIGO")});
    // A null code matches no row in SQL, so clearing the currency also clears its description.
    moeda.paramByName(QStringLiteral("CODIGO")).setValue(oc.fieldByName(QStringLiteral("Código Moeda"))->value());
    moeda.open();
    // A code outside the configured currencies leaves the description null, with no message and
    // without touching the code.
    oc.fieldByName(QStringLiteral("Descrição Moeda"))
        ->setValue(moeda.isEmpty() ? QVariant() : moeda.fieldByName(QStringLiteral("descricao"))->value());
}

void TF_OrdemCompraDetalhe::DBEdit4KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && korva::isEnabled(b_moeda))
        korva::click(b_moeda);
}

void TF_OrdemCompraDetalhe::b_moedaClick(QObject *)
{
    setActiveControl(DBEdit4);
    // The search takes one string while preparaConsulta takes the lines, hence the join here.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        (QStringList{QStringLiteral("select i.codigo_indice \"Código\", i.descricao \"Descrição\"")}
         + MoedasConfiguradas + QStringList{QStringLiteral(" order by i.codigo_indice")})
            .join(QLatin1Char('\n')),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    // Needed before the exit handler too: DBEdit4Exit returns at once when the order is not being
    // edited, and the description would keep the previous currency.
    editaOrdem();
    ordem().fieldByName(QStringLiteral("Código Moeda"))->setValue(escolha);
    DBEdit4Exit(DBEdit4);
}

// Refreshes the carrier's name from its code. The code itself is not checked here, and no message
// is shown.
void TF_OrdemCompraDetalhe::DBEdit6Exit(QObject *)
{
    if (!ordemEmEdicao())
        return;
    korva::Query &oc = ordem();
    oc.fieldByName(QStringLiteral("Razão Social Transportadora"))
        ->setValue(BuscaValor(QStringLiteral("KORVA_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), {},
                              oc.fieldByName(QStringLiteral("Código Transportadora"))->value()));
}

void TF_OrdemCompraDetalhe::DBEdit6KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && korva::isEnabled(b_transportadora))
        korva::click(b_transportadora);
}

void TF_OrdemCompraDetalhe::b_transportadoraClick(QObject *)
{
    setActiveControl(DBEdit6);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select sequencial_transportadora \"Código\", razao_social \"Razão Social\" "
                       "from korva_ven.transportadora"),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    // As with the currency, DBEdit6Exit does nothing unless the order is already in edit.
    editaOrdem();
    ordem().fieldByName(QStringLiteral("Código Transportadora"))->setValue(escolha);
    DBEdit6Exit(DBEdit6);
}

// Freight type P locks the carrier: the editor becomes read-only, takes the form's button colour
// and loses its search button. Any other type, or no open order, unlocks it. The look is set even
// when the order is only shown.
void TF_OrdemCompraDetalhe::FretePagadorClick(QObject *)
{
    korva::Query &oc = ordem();
    // The dataset is tested first, so the freight type is read only from an open query with a row.
    const bool produtor = oc.isActive() && !oc.isEmpty()
                          && oc.fieldByName(QStringLiteral("Tipo Frete"))->asString() == QLatin1String("P");
    DBEdit6->setReadOnly(produtor);
    pinta(DBEdit6, QPalette::Base, palette().color(produtor ? QPalette::Button : QPalette::Base));
    korva::setEnabled(b_transportadora, !produtor);
    // An order of type P holds no carrier, so code and name are removed together, but only while
    // editing; displaying an order does not change it.
    if (produtor && ordemEmEdicao()) {
        oc.fieldByName(QStringLiteral("Código Transportadora"))->clear();
        oc.fieldByName(QStringLiteral("Razão Social Transportadora"))->clear();
    }
}

// ---- futures negotiation --------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::HabilitaNegociacaoMercadoFuturo(bool habilita)
{
    korva::Query &oc = ordem();
    korva::Field *situacao = oc.fieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO"));
    if (habilita) {
        // Only an order with no state starts as pending. One already answered with A or R keeps
        // its state, answer and refusal reason when this runs again.
        if (ordemEmEdicao() && situacao->isNull()) {
            situacao->setAsString(QStringLiteral("P"));
            oc.fieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"))->setAsString(QStringLiteral("Pendente"));
            oc.fieldByName(QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO"))->clear();
            oc.fieldByName(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO"))->clear();
        }
        korva::setVisible(lblSituacaoMercadoFuturo, true);
        korva::setVisible(mmJustificaRecusa, true);
        // Read after the default above, so an order that has just become a futures negotiation
        // already shows as pending.
        const QString s = situacao->asString();
        pinta(lblSituacaoMercadoFuturo, QPalette::Window,
              s == QLatin1String("A")   ? CorAceita
              : s == QLatin1String("R") ? CorRecusada
                                        : CorPendente);
        // The refusal reason is display only here.
        mmJustificaRecusa->setReadOnly(true);
    } else {
        korva::setVisible(lblSituacaoMercadoFuturo, false);
        korva::setVisible(mmJustificaRecusa, false);
        // An order that never was a futures negotiation has nothing to clear: its description
        // is the register's text for no state, and clearing it would mark the row changed.
        if (ordemEmEdicao() && !situacao->isNull()) {
            for (const char *c : {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO",
                                  "DESCR_SIT_NEGOCIACAO_M_FUTURO", "JUSTIFICA_RECUSA_NEGOCIACAO"})
                oc.fieldByName(QString::fromLatin1(c))->clear();
        }
    }
}

void TF_OrdemCompraDetalhe::ckbNegociacaoMercadoFuturoClick(QObject *)
{
    // The checked state alone decides: ticking starts or shows the negotiation, unticking hides it
    // and clears its fields in an order being edited.
    HabilitaNegociacaoMercadoFuturo(ckbNegociacaoMercadoFuturo->isChecked());
}

// ---- signature card -------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::VerificaCartaoAssinatura()
{
    korva::Query &oc = ordem();
    // Hidden first, so each early return below leaves it hidden. It comes back only at the end,
    // when the owner has a card with no end date.
    korva::setVisible(bVisualizarCartaoAssinatura, false);
    const bool exige = oc.isActive() && !oc.isEmpty()
                       && oc.fieldByName(QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"))->asInteger() == 1;
    // The panel follows the destination's requirement alone. An order that requires the check but
    // has no owner yet still shows the panel, with the text and colour it had before.
    korva::setVisible(pnlCartaoAssinatura, exige);
    const korva::Field *pecuarista = oc.fieldByName(QStringLiteral("ID_PECUARISTA"));
    if (!exige || pecuarista->isNull())
        return;
    // The query is read again for the current owner at each check. VisualizaCartaoAssinatura later
    // uses this same result without reopening it.
    reabre(Q_PecuaristaCartaoAssinatura, "ID_ENTIDADE", pecuarista->value());
    if (Q_PecuaristaCartaoAssinatura.isEmpty()) {
        pinta(pnlCartaoAssinatura, QPalette::Window, Qt::red);
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura não Anexado no Cadastro de Pecuarista"));
        return;
    }
    const korva::Field *vigencia = Q_PecuaristaCartaoAssinatura.fieldByName(QStringLiteral("data_vigencia"));
    // Any end date counts as expired; it is not compared with today. A card is current only while
    // data_vigencia is null.
    if (!vigencia->isNull()) {
        pinta(pnlCartaoAssinatura, QPalette::Window, Qt::red);
        lblCartaoAssinatura->setText(tr("Cartão de Assinatura Expirado em %1").arg(vigencia->displayText()));
        return;
    }
    // A TColor holds green in its middle byte: 47360 is 185 × 256, and 185 is 0xB9, with red and
    // blue at 0.
    pinta(pnlCartaoAssinatura, QPalette::Window, QColor(0, 0xB9, 0)); // TColor 47360
    lblCartaoAssinatura->setText(tr("Cartão de Assinatura Anexado"));
    korva::setVisible(bVisualizarCartaoAssinatura, true);
}

void TF_OrdemCompraDetalhe::VisualizaCartaoAssinatura(QWidget *)
{
    // Relies on the row VerificaCartaoAssinatura loaded. A closed or empty query gives an empty
    // name, which is reported the same way as a card without a file name.
    const QString nome = Q_PecuaristaCartaoAssinatura.isActive() && !Q_PecuaristaCartaoAssinatura.isEmpty()
                             ? Q_PecuaristaCartaoAssinatura.fieldByName(QStringLiteral("cartao_assinatura_nome"))->asString()
                             : QString();
    if (nome.trimmed().isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Cartão de Assinatura não Anexado! Verifique."), korva::MessageButtons::Ok);
        return;
    }
    try {
        const QByteArray conteudo =
            Q_PecuaristaCartaoAssinatura.fieldByName(QStringLiteral("cartao_assinatura_arquivo"))->asBytes();
        // Only images and PDF files go to the desktop; anything else could be run by it.
        const QMimeType tipo = QMimeDatabase().mimeTypeForData(conteudo);
        // The type is detected from the bytes, not from the stored name, so a program stored as
        // "card.pdf" is refused.
        if (!tipo.name().startsWith(QLatin1String("image/")) && tipo.name() != QLatin1String("application/pdf"))
            throw korva::UserError(tr("O arquivo não é uma imagem nem um PDF."));
        // The desktop opens files by path, so the bytes are first written to a temporary file. The
        // stored name goes through NomeArquivoSeguro before becoming part of that path.
        const QString caminho = GravaArquivoTemporario(
            NomeArquivoSeguro(nome, QStringLiteral("cartao_assinatura")), conteudo);
        korva::dialogs().openDocument(caminho);
    } catch (const std::exception &e) {
        // Failures while reading, writing or opening reach the user as one message: the fixed text
        // followed by the original error.
        throw korva::UserError(tr("Erro ao Carregar o Cartão de Assinatura!") + QString::fromUtf8(e.what()));
    }
}

void TF_OrdemCompraDetalhe::bVisualizarCartaoAssinaturaClick(QObject *)
{
    VisualizaCartaoAssinatura(this);
}
