#pragma once

#include "modalidade_fixture.h"

#include "platform/db/field.h"
#include "platform/ui/format_settings.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The modality window over a stored row of title 10 (also posted to the cache and edited again,
// as the list opens a row to change), its paying bank left as the window opened, with the
// title's issue date, the barcode types of Bradesco (1, default) and Itaú (2, default; 3 not),
// and slip-field rows: Bradesco's linha digitável and Itaú's barcode as the window cuts them.
class BoletoJanelaTest : public ModalidadeTest
{
protected:
    using Preenche = std::function<void(korva::Query &)>;

    void SetUp() override
    {
        ModalidadeTest::SetUp();
        exec(R"(
            TRUNCATE korva_fin.tipo_codbar, korva_fin.config_boleto;
            INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco,
                                               codigo_barra_padrao) VALUES
                (1, 'BOLETO BRADESCO', 237, 1), (2, 'BOLETO ITAÚ', 341, 1),
                (3, 'ITAÚ CARTEIRA 109', 341, 0);
            INSERT INTO korva_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho,
                                                 descricao, tipo) VALUES
                (237, 1, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
                (237, 2, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1),
                (237, 3, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1),
                (237, 4, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1),
                (237, 5, 'VALOR_DOCUMENTO', 38, 10, 'VALOR DOCUMENTO', 1),
                (341, 1, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
                (341, 2, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0),
                (341, 3, 'NOSSO_NUMERO', 20, 11, 'NOSSO NÚMERO', 0),
                (341, 4, 'NOSSO_NUMERO', 31, 2, 'NOSSO NÚMERO', 0);
        )");
    }

    void TearDown() override
    {
        korva::formatSettings().decimalSeparator = QLatin1Char(',');
        ModalidadeTest::TearDown();
    }

