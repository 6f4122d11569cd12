// The module's private folder: stored names reduced to a safe name inside it, files readable by
// the user alone, documents opened and anything else offered to be saved.
#include "arquivo_temporario.h"

#include "support/scripted_dialogs.h"
#include "user_error.h"

#include "platform/ui/application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Exercises the module's file functions with no window or database, using only an application
// object and scripted answers to the dialogs.
class ArquivoTemporarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<korva::Application>();
        dialogs = std::make_unique<korva::test::ScriptedDialogs>();
    }
    void TearDown() override
    {
        // The failures are read while the dialogs object still exists. The dialogs are then
        // released before the application, the reverse of the order in which they were created.
        EXPECT_TRUE(dialogs->failures().isEmpty()) << dialogs->failures().join(u'\n').toStdString();
        RemovePastaTemporaria();
        dialogs.reset();
        app.reset();
    }
    std::unique_ptr<korva::Application> app;
    std::unique_ptr<korva::test::ScriptedDialogs> dialogs;
};

} // namespace

TEST_F(ArquivoTemporarioTest, StoredNamesLandInsideThePrivateFolderReadableByTheUserAlone)
{
    // Both kinds of slash separate folders and only the last part is kept. Leading dots and
    // control characters are dropped, so the tab vanishes from nota01.pdf. When nothing is left,
    // as with an empty name or "..", the name becomes "anexo".
    struct Caso { const char *nome; const char *arquivo; } casos[] = {
        {"../../x.pdf", "x.pdf"}, {"a\\b.pdf", "b.pdf"}, {".bashrc", "bashrc"}, {"", "anexo"},
        {"..", "anexo"}, {"C:\\Temp\\nota\t01.pdf", "nota01.pdf"}, {"/etc/passwd", "passwd"}};
    const QString pasta = PastaTemporaria();
    // The mask keeps just the read bits of group and others; zero means neither may read the
    // folder.
    EXPECT_EQ(QFileInfo(pasta).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    QStringList caminhos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(NomeArquivoSeguro(QString::fromUtf8(c.nome)), QString::fromUtf8(c.arquivo));
        const QString caminho = GravaArquivoTemporario(QString::fromUtf8(c.nome), "conteudo");
        EXPECT_TRUE(caminho.startsWith(pasta)) << caminho.toStdString();
        EXPECT_EQ(QFileInfo(caminho).fileName(), QString::fromUtf8(c.arquivo));
        // 0x7777 covers the read, write and execute bits of all four Qt groups: owner, user, group
        // and other. Only reading and writing for owner and user may be set, so an execute bit
        // fails the check too.
        EXPECT_EQ(QFileInfo(caminho).permissions() & 0x7777,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        caminhos << caminho;
    }
    // Two files of the same name never overwrite each other.
    const QString outro = GravaArquivoTemporario(QStringLiteral("x.pdf"), "outro");
    // The first case already stored a file under the name x.pdf. The second must get another path,
    // and the first must still hold its own content.
    EXPECT_NE(outro, caminhos.at(0));
    QFile primeiro(caminhos.at(0));
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    EXPECT_EQ(primeiro.readAll(), QByteArray("conteudo"));
    // Unloading the module removes them all.
    RemovePastaTemporaria();
    EXPECT_FALSE(QFileInfo::exists(pasta));
}

TEST_F(ArquivoTemporarioTest, DocumentsOpenOtherFilesAreOfferedToBeSaved)
{
    const QByteArray pdf = "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
    const QByteArray png = QByteArray::fromHex("89504E470D0A1A0A0000000D49484452");
    // Later steps pick the launcher as casos[4] and the script as casos[5], so the order of this
    // table matters; new cases belong at the end.
    struct Caso { const char *nome; QByteArray conteudo; bool documento; } casos[] = {
        {"boleto.pdf", pdf, true}, {"foto.png", png, true}, {"nota.txt", "texto simples", true},
        {"nfe.xml", "<?xml version=\"1.0\"?><nfe/>", true},
        {"atalho.desktop", "[Desktop Entry]\nType=Application\nExec=sh -c 'rm -rf ~'\n", false},
        {"script.sh", "#!/bin/sh\necho oi\n", false},
        {"programa.exe", "MZ\x90\x00\x03", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(EhDocumento(QString::fromUtf8(c.nome), c.conteudo), c.documento);
    }
    // A document goes to the desktop from the private folder.
    AbreArquivoArmazenado(QStringLiteral("../boleto.pdf"), pdf);
    // The name was passed with "../" in front, yet the opened path lies in the private folder and
    // ends in plain boleto.pdf.
    ASSERT_EQ(dialogs->openedDocuments().size(), 1);
    EXPECT_TRUE(dialogs->openedDocuments().at(0).startsWith(PastaTemporaria()));
    EXPECT_TRUE(dialogs->openedDocuments().at(0).endsWith(QStringLiteral("/boleto.pdf")));
    // A launcher is never opened: it is offered to be saved where the user chooses.
    QTemporaryDir destino;
    const QString salvo = destino.path() + QStringLiteral("/atalho.desktop");
    dialogs->expectSaveFile(salvo);
    AbreArquivoArmazenado(QStringLiteral("atalho.desktop"), casos[4].conteudo);
    // Still the single PDF from before: the launcher added nothing to the opened documents.
    EXPECT_EQ(dialogs->openedDocuments().size(), 1);
    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), casos[4].conteudo);
    // Cancelling the save writes nothing.
    dialogs->expectSaveFile(std::nullopt);
    AbreArquivoArmazenado(QStringLiteral("script.sh"), casos[5].conteudo);
    // A document the desktop cannot open is reported.
    dialogs->setOpenDocumentResult(false);
    // The dialogs now report that opening failed, which must surface as a UserError. FAIL is
    // reached only if nothing was thrown, and it returns instead of throwing, so the catch below
    // does not swallow it.
    try {
        AbreArquivoArmazenado(QStringLiteral("nota.txt"), "texto");
        FAIL() << "expected an error";
    } catch (const korva::UserError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível abrir o arquivo "))) << e.message().toStdString();
    }
}
