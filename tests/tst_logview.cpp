#include "LogView.h"
#include "LogViewAccessible.h"
#include "TestMain.h"

#include <QAccessible>
#include <QClipboard>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class TestLogView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::installFactory(&LogViewAccessibleFactory); }
    void init();
    void cleanup();
    void followsTheNewestLine();
    void focusIsSeen();
    void linesDrawnAsTheirTextLaysOut_data();
    void linesDrawnAsTheirTextLaysOut();
    void cursorFollowsARun_data();
    void cursorFollowsARun();
    void appendingDoesNotPaintEveryLine();
    void linesWaitForTheFrame();
    void selectAllAndCopy();
    void copyBeyondTheMemoryLeft();
    void keyboardSelection();
    void mouseSelection();
    void contextMenu();
    void clearEmptiesTheView();
    void saveLog();
    void saveFailsCleanly_data();
    void saveFailsCleanly();
    void cancelLongSave();
    void scrollScalePastIntRange_data();
    void scrollScalePastIntRange();
    void textInterfaceOnAMillionLines();

private:
    std::unique_ptr<TLogView> view;
};

void TestLogView::init()
{
    view = std::make_unique<TLogView>();
    view->resize(300, 120);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    view->setFocus();
    for (const char* line : {"alpha", "beta", "gamma"})
        view->Append(line);
    QApplication::clipboard()->clear();
}

void TestLogView::cleanup()
{
    view.reset();
}

