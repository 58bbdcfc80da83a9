#include <controls/formatting/fontcolorbutton.h>

#include <controls/formatting/fontlabel.h>

namespace KIV::Common::Widgets::Controls {

FontColorButton::FontColorButton(QWidget *parent)
    : ColorButton(parent)
{
    // The class has no meta-object of its own: its texts belong to ColorButton's context.
    setAccessibleName(ColorButton::tr("Font Color"));
    setToolTip(ColorButton::tr("Choose the font color"));
}

void FontColorButton::setLabel(FontLabel &label)
{
    this->label = &label;
}

void FontColorButton::colorChanged(QColor color)
{
    ColorButton::colorChanged(color);
    if (label == nullptr)
        return;
    label->updateFontColor(color);
}

} // namespace KIV::Common::Widgets::Controls
