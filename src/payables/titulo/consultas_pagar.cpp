/*
 * Gives the payable windows shared helpers for preparing and running queries, reading fields and
 * colouring controls. prepara and reabre work on queries the caller already has, while consulta
 * returns an opened query that belongs to its caller. The field readers chain: numero and dataDe
 * go through campo, which expects a non-null data set.
 */
#include "consultas_pagar.h"

#include "funcoes_globais.h"

#include "platform/db/field.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Pagar {

void prepara(korva::Query &query, const char *nome, const QStringList &sql)
{
    query.setName(QString::fromLatin1(nome));
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().setLines(sql);
}

std::unique_ptr<korva::Query> consulta(const QStringList &sql,
                                       std::initializer_list<std::pair<QString, QVariant>> params)
{
    // A read the running action announced comes with the rows of its batch.
    std::unique_ptr<korva::Query> q = LeiturasDaAcao::toma(sql);
    if (!q) {
        q = std::make_unique<korva::Query>();
        q->setDatabaseName(QStringLiteral("Data_Base"));
        q->sql().setLines(sql);
    }
    // Parameters are bound and open() is called for a batched query as well, so callers treat both
    // kinds alike.
    for (const auto &[nome, valor] : params)
        q->paramByName(nome).setValue(valor);
    q->open();
    return q;
}

QStringList historicoSemModalidade(const QString &sqlBaixa)
{
    // q only holds text and is never opened. The condition names pagamento_titulo, so sqlBaixa
    // must know that table name or alias where the marker stands.
    korva::Query q;
    q.sql().setText(sqlBaixa);
    SubstituiNoSQL(q, QStringLiteral("/*FILTRO*/"),
                   QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    return q.sql().lines();
}

korva::Decimal somaBrutaHistorico(korva::DataSet &historico)
{
    korva::Decimal soma;
    for (historico.first(); !historico.eof(); historico.next()) {
        // The amount's text is parsed first to keep its decimal digits; asFloat counts only when
        // that text does not parse. Rows of 100.00 and 50.00 with a reversal of 50.00 (ESTORNO not
        // 0) give 100.00, and the cursor ends past the last row.
        const korva::Field *campo = historico.fieldByName(QStringLiteral("VALOR_BRUTO"));
        const korva::Decimal bruto = korva::Decimal::fromString(campo->value().toString())
                                         .value_or(korva::Decimal::fromDouble(campo->asFloat()));
        if (historico.fieldByName(QStringLiteral("ESTORNO"))->asInteger() == 0)
            soma = soma + bruto;
        else
            soma = soma - bruto;
    }
    return soma;
}

void reabre(korva::Query &query, const QString &parametro, const QVariant &valor)
{
    query.close();
    query.paramByName(parametro).setValue(valor);
    query.open();
}

void formata(korva::Query &query, std::initializer_list<const char *> campos, const QString &formato)
{
    for (const char *nome : campos)
        query.addField(QString::fromLatin1(nome))->setDisplayFormat(formato);
}

QColor corDe(Cor cor)
{
    switch (cor) {
    case Cor::Window:
        return QColor(Qt::white);
    case Cor::BtnFace:
        return QApplication::palette().color(QPalette::Button);
    case Cor::Menu:
        break;
    }
    // Menu ends here with the palette's Window colour, while Cor::Window above is plain white.
    return QApplication::palette().color(QPalette::Window);
}

void pinta(QWidget *controle, Cor cor)
{
    if (!controle)
        return;
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, corDe(cor));
    controle->setPalette(paleta);
}

bool pintado(const QWidget *controle, Cor cor)
{
    // Colours are compared, not names, so two Cor values that resolve to the same colour cannot be
    // told apart.
    return controle && controle->palette().color(QPalette::Base) == corDe(cor);
}

void habilitaPintando(std::initializer_list<QWidget *> controles, bool habilita)
{
    for (QWidget *controle : controles) {
        if (!controle)
            continue;
        controle->setEnabled(habilita);
        pinta(controle, habilita ? Cor::Window : Cor::BtnFace);
    }
}

korva::Field *campo(korva::DataSet *dados, const char *nome)
{
    return dados->fieldByName(QString::fromLatin1(nome));
}

double numero(korva::DataSet *dados, const char *nome)
{
    return campo(dados, nome)->asFloat();
}

QDate dataDe(korva::DataSet *dados, const char *nome)
{
    const korva::Field *f = campo(dados, nome);
    // A null date becomes an invalid QDate, which callers can test with isValid().
    return f->isNull() ? QDate() : f->asDateTime().date();
}

} // namespace Pagar
