#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QMenu>

namespace KIV::Common::Widgets::Controls {

/// A "Color Rows" menu of the seventeen standard palette swatches. A host pops it up (or adds it
/// as a submenu) and connects to colorChanged(); the menu remembers no selection.
class KIVCOMMONWIDGETS_EXPORT ColorRowMenu : public QMenu
{
    Q_OBJECT
public:
    /// With `disabled` true every entry is shown but cannot be picked.
    ColorRowMenu(bool disabled, QWidget *parent);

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
