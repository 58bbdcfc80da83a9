// FileDialog: the option mapping and the default suffix, with Qt's own dialog filled in and
// accepted from a timer as a user would.

#include <dialogs/filedialog.h>

#include "dialogs/defaultsuffix.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <type_traits>

using KIV::Common::IO::DialogOption;
using KIV::Common::IO::IFileDialog;
using KIV::Common::Widgets::Dialogs::FileDialog;
using KIV::Common::Widgets::Dialogs::IGuiFileDialog;

static_assert(std::is_default_constructible_v<FileDialog>);
// The dialog is a value type that can be copied and moved, which a QObject could not be.
// copiesAndMovedFromObjectsWork() runs the results.
static_assert(std::is_copy_constructible_v<FileDialog> && std::is_copy_assignable_v<FileDialog>);
static_assert(std::is_move_constructible_v<FileDialog> && std::is_move_assignable_v<FileDialog>);
// Together with the next line this fixes the chain IFileDialog, IGuiFileDialog, FileDialog.
// Callers can then hold a FileDialog through the interface without widgets or through the one that
// takes a parent window.
static_assert(std::is_base_of_v<IFileDialog, IGuiFileDialog>);
static_assert(std::is_base_of_v<IGuiFileDialog, FileDialog>);

// QtTest stores data columns as QVariant, and optionMapping() has a column of this type.
Q_DECLARE_METATYPE(QFileDialog::Options)

namespace {

using Answer = std::function<void(QFileDialog *)>;

// Runs `answer` on the file dialog once it is shown; records the options it was opened with.
void whenFileDialogShown(Answer answer, QFileDialog::Options *seenOptions = nullptr)
{
    // The dialog calls block until the dialog closes, so an answer has to be armed before the
    // call. It is captured by value because this function has long returned when it runs;
    // seenOptions has to point to something that lives until the dialog is closed.
    TestUtil::whenModalShown([answer, seenOptions](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Some other modal window is closed at once, so that the blocked call can return and the
        // test can fail on its results instead of hanging.
        if (!dialog) {
            modal->close();
            return;
        }
        // Read before the answer runs, since the answer closes the dialog.
        if (seenOptions)
            *seenOptions = dialog->options();
        answer(dialog);
    });
}

// A user types `name` into the file name field and confirms.
Answer typeAndAccept(const QString &name, const QString &filter = QString())
{
    // Both strings are copied into the lambda, because it runs after the caller's temporaries are
    // gone.
    return [name, filter](QFileDialog *dialog) {
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        // This is the object name of the name field in Qt's own widget dialog. A native dialog has
        // no such child, hence the null check.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit)
            edit->setText(name);
        // accept() is protected in QFileDialog but public in QDialog. The cast only opens access:
        // the call is virtual and still reaches QFileDialog's override.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept checks the name
    };
}

Answer cancel()
{
    return [](QFileDialog *dialog) { dialog->reject(); };
}

// The four constants are initialised in the order written, and the joined list needs the three
// before it. Qt separates filters with ";;".
const QString TextFilter = QStringLiteral("Text files (*.txt)");
const QString ImageFilter = QStringLiteral("Images (*.png *.jpg)");
const QString AllFilter = QStringLiteral("All files (*)");
const QString Filters =
    TextFilter + QStringLiteral(";;") + ImageFilter + QStringLiteral(";;") + AllFilter;

} // namespace

// The suffix rules are first tested as plain functions, without a dialog, and then through
// FileDialog itself. Those later tests share one pattern: arm an answer with
// whenFileDialogShown(), make the blocking call, then compare the returned name and the filter
// that was written back.
class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultSuffix_data();
    void defaultSuffix();
    void suffixOnlyForNewNames_data();
    void suffixOnlyForNewNames();

    void optionMapping_data();
    void optionMapping();
    void openDialogsTakeNoOptions_data();
    void openDialogsTakeNoOptions();

    void saveFileName_data();
    void saveFileName();
    void addedSuffixNamesExistingFile_data();
    void addedSuffixNamesExistingFile();
    void openFileName_data();
    void openFileName();
    void openFileNames();
    void existingDirectory();
    void cancelReturnsNothing_data();
    void cancelReturnsNothing();
    void overloadsWithoutParentUseVirtualTable();
    void copiesAndMovedFromObjectsWork();

