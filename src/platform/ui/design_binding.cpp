/*
 * Turns the names stored in a form's design into live connections: data sources go to the controls
 * that show them, and handler names become callable event handlers. bindDesign sets the form's own
 * events first, then walks the components, binding the sources of each before its events. The
 * names travel as dynamic properties, and DesignHandler::methodIndex looks each one up in the
 * owner's meta-object together with the parameter types the event needs. A handler or source name
 * that does not resolve ends in fail(), so a wrong design shows up while the form is bound and not
 * when the user triggers the event.
 */
#include "design_binding.h"

#include "control_events.h"
#include "form.h"
#include "form_page.h"

#include <QMetaMethod>
#include <QVariant>
#include <QWidget>

#include <stdexcept>

namespace korva {

namespace {

const char *const sourceProperties[] = {"dataSource", "listSource"};

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

// Falls back on the class name, since an unnamed control would leave an error text without a
// subject.
QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Compares in the moc's normalized spelling and lets the method qualify the type: "CloseAction&"
// accepts a declared "korva::CloseAction&", which ends in "::CloseAction&". The "::" in the suffix
// keeps a type such as "MyCloseAction&" from matching.
bool typeFits(const QByteArray &declared, const char *expected)
{
    const QByteArray wanted = QMetaObject::normalizedType(expected);
    return declared == wanted || declared.endsWith("::" + wanted);
}

// Event properties are the dynamic ones named like the events: "on" and a capital.
QList<QByteArray> eventProperties(const QObject *object)
{
    QList<QByteArray> names;
    for (const QByteArray &name : object->dynamicPropertyNames()) {
        // "onClick" passes, "on" and "online" do not. The size test has to come first because
        // at(2) needs a third byte.
        if (name.size() > 2 && name.startsWith("on") && QChar::isUpper(uchar(name.at(2))))
            names << name;
    }
    return names;
}

// Pairs each event with the accessor that has the signature of the form's member. The accessor
// looks the method up at once, so wrong parameters fail here. The assignment replaces an earlier
// handler, which is how a later design page wins.
void bindFormEvent(Form &form, const QByteArray &event, const DesignHandler &handler)
{
    if (event == "onCreate")
        form.onCreate = handler.notify();
    else if (event == "onShow")
        form.onShow = handler.notify();
    else if (event == "onActivate")
        form.onActivate = handler.notify();
    else if (event == "onDestroy")
        form.onDestroy = handler.notify();
    else if (event == "onClose")
        form.onClose = handler.close();
    else if (event == "onCloseQuery")
        form.onCloseQuery = handler.closeQuery();
    else if (event == "onKeyDown")
        form.onKeyDown = handler.key();
    else if (event == "onKeyPress")
        form.onKeyPress = handler.keyPress();
    else
        fail(QStringLiteral("%1: a form has no event %2 (handler \"%3\")")
                 .arg(form.objectName(), QString::fromLatin1(event), handler.name()));
}

void bindControlEvent(QObject *control, const QByteArray &event, const DesignHandler &handler)
{
    const QString eventName = QString::fromLatin1(event);
    // The control's own events are asked first, and a refusal falls through to the common set
    // below. A control can therefore take over a common name such as onClick for itself.
    if (auto *own = dynamic_cast<DesignEvents *>(control);
        own && own->bindDesignEvent(eventName, handler))
        return;
    ControlEvents &events = korva::events(control);
    if (event == "onClick")
        events.onClick = handler.notify();
    else if (event == "onChange")
        events.onChange = handler.notify();
    else if (event == "onEnter")
        events.onEnter = handler.notify();
    else if (event == "onExit")
        events.onExit = handler.notify();
    else if (event == "onKeyDown")
        events.onKeyDown = handler.key();
    else if (event == "onKeyPress")
        events.onKeyPress = handler.keyPress();
    else
        fail(QStringLiteral("%1 has no event %2 (handler \"%3\")")
                 .arg(nameOf(control), eventName, handler.name()));
}

// The object whose slots a control's handlers are: the nearest page above it, else the form.
QObject *handlerOwner(Form &form, QObject *control)
{
    // The search starts above the control, so the events of a FormPage itself go to an outer page
    // or the form, not to its own slots.
    for (QObject *p = control->parent(); p && p != &form; p = p->parent()) {
        if (auto *page = qobject_cast<FormPage *>(p))
            return page;
    }
    return &form;
}

QString handlerName(const QObject *object, const QByteArray &event)
{
    return object->property(event.constData()).toString().trimmed();
}

} // namespace

DesignHandler::DesignHandler(QObject *form, const QObject *control, const QString &event,
                             const QString &name)
    : form_(form), control_(nameOf(control)), event_(event), name_(name)
{
}

int DesignHandler::methodIndex(std::initializer_list<const char *> types) const
{
    // The meta-object is that of the object's real class, so slots added by a derived window are
    // found too.
    const QMetaObject *meta = form_->metaObject();
    const QByteArray wanted = name_.toLatin1();
    bool named = false;
    // Newest first: a derived window's method of the same name hides its base's.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != wanted || method.methodType() == QMetaMethod::Signal)
            continue;
        // Remembered so that the error can tell a method with the wrong parameters from a name
        // that does not exist. The search goes on, as an overload further down may still fit.
        named = true;
        if (method.parameterCount() != int(types.size()))
            continue;
        bool fits = true;
        int p = 0;
        for (const char *type : types)
            fits = fits && typeFits(method.parameterTypeName(p++), type);
        if (fits)
            return i;
    }
    QString expected;
    for (const char *type : types)
        expected += (expected.isEmpty() ? "" : ", ") + QString::fromLatin1(type);
    if (named)
        fail(QStringLiteral("%1: the handler \"%2\" of %3 does not take (%4) as %5 needs")
                 .arg(control_, name_, form_->objectName(), expected, event_));
    fail(QStringLiteral("%1: %2 names the handler \"%3\", which %4 does not have "
                        "(a slot or Q_INVOKABLE method)")
             .arg(control_, event_, name_, form_->objectName()));
}

