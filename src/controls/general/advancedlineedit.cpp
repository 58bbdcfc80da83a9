#include <controls/general/advancedlineedit.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>

namespace KIV::Common::Widgets::Controls {

namespace {

// Narrow line edits still get a popup wide enough to read.
constexpr int MinimumPopupWidth = 150;
constexpr int NarrowPopupHeight = 25;

bool isBlank(QChar ch)
{
    return ch == QLatin1Char(' ');
}

} // namespace

class AdvancedLineEditPrivate
{
public:
    explicit AdvancedLineEditPrivate(AdvancedLineEdit *edit)
        : q(edit)
    {}

    void insertCompletion(const QString &completion);

    AdvancedLineEdit *const q;
    // Not owned; null again if the host deletes the completer.
    QPointer<QCompleter> wordCompleter;
};

AdvancedLineEdit::AdvancedLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , d(std::make_unique<AdvancedLineEditPrivate>(this))
{}

AdvancedLineEdit::AdvancedLineEdit(const QString &contents, QWidget *parent)
    : QLineEdit(contents, parent)
    , d(std::make_unique<AdvancedLineEditPrivate>(this))
{}

AdvancedLineEdit::~AdvancedLineEdit()
{
    // The host's completer may outlive the line edit; its activated() must not reach the part.
    if (d->wordCompleter)
        d->wordCompleter->disconnect(this);
}

void AdvancedLineEdit::setWordCompleter(QCompleter *completer)
{
    QPointer<QCompleter> &wordCompleter = d->wordCompleter;
    if (wordCompleter)
        wordCompleter->disconnect(this);
    wordCompleter = completer;
    if (!wordCompleter)
        return;
    wordCompleter->setWidget(this);
    connect(wordCompleter, QOverload<const QString &>::of(&QCompleter::activated), this,
            [this](const QString &completion) { d->insertCompletion(completion); });
}

QCompleter *AdvancedLineEdit::wordCompleter() const
{
    return d->wordCompleter;
}

QString AdvancedLineEdit::textUnderCursor()
{
    const QString shown = text();
    const int cursor = cursorPosition();
    int wordStart = cursor;
    while (wordStart > 0 && !isBlank(shown.at(wordStart - 1)))
        --wordStart;
    int wordEnd = cursor;
    while (wordEnd < shown.size() && !isBlank(shown.at(wordEnd)))
        ++wordEnd;
    return wordStart != wordEnd ? shown.mid(wordStart, wordEnd - wordStart) : QString();
}

void AdvancedLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QPointer<QCompleter> &wordCompleter = d->wordCompleter;
    QAbstractItemView *popup = wordCompleter ? wordCompleter->popup() : nullptr;
    if (popup && popup->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without an entry the user moved to, these only close the list: the completer
            // would insert its current entry, which in an unfiltered popup nobody chose.
            if (popup->selectionModel()->selectedIndexes().isEmpty()) {
                popup->hide();
                event->accept();
                return;
            }
            event->ignore();
            return;
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The completer's popup acts on these.
            event->ignore();
            return;
        default:
            break;
        }
    }

    const bool isShortcut =
        event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_E;
    if (!wordCompleter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    bool edited = false;
    if (!isShortcut) {
        const QString before = text();
        QLineEdit::keyPressEvent(event);
        // A host's slot may have dropped or replaced the completer meanwhile.
        if (!wordCompleter)
            return;
        popup = wordCompleter->popup();
        edited = text() != before;
    }

    const QString prefix = textUnderCursor();
    // Moving the cursor or pressing a modifier types nothing: an open list stays only while the
    // cursor stays in its word. A typed blank or an erased word ends it.
    if (!isShortcut && (!edited || prefix.isEmpty())) {
        if (prefix.isEmpty() || prefix != wordCompleter->completionPrefix())
            popup->hide();
        return;
    }
    // Nothing is chosen in a list that opens or shows another word until the user moves into it.
    const bool anotherWord = prefix != wordCompleter->completionPrefix();
    if (anotherWord)
        wordCompleter->setCompletionPrefix(prefix);
    if (anotherWord || !popup->isVisible())
        popup->selectionModel()->clear();
    wordCompleter->complete(
        width() >= MinimumPopupWidth ? rect() : QRect(0, 0, MinimumPopupWidth, NarrowPopupHeight));
}

void AdvancedLineEditPrivate::insertCompletion(const QString &completion)
{
    if (!wordCompleter || wordCompleter->widget() != q)
        return;
    const QString shown = q->text();
    const int cursor = q->cursorPosition();
    const int prefixLength = wordCompleter->completionPrefix().size();
    const int completionLength = completion.size();
    int wordEnd = cursor;
    while (wordEnd < shown.size() && !isBlank(shown.at(wordEnd)))
        ++wordEnd;
    q->setSelection(cursor, wordEnd - cursor);
    // A case-insensitive or substring match can be shorter than the prefix: then only the rest
    // of the word goes.
    q->insert(completionLength > prefixLength ? completion.right(completionLength - prefixLength)
                                              : QString());
}

void AdvancedLineEdit::focusInEvent(QFocusEvent *event)
{
    if (d->wordCompleter)
        d->wordCompleter->setWidget(this);
    QLineEdit::focusInEvent(event);
    Q_EMIT focusIn();
}

void AdvancedLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    Q_EMIT focusOut();
}

} // namespace KIV::Common::Widgets::Controls
