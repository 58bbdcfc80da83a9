/*
 * Draws the combo's current text as HTML in its closed state, laid out afresh on each paint and
 * placed from the widget's top left corner.
 */
#include <controls/richtextcombobox.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextOption>

namespace KIV::Common::Widgets::Controls {

RichTextComboBox::RichTextComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void RichTextComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Draws the frame and arrow but no label, so the plain text does not appear under the
    // formatted one.
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    QTextDocument document;
    document.setDefaultTextOption(QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
    document.setHtml(currentText());
    document.documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
}

} // namespace KIV::Common::Widgets::Controls
