// Collection pages (utility bills and taxes): a barcode typed and left fills the four blocks, the
// linha digitável, the value and the due date; blocks typed one by one are checked as they are
// left, and the fourth rebuilds the barcode.
#include "boleto_janela_fixture.h"

#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"

#include <QRadioButton>

namespace {

// A utility bill of 24,61 whose free field holds no date.
const QString conta = QStringLiteral("84610000000246100291100054603390069589506108");
// The barcode of conta cut into four runs of 11 digits, each followed by its own check digit. For
// 84610000000 the modulo 10 sum is 7 + 4 + 3 + 1 = 15, which needs 5 to reach 20, hence
// 846100000005.
const QStringList blocosConta = {QStringLiteral("846100000005"), QStringLiteral("246100291102"),
                                 QStringLiteral("005460339004"), QStringLiteral("695895061080")};
// A city tax of 123,45 due on 28/12/2026.
const QString taxa = QStringLiteral("81680000001234500012026122812345678901234567");

// Gives the widgets of different bank pages common names, so that one test body can drive any of
// them. The pointers refer to widgets of the window currently open, so the tests fetch a new
// Pagina after each abre.
struct Pagina
{
    int banco;
    QLineEdit *codigoBarra;
    std::array<QLineEdit *, 4> blocos;
    QLineEdit *vencimento;
    korva::DBRadioGroup *tipo;
};

} // namespace

class ArrecadacaoJanelaTest : public BoletoJanelaTest
{
protected:
    // Call it after abre, since it reads the pages of the open window. Banks other than 41 and 33
    // fall through to the Bradesco CNAB 240 page, so a further bank needs a branch of its own.
    Pagina pagina(int banco)
    {
        if (banco == 41)
            return {41, w->paginaBanrisul->EdtCodBarraBanrisulCtaTriComCodigoBarra,
                    {w->paginaBanrisul->EdtLinDig1BanrisulCtaTriComCodigoBarra, w->paginaBanrisul->edtLinDig2BanrisulCtaTriComCodigoBarra,
                     w->paginaBanrisul->edtLinDig3BanrisulCtaTriComCodigoBarra, w->paginaBanrisul->edtLinDig4BanrisulCtaTriComCodigoBarra},
                    w->paginaBanrisul->edtDataVencimentoBanrisulCtaTriComCodigoBarra, w->paginaBanrisul->RdGTipoLayoutTributosBanrisul};
        if (banco == 33)
            return {33, w->paginaSantander->edtCodBarraSantanderCtaTriComCodigoBarra,
                    {w->paginaSantander->edtLinDig1SantanderCtaTriComCodigoBarra, w->paginaSantander->edtLinDig2SantanderCtaTriComCodigoBarra,
                     w->paginaSantander->edtLinDig3SantanderCtaTriComCodigoBarra, w->paginaSantander->edtLinDig4SantanderCtaTriComCodigoBarra},
                    w->paginaSantander->edtDataVencimentoSantanderCtaTriComCodigoBarra,
                    w->paginaSantander->rgTipoLayoutSantanderCtaTriComCodigoBarra};
        return {237, w->paginaBradescoCnab240->edtCodBarraBradescoCtaTriComCodigoBarra,
                {w->paginaBradescoCnab240->edtLinDig1BradescoCtaTriComCodigoBarra, w->paginaBradescoCnab240->edtLinDig2BradescoCtaTriComCodigoBarra,
                 w->paginaBradescoCnab240->edtLinDig3BradescoCtaTriComCodigoBarra, w->paginaBradescoCnab240->edtLinDig4BradescoCtaTriComCodigoBarra},
                w->paginaBradescoCnab240->edtDataVencimentoCtaTriComCodigoBarra, w->paginaBradescoCnab240->rgTipoLayoutBradescoCtaTriComCodigoBarra};
    }

    // Reads the blocks from the row's columns rather than from the edits, so that the tests can
    // compare the two.
    QStringList blocosDaLinha()
    {
        return {campo("LINHA_DIGITAVEL_BLOCO1"), campo("LINHA_DIGITAVEL_BLOCO2"),
                campo("LINHA_DIGITAVEL_BLOCO3"), campo("LINHA_DIGITAVEL_BLOCO4")};
    }
};

