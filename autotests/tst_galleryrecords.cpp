// The gallery's "Records" page used as its text says: click into the last row, type a name, Tab,
// an e-mail address, Enter. The page keeps its contacts in an SQLite file in the application's
// data folder, here a temporary one, and the test reads that file back.

#include "blankrowtyping.h"
#include "modeltesting.h"

#include "gallerywindow.h"

#include <blankrowtableview.h>
#include <itemmodels/blankrowmodel.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::BlankRowTableView;
using KIV::Common::Widgets::ItemModels::BlankRowModel;

namespace {

// These are the rows a new file starts with, in the form contacts() returns them: columns joined
// by "|", rows by a line break. A contact without a phone therefore ends in "|", as the Babbage
// and Turing lines do. The tests compare the whole file with this text, so a change to the page's
// starting contacts has to be made here too.
const QString Seeds = QStringLiteral("Ada Lovelace|ada@example.org|+44 20 7946 0001\n"
                                     "Charles Babbage|charles@example.org|\n"
                                     "Grace Hopper|grace@example.org|+1 202 555 0143\n"
                                     "Alan Turing|alan@example.org|");
// What the blank row shows while nothing is typed into it, column by column. The leading "|"
// stands for an empty column 0, which is why the name prompt comes second and NameColumn is 1. A
// step made of "=" and this text checks that the row is back to its prompts.
const QString Prompts = QStringLiteral("|Add a contact|E-mail (required)|Phone");
const int NameColumn = 1;

// The names of the contacts the view shows, in its order, without the blank row.
QString shownContacts(const QAbstractItemView *view, const BlankRowModel *blank)
{
    QStringList names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // The view's rows may be filtered, so a row number in the view says nothing about which
        // row is the blank one. Each index is mapped to the blank row model first, where the blank
        // row is the last, at rowCount() - 1.
        const QModelIndex below = BlankRowTyping::rowIn(blank, model->index(row, 0), NameColumn);
        if (below.row() != blank->rowCount() - 1)
            names << below.data().toString();
    }
    return names.join(QLatin1Char('|'));
}

} // namespace

// Drives the real page with mouse and keys and judges the result by the file. For each case init()
// removes the old file, showRecordsPage() builds a window that fills a new one, the steps are
// typed, and the window is destroyed before the stored rows are compared, except where a refused
// edit is checked while the page is still open. The cases share the file path and the connection
// name "gallery-records", so each has to give up both before the next one starts.
class TestGalleryRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void addContact_data();
    void addContact();
    void refusedEditIsShown_data();
    void refusedEditIsShown();

private:
    // Shows the gallery on its "Records" page; the page's parts, or nulls when one is missing.
    struct RecordsPage
    {
        // The pointers belong to the window's widget tree and dangle once `window` is reset, so a
        // test must be done with them before that.
        QWidget *page = nullptr;
        BlankRowTableView *view = nullptr;
        BlankRowModel *blank = nullptr;
        QLineEdit *filterEdit = nullptr;
    };
    RecordsPage showRecordsPage();
    QString databaseFile() const;
    QString contacts() const; // the stored rows, read by a connection of the test's own

    // Declared before `window`, so it is destroyed after it and the folder outlives a window that
    // may still have the file open.
    QTemporaryDir dataHome;
    std::unique_ptr<Gallery::GalleryWindow> window;
};

void TestGalleryRecords::initTestCase()
{
    QVERIFY(dataHome.isValid());
    // Has to be set before the first look-up of the data folder. With the two names below, the
    // file becomes kiv-test/galleryrecords/records.sqlite inside the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("galleryrecords"));
    // Guards the user's own data: init() deletes databaseFile(). On a platform that takes no
    // notice of XDG_DATA_HOME the path lies elsewhere, this check fails, and Qt Test then runs
    // none of the test functions.
    QVERIFY(databaseFile().startsWith(dataHome.path()));
}

