/*
 * Holds one table of named colours and derives from it what the colour pickers show: translated
 * entries, a spoken description, swatch icons and menu actions. The table's order is shared state
 * in effect: paletteIndex() returns a position in it, and colorDescription() uses that position to
 * pick from the list standardPalette() builds. addPaletteActions() walks the same list and stores
 * each colour as action data, which paletteColor() turns back into a QColor. The per-class name
 * lists take no part at run time; a compile-time check compares them with the table.
 * swatchPixmap() does the painting for swatchIcon(), which may add a second, smaller size.
 */
#include "standardpalette.h"

#include "samplepainting.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <cstddef>
#include <iterator>

namespace KIV::Common::Widgets::Controls {

namespace {

// The palette's own context: a translation may give the names there once for every consumer.
constexpr char PaletteContext[] = "KIV::Common::Widgets::Controls::StandardPalette";

// One row of the table, made of literal types only so that the whole table can be constexpr and be
// read by the static_assert below.
struct PaletteSource
{
    // The untranslated text. It is the key for the translation look-up and also what is shown when
    // no translation is found.
    const char *name;
    // An enum value instead of a QColor; the functions below build the QColor when they need one.
    Qt::GlobalColor color;
};

// Display order, and the meaning of the numbers paletteIndex() returns: Black is 0, Dark Red is 3,
// Light Gray is 16. A colour added, removed or moved here needs the same change in the four lists
// below, or the build stops. QT_TRANSLATE_NOOP yields just the name; the context is spelled out
// each time because lupdate reads the source text and needs a literal there.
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
// Serves lupdate and the check below only. At run time the look-up uses the name from Palette with
// the caller's context, so a spelling that differed here would be offered to translators but never
// found.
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

// Compares two C strings at compile time, where std::strcmp cannot be used in a constant
// expression. Both pointers must be non-null and zero-terminated.
constexpr bool sameText(const char *a, const char *b)
{
    // Testing the end of a is enough: if b ends first, its terminator differs from the current
    // character of a and the loop stops before reading past it.
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // Equal only if both stopped at their terminators. "Dark" against "Dark Red" stops at a
    // terminator against a blank and gives false.
    return *a == *b;
}

// Takes the array by reference so that its length is deduced as Count; a pointer parameter would
// lose it and a missing name could go unnoticed.
template <std::size_t Count>
constexpr bool namesPalette(const char *const (&names)[Count])
{
    // Has to come before the loop, which uses the same index for both arrays and would run past
    // Palette if the list were longer.
    if (Count != std::size(Palette))
        return false;
    // Compares position by position, so two swapped names fail just as a misspelt one does.
    for (std::size_t i = 0; i < Count; ++i) {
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

// Walks the table in order, so entry i of the result belongs to Palette[i]; colorDescription()
// relies on this. Names are looked up on each call, so a translator installed later takes effect
// on the next call, while lists fetched earlier keep their old names.
QVector<PaletteEntry> standardPalette(const char *context)
{
    QVector<PaletteEntry> entries;
    entries.reserve(int(std::size(Palette)));
    for (const PaletteSource &source : Palette) {
        // translate() returns the source text itself when the context has no translation, which is
        // what the next test looks for.
        QString name = QCoreApplication::translate(context, source.name);
        // A translation spelled like the source text counts as missing too, and the palette's own
        // context is then asked. If that has none either, the untranslated name remains.
        if (name == QLatin1String(source.name))
            name = QCoreApplication::translate(PaletteContext, source.name);
        entries.append({name, QColor(source.color)});
    }
    return entries;
}

// The counterpart of setData() in addPaletteActions(). Callers should test isValid() on the
// result, since data without a colour raises no error.
QColor paletteColor(const QVariant &data)
{
    return qvariant_cast<QColor>(data);
}

// Finds the position of an opaque palette colour, or -1 for an invalid, translucent or unlisted
// one.
int paletteIndex(const QColor &color)
{
    // The alpha has to be tested here because rgb() below leaves it out: half-transparent red
    // would otherwise be taken for Red.
    if (!color.isValid() || color.alpha() != 255)
        return -1;
    const QRgb rgb = color.rgb();
    for (std::size_t i = 0; i < std::size(Palette); ++i) {
        // Comparing RGB values instead of QColor objects lets a colour match however it was
        // specified, for example pure red given as HSV.
        if (QColor(Palette[i].color).rgb() == rgb)
            return int(i);
    }
    return -1;
}

// Settles the cases from the least to the most specific: invalid gives an empty string, fully
// transparent a fixed word, translucent the hex value with a percentage, and opaque a palette name
// or else the hex value. The order matters, since alpha 0 would also pass the test for translucent
// colours.
QString colorDescription(const char *context, const QColor &color)
{
    if (!color.isValid())
        return QString();
    if (color.alpha() == 0)
        return QCoreApplication::translate(context, "transparent");
    // HexRgb omits the alpha, giving for example "#ff0000"; the translucent case states it
    // separately as a percentage.
    const QString rgb = color.name(QColor::HexRgb);
    // Alpha 128 gives 50.2, rounded to 50. Alpha 1 gives 0.4, which rounds to 0 and is raised to
    // 1; alpha 254 gives 99.6, which rounds to 100 and is lowered to 99.
    if (color.alpha() < 255) {
        // Never "0 %" or "100 %" for a colour that is neither transparent nor opaque.
        const int percent = qBound(1, qRound(color.alpha() * 100 / 255.0), 99);
        // The two-argument arg() fills both places in one pass and takes strings, hence the
        // conversion of the number. A translation may swap %1 and %2; the lone percent sign is not
        // a place marker and stays.
        return QCoreApplication::translate(context, "%1, %2 % opaque")
            .arg(rgb, QString::number(percent));
    }
    const int index = paletteIndex(color);
    // The test for a negative index must come first, as at() requires a valid position. Going
    // through standardPalette() gives the name the same fallback to the palette's own context as
    // in the menus.
    return index < 0 ? rgb : standardPalette(context).at(index).name;
}

// Paints from back to front: transparency, checkerboard, colour, frame. The frame takes one pixel
// on each side, so a size of 2 or less leaves no room for the colour.
QPixmap swatchPixmap(const QColor &color, int size, const QColor &frame)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, and it must be filled before a painter is active on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // For size 16 this covers pixels 1 to 14 in both directions, and the checkerboard call below
    // gets 14 / 3 = 4 as its last argument.
    const QRect inside(1, 1, size - 2, size - 2);
    if (color.isValid() && color.alpha() < 255)
        SamplePainting::drawCheckerboard(&painter, inside, qMax(2, inside.width() / 3));
    // Blends over what is already there, so a translucent colour lets the checkerboard show
    // through.
    painter.fillRect(inside, color);
    painter.setPen(frame);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so size - 1 makes it end on the last pixel, 15 for size 16.
    painter.drawRect(QRect(0, 0, size - 1, size - 1));
    return pixmap;
}

// The widget supplies the frame colour and the small icon size and must not be null. Both are read
// once, so an icon made before a change of palette or style keeps the old look.
QIcon swatchIcon(const QColor &color, int size, const QWidget *shownBy)
{
    const QColor frame = shownBy->palette().color(QPalette::Mid);
    QIcon icon(swatchPixmap(color, size, frame));
    // Menus draw their icons at the small icon size; a scaled-down swatch would blur its frame.
    const int small = shownBy->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, shownBy);
    // Skips a small size with no room inside the frame, and one that the first pixmap already
    // covers. With size 24 and a small size of 16 the icon holds both.
    if (small > 2 && small < size)
        icon.addPixmap(swatchPixmap(color, small, frame));
    return icon;
}

// Creates a new set of actions on each call and does not remove earlier ones. The owner, not the
// menu, is their parent, so they live until the owner is destroyed even if the menu is cleared.
// `swatch` must hold a callable, as it is called for each colour.
void addPaletteActions(QMenu *menu, QObject *owner, const char *context, const char *member,
                       const QColor &initial, const std::function<QIcon(const QColor &)> &swatch)
{
    for (const PaletteEntry &entry : standardPalette(context)) {
        auto *action = new QAction(entry.name, owner);
        action->setData(entry.color);
        action->setIcon(swatch(entry.color));
        // The string form is checked only at run time: `member` must come from SLOT(), and the
        // slot may take no arguments, since triggered() is named without its bool.
        QObject::connect(action, SIGNAL(triggered()), owner, member);
        menu->addAction(action);
        // The alpha counts in this comparison, so a translucent `initial` matches no entry.
        // Without a match the menu's default action is left as it was.
        if (entry.color == initial)
            menu->setDefaultAction(action);
    }
}

} // namespace KIV::Common::Widgets::Controls
