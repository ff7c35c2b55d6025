#include "RunTexts.h"

#include "CountText.h"
#include "LogLines.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The context of these texts for translators.
struct RunTexts {
    // The context name here and the one in the QT_TRANSLATE_NOOP below have to be the same, or the
    // lookup of join finds no translation.
    Q_DECLARE_TR_FUNCTIONS(RunTexts)
};

// Only marked for translation here; Joined looks it up at each call. A tr() in this initialiser
// would run before main could install a translator.
const char* const join = QT_TRANSLATE_NOOP("RunTexts", "%1; %2");

QString Joined(const QString& first, const QString& second)
{
    // Both texts go in with one arg call. Chained calls would search the first text for markers
    // too, and a "%2" inside it would be replaced.
    return RunTexts::tr(join).arg(first, second);
}

}  // namespace

QString SolutionsFoundText(std::int64_t solutions)
{
    //: As the status bar's panel "Solutions found" shows its count; begins with the panel's name.
    return RunTexts::tr("Solutions found: %1").arg(SolutionCountText(solutions));
}

QString DistinctSolutionsText(std::int64_t solutions, std::int64_t distinct)
{
    // The int from PluralCount only picks the plural form. The number shown is CountText's, put in
    // through %1 rather than %n, since a 64-bit count can exceed what an int holds.
    return RunTexts::tr("%1 solution(s), %2 distinct up to rotation and reflection", nullptr, PluralCount(solutions))
            .arg(CountText(solutions), CountText(distinct));
}

QString SolutionRowText(std::size_t number, const std::vector<std::int32_t>& columns, std::size_t firstOfClass,
                        Symmetry symmetry)
{
    QString text = RunTexts::tr("Solution %1:").arg(CountText(std::int64_t(number))) + u' ' + SolutionPiecesText(columns);
    if (symmetry != Symmetry::None) {
        //: After a solution's pieces: %1 is the number of the solution it is an image of, %2 how
        //: (as "turned a quarter right").
        text += RunTexts::tr(" (image of solution %1, %2)")
                        .arg(CountText(std::int64_t(firstOfClass)), SymmetryText(symmetry, int(columns.size())));
    }
    return text;
}

QString SolutionPiecesText(const std::vector<std::int32_t>& columns)
{
    QString text;
    for (std::size_t row = 0; row < columns.size(); ++row)
        text += (row > 0 ? QStringLiteral(" ") : QString()) + PlaceText(qlonglong(row + 1), columns[row] + 1);
    return text;
}

QString SolutionImageText(std::size_t firstOfClass, Symmetry symmetry, int n)
{
    //: The second line of a row of the solutions list, under its pieces, where the pane is narrow:
    //: %1 is the number of the solution it is an image of, %2 how (as "turned a quarter right").
    //: As short as the language allows.
    return RunTexts::tr("image of %1, %2").arg(CountText(std::int64_t(firstOfClass)), SymmetryText(symmetry, n));
}

QString SymmetryText(Symmetry symmetry, int n)
{
    // The board's corners as the list writes squares, for the diagonals.
    const QString topLeft = PlaceText(1, 1), topRight = PlaceText(1, n), bottomLeft = PlaceText(n, 1),
                  bottomRight = PlaceText(n, n);
    switch (symmetry) {
    case Symmetry::None:
        break;
    case Symmetry::QuarterTurnRight:
        //: How one solution is made of another: the board turned clockwise by a quarter turn.
        return RunTexts::tr("turned a quarter right");
    case Symmetry::HalfTurn:
        //: How one solution is made of another: the board turned by half a turn.
        return RunTexts::tr("turned half round");
    case Symmetry::QuarterTurnLeft:
        //: How one solution is made of another: the board turned anticlockwise by a quarter turn.
        return RunTexts::tr("turned a quarter left");
    case Symmetry::MirrorLeftRight:
        //: How one solution is made of another: left and right swapped, as in a mirror beside it.
        return RunTexts::tr("mirrored left to right");
    case Symmetry::MirrorTopBottom:
        //: How one solution is made of another: top and bottom swapped.
        return RunTexts::tr("mirrored top to bottom");
    case Symmetry::MirrorMainDiagonal:
    case Symmetry::MirrorOtherDiagonal: {
        const bool main = symmetry == Symmetry::MirrorMainDiagonal;
        //: How one solution is made of another: mirrored on the board's diagonal from corner
        //: square %1 to corner square %2 (as "mirrored on 1,1–8,8"), the squares as the list
        //: writes pieces.
        return RunTexts::tr("mirrored on %1–%2").arg(main ? topLeft : topRight, main ? bottomRight : bottomLeft);
    }
    }
    return {};
}

