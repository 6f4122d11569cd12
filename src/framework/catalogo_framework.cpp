/*
 * Registers the korva_framework catalog with the application's dispatcher; the list is checked
 * first, so a repeated call adds nothing.
 */
#include "catalogo_framework.h"

#include "platform/ui/application.h"
#include "platform/ui/translation_dispatcher.h"

void RegistraCatalogoFramework()
{
    korva::TranslationDispatcher &traducoes = korva::Application::current().translations();
    const QString catalogo = QStringLiteral("korva_framework");
    if (!traducoes.catalogs().contains(catalogo))
        traducoes.addCatalog(catalogo);
}
