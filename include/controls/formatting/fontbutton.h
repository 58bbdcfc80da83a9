#pragma once

#include <kivcommonwidgets_export.h>

#include <QPushButton>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class FontLabel;
class FontButtonPrivate;

/// A push button that opens the system font dialog (without its writing-system selector) for a
/// FontLabel and passes the chosen font to it. The host gives the button its text and attaches
/// the label with setLabel().
class KIVCOMMONWIDGETS_EXPORT FontButton : public QPushButton
{
    Q_OBJECT
public:
    /// A button without text and without a label; it opens nothing until setLabel().
    explicit FontButton(QWidget *parent = nullptr);
    ~FontButton() override;

    /// The label is not owned; once it is destroyed the button opens nothing until another is set.
    void setLabel(FontLabel &label);

public Q_SLOTS:
    /// Opens the font dialog on the label's font and passes the chosen font to the label;
    /// cancelling changes nothing.
    void selectFont();

private:
    const std::unique_ptr<FontButtonPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
