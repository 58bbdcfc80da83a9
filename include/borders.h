#pragma once

#include <QFlags>

namespace KIV::Common::Widgets {

/// Cell borders offered by Controls::BorderStyleComboBox; combined as QFlags<Borders>.
/// Fixed to int, so that any stored combination converts without undefined behaviour.
enum Borders : int
{
    NoBorder = 0,
    LeftBorder = 1,
    RightBorder = 2,
    BottomBorder = 4,
    TopBorder = 8,
    AllBorders = 15
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<Borders>)

} // namespace KIV::Common::Widgets
