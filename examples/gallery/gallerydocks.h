#pragma once

#include <QList>
#include <QObject>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QSettings;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace KIV::Common::Widgets::EnhancedMainWindow {
class EnhancedMainWindow;
class PinnableDockWidget;
} // namespace KIV::Common::Widgets::EnhancedMainWindow

namespace Gallery {

/// The gallery's pinnable docks: an outline of the current page on the left, its properties on
/// the right and a log of what the docks do at the bottom, with a "Docks" menu that opens each
/// (Alt+1 to Alt+3) and turns hover expansion and sliding on and off. The window keeps the docks
/// in its saved layout; the two options are kept in the settings.
class GalleryDocks : public QObject
{
    Q_OBJECT
public:
    /// Adds the docks to `window`, whose central widget holds the page stack.
    explicit GalleryDocks(KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow *window);

    /// The hover and slide options as saved.
    void restoreOptions(const QSettings &settings) const;
    void saveOptions(QSettings &settings) const;

private:
    QWidget *createProperties();
    void pageChanged();
    void fillOutline(QTreeWidgetItem *parent, const QWidget *widget, int depth);
    void log(const QString &dock, const QString &what);

    KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow *window;
    QStackedWidget *stack = nullptr;
    QTreeWidget *outline = nullptr;
    QPlainTextEdit *logView = nullptr;
    QWidget *properties = nullptr;
    QCheckBox *enabledBox = nullptr;
    QCheckBox *rightToLeftBox = nullptr;
    QSpinBox *fontSizeBox = nullptr;
    QAction *hoverAction = nullptr;
    QAction *slideAction = nullptr;
    QList<KIV::Common::Widgets::EnhancedMainWindow::PinnableDockWidget *> dockList;
};

} // namespace Gallery
