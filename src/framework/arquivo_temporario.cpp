/*
 * Turns stored bytes into files for the desktop. AbreArquivoArmazenado drives it: EhDocumento
 * sorts by type, a document goes through GravaArquivoTemporario into a fresh subfolder and is
 * opened, and other content goes where the user chooses. Both routes end in grava, which differs
 * only in the permissions asked for. The subfolders share one folder per process, made on demand
 * by PastaTemporaria, so a returned path holds only until RemovePastaTemporaria runs.
 */
#include "arquivo_temporario.h"

#include "user_error.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <memory>

namespace {

// The holder is empty until PastaTemporaria fills it and again after RemovePastaTemporaria, so the
// folder can be made anew after a removal.
std::unique_ptr<QTemporaryDir> &pasta()
{
    static std::unique_ptr<QTemporaryDir> p;
    return p;
}

void grava(const QString &caminho, const QByteArray &conteudo, bool privado)
{
    QFile f(caminho);
    const QFileDevice::Permissions permissoes =
        privado ? (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                   | QFileDevice::ReadOther);
    // A short write counts as a failure, and the flush pushes out Qt's buffer here, so that an
    // error while writing it is reported instead of being lost when the destructor closes the
    // file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, permissoes)
        || f.write(conteudo) != conteudo.size() || !f.flush())
        throw korva::UserError(ArquivoTemporario::tr("Não foi possível gravar o arquivo %1.")
                                   .arg(QDir::toNativeSeparators(caminho)),
                               f.errorString());
    // A file that existed keeps the permissions it had when opened: set them again.
    f.setPermissions(permissoes);
}

} // namespace

QString PastaTemporaria()
{
    std::unique_ptr<QTemporaryDir> &p = pasta();
    // A folder whose creation failed is kept but not valid, so the next call tries again.
    if (!p || !p->isValid())
        p = std::make_unique<QTemporaryDir>();
    if (!p->isValid())
        throw korva::UserError(
            ArquivoTemporario::tr("Não foi possível criar a pasta temporária: %1").arg(p->errorString()));
    return p->path() + QLatin1Char('/');
}

void RemovePastaTemporaria()
{
    pasta().reset();
}

QString NomeArquivoSeguro(const QString &nome, const QString &padrao)
{
    QString n = nome;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    QString limpo;
    for (const QChar c : std::as_const(n))
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            limpo += c;
    limpo = limpo.trimmed();
    while (limpo.startsWith(QLatin1Char('.')))
        limpo.remove(0, 1);
    // Removing dots can uncover spaces (". a.txt" leaves " a.txt"), hence the second trim. A name
    // such as ".." ends empty and gives `padrao`.
    limpo = limpo.trimmed();
    return limpo.isEmpty() ? padrao : limpo;
}

QString GravaArquivoTemporario(const QString &nome, const QByteArray &conteudo)
{
    // A subfolder per file: two stored files of the same name never overwrite each other.
    QTemporaryDir sub(PastaTemporaria() + QStringLiteral("anexo-XXXXXX"));
    if (!sub.isValid())
        throw korva::UserError(
            ArquivoTemporario::tr("Não foi possível criar a pasta temporária: %1").arg(sub.errorString()));
    sub.setAutoRemove(false); // removed with the module's folder
    const QString caminho = sub.path() + QLatin1Char('/') + NomeArquivoSeguro(nome);
    grava(caminho, conteudo, true);
    return caminho;
}

bool EhDocumento(const QString &nome, const QByteArray &conteudo)
{
    QMimeDatabase banco;
    // The type is judged by the cleaned name, the same one the file gets on disk.
    const QMimeType tipo = banco.mimeTypeForFileNameAndData(NomeArquivoSeguro(nome), conteudo);
    const QString n = tipo.name();
    // Plain text only by its own type: launchers and scripts are text to the database as well.
    for (const char *exato : {"text/plain", "text/csv", "application/pdf", "application/xml",
                              "text/xml", "application/rtf", "application/msword",
                              "application/vnd.ms-excel", "application/vnd.ms-powerpoint"})
        if (n == QLatin1String(exato))
            return true;
    if (n.startsWith(QLatin1String("image/")))
        return true;
    for (const char *prefixo : {"application/vnd.openxmlformats-officedocument.",
                                "application/vnd.oasis.opendocument."})
        if (n.startsWith(QLatin1String(prefixo)))
            return true;
    return false;
}

void AbreArquivoArmazenado(const QString &nome, const QByteArray &conteudo)
{
    if (!EhDocumento(nome, conteudo)) {
        korva::FileRequest pedido;
        pedido.save = true;
        pedido.title = ArquivoTemporario::tr("Salvar Arquivo");
        pedido.fileName = NomeArquivoSeguro(nome);
        const std::optional<QString> destino = korva::dialogs().saveFile(pedido);
        // A cancelled dialog gives no destination: nothing is written and no error is raised.
        if (destino && !destino->isEmpty())
            grava(*destino, conteudo, false);
        return;
    }
    const QString caminho = GravaArquivoTemporario(nome, conteudo);
    if (!korva::dialogs().openDocument(caminho))
        throw korva::UserError(ArquivoTemporario::tr("Não foi possível abrir o arquivo %1.")
                                   .arg(QDir::toNativeSeparators(caminho)));
}
