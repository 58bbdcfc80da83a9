#pragma once

#include <kivcommonwidgets_export.h>

#include <QDialog>

#include <memory>

class QHideEvent;
class QShowEvent;

namespace KIV::Common::Widgets::ToolBarManager {

class ToolBarDialogPrivate;
class ToolBarManager;

/// The "Customize Toolbars" dialog. It edits a copy of a ToolBarManager's toolbars (which
/// actions each holds and in which order, custom toolbars made, renamed or removed) and hands
/// the result to the manager only on Apply or OK. A host sets the manager and runs the dialog:
///
///     ToolBarDialog dialog(mainWindow);
///     dialog.setToolBarManager(manager);
///     dialog.exec();
///
/// Showing the dialog fills it from the manager as it is at that moment and centres it on its
/// parent's window. The user filters the actions by the words of their names (Ctrl+F), drags
/// actions and separators onto the current toolbar, within it and off it again, or works it from
/// the keyboard (Enter or Insert adds, Delete removes, Ctrl+Up and Ctrl+Down move). Apply is
/// enabled while the edits differ from what the manager holds. Export... saves the applied layout
/// to a "*.toolbars" file and Import... replaces every toolbar with the layout of such a file.
class KIVCOMMONWIDGETS_EXPORT ToolBarDialog : public QDialog
{
    Q_OBJECT
public:
    /// A dialog without a manager; it edits nothing until setToolBarManager().
    explicit ToolBarDialog(QWidget *parent = nullptr);
    /// The same with the window flags of QDialog's constructor.
    explicit ToolBarDialog(Qt::WindowFlags flags, QWidget *parent = nullptr);
    /// Version 1's order of the arguments; use ToolBarDialog(flags, parent). Removed in
    /// version 3.
    [[deprecated]] ToolBarDialog(QWidget *parent, Qt::WindowFlags flags)
        : ToolBarDialog(flags, parent)
    {}
    ~ToolBarDialog() override;

    /// The manager whose toolbars the dialog edits; not owned. Set while the dialog is shown,
    /// it discards the edits and shows the new manager.
    void setToolBarManager(ToolBarManager *manager);

protected:
    /// Fills the dialog from the manager as it is now, dropping any earlier edits.
    void showEvent(QShowEvent *event) override;
    /// Drops the working copy once it has been applied.
    void hideEvent(QHideEvent *event) override;

private:
    const std::unique_ptr<ToolBarDialogPrivate> d;
};

} // namespace KIV::Common::Widgets::ToolBarManager

// Version 1's namespace of the toolbar classes; removed in version 3.
namespace KIV::Common::Widgets::ToolbarManager {
using ToolBarDialog [[deprecated("use KIV::Common::Widgets::ToolBarManager::ToolBarDialog")]] =
    KIV::Common::Widgets::ToolBarManager::ToolBarDialog;
} // namespace KIV::Common::Widgets::ToolbarManager
