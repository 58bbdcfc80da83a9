#include "standardpalette.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <iterator>

namespace KIV::Common::Widgets::Controls {

namespace {

// The source texts are marked once, in a context of their own; each consumer translates them in
// its own context at run time.
constexpr char PaletteContext[] = "KIV::Common::Widgets::Controls::StandardPalette";

struct PaletteSource
{
    const char *name;
    Qt::GlobalColor color;
};

constexpr PaletteSource Palette[] = {
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Black"), Qt::black},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "White"), Qt::white},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Red"), Qt::red},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Red"), Qt::darkRed},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Green"), Qt::green},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Green"),
     Qt::darkGreen},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Blue"), Qt::blue},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Blue"),
     Qt::darkBlue},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Cyan"), Qt::cyan},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Cyan"),
     Qt::darkCyan},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Magenta"), Qt::magenta},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Magenta"),
     Qt::darkMagenta},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Yellow"), Qt::yellow},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Yellow"),
     Qt::darkYellow},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Gray"), Qt::gray},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Dark Gray"),
     Qt::darkGray},
    {QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::StandardPalette", "Light Gray"),
     Qt::lightGray},
};

} // namespace

QVector<PaletteEntry> standardPalette(const char *context)
{
    QVector<PaletteEntry> entries;
    entries.reserve(int(std::size(Palette)));
    for (const PaletteSource &source : Palette) {
        QString name = QCoreApplication::translate(context, source.name);
        if (name == QLatin1String(source.name))
            name = QCoreApplication::translate(PaletteContext, source.name);
        entries.append({name, QColor(source.color)});
    }
    return entries;
}

QColor paletteColor(const QVariant &data)
{
    return qvariant_cast<QColor>(data);
}

QIcon filledSwatch(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QIcon paintedSwatch(const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, size, size), color);
    return QIcon(pixmap);
}

void addPaletteActions(QMenu *menu, QObject *owner, const char *context, const char *member,
                       const QColor &initial, const std::function<QIcon(const QColor &)> &swatch)
{
    for (const PaletteEntry &entry : standardPalette(context)) {
        auto *action = new QAction(entry.name, owner);
        action->setData(entry.color);
        action->setIcon(swatch(entry.color));
        QObject::connect(action, SIGNAL(triggered()), owner, member);
        menu->addAction(action);
        if (entry.color == initial)
            menu->setDefaultAction(action);
    }
}

} // namespace KIV::Common::Widgets::Controls
