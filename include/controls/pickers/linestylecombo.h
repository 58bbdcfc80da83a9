#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

/// Picks a Qt pen style ("None", solid, dash, dot, dash dot, dash dot dot), drawing a sample
/// line in the closed combo and in every row of its list. Hosts read the choice with
/// getLineStyle() and follow changes through QComboBox::currentIndexChanged.
class KIVCOMMONWIDGETS_EXPORT LineStyleCombo : public QComboBox
{
    Q_OBJECT
    /// The current item's pen style as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(int lineStyle READ getLineStyle WRITE setLineStyleValue USER true)
public:
    /// A picker of the six pen styles, with "None" current.
    explicit LineStyleCombo(QWidget *parent = nullptr);
    ~LineStyleCombo() override;

    /// The current item's pen style.
    Qt::PenStyle getLineStyle() const;
    /// Selects the item offering `style`; a style no item offers leaves the selection unchanged.
    void setLineStyle(Qt::PenStyle style);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();
    void setLineStyleValue(int style);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KIV::Common::Widgets::Controls
