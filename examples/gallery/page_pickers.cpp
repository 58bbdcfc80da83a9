// "Pickers": every line, brush, arrow, border and alignment picker, the HTML delegates, and a
// drawing that follows what is picked.

#include "gallerypage.h"

#include <controls/html/htmldelegate.h>
#include <controls/html/richtextcombobox.h>
#include <controls/html/richtextcomboboxdelegate.h>
#include <controls/pickers/alignmentcombobox.h>
#include <controls/pickers/arrowstylecombobox.h>
#include <controls/pickers/borderstylecombobox.h>
#include <controls/pickers/brushstylecombobox.h>
#include <controls/pickers/linestylecombobox.h>
#include <controls/pickers/lineweightcombobox.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>

#include <cmath>

using namespace KIV::Common::Widgets;
using namespace KIV::Common::Widgets::Controls;

namespace {

// Plain pointers that own nothing; the widgets belong to their group box. The struct is copied
// freely, and every copy refers to the same widgets. Fill in all six before copying, because a
// copy taken earlier would keep its null pointers and the readers do not check.
struct Pickers
{
    LineStyleComboBox *lineStyle = nullptr;
    LineWeightComboBox *lineWeight = nullptr;
    ArrowStyleComboBox *arrow = nullptr;
    BrushStyleComboBox *brush = nullptr;
    BorderStyleComboBox *borders = nullptr;
    AlignmentComboBox *alignment = nullptr;
};

// Draws a line, a rectangle and a text with the picked properties.
class SampleDrawing : public QWidget
{
public:
    SampleDrawing(const Pickers &pickers, QWidget *parent)
        : QWidget(parent)
        , pickers(pickers)
    {
        // The lowest item, the text frame, starts at 250 and is 100 high, so it ends at 350 and
        // fits within the minimum height.
        setMinimumSize(360, 380);
        // Qt fills the widget with the palette's Window colour before paintEvent() runs, so the
        // drawing starts on white without clearing anything itself.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    // Reads the pickers afresh on each paint and stores nothing, so a call to update() is enough
    // to show a new choice.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int w = width();

        // The line, with its arrow head at the right end.
        const double weight = pickers.lineWeight->lineWeight();
        const QPointF start(30, 50);
        const QPointF tip(w - 30, 50);
        QPen pen(QColor(30, 60, 140), weight);
        pen.setStyle(pickers.lineStyle->lineStyle());
        // The default square cap would run past both ends by half the line's width and stick out
        // beyond the arrow tip.
        pen.setCapStyle(Qt::FlatCap);
        const ArrowStyle arrow = pickers.arrow->arrowStyle();
        // The head grows with the line: weight 3 gives 10 + 3 * 3 = 19.
        const double head = 10 + 3 * weight;
        // 0.866 is the height of an equilateral triangle with side 1. For a head of 19 the base
        // lies about 16.5 left of the tip and the corners 9.5 above and below it, so all three
        // sides are 19 long.
        const QPointF base(tip.x() - head * 0.866, tip.y());
        const QPointF upper(base.x(), tip.y() - head / 2);
        const QPointF lower(base.x(), tip.y() + head / 2);
        painter.setPen(pen);
        // A hollow head has no fill to cover the line, so the line stops at the base instead of
        // showing inside the triangle.
        painter.drawLine(start, arrow == HollowArrow ? base : tip);
        // With the "no line" style the head is left out too, rather than floating alone.
        if (arrow != NoArrow && pickers.lineStyle->lineStyle() != Qt::NoPen) {
            // A new pen, so the head is solid even when the line is dashed. It is half as heavy
            // but at least 1: weight 3 gives 1.5, and weight 1 gives 1 rather than 0.5.
            QPen headPen(pen.color(), qMax(1.0, weight / 2));
            headPen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(headPen);
            if (arrow == LineArrow) {
                painter.drawLine(upper, tip);
                painter.drawLine(lower, tip);
            } else {
                // A default QBrush paints nothing, which leaves the hollow arrow as an outline.
                painter.setBrush(arrow == FilledArrow ? QBrush(pen.color()) : QBrush());
                painter.drawPolygon(QPolygonF({upper, tip, lower}));
            }
        }

        // The rectangle: picked brush inside, picked borders around.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRect box(30, 100, w - 60, 120);
        painter.fillRect(box, QBrush(QColor(190, 80, 40), pickers.brush->brushStyle()));
        painter.setPen(QPen(QColor(220, 220, 220), 1, Qt::DashLine));
        // A filled arrow leaves its solid brush set on the painter. Without this reset, drawRect()
        // would paint over the pattern just filled in, and the text frame below would be filled as
        // well.
        painter.setBrush(Qt::NoBrush);
        // The faint dashed outline keeps the rectangle visible when no border is picked; the black
        // borders are drawn over it.
        painter.drawRect(box);
        const QFlags<Borders> borders = pickers.borders->borderStyle();
        painter.setPen(QPen(Qt::black, 3));
        // The sides are separate flags, so each is tested alone and any combination can be drawn.
        if (borders & LeftBorder)
            painter.drawLine(box.topLeft(), box.bottomLeft());
        if (borders & RightBorder)
            painter.drawLine(box.topRight(), box.bottomRight());
        if (borders & TopBorder)
            painter.drawLine(box.topLeft(), box.topRight());
        if (borders & BottomBorder)
            painter.drawLine(box.bottomLeft(), box.bottomRight());

        // The text, aligned as picked inside a frame.
        const QRect textBox(30, 250, w - 60, 100);
        painter.setPen(QPen(QColor(200, 200, 200)));
        painter.drawRect(textBox);
        painter.setPen(Qt::black);
        // The text keeps 6 pixels away from the frame. drawText() takes alignment and wrapping as
        // one int, hence the cast.
        painter.drawText(textBox.adjusted(6, 6, -6, -6),
                         int(pickers.alignment->alignment()) | Qt::TextWordWrap,
                         QStringLiteral("The quick brown fox jumps over the lazy dog."));
    }

private:
    Pickers pickers;
};

QString describe(const Pickers &p)
{
    // Indexed by the value of Qt::PenStyle, from NoPen at 0 to DashDotDotLine at 5. Anything
    // beyond, such as a custom dash pattern, is shown as "other".
    static const char *const penNames[] = {"no line", "solid",    "dash",
                                           "dot",     "dash dot", "dash dot dot"};
    // Indexed by the value of ArrowStyle, so the names must stay in the order of that enumeration.
    static const char *const arrowNames[] = {"no arrow", "line arrow", "hollow arrow",
                                             "filled arrow"};
    QStringList sides;
    const QFlags<Borders> borders = p.borders->borderStyle();
    for (const auto &[flag, name] : {std::pair<Borders, const char *>{LeftBorder, "left"},
                                     {RightBorder, "right"},
                                     {TopBorder, "top"},
                                     {BottomBorder, "bottom"}})
        if (borders & flag)
            sides << QString::fromLatin1(name);
    const int pen = p.lineStyle->lineStyle();
    const int arrow = p.arrow->arrowStyle();
    // With the page's starting values the text includes "dash", "3 pt", "Brush style 14" for the
    // diagonal cross pattern and "Alignment 0x84", which is AlignHCenter (0x4) plus AlignVCenter
    // (0x80).
    return QStringLiteral("Line: ") +
           QString::fromLatin1(pen >= 0 && pen <= 5 ? penNames[pen] : "other") +
           QStringLiteral(", ") + QString::number(double(p.lineWeight->lineWeight())) +
           QStringLiteral(" pt, ") +
           QString::fromLatin1(arrow >= 0 && arrow <= 3 ? arrowNames[arrow] : "other") +
           QStringLiteral("\nBrush style ") + QString::number(int(p.brush->brushStyle())) +
           QStringLiteral(", borders: ") +
           (sides.isEmpty() ? QStringLiteral("none") : sides.join(QStringLiteral(", "))) +
           QStringLiteral("\nAlignment 0x") + QString::number(int(p.alignment->alignment()), 16);
}

QWidget *createPickersPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QHBoxLayout(page);

