/*
 * Cuts the text of a bank slip's barcode into columns by configured positions, and converts column
 * values to and from the user's text. CortaCodBarraBoleto checks the configuration and the length
 * first, then builds the new values in its result and leaves the row it was given untouched. It
 * stops at the first error, when the changed columns may be only partly filled, so callers must
 * look at the error before applying them. The two SQL texts at the end read the configuration.
 */
#include "campos_boleto.h"

#include <algorithm>

namespace korva {

namespace {

// Names match without regard to case. The pointer refers into the given list and holds only while
// that list is unchanged; null means there is no such column.
const ColunaModalidade *colunaDe(const QList<ColunaModalidade> &linha, const QString &nome)
{
    for (const ColunaModalidade &coluna : linha) {
        if (coluna.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &coluna;
    }
    return nullptr;
}

bool numerica(const ColunaModalidade &coluna)
{
    return coluna.tipo != ColunaModalidade::Tipo::Texto;
}

// The text of a number under the user's separator with at most two decimals, as "0.##".
QString formato0ComDuasCasas(const Decimal &valor, QChar separador)
{
    // 12.50 becomes "12.5" and 3.00 becomes "3"; the test for a point keeps 100 from losing its
    // zeros. A small negative that rounds to zero is shown without its sign. The user's separator
    // goes in last, because the trimming looks for a point.
    QString texto = valor.rounded(2).toString();
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    if (texto == u"-0")
        texto = QStringLiteral("0");
    texto.replace(u'.', separador);
    return texto;
}

// A number typed under the user's separator: sign, digits, that separator and an exponent, no
// group separators.
std::optional<Decimal> lerNumero(const QString &texto, ColunaModalidade::Tipo tipo, QChar separador)
{
    QString normal = texto.trimmed();
    // Integers do not use the separator at all: "12,0" is refused, as is a value beyond 64 bits.
    if (tipo == ColunaModalidade::Tipo::Inteiro) {
        bool ok = false;
        const qint64 valor = normal.toLongLong(&ok);
        return ok ? std::optional<Decimal>(Decimal(valor)) : std::nullopt;
    }
    // Under a comma separator "12,5" is read as 12.5, while "1.234" is refused instead of being
    // taken for a decimal fraction.
    if (separador != u'.') {
        if (normal.contains(u'.'))
            return std::nullopt;
        normal.replace(separador, u'.');
    }
    return Decimal::fromString(normal);
}

bool vazia(const ColunaModalidade &coluna)
{
    // A number is empty only when null, so zero counts as a value; a text is empty when null or
    // "".
    return coluna.nulo || (!numerica(coluna) && coluna.texto.isEmpty());
}

} // namespace

ColunaModalidade ColunaModalidade::comTexto(const QString &nome, const QString &texto)
{
    ColunaModalidade coluna;
    coluna.nome = nome;
    coluna.nulo = texto.isEmpty();
    coluna.texto = texto;
    return coluna;
}

ColunaModalidade ColunaModalidade::comNumero(const QString &nome, Tipo tipo, const Decimal &numero)
{
    ColunaModalidade coluna;
    coluna.nome = nome;
    coluna.tipo = tipo;
    coluna.nulo = false;
    coluna.numero = numero;
    return coluna;
}

ColunaModalidade ColunaModalidade::vazia(const QString &nome, Tipo tipo)
{
    ColunaModalidade coluna;
    coluna.nome = nome;
    coluna.tipo = tipo;
    return coluna;
}

int PosicaoMaxima(const QList<ConfigBoleto> &config)
{
    int maxima = 0;
    // Positions count from 1, so a field at position 5 with length 3 ends at 5 + 3 - 1 = 7. An
    // empty configuration gives 0.
    for (const ConfigBoleto &c : config)
        maxima = std::max(maxima, c.posicao + c.tamanho - 1);
    return maxima;
}

QString MensagemNaoNumero(const QString &texto, ColunaModalidade::Tipo tipo)
{
    return tipo == ColunaModalidade::Tipo::Inteiro
               ? QStringLiteral("'%1' is not a valid integer value").arg(texto)
               : QStringLiteral("'%1' is not a valid floating point value").arg(texto);
}

std::optional<ColunaModalidade> ColunaComTexto(const ColunaModalidade &coluna,
                                               const QString &texto, QChar separador)
{
    // No value at all means that the text could not be read as a number. Empty text is not a
    // failure: it gives a null column of the same type.
    if (!numerica(coluna))
        return ColunaModalidade::comTexto(coluna.nome, texto);
    if (texto.isEmpty())
        return ColunaModalidade::vazia(coluna.nome, coluna.tipo);
    const std::optional<Decimal> numero = lerNumero(texto, coluna.tipo, separador);
    if (!numero)
        return std::nullopt;
    return ColunaModalidade::comNumero(coluna.nome, coluna.tipo, *numero);
}

QString TextoCampoGrid(const ColunaModalidade &coluna, QChar separador)
{
    // A null floating column shows as "0", while a null integer or text shows as a single space.
    if (coluna.tipo == ColunaModalidade::Tipo::Flutuante)
        return formato0ComDuasCasas(coluna.nulo ? Decimal() : coluna.numero, separador);
    QString texto;
    if (!coluna.nulo)
        texto = coluna.tipo == ColunaModalidade::Tipo::Inteiro ? coluna.numero.toString()
                                                               : coluna.texto;
    return texto.isEmpty() ? QStringLiteral(" ") : texto;
}

CorteBoleto CortaCodBarraBoleto(const QString &texto, const QList<ConfigBoleto> &config,
                                const QList<ColunaModalidade> &linha, QChar separador)
{
    CorteBoleto corte;
    // A missing configuration is reported by its own flag and not as an error, so the caller can
    // tell the two apart.
    if (config.isEmpty()) {
        corte.semConfiguracao = true;
        return corte;
    }
    // The order decides how pieces of one column are joined. The sort works on a copy, and rows of
    // equal order keep the sequence in which they came.
    QList<ConfigBoleto> ordenadas = config;
    std::stable_sort(
        ordenadas.begin(), ordenadas.end(),
        [](const ConfigBoleto &a, const ConfigBoleto &b) { return a.ordem < b.ordem; });

    const int maxima = PosicaoMaxima(ordenadas);
    if (texto.size() < maxima) {
        corte.erro = erroBoleto(
            QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para "
                           "a parametrização desse banco!\n"
                           "Existem campos parametrizados que vão até a posição %1"
                           " e o código de barras informado possui apenas %2 posições.")
                .arg(maxima)
                .arg(texto.size()));
        return corte;
    }

