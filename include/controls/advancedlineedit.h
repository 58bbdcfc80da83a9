#pragma once

#include <kivcommonwidgets_export.h>

#include <QLineEdit>
#include <QPointer>

class QCompleter;

namespace KIV::Common::Widgets::Controls {

/// A line edit that completes the word under the cursor (words are separated by blanks) from a
/// host's QCompleter, showing the completer's popup after each key press and on Ctrl+E. Several
/// line edits may share one completer: it follows the one that has focus. The completer stays
/// the host's; set it with this class's setCompleter, not QLineEdit's.
class KIVCOMMONWIDGETS_EXPORT AdvancedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit AdvancedLineEdit(QWidget *parent = nullptr);
    explicit AdvancedLineEdit(const QString &contents, QWidget *parent = nullptr);

    void setCompleter(QCompleter *completer);
    QCompleter *completer() const;

signals:
    void focusIn();
    void focusOut();

protected:
    QString textUnderCursor();
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void insertCompletion(QString completion);

private:
    // Not owned; null again if the host deletes the completer.
    QPointer<QCompleter> c;
};

} // namespace KIV::Common::Widgets::Controls
