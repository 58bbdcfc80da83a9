#pragma once

#include <enhancedmainwindow/enhancedmainwindow.h>

class QListWidget;
class QStackedWidget;

namespace Gallery {

class GalleryDocks;

/// Switches the application to the Fusion style with a dark palette, as a dark desktop theme
/// would (the gallery's --dark).
void useDarkTheme();

/// The gallery's main window: a list of pages on the left, the chosen page on the right, and
/// pinnable docks around them (GalleryDocks).
class GalleryWindow : public KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(bool useSettings, QWidget *parent = nullptr);
    ~GalleryWindow() override;

    /// Shows the page with the given name; false when there is none.
    bool showPage(const QString &name);
    QString currentPage() const;
    /// The settings key of the saved window layout (EnhancedMainWindow::saveLayout).
    static QString layoutKey();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void restoreSettings();
    void saveSettings() const;

    QListWidget *pageList = nullptr;
    QStackedWidget *stack = nullptr;
    GalleryDocks *docks = nullptr;
    bool useSettings = true;
};

} // namespace Gallery