private:
    // Replaced by init(), which also deletes the previous directory with its files. path() and
    // createFile() need it to be set.
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
    void createFile(const QString &name);
};

void TestFileDialog::init()
{
    // QtTest calls init() before each test function and before each data row. Without a fresh
    // directory, a "notes.txt" left by one row would turn a new name into an existing one in the
    // next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestFileDialog::createFile(const QString &name)
{
    QFile file(path(name));
    // A failed check leaves only this helper: the caller carries on, with the failure recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A suffix is found only if the filter ends in a parenthesised list whose first pattern is "*."
// followed by plain text. Any wildcard in that text, a missing list or text behind it gives an
// empty suffix, which means that nothing is appended.
void TestFileDialog::defaultSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("single pattern") << "Text files (*.txt)"
                                    << "txt";
    QTest::newRow("pattern only") << "(*.txt)"
                                  << "txt";
    QTest::newRow("two patterns: the first") << "Images (*.png *.jpg)"
                                             << "png";
    // The suffix is everything behind "*.", not just the part after the last dot.
    QTest::newRow("double suffix") << "Archives (*.tar.gz)"
                                   << "tar.gz";
    QTest::newRow("wildcard suffix") << "All files (*.*)"
                                     << "";
    QTest::newRow("wildcard in suffix") << "Logs (*.log*)"
                                        << "";
    QTest::newRow("question mark") << "Backups (*.b?k)"
                                   << "";
    QTest::newRow("character class") << "Sheets (*.[ct]sv)"
                                     << "";
    // The pattern "*" has no dot, so there is no suffix to take from it.
    QTest::newRow("no suffix pattern") << "All files (*)"
                                       << "";
    QTest::newRow("no parentheses") << "*.txt"
                                    << "";
    QTest::newRow("text after parenthesis") << "Text (*.txt) files"
                                            << "";
    QTest::newRow("named pattern") << "Make (Makefile)"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("case kept") << "Pictures (*.PNG)"
                               << "PNG";
    // Only the last pair of parentheses holds the patterns; "(old)" is part of the description.
    QTest::newRow("last parentheses") << "Notes (old) (*.md)"
                                      << "md";
}

void TestFileDialog::defaultSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(KIV::Common::Widgets::Dialogs::defaultSuffix(filter), suffix);
}

void TestFileDialog::suffixOnlyForNewNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("filter"); // "(null)" for no selected filter
    QTest::addColumn<QString>("expected");

    QTest::newRow("new name") << "notes" << false << TextFilter << "notes.txt";
    // A name with a suffix of its own is left alone, even when that suffix does not fit the
    // filter.
    QTest::newRow("own suffix kept") << "notes.md" << false << TextFilter << "notes.md";
    // An existing file is what the user meant; adding ".txt" would point to a different file.
    QTest::newRow("existing file kept") << "readme" << true << TextFilter << "readme";
    QTest::newRow("existing with suffix") << "notes.txt" << true << TextFilter << "notes.txt";
    QTest::newRow("two patterns") << "photo" << false << ImageFilter << "photo.png";
    QTest::newRow("no pattern") << "notes" << false << AllFilter << "notes";
    // The marker stands for a null pointer, because the function takes the filter by pointer and a
    // data column cannot hold that case directly.
    QTest::newRow("no selected filter") << "notes" << false << "(null)"
                                        << "notes";
    QTest::newRow("cancelled") << "" << false << TextFilter << "";
    // The dot belongs to the directory. Only the last part of the path decides whether the name
    // has a suffix, so "v1.2/notes" still gets one.
    QTest::newRow("dot in directory only")
        << "v1.2/notes" << false << TextFilter << "v1.2/notes.txt";
}

void TestFileDialog::suffixOnlyForNewNames()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, filter);
    QFETCH(QString, expected);

    // The folder is needed by the last row alone, but creating it does not affect the others.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("v1.2")));
    if (exists)
        createFile(name);
    // An empty name stands for a cancelled dialog and has to stay empty: path() would turn it into
    // the path of the directory.
    const QString full = name.isEmpty() ? QString() : path(name);
    const QString result = KIV::Common::Widgets::Dialogs::withDefaultSuffix(
        full, filter == QStringLiteral("(null)") ? nullptr : &filter);
    QCOMPARE(result, expected.isEmpty() ? QString() : path(expected));
}

