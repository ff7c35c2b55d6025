<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardPicture</name>
    <message>
        <source>The board could not be saved to %1: %2</source>
        <translation>Das Brett konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>das Bild konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>LogLines</name>
    <message>
        <source>Collision. </source>
        <translation>Kollision. </translation>
    </message>
    <message>
        <source> with </source>
        <translation> mit </translation>
    </message>
    <message>
        <source>Accepted at </source>
        <translation>Gesetzt auf </translation>
    </message>
    <message>
        <source>Backtracking to row </source>
        <translation>Backtracking: zurück zu Zeile </translation>
    </message>
    <message>
        <source>******* Solution *******</source>
        <translation>******* Lösung *******</translation>
    </message>
    <message>
        <source>No more solutions.</source>
        <translation>Keine weiteren Lösungen.</translation>
    </message>
    <message>
        <source>Unknown message.</source>
        <translation>Unbekannte Meldung.</translation>
    </message>
    <message>
        <source>Log full: later steps are not shown.</source>
        <translation>Protokoll voll: Weitere Schritte werden nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>%1,%2</source>
        <extracomment>A square of the board: its row %1, then its column %2, both counted from 1. Where &quot;7,2&quot; reads as a decimal number, write a pair such as &quot;(%1, %2)&quot;.</extracomment>
        <translation>(%1, %2)</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Solutions found: %1</source>
        <extracomment>As the status bar&apos;s panel &quot;Solutions found&quot; shows its count; begins with the panel&apos;s name.</extracomment>
        <translation>Lösungen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 solution(s), %2 distinct up to rotation and reflection</source>
        <translation>
            <numerusform>%1 Lösung, %2 verschiedene bis auf Drehung und Spiegelung</numerusform>
            <numerusform>%1 Lösungen, %2 verschiedene bis auf Drehung und Spiegelung</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1:</source>
        <translation>Lösung %1:</translation>
    </message>
    <message>
        <source>%1 distinct</source>
        <extracomment>Beside the solutions&apos; tab: how many solutions differ up to rotation and reflection.</extracomment>
        <translation>%1 verschiedene</translation>
    </message>
    <message>
        <source>the list keeps the first %1</source>
        <translation>die Liste enthält nur die ersten %1</translation>
    </message>
    <message>
        <source>The list keeps the first %1</source>
        <translation>Die Liste enthält nur die ersten %1</translation>
    </message>
    <message>
        <source>Showing solution %1</source>
        <translation>Lösung %1</translation>
    </message>
    <message>
        <source>Pause the run to show a solution</source>
        <translation>Suche anhalten, um eine Lösung anzuzeigen</translation>
    </message>
    <message>
        <source>(Working) Solutions found: %1</source>
        <extracomment>The notification icon&apos;s hint while a search runs.</extracomment>
        <translation>(Läuft) Lösungen: %1</translation>
    </message>
    <message>
        <source>(Done) Solutions found: %1</source>
        <extracomment>The notification icon&apos;s hint once a search is complete.</extracomment>
        <translation>(Fertig) Lösungen: %1</translation>
    </message>
    <message>
        <source>Showing line %1 of %2</source>
        <translation>Protokollzeile %1 von %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: &quot;37%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>noch etwa %1</translation>
    </message>
    <message>
        <source>%1 steps in %2, %3 of the search tree</source>
        <translation>%1 Schritte, Laufzeit %2, %3 des Suchbaums</translation>
    </message>
    <message>
        <source>Showing step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Showing %1, not in the log</source>
        <extracomment>%1 is a branch of the search: &quot;1,1 / 2,4 / 3,2&quot;.</extracomment>
        <translation>Zweig %1 (nicht im Protokoll)</translation>
    </message>
    <message>
        <source>Paused at solution %1</source>
        <translation>Angehalten bei Lösung %1</translation>
    </message>
    <message>
        <source>a tenth of a second</source>
        <translation>eine Zehntelsekunde</translation>
    </message>
    <message>
        <source>a fifth of a second</source>
        <translation>eine Fünftelsekunde</translation>
    </message>
    <message>
        <source>a quarter of a second</source>
        <translation>eine Viertelsekunde</translation>
    </message>
    <message>
        <source>half a second</source>
        <translation>eine halbe Sekunde</translation>
    </message>
    <message>
        <source>one second</source>
        <translation>eine Sekunde</translation>
    </message>
    <message>
        <source>a second and a half</source>
        <translation>anderthalb Sekunden</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>keine Verzögerung</translation>
    </message>
    <message numerus="yes">
        <source>%1 millisecond(s)</source>
        <translation>
            <numerusform>%1 Millisekunde</numerusform>
            <numerusform>%1 Millisekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Lösung %1</translation>
    </message>
    <message>
        <source>Stopped, solutions found: %1</source>
        <extracomment>Said when a run is stopped.</extracomment>
        <translation>Gestoppt, Lösungen: %1</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <extracomment>A step, then the square under the board&apos;s cursor: &quot;Accepted at 2,3, now Row 2, column 3: queen&quot;.</extracomment>
        <translation>%1, jetzt %2</translation>
    </message>
    <message>
        <source>Board %1 by %1</source>
        <translation>Brett %1 mal %1</translation>
    </message>
    <message>
        <source>Board size is %1 to %2</source>
        <translation>Die Brettgröße muss zwischen %1 und %2 liegen</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 line(s) to %2</source>
        <translation>
            <numerusform>%1 Zeile in %2 gespeichert</numerusform>
            <numerusform>%1 Zeilen in %2 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>queens from the next search</source>
        <extracomment>After another remark and a semicolon.</extracomment>
        <translation>Damen ab der nächsten Suche</translation>
    </message>
    <message>
        <source>rooks from the next search</source>
        <translation>Türme ab der nächsten Suche</translation>
    </message>
    <message>
        <source>Queens from the next search</source>
        <translation>Damen ab der nächsten Suche</translation>
    </message>
    <message>
        <source>Rooks from the next search</source>
        <translation>Türme ab der nächsten Suche</translation>
    </message>
    <message>
        <source>Showing solution %1, the last</source>
        <translation>Lösung %1 (die letzte)</translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>done in %1</source>
        <translation>fertig in %1</translation>
    </message>
    <message numerus="yes">
        <source>No more solutions. %1 solution(s) found.</source>
        <extracomment>Said when a search is complete.</extracomment>
        <translation>
            <numerusform>Keine weiteren Lösungen. %1 Lösung gefunden.</numerusform>
            <numerusform>Keine weiteren Lösungen. %1 Lösungen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions found: %1, %2</source>
        <extracomment>Said every few seconds while a run plays fast: the solutions found, and the share of the search done.</extracomment>
        <translation>Lösungen: %1, %2</translation>
    </message>
    <message>
        <source>%1-queens</source>
        <extracomment>A file name: lower case, words joined by hyphens. %1 is the board&apos;s size.</extracomment>
        <translation>%1-damen</translation>
    </message>
    <message>
        <source>%1-rooks</source>
        <extracomment>A file name, as &quot;%1-queens&quot;.</extracomment>
        <translation>%1-türme</translation>
    </message>
    <message>
        <source>-solution-%1</source>
        <extracomment>A file name&apos;s end, after &quot;8-queens&quot;: %1 is the solution&apos;s number.</extracomment>
        <translation>-lösung-%1</translation>
    </message>
    <message>
        <source>The board is on the clipboard as a picture</source>
        <translation>Das Brett liegt als Bild in der Zwischenablage</translation>
    </message>
    <message>
        <source>Saved the board to %1</source>
        <translation>Brett in %1 gespeichert</translation>
    </message>
    <message>
        <source>Text size %1</source>
        <extracomment>%1 is a per cent, written as the progress&apos;s (&quot;125%&quot;).</extracomment>
        <translation>Schriftgröße %1</translation>
    </message>
    <message>
        <source> (image of solution %1, %2)</source>
        <extracomment>After a solution&apos;s pieces: %1 is the number of the solution it is an image of, %2 how (as &quot;turned a quarter right&quot;).</extracomment>
        <translation> (Abbild von Lösung %1, %2)</translation>
    </message>
    <message>
        <source>image of %1, %2</source>
        <extracomment>The second line of a row of the solutions list, under its pieces, where the pane is narrow: %1 is the number of the solution it is an image of, %2 how (as &quot;turned a quarter right&quot;). As short as the language allows.</extracomment>
        <translation>Abbild von %1, %2</translation>
    </message>
    <message>
        <source>turned a quarter right</source>
        <extracomment>How one solution is made of another: the board turned clockwise by a quarter turn.</extracomment>
        <translation>Vierteldrehung rechts</translation>
    </message>
    <message>
        <source>turned half round</source>
        <extracomment>How one solution is made of another: the board turned by half a turn.</extracomment>
        <translation>Halbdrehung</translation>
    </message>
    <message>
        <source>turned a quarter left</source>
        <extracomment>How one solution is made of another: the board turned anticlockwise by a quarter turn.</extracomment>
        <translation>Vierteldrehung links</translation>
    </message>
    <message>
        <source>mirrored left to right</source>
        <extracomment>How one solution is made of another: left and right swapped, as in a mirror beside it.</extracomment>
        <translation>links-rechts gespiegelt</translation>
    </message>
    <message>
        <source>mirrored top to bottom</source>
        <extracomment>How one solution is made of another: top and bottom swapped.</extracomment>
        <translation>oben-unten gespiegelt</translation>
    </message>
    <message>
        <source>mirrored on %1–%2</source>
        <extracomment>How one solution is made of another: mirrored on the board&apos;s diagonal from corner square %1 to corner square %2 (as &quot;mirrored on 1,1–8,8&quot;), the squares as the list writes pieces.</extracomment>
        <translation>an %1–%2 gespiegelt</translation>
    </message>
    <message>
        <source>-distinct-solutions</source>
        <extracomment>A file name&apos;s end, after &quot;8-queens&quot;: the list of distinct solutions alone.</extracomment>
        <translation>-verschiedene-lösungen</translation>
    </message>
    <message>
        <source>-solutions</source>
        <translation>-lösungen</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 solution(s) to %2</source>
        <translation>
            <numerusform>%1 Lösung in %2 gespeichert</numerusform>
            <numerusform>%1 Lösungen in %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search complete: %1 queen(s) have no solution.</source>
        <extracomment>Said when a search is complete and found no solution: n queens cannot stand on an n x n board.</extracomment>
        <translation>
            <numerusform>Suche beendet: Für %1 Dame gibt es keine Lösung.</numerusform>
            <numerusform>Suche beendet: Für %1 Damen gibt es keine Lösung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s) have no solution</source>
        <extracomment>The status bar&apos;s remark once a search is complete and found no solution.</extracomment>
        <translation>
            <numerusform>Für %1 Dame gibt es keine Lösung</numerusform>
            <numerusform>Für %1 Damen gibt es keine Lösung</numerusform>
        </translation>
    </message>
    <message>
        <source>Where does the search try next? Click a square, or press Space on it.</source>
        <translation>Wo versucht es die Suche als Nächstes? Klicken Sie auf ein Feld, oder drücken Sie die Leertaste darauf.</translation>
    </message>
    <message>
        <source>the search starts in the first row, at its first column</source>
        <translation>die Suche beginnt in der ersten Zeile, in ihrer ersten Spalte</translation>
    </message>
    <message>
        <source>after a safe piece, the next row starts at its first column</source>
        <translation>nach einer sicheren Figur beginnt die nächste Zeile in ihrer ersten Spalte</translation>
    </message>
    <message>
        <source>after a collision, the search tries the next column of the same row</source>
        <translation>nach einer Kollision versucht die Suche die nächste Spalte derselben Zeile</translation>
    </message>
    <message>
        <source>back in a row, the search moves its piece on to the next column</source>
        <translation>zurück in einer Zeile, rückt die Suche deren Figur in die nächste Spalte weiter</translation>
    </message>
    <message>
        <source>after a solution, the last row&apos;s piece moves on to the next column</source>
        <translation>nach einer Lösung rückt die Figur der letzten Zeile in die nächste Spalte weiter</translation>
    </message>
    <message>
        <source>with no column left, the search goes back to the row above</source>
        <translation>ohne freie Spalte geht die Suche zur Zeile darüber zurück</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Right, %1: %2.</source>
        <extracomment>%1: the square or the row of the step; %2: why it comes there.</extracomment>
        <translation>Richtig, %1: %2.</translation>
    </message>
    <message>
        <source>Not quite: %1, so %2 comes next, not %3.</source>
        <extracomment>%1: why the step comes where it does; %2: its square or row; %3: the one the learner chose.</extracomment>
        <translation>Nicht ganz: %1, also kommt %2 als Nächstes, nicht %3.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Step %1 of %2. %3</source>
        <extracomment>Said of a step gone to: its number, the steps made, then the step as a screen reader hears a step of the log (&quot;Collision: 2,1 with 1,1&quot;, &quot;Solution 1&quot;).</extracomment>
        <translation>Schritt %1 von %2. %3</translation>
    </message>
    <message>
        <source>Placed %1 · collisions %2 ·
