#pragma once

// The default-suffix rule of FileDialog, kept apart so that it can be tested without a dialog.

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

namespace KIV::Common::Widgets::Dialogs {

/// The suffix of the first pattern of a filter such as "Images (*.png *.jpg)": "png". Empty when
/// the filter has no parenthesised "*." pattern at its end or the suffix holds a wildcard.
inline QString defaultSuffix(const QString &filter)
{
    // The whole filter must match; "." spans line breaks, the greedy prefix takes the last "(*.".
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\(\\*\\.(.*)\\)")),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(filter);
    if (!match.hasMatch())
        return QString();
    // Several patterns are separated by blanks; the first one names the suffix.
    const QString suffix = match.captured(1).section(QLatin1Char(' '), 0, 0);
    if (suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')) ||
        suffix.contains(QLatin1Char('[')))
        return QString();
    return suffix;
}

/// `fileName` with the default suffix of `selectedFilter` appended when it has no suffix of its
/// own. A name that exists is what the user picked and stays as it is.
inline QString withDefaultSuffix(const QString &fileName, const QString *selectedFilter)
{
    if (fileName.isEmpty() || !selectedFilter)
        return fileName;
    const QFileInfo info(fileName);
    if (!info.suffix().isEmpty() || info.exists())
        return fileName;
    const QString suffix = defaultSuffix(*selectedFilter);
    return suffix.isEmpty() ? fileName : fileName + QLatin1Char('.') + suffix;
}

} // namespace KIV::Common::Widgets::Dialogs
