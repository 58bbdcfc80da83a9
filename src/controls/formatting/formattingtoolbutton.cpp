#include <controls/formatting/formattingtoolbutton.h>

#include "controls/bundleicons.h"
#include "logging.h"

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

// What the image says, for tool tips and screen readers; Justify's own text says it already.
constexpr const char *ImageNames[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Align Left"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Align Right"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Align Center"),
    nullptr,
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Bold"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Clear Formatting"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Italic"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Overline"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Strikethrough"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Subscript"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Superscript"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Text Color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton", "Underline"),
};

} // namespace

// Nothing to keep yet; the part leaves room for state without breaking the ABI.
class FormattingToolButtonPrivate
{};

FormattingToolButton::FormattingToolButton(Icon icon, const QSize &iconSize, QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<FormattingToolButtonPrivate>())
{
    setCheckable(true);
    if (icon == Justify) {
        setText(QStringLiteral("Justify"));
    } else if (icon >= AlignLeft && icon <= Underline) {
        setIcon(BundleIcons::icon(QString::fromLatin1(ImagePaths[icon])));
        const QString name = tr(ImageNames[icon]);
        setAccessibleName(name);
        setToolTip(name);
        if (icon == Clear)
            setCheckable(false);
    } else {
        qCWarning(lcCommonWidgets,
                  "FormattingToolButton: unknown icon kind %d; the button shows no image",
                  int(icon));
    }
    setIconSize(iconSize);
}

FormattingToolButton::FormattingToolButton(Icon icon, QWidget *parent)
    : FormattingToolButton(icon, QSize(30, 30), parent)
{}

FormattingToolButton::~FormattingToolButton() = default;

} // namespace KIV::Common::Widgets::Controls
