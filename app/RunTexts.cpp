#include "RunTexts.h"

namespace {

const QString solutionsFound = QStringLiteral("Solutions found: ");
const QString working = QStringLiteral("(Working) ");
const QString done = QStringLiteral("(Done) Solutions found: ");
const QString lookBack = QStringLiteral("Showing line %1 of %2");

}  // namespace

QString SolutionsFoundText(std::int64_t solutions)
{
    return solutionsFound + QString::number(solutions);
}

QString WorkingHint(std::int64_t solutions)
{
    return working + SolutionsFoundText(solutions);
}

QString DoneHint(std::int64_t solutions)
{
    return done + QString::number(solutions);
}

QString LookBackText(std::size_t line, std::size_t lineCount)
{
    return lookBack.arg(qulonglong(line) + 1).arg(qulonglong(lineCount));
}
