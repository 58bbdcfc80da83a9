#include <richtext/richtexteditwidget.h>

#include "accessibility.h"
#include "qtversion.h"
#include "richtexthtmlwriter.h"

#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/formattingtoolbutton.h>
#include <kivcommonwidgets_constants.h>

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

namespace KIV::Common::Widgets {

using Controls::ColorToolButton;
using Controls::FormattingToolButton;

namespace {

// The list style box's entries in order; each entry's item data is its style, "Standard" being
// no list.
const struct
{
    QTextListFormat::Style style;
    const char *name;
} ListStyles[] = {
    {QTextListFormat::ListStyleUndefined, "Standard"},
    {QTextListFormat::ListDisc, "Bullet List (Disc)"},
    {QTextListFormat::ListCircle, "Bullet List (Circle)"},
    {QTextListFormat::ListSquare, "Bullet List (Square)"},
    {QTextListFormat::ListDecimal, "Ordered List (Decimal)"},
    {QTextListFormat::ListLowerAlpha, "Ordered List (Alpha lower)"},
    {QTextListFormat::ListUpperAlpha, "Ordered List (Alpha upper)"},
    {QTextListFormat::ListLowerRoman, "Ordered List (Roman lower)"},
    {QTextListFormat::ListUpperRoman, "Ordered List (Roman upper)"},
};

constexpr int DefaultPointSize = RichTextHtmlWriter::DefaultPointSize;

// Cursor moves through varied text meet the same few fonts again and again.
constexpr int MaxRememberedFonts = 256;

// The font of the compact HTML's body, so also of text that names no family or size of its own.
QFont defaultFont()
{
    QFont font(DefaultFontFamily);
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    font.setPointSize(DefaultPointSize);
    return font;
}

QTextCharFormat defaultCharFormat()
{
    QTextCharFormat format;
    format.setFont(defaultFont(), QTextCharFormat::FontPropertiesSpecifiedOnly);
    format.setForeground(QBrush(Qt::black));
    format.setProperty(QTextFormat::TextVerticalAlignment, int(QTextCharFormat::AlignNormal));
    format.setProperty(QTextFormat::FontStrikeOut, false);
    format.setProperty(QTextFormat::FontOverline, false);
    format.setProperty(QTextFormat::TextUnderlineStyle, int(QTextCharFormat::NoUnderline));
    format.setProperty(QTextFormat::FontItalic, false);
    format.setProperty(QTextFormat::FontWeight, int(QFont::Normal));
    return format;
}

QTextCharFormat formatWith(QTextFormat::Property property, const QVariant &value)
{
    QTextCharFormat format;
    format.setProperty(property, value);
    return format;
}

void setChecked(QAbstractButton *button, bool checked)
{
    if (button->isChecked() != checked)
        button->setChecked(checked);
}

void setCurrentIndex(QComboBox *box, int index)
{
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

// A tool of the formatting bar. The bar shows the tool itself; a menu, such as the menu of the
// bar's button for the tools that do not fit, shows the action as an entry (the bar's own
// actions for widgets, which menus cannot show, would leave that menu empty).
class ToolAction : public QWidgetAction
{
public:
    ToolAction(QWidget *tool, QToolBar *bar)
        : QWidgetAction(bar)
        , tool(tool)
    {}

protected:
    QWidget *createWidget(QWidget *parent) override
    {
        if (handedOut || qobject_cast<QMenu *>(parent) != nullptr)
            return nullptr;
        handedOut = true;
        tool->setParent(parent);
        return tool;
    }

private:
    QWidget *const tool;
    bool handedOut = false;
};

// The name a tool shows to screen readers, or its text.
QString toolName(const QWidget *tool)
{
    if (!tool->accessibleName().isEmpty())
        return tool->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(tool))
        return button->text();
    return QString();
}

// Calls `handle` with the events of the objects it watches; true from it takes the event.
class EventWatcher : public QObject
{
public:
    explicit EventWatcher(std::function<bool(QObject *, QEvent *)> handle)
        : handle(std::move(handle))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return handle(watched, event); }

private:
    const std::function<bool(QObject *, QEvent *)> handle;
};

bool isPlainKey(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

class RichTextEditWidgetPrivate
{
public:
    explicit RichTextEditWidgetPrivate(RichTextEditWidget *q);

    void applyCharFormat(const QTextCharFormat &format);
    void applyDefaultFormat();
    void setFamily(const QString &family);
    void setSize(const QString &text);
    void setAlignment(QAbstractButton *button);
    void setColor(QColor color);
    void setListStyle(int index);
    void followCharFormat(const QTextCharFormat &format);
    void followParagraph();
    int familyIndex(const QString &family);
    void showColor(const QColor &color);
    void addTool(QToolBar *toolBar, QAbstractButton *button);
    void addTool(QToolBar *toolBar, QComboBox *box);
    void nameTextArea();
    bool boxKey(QComboBox *box, QObject *watched, QKeyEvent *event);
    void leaveBox(QComboBox *box);
    void showFormatInBoxes();

    QTextEdit *textEdit;
    QFontComboBox *fontFamilyBox;
    QComboBox *fontSizeBox;
    FormattingToolButton *boldButton;
    FormattingToolButton *italicButton;
    FormattingToolButton *underlineButton;
    FormattingToolButton *overlineButton;
    FormattingToolButton *strikeOutButton;
    FormattingToolButton *subscriptButton;
    FormattingToolButton *superscriptButton;
    ColorToolButton *textColorButton;
    QAction *textColorAction = nullptr;
    FormattingToolButton *clearButton;
    FormattingToolButton *alignLeftButton;
    FormattingToolButton *alignCenterButton;
    FormattingToolButton *alignRightButton;
    FormattingToolButton *justifyButton;
    QComboBox *listStyleBox;
    RichTextEditWidget *const q;

    // Resolving a font and searching the family box are the costly parts of following the
    // cursor, so their results are kept.
    QHash<QFont, QString> resolvedFamilies;
    QHash<QString, int> familyIndexes;

    // The context of every connection to a child: the children outlive this part while the
    // widget's base destructor deletes them, and must not reach it then.
    QObject receiver;
};

RichTextEditWidgetPrivate::RichTextEditWidgetPrivate(RichTextEditWidget *q)
    : q(q)
{
    textEdit = new QTextEdit(q);
    // The document's default font is the text edit's: text without a size of its own is shown,
    // followed by the size box and written at the body's size, not at the application's.
    textEdit->setFont(defaultFont());

    fontFamilyBox = new QFontComboBox(q);
    fontFamilyBox->setMinimumSize(120, 25);

    fontSizeBox = new QComboBox(q);
    fontSizeBox->setMinimumSize(40, 25);
    fontSizeBox->setEditable(true);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (const int size : sizes)
        fontSizeBox->addItem(QString::number(size));
    fontSizeBox->setCurrentIndex(sizes.indexOf(DefaultPointSize));

    alignLeftButton = new FormattingToolButton(FormattingToolButton::AlignLeft, q);
    alignCenterButton = new FormattingToolButton(FormattingToolButton::AlignCenter, q);
    alignRightButton = new FormattingToolButton(FormattingToolButton::AlignRight, q);
    justifyButton = new FormattingToolButton(FormattingToolButton::Justify, q);
    boldButton = new FormattingToolButton(FormattingToolButton::Bold, q);
    italicButton = new FormattingToolButton(FormattingToolButton::Italic, q);
    underlineButton = new FormattingToolButton(FormattingToolButton::Underline, q);
    overlineButton = new FormattingToolButton(FormattingToolButton::Overbar, q);
    strikeOutButton = new FormattingToolButton(FormattingToolButton::Strikethrough, q);
    subscriptButton = new FormattingToolButton(FormattingToolButton::Subscript, q);
    superscriptButton = new FormattingToolButton(FormattingToolButton::Superscript, q);
    textColorButton = new ColorToolButton(ColorToolButton::TextColor, q);
    clearButton = new FormattingToolButton(FormattingToolButton::Clear, q);

    listStyleBox = new QComboBox(q);
    for (const auto &entry : ListStyles)
        listStyleBox->addItem(QString::fromLatin1(entry.name), int(entry.style));

    // The boxes show only their values; say what they choose, on screen and to screen readers.
    const std::pair<QComboBox *, QString> boxNames[] = {
        {fontFamilyBox, RichTextEditWidget::tr("Font Family")},
        {fontSizeBox, RichTextEditWidget::tr("Font Size")},
        {listStyleBox, RichTextEditWidget::tr("List Style")},
    };
    for (const auto &[box, name] : boxNames) {
        box->setAccessibleName(name);
        box->setToolTip(name);
    }

    auto *alignmentGroup = new QButtonGroup(q);
    alignmentGroup->addButton(alignLeftButton);
    alignmentGroup->addButton(alignCenterButton);
    alignmentGroup->addButton(alignRightButton);
    alignmentGroup->addButton(justifyButton);

    QObject::connect(textEdit, &QTextEdit::currentCharFormatChanged, &receiver,
                     [this](const QTextCharFormat &format) { followCharFormat(format); });
    QObject::connect(textEdit, &QTextEdit::cursorPositionChanged, &receiver,
                     [this]() { followParagraph(); });
    QObject::connect(fontFamilyBox, &QComboBox::textActivated, &receiver,
                     [this](const QString &family) {
                         setFamily(family);
                         leaveBox(fontFamilyBox);
                     });
    QObject::connect(fontSizeBox, &QComboBox::textActivated, &receiver,
                     [this](const QString &text) {
                         setSize(text);
                         leaveBox(fontSizeBox);
                     });
    // Enter and Escape in the family and size boxes end the choice there and hand the keys back
    // to the text: Enter with the box's value applied, Escape with the format shown again.
    for (QComboBox *box : {static_cast<QComboBox *>(fontFamilyBox), fontSizeBox}) {
        auto *keys = new EventWatcher([this, box](QObject *watched, QEvent *event) {
            return event->type() == QEvent::KeyPress &&
                   boxKey(box, watched, static_cast<QKeyEvent *>(event));
        });
        keys->setParent(&receiver);
        box->installEventFilter(keys);
        if (QLineEdit *edit = box->lineEdit())
            edit->installEventFilter(keys);
    }
    QObject::connect(alignmentGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
                     &receiver, [this](QAbstractButton *button) { setAlignment(button); });
    QObject::connect(boldButton, &QAbstractButton::clicked, &receiver, [this]() {
        applyCharFormat(formatWith(QTextFormat::FontWeight,
                                   int(boldButton->isChecked() ? QFont::Bold : QFont::Normal)));
    });
    QObject::connect(italicButton, &QAbstractButton::clicked, &receiver, [this]() {
        applyCharFormat(formatWith(QTextFormat::FontItalic, italicButton->isChecked()));
    });
    QObject::connect(underlineButton, &QAbstractButton::clicked, &receiver, [this]() {
        const QTextCharFormat::UnderlineStyle style = underlineButton->isChecked()
                                                          ? QTextCharFormat::SingleUnderline
                                                          : QTextCharFormat::NoUnderline;
        applyCharFormat(formatWith(QTextFormat::TextUnderlineStyle, int(style)));
    });
    QObject::connect(overlineButton, &QAbstractButton::clicked, &receiver, [this]() {
        applyCharFormat(formatWith(QTextFormat::FontOverline, overlineButton->isChecked()));
    });
    QObject::connect(strikeOutButton, &QAbstractButton::clicked, &receiver, [this]() {
        applyCharFormat(formatWith(QTextFormat::FontStrikeOut, strikeOutButton->isChecked()));
    });
    QObject::connect(subscriptButton, &QAbstractButton::clicked, &receiver, [this]() {
        const QTextCharFormat::VerticalAlignment alignment = subscriptButton->isChecked()
                                                                 ? QTextCharFormat::AlignSubScript
                                                                 : QTextCharFormat::AlignNormal;
        applyCharFormat(formatWith(QTextFormat::TextVerticalAlignment, int(alignment)));
    });
    QObject::connect(superscriptButton, &QAbstractButton::clicked, &receiver, [this]() {
        const QTextCharFormat::VerticalAlignment alignment = superscriptButton->isChecked()
                                                                 ? QTextCharFormat::AlignSuperScript
                                                                 : QTextCharFormat::AlignNormal;
        applyCharFormat(formatWith(QTextFormat::TextVerticalAlignment, int(alignment)));
    });
    QObject::connect(textColorButton, &ColorToolButton::colorPicked, &receiver,
                     [this](const QColor &color) { setColor(color); });
    QObject::connect(clearButton, &QAbstractButton::clicked, &receiver,
                     [this]() { applyDefaultFormat(); });
    QObject::connect(listStyleBox, QOverload<int>::of(&QComboBox::activated), &receiver,
                     [this](int index) { setListStyle(index); });
    // The family box rebuilds its list when the installed fonts change.
    QAbstractItemModel *families = fontFamilyBox->model();
    const auto forgetFamilies = [this]() { familyIndexes.clear(); };
    QObject::connect(families, &QAbstractItemModel::modelReset, &receiver, forgetFamilies);
    QObject::connect(families, &QAbstractItemModel::layoutChanged, &receiver, forgetFamilies);
    QObject::connect(families, &QAbstractItemModel::rowsInserted, &receiver, forgetFamilies);
    QObject::connect(families, &QAbstractItemModel::rowsRemoved, &receiver, forgetFamilies);

    auto *toolBar = new QToolBar(QStringLiteral("Default Actions"), q);
    // Its title stays fixed; a screen reader speaks it in the user's language.
    Accessibility::nameToolBar(toolBar, RichTextEditWidget::tr("Default Actions"));
    addTool(toolBar, fontFamilyBox);
    addTool(toolBar, fontSizeBox);
    toolBar->addSeparator();
    for (QAbstractButton *button : alignmentGroup->buttons())
        addTool(toolBar, button);
    toolBar->addSeparator();
    for (QAbstractButton *button : {boldButton, italicButton, underlineButton, overlineButton,
                                    strikeOutButton, subscriptButton, superscriptButton})
        addTool(toolBar, button);
    addTool(toolBar, textColorButton);
    toolBar->addSeparator();
    addTool(toolBar, listStyleBox);
    toolBar->addSeparator();
    addTool(toolBar, clearButton);
    // Qt's own button for the tools that do not fit shows only an arrow, and takes no focus,
    // which would keep those tools from the keyboard.
    if (auto *more = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"),
                                                       Qt::FindDirectChildrenOnly)) {
        more->setAccessibleName(RichTextEditWidget::tr("More Tools"));
        more->setToolTip(RichTextEditWidget::tr("More Tools"));
        more->setFocusPolicy(Qt::TabFocus);
    }

    // The bar is an item of the layout, not its menu bar, so that the editor is never narrower
    // than the first tool and the button for the others.
    // The editor is its text to the keyboard: setFocus() on it reaches the text.
    q->setFocusProxy(textEdit);
    // Screen readers name the text area after the editor; what that name comes from may change
    // with the editor's title and language, and is looked at again when the text takes the focus.
    auto *naming = new EventWatcher([this](QObject *watched, QEvent *event) {
        const QEvent::Type type = event->type();
        if ((watched == this->q && (type == QEvent::Show || type == QEvent::WindowTitleChange ||
                                    type == QEvent::LanguageChange)) ||
            (watched == textEdit && type == QEvent::FocusIn))
            nameTextArea();
        return false;
    });
    naming->setParent(&receiver);
    q->installEventFilter(naming);
    textEdit->installEventFilter(naming);
    nameTextArea();

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(textEdit);
    q->setLayout(layout);
    // The text takes Tab as text: it comes after the tools, so that Tab from before the editor
    // reaches each tool and then the text, and Shift+Tab from the text goes back through them.
    QWidget::setTabOrder(toolBar, textEdit);

    applyDefaultFormat();
}

// The text area's name: the editor's own accessible name, else the text of a label whose buddy
// the editor is, else the editor's window title, else "Rich text".
void RichTextEditWidgetPrivate::nameTextArea()
{
    QString name = q->accessibleName();
    if (name.isEmpty() && q->parentWidget()) {
        const auto labels =
            q->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QLabel *label : labels) {
            if (label->buddy() == q) {
                name = Accessibility::withoutMnemonic(Accessibility::plainText(label->text()));
                break;
            }
        }
    }
    if (name.isEmpty())
        name = q->windowTitle();
    if (name.isEmpty())
        name = RichTextEditWidget::tr("Rich text");
    if (textEdit->accessibleName() != name)
        textEdit->setAccessibleName(name);
}

