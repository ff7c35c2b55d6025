#pragma once

#include "ErrorReport.h"

#include <QStringList>
#include <QTest>

// A test program's main() for widget tests: the program's own application class, so that
// exceptions escaping event handlers are reported as in the program.
#define TARNWICK_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        TApplication application(argc, argv);                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Collects what would be shown in error boxes, for as long as it lives.
class CollectedErrors {
public:
    CollectedErrors()
        : previous(SetErrorReporter([this](const QString& message) { messages.append(message); }))
    {
    }
    ~CollectedErrors() { SetErrorReporter(std::move(previous)); }

    QStringList messages;

private:
    ErrorReporter previous;
};
