// "Formatting": the colour, font and formatting controls, each wired to a sample so that picking
// a colour, font or format shows at once. Colours can be dragged from one colour control onto
// another, copied and pasted; the palette menus list the colours chosen lately.

#include "gallerypage.h"

#include <controls/colors/colorbutton.h>
#include <controls/colors/colorcombobox.h>
#include <controls/colors/colorpushbutton.h>
#include <controls/colors/colorrowmenu.h>
#include <controls/colors/colortoolbutton.h>
#include <controls/formatting/fontbutton.h>
#include <controls/formatting/fontcolorbutton.h>
#include <controls/formatting/fontlabel.h>
#include <controls/formatting/formattingtoolbutton.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace KIV::Common::Widgets::Controls;

namespace {

// Each colour control writes one of the colour members and then calls updateSample(). That method
// rebuilds the whole sample from the members, the format buttons and the font label, so a new
// control needs only a member, a connection and a use in updateSample().
class FormattingPage : public QWidget
{
public:
    explicit FormattingPage(QWidget *parent);

private:
    void addColorControls(QFormLayout *form);
    void addFormattingButtons(QVBoxLayout *column);
    void addFontControls(QFormLayout *form);
    QWidget *createRowList();
    void report(const QString &what, const QString &signal, const QColor &color);
    void updateSample();

    // The label and the page behind it stay null until the constructor builds the preview, after
    // the controls. updateSample() dereferences both without a check.
    QLabel *sample = nullptr;
    QWidget *page = nullptr;
    // Shows the latest event as text. It is created last, so the slots that write to it must not
    // run while the constructor is still adding controls.
    QLabel *lastSignal = nullptr;
    FontLabel *fontLabel = nullptr;
    // Holds all format buttons, Clear included, in the order they were created. Each carries its
    // kind as the dynamic property "kind", which updateSample() and the alignment rule read back.
    QList<FormattingToolButton *> formatButtons;

