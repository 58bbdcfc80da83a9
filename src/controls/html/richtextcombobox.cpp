#include <controls/html/richtextcombobox.h>

#include <controls/html/htmldelegate.h>

#include "accessibility.h"
#include "textlayoutdpi.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextOption>

namespace KIV::Common::Widgets::Controls {

namespace {

// The combo box as the library speaks its combo boxes, but with the plain text of what it shows:
// its items' HTML would otherwise be read out as markup. Its list's entries read the plain texts
// that speakPlainText() keeps in the model.
class RichTextComboBoxAccessible : public Accessibility::ComboBoxAccessible
{
public:
    using ComboBoxAccessible::ComboBoxAccessible;

    QAccessibleInterface *child(int index) const override
    {
        // A screen reader comes to the entries through here; a model set since the last paint
        // gets its plain texts first.
        HtmlDelegate::speakPlainText(comboBox()->model());
        return ComboBoxAccessible::child(index);
    }

protected:
    QString value() const override
    {
        if (comboBox()->isEditable())
            return ComboBoxAccessible::value();
        return Accessibility::plainTextOfHtml(comboBox()->currentText());
    }
};

QAccessibleInterface *makeAccessible(QWidget *widget)
{
    return new RichTextComboBoxAccessible(widget);
}

} // namespace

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
{
    Accessibility::registerClass(staticMetaObject, makeAccessible);
    // The combo box owns its items: every way they come or change (addItem(), setItemText(),
    // the model itself) goes through the model, which speakPlainText() watches.
    HtmlDelegate::speakPlainText(model());
}

RichTextComboBox::~RichTextComboBox() = default;

void RichTextComboBox::paintEvent(QPaintEvent *)
{
    // A host's setModel() goes unannounced, but a model shown is painted.
    HtmlDelegate::speakPlainText(model());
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
