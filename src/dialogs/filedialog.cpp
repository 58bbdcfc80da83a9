/*
 * Offers Qt's static file dialogs through the IGuiFileDialog interface. The overloads without a
 * parent forward to those with one, which call QFileDialog and, where options apply, pass them
 * through convertOptions(). The single-file open and save paths then complete the returned name
 * with withDefaultSuffix(), and saving asks once more if that completion hits an existing file. A
 * cancelled dialog yields an empty result, which passes through unchanged.
 */
#include <dialogs/filedialog.h>

#include "defaultsuffix.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace KIV::Common::Widgets::Dialogs {

using KIV::Common::IO::DialogOption;

// Empty for now: the dialogs are Qt's static functions. It keeps room for state to come without
// changing the class's size.
class FileDialogPrivate
{};

// Each constructor creates a private object of its own, so that assignment can dereference d on
// both sides.
FileDialog::FileDialog()
    : d(std::make_unique<FileDialogPrivate>())
{}

FileDialog::FileDialog(const FileDialog &other)
    : IGuiFileDialog(other)
    , d(std::make_unique<FileDialogPrivate>(*other.d))
{}

// Copies instead of moving: taking over other's d would leave it null, and a later copy of or
// assignment from that object would dereference it.
FileDialog::FileDialog(FileDialog &&other)
    : FileDialog(static_cast<const FileDialog &>(other))
{}

FileDialog &FileDialog::operator=(const FileDialog &other)
{
    *d = *other.d;
    return *this;
}

// The cast selects the copy assignment, so the source keeps its private object here too.
FileDialog &FileDialog::operator=(FileDialog &&other)
{
    return *this = static_cast<const FileDialog &>(other);
}

// Defined here because FileDialogPrivate is complete only in this file, and deleting it through d
// needs the complete type.
FileDialog::~FileDialog() = default;

// Passing nullptr picks the overload with a parent; the dialog then belongs to no particular
// window. The three overloads below work the same way.
QString FileDialog::getExistingDirectory(const QString &caption, const QString &dir,
                                         DialogOption options)
{
    return getExistingDirectory(nullptr, caption, dir, options);
}

QString FileDialog::getOpenFileName(const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    DialogOption options)
{
    return getOpenFileName(nullptr, caption, dir, filter, selectedFilter, options);
}

QStringList FileDialog::getOpenFileNames(const QString &caption, const QString &dir,
                                         const QString &filter, QString *selectedFilter,
                                         DialogOption options)
{
    return getOpenFileNames(nullptr, caption, dir, filter, selectedFilter, options);
}

QString FileDialog::getSaveFileName(const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    DialogOption options)
{
    return getSaveFileName(nullptr, caption, dir, filter, selectedFilter, options);
}

QString FileDialog::getExistingDirectory(QWidget *parent, const QString &caption,
                                         const QString &dir, DialogOption options)
{
    // The converted set replaces Qt's default argument, which is ShowDirsOnly, so a caller who
    // wants that has to pass it.
    return QFileDialog::getExistingDirectory(parent, caption, dir, convertOptions(options));
}

QString FileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    DialogOption /*options*/)
{
    // The open dialogs take no options.
    const QString name = QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
    // Matters only for a name that does not exist and has no suffix: "report" with the filter
    // "Images (*.png)" becomes "report.png". Without a selectedFilter pointer the name stays as it
    // is.
    return withDefaultSuffix(name, selectedFilter);
}

QStringList FileDialog::getOpenFileNames(QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter,
                                         QString *selectedFilter, DialogOption /*options*/)
{
    // The names come back as the dialog gave them, with no suffix added; cancelling gives an empty
    // list.
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
}

// Lets the dialog run first, then completes the name, then confirms replacement where the
// completion changed the file meant. An empty result means the user cancelled or declined, so
// callers must not write.
QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    DialogOption options)
{
    // Kept in a variable because the overwrite flag is needed again after the dialog has closed.
    const QFlags<QFileDialog::Option> dialogOptions = convertOptions(options);
    const QString typed =
        QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, dialogOptions);
    // Has to follow the dialog, which writes the filter the user chose into selectedFilter.
    const QString name = withDefaultSuffix(typed, selectedFilter);
    // The dialog asked about replacing the name as typed; the suffix added here can name another
    // file that exists, which must not be replaced unasked.
    if (name != typed && QFileInfo::exists(name) &&
        !dialogOptions.testFlag(QFileDialog::DontConfirmOverwrite)) {
        const QString question =
            QCoreApplication::translate("KIV::Common::Widgets::Dialogs::FileDialog",
                                        "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(name).fileName());
        // No is the default button, and closing the box does not count as Yes either. The refusal
        // ends the call like a cancelled dialog; the file dialog is not opened again.
        if (QMessageBox::warning(parent, caption, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return QString();
    }
    return name;
}

// Translates option by option instead of casting the number, so the result does not depend on both
// enumerations using equal values. Bits that match no option are dropped.
QFlags<QFileDialog::Option> FileDialog::convertOptions(DialogOption options)
{
    // Demands all bits of the mask. A mere non-zero test would report 0x16 as set as soon as one
    // of its bits 0x02, 0x04 or 0x10 is on.
    const auto has = [options](unsigned int mask) { return (options & mask) == mask; };
    QFlags<QFileDialog::Option> result;
    if (has(IO::ShowDirsOnly))
        result |= QFileDialog::ShowDirsOnly;
    if (has(IO::DontResolveSymlinks))
        result |= QFileDialog::DontResolveSymlinks;
    if (has(IO::DontConfirmOverwrite))
        result |= QFileDialog::DontConfirmOverwrite;
    if (has(IO::DontUseNativeDialog))
        result |= QFileDialog::DontUseNativeDialog;
    // Whole values, not bits: 0x16 and 0x32 share bits with the single options above.
    if (has(IO::ReadOnly))
        result |= QFileDialog::ReadOnly;
    if (has(IO::HideNameFilterDetails))
        result |= QFileDialog::HideNameFilterDetails;
    return result;
}

} // namespace KIV::Common::Widgets::Dialogs
