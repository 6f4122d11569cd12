// The payment-modality window's serial barcode reader: the port opened with the settings of the
// company and workstation, each text read put into the barcode edit of the paying bank's page,
// the port settings dialog of "&Leitor" and the lights on the barcode pages.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "U_Titulo_Pagar_Detalhe_Modalidade_Porta.h"
#include "funcoes_globais.h"
#include "funcoes_texto.h"
#include "leitor_codbar.h"
#include "luz_leitor.h"

#include "platform/db/field.h"
#include "platform/serial/serial_reader.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The texts of the reader's rules, in this window's catalog.
[[maybe_unused]] const char *const TextosLeitor[] = {
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas "
                      "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Leitor CodBar ativado"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Leitor CodBar desativado"),
};

// The texts arrive here as variables, which the translation tools cannot collect from the source,
// so each one must also stand as a literal in TextosLeitor under this same context. A text without
// a catalog entry comes back unchanged.
QString traduz(const QString &texto)
{
    return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto.toUtf8().constData());
}

// Only the text goes through the catalog; the title is passed on as it came. A type other than
// Erro is shown as a warning.
void mostra(const korva::MensagemBoleto &m)
{
    korva::dialogs().message(m.tipo == korva::MensagemBoleto::Tipo::Erro ? korva::MessageKind::Error
                                                                        : korva::MessageKind::Warning,
                             traduz(m.texto), korva::MessageButtons::Ok, m.titulo);
}

// The lights of the barcode pages: the light, its label and the edit it sits beside (the first
// of the names the design has). Two labels take a name of their own, since the design already
// names the barcode captions of those pages so.
struct Luz
{
    const char *luz;
    const char *rotulo;
    // The list does not own its strings: it points to an array that lives as long as Luzes. A Luz
    // built as a short-lived temporary and copied would be left with a dangling list.
    std::initializer_list<const char *> edits;
};
const Luz Luzes[] = {
    {"ComLed1", "lblLeitorCodBarBrd", {"ed_Codigo_Barra"}},
    {"ComLed2", "lblLeitorCodBarHSBC", {"edtCodBarHSBC"}},
    {"ComLed3", "lblCodBarBrasil", {"edtCodBarBB"}},
    {"ComLed4", "lblCodBarraReal", {"edtCodBarReal"}},
    {"ComLed5", "lblCodBarraUnb", {"edtCodBarUnb"}},
    {"ComLed6", "lblCodBarraCtb", {"edtCodBarCtb"}},
    {"ComLed7", "lblCodBarraItau", {"edtCodBarItau"}},
    {"ComLed8", "lblCodBarraSantander", {"edtCodBarSantander"}},
    {"ComLed9", "Label235", {"edtCodBarBradesco"}},
    {"ComLed10", "Label263", {"edtCodBarraBradescoCtaTriComCodigoBarra"}},
    {"ComLed11", "Label269", {"edtCodBarraSantanderCtaTriComCodigoBarra"}},
    {"ComLed12", "lblSofisaLeitorCodBarraDesativado", {"edtSofisaCodBarraTT"}},
    {"ComLed13", "lblBanrisulLeitorCodBarraDesativado", {"edtBanrisulCodBarraTT"}},
    {"ComLed14", "lblSafraLeitorCodBarraDesativado", {"edtSafraCodBarraTT"}},
    {"ComLedSicoob", "LblCodBarSicoob", {"EdtCodBarraSicoob"}},
    {"ComLedCtoSicoob", "LblCodBarCtoSicoob", {"EdtCodBarraSicoobCtaTriComCodigoBarra"}},
};

} // namespace

