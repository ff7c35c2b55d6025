// The program in German, French and Spanish: every text of each language file translated, the
// file holding every text of the code, and a window built in each language showing no English
// among its options and states; in English and the C locale, the texts as they have always been.
#include "CountText.h"
#include "Handbook.h"
#include "LogLines.h"
#include "LogView.h"
#include "REzazavMain.h"
#include "RunTexts.h"
#include "SearchMapView.h"
#include "TestMain.h"
#include "Translations.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations;  // one, or a plural form each
    bool unfinished = false;
};

QList<Message> ReadMessages(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, &error)) {
        qWarning("%s: %s", qPrintable(path), qPrintable(error.isEmpty() ? file.errorString() : error));
        return {};
    }
    QList<Message> messages;
    for (QDomElement context = document.documentElement().firstChildElement(u"context"_qs); !context.isNull();
         context = context.nextSiblingElement(u"context"_qs)) {
        const QString name = context.firstChildElement(u"name"_qs).text();
        for (QDomElement message = context.firstChildElement(u"message"_qs); !message.isNull();
             message = message.nextSiblingElement(u"message"_qs)) {
            const QDomElement translation = message.firstChildElement(u"translation"_qs);
            Message read{name, message.firstChildElement(u"source"_qs).text(), {},
                         translation.hasAttribute(u"type"_qs)};
            const QDomNodeList forms = translation.elementsByTagName(u"numerusform"_qs);
            if (forms.isEmpty())
                read.translations << translation.text();
            for (int i = 0; i < forms.size(); ++i)
                read.translations << forms.item(i).toElement().text();
            messages << read;
        }
    }
    return messages;
}

QString TranslationFile(const QString& language)
{
    return QStringLiteral(TARNWICK_TRANSLATIONS_DIR "/tarnwick_%1.ts").arg(language);
}

// The %1, %2 ... of a text, sorted.
QStringList Placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(u"%\\d"_qs).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// What the window shows and says of its controls, by control: texts, tooltips, accessible names
// and descriptions.
QMap<QString, QString> ShownTexts(const QWidget& window)
{
    QMap<QString, QString> texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        const QString name = widget->objectName();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts[name + QStringLiteral(".text")] = button->text();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts[name + QStringLiteral(".text")] = label->text();
        texts[name + QStringLiteral(".toolTip")] = widget->toolTip();
        texts[name + QStringLiteral(".accessibleName")] = widget->accessibleName();
        texts[name + QStringLiteral(".accessibleDescription")] = widget->accessibleDescription();
    }
    return texts;
}

}  // namespace

class TestTranslations : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void everyTextOfTheCodeInTheFiles();
    void windowInTheLanguage_data();
    void windowInTheLanguage();
    void handbookInTheLanguage_data();
    void handbookInTheLanguage();
    void englishAsAlways_data();
    void englishAsAlways();

private:
    void Languages();
};

void TestTranslations::cleanup()
{
    CloseWindow();
    QLocale::setDefault(QLocale::c());
}

