/*
 * Offers two buttons that insert and delete rows of the data set behind source_. A user's click
 * goes through Application::guard into click, which checks the state again, acts on the data set
 * and then runs onClick. Events from the data source lead back to updateButtons, which works out
 * afresh whether the buttons are enabled.
 */
#include "db_navigator.h"

#include "platform/db/data_set.h"
#include "platform/db/data_source.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace korva {

DBNavigator::DBNavigator(QWidget *parent)
    : QWidget(parent), insert_(new QToolButton(this)), delete_(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    insert_->setObjectName(QStringLiteral("nbInsert"));
    delete_->setObjectName(QStringLiteral("nbDelete"));
    insert_->setText(QStringLiteral("+"));
    delete_->setText(QStringLiteral("−"));
    layout->addWidget(insert_);
    layout->addWidget(delete_);
    layout->addStretch();
    connect(insert_, &QToolButton::clicked, this,
            [this] { Application::guard(this, [this] { click(Button::Insert); }); });
    connect(delete_, &QToolButton::clicked, this,
            [this] { Application::guard(this, [this] { click(Button::Delete); }); });
    retranslate();
    updateButtons();
}

DBNavigator::~DBNavigator()
{
    DataSource::relink(this, source_, nullptr);
}

void DBNavigator::retranslate()
{
    insert_->setToolTip(tr("Inserir registro"));
    delete_->setToolTip(tr("Excluir registro"));
}

void DBNavigator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DBNavigator::setDataSource(DataSource *source)
{
    // relink reports whether the source changed; setting the same one again needs no update.
    if (!DataSource::relink(this, source_, source))
        return;
    updateButtons();
}

void DBNavigator::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    updateButtons();
}

QToolButton *DBNavigator::button(Button which) const
{
    return which == Button::Insert ? insert_ : delete_;
}

void DBNavigator::updateButtons()
{
    const DataSet *set = source_ ? source_->dataSet() : nullptr;
    const bool modifiable = !readOnly_ && set && set->canModify();
    insert_->setEnabled(modifiable);
    // Reading set here is allowed because modifiable is true only when set is not null.
    delete_->setEnabled(modifiable && !set->isEmpty());
}

void DBNavigator::click(Button which)
{
    DataSet *set = source_ ? source_->dataSet() : nullptr;
    // Checked again although the buttons may be disabled: click is public and can be called
    // without them.
    if (!set || readOnly_ || !set->canModify())
        return;
    if (which == Button::Insert) {
        set->insert();
    } else {
        if (set->isEmpty())
            return;
        if (confirmDelete_
            && dialogs().message(MessageKind::Confirmation, tr("Excluir registro?"),
                                 MessageButtons::OkCancel)
                   != ModalResult::Ok) {
            // Leaves before onClick, so a cancelled delete does not run the handler.
            return;
        }
        set->deleteRecord();
    }
    if (onClick) {
        // The copy keeps the running handler alive if it assigns a new onClick.
        const auto handler = onClick;
        handler(which);
    }
}

void DBNavigator::dataEvent(DataSource &, DataEvent event, Field *)
{
    // The other events can change whether the set is modifiable or empty; these two are taken not
    // to.
    if (event != DataEvent::UpdateRecord && event != DataEvent::FieldChanged)
        updateButtons();
}

void DBNavigator::dataSourceDestroyed(DataSource &)
{
    source_ = nullptr;
    updateButtons();
}

} // namespace korva
