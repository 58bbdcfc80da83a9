#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QFont>
#include <QLabel>

namespace KIV::Common::Widgets::Controls {

class FontButton;
class FontColorButton;

/// Shows a chosen font as "Family, size", drawn in that font and a chosen colour, and keeps both
/// for the host to read back. Attach it to a FontButton and a FontColorButton, or feed it through
/// updateFont() and updateFontColor(); textChanged() follows every change.
class KIVCOMMONWIDGETS_EXPORT FontLabel : public QLabel
{
    Q_OBJECT
public:
    /// An empty label; it shows a font once one is set.
    explicit FontLabel(QWidget *parent = nullptr);

    /// The stored font (hides QWidget::font(), which follows it after every refresh).
    QFont font() const;
    /// The stored colour; invalid until one is set.
    QColor fontColor() const;

public Q_SLOTS:
    /// Stores `f` and shows it.
    void updateFont(const QFont &f);
    /// Stores `color` and draws the text in it.
    void updateFontColor(QColor color);

Q_SIGNALS:
    /// The shown font or colour changed.
    void textChanged();

private:
    friend class FontButton;
    friend class FontColorButton;

    void fontChanged();

    QFont storedFont;
    QColor storedColor;
};

} // namespace KIV::Common::Widgets::Controls
