#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QIcon>
#include <QPushButton>

class QMenu;

namespace KIV::Common::Widgets::Controls {

/// A push button showing a swatch of its colour; clicking it opens the standard palette (the
/// current colour's entry in bold) with "Custom Color". Hosts connect to colorChanged() and read
/// the colour with getColor(). The user may also drag the colour out, drop or paste a colour onto
/// the button (reported as a pick from the menu is) and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorPushButton : public QPushButton
{
    Q_OBJECT
    /// The colour last set or picked.
    Q_PROPERTY(QColor color READ getColor WRITE setColor NOTIFY colorChanged USER true)
public:
    /// A button showing black, with the palette menu attached.
    explicit ColorPushButton(QWidget *parent = nullptr);

    /// Sets the colour, redraws the swatch and emits colorChanged(), also for an unchanged colour.
    void setColor(QColor color);
    /// The colour last set or picked.
    QColor getColor() const;

    /// Lets "Custom Color" pick translucent colours: the colour dialog shows an alpha channel.
    /// Off by default.
    void setAlphaEnabled(bool enabled);
    /// Whether the colour dialog shows an alpha channel.
    bool isAlphaEnabled() const;

Q_SIGNALS:
    /// A colour was picked from the menu or the colour dialog, or set; read it with getColor().
    void colorChanged();

public Q_SLOTS:
    /// Takes the colour of the palette entry that sent the call (connected to the menu).
    void menuColorChanged();
    /// Opens the system colour dialog at the current colour for "Custom Color"; cancelling, or OK
    /// without a change, changes nothing.
    void customColorTriggered();

private:
    QMenu *createColorMenu(const char *member, QColor initial);
    QIcon createColorIcon(QColor color);
    void showColor();

    QColor color;
    bool alphaEnabled = false;
};

} // namespace KIV::Common::Widgets::Controls
