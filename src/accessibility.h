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
class QToolBar;
struct QMetaObject;

namespace KIV::Common::Widgets::Accessibility {

using Maker = QAccessibleInterface *(*)(QWidget *widget);

// Registers maker for widgets of metaObject's class (and classes derived from it that register
// nothing of their own). Registering a class again keeps the first maker.
void registerClass(const QMetaObject &metaObject, Maker maker);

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

// Names the button that `toolBar` shows for the tools that do not fit (Qt gives it neither text
// nor tool tip) with `name`, as name and tool tip, and speaks it as the toggle button it is while
// it expands the toolbar in place; while it opens a menu of those tools instead, as a button with
// a menu whose action opens it without waiting for it to close. Only buttons named here change.
// An interface Qt made for the button before is replaced.
void nameExtensionButton(QToolBar *toolBar, const QString &name);

} // namespace KIV::Common::Widgets::Accessibility