    // These defaults feed both sides: addColorControls() hands each one to its control, and
    // updateSample() paints with it, so control and sample agree from the start.
    QColor textColor = Qt::black;
    QColor fillColor = Qt::white;
    QColor lineColor = Qt::black;
    QColor pageColor = Qt::lightGray;
    QColor accentColor = Qt::darkBlue;
    QColor markerColor = Qt::red;
};

// A colour as the style sheets of the sample take it.
QString styleSheetColor(const QColor &color)
{
    // Covers every colour with zero alpha, whatever its red, green and blue.
    if (color.alpha() == 0)
        return QStringLiteral("transparent");
    // An opaque colour needs no alpha part, so the short #rrggbb form is enough.
    if (color.alpha() == 255)
        return color.name();
    // Alpha runs from 0 to 255 but is written here as a percentage. Alpha 128 gives 128 * 100 /
    // 255 = 50.2, rounded to 50, so half-transparent red becomes "rgba(255, 0, 0, 50%)". The
    // percent sign after %4 is literal text.
    return QStringLiteral("rgba(%1, %2, %3, %4%)")
        .arg(QString::number(color.red()), QString::number(color.green()),
             QString::number(color.blue()), QString::number(qRound(color.alpha() * 100 / 255.0)));
}

// The controls are built first and the preview second, so the slots connected by the add functions
// refer to widgets that do not exist yet. This works because those functions set initial values
// before they connect. updateSample() must stay at the end, once fontLabel, sample and page are
// all set.
FormattingPage::FormattingPage(QWidget *parent)
    : QWidget(parent)
{
    // The host decides whether the palette menus offer the colours chosen lately.
    ColorRowMenu::setRecentColorsShown(true);
    auto *layout = new QHBoxLayout(this);

    auto *controls = new QVBoxLayout;
    auto *colors = new QGroupBox(QStringLiteral("Colours"), this);
    auto *colorForm = new QFormLayout(colors);
    auto *hint = new QLabel(QStringLiteral("Drag a colour from one control onto another, or copy "
                                           "and paste it (Ctrl+C, Ctrl+V or the context menu). "
                                           "Colours from the colour dialog, a drop or a paste "
                                           "show under \"Recent\" in the menus."),
                            colors);
    hint->setWordWrap(true);
    colorForm->addRow(hint);
    addColorControls(colorForm);
    controls->addWidget(colors);

    auto *formatting = new QGroupBox(QStringLiteral("Formatting tool buttons"), this);
    auto *formattingColumn = new QVBoxLayout(formatting);
    addFormattingButtons(formattingColumn);
    controls->addWidget(formatting);

    auto *fonts = new QGroupBox(QStringLiteral("Font"), this);
    auto *fontForm = new QFormLayout(fonts);
    addFontControls(fontForm);
    controls->addWidget(fonts);
    // The stretch takes the spare height, so the group boxes keep to the top of the column.
    controls->addStretch(1);
    layout->addLayout(controls);

    auto *preview = new QVBoxLayout;
    page = new QWidget(this);
    // updateSample() selects this name in its style sheet. With the name in the selector the
    // background applies to this widget alone and is not passed on to the label inside it.
    page->setObjectName(QStringLiteral("samplePage"));
    auto *pageLayout = new QVBoxLayout(page);
    // The margin leaves a band of the page colour visible around the sample, which has a fill of
    // its own.
    pageLayout->setContentsMargins(24, 24, 24, 24);
    sample = new QLabel(page);
    // Must match the QLabel#sample selector in updateSample(), or the text, fill and line colours
    // have no effect.
    sample->setObjectName(QStringLiteral("sample"));
    sample->setWordWrap(true);
    sample->setMinimumSize(360, 160);
    pageLayout->addWidget(sample);
    preview->addWidget(page, 1);

    auto *rows = new QGroupBox(QStringLiteral("Color Rows menu (pick a row, then a colour)"), this);
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->addWidget(createRowList());
    preview->addWidget(rows, 1);

    lastSignal = new QLabel(QStringLiteral("Pick a colour, a font or a format."), this);
    preview->addWidget(lastSignal);
    layout->addLayout(preview, 1);

    // No signal has reached the page yet, so this first call gives the sample its text and
    // colours.
    updateSample();
}

void FormattingPage::addColorControls(QFormLayout *form)
{
    const struct
    {
        ColorToolButton::Icon icon;
        const char *label;
        // A pointer to member lets one loop serve three colours: the same code reads the initial
        // value and later writes the picked one.
        QColor FormattingPage::*target;
    } toolButtons[] = {
        {ColorToolButton::TextColor, "Text colour", &FormattingPage::textColor},
        {ColorToolButton::FillColor, "Fill colour", &FormattingPage::fillColor},
        {ColorToolButton::LineColor, "Line colour", &FormattingPage::lineColor},
    };
    for (const auto &entry : toolButtons) {
        auto *button = new ColorToolButton(entry.icon, this);
        // Set before connecting, so nothing emitted here can reach report() while lastSignal is
        // still null.
        button->setColor(this->*entry.target);
        const QString label = QString::fromLatin1(entry.label);
        // The slot runs long after the local table is gone, so the member pointer and the label
        // are copied into it rather than the entry.
        const auto target = entry.target;
        // A click on the main part applies its colour again: a pick, not a change.
        connect(button, &ColorToolButton::colorPicked, this,
                [this, label, target](const QColor &color) {
                    this->*target = color;
                    report(label, QStringLiteral("colorPicked"), color);
                    updateSample();
                });
        form->addRow(label + QStringLiteral(" (ColorToolButton)"), button);
    }

    auto *pushButton = new ColorPushButton(this);
    // The page may be translucent: "Custom Color" offers an alpha channel.
    pushButton->setAlphaEnabled(true);
    // As with the tool buttons, the colour goes in before the connection is made. The same order
    // holds for the two controls below.
    pushButton->setColor(pageColor);
    connect(pushButton, &ColorPushButton::colorChanged, this, [this](const QColor &color) {
        // The member is stored first because updateSample() takes no argument and reads the colour
        // from there.
        pageColor = color;
        report(QStringLiteral("Page colour"), QStringLiteral("colorChanged"), pageColor);
        updateSample();
    });
    form->addRow(QStringLiteral("Page colour with alpha (ColorPushButton)"), pushButton);

    auto *combo = new ColorComboBox(this);
    combo->setColor(accentColor);
    connect(combo, &ColorComboBox::colorChanged, this, [this](const QColor &color) {
        accentColor = color;
        report(QStringLiteral("Heading colour"), QStringLiteral("colorChanged"), accentColor);
        updateSample();
    });
    form->addRow(QStringLiteral("Heading colour (ColorComboBox)"), combo);

    auto *colorButton = new ColorButton(this);
    colorButton->setColor(markerColor);
    connect(colorButton, &ColorButton::colorChanged, this, [this](const QColor &color) {
        markerColor = color;
        report(QStringLiteral("Marker colour"), QStringLiteral("colorChanged"), markerColor);
        updateSample();
    });
    form->addRow(QStringLiteral("Marker colour (ColorButton)"), colorButton);
}

void FormattingPage::addFormattingButtons(QVBoxLayout *column)
{
    // Each inner list becomes one row of buttons. A kind added here must also fit the array in
    // updateSample(), which is indexed by kind.
    const QList<QList<FormattingToolButton::Icon>> rows = {
        {FormattingToolButton::Bold, FormattingToolButton::Italic, FormattingToolButton::Underline,
         FormattingToolButton::Strikethrough, FormattingToolButton::Overbar},
        {FormattingToolButton::Subscript, FormattingToolButton::Superscript,
         FormattingToolButton::TextColor, FormattingToolButton::Clear},
        {FormattingToolButton::AlignLeft, FormattingToolButton::AlignCenter,
         FormattingToolButton::AlignRight, FormattingToolButton::Justify},
    };
    for (const auto &kinds : rows) {
        auto *row = new QHBoxLayout;
        for (FormattingToolButton::Icon kind : kinds) {
            auto *button = new FormattingToolButton(kind, this);
            // Stored as a plain int so that toInt() can read it back and it can serve as an array
            // index.
            button->setProperty("kind", int(kind));
            formatButtons << button;
            row->addWidget(button);
            if (kind == FormattingToolButton::Clear) {
                connect(button, &QToolButton::clicked, this, [this] {
                    // Each button that was on emits toggled() as it goes off and so refreshes the
                    // sample by itself. The explicit updateSample() below covers the case where
                    // none was on.
                    for (FormattingToolButton *other : std::as_const(formatButtons))
                        other->setChecked(false);
                    lastSignal->setText(QStringLiteral("Clear: every format switched off"));
                    updateSample();
                });
            } else {
                // This connection is made before the alignment one below, and slots run in the
                // order of connection. Switching from centre to right first refreshes the sample
                // with both on; then the centre button goes off and its own toggled() refreshes it
                // again with right alone.
                connect(button, &QToolButton::toggled, this, [this] { updateSample(); });
            }
        }
        row->addStretch(1);
        column->addLayout(row);
    }
    // Only one alignment at a time.
    for (FormattingToolButton *button : std::as_const(formatButtons)) {
        const int kind = button->property("kind").toInt();
        // The comparison relies on the alignment kinds having values up to Justify and the other
        // kinds having larger ones. Bold, italic and the rest can therefore be combined freely.
        if (kind > FormattingToolButton::Justify)
            continue;
        connect(button, &QToolButton::toggled, this, [this, button](bool on) {
            // Only switching on clears the others. Without this return, the setChecked(false)
            // calls below would set off the same work in each button they switch off. Switching
            // off the active alignment leaves none on, which updateSample() shows as left.
            if (!on)
                return;
            for (FormattingToolButton *other : std::as_const(formatButtons))
                if (other != button &&
                    other->property("kind").toInt() <= FormattingToolButton::Justify)
                    other->setChecked(false);
        });
    }
}

void FormattingPage::addFontControls(QFormLayout *form)
{
    fontLabel = new FontLabel(this);
    // Starts from the page's own font and fixes only the size. Both update calls come before the
    // connection to textChanged, so they cannot reach lastSignal, which is still null here.
    QFont initial = font();
    initial.setPointSize(12);
    fontLabel->updateFont(initial);
    fontLabel->updateFontColor(Qt::black);
    form->addRow(QStringLiteral("FontLabel"), fontLabel);

    auto *fontButton = new FontButton(this);
    fontButton->setText(QStringLiteral("Choose Font..."));
    // Both buttons are given the same label. The page listens to the label alone and later reads
    // the font and its colour from there, not from the buttons.
    fontButton->setLabel(*fontLabel);
    auto *fontColorButton = new FontColorButton(this);
    fontColorButton->setLabel(*fontLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fontButton);
    buttons->addWidget(fontColorButton);
    buttons->addStretch(1);
    form->addRow(QStringLiteral("FontButton, FontColorButton"), buttons);

    connect(fontLabel, &FontLabel::textChanged, this, [this] {
        lastSignal->setText(QStringLiteral("FontLabel::textChanged(): ") + fontLabel->text());
        updateSample();
    });
}

QWidget *FormattingPage::createRowList()
{
    auto *list = new QListWidget(this);
    for (const char *text : {"First row", "Second row", "Third row", "Fourth row"})
        list->addItem(QString::fromLatin1(text));
    // Gives the menu a row to colour even before the user has clicked one.
    list->setCurrentRow(0);
    // The list is the menu's parent and deletes it. The tool button below shows the same menu, but
    // setMenu() does not take ownership.
    auto *rowMenu = new ColorRowMenu(false, list);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, rowMenu, [list, rowMenu](const QPoint &at) {
        // An item view reports the position in the coordinates of its viewport, so the viewport
        // does the mapping. Mapping from the list itself would be off by its frame.
        rowMenu->popup(list->viewport()->mapToGlobal(at));
    });
    // Every pick colours the current row, the same colour again included.
    connect(rowMenu, &ColorRowMenu::colorPicked, this, [this, list](const QColor &color) {
        // There may be no current row; the pick is then still reported but colours nothing.
        if (QListWidgetItem *item = list->currentItem())
            item->setBackground(color);
        report(QStringLiteral("Row colour"), QStringLiteral("colorPicked"), color);
    });

