/*
 * Lets the user change the font of an attached FontLabel: a click opens a modal font dialog that
 * starts from the label's current font, and an accepted font that differs goes back through
 * updateFont(). setLabel() has to come first, since without a label a click only logs a warning.
 */
#include <controls/formatting/fontbutton.h>

#include <controls/formatting/fontlabel.h>

#include "logging.h"

#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPointer>

namespace KIV::Common::Widgets::Controls {

class FontButtonPrivate
{
public:
    QPointer<FontLabel> label;
};

FontButton::FontButton(QWidget *parent)
    : QPushButton(parent)
    , d(std::make_unique<FontButtonPrivate>())
{
    connect(this, &QPushButton::clicked, this, &FontButton::selectFont);
}

FontButton::~FontButton() = default;

void FontButton::setLabel(FontLabel &label)
{
    d->label = &label;
}

void FontButton::selectFont()
{
    const QPointer<FontLabel> &label = d->label;
    if (label == nullptr) {
        qCWarning(lcCommonWidgets,
                  "FontButton::selectFont: no FontLabel to take the font; no font dialog opens");
        return;
    }
    // No parent: the dialog lives only for this call.
    QFontDialog dialog(label->selectedFont(), nullptr);
    dialog.setModal(true);
    // The only combo box of Qt's font dialog is the writing-system selector.
    const auto comboBoxes = dialog.findChildren<QComboBox *>();
    for (QComboBox *comboBox : comboBoxes)
        comboBox->hide();
    const auto labels = dialog.findChildren<QLabel *>();
    for (QLabel *caption : labels) {
        if (caption->text().compare(QLatin1String("Wr&iting System"), Qt::CaseInsensitive) == 0) {
            caption->hide();
            break;
        }
    }
    dialog.repaint();
    // exec() runs its own event loop, in which the label can be destroyed; the QPointer behind the
    // reference then reads null, so it is tested again here.
    if (dialog.exec() != QDialog::Accepted || label == nullptr)
        return;
    const QFont selected = dialog.selectedFont();
    // An unchanged font stops here, so the label is not refreshed and emits no textChanged().
    if (selected == label->selectedFont())
        return;
    label->updateFont(selected);
}

} // namespace KIV::Common::Widgets::Controls
