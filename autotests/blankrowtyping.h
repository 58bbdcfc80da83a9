#pragma once

// Typing records into a BlankRowTableView with real key presses, as a user does: shared by the
// view's own test and the gallery's "Records" page test.

#include "modeltesting.h"

#include <itemmodels/blankrowmodel.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QTest>

#include <functional>

namespace BlankRowTyping {

using KIV::Common::Widgets::ItemModels::BlankRowModel;

/// Where keys go: the open editor if there is one, else the view.
inline QWidget *keyTarget(QAbstractItemView *view)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && view->isAncestorOf(focus) && focus != view->viewport() ? focus : view;
}

/// Types text as a user would: the first key opens the editor, the rest go into it.
inline void type(QAbstractItemView *view, const QString &text)
{
    for (const QChar ch : text)
        QTest::keyClick(keyTarget(view), ch.toLatin1());
}

inline void press(QAbstractItemView *view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(keyTarget(view), key, modifiers);
    // The delegate commits on Return through a queued call.
    QCoreApplication::processEvents();
}

/// The row of `blank` that `index`, a cell of a model stacked on `blank`, shows; followed down
/// through the proxies in `column`, which every model of the stack has.
inline QModelIndex rowIn(const BlankRowModel *blank, QModelIndex index, int column)
{
    index = index.siblingAtColumn(column);
    while (index.isValid() && index.model() != blank) {
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model());
        index = proxy ? proxy->mapToSource(index) : QModelIndex();
    }
    return index;
}

/// The cell of the view's model in the blank row of `blank` and `column`.
inline QModelIndex blankCell(const QAbstractItemView *view, const BlankRowModel *blank, int column)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex below = rowIn(blank, model->index(row, 0), column);
        if (below.isValid() && below.row() == blank->rowCount() - 1)
            return model->index(row, column);
    }
    return QModelIndex();
}

/// Where the cursor is, as "blank:<column header>" in the blank row and "<name>:<column
/// header>" in the record of that name (its `nameColumn` text).
inline QString where(const QAbstractItemView *view, const BlankRowModel *blank, int nameColumn)
{
    const QModelIndex current = view->currentIndex();
    const QModelIndex row = rowIn(blank, current, nameColumn);
    if (!row.isValid())
        return QStringLiteral("nowhere");
    const QString header = view->model()->headerData(current.column(), Qt::Horizontal).toString();
    const bool inBlankRow = row.row() == blank->rowCount() - 1;
    return (inBlankRow ? QStringLiteral("blank") : row.data().toString()) + QLatin1Char(':') +
           header;
}

/// Runs `steps` on the view, each one of:
/// - "Tab", "Backtab", "Return", "Escape", "Up" or "Down", optionally followed by ">" and where the
/// cursor
///   must then be (see where(); without ":<header>" any cell of that row will do);
/// - "=" and the blank row's text as TestUtil::rowText() gives it;
/// - "!" and a command for `command` (which returns false for one it does not know);
/// - any other text, typed.
/// After Tab and Backtab the keyboard focus must be in the view. Returns false when a check
/// failed (the test has failed then).
inline bool typeSteps(QAbstractItemView *view, const BlankRowModel *blank, int nameColumn,
                      const QStringList &steps,
                      const std::function<bool(const QString &)> &command = {})
{
    static const QHash<QString, Qt::Key> keys = {
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backtab"), Qt::Key_Backtab},
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down}};
    for (const QString &step : steps) {
        [&]() {
            const QString key = step.section(QLatin1Char('>'), 0, 0);
            if (keys.contains(key)) {
                press(view, keys.value(key));
                if (keys.value(key) == Qt::Key_Tab || keys.value(key) == Qt::Key_Backtab) {
                    QWidget *focus = QApplication::focusWidget();
                    QVERIFY2(focus == view || view->isAncestorOf(focus), qPrintable(step));
                }
                if (!step.contains(QLatin1Char('>')))
                    return;
                const QString expected = step.section(QLatin1Char('>'), 1);
                QString actual = where(view, blank, nameColumn);
                if (!expected.contains(QLatin1Char(':')))
                    actual = actual.section(QLatin1Char(':'), 0, 0);
                QCOMPARE(actual + QStringLiteral(" after ") + step,
                         expected + QStringLiteral(" after ") + step);
            } else if (step.startsWith(QLatin1Char('='))) {
                QCOMPARE(TestUtil::rowText(blank, blank->rowCount() - 1), step.mid(1));
            } else if (step.startsWith(QLatin1Char('!'))) {
                QVERIFY2(command && command(step.mid(1)), qPrintable(step));
            } else {
                type(view, step);
            }
        }();
        if (QTest::currentTestFailed())
            return false;
    }
    return true;
}

} // namespace BlankRowTyping
