#include "LogView.h"
#include "ProgressBar.h"
#include "REzazavMain.h"
#include "RunDriver.h"
#include "RunTexts.h"
#include "TestMain.h"
#include "VisualBoard.h"
#include "WindowTest.h"

#include <QAccessible>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

// The window as assistive technology sees it through Qt's interfaces: what a screen reader is
// given to read, and what it is told as a run goes.
class TestAccessibility : public QObject, public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QVERIFY(OpenWindow()); }
    void cleanup();
    void cleanupTestCase();
    void controlsNamed_data();
    void controlsNamed();
    void everyFocusableControlNamed();
    void runButtonsArePushButtons();
    void speedInWords_data();
    void speedInWords();
    void progressInPerCentToldOnceAChange_data();
    void progressInPerCentToldOnceAChange();
    void boardRowsAndColumnsCountedFromOne();
    void boardCursor();
    void logCaretTold();
    void singleStepsReadAndTold_data();
    void singleStepsReadAndTold();
    void steppedStepsAreSaid_data();
    void steppedStepsAreSaid();
    void pauseTellsTheHeldStep_data();
    void pauseTellsTheHeldStep();
    void solutionToldOnceInSingleSteps();
    void boardWithoutSolutionSaysSo();
    void noSquareToldWhilePlaying();
    void solutionsToldByTheirNumbers();
    void stepsToldWhilePlaying_data();
    void stepsToldWhilePlaying();
    void singleStepsToldOnce_data();
    void singleStepsToldOnce();
    void summariesOfAFastRun();
    void stepKeysSayWhyTheyDoNothing();
    void stepsGoneToAreSaid();
    void fewChangesToldWhilePlaying();
    void searchCodeToldWithTheStep();
    void boardSetUpByHandTold();

private:
    static void Record(QAccessibleEvent* event);
    QAccessibleInterface* Interface(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(Find(name));
    }
    QStringList CellNames() const;
    // The log's lines as a screen reader is told their steps: "Collision: 2,1 with 1,1", a
    // solution by its number.
    QStringList StepsAsTold() const;

    // What the window sent assistive technology: the announcements, in order; the names of what
    // took the focus.
    static inline QStringList told;
    static inline int squaresRenamed = 0;
    static inline int squaresShown = 0;  // showing events of squares that would reach the bus
    static inline int eventsTold = 0;  // of any kind
    static inline QStringList focused;
    static inline QList<int> carets;
    static inline QList<int> callListEvents;  // the types of those the call stack's list sent
    static inline QList<double> progressValues;  // told by the progress bar, in order
    static inline int progressDescriptions = 0;  // changes of its details told
};

void TestAccessibility::initTestCase()
{
    // The bridge turns on once it has reached the accessibility bus.
    QTRY_VERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(&TestAccessibility::Record);
}

void TestAccessibility::cleanup()
{
    CloseWindow();
    told.clear();
    focused.clear();
    carets.clear();
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void TestAccessibility::Record(QAccessibleEvent* event)
{
    ++eventsTold;
    // A screen reader speaks the announcer's name as it is shown.
    if (event->type() == QAccessible::ObjectShow && event->object() && event->object()->objectName() == u"announcer")
        told << static_cast<QWidget*>(event->object())->accessibleName();
    if (event->type() == QAccessible::Focus)
        focused << event->accessibleInterface()->text(QAccessible::Name);
    if (event->type() == QAccessible::TextCaretMoved)
        carets << static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    if (event->type() == QAccessible::NameChanged && qobject_cast<TTile*>(event->object()))
        ++squaresRenamed;
    // The bridge drops an event whose object has no valid interface.
    if (event->type() == QAccessible::ObjectShow && qobject_cast<TTile*>(event->object()) && event->accessibleInterface())
        ++squaresShown;
    if (event->object() && event->object()->objectName() == u"lstCallStack")
        callListEvents << int(event->type());
    if (event->object() && event->object()->objectName() == u"barProgress") {
        if (event->type() == QAccessible::ValueChanged)
            progressValues << static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble();
        if (event->type() == QAccessible::DescriptionChanged)
            ++progressDescriptions;
    }
}

QStringList TestAccessibility::CellNames() const
{
    QStringList names;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(BoardOf(*window));
    QAccessibleTableInterface* table = board->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            names << table->cellAt(row, column)->text(QAccessible::Name);
    return names;
}

void TestAccessibility::controlsNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");  // empty: not checked
    QTest::newRow("Play") << "btnPlay" << int(QAccessible::Button) << "Play" << "Start/continue animation (F5)";
    QTest::newRow("Pause") << "btnPause" << int(QAccessible::Button) << "Pause" << "Pause animation (F6)";
    QTest::newRow("Stop") << "btnStop" << int(QAccessible::Button) << "Stop" << "Stop animation (Shift+F5)";
    QTest::newRow("size") << "spnGridSize" << int(QAccessible::SpinBox) << "Board size" << "";
    QTest::newRow("speed") << "barDelay" << int(QAccessible::Slider) << "Speed" << "Delay between steps: no delay";
    QTest::newRow("progress") << "barProgress" << int(QAccessible::ProgressBar) << "Search progress" << "";
    QTest::newRow("splitter") << "hotSpot" << int(QAccessible::Button) << "Show or hide the board" << "";
    QTest::newRow("state") << "barStatusPanel0" << int(QAccessible::StaticText) << "State: Ready." << "";
    QTest::newRow("solutions") << "barStatusPanel1" << int(QAccessible::StaticText) << "Solutions found: 0" << "";
    QTest::newRow("version") << "barStatusPanel2" << int(QAccessible::StaticText) << "Version 0.9.2" << "";
    QTest::newRow("notice") << "barNotice" << int(QAccessible::StaticText) << "Notice" << "";
    QTest::newRow("board") << "visualBoard" << int(QAccessible::Table) << "Board"
                           << "8 rows and 8 columns; the arrow keys, Home and End move over the squares";
    QTest::newRow("log") << "mmoInfo" << int(QAccessible::EditableText) << "Log" << "No lines";
}

