// "Records": contacts kept in an SQLite file in the gallery's data folder, shown through the
// blank-row models. Type into the last row to add a contact (name and e-mail are required),
// narrow the list with the filter box, and remove a contact with its "Delete" button. An edit
// the database refuses is put back, and the page shows the database's message.
//
// With --screenshot the page works on a database in memory, so screenshots and CI runs never
// touch the user's contacts.

#include "gallerypage.h"

#include <blankrowtableview.h>
#include <buttonitemdelegate.h>
#include <itemmodels/blankrowmodel.h>
#include <itemmodels/blankrowproxymodel.h>
#include <itemmodels/extracolumnmodel.h>

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::ItemModels;

namespace {

// Stacks models between an SQLite table and its view: the table itself, a blank row added to it, a
// filter, and an extra column for the button. An index from the view belongs to the top model, so
// tableRow() maps it down through the stack before a record is touched. The button's handler
// deletes that record and reloads the table. If the database cannot be opened, the page ends at an
// error message and no model is built.
const int ShowDeleteRole = Qt::UserRole + 1;
// These are column numbers, so the order must follow the CREATE TABLE statement: id is 0 and phone
// is 3. Delete is 4, the one column ContactActionsModel adds.
enum Column
{
    Id,
    Name,
    Email,
    Phone,
    Delete
};

bool screenshotMode()
{
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString &argument : arguments) {
        // Compares the start of the argument, so a form with a value attached, such as
        // "--screenshot=x", counts too.
        if (argument.startsWith(QLatin1String("--screenshot")) ||
            argument.startsWith(QLatin1String("-screenshot")))
            return true;
    }
    return false;
}

// The "Delete" column: a button in every record's row, none in the blank row.
class ContactActionsModel : public ExtraColumnModel
{
public:
    ContactActionsModel(BlankRowModel *blank, BlankRowProxyModel *filter, QObject *parent)
        : ExtraColumnModel(1, parent)
        , blank(blank)
        , filter(filter)
    {
        setSourceModel(filter);
    }

    // The record's row in the database table, or -1 for the blank row.
    int tableRow(const QModelIndex &index) const
    {
        // The Delete column does not exist in the models below, so the Name cell of the same row
        // is mapped instead. If the filter hides the first two contacts, view row 0 becomes row 2
        // below the filter and row 2 in the table.
        const QModelIndex inBlank = filter->mapToSource(mapToSource(index.siblingAtColumn(Name)));
        const QModelIndex inTable = blank->mapToSource(inBlank);
        return inTable.isValid() ? inTable.row() : -1;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Answered here for the button delegate, which is given the same role when it is created;
        // other requests go to the base class.
        if (role == ShowDeleteRole && index.column() == Delete)
            return tableRow(index) >= 0;
        return ExtraColumnModel::data(index, role);
    }

private:
    // Neither model is owned here; both have the page as parent. They are kept because the mapping
    // has to pass through each of them.
    BlankRowModel *blank;
    BlankRowProxyModel *filter;
};

// Opens the contacts database, creating and filling the table the first time.
QString openContacts(QSqlDatabase &db, const QString &file)
{
    // The connection has its own name, which keeps it apart from the application's default
    // connection.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gallery-records"));
    db.setDatabaseName(file);
    if (!db.open())
        return db.lastError().text();
    QSqlQuery query(db);
    // An existing table is left as it is, so the sample contacts are not added twice and deleted
    // ones do not come back. An empty string tells the caller that all went well.
    if (db.tables().contains(QStringLiteral("contacts")))
        return QString();
    // NOT NULL alone would accept an empty string, so the CHECK clauses refuse that too. The
    // INSERT leaves out the id, which SQLite assigns for an INTEGER PRIMARY KEY.
    const QString statements[] = {
        QStringLiteral("CREATE TABLE contacts (id INTEGER PRIMARY KEY, "
                       "name TEXT NOT NULL CHECK (name <> ''), "
                       "email TEXT NOT NULL CHECK (email <> ''), phone TEXT)"),
        QStringLiteral("INSERT INTO contacts (name, email, phone) VALUES "
                       "('Ada Lovelace', 'ada@example.org', '+44 20 7946 0001'), "
                       "('Charles Babbage', 'charles@example.org', ''), "
                       "('Grace Hopper', 'grace@example.org', '+1 202 555 0143'), "
                       "('Alan Turing', 'alan@example.org', '')"),
    };
    // Run one at a time and in order, as the table must exist before it is filled; the first
    // failure ends the loop with its error text.
    for (const QString &statement : statements) {
        if (!query.exec(statement))
            return query.lastError().text();
    }
    return QString();
}

