#pragma once

// The colour controls' system dialog, answered as a user would.

#include "testutil.h"

#include <QColor>
#include <QColorDialog>

#include <memory>

namespace TestUtil {

/// Answers the next modal dialog: a colour dialog picks `color` and is accepted, or is rejected
/// when `color` is invalid; any other dialog is closed. Start it before the call that opens the
/// dialog; the result turns true once a colour dialog was seen (shared, so that an answer
/// arriving late writes to nothing that has gone).
inline std::shared_ptr<bool> answerColorDialog(const QColor &color)
{
    auto seen = std::make_shared<bool>(false);
    whenModalShown([color, seen](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        *seen = dialog != nullptr;
        if (dialog && color.isValid()) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            modal->close();
        }
    });
    return seen;
}

} // namespace TestUtil
