#include "BoardPicture.h"
#include "FittedLabel.h"
#include "LogView.h"
#include "GridSizeBox.h"
#include "REzazavMain.h"
#include "RunTexts.h"
#include "SolutionList.h"
#include "Splitter.h"
#include "StatusBar.h"
#include "TemporaryHome.h"
#include "RunDriver.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QTextBrowser>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace {

struct OptionBox {
    const char* name;
    bool RunOptions::*flag;
};

const OptionBox optionBoxes[] = {
    {"chkShowTextMessages", &RunOptions::showTextMessages},
    {"chkPauseAfterSolution", &RunOptions::pauseAfterSolution},
    {"chkAnimatePlacements", &RunOptions::animatePlacements},
    {"chkSizeWindowToBoard", &RunOptions::sizeWindowToBoard},
    {"chkSingleStep", &RunOptions::singleStep},
    {"chkShowSearchMap", &RunOptions::showSearchMap},
    {"chkShowAttacks", &RunOptions::showAttacks},
};

}  // namespace

class TestMainWindow : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpState();
    void clickOnASquare();
    void saveLogAsSaysWhatItWrote();
    void fileDialogsOpenWhereTheLastFileWent();
    void statusTextsWholeOrElided_data();
    void statusTextsWholeOrElided();
    void controls_data();
    void controls();
    void tabOrder_data();
    void tabOrder();
    void tabKeysFocusTheirPage();
    void syncOptionBoxesRunsOnlyChangedHandlers();
    void playStateTexts();
    void stopRunWhileStopped();
    void optionBoxChangesItsFlagAtOnce_data();
    void optionBoxChangesItsFlagAtOnce();
    void sizeWindowToBoardBox();
    void runButtonsAreExclusive();
    void hotSpotButton();
    void accessibleNames_data();
    void accessibleNames();
    void typedSize_data();
    void typedSize();
    void splitterDragRefitsTheWindow_data();
    void splitterDragRefitsTheWindow();
    void splitterKeepsLeftPaneOnResize();
    void minimiseWithoutNotificationArea();
    void logSelectAllAndCopy();
    void boardAsAPicture();
    void pictureNamedAfterASolutionWithoutMarks_data();
    void pictureNamedAfterASolutionWithoutMarks();
    void handbookAndAbout();
    void exceptionInHandlerLeavesWindowWorking();

private:
    QString Panel(int index) const { return Find<TPanelStatusBar>("barStatus")->PanelText(index); }
};

void TestMainWindow::init()
{
    QVERIFY(OpenWindow());
}

void TestMainWindow::cleanup()
{
    CloseWindow();
    QCOMPARE(frmREzazavMain, nullptr);
}

