// ButtonItemDelegate in a real table view: clicks, the visibility role, double-clicks and keys
// that open no editor, Space and Enter that press the focused button, the pixels of its
// hovered, pressed and hidden looks and its focus frame, and its buttons as a screen reader finds
// them in a BlankRowTableView.

#include "testutil.h"

#include <blankrowtableview.h>
#include <buttonitemdelegate.h>
#include <itemmodels/extracolumnmodel.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using KIV::Common::Widgets::BlankRowTableView;
using KIV::Common::Widgets::ButtonItemDelegate;
using KIV::Common::Widgets::ItemModels::ExtraColumnModel;

namespace {

// Delegates built with this role draw and press a button only in cells where it holds true, while
// those built with -1 have one in every cell. init() stores true for Ada and false for Bob, so
// (0,0) is the shown button of the name column and (1,0) the hidden one.
const int ShowButtonRole = Qt::UserRole + 1;

// Turns the first argument of each recorded signal into "row,column", joined by spaces: two
// signals for row 1 of column 2 give "1,2 1,2", and none gives an empty string. A QModelIndex
// keeps its row and column as plain numbers, so the text can still be built after the row has been
// removed.
QString cells(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &arguments : spy) {
        const QModelIndex index = arguments.at(0).toModelIndex();
        list << QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
    }
    return list.join(QLatin1Char(' '));
}

// Fusion, noting where it draws focus frames.
class FocusFrameStyle : public QProxyStyle
{
public:
    FocusFrameStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}

    // Notes the rectangle and then draws as usual, so the pixels that other tests compare do not
    // change. The override has to stay const to match QStyle, which is why the list is mutable.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect)
            frames << option->rect;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Grows with every frame drawn in the application, whatever the widget, so a reader has to
    // clear it before the paint it wants to examine, as focusFrame() does.
    mutable QList<QRect> frames;
};

} // namespace

// Each test row runs between init() and cleanup(), on a fresh view over two records. Columns 0 and
// 1 come from the source (name and mail) and column 2 is the one ExtraColumnModel adds. Expected
// signals are written as text and compared with what cells() makes of the spies. Mouse events go
// to the viewport and keys to the view itself, because that is where QAbstractItemView receives
// them.
class TestButtonItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void releaseWithoutPressClicks();
    void hostChangesModelOnClick_data();
    void hostChangesModelOnClick();
    void hostChangesModelOnKey_data();
    void hostChangesModelOnKey();
    void noEditorInButtonColumn();
    void looks();
    void iconPathThatLoadsNothing_data();
    void iconPathThatLoadsNothing();
    void keys_data();
    void keys();
    void heldKeyPressesOnce();
    void keyPressesBeforeAnythingIsPainted();
    void focusFrame();
    void spokenAsButtons_data();
    void spokenAsButtons();
    void pressThroughScreenReader();

private:
    QImage paint(ButtonItemDelegate *delegate, const QModelIndex &index, QStyle::State state) const;

    // Lives as long as the test object and is declared before the view, so it is destroyed after
    // it. The raw pointers to the model and the two delegates are good only between init() and
    // cleanup(), since those objects are created with the view.
    QStandardItemModel source;
    ExtraColumnModel *model = nullptr;
    std::unique_ptr<QTableView> view;
    ButtonItemDelegate *extraButtons = nullptr; // on the extra column, every cell
    ButtonItemDelegate *nameButtons = nullptr;  // on the editable name column, by role
    FocusFrameStyle *style = nullptr;           // the application's
};

// Runs once before all tests, so every widget is drawn in the same style whatever the desktop
// uses. QApplication takes ownership of the style; the member is only a way to reach its frames.
void TestButtonItemDelegate::initTestCase()
{
    style = new FocusFrameStyle;
    QApplication::setStyle(style);
}

