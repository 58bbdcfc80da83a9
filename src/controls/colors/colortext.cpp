/*
 * Turns text into a colour and a colour into text. colorFromText() sends trimmed text that ends in
 * a parenthesis to cssColor() and the rest to Qt's colour names. cssColor() checks the function
 * name, has readArguments() split the inside into components through a Scanner, and leaves the
 * values to rgbColor() or hslColor(). Units are judged only in that last step, because what is
 * allowed depends on whether commas were used. A refusal at any step comes back as an invalid
 * QColor.
 */
#include "colortext.h"

#include "qtversion.h"

#include <QLatin1String>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KIV::Common::Widgets::Controls {

namespace {

enum class Unit
{
    Number,
    Percent,
    Degrees,
    Gradians,
    Radians,
    Turns,
    None // the keyword "none": a missing component, taken as zero
};

struct Component
{
    double value = 0.0;
    Unit unit = Unit::Number;
};

bool isCssSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool sameWord(QStringView text, const char *word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Reads the arguments of a CSS colour function, one token at a time.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : text(text)
    {}

    bool atEnd() const { return pos >= text.size(); }
    // At the end this gives a null character, which matches no digit, letter, sign or separator,
    // so callers can test the next character without asking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : text.at(pos); }

    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++pos;
        return true;
    }

    /// Skips white space; tells whether there was any.
    bool skipSpace()
    {
        const qsizetype start = pos;
        while (!atEnd() && isCssSpace(text.at(pos)))
            ++pos;
        return pos > start;
    }