void TestTranslations::Languages()
{
    // Every language of the program but English, which carries only its plural forms.
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(QStringLiteral(TARNWICK_TRANSLATIONS_DIR)).entryList({u"tarnwick_*.ts"_qs});
    QVERIFY(files.size() >= 4);
    for (const QString& file : files) {
        const QString language = file.section(u'_', 1).section(u'.', 0, 0);
        if (language != QStringLiteral("en"))
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTranslations::everyTextTranslated_data()
{
    Languages();
}

// Whole, and fit to be shown: no text left unfinished or empty, the same placeholders, the
// spaces that join a text to another kept, one mnemonic where the English has one, and no two
// options of the window with the same key.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    const QList<Message> messages = ReadMessages(TranslationFile(language));
    QVERIFY(messages.size() > 100);
    QStringList faults;
    QSet<QChar> keys;
    for (const Message& message : messages) {
        const QString what = message.context + QStringLiteral(": ") + message.source;
        if (message.unfinished)
            faults << QStringLiteral("unfinished ") + what;
        for (const QString& text : message.translations) {
            if (text.trimmed().isEmpty())
                faults << QStringLiteral("empty ") + what;
            if (Placeholders(text) != Placeholders(message.source))
                faults << QStringLiteral("placeholders of ") + what;
            if (text.startsWith(u' ') != message.source.startsWith(u' ') ||
                text.endsWith(u' ') != message.source.endsWith(u' '))
                faults << QStringLiteral("spaces around ") + what;
            if (text.count(u'&') != message.source.count(u'&'))
                faults << QStringLiteral("mnemonic of ") + what;
        }
        const qsizetype key = message.translations.value(0).indexOf(u'&');
        if (message.context == QStringLiteral("TfrmREzazavMain") && key >= 0) {
            const QChar letter = message.translations[0].at(key + 1).toLower();
            if (keys.contains(letter))
                faults << QStringLiteral("key ") + letter + QStringLiteral(" taken twice, again by ") + what;
            keys << letter;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// A text added to the code must come with its translations: lupdate, run on the code now, finds
// no text that the files lack.
void TestTranslations::everyTextOfTheCodeInTheFiles()
{
    QTemporaryDir folder;
    const QString fresh = folder.filePath(u"fresh_de.ts"_qs);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TARNWICK_LUPDATE),
                  {u"-locations"_qs, u"none"_qs, QStringLiteral(TARNWICK_SOURCE_DIR "/app"),
                   QStringLiteral(TARNWICK_SOURCE_DIR "/board"), QStringLiteral(TARNWICK_SOURCE_DIR "/log"),
                   QStringLiteral(TARNWICK_SOURCE_DIR "/frame"),
                   QStringLiteral(TARNWICK_SOURCE_DIR "/resources/REzazavMain.ui"), u"-ts"_qs, fresh});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    const QList<Message> found = ReadMessages(fresh);
    QVERIFY(found.size() > 100);
    QSet<QString> known;
    for (const Message& message : ReadMessages(TranslationFile(u"de"_qs)))
        known << message.context + u'\x1f' + message.source;
    QStringList missing;
    for (const Message& message : found) {
        if (!known.contains(message.context + u'\x1f' + message.source))
            missing << message.context + QStringLiteral(": ") + message.source;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the translation files (build "
                                                          "update_translations):\n") + missing.join(u'\n')));
}

void TestTranslations::windowInTheLanguage_data()
{
    Languages();
}

// Built in the language, the window shows none of its English texts, apart from the words the
// language writes as English does; the options are whole in the narrow pane, and the run's
// states, counts and log lines are in the language too.
void TestTranslations::windowInTheLanguage()
{
    QFETCH(QString, language);
    OpenWindow();
    const QMap<QString, QString> english = ShownTexts(*window);
    const QStringList englishStates = {StateText(PlayState::Stopped), StateText(PlayState::Paused),
                                       StateText(PlayState::Playing), SolutionsFoundText(14200)};
    CloseWindow();

    const QLocale locale(language);
    QLocale::setDefault(locale);
    const TTranslations translations(locale);
    QCOMPARE(translations.Language(), language);
    OpenWindow();
    const QMap<QString, QString> shown = ShownTexts(*window);
    // Words that are the same in the language and in English.
    const QSet<QString> same = {u"Tarnwick"_qs, u"Pause"_qs, u"Solutions"_qs, u"Version 0.9.2"_qs};
    QStringList englishLeft;
    for (auto text = english.begin(); text != english.end(); ++text) {
        const QString plain = text.value().trimmed();
        if (plain.isEmpty() || !plain.contains(QRegularExpression(u"[A-Za-z]{2}"_qs)) || same.contains(plain))
            continue;
        if (shown.value(text.key()).trimmed() == plain)
            englishLeft << text.key() + QStringLiteral(": ") + plain;
    }
    QVERIFY2(englishLeft.isEmpty(), qPrintable(englishLeft.join(u'\n')));
    QCOMPARE(OptionsCutOff(), QString());
    // The tabs whole beside eight rooks' count of distinct solutions.
    FindControl<TCountsDisplay>(*window, "countsDisplay")->ShowSolutionCounts(40320, 5282, 40320);
    QApplication::processEvents();
    const auto* tabs = Find<QTabBar>("barInfoTabs");
    for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(tabs->rect().contains(tabs->tabRect(tab)), qPrintable(tabs->tabText(tab)));

    const QStringList states = {StateText(PlayState::Stopped), StateText(PlayState::Paused),
                                StateText(PlayState::Playing), SolutionsFoundText(14200)};
    for (qsizetype i = 0; i < states.size(); ++i)
        QVERIFY2(states[i] != englishStates[i], qPrintable(states[i]));
    QVERIFY2(states.last().contains(locale.toString(14200)), qPrintable(states.last()));

    // The log's lines, as the run writes them: none as in English, digits aside, but the solution
    // line of a language whose word is the English one.
    SetOption("chkShowTextMessages", true);
    SetSize(4);
    Play();
    const LogLines& log = Find<TLogView>("mmoInfo")->Lines();
    QVERIFY(log.Count() > 10);
    const auto shape = [](const std::string& line) {
        return QString::fromStdString(line).remove(QRegularExpression(u"\\d"_qs));
    };
    QSet<QString> englishShapes;
    for (const SolverEvent event : {SolverEvent::Collision, SolverEvent::Accepted, SolverEvent::Backtrack,
                                    SolverEvent::NoMoreSolutions}) {
        const LogLines::LogWords words = LogLines::Words();
        LogLines::SetWords({});
        englishShapes << shape(LogLines::EventText(event, 1, 1, 1, 1));
        LogLines::SetWords(words);
    }
    // Squares that cannot be read as decimal numbers, in one form in the log, the solutions list
    // and the map.
    const QRegularExpression decimal(u"\\d,\\d"_qs);
    for (std::size_t line = 0; line < log.Count(); ++line) {
        QVERIFY2(!englishShapes.contains(shape(log.Line(line))), log.Line(line).c_str());
        QVERIFY2(!QString::fromStdString(log.Line(line)).contains(decimal), log.Line(line).c_str());
    }
    const QString square = PlaceText(2, 4);
    QVERIFY2(QString::fromStdString(LogLines::EventText(SolverEvent::Collision, 1, 3, 0, 0)).contains(square),
             qPrintable(square));
    QVERIFY(SolutionRowText(1, {0, 3, 1}, 1, Symmetry::None).contains(square));
    QVERIFY(TSearchMapView::PathText({1, 3}).endsWith(square));
    QVERIFY2(!square.contains(decimal), qPrintable(square));
    // Qt's file dialog in the language, down to a folder's kind in its list.
    const QString folderKind = QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath()));
    QVERIFY2(folderKind != u"Folder", qPrintable(folderKind));
    // Counted in the language's characters, as the view finds a line by its offset.
    QStringList lines;
    log.ForEachLine(0, log.Count(), [&](std::string_view line) { lines << QString::fromUtf8(line); });
    QCOMPARE(log.CharacterCount(), std::uint64_t(lines.join(u'\n').size()));
}