// Rebuilds the records and the view for every data row, so tests may delete rows, clear the source
// or insert another model without affecting the next one.
void TestButtonItemDelegate::init()
{
    source.clear();
    for (const char *name : {"Ada", "Bob"}) {
        auto *item = new QStandardItem(QString::fromLatin1(name));
        // QByteArray makes this a comparison of the characters; comparing the two char pointers
        // would not be reliable.
        item->setData(QByteArray(name) == "Ada", ShowButtonRole);
        source.appendRow({item, new QStandardItem(QStringLiteral("mail"))});
    }
    view = std::make_unique<QTableView>();
    model = new ExtraColumnModel(1, view.get());
    model->setSourceModel(&source);
    view->setModel(model);
    // The view is handed to the model and to both delegates as their parent, because neither
    // setModel() nor setItemDelegateForColumn() takes ownership.
    extraButtons = new ButtonItemDelegate(QStringLiteral("Delete"),
                                          QStringLiteral(":/general/unpin"), -1, view.get());
    nameButtons =
        new ButtonItemDelegate(QStringLiteral("Open"), QString(), ShowButtonRole, view.get());
    view->setItemDelegateForColumn(2, extraButtons);
    view->setItemDelegateForColumn(0, nameButtons);
    view->resize(400, 200);
    view->show();
    // Waiting for an active window, not merely a visible one, matters for the tests that check
    // hasFocus() and the focus frame: a widget has the keyboard focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void TestButtonItemDelegate::cleanup()
{
    view.reset();
}

// Each mouse click is a press and a release, and both ask for a repaint of the cell, so "updates"
// names the cell twice even where nothing is clicked.
void TestButtonItemDelegate::clicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("updates");

    QTest::newRow("extra column") << 1 << 2 << int(Qt::LeftButton) << QStringLiteral("1,2")
                                  << QStringLiteral("1,2 1,2");
    QTest::newRow("shown by its role")
        << 0 << 0 << int(Qt::LeftButton) << QStringLiteral("0,0") << QStringLiteral("0,0 0,0");
    QTest::newRow("hidden by its role: repaint only")
        << 1 << 0 << int(Qt::LeftButton) << QString() << QStringLiteral("1,0 1,0");
    QTest::newRow("right button: no click")
        << 1 << 2 << int(Qt::RightButton) << QString() << QStringLiteral("1,2 1,2");
}

void TestButtonItemDelegate::clicks()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, button);
    QFETCH(QString, clicked);
    QFETCH(QString, updates);

    // Any column other than 2 selects the name column's delegate, so data rows have to keep to
    // columns 0 and 2; the mail column has no button delegate to listen to.
    ButtonItemDelegate *delegate = column == 2 ? extraButtons : nameButtons;
    QSignalSpy clicks(delegate, &ButtonItemDelegate::clicked);
    QSignalSpy repaints(delegate, &ButtonItemDelegate::needsUpdate);
    // visualRect() answers in viewport coordinates, which is also what mouseClick() expects for
    // the viewport.
    const QPoint center = view->visualRect(model->index(row, column)).center();
    QTest::mouseClick(view->viewport(), Qt::MouseButton(button), Qt::NoModifier, center);
    QCOMPARE(cells(clicks), clicked);
    QCOMPARE(cells(repaints), updates);
}

void TestButtonItemDelegate::releaseWithoutPressClicks()
{
    // The press position is not tracked: a release alone is a click.
    QSignalSpy clicks(extraButtons, &ButtonItemDelegate::clicked);
    // Handed straight to the delegate, with no view in between and an option whose rectangle is
    // empty, so the click cannot depend on where the pointer is within the cell. The event names
    // the left button as the one released and no button as still held.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(QPoint(1, 1)), QPointF(QPoint(1, 1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // False means the event is not consumed, even though the click was reported.
    QVERIFY(
        !extraButtons->editorEvent(&release, model, QStyleOptionViewItem(), model->index(1, 2)));
    QCOMPARE(cells(clicks), QStringLiteral("1,2"));
}

// The first "2,2" is the repaint for the press. The host's change happens inside clicked(), before
// the release asks for its repaint, so that second one must follow the cell: removing row 0 moves
// it from row 2 to row 1, which gives "2,2 1,2". If the cell itself is gone there is no second
// repaint.
void TestButtonItemDelegate::hostChangesModelOnClick_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("updates");
    QTest::newRow("deletes the clicked record")
        << QStringLiteral("delete") << QStringLiteral("2,2");
    QTest::newRow("deletes a record above") << QStringLiteral("above") << QStringLiteral("2,2 1,2");
    QTest::newRow("reloads the table") << QStringLiteral("reload") << QStringLiteral("2,2");
}

