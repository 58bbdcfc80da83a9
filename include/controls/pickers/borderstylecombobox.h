#pragma once

#include <kivcommonwidgets_export.h>

#include <borders.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class BorderStyleComboBoxPrivate;

/// Picks which cell borders to draw (bottom, top, left, right, none or all), each shown with its
/// icon. Starts at "No Border"; hosts read the choice with borderStyle(), follow it through
/// borderStyleChanged() and the user's picks through borderStylePicked().
class KIVCOMMONWIDGETS_EXPORT BorderStyleComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's borders as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyleValue NOTIFY borderStyleChanged
                   USER true)
public:
    /// A picker of the six border choices, with "No Border" current.
    explicit BorderStyleComboBox(QWidget *parent = nullptr);
    ~BorderStyleComboBox() override;

    /// The borders of the current item; NoBorder without a current item.
    QFlags<Borders> borderStyle() const;
    /// Selects the item offering exactly `borders`; other combinations change nothing.
    void setBorderStyle(QFlags<Borders> borders);

    /// Version 1's name of borderStyle(); removed in version 3.
    [[deprecated("use borderStyle()")]] QFlags<Borders> getBorderStyle() const
    {
        return borderStyle();
    }

Q_SIGNALS:
    /// The borders changed, by code or by the user; `borders` is a combination of Borders, as
    /// the property holds it.
    void borderStyleChanged(int borders);
    /// The user picked `borders` from the list or with the keys, also the ones already current.
    void borderStylePicked(int borders);

private:
    void populateList();
    void setBorderStyleValue(int borders);

    const std::unique_ptr<BorderStyleComboBoxPrivate> d;
};

/// Version 1's name of BorderStyleComboBox; removed in version 3.
using BorderStyleCombo [[deprecated("use BorderStyleComboBox")]] = BorderStyleComboBox;

} // namespace KIV::Common::Widgets::Controls
