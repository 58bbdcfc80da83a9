#pragma once

// The few places where Qt 5.15 and Qt 6 differ in what the library relies on, each behind one
// named helper, so that the rest of the code reads the same on both.

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextCharFormat>
#include <QtGlobal>

namespace KIV::Common::Widgets::QtVersion {

/// The family a character format names, or an empty string when it names none. Qt 6 keeps the
/// family only in the family list (and its fontFamily() fails on a format without one); Qt 5's
/// HTML reader and setFontFamily() fill the single family.
inline QString formatFontFamily(const QTextCharFormat &format)
{
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    const QString family = format.stringProperty(QTextFormat::FontFamily);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (!family.isEmpty())
        return family;
    return families.isEmpty() ? QString() : families.first();
#else
    return families.isEmpty() ? family : families.first();
#endif
}

/// Sets the one family of a character format where each Qt's own text classes look for it.
inline void setFormatFontFamily(QTextCharFormat &format, const QString &family)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    format.setFontFamily(family);
#else
    format.setFontFamilies(QStringList(family));
#endif
}

/// The colour a Qt colour name gives ("#rgb", "#rrggbb", "#aarrggbb", an SVG name such as
/// "teal"), or an invalid colour. Qt 5 reads names only through setNamedColor(), which warns about
/// every name it does not know; Qt 6.6 deprecates that for fromString().
inline QColor colorFromName(QStringView name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    return QColor::fromString(name);
#else
    return QColor::isValidColor(name) ? QColor(name) : QColor();
#endif
}

/// Emits what a combo box emits when the user picks item `index` from its list: activated(int)
/// and textActivated(); on Qt 5 also the QString overload of activated(), which Qt 5 still emits
/// for hosts connected to it (by name, since it is declared deprecated).
inline void emitComboActivated(QComboBox *combo, int index)
{
    const QString text = combo->itemText(index);
    Q_EMIT combo->activated(index);
    Q_EMIT combo->textActivated(text);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QMetaObject::invokeMethod(combo, "activated", Qt::DirectConnection, Q_ARG(QString, text));
#endif
}

} // namespace KIV::Common::Widgets::QtVersion
