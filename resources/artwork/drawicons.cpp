// Draws every picture of the library's icon bundle and writes it below the directory given as
// the only argument. The pictures are drawn with DejaVu fonts (Debian's fonts-dejavu-core).
// Each PNG is drawn twice: at its own size and, as "<name>@2x.png", at twice that size for
// screens scaled to 200 %; QIcon picks the finer one by its name.

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

using Painter = std::function<void(QPainter &, const QSize &)>;

// The default colour of letters and lines, and of the heavy borders; drawGlyphs() and hLine() use
// it when no colour is passed.
const QColor ink(0x20, 0x20, 0x20);
const QColor frameColor(0x50, 0x50, 0x50);
const QColor gridColor(0xb8, 0xb8, 0xb8);

// The picture of `size` drawn `scale` times as fine: every painter draws in the 1x coordinates.
QImage draw(const QSize &size, const Painter &paint, int scale = 1)
{
    // ARGB32 keeps alpha separate from the colours, the form icoImage() reads back pixel by pixel.
    // A 28 x 20 picture at scale 2 gets 56 x 40 pixels.
    QImage image(size * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the clear must come before the first stroke;
    // whatever a painter leaves untouched stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling the painter instead of a finished image draws the 2x twin afresh, with sharp edges.
    // Each picture has its own painter, so paint functions may leave transforms, pens and render
    // hints changed.
    painter.scale(scale, scale);
    paint(painter, size);
    // Ends painting before the return, since the returned image is set up before the local painter
    // would be destroyed.
    painter.end();
    return image;
}

// Centres the bounding box of the outline itself in `box`, so baseline and side bearings play no
// part. The box only places the text; it neither clips nor scales it, so a larger font spills
// over.
void drawGlyphs(QPainter &p, const QRectF &box, const QString &text, const QFont &font,
                const QColor &color = ink)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    p.fillPath(path, color);
}

