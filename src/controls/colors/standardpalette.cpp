/*
 * Keeps a fixed table of named colours and turns it into translated menu entries, colour
 * descriptions and framed swatch images. A table entry reaches a menu as a QAction that carries
 * its colour as data; that data is read back when the entry is triggered and when the current
 * colour's entry is looked up. Icons hold no pixels but an engine that paints a swatch for each
 * request, at the size and screen ratio asked for. The menu's default action is shared state: one
 * function sets or clears it, and an event filter makes it the active entry at each opening.
 * Entries must therefore be in the menu before one of them is marked.
 */
#include "standardpalette.h"

#include "controls/samplepainting.h"
#include "qtversion.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <cstddef>
#include <iterator>

namespace KIV::Common::Widgets::Controls {

namespace {

// The palette's own context: a translation may give the names there once for every consumer.
constexpr char PaletteContext[] = "KIV::Common::Widgets::Controls::StandardPalette";

// One row of the compile-time table; it holds plain constants so that the static_assert further
// down can read it.
struct PaletteSource
{
    // The untranslated text, which is both the lookup key for translations and what is shown when
    // no translation exists.
    const char *name;
    // The enum value rather than a QColor; a QColor is made from it where one is needed.
    Qt::GlobalColor color;
};

// The order here is the order of the menu entries and the meaning of the index paletteIndex()
// gives. A colour that is added, renamed or moved needs the same change in the four name lists
// below, or the build stops at the static_assert.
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

// lupdate lists the names once more in the context of each class that shows them, so that each
// class carries translations of its own. The check below keeps these lists equal to the palette.
constexpr const char *RowMenuNames[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Black"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "White"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Dark Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "Light Gray"),
};
// As with the other lists, the macro leaves the bare text in the array, so the same entry serves
// lupdate and the compile-time comparison.
constexpr const char *ToolButtonNames[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Black"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "White"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Dark Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Light Gray"),
};
constexpr const char *PushButtonNames[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Black"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "White"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Dark Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "Light Gray"),
};
constexpr const char *ComboBoxNames[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Black"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "White"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Red"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Green"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Blue"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Cyan"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Magenta"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Yellow"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Dark Gray"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "Light Gray"),
};

// Compares two C strings at compile time, where std::strcmp() cannot be relied on to be usable.
constexpr bool sameText(const char *a, const char *b)
{
    // Stops at the first difference or at the end of `a`. If `b` is the shorter one, its
    // terminator differs from the character in `a`, so neither string is read past its end.
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // Equal here means that both strings ended together. "Dark" against "Dark Red" stops at the
    // terminator against a space and gives false.
    return *a == *b;
}

// Takes the array by reference so that its length is deduced and can be compared with the
// palette's.
template <std::size_t Count>
constexpr bool namesPalette(const char *const (&names)[Count])
{
    // A list of another length fails at once, which also keeps Palette[i] in range in the loop.
    if (Count != std::size(Palette))
        return false;
    for (std::size_t i = 0; i < Count; ++i) {
        // Compared position by position, so the right names in another order fail as well.
        if (!sameText(names[i], Palette[i].name))
            return false;
    }
    return true;
}

static_assert(namesPalette(RowMenuNames) && namesPalette(ToolButtonNames) &&
                  namesPalette(PushButtonNames) && namesPalette(ComboBoxNames),
              "every consumer's list names the palette's colours in palette order");

// How a screen reader names a colour outside the palette, in the context of every class that
// names its colour.
[[maybe_unused]] constexpr const char *DescriptionTexts[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorButton", "transparent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorButton", "%1, %2 % opaque"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "transparent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorPushButton", "%1, %2 % opaque"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "transparent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "%1, %2 % opaque"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "transparent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorComboBox", "%1, %2 % opaque"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "transparent"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorRowMenu", "%1, %2 % opaque"),
};

} // namespace

namespace {

// The entry's name in the control's own words where its context has them, else the palette's.
QString paletteName(const char *context, const PaletteSource &source)
{
    // translate() gives the source text back when the context has no translation, so an unchanged
    // text is taken as "not translated here". A translation that happens to equal the source also
    // goes on to the palette's context, which may then supply a different word.
    QString name = QCoreApplication::translate(context, source.name);
    if (name == QLatin1String(source.name))
        name = QCoreApplication::translate(PaletteContext, source.name);
    return name;
}

} // namespace

