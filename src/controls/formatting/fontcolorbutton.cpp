#include <controls/formatting/fontcolorbutton.h>

#include <controls/formatting/fontlabel.h>

#include "controls/colors/coloraccessible.h"

#include <QPointer>

namespace KIV::Common::Widgets::Controls {

class FontColorButtonPrivate
{
public:
    QPointer<FontLabel> label;
};

FontColorButton::FontColorButton(QWidget *parent)
    : ColorButton(parent)
    , d(std::make_unique<FontColorButtonPrivate>())
{
    // The texts belong to ColorButton's context, where version 1 kept their translations. The
    // name is the button's own, which a label beside it takes over.
    ColorSpeech::of(this)->setOwnName(ColorButton::tr("Font Color"));
    setToolTip(ColorButton::tr("Choose the font color"));
}

FontColorButton::~FontColorButton() = default;

void FontColorButton::setLabel(FontLabel &label)
{
    d->label = &label;
}

void FontColorButton::applyColor(const QColor &color)
{
    ColorButton::applyColor(color);
    if (d->label != nullptr)
        d->label->updateFontColor(color);
}

} // namespace KIV::Common::Widgets::Controls
