/*
 * Offers the standard palette as named swatches, keeps each colour in its row's user data, and
 * repeats the current colour in the accessible description.
 */
#include <controls/colorcombobox.h>

#include "standardpalette.h"

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int SwatchSize = 14;

} // namespace

ColorComboBox::ColorComboBox(QWidget *parent)
    : QComboBox(parent)
{
    populateList();
    setAccessibleName(tr("Color"));
    const auto describe = [this] {
        setAccessibleDescription(colorDescription(staticMetaObject.className(), getColor()));
    };
    // Filling the list made its first row current before the connection below existed, so the
    // first description has to be set directly.
    describe();
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, describe);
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
    // A colour outside the palette leaves the selection as it was.
    if (match >= 0)
        setCurrentIndex(match);
}

void ColorComboBox::populateList()
{
    for (const PaletteEntry &entry : standardPalette(staticMetaObject.className()))
        addItem(swatchIcon(entry.color, SwatchSize, this), entry.name, entry.color);
}

} // namespace KIV::Common::Widgets::Controls
