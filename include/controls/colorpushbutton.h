#pragma once

#include <kivcommonwidgets_export.h>

#include <QColor>
#include <QIcon>
#include <QPushButton>

class QMenu;

namespace KIV::Common::Widgets::Controls {

/// A push button showing a swatch of its colour; pressing it opens the standard palette with
/// "Custom Color". Hosts connect to colorChanged() and read the colour with getColor().
class KIVCOMMONWIDGETS_EXPORT ColorPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorPushButton(QWidget *parent = nullptr);

    /// Sets the colour, redraws the swatch and emits colorChanged(), also for an unchanged colour.
    void setColor(QColor color);
    QColor getColor() const;

signals:
    void colorChanged();

public slots:
    void menuColorChanged();
    void customColorTriggered();

private:
    QMenu *createColorMenu(const char *member, QColor initial);
    QIcon createColorButtonIcon(QColor color);
    QIcon createColorIcon(QColor color);

    QColor color;
};

} // namespace KIV::Common::Widgets::Controls