backtracks %3 · solutions %4</source>
        <extracomment>The counts of the steps up to the step the board shows, on two lines under the board (keep the line break, after the second count): the pieces placed safely, the collisions, the backtracks and the solutions. Each line about as long as the English.</extracomment>
        <translation>Gesetzt %1 · Kollisionen %2 ·
Backtracking %3 · Lösungen %4</translation>
    </message>
    <message>
        <source>At step %1, the last: placed %2 · collisions %3 ·
backtracks %4 · solutions %5</source>
        <extracomment>The counts of the steps as in the text &quot;Placed %1 · collisions %2 ·&quot; (on two lines, the break after the collisions), but those at the run&apos;s last step, %1 (counted from 1), where the step shown is older than the run counts.</extracomment>
        <translation>Beim letzten Schritt, %1: gesetzt %2 · Kollisionen %3 ·
Backtracking %4 · Lösungen %5</translation>
    </message>
    <message>
        <source>The step shown is older than the steps the run keeps counts for: these are the counts at its last step</source>
        <translation>Der gezeigte Schritt ist älter als die Schritte, deren Zahlen die Suche aufbewahrt: dies sind die Zahlen bei ihrem letzten Schritt</translation>
    </message>
    <message numerus="yes">
        <source>row %1: %2 placement(s)</source>
        <extracomment>The pieces placed in a row of the board, counted from 1; the first of a list of rows.</extracomment>
        <translation>
            <numerusform>Zeile %1: %2 gesetzt</numerusform>
            <numerusform>Zeile %1: %2 gesetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>The pieces placed in a row after the first row of a list: &quot;row 2: 42&quot;.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Placements in each row</source>
        <translation>Gesetzte Figuren je Zeile</translation>
    </message>
    <message>
        <source>Pieces placed in each row, the width of the search tree at each depth:</source>
        <extracomment>Before the list of the rows and the pieces placed in each, in a tooltip.</extracomment>
        <translation>Gesetzte Figuren je Zeile, die Breite des Suchbaums in jeder Tiefe:</translation>
    </message>
    <message>
        <source>Row %1 has no column left. Which row does the search go back to? Click a square of that row, press Space on one, or type its number.</source>
        <translation>Zeile %1 hat keine Spalte mehr. Zu welcher Zeile geht die Suche zurück? Klicken Sie auf ein Feld dieser Zeile, drücken Sie die Leertaste auf einem, oder tippen Sie ihre Nummer.</translation>
    </message>
    <message>
        <source>Search complete: no solution completes the pieces set.</source>
        <extracomment>Said when a search from pieces set by hand is complete and found no solution.</extracomment>
        <translation>Suche beendet: Keine Lösung vervollständigt die gesetzten Figuren.</translation>
    </message>
    <message>
        <source>No solution completes the pieces set</source>
        <extracomment>The status bar&apos;s remark once a search from pieces set by hand is complete and found no solution.</extracomment>
        <translation>Keine Lösung vervollständigt die gesetzten Figuren</translation>
    </message>
    <message>
        <source>Pieces set by hand: %1. The search fills the other rows.</source>
        <extracomment>The first line of the log of a search from pieces set by hand; %1: their squares, &quot;1,2 3,4&quot;.</extracomment>
        <translation>Von Hand gesetzte Figuren: %1. Die Suche füllt die übrigen Zeilen.</translation>
    </message>
    <message>
        <source>Row %1 holds a piece set by hand</source>
        <translation>Zeile %1 hat eine von Hand gesetzte Figur</translation>
    </message>
    <message>
        <source>Rows %1 to %2 hold pieces set by hand</source>
        <translation>Die Zeilen %1 bis %2 haben von Hand gesetzte Figuren</translation>
    </message>
    <message>
        <source>%1: the search starts at row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 1 holds a piece set by hand&quot;, %2 the row where the search starts.</extracomment>
        <translation>%1: Die Suche beginnt in Zeile %2.</translation>
    </message>
    <message>
        <source>%1: the search goes on to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 2 holds a piece set by hand&quot;, %2 the next row the search fills.</extracomment>
        <translation>%1: Die Suche geht weiter zu Zeile %2.</translation>
    </message>
    <message>
        <source>%1: every row holds a piece.</source>
        <extracomment>A line of the log, before a solution: %1 &quot;Row 8 holds a piece set by hand&quot;.</extracomment>
        <translation>%1: Jede Zeile hat eine Figur.</translation>
    </message>
    <message>
        <source>%1: the search goes back past it to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 2 holds a piece set by hand&quot;, %2 the row the search goes back to.</extracomment>
        <translation>%1: Die Suche geht an ihr vorbei zurück zu Zeile %2.</translation>
    </message>
    <message>
        <source>%1: the search goes back past them to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Rows 2 to 3 hold pieces set by hand&quot;, %2 the row the search goes back to.</extracomment>
        <translation>%1: Die Suche geht an ihnen vorbei zurück zu Zeile %2.</translation>
    </message>
    <message>
        <source>the rows set by hand keep their pieces, so the next row the search fills starts at its first column</source>
        <translation>die Zeilen mit von Hand gesetzten Figuren behalten sie, also beginnt die nächste Zeile, die die Suche füllt, in ihrer ersten Spalte</translation>
    </message>
    <message>
        <source>with no column left, the search goes back past the rows set by hand to the row above that it fills</source>
        <translation>ohne verbleibende Spalte geht die Suche an den Zeilen mit von Hand gesetzten Figuren vorbei zurück zur Zeile darüber, die sie füllt</translation>
    </message>
