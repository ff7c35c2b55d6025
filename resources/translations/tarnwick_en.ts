<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RunTexts</name>
    <message numerus="yes">
        <source>%1 solution(s), %2 distinct up to rotation and reflection</source>
        <translation>
            <numerusform>%1 solution, %2 distinct up to rotation and reflection</numerusform>
            <numerusform>%1 solutions, %2 distinct up to rotation and reflection</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 second</numerusform>
            <numerusform>%1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 day</numerusform>
            <numerusform>%1 days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 year</numerusform>
            <numerusform>%1 years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 millisecond(s)</source>
        <translation>
            <numerusform>%1 millisecond</numerusform>
            <numerusform>%1 milliseconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 line(s) to %2</source>
        <translation>
            <numerusform>Saved %1 line to %2</numerusform>
            <numerusform>Saved %1 lines to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 month</numerusform>
            <numerusform>%1 months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No more solutions. %1 solution(s) found.</source>
        <extracomment>Said when a search is complete.</extracomment>
        <translation>
            <numerusform>No more solutions. %1 solution found.</numerusform>
            <numerusform>No more solutions. %1 solutions found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 solution(s) to %2</source>
        <translation>
            <numerusform>Saved %1 solution to %2</numerusform>
            <numerusform>Saved %1 solutions to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search complete: %1 queen(s) have no solution.</source>
        <extracomment>Said when a search is complete and found no solution: n queens cannot stand on an n x n board.</extracomment>
        <translation>
            <numerusform>Search complete: %1 queen has no solution.</numerusform>
            <numerusform>Search complete: %1 queens have no solution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s) have no solution</source>
        <extracomment>The status bar&apos;s remark once a search is complete and found no solution.</extracomment>
        <translation>
            <numerusform>%1 queen has no solution</numerusform>
            <numerusform>%1 queens have no solution</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>row %1: %2 placement(s)</source>
        <extracomment>The pieces placed in a row of the board, counted from 1; the first of a list of rows.</extracomment>
        <translation>
            <numerusform>row %1: %2 placement</numerusform>
            <numerusform>row %1: %2 placements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardSetUp</name>
    <message numerus="yes">
        <source>row(s) %1 have no free square left</source>
        <extracomment>A row of the board (or rows: &quot;3 and 5&quot;) in which the pieces set attack every square.</extracomment>
        <translation>
            <numerusform>row %1 has no free square left</numerusform>
            <numerusform>rows %1 have no free square left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yes: %1 solutions complete the board, listed under Solutions.</source>
        <extracomment>The answer to Can This Be Completed?, the solutions listed under the Solutions tab.</extracomment>
        <translation>
            <numerusform>Yes: %1 solution completes the board, listed under Solutions.</numerusform>
            <numerusform>Yes: %1 solutions complete the board, listed under Solutions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yes: at least %1 solution(s) complete the board; the search was stopped before it was done.</source>
        <translation>
            <numerusform>Yes: at least %1 solution completes the board; the search was stopped before it was done.</numerusform>
            <numerusform>Yes: at least %1 solutions complete the board; the search was stopped before it was done.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCountAll</name>
    <message numerus="yes">
        <source>%1: %2 solution(s), %3 distinct, counted in %4.</source>
        <extracomment>The answer of Count All: %1 the board, &quot;18 queens&quot;; %2 its solutions; %3 the distinct ones among them; %4 how long the count took, &quot;4.1 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2 solution, %3 distinct, counted in %4.</numerusform>
            <numerusform>%1: %2 solutions, %3 distinct, counted in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s)</source>
        <translation>
            <numerusform>%1 queen</numerusform>
            <numerusform>%1 queens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rook(s)</source>
        <translation>
            <numerusform>%1 rook</numerusform>
            <numerusform>%1 rooks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLogView</name>
    <message numerus="yes">
        <source>%1 line(s); the cursor is on line %2</source>
        <translation>
            <numerusform>%1 line; the cursor is on line %2</numerusform>
            <numerusform>%1 lines; the cursor is on line %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSearchMapView</name>
    <message numerus="yes">
        <source>%1 solution(s)</source>
        <translation>
            <numerusform>%1 solution</numerusform>
            <numerusform>%1 solutions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step(s)</source>
        <translation>
            <numerusform>%1 step</numerusform>
            <numerusform>%1 steps</numerusform>
        </translation>
    </message>
</context>
</TS>