// Names are translated during the call, so entries made before a change of language keep their old
// texts.
QVector<PaletteEntry> standardPalette(const char *context)
{
    QVector<PaletteEntry> entries;
    entries.reserve(int(std::size(Palette)));
    for (const PaletteSource &source : Palette)
        entries.append({paletteName(context, source), QColor(source.color)});
    return entries;
}

// Data that holds no colour, as on a separator or an entry a host added without data, gives an
// invalid colour, which callers have to test for.
QColor paletteColor(const QVariant &data)
{
    return qvariant_cast<QColor>(data);
}

// Tells palette colours from all others: RecentColors::add() drops a colour with an index, and
// markPaletteColor() looks for an entry only when there is one.
int paletteIndex(const QColor &color)
{
    // Palette colours are opaque, so a half-transparent red is not the palette's red.
    if (!color.isValid() || color.alpha() != 255)
        return -1;
    // Compared as 8-bit RGB, so a colour given in another model, such as HSV, still matches.
    // Opaque #ff0000 gives 2, the position of "Red".
    const QRgb rgb = color.rgb();
    for (std::size_t i = 0; i < std::size(Palette); ++i) {
        if (QColor(Palette[i].color).rgb() == rgb)
            return int(i);
    }
    return -1;
}

// Goes from the special cases to the general one: invalid gives an empty text, full transparency
// one word, partial transparency the hex value with a percentage, and an opaque colour its palette
// name or else its hex value.
QString colorDescription(const char *context, const QColor &color)
{
    if (!color.isValid())
        return QString();
    // The red, green and blue parts are left out here, since nothing of them can be seen.
    if (color.alpha() == 0)
        return QCoreApplication::translate(context, "transparent");
    const QString rgb = color.name(QColor::HexRgb);
    // Alpha 128 gives 128 * 100 / 255 = 50.2, so red is described as "#ff0000, 50 % opaque". Alpha
    // 1 rounds to 0 and is raised to 1; alpha 254 rounds to 100 and is lowered to 99.
    if (color.alpha() < 255) {
        // Never "0 %" or "100 %" for a colour that is neither transparent nor opaque.
        const int percent = qBound(1, qRound(color.alpha() * 100 / 255.0), 99);
        // Both values are filled in by one arg() call, and a translation may put %1 and %2 in
        // another order. The lone percent sign is no place marker, as no digit follows it.
        return QCoreApplication::translate(context, "%1, %2 % opaque")
            .arg(rgb, QString::number(percent));
    }
    const int index = paletteIndex(color);
    // Only the one name: a control describes its colour at every change.
    return index < 0 ? rgb : paletteName(context, Palette[index]);
}

// `size` counts device-independent units and `ratio` the device pixels in each: size 16 at ratio
// 1.5 gives a pixmap of 24 x 24 pixels that is still painted in coordinates 0 to 15.
QPixmap swatchPixmap(const QColor &color, int size, const QColor &frame, qreal ratio)
{
    // Written as a negation so that NaN is caught along with zero and negative ratios.
    if (!(ratio > 0))
        ratio = 1;
    // At least one pixel each way, because a painter cannot be opened on a null pixmap.
    QPixmap pixmap(qMax(1, qRound(size * ratio)), qMax(1, qRound(size * ratio)));
    // Has to be set before the painter is opened, so that the coordinates below are scaled by it.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and a translucent colour is blended over what is
    // already there.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Leaves one unit on each side for the frame: size 16 gives a 14 x 14 area at (1, 1).
    const QRect inside(1, 1, size - 2, size - 2);
    if (color.isValid() && color.alpha() < 255)
        SamplePainting::drawCheckerboard(&painter, inside, qMax(2, inside.width() / 3));
    painter.fillRect(inside, color);
    // Filled rather than stroked, so that the frame is as wide as one pixel of the scale.
    painter.fillRect(QRect(0, 0, size, 1), frame);
    // The top and bottom strips take the corners and the side strips run between them, rows 1 to
    // 14 for size 16. No corner is painted twice, which would show with a translucent frame
    // colour.
    painter.fillRect(QRect(0, size - 1, size, 1), frame);
    painter.fillRect(QRect(0, 1, 1, size - 2), frame);
    painter.fillRect(QRect(size - 1, 1, 1, size - 2), frame);
    // Releases the pixmap before it is returned; the painter's destructor would run only after the
    // return value is made.
    painter.end();
    return pixmap;
}