    auto *controls = new QVBoxLayout;
    auto *pickerBox = new QGroupBox(QStringLiteral("Pickers"), page);
    auto *form = new QFormLayout(pickerBox);
    Pickers pickers;
    pickers.lineStyle = new LineStyleComboBox(pickerBox);
    pickers.lineWeight = new LineWeightComboBox(pickerBox);
    pickers.arrow = new ArrowStyleComboBox(pickerBox);
    pickers.brush = new BrushStyleComboBox(pickerBox);
    pickers.borders = new BorderStyleComboBox(pickerBox);
    pickers.alignment = new AlignmentComboBox(pickerBox);
    // The starting values are set before any signal is connected. The drawing reads them on its
    // first paint, and the summary gets them from the describe() call that creates it.
    pickers.lineStyle->setLineStyle(Qt::DashLine);
    pickers.lineWeight->setLineWeight(3);
    pickers.arrow->setArrowStyle(FilledArrow);
    pickers.brush->setBrushStyle(Qt::DiagCrossPattern);
    pickers.borders->setBorderStyle(AllBorders);
    pickers.alignment->setAlignment(Qt::AlignCenter);
    form->addRow(QStringLiteral("Line style:"), pickers.lineStyle);
    form->addRow(QStringLiteral("Line weight:"), pickers.lineWeight);
    form->addRow(QStringLiteral("Arrow:"), pickers.arrow);
    form->addRow(QStringLiteral("Brush:"), pickers.brush);
    form->addRow(QStringLiteral("Borders:"), pickers.borders);
    form->addRow(QStringLiteral("Alignment:"), pickers.alignment);
    controls->addWidget(pickerBox);