void TestButtonItemDelegate::hostChangesModelOnClick()
{
    QFETCH(QString, change);
    QFETCH(QString, updates);

    // Below the button column a filter, as in a host's record table.
    source.appendRow({new QStandardItem(QStringLiteral("Cy")), new QStandardItem()});
    // No filter or sorting is set, so its rows match the source's one for one, and the slot can
    // use the clicked row number directly on the source.
    QSortFilterProxyModel filter;
    filter.setSourceModel(&source);
    model->setSourceModel(&filter);
    // Connected as a host would do it, so that each index the delegate reports for repainting
    // really reaches the view, including the one sent after the model has changed.
    connect(extraButtons, &ButtonItemDelegate::needsUpdate, view.get(),
            qOverload<const QModelIndex &>(&QAbstractItemView::update));
    connect(extraButtons, &ButtonItemDelegate::clicked, this, [&](const QModelIndex &index) {
        if (change == QLatin1String("delete"))
            source.removeRow(index.row());
        else if (change == QLatin1String("above"))
            source.removeRow(0);
        else
            source.clear(); // as QSqlTableModel::select() does
    });
    // The spies are connected after the host's slot, so by the time they record a click the model
    // has already changed. They still hold the row and column that the signal carried.
    QSignalSpy repaints(extraButtons, &ButtonItemDelegate::needsUpdate);
    QSignalSpy clicks(extraButtons, &ButtonItemDelegate::clicked);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(model->index(2, 2)).center());
    QCOMPARE(cells(clicks), QStringLiteral("2,2"));
    QCOMPARE(cells(repaints), updates);
}

// Crosses both keys with both changes into four rows, named for example "Space deletes the
// record".
void TestButtonItemDelegate::hostChangesModelOnKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("change");
    for (const auto &[key, name] :
         {std::pair{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}}) {
        QTest::addRow("%s deletes the record", name) << int(key) << QStringLiteral("delete");
        QTest::addRow("%s reloads the table", name) << int(key) << QStringLiteral("reload");
    }
}

// A press from the keyboard may take the cell away as a click does; the view goes on with the
// key afterwards and must find no cell that is gone.
void TestButtonItemDelegate::hostChangesModelOnKey()
{
    QFETCH(int, key);
    QFETCH(QString, change);

    source.appendRow({new QStandardItem(QStringLiteral("Cy")), new QStandardItem()});
    QSortFilterProxyModel filter;
    filter.setSourceModel(&source);
    model->setSourceModel(&filter);
    // Taken before the key press and equal to 3. Deleting the record leaves 2 rows and clearing
    // the source leaves 0, so "fewer than before" serves both cases.
    const int rows = model->rowCount();
    connect(extraButtons, &ButtonItemDelegate::clicked, this, [&](const QModelIndex &index) {
        if (change == QLatin1String("delete"))
            source.removeRow(index.row());
        else
            source.clear();
    });
    QSignalSpy clicks(extraButtons, &ButtonItemDelegate::clicked);

    view->setFocus();
    view->setCurrentIndex(model->index(2, 2));
    QTest::keyClick(view.get(), Qt::Key(key));
    QCOMPARE(cells(clicks), QStringLiteral("2,2"));
    QCOMPARE(model->rowCount() < rows, true);
    // An editor would be a QLineEdit somewhere below the view. None may open, neither for the
    // pressed cell nor for whichever cell becomes current once the row has gone.
    QVERIFY(!view->findChild<QLineEdit *>());
}

