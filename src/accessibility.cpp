/*
 * Gives Qt the screen-reader interfaces for widgets and actions whose class names have been
 * registered, from one table shared by the whole process. A query from Qt enters libraryFactory(),
 * which looks the class name up and runs its maker; a null result lets Qt try the base class and
 * its own interfaces. The accessible classes keep no copy of the control's state and read it from
 * the widget on each call, so they cannot go stale. The two naming functions mark a single object
 * with a dynamic property, because a maker is registered for a class while only the marked objects
 * may change.
 */
#include "accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QMutex>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>

namespace KIV::Common::Widgets::Accessibility {

namespace {

// Declared ahead because Registry's destructor has to name the function it removes.
QAccessibleInterface *libraryFactory(const QString &className, QObject *object);

// The makers by class name. Installed with Qt when the first class registers, taken back when
// the library is unloaded so that Qt never calls into a library that is gone.
struct Registry
{
    // Guards both tables and the installed flag while classes register and the factory looks names
    // up.
    QMutex mutex;
    QHash<QString, Maker> makers;
    QHash<QString, ActionMaker> actionMakers;
    bool installed = false;

    ~Registry()
    {
        if (installed)
            QAccessible::removeFactory(libraryFactory);
    }
};

// A function-local static is built on the first call, in a thread-safe way, so the tables exist
// however early the first class registers.
Registry &registry()
{
    static Registry instance;
    return instance;
}

// Qt calls this with the object's own class name first and then with those of its base classes,
// until a factory returns an interface. That climb is how a derived class gets the maker of its
// base, so a miss must give null.
QAccessibleInterface *libraryFactory(const QString &className, QObject *object)
{
    if (!object)
        return nullptr;
    Registry &r = registry();
    if (auto *action = qobject_cast<QAction *>(object)) {
        ActionMaker maker = nullptr;
        {
            // The lock ends with this block, before the maker runs. QMutex is not recursive, so a
            // maker that registered a class while the lock was held would deadlock.
            const QMutexLocker lock(&r.mutex);
            maker = r.actionMakers.value(className);
        }
        return maker ? maker(action) : nullptr;
    }
    // Actions were dealt with above; any other object that is not a widget is refused here, which
    // makes the static_cast to QWidget below valid.
    if (!object->isWidgetType())
        return nullptr;
    Maker maker = nullptr;
    {
        const QMutexLocker lock(&r.mutex);
        maker = r.makers.value(className);
    }
    // value() gives a null pointer for a name that is not in the table, so an unregistered class
    // falls through to Qt.
    return maker ? maker(static_cast<QWidget *>(object)) : nullptr;
}

} // namespace

void registerClass(const QMetaObject &metaObject, Maker maker)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    // className() includes the namespace, as does the name Qt passes to the factory; the two must
    // match exactly for the look-up to succeed.
    const QString name = QString::fromLatin1(metaObject.className());
    if (!r.makers.contains(name))
        r.makers.insert(name, maker);
    // Both register functions test the same flag, so the factory is installed once whether a
    // widget class or an action class comes first.
    if (!r.installed) {
        r.installed = true;
        QAccessible::installFactory(libraryFactory);
    }
}

void registerActionClass(const QMetaObject &metaObject, ActionMaker maker)
{
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    const QString name = QString::fromLatin1(metaObject.className());
    if (!r.actionMakers.contains(name))
        r.actionMakers.insert(name, maker);
    if (!r.installed) {
        r.installed = true;
        QAccessible::installFactory(libraryFactory);
    }
}

QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // simplified() turns line breaks and runs of spaces into single spaces: "<b>Bold</b><br>text"
    // is spoken as "Bold text".
    return QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
}

QString plainTextOfHtml(const QString &html)
{
    // The '&' counts as well as the '<', since a text may hold an entity and no tag: "a &amp; b"
    // has to become "a & b".
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')))
        return html;
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// A single pass that drops each mark and copies the character after it without testing that one
// again. "A&&&B" gives "A&B": the first '&' lets the second through, the third marks the B. A lone
// '&' at the end has nothing to mark and is kept.
QString withoutMnemonic(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i; // the marked character, or the second '&' of "&&"
        result.append(text.at(i));
    }
    return result;
}

