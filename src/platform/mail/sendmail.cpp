/*
 * Offers a C interface that sends one mail by SMTP and seals and opens the mail password kept in
 * storage. Enviar clears the calling thread's error text and hands over to send, which checks the
 * arguments, fills the server and message records and repeats the attempt when the connection
 * fails. A failure leaves its cause for UltimoErroEnvio, which must run on the same thread.
 * Encrypt and Decrypt share the installation key and one stored layout. The functions return 1 for
 * success and 0 for failure, and C++ exceptions from sending or encryption are stopped at the
 * exported functions.
 */
#include "sendmail.h"

#include "platform/net/smtp_client.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QString>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcMail, "korva.mail")

constexpr int MaxShortText = 255;
// Sizes of AES-256-GCM: key, nonce and authentication tag. Nonce and tag are part of each stored
// password, so another size would make those already stored unreadable.
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// Binds a stored password to its use, so a ciphertext made for anything else never decrypts.
constexpr char Purpose[] = "korva-mail-password-v1";

// A short text argument; nothing when it is longer than the library takes.
std::optional<QByteArray> shortText(const char *text)
{
    // A null pointer counts as empty text, so callers may leave out optional arguments.
    if (!text)
        return QByteArray();
    // Looks at 256 bytes at most: enough to tell a text of 255 from a longer one without running
    // on through an unterminated buffer.
    const size_t length = strnlen(text, MaxShortText + 1);
    if (length > size_t(MaxShortText))
        return std::nullopt;
    return QByteArray(text, int(length));
}

// A variable that is unset, no number, zero or negative gives the fallback, so 0 does not switch a
// timeout off.
int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The installation key from the key file; nothing when it is missing or malformed.
std::optional<QByteArray> installationKey()
{
    const QString path = qEnvironmentVariable("KORVA_MAIL_KEY_FILE");
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file holds the key as 64 hex digits; white space around them, such as a final newline,
    // is trimmed. It is read at each call, so a replaced key file applies from the next one.
    const QByteArray hex = file.read(4096).trimmed();
    const QByteArray key = QByteArray::fromHex(hex);
    if (hex.size() != KeySize * 2 || key.size() != KeySize)
        return std::nullopt;
    return key;
}

// The cause of the calling thread's last failed send.
thread_local QByteArray ultimoErro;

void falha(const QString &causa)
{
    ultimoErro = causa.toUtf8();
}

// Called before any check, so that a failure leaves the caller an empty string and not old buffer
// content.
void clearOutput(char *output)
{
    if (output)
        output[0] = '\0';
}

// Frees the context on each way out of encrypt and decrypt. The allocation can fail, so both test
// ctx before using it.
struct CipherContext
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

// Writes base64 of nonce, ciphertext and tag, in that order. The output buffer must take 255
// characters and the terminator.
int encrypt(const char *input, char *output)
{
    clearOutput(output);
    const auto plain = shortText(input);
    const auto key = installationKey();
    if (!output || !plain || !key)
        return 0;
    unsigned char nonce[NonceSize];
    // GCM must not use a nonce twice with the same key, so each call draws a new one. The same
    // password therefore gives a different text each time, and stored forms cannot be compared.
    if (RAND_bytes(nonce, NonceSize) != 1)
        return 0;
    QByteArray sealed(NonceSize + plain->size() + TagSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(sealed.data());
    std::memcpy(out, nonce, NonceSize);
    CipherContext c;
    int length = 0;
    int tail = 0;
    // The order is fixed: key and nonce, then Purpose as authenticated data (no output buffer, so
    // nothing is written), then the password, and the tag only after the final step. Purpose goes
    // in without its terminator, and decrypt must pass the same bytes.
    if (!c.ctx
        || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char *>(key->constData()), nonce)
               != 1
        || EVP_EncryptUpdate(c.ctx, nullptr, &length,
                             reinterpret_cast<const unsigned char *>(Purpose),
                             int(sizeof Purpose - 1))
               != 1
        || EVP_EncryptUpdate(c.ctx, out + NonceSize, &length,
                             reinterpret_cast<const unsigned char *>(plain->constData()),
                             int(plain->size()))
               != 1
        || EVP_EncryptFinal_ex(c.ctx, out + NonceSize + length, &tail) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, TagSize,
                               out + NonceSize + plain->size())
               != 1)
        return 0;
    // Base64 turns 3 bytes into 4 characters, so 255 characters hold 189 bytes. Less 28 for nonce
    // and tag, the longest password is 161 bytes.
    const QByteArray text = sealed.toBase64();
    // A password too long for the stored form is refused rather than cut.
    if (text.size() > MaxShortText)
        return 0;
    // The extra byte copies the terminator that QByteArray keeps after its data.
    std::memcpy(output, text.constData(), size_t(text.size()) + 1);
    return 1;
}

