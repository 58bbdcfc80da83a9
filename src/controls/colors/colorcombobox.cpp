#include <controls/colors/colorcombobox.h>

#include "colortransfer.h"
#include "qtversion.h"
#include "standardpalette.h"

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 14;

// The last item of exactly this colour, as setColor() selects, compared by value whatever colour
// model the colour came in; -1 when there is none.
int itemOfColor(const QComboBox &combo, const QColor &color)
{
    int match = -1;
    for (int index = 0; index < combo.count(); ++index) {
        const QColor item = paletteColor(combo.itemData(index, Qt::UserRole));
        if (item.isValid() && item.rgba() == color.rgba())
            match = index;
    }
    return match;
}

} // namespace

class ColorComboBoxPrivate
{
public:
    // The colour colorChanged() last reported, so that an index change that keeps the colour
    // (items a host added or removed) reports nothing.
    QColor shown;
};

ColorComboBox::ColorComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<ColorComboBoxPrivate>())
{
    for (const PaletteEntry &entry : standardPalette(staticMetaObject.className()))
        addItem(swatchIcon(entry.color, SwatchSize, this), entry.name, entry.color);
    d->shown = color();
    setAccessibleName(tr("Color"));
    const auto describe = [this] {
        setAccessibleDescription(colorDescription(staticMetaObject.className(), color()));
    };
    describe();
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, describe] {
        describe();
        const QColor now = color();
        if (now == d->shown)
            return;
        d->shown = now;
        Q_EMIT colorChanged(now);
    });
    connect(this, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { Q_EMIT colorPicked(paletteColor(itemData(index, Qt::UserRole))); });
    // A dropped or pasted colour selects its entry as the user does in the list.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return color(); },
                             [this](const QColor &color) { return itemOfColor(*this, color) >= 0; },
                             [this](const QColor &color) {
                                 const int index = itemOfColor(*this, color);
                                 if (index < 0)
                                     return;
                                 setCurrentIndex(index);
                                 QtVersion::emitComboActivated(this, index);
                             }});
}

ColorComboBox::~ColorComboBox() = default;

QColor ColorComboBox::color() const
{
    return paletteColor(currentData(Qt::UserRole));
}

void ColorComboBox::setColor(const QColor &color)
{
    // The last match wins; making only it current keeps to one change signal.
    int match = -1;
    for (int index = 0; index < count(); ++index) {
        if (paletteColor(itemData(index, Qt::UserRole)) == color)
            match = index;
    }
    if (match >= 0)
        setCurrentIndex(match);
}

} // namespace KIV::Common::Widgets::Controls
