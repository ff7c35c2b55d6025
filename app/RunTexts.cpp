#include "RunTexts.h"

namespace {

const QString solutionsFound = QStringLiteral("Solutions found: ");
const QString working = QStringLiteral("(Working) ");
const QString done = QStringLiteral("(Done) Solutions found: ");
const QString lookBack = QStringLiteral("Showing line %1 of %2");
const QString pausedAtSolution = QStringLiteral("Paused at solution %1");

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

QString PausedAtSolutionText(std::int64_t solution)
{
    return pausedAtSolution.arg(qlonglong(solution));
}
