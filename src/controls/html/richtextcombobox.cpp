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

// The combo box as Qt speaks any combo box, its list and, when editable, its line edit as
// children, but with the plain text of what it shows: its items' HTML would otherwise be read
// out as markup. Its list's entries read the plain texts that speakPlainText() keeps in the
// model.
class RichTextComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit RichTextComboBoxAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::ComboBox)
    {}

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        // A screen reader comes to the entries through here; a model set since the last paint
        // gets its plain texts first.
        HtmlDelegate::speakPlainText(combo()->model());
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QLineEdit *edit = combo()->isEditable() ? combo()->lineEdit() : nullptr;
        if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Value:
            return value();
        case QAccessible::Name: {
            const QString own = Accessibility::plainText(QAccessibleWidget::text(kind));
#ifdef Q_OS_UNIX
            // As Qt names its combo boxes where a label names them through a relation: after
            // what they show.
            const QString shown = value();
            return shown.isEmpty() ? own : shown;
#else
            return own;
#endif
        }
        case QAccessible::Description:
        case QAccessible::Help:
            return Accessibility::plainText(QAccessibleWidget::text(kind));
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override
    {
        return {showMenuAction(), pressAction()};
    }

    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override
    {
        return {};
    }

private:
    QComboBox *combo() const
    {
        return static_cast<QComboBox *>(widget());
    }

    QString value() const
    {
        if (combo()->isEditable())
            return combo()->lineEdit()->text();
        return Accessibility::plainTextOfHtml(combo()->currentText());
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
