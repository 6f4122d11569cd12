// The payable-title window's "Conversão" tab: the origin and destination titles of the
// conversion the title took part in.
#include "U_TituloPagarConversao.h"

#include "consultas_pagar.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/db_text.h"

#include <QBoxLayout>
#include <QLabel>

using Pagar::prepara;

// The constructor only prepares texts, grids and labels. The two lists get their conversion number
// in Reabre, and Q_Conversao gets its title key in DestinoDeConversao.
TP_TituloPagarConversao::TP_TituloPagarConversao(QWidget *aba, ITituloPagarDetalhe &titulo)
    : TP_TituloPagarPagina(aba, titulo)
{
    setupDesign(static_cast<Ui::TCP_TituloPagarConversao &>(*this));
    // Looks at the destination side alone, so a title that was merely an origin gives no row here.
    // DestinoDeConversao rests on that difference from sqlConversaoDoTitulo, which accepts either
    // side.
    prepara(Q_Conversao, "Q_Conversao", {
        QStringLiteral("SELECT /*PRG #4044*/ sequencial_conversao FROM korva_fin.item_conversao_pagar"),
        QStringLiteral(" WHERE sequencial_titulo_destino = :SEQUENCIAL_TITULO_PAGAR"),
    });
    // The conversion the title took part in: its origin titles (with the value each gave) and its
    // destination titles.
    const QString colunasConversao = QStringLiteral(
        "SELECT /*PRG #4044*/ %1 t.sequencial_titulo_pagar \"Chave\", f.razao_social \"Fornecedor\","
        " t.data_emissao \"Emissão\", t.data_vencimento \"Vencimento\", %2 \"Valor\","
        " t.codigo_empresa_local \"Local\", t.codigo_empresa \"Empresa\", t.numero_titulo \"Número Título\","
        " c.sequencial_conversao \"Conversão\", c.data \"Data\", e.codigo_especie \"Esp\""
        "  FROM korva_fin.conversao_titulo_pagar c"
        "  JOIN korva_fin.item_conversao_pagar i ON i.sequencial_conversao = c.sequencial_conversao"
        "  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.%3"
        "  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo"
        "  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor"
        " WHERE c.sequencial_conversao = :SEQUENCIAL_CONVERSAO");
    // The markers become nothing, i.valor and the origin key, so an origin title split over two
    // items shows as two rows with the part each item gave. When the conversion has no company,
    // coalesce compares the title's company with itself and the filter drops out.
    prepara(Q_ConversaoOrigem, "Q_ConversaoOrigem", {
        colunasConversao.arg(QString(), QStringLiteral("i.valor"), QStringLiteral("sequencial_titulo_origem")),
        QStringLiteral("   AND t.codigo_empresa = coalesce(c.codigo_empresa, t.codigo_empresa)"),
        QStringLiteral(" ORDER BY t.sequencial_titulo_pagar"),
    });
    // The join passes through the items, so a destination fed by three origins would come back
    // three times; DISTINCT folds the copies, which are equal because t.valor is the title's own
    // value. ORDER BY 2 counts columns, and the second one is "Fornecedor".
    prepara(Q_ConversaoDestino, "Q_ConversaoDestino", {
        colunasConversao.arg(QStringLiteral("DISTINCT"), QStringLiteral("t.valor"),
                             QStringLiteral("sequencial_titulo_destino")),
        QStringLiteral(" ORDER BY 2"),
    });
    for (korva::Query *lista : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        lista->addField(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    const std::vector<korva::DBGridColumn> gradeConversao = {
        {"Local", QStringLiteral("Local"), 44}, {"Empresa", QStringLiteral("Empresa"), 56},
        {"Chave", QStringLiteral("Chave"), 60}, {"Esp", QStringLiteral("Esp"), 40},
        {"Número Título", QStringLiteral("Número Título"), 100}, {"Emissão", QStringLiteral("Emissão"), 80},
        {"Vencimento", QStringLiteral("Vencimento"), 80}, {"Valor", QStringLiteral("Valor"), 90}};
    for (korva::DBGrid *grade : {DBGrid8, DBGrid9}) {
        grade->setColumns(gradeConversao);
        // The grid is captured by value so that each handler passes on its own grid, from which
        // GradeConversaoDrawColumnCell picks the list to read.
        grade->onDrawColumnCell = [this, grade](korva::DataSetModel::CellStyle &cell) {
            GradeConversaoDrawColumnCell(grade, cell);
        };
    }
    Label58->setText(QStringLiteral("Origem"));
    Label59->setText(QStringLiteral("Destino"));
    // The header: conversion, date and value of the current destination row.
    if (QBoxLayout *caixa = layoutConversao) {
        auto *linha = new QHBoxLayout;
        for (const auto &[rotulo, campo] : {std::pair{"Conversão", "Conversão"}, std::pair{"Data", "Data"},
                                            std::pair{"Valor", "Valor"}}) {
            linha->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
            auto *texto = new korva::DBText(this);
            // The name is cut after decoding, so an accented letter counts as one character:
            // "Conversão" gives txtConversaoConv and "Valor" gives txtConversaoValo.
            texto->setObjectName(QStringLiteral("txtConversao") + QString::fromUtf8(campo).left(4));
            texto->setDataSource(&DS_ConversaoDestino);
            texto->setDataField(QString::fromUtf8(campo));
            texto->setMinimumWidth(90);
            linha->addWidget(texto);
        }
        linha->addStretch();
        // Index 0 puts the header line above what the design already placed in the layout.
        caixa->insertLayout(0, linha);
    }
}

// No query is returned because both lists need the conversion number, which is the result of this
// lookup. The lookup shares its SQL and the CHAVE parameter with Reabre; keep the two calls alike.
std::vector<korva::Query *> TP_TituloPagarConversao::leiturasAbertura(const QVariant &chave)
{
    LeiturasDaAcao::antecipa(sqlConversaoDoTitulo(), {{QStringLiteral("CHAVE"), chave}});
    return {};
}

// A title may be in several conversions, and the lowest number wins: a destination of 12 that is
// also an origin of 30 shows conversion 12.
QStringList TP_TituloPagarConversao::sqlConversaoDoTitulo()
{
    return {QStringLiteral("SELECT sequencial_conversao FROM korva_fin.item_conversao_pagar"),
            QStringLiteral(" WHERE sequencial_titulo_origem = :CHAVE OR sequencial_titulo_destino = :CHAVE"),
            QStringLiteral(" ORDER BY sequencial_conversao LIMIT 1")};
}

bool TP_TituloPagarConversao::Reabre(const QVariant &chave)
{
    auto conversao = Pagar::consulta(sqlConversaoDoTitulo(), {{QStringLiteral("CHAVE"), chave}});
    // With no conversion found the lists are still reopened, with number 0, so they do not keep
    // the rows of the title shown before.
    const QVariant sequencialConversao =
        conversao->isEmpty() ? QVariant(0)
                             : conversao->fieldByName(QStringLiteral("sequencial_conversao"))->value();
    for (korva::Query *lista : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        lista->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setValue(sequencialConversao);
    korva::Query::openTogether({&Q_ConversaoOrigem, &Q_ConversaoDestino});
    return !Q_ConversaoDestino.isEmpty();
}

bool TP_TituloPagarConversao::DestinoDeConversao(const QVariant &chave)
{
    Pagar::reabre(Q_Conversao, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    return !Q_Conversao.isEmpty();
}

void TP_TituloPagarConversao::GradeConversaoDrawColumnCell(korva::DBGrid *grade,
                                                           korva::DataSetModel::CellStyle &cell)
{
    // A selected row in the focused grid turns white and skips the marking below, since navy text
    // would be hard to read on the selection.
    if (cell.selected && grade->hasFocus()) {
        cell.textColor = Qt::white;
        return;
    }
    korva::DataSet *dados = grade == DBGrid8 ? static_cast<korva::DataSet *>(&Q_ConversaoOrigem)
                                             : static_cast<korva::DataSet *>(&Q_ConversaoDestino);
    const QVariant chave = dados->valueAt(cell.row, dados->fieldByName(QStringLiteral("Chave")));
    // Keys are compared as text, so an integer 15 matches a string "15" whatever type each side
    // carries. A null key does not mark a row.
    const bool atual = !chave.isNull() && chave.toString() == chaveTitulo().toString();
    cell.textColor = atual ? QColor(Qt::darkBlue) : QColor(Qt::black);
    cell.bold = atual;
}