    auto *holder = new QWidget(this);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list, 1);
    auto *menuButton = new QToolButton(holder);
    menuButton->setText(rowMenu->title());
    menuButton->setMenu(rowMenu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(menuButton, 0, Qt::AlignTop);
    auto *disabledButton = new QToolButton(holder);
    disabledButton->setText(QStringLiteral("Disabled menu"));
    // This menu belongs to its button, since setMenu() leaves ownership with the caller.
    disabledButton->setMenu(new ColorRowMenu(true, disabledButton));
    disabledButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(disabledButton, 0, Qt::AlignTop);
    return holder;
}

// Writes the event like a call, for example "Page colour: colorChanged(#ff0000)".
void FormattingPage::report(const QString &what, const QString &signal, const QColor &color)
{
    // Validity is checked first because styleSheetColor() would show an invalid colour as plain
    // black.
    const QString name = color.isValid() ? styleSheetColor(color) : QStringLiteral("invalid");
    lastSignal->setText(what + QStringLiteral(": ") + signal + QLatin1Char('(') + name +
                        QLatin1Char(')'));
}

void FormattingPage::updateSample()
{
    // Indexed by kind, so every kind in formatButtons must be no greater than Underline. Entries
    // for which no button exists stay false.
    bool checked[FormattingToolButton::Underline + 1] = {};
    for (const FormattingToolButton *button : std::as_const(formatButtons))
        checked[button->property("kind").toInt()] = button->isChecked();

    QFont sampleFont = fontLabel->selectedFont();
    // Bold and italic add to the chosen font: a font picked as bold stays bold with the button
    // off. Underline, strikeout and overline follow the buttons alone and replace what the font
    // says.
    sampleFont.setBold(sampleFont.bold() || checked[FormattingToolButton::Bold]);
    sampleFont.setItalic(sampleFont.italic() || checked[FormattingToolButton::Italic]);
    sampleFont.setUnderline(checked[FormattingToolButton::Underline]);
    sampleFont.setStrikeOut(checked[FormattingToolButton::Strikethrough]);
    sampleFont.setOverline(checked[FormattingToolButton::Overbar]);
    sample->setFont(sampleFont);

    // Left is the fallback, so the AlignLeft entry need not be read. While two alignment buttons
    // are briefly on together, the first match in this chain wins.
    Qt::Alignment alignment = Qt::AlignLeft;
    if (checked[FormattingToolButton::AlignCenter])
        alignment = Qt::AlignHCenter;
    else if (checked[FormattingToolButton::AlignRight])
        alignment = Qt::AlignRight;
    else if (checked[FormattingToolButton::Justify])
        alignment = Qt::AlignJustify;
    sample->setAlignment(alignment | Qt::AlignVCenter);

    // The font colour button and the text colour tool button both colour the body text; the
    // formatting button's TextColor kind switches the font label's colour on.
    const QColor body =
        checked[FormattingToolButton::TextColor] ? fontLabel->fontColor() : textColor;
    const QString water = checked[FormattingToolButton::Subscript]
                              ? QStringLiteral("H<sub>2</sub>O")
                              : QStringLiteral("H2O");
    const QString square = checked[FormattingToolButton::Superscript]
                               ? QStringLiteral("x<sup>2</sup>")
                               : QStringLiteral("x2");
    // Heading and marker carry their own colours inside the HTML, and name() writes them without
    // alpha. The remaining text takes the body colour from the style sheet below.
    sample->setText(QStringLiteral("<p style=\"color:") + accentColor.name() +
                    QStringLiteral("\"><b>Sample heading</b></p><p>The quick brown fox jumps "
                                   "over the lazy dog. ") +
                    water + QStringLiteral(", ") + square +
                    QStringLiteral(". <span style=\"color:") + markerColor.name() +
                    QStringLiteral("\">&#9679; marker</span></p>"));

    const auto css = styleSheetColor;
    // The sheet sets no font, so the one given by setFont() above still applies.
    sample->setStyleSheet(QStringLiteral("QLabel#sample { color: ") + css(body) +
                          QStringLiteral("; background: ") + css(fillColor) +
                          QStringLiteral("; border: 3px solid ") + css(lineColor) +
                          QStringLiteral("; padding: 12px; }"));
    page->setStyleSheet(QStringLiteral("QWidget#samplePage { background: ") + css(pageColor) +
                        QStringLiteral("; }"));
}

// The parent owns the returned page and deletes it.
QWidget *createFormattingPage(QWidget *parent)
{
    return new FormattingPage(parent);
}

} // namespace

GALLERY_PAGE("Formatting", createFormattingPage);