</context>
<context>
    <name>TAttackLegend</name>
    <message>
        <source>Hatched: a piece attacks the square</source>
        <translation>Schraffiert: eine Figur greift das Feld an</translation>
    </message>
    <message>
        <source>Cross-hatched: on a line of the attacking piece</source>
        <translation>Kreuzweise schraffiert: auf einer Linie der angreifenden Figur</translation>
    </message>
</context>
<context>
    <name>TBoardArea</name>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Drag to make the search map taller or lower; double-click for its first height</source>
        <translation>Ändert beim Ziehen die Höhe der Suchkarte; ein Doppelklick stellt die erste Höhe wieder her</translation>
    </message>
    <message>
        <source>Search map&apos;s height</source>
        <translation>Höhe der Suchkarte</translation>
    </message>
    <message>
        <source>On the map, Ctrl+Up and Ctrl+Down make it taller or lower</source>
        <translation>Auf der Karte machen Strg+Pfeil hoch und Strg+Pfeil runter sie höher oder niedriger</translation>
    </message>
</context>
<context>
    <name>TBoardPictureActions</name>
    <message>
        <source>&amp;Copy Board as Picture</source>
        <translation>Brett als Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>Save &amp;Board As...</source>
        <translation>Brett speichern &amp;unter...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save Board As</source>
        <translation>Brett speichern unter</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source> pixels</source>
        <comment>the width of the board&apos;s picture</comment>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Picture wi&amp;dth:</source>
        <translation>Bild&amp;breite:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>TBoardSetUp</name>
    <message>
        <source>%1, %2</source>
        <comment>rows of the board</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>rows of the board</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Set Up by Hand</source>
        <translation>Von Hand aufstellen</translation>
    </message>
    <message>
        <source>Can This Be Completed?</source>
        <translation>Lässt sich das Brett vervollständigen?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Play searches the rows left, the pieces set kept where they stand.</source>
        <translation>Start sucht in den übrigen Zeilen; die gesetzten Figuren bleiben, wo sie stehen.</translation>
    </message>
    <message>
        <source>No solution as set: %1</source>
        <extracomment>Said when Play is asked for with pieces set by hand that attack each other; %1 names them.</extracomment>
        <translation>Keine Lösung, so wie gesetzt: %1</translation>
    </message>
    <message>
        <source>Set up by hand: click a square, or press Space on the square under the cursor, to set a piece there or lift it, a piece a row. Then ask Can This Be Completed? (F3), a Hint (Shift+F3), or Play (F5).</source>
        <translation>Von Hand aufstellen: Ein Feld anklicken oder auf dem Feld unter dem Cursor die Leertaste drücken, um dort eine Figur zu setzen oder wegzunehmen, eine Figur je Zeile. Dann fragen: Lässt sich das Brett vervollständigen? (F3), einen Tipp (Umschalt+F3) oder Start (F5).</translation>
    </message>
    <message>
        <source>Set up by hand: off</source>
        <translation>Von Hand aufstellen: aus</translation>
    </message>
    <message>
        <source>Queen lifted from %1.</source>
        <translation>Dame von %1 weggenommen.</translation>
    </message>
    <message>
        <source>Rook lifted from %1.</source>
        <translation>Turm von %1 weggenommen.</translation>
    </message>
    <message>
        <source>Queen moved from %1 to %2.</source>
        <translation>Dame von %1 nach %2 versetzt.</translation>
    </message>
    <message>
        <source>Rook moved from %1 to %2.</source>
        <translation>Turm von %1 nach %2 versetzt.</translation>
    </message>
    <message>
        <source>Queen set at %1.</source>
        <translation>Dame auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>Rook set at %1.</source>
        <translation>Turm auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>squares</comment>
        <extracomment>Two squares whose pieces attack each other: &quot;2,3 and 1,2&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Attacking each other: %1.</source>
        <extracomment>The pairs of pieces set by hand that attack each other, &quot;2,3 and 1,2; 4,1 and 1,1&quot;.</extracomment>
        <translation>Greifen einander an: %1.</translation>
    </message>
    <message numerus="yes">
        <source>row(s) %1 have no free square left</source>
        <extracomment>A row of the board (or rows: &quot;3 and 5&quot;) in which the pieces set attack every square.</extracomment>
        <translation>
            <numerusform>Zeile %1 hat kein freies Feld mehr</numerusform>
            <numerusform>Zeilen %1 haben kein freies Feld mehr</numerusform>
        </translation>
    </message>
    <message>
        <source>No: the pieces set attack each other. %1</source>
        <extracomment>The answer to Can This Be Completed? for pieces set that attack each other.</extracomment>
        <translation>Nein: Die gesetzten Figuren greifen einander an. %1</translation>
    </message>
    <message>
        <source>No: %1.</source>
        <extracomment>The answer to Can This Be Completed?; %1: &quot;row 3 has no free square left&quot;.</extracomment>
        <translation>Nein: %1.</translation>
    </message>
    <message>
        <source>Searching for the solutions that complete the board...</source>
        <translation>Suche nach den Lösungen, die das Brett vervollständigen...</translation>
    </message>
    <message>
        <source>No hint: every row holds a piece.</source>
        <translation>Kein Tipp: Jede Zeile hat eine Figur.</translation>
    </message>
    <message>
        <source>No hint: the pieces set attack each other. %1</source>
        <translation>Kein Tipp: Die gesetzten Figuren greifen einander an. %1</translation>
    </message>
    <message>
        <source>No square of row %1 leads to a solution: %2.</source>
        <extracomment>%1: a row counted from 1; %2: &quot;row 5 has no free square left&quot;.</extracomment>
        <translation>Kein Feld der Zeile %1 führt zu einer Lösung: %2.</translation>
    </message>
    <message>
        <source>Looking for a square of row %1 that leads to a solution...</source>
        <translation>Suche nach einem Feld der Zeile %1, das zu einer Lösung führt...</translation>
    </message>
    <message>
        <source>Hint: a queen at %1 leads to a solution.</source>
        <translation>Tipp: Eine Dame auf %1 führt zu einer Lösung.</translation>
    </message>
    <message>
        <source>Hint: a rook at %1 leads to a solution.</source>
        <translation>Tipp: Ein Turm auf %1 führt zu einer Lösung.</translation>
    </message>
    <message>
        <source>No hint: no square of row %1 leads to a solution; every way on fails.</source>
        <extracomment>%1: a row counted from 1.</extracomment>
        <translation>Kein Tipp: Kein Feld der Zeile %1 führt zu einer Lösung; jeder Weg weiter scheitert.</translation>
    </message>
    <message>
        <source>No hint yet: the search was stopped before it found a solution.</source>
        <translation>Noch kein Tipp: Die Suche wurde gestoppt, bevor sie eine Lösung fand.</translation>
    </message>
    <message>
        <source>Yes: the pieces set are a solution.</source>
        <translation>Ja: Die gesetzten Figuren sind eine Lösung.</translation>
    </message>
    <message>
        <source>Yes: one solution completes the board: %1.</source>
        <extracomment>%1: the pieces that complete the board, &quot;2,4 3,1 4,3&quot;.</extracomment>
        <translation>Ja: Eine Lösung vervollständigt das Brett: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Yes: %1 solutions complete the board, listed under Solutions.</source>
        <extracomment>The answer to Can This Be Completed?, the solutions listed under the Solutions tab.</extracomment>
        <translation>
            <numerusform>Ja: %1 Lösung vervollständigt das Brett, aufgeführt unter Lösungen.</numerusform>
            <numerusform>Ja: %1 Lösungen vervollständigen das Brett, aufgeführt unter Lösungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No: every way on fails; the search tried each square of the rows left, and no solution completes the board.</source>
        <extracomment>The answer to Can This Be Completed? where the search found no solution.</extracomment>
        <translation>Nein: Jeder Weg weiter scheitert; die Suche hat jedes Feld der übrigen Zeilen versucht, und keine Lösung vervollständigt das Brett.</translation>
    </message>
    <message numerus="yes">
        <source>Yes: at least %1 solution(s) complete the board; the search was stopped before it was done.</source>
        <translation>
            <numerusform>Ja: Mindestens %1 Lösung vervollständigt das Brett; die Suche wurde vor ihrem Ende gestoppt.</numerusform>
            <numerusform>Ja: Mindestens %1 Lösungen vervollständigen das Brett; die Suche wurde vor ihrem Ende gestoppt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not known yet: the search was stopped before it found a solution.</source>
        <translation>Noch nicht bekannt: Die Suche wurde gestoppt, bevor sie eine Lösung fand.</translation>
    </message>
    <message>
        <source>The pieces set are queens.</source>
        <translation>Die gesetzten Figuren sind Damen.</translation>
    </message>
    <message>
        <source>The pieces set are rooks.</source>
        <translation>Die gesetzten Figuren sind Türme.</translation>
    </message>