void TestGalleryRecords::cleanupTestCase()
{
    // Typing into the filter box starts its clear button's fade-in animation, which the event
    // loop releases only after the window is gone; let it run once more before the end.
    QTest::qWait(200);
}

QString TestGalleryRecords::databaseFile() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("records.sqlite"));
}

void TestGalleryRecords::init()
{
    // Each case starts from the contacts the page puts into a new file.
    QFile::remove(databaseFile());
}

void TestGalleryRecords::cleanup()
{
    // Runs after a failed case too, where the test function returned before its own clean-up.
    // After a case that got to its end both lines do nothing: the pointer is already null and the
    // connection name is no longer known.
    window.reset();
    // Comes after the window, because Qt warns and leaves queries unusable when a connection is
    // removed while something still uses it.
    QSqlDatabase::removeDatabase(QStringLiteral("gallery-records"));
}

QString TestGalleryRecords::contacts() const
{
    QString rows;
    {
        // The inner block makes `db` go out of scope before removeDatabase() is called below,
        // which Qt requires. If the file can't be opened, `rows` stays empty and the caller's
        // comparison fails.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("records-check"));
        // A connection of its own sees what has reached the file, not what the page's models hold
        // in memory, so an edit shown but not stored is noticed.
        db.setDatabaseName(databaseFile());
        if (db.open())
            rows = TestUtil::queryText(
                db, QStringLiteral("SELECT name, email, phone FROM contacts ORDER BY id"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("records-check"));
    return rows;
}

void TestGalleryRecords::addContact_data()
{
    // A step that starts with "!" is handled by the command lambda in addContact(), which gets it
    // without the mark. A key step may name the cell that must be current afterwards, as row and
    // column: "Tab>blank:E-mail" expects the blank row's e-mail cell.
    QTest::addColumn<QStringList>("steps"); // see BlankRowTyping::typeSteps()
    // In the form of Seeds. An empty string means that the file must be left with the starting
    // contacts alone.
    QTest::addColumn<QString>("added");     // the new contacts, one per line

    // The phone is left out, so the stored row ends in "|", and after Enter the blank row shows
    // its prompts again, ready for another contact.
    QTest::newRow("name, Tab, e-mail, Enter")
        << QStringList{QStringLiteral("!click Name"),      QStringLiteral("Zoe Zimmer"),
                       QStringLiteral("Tab>blank:E-mail"), QStringLiteral("zoe@example.org"),
                       QStringLiteral("Return"),           QStringLiteral("=") + Prompts}
        << QStringLiteral("Zoe Zimmer|zoe@example.org|");
    // Name and e-mail are enough for a contact, so the second Tab stores it. The cell it lands on
    // is named "Zoe Zimmer:Phone" and not "blank:Phone", and the number typed there is an edit of
    // a row that already exists.
    QTest::newRow("Tab on into the new contact's phone")
        << QStringList{QStringLiteral("!click Name"),
                       QStringLiteral("Zoe Zimmer"),
                       QStringLiteral("Tab>blank:E-mail"),
                       QStringLiteral("zoe@example.org"),
                       QStringLiteral("Tab>Zoe Zimmer:Phone"),
                       QStringLiteral("+49 30 1234"),
                       QStringLiteral("Return")}
        << QStringLiteral("Zoe Zimmer|zoe@example.org|+49 30 1234");
    // Phone is the last cell to type into; the "Delete" column after it has no button there.
    QTest::newRow("Tab at the last column")
        << QStringList{QStringLiteral("!click Name"),
                       QStringLiteral("Zoe Zimmer"),
                       QStringLiteral("Tab>blank:E-mail"),
                       QStringLiteral("Tab>blank:Phone"),
                       QStringLiteral("555"),
                       QStringLiteral("Tab>blank:Phone"),
                       QStringLiteral("Tab>blank:Phone"),
                       QStringLiteral("=|Zoe Zimmer|E-mail (required)|555"),
                       QStringLiteral("Backtab>blank:E-mail"),
                       QStringLiteral("zoe@example.org"),
                       QStringLiteral("Return")}
        << QStringLiteral("Zoe Zimmer|zoe@example.org|555");
    // The same rule from the other side: the e-mail alone leaves the row blank, and leaving the
    // name cell completes it, so Tab lands in "Zoe Zimmer:E-mail". Escape comes after the contact
    // was stored and must not take it back.
    QTest::newRow("Backtab") << QStringList{QStringLiteral("!click E-mail"),
                                            QStringLiteral("zoe@example.org"),
                                            QStringLiteral("Backtab>blank:Name"),
                                            QStringLiteral("Zoe Zimmer"),
                                            QStringLiteral("Tab>Zoe Zimmer:E-mail"),
                                            QStringLiteral("Escape")}
                             << QStringLiteral("Zoe Zimmer|zoe@example.org|");
    // Enter without the required e-mail stores nothing and throws nothing away: what was typed
    // stays in the blank row.
    QTest::newRow("e-mail left empty")
        << QStringList{QStringLiteral("!click Name"),
                       QStringLiteral("Zoe Zimmer"),
                       QStringLiteral("Tab>blank:E-mail"),
                       QStringLiteral("Tab>blank:Phone"),
                       QStringLiteral("555"),
                       QStringLiteral("Return"),
                       QStringLiteral("=|Zoe Zimmer|E-mail (required)|555")}
        << QString();
    // Escape drops the whole unfinished row, the name left earlier as well as the "zoe@" being
    // typed. The second half does it again after Enter has been refused for want of an e-mail,
    // when "Eve" is no longer in an open editor.
    QTest::newRow("Escape") << QStringList{QStringLiteral("!click Name"),
                                           QStringLiteral("Zoe Zimmer"),
                                           QStringLiteral("Tab>blank:E-mail"),
                                           QStringLiteral("zoe@"),
                                           QStringLiteral("Escape"),
                                           QStringLiteral("=") + Prompts,
                                           QStringLiteral("Backtab>blank:Name"),
                                           QStringLiteral("Eve"),
                                           QStringLiteral("Return"),
                                           QStringLiteral("=|Eve|E-mail (required)|Phone"),
                                           QStringLiteral("Escape"),
                                           QStringLiteral("=") + Prompts}
                            << QString();
    // The filter box: a new contact it hides stays in view while it is typed, and goes when
    // the user leaves it.
    QTest::newRow("a filter hides the new contact")
        << QStringList{QStringLiteral("!filter grace"),
                       QStringLiteral("!click Name"),
                       QStringLiteral("Zed Shaw"),
                       QStringLiteral("Tab>blank:E-mail"),
                       QStringLiteral("zed@example.org"),
                       QStringLiteral("Tab>Zed Shaw:Phone"),
                       QStringLiteral("=") + Prompts,
                       QStringLiteral("999"),
                       QStringLiteral("Return>Zed Shaw:Phone"),
                       QStringLiteral("!rows Grace Hopper|Zed Shaw"),
                       QStringLiteral("!click Name"),
                       QStringLiteral("!rows Grace Hopper"),
                       QStringLiteral("=") + Prompts}
        << QStringLiteral("Zed Shaw|zed@example.org|999");
    // The counterpart of the case before: "Zoe Turing" matches the filter, so the new row stays
    // visible by itself and can be typed into like any other.
    QTest::newRow("a filter shows the new contact")
        << QStringList{QStringLiteral("!filter Turing"),
                       QStringLiteral("!click Name"),
                       QStringLiteral("Zoe Turing"),
                       QStringLiteral("Tab>blank:E-mail"),
                       QStringLiteral("zoe@example.org"),
                       QStringLiteral("Tab>Zoe Turing:Phone"),
                       QStringLiteral("123"),
                       QStringLiteral("Return")}
        << QStringLiteral("Zoe Turing|zoe@example.org|123");
}

TestGalleryRecords::RecordsPage TestGalleryRecords::showRecordsPage()
{
    // Starts with nulls and is returned as it stands at the first thing that goes wrong, so
    // callers have to check the pointers they use.
    RecordsPage parts;
    window = std::make_unique<Gallery::GalleryWindow>(false);
    if (!window->showPage(QStringLiteral("Records")))
        return parts;
    window->show();
    // Being visible is not enough: the steps need keyboard focus, and a widget has that only in
    // the active window.
    if (!QTest::qWaitForWindowActive(window.get()))
        return parts;
    parts.page = window->findChild<QWidget *>(QStringLiteral("page:Records"));
    if (!parts.page)
        return parts;
    parts.view = parts.page->findChild<BlankRowTableView *>();
    parts.blank = parts.page->findChild<BlankRowModel *>();
    // The page is searched for the prompt text because it may hold other line edits, such as a
    // cell's editor.
    for (QLineEdit *edit : parts.page->findChildren<QLineEdit *>()) {
        if (edit->placeholderText() == QLatin1String("Filter contacts"))
            parts.filterEdit = edit;
    }
    return parts;
}

void TestGalleryRecords::addContact()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, added);

    const RecordsPage parts = showRecordsPage();
    BlankRowTableView *view = parts.view;
    BlankRowModel *blank = parts.blank;
    QLineEdit *filterEdit = parts.filterEdit;
    QVERIFY(view && blank && filterEdit);
    // Shows that the page has filled the new file. Without it, a wrong starting point would look
    // like a fault of the steps that follow.
    QCOMPARE(contacts(), Seeds);

    // Carries out the "!" steps and returns false for one that fails or that it doesn't know. The
    // argument is everything after the first space, so "rows Grace Hopper|Zed Shaw" keeps the
    // spaces inside the names.
    const auto command = [&](const QString &command) {
        const QString argument = command.section(QLatin1Char(' '), 1);
        if (command.startsWith(QLatin1String("click "))) {
            // Finds the column by its header text. If no header matches, `column` ends at
            // columnCount(), which is no valid column.
            int column = 0;
            while (column < view->model()->columnCount() &&
                   view->model()->headerData(column, Qt::Horizontal).toString() != argument)
                ++column;
            const QModelIndex cell = BlankRowTyping::blankCell(view, blank, column);
            if (!cell.isValid())
                return false;
            // The click can make the view drop a row that the filter hides, which moves the blank
            // row up. A persistent index follows the cell, where a plain one would keep the old
            // row number.
            const QPersistentModelIndex clicked(cell);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(cell).center());
            // The view lets go of a record just left once the click is handled.
            QCoreApplication::processEvents();
            return view->currentIndex() == clicked && view->hasFocus();
        }
        if (command.startsWith(QLatin1String("filter "))) {
            // Typed key by key into the box, as a user would, so the filter also passes through
            // "g", "gr" and so on.
            QTest::keyClicks(filterEdit, argument);
            return true;
        }
        if (command.startsWith(QLatin1String("rows "))) {
            const QString shown = shownContacts(view, blank);
            // The step reports only success or failure, so the names really shown are written to
            // the log.
            if (shown != argument)
                qWarning("shown: %s", qPrintable(shown));
            return shown == argument;
        }
        return false;
    };
    // Ends the case before the file is compared; cleanup() still runs.
    if (!BlankRowTyping::typeSteps(view, blank, NameColumn, steps, command))
        return;

    // What is in the file once the page is gone: every earlier contact as it was, the new once.
    window.reset();
    // The page's connection is removed before contacts() reads the file, so what is compared no
    // longer depends on the page.
    QSqlDatabase::removeDatabase(QStringLiteral("gallery-records"));
    // The comparison takes in order and number of rows: a contact stored twice, or an earlier one
    // changed on the way, fails as well.
    QCOMPARE(contacts(), added.isEmpty() ? Seeds : Seeds + QLatin1Char('\n') + added);
}

