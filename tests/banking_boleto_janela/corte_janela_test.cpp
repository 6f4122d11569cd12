// The slip-field cut on the window: Enter in a slip edit cuts its text by the barcode type's
// configuration into the modality's columns and lists them in the page's grid, whose edits go
// back into the row as the grid scrolls.
#include "boleto_janela_fixture.h"

#include "platform/silent_abort.h"
#include "platform/ui/data/db_edit.h"

#include <QRadioButton>

namespace {

const QString barra = QStringLiteral("23799755200003700003381260007827139500006330");

} // namespace

class CorteJanelaTest : public BoletoJanelaTest
{
protected:
    // The Itaú slip page of a row of type 2 (Itaú's configuration: bank, value and the
    // "nosso número" of two pieces), a barcode typed and Enter pressed.
    void corta(const QString &texto, const Preenche &preenche = {})
    {
        abre(341, QStringLiteral("30"), [&](korva::Query &q) {
            q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(341);
            q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"))->setValue(2);
            if (preenche)
                preenche(q);
        });
        digita(w->paginaItau->edtCodBarItau, texto);
        QTest::keyClick(w->paginaItau->edtCodBarItau, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(CorteJanelaTest, EnterCutsTheBarcodeJoiningPiecesOfOneColumn)
{
    corta(barra, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("NOSSO_NUMERO"))->setValue(QStringLiteral("ABC"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(campo("CODIGO_BANCO"), QStringLiteral("237"));
    EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->asFloat(), 3700.0);
    EXPECT_EQ(campo("NOSSO_NUMERO"), QStringLiteral("3381260007827")); // 20-30 and 31-32
    QStringList grade = linhasGrade();
    grade.sort();
    EXPECT_EQ(grade, (QStringList{QStringLiteral("BANCO=237"), QStringLiteral("NOSSO NÚMERO=3381260007827"),
                                  QStringLiteral("VALOR=3700")}));
    EXPECT_EQ(w->paginaItau->DBCtrlGrid5->dataSet(), &w->Q_Grid);
    // The exit that the form's Enter caused checked the barcode and found it right.
    EXPECT_NE(w->activeControl(), w->paginaItau->edtCodBarItau);
}

TEST_F(CorteJanelaTest, TextShorterThanTheConfigurationIsRefusedAndChangesNothing)
{
    dialogs->expectMessage(
        korva::MessageKind::Error,
        QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                       "parametrização desse banco!\nExistem campos parametrizados que vão até a "
                       "posição 32 e o código de barras informado possui apenas 31 posições."));
    corta(barra.left(31), [](korva::Query &q) {
        q.fieldByName(QStringLiteral("NOSSO_NUMERO"))->setValue(QStringLiteral("ABC"));
    });
    EXPECT_EQ(dialogs->pendingCount(), 0);
    EXPECT_EQ(campo("NOSSO_NUMERO"), QStringLiteral("ABC"));
    EXPECT_TRUE(nulo("CODIGO_BANCO"));
    EXPECT_TRUE(nulo("VALOR_DOCUMENTO"));
    // The grid still shows the row's columns.
    EXPECT_EQ(linhasGrade().size(), 3);
    EXPECT_EQ(w->activeControl(), w->paginaItau->edtCodBarItau);
}

TEST_F(CorteJanelaTest, UnknownConfiguredColumnChangesNothing)
{
    exec("INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho, "
         "descricao, tipo) VALUES (341, 9, 'COLUNA_INEXISTENTE', 1, 2, 'OUTRA', 0)");
    dialogs->expectMessage(korva::MessageKind::Error,
                           QStringLiteral("Field 'COLUNA_INEXISTENTE' not found"));
    corta(barra, [](korva::Query &q) {
        q.fieldByName(QStringLiteral("NOSSO_NUMERO"))->setValue(QStringLiteral("ABC"));
    });
    EXPECT_EQ(dialogs->pendingCount(), 0);
    EXPECT_EQ(campo("NOSSO_NUMERO"), QStringLiteral("ABC"));
    EXPECT_TRUE(nulo("CODIGO_BANCO"));
}

TEST_F(CorteJanelaTest, BangAndEmptyTextsAreNotCut)
{
    for (const QString &texto : {QStringLiteral("!"), QString()}) {
        // Enter cuts nothing; the exit it leads to still checks a text that is there.
        if (!texto.isEmpty())
            dialogs->expectMessage(korva::MessageKind::Error,
                                   QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
        corta(texto);
        EXPECT_EQ(dialogs->pendingCount(), 0);
        EXPECT_TRUE(nulo("CODIGO_BANCO"));
        EXPECT_TRUE(nulo("NOSSO_NUMERO"));
        fecha();
    }
}

TEST_F(CorteJanelaTest, GridShowsAndReadsNumbersWithTheUsersDecimalSeparator)
{
    for (const QChar separador : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(QString(separador).toStdString());
        korva::formatSettings().decimalSeparator = separador;
        corta(QStringLiteral("23796755200000123453381260007827139500006330"));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // characters 10-19 "0000012345": 123,45
        EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->asFloat(), 123.45);
        EXPECT_TRUE(linhasGrade().contains(QStringLiteral("VALOR=123") + separador + QStringLiteral("45")));
        fecha();
    }
}

TEST_F(CorteJanelaTest, GridEditsGoBackToTheRowOnScrollAndNoRowIsAdded)
{
    corta(barra);
    korva::Query &g = w->Q_Grid;
    ASSERT_TRUE(g.isActive());
    ASSERT_EQ(g.recordCount(), 3);
    const QString separador = QString(korva::formatSettings().decimalSeparator);
    // Each row's value edited in the grid and the grid scrolled on.
    for (g.first(); !g.eof(); g.next()) {
        const QString nome = g.fieldByName(QStringLiteral("NOME_CAMPO"))->asString();
        g.edit();
        g.fieldByName(QStringLiteral("VALOR_CAMPO"))
            ->setValue(nome == QLatin1String("VALOR_DOCUMENTO") ? QStringLiteral("99") + separador + u'5'
                       : nome == QLatin1String("CODIGO_BANCO")  ? QStringLiteral("341")
                                                                 : QStringLiteral("  "));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(campo("CODIGO_BANCO"), QStringLiteral("341"));
    EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->asFloat(), 99.5);
    EXPECT_EQ(campo("NOSSO_NUMERO"), QStringLiteral("  "));

    // Adding a row is refused without a word.
    EXPECT_THROW(g.append(), korva::SilentAbort);
    EXPECT_EQ(g.recordCount(), 3);

    // A value a number column cannot take: the conversion error; the column keeps its value.
    g.first();
    g.locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("VALOR_DOCUMENTO"));
    g.edit();
    g.fieldByName(QStringLiteral("VALOR_CAMPO"))->setValue(QStringLiteral("abc"));
    EXPECT_THROW(w->SetaValorCampoBoleto(false), std::exception);
    EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->asFloat(), 99.5);
    g.fieldByName(QStringLiteral("VALOR_CAMPO"))->setValue(QStringLiteral("7"));
    // Every row at once, as the check before posting the modality does: the grid ends on its last.
    w->SetaValorCampoBoleto(true);
    EXPECT_EQ(m().fieldByName(QStringLiteral("VALOR_DOCUMENTO"))->asFloat(), 7.0);
    EXPECT_EQ(g.recNo(), 3);
}

TEST_F(CorteJanelaTest, BradescoPagForInputKindNamesItsLabelAndTheGridFollows)
{
    exec("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    abre(237, QStringLiteral("31"), [](korva::Query &q) {
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->setValue(237);
        q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"))->setValue(1);
    });
    mostra(w->paginaBradescoPagFor->ed_Codigo_Barra);
    EXPECT_FALSE(w->Q_Grid.isActive()) << "Bradesco's rows are of the linha digitável";
    w->paginaBradescoPagFor->rg_Linha_Barra->button(1)->click();
    EXPECT_EQ(w->paginaBradescoPagFor->lb_Linha_Barra->text(), QStringLiteral("Linha Digitável"));
    EXPECT_EQ(linhasGrade().size(), 3);
    EXPECT_EQ(w->paginaBradescoPagFor->DBCtrlGrid1->dataSet(), &w->Q_Grid);
    digita(w->paginaBradescoPagFor->ed_Codigo_Barra, QStringLiteral("23793381286000782713695000063305975520000370000"));
    sai(w->paginaBradescoPagFor->dbtTipoCodBar);
    EXPECT_EQ(campo("CAMPO_LIVRE"), QStringLiteral("3381260007827139500006330"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}
