#pragma once

// What a screen reader meets in the colour buttons (ColorButton and its subclasses,
// ColorPushButton, ColorToolButton): a push button named by the label that names it on its page,
// or by its own name where no label does, that speaks its colour in its description, and whose
// actions each do what they say and return at once, so that a screen reader's call never waits
// for a menu or a dialog to close.

#include <QAccessibleWidget>
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QMenu;

namespace KIV::Common::Widgets::Controls {

/// The plain text of the label whose buddy `widget` is (a QLabel beside it, where Qt's own
/// interfaces look for one), without markup and mnemonic; empty when no label names it.
QString buddyLabelText(const QWidget *widget);

/// Opens `menu` where `button` opens it itself (below the button, or above it when there is no
/// room below; beside a tool button on a vertical toolbar) and returns at once, without the nested
/// event loop of QMenu::exec(). The button shows pressed until the menu closes. Does nothing while
/// the menu is open.
void popupMenu(QAbstractButton *button, QMenu *menu);

/// The words a colour button speaks, kept as its child: its own name, and its colour in the
/// texts of its class. The button's constructor makes it; a subclass may give another own name.
/// The own name is also the button's accessible name property until the host sets another.
class ColorSpeech : public QObject
{
    Q_OBJECT
public:
    /// For `button`, whose colour names are translated in `context` (its class's tr() context)
    /// and whose colour `color` gives.
    ColorSpeech(QWidget *button, const char *context, const QString &ownName,
                std::function<QColor()> color);

    /// The speech of `button`; null for a widget that has none.
    static ColorSpeech *of(const QWidget *button);

    /// What the button is called where nothing else names it.
    QString ownName() const;
    void setOwnName(const QString &name);

    /// The name the host gave (an accessible name other than the own name), else the text of
    /// the label that names the button, else its own name.
    QString name() const;
    /// The description the host gave, else the colour as colorDescription() words it, after the
    /// own name ("Text Color: Red") when the host or a label names the button.
    QString description() const;

    /// Tells screen readers that the button speaks another colour.
    void announceColor() const;

private:
    QWidget *const button;
    const char *const context;
    QString own;
    const std::function<QColor()> color;
};

/// The accessible interface of a colour button whose ColorSpeech gives its texts: role Button
/// (with a popup when it has a menu), the actions Press, ShowMenu when it has a menu, and
/// SetFocus, each once.
class ColorButtonAccessible : public QAccessibleWidget
{
public:
    /// What Press does: what a click on the button (or on its main part) does.
    enum class Press
    {
        /// Clicks the button at once; for a click that opens no modal dialog.
        Click,
        /// Clicks the button from the event loop, as a press shown briefly; for a click that
        /// opens a modal dialog.
        ClickLater,
        /// Opens the button's menu, as a click on a push button with a menu does.
        OpenMenu
    };

    /// `menuKeys` are the keys that open the menu from the keyboard.
    ColorButtonAccessible(QWidget *widget, Press press, const QList<QKeySequence> &menuKeys = {});

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    QAbstractButton *button() const;
    QMenu *menu() const;

    const Press press;
    const QList<QKeySequence> menuKeys;
};

} // namespace KIV::Common::Widgets::Controls
