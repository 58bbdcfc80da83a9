#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QComboBox>

namespace KIV::Common::Widgets::Controls {

/// A combo box of the seventeen standard palette colours with swatches; the colour is the current
/// item's. Changes are reported by QComboBox's own signals (currentIndexChanged and friends). A
/// palette colour dropped or pasted onto the combo selects its entry as a pick in the list does;
/// the user may also drag the colour out and copy it.
class KIVCOMMONWIDGETS_EXPORT ColorComboBox : public QComboBox
{
    Q_OBJECT
    /// The current item's colour.
    Q_PROPERTY(QColor color READ getColor WRITE setColor USER true)
public:
    /// A combo box of the standard palette, with its first colour current.
    explicit ColorComboBox(QWidget *parent = nullptr);

    /// The current item's colour; invalid when there is no current item.
    QColor getColor() const;
    /// Selects the last item of that colour; a colour no item offers leaves the selection alone.
    void setColor(QColor color);

private:
    void populateList();
};

} // namespace KIV::Common::Widgets::Controls
