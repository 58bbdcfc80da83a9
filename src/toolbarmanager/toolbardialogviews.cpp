/*
 * Lets entries be dragged between a tree and a list, paints item text with mnemonics and handles
 * the keys both views take themselves. A drag packs the source list, the entry's address and its
 * row into private mime data, which dialogEntry() accepts back only in the same process and for
 * the same dialog. The receiving view then asks its accepts callback, shows where the drop would
 * land and hands the entry to its dropped callback, leaving its own items alone. Without a dialog
 * pointer and accepts set, a view refuses drops, and dropped must be set wherever accepts is.
 */
#include "toolbardialogviews.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRandomGenerator>
#include <QStyle>

namespace KIV::Common::Widgets::ToolBarManager {

namespace {

// Writing, reading and mimeTypes() share this one name, so the views offer and look for the same
// format. Being static, the string is built once and the returned reference stays valid.
const QString &entryMimeType()
{
    static const QString type =
        QStringLiteral("application/x-kivcommonwidgets-toolbardialog-entry");
    return type;
}

// A random number drawn once in each process: with a dialog's address it tells that dialog
// from every other one, in this program or in any other (process ids repeat across machines
// and containers).
quint64 processKey()
{
    static const quint64 key = QRandomGenerator::system()->generate64();
    return key;
}

// The drag data's own layout, whichever Qt wrote it.
constexpr QDataStream::Version EntryStreamVersion = QDataStream::Qt_5_15;

// A picture of the dragged entry under the pointer, as the view shows it but faint, so that the
// drop indicator shows through.
void setDragPicture(QDrag *drag, QWidget *viewport, const QRect &rect)
{
    // An entry without a visible rectangle is dragged without this picture; the drag itself still
    // runs.
    if (!rect.isValid())
        return;
    const QPixmap entry = viewport->grab(rect);
    QPixmap picture(entry.size());
    // On a high-density screen the grabbed pixmap has more pixels than the rectangle: 200 by 20 at
    // ratio 2 gives 400 by 40. Without the same ratio here, the entry would fill only a quarter of
    // the picture.
    picture.setDevicePixelRatio(entry.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setOpacity(0.6);
    painter.drawPixmap(0, 0, entry);
    painter.end();
    drag->setPixmap(picture);
    // The picture keeps the place under the pointer where the entry was grabbed. If the pointer
    // has already left the entry when the drag starts, the top left corner is used instead.
    const QPoint pointer = viewport->mapFromGlobal(QCursor::pos()) - rect.topLeft();
    drag->setHotSpot(QRect(QPoint(0, 0), rect.size()).contains(pointer) ? pointer : QPoint(0, 0));
}

// Runs the drag of `data`, an entry shown at `rect` of `viewport`: copied from the actions tree,
// moved from the toolbar's list. The dialog makes the change when the entry is dropped; the
// views never change themselves after a drag.
void execEntryDrag(QWidget *source, QWidget *viewport, QMimeData *data, const QRect &rect,
                   Qt::DropAction action)
{
    auto *drag = new QDrag(source); // deleted by Qt after the drag
    drag->setMimeData(data);
    setDragPicture(drag, viewport, rect);
    // Only one action is offered, and takes() and taken() check for it through possibleActions().
    // exec() returns when the drag is over; its result is not needed, as the change is made in the
    // drop handler's callback.
    drag->exec(action, action);
}

// How an entry is dragged: copied from the actions tree, moved from the toolbar's list.
Qt::DropAction dropActionOf(const DraggedEntry &entry)
{
    return entry.list == DraggedEntry::List::Actions ? Qt::CopyAction : Qt::MoveAction;
}

// The width of the line that shows where a drop lands.
constexpr int IndicatorWidth = 2;

} // namespace

QMimeData *dialogEntryMimeData(const QObject *dialog, const DraggedEntry &entry)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(EntryStreamVersion);
    // The order and the integer widths must match the reads in dialogEntry(). Fixed-width types
    // keep the layout independent of the size of a pointer or an enum.
    stream << processKey() << quint64(quintptr(dialog)) << qint32(entry.list)
           << quint64(entry.entry) << qint32(entry.row);
    auto *data = new QMimeData; // owned by the caller, in the end by the drag
    data->setData(entryMimeType(), bytes);
    return data;
}

std::optional<DraggedEntry> dialogEntry(const QMimeData *data, const QObject *dialog)
{
    if (data == nullptr || dialog == nullptr || !data->hasFormat(entryMimeType()))
        return std::nullopt;
    QDataStream stream(data->data(entryMimeType()));
    stream.setVersion(EntryStreamVersion);
    quint64 process = 0;
    quint64 owner = 0;
    qint32 list = 0;
    quint64 entry = 0;
    qint32 row = -1;
    stream >> process >> owner >> list >> entry >> row;
    // Data that ends too early leaves a status other than Ok, so half-read values go no further.
    if (stream.status() != QDataStream::Ok || process != processKey() ||
        owner != quint64(quintptr(dialog)))
        return std::nullopt;
    // Checked as a number before the cast, so that the result names one of the two lists the
    // callers tell apart.
    if (list != qint32(DraggedEntry::List::Actions) && list != qint32(DraggedEntry::List::ToolBar))
        return std::nullopt;
    // The entry's address is passed on as a number and is not dereferenced here.
    return DraggedEntry{DraggedEntry::List(list), quintptr(entry), row};
}

// The ++i in the condition steps over an ampersand, and the character after it is appended
// whatever it is, even a second ampersand. "&Save && Close&" becomes "Save & Close".
QString withoutMnemonics(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        // An ampersand marks the next character; "&&" is one ampersand; a last one is nothing.
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        plain.append(text.at(i));
    }
    return plain;
}