</context>
<context>
    <name>TCountAll</name>
    <message>
        <source>Count All Solutions...</source>
        <translation>Alle Lösungen zählen...</translation>
    </message>
    <message>
        <source>Count All Solutions</source>
        <translation>Alle Lösungen zählen</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>Brett&amp;größe:</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Rooks</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Figuren:</translation>
    </message>
    <message>
        <source>Progress of the count</source>
        <translation>Fortschritt der Zählung</translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation>&amp;Zählen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Counts every solution of the board, and the distinct ones, on all %1 cores.</source>
        <translation>Zählt alle Lösungen des Bretts und die verschiedenen, auf allen %1 Kernen.</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 erledigt</translation>
    </message>
    <message>
        <source>Stopped at %1, before the count was done.</source>
        <extracomment>%1: how much of the count was done, &quot;37%&quot;.</extracomment>
        <translation>Bei %1 gestoppt, bevor die Zählung fertig war.</translation>
    </message>
    <message>
        <source>Counting the solutions of %1...</source>
        <extracomment>%1: the board counted, &quot;18 queens&quot;.</extracomment>
        <translation>Die Lösungen von %1 werden gezählt...</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 solution(s), %3 distinct, counted in %4.</source>
        <extracomment>The answer of Count All: %1 the board, &quot;18 queens&quot;; %2 its solutions; %3 the distinct ones among them; %4 how long the count took, &quot;4.1 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2 Lösung, %3 verschiedene, gezählt in %4.</numerusform>
            <numerusform>%1: %2 Lösungen, %3 verschiedene, gezählt in %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s)</source>
        <translation>
            <numerusform>%1 Dame</numerusform>
            <numerusform>%1 Damen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rook(s)</source>
        <translation>
            <numerusform>%1 Turm</numerusform>
            <numerusform>%1 Türme</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A duration under ten seconds, to a tenth: &quot;4.1 seconds&quot;.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Count All Solutions (%1) counts %2 in about %3.</source>
        <extracomment>%1: the key of Count All Solutions; %2: the board, &quot;20 queens&quot;; %3: how long Count All would take, &quot;4 minutes&quot;.</extracomment>
        <translation>Alle Lösungen zählen (%1) zählt %2 in etwa %3.</translation>
    </message>
    <message>
        <source>Count All Solutions (%1) works out the solutions of %2 at once.</source>
        <translation>Alle Lösungen zählen (%1) berechnet die Lösungen von %2 sofort.</translation>
    </message>
    <message>
        <source>less than a tenth of a second</source>
        <translation>weniger als einer Zehntelsekunde</translation>
    </message>
