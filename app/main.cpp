#include "ErrorReport.h"
#include "REzazavMain.h"
#include "Settings.h"
#include "SolutionCounter.h"
#include "Translations.h"

#include <QCommandLineParser>

#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Whether a window can be opened at all: Qt ends the program with a core dump where its platform
// finds no display, so the lack of one is told first, in a line.
bool DisplayToOpen()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")) &&
        !platform.startsWith(QLatin1String("wayland")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Tells a fault of the command line, in the parser's way: a line, and where to look.
int CommandLineError(const QString& message)
{
    std::fprintf(stderr, "tarnwick: %s\n%s\n", qUtf8Printable(message),
                 qUtf8Printable(QCoreApplication::translate("main", "Try 'tarnwick --help' for the options.")));
    return 1;
}

// An option's value as a whole number from `least` to `most`; none for anything else.
std::optional<unsigned> WholeNumber(const QString& value, unsigned least, unsigned most)
{
    bool isNumber = false;
    const unsigned number = value.toUInt(&isNumber);
    if (!isNumber || number < least || number > most)
        return std::nullopt;
    return number;
}

// --count: one line, the same in every language, for scripts; the seconds with a point whatever
// the locale. threads 0: as many as the processor runs.
int PrintCount(std::int32_t n, bool queens, unsigned threads)
{
    SolutionCounter counter(n, queens, threads);
    const CountResult result = counter.Run();
    const long tenths = std::lround(counter.Progress().secondsElapsed * 10);
    const char* piece = queens ? (n == 1 ? "queen" : "queens") : (n == 1 ? "rook" : "rooks");
    std::printf("%d %s: %" PRIu64 " %s, %" PRIu64 " distinct, %ld.%ld s\n", n, piece, result.solutions,
                result.solutions == 1 ? "solution" : "solutions", result.distinct, tenths / 10, tenths % 10);
    return 0;
}

// The command line, read before there is a window, so that --help and --version work without a
// display: the exit code where the program is to end here, none where it is to start.
std::optional<int> ReadCommandLine(int& argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    const TTranslations translations;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
            "main", "Shows step by step how a backtracking search places N queens or N rooks on a board."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption resetSettings(
            QStringLiteral("reset-settings"),
            QCoreApplication::translate("main", "Start as on the first day: forget the board size, piece kind, "
                                                "options, speed and window place kept from the last time."));
    parser.addOption(resetSettings);
    const QCommandLineOption count(
            QStringLiteral("count"),
            QCoreApplication::translate("main", "Count the solutions of N queens, N from 1 to 20, and the distinct "
                                                "ones, print them in a line and end, with no window."),
            QCoreApplication::translate("main", "N"));
    parser.addOption(count);
    const QCommandLineOption rooks(QStringLiteral("rooks"),
                                   QCoreApplication::translate("main", "With --count: count those of N rooks."));
    parser.addOption(rooks);
    const QCommandLineOption threads(
            QStringLiteral("threads"),
            QCoreApplication::translate("main", "With --count: search on K threads at once, by default as many as "
                                                "the processor runs."),
            QCoreApplication::translate("main", "K"));
    parser.addOption(threads);
    if (!parser.parse(QCoreApplication::arguments()))
        return CommandLineError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    }
    if (parser.isSet(count)) {
        const QString size = parser.value(count);
        const std::optional<unsigned> n = WholeNumber(size, KeptSettings::smallestBoard, KeptSettings::largestBoard);
        if (!n)
            return CommandLineError(QCoreApplication::translate(
                                            "main", "the board size for --count is a whole number from %1 to %2, not '%3'.")
                                            .arg(KeptSettings::smallestBoard)
                                            .arg(KeptSettings::largestBoard)
                                            .arg(size));
        unsigned k = 0;
        if (parser.isSet(threads)) {
            const QString given = parser.value(threads);
            const std::optional<unsigned> number = WholeNumber(given, 1, UINT_MAX);
            if (!number)
                return CommandLineError(QCoreApplication::translate(
                                                "main", "the threads for --threads are a whole number from 1 up, not '%1'.")
                                                .arg(given));
            k = *number;
        }
        return PrintCount(std::int32_t(*n), !parser.isSet(rooks), k);
    }
    if (parser.isSet(rooks) || parser.isSet(threads))
        return CommandLineError(QCoreApplication::translate("main", "--rooks and --threads go with --count."));
    if (!DisplayToOpen()) {
        std::fprintf(stderr, "tarnwick: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                             "main", "no display to open the window on (DISPLAY is not set).")));
        return 1;
    }
    if (parser.isSet(resetSettings))
        TSettings::Reset();
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv))
        return *exitCode;
    TApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
    const TTranslations translations;
    try {
        TfrmREzazavMain window;
        window.show();
        return QApplication::exec();
    } catch (...) {
        // Exceptions from handlers are reported where Qt calls them; what arrives here came
        // from building the window, and the program cannot go on without it.
        ReportCurrentException();
        return 1;
    }
}