void TestMainWindow::startUpState()
{
    QCOMPARE(frmREzazavMain, window.get());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tarnwick"));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(Panel(0), QStringLiteral(" Ready."));
    QCOMPARE(Panel(1), QStringLiteral(" Solutions found: 0"));
    QCOMPARE(Panel(2), QStringLiteral(" Version 0.9.2     "));
    QVERIFY(Find<QLabel>("barStatusPanel2")->alignment() & Qt::AlignRight);
    QCOMPARE(Find<QLabel>("barStatusPanel0")->width(), 100);
    QCOMPARE(Find<QLabel>("barStatusPanel1")->width(), 150);
    QCOMPARE(Find("barStatus")->height(), 19);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    // The first board build stops "any run" and leaves the request raised until the first Play.
    QVERIFY(RunOf(*window).StopRequested());

    for (const OptionBox& box : optionBoxes) {
        const bool checkedAtStart = QByteArray(box.name) == "chkAnimatePlacements"
                || QByteArray(box.name) == "chkSizeWindowToBoard";
        QCOMPARE(Find<QCheckBox>(box.name)->isChecked(), checkedAtStart);
        QCOMPARE(RunOf(*window).Options().*box.flag, checkedAtStart);
    }
    QVERIFY(RunOf(*window).QueensMode());
    QVERIFY(Find<QRadioButton>("radQueens")->isChecked());
    QCOMPARE(Find<QSpinBox>("spnGridSize")->value(), 8);
    QCOMPARE(Find<QLineEdit>("edtGridSize")->text(), QStringLiteral("8"));
    QVERIFY(!Find<QLineEdit>("edtGridSize")->isReadOnly());  // a size can be typed
    QCOMPARE(Find<QSlider>("barDelay")->value(), Find<QSlider>("barDelay")->maximum());  // no delay
    for (const char* name : {"btnStop", "btnPause", "btnPlay"})
        QVERIFY(!Find<QToolButton>(name)->isChecked());
    QCOMPARE(window->findChild<QSystemTrayIcon*>("TrayIcon")->toolTip(), QStringLiteral("Tarnwick"));
    QCOMPARE(Find<TLogView>("mmoInfo")->Lines().Count(), std::size_t(0));
    QCOMPARE(RunOf(*window).Record().Solutions(), 0);
    QVERIFY(!RunOf(*window).Engine());

    // Fitted to an 8 x 8 board beside a message pane of 226 pixels, and centred.
    QCOMPARE(window->size(), QSize(556, 341));
    QCOMPARE(Find("mmoInfo")->width(), 226);
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    const auto row = [](const char* name, const char* parent, QRect geometry, const char* text, const char* hint) {
        QTest::newRow(name) << parent << geometry << text << hint;
    };
    // The run buttons' hints name their keys.
    row("btnStop", "pnlBoardControls", {8, 24, 23, 22}, "", "Stop animation (Shift+F5)");
    row("btnPause", "pnlBoardControls", {36, 24, 23, 22}, "", "Pause animation (F6)");
    row("btnPlay", "pnlBoardControls", {64, 24, 23, 22}, "", "Start/continue animation (F5)");
    row("spnGridSize", "pnlBoardControls", {100, 25, 36, 21}, "", "Set board size, 1 to 20");
    row("barDelay", "pnlBoardControls", {149, 24, 65, 21}, "", "How long each drawn step stays on the board");
    row("Label1", "pnlBoardControls", {8, 8, 90, 13}, "Stop/Pause/Play", "");
    row("Label2", "pnlBoardControls", {101, 8, 60, 13}, "Size", "");
    row("Label3", "pnlBoardControls", {149, 8, 60, 13}, "Speed", "");
    row("chkShowTextMessages", "pnlInfo", {8, 8, 129, 17}, "Show &text messages",
        "Display algorithm progress in window below");
    row("chkPauseAfterSolution", "pnlInfo", {8, 32, 169, 17}, "&Pause after a solution is found",
        "Pauses the animation between solutions");
    row("chkAnimatePlacements", "pnlInfo", {8, 56, 129, 17}, "&Animate placements",
        "Shows the algorithm's progress visually at each step");
    row("chkSizeWindowToBoard", "pnlInfo", {8, 80, 129, 17}, "Size &window to board",
        "Make the program's window conform to the size of the board");
    row("chkSingleStep", "pnlInfo", {8, 104, 157, 17}, "&Single step (manual mode)",
        "Pauses the animation after each step in the algorithm");
    row("radQueens", "pnlInfo", {44, 128, 81, 17}, "&Queens", "");
    row("radRooks", "pnlInfo", {120, 128, 61, 17}, "&Rooks", "");
    row("chkShowSearchMap", "pnlInfo", {8, 152, 129, 17}, "Show search &map",
        "Draws the whole search tree under the board, one band a row");
}

void TestMainWindow::controls()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    QWidget* control = Find(QTest::currentDataTag());
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->toolTip(), hint);
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && !text.isEmpty())
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::newRow("at start") << "";
    QTest::newRow("Stop pressed") << "btnStop";
    QTest::newRow("Pause pressed") << "btnPause";
    QTest::newRow("board rebuilt") << "size 5";
    QTest::newRow("search map shown") << "map";
}

