#include "ErrorReport.h"
#include "REzazavMain.h"
#include "Settings.h"
#include "Translations.h"

#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
    const TTranslations translations;
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
            "main", "Shows step by step how a backtracking search places N queens or N rooks on a board."));
    parser.addHelpOption();
    const QCommandLineOption resetSettings(
            QStringLiteral("reset-settings"),
            QCoreApplication::translate("main", "Start as on the first day: forget the board size, piece kind, "
                                                "options, speed and window place kept from the last time."));
    parser.addOption(resetSettings);
    parser.process(application);
    if (parser.isSet(resetSettings))
        TSettings::Reset();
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
