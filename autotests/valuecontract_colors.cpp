/*
 * Supplies one ValueControl row for each colour control: how to make it, what its value property
 * and signals are called, and how to pick one of two palette colours in it. row() fills in what
 * the rows share, and shown() makes the factories of the controls that are visible from the start.
 * The pick functions follow the way a user reaches a colour: a drop, a menu entry or a list row.
 * For the menus the click is arranged first, since the call that opens the menu returns only after
 * the menu has closed.
 */
#include "colortesting.h"
#include "menutesting.h"
#include "valuecontract.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontcolorbutton.h>

#include <QAbstractItemView>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace TestUtil {

namespace {

// The two palette colours every row uses, and their entries' names.
const QColor First(Qt::darkBlue);
const QColor Second(Qt::darkYellow);

// Tests only for First, so a value that is neither of the two colours also gives "Dark Yellow".
QString entryOf(const QVariant &value)
{
    return qvariant_cast<QColor>(value) == First ? QStringLiteral("Dark Blue")
                                                 : QStringLiteral("Dark Yellow");
}

template <typename Control>
std::function<QWidget *(QWidget *)> shown()
{
    // Fits controls whose constructor takes just the parent; the parent then deletes the control.
    return [](QWidget *parent) -> QWidget * {
        auto *control = new Control(parent);
        control->show();
        return control;
    };
}

// A colour dropped from another program, as a user drags one onto the control.
void dropColor(QWidget *control, const QVariant &value)
{
    const std::unique_ptr<QMimeData> data(new QMimeData);
    data->setColorData(value);
    // The data stays owned here and outlives the drop. A failing QVERIFY leaves only this
    // function, so the caller carries on after a refused drop.
    const ColorTestUtil::DropResult result = ColorTestUtil::dropOnto(control, data.get());
    QVERIFY(result.dropped);
}

ValueControl row(const QString &name, std::function<QWidget *(QWidget *)> create,
                 std::function<void(QWidget *, const QVariant &)> pick)
{
    // The braces follow the order of ValueControl's fields. The two signatures have the same type,
    // so swapping them would still compile.
    return {name,
            std::move(create),
            "color",
            "colorChanged(QColor)",
            "colorPicked(QColor)",
            QVariant(First),
            QVariant(Second),
            std::move(pick)};
}

} // namespace

std::vector<ValueControl> colorValueControls()
{
    std::vector<ValueControl> rows;
    // The dialog confirmed at the colour it opened with picks nothing, so these are dropped on.
    rows.push_back(row(QStringLiteral("ColorButton"), shown<ColorButton>(), dropColor));
    rows.push_back(row(QStringLiteral("FontColorButton"), shown<FontColorButton>(), dropColor));
    rows.push_back(row(QStringLiteral("ColorPushButton"), shown<ColorPushButton>(),
                       [](QWidget *control, const QVariant &value) {
                           // Pressing the button opens its menu, which runs its own loop.
                           whenMenuShownClick(entryOf(value));
                           QTest::mouseClick(control, Qt::LeftButton);
                       }));
    rows.push_back(row(QStringLiteral("ColorToolButton"), shown<ColorToolButton>(),
                       [](QWidget *control, const QVariant &value) {
                           // As the arrow opens the menu.
                           whenMenuShownClick(entryOf(value));
                           // showMenu() blocks until the menu closes, so a click set up after it
                           // would come too late.
                           static_cast<ColorToolButton *>(control)->showMenu();
                       }));
    rows.push_back(row(QStringLiteral("ColorComboBox"), shown<ColorComboBox>(),
                       [](QWidget *control, const QVariant &value) {
                           auto *combo = static_cast<ColorComboBox *>(control);
                           combo->showPopup();
                           QAbstractItemView *list = combo->view();
                           QVERIFY(list->isVisible());
                           // findText() gives -1 when no entry has the name; row 0 is a valid
                           // match.
                           const int index = combo->findText(entryOf(value));
                           QVERIFY(index >= 0);
                           // This only moves the highlight; Return in the open list makes the
                           // choice and closes the list.
                           list->setCurrentIndex(combo->model()->index(index, 0));
                           QTest::keyClick(list, Qt::Key_Return);
                           QVERIFY(!list->isVisible());
                       }));
    // A menu is shown by popping it up; its row is created hidden.
    rows.push_back(row(
        QStringLiteral("ColorRowMenu"),
        [](QWidget *parent) -> QWidget * { return new ColorRowMenu(false, parent); },
        [](QWidget *control, const QVariant &value) {
            whenMenuShownClick(entryOf(value));
            // Pops up at the parent's top-left corner on the screen, so this row needs a control
            // created with a non-null parent.
            static_cast<QMenu *>(control)->exec(control->parentWidget()->mapToGlobal(QPoint()));
        }));
    return rows;
}

} // namespace TestUtil