void TestLogView::followsTheNewestLine()
{
    for (int i = 0; i < 1000; ++i)
        view->Append(QStringLiteral("line %1").arg(i));
    QScrollBar* bar = view->verticalScrollBar();
    QTRY_COMPARE(bar->maximum() + bar->pageStep(), 1003);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestLogView::cursorFollowsARun_data()
{
    QTest::addColumn<bool>("following");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("lookingBack");
    QTest::addColumn<int>("cursorLine");  // after the focus comes, and after two more lines
    QTest::addColumn<int>("laterLine");
    QTest::newRow("a run, Tab") << true << int(Qt::TabFocusReason) << false << 2 << 4;
    QTest::newRow("a run, Shift+Tab") << true << int(Qt::BacktabFocusReason) << false << 2 << 4;
    // A click puts the cursor where it clicks.
    QTest::newRow("a run, a click") << true << int(Qt::MouseFocusReason) << false << 0 << 0;
    QTest::newRow("no run") << false << int(Qt::TabFocusReason) << false << 0 << 0;
    // The board shows the cursor's line: it stays on that line.
    QTest::newRow("looking back") << true << int(Qt::TabFocusReason) << true << 0 << 0;
}

void TestLogView::cursorFollowsARun()
{
    // A reader who comes to the log during a run is on its newest line, and stays on the newest
    // line as lines come; the board is not moved back for it (no CursorMoved).
    QFETCH(bool, following);
    QFETCH(int, reason);
    QFETCH(bool, lookingBack);
    QFETCH(int, cursorLine);
    QFETCH(int, laterLine);
    view->clearFocus();
    view->SetCurrentLine(0);
    view->SetCurrentLineMarked(lookingBack);
    view->SetFollowingNewest(following);
    QSignalSpy moved(view.get(), &TLogView::CursorMoved);
    view->setFocus(Qt::FocusReason(reason));
    QVERIFY(view->hasFocus());
    QCOMPARE(view->Cursor(), (TLogView::Position{std::size_t(cursorLine), 0}));
    view->Append("delta");
    view->Append("epsilon");
    view->Flush();  // the cursor follows at the frame
    QCOMPARE(view->Cursor(), (TLogView::Position{std::size_t(laterLine), 0}));
    QCOMPARE(moved.count(), 0);
}

void TestLogView::focusIsSeen()
{
    // Not only by the caret, a line wide: a frame of the highlight colour runs round the lines.
    view->clearFocus();
    const QImage before = view->viewport()->grab().toImage();
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(view->hasFocus());
    const QImage after = view->viewport()->grab().toImage();
    const QColor highlight = view->palette().color(QPalette::Highlight);
    int framed = 0;
    for (int x = 0; x < after.width(); ++x)
        framed += after.pixelColor(x, after.height() - 1) == highlight && before.pixelColor(x, before.height() - 1) != highlight;
    QVERIFY2(framed > after.width() * 9 / 10, qPrintable(QString("%1 of %2").arg(framed).arg(after.width())));
}

void TestLogView::linesDrawnAsTheirTextLaysOut_data()
{
    QTest::addColumn<int>("pixels");  // the font's size
    QTest::addColumn<QStringList>("lines");
    const QStringList steps{"Collision. 12,3 with 10,11", "Accepted at 1,1.", "Backtracking to row 19",
                            "******* Solution *******"};
    QTest::newRow("the log's font") << 11 << steps;
    QTest::newRow("zoomed") << 22 << steps;
    QTest::newRow("every sign") << 13 << QStringList{" !\"#$%&'()*+,-./0123456789:;<=>?@", "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`",
                                                  "abcdefghijklmnopqrstuvwxyz{|}~"};
    QTest::newRow("beyond ASCII") << 13 << QStringList{"Kollision. 2,1 mit 1,1", "Fila 3, columna 2: reina atacada — sí"};
}

void TestLogView::linesDrawnAsTheirTextLaysOut()
{
    // Each line is drawn as QPainter lays its text out in the log's font, pixel for pixel, from
    // its left margin of 2 pixels, a line's spacing apart.
    QFETCH(int, pixels);
    QFETCH(QStringList, lines);
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    view->setFont(font);
    view->clearFocus();
    view->Clear();
    for (const QString& line : lines)
        view->Append(line);
    view->Flush();
    const QImage shown = view->viewport()->grab().toImage();
    QImage expected(shown.size(), shown.format());
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    expected.fill(view->palette().color(QPalette::Base));
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(view->palette().color(QPalette::Text));
    const QFontMetrics metrics(font);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(2, i * metrics.lineSpacing() + metrics.ascent(), lines[i]);
    painter.end();
    QCOMPARE(shown, expected);
}

void TestLogView::appendingDoesNotPaintEveryLine()
{
    // Guards against a repaint per line, which made long runs with the log on crawl.
    PaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    for (int i = 0; i < 1000; ++i) {
        view->Append("Collision. 2,1 with 1,1");
        QApplication::processEvents();
    }
    QTRY_VERIFY(counter.paints > 0);
    QVERIFY2(counter.paints < 100, qPrintable(QString::number(counter.paints)));
}

void TestLogView::linesWaitForTheFrame()
{
    // The window may paint between two frames (a label changed, the scroll bar caught up):
    // the log then shows the lines of the last frame, as the board does, and not the top of a
    // newer one in the row that the bottom edge cuts.
    const int lineHeight = QFontMetrics(view->font()).lineSpacing();
    view->resize(300, view->HeightForLines(4) + lineHeight / 2);
    for (int i = 0; i < 10; ++i)
        view->Append(QStringLiteral("Collision. %1,1 with 1,1").arg(i));
    view->Flush();
    const QImage framed = view->viewport()->grab().toImage();
    view->Append("Accepted at 9,9.");
    QCOMPARE(view->viewport()->grab().toImage(), framed);
    view->Flush();
    QVERIFY(view->viewport()->grab().toImage() != framed);
}

void TestLogView::selectAllAndCopy()
{
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha\nbeta\ngamma"));
}

void TestLogView::copyBeyondTheMemoryLeft()
{
    // 16 bytes of text need three times that: refused with 47 bytes left, taken with 48. The
    // refusal loses nothing: the clipboard, the log and the selection stay as they were.
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    view->SelectAll();
    view->SetMemoryLeft(47);
    const QString message = view->CopyToClipboard();
    QVERIFY2(message.contains(QStringLiteral("16 bytes")) && message.contains(QStringLiteral("Save Log As")),
             qPrintable(message));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("held before"));
    QCOMPARE(view->Lines().Count(), std::size_t(3));
    QCOMPARE(view->SelectedText(), QStringLiteral("alpha\nbeta\ngamma"));

    view->SetMemoryLeft(48);
    QCOMPARE(view->CopyToClipboard(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha\nbeta\ngamma"));
}

void TestLogView::keyboardSelection()
{
    QTest::keyClick(view.get(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view->SelectedText(), QStringLiteral("lpha\nb"));
    QTest::keyClick(view.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view->SelectedText(), QStringLiteral("lpha\nbeta"));
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(view->SelectedText(), QStringLiteral("lpha\nbeta\ng"));
    // Moving without Shift drops the selection.
    QTest::keyClick(view.get(), Qt::Key_Left);
    QCOMPARE(view->SelectedText(), QString());
}

void TestLogView::mouseSelection()
{
    QTRY_COMPARE(view->verticalScrollBar()->value(), 0);
    const QFontMetrics metrics(view->font());
    const auto at = [&](int column, int line) {
        return QPoint(2 + column * metrics.horizontalAdvance(QLatin1Char('0')),
                      line * metrics.lineSpacing() + metrics.lineSpacing() / 2);
    };
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at(1, 0));
    QMouseEvent drag(QEvent::MouseMove, at(2, 2), viewport->mapToGlobal(at(2, 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(2, 2));
    QCOMPARE(view->SelectedText(), QStringLiteral("lpha\nbeta\nga"));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, at(4, 1));
    QCOMPARE(view->SelectedText(), QStringLiteral("lpha\nbeta"));
}

void TestLogView::contextMenu()
{
    auto menu = view->CreateContextMenu();
    auto* copy = menu->findChild<QAction*>("actionCopy");
    auto* selectAll = menu->findChild<QAction*>("actionSelectAll");
    QVERIFY(copy && selectAll);
    QVERIFY(!copy->isEnabled());
    selectAll->trigger();
    menu = view->CreateContextMenu();
    copy = menu->findChild<QAction*>("actionCopy");
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("alpha\nbeta\ngamma"));
    auto* save = menu->findChild<QAction*>("actionSaveLogAs");
    QVERIFY(save && save->isEnabled());
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
}

void TestLogView::clearEmptiesTheView()
{
    view->SelectAll();
    view->Clear();
    QCOMPARE(view->Lines().Count(), std::size_t(0));
    QCOMPARE(view->SelectedText(), QString());
    QCOMPARE(view->verticalScrollBar()->maximum(), 0);
    // Keys on an empty log move nothing and select nothing.
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->SelectedText(), QString());
}

void TestLogView::saveLog()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("log.txt");
    view->Append(QStringLiteral("Grüße"));
    QCOMPARE(view->SaveLog(path), QString());
    QCOMPARE(ReadFile(path), QByteArray("alpha\nbeta\ngamma\nGr\xc3\xbc\xc3\x9f" "e\n"));

    // With a selection, only the selection, over the file that was there.
    QTest::keyClick(view.get(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(view->SaveLog(path), QString());
    QCOMPARE(ReadFile(path), QByteArray("lpha\nb\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"log.txt"}));
}

void TestLogView::saveFailsCleanly_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a folder") << QString();
    QTest::newRow("in a folder that is a file") << QStringLiteral("existing.txt/log.txt");
    QTest::newRow("in a missing folder") << QStringLiteral("missing/log.txt");
}

void TestLogView::saveFailsCleanly()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QString existing = folder.filePath("existing.txt");
    QVERIFY(WriteFile(existing, "kept"));

    const QString path = target.isEmpty() ? folder.path() : folder.filePath(target);
    const QString error = view->SaveLog(path);
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"existing.txt"}));
    QCOMPARE(ReadFile(existing), QByteArray("kept"));
}

