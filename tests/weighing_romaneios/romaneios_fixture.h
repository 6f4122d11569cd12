/*
 * Fills the database with lots whose weights, discounts and slaughter sequences are fixed, so that
 * tests can compare printed slips to the character. A test reaches a slip in two ways: as the
 * bytes of the written file, or as the positioned writes that the printer object keeps after the
 * job. For a golden comparison the bytes go through the masking step first, because the date and
 * the database user differ from run to run. The row set-up and the masking work on the inherited
 * database connection, while the two static helpers need only what is passed to them.
 */
#pragma once

#include "romaneio_fixture.h"

#include "support/test_database.h"

#include "weighing/romaneio_acerto.h"
#include "weighing/romaneio_desconto.h"
#include "weighing/romaneio_pesagens.h"

#include <QDir>
#include <QTemporaryDir>

// Besides the lots of RomaneioTest (order 9100), order 9200 of another rancher, property and
// city, with an assessor, and three lots:
// - 9210, seven carcasses: weight classes and qualities 'NORMAL', 'REGULAR' and 'FRACO',
//   typifications condemned with a discount ('TF', 'CONSERVA') and one condemned without,
//   discounts of 0 %, 2 % and none, a carcass without slaughter record, and two carcasses of
//   one species and class that differ only in their discount;
// - 9220, 150 carcasses (two pages of the weighing report), some condemned with a discount;
// - 9230, 60 carcasses in slaughter sequence (two pages of the discounted slips).
class RomaneiosTest : public RomaneioTest
{
protected:
    // The expected values in the tests follow from these rows. In lot 9210, carcasses 92001 and
    // 92007 both weigh 100.00 + 101.00 kg and share species, class, quality and typification; with
    // discounts of 2 and 0 they must form two summary groups. Carcass 92005 gets no row in
    // registro_abate, which gives the slip line with sequence 000. A changed weight, discount or
    // sequence here also changes golden files and literal expectations.
    void SetUp() override
    {
        // Runs first because the script below refers to species, weighing classes and a
        // destination numbered from 9001 that it does not insert itself.
        RomaneioTest::SetUp();
        // The generated lots are computed from n, so they are identical on every run. In lot 9220,
        // multiples of 25 take typification 9202 (six carcasses) and multiples of 31 take 9203
        // (four); no n up to 150 is both. In lot 9230, carcass 94000 + n has sequence 61 - n:
        // 94060 comes first and 94001 last, so a slip ordered by id instead of sequence would
        // show. For n = 1 its halves weigh 120 + 13 + 0.35 = 133.35 and 119 + 17 + 0.45 = 136.45
        // kg, with a discount of 1.5.
        exec(R"(
            INSERT INTO korva_pec.parametros (codigo_empresa) VALUES (901) ON CONFLICT DO NOTHING;
            INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome)
                VALUES (9002, 9002, 'Carlos Mendes Assessoria'),
                       (9003, 9003, 'Maria das Dores Agropecuária');
            INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf)
                VALUES (9002, 'São Gabriel do Oeste do Mato Grosso do Sul', 'MS');
            INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79490000', 9002);
            INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao,
                id_entidade_proprietario, cep)
                VALUES (9002, 'Fazenda Santa Luzia do Rio Negro e Anexos', 9003, '79490000');
            INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
                VALUES (9201, 'NORMAL'), (9202, 'REGULAR'), (9203, 'FRACO');
            INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla,
                condenacao, desconto)
                VALUES (9201, 'NORMAL', 'NO', 0, NULL), (9202, 'TF', 'TF', 1, 10),
                       (9203, 'CONSERVA', 'CO', 1, 20), (9204, 'DESCLASSIFICADO', 'DE', 1, 0);
            INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,
                id_propriedade_rural, id_entidade_proprietario, id_entidade_acessor, data_abate,
                id_destino_abate)
                VALUES (9200, 901, 9002, 9003, 9002, '2026-12-11', 9001);
            -- The slip's rancher and property come from the receiving (no settlement yet).
            INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado,
                codigo_empresa, id_propriedade_rural, id_entidade_proprietario)
                VALUES (9200, 9200, 901, 9002, 9003);
            INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote,
                sequencia, data, data_inicio, data_fim)
                VALUES (9210, 9200, 5, 1, '2026-12-11', '2026-12-11 06:30', '2026-12-11 09:15'),
                       (9220, 9200, 6, 2, '2026-12-11', '2026-12-11 10:00', NULL),
                       (9230, 9200, 7, 3, '2026-12-11', NULL, NULL);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                codigo_empresa, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
                id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado,
                percentual_desconto_peso)
                VALUES (92001, 9210, 901, 9001, 1, 2, 100.00, 101.00, 9001, 9201, 9201, 2),
                       (92002, 9210, 901, 9001, 3, 4, 140.50, 139.50, 9002, 9201, 9201, 0),
                       (92003, 9210, 901, 9001, 5, 6, 120.30, 119.70, 9001, 9202, 9204, 2),
                       (92004, 9210, 901, 9002, 7, 8, 95.25, 96.75, 9001, 9203, 9201, NULL),
                       (92005, 9210, 901, 9001, 9, 10, 150.00, 149.00, 9002, 9201, 9202, 0),
                       (92006, 9210, 901, 9002, 11, 12, 88.80, 90.20, 9001, 9201, 9203, 2),
                       (92007, 9210, 901, 9001, 13, 14, 100.00, 101.00, 9001, 9201, 9201, 0);
            INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
                sequencia, sequencia_abate, id_carcaca_pesagem)
                VALUES (92001, 9210, '2026-12-11 07:00', 3, 3, 92001),
                       (92002, 9210, '2026-12-11 07:01', 1, 1, 92002),
                       (92003, 9210, '2026-12-11 07:02', 2, 2, 92003),
                       (92004, 9210, '2026-12-11 07:03', 4, 4, 92004),
                       (92006, 9210, '2026-12-11 07:05', 5, 5, 92006),
                       (92007, 9210, '2026-12-11 07:06', 6, 6, 92007);
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                codigo_empresa, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
                id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado,
                percentual_desconto_peso)
                SELECT 93000 + n, 9220, 901, 9001 + n % 2, 2 * n - 1, 2 * n,
                       110 + (n * 37) % 41 + 0.25 * (n % 4), 111 + (n * 29) % 43 + 0.5 * (n % 2),
                       9001 + n % 2, 9201 + n % 3,
                       CASE WHEN n % 25 = 0 THEN 9202 WHEN n % 31 = 0 THEN 9203 ELSE 9201 END,
                       n % 3
                FROM generate_series(1, 150) n;
            INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate,
                codigo_empresa, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
                id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado,
                percentual_desconto_peso)
                SELECT 94000 + n, 9230, 901, 9001 + n % 2, 2 * n - 1, 2 * n,
                       120 + (n * 13) % 30 + 0.35 * (n % 3), 119 + (n * 17) % 31 + 0.45 * (n % 2),
                       9001 + n % 2, 9201, 9201 + (n % 7 = 0)::int, 1.5 * (n % 3)
                FROM generate_series(1, 60) n;
            INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, data_registro,
                sequencia, sequencia_abate, id_carcaca_pesagem)
                SELECT 94000 + n, 9230, '2026-12-11 11:00', 61 - n, 61 - n, 94000 + n
                FROM generate_series(1, 60) n;
        )");
    }

    // The texts that change with the day and the connection's user: the printing date and the
    // database user of the discounted slips' header.
    QByteArray semDataNemUsuario(QByteArray bytes)
    {
        // The day comes from the database session, not from the test process, whose clock or time
        // zone may differ.
        const std::string hoje = korva::test::scalar(conn.get(),
                                                     "SELECT to_char(current_date, 'DD/MM/YYYY')");
        // session_user stays the login user even after a SET ROLE, unlike current_user.
        const std::string usuario = korva::test::scalar(conn.get(),
                                                        "SELECT trim(upper(session_user))");
        // The label is part of the search, so the same date elsewhere, such as a slaughter date,
        // stays visible to the comparison. Every occurrence is replaced, which covers the header
        // repeated on a second page.
        bytes.replace(QByteArray("IMPRESSO EM: ") + QByteArray::fromStdString(hoje),
                      QByteArray("IMPRESSO EM: dd/mm/aaaa"));
        // The mask may differ in length from the user name, so golden files must hold the masked
        // form and columns after it may shift.
        bytes.replace(QByteArray("USUARIO....: ") + QByteArray::fromStdString(usuario),
                      QByteArray("USUARIO....: <usuario>"));
        return bytes;
    }

    // Runs a routine that writes a file and returns the file's bytes ("" when none was written).
    template <typename Rotina>
    static QByteArray arquivo(Rotina rotina)
    {
        // A new directory for each call means that a file found afterwards was written by this
        // routine. It is deleted on return, also when the routine throws, so the name must not be
        // used later.
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("romaneio.txt"));
        rotina(nome);
        // Declared after the directory, so it is closed before the directory is removed.
        QFile f(nome);
        // An empty file and a missing one give the same result; a test that must tell them apart
        // has to check for the file itself.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Opened without text mode, so line endings arrive exactly as written.
        return f.readAll();
    }

    // The writes of a composed job at a page (0-based), line and column.
    static QString escrito(const korva::TextPrinter &rd, int pagina, int linha, int coluna)
    {
        for (const auto &e : rd.escritas()) {
            if (e.pagina == pagina && e.linha == linha && e.coluna == coluna)
                return e.texto;
        }
        // A visible marker instead of an empty string, so a missing write differs from a write of
        // empty text and is readable in the failure message.
        return QStringLiteral("<nothing>");
    }
};