void TestMainWindow::tabOrder()
{
    // Top to bottom, the run buttons first (they once took no focus at all), each of them also
    // when one of them is pressed; the board, built anew for each size, before the log's tabs.
    QFETCH(QString, pressed);
    if (pressed == QLatin1String("size 5"))
        SetSize(5);
    else if (pressed == QLatin1String("map"))
        SetOption("chkShowSearchMap", true);
    else if (!pressed.isEmpty())
        Find<QToolButton>(qPrintable(pressed))->setChecked(true);
    QStringList order;
    QWidget* start = Find("btnStop");
    QWidget* widget = start;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(window.get()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    // The size box's edit takes the focus on behalf of the box.
    order.removeAll(QStringLiteral("spnGridSize"));
    order.replaceInStrings(QStringLiteral("edtGridSize"), QStringLiteral("spnGridSize"));
    // The tab widget hands its focus to its tabs.
    order.removeAll(QStringLiteral("tabInfo"));
    QStringList expected({"btnStop", "btnPause", "btnPlay", "btnStepBack", "btnStepForward", "spnGridSize", "barDelay",
                          "chkShowTextMessages", "chkPauseAfterSolution", "chkAnimatePlacements", "chkSizeWindowToBoard", "chkSingleStep",
                          "radQueens", "radRooks", "chkShowSearchMap", "visualBoard", "barInfoTabs", "mmoInfo"});
    if (pressed == QLatin1String("map"))
        expected.insert(expected.indexOf("barInfoTabs"), "pnlSearchMap");  // under the board
    QCOMPARE(order, expected);
}

void TestMainWindow::tabKeysFocusTheirPage()
{
    // Alt+O and Alt+L show the solutions or the log and put the focus in them, also when that
    // tab is shown already.
    const struct {
        Qt::Key key;
        const char* focused;
    } presses[] = {{Qt::Key_O, "lstSolutions"}, {Qt::Key_L, "mmoInfo"}, {Qt::Key_L, "mmoInfo"},
                   {Qt::Key_O, "lstSolutions"}, {Qt::Key_O, "lstSolutions"}};
    for (const auto& [key, focused] : presses) {
        Find("btnPlay")->setFocus();
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QCOMPARE(window->focusWidget() ? window->focusWidget()->objectName() : QString(), QString(focused));
    }
}

void TestMainWindow::syncOptionBoxesRunsOnlyChangedHandlers()
{
    // Boxes that disagree with their flags, as when the window is built.
    for (const OptionBox& box : optionBoxes) {
        auto* check = Find<QCheckBox>(box.name);
        const QSignalBlocker blocker(check);
        check->setChecked(false);
    }
    QStringList handled;
    for (const OptionBox& box : optionBoxes)
        connect(Find<QCheckBox>(box.name), &QCheckBox::toggled, this, [&handled, &box] { handled << box.name; });

    window->resize(300, 300);
    FindControl<TRunControls>(*window, "runControls")->SyncOptionBoxes();
    QCOMPARE(handled, QStringList({"chkAnimatePlacements", "chkSizeWindowToBoard"}));
    QCOMPARE(window->size(), QSize(556, 341));  // the size-to-board handler fitted the window

    handled.clear();
    FindControl<TRunControls>(*window, "runControls")->SyncOptionBoxes();
    QCOMPARE(handled, QStringList());
}

void TestMainWindow::playStateTexts()
{
    // Panel 0 says each state a run passes through: paused from inside the run, and resumed.
    SetSize(4);
    QStringList texts;
    const auto seen = [&] {
        if (texts.isEmpty() || texts.back() != Panel(0))
            texts << Panel(0);
    };
    Driver driver([&] {
        seen();
        if (RunOf(*window).State() == PlayState::Playing && !texts.contains(" Paused..."))
            Click("btnPause");
        else if (RunOf(*window).State() == PlayState::Paused)
            Click("btnPlay");
        return RunOf(*window).SearchRunning();
    });
    Play();
    seen();
    QCOMPARE(texts, QStringList({" Playing...", " Paused...", " Playing...", " Ready."}));
}

void TestMainWindow::stopRunWhileStopped()
{
    RunOf(*window).StopRun();
    QVERIFY(RunOf(*window).StopRequested());
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QCOMPARE(Panel(0), QStringLiteral(" Ready."));
    QCOMPARE(Panel(1), QStringLiteral(" Solutions found: 0"));
    for (const char* name : {"btnStop", "btnPause", "btnPlay"})
        QVERIFY(!Find<QToolButton>(name)->isChecked());
}

void TestMainWindow::optionBoxChangesItsFlagAtOnce_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(optionBoxes)); ++i)
        QTest::newRow(optionBoxes[i].name) << i;
}

void TestMainWindow::optionBoxChangesItsFlagAtOnce()
{
    QFETCH(int, index);
    const OptionBox& box = optionBoxes[index];
    auto* check = Find<QCheckBox>(box.name);
    const bool before = RunOf(*window).Options().*box.flag;
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    QCOMPARE(RunOf(*window).Options().*box.flag, !before);
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(RunOf(*window).Options().*box.flag, before);
}

