#include "toolbarlayoutfiles.h"

#include <toolbarmanager/toolbardialog.h>
#include <toolbarmanager/toolbarmanager.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

// The largest file Import reads: a layout of many thousands of actions takes a few hundred
// kilobytes.
constexpr qint64 MaxLayoutFileSize = 16 * 1024 * 1024;

} // namespace

// The folder the file dialogs open in: the last one used, else the user's documents, else home.
// A folder that does not exist would make Qt's dialog offer its name as the file name.
QString ToolBarLayoutFiles::startFolder() const
{
    if (!folder.isEmpty())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The texts are the dialog's: they are translated in its context.
void ToolBarLayoutFiles::exportLayout(QWidget *parent, ToolBarManager *manager, bool unapplied,
                                      const std::function<void()> &apply)
{
    if (!manager)
        return;
    const QString title = ToolBarDialog::tr("Export Toolbar Layout");
    if (unapplied) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            parent, title,
            ToolBarDialog::tr(
                "Some changes to the toolbars are not applied yet. Apply them before exporting? "
                "Otherwise the layout applied last is exported."),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return;
        if (answer == QMessageBox::Yes)
            apply();
    }

    QFileDialog fileDialog(parent, title, startFolder(),
                           ToolBarDialog::tr("Toolbar layouts (*.toolbars)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptSave);
    fileDialog.setFileMode(QFileDialog::AnyFile);
    fileDialog.setDefaultSuffix(QStringLiteral("toolbars"));
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return;
    const QString name = fileDialog.selectedFiles().constFirst();
    folder = QFileInfo(name).absolutePath();

    // Written beside the file and renamed over it at the end, so that a failure leaves the old
    // file (or none) rather than a part of the new one.
    const QByteArray state = manager->saveState();
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(state) == state.size() && file.commit())
        return;
    QMessageBox::warning(parent, title,
                         ToolBarDialog::tr("The toolbar layout could not be written to %1:\n%2")
                             .arg(QDir::toNativeSeparators(name), file.errorString()));
}

bool ToolBarLayoutFiles::importLayout(QWidget *parent, ToolBarManager *manager)
{
    if (!manager)
        return false;
    const QString title = ToolBarDialog::tr("Import Toolbar Layout");
    QFileDialog fileDialog(parent, title, startFolder(),
                           ToolBarDialog::tr("Toolbar layouts (*.toolbars)"));
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setFileMode(QFileDialog::ExistingFile);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return false;
    const QString name = fileDialog.selectedFiles().constFirst();
    folder = QFileInfo(name).absolutePath();
    const QString shownName = QDir::toNativeSeparators(name);

    QFile file(name);
    QByteArray state;
    if (file.open(QIODevice::ReadOnly))
        state = file.read(MaxLayoutFileSize + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        QMessageBox::warning(parent, title,
                             ToolBarDialog::tr("The toolbar layout could not be read from %1:\n%2")
                                 .arg(shownName, file.errorString()));
        return false;
    }
    file.close();
    const QString refused = ToolBarDialog::tr("%1 is not a toolbar layout, or it is damaged. The "
                                              "toolbars are left as they are.")
                                .arg(shownName);
    if (state.size() > MaxLayoutFileSize) {
        QMessageBox::warning(parent, title, refused);
        return false;
    }
    if (QMessageBox::question(
            parent, title,
            ToolBarDialog::tr("Importing %1 replaces every toolbar at once with the layout it "
                              "holds, and changes not applied yet are lost. Import it?")
                .arg(shownName),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;

    // An array refused at its second part has refilled the default toolbars already.
    const QMap<QToolBar *, QList<QAction *>> before = manager->toolBarsActions();
    if (!manager->restoreState(state)) {
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (manager->isDefaultToolBar(it.key()))
                manager->setToolBar(it.key(), it.value());
        }
        QMessageBox::warning(parent, title, refused);
        return false;
    }
    return true;
}

} // namespace KIV::Common::Widgets::ToolBarManager