    /// A number with an optional unit ("%", an angle), or the keyword "none".
    bool component(Component *out)
    {
        // The extent of the number is found by hand and only then converted. After a refusal the
        // position may lie past the start, so a caller has to give up rather than try another
        // reading.
        const qsizetype start = pos;
        if (isAsciiLetter(peek())) {
            if (!sameWord(letters(), "none"))
                return false;
            out->unit = Unit::None;
            return true;
        }
        bool negative = false;
        if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-'))
            negative = text.at(pos++) == QLatin1Char('-');
        const qsizetype integerDigits = digits();
        qsizetype fractionDigits = 0;
        // A dot counts only before a digit: ".5" is read as a number, while "1." leaves its dot
        // unread and the caller then fails on it.
        if (peek() == QLatin1Char('.') && pos + 1 < text.size() && isDigit(text.at(pos + 1))) {
            ++pos;
            fractionDigits = digits();
        }
        if (integerDigits + fractionDigits == 0)
            return false;
        bool negativeExponent = false;
        // An "e" belongs to the number only when digits follow it, after an optional sign. "1e3"
        // is 1000, but in "1em" the position stays before the "e", and the letters are then
        // refused as an unknown unit.
        if (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) {
            qsizetype at = pos + 1;
            if (at < text.size() &&
                (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
                ++at;
            if (at < text.size() && isDigit(text.at(at))) {
                // The character before the first exponent digit is either the sign or the "e"
                // itself, so this index is always inside the text.
                negativeExponent = text.at(at - 1) == QLatin1Char('-');
                pos = at;
                digits();
            }
        }
        bool ok = false;
        out->value = text.mid(start, pos - start).toString().toDouble(&ok);
        if (!ok) {
            // Out of the range of a double: vanishingly small, or beyond every clamp.
            const double huge = std::numeric_limits<double>::infinity();
            out->value = negativeExponent ? 0.0 : (negative ? -huge : huge);
        }
        if (take(QLatin1Char('%'))) {
            out->unit = Unit::Percent;
            return true;
        }
        const QStringView unit = letters();
        if (unit.isEmpty())
            out->unit = Unit::Number;
        else if (sameWord(unit, "deg"))
            out->unit = Unit::Degrees;
        else if (sameWord(unit, "grad"))
            out->unit = Unit::Gradians;
        else if (sameWord(unit, "rad"))
            out->unit = Unit::Radians;
        else if (sameWord(unit, "turn"))
            out->unit = Unit::Turns;
        else
            return false;
        return true;
    }

private:
    qsizetype digits()
    {
        const qsizetype start = pos;
        while (!atEnd() && isDigit(text.at(pos)))
            ++pos;
        return pos - start;
    }

    QStringView letters()
    {
        const qsizetype start = pos;
        while (!atEnd() && isAsciiLetter(text.at(pos)))
            ++pos;
        return text.mid(start, pos - start);
    }

    QStringView text;
    qsizetype pos = 0;
};

// The arguments of one function: three components and an optional alpha.
struct Arguments
{
    Component values[4];
    int count = 0;
    bool commas = false;
};

// Commas between all arguments (the legacy form), or white space with "/ alpha" (the modern
// form). The component reader stops at the first character it cannot use, so in the modern form
// white space must separate the components.
bool readArguments(QStringView inside, Arguments *out)
{
    Scanner scanner(inside);
    scanner.skipSpace();
    if (!scanner.component(&out->values[0]))
        return false;
    out->count = 1;
    bool spaced = scanner.skipSpace();
    out->commas = scanner.peek() == QLatin1Char(',');
    if (out->commas) {
        // Testing the count before each read keeps a fifth argument from being written past the
        // array. A trailing comma fails too, since no component follows it.
        while (scanner.take(QLatin1Char(','))) {
            if (out->count == 4)
                return false;
            scanner.skipSpace();
            if (!scanner.component(&out->values[out->count++]))
                return false;
            scanner.skipSpace();
        }
        return scanner.atEnd() && out->count >= 3;
    }
    // White space is required before the second and third component, so "10-20 30" is refused
    // although the sign could start a new number.
    while (out->count < 3) {
        if (!spaced || !scanner.component(&out->values[out->count++]))
            return false;
        spaced = scanner.skipSpace();
    }
    // White space around the slash is optional. A fourth value without the slash stays unread, and
    // the atEnd() test below refuses it.
    if (scanner.take(QLatin1Char('/'))) {
        scanner.skipSpace();
        if (!scanner.component(&out->values[out->count++]))
            return false;
        scanner.skipSpace();
    }
    return scanner.atEnd();
}

// CSS rounds a channel to the nearest integer, halves upwards.
int roundChannel(double value, double maximum)
{
    // Clamping comes before the conversion to int, so an infinite value from component() ends as 0
    // or the maximum. 127.5 becomes 128.
    return int(std::floor(std::clamp(value, 0.0, maximum) + 0.5));
}

bool isNumberOrPercent(Unit unit)
{
    return unit == Unit::Number || unit == Unit::Percent;
}

// -1 when the alpha argument is of a kind CSS refuses.
int alphaOf(const Arguments &arguments)
{
    // Without an alpha argument the colour is opaque. Both 0.5 and 50% give 127.5, rounded to 128.
    if (arguments.count < 4)
        return 255;
    const Component &alpha = arguments.values[3];
    if (alpha.unit == Unit::None)
        return arguments.commas ? -1 : 0;
    if (!isNumberOrPercent(alpha.unit))
        return -1;
    const double fraction = alpha.unit == Unit::Percent ? alpha.value / 100.0 : alpha.value;
    return roundChannel(fraction * 255.0, 255.0);
}

QColor rgbColor(const Arguments &arguments)
{
    const int alpha = alphaOf(arguments);
    if (alpha < 0)
        return {};
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const Component &component = arguments.values[i];
        if (component.unit == Unit::None && !arguments.commas) {
            channels[i] = 0;
            continue;
        }
        if (!isNumberOrPercent(component.unit))
            return {};
        // The comma form takes three numbers or three percentages, never a mix.
        if (arguments.commas && component.unit != arguments.values[0].unit)
            return {};
        const double value =
            component.unit == Unit::Percent ? component.value * 255.0 / 100.0 : component.value;
        channels[i] = roundChannel(value, 255.0);
    }
    return QColor(channels[0], channels[1], channels[2], alpha);
}

QColor hslColor(const Arguments &arguments)
{
    const int alpha = alphaOf(arguments);
    if (alpha < 0)
        return {};
    const Component &hueArgument = arguments.values[0];
    double hue = hueArgument.value;
    switch (hueArgument.unit) {
    case Unit::Number:
    case Unit::Degrees:
        break;
    case Unit::Gradians:
        // 400 gradians make a full circle of 360 degrees.
        hue *= 0.9;
        break;
    case Unit::Radians:
        hue *= 180.0 / 3.14159265358979323846;
        break;
    case Unit::Turns:
        hue *= 360.0;
        break;
    case Unit::None:
        if (arguments.commas)
            return {};
        hue = 0.0;
        break;
    case Unit::Percent:
        return {};
    }
    // The remainder of an infinite hue would be NaN, which clamping does not remove and which has
    // no defined conversion to int.
    if (!std::isfinite(hue))
        return {};
    // fmod() keeps the sign of the hue, so -390 becomes -30 and then 330.
    hue = std::fmod(hue, 360.0);
    if (hue < 0.0)
        hue += 360.0;

    double fractions[2];
    for (int i = 0; i < 2; ++i) {
        const Component &component = arguments.values[i + 1];
        // The comma form takes percentages only; the space form also takes plain numbers.
        if (component.unit == Unit::None && !arguments.commas)
            fractions[i] = 0.0;
        else if (component.unit == Unit::Percent ||
                 (component.unit == Unit::Number && !arguments.commas))
            fractions[i] = std::clamp(component.value, 0.0, 100.0) / 100.0;
        else
            return {};
    }
    const double saturation = fractions[0];
    const double lightness = fractions[1];
    // The offsets 0, 8 and 4 passed to the lambda select red, green and blue. For hue 120,
    // saturation 1 and lightness 0.5, chroma is 0.5; k is 4 for red and 8 for blue, which both
    // give 0, and 0 for green, which gives 255.
    const double chroma = saturation * std::min(lightness, 1.0 - lightness);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double value = lightness - chroma * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
        return roundChannel(value * 255.0, 255.0);
    };
    return QColor(channel(0.0), channel(8.0), channel(4.0), alpha);
}

