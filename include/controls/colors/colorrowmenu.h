#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QList>
#include <QMenu>

namespace KIV::Common::Widgets::Controls {

/// A "Color Rows" menu of the seventeen standard palette swatches. A host pops it up (or adds it
/// as a submenu) and connects to colorChanged(); the menu remembers no selection.
///
/// The class also holds the colours the user chose lately in any colour control of the process
/// (through a colour dialog, a drop or a paste). A host that calls setRecentColorsShown(true)
/// gets them as a row "Recent" after the entries of this menu and of the palette menus of
/// ColorToolButton and ColorPushButton; it saves and restores them with recentColors() and
/// setRecentColors().
class KIVCOMMONWIDGETS_EXPORT ColorRowMenu : public QMenu
{
    Q_OBJECT
public:
    /// With `disabled` true every entry is shown but cannot be picked.
    explicit ColorRowMenu(bool disabled, QWidget *parent = nullptr);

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

Q_SIGNALS:
    /// The user picked `newColor` from the menu.
    void colorChanged(QColor newColor);

public Q_SLOTS:
    /// Emits colorChanged() with the colour of the entry that sent the call.
    void colorClicked();

private:
    void setupMenu();

    bool disabled;
};

} // namespace KIV::Common::Widgets::Controls
