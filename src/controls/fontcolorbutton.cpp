/*
 * Forwards the button's colour to an attached label, storing it there before fontChanged() because
 * that call carries no colour; without a label, only ColorButton's handling runs.
 */
#include <controls/fontcolorbutton.h>

#include <controls/fontlabel.h>

namespace KIV::Common::Widgets::Controls {

FontColorButton::FontColorButton(QWidget *parent)
    : ColorButton(parent)
{}

void FontColorButton::setLabel(FontLabel &label)
{
    this->label = &label;
}

void FontColorButton::colorChanged(QColor color)
{
    ColorButton::colorChanged(color);
    if (label == nullptr)
        return;
    label->storedColor = color;
    label->fontChanged();
}

} // namespace KIV::Common::Widgets::Controls
