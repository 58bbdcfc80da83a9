#include <controls/pickers/alignmentcombobox.h>

#include <QIcon>

namespace KIV::Common::Widgets::Controls {

AlignmentComboBox::AlignmentComboBox(QWidget *parent)
    : QComboBox(parent)
{
    populateList();
    setAccessibleName(tr("Alignment"));
}

Qt::Alignment AlignmentComboBox::getAlignment() const
{
    const QVariantList values = itemData(currentIndex(), Qt::UserRole).toList();
    if (values.isEmpty())
        return Qt::AlignLeft;
    return Qt::Alignment(values.first().toInt());
}

void AlignmentComboBox::setAlignment(Qt::Alignment alignment)
{
    setAlignmentValue(static_cast<int>(alignment));
}

void AlignmentComboBox::setAlignmentValue(int alignment)
{
    for (int index = 0; index < count(); ++index) {
        const QVariantList values = itemData(index, Qt::UserRole).toList();
        for (const QVariant &value : values) {
            if (value.toInt() == alignment) {
                setCurrentIndex(index);
                return;
            }
        }
    }
}

QVariant AlignmentComboBox::itemData(int index, int) const
{
    switch (index) {
    case 0:
        return QVariantList{static_cast<int>(Qt::AlignLeft),
                            static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter)};
    case 1:
        return QVariantList{static_cast<int>(Qt::AlignCenter)};
    case 2:
        return QVariantList{static_cast<int>(Qt::AlignRight),
                            static_cast<int>(Qt::AlignRight | Qt::AlignVCenter)};
    default:
        return QVariantList();
    }
}

void AlignmentComboBox::populateList()
{
    addItem(QIcon(), QStringLiteral("Left"), static_cast<int>(Qt::AlignLeft));
    addItem(QIcon(), QStringLiteral("Center"), static_cast<int>(Qt::AlignCenter));
    addItem(QIcon(), QStringLiteral("Right"), static_cast<int>(Qt::AlignRight));
}

} // namespace KIV::Common::Widgets::Controls
