#include <controls/formatting/formattingtoolbutton.h>

#include "accessibility.h"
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

// What the image says, for tool tips and screen readers; Justify shows its name as its text.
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

// What each command does, for screen readers, which read it after the name.
constexpr const char *Descriptions[] = {
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Aligns the paragraph with the left margin"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Aligns the paragraph with the right margin"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Centers the paragraph between the margins"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Aligns the paragraph with both margins"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Sets the text in bold"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Removes the formatting of the text"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Sets the text in italics"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Draws a line over the text"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Draws a line through the text"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Lowers the text below the line"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Raises the text above the line"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Shows the text in the chosen color"),
    QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::FormattingToolButton",
                      "Draws a line under the text"),
};

// A checkable button is spoken as a toggle button (Qt speaks a checkable tool button as a check
// box); Clear, which is not checkable, as a plain button whose one action is Press.
class FormattingButtonAccessible : public Accessibility::ToggleButtonAccessible
{
public:
    using ToggleButtonAccessible::ToggleButtonAccessible;

    QAccessible::State state() const override
    {
        if (button()->isCheckable())
            return ToggleButtonAccessible::state();
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        if (button()->isCheckable())
            return ToggleButtonAccessible::actionNames();
        return {pressAction()};
    }

    void doAction(const QString &name) override
    {
        if (button()->isCheckable() || name == pressAction())
            ToggleButtonAccessible::doAction(name);
    }
};

QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new FormattingButtonAccessible(widget);
}

} // namespace

// Nothing to keep yet; the part leaves room for state without breaking the ABI.
class FormattingToolButtonPrivate
{};

FormattingToolButton::FormattingToolButton(Icon icon, const QSize &iconSize, QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<FormattingToolButtonPrivate>())
{
    // Before the first change that Qt reports to screen readers, which makes it look up and
    // keep the button's accessible interface.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    setCheckable(true);
    if (icon >= AlignLeft && icon <= Underline)
        setAccessibleDescription(tr(Descriptions[icon]));
    if (icon == Justify) {
        // The text it shows stays fixed; a screen reader speaks it in the user's language.
        setText(QStringLiteral("Justify"));
        setAccessibleName(tr("Justify"));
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