bool RichTextEditWidgetPrivate::boxKey(QComboBox *box, QObject *watched, QKeyEvent *event)
{
    if (!isPlainKey(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The box takes the value as it does (which applies it), and the key ends there: not
        // at a dialog's default button.
        watched->event(event); // QObject's public entry to the box's own handling
        leaveBox(box);
        // Accepted, or Qt would pass the key on to the parents.
        event->accept();
        return true;
    case Qt::Key_Escape:
        showFormatInBoxes();
        textEdit->setFocus(Qt::OtherFocusReason);
        event->accept();
        return true;
    default:
        return false;
    }
}

// After a value was chosen in the box with the keys in it: the box shows the format now in force
// (what it was given may not be a size), and the keys go back to the text.
void RichTextEditWidgetPrivate::leaveBox(QComboBox *box)
{
    const bool keysInBox = box->hasFocus() || (box->lineEdit() && box->lineEdit()->hasFocus());
    if (!keysInBox)
        return;
    showFormatInBoxes();
    textEdit->setFocus(Qt::OtherFocusReason);
}

// The family and size boxes show the format at the cursor again, also over text typed into them.
void RichTextEditWidgetPrivate::showFormatInBoxes()
{
    followCharFormat(textEdit->currentCharFormat());
    for (QComboBox *box : {static_cast<QComboBox *>(fontFamilyBox), fontSizeBox}) {
        const int index = box->currentIndex();
        const QString shown = index >= 0 ? box->itemText(index) : QString();
        if (box->isEditable() && box->currentText() != shown)
            box->setEditText(shown);
    }
}

void RichTextEditWidgetPrivate::addTool(QToolBar *toolBar, QAbstractButton *button)
{
    auto *action = new ToolAction(button, toolBar);
    action->setText(toolName(button));
    action->setIcon(button->icon());
    if (auto *colorButton = qobject_cast<ColorToolButton *>(button)) {
        // Its palette, as the button's arrow opens it.
        action->setMenu(colorButton->menu());
        textColorAction = action;
    } else {
        action->setCheckable(button->isCheckable());
        action->setChecked(button->isChecked());
        QObject::connect(button, &QAbstractButton::toggled, action, &QAction::setChecked);
        QObject::connect(action, &QAction::triggered, &receiver, [button, action]() {
            button->click();
            // A checked button of an exclusive group stays checked.
            action->setChecked(button->isChecked());
        });
    }
    toolBar->addAction(action);
}

void RichTextEditWidgetPrivate::addTool(QToolBar *toolBar, QComboBox *box)
{
    auto *action = new ToolAction(box, toolBar);
    action->setText(toolName(box));
    // The box's items, picked as from its list.
    auto *menu = new QMenu(toolBar);
    auto *items = new QActionGroup(menu);
    QObject::connect(menu, &QMenu::aboutToShow, &receiver, [box, menu, items]() {
        menu->clear();
        for (int i = 0; i < box->count(); ++i) {
            QAction *item = menu->addAction(box->itemText(i));
            item->setCheckable(true);
            items->addAction(item);
            item->setChecked(i == box->currentIndex());
            QObject::connect(item, &QAction::triggered, box, [box, i]() {
                box->setCurrentIndex(i);
                QtVersion::emitComboActivated(box, i);
            });
        }
    });
    action->setMenu(menu);
    toolBar->addAction(action);
}

void RichTextEditWidgetPrivate::showColor(const QColor &color)
{
    textColorButton->setColor(color);
    if (textColorAction != nullptr)
        textColorAction->setIcon(textColorButton->icon());
}

void RichTextEditWidgetPrivate::applyCharFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = textEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    textEdit->mergeCurrentCharFormat(format);
}