void TestLogView::cancelLongSave()
{
    // A log long enough for the progress dialog; its Cancel leaves the existing file alone.
    for (int i = 0; i < 400'000; ++i)
        view->AppendEvent(SolverEvent::Collision, 7, i % 8, 6, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath("log.txt");
    QVERIFY(WriteFile(path, "kept"));

    QTimer canceller;
    canceller.callOnTimeout([this] {
        if (auto* progress = view->findChild<QProgressDialog*>("saveProgress"))
            progress->cancel();
    });
    canceller.start(0);
    const QString error = view->SaveLog(path);
    QVERIFY2(error.contains(QStringLiteral("cancelled")), qPrintable(error));
    QCOMPARE(ReadFile(path), QByteArray("kept"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    canceller.stop();

    // Saved to the end, the file holds every line.
    QCOMPARE(view->SaveLog(path), QString());
    const QByteArray saved = ReadFile(path);
    QCOMPARE(saved.count('\n'), 400'003);
    QVERIFY(saved.endsWith("Collision. 8,8 with 7,3\n"));
}

void TestLogView::scrollScalePastIntRange_data()
{
    QTest::addColumn<qulonglong>("maxTop");
    QTest::addColumn<int>("barMaximum");
    const qulonglong intMax = INT_MAX;
    QTest::newRow("empty") << qulonglong(0) << 0;
    QTest::newRow("small") << qulonglong(100) << 100;
    QTest::newRow("2^31 - 1") << intMax << INT_MAX;
    QTest::newRow("2^31") << intMax + 1 << INT_MAX;
    QTest::newRow("2^32") << (qulonglong(1) << 32) << INT_MAX;
    QTest::newRow("2^32 + 7") << (qulonglong(1) << 32) + 7 << INT_MAX;
    QTest::newRow("2^40") << (qulonglong(1) << 40) << INT_MAX;
}

void TestLogView::scrollScalePastIntRange()
{
    // A log of more lines than a scroll bar has values still scrolls from its first line to its
    // last, and the bar's position tells where in it the view is.
    QFETCH(qulonglong, maxTop);
    QFETCH(int, barMaximum);
    const ScrollScale scale{std::size_t(maxTop)};
    QCOMPARE(scale.BarMaximum(), barMaximum);
    QCOMPARE(scale.BarValue(0), 0);
    QCOMPARE(scale.TopLine(0), std::size_t(0));
    QCOMPARE(scale.BarValue(maxTop), barMaximum);
    QCOMPARE(qulonglong(scale.TopLine(barMaximum)), maxTop);
    const qulonglong linesPerValue = maxTop / qulonglong(INT_MAX) + 1;
    int lastValue = 0;
    for (const qulonglong top : {qulonglong(1), maxTop / 3, maxTop / 2, maxTop - 1}) {
        if (top > maxTop)
            continue;
        const int value = scale.BarValue(top);
        QVERIFY(value >= lastValue);
        lastValue = value;
        const qulonglong back = scale.TopLine(value);
        QVERIFY2(back <= top && top - back < linesPerValue, qPrintable(QString::number(back)));
    }
    if (maxTop >= 2)
        QVERIFY(qAbs(double(scale.BarValue(maxTop / 2)) - barMaximum / 2.0) <= 1.0);
}

TARNWICK_TEST_MAIN(TestLogView)
#include "tst_logview.moc"

void TestLogView::textInterfaceOnAMillionLines()
{
    // What a screen reader reads of the log: its text, lines, caret and selection, offsets
    // counted as Qt counts them, against the text of every line joined by line breaks.
    view->Clear();
    view->Append(QStringLiteral("Gr\u00fc\u00dfe \u265b \U0001D54F"));
    for (int i = 0; i < 1'000'000; ++i) {
        switch (i % 4) {
        case 0: view->AppendEvent(SolverEvent::Accepted, i % 20, i % 13, 0, 0); break;
        case 1: view->AppendEvent(SolverEvent::Collision, i % 20, i % 7, i % 11, i % 17); break;
        case 2: view->AppendEvent(SolverEvent::Backtrack, i % 19, 0, 0, 0); break;
        default: view->AppendEvent(i % 1000 == 3 ? SolverEvent::Solution : SolverEvent::Accepted, 9, 9, 0, 0); break;
        }
    }
    const LogLines& lines = view->Lines();
    QString whole;
    std::vector<int> starts;
    lines.ForEachLine(0, lines.Count(), [&](std::string_view line) {
        starts.push_back(int(whole.size()));
        whole += QString::fromUtf8(line.data(), qsizetype(line.size()));
        whole += u'\n';
    });
    whole.chop(1);
    starts.push_back(int(whole.size()) + 1);
    // Read as a screen reader is to say the lines, each character in its place: a colon after
    // "Collision", whose full stop speech would take for the end of the line, and no stars.
    const QString shown = whole;
    whole.replace(QStringLiteral("Collision. "), QStringLiteral("Collision: "));
    whole.replace(QStringLiteral("******* Solution *******"), QStringLiteral("Solution                "));

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(view.get())->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(whole.size()));

    const auto lineOf = [&](int offset) {
        return int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
    };
    QRandomGenerator random(18);
    QList<int> offsets{0, 1, 11, starts[1] - 1, starts[1], int(whole.size()) - 1, int(whole.size())};
    for (int i = 0; i < 300; ++i)
        offsets << int(random.bounded(qint64(whole.size())));
    for (const int offset : offsets) {
        QCOMPARE(text->text(offset, offset + 40), whole.mid(offset, 40));
        const int line = lineOf(offset);
        int start = -1, end = -1;
        const QString atLine = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, starts[line]);
        QCOMPARE(end, std::min(starts[line + 1], int(whole.size())));
        QCOMPARE(atLine, whole.mid(start, end - start));
        if (line > 0) {
            QCOMPARE(text->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end),
                     whole.mid(starts[line - 1], starts[line] - starts[line - 1]));
        }
        if (offset < whole.size()) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), whole.mid(offset, 1));
            QCOMPARE(start, offset);
        }
    }
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(starts[1] + 2, QAccessible::WordBoundary, &start, &end), QStringLiteral("Accepted"));
    QCOMPARE(text->textAfterOffset(starts[1] + 2, QAccessible::LineBoundary, &start, &end),
             whole.mid(starts[2], starts[3] - starts[2]));
    QCOMPARE(text->text(0, -1).size(), TLogViewAccessible::maxText);

    // The caret is the view's cursor, both ways; moving it moves the look-back too.
    view->SetCurrentLine(500'000);
    QCOMPARE(text->cursorPosition(), starts[500'000]);
    QSignalSpy moved(view.get(), &TLogView::CursorMoved);
    text->setCursorPosition(starts[700'000] + 3);
    QCOMPARE(view->Cursor(), (TLogView::Position{700'000, 3}));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().value<std::size_t>(), std::size_t(700'000));

    // One selection, as the view has.
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, starts[10] + 2, starts[12] + 5);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, starts[10] + 2);
    QCOMPARE(end, starts[12] + 5);
    QCOMPARE(view->SelectedText(), shown.mid(start, end - start));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
}