QString SolutionListName(int n, bool queens, bool distinctOnly)
{
    return BoardPictureName(n, queens, std::nullopt) +
           (distinctOnly ?
                   //: A file name's end, after "8-queens": the list of distinct solutions alone.
                   RunTexts::tr("-distinct-solutions")
                   //: A file name's end, after "8-queens": the list of solutions.
                   : RunTexts::tr("-solutions"));
}

QString SavedSolutionsText(std::size_t solutions, const QString& fileName)
{
    return RunTexts::tr("Saved %1 solution(s) to %2", nullptr, PluralCount(solutions))
            .arg(CountText(std::int64_t(solutions)), fileName);
}

QString DistinctCountText(std::int64_t distinct)
{
    //: Beside the solutions' tab: how many solutions differ up to rotation and reflection.
    return RunTexts::tr("%1 distinct").arg(CountText(distinct));
}

QString SolutionListText(std::int64_t solutions, std::int64_t distinct, std::size_t kept)
{
    const QString counts = DistinctSolutionsText(solutions, distinct);
    // The cast lets a signed count be compared with a size_t. A list that holds exactly as many as
    // were found is complete, so equality adds no remark.
    if (std::uint64_t(solutions) <= kept)
        return counts;
    return Joined(counts, RunTexts::tr("the list keeps the first %1").arg(CountText(std::int64_t(kept))));
}

QString KeptSolutionsText(std::size_t kept)
{
    return RunTexts::tr("The list keeps the first %1").arg(CountText(std::int64_t(kept)));
}

QString SolutionShownText(std::size_t number)
{
    return RunTexts::tr("Showing solution %1").arg(CountText(std::int64_t(number)));
}

QString PauseToShowSolutionText()
{
    return RunTexts::tr("Pause the run to show a solution");
}

QString WorkingHint(std::int64_t solutions)
{
    //: The notification icon's hint while a search runs.
    return RunTexts::tr("(Working) Solutions found: %1").arg(SolutionCountText(solutions));
}

QString DoneHint(std::int64_t solutions)
{
    //: The notification icon's hint once a search is complete.
    return RunTexts::tr("(Done) Solutions found: %1").arg(SolutionCountText(solutions));
}

QString LookBackText(std::size_t line, std::size_t lineCount)
{
    return RunTexts::tr("Showing line %1 of %2")
            .arg(CountText(std::int64_t(line) + 1), CountText(std::int64_t(lineCount)));
}

QString PercentText(double share)
{
    // Shares outside 0 to 1 are pulled to the nearer end before they are scaled.
    const double percent = std::clamp(share, 0.0, 1.0) * 100.0;
    // An exact zero is written "0%" without a decimal; a tiny share above it shows "0.0%", which
    // tells that the search has begun.
    const int decimals = percent < 10.0 && percent > 0.0 ? 1 : 0;
    // Multiplying by unit before the floor keeps the wanted decimal: 0.0042 is 0.42 per cent,
    // floor(4.2) / 10 gives 0.4. A share of 0.999 has unit 1 and gives 99.
    const double unit = decimals ? 10.0 : 1.0;
    // Rounded down: never 100% before the end.
    //: A share in per cent: "37%".
    return RunTexts::tr("%1%").arg(QLocale().toString(std::floor(percent * unit) / unit, 'f', decimals));
}

