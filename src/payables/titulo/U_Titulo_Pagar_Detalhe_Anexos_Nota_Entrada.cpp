/*
 * Lists in one grid the files attached to an entry invoice and those attached to its payable
 * titles, and opens the one whose name is clicked. The constructor only prepares the query; the
 * caller gives it the invoice key and opens it before showing the window. Each row carries a type
 * and an id, and these two lead AbreArquivo to the table that holds the bytes, which the list
 * itself does not load.
 */
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "arquivo_temporario.h"
#include "consultas_pagar.h"

#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_grid.h"

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QObject *owner)
    : TF_Single_Form(owner)
{
    inheritDesign(static_cast<Ui::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(*this), Panel_Client);
    korva::setHint(B_Sair, QStringLiteral("Sair da Tela"));
    resize(760, 360);
    // The invoice's own attachments, then those of its titles: tied by the invoice key (when
    // it has no due-date rows and the title is not paid by a settlement), by its due-date rows,
    // and through a settlement that lists the invoice; each file once, however many due-date
    // rows tie its title to the invoice.
    const QString titulo = QStringLiteral(
        "SELECT 'T' tipo, 'Título' || ' - ' || t.numero_titulo origem, a.descricao, a.nome_arquivo,"
        " CAST(NULL AS numeric) id_nota_entrada_anexos, CAST(NULL AS numeric) sequencial_nota_entrada,"
        " a.id_titulo_pagar_anexos id_anexo"
        "  FROM korva_fin.titulo_pagar t"
        "  JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar");
    // UNION, unlike UNION ALL, drops equal rows, and this is what shows each file once. A title
    // with two due-date rows for the invoice and one file yields two joined rows with the same
    // seven values, so one remains. Adding a due-date column to the title part would make them
    // differ and bring the repetition back. The final ORDER BY applies to the whole union: type
    // 'N' puts the invoice's own files before the 'T' rows of the titles, which follow by origin
    // and then by attachment id.
    Pagar::prepara(Q_NotaEntradaAnexos, "Q_NotaEntradaAnexos", {
        QStringLiteral("SELECT 'N' tipo, 'Nota Entrada' origem, n.descricao, n.nome_arquivo,"),
        QStringLiteral("       n.id_nota_entrada_anexos, n.sequencial_nota_entrada, n.id_nota_entrada_anexos id_anexo"),
        QStringLiteral("  FROM korva_mat.nota_entrada_anexos n"),
        QStringLiteral(" WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("UNION"),
        titulo,
        QStringLiteral(" WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento f WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
        QStringLiteral("UNION"),
        titulo,
        QStringLiteral("  JOIN korva_mat.vencimentos_nota v ON v.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral(" WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("UNION"),
        titulo,
        QStringLiteral("  JOIN korva_pec.acerto_forma_pagamento f ON f.sequencial_titulo_pagar = t.sequencial_titulo_pagar"),
        QStringLiteral("  JOIN korva_pec.acerto_nota_fiscal anf ON anf.id_acerto = f.id_acerto"),
        QStringLiteral(" WHERE anf.id_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(" ORDER BY 1, 2, 7"),
    });
    cxGridAnexosNota->setColumns({{"ORIGEM", QStringLiteral("Origem"), 180},
                                  {"DESCRICAO", QStringLiteral("Descrição"), 300},
                                  {"NOME_ARQUIVO", QStringLiteral("Arquivo"), 220}});
    // Index 2 is NOME_ARQUIVO here, because the origin column comes first. The click handler below
    // uses the same number, so both follow the order given to setColumns.
    cxGridAnexosNota->onDrawColumnCell = [this](korva::DataSetModel::CellStyle &cell) {
        if (cell.column == 2 && !(cell.selected && cxGridAnexosNota->hasFocus()))
            cell.textColor = QColor(Qt::blue);
    };
    cxGridAnexosNota->onCellClick = [this](QObject *) {
        if (cxGridAnexosNota->selectedIndex() == 2)
            AbreArquivo();
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivo()
{
    if (!Q_NotaEntradaAnexos.isActive() || Q_NotaEntradaAnexos.isEmpty())
        return;
    // The two tables number their attachments separately, so an id alone does not say which file
    // is meant: attachment 15 may exist both for an invoice and for a title. The row's type picks
    // the table, and both statements take the id under the same parameter name.
    const bool daNota = Q_NotaEntradaAnexos.fieldByName(QStringLiteral("TIPO"))->asString() == QLatin1String("N");
    auto lido = Pagar::consulta(
        {daNota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO")
                : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO")},
        {{QStringLiteral("ID_ANEXO"), Q_NotaEntradaAnexos.fieldByName(QStringLiteral("ID_ANEXO"))->value()}});
    // The attachment may have been removed after the list was read; the click then does nothing.
    if (lido->isEmpty())
        return;
    AbreArquivoArmazenado(lido->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString(),
                          lido->fieldByName(QStringLiteral("ARQUIVO"))->asBytes());
}
