#include <controls/pickers/borderstylecombobox.h>

#include "pickeritems.h"

#include <QIcon>

namespace KIV::Common::Widgets::Controls {

// Holds nothing yet; it leaves room for state a later version adds without a break of the ABI.
class BorderStyleComboBoxPrivate
{};

BorderStyleComboBox::BorderStyleComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<BorderStyleComboBoxPrivate>())
{
    populateList();
    setCurrentIndex(5);
    setAccessibleName(tr("Borders"));
    PickerItems::sendValueSignals(
        this, [this](int index) { return PickerItems::valueAt(this, index); },
        [this](int borders) { Q_EMIT borderStyleChanged(borders); },
        [this](int borders) { Q_EMIT borderStylePicked(borders); });
}

BorderStyleComboBox::~BorderStyleComboBox() = default;

QFlags<Borders> BorderStyleComboBox::borderStyle() const
{
    return QFlags<Borders>(PickerItems::currentValue(this));
}

void BorderStyleComboBox::setBorderStyle(QFlags<Borders> borders)
{
    setBorderStyleValue(static_cast<int>(borders));
}

void BorderStyleComboBox::setBorderStyleValue(int borders)
{
    PickerItems::selectLastMatch(
        this, [borders](const QVariant &data) { return data.toInt() == borders; });
}

void BorderStyleComboBox::populateList()
{
    addItem(QIcon(QStringLiteral(":/formatting/borders/bottom")), QStringLiteral("Bottom"),
            static_cast<int>(BottomBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/top")), QStringLiteral("Top"),
            static_cast<int>(TopBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/left")), QStringLiteral("Left"),
            static_cast<int>(LeftBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/right")), QStringLiteral("Right"),
            static_cast<int>(RightBorder));
    insertSeparator(4);
    addItem(QIcon(QStringLiteral(":/formatting/borders/none")), QStringLiteral("No Border"),
            static_cast<int>(NoBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/all")), QStringLiteral("All Borders"),
            static_cast<int>(AllBorders));
}

} // namespace KIV::Common::Widgets::Controls
