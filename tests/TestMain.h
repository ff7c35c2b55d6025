#pragma once

#include "ErrorReport.h"
#include "Translations.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A test program's main() for widget tests: the program's own application class, so that
// exceptions escaping event handlers are reported as in the program; its English texts and the
// C locale's numbers, whatever the machine's language; the program's settings in a folder of the
// test program's own, never the user's.
#define TARNWICK_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        TApplication application(argc, argv);                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        QLocale::setDefault(QLocale::c());                                                         \
        const TTranslations english(QLocale(QLocale::English));                                    \
        const QTemporaryDir settingsFolder;                                                        \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());  \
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