void TestButtonItemDelegate::noEditorInButtonColumn()
{
    QSignalSpy clicks(nameButtons, &ButtonItemDelegate::clicked);
    const QModelIndex ada = model->index(0, 0);
    // Establishes that the model would allow editing here. Without this, the checks below for no
    // editor would pass for a read-only cell and say nothing about the delegate.
    QVERIFY(model->flags(ada) & Qt::ItemIsEditable);
    const QPoint center = view->visualRect(ada).center();

    // A double-click arrives as press, release, double-click, release; the double-click event
    // itself is consumed: it opens no editor and is no click of its own.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, center);
    QCOMPARE(clicks.count(), 1);
    // Only the double-click event is sent, without the release that would follow it, so the count
    // staying at 1 shows that this event adds no click.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(center), QPointF(center),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &doubleClick);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!view->findChild<QLineEdit *>());
    view->setCurrentIndex(ada);
    // Typing a character and pressing F2 are the two keyboard ways in which a view starts editing
    // by default. Neither may open an editor on the button, and the stored name must stay
    // untouched.
    QTest::keyClick(view.get(), Qt::Key_X);
    QTest::keyClick(view.get(), Qt::Key_F2);
    QVERIFY(!view->findChild<QLineEdit *>());
    QCOMPARE(source.item(0)->text(), QStringLiteral("Ada"));

    // The e-mail column keeps its editor.
    view->setCurrentIndex(model->index(0, 1));
    // The counterpart to the checks above: the same key does open an editor one column further on,
    // so the view's edit triggers are active and it is the delegate that holds the editor back.
    QTest::keyClick(view.get(), Qt::Key_X);
    QVERIFY(view->findChild<QLineEdit *>());
}

