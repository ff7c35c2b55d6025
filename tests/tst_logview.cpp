#include "LogView.h"
#include "TestMain.h"

#include <QClipboard>
#include <QMenu>
#include <QScrollBar>

namespace {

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
    void init();
    void cleanup();
    void followsTheNewestLine();
    void appendingDoesNotPaintEveryLine();
    void selectAllAndCopy();
    void keyboardSelection();
    void mouseSelection();
    void contextMenu();
    void clearEmptiesTheView();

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

void TestLogView::selectAllAndCopy()
{
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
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

TARNWICK_TEST_MAIN(TestLogView)
#include "tst_logview.moc"