    // The window over a row of paying bank `banco` and modality `modalidade`; the title was
    // issued on `emissao`.
    void abre(int banco, const QString &modalidade, const Preenche &preenche = {},
              const QDate &emissao = QDate(2026, 12, 17))
    {
        korva::createForm(dono, app.get());
        dono->Q_Titulo.setDatabaseName(QStringLiteral("Data_Base"));
        dono->Q_Titulo.sql().setLines(
            {QStringLiteral("select t.sequencial_titulo_pagar, t.codigo_fornecedor, t.codigo_empresa_local,"),
             QStringLiteral("       CAST(0 AS numeric) codigo_favorecido, f.razao_social razao_social_fornecedor,"),
             QStringLiteral("       f.cgc cgc_fornecedor, f.tipo_pessoa tipo_pessoa_fornecedor,"),
             QStringLiteral("       CAST(:emissao AS timestamp) data_emissao,"),
             QStringLiteral("       CAST(NULL AS varchar(1)) tipo_pessoa_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(20)) cgc_favorecido,"),
             QStringLiteral("       CAST(NULL AS varchar(5)) codigo_banco_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(10)) agencia_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(20)) conta_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(2)) digito_agencia_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(2)) digito_conta_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(100)) razao_favorecido,"),
             QStringLiteral("       CAST(NULL AS varchar(200)) observacao_pagfor"),
             QStringLiteral("  from korva_fin.titulo_pagar t join korva_mat.fornecedor f using (codigo_fornecedor)"),
             QStringLiteral(" where t.sequencial_titulo_pagar = 10")});
        dono->Q_Titulo.paramByName(QStringLiteral("emissao")).setValue(QDateTime(emissao, QTime(0, 0)));
        dono->Q_Titulo.open();
        korva::Query &m = dono->Q_Titulo_Modalidade;
        m.setDatabaseName(QStringLiteral("Data_Base"));
        m.sql().setLines({QStringLiteral("select m.*, cast(null as varchar(100)) as banco_credito,"),
                          QStringLiteral("  b.nome banco_modalidade, b.leiaute_pagfor,"),
                          QStringLiteral("  cast(null as numeric) as codigo_parametro_pag_inss,"),
                          QStringLiteral("  cast(null as varchar(250)) as descricao_parametro_pag_inss,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco1,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco2,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco3,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco4"),
                          QStringLiteral("  from korva_fin.banco b"),
                          QStringLiteral("  left join korva_fin.titulo_pagar_modalidade m on false"),
                          QStringLiteral(" where b.codigo_banco = :banco")});
        m.paramByName(QStringLiteral("banco")).setValue(banco);
        m.setCachedUpdates(true);
        m.open();
        m.edit();
        grava("ID_TITULO_PAGAR_MODALIDADE", 77);
        grava("SEQUENCIAL_TITULO_PAGAR", 10);
        grava("CODIGO_BANCO_MODALIDADE", banco);
        grava("MODALIDADE_PAGAMENTO", modalidade);
        grava("VALOR", 1000);
        if (preenche)
            preenche(m);
        m.post();
        m.edit();
        // The row as stored: leaving the paying bank puts its payee's bank back (the supplier's,
        // 237, when none is stored).
        const std::string fornecedor = nulo("CODIGO_BANCO_FORNECEDOR")
                                           ? std::string("NULL")
                                           : campo("CODIGO_BANCO_FORNECEDOR").toStdString();
        exec("DELETE FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 77");
        ModalidadeTest::modalidade(77, banco, modalidade.toUtf8().constData(),
                                   ", codigo_banco_fornecedor", ", " + fornecedor);
        korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono, dono->DS_TituloPagar,
                          dono->DS_Titulo_Modalidade);
        w = F_Titulo_Pagar_Detalhe_Modalidade;
        w->show();
        QCoreApplication::processEvents();
        // The user leaves the paying bank, where the window opens: its exit runs and lays the
        // bank's page out again before the test works on it.
        w->setActiveControl(nullptr);
        QCoreApplication::processEvents();
    }

    void fecha()
    {
        dono->free();
        dono = nullptr;
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    }

    // The sub-page holding the control comes into view.
    void mostra(QWidget *controle)
    {
        for (QWidget *filho = controle, *p = controle->parentWidget(); p;
             filho = p, p = p->parentWidget()) {
            if (auto *folhas = qobject_cast<QTabWidget *>(p); folhas && folhas->indexOf(filho) >= 0)
                folhas->setCurrentWidget(filho);
        }
        QCoreApplication::processEvents();
    }

    // What the user does: goes into the edit, types the text over what it held.
    void digita(QLineEdit *edit, const QString &texto)
    {
        mostra(edit);
        w->setActiveControl(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, texto);
    }

    // Leaves the control for another one, running its exit.
    void sai(QWidget *para)
    {
        mostra(para);
        w->setActiveControl(para);
        QCoreApplication::processEvents(); // a refused exit puts the focus back
    }

    korva::Query &m() { return dono->Q_Titulo_Modalidade; }
    QString campo(const char *nome) { return m().fieldByName(QString::fromLatin1(nome))->asString(); }
    bool nulo(const char *nome) { return m().fieldByName(QString::fromLatin1(nome))->isNull(); }
    void grava(const char *nome, const QVariant &v)
    {
        m().fieldByName(QString::fromLatin1(nome))->setValue(v);
    }
    QStringList linhasGrade()
    {
        QStringList linhas;
        if (!w->Q_Grid.isActive())
            return linhas;
        const int atual = w->Q_Grid.recNo();
        for (w->Q_Grid.first(); !w->Q_Grid.eof(); w->Q_Grid.next())
            linhas << w->Q_Grid.fieldByName(QStringLiteral("DESCRICAO_CAMPO"))->asString() + u'='
                          + w->Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO"))->asString();
        w->Q_Grid.setRecNo(atual);
        return linhas;
    }

    // A look at the window as it opened, for review, when KORVA_SHOTS names a folder.
    void retrato(const QString &nome)
    {
        const QString pasta = qEnvironmentVariable("KORVA_SHOTS");
        if (pasta.isEmpty())
            return;
        QDir().mkpath(pasta);
        QCoreApplication::processEvents();
        w->grab().save(pasta + u'/' + nome + QStringLiteral(".png"));
    }

    TF_Titulo_Pagar_Detalhe_Modalidade *w = nullptr;
};