void TestFileDialog::optionMapping_data()
{
    QTest::addColumn<uint>("options");
    QTest::addColumn<QFileDialog::Options>("expected");

    using O = QFileDialog;
    QTest::newRow("none") << 0x00u << QFileDialog::Options();
    // The four lowest bits each stand for one Qt option and map one to one.
    QTest::newRow("0x01") << 0x01u << QFileDialog::Options(O::ShowDirsOnly);
    QTest::newRow("0x02") << 0x02u << QFileDialog::Options(O::DontResolveSymlinks);
    QTest::newRow("0x04") << 0x04u << QFileDialog::Options(O::DontConfirmOverwrite);
    QTest::newRow("0x08") << 0x08u << QFileDialog::Options(O::DontUseNativeDialog);
    // 0x16 and 0x32 are whole values; their single bits count on their own as well.
    QTest::newRow("0x10 alone") << 0x10u << QFileDialog::Options();
    QTest::newRow("0x20 alone") << 0x20u << QFileDialog::Options();
    // 0x12 is 0x10 + 0x02. Bit 0x04 is missing from 0x16, so read-only is not set, and only the
    // meaning of 0x02 remains.
    QTest::newRow("0x12") << 0x12u << QFileDialog::Options(O::DontResolveSymlinks);
    QTest::newRow("0x14") << 0x14u << QFileDialog::Options(O::DontConfirmOverwrite);
    // 0x16 is 0x10 + 0x04 + 0x02. The whole value sets ReadOnly, and the bits 0x02 and 0x04 in it
    // set their own options too, which makes three.
    QTest::newRow("read-only 0x16")
        << 0x16u << (O::ReadOnly | O::DontResolveSymlinks | O::DontConfirmOverwrite);
    // Both high bits are set, but without 0x02 neither 0x16 nor 0x32 is complete, so nothing is
    // mapped.
    QTest::newRow("0x30") << 0x30u << QFileDialog::Options();
    // 0x32 is 0x20 + 0x10 + 0x02, so DontResolveSymlinks comes along with the hidden details.
    QTest::newRow("hide details 0x32")
        << 0x32u << (O::HideNameFilterDetails | O::DontResolveSymlinks);
    // 0x36 contains all bits of 0x16 and of 0x32, so both whole values count, plus 0x02 and 0x04
    // on their own.
    QTest::newRow("both 0x36") << 0x36u
                               << (O::ReadOnly | O::HideNameFilterDetails | O::DontResolveSymlinks |
                                   O::DontConfirmOverwrite);
    QTest::newRow("all 0x3f") << 0x3fu
                              << (O::ShowDirsOnly | O::DontResolveSymlinks |
                                  O::DontConfirmOverwrite | O::DontUseNativeDialog | O::ReadOnly |
                                  O::HideNameFilterDetails);
}

void TestFileDialog::optionMapping()
{
    QFETCH(uint, options);
    QFETCH(QFileDialog::Options, expected);

    FileDialog dialogs;
    QFileDialog::Options seen;
    // Cancelling is enough, since the options are recorded before the answer runs.
    whenFileDialogShown(cancel(), &seen);
    // The cast is needed because many rows are combinations of bits and not named values of the
    // enumeration.
    dialogs.getSaveFileName(QStringLiteral("Save"), dir->path(), Filters, nullptr,
                            DialogOption(options));
    QCOMPARE(seen, expected);

    // The directory dialog maps the same way.
    seen = QFileDialog::Options(0x40000000); // a value the dialog never shows
    whenFileDialogShown(cancel(), &seen);
    dialogs.getExistingDirectory(QStringLiteral("Folder"), dir->path(), DialogOption(options));
    QCOMPARE(seen, expected);
}

void TestFileDialog::openDialogsTakeNoOptions_data()
{
    QTest::addColumn<bool>("many");
    QTest::newRow("getOpenFileName") << false;
    QTest::newRow("getOpenFileNames") << true;
}

void TestFileDialog::openDialogsTakeNoOptions()
{
    QFETCH(bool, many);
    FileDialog dialogs;
    // A start value that no mapping yields: if no file dialog came up, it would stay and the final
    // comparison with empty options would fail.
    QFileDialog::Options seen(0x40000000);
    whenFileDialogShown(cancel(), &seen);
    // Even DontUseNativeDialog (0x08) is not passed on.
    const DialogOption all = DialogOption(0x3f);
    if (many)
        dialogs.getOpenFileNames(QStringLiteral("Open"), dir->path(), Filters, nullptr, all);
    else
        dialogs.getOpenFileName(QStringLiteral("Open"), dir->path(), Filters, nullptr, all);
    // All six bits were asked for and none may arrive, in contrast to the save and directory
    // dialogs in optionMapping().
    QCOMPARE(seen, QFileDialog::Options());
}