QColor cssColor(QStringView text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    // Refuses text with no opening parenthesis or with nothing before it. The name is not trimmed,
    // so "rgb (" matches no function either.
    if (open <= 0 || !text.endsWith(QLatin1Char(')')))
        return {};
    const QStringView name = text.left(open);
    const bool rgb = sameWord(name, "rgb") || sameWord(name, "rgba");
    if (!rgb && !sameWord(name, "hsl") && !sameWord(name, "hsla"))
        return {};
    Arguments arguments;
    // The length leaves out the name and both parentheses. "rgb()" yields an empty view, which
    // readArguments() refuses for want of a first component.
    if (!readArguments(text.mid(open + 1, text.size() - open - 2), &arguments))
        return {};
    return rgb ? rgbColor(arguments) : hslColor(arguments);
}

} // namespace

QColor colorFromText(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    // No Qt colour name ends in a parenthesis.
    if (text.endsWith(QLatin1Char(')')))
        return cssColor(text);
    return QtVersion::colorFromName(text);
}

QString colorToText(const QColor &color)
{
    if (!color.isValid())
        return QString();
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    // Three decimals are enough to get the same alpha back: rounding moves the value by at most
    // 0.0005, or about 0.13 of a step of 1/255. Alpha 128 is written as 0.502, which reads as
    // 128.01 and rounds to 128.
    QString alpha = QString::number(color.alpha() / 255.0, 'f', 3);
    // The zeros are cut only as far as the dot, which goes separately, so alpha 0 shrinks from
    // "0.000" to "0" and not to an empty text.
    while (alpha.endsWith(QLatin1Char('0')))
        alpha.chop(1);
    if (alpha.endsWith(QLatin1Char('.')))
        alpha.chop(1);
    const QString separator = QStringLiteral(", ");
    return QStringLiteral("rgba(") + QString::number(color.red()) + separator +
           QString::number(color.green()) + separator + QString::number(color.blue()) + separator +
           alpha + QLatin1Char(')');
}

} // namespace KIV::Common::Widgets::Controls