void TestAccessibility::controlsNamed()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* iface = Interface(qPrintable(control));
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (!description.isEmpty())
        QCOMPARE(iface->text(QAccessible::Description), description);
}

void TestAccessibility::everyFocusableControlNamed()
{
    // Everything Tab reaches says what it is, also where its picture or place alone says it.
    QStringList unnamed;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window.get())};
    int focusable = 0;
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeFirst();
        if (iface->state().focusable && !iface->state().invisible && iface->role() != QAccessible::ListItem) {
            ++focusable;
            if (iface->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << (iface->object() ? iface->object()->objectName() : QStringLiteral("?"));
        }
        if (iface->role() == QAccessible::Table)
            continue;
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i))
                pending << child;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    QVERIFY(focusable >= 14);
}

void TestAccessibility::runButtonsArePushButtons()
{
    // Pressed while their state holds: none at start, Pause in a pause, Stop once stopped.
    const auto pressed = [this](const char* name) { return Interface(name)->state().pressed; };
    QVERIFY(!pressed("btnStop") && !pressed("btnPlay") && !pressed("btnPause"));
    QCOMPARE(Interface("btnPlay")->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    SetOption("chkSingleStep", true);
    SetSize(4);
    QList<bool> playPressed, pausePressed;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        playPressed << pressed("btnPlay");
        pausePressed << pressed("btnPause");
        // Through the interface's action, as a screen reader presses a button.
        Interface("btnStop")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return false;
    });
    Play();
    QCOMPARE(pausePressed, QList<bool>{true});
    QCOMPARE(playPressed, QList<bool>{false});
    QVERIFY(pressed("btnStop"));
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
}

void TestAccessibility::speedInWords_data()
{
    // Every position of the slider, from its left end.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("description");
    const char* const words[] = {"3 seconds",       "2 seconds",       "a second and a half",   "one second",
                                 "700 milliseconds", "half a second",   "350 milliseconds",      "a quarter of a second",
                                 "a fifth of a second", "150 milliseconds", "a tenth of a second", "70 milliseconds",
                                 "50 milliseconds",  "35 milliseconds", "25 milliseconds",       "20 milliseconds",
                                 "15 milliseconds",  "10 milliseconds", "7 milliseconds",        "5 milliseconds",
                                 "3 milliseconds",   "2 milliseconds",  "1 millisecond",         "no delay"};
    for (int value = 0; value < int(std::size(words)); ++value)
        QTest::addRow("%d", value) << value << QString::fromLatin1(words[value]);
}

void TestAccessibility::speedInWords()
{
    QFETCH(int, value);
    QFETCH(QString, description);
    Find<QSlider>("barDelay")->setValue(value);
    QCOMPARE(Interface("barDelay")->text(QAccessible::Description), "Delay between steps: " + description);
    // Its value is the words: a screen reader would say a value interface's bare number.
    QCOMPARE(Interface("barDelay")->text(QAccessible::Value), description);
    QVERIFY(!Interface("barDelay")->valueInterface());
    // Shown beside the slider as well.
    QCOMPARE(Find<QLabel>("lblDelay")->text(), description);
}

void TestAccessibility::progressInPerCentToldOnceAChange_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("percent");
    QTest::newRow("a tenth of a per cent") << 0.001 << 0.1;
    QTest::newRow("three eighths") << 0.375 << 37.5;
    QTest::newRow("done") << 1.0 << 100.0;
}

void TestAccessibility::progressInPerCentToldOnceAChange()
{
    // The progress bar's value is per cent, from 0 to 100, as a screen reader says it; its value
    // and its details are told when they changed since they were last told, and only then, or a
    // screen reader repeats them at every report of a run's frames.
    QFETCH(double, share);
    QFETCH(double, percent);
    auto* bar = Find<TProgressBar>("barProgress");
    QAccessibleValueInterface* value = Interface("barProgress")->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), 0.0);
    QCOMPARE(value->maximumValue().toDouble(), 100.0);
    progressValues.clear();
    progressDescriptions = 0;
    bar->SetShare(share, QStringLiteral("shown"));
    bar->SetDetails(QStringLiteral("1 step"));
    bar->Report();
    QCOMPARE(value->currentValue().toDouble(), percent);
    QCOMPARE(progressValues, QList<double>{percent});
    QCOMPARE(progressDescriptions, 1);
    QCOMPARE(Interface("barProgress")->text(QAccessible::Description), QStringLiteral("1 step"));

    bar->Report();
    bar->SetShare(share, QStringLiteral("shown"));
    bar->SetDetails(QStringLiteral("1 step"));
    bar->Report();
    QCOMPARE(progressValues.size(), 1);
    QCOMPARE(progressDescriptions, 1);

    bar->SetDetails(QStringLiteral("2 steps"));
    bar->Report();
    QCOMPARE(progressValues.size(), 1);
    QCOMPARE(progressDescriptions, 2);
    bar->SetShare(0.5, QStringLiteral("shown"));
    bar->Report();
    QCOMPARE(progressValues, QList<double>({percent, 50.0}));
    QCOMPARE(progressDescriptions, 2);
}

