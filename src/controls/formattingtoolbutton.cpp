/*
 * Builds a tool button for one formatting command, taking its picture from the Qt resources by
 * enum value; the shorter constructor delegates with a 30 by 30 icon size.
 */
#include <controls/formattingtoolbutton.h>

#include <QIcon>
#include <QPixmap>

namespace KIV::Common::Widgets::Controls {

namespace {

// Indexed by FormattingToolButton::Icon; Justify shows text instead of an image.
constexpr const char *ImagePaths[] = {
    ":/formatting/align-left",    ":/formatting/align-right",
    ":/formatting/align-center",  nullptr,
    ":/formatting/bold",          ":/formatting/clear",
    ":/formatting/italic",        ":/formatting/overbar",
    ":/formatting/strikethrough", ":/formatting/subscript",
    ":/formatting/superscript",   ":/formatting/text-color",
    ":/formatting/underline",
};

} // namespace

FormattingToolButton::FormattingToolButton(Icon icon, const QSize &iconSize, QWidget *parent)
    : QToolButton(parent)
{
    setCheckable(true);
    if (icon == Justify) {
        setText(QStringLiteral("Justify"));
    } else if (icon >= AlignLeft && icon <= Underline) {
        // The enum value is the index itself, so the table must keep the enum's order, null slot
        // included; a value outside the range leaves the button without picture or text.
        setIcon(QIcon(QPixmap(QString::fromLatin1(ImagePaths[icon]))));
        if (icon == Clear)
            setCheckable(false);
    }
    setIconSize(iconSize);
}

FormattingToolButton::FormattingToolButton(Icon icon, QWidget *parent)
    : FormattingToolButton(icon, QSize(30, 30), parent)
{}

} // namespace KIV::Common::Widgets::Controls