void TestGalleryRecords::refusedEditIsShown_data()
{
    // Both cases empty a required cell of Charles Babbage, the contact in row 1, and differ in how
    // the edit is ended.
    QTest::addColumn<QString>("field");  // the column header of the cell cleared
    QTest::addColumn<bool>("clickAway"); // the edit ends by a click on another contact
    QTest::addColumn<QString>("stored"); // what the cell shows afterwards

    QTest::newRow("e-mail cleared, Enter")
        << QStringLiteral("E-mail") << false << QStringLiteral("charles@example.org");
    QTest::newRow("name cleared, click on another contact")
        << QStringLiteral("Name") << true << QStringLiteral("Charles Babbage");
}

void TestGalleryRecords::refusedEditIsShown()
{
    QFETCH(QString, field);
    QFETCH(bool, clickAway);
    QFETCH(QString, stored);

    const RecordsPage parts = showRecordsPage();
    BlankRowTableView *view = parts.view;
    QVERIFY(view && parts.blank);
    const QAbstractItemModel *model = view->model();
    int column = 0;
    while (column < model->columnCount() &&
           model->headerData(column, Qt::Horizontal).toString() != field)
        ++column;
    // Persistent, so that the check after the edit still reads this contact's cell if the model
    // moves rows meanwhile.
    const QPersistentModelIndex cell = model->index(1, column);
    QCOMPARE(model->index(1, NameColumn).data().toString(), QStringLiteral("Charles Babbage"));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // F2 opens the cell's editor, Ctrl+A selects its text and Backspace removes it, which leaves
    // an empty value to be committed.
    BlankRowTyping::press(view, Qt::Key_F2);
    BlankRowTyping::press(view, Qt::Key_A, Qt::ControlModifier);
    BlankRowTyping::press(view, Qt::Key_Backspace);
    if (clickAway) {
        // Row 3 is the fourth contact. Clicking it ends the edit without Enter, by moving the
        // current cell to another record.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(model->index(3, NameColumn)).center());
        QCoreApplication::processEvents();
    } else {
        BlankRowTyping::press(view, Qt::Key_Return);
    }

    // The cell shows what the file holds, and the page says why the edit did not go in.
    QCOMPARE(cell.data().toString(), stored);
    QCOMPARE(contacts(), Seeds);
    QStringList messages;
    // There must be exactly one such label: none would mean the refusal is kept from the user, two
    // that it is reported twice.
    for (const QLabel *label : parts.page->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("could not be saved")))
            messages << label->text();
    }
    QCOMPARE(messages.size(), 1);
    // This is SQLite's own wording. It shows that the database refused the value and that its
    // reason reaches the page.
    QVERIFY2(messages.first().contains(QLatin1String("CHECK constraint failed")),
             qPrintable(messages.first()));

    // The table goes on taking contacts.
    const QModelIndex blankName = BlankRowTyping::blankCell(view, parts.blank, NameColumn);
    // The click is made here, because this call to typeSteps() passes no command lambda and so
    // can't use a "!click" step.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(blankName).center());
    if (!BlankRowTyping::typeSteps(view, parts.blank, NameColumn,
                                   {QStringLiteral("Zoe Zimmer"),
                                    QStringLiteral("Tab>blank:E-mail"),
                                    QStringLiteral("zoe@example.org"), QStringLiteral("Return")}))
        return;
    window.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("gallery-records"));
    // The refused edit must leave no trace: Charles Babbage is still complete, and the new contact
    // follows the starting ones.
    QCOMPARE(contacts(), Seeds + QStringLiteral("\nZoe Zimmer|zoe@example.org|"));
}

QTEST_MAIN(TestGalleryRecords)
#include "tst_galleryrecords.moc"