void TestAccessibility::boardRowsAndColumnsCountedFromOne()
{
    // A screen reader reads a row's or a column's heading as the squares' names and the log
    // count them, from 1, the top row's and the left column's as the first.
    SetSize(5);
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(BoardOf(*window))->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowDescription(0), QStringLiteral("Row 1"));
    QCOMPARE(table->rowDescription(4), QStringLiteral("Row 5"));
    QCOMPARE(table->columnDescription(0), QStringLiteral("Column 1"));
    QCOMPARE(table->columnDescription(4), QStringLiteral("Column 5"));
}

void TestAccessibility::boardCursor()
{
    // The keys move a cursor over the squares, drawn on the board, and each square it reaches
    // takes the focus for a screen reader.
    SetSize(5);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TVisualBoard* board = BoardOf(*window);
    board->setFocus();
    QTRY_COMPARE(focused.value(focused.size() - 1), QStringLiteral("Row 1, column 1: empty"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, column;
    } moves[] = {
        {Qt::Key_Right, {}, 0, 1}, {Qt::Key_Down, {}, 1, 1},           {Qt::Key_End, {}, 1, 4},
        {Qt::Key_Right, {}, 1, 4}, {Qt::Key_End, Qt::ControlModifier, 4, 4}, {Qt::Key_Down, {}, 4, 4},
        {Qt::Key_Home, {}, 4, 0},  {Qt::Key_Up, {}, 3, 0},             {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (const auto& move : moves) {
        QTest::keyClick(board, move.key, move.modifiers);
        QCOMPARE(board->CursorRow(), move.row);
        QCOMPARE(board->CursorColumn(), move.column);
        QCOMPARE(focused.last(), QStringLiteral("Row %1, column %2: empty").arg(move.row + 1).arg(move.column + 1));
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(board)->focusChild();
        QVERIFY(cell && cell->state().focused);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), move.row);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), move.column);
    }
    // A move against the edge reports nothing new.
    QCOMPARE(focused.count(QStringLiteral("Row 2, column 5: empty")), 1);
    // Drawn while the board has the focus, in the cursor's dark blue, inside the band of the
    // collision marks (5 pixels on a 40-pixel square), so that the marks stay seen.
    const auto edge = [&] { return board->Tile(0, 0)->grab().toImage().pixelColor(6, 20); };
    QCOMPARE(edge(), QColor(0, 40, 110));
    Find("mmoInfo")->setFocus();
    QTRY_VERIFY(edge() != QColor(0, 40, 110));
}

void TestAccessibility::logCaretTold()
{
    // Moving in the log tells a screen reader where the caret is, so that it reads the line.
    TLogView* log = Find<TLogView>("mmoInfo");
    for (const char* line : {"Accepted at 1,1.", "Collision. 2,1 with 1,1", "Accepted at 2,3."})
        log->Append(line);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    log->setFocus();
    QTest::keyClick(log, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_Down);
    QTest::keyClick(log, Qt::Key_Down);
    QCOMPARE(carets.mid(carets.size() - 2), QList<int>({17, 17 + 24}));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(log)->textInterface();
    int start = 0, end = 0;
    QCOMPARE(text->textAtOffset(carets.last(), QAccessible::LineBoundary, &start, &end), QStringLiteral("Accepted at 2,3."));
}

void TestAccessibility::singleStepsReadAndTold_data()
{
    QTest::addColumn<bool>("messages");
    QTest::newRow("text messages on") << true;
    QTest::newRow("text messages off") << false;
}

