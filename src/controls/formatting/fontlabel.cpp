/*
 * Presents a font by its own sample: the label writes the font's family and size in that font and
 * in the chosen colour. Both setters store their value and run refresh(), which reapplies
 * everything and emits textChanged() even when the value is the same.
 */
#include <controls/formatting/fontlabel.h>

#include <QLocale>
#include <QPalette>

namespace KIV::Common::Widgets::Controls {

class FontLabelPrivate
{
public:
    explicit FontLabelPrivate(FontLabel *label)
        : q(label)
    {}

    void refresh();

    FontLabel *const q;
    QFont font;
    QColor color;
};

void FontLabelPrivate::refresh()
{
    // Without a chosen colour the text keeps the style's colour rather than turning black.
    if (color.isValid()) {
        QPalette labelPalette = q->palette();
        // All colour groups are set, so the colour also holds while the label is disabled or its
        // window inactive.
        labelPalette.setBrush(QPalette::All, q->foregroundRole(), QBrush(color));
        q->setPalette(labelPalette);
    }
    q->setFont(font);
    // The size takes the fewest digits that read back exactly: 12.0 gives "12" and 10.5 gives
    // "10.5".
    q->setText(font.family() + QLatin1String(", ") +
               QString::number(font.pointSizeF(), 'g', QLocale::FloatingPointShortest));
    Q_EMIT q->textChanged();
}

FontLabel::FontLabel(QWidget *parent)
    : QLabel(parent)
    , d(std::make_unique<FontLabelPrivate>(this))
{}

FontLabel::~FontLabel() = default;

QFont FontLabel::selectedFont() const
{
    return d->font;
}

QColor FontLabel::fontColor() const
{
    return d->color;
}

void FontLabel::updateFont(const QFont &f)
{
    d->font = f;
    d->refresh();
}

void FontLabel::updateFontColor(QColor color)
{
    d->color = color;
    d->refresh();
}

} // namespace KIV::Common::Widgets::Controls
