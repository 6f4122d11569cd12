/*
 * Replaces characters of a title number by a fixed table, joins a caption with its symbol, and
 * registers the translation catalog after looking for it in the dispatcher's list.
 */
#include "titulo_pagar_documento.h"

#include "platform/ui/application.h"
#include "platform/ui/translation_dispatcher.h"

QString LimpaNumeroTitulo(const QString &numero)
{
    struct Troca
    {
        // Compared by single UTF-16 units and replaced one for one, so the number keeps its
        // length.
        const char16_t *de;
        char16_t para;
    };
    static const Troca trocas[] = {
        {u"$@^`~ª´º", u'.'},  {u"ÀÁÂÃÄ", u'A'}, {u"ÈÉÊË", u'E'},  {u"ÌÍÎÏ", u'I'},
        {u"ÒÓÔÕÖ", u'O'},     {u"ÙÚÛÜ", u'U'},  {u"àáâãä", u'a'}, {u"èéêë", u'e'},
        {u"ìíîï", u'i'},      {u"òóôõö", u'o'}, {u"ùúûü", u'u'},
    };
    QString limpo = numero;
    for (QChar &c : limpo)
        for (const Troca &t : trocas)
            if (QStringView(t.de).contains(c)) {
                c = QChar(t.para);
                // A character is replaced at most once; one in no row stays.
                break;
            }
    return limpo;
}

QString ComCifra(const QString &legenda, const QString &cifra)
{
    return legenda + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

void RegistraCatalogoTitulo()
{
    korva::TranslationDispatcher &traducoes = korva::Application::current().translations();
    const QString catalogo = QStringLiteral("korva_payables_titulo");
    if (!traducoes.catalogs().contains(catalogo))
        traducoes.addCatalog(catalogo);
}
