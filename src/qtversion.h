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

/// Makes `family` the only family a character format names, in every place each Qt looks for it,
/// so that merging the format into text replaces a family list as well: Qt 5 tries the list
/// (which its HTML reader fills from a CSS family list) before the single family.
inline void replaceFormatFontFamily(QTextCharFormat &format, const QString &family)
{
    format.setFontFamilies(QStringList(family));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    format.setProperty(QTextFormat::FontFamily, family);
#endif
}

/// The family a character format names: on Qt 5 its single family when it has one (Qt 5's
/// reader sets it to the first entry of a CSS family list), otherwise the first entry of its
/// family list. Qt 6 keeps only the list; it neither shows a single family nor keeps one when it
/// reads old streams, and names the property only as deprecated, so it is not read there.
inline QString firstFontFamily(const QTextCharFormat &format)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    const QString family = format.stringProperty(QTextFormat::FontFamily);
    if (!family.isEmpty())
        return family;
#endif
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    return families.isEmpty() ? QString() : families.first();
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