</context>
<context>
    <name>TCountsDisplay</name>
    <message>
        <source>Distinct solutions only</source>
        <translation>Nur verschiedene Lösungen</translation>
    </message>
    <message>
        <source>Only the distinct solutions: the first of each set of solutions that are rotations or reflections of one another, with their numbers as found</source>
        <translation>Nur die verschiedenen Lösungen: die erste jeder Gruppe von Lösungen, die durch Drehung oder Spiegelung auseinander hervorgehen, mit ihren Nummern wie gefunden</translation>
    </message>
</context>
<context>
    <name>THandbook</name>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Über Tarnwick</translation>
    </message>
    <message>
        <source>handbook_en.html</source>
        <extracomment>The handbook&apos;s file in this language: handbook_de.html for German.</extracomment>
        <translation>handbook_de.html</translation>
    </message>
    <message>
        <source>Watch a backtracking search place queens or rooks on a chessboard.</source>
        <translation>Verfolgen, wie eine Backtracking-Suche Damen oder Türme auf ein Schachbrett setzt.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Erstellt mit Qt %1.</translation>
    </message>
</context>
<context>
    <name>TLogView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>The selection is %1 of text, more than can be copied with the memory left (%2). Select fewer lines, or save the log to a file with Save Log As... (Ctrl+S).</source>
        <translation>Die Auswahl umfasst %1 Text, mehr als sich mit dem verbleibenden Speicher (%2) kopieren lässt. Weniger Zeilen auswählen oder das Protokoll mit „Protokoll speichern unter...“ (Strg+S) in einer Datei speichern.</translation>
    </message>
    <message>
        <source>Save Log As</source>
        <translation>Protokoll speichern unter</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>Das Protokoll wird in %1 gespeichert...</translation>
    </message>
    <message>
        <source>Saving the log to %1 was cancelled; no file was written.</source>
        <translation>Das Speichern des Protokolls in %1 wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The log was cleared while it was being saved to %1; no file was written.</source>
        <translation>Das Protokoll wurde geleert, während es in %1 gespeichert wurde; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Save Log &amp;As...</source>
        <translation>Protokoll speichern &amp;unter...</translation>
    </message>
    <message>
        <source>No lines</source>
        <translation>Keine Zeilen</translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s); the cursor is on line %2</source>
        <translation>
            <numerusform>%1 Zeile; der Cursor steht in Zeile %2</numerusform>
            <numerusform>%1 Zeilen; der Cursor steht in Zeile %2</numerusform>
        </translation>
    </message>
    <message>
        <source>tarnwick-log</source>
        <extracomment>The name offered for a saved log, without its ending; lower case, no spaces.</extracomment>
        <translation>tarnwick-protokoll</translation>
    </message>
