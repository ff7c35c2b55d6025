#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// Counts in the texts of the board, the log and the window.

// A count as the texts write it, in the digits and grouping of the language: "14,200" in
// English, "14.200" in German.
inline QString CountText(std::int64_t count)
{
    QLocale locale;
    // The C locale groups no digits: English does it.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(qlonglong(count));
}

// The count of solutions in the status bar's panel and the notification icon's hint: as the
// other counts, but in plain digits in English ("Solutions found: 14200"), as those two texts have
// always had it.
inline QString SolutionCountText(std::int64_t count)
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QString::number(count);
    return CountText(count);
}

// `count` as a translation's plural forms are chosen by it: the same number up to a billion, and
// above it one with the same last nine digits that is as large as large numbers are.
inline int PluralCount(std::uint64_t count)
{
    constexpr std::uint64_t billion = 1'000'000'000;
    return int(count < billion ? count : billion + count % billion);
}