void TestTranslations::handbookInTheLanguage_data()
{
    Languages();
}

// F1 shows the language's handbook, with the sections and the rows of keys of the English one.
void TestTranslations::handbookInTheLanguage()
{
    QFETCH(QString, language);
    const QLocale locale(language);
    QLocale::setDefault(locale);
    const TTranslations translations(locale);
    OpenWindow();  // its resources with it
    QCOMPARE(THandbook::Source(), u":/handbook/handbook_"_qs + language + u".html"_qs);
    const auto shape = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList{u"no file "_qs + path};
        const QString html = QString::fromUtf8(file.readAll());
        QStringList parts;
        for (const QRegularExpressionMatch& anchor : QRegularExpression(u"<a name=\"([^\"]+)\""_qs).globalMatch(html))
            parts << anchor.captured(1);
        parts << QString::number(html.count(u"<tr>"_qs)) + u" rows"_qs;
        return parts;
    };
    const QStringList english = shape(u":/handbook/handbook_en.html"_qs);
    QVERIFY(english.size() > 5);
    QCOMPARE(shape(THandbook::Source()), english);
}

void TestTranslations::englishAsAlways_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("count");
    QTest::newRow("C") << u"C"_qs << u"14200"_qs;
    QTest::newRow("en_US") << u"en_US"_qs << u"14200"_qs;
    QTest::newRow("en_GB") << u"en_GB"_qs << u"14200"_qs;
    // A language the program does not speak: English, with the locale's numbers.
    QTest::newRow("ja_JP") << u"ja_JP"_qs << u"14,200"_qs;
}

// English wherever the program has no other language, its counts and plural forms as always.
void TestTranslations::englishAsAlways()
{
    QFETCH(QString, locale);
    QFETCH(QString, count);
    QLocale::setDefault(QLocale(locale));
    const TTranslations translations{QLocale(locale)};
    QCOMPARE(translations.Language(), u"en"_qs);
    QCOMPARE(SolutionsFoundText(14200), u"Solutions found: "_qs + count);
    // Every other count with its thousands grouped.
    QCOMPARE(SolutionShownText(14200), u"Showing solution 14,200"_qs);
    QCOMPARE(DistinctCountText(9233), u"9,233 distinct"_qs);
    QCOMPARE(EndOfSearchText(73712, 14), u"No more solutions. 73,712 solutions found."_qs);
    QCOMPARE(EndOfSearchText(0, 3), u"Search complete: 3 queens have no solution."_qs);
    QCOMPARE(NoSolutionText(2), u"2 queens have no solution"_qs);
    QCOMPARE(DistinctSolutionsText(1, 1), u"1 solution, 1 distinct up to rotation and reflection"_qs);
    QCOMPARE(DistinctSolutionsText(92, 12), u"92 solutions, 12 distinct up to rotation and reflection"_qs);
    QCOMPARE(DurationText(1), u"1 second"_qs);
    QCOMPARE(DurationText(120), u"2 minutes"_qs);
    QCOMPARE(DelayText(1), u"1 millisecond"_qs);
    QCOMPARE(DelayText(3000), u"3 seconds"_qs);
    QCOMPARE(StateText(PlayState::Paused), u"Paused..."_qs);
    QCOMPARE(LogLines::EventText(SolverEvent::Collision, 1, 0, 0, 0), std::string("Collision. 2,1 with 1,1"));
    QCOMPARE(JoinedRemarks(LastSolutionText(92), NextPieceKindText(false, true)),
             u"Showing solution 92, the last; rooks from the next search"_qs);
}

TARNWICK_TEST_MAIN(TestTranslations)

#include "tst_translations.moc"