namespace {

// A swatch drawn when it is asked for, at the ratio of the device it lands on, so that its
// frame stays one pixel of the screen's scale wide at any scale. It offers the swatch at the
// sides it was made with; any other box gets the largest of them that fits.
class SwatchIconEngine final : public QtVersion::SizedIconEngine
{
public:
    SwatchIconEngine(const QColor &color, const QColor &frame, const QVector<int> &sides)
        : color(color)
        , frame(frame)
        , sides(sides)
    {}

    // The on/off state is ignored, as a swatch looks the same in both.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = sideFor(rect.size());
        if (side <= 0)
            return;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Centres the swatch in the box: side 16 in a 24 x 20 box is moved by 4 and 2.
        const QPoint place(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        // The pixmap carries the device's ratio, so it covers `side` units in the painter's
        // coordinates and its pixels match the device's when the painter itself is not scaled.
        painter->drawPixmap(place, finished(swatchPixmap(color, side, frame, ratio), mode));
    }

    // Has to choose through sideFor() just as paint() does, so that the size reported is the size
    // drawn. With sides 24 and 16, a 24 x 20 box gives 16 x 16.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = sideFor(size);
        return side > 0 ? QSize(side, side) : QSize();
    }

    QList<QSize> sizes() const override
    {
        QList<QSize> list;
        for (int side : sides)
            list << QSize(side, side);
        return list;
    }

    // On a scaled screen Qt 5 asks for device pixels here.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // Without an application object the ratio counts as 1.
        const qreal scale = qApp ? qApp->devicePixelRatio() : 1.0;
        if (scale > 1)
            return scaled(size, scale, mode);
        const int side = sideFor(size);
        return side > 0 ? finished(swatchPixmap(color, side, frame, 1.0), mode) : QPixmap();
    }

    // The members are plain values, so a copy is independent of the original; the caller owns it.
    QIconEngine *clone() const override { return new SwatchIconEngine(*this); }

    // Handles the request for a pixmap at a given scale and leaves the other hooks to QIconEngine.
    // The result goes back through `data`, since the hook returns nothing.
    void virtual_hook(int id, void *data) override
    {
        if (id != QIconEngine::ScaledPixmapHook) {
            QIconEngine::virtual_hook(id, data);
            return;
        }
        auto *argument = static_cast<QIconEngine::ScaledPixmapArgument *>(data);
        argument->pixmap = scaled(argument->size, argument->scale, argument->mode);
    }

private:
    // With sides 24 and 16, a room of 30 gives 24, 20 gives 16 and 10 gives 10. An empty or
    // negative box gives 0, which callers treat as nothing to draw.
    int sideFor(const QSize &box) const
    {
        const int room = qMin(box.width(), box.height());
        int best = 0;
        for (int side : sides)
            if (side <= room)
                best = qMax(best, side);
        // Smaller than every side: drawn anew at the room there is, never scaled down.
        return best > 0 ? best : qMax(0, room);
    }

    // For a screen scaled by `scale`: the swatch that fits the box in device-independent
    // pixels, drawn in device pixels and centred on a transparent pixmap of the full
    // `deviceSize`. Filling the whole request lets QIcon give the pixmap exactly the screen's
    // ratio; a smaller pixmap would get a guessed ratio and be drawn blurred.
    QPixmap scaled(const QSize &deviceSize, qreal scale, QIcon::Mode mode) const
    {
        if (!(scale > 0) || deviceSize.isEmpty())
            return QPixmap();
        // Device pixels are turned into units before a side is chosen. A 30 x 30 request at scale
        // 1.5 is a box of 20; with sides 24 and 16 it gets side 16, a swatch of 24 x 24 pixels
        // placed 3 pixels in on the canvas.
        const int side = sideFor((QSizeF(deviceSize) / scale).toSize());
        if (side <= 0)
            return QPixmap();
        QPixmap swatch = finished(swatchPixmap(color, side, frame, scale), mode);
        // From here on everything counts in device pixels. With its ratio kept, the swatch would
        // be drawn smaller on the canvas, whose ratio is 1.
        swatch.setDevicePixelRatio(1);
        if (swatch.size() == deviceSize)
            return swatch;
        QPixmap canvas(deviceSize);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.drawPixmap((deviceSize.width() - swatch.width()) / 2,
                           (deviceSize.height() - swatch.height()) / 2, swatch);
        painter.end();
        return canvas;
    }

    // The style's disabled and selected looks, as for any pixmap icon.
    static QPixmap finished(const QPixmap &pixmap, QIcon::Mode mode)
    {
        // The style belongs to QApplication, so under a plain QGuiApplication or QCoreApplication
        // the swatch stays as it is.
        if (mode == QIcon::Normal || !qobject_cast<QApplication *>(QCoreApplication::instance()))
            return pixmap;
        // The style is given the application's palette, from which it can derive the changed look.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        return generated.isNull() ? pixmap : generated;
    }

    QColor color;
    // Fixed when the icon is made; a later change of the widget's palette needs a new icon.
    QColor frame;
    // The order does not matter, since sideFor() looks for the largest side that fits.
    QVector<int> sides;
};

