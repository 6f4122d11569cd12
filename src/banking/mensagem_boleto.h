#pragma once

#include <QString>

namespace korva {

// A refusal of the slip and collection-document checks, as the window shows it: the box's kind,
// its caption (empty: the application's) and its text. The checks return these instead of
// showing anything, so they run without a window; the window shows the box, puts the focus back
// and aborts the exit.
struct MensagemBoleto
{
    enum class Tipo { Erro, Advertencia };

    Tipo tipo = Tipo::Erro;
    QString titulo;
    QString texto;

    friend bool operator==(const MensagemBoleto &, const MensagemBoleto &) = default;
};

inline MensagemBoleto erroBoleto(const QString &texto)
{
    return {MensagemBoleto::Tipo::Erro, QString(), texto};
}

inline MensagemBoleto advertenciaBoleto(const QString &texto, const QString &titulo = QString())
{
    return {MensagemBoleto::Tipo::Advertencia, titulo, texto};
}

} // namespace korva
