#pragma once

#include <kivcommonwidgets_export.h>

#include <controls/colors/colorbutton.h>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class FontLabel;
class FontColorButtonPrivate;

/// A ColorButton that also passes every applied colour to a FontLabel, so the label draws its
/// font in that colour. The colour counterpart of FontButton.
class KIVCOMMONWIDGETS_EXPORT FontColorButton : public ColorButton
{
    Q_OBJECT
public:
    /// A colour button without a label.
    explicit FontColorButton(QWidget *parent = nullptr);
    ~FontColorButton() override;

    /// The label is not owned; once it is destroyed colours reach only the button.
    void setLabel(FontLabel &label);

protected:
    void applyColor(const QColor &color) override;

private:
    const std::unique_ptr<FontColorButtonPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