// Has to run once, after the pages exist, because the edits are looked up by object name. It also
// has to come before AbreLeitorCodBar and B_LeitorClick, which use ComPortLeitor without checking
// it. The port itself is not opened here.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaLeitor()
{
    ComPortLeitor = new korva::SerialReader(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->setSettings(korva::ConfiguracaoPadraoLeitorCodBar());
    ComPortLeitor->setStopString(QByteArrayLiteral("\r\n"));
    Q_ParametroPerifericos.setName(QStringLiteral("Q_ParametroPerifericos"));
    // The SQL is set once; AbreLeitorCodBar only binds the two parameters and reopens the query.
    Q_ParametroPerifericos.sql().setText(QString::fromUtf8(korva::ParametroPerifericosSql));
    connect(ComPortLeitor, &korva::SerialReader::packetReceived, this, [this](const QString &pacote) {
        korva::Application::guard(this, [&] { ComDataPacketLeitorPacket(pacote); });
    });

    for (const Luz &l : Luzes) {
        QLineEdit *edit = nullptr;
        for (const char *nome : l.edits) {
            if ((edit = findChild<QLineEdit *>(QLatin1String(nome))))
                break;
        }
        // A row whose edit is not in the window gets no light and no label, and the loop goes on
        // with the next one.
        if (!edit)
            continue;
        auto *luz = new TLuzLeitor(edit->parentWidget());
        luz->setObjectName(QLatin1String(l.luz));
        auto *rotulo = new QLabel(edit->parentWidget());
        rotulo->setObjectName(QLatin1String(l.rotulo));
        // The port is still closed at this point, so the label starts with the text for the
        // inactive reader.
        rotulo->setText(traduz(korva::LegendaLeitorCodBar(false)));
        if (auto *linha = qobject_cast<QBoxLayout *>(edit->parentWidget()->layout())) {
            // With the edit at index 2, the light goes in at 3 and the label at 4. If the layout
            // does not hold the edit directly, indexOf gives -1 and the pair lands at the start,
            // at 0 and 1.
            const int depois = linha->indexOf(edit) + 1;
            linha->insertWidget(depois, luz);
            linha->insertWidget(depois + 1, rotulo);
        }
        // One port drives all the lights, and each label follows its own light, not the port, so
        // the two cannot disagree.
        connect(ComPortLeitor, &korva::SerialReader::openChanged, luz, &TLuzLeitor::setAceso);
        connect(luz, &TLuzLeitor::mudou, rotulo, [rotulo](bool aceso) {
            rotulo->setText(traduz(korva::LegendaLeitorCodBar(aceso)));
        });
        // After a language change the text is rebuilt from the light's present state, so a lit
        // reader keeps its active caption.
        addRetranslation([luz, rotulo] { rotulo->setText(traduz(korva::LegendaLeitorCodBar(luz->aceso()))); });
    }
}

// Can be called again at any time: it closes the port, reads the row of the current company and
// workstation and opens the port with it. Without such a row the port stays closed and no message
// appears.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar()
{
    try {
        if (ComPortLeitor->isOpen())
            ComPortLeitor->close();
        Q_ParametroPerifericos.close();
        Q_ParametroPerifericos.paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual().toInt());
        Q_ParametroPerifericos.paramByName(QStringLiteral("estacao")).setValue(NomeEstacao().toUpper());
        Q_ParametroPerifericos.open();
        if (Q_ParametroPerifericos.isEmpty()) {
            Q_ParametroPerifericos.close();
            return;
        }
        // Reads from the query's current row, so all six columns must be fetched before the query
        // is closed below.
        auto coluna = [this](const char *nome) {
            return Q_ParametroPerifericos.fieldByName(QString::fromLatin1(nome))->asString();
        };
        const korva::ParametroLeitorCodBar parametro{
            coluna("porta_leitor"),    coluna("bits_segundos_leitor"), coluna("bits_dados_leitor"),
            coluna("Bits_Parada_leitor"), coluna("Paridade_leitor"),   coluna("Controle_Fluxo_leitor")};
        Q_ParametroPerifericos.close();
        ComPortLeitor->setSettings(korva::AplicaParametroLeitorCodBar(ComPortLeitor->settings(), parametro));
        ComPortLeitor->setStopString(QByteArrayLiteral("\r\n"));
        // A failed open is reported by the return value; throwing turns it into the same message
        // that a failing query gives.
        if (!ComPortLeitor->open())
            throw std::runtime_error(ComPortLeitor->errorString().toStdString());
    } catch (const korva::SilentAbort &) {
        // Caught ahead of std::exception so that a silent abort goes on to the caller instead of
        // showing the reader's error message.
        throw;
    } catch (const std::exception &) {
        // The window stays usable without the reader.
        mostra(korva::MensagemErroAberturaLeitor());
    }
}

// Sends one read to a single edit, chosen by the row's bank code and payment modality together
// with leiaute_pagfor. With no active table the read is dropped silently; when no edit name
// results, the user is warned.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString &pacote)
{
    const QString texto = korva::TextoPacoteLeitorCodBar(pacote);
    if (!MainTable || !MainTable->isActive())
        return;
    const QString nome = korva::EditLeitorCodBar(
        int(campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger()),
        campoModalidade("MODALIDADE_PAGAMENTO")->asString(), leiaute_pagfor);
    if (nome.isEmpty()) {
        mostra(korva::MensagemBancoModalidadeLeitor());
        return;
    }
    auto *edit = findChild<QLineEdit *>(nome);
    if (!edit)
        return;
    // A read text is not cut to the length typing allows.
    if (edit->maxLength() < texto.size())
        edit->setMaxLength(texto.size());
    // setText cuts at maxLength, hence the limit is raised first: an edit limited to 44 that
    // receives 48 characters goes to 48 and stays there. The new text replaces whatever the edit
    // held.
    edit->setText(texto);
}

// The port is closed while the dialog is up and opened afterwards whatever the answer, even if it
// was closed before the click. The choice is kept only in ComPortLeitor; nothing here writes it to
// the parameters.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(QObject *)
{
    // Whatever fails here leaves the window as it is, without a word.
    try {
        if (ComPortLeitor->isOpen())
            ComPortLeitor->close();
        korva::createForm(F_LeitorCodBarPorta, this);
        F_LeitorCodBarPorta->Configuracao = ComPortLeitor->settings();
        const int resposta = F_LeitorCodBarPorta->showModal();
        // Copied by value because the form that holds it is freed on the next line.
        const korva::SerialSettings escolha = F_LeitorCodBarPorta->Configuracao;
        F_LeitorCodBarPorta->free();
        F_LeitorCodBarPorta = nullptr;
        if (resposta == korva::ModalResult::Ok)
            ComPortLeitor->setSettings(escolha);
        if (!ComPortLeitor->isOpen())
            ComPortLeitor->open();
    } catch (const std::exception &) {
        // Still set only if the failure came before the pointer was cleared above; the form is
        // then released here so that it does not outlive the click.
        if (F_LeitorCodBarPorta) {
            F_LeitorCodBarPorta->release();
            F_LeitorCodBarPorta = nullptr;
        }
    }
}