    // Every configured column must exist before any is cleared: a misnamed row leaves the
    // modality as it was instead of half cut.
    for (const ConfigBoleto &c : ordenadas) {
        if (!colunaDe(linha, c.nomeCampo)) {
            corte.erro = erroBoleto(QStringLiteral("Field '%1' not found").arg(c.nomeCampo));
            return corte;
        }
    }

    // The columns as the cut leaves them, in the order first named; cleared first.
    QList<ColunaModalidade> &alteradas = corte.alteradas;
    // Every configured name is put into the list by the loop below before this is first called, so
    // the search cannot run off the end. The list does not grow after that, which keeps the
    // returned reference valid.
    const auto alterada = [&alteradas](const QString &nome) -> ColunaModalidade & {
        for (ColunaModalidade &coluna : alteradas) {
            if (coluna.nome.compare(nome, Qt::CaseInsensitive) == 0)
                return coluna;
        }
        Q_UNREACHABLE();
    };
    // Two configuration rows naming the same column give one entry here, ready to collect both
    // pieces.
    for (const ConfigBoleto &c : ordenadas) {
        const ColunaModalidade *original = colunaDe(linha, c.nomeCampo);
        bool jaListada = false;
        for (const ColunaModalidade &coluna : alteradas)
            jaListada = jaListada || coluna.nome.compare(original->nome, Qt::CaseInsensitive) == 0;
        if (!jaListada)
            alteradas.append(ColunaModalidade::vazia(original->nome, original->tipo));
    }

