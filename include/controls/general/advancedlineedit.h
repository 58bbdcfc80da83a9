#pragma once

#include <kivcommonwidgets_export.h>

#include <QLineEdit>

#include <memory>

class QCompleter;

namespace KIV::Common::Widgets::Controls {

class AdvancedLineEditPrivate;

/// A line edit that completes the word under the cursor (words are separated by blanks) from a
/// host's QCompleter, showing the completer's popup while a word is typed and on Ctrl+E. Nothing
/// in the popup is chosen until the user moves into it, so Enter alone keeps the typed text.
/// Several line edits may share one completer: it follows the one that has focus. The completer
/// stays the host's; set it with setWordCompleter(). QLineEdit::setCompleter() would complete
/// the whole text instead.
class KIVCOMMONWIDGETS_EXPORT AdvancedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    /// An empty line edit without a completer.
    explicit AdvancedLineEdit(QWidget *parent = nullptr);
    /// A line edit showing `contents`, without a completer.
    explicit AdvancedLineEdit(const QString &contents, QWidget *parent = nullptr);
    ~AdvancedLineEdit() override;

    /// Completes words from `completer`, which stays the host's and may be shared; null stops
    /// completing.
    void setWordCompleter(QCompleter *completer);
    /// The completer set with setWordCompleter(), or null (also after the host deleted it).
    QCompleter *wordCompleter() const;

    /// Version 1's name of setWordCompleter(), which hid QLineEdit::setCompleter(); removed in
    /// version 3.
    [[deprecated("use setWordCompleter()")]] void setCompleter(QCompleter *completer)
    {
        setWordCompleter(completer);
    }
    /// Version 1's name of wordCompleter(), which hid QLineEdit::completer(); removed in
    /// version 3.
    [[deprecated("use wordCompleter()")]] QCompleter *completer() const { return wordCompleter(); }

Q_SIGNALS:
    /// The line edit got the keyboard focus.
    void focusIn();
    /// The line edit lost the keyboard focus.
    void focusOut();

protected:
    /// The blank-free word around the cursor, or an empty string between blanks.
    QString textUnderCursor();
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const std::unique_ptr<AdvancedLineEditPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