void TestFileDialog::saveFileName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("preselected"); // "(null)" passes no selected filter
    QTest::addColumn<QString>("chosen");      // the filter the user picks, if any
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedFilter");

    QTest::newRow("suffix from filter") << "notes" << TextFilter << ""
                                        << "notes.txt" << TextFilter;
    QTest::newRow("own suffix kept") << "notes.md" << TextFilter << ""
                                     << "notes.md" << TextFilter;
    QTest::newRow("first of two patterns") << "photo" << ImageFilter << ""
                                           << "photo.png" << ImageFilter;
    // The dialog opens with the text filter, but the user switches to images. The suffix follows
    // the filter in force on acceptance, giving "photo.png", and the caller's string receives the
    // new filter.
    QTest::newRow("filter the user picks")
        << "photo" << TextFilter << ImageFilter << "photo.png" << ImageFilter;
    QTest::newRow("no pattern") << "notes" << AllFilter << ""
                                << "notes" << AllFilter;
    // Without a string to report the filter in, no suffix is added, although the dialog does show
    // filters.
    QTest::newRow("no selected filter") << "notes"
                                        << "(null)"
                                        << ""
                                        << "notes"
                                        << "(null)";
}

void TestFileDialog::saveFileName()
{
    QFETCH(QString, typed);
    QFETCH(QString, preselected);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    QFETCH(QString, expectedFilter);

    FileDialog dialogs;
    // A copy, because the dialog writes the chosen filter back into it. In the "(null)" row its
    // address is not passed, so it keeps the marker, and that is what expectedFilter says.
    QString filter = preselected;
    QString *selected = preselected == QStringLiteral("(null)") ? nullptr : &filter;
    whenFileDialogShown(typeAndAccept(typed, chosen));
    const QString name = dialogs.getSaveFileName(QStringLiteral("Save"), dir->path(), Filters,
                                                 selected, KIV::Common::IO::NoDialogOption);
    QCOMPARE(name, path(expected));
    QCOMPARE(filter, expectedFilter);
}

void TestFileDialog::addedSuffixNamesExistingFile_data()
{
    QTest::addColumn<unsigned int>("options");
    QTest::addColumn<int>("reply"); // the button pressed in the question, 0 when none is asked
    QTest::addColumn<QString>("expected");

    QTest::newRow("replace") << 0u << int(QMessageBox::Yes) << "notes.txt";
    // Declining the replacement gives an empty name, the same result as a cancelled dialog.
    QTest::newRow("keep") << 0u << int(QMessageBox::No) << "";
    // With confirmation switched off the question must not appear at all, so the reply is 0 and
    // "notes.txt" is returned directly.
    QTest::newRow("no confirmation wanted")
        << unsigned(KIV::Common::IO::DontConfirmOverwrite) << 0 << "notes.txt";
}

// "notes" does not exist, so the dialog asks nothing, but "notes.txt" does: replacing it needs
// the user's word.
void TestFileDialog::addedSuffixNamesExistingFile()
{
    QFETCH(unsigned int, options);
    QFETCH(int, reply);
    QFETCH(QString, expected);

    createFile(QStringLiteral("notes.txt"));
    FileDialog dialogs;
    QString filter = TextFilter;
    // Answers a question box whenever one is up; stops with this row.
    bool asked = false;
    // The question opens while getSaveFileName() is still blocking, so the test cannot reach it
    // from its own code. A repeating timer keeps firing in the dialogs' nested event loops and
    // finds the box when it appears.
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&asked, reply]() {
        // While the file dialog is the active modal window the cast gives null, and the handler
        // waits for the next tick.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        asked = true;
        // If a box appears in the row that expects none, No is pressed so that the call can end.
        // The comparison of `asked` below then reports it.
        box->button(reply ? QMessageBox::StandardButton(reply) : QMessageBox::No)->click();
    });
    answerer.start(10);
    whenFileDialogShown(typeAndAccept(QStringLiteral("notes")));
    // Qt's own dialog is forced in every row, because the typed name goes into its line edit.
    const QString name = dialogs.getSaveFileName(
        QStringLiteral("Save"), dir->path(), Filters, &filter,
        KIV::Common::IO::DialogOption(options | KIV::Common::IO::DontUseNativeDialog));
    // Checks both directions: the question was asked when a reply is given, and was not asked when
    // the reply is 0.
    QCOMPARE(asked, reply != 0);
    QCOMPARE(name, expected.isEmpty() ? QString() : path(expected));
}

