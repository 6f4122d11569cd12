// The HTTP client over TLS against an HTTPS fake whose self-signed certificate the test makes:
// trusted only when its authority is given, and never when the name does not match.
#include "fake_partner.h"

#include "platform/net/http_client.h"

#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A self-signed certificate for the given subject alternative names, as PEM files.
bool makeCertificate(const std::string &certFile, const std::string &keyFile, const char *names)
{
    EVP_PKEY *key = EVP_RSA_gen(2048);
    X509 *cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("parceiro"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *alt = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, names);
    X509_add_ext(cert, alt, -1);
    X509_EXTENSION_free(alt);
    X509_EXTENSION *ca = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, "CA:TRUE");
    X509_add_ext(cert, ca, -1);
    X509_EXTENSION_free(ca);
    const bool signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE *c = std::fopen(certFile.c_str(), "w");
    FILE *k = std::fopen(keyFile.c_str(), "w");
    const bool written = c && k && PEM_write_X509(c, cert)
                         && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (c)
        std::fclose(c);
    if (k)
        std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
    return signedOk && written;
}

TEST(HttpsClient, VerifiesThePeerAgainstTheGivenAuthorityAndItsName)
{
    QTemporaryDir dir;
    const std::string certFile = dir.filePath("parceiro.pem").toStdString();
    const std::string keyFile = dir.filePath("parceiro.key").toStdString();
    ASSERT_TRUE(makeCertificate(certFile, keyFile, "IP:127.0.0.1"));
    httplib::SSLServer server(certFile.c_str(), keyFile.c_str());
    ASSERT_TRUE(server.is_valid());
    korva::test::FakePartner partner(&server);
    const QString url = QString("https://127.0.0.1:%1/api").arg(partner.port());

    {
        korva::HttpClient client;
        client.setCaFile(QString::fromStdString(certFile));
        client.setBasicAuth("parceiro", "segredo");
        const auto response = client.post(url, "{}");
        EXPECT_EQ(response.status, 200);
        ASSERT_EQ(partner.requests().size(), 1u);
        EXPECT_EQ(partner.requests()[0].header("Authorization"), "Basic cGFyY2Vpcm86c2VncmVkbw==");
    }
    {
        // Not trusted without its authority.
        korva::HttpClient client;
        client.setTimeouts(2000, 3000);
        try {
            client.post(url, "{}");
            ADD_FAILURE() << "an untrusted certificate was accepted";
        } catch (const korva::HttpError &e) {
            EXPECT_EQ(e.kind(), korva::HttpErrorKind::Tls) << e.what();
        }
    }
    EXPECT_EQ(partner.requests().size(), 1u);

    // A trusted certificate that names another host.
    const std::string otherCert = dir.filePath("outro.pem").toStdString();
    const std::string otherKey = dir.filePath("outro.key").toStdString();
    ASSERT_TRUE(makeCertificate(otherCert, otherKey, "DNS:parceiro.test"));
    httplib::SSLServer otherServer(otherCert.c_str(), otherKey.c_str());
    korva::test::FakePartner other(&otherServer);
    korva::HttpClient client;
    client.setCaFile(QString::fromStdString(otherCert));
    try {
        client.post(QString("https://127.0.0.1:%1/api").arg(other.port()), "{}");
        ADD_FAILURE() << "a certificate for another name was accepted";
    } catch (const korva::HttpError &e) {
        EXPECT_EQ(e.kind(), korva::HttpErrorKind::Tls) << e.what();
    }
    EXPECT_TRUE(other.requests().empty());
}

} // namespace
