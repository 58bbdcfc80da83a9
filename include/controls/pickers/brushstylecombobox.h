#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class BrushStyleComboBoxPrivate;

/// Picks a Qt fill pattern ("No Brush", solid, the dense patterns, lines and crosses), showing
/// each as a black sample. Each pattern's item is named after it in the installed language,
/// which currentText() returns and screen readers read; the sample is drawn in place of the
/// name. Hosts read the choice with brushStyle(), follow it through brushStyleChanged() and the
/// user's picks through brushStylePicked().
class KIVCOMMONWIDGETS_EXPORT BrushStyleComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's fill pattern as the integer the items keep, which item delegates and
    /// QDataWidgetMapper exchange with a model as it is.
    Q_PROPERTY(
        int brushStyle READ brushStyle WRITE setBrushStyleValue NOTIFY brushStyleChanged USER true)
public:
    /// A picker of the fill patterns, with "No Brush" current.
    explicit BrushStyleComboBox(QWidget *parent = nullptr);
    ~BrushStyleComboBox() override;

    /// The current item's fill pattern; Qt::NoBrush without a current item.
    Qt::BrushStyle brushStyle() const;
    /// Selects the item offering `style`; a style no item offers leaves the selection unchanged.
    void setBrushStyle(Qt::BrushStyle style);

    /// Version 1's name of brushStyle(); removed in version 3.
    [[deprecated("use brushStyle()")]] Qt::BrushStyle getBrushStyle() const { return brushStyle(); }

    void showPopup() override;
    /// As wide as the texts the picker shows ask: the names of the samples are read (by
    /// currentText() and screen readers), not shown, and take no room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The fill pattern changed, by code or by the user; `style` is a Qt::BrushStyle, as the
    /// property holds it.
    void brushStyleChanged(int style);
    /// The user picked `style` from the list or with the keys, also the one already current.
    void brushStylePicked(int style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void populateList();
    void setBrushStyleValue(int style);

    const std::unique_ptr<BrushStyleComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
