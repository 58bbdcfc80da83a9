#pragma once

#include <kivcommonwidgets_export.h>

#include <arrowstyle.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

/// Picks an arrow head style ("No Arrow", line, hollow, filled), drawing a sample arrow in the
/// closed combo and in its list. Hosts read the choice with getArrowStyle().
class KIVCOMMONWIDGETS_EXPORT ArrowStyleComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's arrow style as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(int arrowStyle READ getArrowStyle WRITE setArrowStyleValue USER true)
public:
    /// A picker of the four arrow styles, with "No Arrow" current.
    explicit ArrowStyleComboBox(QWidget *parent = nullptr);
    ~ArrowStyleComboBox() override;

    /// The current item's arrow style.
    ArrowStyle getArrowStyle() const;
    /// Selects the item offering `style`; a value no item offers leaves the selection unchanged.
    void setArrow(ArrowStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();
    void setArrowStyleValue(int style);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KIV::Common::Widgets::Controls