namespace {

// The flag travels with the alignment: the base initStyleOption() fills displayAlignment from the
// item's alignment role. It is not an alignment itself, so paint() masks it out before working out
// the visual alignment.
bool showsMnemonic(const QStyleOptionViewItem &option)
{
    return (int(option.displayAlignment) & Qt::TextShowMnemonic) != 0;
}

} // namespace

void MnemonicTextDelegate::initStyleOption(QStyleOptionViewItem *option,
                                           const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Sizes and the text area follow what is drawn.
    if (showsMnemonic(*option))
        option->text = withoutMnemonics(option->text);
}

void MnemonicTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // Entries without the flag are left wholly to the style, which draws an ampersand in their
    // text as it stands.
    if (!showsMnemonic(item) || item.text.isEmpty()) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        return;
    }

    // The style draws the entry without its text, which is drawn here where the style would
    // put it, with the mnemonic handled as in a menu.
    const QString plain = item.text;
    // Asked for while the text is still set, because the style may size and place the area by it.
    // Clearing the text first could give the wrong rectangle.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // Common Qt styles leave this margin on both sides of item text. With a metric of 2 the area
    // shrinks by 3 pixels left and right, which keeps the text in line with entries the style
    // draws.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group =
        (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPalette::ColorRole role =
        (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // In a right-to-left layout this swaps left and right, which drawText() would not do for the
    // alignment by itself.
    const int alignment = int(QStyle::visualAlignment(
        item.direction,
        item.displayAlignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    const QFontMetrics metrics(item.font);

    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, role));
    // The width is measured without the marking ampersands, since they take no room, but the raw
    // text is drawn so that drawText() can underline or hide the mnemonic. Text that is too long
    // is elided from the plain form and loses its underline; cutting the raw text could part an
    // ampersand from its character.
    if (metrics.horizontalAdvance(plain) <= area.width()) {
        const int mnemonic = style->styleHint(QStyle::SH_UnderlineShortcut, &item, widget)
                                 ? Qt::TextShowMnemonic
                                 : Qt::TextHideMnemonic;
        painter->drawText(area, alignment | Qt::TextSingleLine | mnemonic,
                          index.data(Qt::DisplayRole).toString());
    } else {
        painter->drawText(area, alignment | Qt::TextSingleLine,
                          metrics.elidedText(plain, item.textElideMode, area.width()));
    }
    painter->restore();
}

ActionsTreeWidget::ActionsTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    viewport()->setAcceptDrops(true);
    // The drop handlers below show where a drop lands.
    setDropIndicatorShown(false);
}

