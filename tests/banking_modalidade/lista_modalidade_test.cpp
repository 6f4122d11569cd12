// The modality list of the title's detail window: the defaulted payee columns, the totals with a
// rejected and a paid modality, "Ad&iciona" while something remains, a new row's defaults.
#include "payables_fixture.h"

#include "U_TituloPagarHistorico.h"
#include "U_TituloPagarModalidades.h"

#include "platform/ui/speed_button.h"

#include <QAction>

namespace {

class ListaModalidadeTest : public PayablesTest
{
protected:
    // The detail window on title 2 as the register shows it (not in edit: nothing is stored).
    TF_Titulo_Pagar_Detalhe &detalhe()
    {
        abre(2);
        korva::createForm(F_Titulo_Pagar_Detalhe, &registro());
        F_Titulo_Pagar_Detalhe->MainTable = &titulos();
        F_Titulo_Pagar_Detalhe->DS_TituloPagar.setDataSet(&titulos());
        F_Titulo_Pagar_Detalhe->paginaHistorico()->sql_baixa =
            F_Titulo_Pagar_Detalhe->paginaHistorico()->Q_Baixa.sql().text();
        return *F_Titulo_Pagar_Detalhe;
    }
    void reabre(TF_Titulo_Pagar_Detalhe &d)
    {
        Pagar::reabre(d.paginaModalidades()->Q_Titulo_Modalidade, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 2);
        Pagar::reabre(d.paginaModalidades()->Q_Total_Modalidade, QStringLiteral("sequencial_titulo_pagar"), 2);
    }
    QString campo(korva::DataSet &q, const char *nome) { return q.fieldByName(QString::fromLatin1(nome))->asString(); }
};

} // namespace

TEST_F(ListaModalidadeTest, PayeeColumnsDefaultFromRowSupplierThenLowestActiveAccount)
{
    titulo(2);
    exec(R"(
        SET client_min_messages = warning;
        TRUNCATE korva_fin.banco CASCADE;
        INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES
            (1, 'BANCO DO BRASIL', 'CNAB 240'), (341, 'ITAU', 'CNAB 240'), (756, 'SICOOB', NULL);
        INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
            codigo_banco, agencia, digito_agencia, conta, digito_conta, ativa) VALUES
            (5, 1, 341, '0055', '5', '5555', '5', 1), (3, 1, 756, '0033', '3', '3333', '3', 1),
            (1, 1, 1, '0011', '1', '1111', '1', 0);
        INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,
            sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
            codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
            conta_corrente_fornecedor, digito_conta_fornecedor, linha_digitavel_boleto) VALUES
            (1, 2, 60, 1, '01', 1, 77, '7', 777, '7',
             '237912345678901234567890123456789012345678901234'),
            (2, 2, 30, 341, '03', NULL, NULL, NULL, NULL, NULL, NULL),
            (3, 2, 10, 341, '45', NULL, NULL, NULL, NULL, NULL, NULL);
    )");
    TF_Titulo_Pagar_Detalhe &d = detalhe();
    reabre(d);
    korva::Query &m = d.paginaModalidades()->Q_Titulo_Modalidade;
    ASSERT_EQ(m.recordCount(), 3);
    auto linha = [&](const char *nome) {
        return QStringList{campo(m, "CODIGO_BANCO_FORNECEDOR"), campo(m, "CODIGO_AGENCIA_FORNECEDOR"),
                           campo(m, "DIGITO_AGENCIA_FORNECEDOR"), campo(m, "CONTA_CORRENTE_FORNECEDOR"),
                           campo(m, "DIGITO_CONTA_FORNECEDOR"), campo(m, nome)}
            .join(u'/');
    };
    m.first();
    EXPECT_EQ(linha("BANCO_CREDITO"), "1/77/7/777/7/BANCO DO BRASIL");
    EXPECT_EQ(campo(m, "BANCO_MODALIDADE"), "BANCO DO BRASIL");
    EXPECT_EQ(campo(m, "LINHA_DIGITAVEL_BLOCO2"), "901234567890");
    EXPECT_EQ(campo(m, "LINHA_DIGITAVEL_BLOCO4"), "345678901234");
    m.next();
    // The supplier has no bank data: the lowest active account of its entity (3, not 5 or 1).
    EXPECT_EQ(linha("LEIAUTE_PAGFOR"), "756/0033/3/3333/3/CNAB 240");
    EXPECT_EQ(campo(m, "TIPO_PESSOA_FAVORECIDO"), "F");
    // A PIX transfer carries no account: it shows only what the row has.
    m.next();
    EXPECT_EQ(linha("BANCO_CREDITO"), "/////");
    // With the supplier's bank data, the supplier's.
    exec("UPDATE korva_mat.fornecedor SET codigo_banco = 237, codigo_agencia = 1234, digito_agencia = '5', "
         "conta_corrente_fornecedor = 56789, digito_conta_corrente = '0', tipo_chave = '02', "
         "chave_pix = 'joao@fazenda.com.br' WHERE codigo_fornecedor = 500");
    reabre(d);
    m.first();
    m.next();
    EXPECT_EQ(linha("CHAVE_PIX"), "237/1234/5/56789/0/joao@fazenda.com.br");
    m.last();
    EXPECT_EQ(linha("CHAVE_PIX"), "/////joao@fazenda.com.br");
    // A PIX row paid by bank data shows the account it stores.
    exec("UPDATE korva_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = 41, "
         "codigo_agencia_fornecedor = 88, digito_agencia_fornecedor = '8', conta_corrente_fornecedor = 888, "
         "digito_conta_fornecedor = '8' WHERE id_titulo_pagar_modalidade = 3");
    reabre(d);
    m.last();
    EXPECT_EQ(linha("TIPO_CHAVE"), "41/88/8/888/8/02");
}

