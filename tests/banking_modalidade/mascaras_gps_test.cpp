// The modality window's taxpayer numbers typed through the configured mask of their person type,
// and its fixed list of GPS payment codes.
#include "modalidade_fixture.h"

#include "platform/ui/control_events.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"

#include <QMap>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

const char *const MascaraCnpj = "99.999.999/9999-99;0;_"; // stores the digits only
const char *const MascaraCpf = "999.999.999-99;1;_";      // stores the number as shown

// Selects the whole text first, so the digits replace the number on display instead of mixing with
// it. The punctuation comes from the mask.
void digita(korva::DBEdit *e, const QString &digitos)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, digitos);
}

} // namespace

// Each case opens the window on a fresh owner, may click a person type, types a number and saves,
// then reads the row back from the table. Rows persist between cases, so the order of the cases
// matters.
TEST_F(ModalidadeTest, TaxpayerNumberTakesTheMaskOfItsPersonType)
{
    exec(std::string("UPDATE korva.config_korva SET mascara_cnpj = '") + MascaraCnpj
         + "', mascara_cpf = '" + MascaraCpf + "'");
    // Existing Banco do Brasil credit rows: a CPF stored as digits, a CNPJ stored with its
    // punctuation (typed under a mask that kept it).
    modalidade(1, 1, "01", ", tipo_pessoa_favorecido, cnpj_cpf_favorecido", ", 'F', '12345678909'");
    // The CNPJ mask set above stores digits only, yet this punctuated value must still open as
    // 11.222.333/0001-81.
    modalidade(2, 1, "01", ", tipo_pessoa_favorecido, cnpj_cpf_favorecido",
               ", 'J', '11.222.333/0001-81'");
    struct Caso {
        int id;              // stored row, 0 for a new one
        const char *aberta;  // the number as the edit shows it on opening
        int tipo;            // person type clicked: 0 "Jurídica", 1 "Física", -1 none
        const char *mascara; // the edit's mask then
        const char *digitos; // typed
        const char *mostrado;
        const char *gravado; // stored value
        const char *tipoGravado;
    } casos[] = {
        // A new row starts as the supplier, a natural person.
        {0, "123.456.789-09", -1, MascaraCpf, "98765432100", "987.654.321-00", "987.654.321-00", "F"},
        {0, "123.456.789-09", 0, MascaraCnpj, "11222333000181", "11.222.333/0001-81",
         "11222333000181", "J"},
        {1, "123.456.789-09", 0, MascaraCnpj, "11222333000181", "11.222.333/0001-81",
         "11222333000181", "J"},
        {2, "11.222.333/0001-81", 1, MascaraCpf, "12345678909", "123.456.789-09", "123.456.789-09",
         "F"},
        // Row 2 as the case before stored it.
        {2, "123.456.789-09", 0, MascaraCnpj, "44555666000172", "44.555.666/0001-72",
         "44555666000172", "J"},
    };
    // Counted up before use, so the two new rows get ids 11 and 12, clear of stored rows 1 and 2.
    int novo = 10;
    for (const Caso &c : casos) {
        const int id = c.id ? c.id : ++novo;
        SCOPED_TRACE(id);
        // abreDono overwrites dono, so the owner of the case before must be freed first. The last
        // one is left to TearDown.
        if (dono) {
            dono->free();
            dono = nullptr;
        }
        DonoModalidade &d = abreDono();
        // The fixture's insert leaves out tipo_pessoa_favorecido, which the check at the end of
        // the case reads along with the number.
        d.Upd_Titulo_Modalidade.insertSql().setLines({
            QStringLiteral("insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,"),
            QStringLiteral("  sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade,"),
            QStringLiteral("  tipo_pessoa_favorecido, cnpj_cpf_favorecido)"),
            QStringLiteral("values (:id_titulo_pagar_modalidade, :sequencial_titulo_pagar, :valor,"),
            QStringLiteral("  :modalidade_pagamento, :codigo_banco_modalidade, :tipo_pessoa_favorecido,"),
            QStringLiteral("  :cnpj_cpf_favorecido)")});
        // The fixture's update writes neither column; with it an edited row would keep its old
        // type and number.
        d.Upd_Titulo_Modalidade.modifySql().setLines({
            QStringLiteral("update korva_fin.titulo_pagar_modalidade"),
            QStringLiteral("   set tipo_pessoa_favorecido = :tipo_pessoa_favorecido,"),
            QStringLiteral("       cnpj_cpf_favorecido = :cnpj_cpf_favorecido"),
            QStringLiteral(" where id_titulo_pagar_modalidade = :OLD_id_titulo_pagar_modalidade")});
        korva::Query &m = d.Q_Titulo_Modalidade;
        // Supplies what the insert above needs. Bank 1 and code 01 match the stored rows, so new
        // and edited cases both use the Banco do Brasil edits.
        m.afterInsert = [id](korva::DataSet &ds) {
            ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->setValue(id);
            ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(10);
            ds.fieldByName(QStringLiteral("VALOR"))->setValue(500);
            ds.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->setValue(1);
            ds.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->setValue(QStringLiteral("01"));
        };
        // Scripted before NovoRegistro or AlteraRegistro is called, because these steps run while
        // that call has the window open.
        modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
            korva::DBEdit *numero = w.paginaBancoBrasil->dbeCnpjCpfBB;
            EXPECT_FALSE(numero->isHidden());
            EXPECT_EQ(numero->displayText(), c.aberta);
            // With -1 the click is skipped, so the first case checks the mask a new row gets from
            // the supplier's own type, F.
            if (c.tipo >= 0)
                w.paginaBancoBrasil->rgTipoPessoaBB->button(c.tipo)->click();
            EXPECT_EQ(numero->editMask(), c.mascara);
            // Every edit of the payee's number follows, on every page.
            EXPECT_EQ(w.paginaSicoob->edtSicoobCnpjCpf->editMask(), c.mascara);
            EXPECT_EQ(w.paginaItau->dbeCnpjCpfItau->editMask(), c.mascara);
            digita(numero, QString::fromLatin1(c.digitos));
            EXPECT_EQ(numero->displayText(), c.mostrado);
            korva::userClick(w.B_Grava);
        });
        if (c.id) {
            // AlteraRegistro gets the whole list, so the cursor must stand on the case's row; a
            // missing row ends the test here.
            ASSERT_TRUE(m.locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), c.id));
            F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(m);
        } else {
            F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(m);
        }
        // Read from the table, so it shows that the save reached the database. The first case
        // gives "F 987.654.321-00"; a null in either column would make the whole result null.
        EXPECT_EQ(scalar("SELECT tipo_pessoa_favorecido || ' ' || cnpj_cpf_favorecido"
                         " FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = "
                         + std::to_string(id)),
                  std::string(c.tipoGravado) + " " + c.gravado);
    }
    // TearDown does not look at errors, so an exception caught by the application's handler would
    // go unnoticed without this check.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Writes the person types straight into the row's fields instead of clicking, and checks that each