void TestAccessibility::singleStepsReadAndTold()
{
    // 4 queens, one step a press of Play: at every step the board's cells say what the step
    // shows, and the step is told: its log line, a solution by its number.
    QFETCH(bool, messages);
    SetOption("chkShowTextMessages", true);  // the steps' lines, to check against
    SetOption("chkSingleStep", true);
    SetSize(4);
    QCOMPARE(told, QStringList{"Board 4 by 4"});
    told.clear();
    QStringList lines;
    QString pausePressed;
    QList<QStringList> boards;
    QList<int> piecesOnEngine;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        const TLogView* log = Find<TLogView>("mmoInfo");
        lines << QString::fromStdString(log->Lines().Line(log->Lines().Count() - 1));
        boards << CellNames();
        piecesOnEngine << int(std::count_if(RunOf(*window).Engine()->Cells(), RunOf(*window).Engine()->Cells() + 16,
                                            [](std::uint8_t cell) { return cell != 0; }));
        if (!messages && lines.size() == 1)
            SetOption("chkShowTextMessages", false);
        // A push button's pressed state is read in its description.
        if (lines.size() == 1)
            pausePressed = Interface("btnPause")->text(QAccessible::Description);
        Play();
        return true;
    });
    Play();

    const QStringList allLines = [this] {
        QStringList all;
        Find<TLogView>("mmoInfo")->Lines().ForEachLine(0, Find<TLogView>("mmoInfo")->Lines().Count(),
                                                       [&](std::string_view line) { all << QString::fromUtf8(line.data(), qsizetype(line.size())); });
        return all;
    }();
    QCOMPARE(pausePressed, QStringLiteral("Pressed; Pause animation (F6)"));
    if (messages)
        QCOMPARE(allLines.size(), 77);
    // Without messages the lines after the first are those of a run with them.
    QStringList steps = messages ? allLines : QStringList{};
    if (!messages) {
        // What that run tells is not what the one in single steps did.
        const QStringList toldInSteps = told;
        const auto toldBack = qScopeGuard([&] { told = toldInSteps; });
        SetOption("chkShowTextMessages", true);
        SetOption("chkSingleStep", false);
        Play();
        Find<TLogView>("mmoInfo")->Lines().ForEachLine(0, 77, [&](std::string_view line) {
            steps << QString::fromUtf8(line.data(), qsizetype(line.size()));
        });
    }

    // Told: every step held on, two at a solution (its own pause and the next step's), and the end.
    QStringList expected;
    int solutions = 0;
    for (const QString& line : steps) {
        // Told as a screen reader reads the line, with a colon after "Collision".
        expected << (line == u"******* Solution *******" ? QStringLiteral("Solution %1").arg(++solutions)
                                                         : QString(line).replace(QStringLiteral("Collision. "), QStringLiteral("Collision: ")));
    }
    QCOMPARE(told.last(), QStringLiteral("No more solutions. 2 solutions found."));
    told.removeAll(told.last());
    expected.removeAll(QStringLiteral("No more solutions."));
    expected.removeDuplicates();
    QStringList toldOnce = told;
    toldOnce.removeDuplicates();
    QCOMPARE(toldOnce, expected.mid(0, toldOnce.size()));
    QCOMPARE(toldOnce.size(), expected.size());

    if (!messages)
        return;
    const QRegularExpression collision(QStringLiteral("^Collision\\. (\\d+),(\\d+) with (\\d+),(\\d+)$"));
    const QRegularExpression accepted(QStringLiteral("^Accepted at (\\d+),(\\d+)\\.$"));
    const QRegularExpression backtrack(QStringLiteral("^Backtracking to row (\\d+)$"));
    const auto name = [&](const QStringList& board, int row, int column) { return board[(row - 1) * 4 + column - 1]; };
    int collisions = 0, backtracks = 0;
    for (qsizetype step = 0; step < lines.size(); ++step) {
        const QStringList& board = boards[step];
        // A piece being lifted is still on the engine's board.
        const int queens = int(board.filter(QRegularExpression(QStringLiteral(": queen(, | being lifted|$)"))).size());
        QCOMPARE(queens, piecesOnEngine[step]);
        QCOMPARE(board.filter(QStringLiteral(": empty")).size() + queens, 16);
        if (const auto match = collision.match(lines[step]); match.hasMatch()) {
            const int r = match.captured(1).toInt(), c = match.captured(2).toInt();
            const int ar = match.captured(3).toInt(), ac = match.captured(4).toInt();
            QCOMPARE(name(board, r, c), QStringLiteral("Row %1, column %2: queen, attacked by row %3, column %4").arg(r).arg(c).arg(ar).arg(ac));
            QCOMPARE(name(board, ar, ac), QStringLiteral("Row %1, column %2: queen, attacker").arg(ar).arg(ac));
            ++collisions;
        } else if (const auto match = accepted.match(lines[step]); match.hasMatch()) {
            const int r = match.captured(1).toInt(), c = match.captured(2).toInt();
            QCOMPARE(name(board, r, c), QStringLiteral("Row %1, column %2: queen").arg(r).arg(c));
        } else if (const auto match = backtrack.match(lines[step]); match.hasMatch()) {
            // The exhausted row, one below the row returned to, lifts its piece from the last column.
            const int r = match.captured(1).toInt() + 2;
            QCOMPARE(name(board, r, 4), QStringLiteral("Row %1, column 4: queen being lifted").arg(r));
            // The piece of the row returned to moves on next.
            const QStringList returnedTo = board.mid((r - 2) * 4, 4).filter(QStringLiteral(": queen"));
            QCOMPARE(returnedTo.size(), 1);
            QVERIFY2(returnedTo[0].endsWith(QStringLiteral(": queen, moves next")), qPrintable(returnedTo[0]));
            ++backtracks;
        }
    }
    QVERIFY(collisions > 20 && backtracks > 5);
    // The first steps, by hand.
    QCOMPARE(lines.mid(0, 2), QStringList({"Accepted at 1,1.", "Collision. 2,1 with 1,1"}));
    QCOMPARE(boards[0], QStringList({"Row 1, column 1: queen", "Row 1, column 2: empty", "Row 1, column 3: empty",
                                     "Row 1, column 4: empty", "Row 2, column 1: empty", "Row 2, column 2: empty",
                                     "Row 2, column 3: empty", "Row 2, column 4: empty", "Row 3, column 1: empty",
                                     "Row 3, column 2: empty", "Row 3, column 3: empty", "Row 3, column 4: empty",
                                     "Row 4, column 1: empty", "Row 4, column 2: empty", "Row 4, column 3: empty",
                                     "Row 4, column 4: empty"}));
}