void bindDesign(Form &form, const QList<QWidget *> &designPages)
{
    // The form's events: its own design first, then the pages added to it, later ones winning.
    QList<QObject *> formDesigns{&form};
    for (QWidget *page : designPages)
        formDesigns << page;
    for (QObject *design : formDesigns) {
        // Whichever design names the event, the handler is looked up in the form: a page may name
        // a form event, but the slot has to be the form's.
        for (const QByteArray &event : eventProperties(design)) {
            const QString name = handlerName(design, event);
            if (!name.isEmpty())
                bindFormEvent(form, event,
                              DesignHandler(&form, &form, QString::fromLatin1(event), name));
        }
    }

    for (QObject *component : form.components()) {
        if (qobject_cast<Form *>(component))
            continue; // an owned form bound its own design when it was created
        for (const char *property : sourceProperties) {
            const QString sourceName = component->property(property).toString().trimmed();
            if (sourceName.isEmpty())
                continue;
            QObject *source = form.findComponent(sourceName);
            auto *aware = dynamic_cast<DataAware *>(component);
            // A source name on a control that cannot show data is an error of its own, reported
            // before the source is even checked.
            if (!aware)
                fail(QStringLiteral("%1 names the data source \"%2\" in %3 but shows no data")
                         .arg(nameOf(component), sourceName, QLatin1String(property)));
            // The null test comes first, so bindDataSource is only called with an existing
            // component; a missing source and a refused one share the message.
            if (!source || !aware->bindDataSource(property, source))
                fail(QStringLiteral("%1: %2 \"%3\" is no data source of %4")
                         .arg(nameOf(component), QLatin1String(property), sourceName,
                              form.objectName()));
        }
        for (const QByteArray &event : eventProperties(component)) {
            const QString name = handlerName(component, event);
            if (!name.isEmpty())
                bindControlEvent(component, event,
                                 DesignHandler(handlerOwner(form, component), component,
                                               QString::fromLatin1(event), name));
        }
    }
}

} // namespace korva
