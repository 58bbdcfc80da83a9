#pragma once

// The library's accessibility factory: one factory, installed with Qt once, serving every class
// of the library whose screen-reader view differs from what Qt gives its base class. Each such
// class keeps its interface in its own source file and registers a maker for its class name
// from its constructor, before the widget's first accessibility update; Qt then asks the factory
// for that class and for every class derived from it. Also the text helpers that keep what a
// screen reader speaks free of markup and mnemonics.

#include <QAccessibleWidget>
#include <QString>

class QAbstractButton;
class QAction;
class QComboBox;
class QToolBar;
struct QMetaObject;

namespace KIV::Common::Widgets::Accessibility {

using Maker = QAccessibleInterface *(*)(QWidget *widget);

// Registers maker for widgets of metaObject's class (and classes derived from it that register
// nothing of their own). Registering a class again keeps the first maker.
void registerClass(const QMetaObject &metaObject, Maker maker);

using ActionMaker = QAccessibleInterface *(*)(QAction *action);

// Registers maker for actions of metaObject's class (and classes derived from it that register
// nothing of their own). Qt asks for an action's interface where it shows the action as an entry
// of a menu; a maker that returns null leaves the entry to Qt. Registering a class again keeps
// the first maker.
void registerActionClass(const QMetaObject &metaObject, ActionMaker maker);

// Plain text for a screen reader: rich text (as Qt::mightBeRichText judges it) loses its markup
// and entities, other text passes unchanged.
QString plainText(const QString &text);

// Plain text for a screen reader of a text that a widget always shows as HTML (as QTextDocument's
// setHtml() reads it), whether or not it looks like rich text: its markup goes, its entities
// become the characters shown. A text without '<' and '&' passes unchanged.
QString plainTextOfHtml(const QString &html);

// A control's text without its mnemonic marks: "S&trikethrough" is "Strikethrough", "&&" is "&".
QString withoutMnemonic(const QString &text);

// A checkable button spoken as a toggle button (Qt speaks a checkable tool button as a check
// box): a button that is checkable and stays pressed while checked, named after its text (or
// tool tip when it shows only an icon), with its tool tip as description when that says more.
// Its actions press and toggle both click it.
class ToggleButtonAccessible : public QAccessibleWidget
{
public:
    explicit ToggleButtonAccessible(QWidget *widget);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

protected:
    QAbstractButton *button() const;
};

// A combo box as Qt speaks one (its list and, when editable, its line edit as children; named, on
// Linux, after what it shows, as Qt names its combo boxes where a label names them through a
// relation), but speaking its current entry by the entry's Qt::AccessibleTextRole where it has
// one: an entry whose shown text is fixed is heard in the user's language. Its actions open and
// close the list.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

protected:
    QComboBox *comboBox() const;
    // What the combo box shows, as spoken: the line edit's text when editable, else the current
    // entry's Qt::AccessibleTextRole, or its text without one.
    virtual QString value() const;
};

// Makes a ComboBoxAccessible, for registerClass().
QAccessibleInterface *makeComboBoxAccessible(QWidget *widget);

// Names the button that `toolBar` shows for the tools that do not fit (Qt gives it neither text
// nor tool tip) with `name`, as name and tool tip, and speaks it as the toggle button it is while
// it expands the toolbar in place; while it opens a menu of those tools instead, as a button with
// a menu whose action opens it without waiting for it to close. Only buttons named here change.
// An interface Qt made for the button before is replaced.
void nameExtensionButton(QToolBar *toolBar, const QString &name);

// Speaks `toolBar` by `name` where its title stays as it is (Qt names a toolbar after the title
// it had when its interface was made, before its accessible name). Only toolbars named here
// change; an interface Qt made for the toolbar before is replaced.
void nameToolBar(QToolBar *toolBar, const QString &name);

} // namespace KIV::Common::Widgets::Accessibility
