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

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KIV::Common::Widgets::Controls