// edit's mask follows its own field.
TEST_F(ModalidadeTest, PayerAndDrawerNumbersFollowTheirOwnPersonType)
{
    exec(std::string("UPDATE korva.config_korva SET mascara_cnpj = '") + MascaraCnpj
         + "', mascara_cpf = '" + MascaraCpf + "'");
    modalidade(1, 341, "01");
    DonoModalidade &d = abreDono();
    // The field changes below make the window ask on leaving, and the answer is No. TearDown fails
    // if the question never comes.
    dialogs->expectMessage(korva::MessageKind::Confirmation, "Dados alterados. Deseja gravar o registro?",
                           korva::ModalResult::No);
    modal->expect<Janela>("F_Titulo_Pagar_Detalhe_Modalidade", [&](Janela &w) {
        // The cases share one open window. The payer goes from J to F and stays F, which the check
        // after the loop relies on.
        struct Caso {
            const char *tipo; // field written
            const char *valor;
            korva::DBEdit *numero;
            const char *mascara;
        } casos[] = {
            {"TIPO_PESSOA_PAGADOR", "J", w.paginaItau->dbeCnpjPagadorItau, MascaraCnpj},
            {"TIPO_PESSOA_SACADOR", "F", w.paginaItau->dbeCnpjSacadorItau, MascaraCpf},
            {"TIPO_PESSOA_PAGADOR", "F", w.paginaItau->dbeCnpjPagadorItau, MascaraCpf},
            // No person type: no mask.
            {"TIPO_PESSOA_FAVORECIDO", "", w.paginaItau->dbeCnpjCpfItau, ""},
            {"TIPO_PESSOA_SACADOR", "", w.paginaItau->dbeCnpjSacadorItau, ""},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + "=" + c.valor);
            korva::Field *tipo = w.MainTable->fieldByName(QString::fromLatin1(c.tipo));
            // An empty value stands for no person type and clears the field, rather than writing
            // an empty text into it.
            if (*c.valor)
                tipo->setValue(QString::fromLatin1(c.valor));
            else
                tipo->clear();
            EXPECT_EQ(c.numero->editMask(), c.mascara);
        }
        // The payee's type leaves the payer's mask alone.
        EXPECT_EQ(w.paginaItau->dbeCnpjPagadorItau->editMask(), MascaraCpf);
        korva::userClick(w.B_Sair);
    });
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(d.Q_Titulo_Modalidade);
}

