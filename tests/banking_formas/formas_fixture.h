#pragma once

#include "modalidade_fixture.h"

#include "support/capturas.h"

#include "platform/db/field.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The modality window shown over one modality row of the owner's list: a new row (inserted,
// not posted) or an edited one (posted to the cache, then edited again). The title row names
// supplier 500 and may carry an electronic-payment observation.
class FormasTest : public ModalidadeTest
{
protected:
    using Preenche = std::function<void(korva::Query &)>;

    void SetUp() override
    {
        ModalidadeTest::SetUp();
        exec(R"(
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
                VALUES (11, 'DUP', 'DUPLICATA') ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')
                ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem,
                sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao,
                data_vencimento_original, data_vencimento, valor, codigo_indice)
            VALUES (10, 1, 'A', 11, '10', 500, current_date, current_date, current_date,
                    15000, 1)
                ON CONFLICT DO NOTHING;
        )");
    }

    void abre(double bancoModalidade, bool nova, const Preenche &preenche = {},
              const QString &observacao = {})
    {
        korva::createForm(dono, app.get());
        dono->Q_Titulo.setDatabaseName(QStringLiteral("Data_Base"));
        dono->Q_Titulo.sql().setLines(
            {QStringLiteral("select t.sequencial_titulo_pagar, t.codigo_fornecedor, t.codigo_empresa_local,"),
             QStringLiteral("       CAST(0 AS numeric) codigo_favorecido, f.razao_social razao_social_fornecedor,"),
             QStringLiteral("       f.cgc cgc_fornecedor, f.tipo_pessoa tipo_pessoa_fornecedor,"),
             QStringLiteral("       CAST(NULL AS varchar(1)) tipo_pessoa_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(20)) cgc_favorecido,"),
             QStringLiteral("       CAST(NULL AS varchar(5)) codigo_banco_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(10)) agencia_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(20)) conta_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(2)) digito_agencia_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(2)) digito_conta_favorecido_cce,"),
             QStringLiteral("       CAST(NULL AS varchar(100)) razao_favorecido,"),
             QStringLiteral("       cast('%1' as varchar(200)) as observacao_pagfor").arg(observacao),
             QStringLiteral("  from korva_fin.titulo_pagar t join korva_mat.fornecedor f using (codigo_fornecedor)"),
             QStringLiteral(" where t.sequencial_titulo_pagar = 10")});
        dono->Q_Titulo.open();
        korva::Query &m = dono->Q_Titulo_Modalidade;
        m.setDatabaseName(QStringLiteral("Data_Base"));
        // The table's columns and the list query's looked-up ones.
        m.sql().setLines({QStringLiteral("select m.*, cast(null as varchar(100)) as banco_credito,"),
                          QStringLiteral("  (select nome from korva_fin.banco where codigo_banco = %1) banco_modalidade,")
                              .arg(bancoModalidade),
                          QStringLiteral("  (select leiaute_pagfor from korva_fin.banco where codigo_banco = %1) leiaute_pagfor,")
                              .arg(bancoModalidade),
                          QStringLiteral("  cast(null as numeric) as codigo_parametro_pag_inss,"),
                          QStringLiteral("  cast(null as varchar(250)) as descricao_parametro_pag_inss,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco1,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco2,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco3,"),
                          QStringLiteral("  cast(null as varchar(12)) as linha_digitavel_bloco4"),
                          QStringLiteral("  from (select 1) x"),
                          QStringLiteral("  left join korva_fin.titulo_pagar_modalidade m on false")});
        m.setCachedUpdates(true);
        m.open();
        if (nova) {
            m.insert();
        } else {
            m.edit();
        }
        m.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->setValue(77);
        m.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->setValue(10);
        m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->setValue(bancoModalidade);
        if (preenche)
            preenche(m);
        if (!nova) {
            m.post();
            m.edit();
        }
        korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono, dono->DS_TituloPagar,
                          dono->DS_Titulo_Modalidade);
        w = F_Titulo_Pagar_Detalhe_Modalidade;
        w->resize(1100, 800);
        w->show();
        QCoreApplication::processEvents();
        // The user leaves the paying bank, where the window opens: its page is laid out again
        // for the bank's layout, once, before the test works on it.
        w->setActiveControl(nullptr);
        QCoreApplication::processEvents();
    }

    // The bank page holding the control comes into view, as when the window shows that bank.
    void mostraPaginaDe(QWidget *controle)
    {
        for (QWidget *p = controle; p; p = p->parentWidget()) {
            if (w->PageControl1->indexOf(p) >= 0) {
                w->PageControl1->setCurrentWidget(p);
                break;
            }
        }
        QCoreApplication::processEvents();
    }

    // What the user does picking an entry of a page's list.
    void escolhe(QComboBox *lista, int posicao)
    {
        mostraPaginaDe(lista);
        lista->setCurrentIndex(posicao);
    }

    korva::Query &m() { return dono->Q_Titulo_Modalidade; }
    QString campo(const char *nome) { return m().fieldByName(QString::fromLatin1(nome))->asString(); }
    bool nulo(const char *nome) { return m().fieldByName(QString::fromLatin1(nome))->isNull(); }
    void grava(const char *nome, const QVariant &v)
    {
        m().fieldByName(QString::fromLatin1(nome))->setValue(v);
    }

    // Saves a look at a laid-out page for review (offscreen), under the build tree (or in the
    // folder KORVA_CAPTURAS names).
    void retrato(const QString &nome)
    {
        QCoreApplication::processEvents();
        w->grab().save(korva::test::arquivoCaptura(QStringLiteral("formas_%1").arg(nome)));
    }

    TF_Titulo_Pagar_Detalhe_Modalidade *w = nullptr;
};