</context>
<context>
    <name>TPanelStatusBar</name>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Solutions found</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>How much of the search is done</source>
        <translation>Wie viel der Suche erledigt ist</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The board shows the step of the current line of the log. Play goes on with the search.</source>
        <translation>Das Brett zeigt den Schritt der aktuellen Protokollzeile. Start setzt die Suche fort.</translation>
    </message>
    <message>
        <source>Play goes on with the search.</source>
        <translation>Start setzt die Suche fort.</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
<context>
    <name>TPredictionView</name>
    <message>
        <source>Predict the Next Step</source>
        <translation>Nächsten Schritt vorhersagen</translation>
    </message>
    <message>
        <source>Press Play: before each step the search asks where it goes.</source>
        <translation>Drücken Sie Start: Vor jedem Schritt fragt die Suche, wohin er geht.</translation>
    </message>
    <message>
        <source>Predicting the next step: on</source>
        <translation>Vorhersage des nächsten Schritts: ein</translation>
    </message>
    <message>
        <source>Predicting the next step: off</source>
        <translation>Vorhersage des nächsten Schritts: aus</translation>
    </message>
</context>
<context>
    <name>TRunButtonAccessible</name>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Pressed; %1</source>
        <translation>Gedrückt; %1</translation>
    </message>
</context>
<context>
    <name>TRunControls</name>
    <message>
        <source>Delay between steps: %1</source>
        <translation>Verzögerung zwischen den Schritten: %1</translation>
    </message>
    <message>
        <source>Play a run to step through it</source>
        <translation>Suche starten, um ihre Schritte durchzugehen</translation>
    </message>
    <message>
        <source>Pause the run to step through it</source>
        <translation>Suche anhalten, um ihre Schritte durchzugehen</translation>
    </message>
    <message>
        <source>This is the first step of the run</source>
        <translation>Dies ist der erste Schritt der Suche</translation>
    </message>
    <message>
        <source>This is the last step of the run</source>
        <translation>Dies ist der letzte Schritt der Suche</translation>
    </message>
</context>
<context>
    <name>TSearchCodePane</name>
    <message>
        <source>Show Search Code</source>
        <translation>Code der Suche anzeigen</translation>
    </message>
    <message>
        <source>Show Attacked Squares</source>
        <translation>Angegriffene Felder anzeigen</translation>
    </message>
</context>
<context>
    <name>TSearchCodeView</name>
    <message>
        <source>Search code</source>
        <translation>Code der Suche</translation>
    </message>
    <message>
        <source>Call stack</source>
        <translation>Aufrufstapel</translation>
    </message>
    <message>
        <source>search(row):</source>
        <translation>suche(zeile):</translation>
    </message>
    <message>
        <source>  for each column of the row, left to right:</source>
        <translation>  für jede Spalte der Zeile, von links nach rechts:</translation>
    </message>
    <message>
        <source>    place a queen on the square</source>
        <translation>    eine Dame auf das Feld setzen</translation>
    </message>
    <message>
        <source>    place a rook on the square</source>
        <translation>    einen Turm auf das Feld setzen</translation>
    </message>
    <message>
        <source>  no column left: back to the row above</source>
        <translation>  keine Spalte mehr: zurück zur Zeile darüber</translation>
    </message>
    <message>
        <source>(a queen attacks along its column and both diagonals)</source>
        <translation>(eine Dame greift entlang ihrer Spalte und beider Diagonalen an)</translation>
    </message>
    <message>
        <source>(a rook attacks along its column)</source>
        <translation>(ein Turm greift entlang seiner Spalte an)</translation>
    </message>
    <message>
        <source>row %1: column %2</source>
        <translation>Zeile %1: Spalte %2</translation>
    </message>
    <message>
        <source>row %1: trying column %2</source>
        <translation>Zeile %1: versucht Spalte %2</translation>
    </message>
    <message>
        <source>Current line: %1</source>
        <translation>Aktuelle Zeile: %1</translation>
    </message>
    <message>
        <source>Current call: %1</source>
        <translation>Aktueller Aufruf: %1</translation>
    </message>
    <message>
        <source>    if a piece above attacks it: lift it, try the next column</source>
        <translation>    greift eine Figur darüber sie an: wegnehmen, nächste Spalte versuchen</translation>
    </message>
    <message>
        <source>    if this is the last row: every row holds a piece, a solution</source>
        <translation>    ist dies die letzte Zeile: jede Zeile hat eine Figur, eine Lösung</translation>
    </message>
    <message>
        <source>    else: search(row + 1)</source>
        <translation>    sonst: suche(zeile + 1)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>  if the row holds a piece set by hand: search(row + 1), and the row is done</source>
        <translation>  hat die Zeile eine von Hand gesetzte Figur: suche(zeile + 1), und die Zeile ist fertig</translation>
    </message>
    <message>
        <source>    if a piece above, or one set below, attacks it: lift it, try the next column</source>
        <translation>    greift eine Figur darüber oder eine gesetzte darunter sie an: wegnehmen, nächste Spalte versuchen</translation>
    </message>
    <message>
        <source>    if no row below is left to fill: every row holds a piece, a solution</source>
        <translation>    bleibt darunter keine Zeile zu füllen: jede Zeile hat eine Figur, eine Lösung</translation>
    </message>
    <message>
        <source>row %1: column %2, set by hand</source>
        <translation>Zeile %1: Spalte %2, von Hand gesetzt</translation>
    </message>
