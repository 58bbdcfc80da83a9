#include "bundleicons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace KIV::Common::Widgets::Controls::BundleIcons {

namespace {

constexpr const char *GlyphPaths[] = {
    ":/formatting/bold",          ":/formatting/italic",      ":/formatting/underline",
    ":/formatting/strikethrough", ":/formatting/overbar",     ":/formatting/superscript",
    ":/formatting/subscript",     ":/formatting/clear",       ":/formatting/align-left",
    ":/formatting/align-center",  ":/formatting/align-right",
};

// Relative luminance as the contrast rules for screens define it.
qreal luminance(const QColor &color)
{
    auto channel = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// `size` shrunk to fit into `box`, keeping its proportions; never enlarged.
QSize fitted(const QSize &size, const QSize &box)
{
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio);
}

// A bundle picture and its finer twin. The pixmaps are made when asked for, so that a glyph
// follows the application palette as it is at that paint.
class BundleIconEngine final : public QIconEngine
{
public:
    BundleIconEngine(const QImage &normal, const QImage &fine, bool followsPalette,
                     const std::function<void(QPainter *)> &paintOver)
        : normal(normal)
        , fine(fine)
        , followsPalette(followsPalette)
        , paintOver(paintOver)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pixmap = scaled((QSizeF(rect.size()) * ratio).toSize(), ratio, mode);
        pixmap.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), pixmap);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return fitted(normal.size(), size);
    }

    // The finer twin when it fits whole, else the picture shrunk to fit; never enlarged, so
    // that a request for a roomier box keeps the picture at its own size.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const bool useFine =
            !fine.isNull() && fine.width() <= size.width() && fine.height() <= size.height();
        return finished(picture(fitted(useFine ? fine.size() : normal.size(), size)), mode);
    }

    QIconEngine *clone() const override { return new BundleIconEngine(*this); }

    void virtual_hook(int id, void *data) override
    {
        if (id != QIconEngine::ScaledPixmapHook) {
            QIconEngine::virtual_hook(id, data);
            return;
        }
        auto *argument = static_cast<QIconEngine::ScaledPixmapArgument *>(data);
        argument->pixmap = scaled(argument->size, argument->scale, argument->mode);
    }

private:
    // For a screen scaled by `scale`: the picture at its size in device-independent pixels,
    // drawn in device pixels and centred on a transparent pixmap of the full `deviceSize`.
    // Filling the whole request lets QIcon give the pixmap exactly the screen's ratio; a
    // smaller pixmap would get a guessed ratio and be drawn blurred.
    QPixmap scaled(const QSize &deviceSize, qreal scale, QIcon::Mode mode) const
    {
        if (!(scale > 0) || deviceSize.isEmpty())
            return QPixmap();
        const QSize logical = fitted(normal.size(), (QSizeF(deviceSize) / scale).toSize());
        const QSize device = fitted((QSizeF(logical) * scale).toSize(), deviceSize);
        if (device == deviceSize)
            return finished(picture(device), mode);
        QImage canvas(deviceSize, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.drawImage(QPoint((deviceSize.width() - device.width()) / 2,
                                 (deviceSize.height() - device.height()) / 2),
                          picture(device));
        painter.end();
        return finished(canvas, mode);
    }

    // The picture at `device` pixels, from the finer twin when the 1x one is too small, with
    // what is painted over it.
    QImage picture(const QSize &device) const
    {
        const bool useFine = !fine.isNull() &&
                             (device.width() > normal.width() || device.height() > normal.height());
        const QImage &source = useFine ? fine : normal;
        QImage image = source.size() == device || device.isEmpty()
                           ? source
                           : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (paintOver && !image.isNull()) {
            QPainter painter(&image);
            painter.scale(qreal(image.width()) / normal.width(),
                          qreal(image.height()) / normal.height());
            paintOver(&painter);
        }
        return image;
    }

    // In a dark palette a whole glyph takes the button text colour, each pixel keeping its
    // coverage; otherwise the picture is shown as any file icon is, with the style's disabled
    // and selected looks.
    QPixmap finished(const QImage &image, QIcon::Mode mode) const
    {
        const QPalette palette = QGuiApplication::palette();
        if (followsPalette && isDark(palette)) {
            const QColor ink =
                palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                              QPalette::ButtonText);
            QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&tinted);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(tinted.rect(), ink);
            painter.end();
            return QPixmap::fromImage(tinted);
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = palette;
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    QImage normal;
    QImage fine;
    bool followsPalette;
    std::function<void(QPainter *)> paintOver;
};

// A bundle picture and its twin as the engine draws them, premultiplied as pixmaps hold them (so
// that shrinking blends the edges as for any icon); null images where there is no picture.
struct Artwork
{
    QImage normal;
    QImage fine;
};

// The bundle's pictures never change while the program runs: each is decoded once. Controls
// that follow a value make a new icon at every change, which would otherwise inflate the PNG
// each time.
Artwork artwork(const QString &path)
{
    static QMutex mutex;
    static QHash<QString, Artwork> decoded;
    const QMutexLocker locker(&mutex);
    const auto found = decoded.constFind(path);
    if (found != decoded.cend())
        return found.value();
    const auto format = QImage::Format_ARGB32_Premultiplied;
    Artwork art;
    const QImage normal(path);
    if (!normal.isNull()) {
        art.normal = normal.convertToFormat(format);
        QImage fine(path + QStringLiteral("@2x"));
        if (!fine.isNull()) {
            art.fine = fine.convertToFormat(format);
            art.fine.setDevicePixelRatio(1);
        }
    }
    decoded.insert(path, art);
    return art;
}

bool isGlyph(const QString &path)
{
    for (const char *glyph : GlyphPaths)
        if (path == QLatin1String(glyph))
            return true;
    return false;
}

} // namespace

bool isDark(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

QIcon icon(const QString &path)
{
    return icon(path, {});
}

QIcon icon(const QString &path, const std::function<void(QPainter *)> &paintOver)
{
    const Artwork art = artwork(path);
    if (art.normal.isNull())
        return QIcon();
    const bool glyph = isGlyph(path);
    // Qt's own file icons leave a twin out at some ratios (Qt 6 at 150 %) and, in a box larger
    // than the picture, guess a ratio that draws it enlarged and blurred: every picture with a
    // twin gets the engine too.
    if (!glyph && art.fine.isNull() && !paintOver)
        return QIcon(path);
    // The icon owns its engine.
    return QIcon(new BundleIconEngine(art.normal, art.fine, glyph, paintOver));
}

} // namespace KIV::Common::Widgets::Controls::BundleIcons
