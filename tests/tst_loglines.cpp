#include "LogLines.h"

#include <QTest>

#include <string>

class TestLogLines : public QObject {
    Q_OBJECT

private slots:
    void appendAndRead();
    void lineLongerThanAChunk();
    void clearFreesEverything();
    void memoryPerLineOfARun();
};

void TestLogLines::appendAndRead()
{
    LogLines lines;
    QCOMPARE(lines.Count(), std::size_t(0));
    lines.Append("Accepted at 1,1.");
    lines.Append("");
    lines.Append("Collision. 2,1 with 1,1");
    QCOMPARE(lines.Count(), std::size_t(3));
    QCOMPARE(lines.Line(0), std::string_view("Accepted at 1,1."));
    QCOMPARE(lines.Line(1), std::string_view(""));
    QCOMPARE(lines.Line(2), std::string_view("Collision. 2,1 with 1,1"));
    QCOMPARE(lines.LongestLine(), std::size_t(23));
}

void TestLogLines::lineLongerThanAChunk()
{
    // Lines on both sides of an overlong one must stay intact and in order.
    LogLines lines;
    const std::string longLine(200'000, 'x');
    lines.Append("before");
    lines.Append(longLine);
    lines.Append("after");
    QCOMPARE(lines.Line(0), std::string_view("before"));
    QCOMPARE(lines.Line(1), std::string_view(longLine));
    QCOMPARE(lines.Line(2), std::string_view("after"));
    QCOMPARE(lines.LongestLine(), longLine.size());
}

void TestLogLines::clearFreesEverything()
{
    LogLines lines;
    for (int i = 0; i < 10'000; ++i)
        lines.Append("Backtracking to row 3");
    lines.Clear();
    QCOMPARE(lines.Count(), std::size_t(0));
    QCOMPARE(lines.BytesUsed(), std::size_t(0));
    QCOMPARE(lines.LongestLine(), std::size_t(0));
    lines.Append("again");
    QCOMPARE(lines.Line(0), std::string_view("again"));
}

void TestLogLines::memoryPerLineOfARun()
{
    // The lines of a run are 16 to 24 characters; a log of them must stay under 48 bytes a line.
    LogLines lines;
    const char* sample[] = {"Accepted at 5,3.", "Collision. 6,1 with 4,1", "Backtracking to row 4", "******* Solution *******"};
    const std::size_t count = 300'000;
    for (std::size_t i = 0; i < count; ++i)
        lines.Append(sample[i % 4]);
    QCOMPARE(lines.Count(), count);
    QCOMPARE(lines.Line(count - 1), std::string_view(sample[(count - 1) % 4]));
    const double perLine = double(lines.BytesUsed()) / double(count);
    QVERIFY2(perLine <= 48.0, qPrintable(QString::number(perLine)));
}

QTEST_APPLESS_MAIN(TestLogLines)
#include "tst_loglines.moc"
