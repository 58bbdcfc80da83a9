// The gallery's "Records" page used as its text says: click into the last row, type a name, Tab,
// an e-mail address, Enter. The page keeps its contacts in an SQLite file in the application's
// data folder, here a temporary one, and the test reads that file back.

#include "blankrowtyping.h"
#include "modeltesting.h"

#include "gallerywindow.h"

#include <blankrowtableview.h>
#include <itemmodels/blankrowmodel.h>

#include <QHeaderView>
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

const QString Seeds = QStringLiteral("Ada Lovelace|ada@example.org|+44 20 7946 0001\n"
                                     "Charles Babbage|charles@example.org|\n"
                                     "Grace Hopper|grace@example.org|+1 202 555 0143\n"
                                     "Alan Turing|alan@example.org|");
const QString Prompts = QStringLiteral("|Add a contact|E-mail (required)|Phone");
const int NameColumn = 1;

// The names of the contacts the view shows, in its order, without the blank row.
QString shownContacts(const QAbstractItemView *view, const BlankRowModel *blank)
{
    QStringList names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex below = BlankRowTyping::rowIn(blank, model->index(row, 0), NameColumn);
        if (below.row() != blank->rowCount() - 1)
            names << below.data().toString();
    }
    return names.join(QLatin1Char('|'));
}

} // namespace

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

private:
    QString databaseFile() const;
    QString contacts() const; // the stored rows, read by a connection of the test's own

    QTemporaryDir dataHome;
    std::unique_ptr<Gallery::GalleryWindow> window;
};

void TestGalleryRecords::initTestCase()
{
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("kiv-test"));
    QCoreApplication::setApplicationName(QStringLiteral("galleryrecords"));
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
    window.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("gallery-records"));
}

QString TestGalleryRecords::contacts() const
{
    QString rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("records-check"));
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
    QTest::addColumn<QStringList>("steps"); // see BlankRowTyping::typeSteps()
    QTest::addColumn<QString>("added");     // the new contacts, one per line

    QTest::newRow("name, Tab, e-mail, Enter")
        << QStringList{QStringLiteral("!click Name"),      QStringLiteral("Zoe Zimmer"),
                       QStringLiteral("Tab>blank:E-mail"), QStringLiteral("zoe@example.org"),
                       QStringLiteral("Return"),           QStringLiteral("=") + Prompts}
        << QStringLiteral("Zoe Zimmer|zoe@example.org|");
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
    QTest::newRow("Backtab") << QStringList{QStringLiteral("!click E-mail"),
                                            QStringLiteral("zoe@example.org"),
                                            QStringLiteral("Backtab>blank:Name"),
                                            QStringLiteral("Zoe Zimmer"),
                                            QStringLiteral("Tab>Zoe Zimmer:E-mail"),
                                            QStringLiteral("Escape")}
                             << QStringLiteral("Zoe Zimmer|zoe@example.org|");
    QTest::newRow("e-mail left empty")
        << QStringList{QStringLiteral("!click Name"),
                       QStringLiteral("Zoe Zimmer"),
                       QStringLiteral("Tab>blank:E-mail"),
                       QStringLiteral("Tab>blank:Phone"),
                       QStringLiteral("555"),
                       QStringLiteral("Return"),
                       QStringLiteral("=|Zoe Zimmer|E-mail (required)|555")}
        << QString();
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

void TestGalleryRecords::addContact()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, added);

    window = std::make_unique<Gallery::GalleryWindow>(false);
    QVERIFY(window->showPage(QStringLiteral("Records")));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *page = window->findChild<QWidget *>(QStringLiteral("page:Records"));
    QVERIFY(page);
    auto *view = page->findChild<BlankRowTableView *>();
    auto *blank = page->findChild<BlankRowModel *>();
    QLineEdit *filterEdit = nullptr;
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        if (edit->placeholderText() == QLatin1String("Filter contacts"))
            filterEdit = edit;
    }
    QVERIFY(view && blank && filterEdit);
    QCOMPARE(contacts(), Seeds);

    const auto command = [&](const QString &command) {
        const QString argument = command.section(QLatin1Char(' '), 1);
        if (command.startsWith(QLatin1String("click "))) {
            int column = 0;
            while (column < view->model()->columnCount() &&
                   view->model()->headerData(column, Qt::Horizontal).toString() != argument)
                ++column;
            const QModelIndex cell = BlankRowTyping::blankCell(view, blank, column);
            if (!cell.isValid())
                return false;
            const QPersistentModelIndex clicked(cell);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(cell).center());
            // The view lets go of a record just left once the click is handled.
            QCoreApplication::processEvents();
            return view->currentIndex() == clicked && view->hasFocus();
        }
        if (command.startsWith(QLatin1String("filter "))) {
            QTest::keyClicks(filterEdit, argument);
            return true;
        }
        if (command.startsWith(QLatin1String("rows "))) {
            const QString shown = shownContacts(view, blank);
            if (shown != argument)
                qWarning("shown: %s", qPrintable(shown));
            return shown == argument;
        }
        return false;
    };
    if (!BlankRowTyping::typeSteps(view, blank, NameColumn, steps, command))
        return;

    // What is in the file once the page is gone: every earlier contact as it was, the new once.
    window.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("gallery-records"));
    QCOMPARE(contacts(), added.isEmpty() ? Seeds : Seeds + QLatin1Char('\n') + added);
}

QTEST_MAIN(TestGalleryRecords)
#include "tst_galleryrecords.moc"
