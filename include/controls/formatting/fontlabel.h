#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QFont>
#include <QLabel>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class FontLabelPrivate;

/// Shows a chosen font as "Family, size", drawn in that font and a chosen colour, and keeps both
/// for the host to read back with selectedFont() and fontColor(). Attach it to a FontButton and a
/// FontColorButton, or feed it through updateFont() and updateFontColor(); textChanged() follows
/// every change.
class KIVCOMMONWIDGETS_EXPORT FontLabel : public QLabel
{
    Q_OBJECT
public:
    /// An empty label; it shows a font once one is set.
    explicit FontLabel(QWidget *parent = nullptr);
    ~FontLabel() override;

    /// The stored font; QWidget::font() follows it after every refresh.
    QFont selectedFont() const;
    /// The stored colour; invalid until one is set.
    QColor fontColor() const;

    /// Version 1's name of selectedFont(), which hid QWidget::font(); removed in version 3.
    [[deprecated("use selectedFont()")]] QFont font() const { return selectedFont(); }

public Q_SLOTS:
    /// Stores `f` and shows it.
    void updateFont(const QFont &f);
    /// Stores `color` and draws the text in it.
    void updateFontColor(QColor color);

Q_SIGNALS:
    /// The shown font or colour changed.
    void textChanged();

private:
    const std::unique_ptr<FontLabelPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
