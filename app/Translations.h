#pragma once

#include <QLocale>
#include <QTranslator>

// The program in a language: its own texts, the log's lines and Qt's standard dialogs, installed
// on the application for as long as this lives. A language the program does not speak, and the
// C locale, give English.
class TTranslations {
public:
    // The first of the locale's languages (LANGUAGE, then LANG, for the system's) that the
    // program speaks.
    explicit TTranslations(const QLocale& locale = QLocale());
    ~TTranslations();
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    // The language chosen, as its file names it: "de", or "en".
    QString Language() const { return language; }

private:
    QTranslator program;
    QTranslator qt;
    QString language;
};