QWidget *createRecordsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);

    QString file = QStringLiteral(":memory:");
    if (!screenshotMode()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        file = QDir(folder).filePath(QStringLiteral("records.sqlite"));
    }
    QSqlDatabase db;
    const QString error = openContacts(db, file);
    auto *about = new QLabel(page);
    about->setWordWrap(true);
    layout->addWidget(about);
    if (!error.isEmpty()) {
        about->setText(QStringLiteral("The contacts database could not be opened: ") + error);
        layout->addStretch();
        return page;
    }
    about->setText(
        (file == QLatin1String(":memory:")
             ? QStringLiteral("Contacts in a temporary database.")
             : QStringLiteral("Contacts kept in ") + QDir::toNativeSeparators(file) +
                   QLatin1Char('.')) +
        QStringLiteral(" Type into the last row to add one: it is stored once it has a name and "
                       "an e-mail address. Tab moves on into the new contact."));

    auto *table = new QSqlTableModel(page, db);
    table->setTable(QStringLiteral("contacts"));
    table->setEditStrategy(QSqlTableModel::OnRowChange);
    table->setHeaderData(Name, Qt::Horizontal, QStringLiteral("Name"));
    table->setHeaderData(Email, Qt::Horizontal, QStringLiteral("E-mail"));
    table->setHeaderData(Phone, Qt::Horizontal, QStringLiteral("Phone"));
    // SQLite reports no row count, so the table loads rows lazily; load them all so the blank
    // row is really the last.
    const auto load = [table]() {
        table->select();
        while (table->canFetchMore())
            table->fetchMore();
    };
    load();

    auto *blank = new BlankRowModel({{QString(), false, false},
                                     {QStringLiteral("Add a contact"), true, true},
                                     {QStringLiteral("E-mail (required)"), true, true},
                                     {QStringLiteral("Phone"), true, false}},
                                    page);
    blank->setSourceModel(table);
    // The models put a refused edit back; the database says why.
    QObject::connect(blank, &BlankRowModel::editRefused, page, [about, table]() {
        about->setText(QStringLiteral("The contact could not be saved: ") +
                       table->lastError().text());
    });
    auto *filter = new BlankRowProxyModel(page);
    filter->setSourceModel(blank);
    filter->setFilterKeyColumn(-1);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto *actions = new ContactActionsModel(blank, filter, page);

    auto *filterEdit = new QLineEdit(page);
    filterEdit->setPlaceholderText(QStringLiteral("Filter contacts"));
    filterEdit->setClearButtonEnabled(true);
    layout->addWidget(filterEdit);
    QObject::connect(filterEdit, &QLineEdit::textChanged, filter,
                     &QSortFilterProxyModel::setFilterFixedString);

    auto *view = new BlankRowTableView(page);
    view->setAccessibleName(QStringLiteral("Contacts"));
    view->setModel(actions);
    view->hideColumn(Id);
    view->setMouseTracking(true);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->horizontalHeader()->setSectionResizeMode(Email, QHeaderView::Stretch);
    view->setColumnWidth(Name, 220);
    view->setColumnWidth(Phone, 180);
    view->setColumnWidth(Delete, 80);
    layout->addWidget(view, 1);

    auto *remove =
        new ButtonItemDelegate(QStringLiteral("Delete"), QString(), ShowDeleteRole, view);
    view->setItemDelegateForColumn(Delete, remove);
    QObject::connect(remove, &ButtonItemDelegate::needsUpdate, view,
                     qOverload<const QModelIndex &>(&QAbstractItemView::update));
    QObject::connect(remove, &ButtonItemDelegate::clicked, page,
                     [actions, table, about, load](const QModelIndex &index) {
                         const int row = actions->tableRow(index);
                         if (row < 0)
                             return;
                         if (table->removeRow(row))
                             load();
                         else
                             about->setText(QStringLiteral("The contact could not be deleted: ") +
                                            table->lastError().text());
                     });
    return page;
}

} // namespace

GALLERY_PAGE("Records", createRecordsPage);