QString DurationText(double seconds)
{
    // These values index the units table below, so both have to keep the same order.
    enum Unit { Second, Minute, Hour, Day, Week, Month, Year };
    constexpr double day = 86400;
    const struct {
        double length;  // in seconds
        // A limit of 0 means there is no larger unit, as for the year.
        double enough;  // the next unit from this many on
    } units[] = {{1, 90}, {60, 90}, {3600, 36}, {day, 14}, {7 * day, 9}, {365.25 / 12 * day, 18}, {365.25 * day, 0}};
    for (int unit = Second; unit <= Year; ++unit) {
        // A negative time counts as 0, and so does NaN, because std::max returns its first
        // argument when the comparison is false.
        const double count = std::round(std::max(0.0, seconds) / units[unit].length);
        if (units[unit].enough != 0 && count >= units[unit].enough)
            continue;
        // Converting a double beyond the range of int64 is undefined; the cap of 1e18 lies within
        // it, so even an infinite time gives a number.
        const QString number = CountText(std::int64_t(std::min(count, 1e18)));
        const int n = PluralCount(std::uint64_t(std::min(count, 1e18)));
        // One whole phrase per unit, not a unit name put into a common phrase, so that each has
        // its own plural forms in a translation.
        switch (Unit(unit)) {
        case Second:
            return RunTexts::tr("%1 second(s)", nullptr, n).arg(number);
        case Minute:
            return RunTexts::tr("%1 minute(s)", nullptr, n).arg(number);
        case Hour:
            return RunTexts::tr("%1 hour(s)", nullptr, n).arg(number);
        case Day:
            return RunTexts::tr("%1 day(s)", nullptr, n).arg(number);
        case Week:
            return RunTexts::tr("%1 week(s)", nullptr, n).arg(number);
        case Month:
            return RunTexts::tr("%1 month(s)", nullptr, n).arg(number);
        case Year:
            return RunTexts::tr("%1 year(s)", nullptr, n).arg(number);
        }
    }
    // Not reached in practice: the year has no limit, so the last pass returns.
    return {};
}

QString TimeLeftText(std::optional<double> secondsLeft)
{
    // Written as a negated >= so that NaN is refused along with negative times; a plain < 0 would
    // let NaN through.
    if (!secondsLeft || !(*secondsLeft >= 0))
        return {};
    // With the rounding below, 42 becomes 40 and 2 is raised to 5. From 87.5 the result is 90,
    // which DurationText already tells as "2 minutes".
    double left = *secondsLeft;
    // Rounded to what is worth saying: five seconds under a minute and a half.
    if (left < 90)
        left = std::max(5.0, std::round(left / 5.0) * 5.0);
    return RunTexts::tr("about %1 left").arg(DurationText(left));
}

QString FinishedInText(double seconds)
{
    return RunTexts::tr("done in %1").arg(DurationText(seconds));
}

QString ProgressDetailsText(std::uint64_t steps, double seconds, double share, std::optional<double> secondsLeft)
{
    const QString done = RunTexts::tr("%1 steps in %2, %3 of the search tree")
                                 .arg(CountText(std::int64_t(steps)), DurationText(seconds), PercentText(share));
    // Without a known time left the text ends after the share, with no semicolon.
    const QString left = TimeLeftText(secondsLeft);
    return left.isEmpty() ? done : Joined(done, left);
}

QString StepShownText(std::uint64_t step, std::uint64_t stepCount)
{
    return RunTexts::tr("Showing step %1 of %2")
            .arg(CountText(std::int64_t(step) + 1), CountText(std::int64_t(stepCount)));
}

QString StepGoneToText(std::uint64_t step, std::uint64_t stepCount, const QString& what)
{
    //: Said of a step gone to: its number, the steps made, then the step as a screen reader hears
    //: a step of the log ("Collision: 2,1 with 1,1", "Solution 1").
    return RunTexts::tr("Step %1 of %2. %3")
            .arg(CountText(std::int64_t(step) + 1), CountText(std::int64_t(stepCount)), what);
}

QString MapNodeText(const QString& path)
{
    //: %1 is a branch of the search: "1,1 / 2,4 / 3,2".
    return RunTexts::tr("Showing %1, not in the log").arg(path);
}

QString SpokenText(const QString& shown)
{
    // Trimmed first: blanks after the dots would otherwise hide them from endsWith.
    QString spoken = shown.trimmed();
    if (spoken.endsWith(QLatin1String("...")))
        spoken.chop(3);
    return spoken;
}

QString PausedAtSolutionText(std::int64_t solution)
{
    return RunTexts::tr("Paused at solution %1").arg(CountText(solution));
}

QString DelayText(int milliseconds)
{
    // Delays with a wording of their own are matched exactly, before the ranges below. Of the
    // slider's delays above a second, only 2000 and 3000 get past this switch.
    switch (milliseconds) {
    case 100:
        return RunTexts::tr("a tenth of a second");
    case 200:
        return RunTexts::tr("a fifth of a second");
    case 250:
        return RunTexts::tr("a quarter of a second");
    case 500:
        return RunTexts::tr("half a second");
    case 1000:
        return RunTexts::tr("one second");
    case 1500:
        return RunTexts::tr("a second and a half");
    default:
        break;
    }
    if (milliseconds <= 0)
        return RunTexts::tr("no delay");
    if (milliseconds > 1000) {
        // Whole seconds show no decimal: 2000 gives "2", 2500 would give "2.5". The plural form
        // follows the whole seconds, 2 in both cases.
        const int decimals = milliseconds % 1000 == 0 ? 0 : 1;
        return RunTexts::tr("%1 second(s)", nullptr, milliseconds / 1000)
                .arg(QLocale().toString(milliseconds / 1000.0, 'f', decimals));
    }
    return RunTexts::tr("%1 millisecond(s)", nullptr, milliseconds).arg(milliseconds);
}

