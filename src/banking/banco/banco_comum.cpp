/*
 * Holds small helpers for the bank windows: registering their text catalog, upper-casing typed
 * text and testing for editing.
 */
#include "banco_comum.h"

#include "platform/db/data_set.h"
#include "platform/ui/application.h"
#include "platform/ui/translation_dispatcher.h"

#include <QLineEdit>

void RegistraCatalogoBanco()
{
    korva::TranslationDispatcher &traducoes = korva::Application::current().translations();
    const QString catalogo = QStringLiteral("korva_banking");
    if (!traducoes.catalogs().contains(catalogo))
        traducoes.addCatalog(catalogo);
}

void MantemMaiusculas(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        // Text already in upper case is left alone, which spares the cursor a move. setText does
        // not emit textEdited, so the handler does not call itself, but it does move the cursor,
        // hence the restore.
        if (maiusculo == texto)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(maiusculo);
        edit->setCursorPosition(cursor);
    });
}

bool EmEdicao(const korva::DataSet *dataSet)
{
    // A null data set counts as not being edited.
    return dataSet
           && (dataSet->state() == korva::DataSetState::Edit
               || dataSet->state() == korva::DataSetState::Insert);
}
