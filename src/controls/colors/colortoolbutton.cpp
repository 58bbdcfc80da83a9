#include <controls/colors/colortoolbutton.h>

#include "accessibility.h"
#include "coloraccessible.h"
#include "colortransfer.h"
#include "controls/bundleicons.h"
#include "controls/samplepainting.h"
#include "logging.h"
#include "recentcolors.h"
#include "standardpalette.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace KIV::Common::Widgets::Controls {

namespace {

constexpr int ImageWidth = 28;
constexpr int ImageHeight = 20;
constexpr int SwatchSize = 20;

// The bar fills the inside of the framed box that each image carries at its left edge. The name
// says what the image shows, for tool tips and screen readers.
struct ColorImage
{
    const char *path;
    int barLeft;
    const char *name;
};

constexpr ColorImage ColorImages[] = {
    {":/formatting/fill-color", 2,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Fill Color")},
    {":/formatting/line-color", 4,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Line Color")},
    {":/formatting/text-color", 3,
     QT_TRANSLATE_NOOP("KIV::Common::Widgets::Controls::ColorToolButton", "Text Color")},
};

bool isKnownIcon(ColorToolButton::Icon icon)
{
    return icon >= ColorToolButton::FillColor && icon <= ColorToolButton::TextColor;
}

// Alt+Down and F4 open the palette, as they open a combo box's list: Space is the main part's
// click, and Down alone moves the focus on as on any button.
class PaletteKeys : public QObject
{
public:
    explicit PaletteKeys(QToolButton *button)
        : QObject(button)
        , button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != button || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool opens = (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                           (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
        if (!opens || button->menu() == nullptr)
            return false;
        button->showMenu();
        return true;
    }

private:
    QToolButton *button;
};

// A push button that offers its main part's click and its palette, each once (Qt offers a split
// tool button's menu twice and no press), and opens the palette without waiting for it to close.
QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new ColorButtonAccessible(
        widget, ColorButtonAccessible::Press::Click,
        {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::Key_F4)});
}

} // namespace

class ColorToolButtonPrivate
{
public:
    ColorToolButtonPrivate(ColorToolButton *q, ColorToolButton::Icon iconType)
        : q(q)
        , iconType(iconType)
    {}

    QMenu *createColorMenu(const QColor &initial);
    QIcon createColorToolButtonIcon(const QColor &color) const;
    void showColor();
    // Takes `picked` as the user's: colorChanged() when it differs, colorPicked() always.
    void pick(const QColor &picked);

    ColorToolButton *const q;
    QColor color;
    const ColorToolButton::Icon iconType;
};

QMenu *ColorToolButtonPrivate::createColorMenu(const QColor &initial)
{
    color = initial;
    auto *menu = new QMenu(q);
    const auto picked = [this](const QColor &c) { pick(c); };
    addPaletteActions(menu, q, ColorToolButton::staticMetaObject.className(), picked, initial,
                      [this](const QColor &c) { return swatchIcon(c, SwatchSize, q); });
    menu->addSeparator();
    auto *custom = new QAction(ColorToolButton::tr("Custom Color"), q);
    // The dialog runs from the event loop once the entry has fired, so that a screen reader
    // firing the entry gets its answer before the dialog opens.
    QObject::connect(custom, &QAction::triggered, q, &ColorToolButton::customColorTriggered,
                     Qt::QueuedConnection);
    menu->addAction(custom);
    auto *clear = new QAction(ColorToolButton::tr("Clear"), q);
    QObject::connect(clear, &QAction::triggered, q, &ColorToolButton::clearColorTriggered);
    menu->addSeparator();
    menu->addAction(clear);
    RecentColors::addRow(menu, q, picked, ColorToolButton::staticMetaObject.className(), SwatchSize,
                         false);
    return menu;
}

QIcon ColorToolButtonPrivate::createColorToolButtonIcon(const QColor &color) const
{
    if (!isKnownIcon(iconType)) {
        QPixmap empty(ImageWidth, ImageHeight);
        empty.fill(Qt::transparent);
        return QIcon(empty);
    }
    const ColorImage &image = ColorImages[iconType];
    const QRect bar(image.barLeft, 1, 5, 18);
    // Painted over the picture as each screen's pixels are made, so that the bar is as sharp as
    // the picture. A fully transparent colour ("Clear") leaves the box empty; a translucent one
    // shows the checkerboard through.
    return BundleIcons::icon(QString::fromLatin1(image.path), [bar, color](QPainter *painter) {
        if (color.isValid() && color.alpha() > 0 && color.alpha() < 255)
            SamplePainting::drawCheckerboard(painter, bar, 3);
        painter->fillRect(bar, color);
    });
}

void ColorToolButtonPrivate::showColor()
{
    q->setIcon(createColorToolButtonIcon(color));
    if (QMenu *palette = q->menu())
        markPaletteColor(palette, q, color);
}

void ColorToolButtonPrivate::pick(const QColor &picked)
{
    q->setColor(picked);
    Q_EMIT q->colorPicked(picked);
}

ColorToolButton::ColorToolButton(QWidget *parent)
    : ColorToolButton(TextColor, QSize(30, 30), parent)
{}

ColorToolButton::ColorToolButton(Icon icon, QWidget *parent)
    : ColorToolButton(icon, QSize(30, 30), parent)
{}

ColorToolButton::ColorToolButton(Icon icon, const QSize &iconSize, QWidget *parent)
    : QToolButton(parent)
    , d(std::make_unique<ColorToolButtonPrivate>(this, icon))
{
    // Before the first change that Qt reports to screen readers, which makes it look up and
    // keep the button's accessible interface.
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    // Named after what its image shows, where no label names it.
    const QString name = isKnownIcon(icon) ? tr(ColorImages[icon].name) : tr("Color");
    new ColorSpeech(this, staticMetaObject.className(), name, [this] { return d->color; });
    if (!isKnownIcon(icon))
        qCWarning(lcCommonWidgets,
                  "ColorToolButton: unknown icon kind %d; the button shows no picture", int(icon));
    setPopupMode(QToolButton::MenuButtonPopup);
    setMenu(d->createColorMenu(QColor(Qt::black)));
    d->showColor();
    setIconSize(iconSize);
    setAutoFillBackground(true);
    connect(this, &QToolButton::clicked, this, &ColorToolButton::toolButtonTriggered);
    new PaletteKeys(this);
    setToolTip(name);
    // A dropped or pasted colour is a pick, as one from the menu is.
    new ColorTransfer(this, {staticMetaObject.className(), [this] { return d->color; },
                             [](const QColor &) { return true; },
                             [this](const QColor &picked) { d->pick(picked); }});
}

ColorToolButton::~ColorToolButton() = default;

void ColorToolButton::setColor(const QColor &color)
{
    // The button already shows this colour: an editor following its cursor sets it at every
    // move.
    if (color == d->color)
        return;
    d->color = color;
    d->showColor();
    ColorSpeech::of(this)->announceColor();
    Q_EMIT colorChanged(color);
}

QColor ColorToolButton::color() const
{
    return d->color;
}

void ColorToolButton::toolButtonTriggered()
{
    Q_EMIT colorPicked(d->color);
}

void ColorToolButton::customColorTriggered()
{
    if (const std::optional<QColor> picked = RecentColors::chooseInDialog(this, d->color, false))
        d->pick(*picked);
}

void ColorToolButton::clearColorTriggered()
{
    d->pick(QColor(Qt::transparent));
}

} // namespace KIV::Common::Widgets::Controls
