// The payment-modality window on its own: its pages and the data sources it finds.
#include "modalidade_fixture.h"

#include <QTabWidget>

TEST_F(ModalidadeTest, WindowHasOnePagePerPayingBank)
{
    korva::createForm(dono, app.get());
    korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono);
    TF_Titulo_Pagar_Detalhe_Modalidade &w = *F_Titulo_Pagar_Detalhe_Modalidade;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Modalidade de Pagamento"));
    QStringList paginas;
    for (int i = 0; i < w.PageControl1->count(); ++i)
        paginas << w.PageControl1->widget(i)->objectName();
    EXPECT_EQ(paginas.join(u','),
              QStringLiteral("TabBradesco,TabHSBC,TabBrasil,TabReal,TabUnibanco,TabCitibank,TabItau,"
                             "TabSantander,TabBradescoCNAB240,TbSSicoob,tabSofisa,tabBanrisul,"
                             "tabSafra"));
    EXPECT_EQ(w.B_Leitor->text(), QStringLiteral("&Leitor"));
    EXPECT_EQ(w.B_AtualizaCadForn->text(), QStringLiteral("&Atualizar Fornecedor"));
    EXPECT_TRUE(w.SQL_TipoDocUnb.contains(QStringLiteral("('9016', ")));
}
