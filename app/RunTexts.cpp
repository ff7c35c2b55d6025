#include "RunTexts.h"

#include "LogLines.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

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

QString DistinctSolutionsText(std::int64_t solutions, std::int64_t distinct)
{
    return QStringLiteral("%1 %2, %3 distinct up to rotation and reflection")
            .arg(qlonglong(solutions))
            .arg(solutions == 1 ? QStringLiteral("solution") : QStringLiteral("solutions"))
            .arg(qlonglong(distinct));
}

QString SolutionRowText(std::size_t number, const std::vector<std::int32_t>& columns, std::size_t firstOfClass)
{
    QString text = QStringLiteral("Solution %1:").arg(qulonglong(number));
    for (std::size_t row = 0; row < columns.size(); ++row)
        text += QStringLiteral(" %1,%2").arg(qulonglong(row + 1)).arg(columns[row] + 1);
    if (firstOfClass != number)
        text += QStringLiteral(" (image of solution %1)").arg(qulonglong(firstOfClass));
    return text;
}

QString DistinctCountText(std::int64_t distinct)
{
    return QStringLiteral("%1 distinct").arg(QLocale().toString(qlonglong(distinct)));
}

QString SolutionListText(std::int64_t solutions, std::int64_t distinct, std::size_t kept)
{
    const QString counts = DistinctSolutionsText(solutions, distinct);
    if (std::uint64_t(solutions) <= kept)
        return counts;
    return counts + QStringLiteral("; ") + KeptSolutionsText(kept).toLower();
}

QString KeptSolutionsText(std::size_t kept)
{
    return QStringLiteral("The list keeps the first %1").arg(QLocale().toString(qulonglong(kept)));
}

QString SolutionShownText(std::size_t number)
{
    return QStringLiteral("Showing solution %1").arg(qulonglong(number));
}

QString PauseToShowSolutionText()
{
    return QStringLiteral("Pause the run to show a solution");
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

QString PercentText(double share)
{
    const double percent = std::clamp(share, 0.0, 1.0) * 100.0;
    const int decimals = percent < 10.0 && percent > 0.0 ? 1 : 0;
    const double unit = decimals ? 10.0 : 1.0;
    // Rounded down: never 100% before the end.
    return QLocale().toString(std::floor(percent * unit) / unit, 'f', decimals) + QStringLiteral("%");
}

QString DurationText(double seconds)
{
    const struct {
        double length;  // in seconds
        const char* one;
        const char* many;
        double enough;  // the next unit from this many on
    } units[] = {
        {1, "1 second", "%1 seconds", 90},
        {60, "1 minute", "%1 minutes", 90},
        {3600, "1 hour", "%1 hours", 36},
        {86400, "1 day", "%1 days", 700},
        {365.25 * 86400, "1 year", "%1 years", 0},
    };
    for (const auto& unit : units) {
        const double count = std::round(std::max(0.0, seconds) / unit.length);
        if (unit.enough == 0 || count < unit.enough) {
            if (count == 1)
                return QString::fromLatin1(unit.one);
            return QString::fromLatin1(unit.many).arg(QLocale().toString(count, 'f', 0));
        }
    }
    return {};
}

QString TimeLeftText(double seconds, double share)
{
    // Less than a second of running, or nothing done, tells no rate.
    if (seconds < 1.0 || share <= 1e-15 || share >= 1.0)
        return {};
    double left = seconds * (1.0 - share) / share;
    // Rounded to what is worth saying: five seconds under a minute and a half.
    if (left < 90)
        left = std::max(5.0, std::round(left / 5.0) * 5.0);
    return QStringLiteral("about %1 left").arg(DurationText(left));
}

QString ProgressDetailsText(std::uint64_t steps, double seconds, double share, bool finished)
{
    const QString done = QStringLiteral("%1 steps in %2, %3 of the search tree")
                                 .arg(QLocale().toString(qulonglong(steps)), DurationText(seconds), PercentText(share));
    const QString left = finished ? QString() : TimeLeftText(seconds, share);
    return left.isEmpty() ? done : done + QStringLiteral("; ") + left;
}

QString StepShownText(std::uint64_t step, std::uint64_t stepCount)
{
    return QStringLiteral("Showing step %1 of %2").arg(qulonglong(step) + 1).arg(qulonglong(stepCount));
}

QString MapNodeText(const QString& path)
{
    return QStringLiteral("Showing %1, not in the log").arg(path);
}

QString PausedAtSolutionText(std::int64_t solution)
{
    return pausedAtSolution.arg(qlonglong(solution));
}

QString DelayText(int milliseconds)
{
    switch (milliseconds) {
    case 100:
        return QStringLiteral("a tenth of a second");
    case 200:
        return QStringLiteral("a fifth of a second");
    case 250:
        return QStringLiteral("a quarter of a second");
    case 500:
        return QStringLiteral("half a second");
    case 1000:
        return QStringLiteral("one second");
    case 1500:
        return QStringLiteral("a second and a half");
    default:
        break;
    }
    if (milliseconds <= 0)
        return QStringLiteral("no delay");
    if (milliseconds == 1)
        return QStringLiteral("1 millisecond");
    if (milliseconds % 1000 == 0)
        return QStringLiteral("%1 seconds").arg(milliseconds / 1000);
    if (milliseconds > 1000)
        return QStringLiteral("%1 seconds").arg(milliseconds / 1000.0, 0, 'f', 1);
    return QStringLiteral("%1 milliseconds").arg(milliseconds);
}

QString HeldStepText(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4,
                     std::int64_t solution)
{
    if (event == SolverEvent::Solution)
        return QStringLiteral("Solution %1").arg(qlonglong(solution));
    std::string line = LogLines::EventText(event, i1, i2, i3, i4);
    LogLines::MakeSpoken(line);
    return QString::fromStdString(line);
}

QString StoppedText(std::int64_t solutions)
{
    return QStringLiteral("Stopped, ") + SolutionsFoundText(solutions).toLower();
}

QString WithSquareText(const QString& step, const QString& square)
{
    QString text = step;
    if (text.endsWith(u'.'))
        text.chop(1);
    return text + QStringLiteral(", now ") + square;
}

QString BoardSizeText(int n)
{
    return QStringLiteral("Board %1 by %1").arg(n);
}

QString BoardSizeRangeText(int smallest, int largest)
{
    return QStringLiteral("Board size is %1 to %2").arg(smallest).arg(largest);
}

QString SavedLogText(std::size_t lines, const QString& fileName)
{
    return QStringLiteral("Saved %1 %2 to %3")
            .arg(QLocale().toString(qulonglong(lines)), lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"), fileName);
}

QString NextPieceKindText(bool queens)
{
    return queens ? QStringLiteral("Queens from the next search") : QStringLiteral("Rooks from the next search");
}

QString LastSolutionText(std::int64_t solution)
{
    return QStringLiteral("Showing solution %1, the last").arg(qlonglong(solution));
}

QString JoinedRemarks(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral("; ") + second.left(1).toLower() + second.mid(1);
}