void RichTextEditWidgetPrivate::applyDefaultFormat()
{
    applyCharFormat(defaultCharFormat());
    showColor(QColor(Qt::black));
}

void RichTextEditWidgetPrivate::setFamily(const QString &family)
{
    QTextCharFormat format;
    QtVersion::replaceFormatFontFamily(format, family);
    applyCharFormat(format);
}

void RichTextEditWidgetPrivate::setSize(const QString &text)
{
    const double size = text.toDouble();
    // A typed "inf" would reach the font engine as an infinite size.
    if (size > 0 && std::isfinite(size))
        applyCharFormat(formatWith(QTextFormat::FontPointSize, size));
}

void RichTextEditWidgetPrivate::setAlignment(QAbstractButton *button)
{
    if (button == alignLeftButton)
        textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (button == alignCenterButton)
        textEdit->setAlignment(Qt::AlignHCenter);
    else if (button == alignRightButton)
        textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (button == justifyButton)
        textEdit->setAlignment(Qt::AlignJustify);
}

void RichTextEditWidgetPrivate::setColor(QColor color)
{
    // "Clear" on the colour button means no colour of its own, which for text is the default
    // black; a transparent foreground would make the text invisible.
    if (color.alpha() == 0)
        color = QColor(Qt::black);
    applyCharFormat(formatWith(QTextFormat::ForegroundBrush, QBrush(color)));
    showColor(color);
}

