#include <controls/html/richtextcombobox.h>

#include "textlayoutdpi.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextOption>

namespace KIV::Common::Widgets::Controls {

class RichTextComboBoxPrivate
{
public:
    // The current text laid out, kept while text, default font and resolution stay the same:
    // parsing and laying out the HTML costs far more than drawing it.
    std::unique_ptr<QTextDocument> document;
    QString text;
    QFont font;
    int layoutDpiTimes64 = 0;
};

RichTextComboBox::RichTextComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<RichTextComboBoxPrivate>())
{}

RichTextComboBox::~RichTextComboBox() = default;

void RichTextComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    const QString text = currentText();
    const QFont font = QGuiApplication::font();
    const int layoutDpiTimes64 = TextLayoutDpi::times64();
    if (!d->document || text != d->text || font != d->font ||
        layoutDpiTimes64 != d->layoutDpiTimes64) {
        d->text = text;
        d->font = font;
        d->layoutDpiTimes64 = layoutDpiTimes64;
        // A fresh document takes the application's font as it is now.
        d->document = std::make_unique<QTextDocument>();
        d->document->setDefaultTextOption(QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
        d->document->setHtml(text);
    }
    d->document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
}

} // namespace KIV::Common::Widgets::Controls
