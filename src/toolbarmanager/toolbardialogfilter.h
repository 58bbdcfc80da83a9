#pragma once

// The filter of the "Customize Toolbars" dialog's actions tree, and the keys of its field.
// Internal to the library.

#include <QObject>
#include <QStringList>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace KIV::Common::Widgets::ToolBarManager {

// Shows the action entries of the tree whose text (without mnemonics, case ignored) holds every
// word typed, and the categories that hold such an entry. Top-level entries that carry an action
// role (the separator entry) always stay. The index is built when a filter is first typed after
// a filling.
class ActionFilter
{
public:
    // The words `text` filters by.
    static QStringList wordsOf(const QString &text);

    // Filters `tree` by `text`; no words bring back what was shown, and expanded, before. A
    // current entry the filter hides gives way to the first match, else to `fallback`.
    void apply(QTreeWidget *tree, const QString &text, QTreeWidgetItem *fallback);
    // Forgets the entries; call before the tree is cleared.
    void reset();

    bool isFiltering() const { return filtering; }
    // The first entry the filter shows, or null (also when not filtering).
    QTreeWidgetItem *firstMatch() const;

private:
    struct Entry
    {
        QTreeWidgetItem *entry;
        QString text;
        bool shown;
    };
    // A category entry and the range of its actions among the entries.
    struct Category
    {
        QTreeWidgetItem *entry;
        size_t first;
        size_t end;
        bool shown;
        bool expandedBefore;
    };

    void index(QTreeWidget *tree);

    std::vector<Entry> entries;
    std::vector<Category> categories;
    bool indexed = false;
    // True while a filter is in force; the expansion before it is kept in `categories`.
    bool filtering = false;
};

// Keys of the filter field: Down and Enter move into the actions tree (Enter must not close the
// dialog).
class FilterKeys : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void leaveDownwards();
};

} // namespace KIV::Common::Widgets::ToolBarManager
