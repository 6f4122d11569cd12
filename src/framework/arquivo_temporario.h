#pragma once

// Files the module hands to the desktop (stored attachments, signature cards) are written to a
// private folder of the module, readable by the user alone and removed when the module is
// unloaded (LibExit).

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The module's private folder, with its trailing "/"; made (0700) on first use.
QString PastaTemporaria();
// Removes the folder with every file written to it.
void RemovePastaTemporaria();

// The last part of a stored file name (either slash separates folders), without control
// characters and leading dots; `padrao` when nothing is left.
QString NomeArquivoSeguro(const QString &nome, const QString &padrao = QStringLiteral("anexo"));
// Writes the bytes under the safe form of the name in a new subfolder of the private folder,
// readable and writable by the user alone; returns the file's path. Throws korva::UserError.
QString GravaArquivoTemporario(const QString &nome, const QByteArray &conteudo);
// Whether the desktop may open the file: a PDF, an image, plain text, XML or an office
// document, by its name and its content.
bool EhDocumento(const QString &nome, const QByteArray &conteudo);

// Opens a stored file: a document goes to the desktop from the private folder (a failure to
// open it is reported); anything else is offered to be saved where the user chooses.
void AbreArquivoArmazenado(const QString &nome, const QByteArray &conteudo);

class ArquivoTemporario
{
    Q_DECLARE_TR_FUNCTIONS(ArquivoTemporario)
};
