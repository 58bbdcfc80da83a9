#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QPushButton>

namespace KIV::Common::Widgets::Controls {

/// A 24 x 24 button showing a swatch of its colour; clicking it opens the system colour dialog.
/// Hosts connect to the signal colorChanged() (use qOverload<>(&ColorButton::colorChanged)) and
/// read the colour with getColor(). Subclasses override the virtual colorChanged(QColor) to act
/// on every applied colour. A colour the user drops or pastes onto the button is applied as one
/// chosen in the dialog is; the user may also drag the colour out and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorButton : public QPushButton
{
    Q_OBJECT
    /// The colour last applied; setting it applies it as setColor() does.
    Q_PROPERTY(QColor color READ getColor WRITE setColor NOTIFY colorChanged USER true)
public:
    /// A button showing black.
    explicit ColorButton(QWidget *parent = nullptr);

    /// Applies the colour through the virtual colorChanged(QColor); the signal follows every time.
    void setColor(QColor color);
    /// The colour last applied.
    QColor getColor() const;

    /// Lets the colour dialog pick translucent colours: it shows an alpha channel. Off by
    /// default.
    void setAlphaEnabled(bool enabled);
    /// Whether the colour dialog shows an alpha channel.
    bool isAlphaEnabled() const;

public Q_SLOTS:
    /// Opens the system colour dialog at the current colour and applies the chosen one; cancelling,
    /// or OK without a change, changes nothing.
    void selectColor();

Q_SIGNALS:
    /// A colour was applied, by the dialog or by setColor(); read it with getColor().
    void colorChanged();

protected:
    /// Stores `color`, redraws the swatch and emits the signal colorChanged(). Subclasses
    /// override it to do more with every applied colour and call this version.
    virtual void colorChanged(QColor color);

private:
    QColor color;
    bool alphaEnabled = false;
};

} // namespace KIV::Common::Widgets::Controls