void TestMainWindow::sizeWindowToBoardBox()
{
    auto* check = Find<QCheckBox>("chkSizeWindowToBoard");
    check->setChecked(false);
    QVERIFY(!RunOf(*window).Options().sizeWindowToBoard);
    window->resize(700, 500);
    QCOMPARE(window->size(), QSize(700, 500));  // clearing the box leaves the size alone

    // The fit keeps the message pane at the width the user gave it.
    auto* splitter = Find<TSplitter>("splitMain");
    splitter->setSizes({300, 393});
    check->setChecked(true);
    QVERIFY(RunOf(*window).Options().sizeWindowToBoard);
    QCOMPARE(window->size(), QSize(8 * 40 + 300 + 7 + 3, 8 * 40 + 19 + 2));
}

void TestMainWindow::runButtonsAreExclusive()
{
    auto* stop = Find<QToolButton>("btnStop");
    auto* pause = Find<QToolButton>("btnPause");
    auto* play = Find<QToolButton>("btnPlay");
    QSignalSpy pauseClicks(pause, &QToolButton::clicked);

    // With no run to pause, the buttons go on showing the state: Stopped.
    QTest::mouseClick(pause, Qt::LeftButton);
    QVERIFY(stop->isChecked() && !pause->isChecked());
    QTest::mouseClick(pause, Qt::LeftButton);  // its handler runs again
    QVERIFY(stop->isChecked() && !pause->isChecked());
    QCOMPARE(pauseClicks.count(), 2);

    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(stop->isChecked() && !play->isChecked() && !pause->isChecked());
    QVERIFY(RunOf(*window).StopRequested());

    // Shown pressed from code: the others are released and no handler runs.
    QSignalSpy playClicks(play, &QToolButton::clicked);
    play->setChecked(true);
    QVERIFY(play->isChecked() && !stop->isChecked());
    QCOMPARE(playClicks.count(), 0);
}

void TestMainWindow::hotSpotButton()
{
    auto* splitter = Find<TSplitter>("splitMain");
    auto* hotSpot = splitter->handle(1)->findChild<QToolButton*>("hotSpot");
    QVERIFY(hotSpot);
    const int total = splitter->sizes()[0] + splitter->sizes()[1];

    QTest::mouseClick(hotSpot, Qt::LeftButton);
    QCOMPARE(splitter->sizes(), QList<int>({total, 0}));
    QCOMPARE(hotSpot->arrowType(), Qt::LeftArrow);  // the way back
    QTest::mouseClick(hotSpot, Qt::LeftButton);
    QCOMPARE(splitter->sizes(), QList<int>({226, total - 226}));
    QCOMPARE(hotSpot->arrowType(), Qt::RightArrow);

    // Dragging the bar forgets the remembered place, and reaches the left edge.
    QTest::mouseClick(hotSpot, Qt::LeftButton);
    QSplitterHandle* handle = splitter->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(3, 5));
    const QPoint far = handle->mapFromGlobal(splitter->mapToGlobal(QPoint(-50, 5)));
    QMouseEvent drag(QEvent::MouseMove, far, handle->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, far);
    QCOMPARE(splitter->sizes()[0], 0);
    QCOMPARE(splitter->RestorePosition(), -1);
    QTest::mouseClick(hotSpot, Qt::LeftButton);
    QCOMPARE(splitter->sizes(), QList<int>({total, 0}));
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    // Controls whose picture or place says what they are, named for assistive technology.
    QTest::newRow("btnStop") << "Stop";
    QTest::newRow("btnPause") << "Pause";
    QTest::newRow("btnPlay") << "Play";
    QTest::newRow("spnGridSize") << "Board size";
    QTest::newRow("barDelay") << "Speed";
    QTest::newRow("barProgress") << "Search progress";
    QTest::newRow("hotSpot") << "Show or hide the board";
    QTest::newRow("barStatusPanel0") << "State: Ready.";
    QTest::newRow("barStatusPanel1") << "Solutions found: 0";
    QTest::newRow("barNotice") << "Notice";
}