TEST_F(ListaModalidadeTest, TotalsLeaveOutRejectedAndAddStopsWhenNothingRemains)
{
    titulo(2);
    exec(R"(
        INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade,
            sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento)
            VALUES (1, 2, 60, 1, '01');
        INSERT INTO korva_fin.item_pagamento_eletronico VALUES (1, 2, 1, 'R');
    )");
    TF_Titulo_Pagar_Detalhe &d = detalhe();
    reabre(d);
    korva::Query &m = d.paginaModalidades()->Q_Titulo_Modalidade;
    EXPECT_EQ(campo(m, "VALOR_TOTAL_LANCADO"), "60");
    EXPECT_EQ(campo(m, "VALOR_TOTAL_REJEITADO"), "60");
    EXPECT_TRUE(d.paginaModalidades()->SpeedButton1->isEnabled());
    EXPECT_FALSE(d.DBEdit2->isEnabled()); // the supplier stays while the title has modalities
    // A paid modality of the rest: nothing remains.
    exec("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
         "valor, codigo_banco_modalidade, modalidade_pagamento) VALUES (2, 2, 100, 1, '01');"
         "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
         "id_titulo_pagar_modalidade, data_pagamento, valor_pago) VALUES (1, 2, 2, current_date, 100)");
    reabre(d);
    EXPECT_EQ(campo(m, "VALOR_TOTAL_LANCADO"), "160");
    EXPECT_EQ(campo(m, "VALOR_TOTAL_LIQUIDADO"), "0");
    EXPECT_FALSE(d.paginaModalidades()->SpeedButton1->isEnabled());
    EXPECT_FALSE(d.paginaModalidades()->Adiciona3->isEnabled());
    EXPECT_EQ(campo(d.paginaModalidades()->Q_Total_Modalidade, "VALOR_TOTAL"), "100");
    EXPECT_EQ(campo(d.paginaModalidades()->Q_Total_Modalidade, "VALOR_MODALIDADE_BAIXADA"), "100");
    // A new row: what the updated value leaves once the unpaid modalities are out, the code
    // "01", the supplier's account type.
    exec("UPDATE korva_mat.fornecedor SET tipo_conta = '2' WHERE codigo_fornecedor = 500");
    m.insert();
    EXPECT_EQ(campo(m, "SEQUENCIAL_TITULO_PAGAR"), "2");
    EXPECT_EQ(campo(m, "MODALIDADE_PAGAMENTO"), "01");
    EXPECT_EQ(campo(m, "DESCRICAO_MODALIDADE"), "Crédito Conta Corrente");
    EXPECT_EQ(campo(m, "CODIGO_INDICE"), "1");
    EXPECT_EQ(m.fieldByName(QStringLiteral("VALOR"))->asFloat(), 100.0);
    EXPECT_EQ(campo(m, "TIPO_CONTA"), "2");
    EXPECT_GE(m.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"))->asInteger(), 1);
    m.cancel();
}
