#include "ErrorReport.h"
#include "REzazavMain.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnwick"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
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