void TestMainWindow::accessibleNames()
{
    QFETCH(QString, name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(QTest::currentDataTag()));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestMainWindow::clickOnASquare()
{
    // A click on a square takes the keyboard's cursor there, and the focus to the board, so that
    // the arrow keys go on from where the user clicked. (The cursor stayed at 1,1.)
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TVisualBoard* board = BoardOf(*window);
    QTest::mouseClick(board->Tile(2, 5), Qt::LeftButton);
    QVERIFY(board->hasFocus());
    QCOMPARE(board->CursorRow(), 2);
    QCOMPARE(board->CursorColumn(), 5);
    QTest::keyClick(board, Qt::Key_Left);
    QCOMPARE(board->CursorColumn(), 4);
    QTest::mouseClick(board->Tile(7, 0), Qt::RightButton);  // only the left button
    QCOMPARE(board->CursorRow(), 2);
}

void TestMainWindow::saveLogAsSaysWhatItWrote()
{
    // A save that worked says so where a failure would: in the status bar, with the count.
    QTemporaryDir folder;
    auto* log = Find<TLogView>("mmoInfo");
    for (const char* line : {"Accepted at 1,1.", "Collision. 2,1 with 1,1", "Accepted at 2,3."})
        log->Append(line);
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("tarnwick-log.txt"));
        dialog->selectFile(folder.filePath("queens.txt"));
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its Save button
    });
    log->SaveLogAs();
    QVERIFY(QFile::exists(folder.filePath("queens.txt")));
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Notice(), QStringLiteral("Saved 3 lines to queens.txt"));
}

void TestMainWindow::fileDialogsOpenWhereTheLastFileWent()
{
    // Save Log As and Save Board As open in the documents folder at first, then where either
    // last saved, and in the documents again where that folder is gone. They opened in the
    // folder the program was started from, the board's in the pictures folder.
    const TemporaryHome home;
    for (const char* folder : {"Documents", "Pictures", "logs", "slides"})
        QVERIFY(QDir(home.Path()).mkdir(folder));
    auto* log = Find<TLogView>("mmoInfo");
    log->Append("Accepted at 1,1.");
    auto* saveBoard = window->findChild<QAction*>(QStringLiteral("actSaveBoard"));
    // The folder the dialog that `open` opens shows; the file `saveAs` is saved, unless empty.
    const auto opensIn = [&](const std::function<void()>& open, const QString& saveAs) {
        QString shown;
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shown = QDir(dialog->directory()).canonicalPath();
            if (saveAs.isEmpty())
                return dialog->reject();
            dialog->selectFile(home.FilePath(saveAs));
            static_cast<QDialog*>(dialog)->accept();
        });
        open();
        return QDir(home.Path()).relativeFilePath(shown);
    };
    const auto saveLog = [log] { log->SaveLogAs(); };
    const auto savePicture = [saveBoard] { saveBoard->trigger(); };
    QCOMPARE(opensIn(saveLog, "logs/queens.txt"), QStringLiteral("Documents"));
    QCOMPARE(opensIn(savePicture, "slides/board.png"), QStringLiteral("logs"));
    QVERIFY(QFile::exists(home.FilePath("slides/board.png")));
    QCOMPARE(opensIn(saveLog, {}), QStringLiteral("slides"));
    QCOMPARE(opensIn(savePicture, {}), QStringLiteral("slides"));
    QVERIFY(QDir(home.FilePath("slides")).removeRecursively());
    QCOMPARE(opensIn(saveLog, {}), QStringLiteral("Documents"));
    QCOMPARE(opensIn(savePicture, {}), QStringLiteral("Documents"));
}

void TestMainWindow::statusTextsWholeOrElided_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("versionShown");
    QTest::addColumn<bool>("noticeWhole");
    QTest::newRow("the first window") << 8 << true << true;
    QTest::newRow("a board of 4") << 4 << false << false;
    QTest::newRow("a board of 1") << 1 << false << false;
}

void TestMainWindow::statusTextsWholeOrElided()
{
    // The status bar's texts on a fitted window are whole, or elided with their whole in the
    // tooltip and in the name a screen reader reads; the version is left out rather than cut.
    // The version read "sion 0.9.2" beside the bar of a small window, and the notice of a save
    // was cut off in the first window.
    QFETCH(int, n);
    QFETCH(bool, versionShown);
    QFETCH(bool, noticeWhole);
    SetSize(n);
    auto* bar = Find<TPanelStatusBar>("barStatus");
    const QString saved = SavedLogText(1047, QStringLiteral("tarnwick-log.txt"));
    bar->ShowNotice(saved);
    const auto* version = Find<TFittedLabel>("barStatusPanel2");
    QCOMPARE(version->ShownText(), versionShown ? version->text() : QString());
    QVERIFY(version->accessibleName().endsWith(version->text().trimmed()));
    const auto* notice = Find<TFittedLabel>("barNotice");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->IsCut(), !noticeWhole);
    QVERIFY(notice->accessibleName().endsWith(saved));
    for (const TFittedLabel* label : bar->findChildren<TFittedLabel*>()) {
        if (!label->IsCut() || label == version)
            continue;
        QVERIFY2(label->ShownText().endsWith(u'…'), qPrintable(label->objectName()));
        QVERIFY2(label->toolTip().startsWith(label->text().trimmed()), qPrintable(label->objectName()));
    }
}

