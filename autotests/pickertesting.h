#pragma once

// The pickers and item delegates of the controls area: their items as text, the options a view
// paints a row with, the closed combo's edit field, and checks of values and kept drawings.

#include "testutil.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>

#include <utility>

namespace TestUtil {

/// A combo's items as "text=data|text=data", the user data read as a string.
inline QString itemsText(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
    return items.join(QLatin1Char('|'));
}

/// The options a combo's list paints a row of `size` with: enabled, active, the selection
/// covering the whole row, selected or not.
inline QStyleOptionViewItem itemOption(const QWidget *view, QSize size, bool selected)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = QRect(QPoint(0, 0), size);
    option.state |= QStyle::State_Enabled | QStyle::State_Active;
    option.showDecorationSelected = true;
    if (selected)
        option.state |= QStyle::State_Selected;
    return option;
}

/// Where the closed, non-editable combo shows its current item.
inline QRect editField(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
}

/// One item painted by `delegate` into a white image of the option rectangle's size (the
/// rectangle is placed at the origin), as a view would paint it.
inline QImage paintItem(const QAbstractItemDelegate *delegate, QStyleOptionViewItem option,
                        const QModelIndex &index)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    option.rect.moveTopLeft(QPoint(0, 0));
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    painter.end();
    return image;
}

/// Checks a picker setter: makes item `start` of `combo` current (after appending an item with
/// user data `extraData` when that is not negative), calls `set`, and expects item
/// `expectedIndex` current afterwards, reached with `changes` currentIndexChanged signals
/// carrying that index. Returns false (the test having failed) when it is not so.
template <typename Set>
bool setterSelects(QComboBox &combo, int start, int extraData, Set set, int expectedIndex,
                   int changes)
{
    if (extraData >= 0)
        combo.addItem(QStringLiteral("extra"), extraData);
    combo.setCurrentIndex(start);
    QSignalSpy spy(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    set();
    [&]() {
        QCOMPARE(combo.currentIndex(), expectedIndex);
        QCOMPARE(spy.count(), changes);
        for (const QList<QVariant> &signal : std::as_const(spy))
            QCOMPARE(signal.constFirst().toInt(), expectedIndex);
    }();
    return !QTest::currentTestFailed();
}

/// A widget drawn before and after a change, and a fresh widget given the same change.
struct ChangeImages
{
    QImage before;
    QImage after;
    QImage fresh;
};

/// Paints a widget made by `make` (returning a std::unique_ptr), applies `change`, paints it
/// again, and paints a second widget from `make` that got the change before its first paint.
/// A drawing kept from before the change makes `after` differ from `fresh`.
template <typename Make, typename Change>
ChangeImages imagesAroundChange(Make make, Change change)
{
    ChangeImages images;
    const auto widget = make();
    images.before = render(widget.get());
    change(*widget);
    images.after = render(widget.get());
    const auto fresh = make();
    change(*fresh);
    images.fresh = render(fresh.get());
    return images;
}

/// Picks row `row` of `combo` as a user does: opens the list, makes the row current in the shown
/// list and presses Enter on it. Returns false (the test having failed) when the list did not
/// show or did not close.
inline bool pickRow(QComboBox *combo, int row)
{
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    [&]() {
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(combo->model()->index(row, combo->modelColumn()));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    }();
    return !QTest::currentTestFailed();
}

} // namespace TestUtil
