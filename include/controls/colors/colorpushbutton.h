#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QPushButton>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ColorPushButtonPrivate;

/// A push button showing a swatch of its colour; clicking it opens the standard palette (the
/// current colour's entry in bold) with "Custom Color". Hosts read the colour with color(),
/// follow it with colorChanged() and learn of the user's picks with colorPicked(). The user may
/// also drag the colour out, drop or paste a colour onto the button (a pick as one from the menu
/// is) and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorPushButton : public QPushButton
{
    Q_OBJECT
    /// The colour last set or picked.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)
public:
    /// A button showing black, with the palette menu attached.
    explicit ColorPushButton(QWidget *parent = nullptr);
    ~ColorPushButton() override;

    /// Sets the colour and redraws the swatch; colorChanged() follows when it differs.
    void setColor(const QColor &color);
    /// The colour last set or picked.
    QColor color() const;

    /// Lets "Custom Color" pick translucent colours: the colour dialog shows an alpha channel.
    /// Off by default.
    void setAlphaEnabled(bool enabled);
    /// Whether the colour dialog shows an alpha channel.
    bool isAlphaEnabled() const;

    /// Version 1's name of color(); removed in version 3.
    [[deprecated("use color()")]] QColor getColor() const { return color(); }
    /// Version 1's slot for the palette entries, which now reach the button directly; called
    /// directly it changes nothing, as it did in version 1. Removed in version 3.
    [[deprecated("the palette entries no longer use it")]] void menuColorChanged() {}

Q_SIGNALS:
    /// The colour changed, by the user or by setColor(); carries the new colour.
    void colorChanged(const QColor &color);
    /// The user picked `color` from the menu or the colour dialog, or dropped or pasted it, also
    /// when it is the colour the button had.
    void colorPicked(const QColor &color);

public Q_SLOTS:
    /// Opens the system colour dialog at the current colour for "Custom Color"; cancelling, or OK
    /// without a change, changes nothing and picks nothing.
    void customColorTriggered();

private:
    const std::unique_ptr<ColorPushButtonPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
