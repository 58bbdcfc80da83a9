#pragma once

// Helpers shared by the test programs.

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QWidget>

#include "wellformedmarkup.h"

#include <functional>
#include <memory>
#include <utility>

namespace TestUtil {

/// Calls `handle` with the first modal widget (dialog) that becomes active within `timeoutMs`;
/// start it before the call that runs the modal loop. The handler must close the dialog.
inline void whenModalShown(std::function<void(QWidget *)> handle, int timeoutMs = 5000)
{
    auto *timer = new QTimer(qApp);
    auto remaining = std::make_shared<int>(timeoutMs / 10);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, remaining, handle]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            handle(modal);
        } else if (--*remaining <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

/// Calls `handle` with the first popup (menu, combo list) that opens within `timeoutMs`.
inline void whenPopupShown(std::function<void(QWidget *)> handle, int timeoutMs = 5000)
{
    auto *timer = new QTimer(qApp);
    auto remaining = std::make_shared<int>(timeoutMs / 10);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, remaining, handle]() {
        QWidget *popup = QApplication::activePopupWidget();
        if (popup && popup->isVisible()) {
            timer->stop();
            timer->deleteLater();
            handle(popup);
        } else if (--*remaining <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

/// The widget as it is drawn, in 32-bit ARGB at device pixel ratio 1.
inline QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

/// An action list as text: action texts joined by '|', a null action (separator) as "-".
inline QString actionsText(const QList<QAction *> &actions)
{
    QStringList parts;
    for (const QAction *action : actions)
        parts << (action == nullptr || action->isSeparator() ? QStringLiteral("-")
                                                             : action->text());
    return parts.join(QLatin1Char('|'));
}

/// What a toolbar shows, as "New|Open|-|Save".
inline QString toolBarText(const QToolBar *toolBar)
{
    return actionsText(toolBar->actions());
}

/// A main window owning one action per name (object name and text both set to the name).
inline std::unique_ptr<QMainWindow> mainWindowWithActions(const QStringList &names)
{
    auto window = std::make_unique<QMainWindow>();
    for (const QString &name : names) {
        auto *action = new QAction(name, window.get());
        action->setObjectName(name);
    }
    return window;
}

/// The action of `window` with the given object name, or null.
inline QAction *actionNamed(const QObject *owner, const QString &name)
{
    return owner->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// Colour, font and formatting controls

/// A translator for the texts of one context (a class's tr() context, such as
/// "KIV::Common::Widgets::Controls::ColorToolButton"), installed while it lives.
class ContextTranslator : public QTranslator
{
public:
    ContextTranslator(const char *context, const QHash<QString, QString> &translations)
        : context(context)
        , translations(translations)
    {
        QCoreApplication::installTranslator(this);
    }
    ~ContextTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (this->context != context)
            return QString();
        return translations.value(QString::fromUtf8(sourceText));
    }

private:
    QByteArray context;
    QHash<QString, QString> translations;
};

/// The image an icon shows at `size`, in 32-bit ARGB.
inline QImage iconImage(const QIcon &icon, const QSize &size)
{
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

/// True when every pixel of `rect` in `image` is `color` (alpha included).
inline bool isFilled(const QImage &image, const QRect &rect, const QColor &color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != color.rgba())
                return false;
    return true;
}

// Rich text editor: isWellFormedMarkup() comes from wellformedmarkup.h.

// Pickers' kept drawings

/// A widget drawn before and after a change, and a fresh widget given the same change.
struct ChangeImages
{
    QImage before;
    QImage after;
    QImage fresh;
};

/// Paints a widget made by `make` (returning a std::unique_ptr), applies `change`, paints it
/// again, and paints a second widget from `make` that got the change before its first paint.
/// A drawing kept from before the change makes `after` differ from `fresh`.
template <typename Make, typename Change>
ChangeImages imagesAroundChange(Make make, Change change)
{
    ChangeImages images;
    const auto widget = make();
    images.before = render(widget.get());
    change(*widget);
    images.after = render(widget.get());
    const auto fresh = make();
    change(*fresh);
    images.fresh = render(fresh.get());
    return images;
}

} // namespace TestUtil

// Pickers and item delegates: pixel checks of drawn samples.

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QCursor>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

namespace TestUtil {

/// The smallest rectangle holding every pixel of `image` inside `area` that has colour `rgb`;
/// a null rectangle when there is none.
inline QRect colorBounds(const QImage &image, QRgb rgb, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == rgb)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// Moves the pointer off every window, so that no widget shows a hover highlight in a picture
/// (the offscreen platform may start with the pointer over the first window shown).
inline void movePointerAway()
{
    QCursor::setPos(QPoint(-100, -100));
}

/// The smallest rectangle holding every pixel of `image` inside `area` darker than `maxGray`
/// (text ink, which each Qt's text rendering antialiases differently); a null rectangle when
/// there is none.
inline QRect darkBounds(const QImage &image, QRect area = QRect(), int maxGray = 96)
{
    area = area.isNull() ? image.rect() : area & image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < maxGray)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// One item painted by `delegate` into a white image of the option rectangle's size (the
/// rectangle is placed at the origin), as a view would paint it.
inline QImage paintItem(const QAbstractItemDelegate *delegate, QStyleOptionViewItem option,
                        const QModelIndex &index)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    option.rect.moveTopLeft(QPoint(0, 0));
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    painter.end();
    return image;
}

/// Checks a picker setter: makes item `start` of `combo` current (after appending an item with
/// user data `extraData` when that is not negative), calls `set`, and expects item
/// `expectedIndex` current afterwards, reached with `changes` currentIndexChanged signals
/// carrying that index. Returns false (the test having failed) when it is not so.
template <typename Set>
bool setterSelects(QComboBox &combo, int start, int extraData, Set set, int expectedIndex,
                   int changes)
{
    if (extraData >= 0)
        combo.addItem(QStringLiteral("extra"), extraData);
    combo.setCurrentIndex(start);
    QSignalSpy spy(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    set();
    [&]() {
        QCOMPARE(combo.currentIndex(), expectedIndex);
        QCOMPARE(spy.count(), changes);
        for (const QList<QVariant> &signal : std::as_const(spy))
            QCOMPARE(signal.constFirst().toInt(), expectedIndex);
    }();
    return !QTest::currentTestFailed();
}

} // namespace TestUtil

// Item models and views.

#include <QAbstractItemModel>

namespace TestUtil {

/// One row of a model as "Ada|ada@example.org", the cells' `role` values as strings.
inline QString rowText(const QAbstractItemModel *model, int row,
                       const QModelIndex &parent = QModelIndex(), int role = Qt::DisplayRole)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(parent); ++column)
        cells << model->index(row, column, parent).data(role).toString();
    return cells.join(QLatin1Char('|'));
}

/// Every top-level row of a model, as rowText() lines joined by '\n'.
inline QString modelText(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << rowText(model, row);
    return rows.join(QLatin1Char('\n'));
}

} // namespace TestUtil

// Translations.

#include <QLocale>

namespace TestUtil {

/// The library's embedded German translation, installed while this lives. `loaded` is false when
/// the translation could not be loaded (then nothing is installed).
class GermanTranslation
{
public:
    GermanTranslation()
        : loaded(translator.load(QLocale(QLocale::German, QLocale::Germany),
                                 QStringLiteral("kivcommonwidgets"), QStringLiteral("_"),
                                 QStringLiteral(":/translations")))
    {
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~GermanTranslation() { QCoreApplication::removeTranslator(&translator); }
    GermanTranslation(const GermanTranslation &) = delete;
    GermanTranslation &operator=(const GermanTranslation &) = delete;

    QTranslator translator;
    const bool loaded;
};

} // namespace TestUtil