void TestMainWindow::typedSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("refused");  // said so at the box
    QTest::newRow("5") << "5" << 5 << false;
    QTest::newRow("20") << "20" << 20 << false;
    QTest::newRow("1") << "1" << 1 << false;
    QTest::newRow("the same size") << "8" << 8 << false;
    QTest::newRow("0") << "0" << 8 << true;
    QTest::newRow("25") << "25" << 8 << true;
    QTest::newRow("abc") << "abc" << 8 << true;
    QTest::newRow("empty") << "" << 8 << true;
    QTest::newRow("7x") << "7x" << 7 << false;  // the letter refused as it is typed
}

void TestMainWindow::typedSize()
{
    // A size typed into the box counts on Enter, and only a size from 1 to 20 that differs from
    // the board's: anything else is refused as it is typed, or put back, and changes nothing. A
    // size put back is not put back without a word: the range is said at the box.
    QFETCH(QString, typed);
    QFETCH(int, size);
    QFETCH(bool, refused);
    auto* edit = Find<QLineEdit>("edtGridSize");
    const QPointer<TVisualBoard> board = BoardOf(*window);
    QSignalSpy refusals(Find<TGridSizeBox>("spnGridSize"), &TGridSizeBox::SizeRefused);
    QToolTip::hideText();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(BoardOf(*window), board.data());  // nothing until Enter
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(Find<QSpinBox>("spnGridSize")->value(), size);
    QCOMPARE(BoardOf(*window)->RowCount(), size);
    QCOMPARE(BoardOf(*window) == board, size == 8);
    QCOMPARE(edit->text(), QString::number(size));
    if (refused)
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Board size is 1 to 20"));
    else
        QCOMPARE(QToolTip::text(), QString());
    // Said once, also where the box puts the text back more than once.
    QTest::qWait(50);
    QCOMPARE(refusals.count(), refused ? 1 : 0);
}

void TestMainWindow::splitterDragRefitsTheWindow_data()
{
    QTest::addColumn<int>("by");
    QTest::newRow("left pane narrower") << -40;
    QTest::newRow("left pane wider") << 50;
}

void TestMainWindow::splitterDragRefitsTheWindow()
{
    // Dragging the bar of a fitted window once cut the board off, or left grey beside it: when
    // the drag ends, the window fits the board beside the left pane's new width.
    QFETCH(int, by);
    auto* splitter = Find<TSplitter>("splitMain");
    QSplitterHandle* handle = splitter->handle(1);
    const int leftBefore = splitter->sizes()[0];
    const QPoint from(3, 5), to = from + QPoint(by, 0);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    QTRY_COMPARE(splitter->sizes()[0], leftBefore + by);
    QTRY_COMPARE(window->width(), 556 + by);
    QCOMPARE(BoardOf(*window)->width(), 8 * 40);
    QCOMPARE(Find("pnlBoard")->contentsRect().width(), 8 * 40 + 1);
}

void TestMainWindow::splitterKeepsLeftPaneOnResize()
{
    auto* splitter = Find<TSplitter>("splitMain");
    window->resize(900, 600);
    QTRY_COMPARE(splitter->sizes()[0], 226);
    window->resize(400, 200);
    QTRY_COMPARE(splitter->sizes()[0], 226);
}

void TestMainWindow::minimiseWithoutNotificationArea()
{
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());  // the offscreen platform has none
    window->showMinimized();
    QTest::qWait(50);
    // With no icon to bring it back, the window must not be hidden.
    QVERIFY(window->isVisible());
    QVERIFY(window->isMinimized());
}

