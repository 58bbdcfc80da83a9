#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QSize>
#include <QToolButton>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ColorToolButtonPrivate;

/// A toolbar button for picking a colour. Its icon is a fill, line or text colour image with a
/// bar in the current colour; the main part re-applies the current colour, the arrow opens the
/// standard palette (the current colour's entry in bold) with "Custom Color" and "Clear"; from
/// the keyboard Space re-applies the colour and Alt+Down or F4 opens the palette. Hosts act on
/// the user's picks with colorPicked() (a click on the main part is a pick of the current
/// colour), follow the colour with colorChanged() and read it with color(). The user may also
/// drag the colour out, drop or paste a colour onto the button (a pick as one from the menu is)
/// and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorToolButton : public QToolButton
{
    Q_OBJECT
    /// The current colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)
public:
    /// The image the button shows. A fixed underlying type keeps any value a caller passes
    /// well-defined; values other than the three below show an empty icon.
    enum Icon : int
    {
        FillColor = 0,
        LineColor = 1,
        TextColor = 2
    };

    /// A text colour button with 30 x 30 icons, showing black.
    explicit ColorToolButton(QWidget *parent = nullptr);
    /// A button of the given image with 30 x 30 icons, showing black.
    explicit ColorToolButton(Icon icon, QWidget *parent = nullptr);
    /// A button of the given image and icon size, showing black.
    ColorToolButton(Icon icon, const QSize &iconSize, QWidget *parent = nullptr);
    ~ColorToolButton() override;

    /// Sets the colour and redraws the bar; colorChanged() follows when it differs, colorPicked()
    /// never.
    void setColor(const QColor &color);
    /// The current colour; transparent after "Clear".
    QColor color() const;

    /// Version 1's name of color(); removed in version 3.
    [[deprecated("use color()")]] QColor getColor() const { return color(); }
    /// Version 1's slot for the palette entries, which now reach the button directly; called
    /// directly it changes nothing, as it did in version 1. Removed in version 3.
    [[deprecated("the palette entries no longer use it")]] void menuColorChanged() {}

Q_SIGNALS:
    /// The colour changed, by the user or by setColor(); carries the new colour. Unlike version
    /// 1's signal of this name it follows setColor() and not a pick of the current colour:
    /// connect to colorPicked() to act on the user's picks.
    void colorChanged(const QColor &color);
    /// The user picked, confirmed, created or cleared `color`: what version 1's colorChanged()
    /// reported.
    void colorPicked(const QColor &color);

public Q_SLOTS:
    /// Emits colorPicked() with the current colour (the main part was clicked).
    void toolButtonTriggered();
    /// Opens the system colour dialog at the current colour; a newly chosen colour becomes current
    /// and is picked, while cancelling or OK without a change picks nothing.
    void customColorTriggered();
    /// Makes the colour transparent and picks it ("Clear").
    void clearColorTriggered();

private:
    const std::unique_ptr<ColorToolButtonPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
