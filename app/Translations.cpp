#include "Translations.h"

#include "CountText.h"
#include "LogLines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// The log's words in the language installed; LogLines is plain C++ and keeps them as UTF-8.
LogLines::LogWords TranslatedLogWords()
{
    const auto word = [](const char* english) {
        return QCoreApplication::translate("LogLines", english).toStdString();
    };
    LogLines::LogWords words;
    words.collision = word(QT_TRANSLATE_NOOP("LogLines", "Collision. "));
    words.with = word(QT_TRANSLATE_NOOP("LogLines", " with "));
    words.accepted = word(QT_TRANSLATE_NOOP("LogLines", "Accepted at "));
    words.backtrack = word(QT_TRANSLATE_NOOP("LogLines", "Backtracking to row "));
    words.solution = word(QT_TRANSLATE_NOOP("LogLines", "******* Solution *******"));
    words.noMore = word(QT_TRANSLATE_NOOP("LogLines", "No more solutions."));
    words.unknown = word(QT_TRANSLATE_NOOP("LogLines", "Unknown message."));
    words.full = word(QT_TRANSLATE_NOOP("LogLines", "Log full: later steps are not shown."));
    // The squares as the other texts write them; a form without its row before its column
    // leaves the English one.
    const QString form = QCoreApplication::translate("Places", PlaceForm());
    const qsizetype row = form.indexOf(u"%1"), column = form.indexOf(u"%2");
    if (row >= 0 && column > row && form.indexOf(u'%', column + 2) < 0) {
        words.placeBefore = form.left(row).toStdString();
        words.placeBetween = form.mid(row + 2, column - row - 2).toStdString();
        words.placeAfter = form.mid(column + 2).toStdString();
    }
    return words;
}

// Texts of Qt's file dialog that Qt's own French and Spanish translations lack (a folder's kind
// in the dialog's list said "Folder"); this program's translations give them.
[[maybe_unused]] constexpr const char* qtTexts[][2] = {
        QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
        QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
        QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

}  // namespace

TTranslations::TTranslations(const QLocale& locale)
{
    const QString programFolder = QStringLiteral(":/i18n");
    if (program.load(locale, QStringLiteral("tarnwick"), QStringLiteral("_"), programFolder))
        language = QFileInfo(program.filePath()).baseName().section(u'_', 1);
    else if (program.load(QStringLiteral("tarnwick_en"), programFolder))
        language = QStringLiteral("en");
    QCoreApplication::installTranslator(&program);
    // Qt's texts in the same language; English needs none.
    if (language != u"en" &&
        qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    LogLines::SetWords(TranslatedLogWords());
}

TTranslations::~TTranslations()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
    LogLines::SetWords({});
}
