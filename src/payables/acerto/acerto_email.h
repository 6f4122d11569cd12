#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The settlement e-mail queued for the suite's sending process: a notification of process 8
// (type "E", not yet sent) built from the process's template, with the statement and the
// weighing slips as attachments. The statement window asks the user and writes the files; this
// stores the notification and its attachments as one unit.
namespace Acerto {

// What the message is made of: the first line of the statement (slaughter date, the company's
// short name, city and state, the owner, the buyer's and the owner's addresses).
struct DadosEmailAcerto {
    double idOrdemCompra = 0;
    double codigoEmpresa = 0;
    QString dataAbate;
    QString nomeFantasiaEmpresa;
    QString cidadeEmpresa;
    QString ufEmpresa;
    QString pecuarista;
    QString emailComprador;
    QString emailPecuarista; // addresses separated by ";"
};

// An attachment: its file name (stored as NOME_ARQUIVO) and the writer that puts the file at the
// path it is given.
struct AnexoEmailAcerto {
    QString nomeArquivo;
    std::function<void(const QString &caminho)> grava;
};

// The data of the order's first selected lot (key list 1 when filtraLotes, else every lot): the
// earliest slaughter date, the order company's names and the addresses. The owner's list is
// the entity's own e-mail followed by its "PE" addresses, every separator turned into ";".
DadosEmailAcerto LeDadosEmailAcerto(double idOrdemCompra, bool filtraLotes);

// Subject and body from the template: the tags replaced in the system's order; the owner's name
// tag only in the body.
QString AssuntoEmailAcerto(const QString &modelo, const DadosEmailAcerto &dados);
QString MensagemEmailAcerto(const QString &modelo, const DadosEmailAcerto &dados);

// Queues the e-mail: checks the sender (the template's, else the buyer's) and the owner's
// addresses, shows their messages and returns false when one is missing; writes every
// attachment into a private temporary folder and stores the notification and the attachments
// in one transaction scope. Any failure shows "Erro ao gerar Notificação. Erro: " with its
// message, queues nothing and returns false. No file is left behind.
bool EnfileiraEmailAcerto(const DadosEmailAcerto &dados, const QList<AnexoEmailAcerto> &anexos);

} // namespace Acerto
