#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class ColorComboBoxPrivate;

/// A combo box of the seventeen standard palette colours with swatches; the colour is the current
/// item's. Hosts read it with color(), follow it with colorChanged() and learn of the user's
/// picks with colorPicked(); QComboBox's own signals stay as they are. A palette colour dropped
/// or pasted onto the combo selects its entry as a pick in the list does; the user may also drag
/// the colour out and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged USER true)
public:
    /// A combo box of the standard palette, with its first colour current.
    explicit ColorComboBox(QWidget *parent = nullptr);
    ~ColorComboBox() override;

    /// The current item's colour; invalid when there is no current item.
    QColor color() const;
    /// Selects the last item of that colour; a colour no item offers leaves the selection alone.
    void setColor(const QColor &color);

    /// Version 1's name of color(); removed in version 3.
    [[deprecated("use color()")]] QColor getColor() const { return color(); }

Q_SIGNALS:
    /// The current item's colour changed, by the user or by code; carries the new colour.
    void colorChanged(const QColor &color);
    /// The user picked the entry of `color` in the list, or dropped or pasted it, also when it
    /// was the current one.
    void colorPicked(const QColor &color);

private:
    const std::unique_ptr<ColorComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