// Makes the menu's default entry, the current colour's, the current one each time the menu
// opens, so that the keyboard starts there.
class DefaultEntryOnShow : public QObject
{
public:
    // Being a child of the menu, the filter is deleted with it, so nobody has to keep the pointer
    // and `menu` stays valid while the filter is in use.
    explicit DefaultEntryOnShow(QMenu *menu)
        : QObject(menu)
        , menu(menu)
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The default action is read at each opening, so a mark set after the filter was installed
        // counts. Without a default action the menu opens as usual.
        if (watched == menu && event->type() == QEvent::Show && menu->defaultAction())
            menu->setActiveAction(menu->defaultAction());
        // The event is only observed; the menu still has to handle its own showing.
        return false;
    }

private:
    QMenu *menu;
};

} // namespace

// `shownBy` must not be null: its palette gives the frame colour and its style the small icon
// size. It is used during the call and not kept by the icon.
QIcon swatchIcon(const QColor &color, int size, const QWidget *shownBy)
{
    const QColor frame = shownBy->palette().color(QPalette::Mid);
    QVector<int> sides{size};
    // Menus draw their icons at the small icon size; a scaled-down swatch would blur its frame.
    const int small = shownBy->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, shownBy);
    // At 2 units the frame would leave no room for the colour. A small size equal to `size` would
    // be a repeat: size 24 with small icons of 16 gives sides 24 and 16, while size 16 gives just
    // 16.
    if (small > 2 && small < size)
        sides << small;
    // The icon owns its engine.
    return QIcon(new SwatchIconEngine(color, frame, sides));
}

// Meant for one call per menu, since each call adds another set of entries, another event filter
// and another connection. The actions are children of `owner`, by which markPaletteColor() later
// knows them, so both need the same owner.
void addPaletteActions(QMenu *menu, QObject *owner, const char *context,
                       const std::function<void(const QColor &)> &picked, const QColor &initial,
                       const std::function<QIcon(const QColor &)> &swatch)
{
    for (const PaletteEntry &entry : standardPalette(context)) {
        auto *action = new QAction(entry.name, owner);
        action->setData(entry.color);
        action->setIcon(swatch(entry.color));
        // `picked` is copied into the connection, so the caller's function object need not outlive
        // this call. The connection ends when `owner` or the action is destroyed, and the colour
        // is read from the action at the time of the pick.
        QObject::connect(action, &QAction::triggered, owner,
                         [picked, action] { picked(paletteColor(action->data())); });
        menu->addAction(action);
    }
    // Comes after the loop because it searches the entries already in the menu.
    markPaletteColor(menu, owner, initial);
    new DefaultEntryOnShow(menu);
    closeWhenTriggered(menu);
}

// A menu that has already hidden itself when the signal arrives is left alone. One whose entry was
// triggered another way, such as by QAction::trigger(), may still be open and is closed here.
void closeWhenTriggered(QMenu *menu)
{
    QObject::connect(menu, &QMenu::triggered, menu, [menu] {
        if (menu->isVisible())
            menu->close();
    });
}

// Call again whenever the control's colour changes; the new mark replaces the old one.
void markPaletteColor(QMenu *menu, const QObject *owner, const QColor &color)
{
    QAction *marked = nullptr;
    // A colour outside the palette skips the search and so clears the mark.
    if (paletteIndex(color) >= 0) {
        for (QAction *action : menu->actions()) {
            const QColor entry = paletteColor(action->data());
            // The parent check passes over entries a host added. The validity check passes over
            // actions without a colour, such as the separator of the "Recent" row, which may share
            // the owner: an invalid QColor has the RGBA value of opaque black and would otherwise
            // match "Black".
            if (action->parent() == owner && entry.isValid() && entry.rgba() == color.rgba()) {
                marked = action;
                break;
            }
        }
    }
    // Null removes an earlier mark, and DefaultEntryOnShow then leaves the opening menu without a
    // preselected entry.
    menu->setDefaultAction(marked);
}

} // namespace KIV::Common::Widgets::Controls
