#include <controls/formatting/fontbutton.h>

#include <controls/formatting/fontlabel.h>

#include "logging.h"

#include <QComboBox>
#include <QFontDialog>
#include <QLabel>

namespace KIV::Common::Widgets::Controls {

FontButton::FontButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &FontButton::selectFont);
}

void FontButton::setLabel(FontLabel &label)
{
    this->label = &label;
}

void FontButton::selectFont()
{
    if (label == nullptr) {
        qCWarning(lcCommonWidgets,
                  "FontButton::selectFont: no FontLabel to take the font; no font dialog opens");
        return;
    }
    // No parent: the dialog lives only for this call.
    QFontDialog dialog(label->font(), nullptr);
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
    if (dialog.exec() != QDialog::Accepted || label == nullptr)
        return;
    const QFont selected = dialog.selectedFont();
    if (selected == label->font())
        return;
    label->storedFont = selected;
    label->fontChanged();
}

} // namespace KIV::Common::Widgets::Controls