int decrypt(const char *input, char *output)
{
    clearOutput(output);
    const auto text = shortText(input);
    const auto key = installationKey();
    if (!output || !text || !key)
        return 0;
    const auto decoded = QByteArray::fromBase64Encoding(*text, QByteArray::AbortOnBase64DecodingErrors);
    // An empty password still has its nonce and tag, so 28 bytes is the least a stored form can
    // have; a smaller size would make plainSize negative.
    if (!decoded || decoded.decoded.size() < NonceSize + TagSize)
        return 0;
    const QByteArray &sealed = decoded.decoded;
    const int plainSize = int(sealed.size()) - NonceSize - TagSize;
    const auto *in = reinterpret_cast<const unsigned char *>(sealed.constData());
    QByteArray plain(plainSize, '\0');
    auto *out = reinterpret_cast<unsigned char *>(plain.data());
    QByteArray tag = sealed.right(TagSize);
    CipherContext c;
    int length = 0;
    int tail = 0;
    // The tag is set before the final step, which compares it. A wrong key, a changed text or
    // another Purpose fails there, and `plain` is not copied out until that step has passed.
    if (!c.ctx
        || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char *>(key->constData()), in)
               != 1
        || EVP_DecryptUpdate(c.ctx, nullptr, &length,
                             reinterpret_cast<const unsigned char *>(Purpose),
                             int(sizeof Purpose - 1))
               != 1
        || EVP_DecryptUpdate(c.ctx, out, &length, in + NonceSize, plainSize) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(c.ctx, out + length, &tail) != 1)
        return 0;
    // A zero byte would end the C string early and hand back a shortened password.
    if (plain.size() > MaxShortText || plain.contains('\0'))
        return 0;
    std::memcpy(output, plain.constData(), size_t(plain.size()) + 1);
    return 1;
}

// The body has no length limit, unlike the short texts, so it must end with a zero unit.
QString utf16Body(const char16_t *body)
{
    if (!body)
        return {};
    size_t length = 0;
    while (body[length] != u'\0')
        ++length;
    return QString::fromUtf16(body, qsizetype(length));
}

// Returns 1 once an attempt succeeds. Too long a text or a bad attempt count is refused before any
// connection, with the cause logged and recorded.
int send(const char *hostSmtp, int portaSmtp, const char *usuarioSmtp, const char *senhaSmtp,
         const char *remetente, const char *nomeRemetente, const char *destinatario,
         const char *assunto, const char *anexo, const char16_t *corpo, int autenticar,
         int seguro, const char *tipoCorpo, int confirmacaoLeitura, int tentativas)
{
    const auto host = shortText(hostSmtp);
    const auto user = shortText(usuarioSmtp);
    const auto password = shortText(senhaSmtp);
    const auto from = shortText(remetente);
    const auto fromName = shortText(nomeRemetente);
    const auto to = shortText(destinatario);
    const auto subject = shortText(assunto);
    const auto attachment = shortText(anexo);
    const auto bodyType = shortText(tipoCorpo);
    if (!host || !user || !password || !from || !fromName || !to || !subject || !attachment
        || !bodyType) {
        qCWarning(lcMail) << "a text argument is longer than 255 bytes; nothing was sent";
        falha(QStringLiteral("a text argument is longer than 255 bytes; nothing was sent"));
        return 0;
    }
    korva::SmtpServer server;
    server.host = QString::fromUtf8(*host);
    server.port = portaSmtp;
    // The flags are on only for exactly 1; another nonzero number counts as off.
    server.secure = seguro == 1;
    server.authenticate = autenticar == 1;
    server.user = QString::fromUtf8(*user);
    server.password = QString::fromUtf8(*password);
    server.caFile = qEnvironmentVariable("KORVA_MAIL_CA_FILE");
    server.connectTimeoutMs = setting("KORVA_MAIL_CONNECT_TIMEOUT_MS", 10'000);
    server.totalTimeoutMs = setting("KORVA_MAIL_TIMEOUT_MS", 60'000);

    korva::SmtpMessage message;
    message.from = QString::fromUtf8(*from);
    message.fromName = QString::fromUtf8(*fromName);
    message.to = QString::fromUtf8(*to);
    message.subject = QString::fromUtf8(*subject);
    message.body = utf16Body(corpo);
    message.bodyType = bodyType->isEmpty() ? QByteArray("text/plain") : *bodyType;
    message.attachmentPath = QString::fromUtf8(*attachment);
    message.requestReadReceipt = confirmacaoLeitura == 1;

    if (tentativas < 0 || tentativas > 5) {
        qCWarning(lcMail) << "attempts out of range:" << tentativas;
        falha(QStringLiteral("attempts out of range: %1").arg(tentativas));
        return 0;
    }
    // 0 is allowed and means one attempt, the same as 1.
    const int attempts = std::max(1, tentativas);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        try {
            korva::sendSmtp(server, message);
            return 1;
        } catch (const korva::SmtpError &e) {
            // The sender's message names the server and the failure, never the password.
            qCWarning(lcMail).noquote() << e.what();
            // Each failure replaces the one before, so the last cause remains. A later success
            // does not clear it, so the text has meaning only after a result of 0.
            falha(QString::fromUtf8(e.what()));
            // Only a failure of the connection is worth another try.
            const auto kind = e.kind();
            // Refused and Timeout go round again at once, without a pause, until the attempts run
            // out. Another kind ends the send here.
            if (kind != korva::SmtpErrorKind::Refused && kind != korva::SmtpErrorKind::Timeout)
                return 0;
        }
    }
    return 0;
}

} // namespace

