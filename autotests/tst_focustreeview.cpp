// FocusTreeView: focus, selection and context-menu signals on a shown window.

#include <controls/general/focustreeview.h>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

using KIV::Common::Widgets::Controls::FocusTreeView;

// Every test function, and every data row of one, gets its own window: init() builds it and
// cleanup() destroys it, so no focus, selection or signal connection carries over. Keyboard focus
// starts in edit, which gives the tree a neighbour to take focus from and hand it back to.
class TestFocusTreeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void preset();
    void focusSignals();
    void selectionSignal();
    void rightClick_data();
    void rightClick();
    void menuKey_data();
    void menuKey();

private:
    // Owns edit, tree and model through Qt parentage. The raw pointers below are therefore valid
    // only from init() until cleanup() resets the window.
    std::unique_ptr<QWidget> window;
    FocusTreeView *tree = nullptr;
    QLineEdit *edit = nullptr;
    QStandardItemModel *model = nullptr;
};

void TestFocusTreeView::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    edit = new QLineEdit(window.get());
    // Created after edit, which puts it next in the tab order; focusSignals() relies on that for
    // its Tab and Backtab steps.
    tree = new FocusTreeView(window.get());
    layout->addWidget(edit);
    layout->addWidget(tree);
    model = new QStandardItemModel(window.get());
    for (const char *name : {"Alpha", "Beta", "Gamma"})
        model->appendRow(new QStandardItem(QString::fromLatin1(name)));
    // The child stays hidden while Alpha is collapsed, so the visible rows are Alpha, Beta and
    // Gamma until menuKey() expands the tree.
    model->item(0)->appendRow(new QStandardItem(QStringLiteral("Alpha child")));
    tree->setModel(model);
    window->resize(300, 400);
    window->show();
    window->activateWindow();
    // Focus events reach widgets only in the active window, so the focus request has to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
}

void TestFocusTreeView::cleanup()
{
    window.reset();
}

void TestFocusTreeView::preset()
{
    // init() sets none of these properties, so the values are those a new FocusTreeView has.
    QCOMPARE(tree->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(tree->dragEnabled());
    QVERIFY(tree->acceptDrops());
    QVERIFY(tree->showDropIndicator());
}

void TestFocusTreeView::focusSignals()
{
    // The spies start after init() has settled focus in edit, so both counts begin at zero.
    QSignalSpy in(tree, &FocusTreeView::focusIn);
    QSignalSpy out(tree, &FocusTreeView::focusOut);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(tree->hasFocus());
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 0);
    QTest::keyClick(tree, Qt::Key_Backtab);
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(in.count(), 1);
    QCOMPARE(out.count(), 1);
}

void TestFocusTreeView::selectionSignal()
{
    QStringList seen;
    // Reads the selection while the signal is being delivered, so a signal sent before the
    // selection model was updated would record the wrong row. An empty selection is recorded as
    // "-".
    connect(tree, &FocusTreeView::itemSelectionChanged, this, [this, &seen]() {
        const QModelIndexList rows = tree->selectionModel()->selectedRows();
        seen << (rows.isEmpty() ? QStringLiteral("-") : rows.first().data().toString());
    });
    const QRect beta = tree->visualRect(model->index(1, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, beta.center());
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down); // already on the last row: no change
    QTest::keyClick(tree, Qt::Key_Up);
    tree->clearSelection();
    // Five actions give four entries: the click gives Beta, the first Down Gamma, the second Down
    // nothing, Up gives Beta and clearing gives "-".
    QCOMPARE(seen.join(QLatin1Char('|')), QStringLiteral("Beta|Gamma|Beta|-"));
}

void TestFocusTreeView::rightClick_data()
{
    QTest::addColumn<int>("row"); // -1: empty space below the rows
    QTest::addColumn<QString>("under");
    QTest::newRow("on an item") << 2 << "Gamma";
    QTest::newRow("on empty space") << -1 << "";
}

void TestFocusTreeView::rightClick()
{
    QFETCH(int, row);
    QFETCH(QString, under);

    // Positions are in viewport coordinates, as visualRect() and indexAt() use them. For row -1
    // the point lies 5 pixels above the viewport's bottom edge, where indexAt() finds no item and
    // the recorded text is empty.
    const QPoint pos = row >= 0 ? tree->visualRect(model->index(row, 0)).center()
                                : QPoint(10, tree->viewport()->height() - 5);
    QStringList seen;
    connect(
        tree, &FocusTreeView::createRightClickMenu, this, [this, &seen](QContextMenuEvent *event) {
            // The base class's handling has run: it ignored the event.
            seen << tree->indexAt(event->pos()).data().toString()
                 << (event->isAccepted() ? QStringLiteral("accepted") : QStringLiteral("ignored"));
            // The slot works on the sender's own event object, so this acceptance is what the
            // final check sees after sendEvent() returns.
            event->accept();
        });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(tree->viewport(), &event);
    QCOMPARE(seen, (QStringList{under, QStringLiteral("ignored")}));
    QVERIFY(event.isAccepted());
}

void TestFocusTreeView::menuKey_data()
{
    QTest::addColumn<QString>("current"); // empty: none
    QTest::addColumn<QString>("under");
    QTest::newRow("on the current item") << "Gamma"
                                         << "Gamma";
    QTest::newRow("on a child") << "Alpha child"
                                << "Alpha child";
    QTest::newRow("without a current item") << ""
                                            << "";
}

void TestFocusTreeView::menuKey()
{
    QFETCH(QString, current);
    QFETCH(QString, under);

    tree->expandAll();
    // Focus comes before the current index, because an item view that gains focus without a
    // current item can choose one itself, which would spoil the row that needs none.
    tree->setFocus();
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, current, 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    tree->setCurrentIndex(current.isEmpty() ? QModelIndex() : found.value(0));
    // Also catches a failed lookup: found.value(0) is an invalid index when nothing matched, and
    // its text would be empty.
    QCOMPARE(tree->currentIndex().data().toString(), current);
    QStringList seen;
    // Compared only when there is a current item, since the visual rectangle of an invalid index
    // is empty and contains no point.
    QPoint menuAt;
    connect(tree, &FocusTreeView::createRightClickMenu, this,
            [this, &seen, &menuAt](QContextMenuEvent *event) {
                seen << tree->indexAt(event->pos()).data().toString();
                menuAt = event->globalPos();
                event->accept();
            });
    // As Qt sends the menu key to the focused widget: at its input cursor, in its coordinates.
    const QPoint cursor = tree->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, cursor, tree->mapToGlobal(cursor));
    QApplication::sendEvent(tree, &event);
    QCOMPARE(seen, QStringList{under});
    QVERIFY(event.isAccepted());
    // The menu opens on the item it is for.
    if (!current.isEmpty())
        QVERIFY(
            QRect(tree->viewport()->mapToGlobal(tree->visualRect(tree->currentIndex()).topLeft()),
                  tree->visualRect(tree->currentIndex()).size())
                .contains(menuAt));
}

QTEST_MAIN(TestFocusTreeView)
#include "tst_focustreeview.moc"
