// Version 1's names of the colors area, used as a host written against version 1 uses them.

#include "v1names.h"

// Version 1's include paths.
#include <controls/colorbutton.h>
#include <controls/colorcombobox.h>
#include <controls/colorpushbutton.h>
#include <controls/colorrowmenu.h>
#include <controls/colortoolbutton.h>
#include <controls/fontcolorbutton.h>

#include <QAction>
#include <QList>
#include <QMenu>

#include <memory>

using namespace KIV::Common::Widgets::Controls;

namespace {

// The colours a signal carried.
template <typename Control, typename Signal>
std::shared_ptr<QList<QColor>> record(Control *control, Signal signal)
{
    // The list is owned jointly by the caller and the lambda, so it stays valid whichever is
    // released first. With `control` as context, the connection ends when the control is
    // destroyed.
    auto seen = std::make_shared<QList<QColor>>();
    QObject::connect(control, signal, control, [seen](const QColor &color) { *seen << color; });
    return seen;
}

} // namespace

// Each block builds its own controls on the stack, so no colour or connection carries over to the
// next. A failed condition is printed and counted, and the later ones still run.
int checkColorNames(QTextStream &out)
{
    int failures = 0;

    {
        ColorButton button;
        button.setColor(Qt::darkRed);
        KIV_V1_CHECK(failures, out, button.getColor() == QColor(Qt::darkRed));
        FontColorButton fontButton;
        KIV_V1_CHECK(failures, out, fontButton.getColor() == QColor(Qt::black));
    }

    {
        ColorComboBox combo;
        combo.setColor(Qt::darkGreen);
        KIV_V1_CHECK(failures, out, combo.getColor() == QColor(Qt::darkGreen));
        KIV_V1_CHECK(failures, out, combo.currentText() == QStringLiteral("Dark Green"));
    }

    {
        ColorPushButton button;
        // The colour is set before the recorders are connected, so any signal from setColor()
        // stays out of the lists that must be empty below.
        button.setColor(Qt::yellow);
        KIV_V1_CHECK(failures, out, button.getColor() == QColor(Qt::yellow));
        // Called directly, with no palette entry behind the call: the colour stays, nothing sent.
        const auto changes = record(&button, &ColorPushButton::colorChanged);
        const auto picks = record(&button, &ColorPushButton::colorPicked);
        button.menuColorChanged();
        KIV_V1_CHECK(failures, out, changes->isEmpty() && picks->isEmpty());
        KIV_V1_CHECK(failures, out, button.getColor() == QColor(Qt::yellow));
    }

    {
        ColorToolButton button(ColorToolButton::FillColor);
        button.setColor(Qt::cyan);
        KIV_V1_CHECK(failures, out, button.getColor() == QColor(Qt::cyan));
        const auto changes = record(&button, &ColorToolButton::colorChanged);
        const auto picks = record(&button, &ColorToolButton::colorPicked);
        button.menuColorChanged();
        KIV_V1_CHECK(failures, out, changes->isEmpty() && picks->isEmpty());
        KIV_V1_CHECK(failures, out, button.getColor() == QColor(Qt::cyan));
    }

    {
        ColorRowMenu menu(false);
        const auto picks = record(&menu, &ColorRowMenu::colorPicked);
        const auto changes = record(&menu, &ColorRowMenu::colorChanged);
        // No menu entry is behind this call, so neither list may gain a colour; the last
        // comparison in this block relies on picks still being empty here.
        menu.colorClicked();
        KIV_V1_CHECK(failures, out, picks->isEmpty() && changes->isEmpty());
        // The entries still reach the menu without the slot.
        for (QAction *action : menu.actions()) {
            // Entries are found by their visible text. If none reads "Dark Yellow", nothing is
            // triggered and picks stays empty, which fails the check after the loop.
            if (action->text() == QStringLiteral("Dark Yellow"))
                action->trigger();
        }
        // Compares the whole list, so the pick must arrive exactly once: two signals would give
        // two entries and fail.
        KIV_V1_CHECK(failures, out, *picks == QList<QColor>{QColor(Qt::darkYellow)});
    }

    return failures;
}
