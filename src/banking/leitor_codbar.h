#pragma once

// The workstation's serial barcode reader as the payment-modality window uses it: the port's
// settings from the company's and workstation's row of KORVA_PCP.PARAMETRO_BALANCA, the edit a
// read text goes to by the modality's paying bank, and the window's texts. The port itself is
// korva::SerialReader (platform/serial).

#include "mensagem_boleto.h"
#include "platform/serial/serial_settings.h"

#include <QString>
#include <QStringList>

namespace korva {

// The reader's settings until a settings row changes them: port "COM2", 9600 bits per second,
// 8 data bits, one stop bit, no parity, RTS/CTS handshake.
SerialSettings ConfiguracaoPadraoLeitorCodBar();

// The port the settings dialog proposes: the port in use when this system has it
// (`emUsoExiste`), else the first of the system's ports (`existentes`); without any, the port in
// use as it is, for the user to type another.
QString PortaPropostaLeitorCodBar(const QString &emUso, bool emUsoExiste, const QStringList &existentes);

// The reader columns of a PARAMETRO_BALANCA row, as text ("" for null; numbers as the server
// writes them, "1.5").
struct ParametroLeitorCodBar
{
    QString porta;         // porta_leitor
    QString bitsSegundos;  // bits_segundos_leitor
    QString bitsDados;     // bits_dados_leitor
    QString bitsParada;    // bits_parada_leitor
    QString paridade;      // paridade_leitor
    QString controleFluxo; // controle_fluxo_leitor
};

// `atual` changed by the row: the port name always; speed 2400 to 38400 and data bits 5 to 8
// when the row holds one of those values; stop bits 1, 1.5, or two for anything else; parity
// "Nenhum", "Par", "Ímpar", "Marca", or space for any other text; flow control "Nenhum",
// "Hardware", "Software". A value not understood keeps the current setting where the rule says
// so (speed, data bits, flow control).
SerialSettings AplicaParametroLeitorCodBar(SerialSettings atual, const ParametroLeitorCodBar &p);

// The settings row of a company and workstation (Q_ParametroPerifericos). Parameters
// :codigo_empresa, :estacao (the workstation name in upper case).
extern const char *const ParametroPerifericosSql;

// The text of a packet as it goes into the edit: leading and trailing spaces and control
// characters removed.
QString TextoPacoteLeitorCodBar(const QString &pacote);

// The object name of the barcode edit that receives a read text: by the paying bank
// (CODIGO_BANCO_MODALIDADE as an integer) and, for some banks, by the modality ("11" goes to
// the collection page) and Bradesco's layout (LEIAUTE_PAGFOR). Empty for a bank without a
// barcode page: the packet is dropped with MensagemBancoModalidadeLeitor.
QString EditLeitorCodBar(int bancoModalidade, const QString &modalidade,
                         const QString &leiautePagfor);

// "Atenção!" / "Informe o Banco da Modalidade para Ler o Codbar!"
MensagemBoleto MensagemBancoModalidadeLeitor();

// "Problemas ao abrir conexão com o leitor de CodBar!" / "Verifique as suas configurações no
// cadastro de parâmetros ou no botão "Leitor" desta Tela!", shown when the port cannot open.
MensagemBoleto MensagemErroAberturaLeitor();

// The caption of the label beside a reader light.
QString LegendaLeitorCodBar(bool ativado);

} // namespace korva