void RichTextEditWidgetPrivate::setListStyle(int index)
{
    QTextCursor cursor = textEdit->textCursor();
    cursor.beginEditBlock();
    QTextBlockFormat blockFormat = cursor.blockFormat();
    const int style = listStyleBox->itemData(index).toInt();
    if (style != QTextListFormat::ListStyleUndefined) {
        QTextListFormat listFormat;
        if (const QTextList *list = cursor.currentList()) {
            listFormat = list->format();
        } else {
            listFormat.setIndent(blockFormat.indent() + 1);
            blockFormat.setIndent(0);
            cursor.setBlockFormat(blockFormat);
        }
        listFormat.setStyle(static_cast<QTextListFormat::Style>(style));
        cursor.createList(listFormat);
    } else {
        blockFormat.setObjectIndex(-1);
        blockFormat.setHeadingLevel(0);
        cursor.setBlockFormat(blockFormat);
        const QTextCharFormat normal = formatWith(QTextFormat::FontWeight, int(QFont::Normal));
        cursor.select(QTextCursor::LineUnderCursor);
        cursor.mergeCharFormat(normal);
        textEdit->mergeCurrentCharFormat(normal);
    }
    cursor.endEditBlock();
}

int RichTextEditWidgetPrivate::familyIndex(const QString &family)
{
    const auto known = familyIndexes.constFind(family);
    if (known != familyIndexes.constEnd())
        return *known;
    const int index = fontFamilyBox->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    familyIndexes.insert(family, index);
    return index;
}