void TestAccessibility::steppedStepsAreSaid_data()
{
    QTest::addColumn<bool>("messages");
    QTest::newRow("from the log") << true;
    QTest::newRow("from the record") << false;
}

void TestAccessibility::steppedStepsAreSaid()
{
    // Held on step 18 of 4 queens, three steps back: each is said as its log line reads, the
    // backtracking of line 17 with the row it returns to (not the exhausted row, 3). Without text messages, the log of a run
    // with them tells what is to be said.
    QFETCH(bool, messages);
    SetOption("chkShowTextMessages", true);
    SetOption("chkSingleStep", true);
    SetSize(4);
    QStringList log;
    Driver logged([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (PlayOnTo(18))
            return true;
        const LogLines& lines = Find<TLogView>("mmoInfo")->Lines();
        for (std::size_t line = 15; line < 18; ++line)
            log.prepend(QString::fromStdString(lines.Line(line)).replace("Collision. ", "Collision: "));
        Click("btnStop");
        return false;
    });
    Play();
    QCOMPARE(log.size(), 3);
    QVERIFY2(log.contains("Backtracking to row 2"), qPrintable(log.join(" / ")));

    SetOption("chkShowTextMessages", messages);
    QStringList said;
    Driver stepped([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (PlayOnTo(18))
            return true;
        for (int i = 0; i < 3; ++i) {
            told.clear();
            Click("btnStepBack");
            said << told.value(told.size() - 1);
        }
        Click("btnStop");
        return false;
    });
    Play();
    QCOMPARE(said, log);
}

QStringList TestAccessibility::StepsAsTold() const
{
    QStringList steps;
    int solutions = 0;
    const TLogView& log = *Find<TLogView>("mmoInfo");
    log.Lines().ForEachLine(0, log.Lines().Count(), [&](std::string_view line) {
        const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
        steps << (text == u"******* Solution *******" ? QStringLiteral("Solution %1").arg(++solutions)
                                                     : QString(text).replace(QStringLiteral("Collision. "), QStringLiteral("Collision: ")));
    });
    return steps;
}

void TestAccessibility::pauseTellsTheHeldStep_data()
{
    QTest::addColumn<int>("speed");  // the slider's position
    QTest::addColumn<int>("lines");  // logged before Pause is clicked
    QTest::addColumn<QStringList>("toldAtResume");
    QTest::newRow("at full speed") << int(speedDelays.size()) - 1 << 500 << QStringList{"Playing"};
    // The next step says itself.
    QTest::newRow("while a step waits 3 seconds") << 0 << 1 << QStringList{};
}

void TestAccessibility::pauseTellsTheHeldStep()
{
    // A Pause clicked while the search runs holds it on some step: that step is the one told, not
    // one the run held on before, nor none. A step that waits its delay is held at once. Play
    // then tells that the run plays on, where nothing else would be heard.
    QFETCH(int, speed);
    QFETCH(int, lines);
    QFETCH(QStringList, toldAtResume);
    QStringList toldPlaying;
    SetOption("chkShowTextMessages", true);
    Find<QSlider>("barDelay")->setValue(speed);
    QString lastLine, toldAtPause;
    int stage = 0;
    QElapsedTimer clock, paused;
    clock.start();
    Driver driver([&] {
        TLogView* log = Find<TLogView>("mmoInfo");
        if (stage == 0 && log->Lines().Count() >= std::size_t(lines)) {
            told.clear();
            Post(window.get(), [&] { Click("btnPause"); });
            stage = 1;
        } else if (stage == 1 && RunOf(*window).State() == PlayState::Paused && !paused.isValid()) {
            paused.start();
        } else if (stage == 1 && paused.isValid() && (!told.isEmpty() || paused.hasExpired(1000))) {
            // The hold tells its step as it begins, once the step being handled is done.
            lastLine = QString::fromStdString(log->Lines().Line(log->Lines().Count() - 1));
            toldAtPause = told.value(told.size() - 1);
            told.clear();
            Click("btnPlay");
            toldPlaying = told;
            Click("btnStop");
            stage = 2;
        }
        return stage < 2;
    });
    Play();
    QCOMPARE(stage, 2);
    QCOMPARE(toldPlaying, toldAtResume);
    if (speed == 0)
        QVERIFY2(clock.elapsed() < 2500, "the wait held the window");
    QVERIFY(!lastLine.isEmpty());
    const QString expected = lastLine == u"******* Solution *******"
                                     ? QStringLiteral("Solution %1").arg(RunOf(*window).Record().Solutions())
                                     : QString(lastLine).replace(QStringLiteral("Collision. "), QStringLiteral("Collision: "));
    QCOMPARE(toldAtPause, expected);
}

