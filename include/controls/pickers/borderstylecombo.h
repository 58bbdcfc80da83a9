#pragma once

#include <kivcommonwidgets_export.h>

#include <borders.h>

#include <QComboBox>

namespace KIV::Common::Widgets::Controls {

/// Picks which cell borders to draw (bottom, top, left, right, none or all), each shown with its
/// icon. Starts at "No Border"; hosts read the choice with getBorderStyle().
class KIVCOMMONWIDGETS_EXPORT BorderStyleCombo : public QComboBox
{
    Q_OBJECT
    /// The current item's borders as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(int borderStyle READ getBorderStyle WRITE setBorderStyleValue USER true)
public:
    /// A picker of the six border choices, with "No Border" current.
    explicit BorderStyleCombo(QWidget *parent = nullptr);

    /// The borders of the current item.
    QFlags<Borders> getBorderStyle() const;
    /// Selects the item offering exactly `borders`; other combinations change nothing.
    void setBorderStyle(QFlags<Borders> borders);

private:
    void populateList();
    void setBorderStyleValue(int borders);
};

} // namespace KIV::Common::Widgets::Controls
