#include "ErrorReport.h"

#include <QMessageBox>

namespace {

void ShowErrorBox(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

ErrorReporter& CurrentReporter()
{
    static ErrorReporter reporter = ShowErrorBox;
    return reporter;
}

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    return std::exchange(CurrentReporter(), std::move(reporter));
}

void ReportCurrentException() noexcept
{
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // Not a std::exception: reported with an empty message.
    }
    try {
        CurrentReporter()(message);
    } catch (...) {
        // Nothing more can be done about an error that cannot be shown.
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