void TestAccessibility::solutionToldOnceInSingleSteps()
{
    // In single steps with a pause after each solution, a solution holds twice (its pause, then
    // its single step): it is told once.
    SetSize(4);
    SetOption("chkSingleStep", true);
    SetOption("chkPauseAfterSolution", true);
    told.clear();
    int holds = 0;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (RunOf(*window).Record().Solutions() >= 1 && ++holds == 3) {
            Click("btnStop");
            return false;
        }
        if (RunOf(*window).Record().Solutions() == 0)
            holds = 0;
        Play();
        return true;
    });
    Play();
    QCOMPARE(told.count(QStringLiteral("Solution 1")), 1);
}

void TestAccessibility::boardWithoutSolutionSaysSo()
{
    // Three queens have no solution: the end says so, rather than that no more were found, the
    // board's squares are all empty, and the status bar's remark is read with its words.
    SetSize(3);
    told.clear();
    Play();
    QCOMPARE(told.last(), QStringLiteral("Search complete: 3 queens have no solution."));
    QCOMPARE(CellNames().filter(QStringLiteral(": empty")).size(), 9);
    QCOMPARE(Interface("barNotice")->text(QAccessible::Name), QStringLiteral("Notice: 3 queens have no solution"));
}

void TestAccessibility::noSquareToldWhilePlaying()
{
    // A run that plays, animated, changes thousands of squares a second: none is told one by one,
    // which would bury the keys under a screen reader's queries. Held, the squares whose names
    // differ from those told before are told, each once; most squares have changed and changed
    // back, and are not. A new board tells none of its squares, neither their names nor that
    // they show, at a new size as at Play; its squares are there for assistive technology all
    // the same.
    squaresRenamed = squaresShown = 0;
    // A search that takes seconds on any machine: it is paused after some frames.
    SetSize(14);
    QCOMPARE(squaresRenamed, 0);
    QCOMPARE(squaresShown, 0);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(BoardOf(*window));
    QVERIFY(board->tableInterface()->cellAt(13, 13)->isValid());
    int whilePlaying = -1, atPause = -1;
    const QStringList before = CellNames();
    int differing = 0, frames = 0;
    QMetaObject::Connection atFrames;
    Driver driver([&] {
        if (!atFrames) {
            if (auto* clock = QCoreApplication::instance()->findChild<QTimer*>("frameClock"))
                atFrames = connect(clock, &QTimer::timeout, this, [&] { ++frames; });
        }
        // Some dozens of frames drawn.
        if (RunOf(*window).State() == PlayState::Playing && frames >= 40 && whilePlaying < 0) {
            whilePlaying = squaresRenamed;
            Click("btnPause");
        } else if (RunOf(*window).State() == PlayState::Paused) {
            atPause = squaresRenamed;
            const QStringList now = CellNames();
            for (int cell = 0; cell < now.size(); ++cell)
                differing += now[cell] != before[cell];
            Click("btnStop");
            return false;
        }
        return true;
    });
    Play();
    disconnect(atFrames);
    QCOMPARE(whilePlaying, 0);
    QVERIFY2(atPause > 0 && atPause <= differing, qPrintable(QString("%1 of %2").arg(atPause).arg(differing)));
    QCOMPARE(squaresShown, 0);
}

void TestAccessibility::solutionsToldByTheirNumbers()
{
    // Held at the third solution of 6 queens (only one of them distinct): a solution chosen in the
    // list is told by its own number, counted from 1; so is its step reached again with Step
    // forward and back; Stop tells the solutions found, not the distinct ones.
    SetSize(6);
    SetOption("chkPauseAfterSolution", true);
    QStringList heard;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (RunOf(*window).Record().Solutions() < 3) {
            Play();
            return true;
        }
        auto* list = Find<QListView>("lstSolutions");
        list->setFocus();
        list->setCurrentIndex(list->model()->index(1, 0));
        told.clear();
        QTest::keyClick(list, Qt::Key_Return);
        heard << told.value(told.size() - 1);
        Click("btnStepForward");
        told.clear();
        Click("btnStepBack");
        heard << told.value(told.size() - 1);
        told.clear();
        Click("btnStop");
        heard << told.value(told.size() - 1);
        return false;
    });
    Play();
    QCOMPARE(RunOf(*window).Record().DistinctSolutions(), 1);
    QCOMPARE(heard, QStringList({"Showing solution 2", "Solution 2", "Stopped, solutions found: 3"}));
}

void TestAccessibility::stepsToldWhilePlaying_data()
{
    QTest::addColumn<int>("delay");  // ms
    QTest::addColumn<bool>("animate");
    QTest::addColumn<bool>("eachStep");
    QTest::newRow("half a second") << 500 << true << true;
    QTest::newRow("a second and a half") << 1500 << true << true;
    QTest::newRow("a fifth of a second") << 200 << true << false;
    QTest::newRow("half a second, not drawn") << 500 << false << false;
}