QFont font(const QString &family, qreal pixelSize, bool bold = false, bool italic = false)
{
    QFont f(family);
    // Pixel sizes do not vary with the screen's resolution as point sizes do. QFont takes them as
    // whole numbers, hence the rounding.
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// `y` is the middle of the line, not its top: y = 17.5 with width 1.6 fills 16.7 to 18.3.
void hLine(QPainter &p, qreal x1, qreal x2, qreal y, qreal width, const QColor &color = ink)
{
    p.fillRect(QRectF(x1, y - width / 2, x2 - x1, width), color);
}

// The framed box that a colour button fills with the current colour: seven columns wide from
// column x0 and the full twenty rows high, a one-pixel frame around a 5 x 18 inside.
void colorBox(QPainter &p, int x0)
{
    p.save();
    // Keeps the frame's edges hard. The saved state brings antialiasing back for the letter or
    // tool that the caller draws next to the box.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(x0, 0, 7, 20), frameColor);
    p.fillRect(QRect(x0 + 1, 1, 5, 18), Qt::white);
    p.restore();
}

// Draws five text lines, long and short in turn, for the 28 x 20 pictures. The long ones start at
// x = 5 under every alignment; only the short ones move, to 5 (left), (28 - 12) / 2 = 8 (centre)
// or 23 - 12 = 11 (right).
void alignBars(QPainter &p, Qt::Alignment alignment)
{
    const int widths[] = {18, 12, 18, 12, 18};
    for (int i = 0; i < 5; ++i) {
        const int w = widths[i];
        int x = 5;
        if (alignment == Qt::AlignHCenter)
            x = (28 - w) / 2;
        else if (alignment == Qt::AlignRight)
            x = 23 - w;
        // A step of 3 with bars 2 high leaves one clear row between them; the last bar fills rows
        // 15 and 16.
        p.fillRect(QRect(x, 3 + i * 3, w, 2), ink);
    }
}

// The outline is laid out for a 32 x 32 picture; `size` only sets the centre of rotation, and its
// height is taken to equal its width.
void arrow(QPainter &p, const QSize &size, qreal angle)
{
    const qreal s = size.width();
    // Moves the centre to the origin, turns, and moves back. Since y grows downwards, positive
    // angles turn clockwise: at 90 degrees the tip (28, 16) lands on (16, 28) and the arrow points
    // down.
    p.translate(s / 2, s / 2);
    p.rotate(angle);
    p.translate(-s / 2, -s / 2);
    QPainterPath path;
    // Points right; rotated for the other directions.
    path.moveTo(5, 13);
    path.lineTo(17, 13);
    path.lineTo(17, 6);
    path.lineTo(28, 16);
    path.lineTo(17, 26);
    path.lineTo(17, 19);
    path.lineTo(5, 19);
    path.closeSubpath();
    // The gradient turns with the shape: its light side is at the top of the right arrow but on
    // the right of the down arrow.
    QLinearGradient fill(0, 6, 0, 26);
    fill.setColorAt(0, QColor(0x5c, 0xa8, 0xf0));
    fill.setColorAt(1, QColor(0x1f, 0x62, 0xb8));
    p.fillPath(path, fill);
    p.setPen(QPen(QColor(0x15, 0x45, 0x85), 1.2));
    p.drawPath(path);
}

// A 2 x 2 cell grid with thin lines; the borders named in `thick` drawn heavy.
enum Edge
{
    // Each edge has its own bit, so an icon's heavy borders combine with | into one mask; 0 leaves
    // just the dotted grid.
    Top = 1,
    Bottom = 2,
    Left = 4,
    Right = 8,
    Inner = 16
};

void borderGrid(QPainter &p, const QSize &size, int thick)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const int s = size.width();
    // Integer division keeps every edge on a whole pixel. For s = 32: m = 4, a = 4, b = 27, c =
    // 16; for s = 16: m = 2, a = 2, b = 13, c = 8.
    const int m = s / 8;            // margin
    const int a = m, b = s - 1 - m; // outer edges
    const int c = s / 2;            // inner lines
    // Never thinner than two pixels, so heavy borders stand out from the one-pixel grid: 16 / 11
    // gives 1 and is raised to 2.
    const int heavy = qMax(2, s / 11);
    p.fillRect(QRect(a, a, b - a + 1, b - a + 1), Qt::white);
    QPen thin(gridColor, 1, Qt::DotLine);
    p.setPen(thin);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so b - a here
    // covers the same pixels as the fill of b - a + 1 above.
    p.drawRect(QRect(a, a, b - a, b - a));
    p.drawLine(c, a, c, b);
    p.drawLine(a, c, b, c);
    // The bars come after the grid and cover its dots. `b` is the last pixel inside, so bottom and
    // right bars start at b - heavy + 1: rows 26 and 27 when b = 27.
    auto bar = [&](int x, int y, int w, int h) { p.fillRect(QRect(x, y, w, h), ink); };
    if (thick & Top)
        bar(a, a, b - a + 1, heavy);
    if (thick & Bottom)
        bar(a, b - heavy + 1, b - a + 1, heavy);
    if (thick & Left)
        bar(a, a, heavy, b - a + 1);
    if (thick & Right)
        bar(b - heavy + 1, a, heavy, b - a + 1);
    if (thick & Inner) {
        bar(c - heavy / 2, a, heavy, b - a + 1);
        bar(a, c - heavy / 2, b - a + 1, heavy);
    }
}

void pin(QPainter &p, const QSize &)
{
    // An unpinned pushpin, lying on its side with the needle pointing left.
    p.setPen(Qt::NoPen);
    // The fixed coordinates fit a 32 x 32 picture. Order matters: the head overlaps the body's
    // right edge, and the highlight must come after the body to show.
    p.setBrush(QColor(0x60, 0x60, 0x60));
    p.drawRect(QRectF(3, 15, 9, 2)); // needle
    p.setBrush(QColor(0x2e, 0x6f, 0xd0));
    p.drawRect(QRectF(11, 8, 3, 16));              // plate
    p.drawRect(QRectF(14, 11, 10, 10));            // body
    p.drawRoundedRect(QRectF(23, 9, 6, 14), 2, 2); // head
    p.setBrush(QColor(0xa8, 0xcc, 0xf8));
    p.drawRect(QRectF(15, 12, 8, 2)); // highlight
}