void TestMainWindow::logSelectAllAndCopy()
{
    auto* log = Find<TLogView>("mmoInfo");
    log->Append("Accepted at 1,1.");
    log->Append("Collision. 2,1 with 1,1");
    log->setFocus();
    QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Accepted at 1,1.\nCollision. 2,1 with 1,1"));
}

void TestMainWindow::handbookAndAbout()
{
    // F1 shows the handbook in a window of the program's own, one however often it is asked for,
    // at the window's text size; its About button and the board's menu show the version, the
    // licence and the project's address, without stopping the window behind.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    auto* handbook = window->findChild<QWidget*>("frmHandbook");
    QVERIFY(handbook);
    QVERIFY(handbook->isVisible() && handbook->isWindow());
    auto* text = handbook->findChild<QTextBrowser*>("txtHandbook");
    const QString shown = text->toPlainText();
    for (const char* key : {"F1", "F5", "F6", "Shift+F5", "F7", "F8", "F9", "Ctrl+Shift+C", "Ctrl+Shift+S", "Ctrl+0",
                            "--reset-settings"})
        QVERIFY2(shown.contains(QLatin1String(key)), key);
    QCOMPARE(handbook->focusWidget(), text);
    // A size the user gives it is kept when it is shown again.
    const QSize given = handbook->size() - QSize(100, 100);
    handbook->resize(given);
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!handbook->isVisible());
    QTest::keyClick(window.get(), Qt::Key_F1);
    QCOMPARE(window->findChildren<QWidget*>("frmHandbook").size(), 1);
    QVERIFY(handbook->isVisible());
    QCOMPARE(handbook->size(), given);
    const qreal before = text->font().pointSizeF();
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(text->font().pointSizeF(), before * 1.25);
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);

    QTest::mouseClick(handbook->findChild<QPushButton*>("btnAbout"), Qt::LeftButton);
    auto* about = handbook->findChild<QMessageBox*>("boxAbout");
    QVERIFY(about && about->isVisible() && !about->isModal());
    for (const char* part : {"Tarnwick 0.9.2", "GNU General Public License, version 3 or later", "https://tarnwick.org"})
        QVERIFY2(about->text().contains(QLatin1String(part)), qPrintable(about->text()));
    about->close();
    QTRY_VERIFY(!handbook->findChild<QMessageBox*>("boxAbout"));  // deleted
    handbook->close();
    window->findChild<QAction*>("actAbout")->trigger();
    QVERIFY(window->findChild<QMessageBox*>("boxAbout"));
    const QList<QAction*> menu = BoardOf(*window)->actions();
    QVERIFY(menu.contains(window->findChild<QAction*>("actAbout")));
    QVERIFY(menu.contains(window->findChild<QAction*>("actHandbook")));
}