void RichTextEditWidgetPrivate::followCharFormat(const QTextCharFormat &format)
{
    const QFont font = format.font();
    auto resolved = resolvedFamilies.constFind(font);
    if (resolved == resolvedFamilies.constEnd()) {
        if (resolvedFamilies.size() >= MaxRememberedFonts)
            resolvedFamilies.clear();
        resolved = resolvedFamilies.insert(font, QFontInfo(font).family());
    }
    setCurrentIndex(fontFamilyBox, familyIndex(*resolved));

    const QString size = QString::number(font.pointSize());
    const int sizeIndex = fontSizeBox->currentIndex();
    if (sizeIndex < 0 || fontSizeBox->itemText(sizeIndex) != size)
        fontSizeBox->setCurrentIndex(
            fontSizeBox->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive));

    setChecked(boldButton, font.weight() > QFont::Medium);
    setChecked(italicButton, font.style() != QFont::StyleNormal);
    setChecked(underlineButton, font.underline());

    const QColor color = format.foreground().color();
    if (textColorButton->color() != color)
        showColor(color);

    setChecked(overlineButton, format.boolProperty(QTextFormat::FontOverline));
    setChecked(strikeOutButton, format.boolProperty(QTextFormat::FontStrikeOut));
    const QTextCharFormat::VerticalAlignment verticalAlignment = format.verticalAlignment();
    setChecked(subscriptButton, verticalAlignment == QTextCharFormat::AlignSubScript);
    setChecked(superscriptButton, verticalAlignment == QTextCharFormat::AlignSuperScript);
}

