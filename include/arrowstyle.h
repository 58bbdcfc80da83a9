#pragma once

namespace KIV::Common::Widgets {

/// Arrow head styles offered by Controls::ArrowStyleComboBox and drawn by
/// Controls::ArrowDelegate::drawArrow; the values are stored as the pickers' item data.
/// Fixed to int, so that any stored value converts without undefined behaviour; values other
/// than these draw nothing.
enum ArrowStyle : int
{
    NoArrow = 0,
    LineArrow = 1,
    HollowArrow = 2,
    FilledArrow = 3
};

} // namespace KIV::Common::Widgets