void TestMainWindow::boardAsAPicture()
{
    // The board as drawn, its marks and numbers but not the keyboard's cursor, goes to the
    // clipboard with Ctrl+Shift+C, and to a PNG or SVG file of the name the user gives; the name
    // offered says what the board shows. A file that cannot be written says why.
    SetSize(4);
    QTest::mouseClick(Find<QAbstractButton>("btnPlay"), Qt::LeftButton);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    TVisualBoard* board = BoardOf(*window);
    const QRect squares(board->Tile(0, 0)->pos(), QSize(4, 4) * 40);
    const QImage drawn = board->grab(squares).toImage().convertToFormat(QImage::Format_RGB32);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    board->setFocus();
    QVERIFY(board->grab(squares).toImage().convertToFormat(QImage::Format_RGB32) != drawn);  // the cursor
    QApplication::clipboard()->clear();
    QTest::keyClick(board, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), drawn);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Notice(), QStringLiteral("The board is on the clipboard as a picture"));

    QTemporaryDir folder;
    QString offered;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->selectFile(folder.filePath("board"));  // no ending: a PNG's, as the kind chosen
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(board, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(offered, QStringLiteral("4-queens-solution-2.png"));  // the last solution, of 2
    QCOMPARE(QImage(folder.filePath("board.png")).convertToFormat(QImage::Format_RGB32), drawn);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Notice(), QStringLiteral("Saved the board to board.png"));

    // At a width of the user's, as sharp as on the screen: its squares drawn anew, not the
    // picture enlarged.
    window->activateWindow();  // after the dialog
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* width = dialog->findChild<QSpinBox*>(QStringLiteral("spnPictureWidth"));
        QVERIFY(width && width->isVisible());
        QCOMPARE(width->value(), 160);
        width->setValue(480);
        dialog->selectFile(folder.filePath("large.png"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::keyClick(board, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage large = QImage(folder.filePath("large.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(large.size(), QSize(480, 480));
    const auto detail = [](const QImage& image) {  // the differences between neighbouring pixels
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 1; x < image.width(); ++x)
                sum += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y)));
        return sum;
    };
    const QImage enlarged = drawn.scaled(480, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(detail(large) > detail(enlarged) * 11 / 10,
             qPrintable(QString("%1 against %2").arg(detail(large)).arg(detail(enlarged))));

    QCOMPARE(BoardPicture::Save(*board, folder.filePath("board.svg"), 320, true), QString());
    QFile drawing(folder.filePath("board.svg"));
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    const QByteArray svg = drawing.readAll();
    QVERIFY(svg.contains("<svg") && svg.contains("viewBox=\"0 0 160 160\"") && svg.contains("<image"));
    QVERIFY2(svg.contains("width=\"84.6667mm\"") || svg.contains("width=\"320"), svg.left(400).constData());

    const QString failure = BoardPicture::Save(*board, folder.filePath("missing/board.png"), 160, true);
    QVERIFY2(failure.startsWith(QStringLiteral("The board could not be saved to")), qPrintable(failure));
    QVERIFY(!QFile::exists(folder.filePath("missing/board.png")));

    SetSize(5);  // an empty board, of no run
    QTRY_COMPARE(BoardOf(*window)->RowCount(), 5);
    window->activateWindow();  // after the dialog
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    BoardOf(*window)->setFocus();
    QTest::keyClick(BoardOf(*window), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(offered, QStringLiteral("5-queens.png"));
}

void TestMainWindow::pictureNamedAfterASolutionWithoutMarks_data()
{
    QTest::addColumn<int>("attacked");  // the marks' squares, -1 for none
    QTest::addColumn<int>("attacker");
    QTest::addColumn<int>("lifted");
    QTest::addColumn<QString>("name");
    QTest::newRow("no marks") << -1 << -1 << -1 << "4-queens-solution-2";
    QTest::newRow("a collision") << 13 << 2 << -1 << "4-queens";
    QTest::newRow("a piece being lifted") << -1 << -1 << 13 << "4-queens";
}

void TestMainWindow::pictureNamedAfterASolutionWithoutMarks()
{
    // The name offered for the board's picture says which solution it shows only where the board
    // shows that solution as found: with the marks of a step on it, it shows that step, though
    // its pieces stand where the solution's do.
    QFETCH(int, attacked);
    QFETCH(int, attacker);
    QFETCH(int, lifted);
    QFETCH(QString, name);
    SolutionList solutions(4);
    const std::int32_t first[] = {1, 3, 0, 2}, second[] = {2, 0, 3, 1};
    solutions.Add(first, 10);
    solutions.Add(second, 20);
    QWidget owner;
    TVisualBoard board(&owner, 4, 4, 40);
    board.ArrangeTiles();
    std::uint8_t cells[16] = {};
    for (int row = 0; row < 4; ++row)
        cells[row * 4 + second[row]] = 1;
    board.ShowCells(cells);
    board.ShowMarks({attacked, attacker, lifted});
    QCOMPARE(BoardPictureName(4, true, BoardPicture::ShownSolution(board, solutions)), name);
}

void TestMainWindow::exceptionInHandlerLeavesWindowWorking()
{
    CollectedErrors errors;
    auto* pause = Find<QToolButton>("btnPause");
    connect(pause, &QToolButton::clicked, window.get(), Guarded([] { throw std::runtime_error("out of squares"); }));
    connect(pause, &QToolButton::clicked, window.get(), Guarded([] { throw 42; }));
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(errors.messages, QStringList({"out of squares", ""}));

    // An exception from an event handler is reported by the application object.
    struct Throwing : QObject {
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::User)
                throw std::logic_error("from an event");
            return QObject::event(event);
        }
    } throwing;
    QCoreApplication::postEvent(&throwing, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    QCOMPARE(errors.messages.last(), QStringLiteral("from an event"));

    auto* singleStep = Find<QCheckBox>("chkSingleStep");
    QTest::mouseClick(singleStep, Qt::LeftButton, {}, QPoint(6, singleStep->height() / 2));
    QVERIFY(RunOf(*window).Options().singleStep);
}

TARNWICK_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
