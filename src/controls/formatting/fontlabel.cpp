#include <controls/formatting/fontlabel.h>

#include <QLocale>
#include <QPalette>

namespace KIV::Common::Widgets::Controls {

FontLabel::FontLabel(QWidget *parent)
    : QLabel(parent)
{}

QFont FontLabel::font() const
{
    return storedFont;
}

QColor FontLabel::fontColor() const
{
    return storedColor;
}

void FontLabel::updateFont(const QFont &f)
{
    storedFont = f;
    fontChanged();
}

void FontLabel::updateFontColor(QColor color)
{
    storedColor = color;
    fontChanged();
}

void FontLabel::fontChanged()
{
    // Without a chosen colour the text keeps the style's colour rather than turning black.
    if (storedColor.isValid()) {
        QPalette labelPalette = palette();
        labelPalette.setBrush(QPalette::All, foregroundRole(), QBrush(storedColor));
        setPalette(labelPalette);
    }
    setFont(storedFont);
    setText(storedFont.family() + QLatin1String(", ") +
            QString::number(storedFont.pointSizeF(), 'g', QLocale::FloatingPointShortest));
    Q_EMIT textChanged();
}

} // namespace KIV::Common::Widgets::Controls