ToggleButtonAccessible::ToggleButtonAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{}

QAbstractButton *ToggleButtonAccessible::button() const
{
    // The cast is unchecked: the constructor accepts any QWidget, so a maker must pass nothing but
    // a QAbstractButton.
    return static_cast<QAbstractButton *>(widget());
}

QAccessible::State ToggleButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    // A checked button counts as pressed even when nobody holds it down: isDown() is false then,
    // and isChecked() supplies the state.
    state.pressed = button()->isDown() || button()->isChecked();
    return state;
}

QString ToggleButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: {
        // A name set on the widget wins, then the button's text, then the tool tip. The accessible
        // name is returned as it is, without removing mnemonics or markup.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        const QString text = withoutMnemonic(button()->text());
        return text.isEmpty() ? plainText(widget()->toolTip()) : text;
    }
    case QAccessible::Description: {
        if (!widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        const QString tip = plainText(widget()->toolTip());
        // Asks the Name case above what will be spoken. An icon-only button with the tool tip
        // "Bold" is already named "Bold", so its description stays empty and the word is not heard
        // twice.
        return tip == text(QAccessible::Name) ? QString() : tip;
    }
    default:
        return QAccessibleWidget::text(kind);
    }
}

QStringList ToggleButtonAccessible::actionNames() const
{
    return {pressAction(), toggleAction()};
}

void ToggleButtonAccessible::doAction(const QString &name)
{
    // Going through click() emits the button's usual signals, and a disabled button ignores it.
    if (name == pressAction() || name == toggleAction())
        button()->click();
}

QStringList ToggleButtonAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

ComboBoxAccessible::ComboBoxAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::ComboBox)
{}

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

// The child numbering is shared with child() and indexOfChild(): 0 is the list, 1 the line edit,
// which exists only while the combo box is editable. Change the three together.
int ComboBoxAccessible::childCount() const
{
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Children are matched by the object behind the interface, not by the interface pointer.
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *ComboBoxAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates, so they are mapped into the line edit before the test. The
    // list is not looked for here; a point outside the line edit gives null.
    const QLineEdit *edit = comboBox()->isEditable() ? comboBox()->lineEdit() : nullptr;
    if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
        return child(1);
    return nullptr;
}

QString ComboBoxAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Value:
        return value();
    case QAccessible::Name: {
        const QString own = plainText(QAccessibleWidget::text(kind));
#ifdef Q_OS_UNIX
        // With "Dashed" selected in a combo box named "Line style", the name is "Dashed" on Unix
        // and "Line style" elsewhere. An empty value falls back to the combo box's own name, so it
        // is not left nameless.
        const QString shown = value();
        return shown.isEmpty() ? own : shown;
#else
        return own;
#endif
    }
    case QAccessible::Description:
    case QAccessible::Help:
        return plainText(QAccessibleWidget::text(kind));
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(kind);
    }
}