extern "C" {

// The first four parameters are not used, but they hold their places in the argument list that
// callers pass.
KORVA_MAIL_API int Enviar(const char *, int, const char *, const char *,
                          const char *hostSmtp, int portaSmtp, const char *usuarioSmtp,
                          const char *senhaSmtp, const char *remetente, const char *nomeRemetente,
                          const char *destinatario, const char *assunto, const char *anexo,
                          const char16_t *corpo, int autenticar, int seguro,
                          const char *tipoCorpo, int confirmacaoLeitura, int tentativas)
{
    // Cleared first, so that an earlier failure on this thread is not reported for this send.
    ultimoErro.clear();
    try {
        return send(hostSmtp, portaSmtp, usuarioSmtp, senhaSmtp, remetente, nomeRemetente,
                    destinatario, assunto, anexo, corpo, autenticar, seguro, tipoCorpo,
                    confirmacaoLeitura, tentativas);
    } catch (const std::exception &e) {
        falha(QString::fromUtf8(e.what()));
        return 0;
    } catch (...) {
        falha(QStringLiteral("unknown failure"));
        return 0;
    }
}

// Copies the cause without clearing it, so a second call gives the same text. Returns 0 when there
// is none, with an empty string in the buffer.
KORVA_MAIL_API int UltimoErroEnvio(char *saida)
{
    if (!saida)
        return 0;
    // Cut at a character boundary so the text stays valid UTF-8.
    QByteArray texto = ultimoErro;
    // Removes a last byte, then continuation bytes (10xxxxxx), then the lead byte left without
    // them. With room for two bytes, "aé" (three bytes) loses the second half of "é", then its
    // lead byte, and "a" remains.
    while (texto.size() > KORVA_MAIL_SHORT_TEXT_BUFFER - 1) {
        texto.chop(1);
        while (!texto.isEmpty() && (uchar(texto.back()) & 0xC0) == 0x80)
            texto.chop(1);
        if (!texto.isEmpty() && uchar(texto.back()) >= 0xC0)
            texto.chop(1);
    }
    std::memcpy(saida, texto.constData(), size_t(texto.size()));
    saida[texto.size()] = '\0';
    return texto.isEmpty() ? 0 : 1;
}

KORVA_MAIL_API int Encrypt(const char *entrada, char *saida)
{
    try {
        return encrypt(entrada, saida);
    } catch (...) {
        clearOutput(saida);
        return 0;
    }
}

// 0 stands alike for a missing key, malformed text and a failed tag check; nothing is recorded for
// UltimoErroEnvio.
KORVA_MAIL_API int Decrypt(const char *entrada, char *saida)
{
    try {
        return decrypt(entrada, saida);
    } catch (...) {
        clearOutput(saida);
        return 0;
    }
}

} // extern "C"
