#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

/// Picks a Qt fill pattern ("No Brush", solid, the dense patterns, lines and crosses), showing
/// each as a black sample. Hosts read the choice with getBrushStyle().
class KIVCOMMONWIDGETS_EXPORT BrushStyleComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's fill pattern as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(int brushStyle READ getBrushStyle WRITE setBrushStyleValue USER true)
public:
    /// A picker of the fill patterns, with "No Brush" current.
    explicit BrushStyleComboBox(QWidget *parent = nullptr);
    ~BrushStyleComboBox() override;

    /// The current item's fill pattern.
    Qt::BrushStyle getBrushStyle() const;
    /// Selects the item offering `style`; a style no item offers leaves the selection unchanged.
    void setBrushStyle(Qt::BrushStyle style);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();
    void setBrushStyleValue(int style);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KIV::Common::Widgets::Controls
