#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// Counts in the texts of the board, the log and the window.

// A count as the texts write it: the locale's digits and grouping ("14.200" in German), but plain
// digits in English ("14200"), as its texts have always had them.
inline QString CountText(std::int64_t count)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QString::number(count);
    return locale.toString(qlonglong(count));
}

// `count` as a translation's plural forms are chosen by it: the same number up to a billion, and
// above it one with the same last nine digits that is as large as large numbers are.
inline int PluralCount(std::uint64_t count)
{
    constexpr std::uint64_t billion = 1'000'000'000;
    return int(count < billion ? count : billion + count % billion);
}