QString HeldStepText(SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4,
                     std::int64_t solution)
{
    // The solution's number is used for this event only, i1 to i4 for the others only.
    if (event == SolverEvent::Solution)
        return RunTexts::tr("Solution %1").arg(CountText(solution));
    std::string line = LogLines::EventText(event, i1, i2, i3, i4);
    LogLines::MakeSpoken(line);
    return QString::fromStdString(line);
}

QString StoppedText(std::int64_t solutions)
{
    //: Said when a run is stopped.
    return RunTexts::tr("Stopped, solutions found: %1").arg(CountText(solutions));
}

QString EndOfSearchText(std::int64_t solutions, int n, bool fromSetUp)
{
    if (solutions == 0 && fromSetUp) {
        //: Said when a search from pieces set by hand is complete and found no solution.
        return RunTexts::tr("Search complete: no solution completes the pieces set.");
    }
    if (solutions == 0) {
        //: Said when a search is complete and found no solution: n queens cannot stand on an n x n board.
        return RunTexts::tr("Search complete: %1 queen(s) have no solution.", nullptr, n).arg(n);
    }
    //: Said when a search is complete.
    return RunTexts::tr("No more solutions. %1 solution(s) found.", nullptr, PluralCount(std::uint64_t(solutions)))
            .arg(CountText(solutions));
}

QString NoSolutionText(int n, bool fromSetUp)
{
    if (fromSetUp) {
        //: The status bar's remark once a search from pieces set by hand is complete and found no solution.
        return RunTexts::tr("No solution completes the pieces set");
    }
    //: The status bar's remark once a search is complete and found no solution.
    return RunTexts::tr("%1 queen(s) have no solution", nullptr, n).arg(n);
}

QString RunSummaryText(std::int64_t solutions, double share)
{
    //: Said every few seconds while a run plays fast: the solutions found, and the share of the search done.
    return RunTexts::tr("Solutions found: %1, %2").arg(CountText(solutions), PercentText(share));
}

QString WithSquareText(const QString& step, const QString& square)
{
    // One closing full stop is dropped, as the sentence goes on with ", now".
    QString text = step;
    if (text.endsWith(u'.'))
        text.chop(1);
    //: A step, then the square under the board's cursor: "Accepted at 2,3, now Row 2, column 3: queen".
    return RunTexts::tr("%1, now %2").arg(text, square);
}

QString BoardSizeText(int n)
{
    // A single arg call replaces both occurrences of %1.
    return RunTexts::tr("Board %1 by %1").arg(n);
}

QString BoardSizeRangeText(int smallest, int largest)
{
    return RunTexts::tr("Board size is %1 to %2").arg(smallest).arg(largest);
}

QString SavedLogText(std::size_t lines, const QString& fileName)
{
    // Count and file name go in together, so a file name that itself contains "%1" or "%2" stays
    // as it is.
    return RunTexts::tr("Saved %1 line(s) to %2", nullptr, PluralCount(lines))
            .arg(CountText(std::int64_t(lines)), fileName);
}

QString BoardPictureName(int n, bool queens, std::optional<std::size_t> solution)
{
    // The numbers go in as plain digits, not through CountText, so a file name gets no group
    // separators: solution 1864135 ends in "-solution-1864135".
    const QString name = queens ?
                                 //: A file name: lower case, words joined by hyphens. %1 is the board's size.
                                 RunTexts::tr("%1-queens").arg(n)
                                 //: A file name, as "%1-queens".
                                 : RunTexts::tr("%1-rooks").arg(n);
    //: A file name's end, after "8-queens": %1 is the solution's number.
    return solution ? name + RunTexts::tr("-solution-%1").arg(*solution) : name;
}

QString TextSizeText(int percent)
{
    //: %1 is a per cent, written as the progress's ("125%").
    return RunTexts::tr("Text size %1").arg(RunTexts::tr("%1%").arg(QLocale().toString(percent)));
}