</context>
<context>
    <name>TSearchMapView</name>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>attacked (cut off)</source>
        <translation>angegriffen (abgeschnitten)</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>image of an earlier solution</source>
        <translation>Abbild einer früheren Lösung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a colour and its meaning</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Map colours: %1</source>
        <translation>Farben der Suchkarte: %1</translation>
    </message>
    <message>
        <source>The whole search, a band for each row of the board:
blue where pieces were placed, red where they were attacked,
gold for solutions, bronze for images of solutions found before.</source>
        <translation>Die ganze Suche, ein Streifen für jede Zeile des Bretts:
Blau, wo Figuren gesetzt wurden, Rot, wo sie angegriffen wurden,
Gold für Lösungen, Bronze für Abbilder früher gefundener Lösungen.</translation>
    </message>
    <message>
        <source>The map starts with the next search</source>
        <translation>Die Suchkarte beginnt mit der nächsten Suche</translation>
    </message>
    <message>
        <source>Too many steps under it to count here</source>
        <translation>Zu viele Schritte darunter, um sie hier zu zählen</translation>
    </message>
    <message>
        <source>Cut off: attacked by a piece above</source>
        <translation>Abgeschnitten: von einer Figur weiter oben angegriffen</translation>
    </message>
    <message numerus="yes">
        <source>%1 solution(s)</source>
        <translation>
            <numerusform>%1 Lösung</numerusform>
            <numerusform>%1 Lösungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step(s)</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>solutions, steps</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <comment>counts of a branch still being searched</comment>
        <translation>bisher %1</translation>
    </message>
    <message>
        <source>Pause to point at a branch.</source>
        <translation>Suche anhalten, um auf einen Zweig zu zeigen.</translation>
    </message>
    <message>
        <source>Cut off: attacked by row %1, column %2</source>
        <translation>Abgeschnitten: angegriffen von Zeile %1, Spalte %2</translation>
    </message>
</context>
<context>
    <name>TSearchRun</name>
    <message>
        <source>Paused...</source>
        <translation>Angehalten...</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>The settings cannot be kept: %1 cannot be written.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1 lässt sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>TSolutionListView</name>
    <message>
        <source>Save List As</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <source>The list was made anew while it was being saved to %1; no file was written.</source>
        <translation>Die Liste wurde neu angelegt, während sie in %1 gespeichert wurde; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The list could not be saved to %1: %2</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saving the list to %1...</source>
        <translation>Die Liste wird in %1 gespeichert...</translation>
    </message>
    <message>
        <source>Saving the list to %1 was cancelled; no file was written.</source>
        <translation>Das Speichern der Liste in %1 wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Liste speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Distinct Solutions Only</source>
        <translation>Nur &amp;verschiedene Lösungen</translation>
    </message>
</context>
<context>
    <name>TSplitterHandle</name>
    <message>
        <source>Show or hide the board</source>
        <translation>Blendet das Brett ein oder aus</translation>
    </message>
</context>
<context>
    <name>TStepJumps</name>
    <message>
        <source>Go to Step</source>
        <translation>Zu Schritt gehen</translation>
    </message>
    <message>
        <source>&amp;Step, from 1 to %1:</source>
        <translation>&amp;Schritt, von 1 bis %1:</translation>
    </message>
    <message>
        <source>There is no step %1: type a number from 1 to %2.</source>
        <extracomment>%1 is the number typed, %2 the steps the run has made.</extracomment>
        <translation>Schritt %1 gibt es nicht: eine Zahl von 1 bis %2 eingeben.</translation>
    </message>
    <message>
        <source>Type a step number from 1 to %1.</source>
        <translation>Eine Schrittnummer von 1 bis %1 eingeben.</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>Zu Schritt &amp;gehen...</translation>
    </message>
    <message>
        <source>Previous Solution</source>
        <translation>Vorherige Lösung</translation>
    </message>
    <message>
        <source>Next Solution</source>
        <translation>Nächste Lösung</translation>
    </message>
    <message>
        <source>Previous Backtrack</source>
        <translation>Vorheriges Backtracking</translation>
    </message>
    <message>
        <source>Next Backtrack</source>
        <translation>Nächstes Backtracking</translation>
    </message>
    <message>
        <source>Pause the run to go to a step</source>
        <translation>Suche anhalten, um zu einem Schritt zu gehen</translation>
    </message>
    <message>
        <source>There is no solution before this step</source>
        <translation>Vor diesem Schritt gibt es keine Lösung</translation>
    </message>
    <message>
        <source>There is no backtrack before this step</source>
        <translation>Vor diesem Schritt gibt es kein Backtracking</translation>
    </message>
    <message>
        <source>There is no solution after this step</source>
        <translation>Nach diesem Schritt gibt es keine Lösung</translation>
    </message>
    <message>
        <source>There is no backtrack after this step</source>
        <translation>Nach diesem Schritt gibt es kein Backtracking</translation>
    </message>
</context>
<context>
    <name>TTilePictures</name>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>Das Bild %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>TVisualBoard</name>
    <message>
        <source>%1 rows and %2 columns; the arrow keys, Home and End move over the squares</source>
        <translation>%1 Zeilen und %2 Spalten; Pfeiltasten, Pos1 und Ende wechseln zwischen den Feldern</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>%1 being lifted</source>
        <comment>a piece</comment>
        <translation>%1 wird angehoben</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a square</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, attacked by row %2, column %3</source>
        <translation>%1, angegriffen von Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, attacker</source>
        <comment>a piece</comment>
        <translation>%1, greift an</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A square of the board and what is on it: &quot;Row 2, column 3: queen&quot;.</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>squares</comment>
        <extracomment>Two or more squares of pieces that attack an empty square: &quot;2,3 and 5,6&quot;, &quot;2,3 and 5,6 and 1,4&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>empty, attacked by %1</source>
        <comment>a square</comment>
        <extracomment>%1: the squares of the pieces that attack the empty square, &quot;2,3&quot; or &quot;2,3 and 5,6&quot;.</extracomment>
        <translation>leer, angegriffen von %1</translation>
    </message>
    <message>
        <source>%1, moves next</source>
        <comment>a piece</comment>
        <extracomment>The piece that the search moves on next, to the next column of its row, at a backtrack.</extracomment>
        <translation>%1, rückt als Nächstes weiter</translation>
    </message>
    <message>
        <source>empty, hint: a piece here leads to a solution</source>
        <comment>a square</comment>
        <extracomment>An empty square that a hint marks.</extracomment>
        <translation>leer, Tipp: Eine Figur hier führt zu einer Lösung</translation>
    </message>
    <message>
        <source>%1, set by hand</source>
        <comment>a piece</comment>
        <extracomment>A piece that was set by hand before the search, which keeps it where it stands.</extracomment>
        <translation>%1, von Hand gesetzt</translation>
    </message>