// Opening never alters the name, whatever the filter says: "readme" stays without ".txt", and
// "photo.jpg" is kept although the filter's first pattern is *.png.
void TestFileDialog::openFileName_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");

    QTest::newRow("suffix-less file kept") << "readme" << TextFilter << "readme";
    QTest::newRow("file with suffix") << "notes.txt" << TextFilter << "notes.txt";
    QTest::newRow("other suffix") << "photo.jpg" << ImageFilter << "photo.jpg";
}

void TestFileDialog::openFileName()
{
    QFETCH(QString, existing);
    QFETCH(QString, filter);
    QFETCH(QString, expected);

    // The file has to be there before the dialog is accepted, as an open dialog takes existing
    // files only.
    createFile(existing);
    FileDialog dialogs;
    QString selected = filter;
    whenFileDialogShown(typeAndAccept(existing));
    const QString name = dialogs.getOpenFileName(QStringLiteral("Open"), dir->path(), Filters,
                                                 &selected, KIV::Common::IO::NoDialogOption);
    QCOMPARE(name, path(expected));
    QVERIFY(QFile::exists(name));
    QCOMPARE(selected, filter);
}

void TestFileDialog::openFileNames()
{
    createFile(QStringLiteral("a.txt"));
    createFile(QStringLiteral("b"));
    FileDialog dialogs;
    QString selected = AllFilter;
    // QFileDialog reads several names from its one field when each is put in quotes.
    whenFileDialogShown(typeAndAccept(QStringLiteral("\"a.txt\" \"b\"")));
    const QStringList names = dialogs.getOpenFileNames(QStringLiteral("Open"), dir->path(), Filters,
                                                       &selected, KIV::Common::IO::NoDialogOption);
    // Returned unchanged: no suffix for "b".
    QCOMPARE(names, (QStringList{path(QStringLiteral("a.txt")), path(QStringLiteral("b"))}));
    QCOMPARE(selected, AllFilter);
}

void TestFileDialog::existingDirectory()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("docs")));
    FileDialog dialogs;
    // No name is typed here: the folder is chosen by going into it and confirming.
    whenFileDialogShown([this](QFileDialog *dialog) {
        dialog->setDirectory(path(QStringLiteral("docs")));
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept checks the name
    });
    const QString chosen = dialogs.getExistingDirectory(QStringLiteral("Folder"), dir->path(),
                                                        KIV::Common::IO::ShowDirsOnly);
    QCOMPARE(chosen, path(QStringLiteral("docs")));
}

void TestFileDialog::cancelReturnsNothing_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("directory") << "directory";
    QTest::newRow("open") << "open";
    QTest::newRow("open many") << "open many";
    QTest::newRow("save") << "save";
}

void TestFileDialog::cancelReturnsNothing()
{
    QFETCH(QString, which);
    FileDialog dialogs;
    // Calls through the base interface, so the overloads without a parent window are the ones
    // under test.
    IFileDialog &asInterface = dialogs;
    QString filter = TextFilter;
    const auto none = KIV::Common::IO::NoDialogOption;
    const QString caption = QStringLiteral("Cancel me");
    whenFileDialogShown(cancel());
    // The start value matches neither accepted result, so a branch that failed to assign would be
    // noticed.
    QStringList result{QStringLiteral("not called")};
    if (which == QStringLiteral("directory"))
        result = QStringList{asInterface.getExistingDirectory(caption, dir->path(), none)};
    else if (which == QStringLiteral("open"))
        result =
            QStringList{asInterface.getOpenFileName(caption, dir->path(), Filters, &filter, none)};
    else if (which == QStringLiteral("open many"))
        result = asInterface.getOpenFileNames(caption, dir->path(), Filters, &filter, none);
    else
        result =
            QStringList{asInterface.getSaveFileName(caption, dir->path(), Filters, &filter, none)};
    // Two forms of nothing are accepted: the call for many files may return an empty list, while a
    // single name is wrapped here into a list with one empty string.
    QVERIFY(result.isEmpty() || result == QStringList{QString()});
    // A cancelled dialog must leave the caller's filter as it was.
    QCOMPARE(filter, TextFilter);
}

