#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QList>
#include <QMenu>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ColorRowMenuPrivate;

/// A "Color Rows" menu of the seventeen standard palette swatches. A host pops it up (or adds it
/// as a submenu) and connects to colorPicked(), which reports every pick, the same colour twice
/// included. Its colour is the one last picked or set with setColor() (invalid at first); the
/// menu does not mark it, so that it reads as a list of commands.
///
/// The class also holds the colours the user chose lately in any colour control of the process
/// (through a colour dialog, a drop or a paste). A host that calls setRecentColorsShown(true)
/// gets them as a row "Recent" after the entries of this menu and of the palette menus of
/// ColorToolButton and ColorPushButton; it saves and restores them with recentColors() and
/// setRecentColors().
class KIVCOMMONWIDGETS_EXPORT ColorRowMenu : public QMenu
{
    Q_OBJECT
    /// The colour last picked or set; invalid until then.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)
public:
    /// With `disabled` true every entry is shown but cannot be picked.
    explicit ColorRowMenu(bool disabled, QWidget *parent = nullptr);
    ~ColorRowMenu() override;

    /// The colour last picked or set; invalid until then.
    QColor color() const;
    /// Sets the colour; colorChanged() follows when it differs. The menu shows no change.
    void setColor(const QColor &color);

    /// Shows or hides the row "Recent" in every palette menu of the process from the next time
    /// it opens; off by default. The row lists nothing while no colour was chosen lately.
    static void setRecentColorsShown(bool shown);
    /// Whether the palette menus show the row "Recent".
    static bool isRecentColorsShown();
    /// The colours chosen lately, newest first: at most 8, none twice, no palette colours. The
    /// list is kept whether the row is shown or not.
    static QList<QColor> recentColors();
    /// Replaces the list, e.g. by one saved at the last run: invalid colours and repeats are
    /// dropped, and entries beyond the eighth.
    static void setRecentColors(const QList<QColor> &colors);

    /// Version 1's slot for the entries, which now reach the menu directly; called directly it
    /// emits nothing, as it did in version 1. Removed in version 3.
    [[deprecated("the entries no longer use it")]] void colorClicked() {}

Q_SIGNALS:
    /// The colour changed, by a pick or by setColor(); carries the new colour. Unlike version 1's
    /// signal of this name it is not emitted when the user picks the colour again: connect to
    /// colorPicked() to act on every pick.
    void colorChanged(const QColor &color);
    /// The user picked `color` from the menu, also when it is the menu's colour already.
    void colorPicked(const QColor &color);

private:
    const std::unique_ptr<ColorRowMenuPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
