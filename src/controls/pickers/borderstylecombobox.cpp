/*
 * Lets the user choose one border setting from a fixed list whose items keep their value as an
 * integer in their user data. The constructor fills the list and selects the starting item before
 * it connects the value signals, so that neither step sends one. Reading and setting then go by
 * that user data, not by positions or texts.
 */
#include <controls/pickers/borderstylecombobox.h>

#include "accessibility.h"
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
    Accessibility::registerClass(staticMetaObject, Accessibility::makeComboBoxAccessible);
    populateList();
    // Index 5 is "No Border", since the separator holds index 4; without this call the first item
    // added, "Bottom", would be current.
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
    // The whole integer must be equal, so a combination of borders that no item holds leaves the
    // selection as it was.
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
    // The separator counts as an item: the two entries after it get indexes 5 and 6, on which
    // speakAs() below and the constructor's setCurrentIndex() depend.
    insertSeparator(4);
    addItem(QIcon(QStringLiteral(":/formatting/borders/none")), QStringLiteral("No Border"),
            static_cast<int>(NoBorder));
    addItem(QIcon(QStringLiteral(":/formatting/borders/all")), QStringLiteral("All Borders"),
            static_cast<int>(AllBorders));
    PickerItems::speakAs(this, 0, tr("Bottom"));
    PickerItems::speakAs(this, 1, tr("Top"));
    PickerItems::speakAs(this, 2, tr("Left"));
    PickerItems::speakAs(this, 3, tr("Right"));
    PickerItems::speakAs(this, 5, tr("No Border"));
    PickerItems::speakAs(this, 6, tr("All Borders"));
}

} // namespace KIV::Common::Widgets::Controls
