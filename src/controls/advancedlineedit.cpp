/*
 * Offers completions for the single word at the cursor instead of the whole text. Each key press
 * that gets past the early returns finds that word, passes it to the completer as its prefix and
 * opens the popup; the chosen entry comes back through activated() to insertCompletion(). The
 * completer is held in c, apart from QLineEdit's own, and may serve several edits, so the one
 * gaining focus claims it with setWidget().
 */
#include <controls/advancedlineedit.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>

namespace KIV::Common::Widgets::Controls {

namespace {

// Narrow line edits still get a popup wide enough to read.
constexpr int MinimumPopupWidth = 150;
// Used with the minimum width: an edit 100 pixels wide opens its popup from a 150 by 25 rectangle
// instead of its own.
constexpr int NarrowPopupHeight = 25;

// Only the space character separates words; a tab counts as part of one.
bool isBlank(QChar ch)
{
    return ch == QLatin1Char(' ');
}

} // namespace

AdvancedLineEdit::AdvancedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{}

AdvancedLineEdit::AdvancedLineEdit(const QString &contents, QWidget *parent)
    : QLineEdit(contents, parent)
{}

void AdvancedLineEdit::setCompleter(QCompleter *completer)
{
    // Without this the previous completer would go on inserting here, and setting the same one
    // twice would insert each choice twice.
    if (c)
        c->disconnect(this);
    c = completer;
    if (!c)
        return;
    c->setWidget(this);
    connect(c, QOverload<const QString &>::of(&QCompleter::activated), this,
            &AdvancedLineEdit::insertCompletion);
}

QCompleter *AdvancedLineEdit::completer() const
{
    return c;
}

QString AdvancedLineEdit::textUnderCursor()
{
    // Walks both ways from the cursor to the nearest spaces. In "one two" with the cursor at 5, s
    // stops at 4 and e at 7, giving "two"; with a space or an end on both sides the result is
    // empty.
    const QString t = text();
    const int p = cursorPosition();
    int s = p;
    while (s > 0 && !isBlank(t.at(s - 1)))
        --s;
    int e = p;
    while (e < t.size() && !isBlank(t.at(e)))
        ++e;
    return s != e ? t.mid(s, e - s) : QString();
}

void AdvancedLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (c && c->popup()->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The completer's popup acts on these.
            event->ignore();
            return;
        default:
            break;
        }
    }

    const bool isShortcut =
        event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_E;
    // Ctrl+E is kept from QLineEdit and just opens the completions; without a completer it is an
    // ordinary key.
    if (!c || !isShortcut)
        QLineEdit::keyPressEvent(event);

    const bool controlOrShift =
        (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) != 0;
    // Pressing Ctrl or Shift alone produces no text and must not open the popup.
    if (!c || (controlOrShift && event->text().isEmpty()))
        return;

    const QString prefix = textUnderCursor();
    if (prefix != c->completionPrefix()) {
        c->setCompletionPrefix(prefix);
        c->popup()->setCurrentIndex(c->completionModel()->index(0, 0));
    }
    c->complete(width() >= MinimumPopupWidth ? rect()
                                             : QRect(0, 0, MinimumPopupWidth, NarrowPopupHeight));
}

void AdvancedLineEdit::insertCompletion(QString completion)
{
    // A shared completer signals every edit connected to it; only the one it is currently attached
    // to may insert.
    if (!c || c->widget() != this)
        return;
    const QString t = text();
    const int p = cursorPosition();
    const int n = c->completionPrefix().size();
    const int m = completion.size();
    int e = p;
    while (e < t.size() && !isBlank(t.at(e)))
        ++e;
    setSelection(p, e - p);
    // A case-insensitive or substring match can be shorter than the prefix: then only the rest
    // of the word goes.
    insert(m > n ? completion.right(m - n) : QString());
}

void AdvancedLineEdit::focusInEvent(QFocusEvent *event)
{
    if (c)
        c->setWidget(this);
    QLineEdit::focusInEvent(event);
    Q_EMIT focusIn();
}

void AdvancedLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    Q_EMIT focusOut();
}

} // namespace KIV::Common::Widgets::Controls
