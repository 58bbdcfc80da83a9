// Version 1's names of the itemmodels area, used as a host written against version 1 uses them.
//
// The area keeps its names; what changed is the type of ButtonItemDelegate's signals, which pass
// the index as const QModelIndex & now. A version 1 host's connections, a slot taking the index
// by value and the string form, still compile and still fire.

#include "v1names.h"

#include <blankrowtableview.h>
#include <buttonitemdelegate.h>
#include <itemmodels/blankrowmodel.h>
#include <itemmodels/blankrowproxymodel.h>
#include <itemmodels/extracolumnmodel.h>

#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace {

using KIV::Common::Widgets::BlankRowTableView;
using KIV::Common::Widgets::ButtonItemDelegate;
using KIV::Common::Widgets::ItemModels::BlankRowColumnArg;
using KIV::Common::Widgets::ItemModels::BlankRowModel;
using KIV::Common::Widgets::ItemModels::BlankRowProxyModel;
using KIV::Common::Widgets::ItemModels::ExtraColumnModel;

// A version 1 host's receiver, connected by name.
class Host : public QObject
{
    Q_OBJECT
public:
    // Invalid until the slot runs, so comparing it with a valid cell also shows whether the slot
    // was called.
    QModelIndex deleted;

public Q_SLOTS:
    void deleteRecord(QModelIndex index) { deleted = index; }
};

} // namespace

int checkItemModelNames(QTextStream &out)
{
    int failures = 0;

    QStandardItemModel contacts(0, 2);
    contacts.appendRow({new QStandardItem(QStringLiteral("Ada")),
                        new QStandardItem(QStringLiteral("ada@example.org"))});
    const QList<BlankRowColumnArg> columns = {{QStringLiteral("Add a name"), true, true},
                                              {QStringLiteral("Add an e-mail"), true, true}};
    // The three models are children of `contacts`, which is declared before the view and so
    // outlives it. Data passes from contacts through blank, filter and extra to the view.
    auto *blank = new BlankRowModel(columns, &contacts);
    blank->setSourceModel(&contacts);
    auto *filter = new BlankRowProxyModel(&contacts);
    filter->setSourceModel(blank);
    auto *extra = new ExtraColumnModel(1, &contacts);
    extra->setSourceModel(filter);
    BlankRowTableView view;
    view.setModel(extra);

    // Two contact columns plus one extra make 3; one contact plus the blank row make 2.
    KIV_V1_CHECK(failures, out, extra->columnCount() == 3 && extra->rowCount() == 2);
    KIV_V1_CHECK(failures, out,
                 extra->index(1, 0).data().toString() == QLatin1String("Add a name"));
    // Row 1 is the blank row. A name alone leaves contacts at one row; the e-mail in column 1
    // completes the entry, which is then appended as contacts row 1.
    blank->setData(blank->index(1, 0), QStringLiteral("Bob"));
    KIV_V1_CHECK(failures, out, contacts.rowCount() == 1);
    blank->setData(blank->index(1, 1), QStringLiteral("bob@example.org"));
    KIV_V1_CHECK(failures, out, contacts.rowCount() == 2);
    KIV_V1_CHECK(failures, out,
                 contacts.index(1, 1).data().toString() == QLatin1String("bob@example.org"));

    auto *remove = new ButtonItemDelegate(QStringLiteral("Delete"), QString(), -1, &view);
    QModelIndex byValue;
    QObject::connect(remove, &ButtonItemDelegate::clicked,
                     [&byValue](QModelIndex index) { byValue = index; });
    Host host;
    // The string form is matched at run time, so the connection's result is checked. Qt normalises
    // const QModelIndex & to QModelIndex, which lets these signatures match.
    KIV_V1_CHECK(failures, out,
                 QObject::connect(remove, SIGNAL(clicked(QModelIndex)), &host,
                                  SLOT(deleteRecord(QModelIndex))));
    int updates = 0;
    QObject::connect(remove, SIGNAL(needsUpdate(QModelIndex)), &view, SLOT(update(QModelIndex)));
    QObject::connect(remove, &ButtonItemDelegate::needsUpdate,
                     [&updates](QModelIndex) { ++updates; });

    // Column 2 is the extra column, after contact columns 0 and 1.
    const QModelIndex cell = extra->index(0, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Handing the event straight to the delegate needs no shown view. The receivers live in this
    // thread, so they have run by the time the call returns and the checks can follow at once.
    remove->editorEvent(&release, extra, QStyleOptionViewItem(), cell);
    KIV_V1_CHECK(failures, out, byValue == cell);
    KIV_V1_CHECK(failures, out, host.deleted == cell);
    // One release must give exactly one needsUpdate; a second emission would make this 2.
    KIV_V1_CHECK(failures, out, updates == 1);
    return failures;
}

#include "v1names_itemmodels.moc"