    auto *htmlBox = new QGroupBox(QStringLiteral("HTML delegates"), page);
    auto *htmlForm = new QFormLayout(htmlBox);
    auto *richCombo = new RichTextComboBox(htmlBox);
    richCombo->setItemDelegate(new RichTextComboBoxDelegate(richCombo));
    const QStringList texts{QStringLiteral("<b>Bold</b> and plain"),
                            QStringLiteral("<i>Italic</i> words"),
                            QStringLiteral("<span style=\"color:#b00000\">Red</span> part"),
                            QStringLiteral("x<sup>2</sup> + y<sub>i</sub>")};
    richCombo->addItems(texts);
    htmlForm->addRow(QStringLiteral("RichTextComboBox:"), richCombo);
    auto *list = new QListWidget(htmlBox);
    // An item view does not take ownership of its delegate, so the list is also given as the
    // parent that deletes it.
    list->setItemDelegate(new HtmlDelegate(list));
    list->addItems(texts);
    // The items are HTML: screen readers get the plain text the delegate shows.
    HtmlDelegate::speakPlainText(list->model());
    list->setCurrentRow(0);
    list->setMaximumHeight(110);
    // An item view takes no name from its label: the host names it.
    list->setAccessibleName(QStringLiteral("HtmlDelegate"));
    htmlForm->addRow(QStringLiteral("HtmlDelegate:"), list);
    auto *disabled = new QListWidget(htmlBox);
    disabled->setItemDelegate(new HtmlDelegate(disabled));
    disabled->addItems(texts.mid(0, 2));
    // Each list has a model of its own, so the call is repeated here, again after the items are
    // in.
    HtmlDelegate::speakPlainText(disabled->model());
    disabled->setEnabled(false);
    disabled->setAccessibleName(QStringLiteral("HtmlDelegate, disabled"));
    disabled->setMaximumHeight(60);
    htmlForm->addRow(QStringLiteral("Disabled:"), disabled);
    controls->addWidget(htmlBox);
    controls->addStretch(1);
    layout->addLayout(controls);

    auto *right = new QVBoxLayout;
    // Copies the struct, so this must come after all six pickers have been created.
    auto *drawing = new SampleDrawing(pickers, page);
    auto *summary = new QLabel(describe(pickers), page);
    right->addWidget(drawing, 1);
    right->addWidget(summary);
    layout->addLayout(right, 1);

    // Captures by value because the local struct is gone once this function returns. The slot
    // ignores the signal's argument and reads every picker again, so one slot serves all six.
    const auto follow = [drawing, summary, pickers]() {
        drawing->update();
        summary->setText(describe(pickers));
    };
    // Each picker says when its value changed.
    QObject::connect(pickers.lineStyle, &LineStyleComboBox::lineStyleChanged, drawing, follow);
    // Using the drawing as the context object ends the connection when the drawing is destroyed,
    // so the slot cannot run on a deleted widget.
    QObject::connect(pickers.lineWeight, &LineWeightComboBox::lineWeightChanged, drawing, follow);
    QObject::connect(pickers.arrow, &ArrowStyleComboBox::arrowStyleChanged, drawing, follow);
    QObject::connect(pickers.brush, &BrushStyleComboBox::brushStyleChanged, drawing, follow);
    QObject::connect(pickers.borders, &BorderStyleComboBox::borderStyleChanged, drawing, follow);
    QObject::connect(pickers.alignment, &AlignmentComboBox::alignmentChanged, drawing, follow);
    return page;
}

} // namespace

GALLERY_PAGE("Pickers", createPickersPage);
