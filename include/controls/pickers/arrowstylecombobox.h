#pragma once

#include <kivcommonwidgets_export.h>

#include <arrowstyle.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ArrowStyleComboBoxPrivate;

/// Picks an arrow head style ("No Arrow", line, hollow, filled), drawing a sample arrow in the
/// closed combo and in its list. Each arrow's item is named after it in the installed language,
/// which currentText() returns and screen readers read; the sample is drawn in place of the
/// name. Hosts read the choice with arrowStyle(), follow it through arrowStyleChanged() and the
/// user's picks through arrowStylePicked().
class KIVCOMMONWIDGETS_EXPORT ArrowStyleComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's arrow style as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(
        int arrowStyle READ arrowStyle WRITE setArrowStyleValue NOTIFY arrowStyleChanged USER true)
public:
    /// A picker of the four arrow styles, with "No Arrow" current.
    explicit ArrowStyleComboBox(QWidget *parent = nullptr);
    ~ArrowStyleComboBox() override;

    /// The current item's arrow style; NoArrow without a current item.
    ArrowStyle arrowStyle() const;
    /// Selects the item offering `style`; a value no item offers leaves the selection unchanged.
    void setArrowStyle(ArrowStyle style);

    /// Version 1's name of arrowStyle(); removed in version 3.
    [[deprecated("use arrowStyle()")]] ArrowStyle getArrowStyle() const { return arrowStyle(); }
    /// Version 1's name of setArrowStyle(); removed in version 3.
    [[deprecated("use setArrowStyle()")]] void setArrow(ArrowStyle style) { setArrowStyle(style); }

    /// As wide as the texts the picker shows ask: the names of the samples are read (by
    /// currentText() and screen readers), not shown, and take no room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The arrow style changed, by code or by the user; `style` is an ArrowStyle, as the property
    /// holds it.
    void arrowStyleChanged(int style);
    /// The user picked `style` from the list or with the keys, also the one already current.
    void arrowStylePicked(int style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();
    void setArrowStyleValue(int style);

    const std::unique_ptr<ArrowStyleComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
