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

ColorComboBox::ColorComboBox(QWidget *parent)
    : QComboBox(parent)
{
    populateList();
    setAccessibleName(tr("Color"));
    const auto describe = [this] {
        setAccessibleDescription(colorDescription(staticMetaObject.className(), getColor()));
    };
    describe();
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, describe);
    // A dropped or pasted colour selects its entry as the user does in the list.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return getColor(); },
                             [this](const QColor &color) { return itemOfColor(*this, color) >= 0; },
                             [this](const QColor &color) {
                                 const int index = itemOfColor(*this, color);
                                 if (index < 0)
                                     return;
                                 setCurrentIndex(index);
                                 QtVersion::emitComboActivated(this, index);
                             }});
}

QColor ColorComboBox::getColor() const
{
    return paletteColor(currentData(Qt::UserRole));
}

void ColorComboBox::setColor(QColor color)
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

void ColorComboBox::populateList()
{
    for (const PaletteEntry &entry : standardPalette(staticMetaObject.className()))
        addItem(swatchIcon(entry.color, SwatchSize, this), entry.name, entry.color);
}

} // namespace KIV::Common::Widgets::Controls
