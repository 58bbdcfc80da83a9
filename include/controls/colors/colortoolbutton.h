#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QToolButton>

class QMenu;

namespace KIV::Common::Widgets::Controls {

/// A toolbar button for picking a colour. Its icon is a fill, line or text colour image with a
/// bar in the current colour; the main part re-applies the current colour, the arrow opens the
/// standard palette (the current colour's entry in bold) with "Custom Color" and "Clear"; from
/// the keyboard Space re-applies the colour and Alt+Down or F4 opens the palette. Hosts
/// connect to colorChanged() and read the colour back with getColor(). The user may also drag the
/// colour out, drop or paste a colour onto the button (reported by colorChanged() as a pick from
/// the menu is) and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorToolButton : public QToolButton
{
    Q_OBJECT
    /// The current colour; colorChanged() follows the user's picks, not setColor().
    Q_PROPERTY(QColor color READ getColor WRITE setColor NOTIFY colorChanged USER true)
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

    /// Sets the colour and redraws the bar; emits nothing.
    void setColor(QColor color);
    /// The current colour; transparent after "Clear".
    QColor getColor() const;

Q_SIGNALS:
    /// The user picked, confirmed, created or cleared a colour.
    void colorChanged(const QColor &color);

public Q_SLOTS:
    /// Takes the colour of the palette entry that sent the call and emits colorChanged().
    void menuColorChanged();
    /// Emits colorChanged() with the current colour (the main part was clicked).
    void toolButtonTriggered();
    /// Opens the system colour dialog at the current colour; a newly chosen colour becomes current
    /// and is emitted, while cancelling or OK without a change emits nothing.
    void customColorTriggered();
    /// Makes the colour transparent and emits it ("Clear").
    void clearColorTriggered();

private:
    QMenu *createColorMenu(const char *member, QColor initial);
    QIcon createColorToolButtonIcon(QColor color);
    QIcon createColorIcon(QColor color);
    void showColor();

    QColor color;
    Icon iconType;
};

} // namespace KIV::Common::Widgets::Controls