// Runs the window's own SQL text for the list and compares the result with a written-out table,
// code by code.
TEST_F(ModalidadeTest, GpsPaymentCodesWithTheKindOfIdentifierTheyCarry)
{
    // Code:kind, 1 DEBCAD, 2 Referência, 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP, 8 NB, 9 Número do Título
    // de Cobrança.
    const QString esperado = QStringLiteral(
        "1007:7 1104:7 1120:7 1147:7 1201:1 1406:7 1457:7 1503:7 1554:7 1600:7 1651:7 "
        "1708:7 2003:3 2011:3 2100:3 2119:3 2208:6 2216:6 2305:3 2321:6 2402:3 2429:6 "
        "2437:3 2445:3 2500:3 2607:3 2615:3 2631:3 2640:3 2682:6 2704:6 2712:6 2801:6 "
        "2810:6 2909:3 2917:3 3000:3 3107:6 3204:1 4006:1 4103:3 4200:9 4308:9 4316:3 "
        "5037:3 5045:3 5053:3 5061:3 5088:3 5096:3 5100:3 5118:3 5126:3 5134:3 6009:2 "
        "6106:2 6203:2 6300:2 6408:3 6432:6 6440:1 6459:8 6467:7 8001:2 8109:2 8133:2 "
        "8141:2 8150:2 8168:2 8176:2 8206:2 8257:2 9008:8 9016:8");
    // abreDono is not needed here: the SQL is read from the window object, which is not shown, and
    // no title or modality is opened.
    korva::createForm(dono, app.get());
    korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono, dono->DS_TituloPagar,
                          dono->DS_Titulo_Modalidade);
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setText(F_Titulo_Pagar_Detalhe_Modalidade->SQL_TipoDocUnb);
    q.open();
    // The map sorts by code, the order in which esperado is written, while the rows arrive sorted
    // by kind. A repeated code would collapse into one entry, so linhas counts the rows
    // separately.
    QMap<QString, QString> porCodigo;
    QStringList tipos;
    int linhas = 0;
    for (; !q.eof(); q.next(), ++linhas) {
        const QString codigo = q.fieldByName(QStringLiteral("Código"))->asString();
        const QString tipo = q.fieldByName(QStringLiteral("Tipo documento"))->asString();
        EXPECT_FALSE(q.fieldByName(QStringLiteral("Descrição"))->asString().trimmed().isEmpty()) << codigo.toStdString();
        porCodigo.insert(codigo, tipo);
        tipos << tipo;
    }
    EXPECT_EQ(linhas, 74);
    QStringList lidos;
    for (auto it = porCodigo.cbegin(); it != porCodigo.cend(); ++it)
        lidos << it.key() + u':' + it.value();
    EXPECT_EQ(lidos.join(u' '), esperado);
    // Ordered by the kind of identifier.
    QStringList ordenados = tipos;
    // The kinds are single digits, so sorting them as text gives the same order as sorting them as
    // numbers.
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(tipos, ordenados);
    EXPECT_EQ(porCodigo.value(QStringLiteral("1201")), "1");
    EXPECT_EQ(porCodigo.value(QStringLiteral("4200")), "9");
    EXPECT_EQ(porCodigo.value(QStringLiteral("9016")), "8");
}