void RichTextEditWidgetPrivate::followParagraph()
{
    const Qt::Alignment alignment = textEdit->alignment();
    if (alignment & Qt::AlignLeft)
        setChecked(alignLeftButton, true);
    else if (alignment & Qt::AlignHCenter)
        setChecked(alignCenterButton, true);
    else if (alignment & Qt::AlignRight)
        setChecked(alignRightButton, true);
    else if (alignment & Qt::AlignJustify)
        setChecked(justifyButton, true);

    int index = 0;
    if (const QTextList *list = textEdit->textCursor().currentList()) {
        // A list of a style the box does not offer shows no entry; "Standard" would be wrong.
        const QTextListFormat::Style style = list->format().style();
        index = -1;
        for (std::size_t i = 1; i < std::size(ListStyles); ++i) {
            if (ListStyles[i].style == style) {
                index = int(i);
                break;
            }
        }
    }
    setCurrentIndex(listStyleBox, index);
}

RichTextEditWidget::RichTextEditWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<RichTextEditWidgetPrivate>(this))
{}

RichTextEditWidget::~RichTextEditWidget() = default;

QString RichTextEditWidget::getHtmlText() const
{
    return RichTextHtmlWriter::write(*d->textEdit->document());
}

QString RichTextEditWidget::getPlainText() const
{
    return d->textEdit->toPlainText();
}

void RichTextEditWidget::setHtmlText(const QString &html)
{
    d->textEdit->setHtml(RichTextHtmlWriter::toQtHtml(html));
}

void RichTextEditWidget::setPlainText(const QString &text)
{
    d->textEdit->setPlainText(text);
}

} // namespace KIV::Common::Widgets
