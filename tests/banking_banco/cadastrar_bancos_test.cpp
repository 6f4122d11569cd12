// The payment-modality window's "Cadastrar Bancos" buttons open the bank register modally and
// release it.
#include "banco_fixture.h"

#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadePaginas.h"

#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"

namespace {

// What the title's detail window gives the modality window: the title and its modalities.
class DonoModalidade : public korva::Form
{
public:
    explicit DonoModalidade(QObject *owner) : korva::Form(owner) {}

    // Each query is declared ahead of the data source that is given its address, so it is built
    // before the source and destroyed after it.
    korva::Query Q_Titulo;
    korva::DataSourceComponent DS_TituloPagar{this, "DS_TituloPagar", &Q_Titulo};
    korva::Query Q_Titulo_Modalidade;
    korva::UpdateSql Upd_Titulo_Modalidade;
    korva::DataSourceComponent DS_Titulo_Modalidade{this, "DS_Titulo_Modalidade",
                                                    &Q_Titulo_Modalidade};
};

using CadastrarBancosTest = BancoTest;

// Presses fourteen buttons in turn. In each pass the register must open as a modal window with the
// three seeded banks, close, and leave its global pointer null, so that the next button starts
// from the same state.
TEST_F(CadastrarBancosTest, EachCadastrarBancosButtonOpensTheRegisterAndReleasesIt)
{
    DonoModalidade *dono = nullptr;
    korva::createForm(dono, app.get());
    korva::createForm(F_Titulo_Pagar_Detalhe_Modalidade, dono, dono->DS_TituloPagar,
                          dono->DS_Titulo_Modalidade);
    TF_Titulo_Pagar_Detalhe_Modalidade &w = *F_Titulo_Pagar_Detalhe_Modalidade;
    // The top panel, the PagFor slip page and the slip page of every other paying bank.
    for (QObject *botao : std::initializer_list<QObject *>{
             w.paginaBradescoPagFor->SpeedButton5, w.SpeedButton7, w.paginaBancoBrasil->cadBanco, w.paginaHSBC->SpeedButton11, w.paginaSantander->SpeedButton14,
             w.paginaBancoReal->SpeedButton15, w.paginaUnibanco->SpeedButton17, w.paginaCitibank->SpeedButton19, w.paginaItau->SpeedButton21, w.paginaBradescoCnab240->SpeedButton25,
             w.paginaSicoob->SpBCadastrarBancosSicoob, w.paginaSofisa->btnSofisaCadastrarBancos, w.paginaBanrisul->btnBanrisulCadastrarBancos,
             w.paginaSafra->btnSafraCadastrarBancos}) {
        // Names the button in a failure message, since all of them share the same checks.
        SCOPED_TRACE(botao->objectName().toStdString());
        EXPECT_EQ(botao->property("text").toString(), "Cadastrar Bancos");
        script->expect("F_Banco", [&](korva::Form &f) {
            auto &banco = static_cast<TF_Banco &>(f);
            EXPECT_TRUE(banco.inModalShow());
            EXPECT_EQ(banco.MainTable->recordCount(), 3);
            f.close();
        });
        korva::click(botao);
        EXPECT_EQ(F_Banco, nullptr);
        // Checked in every pass, though TearDown does it too: a button that opens nothing is then
        // reported under its own name, and its leftover expectation is not taken for the next
        // button's.
        EXPECT_EQ(script->pendingCount(), 0);
    }
    // Frees the owner that the modality window was created with. The global pointer to that window
    // is cleared by hand, so it does not point at a window that is gone.
    dono->free();
    F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

} // namespace
