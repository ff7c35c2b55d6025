#include "ErrorReport.h"
#include "REzazavMain.h"
#include "Settings.h"
#include "Translations.h"

#include <QCommandLineParser>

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
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "tarnwick: %s\n%s\n", qUtf8Printable(parser.errorText()),
                     qUtf8Printable(QCoreApplication::translate("main", "Try 'tarnwick --help' for the options.")));
        return 1;
    }
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    }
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