// The barcode holds the value in cents in digits 5-15: 00000012345 is 123,45. In taxa, digits
// 20-27 are 20261228, the due date; in conta the same digits are 11000546, whose day 46 makes no
// date. A due date equal to the issue date is accepted; one before it is ignored without a
// message, and the value is still written.
TEST_F(ArrecadacaoJanelaTest, CollectionBarcodeFillsBlocksValueAndDueDateWhenNotBeforeTheIssue)
{
    struct Caso
    {
        int banco;
        QString codigo;
        QDate emissao;
        double valor;
        QDate vencimento; // the row's due date afterwards
        // True when the due date came from the barcode; its edit is then read-only.
        bool vencimentoLido;
    };
    // Differs from the 28th held in taxa, so a due date left alone can be told from one that was
    // read.
    const QDate anterior(2026, 12, 20); // a due date the row held before
    const Caso casos[] = {
        {237, taxa, QDate(2026, 12, 17), 123.45, QDate(2026, 12, 28), true},
        {237, taxa, QDate(2026, 12, 28), 123.45, QDate(2026, 12, 28), true},
        {237, taxa, QDate(2026, 12, 29), 123.45, anterior, false},
        {237, conta, QDate(2026, 12, 17), 24.61, anterior, false},
        {33, conta, QDate(2026, 12, 17), 24.61, anterior, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        SCOPED_TRACE(c.emissao.toString(Qt::ISODate).toStdString());
        // Puts the earlier due date into the row and passes the case's issue date, against which
        // the one in the barcode is judged.
        abre(c.banco, QStringLiteral("11"), [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO"))->setValue(QDateTime(anterior, QTime(0, 0)));
        }, c.emissao);
        const Pagina p = pagina(c.banco);
        digita(p.codigoBarra, c.codigo);
        // Moving the focus away is what sets off the reading of the barcode; typing alone does not
        // complete the step.
        sai(p.tipo->button(0));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), c.codigo);
        QStringList esperados;
        for (int i = 0; i < 44; i += 11)
            esperados << c.codigo.mid(i, 11);
        const QStringList blocos = blocosDaLinha();
        for (int i = 0; i < 4; ++i) {
            // Only the 11 barcode digits are compared here, because the twelfth is a check digit
            // computed by the page. The full blocks are compared below for conta.
            EXPECT_EQ(blocos[i].left(11), esperados[i]);
            EXPECT_EQ(p.blocos[size_t(i)]->text(), blocos[i]);
        }
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), blocos.join(QString()));
        EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR"))->asFloat(), c.valor);
        // The Santander page writes the document value as well.
        EXPECT_EQ(nulo("VALOR_DOCUMENTO"), c.banco != 33);
        EXPECT_EQ(m().fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO"))->asDateTime().date(), c.vencimento);
        // Without a date from the barcode the edit stays open for typing.
        EXPECT_EQ(p.vencimento->isReadOnly(), c.vencimentoLido);
        if (c.codigo == conta && c.banco == 237) {
            EXPECT_EQ(blocos, blocosConta);
        }
        // Among the Bradesco cases this issue date occurs once with each barcode, so each picture
        // name is used once.
        if (c.banco == 237 && c.emissao == QDate(2026, 12, 17))
            retrato(c.codigo == conta ? QStringLiteral("arrecadacao_bradesco_conta")
                                      : QStringLiteral("arrecadacao_bradesco_taxa_com_vencimento"));
        fecha();
    }
}

// The first code has its last digit changed from 8 to 9, so only the check digit fails. The second
// starts with 7 instead of the 8 that marks a collection barcode, and is reported as invalid
// although its check digit no longer fits either. The third is one digit short.
TEST_F(ArrecadacaoJanelaTest, RefusedCollectionBarcodeWritesNothing)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("84610000000246100291100054603390069589506109"),
         QStringLiteral("Atenção! Dígito Verificador não confere!")},
        {QStringLiteral("74610000000246100291100054603390069589506108"),
         QStringLiteral("Atenção! Código de Barra de arrecadação inválido!")},
        {conta.left(43), QStringLiteral("Atenção! Código de Barra de arrecadação inválido!")},
    };
    for (const auto &[codigo, mensagem] : casos) {
        SCOPED_TRACE(codigo.toStdString());
        abre(237, QStringLiteral("11"));
        const Pagina p = pagina(237);
        // Registered before the focus moves, because the message comes up while the edit is being
        // left; the pending count of 0 afterwards shows that it did.
        dialogs->expectMessage(korva::MessageKind::Error, mensagem);
        digita(p.codigoBarra, codigo);
        sai(p.tipo->button(0));
        EXPECT_EQ(dialogs->pendingCount(), 0);
        EXPECT_EQ(w->activeControl(), p.codigoBarra);
        EXPECT_TRUE(nulo("LINHA_DIGITAVEL_BOLETO"));
        EXPECT_TRUE(nulo("LINHA_DIGITAVEL_BLOCO1"));
        // The value the row had on opening, not the 24,61 in the barcode.
        EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR"))->asFloat(), 1000.0);
        fecha();
    }
}

