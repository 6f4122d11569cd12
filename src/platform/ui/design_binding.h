#pragma once

#include "events.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QWidget;

namespace korva {

class Form;

// A handler a design names for one event of one control, as a dynamic property of the control
// (onClick = "B_GravaClick"): a slot or Q_INVOKABLE method of the form, found through the form's
// meta-object once the form is created, so a window's constructor holds no wiring. Virtual
// handlers stay virtual: a derived window's override runs.
class DesignHandler
{
public:
    DesignHandler(QObject *form, const QObject *control, const QString &event,
                  const QString &name);

    const QString &event() const { return event_; }
    const QString &name() const { return name_; }

    NotifyEvent notify() const { return as<QObject *>({"QObject*"}); }
    KeyEvent key() const
    {
        return as<QObject *, int &, Qt::KeyboardModifiers>(
            {"QObject*", "int&", "Qt::KeyboardModifiers"});
    }
    KeyPressEvent keyPress() const { return as<QObject *, QChar &>({"QObject*", "QChar&"}); }
    CloseEvent close() const
    {
        return as<QObject *, CloseAction &>({"QObject*", "CloseAction&"});
    }
    CloseQueryEvent closeQuery() const { return as<QObject *, bool &>({"QObject*", "bool&"}); }
    // Events that carry a column index (a grid's title click).
    std::function<void(int)> column() const { return as<int>({"int"}); }

    // The handler as a function of Args; types are the parameter types as the method declares
    // them (a namespace may be left out). Throws, naming the control and the handler, when the
    // form has no method of that name and those parameters.
    template <typename... Args>
    std::function<void(Args...)> as(std::initializer_list<const char *> types) const
    {
        const int index = methodIndex(types);
        QObject *form = form_;
        return [form, index](Args... args) {
            void *argv[] = {nullptr, const_cast<void *>(
                                         static_cast<const void *>(std::addressof(args)))...};
            // The moc's own dispatch: an exception of the handler passes only through our
            // frames to the caller.
            form->qt_metacall(QMetaObject::InvokeMetaMethod, index, argv);
        };
    }

private:
    int methodIndex(std::initializer_list<const char *> types) const;

    QObject *form_;
    QString control_;
    QString event_;
    QString name_;
};

// A control with events of its own beyond those of korva::events (a grid's double click, say)
// that a design may name handlers for.
class DesignEvents
{
public:
    virtual ~DesignEvents() = default;
    // Binds the event to the handler; false when the control has no such event.
    virtual bool bindDesignEvent(const QString &event, const DesignHandler &handler) = 0;
};

// A data-aware control. Its design names the data source it shows in the property
// "dataSource" (a lookup its list in "listSource"): the object name of a data source component
// of the form, resolved once the form is created.
class DataAware
{
public:
    virtual ~DataAware() = default;
    // Binds the source named in property; false when source is no data source or the control
    // has no such property.
    virtual bool bindDataSource(const QByteArray &property, QObject *source) = 0;
};

// What Form::finishCreation runs before the create event: binds every data source and handler
// the form's designs name (a control on a FormPage runs the page's handlers) (the form's own design and its design pages carry the form's events:
// onCreate, onShow, onActivate, onClose, onCloseQuery, onKeyDown, onKeyPress, onDestroy).
// Throws std::runtime_error naming the control and the name that does not resolve.
void bindDesign(Form &form, const QList<QWidget *> &designPages);

} // namespace korva
