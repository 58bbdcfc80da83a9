// The file-dialog interface as code without Qt Widgets sees it: built with QtCore and QtTest only.

#include <io/ifiledialog.h>

// The Qt Widgets headers are not on this program's include path.
#if __has_include(<QWidget>) || __has_include(<QFileDialog>)
#error "Qt Widgets is on the include path"
#endif

#include <QtTest>

using namespace KIV::Common::IO;

namespace {

// A scripted dialog, as a test double in code that only knows the interface.
class ScriptedDialog : public IFileDialog
{
public:
    // One line per call in call order. Nothing clears it, so a test compares the whole history of
    // the object.
    QStringList calls;
    QString answer;

    QString getExistingDirectory(const QString &caption, const QString &dir,
                                 DialogOption options) override
    {
        // A directory request has no filter arguments, so an empty filter and a null pointer stand
        // in, which keeps the same six fields in each line.
        record(QStringLiteral("directory"), caption, dir, QString(), nullptr, options);
        return answer;
    }
    QString getOpenFileName(const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, DialogOption options) override
    {
        record(QStringLiteral("open"), caption, dir, filter, selectedFilter, options);
        return answer;
    }
    QStringList getOpenFileNames(const QString &caption, const QString &dir, const QString &filter,
                                 QString *selectedFilter, DialogOption options) override
    {
        record(QStringLiteral("open many"), caption, dir, filter, selectedFilter, options);
        // Two equal entries, so the result is a list of more than one name even though only one
        // answer is scripted.
        return {answer, answer};
    }
    QString getSaveFileName(const QString &caption, const QString &dir, const QString &filter,
                            QString *selectedFilter, DialogOption options) override
    {
        // Recorded before the filter is overwritten below, so the line holds the value the caller
        // passed in, not the one it gets back.
        record(QStringLiteral("save"), caption, dir, filter, selectedFilter, options);
        // Plays a user who switches to the last filter: section() with -1 takes the text after the
        // final ";;", so "Text (*.txt);;CSV (*.csv)" gives "CSV (*.csv)". Callers may pass null
        // when they do not want the choice.
        if (selectedFilter)
            *selectedFilter = filter.section(QStringLiteral(";;"), -1);
        return answer;
    }

private:
    void record(const QString &what, const QString &caption, const QString &dir,
                const QString &filter, const QString *selectedFilter, DialogOption options)
    {
        // The fields are joined before they are appended; streaming the list itself would add six
        // entries per call. A null filter pointer is written as "(null)" to tell it from an empty
        // string. Options are in hex without a prefix: 0x04 | 0x08 becomes "c".
        calls << QStringList{what,
                             caption,
                             dir,
                             filter,
                             selectedFilter ? *selectedFilter : QStringLiteral("(null)"),
                             QString::number(options, 16)}
                     .join(QLatin1Char('|'));
    }
};

// Code that must not depend on widgets: asks through the interface only.
QString askForReport(IFileDialog &dialogs, QString *filter)
{
    return dialogs.getSaveFileName(QStringLiteral("Save report"), QStringLiteral("/tmp"),
                                   QStringLiteral("Text (*.txt);;CSV (*.csv)"), filter,
                                   DontConfirmOverwrite | DontUseNativeDialog);
}

} // namespace

class TestIFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void optionValues();
    void usedThroughTheInterface();
};

void TestIFileDialog::optionValues()
{
    // The values are shared with the sibling library and must not change.
    QCOMPARE(unsigned(NoDialogOption), 0x00u);
    QCOMPARE(unsigned(ShowDirsOnly), 0x01u);
    QCOMPARE(unsigned(DontResolveSymlinks), 0x02u);
    QCOMPARE(unsigned(DontConfirmOverwrite), 0x04u);
    QCOMPARE(unsigned(DontUseNativeDialog), 0x08u);
    QCOMPARE(unsigned(ReadOnly), 0x16u);
    QCOMPARE(unsigned(HideNameFilterDetails), 0x32u);
    // Compiles only while combining two options is a constant expression that gives a DialogOption
    // again.
    constexpr DialogOption both = ShowDirsOnly | ReadOnly;
    QCOMPARE(unsigned(both), 0x17u);
}

void TestIFileDialog::usedThroughTheInterface()
{
    ScriptedDialog scripted;
    scripted.answer = QStringLiteral("/tmp/report.csv");
    QString filter = QStringLiteral("Text (*.txt)");
    QCOMPARE(askForReport(scripted, &filter), QStringLiteral("/tmp/report.csv"));
    // The variable went in as the text filter and was changed through the pointer.
    QCOMPARE(filter, QStringLiteral("CSV (*.csv)"));

    IFileDialog &dialogs = scripted;
    dialogs.getExistingDirectory(QStringLiteral("Pick"), QStringLiteral("/"), ShowDirsOnly);
    dialogs.getOpenFileNames(QString(), QString(), QStringLiteral("*"), nullptr, NoDialogOption);
    // Comparing the whole list also checks the number and order of calls. Null strings leave empty
    // fields, hence the three bars after "open many".
    QCOMPARE(scripted.calls,
             (QStringList{QStringLiteral("save|Save report|/tmp|Text (*.txt);;CSV (*.csv)|Text "
                                         "(*.txt)|c"),
                          QStringLiteral("directory|Pick|/||(null)|1"),
                          QStringLiteral("open many|||*|(null)|0")}));
}

// Runs under a QCoreApplication, so the test needs neither Qt Gui nor a display.
QTEST_GUILESS_MAIN(TestIFileDialog)
#include "tst_ifiledialog.moc"