void TestAccessibility::stepsToldWhilePlaying()
{
    // A run that plays at a pace a person can follow says each of its steps as it is drawn, as a
    // screen reader reads its log line, and a solution by its number; faster, none, only that it
    // plays. The end says what the run found.
    QFETCH(int, delay);
    QFETCH(bool, animate);
    QFETCH(bool, eachStep);
    SetSize(4);
    SetOption("chkShowTextMessages", true);
    SetOption("chkAnimatePlacements", animate);
    RunOf(*window).SetDelay(delay);
    RunOf(*window).SetDelayWait([](std::chrono::milliseconds) {});
    told.clear();
    Play();
    QStringList expected;
    if (eachStep) {
        // The last line is the end's.
        expected = StepsAsTold();
        expected.removeLast();
        QCOMPARE(expected.size(), 76);
    } else {
        expected << QStringLiteral("Playing");
    }
    expected << QStringLiteral("No more solutions. 2 solutions found.");
    QCOMPARE(told, expected);
}

void TestAccessibility::singleStepsToldOnce_data()
{
    QTest::addColumn<int>("delay");  // ms
    QTest::newRow("no delay") << 0;
    QTest::newRow("half a second") << 500;
    QTest::newRow("a second and a half") << 1500;
}

void TestAccessibility::singleStepsToldOnce()
{
    // In single steps, each Play lets the search take one step, which is told once as the run
    // holds on it, however slowly steps are drawn: a step drawn at a pace a person follows was
    // told as it was drawn and again as the run held on it.
    QFETCH(int, delay);
    SetSize(4);
    SetOption("chkShowTextMessages", true);
    SetOption("chkSingleStep", true);
    RunOf(*window).SetDelay(delay);
    RunOf(*window).SetDelayWait([](std::chrono::milliseconds) {});
    told.clear();
    int holds = 0;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        if (++holds == 12) {
            Click("btnStop");
            return false;
        }
        Play();
        return true;
    });
    Play();
    QStringList expected = StepsAsTold();
    QCOMPARE(expected.size(), 12);
    expected << StoppedText(RunOf(*window).Record().Solutions());
    QCOMPARE(told, expected);
}

void TestAccessibility::summariesOfAFastRun()
{
    // A run too fast to say its steps says how far it is every five seconds of its playing, a
    // second of the run's clock passing at each screen frame here: the solutions found and the
    // share of the search done, as the run shows them then. It said them at every frame after
    // the first; and after a long pause, at once as Play resumed, in place of "Playing".
    SetSize(13);
    std::int64_t now = 0;
    RunOf(*window).SetClock([&now] { return now; });
    told.clear();
    int frames = 0, resumedAt = 0;
    qsizetype toldBefore = 0;
    QStringList wrong;
    QList<int> summaryFrames;
    QMetaObject::Connection atFrames;
    Driver driver([&] {
        if (RunOf(*window).State() == PlayState::Paused && resumedAt == 0) {
            now += 20'000;  // held twenty seconds
            resumedAt = frames;
            Click("btnPlay");
        }
        if (atFrames)
            return true;
        if (auto* clock = QCoreApplication::instance()->findChild<QTimer*>("frameClock")) {
            atFrames = connect(clock, &QTimer::timeout, this, [&] {
                if (RunOf(*window).State() != PlayState::Playing)
                    return;
                const RunAccount& account = RunOf(*window).Account();
                // A summary said at this frame.
                for (qsizetype i = toldBefore; i < told.size(); ++i) {
                    if (!told[i].startsWith(QStringLiteral("Solutions found: ")))
                        continue;
                    summaryFrames << frames;
                    if (i + 1 != told.size() || told[i] != RunSummaryText(account.solutions, account.progress))
                        wrong << told[i];
                }
                toldBefore = told.size();
                now += 1000;
                if (++frames == 20)
                    Click("btnPause");
                if (frames == 40)
                    Click("btnStop");
            });
        }
        return true;
    });
    Play();
    disconnect(atFrames);
    // A run with hours left hears, once, how long Count All would take for its board.
    QVERIFY(told.removeIf([](const QString& text) { return text.startsWith(QStringLiteral("Count All Solutions (")); }) <= 1);
    QCOMPARE(wrong, QStringList());
    QCOMPARE(told.first(), QStringLiteral("Playing"));
    QCOMPARE(told.count(QStringLiteral("Playing")), 2);
    QVERIFY(told.at(1).startsWith(QStringLiteral("Solutions found: ")));
    // Five seconds apart while it plays, the first five seconds after Play.
    QCOMPARE(resumedAt, 20);
    QVERIFY2(summaryFrames.size() >= 6 && summaryFrames.size() <= 8, qPrintable(told.join(u" | ")));
    for (qsizetype i = 1; i < summaryFrames.size(); ++i)
        QVERIFY2(summaryFrames[i] - summaryFrames[i - 1] >= 4, qPrintable(told.join(u" | ")));
    for (const int frame : summaryFrames)
        QVERIFY2(frame < resumedAt || frame >= resumedAt + 4, qPrintable(told.join(u" | ")));
}

void TestAccessibility::stepKeysSayWhyTheyDoNothing()
{
    // F7 and F8 where their buttons do nothing say why: a disabled button is no Tab stop, and a
    // screen reader would not otherwise hear it; one that acts says what it shows.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    told.clear();
    QTest::keyClick(window.get(), Qt::Key_F7);
    QCOMPARE(told, QStringList{"Play a run to step through it"});
    SetSize(4);
    Play();
    told.clear();
    QTest::keyClick(window.get(), Qt::Key_F8);
    QCOMPARE(told, QStringList{"This is the last step of the run"});
    QTest::keyClick(window.get(), Qt::Key_F7);
    QCOMPARE(told.size(), 2);
    QVERIFY(told.last() != told.first());
}

