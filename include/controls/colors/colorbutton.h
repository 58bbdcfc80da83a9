#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QPushButton>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ColorButtonPrivate;

/// A 24 x 24 button showing a swatch of its colour; clicking it opens the system colour dialog.
/// Hosts read the colour with color(), follow it with colorChanged() and learn of the user's
/// picks with colorPicked(). Subclasses override applyColor() to act on every applied colour. A
/// colour the user drops or pastes onto the button is applied as one chosen in the dialog is;
/// the user may also drag the colour out and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorButton : public QPushButton
{
    Q_OBJECT
    /// The colour last applied; setting it applies it as setColor() does.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)
public:
    /// A button showing black.
    explicit ColorButton(QWidget *parent = nullptr);
    ~ColorButton() override;

    /// Applies the colour through the virtual applyColor(); colorChanged() follows when it
    /// differs from the current one.
    void setColor(const QColor &color);
    /// The colour last applied.
    QColor color() const;

    /// Lets the colour dialog pick translucent colours: it shows an alpha channel. Off by
    /// default.
    void setAlphaEnabled(bool enabled);
    /// Whether the colour dialog shows an alpha channel.
    bool isAlphaEnabled() const;

    /// Version 1's name of color(); removed in version 3.
    [[deprecated("use color()")]] QColor getColor() const { return color(); }

public Q_SLOTS:
    /// Opens the system colour dialog at the current colour and applies the chosen one;
    /// cancelling, or OK without a change, changes nothing and picks nothing.
    void selectColor();

Q_SIGNALS:
    /// The colour changed, by the user or by setColor(); carries the new colour.
    void colorChanged(const QColor &color);
    /// The user picked `color` in the dialog, or dropped or pasted it, also when it is the
    /// colour the button had.
    void colorPicked(const QColor &color);

protected:
    /// Stores `color`, redraws the swatch and emits colorChanged() when the colour differs.
    /// Called for every applied colour, an unchanged one too; subclasses override it to do more
    /// with each and call this version.
    virtual void applyColor(const QColor &color);

private:
    const std::unique_ptr<ColorButtonPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
