#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace Gallery {

/// The gallery's --accessibility-probe: tells an accessibility audit which node of the
/// accessible tree is which of the library's widgets. It reads commands from standard input,
/// one a line, in whatever event loop runs (a modal dialog's included), and answers each on
/// standard output with one line of JSON:
///
///   controls   {"controls": [{"class", "qtClass", "objectName", "kind", "root", "path",
///                 "visible", "delegate"?, "column"?}, ...]}
///
/// "path" holds the child indices that lead from the application's accessible interface (with
/// "root" "application") or from a shown popup's (with "root" "popup") down to the widget's, as
/// the AT-SPI bridge publishes them. "kind" is "control" for a widget of a library class,
/// "part" for a Qt widget that a library widget is built of, and "view" for an item view that
/// shows its items through one of the library's delegates. The probe only names nodes: what
/// a screen reader is told about them, the audit reads through AT-SPI itself.
class AccessibilityProbe : public QObject
{
    Q_OBJECT
public:
    explicit AccessibilityProbe(QObject *parent = nullptr);

private:
    void readCommands();
    QByteArray answer(const QByteArray &command) const;

    QSocketNotifier *notifier = nullptr;
    QByteArray pending;
};

} // namespace Gallery