</context>
<context>
    <name>TZoomedLayout</name>
    <message>
        <source>Larger Text</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Normal Text Size</source>
        <translation>Schriftgröße zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TextViews</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmREzazavMain</name>
    <message>
        <source>Tarnwick</source>
        <translation>Tarnwick</translation>
    </message>
    <message>
        <source>Stop/Pause/Play</source>
        <translation>Stopp/Pause/Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Stoppt die Suche</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause animation</source>
        <translation>Hält die Suche an</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start/continue animation</source>
        <translation>Startet die Suche oder setzt sie fort</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Show the step before</source>
        <translation>Zeigt den vorigen Schritt</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Show the next step</source>
        <translation>Zeigt den nächsten Schritt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Brettgröße</translation>
    </message>
    <message>
        <source>Set board size, 1 to 20</source>
        <translation>Legt die Brettgröße fest, 1 bis 20</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>How long each drawn step stays on the board</source>
        <translation>Legt fest, wie lange jeder gezeichnete Schritt auf dem Brett bleibt</translation>
    </message>
    <message>
        <source>Show &amp;text messages</source>
        <translation>Text&amp;meldungen anzeigen</translation>
    </message>
    <message>
        <source>Display algorithm progress in window below</source>
        <translation>Zeigt den Fortschritt des Algorithmus im Bereich darunter</translation>
    </message>
    <message>
        <source>&amp;Pause after a solution is found</source>
        <translation>&amp;Nach jeder Lösung anhalten</translation>
    </message>
    <message>
        <source>Pauses the animation between solutions</source>
        <translation>Hält die Suche nach jeder gefundenen Lösung an</translation>
    </message>
    <message>
        <source>&amp;Animate placements</source>
        <translation>Setzen &amp;animieren</translation>
    </message>
    <message>
        <source>Shows the algorithm&apos;s progress visually at each step</source>
        <translation>Zeigt den Fortschritt des Algorithmus bei jedem Schritt auf dem Brett</translation>
    </message>
    <message>
        <source>Size &amp;window to board</source>
        <translation>&amp;Fenster ans Brett anpassen</translation>
    </message>
    <message>
        <source>Make the program&apos;s window conform to the size of the board</source>
        <translation>Passt die Größe des Programmfensters an das Brett an</translation>
    </message>
    <message>
        <source>&amp;Single step (manual mode)</source>
        <translation>&amp;Einzelschritt (manuell)</translation>
    </message>
    <message>
        <source>Pauses the animation after each step in the algorithm</source>
        <translation>Hält die Suche nach jedem Schritt des Algorithmus an</translation>
    </message>
    <message>
        <source>&amp;Queens</source>
        <translation>&amp;Damen</translation>
    </message>
    <message>
        <source>&amp;Rooks</source>
        <translation>&amp;Türme</translation>
    </message>
    <message>
        <source>Show search &amp;map</source>
        <translation>&amp;Suchkarte anzeigen</translation>
    </message>
    <message>
        <source>Draws the whole search tree under the board, one band a row</source>
        <translation>Zeichnet den ganzen Suchbaum unter das Brett, einen Streifen je Zeile</translation>
    </message>
    <message>
        <source>Log and solutions</source>
        <translation>Protokoll und Lösungen</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>The steps of the search, a line each, while Show text messages is on</source>
        <translation>Die Schritte der Suche, einer je Zeile, solange „Textmeldungen anzeigen“ eingeschaltet ist</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>S&amp;olutions</source>
        <translation>&amp;Lösungen</translation>
    </message>
    <message>
        <source>Every solution of the run, as it is found</source>
        <translation>Jede Lösung der Suche, sobald sie gefunden ist</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Enter or a double click shows a solution on the board while the run is paused or stopped</source>
        <translation>Eingabetaste oder Doppelklick zeigt eine Lösung auf dem Brett, solange die Suche angehalten oder gestoppt ist</translation>
    </message>
    <message>
        <source>Search map</source>
        <translation>Suchkarte</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Über Tarnwick</translation>
    </message>
    <message>
        <source>Search Code</source>
        <translation>Code der Suche</translation>
    </message>
    <message>
        <source>Shades the squares that the pieces on the board attack</source>
        <translation>Schattiert die Felder, die die Figuren auf dem Brett angreifen</translation>
    </message>
    <message>
        <source>Show attac&amp;ked squares</source>
        <translation>Angegriffene Felder an&amp;zeigen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows step by step how a backtracking search places N queens or N rooks on a board.</source>
        <translation>Zeigt Schritt für Schritt, wie eine Backtracking-Suche N Damen oder N Türme auf ein Brett setzt.</translation>
    </message>
    <message>
        <source>Start as on the first day: forget the board size, piece kind, options, speed and window place kept from the last time.</source>
        <translation>Wie beim ersten Start beginnen: Brettgröße, Figurenart, Optionen, Tempo und Fensterposition vom letzten Mal vergessen.</translation>
    </message>
    <message>
        <source>Try &apos;tarnwick --help&apos; for the options.</source>
        <translation>Die Optionen zeigt „tarnwick --help“.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set).</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>Count the solutions of N queens, N from 1 to 20, and the distinct ones, print them in a line and end, with no window.</source>
        <translation>Zählt die Lösungen von N Damen, N von 1 bis 20, und die verschiedenen darunter, gibt sie in einer Zeile aus und endet, ohne Fenster.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --count: count those of N rooks.</source>
        <translation>Mit --count: zählt die von N Türmen.</translation>
    </message>
    <message>
        <source>With --count: search on K threads at once, by default as many as the processor runs.</source>
        <translation>Mit --count: sucht auf K Threads zugleich, ohne Angabe auf so vielen, wie der Prozessor ausführt.</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>the board size for --count is a whole number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>die Brettgröße für --count ist eine ganze Zahl von %1 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>the threads for --threads are a whole number from 1 up, not &apos;%1&apos;.</source>
        <translation>die Threads für --threads sind eine ganze Zahl ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <source>--rooks and --threads go with --count.</source>
        <translation>--rooks und --threads gehören zu --count.</translation>
    </message>
</context>
</TS>
