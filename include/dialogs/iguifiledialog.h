#pragma once

#include <kivcommonwidgets_export.h>

#include <io/ifiledialog.h>

class QWidget;

namespace KIV::Common::Widgets::Dialogs {

/// An IFileDialog that also takes the window the dialog belongs to. Code with a window at hand
/// holds an IGuiFileDialog and passes its parent; code without one uses the inherited overloads.
class KIVCOMMONWIDGETS_EXPORT IGuiFileDialog : public KIV::Common::IO::IFileDialog
{
public:
    using KIV::Common::IO::IFileDialog::getExistingDirectory;
    using KIV::Common::IO::IFileDialog::getOpenFileName;
    using KIV::Common::IO::IFileDialog::getOpenFileNames;
    using KIV::Common::IO::IFileDialog::getSaveFileName;

    /// As IFileDialog::getExistingDirectory, with the dialog belonging to `parent`.
    virtual QString getExistingDirectory(QWidget *parent, const QString &caption,
                                         const QString &dir,
                                         KIV::Common::IO::DialogOption options) = 0;
    /// As IFileDialog::getOpenFileName, with the dialog belonging to `parent`.
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    KIV::Common::IO::DialogOption options) = 0;
    /// As IFileDialog::getOpenFileNames, with the dialog belonging to `parent`.
    virtual QStringList getOpenFileNames(QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter,
                                         QString *selectedFilter,
                                         KIV::Common::IO::DialogOption options) = 0;
    /// As IFileDialog::getSaveFileName, with the dialog belonging to `parent`.
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    KIV::Common::IO::DialogOption options) = 0;

protected:
    IGuiFileDialog() = default;
    IGuiFileDialog(const IGuiFileDialog &) = default;
    IGuiFileDialog(IGuiFileDialog &&) = default;
    IGuiFileDialog &operator=(const IGuiFileDialog &) = default;
    IGuiFileDialog &operator=(IGuiFileDialog &&) = default;
    ~IGuiFileDialog() = default;
};

} // namespace KIV::Common::Widgets::Dialogs
