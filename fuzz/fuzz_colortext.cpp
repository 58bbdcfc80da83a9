// Reads arbitrary text as a colour the way the colour controls read drops and the clipboard, and
// checks what a reader of that text relies on: a colour that was read is written back as text
// that reads to the same colour, alpha included; white space around the text and the case of
// its letters (ASCII) change nothing.

#include "controls/colors/colortext.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using KIV::Common::Widgets::Controls::colorFromText;
using KIV::Common::Widgets::Controls::colorToText;

namespace {

void fail(const char *what, const QString &input, const QString &detail)
{
    std::fprintf(stderr, "%s\n--- input\n%s\n--- detail\n%s\n", what, input.toUtf8().constData(),
                 detail.toUtf8().constData());
    std::abort();
}

QString described(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

bool same(const QColor &a, const QColor &b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a.rgba() == b.rgba());
}

QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A colour text is short; long inputs only slow the search down.
    if (size > 4096)
        return -1;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QColor color = colorFromText(input);

    const QColor padded = colorFromText(QStringLiteral(" \t") + input + QStringLiteral("\n "));
    if (!same(color, padded))
        fail("white space around the text changed the colour", input, described(padded));
    const QColor upper = colorFromText(asciiUpper(input));
    if (!same(color, upper))
        fail("the case of the letters changed the colour", input, described(upper));

    if (!color.isValid())
        return 0;
    const QString text = colorToText(color);
    const bool hex = color.alpha() == 255 && text.size() == 7 && text.startsWith(QLatin1Char('#'));
    const bool rgba = color.alpha() < 255 && text.startsWith(QStringLiteral("rgba(")) &&
                      text.endsWith(QLatin1Char(')'));
    if (!hex && !rgba)
        fail("unexpected text form", input, text);
    const QColor back = colorFromText(text);
    if (!same(color, back))
        fail("the written text reads back to another colour", input,
             text + QStringLiteral(" -> ") + described(back));
    return 0;
}
