#pragma once

#include <kivcommonwidgets_export.h>

#include <controls/colors/colorbutton.h>

#include <QPointer>

namespace KIV::Common::Widgets::Controls {

class FontLabel;

/// A ColorButton that also passes every applied colour to a FontLabel, so the label draws its
/// font in that colour. The colour counterpart of FontButton.
class KIVCOMMONWIDGETS_EXPORT FontColorButton : public ColorButton
{
    Q_OBJECT
public:
    /// A colour button without a label.
    explicit FontColorButton(QWidget *parent = nullptr);

    /// The label is not owned; once it is destroyed colours reach only the button.
    void setLabel(FontLabel &label);

    // Keeps the signal colorChanged() reachable through this class.
    using ColorButton::colorChanged;

private:
    void colorChanged(QColor color) override;

    QPointer<FontLabel> label;
};

} // namespace KIV::Common::Widgets::Controls