namespace {

// Overrides only the parent overloads, as a host's own dialog service might.
class RecordingDialog : public FileDialog
{
public:
    // One entry per call, in order. The using declarations below bring back the overloads without
    // a parent, which the overrides of the same name would otherwise hide.
    QStringList calls;
    using FileDialog::getExistingDirectory;
    using FileDialog::getOpenFileName;
    using FileDialog::getOpenFileNames;
    using FileDialog::getSaveFileName;

    // Like the other three overrides, it opens no dialog: it logs the caption, adds "+parent" if a
    // window was given, and returns the caption.
    QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &,
                                 DialogOption) override
    {
        calls << caption + (parent ? QStringLiteral("+parent") : QString());
        return caption;
    }
    QString getOpenFileName(QWidget *parent, const QString &caption, const QString &,
                            const QString &, QString *, DialogOption) override
    {
        calls << caption + (parent ? QStringLiteral("+parent") : QString());
        return caption;
    }
    QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &,
                                 const QString &, QString *, DialogOption) override
    {
        calls << caption + (parent ? QStringLiteral("+parent") : QString());
        return {caption};
    }
    QString getSaveFileName(QWidget *parent, const QString &caption, const QString &,
                            const QString &, QString *, DialogOption) override
    {
        calls << caption + (parent ? QStringLiteral("+parent") : QString());
        return caption;
    }
};

} // namespace

void TestFileDialog::overloadsWithoutParentUseVirtualTable()
{
    RecordingDialog recording;
    // The overloads without a parent are not overridden in RecordingDialog. They show up in its
    // log only if they forward to the virtual ones with a null parent, and the entries then lack
    // "+parent".
    IFileDialog &plain = recording;
    const auto none = KIV::Common::IO::NoDialogOption;
    plain.getExistingDirectory(QStringLiteral("dir"), QString(), none);
    plain.getOpenFileName(QStringLiteral("open"), QString(), QString(), nullptr, none);
    plain.getOpenFileNames(QStringLiteral("many"), QString(), QString(), nullptr, none);
    plain.getSaveFileName(QStringLiteral("save"), QString(), QString(), nullptr, none);
    // Serves only as a parent that is not null; it is not shown.
    QWidget window;
    IGuiFileDialog &gui = recording;
    gui.getSaveFileName(&window, QStringLiteral("save"), QString(), QString(), nullptr, none);
    QCOMPARE(recording.calls.join(QLatin1Char('|')),
             QStringLiteral("dir|open|many|save|save+parent"));
}

void TestFileDialog::copiesAndMovedFromObjectsWork()
{
    // Each object has a private part of its own: a copy, a moved-to and a moved-from object, and
    // the targets of both assignments, all run the dialog with the suffix rule.
    FileDialog original;
    // The moves below leave `copy` and `copyAssigned` as moved-from objects, which are then used
    // again on purpose: they have to work like new ones.
    FileDialog copy(original);
    FileDialog movedTo(std::move(copy));
    FileDialog copyAssigned;
    copyAssigned = movedTo;
    FileDialog moveAssigned;
    moveAssigned = std::move(copyAssigned);

    // Each object is paired with a label, which QVERIFY2 prints so that a failure tells which of
    // the five it was.
    const std::pair<const char *, FileDialog *> objects[] = {
        {"original", &original},          {"moved from", &copy},
        {"moved to", &movedTo},           {"copy assigned, moved from", &copyAssigned},
        {"move assigned", &moveAssigned},
    };
    for (const auto &[what, object] : objects) {
        QString selected = TextFilter;
        // Armed anew in each round, as every call opens a dialog of its own. getSaveFileName()
        // returns a name without creating the file, so "notes.txt" stays absent and no round meets
        // a replace question.
        whenFileDialogShown(typeAndAccept(QStringLiteral("notes")));
        const QString name =
            object->getSaveFileName(QStringLiteral("Save"), dir->path(), Filters, &selected,
                                    KIV::Common::IO::DontUseNativeDialog);
        QVERIFY2(name == path(QStringLiteral("notes.txt")), what);
    }
}

// The generated main() sets up the application object that the dialogs need before any test runs.
QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
