#include "consultas_pagar.h"

#include "funcoes_globais.h"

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
    for (const auto &[nome, valor] : params)
        q->paramByName(nome).setValue(valor);
    q->open();
    return q;
}

void reabre(korva::Query &query, const QString &parametro, const QVariant &valor)
{
    query.close();
    query.paramByName(parametro).setValue(valor);
    query.open();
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

} // namespace Pagar
