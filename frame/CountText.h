#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cstdint>

// Counts in the texts of the board, the log and the window.

// The locale the texts write counts in, and read typed ones in: the language's, and English for
// the C locale, which groups no digits.
inline QLocale CountLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// A count as the texts write it, in the digits and grouping of the language: "14,200" in
// English, "14.200" in German.
inline QString CountText(std::int64_t count)
{
    return CountLocale().toString(qlonglong(count));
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

// The form of a square in every text, its row and then its column counted from 1: "7,2" in
// English. Where "7,2" is a decimal number, the translation writes a pair that cannot be read as
// one, "(7, 2)".
inline const char* PlaceForm()
{
    //: A square of the board: its row %1, then its column %2, both counted from 1. Where "7,2" reads as a decimal number, write a pair such as "(%1, %2)".
    return QT_TRANSLATE_NOOP("Places", "%1,%2");
}

inline QString PlaceText(qlonglong row, qlonglong column)
{
    return QCoreApplication::translate("Places", PlaceForm()).arg(row).arg(column);
}

// `count` as a translation's plural forms are chosen by it: the same number up to a billion, and
// above it one with the same last nine digits that is as large as large numbers are.
inline int PluralCount(std::uint64_t count)
{
    constexpr std::uint64_t billion = 1'000'000'000;
    return int(count < billion ? count : billion + count % billion);
}
