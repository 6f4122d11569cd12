/*
 * Lists the settlements of one cattle purchase order and opens the selected one in the detail
 * window. FIdOrdemCompraGado selects the order, so it must be set before MainTable is opened.
 * FormCreate makes the detail window that B_AlteraClick later hands MainTable to, and FormDestroy
 * frees it. FormShow loads the parameters of the company found in the list's current row.
 */
#include "U_Acerto.h"

#include "U_AcertoDetalhe.h"
#include "acerto_regras.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_grid.h"

TF_Acerto *F_Acerto = nullptr;

TF_Acerto::TF_Acerto(QObject *owner) : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_Acerto"));
    inheritDesign(static_cast<Ui::TF_Acerto &>(*this), Panel_Client);
    resize(760, 380);
    // Settlements are written by the settlement process: no new row and no deletion here.
    B_Novo->setVisible(false);
    B_Exclui->setVisible(false);
    korva::setVisible(Novo1, false);
    korva::setVisible(Exclui1, false);

    MainTable->setName(QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QStringLiteral("Data_Base"));
    MainTable->sql().setLines(Acerto::SelectAcertos());
    MainTable->beforeOpen = [this](korva::DataSet &ds) { MainTableBeforeOpen(ds); };
    MainTable->afterOpen = [this](korva::DataSet &ds) { MainTableAfterOpen(ds); };
    for (const char *nome : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO",
                             "VALOR_DESPESAS", "VALOR_FUNRURAL", "VALOR_IRRF", "VALOR_CSLL"})
        MainTable->addField(QString::fromLatin1(nome))
            ->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The rate keeps four decimals, as two would hide part of a value such as 1.2345.
    MainTable->addField(QStringLiteral("ALIQUOTA_FUNRURAL"))
        ->setDisplayFormat(QStringLiteral("##,###,##0.0000"));
    for (const char *nome : {"DATA", "DATA_ICMS"})
        MainTable->addField(QString::fromLatin1(nome))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));

    Q_Parametros.setName(QStringLiteral("Q_Parametros"));
    Q_Parametros.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Parametros.sql().setLines({
        QStringLiteral("SELECT /*PRG# 7346*/ P.* FROM KORVA_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"),
    });

    Grid = DBGrid1;
    DBGrid1->setColumns({
        {QStringLiteral("DATA"), tr("Data"), 90},
        {QStringLiteral("CODIGO_ENTIDADE"), tr("Pecuarista"), 80},
        {QStringLiteral("PROPRIETARIO"), tr("Nome"), 220},
        {QStringLiteral("ID_PROPRIEDADE_RURAL"), tr("Propriedade Rural"), 110},
        {QStringLiteral("DESCRICAO"), tr("Nome"), 200},
    });
}

TF_Acerto::~TF_Acerto() = default;

void TF_Acerto::FormCreate(QObject *sender)
{
    TF_EntryGrid5::FormCreate(sender);
    // The detail window is held in a global pointer, so it exists before a row can be opened in
    // it.
    korva::createForm(F_AcertoDetalhe, static_cast<QObject *>(this));
}

void TF_Acerto::FormDestroy(QObject *sender)
{
    TF_EntryGrid5::FormDestroy(sender);
    if (F_AcertoDetalhe) {
        F_AcertoDetalhe->free();
        // Cleared so that the null tests on this global keep their meaning after the window is
        // gone.
        F_AcertoDetalhe = nullptr;
    }
}

void TF_Acerto::MainTableBeforeOpen(korva::DataSet &)
{
    // Read at each opening: a changed order number takes effect when the table is reopened.
    MainTable->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(FIdOrdemCompraGado);
}

void TF_Acerto::MainTableAfterOpen(korva::DataSet &ds)
{
    TF_EntryGrid5::MainTableAfterOpen(ds);
}

void TF_Acerto::FormShow(QObject *sender)
{
    TF_EntryGrid5::FormShow(sender);
    // Closed first so that the query runs again with the current company.
    Q_Parametros.close();
    // An empty list has no company to read. The parameter is then empty, and since a comparison
    // with NULL matches nothing, no parameters row is found.
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(MainTable->isEmpty() ? QVariant()
                                       : MainTable->fieldByName(QStringLiteral("Empresa"))->value());
    Q_Parametros.open();
}

void TF_Acerto::B_AlteraClick(QObject *sender)
{
    TF_EntryGrid5::B_AlteraClick(sender);
    // Without an open table, a row and a detail window there is nothing to edit.
    if (!MainTable->isActive() || MainTable->isEmpty() || !F_AcertoDetalhe)
        return;
    F_AcertoDetalhe->AlteraRegistro(*MainTable);
}

void TF_Acerto::DBGrid1DblClick(QObject *)
{
    // A double click acts as the button does, and does nothing while the button is disabled.
    if (korva::isEnabled(B_Altera))
        B_AlteraClick(B_Altera);
}

void TF_Acerto::DBGrid1TitleClick(int coluna)
{
    CliqueTitulo(DBGrid1, coluna);
}
