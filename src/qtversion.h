#pragma once

// The few places where Qt 5.15 and Qt 6 differ in what the library relies on, each behind one
// named helper, so that the rest of the code reads the same on both.

#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>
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

/// For hosts and tests, before the application exists (the library itself never sets
/// application attributes): Qt 5 scales to the screen and hands out an icon's finer pictures
/// only when asked; Qt 6 always does, and deprecates asking.
inline void useHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

} // namespace KIV::Common::Widgets::QtVersion
