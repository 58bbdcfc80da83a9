#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

/// Picks a line weight from 1 to 6 (pen width in pixels), drawing a sample line of that width
/// in the closed combo and in every row of its list. Hosts read the choice with getLineWeight().
class KIVCOMMONWIDGETS_EXPORT LineWeightComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's weight, exchanged with a model as a double, which every Qt model and
    /// SQL driver keeps as a number.
    Q_PROPERTY(double lineWeight READ getLineWeight WRITE setLineWeight USER true)
public:
    /// A picker of the weights 1 to 6, with 1 current.
    explicit LineWeightComboBox(QWidget *parent = nullptr);
    ~LineWeightComboBox() override;

    /// The current item's weight.
    float getLineWeight() const;
    /// Selects the item whose weight equals `weight` exactly; other values change nothing.
    void setLineWeight(float weight);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KIV::Common::Widgets::Controls