QString BoardCopiedText()
{
    return RunTexts::tr("The board is on the clipboard as a picture");
}

QString BoardSavedText(const QString& fileName)
{
    return RunTexts::tr("Saved the board to %1").arg(fileName);
}

QString NextPieceKindText(bool queens, bool afterRemark)
{
    // The two positions have separate source texts, so a translation decides on the capital itself
    // instead of having the first letter changed by code.
    if (afterRemark) {
        //: After another remark and a semicolon.
        return queens ? RunTexts::tr("queens from the next search") : RunTexts::tr("rooks from the next search");
    }
    return queens ? RunTexts::tr("Queens from the next search") : RunTexts::tr("Rooks from the next search");
}

QString LastSolutionText(std::int64_t solution)
{
    return RunTexts::tr("Showing solution %1, the last").arg(CountText(solution));
}

QString JoinedRemarks(const QString& first, const QString& second)
{
    // With one side empty the sum is simply the other; with both empty it is empty.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return Joined(first, second);
}

QString QuestionText(const Prediction::Question& question, int n)
{
    if (question.ask == Prediction::Ask::Row) {
        return RunTexts::tr("Row %1 has no column left. Which row does the search go back to? Click a square of "
                            "that row, press Space on one, or type its number.")
                .arg(std::clamp(question.emptied + 1, 1, n));
    }
    return RunTexts::tr("Where does the search try next? Click a square, or press Space on it.");
}

QString PiecesSetText(const FixedPieces& pieces, int n)
{
    QStringList places;
    for (int row = 0; row < n; ++row) {
        if (pieces.Holds(row))
            places << PlaceText(row + 1, pieces.ColumnOf(row) + 1);
    }
    //: The first line of the log of a search from pieces set by hand; %1: their squares, "1,2 3,4".
    return RunTexts::tr("Pieces set by hand: %1. The search fills the other rows.").arg(places.join(u' '));
}

namespace {

QString ReasonText(Prediction::Reason reason)
{
    switch (reason) {
    case Prediction::Reason::FirstSquare:
        return RunTexts::tr("the search starts in the first row, at its first column");
    case Prediction::Reason::NewRow:
        return RunTexts::tr("after a safe piece, the next row starts at its first column");
    case Prediction::Reason::NextColumn:
        return RunTexts::tr("after a collision, the search tries the next column of the same row");
    case Prediction::Reason::MovedOn:
        return RunTexts::tr("back in a row, the search moves its piece on to the next column");
    case Prediction::Reason::AfterSolution:
        return RunTexts::tr("after a solution, the last row's piece moves on to the next column");
    case Prediction::Reason::RowAbove:
        return RunTexts::tr("with no column left, the search goes back to the row above");
    case Prediction::Reason::PastSetRows:
        return RunTexts::tr("the rows set by hand keep their pieces, so the next row the search fills starts at "
                            "its first column");
    case Prediction::Reason::BackPastSetRows:
        return RunTexts::tr("with no column left, the search goes back past the rows set by hand to the row above "
                            "that it fills");
    }
    return {};
}

// "Row 2 holds a piece set by hand", "Rows 2 to 3 hold pieces set by hand": rows from 0.
QString FixedRowsText(int first, int last)
{
    if (first == last)
        return RunTexts::tr("Row %1 holds a piece set by hand").arg(first + 1);
    return RunTexts::tr("Rows %1 to %2 hold pieces set by hand").arg(first + 1).arg(last + 1);
}

}  // namespace

QString VerdictText(const Prediction::Verdict& verdict)
{
    const Prediction::Question& asked = verdict.question;
    const bool row = asked.ask == Prediction::Ask::Row;
    const QString expected = row ? RunTexts::tr("row %1").arg(asked.row + 1) : PlaceText(asked.row + 1, asked.column + 1);
    const QString reason = ReasonText(asked.reason);
    if (verdict.right) {
        //: %1: the square or the row of the step; %2: why it comes there.
        return RunTexts::tr("Right, %1: %2.").arg(expected, reason);
    }
    const QString chosen = row ? RunTexts::tr("row %1").arg(verdict.row + 1) : PlaceText(verdict.row + 1, verdict.column + 1);
    //: %1: why the step comes where it does; %2: its square or row; %3: the one the learner chose.
    return RunTexts::tr("Not quite: %1, so %2 comes next, not %3.").arg(reason, expected, chosen);
}