    for (const ConfigBoleto &c : ordenadas) {
        ColunaModalidade &coluna = alterada(c.nomeCampo);
        // Position 5 with length 3 becomes mid(4, 3), as mid counts from 0. A position below 1
        // yields an empty piece, and a negative length is raised to 0 because mid would otherwise
        // take the rest of the text.
        const QString pedaco = c.posicao >= 1 ? texto.mid(c.posicao - 1, std::max(c.tamanho, 0))
                                              : QString();
        // The first piece of the document value is read as cents: "0000012345" becomes 123.45,
        // stored as "123,45" in a text column under a comma separator. Later pieces for the column
        // take the joining path below.
        if (vazia(coluna) && c.nomeCampo == u"VALOR_DOCUMENTO") {
            const std::optional<Decimal> numero
                = lerNumero(pedaco, ColunaModalidade::Tipo::Flutuante, separador);
            if (!numero) {
                corte.erro
                    = erroBoleto(MensagemNaoNumero(pedaco, ColunaModalidade::Tipo::Flutuante));
                return corte;
            }
            const Decimal valor = numero->movePoint(-2);
            if (coluna.tipo == ColunaModalidade::Tipo::Texto)
                coluna = ColunaModalidade::comTexto(coluna.nome,
                                                    formato0ComDuasCasas(valor, separador));
            else
                coluna = ColunaModalidade::comNumero(coluna.nome, coluna.tipo, valor);
            continue;
        }
        QString novoTexto = pedaco;
        // Further pieces are appended to the text of what the column already holds: "12" followed
        // by "34" gives "1234". A floating value is written with the user's separator so that
        // ColunaComTexto can read it back.
        if (!vazia(coluna)) {
            const QString atual = coluna.tipo == ColunaModalidade::Tipo::Flutuante
                                      ? formato0ComDuasCasas(coluna.numero, separador)
                                  : coluna.tipo == ColunaModalidade::Tipo::Inteiro
                                      ? coluna.numero.toString()
                                      : coluna.texto;
            novoTexto = atual + pedaco;
        }
        const std::optional<ColunaModalidade> nova = ColunaComTexto(coluna, novoTexto, separador);
        if (!nova) {
            corte.erro = erroBoleto(MensagemNaoNumero(novoTexto, coluna.tipo));
            return corte;
        }
        coluna = *nova;
    }
    return corte;
}

// The window function has no partition, so each row carries the furthest position of the whole
// selection, the same sum as in PosicaoMaxima. Rows with a null id_tipo_codbar do not match the
// equality.
const char *const ConfigBoletoSql
    = "SELECT /*PRG #6018 */ ordem, nome_campo, posicao, tamanho, descricao,\n"
      "       MAX(posicao + tamanho - 1) OVER () AS posicao_maxima\n"
      "  FROM korva_fin.v_config_boleto\n"
      " WHERE id_tipo_codbar = :id_tipo_codbar\n"
      "   AND tipo = :tipo\n"
      " ORDER BY ordem";

// Here a null id_tipo_codbar counts as 0, so asking for 0 also finds the rows without one.
// DISTINCT lists a field once when several rows share its description and name.
const char *const CamposGridBoletoSql
    = "SELECT /*PRG #6018 */ DISTINCT descricao, nome_campo\n"
      "  FROM korva_fin.v_config_boleto\n"
      " WHERE COALESCE(id_tipo_codbar, 0) = :id_tipo_codbar\n"
      "   AND tipo = :tipo";

} // namespace korva
