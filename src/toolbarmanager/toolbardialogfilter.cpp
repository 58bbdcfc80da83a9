/*
 * Narrows a tree of categories and entries to the entries that hold every typed word, and turns a
 * few keys of the filter field into a signal. The first apply() with words indexes the tree and
 * notes which categories are expanded; later calls search the cached text and touch only items
 * whose visibility changes. The index keeps raw item pointers, so reset() has to run before the
 * items are deleted, and the next filter then indexes afresh.
 */
#include "toolbardialogfilter.h"

#include "toolbardialogviews.h"

#include <QKeyEvent>
#include <QTreeWidget>

namespace KIV::Common::Widgets::ToolBarManager {

// simplified() trims the ends and turns tabs and runs of spaces into single spaces, so "  Save  AS
// " gives "save" and "as". Blank text gives an empty list, which apply() takes as no filter.
QStringList ActionFilter::wordsOf(const QString &text)
{
    return text.toCaseFolded().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void ActionFilter::reset()
{
    entries.clear();
    categories.clear();
    indexed = false;
    filtering = false;
}

void ActionFilter::index(QTreeWidget *tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (isActionEntry(top))
            continue; // the separator entry, which always stays
        // The children of one category are pushed in a row, so first and end bound them:
        // categories with 3 and 2 children get 0 to 3 and 3 to 5, end excluded.
        const size_t first = entries.size();
        for (int c = 0; c < top->childCount(); ++c) {
            QTreeWidgetItem *child = top->child(c);
            // Folded once here, the same way wordsOf() folds the typed words, so that contains()
            // in apply() can compare directly.
            entries.push_back({child, withoutMnemonics(child->text(0)).toCaseFolded(), true});
        }
        categories.push_back({top, first, entries.size(), true, true});
    }
    indexed = true;
}

QTreeWidgetItem *ActionFilter::firstMatch() const
{
    if (!filtering)
        return nullptr;
    for (const Entry &entry : entries) {
        if (entry.shown)
            return entry.entry;
    }
    return nullptr;
}

void ActionFilter::apply(QTreeWidget *tree, const QString &text, QTreeWidgetItem *fallback)
{
    const QStringList words = wordsOf(text);
    if (words.isEmpty()) {
        if (!filtering)
            return;
        for (Entry &entry : entries) {
            if (!entry.shown) {
                entry.entry->setHidden(false);
                entry.shown = true;
            }
        }
        for (Category &category : categories) {
            if (!category.shown) {
                category.entry->setHidden(false);
                category.shown = true;
            }
            category.entry->setExpanded(category.expandedBefore);
        }
        filtering = false;
        if (QTreeWidgetItem *current = tree->currentItem())
            tree->scrollToItem(current);
        return;
    }

    if (!filtering) {
        if (!indexed)
            index(tree);
        // Taken only when filtering starts: on later keystrokes the filter itself may have
        // expanded categories, and the user's own folding would be lost.
        for (Category &category : categories)
            category.expandedBefore = category.entry->isExpanded();
        filtering = true;
    }

    for (Entry &entry : entries) {
        bool match = true;
        for (const QString &word : words) {
            if (!entry.text.contains(word)) {
                match = false;
                break;
            }
        }
        if (match != entry.shown) {
            entry.entry->setHidden(!match);
            entry.shown = match;
        }
    }
    for (Category &category : categories) {
        bool any = false;
        for (size_t i = category.first; i < category.end && !any; ++i)
            any = entries[i].shown;
        if (any != category.shown) {
            category.entry->setHidden(!any);
            category.shown = any;
        }
        // What matches is shown, also in a category the user had folded.
        if (any && !category.entry->isExpanded())
            category.entry->setExpanded(true);
    }

    QTreeWidgetItem *current = tree->currentItem();
    if (!current || current->isHidden() || (current->parent() && current->parent()->isHidden())) {
        QTreeWidgetItem *first = firstMatch();
        tree->setCurrentItem(first ? first : fallback);
    }
}

bool FilterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a modifier such as Ctrl held, the key goes on to the field as usual.
        if (isPlainKey(key)) {
            Q_EMIT leaveDownwards();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace KIV::Common::Widgets::ToolBarManager