QString ScoreText(const Prediction::Score& score)
{
    return RunTexts::tr("%1 of %2 right").arg(CountText(score.right), CountText(score.asked));
}

QString StepCountsText(std::uint64_t placed, std::uint64_t collisions, std::uint64_t backtracks, std::int64_t solutions)
{
    //: The counts of the steps up to the step the board shows, on two lines under the board
    //: (keep the line break, after the second count): the pieces placed safely, the collisions,
    //: the backtracks and the solutions. Each line about as long as the English.
    return RunTexts::tr("Placed %1 · collisions %2 ·\nbacktracks %3 · solutions %4")
            .arg(CountText(std::int64_t(placed)), CountText(std::int64_t(collisions)),
                 CountText(std::int64_t(backtracks)), CountText(solutions));
}

QString StepCountsText(const StepTally& counts)
{
    return StepCountsText(counts.Placed(), counts.Collisions(), counts.Backtracks(), counts.Solutions());
}

QString LastStepCountsText(const StepTally& counts)
{
    //: The counts of the steps as in the text "Placed %1 · collisions %2 ·" (on two lines, the
    //: break after the collisions), but those at the run's last step, %1 (counted from 1), where
    //: the step shown is older than the run counts.
    return RunTexts::tr("At step %1, the last: placed %2 · collisions %3 ·\nbacktracks %4 · solutions %5")
            .arg(CountText(std::int64_t(counts.Steps())), CountText(std::int64_t(counts.Placed())),
                 CountText(std::int64_t(counts.Collisions())), CountText(std::int64_t(counts.Backtracks())),
                 CountText(counts.Solutions()));
}

QString LastStepCountsWhy()
{
    return RunTexts::tr("The step shown is older than the steps the run keeps counts for: these are the counts "
                        "at its last step");
}

QString RowPlacementsText(const StepTally& counts, int n, int rowsALine)
{
    QString text;
    for (int row = 0; row < n; ++row) {
        const std::uint64_t placed = counts.PlacedInRow(row);
        if (row > 0)
            text += rowsALine > 0 && row % rowsALine == 0 ? QStringLiteral(",\n") : QStringLiteral(", ");
        //: The pieces placed in a row of the board, counted from 1; the first of a list of rows.
        text += row == 0 ? RunTexts::tr("row %1: %2 placement(s)", nullptr, PluralCount(placed))
                                   .arg(row + 1)
                                   .arg(CountText(std::int64_t(placed)))
                         //: The pieces placed in a row after the first row of a list: "row 2: 42".
                         : RunTexts::tr("row %1: %2").arg(row + 1).arg(CountText(std::int64_t(placed)));
    }
    return text;
}

QString RowPlacementsName()
{
    return RunTexts::tr("Placements in each row");
}

QString RowPlacementsIntro()
{
    //: Before the list of the rows and the pieces placed in each, in a tooltip.
    return RunTexts::tr("Pieces placed in each row, the width of the search tree at each depth:");
}

QString FixedRowsAtTopText(int row)
{
    //: A line of the log: %1 "Row 1 holds a piece set by hand", %2 the row where the search starts.
    return RunTexts::tr("%1: the search starts at row %2.").arg(FixedRowsText(0, row - 1)).arg(row + 1);
}

QString FixedRowsDownText(int first, int last)
{
    //: A line of the log: %1 "Row 2 holds a piece set by hand", %2 the next row the search fills.
    return RunTexts::tr("%1: the search goes on to row %2.").arg(FixedRowsText(first, last)).arg(last + 2);
}

QString FixedRowsToSolutionText(int first, int last)
{
    //: A line of the log, before a solution: %1 "Row 8 holds a piece set by hand".
    return RunTexts::tr("%1: every row holds a piece.").arg(FixedRowsText(first, last));
}

QString FixedRowsUpText(int first, int last, int to)
{
    if (first == last) {
        //: A line of the log: %1 "Row 2 holds a piece set by hand", %2 the row the search goes back to.
        return RunTexts::tr("%1: the search goes back past it to row %2.").arg(FixedRowsText(first, last)).arg(to + 1);
    }
    //: A line of the log: %1 "Rows 2 to 3 hold pieces set by hand", %2 the row the search goes back to.
    return RunTexts::tr("%1: the search goes back past them to row %2.").arg(FixedRowsText(first, last)).arg(to + 1);
}
