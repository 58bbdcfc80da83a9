// Version 1's names of the controls area, used as a host written against version 1 uses them.

#include "v1names.h"

// Version 1's include paths.
#include <controls/advancedlineedit.h>
#include <controls/fontlabel.h>
#include <controls/infinitescrollbar.h>
#include <controls/mdiarea.h>

#include <QCompleter>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>

using namespace KIV::Common::Widgets::Controls;

int checkControlNames(QTextStream &out)
{
    int failures = 0;

    {
        FontLabel label;
        const QFont font(QStringLiteral("Serif"), 17);
        label.updateFont(font);
        KIV_V1_CHECK(failures, out, label.font() == font);
        KIV_V1_CHECK(failures, out, label.font() == label.selectedFont());
    }

    {
        AdvancedLineEdit edit;
        QCompleter completer(QStringList{QStringLiteral("hello")});
        edit.setCompleter(&completer);
        KIV_V1_CHECK(failures, out, edit.completer() == &completer);
        KIV_V1_CHECK(failures, out, edit.wordCompleter() == &completer);
        // The word completer, not QLineEdit's, which would complete the whole text.
        KIV_V1_CHECK(failures, out, edit.QLineEdit::completer() == nullptr);
        KIV_V1_CHECK(failures, out, completer.widget() == &edit);
        edit.setCompleter(nullptr);
        KIV_V1_CHECK(failures, out, edit.completer() == nullptr);
    }

    {
        MdiArea area;
        QMdiSubWindow *window = area.addSubWindow(new QLabel(QStringLiteral("one")));
        KIV_V1_CHECK(failures, out, window != nullptr && area.subWindowList().size() == 1);
        QStringList entries;
        if (window && window->systemMenu()) {
            for (const QAction *action : window->systemMenu()->actions())
                entries << action->text();
        }
        KIV_V1_CHECK(failures, out, entries.contains(QStringLiteral("Cascade Tabs")));
        KIV_V1_CHECK(failures, out, entries.contains(QStringLiteral("Tile Tabs")));
    }

    {
        InfiniteScrollBar bar;
        bar.setMaximum(100);
        bar.setMinimum(-100);
        bar.setValue(50);
        KIV_V1_CHECK(failures, out, bar.maximum() == 100.0);
        KIV_V1_CHECK(failures, out, bar.minimum() == -100.0);
        KIV_V1_CHECK(failures, out, bar.value() == 50.0);
        KIV_V1_CHECK(failures, out, bar.sliderPosition() == 7500);
        // The slider dragged to a quarter: the value follows once the host says so.
        bar.QAbstractSlider::setSliderPosition(2500);
        KIV_V1_CHECK(failures, out, bar.value() == 50.0);
        bar.sliderMoved();
        KIV_V1_CHECK(failures, out, bar.value() == -50.0);
        KIV_V1_CHECK(failures, out, bar.valueF() == -50.0);
        // The integer range stays the slider's.
        KIV_V1_CHECK(failures, out, bar.QAbstractSlider::maximum() == 10000);
    }

    return failures;
}
