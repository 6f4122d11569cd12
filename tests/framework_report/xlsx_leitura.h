/*
 * Lets tests check a written workbook by its raw XML, without a spreadsheet library. Every part is
 * extracted by its own unzip run and parsed from memory. lePlanilha loads the shared texts before
 * it walks the sheet, because cells refer to them by position. Failures are not reported: a part
 * that cannot be read comes back as empty bytes, and so as an empty list or sheet.
 */
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// A workbook read back from its parts with unzip and QXmlStreamReader: sheet names, and for one
// sheet its cells (type, value, style) and column widths.
struct CelulaXlsx
{
    QString tipo;  // "n" number, "s" shared text, "inlineStr", "str"
    QString valor; // the number's text or the cell's text
    // Stays 0 for a cell without a style attribute.
    int estilo = 0;
};

struct PlanilhaXlsx
{
    QMap<QString, CelulaXlsx> celulas; // by reference, "A1"
    QMap<int, double> larguras;        // by column (1-based)
    int linhas = 0;                    // highest row number with a cell
};

// Gives empty bytes if unzip cannot start or takes longer than 30 seconds.
inline QByteArray parteXlsx(const QString &arquivo, const QString &parte)
{
    QProcess p;
    // With -p the part goes to standard output, so no temporary file is needed.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput();
}

inline QStringList nomesPlanilhas(const QString &arquivo)
{
    QStringList nomes;
    QXmlStreamReader xml(parteXlsx(arquivo, QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            nomes << xml.attributes().value(QLatin1String("name")).toString();
    }
    return nomes;
}

inline QStringList textosCompartilhados(const QString &arquivo)
{
    QStringList textos;
    QXmlStreamReader xml(parteXlsx(arquivo, QStringLiteral("xl/sharedStrings.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            textos << xml.readElementText();
    }
    return textos;
}

inline PlanilhaXlsx lePlanilha(const QString &arquivo, int numero = 1)
{
    const QStringList compartilhados = textosCompartilhados(arquivo);
    PlanilhaXlsx planilha;
    QXmlStreamReader xml(
        parteXlsx(arquivo, QStringLiteral("xl/worksheets/sheet%1.xml").arg(numero)));
    // The cell being read: its value elements come after its start tag and carry no reference
    // themselves.
    QString referencia;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("col")) {
            // One element can cover several columns: min 2, max 4 and width 12 set columns 2, 3
            // and 4 to 12.
            for (int c = a.value(QLatin1String("min")).toInt();
                 c <= a.value(QLatin1String("max")).toInt(); ++c)
                planilha.larguras[c] = a.value(QLatin1String("width")).toDouble();
        } else if (xml.name() == QLatin1String("row")) {
            // Rows 1, 2 and 5 give 5, not 3.
            planilha.linhas = std::max(planilha.linhas, a.value(QLatin1String("r")).toInt());
        } else if (xml.name() == QLatin1String("c")) {
            referencia = a.value(QLatin1String("r")).toString();
            CelulaXlsx c;
            // The format omits the type for plain numbers.
            c.tipo = a.hasAttribute(QLatin1String("t")) ? a.value(QLatin1String("t")).toString()
                                                         : QStringLiteral("n");
            c.estilo = a.value(QLatin1String("s")).toInt();
            planilha.celulas[referencia] = c;
        } else if (xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t")) {
            CelulaXlsx &c = planilha.celulas[referencia];
            const QString texto = xml.readElementText();
            // For a shared text the value is an index: "3" becomes the fourth entry. An index
            // outside the list gives an empty text.
            c.valor = c.tipo == QLatin1String("s") ? compartilhados.value(texto.toInt()) : texto;
        }
    }
    return planilha;
}
