#pragma once

#include <kivcommonwidgets_export.h>

#include <dialogs/iguifiledialog.h>

#include <QFileDialog>

#include <memory>

namespace KIV::Common::Widgets::Dialogs {

class FileDialogPrivate;

/// The file dialog service on Qt's static QFileDialog functions. A host creates one (it keeps no
/// settings, so any copy does what the original does) and hands it out as an IFileDialog or
/// IGuiFileDialog. The overloads
/// without a parent call the parent overloads with a null parent, so a subclass that overrides
/// only those changes both.
///
/// Open and save names without a suffix get the one of the chosen filter's first pattern, e.g.
/// "notes" with "Text files (*.txt)" becomes "notes.txt", unless a file of the chosen name exists.
class KIVCOMMONWIDGETS_EXPORT FileDialog : public IGuiFileDialog
{
public:
    FileDialog();
    // A copy or a moved-to object gets a private part of its own.
    FileDialog(const FileDialog &other);
    FileDialog(FileDialog &&other);
    FileDialog &operator=(const FileDialog &other);
    FileDialog &operator=(FileDialog &&other);
    ~FileDialog();

    /// The overloads without a parent: the dialog has no parent window.
    QString getExistingDirectory(const QString &caption, const QString &dir,
                                 KIV::Common::IO::DialogOption options) override;
    QString getOpenFileName(const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter,
                            KIV::Common::IO::DialogOption options) override;
    QStringList getOpenFileNames(const QString &caption, const QString &dir, const QString &filter,
                                 QString *selectedFilter,
                                 KIV::Common::IO::DialogOption options) override;
    QString getSaveFileName(const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter,
                            KIV::Common::IO::DialogOption options) override;

    /// The overloads with a parent window, on QFileDialog's static functions.
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                 KIV::Common::IO::DialogOption options) override;
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter, QString *selectedFilter,
                            KIV::Common::IO::DialogOption options) override;
    QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter,
                                 KIV::Common::IO::DialogOption options) override;
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                            const QString &filter, QString *selectedFilter,
                            KIV::Common::IO::DialogOption options) override;

private:
    QFlags<QFileDialog::Option> convertOptions(KIV::Common::IO::DialogOption options);

    const std::unique_ptr<FileDialogPrivate> d;
};

} // namespace KIV::Common::Widgets::Dialogs
