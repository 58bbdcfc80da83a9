#pragma once

// The product family's abstract file dialog. It needs only QtCore, so code without Qt Widgets can
// hold an IFileDialog; kivCommonWidgets implements it with Qt's file dialogs.

#include <QString>
#include <QStringList>

namespace KIV::Common::IO {

/// Requests passed to every IFileDialog operation as a set of bits; combine them with `|`.
/// ReadOnly and HideNameFilterDetails are whole values, not single bits: each includes
/// DontResolveSymlinks, and ReadOnly also DontConfirmOverwrite.
enum DialogOption : unsigned int
{
    NoDialogOption = 0x00,
    ShowDirsOnly = 0x01,
    DontResolveSymlinks = 0x02,
    DontConfirmOverwrite = 0x04,
    DontUseNativeDialog = 0x08,
    ReadOnly = 0x16,
    HideNameFilterDetails = 0x32
};

constexpr DialogOption operator|(DialogOption a, DialogOption b)
{
    return static_cast<DialogOption>(static_cast<unsigned int>(a) | static_cast<unsigned int>(b));
}

/// Asks the user for a directory or file names. `selectedFilter` may be null; when given it holds
/// the filter to preselect and receives the filter the user chose. A cancelled dialog returns an
/// empty result. Implementations are used through pointers or references; the destructor is
/// protected because it is not virtual.
class IFileDialog
{
public:
    /// Asks for a directory, starting in `dir`; the chosen path, or empty if cancelled.
    virtual QString getExistingDirectory(const QString &caption, const QString &dir,
                                         DialogOption options) = 0;
    /// Asks for one existing file shown through `filter` (";;"-separated, e.g.
    /// "Text files (*.txt);;All files (*)"); the chosen name, or empty if cancelled.
    virtual QString getOpenFileName(const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    DialogOption options) = 0;
    /// Asks for any number of existing files; the chosen names, or empty if cancelled.
    virtual QStringList getOpenFileNames(const QString &caption, const QString &dir,
                                         const QString &filter, QString *selectedFilter,
                                         DialogOption options) = 0;
    /// Asks for a name to save under; the chosen name, or empty if cancelled.
    virtual QString getSaveFileName(const QString &caption, const QString &dir,
                                    const QString &filter, QString *selectedFilter,
                                    DialogOption options) = 0;

protected:
    IFileDialog() = default;
    IFileDialog(const IFileDialog &) = default;
    IFileDialog(IFileDialog &&) = default;
    IFileDialog &operator=(const IFileDialog &) = default;
    IFileDialog &operator=(IFileDialog &&) = default;
    ~IFileDialog() = default;
};

} // namespace KIV::Common::IO