QStringList ActionsTreeWidget::mimeTypes() const
{
    return QStringList(entryMimeType());
}

QMimeData *ActionsTreeWidget::mimeData(QtVersion::WidgetItems<QTreeWidgetItem> items) const
{
    // A null result means no drag, and startDrag() relies on that. Tree entries have no row in the
    // toolbar's list, so -1 is stored for it.
    if (items.isEmpty() || !isDraggable || !isDraggable(items.first()))
        return nullptr;
    return dialogEntryMimeData(dialog, {DraggedEntry::List::Actions, quintptr(items.first()), -1});
}

void ActionsTreeWidget::startDrag(Qt::DropActions)
{
    QTreeWidgetItem *entry = currentItem();
    if (entry == nullptr)
        return;
    if (QMimeData *data = mimeData({entry}))
        execEntryDrag(this, viewport(), data, visualItemRect(entry), Qt::CopyAction);
}

// Only entries of the toolbar's list are taken, so a tree entry dropped back on the tree is
// refused. The tests run from left to right: accepts is called only when it is set and the data
// was readable.
bool ActionsTreeWidget::takes(const QDropEvent *event) const
{
    const std::optional<DraggedEntry> entry = dialogEntry(event->mimeData(), dialog);
    return entry && entry->list == DraggedEntry::List::ToolBar &&
           (event->possibleActions() & Qt::MoveAction) && accepts && accepts(*entry);
}

void ActionsTreeWidget::setDropTarget(bool on)
{
    if (dropTarget == on)
        return;
    dropTarget = on;
    viewport()->update();
}

void ActionsTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // An enter event is also a move event, so one check answers both. An enter that is not
    // accepted would keep the later moves from coming.
    dragMoveEvent(event);
}

void ActionsTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (!takes(event)) {
        setDropTarget(false);
        event->ignore();
        return;
    }
    // The base handlers are not called, so the view's state is set here and has to be put back on
    // leave and on drop.
    setState(DraggingState);
    setDropTarget(true);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ActionsTreeWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropTarget(false);
    setState(NoState);
    event->accept();
}

