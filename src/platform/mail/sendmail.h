#pragma once

// The suite's mail library: a shared library of its own with its C functions.
//
// Short texts are UTF-8 byte strings of at most 255 bytes (a longer one is refused, never cut);
// a null pointer reads as empty. Output buffers of Encrypt and Decrypt hold at least
// KORVA_MAIL_SHORT_TEXT_BUFFER bytes. No function lets an exception out: a failure is a result
// other than 1.
//
// Settings (environment):
//   KORVA_MAIL_KEY_FILE            the installation key for the stored passwords: a file holding
//                                  32 bytes as 64 hexadecimal digits
//   KORVA_MAIL_CA_FILE             extra certificate authorities (PEM) trusted for the server
//   KORVA_MAIL_CONNECT_TIMEOUT_MS  connect time-out (default 10 000)
//   KORVA_MAIL_TIMEOUT_MS          time-out of the whole conversation (default 60 000)

#include <uchar.h>

#if defined(KORVA_MAIL_BUILDING)
#define KORVA_MAIL_API __attribute__((visibility("default")))
#else
#define KORVA_MAIL_API
#endif

#define KORVA_MAIL_SHORT_TEXT_BUFFER 256

#ifdef __cplusplus
extern "C" {
#endif

// Sends one message with one attachment. Returns 1 only when the server accepted it.
//  1-4   POP3 host, port, user, password: accepted and unused (no POP3 log-in before sending)
//  5-9   SMTP host, port, user, password, sender address
//  10    sender's display name (empty: the bare address)
//  11    recipient address
//  12    subject
//  13    path of the file to attach; the recipient sees its file name
//  14    body, null-terminated UTF-16
//  15    1: log in to the SMTP server with 7 and 8
//  16    1: TLS required (implicit on port 465, STARTTLS elsewhere); 0: STARTTLS when offered.
//        Certificates and host names are always verified.
//  17    body type: "text/plain" or "text/html"
//  18    1: ask the recipient's program for a read receipt
//  19    attempts: how many times a failed send is tried (1 to 5; 0 counts as 1)
KORVA_MAIL_API int Enviar(const char *hostPop3, int portaPop3, const char *usuarioPop3,
                          const char *senhaPop3, const char *hostSmtp, int portaSmtp,
                          const char *usuarioSmtp, const char *senhaSmtp, const char *remetente,
                          const char *nomeRemetente, const char *destinatario,
                          const char *assunto, const char *anexo, const char16_t *corpo,
                          int autenticar, int seguro, const char *tipoCorpo,
                          int confirmacaoLeitura, int tentativas);

// Why the calling thread's last Enviar failed: the server's answer, or the connection, TLS or
// argument error, as text of at most 255 bytes (never a password); empty after a success.
// Returns 1 when there is a cause, otherwise 0. The output holds at least
// KORVA_MAIL_SHORT_TEXT_BUFFER bytes.
KORVA_MAIL_API int UltimoErroEnvio(char *saida);

// Encrypts a password for storing (authenticated encryption under the installation key, as
// base64 text within 255 bytes). Returns 1 when done; otherwise 0 and an empty output.
KORVA_MAIL_API int Encrypt(const char *entrada, char *saida);

// The reverse of Encrypt. A text made under another key or changed in any way gives 0 and an
// empty output, as does a missing key.
KORVA_MAIL_API int Decrypt(const char *entrada, char *saida);

#ifdef __cplusplus
}
#endif
