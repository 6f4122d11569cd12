/*
 * Converts a grid column to and from its one-line declaration. parse() reads the parts by position
 * and declaration() writes them in the same order, so a change to that order has to be made in
 * both. The lookup list has no part in the line and does not survive a round trip.
 */
#include "db_grid_column.h"

#include <QStringList>

namespace korva {

DBGridColumn DBGridColumn::parse(const QString &declaration)
{
    DBGridColumn c;
    // Missing trailing parts read as empty strings through value(), so a short line needs no
    // length checks.
    const QStringList parts = declaration.split(QLatin1Char(';'));
    c.fieldName = parts.value(0).trimmed();
    c.title = parts.value(1);
    c.width = parts.value(2).trimmed().toInt();
    const QString align = parts.value(3).trimmed().toLower();
    if (align == QLatin1String("left"))
        c.alignment = Qt::AlignLeft;
    else if (align == QLatin1String("right"))
        c.alignment = Qt::AlignRight;
    else if (align == QLatin1String("center"))
        c.alignment = Qt::AlignHCenter;
    const QStringList flags = parts.value(4).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    c.visible = !flags.contains(QLatin1String("hidden"));
    c.readOnly = flags.contains(QLatin1String("readonly"));
    if (!parts.value(5).isEmpty())
        c.pickList = parts.value(5).split(QLatin1Char('|'));
    c.displayFormat = parts.value(6);
    // The mask's own semicolons were split too and are joined back: "F;T;80;;;;;00;0;_" gives the
    // mask "00;0;_".
    if (parts.size() > 7)
        c.editMask = parts.mid(7).join(QLatin1Char(';'));
    return c;
}

QString DBGridColumn::declaration() const
{
    QString align;
    if (alignment & Qt::AlignLeft)
        align = QStringLiteral("left");
    else if (alignment & Qt::AlignRight)
        align = QStringLiteral("right");
    else if (alignment & Qt::AlignHCenter)
        align = QStringLiteral("center");
    QStringList flags;
    if (!visible)
        flags << QStringLiteral("hidden");
    if (readOnly)
        flags << QStringLiteral("readonly");
    QStringList parts{fieldName, title, QString::number(width), align, flags.join(' ')};
    // An empty part still holds its place when a later one is set: a format alone gives
    // "F;T;80;;;;#0".
    if (!pickList.isEmpty() || !displayFormat.isEmpty() || !editMask.isEmpty())
        parts << pickList.join(QLatin1Char('|'));
    if (!displayFormat.isEmpty() || !editMask.isEmpty())
        parts << displayFormat;
    if (!editMask.isEmpty())
        parts << editMask;
    return parts.join(QLatin1Char(';'));
}

} // namespace korva
