#pragma once

#include <kivcommonwidgets_export.h>

#include <QSize>
#include <QToolButton>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class FormattingToolButtonPrivate;

/// A tool button for one text formatting command, showing the library's image for it (or the
/// text "Justify"). Every kind but Clear is checkable; hosts connect to the inherited
/// toggled()/clicked() signals.
class KIVCOMMONWIDGETS_EXPORT FormattingToolButton : public QToolButton
{
    Q_OBJECT
public:
    /// The command the button stands for. A fixed underlying type keeps any value a caller passes
    /// well-defined; values outside the list give a button with neither icon nor text.
    enum Icon : int
    {
        AlignLeft = 0,
        AlignRight = 1,
        AlignCenter = 2,
        Justify = 3,
        Bold = 4,
        Clear = 5,
        Italic = 6,
        Overbar = 7,
        Strikethrough = 8,
        Subscript = 9,
        Superscript = 10,
        TextColor = 11,
        Underline = 12
    };

    /// A button for the command `icon`, showing its image at `iconSize`.
    FormattingToolButton(Icon icon, const QSize &iconSize, QWidget *parent = nullptr);
    /// A button for the command `icon` with 30 x 30 icons.
    explicit FormattingToolButton(Icon icon, QWidget *parent = nullptr);
    ~FormattingToolButton() override;

private:
    const std::unique_ptr<FormattingToolButtonPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