// Draws one cell into a white 80 by 24 image, without the view painting anything, so looks can be
// compared pixel by pixel. Images to compare with must have the same size and format.
QImage TestButtonItemDelegate::paint(ButtonItemDelegate *delegate, const QModelIndex &index,
                                     QStyle::State state) const
{
    QImage image(80, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // Takes palette and font from the view, but also its rectangle and state. Both are therefore
    // set afterwards, so that the caller's state alone decides the look.
    option.initFrom(view.get());
    option.rect = image.rect();
    option.state = state;
    option.widget = view.get();
    delegate->paint(&painter, option, index);
    return image;
}

void TestButtonItemDelegate::looks()
{
    QImage blank(80, 24, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    const QStyle::State plain = QStyle::State_Enabled;
    const QStyle::State hovered = QStyle::State_Enabled | QStyle::State_MouseOver;
    const QModelIndex ada = model->index(0, 0);

    // A hidden cell is left alone entirely, even when selected.
    QCOMPARE(paint(nameButtons, model->index(1, 0), hovered | QStyle::State_Selected), blank);
    const QImage flat = paint(nameButtons, ada, plain);
    // Even without hover the button leaves some mark on the cell, so a shown button can be told
    // from a hidden one.
    QVERIFY(flat != blank);
    const QImage raised = paint(nameButtons, ada, hovered);

    // Pressing sinks the hovered button; the sunken look shows in the hovered cell only.
    const QPoint center = view->visualRect(ada).center();
    QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(center), QPointF(center),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QStyleOptionViewItem option;
    // The delegate remembers the press between calls, so the paint() calls that follow show it
    // although their state flags are the same as before. The release further down ends it, and the
    // hovered look must then match the earlier one exactly.
    nameButtons->editorEvent(&pressEvent, model, option, ada);
    const QImage sunken = paint(nameButtons, ada, hovered);
    QVERIFY(sunken != raised);
    QCOMPARE(paint(nameButtons, ada, plain), flat);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, QPointF(center), QPointF(center),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    nameButtons->editorEvent(&releaseEvent, model, option, ada);
    QCOMPARE(paint(nameButtons, ada, hovered), raised);

    // The icon is drawn: the extra column's button differs from a text-only one.
    const ButtonItemDelegate textOnly(QStringLiteral("Delete"), QString(), -1, nullptr);
    // Both delegates carry the text "Delete" and are painted in the same cell and state, so the
    // icon is what can make the images differ.
    QVERIFY(paint(extraButtons, model->index(0, 2), hovered) !=
            paint(const_cast<ButtonItemDelegate *>(&textOnly), model->index(0, 2), hovered));
}

void TestButtonItemDelegate::iconPathThatLoadsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing resource") << QStringLiteral(":/general/no-such-icon");
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/delete.png");
    QTest::newRow("not an image") << QString(); // a text file, made below
}

void TestButtonItemDelegate::iconPathThatLoadsNothing()
{
    QFETCH(QString, path);
    // The name ends in .png although the content is plain text, so the path alone looks like that
    // of an image. The file exists until this object is destroyed, which covers the delegate's
    // whole life.
    QTemporaryFile text(QDir::tempPath() + QStringLiteral("/delete-XXXXXX.png"));
    // An empty path is the data row's mark for the text file, whose name is known only once the
    // file has been opened.
    if (path.isEmpty()) {
        QVERIFY(text.open());
        text.write("no image here\n");
        text.close();
        path = text.fileName();
    }
    const QByteArray message =
        "ButtonItemDelegate: no icon could be loaded from \"" + path.toUtf8() + '"';
    // Must come before the delegate is made, since the warning is expected from its constructor.
    // An announced message that never arrives fails the test, so this also checks that the warning
    // is given, with the path in it.
    QTest::ignoreMessage(QtWarningMsg, message.constData());
    ButtonItemDelegate broken(QStringLiteral("Delete"), path, -1, nullptr);

    // The button still shows its whole text, as one made without an icon does (the style may
    // keep room for the empty icon, so the text may stand half a pixel aside).
    ButtonItemDelegate textOnly(QStringLiteral("Delete"), QString(), -1, nullptr);
    const QStyle::State hovered = QStyle::State_Enabled | QStyle::State_MouseOver;
    const QModelIndex cell = model->index(0, 2);
    const QRect ink = TestUtil::darkBounds(paint(&broken, cell, hovered));
    const QRect textOnlyInk = TestUtil::darkBounds(paint(&textOnly, cell, hovered));
    // Guards the comparison below: two images without any dark pixels would otherwise agree.
    QVERIFY(!textOnlyInk.isEmpty());
    QCOMPARE(ink.height(), textOnlyInk.height());
    // Only sizes are compared, not positions, and one pixel of difference in width is allowed: 40
    // against 41 passes, 40 against 42 does not.
    QVERIFY2(qAbs(ink.width() - textOnlyInk.width()) <= 1,
             qPrintable(QStringLiteral("%1 against %2").arg(ink.width()).arg(textOnlyInk.width())));
}

// "clicked" and "activated" together show who handled the key. A cell with 0 is a press by the
// delegate, no cell with 1 means the key reached the view, and no cell with 0 is a key that
// neither presses nor activates.
void TestButtonItemDelegate::keys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("activated"); // the view's activated() signals

    // Space and Enter press the button of the current cell, as they press a focused push
    // button; Enter elsewhere stays the view's.
    QTest::newRow("Space") << 1 << 2 << int(Qt::Key_Space) << 0 << QStringLiteral("1,2") << 0;
    QTest::newRow("Return") << 1 << 2 << int(Qt::Key_Return) << 0 << QStringLiteral("1,2") << 0;
    QTest::newRow("keypad Enter") << 1 << 2 << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << QStringLiteral("1,2") << 0;
    QTest::newRow("Space, shown by its role")
        << 0 << 0 << int(Qt::Key_Space) << 0 << QStringLiteral("0,0") << 0;
    QTest::newRow("Space, hidden by its role")
        << 1 << 0 << int(Qt::Key_Space) << 0 << QString() << 0;
    QTest::newRow("Return, hidden by its role: the view's")
        << 1 << 0 << int(Qt::Key_Return) << 0 << QString() << 1;
    QTest::newRow("Return in a column without buttons: the view's")
        << 1 << 1 << int(Qt::Key_Return) << 0 << QString() << 1;
    QTest::newRow("Ctrl+Return is another command")
        << 1 << 2 << int(Qt::Key_Return) << int(Qt::ControlModifier) << QString() << 1;
    QTest::newRow("Shift+Space is no press")
        << 1 << 2 << int(Qt::Key_Space) << int(Qt::ShiftModifier) << QString() << 0;
    QTest::newRow("another key is no press") << 1 << 2 << int(Qt::Key_D) << 0 << QString() << 0;
}

void TestButtonItemDelegate::keys()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clicked);
    QFETCH(int, activated);

    QSignalSpy extraClicks(extraButtons, &ButtonItemDelegate::clicked);
    QSignalSpy nameClicks(nameButtons, &ButtonItemDelegate::clicked);
    QSignalSpy activations(view.get(), &QAbstractItemView::activated);
    view->setFocus();
    view->setCurrentIndex(model->index(row, column));
    QTest::keyClick(view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Merges both delegates' clicks into one text. With a click in the name column only, " 0,0" is
    // trimmed to "0,0"; if both delegates reported one, the text would hold two cells and fail.
    QCOMPARE((cells(extraClicks) + QLatin1Char(' ') + cells(nameClicks)).trimmed(), clicked);
    QCOMPARE(activations.count(), activated);
    // A press opens no editor either.
    QVERIFY(!view->findChild<QLineEdit *>());
}

