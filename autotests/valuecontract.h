#pragma once

// The signal contract every value control keeps, whatever its value: setting the value it has
// sends nothing; setting another sends one ...Changed; a user's pick sends one ...Picked, and one
// ...Changed as well when the value changed. One row per control, built where its area's test
// helpers live.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace TestUtil {

struct ValueControl
{
    QString name;
    // A new, shown control with `parent` as its parent.
    std::function<QWidget *(QWidget *parent)> create;
    // The name of the USER property that holds the value ("color", "lineStyle", ...).
    QByteArray property;
    // The signals' normalized signatures, as QMetaObject::indexOfSignal takes them.
    QByteArray changedSignal;
    QByteArray pickedSignal;
    // Two distinct values the control can hold.
    QVariant first;
    QVariant second;
    // Picks `value` as a user would (a menu entry, a dialog, a drop, a paste, a list row).
    std::function<void(QWidget *control, const QVariant &value)> pick;
};

// The colour controls' rows (valuecontract_colors.cpp).
std::vector<ValueControl> colorValueControls();
// The style pickers' rows (valuecontract_pickers.cpp).
std::vector<ValueControl> pickerValueControls();

} // namespace TestUtil
