/*
 * Loads a set of serial settings into six lists when the dialog is shown and writes the choices
 * back to the same record only on Ok, so a cancelled dialog leaves the caller's values alone. The
 * opener has to fill Configuracao before showing the window and read it after an Ok result. Stop
 * bits, parity and flow control travel as positions in constant tables, so the order of those
 * tables has to match the entries of the lists in the design.
 */
#include "U_Titulo_Pagar_Detalhe_Modalidade_Porta.h"

#include "leitor_codbar.h"

#include "platform/serial/serial_reader.h"
#include "platform/ui/events.h"

#include <QFile>

TF_LeitorCodBarPorta *F_LeitorCodBarPorta = nullptr;

namespace {

using Settings = korva::SerialSettings;

// The lists' entries, in the order the design gives them.
const Settings::StopBits Paradas[] = {Settings::StopBits::One, Settings::StopBits::OneAndHalf,
                                      Settings::StopBits::Two};
const Settings::Parity Paridades[] = {Settings::Parity::None, Settings::Parity::Even,
                                      Settings::Parity::Odd, Settings::Parity::Mark,
                                      Settings::Parity::Space};
const Settings::FlowControl Fluxos[] = {Settings::FlowControl::None,
                                        Settings::FlowControl::Hardware,
                                        Settings::FlowControl::Software};

// Turns a setting into its list position by a linear search: in Paridades, Odd gives 2. A value
// the table lacks gives 0, the first entry.
template <typename T, std::size_t N>
int posicao(const T (&lista)[N], T valor)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (lista[i] == valor)
            return int(i);
    }
    return 0;
}

// A value the list lacks (a speed the settings row does not offer) is shown as it is.
void escolheTexto(QComboBox *lista, const QString &texto)
{
    // Searching first keeps a value from being added twice when the dialog is shown again, since
    // only the port list is cleared in FormShow.
    int i = lista->findText(texto);
    if (i < 0) {
        lista->addItem(texto);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

} // namespace

TF_LeitorCodBarPorta::TF_LeitorCodBarPorta(QObject *owner) : korva::Form(owner)
{
    setupDesign(static_cast<Ui::TF_LeitorCodBarPorta &>(*this));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setPosition(Position::OwnerFormCenter);
}

void TF_LeitorCodBarPorta::FormShow(QObject *)
{
    cbPorta->clear();
    const QStringList portas = korva::SerialReader::portNames();
    cbPorta->addItems(portas);
    // A port this system does not have (the built-in "COM2" on a machine without it) gives way
    // to one it has.
    const bool existe = portas.contains(Configuracao.portName)
                        || QFile::exists(korva::SerialReader::deviceName(Configuracao.portName));
    // A port counts as present when it is listed or when its device file exists, so one that the
    // listing leaves out can still be proposed; escolheTexto then adds it to the list.
    escolheTexto(cbPorta, korva::PortaPropostaLeitorCodBar(Configuracao.portName, existe, portas));
    escolheTexto(cbVelocidade, QString::number(Configuracao.baudRate));
    escolheTexto(cbBitsDados, QString::number(Configuracao.dataBits));
    cbBitsParada->setCurrentIndex(posicao(Paradas, Configuracao.stopBits));
    cbParidade->setCurrentIndex(posicao(Paridades, Configuracao.parity));
    cbControleFluxo->setCurrentIndex(posicao(Fluxos, Configuracao.flowControl));
}

void TF_LeitorCodBarPorta::B_OkClick(QObject *)
{
    Configuracao.portName = cbPorta->currentText().trimmed();
    Configuracao.baudRate = cbVelocidade->currentText().toInt();
    Configuracao.dataBits = cbBitsDados->currentText().toInt();
    // A list with no selection has index -1, which qBound turns into 0. The upper bounds are the
    // last positions of the tables (2, 4 and 2) and have to change with them.
    Configuracao.stopBits = Paradas[qBound(0, cbBitsParada->currentIndex(), 2)];
    Configuracao.parity = Paridades[qBound(0, cbParidade->currentIndex(), 4)];
    Configuracao.flowControl = Fluxos[qBound(0, cbControleFluxo->currentIndex(), 2)];
    setModalResult(korva::ModalResult::Ok);
}

void TF_LeitorCodBarPorta::B_CancelaClick(QObject *)
{
    setModalResult(korva::ModalResult::Cancel);
}