void TestButtonItemDelegate::heldKeyPressesOnce()
{
    QSignalSpy clicks(extraButtons, &ButtonItemDelegate::clicked);
    view->setFocus();
    view->setCurrentIndex(model->index(0, 2));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // One real press followed by two auto-repeats, as a held key delivers them. The events are
        // built by hand to set the repeat flag. Six presses for the two keys must give two clicks.
        for (const bool repeated : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(view.get(), &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
    }
    QCOMPARE(cells(clicks), QStringLiteral("0,2 0,2"));
}

// A delegate made for its view takes Space at once, as the view never painted: the press is
// reported before the key returns, as a mouse click is.
void TestButtonItemDelegate::keyPressesBeforeAnythingIsPainted()
{
    // The model is declared before the table, so the table is destroyed first. The table is never
    // shown, which keeps any painting from happening before the key arrives.
    QStandardItemModel records(2, 2);
    QTableView table;
    table.setModel(&records);
    auto *buttons = new ButtonItemDelegate(QStringLiteral("Delete"), QString(), -1, &table);
    table.setItemDelegateForColumn(1, buttons);
    QSignalSpy clicks(buttons, &ButtonItemDelegate::clicked);
    table.setCurrentIndex(records.index(1, 1));
    QTest::keyClick(&table, Qt::Key_Space);
    // Read straight after the key, without running the event loop: a click that was merely queued
    // would not be counted here.
    QCOMPARE(cells(clicks), QStringLiteral("1,1"));
}

void TestButtonItemDelegate::focusFrame()
{
    QImage blank(80, 24, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    const QStyle::State plain = QStyle::State_Enabled;
    const QModelIndex ada = model->index(0, 0);

    // Focus changes the look of a shown button only; without focus the looks stay as they are.
    QVERIFY(paint(nameButtons, ada, plain | QStyle::State_HasFocus) !=
            paint(nameButtons, ada, plain));
    QCOMPARE(paint(nameButtons, model->index(1, 0), plain | QStyle::State_HasFocus), blank);

    // In the view, the current cell of the focused view shows the frame, however the focus came
    // there: a click and a cursor set by the host, which the style alone would not frame, or
    // the keyboard.
    const QModelIndex button = model->index(1, 2);
    const QRect cell = view->visualRect(button);
    // Repaints the viewport and counts the focus frames lying wholly inside the given cell.
    // repaint() draws before it returns, whereas update() would only schedule it and leave the
    // list empty. Clearing first drops frames from earlier paints.
    const auto framesIn = [this](const QRect &cell) {
        style->frames.clear();
        view->viewport()->repaint();
        int inside = 0;
        for (const QRect &frame : std::as_const(style->frames))
            inside += cell.contains(frame) ? 1 : 0;
        return inside;
    };
    // Gives the view the focus by mouse and makes the mail cell of the same row current, so the
    // button beside it must have no frame yet.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(model->index(1, 1)).center());
    QVERIFY(view->hasFocus());
    QCOMPARE(framesIn(cell), 0);
    view->setCurrentIndex(button);
    // Exactly one: a second frame drawn over the first would also fail.
    QCOMPARE(framesIn(cell), 1);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QCOMPARE(framesIn(cell), 0);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QCOMPARE(view->currentIndex(), button);
    QCOMPARE(framesIn(cell), 1);
    // Not without the focus, nor in a cell whose button is hidden.
    view->clearFocus();
    QCOMPARE(framesIn(cell), 0);
    view->setFocus();
    view->setCurrentIndex(model->index(1, 0));
    QCOMPARE(framesIn(view->visualRect(model->index(1, 0))), 0);
}

// Shown buttons have to offer the press action in place of the toggle action that ordinary cells
// have. A name from the host wins over the button's text, and where the button is hidden, the
// cell's own text is spoken.
void TestButtonItemDelegate::spokenAsButtons_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("hostName"); // the cell's Qt::AccessibleTextRole, if any
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("actions");

    const QStringList press{QAccessibleActionInterface::pressAction()};
    const QStringList toggle{QAccessibleActionInterface::toggleAction()};
    QTest::newRow("every cell, without its mnemonic")
        << 0 << 2 << int(QAccessible::Button) << QString() << QStringLiteral("Delete") << press;
    QTest::newRow("shown by its role, in place of the text")
        << 0 << 0 << int(QAccessible::Button) << QString() << QStringLiteral("Open") << press;
    QTest::newRow("named by the host")
        << 0 << 0 << int(QAccessible::Button) << QStringLiteral("Open Ada")
        << QStringLiteral("Open Ada") << press;
    QTest::newRow("hidden by its role: the cell")
        << 1 << 0 << int(QAccessible::Cell) << QString() << QStringLiteral("Bob") << toggle;
    QTest::newRow("no delegate: the cell")
        << 0 << 1 << int(QAccessible::Cell) << QString() << QStringLiteral("mail") << toggle;
}

void TestButtonItemDelegate::spokenAsButtons()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QString, hostName);
    QFETCH(QString, name);
    QFETCH(QStringList, actions);

    // Works for columns 0 and 1 only: column 2 is added above the source, which has no item there
    // to carry the name.
    if (!hostName.isEmpty())
        source.item(row, column)->setData(hostName, Qt::AccessibleTextRole);
    BlankRowTableView table;
    table.setModel(model);
    // The text contains the mnemonic mark, while the expected name is "Delete" without it.
    auto *remove = new ButtonItemDelegate(QStringLiteral("De&lete"), QString(), -1, &table);
    table.setItemDelegateForColumn(2, remove);
    table.setItemDelegateForColumn(0, nameButtons);
    table.show();
    // The cells' screen rectangles are used below, so the table must be on screen with its layout
    // done.
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&table);
    QAccessibleInterface *cell = iface->tableInterface()->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(int(cell->role()), role);
    QCOMPARE(cell->text(QAccessible::Name), name);
    QCOMPARE(cell->actionInterface()->actionNames(), actions);
    // These comparisons are between pointers, so the table has to hand out the same object for a
    // cell each time, and child() has to undo indexOfChild().
    QCOMPARE(cell->parent(), iface);
    QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
    // A button is pressed, not selected; where a click on it lands, a screen reader finds it.
    QCOMPARE(bool(cell->state().selectable), role == QAccessible::Cell);
    // rect() and childAt() both work in screen coordinates, so the centre can be passed on
    // unchanged.
    QCOMPARE(iface->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    // Making the cell current must show in the object already held as well as in what the table
    // names as its focused child.
    table.setCurrentIndex(model->index(row, column));
    QVERIFY(cell->state().focused);
    QCOMPARE(iface->focusChild(), cell);
}

void TestButtonItemDelegate::pressThroughScreenReader()
{
    BlankRowTableView table;
    table.setModel(model);
    table.setItemDelegateForColumn(2, extraButtons);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QAccessibleTableInterface *grid =
        QAccessible::queryAccessibleInterface(&table)->tableInterface();
    QSignalSpy clicks(extraButtons, &ButtonItemDelegate::clicked);
    // Plays a host that deletes the record as soon as its button is pressed. The spy was connected
    // earlier, so it records the click before the row goes.
    connect(extraButtons, &ButtonItemDelegate::clicked, this,
            [this](const QModelIndex &index) { source.removeRow(index.row()); });

    // The press returns at once, before the host's slot deletes the row and the cell with it.
    grid->cellAt(1, 2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 0);
    // Runs the event loop until the queued press has been carried out.
    QVERIFY(clicks.wait());
    QCOMPARE(cells(clicks), QStringLiteral("1,2"));
    QCOMPARE(source.rowCount(), 1);

    // A press whose row goes before it is carried out clicks nothing.
    grid->cellAt(0, 2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    source.removeRow(0);
    // Delivered with the events queued meanwhile.
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(TestButtonItemDelegate)
#include "tst_buttonitemdelegate.moc"
