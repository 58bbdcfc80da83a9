#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class LineWeightComboBoxPrivate;

/// Picks a line weight from 1 to 6 (pen width in pixels), drawing a sample line of that width
/// in the closed combo and in every row of its list. Hosts read the choice with lineWeight(),
/// follow it through lineWeightChanged() and the user's picks through lineWeightPicked().
class KIVCOMMONWIDGETS_EXPORT LineWeightComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's weight, exchanged with a model as a double, which every Qt model and
    /// SQL driver keeps as a number.
    Q_PROPERTY(
        double lineWeight READ lineWeight WRITE setLineWeight NOTIFY lineWeightChanged USER true)
public:
    /// A picker of the weights 1 to 6, with 1 current.
    explicit LineWeightComboBox(QWidget *parent = nullptr);
    ~LineWeightComboBox() override;

    /// The current item's weight; 0 without a current item.
    float lineWeight() const;
    /// Selects the item whose weight equals `weight` exactly; other values change nothing.
    void setLineWeight(float weight);

    /// Version 1's name of lineWeight(); removed in version 3.
    [[deprecated("use lineWeight()")]] float getLineWeight() const { return lineWeight(); }

    void showPopup() override;

Q_SIGNALS:
    /// The weight changed, by code or by the user; a double, as the property holds it.
    void lineWeightChanged(double weight);
    /// The user picked `weight` from the list or with the keys, also the one already current.
    void lineWeightPicked(double weight);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();

    const std::unique_ptr<LineWeightComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