void TestAccessibility::stepsGoneToAreSaid()
{
    // A step gone to is said with its number, whatever has the focus; a number refused in Go to
    // Step's box is said in the box; a key that finds nothing says why.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SetSize(8);
    Play();
    const auto answer = [this](const QString& typed) {
        QTimer::singleShot(0, window.get(), [this, typed] {
            auto* box = window->findChild<QLineEdit*>("edtStepNumber");
            QVERIFY(box);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            if (auto* dialog = window->findChild<QDialog*>("dlgGoToStep"); dialog && dialog->isVisible())
                dialog->reject();
        });
        QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    };
    told.clear();
    answer("0");
    answer("982");
    QTest::keyClick(window.get(), Qt::Key_F8, Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_F7, Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_F7, Qt::ShiftModifier);
    QCOMPARE(told, QStringList({"There is no step 0: type a number from 1 to 17,776.", "Step 982 of 17,776. Solution 1",
                                "Step 1,280 of 17,776. Solution 2", "Step 982 of 17,776. Solution 1",
                                "There is no solution before this step"}));
}

void TestAccessibility::fewChangesToldWhilePlaying()
{
    // 8 queens at a millisecond a step, drawn and logged, change squares, lines, counts and the
    // progress hundreds of times a second: a screen reader is told of at most 30 changes a second,
    // or it falls behind the user's keys.
    SetSize(8);
    SetOption("chkShowTextMessages", true);
    RunOf(*window).SetDelay(1);
    QElapsedTimer playing;
    int atStart = -1, counted = -1;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Playing)
            return true;
        if (atStart < 0) {
            playing.start();
            atStart = eventsTold;
        } else if (playing.elapsed() >= 2000) {
            counted = eventsTold - atStart;
            Click("btnStop");
            return false;
        }
        return true;
    });
    Play();
    QVERIFY2(counted >= 0 && counted <= 2 * 30, qPrintable(QString::number(counted)));
}

void TestAccessibility::searchCodeToldWithTheStep()
{
    // Shown with F9, the search's code takes the focus; then each step held is told with the
    // line that made it, and with the list of calls focused, with the deepest call. Without the
    // focus, the list tells no change of its current row, which a screen reader takes for one of
    // the focus.
    SetOption("chkSingleStep", true);
    SetSize(4);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->findChild<QAction*>("actShowSearchCode")->trigger();
    QTRY_VERIFY(Find("txtSearchCode")->hasFocus());
    told.clear();
    callListEvents.clear();
    QStringList heard;
    QList<int> unfocusedListEvents;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        heard << told.value(told.size() - 1);
        if (heard.size() == 2) {
            unfocusedListEvents = callListEvents;
            Find("lstCallStack")->setFocus();
        }
        if (heard.size() < 3) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);  // as a key leaves the focus
            return true;
        }
        Click("btnStop");
        return false;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QCOMPARE(heard, QStringList({"Accepted at 1,1. Current line: place a queen on the square",
                                 "Collision: 2,1 with 1,1. Current line: if a piece above attacks it: lift it, try the next column",
                                 "Collision: 2,2 with 1,1. Current call: row 2: trying column 2"}));
    for (const QAccessible::Event type : {QAccessible::Focus, QAccessible::Selection, QAccessible::SelectionAdd})
        QVERIFY2(!unfocusedListEvents.contains(int(type)), qPrintable(QString::number(type, 16)));
}

void TestAccessibility::boardSetUpByHandTold()
{
    // Set up by hand with the keys alone: each piece set is told with the square under the cursor
    // and the pairs that attack each other; each answer as the label under the board has it, and
    // no more (the quiet search's end is not told apart); the hint's square names itself.
    SetSize(4);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TVisualBoard* board = BoardOf(*window);
    board->setFocus();
    QTest::keyClick(board, Qt::Key_F2);
    QTRY_VERIFY(RunOf(*window).SettingUp());
    told.clear();
    QTest::keyClick(board, Qt::Key_Space);
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(told, QStringList({"Queen set at 1,1, now Row 1, column 1: queen",
                                "Queen set at 2,2. Attacking each other: 2,2 and 1,1, now Row 2, column 2: queen, "
                                "attacked by row 1, column 1"}));
    QTest::keyClick(board, Qt::Key_Space);
    QTest::keyClick(board, Qt::Key_Up);
    QTest::keyClick(board, Qt::Key_Space);
    told.clear();
    QTest::keyClick(board, Qt::Key_F3);
    // The second piece lifted, the first moved on to 1,2: one solution completes it.
    QCOMPARE(told, QStringList({"Searching for the solutions that complete the board...",
                                "Yes: one solution completes the board: 2,4 3,1 4,3."}));
    told.clear();
    QTest::keyClick(board, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(told.value(told.size() - 1), QStringLiteral("Hint: a queen at 2,4 leads to a solution."));
    QCOMPARE(CellNames().value(1 * 4 + 3), QStringLiteral("Row 2, column 4: empty, hint: a piece here leads to a solution"));
}

TARNWICK_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
