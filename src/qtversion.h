#pragma once

// The few places where Qt 5.15 and Qt 6 differ in what the library relies on, each behind one
// named helper, so that the rest of the code reads the same on both.

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFont>
#include <QIconEngine>
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStringView>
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

/// An icon engine that tells its sizes through sizes(): Qt 5 declares
/// QIconEngine::availableSizes() const, Qt 6 does not.
class SizedIconEngine : public QIconEngine
{
public:
    virtual QList<QSize> sizes() const = 0;

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) const override
    {
        return sizes();
    }
#else
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return sizes();
    }
#endif
};

/// Where a drag or drop event points, in the coordinates of the widget that receives it.
inline QPoint dropPosition(const QDropEvent *event)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return event->pos();
#else
    return event->position().toPoint();
#endif
}

/// The parameter of the item widgets' mimeData() overrides: Qt 5 passes the items by value.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
template <typename Item>
using WidgetItems = QList<Item *>;
#else
template <typename Item>
using WidgetItems = const QList<Item *> &;
#endif

} // namespace KIV::Common::Widgets::QtVersion
