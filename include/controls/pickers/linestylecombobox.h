#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class LineStyleComboBoxPrivate;

/// Picks a Qt pen style ("None", solid, dash, dot, dash dot, dash dot dot), drawing a sample
/// line in the closed combo and in every row of its list. Each style's item is named after it
/// in the installed language, which currentText() returns and screen readers read. Hosts read
/// the choice with lineStyle(), follow it through lineStyleChanged() and the user's picks
/// through lineStylePicked().
class KIVCOMMONWIDGETS_EXPORT LineStyleComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's pen style as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(
        int lineStyle READ lineStyle WRITE setLineStyleValue NOTIFY lineStyleChanged USER true)
public:
    /// A picker of the six pen styles, with "None" current.
    explicit LineStyleComboBox(QWidget *parent = nullptr);
    ~LineStyleComboBox() override;

    /// The current item's pen style; Qt::NoPen without a current item.
    Qt::PenStyle lineStyle() const;
    /// Selects the item offering `style`; a style no item offers leaves the selection unchanged.
    void setLineStyle(Qt::PenStyle style);

    /// Version 1's name of lineStyle(); removed in version 3.
    [[deprecated("use lineStyle()")]] Qt::PenStyle getLineStyle() const { return lineStyle(); }

    void showPopup() override;
    /// As wide as the texts the picker shows ask: the names of the samples are read (by
    /// currentText() and screen readers), not shown, and take no room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The pen style changed, by code or by the user; `style` is a Qt::PenStyle, as the property
    /// holds it.
    void lineStyleChanged(int style);
    /// The user picked `style` from the list or with the keys, also the one already current.
    void lineStylePicked(int style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();
    void setLineStyleValue(int style);

    const std::unique_ptr<LineStyleComboBoxPrivate> d;
};

/// Version 1's name of LineStyleComboBox; removed in version 3.
using LineStyleCombo [[deprecated("use LineStyleComboBox")]] = LineStyleComboBox;

} // namespace KIV::Common::Widgets::Controls