// Bradesco and Banrisul give the same messages but send the focus to different edits, so the
// scenarios run on both pages. Each scenario opens a window of its own, so that blocks typed in
// one do not affect the next.
TEST_F(ArrecadacaoJanelaTest, BlocksCheckedAsLeftWithEachPagesFocusAndTheFourthRebuildsTheBarcode)
{
    const QString tamanho = QStringLiteral(
        "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString primeiro = QStringLiteral(
        "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const QString digito = QStringLiteral("Atenção! Dígito Verificardo não confere!");
    for (int banco : {237, 41}) {
        SCOPED_TRACE(banco);
        // Opens the page ready for typing blocks and returns its widgets. The caller must assign
        // the result to p again, since the earlier pointers belong to the window closed by fecha.
        auto abrePagina = [&] {
            abre(banco, QStringLiteral("11"));
            const Pagina p = pagina(banco);
            mostra(p.codigoBarra);
            p.tipo->button(1)->click(); // "Linha Digitável": the blocks are typed
            EXPECT_TRUE(p.codigoBarra->isReadOnly());
            EXPECT_FALSE(p.blocos[0]->isReadOnly());
            return p;
        };

        // A short block: back to it.
        Pagina p = abrePagina();
        dialogs->expectMessage(korva::MessageKind::Warning, tamanho);
        // Eleven digits: the block without its check digit.
        digita(p.blocos[0], blocosConta[0].left(11));
        sai(p.blocos[1]);
        EXPECT_EQ(w->activeControl(), p.blocos[0]);
        fecha();

        // Block 2 before block 1: Bradesco goes back to the block, Banrisul to the barcode.
        p = abrePagina();
        dialogs->expectMessage(korva::MessageKind::Warning, primeiro);
        digita(p.blocos[1], blocosConta[1]);
        sai(p.blocos[2]);
        EXPECT_EQ(w->activeControl(), banco == 237 ? p.blocos[1] : p.codigoBarra);
        fecha();

        // A wrong block digit: Bradesco goes back to the block, Banrisul to block 1.
        p = abrePagina();
        // Block 1 has to be right and left first; otherwise leaving block 2 would bring the
        // warning about block 1 instead of the check digit error.
        digita(p.blocos[0], blocosConta[0]);
        sai(p.blocos[1]);
        dialogs->expectMessage(korva::MessageKind::Error, digito);
        // The right check digit for 24610029110 is 2, so 3 keeps the length at 12 and fails on the
        // digit alone.
        digita(p.blocos[1], blocosConta[1].left(11) + u'3');
        sai(p.blocos[2]);
        EXPECT_EQ(w->activeControl(), banco == 237 ? p.blocos[1] : p.blocos[0]);
        fecha();

        // Three blocks leave the barcode alone; the fourth rebuilds it and refills the blocks.
        p = abrePagina();
        for (int i = 0; i < 3; ++i) {
            digita(p.blocos[size_t(i)], blocosConta[i]);
            // Leaving a block means entering the next one, so the loop ends with the focus in the
            // fourth, which is typed after it.
            sai(p.blocos[size_t(i) + 1]);
        }
        EXPECT_TRUE(nulo("CODIGO_BARRA_BOLETO"));
        digita(p.blocos[3], blocosConta[3]);
        // Leaving the fourth block drops the twelfth digit of each one and joins the four runs of
        // 11 into the 44 digits of conta. The value then follows from the rebuilt barcode, just as
        // if it had been typed.
        sai(p.tipo->button(1));
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO"), conta);
        EXPECT_EQ(p.codigoBarra->text(), conta);
        EXPECT_EQ(blocosDaLinha(), blocosConta);
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO"), blocosConta.join(QString()));
        EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR"))->asFloat(), 24.61);
        EXPECT_EQ(dialogs->pendingCount(), 0);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

        // The clear buttons empty the blocks and the barcode with their columns.
        if (banco == 237) {
            // SpeedButton13 empties the blocks and SpeedButton27 the barcode. The first option is
            // chosen between the two, returning the page to barcode entry, and the second button
            // leaves the focus in the barcode edit.
            w->paginaBradescoCnab240->SpeedButton13->click();
            EXPECT_TRUE(nulo("LINHA_DIGITAVEL_BOLETO"));
            EXPECT_TRUE(p.blocos[2]->text().isEmpty());
            p.tipo->button(0)->click();
            w->paginaBradescoCnab240->SpeedButton27->click();
            EXPECT_TRUE(nulo("CODIGO_BARRA_BOLETO"));
            EXPECT_EQ(w->activeControl(), p.codigoBarra);
        }
        fecha();
    }
}
