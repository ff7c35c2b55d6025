#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// How an exception that escapes a handler is shown: by default an error box with the
// exception's message (empty for an exception that is not a std::exception). Tests replace it
// so that no modal box waits for a click.
using ErrorReporter = std::function<void(const QString& message)>;

// Installs `reporter` and returns the one it replaces.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Shows the exception that is being handled (call it from a catch block) through the reporter.
void ReportCurrentException() noexcept;

// Qt does not carry an exception through its own frames, so every place where Qt calls the
// program's code catches there: the event handlers through this notify(), and the slots
// connected to the controls through Guarded().
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Wraps a handler that takes no arguments for connect(): exceptions it throws are reported
// and go no further.
template <typename Handler>
auto Guarded(Handler handler)
{
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (...) {
            ReportCurrentException();
        }
    };
}

// The same for a member function of `object`, called with the first sizeof...(Args) arguments
// of the signal.
template <typename Object, typename... Args>
auto Guarded(Object* object, void (Object::*member)(Args...))
{
    return [object, member](Args... args) {
        try {
            (object->*member)(args...);
        } catch (...) {
            ReportCurrentException();
        }
    };
}