void plus(QPainter &p, const QSize &size)
{
    // Dividing by 2.0 keeps the half pixel of an odd width: 27 x 20 has its centre at (13.5, 10).
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.fillRect(QRectF(c.x() - 7, c.y() - 2, 14, 4), QColor(0x2e, 0x9a, 0x3a));
    p.fillRect(QRectF(c.x() - 2, c.y() - 7, 4, 14), QColor(0x2e, 0x9a, 0x3a));
}

void minus(QPainter &p, const QSize &size)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // For 22 x 22 this fills rows 9 to 12 and columns 4 to 17, whole pixels at both scales, so no
    // edge needs smoothing.
    p.fillRect(QRect(4, size.height() / 2 - 2, size.width() - 8, 4), QColor(0xc8, 0x2a, 0x2a));
}

void cross(QPainter &p, const QSize &)
{
    // The round caps add half the pen width, 1.3, beyond each end, so the strokes stay within 2.2
    // to 13.8 of the 16 pixels.
    p.setPen(QPen(QColor(0xc8, 0x2a, 0x2a), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

// Windows icon files: one directory entry per image, each a bottom-up DIB with an AND mask.
QByteArray icoImage(const QImage &source, int bitCount)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The header gives twice the picture's height because the colour rows and the mask rows are
    // counted together: 64 for a 32-pixel icon. The colour count is 256 for 8-bit images, which
    // the palette below must match.
    s << quint32(40) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(bitCount) << quint32(0)
      << quint32(0) << qint32(0) << qint32(0) << quint32(bitCount == 8 ? 256 : 0) << quint32(0);

    QImage indexed;
    if (bitCount == 8) {
        indexed = argb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        QVector<QRgb> table = indexed.colorTable();
        // The conversion may yield fewer colours than the header announces; the padding keeps the
        // pixel data at the expected offset.
        table.resize(256);
        for (QRgb rgb : table)
            s << quint8(qBlue(rgb)) << quint8(qGreen(rgb)) << quint8(qRed(rgb)) << quint8(0);
    }
    // Rows are padded to a multiple of four bytes. A row 30 pixels wide at 8 bits needs (240 + 31)
    // / 32 * 4 = 32 bytes, two of them padding; at 32 bits there is never any.
    const int xorRow = ((w * bitCount + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        int written = 0;
        for (int x = 0; x < w; ++x) {
            if (bitCount == 8) {
                // Palette entries carry no alpha, so pixels less than half opaque get index 0 and
                // are marked in the mask below, which must use the same limit of 128.
                s << quint8(argb.pixelColor(x, y).alpha() < 128 ? 0 : indexed.pixelIndex(x, y));
                written += 1;
            } else {
                const QRgb rgb = argb.pixel(x, y);
                s << quint8(qBlue(rgb)) << quint8(qGreen(rgb)) << quint8(qRed(rgb))
                  << quint8(qAlpha(rgb));
                written += 4;
            }
        }
        for (; written < xorRow; ++written)
            s << quint8(0);
    }
    // The mask has one bit per pixel, again in rows of whole four-byte units: 4 bytes for a width
    // of 16, 24 or 32.
    const int andRow = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andRow, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        }
        // Written raw, because streaming a QByteArray with << would put its length in front.
        s.writeRawData(row.constData(), row.size());
    }
    return out;
}

// Builds the whole file in memory, then writes it at once. The images are encoded first because
// the directory in front of them needs their sizes.
bool writeIco(const QString &path, const std::vector<QImage> &images, int bitCount)
{
    std::vector<QByteArray> blobs;
    for (const QImage &image : images)
        blobs.push_back(icoImage(image, bitCount));
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(images.size());
    // The first image follows the 6-byte header and one 16-byte entry per image: 54 for three
    // images. A 32 x 32 image at 32 bits takes 40 + 4096 + 128 = 4264 bytes, so the next starts at
    // 4318.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Width and height have one byte each, so images must stay below 256 pixels a side to be
        // stored as they are.
        s << quint8(images[i].width()) << quint8(images[i].height()) << quint8(0) << quint8(0)
          << quint16(1) << quint16(bitCount) << quint32(blobs[i].size()) << offset;
        offset += quint32(blobs[i].size());
    }
    for (const QByteArray &blob : blobs)
        s.writeRawData(blob.constData(), blob.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

bool writePng(const QString &path, const QImage &image)
{
    QImageWriter writer(path, "png");
    return writer.write(image);
}

} // namespace

int main(int argc, char **argv)
{
    // Needed before any font is used. It also removes the options Qt itself understands, such as
    // -platform, from argc, so the check below counts just the remaining arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kiv_drawicons <resources directory>\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Missing parents are made too, so the first path also provides "formatting" for the PNG
    // files. The result is not checked here: without its directory a file fails to write, which
    // clears `ok`.
    for (const char *sub : {"formatting/borders", "general"})
        root.mkpath(QString::fromLatin1(sub));

    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    const QSize fmt(28, 20);
    const QRectF glyphBox(0, 0, 28, 20);
    bool ok = true;
    // Writes "<name>.png" and its twin "<name>@2x.png"; `indexed` stores them with a palette.
    auto png = [&](const char *name, const QSize &size, const Painter &paint,
                   bool indexed = false) {
        for (int scale : {1, 2}) {
            // Always drawn in ARGB32 and converted afterwards, because QPainter cannot paint on an
            // Indexed8 image.
            QImage image = draw(size, paint, scale);
            if (indexed)
                image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
            const QString file = QLatin1String(name) +
                                 (scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
            // The write stands before `&& ok`, so one failure does not stop the later files from
            // being written, yet `ok` stays false.
            ok = writePng(root.filePath(file), image) && ok;
        }
    };

    png("formatting/bold", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, glyphBox, QStringLiteral("B"), font(sans, 17, true));
    });
    png("formatting/italic", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, glyphBox, QStringLiteral("I"), font(serif, 18, false, true));
    });
    png("formatting/underline", fmt, [&](QPainter &p, const QSize &) {
        // The box ends at 17 and centres the letter at y = 8, which leaves room for the line below
        // it.
        drawGlyphs(p, QRectF(0, -1, 28, 18), QStringLiteral("U"), font(sans, 14));
        hLine(p, 8, 20, 17.5, 1.6);
    });
    png("formatting/strikethrough", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, glyphBox, QStringLiteral("S"), font(sans, 16));
        // Drawn after the letter so that the red line lies over it.
        hLine(p, 6, 22, 10.5, 1.6, QColor(0xc8, 0x2a, 0x2a));
    });
    png("formatting/overbar", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, QRectF(0, 3, 28, 17), QStringLiteral("O"), font(sans, 14));
        hLine(p, 8, 20, 2.5, 1.6);
    });
    png("formatting/superscript", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, QRectF(3, 4, 14, 16), QStringLiteral("x"), font(sans, 15));
        // The digit is centred at (20.5, 5.5), up and to the right of the x at (10, 12); the
        // subscript below puts them at (20.5, 14.5) and (10, 8).
        drawGlyphs(p, QRectF(16, 1, 9, 9), QStringLiteral("2"), font(sans, 9),
                   QColor(0x2e, 0x6f, 0xd0));
    });
    png("formatting/subscript", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, QRectF(3, 0, 14, 16), QStringLiteral("x"), font(sans, 15));
        drawGlyphs(p, QRectF(16, 10, 9, 9), QStringLiteral("2"), font(sans, 9),
                   QColor(0x2e, 0x6f, 0xd0));
    });
    png("formatting/clear", fmt, [&](QPainter &p, const QSize &) {
        drawGlyphs(p, QRectF(2, 0, 18, 18), QStringLiteral("A"), font(sans, 14));
        // An eraser across the letter's lower right.
        p.translate(19, 13);
        // A negative angle turns anticlockwise, so the white end of the eraser points to the upper
        // right.
        p.rotate(-35);
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0xf2, 0x9c, 0xb4));
        p.drawRect(QRectF(-6, -3, 9, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, -3, 4, 6));
    });
    png("formatting/align-left", fmt,
        [](QPainter &p, const QSize &) { alignBars(p, Qt::AlignLeft); });
    png("formatting/align-center", fmt,
        [](QPainter &p, const QSize &) { alignBars(p, Qt::AlignHCenter); });
    png("formatting/align-right", fmt,
        [](QPainter &p, const QSize &) { alignBars(p, Qt::AlignRight); });
    png("formatting/text-color", fmt, [&](QPainter &p, const QSize &) {
        // The column differs by picture: 2 here, 1 for the fill colour and 3 for the line colour,
        // each leaving room for its symbol on the right.
        colorBox(p, 2);
        drawGlyphs(p, QRectF(10, 0, 18, 20), QStringLiteral("A"), font(sans, 16, true));
    });
    png("formatting/fill-color", fmt, [&](QPainter &p, const QSize &) {
        colorBox(p, 1);
        // A tipped paint bucket.
        p.save();
        p.translate(18, 10);
        p.rotate(-30);
        p.setPen(QPen(ink, 1.2));
        p.setBrush(QColor(0xe8, 0xe8, 0xe8));
        p.drawRect(QRectF(-5, -5, 10, 11));
        p.setBrush(Qt::NoBrush);
        // Angles count in sixteenths of a degree, so this is the upper half circle. It ends at y =
        // -5, on the bucket's top edge, and forms the handle.
        p.drawArc(QRectF(-4, -9, 8, 8), 0, 180 * 16);
        // The drop of paint is placed in the picture's own coordinates, so the tilt must go first.
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x6f, 0xd0));
        p.drawEllipse(QRectF(23, 12, 4, 6));
    });
    png("formatting/line-color", fmt, [&](QPainter &p, const QSize &) {
        colorBox(p, 3);
        // A pencil drawing a line.
        p.save();
        p.translate(19, 9);
        // Turns the pencil's long axis to the lower right; its point (8, 0) lands near (24.7,
        // 14.7), just above the line.
        p.rotate(45);
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        p.drawRect(QRectF(-8, -2.5, 12, 5));
        QPainterPath tip;
        tip.moveTo(4, -2.5);
        tip.lineTo(8, 0);
        tip.lineTo(4, 2.5);
        tip.closeSubpath();
        p.setBrush(QColor(0xf5, 0xde, 0xb3));
        p.drawPath(tip);
        // Without this the line below would be drawn slanted and shifted along with the pencil.
        p.restore();
        hLine(p, 12, 27, 18.5, 1.4);
    });

    // Each size is drawn on its own, not scaled down from the largest, and all three go into one
    // icon file.
    const std::vector<QSize> borderSizes = {QSize(32, 32), QSize(24, 24), QSize(16, 16)};
    const struct
    {
        const char *name;
        int edges;
    } borders[] = {{"all", Top | Bottom | Left | Right | Inner},
                   {"none", 0},
                   {"top", Top},
                   {"bottom", Bottom},
                   {"left", Left},
                   {"right", Right}};
    for (const auto &border : borders) {
        std::vector<QImage> images;
        for (const QSize &size : borderSizes)
            images.push_back(
                draw(size, [&](QPainter &p, const QSize &s) { borderGrid(p, s, border.edges); }));
        ok = writeIco(
                 root.filePath(
                     QStringLiteral("formatting/borders/%1.ico").arg(QLatin1String(border.name))),
                 images, 32) &&
             ok;
    }

    // With 8 bits there is no partial transparency, so the pin's smoothed edges become either
    // opaque or masked out.
    ok = writeIco(root.filePath(QStringLiteral("general/unpin.ico")), {draw(QSize(32, 32), pin)},
                  8) &&
         ok;
    png("general/plus", QSize(27, 20), plus);
    // The one PNG pair stored with a palette.
    png("general/minus", QSize(22, 22), minus, true);
    png("general/delete", QSize(16, 16), cross);
    const struct
    {
        const char *name;
        qreal angle;
    } arrows[] = {{"general/arrow-right", 0},
                  {"general/arrow-down", 90},
                  {"general/arrow-left", 180},
                  {"general/arrow-up", 270}};
    for (const auto &a : arrows)
        png(a.name, QSize(32, 32), [&](QPainter &p, const QSize &s) { arrow(p, s, a.angle); });

    // Files that could be written stay in place. The exit code is 1 for a failed image and 2 for
    // wrong arguments, so a calling script can tell them apart.
    if (!ok)
        QTextStream(stderr) << "kiv_drawicons: could not write every image\n";
    return ok ? 0 : 1;
}