QString ComboBoxAccessible::value() const
{
    const QComboBox *combo = comboBox();
    // The line edit comes first because typed text need not match any entry.
    if (combo->isEditable())
        return combo->lineEdit()->text();
    const QString spoken = combo->currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? combo->currentText() : spoken;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void ComboBoxAccessible::doAction(const QString &name)
{
    if (name != showMenuAction() && name != pressAction())
        return;
    // Both actions do the same thing, and what they do depends on whether the list is showing now.
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

QAccessibleInterface *makeComboBoxAccessible(QWidget *widget)
{
    return new ComboBoxAccessible(widget);
}

namespace {

// Marks the extension buttons that nameExtensionButton named.
constexpr char NamedExtensionProperty[] = "_kiv_named_extension";

// The extension button of a named toolbar: a toggle button while it expands its toolbar in place,
// a button that opens its menu while the toolbar shows the tools that do not fit in one (as Qt
// does on some versions and outside main windows; the toolbar may switch as it is laid out).
class ExtensionAccessible : public ToggleButtonAccessible
{
public:
    using ToggleButtonAccessible::ToggleButtonAccessible;

    QAccessible::Role role() const override
    {
        // menu() is asked again in every override, not stored, so role, state and actions agree
        // with the mode the button is in at that moment.
        return menu() ? QAccessible::ButtonMenu : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        if (!menu())
            return ToggleButtonAccessible::state();
        // Calls QAccessibleWidget directly to skip the toggle state: a button that opens a menu
        // must not be reported as checkable or checked.
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        // Only the menu action is advertised in this mode, though doAction() accepts the press
        // action for it too.
        return menu() ? QStringList{showMenuAction()} : ToggleButtonAccessible::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (!menu()) {
            ToggleButtonAccessible::doAction(name);
            return;
        }
        // Opened from the event loop: the menu runs its own, and the caller waits for none.
        if (name == showMenuAction() || name == pressAction())
            QMetaObject::invokeMethod(
                button(),
                [extension = static_cast<QToolButton *>(button())]() { extension->showMenu(); },
                Qt::QueuedConnection);
    }

private:
    // The cast relies on makeExtensionAccessible(), which creates this interface only after
    // qobject_cast has found a QToolButton.
    QMenu *menu() const { return static_cast<QToolButton *>(button())->menu(); }
};

QAccessibleInterface *makeExtensionAccessible(QWidget *widget)
{
    const auto *button = qobject_cast<QToolButton *>(widget);
    if (!button || !button->property(NamedExtensionProperty).toBool())
        return nullptr; // Qt's own interface
    return new ExtensionAccessible(widget);
}

} // namespace

void nameExtensionButton(QToolBar *toolBar, const QString &name)
{
    auto *button = toolBar
                       ? toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                           Qt::FindDirectChildrenOnly)
                       : nullptr;
    // Reached with a null toolbar or one without such a button as a direct child; nothing has been
    // registered or changed by then.
    if (!button)
        return;
    // Qt's own class, which has no public header: known by the button's meta-object.
    registerClass(*button->metaObject(), makeExtensionAccessible);
    // The mark has to be set before any interface is asked for, because makeExtensionAccessible()
    // reads it and returns null without it.
    button->setProperty(NamedExtensionProperty, true);
    button->setAccessibleName(name);
    button->setToolTip(name);
    // The toolbar makes the button as it is made, and Qt may have made the button's interface
    // already (for a screen reader, or as the toolbar was set up): that one goes, and the next
    // look-up gets the toggle button.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(button);
    // Qt caches one interface per object, so the old one must be deleted before a new one can be
    // made. On a repeated call the cached interface is already of this class and stays.
    if (made && !dynamic_cast<ExtensionAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

namespace {

// Marks the toolbars that nameToolBar named.
constexpr char NamedToolBarProperty[] = "_kiv_named_toolbar";

// A toolbar named by its accessible name (and, without one, by its title as it is now).
class NamedToolBarAccessible : public QAccessibleWidget
{
public:
    explicit NamedToolBarAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::ToolBar)
    {}

    QString text(QAccessible::Text kind) const override
    {
        // The title is read at each call, so a later setWindowTitle() is heard without making a
        // new interface.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *makeNamedToolBarAccessible(QWidget *widget)
{
    // The maker is registered for QToolBar itself, so it is asked about toolbars that were never
    // named as well; the property tells them apart.
    if (!widget->property(NamedToolBarProperty).toBool())
        return nullptr; // Qt's own interface
    return new NamedToolBarAccessible(widget);
}

} // namespace

void nameToolBar(QToolBar *toolBar, const QString &name)
{
    if (!toolBar)
        return;
    // Uses QToolBar's meta-object and not the toolbar's own: one entry then serves derived
    // toolbars too, as Qt climbs to the base class name.
    registerClass(QToolBar::staticMetaObject, makeNamedToolBarAccessible);
    toolBar->setProperty(NamedToolBarProperty, true);
    toolBar->setAccessibleName(name);
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(toolBar);
    if (made && !dynamic_cast<NamedToolBarAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace KIV::Common::Widgets::Accessibility
