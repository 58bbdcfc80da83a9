#pragma once

#include <kivcommonwidgets_export.h>

#include <QComboBox>

#include <memory>

namespace KIV::Common::Widgets::Controls {

class RichTextComboBoxPrivate;

/// A combo box that shows its current item's text rendered as HTML in its closed state. It keeps
/// the standard list; install a RichTextComboBoxDelegate to render the list as HTML too. Screen
/// readers read the closed combo and the entries of its list as the plain text shown, however
/// the items come or change (see HtmlDelegate::speakPlainText()).
class KIVCOMMONWIDGETS_EXPORT RichTextComboBox : public QComboBox
{
    Q_OBJECT
public:
    /// An empty combo box; add items whose texts are HTML fragments.
    explicit RichTextComboBox(QWidget *parent = nullptr);
    ~RichTextComboBox() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<RichTextComboBoxPrivate> d;
};

} // namespace KIV::Common::Widgets::Controls