void ActionsTreeWidget::dropEvent(QDropEvent *event)
{
    // Cleared before the check, so that a refused drop leaves no frame or dragging state behind
    // either.
    setDropTarget(false);
    setState(NoState);
    if (!takes(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // takes() has just read the same data successfully, so the optional holds a value here.
    dropped(*dialogEntry(event->mimeData(), dialog));
}

void ActionsTreeWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
        if (isPlainKey(event)) {
            // Taken here, or the dialog would close on its default button.
            event->accept();
            Q_EMIT addRequested();
            return;
        }
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void ActionsTreeWidget::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (!dropTarget)
        return;
    // A toolbar entry held over the tree: the whole tree takes it.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), IndicatorWidth));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 pixels wide and centred on the rectangle's edge; moving the edge in by 1 keeps
    // the whole line inside the viewport.
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

ToolBarActionsList::ToolBarActionsList(QWidget *parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

// Returns the gap a drop falls into, from 0 to count(), not the row of an entry. With rows 20
// pixels high, row 3 starts at y 60: y 65 gives 3 and y 72 gives 4, while the empty area gives
// count(). A dragged entry of this same list is still in place and is counted.
int ToolBarActionsList::dropRow(const QPoint &position) const
{
    QListWidgetItem *entry = itemAt(position);
    if (entry == nullptr)
        return count();
    const QRect rect = visualItemRect(entry);
    const int entryRow = row(entry);
    return position.y() < rect.top() + rect.height() / 2 ? entryRow : entryRow + 1;
}

QStringList ToolBarActionsList::mimeTypes() const
{
    return QStringList(entryMimeType());
}

QMimeData *ToolBarActionsList::mimeData(QtVersion::WidgetItems<QListWidgetItem> items) const
{
    // row() is negative for an item that is not in this list, and such an item has no position to
    // send.
    if (items.isEmpty() || items.first() == nullptr || row(items.first()) < 0)
        return nullptr;
    return dialogEntryMimeData(
        dialog, {DraggedEntry::List::ToolBar, quintptr(items.first()), row(items.first())});
}

void ToolBarActionsList::startDrag(Qt::DropActions)
{
    // The list must not take the entry out itself after a move: the dialog does.
    QListWidgetItem *entry = currentItem();
    if (entry == nullptr)
        return;
    if (QMimeData *data = mimeData({entry}))
        execEntryDrag(this, viewport(), data, visualItemRect(entry), Qt::MoveAction);
}

// Both sources are welcome here, each with its own action: an entry from the tree needs a copy on
// offer, one of this list needs a move. An empty result means the drop is refused.
std::optional<DraggedEntry> ToolBarActionsList::taken(const QDropEvent *event) const
{
    std::optional<DraggedEntry> entry = dialogEntry(event->mimeData(), dialog);
    if (!entry || !accepts || !accepts(*entry))
        return std::nullopt;
    if (!(event->possibleActions() & dropActionOf(*entry)))
        return std::nullopt;
    return entry;
}

// The row is a gap as dropRow() counts it, and -1 means no line. Move events come in quick
// succession, so the viewport is repainted only when the gap changes.
void ToolBarActionsList::setIndicatorRow(int row)
{
    if (indicatorRow == row)
        return;
    indicatorRow = row;
    viewport()->update();
}

void ToolBarActionsList::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void ToolBarActionsList::dragMoveEvent(QDragMoveEvent *event)
{
    const std::optional<DraggedEntry> entry = taken(event);
    if (!entry) {
        setIndicatorRow(-1);
        event->ignore();
        return;
    }
    const QPoint position = QtVersion::dropPosition(event);
    setState(DraggingState);
    setIndicatorRow(dropRow(position));
    event->setDropAction(dropActionOf(*entry));
    event->accept();
    // Scrolling near the edges is started here because the base handler is not called. With a
    // margin of 16 and a viewport 200 high, y 10 and y 190 start it and y 100 does not.
    const int margin = autoScrollMargin();
    if (hasAutoScroll() && (position.y() < margin || position.y() > viewport()->height() - margin))
        startAutoScroll();
}

void ToolBarActionsList::dragLeaveEvent(QDragLeaveEvent *event)
{
    stopAutoScroll();
    setIndicatorRow(-1);
    setState(NoState);
    event->accept();
}

void ToolBarActionsList::dropEvent(QDropEvent *event)
{
    stopAutoScroll();
    setIndicatorRow(-1);
    setState(NoState);
    const std::optional<DraggedEntry> entry = taken(event);
    if (!entry) {
        event->ignore();
        return;
    }
    event->setDropAction(dropActionOf(*entry));
    event->accept();
    // The gap is worked out before the callback runs, so it refers to the list as the user saw it.
    dropped(*entry, dropRow(QtVersion::dropPosition(event)));
}

void ToolBarActionsList::keyPressEvent(QKeyEvent *event)
{
    // Keys of the numeric keypad carry KeypadModifier, which is dropped so that they work like the
    // main ones.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        event->accept();
        Q_EMIT removeRequested();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        modifiers == Qt::ControlModifier) {
        event->accept();
        // The argument is the step in rows: -1 for up, 1 for down. The list does not move the
        // entry itself.
        Q_EMIT moveRequested(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ToolBarActionsList::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (indicatorRow < 0)
        return;
    // The line lies on the top edge of the entry the drop would go before. After the last entry it
    // lies just below it: bottom() is the last pixel inside, so an entry at y 40 and 20 high has
    // bottom 59 and the line is at 60. In an empty list it stays at 0.
    int y = 0;
    if (indicatorRow < count())
        y = visualItemRect(item(indicatorRow)).top();
    else if (count() > 0)
        y = visualItemRect(item(count() - 1)).bottom() + 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), IndicatorWidth));
    painter.drawLine(0, y, viewport()->width(), y);
}

// Enter on the numeric keypad counts as plain although it carries KeypadModifier; Shift, Ctrl, Alt
// or Meta make a key not plain.
bool isPlainKey(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace KIV::Common::Widgets::ToolBarManager
