<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BoardPicture</name>
    <message>
        <source>The board could not be saved to %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;échiquier dans %1 : %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>l&apos;image n&apos;a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>LogLines</name>
    <message>
        <source>Collision. </source>
        <translation>Collision. </translation>
    </message>
    <message>
        <source> with </source>
        <translation> avec </translation>
    </message>
    <message>
        <source>Accepted at </source>
        <translation>Placée en </translation>
    </message>
    <message>
        <source>Backtracking to row </source>
        <translation>Retour à la rangée </translation>
    </message>
    <message>
        <source>******* Solution *******</source>
        <translation>******* Solution *******</translation>
    </message>
    <message>
        <source>No more solutions.</source>
        <translation>Aucune autre solution.</translation>
    </message>
    <message>
        <source>Unknown message.</source>
        <translation>Message inconnu.</translation>
    </message>
    <message>
        <source>Log full: later steps are not shown.</source>
        <translation>Journal plein : les étapes suivantes ne sont pas affichées.</translation>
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
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Solutions found: %1</source>
        <extracomment>As the status bar&apos;s panel &quot;Solutions found&quot; shows its count; begins with the panel&apos;s name.</extracomment>
        <translation>Solutions : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 solution(s), %2 distinct up to rotation and reflection</source>
        <translation>
            <numerusform>%1 solution ; distinctes aux rotations et symétries près : %2</numerusform>
            <numerusform>%1 solutions ; distinctes aux rotations et symétries près : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1:</source>
        <translation>Solution %1 :</translation>
    </message>
    <message>
        <source>%1 distinct</source>
        <extracomment>Beside the solutions&apos; tab: how many solutions differ up to rotation and reflection.</extracomment>
        <translation>Distinctes : %1</translation>
    </message>
    <message>
        <source>the list keeps the first %1</source>
        <translation>la liste ne garde que les %1 premières</translation>
    </message>
    <message>
        <source>The list keeps the first %1</source>
        <translation>La liste ne garde que les %1 premières</translation>
    </message>
    <message>
        <source>Showing solution %1</source>
        <translation>Affichage de la solution %1</translation>
    </message>
    <message>
        <source>Pause the run to show a solution</source>
        <translation>Mettre en pause pour afficher une solution</translation>
    </message>
    <message>
        <source>(Working) Solutions found: %1</source>
        <extracomment>The notification icon&apos;s hint while a search runs.</extracomment>
        <translation>(En cours) Solutions : %1</translation>
    </message>
    <message>
        <source>(Done) Solutions found: %1</source>
        <extracomment>The notification icon&apos;s hint once a search is complete.</extracomment>
        <translation>(Terminé) Solutions : %1</translation>
    </message>
    <message>
        <source>Showing line %1 of %2</source>
        <translation>Affichage de la ligne %1 sur %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: &quot;37%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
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
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 an</numerusform>
            <numerusform>%1 ans</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>encore environ %1</translation>
    </message>
    <message>
        <source>%1 steps in %2, %3 of the search tree</source>
        <translation>%1 étapes en %2, %3 de l&apos;arbre de recherche</translation>
    </message>
    <message>
        <source>Showing step %1 of %2</source>
        <translation>Affichage de l&apos;étape %1 sur %2</translation>
    </message>
    <message>
        <source>Showing %1, not in the log</source>
        <extracomment>%1 is a branch of the search: &quot;1,1 / 2,4 / 3,2&quot;.</extracomment>
        <translation>Branche %1, absente du journal</translation>
    </message>
    <message>
        <source>Paused at solution %1</source>
        <translation>En pause à la solution %1</translation>
    </message>
    <message>
        <source>a tenth of a second</source>
        <translation>un dixième de seconde</translation>
    </message>
    <message>
        <source>a fifth of a second</source>
        <translation>un cinquième de seconde</translation>
    </message>
    <message>
        <source>a quarter of a second</source>
        <translation>un quart de seconde</translation>
    </message>
    <message>
        <source>half a second</source>
        <translation>une demi-seconde</translation>
    </message>
    <message>
        <source>one second</source>
        <translation>une seconde</translation>
    </message>
    <message>
        <source>a second and a half</source>
        <translation>une seconde et demie</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>aucun délai</translation>
    </message>
    <message numerus="yes">
        <source>%1 millisecond(s)</source>
        <translation>
            <numerusform>%1 milliseconde</numerusform>
            <numerusform>%1 millisecondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>Stopped, solutions found: %1</source>
        <extracomment>Said when a run is stopped.</extracomment>
        <translation>Arrêté, solutions : %1</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <extracomment>A step, then the square under the board&apos;s cursor: &quot;Accepted at 2,3, now Row 2, column 3: queen&quot;.</extracomment>
        <translation>%1, maintenant %2</translation>
    </message>
    <message>
        <source>Board %1 by %1</source>
        <translation>Échiquier de %1 sur %1</translation>
    </message>
    <message>
        <source>Board size is %1 to %2</source>
        <translation>La taille de l&apos;échiquier va de %1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 line(s) to %2</source>
        <translation>
            <numerusform>%1 ligne enregistrée dans %2</numerusform>
            <numerusform>%1 lignes enregistrées dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>queens from the next search</source>
        <extracomment>After another remark and a semicolon.</extracomment>
        <translation>dames dès la prochaine recherche</translation>
    </message>
    <message>
        <source>rooks from the next search</source>
        <translation>tours dès la prochaine recherche</translation>
    </message>
    <message>
        <source>Queens from the next search</source>
        <translation>Dames dès la prochaine recherche</translation>
    </message>
    <message>
        <source>Rooks from the next search</source>
        <translation>Tours dès la prochaine recherche</translation>
    </message>
    <message>
        <source>Showing solution %1, the last</source>
        <translation>Affichage de la solution %1, la dernière</translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semaine</numerusform>
            <numerusform>%1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mois</numerusform>
            <numerusform>%1 mois</numerusform>
        </translation>
    </message>
    <message>
        <source>done in %1</source>
        <translation>terminé en %1</translation>
    </message>
    <message numerus="yes">
        <source>No more solutions. %1 solution(s) found.</source>
        <extracomment>Said when a search is complete.</extracomment>
        <translation>
            <numerusform>Aucune autre solution. %1 solution trouvée.</numerusform>
            <numerusform>Aucune autre solution. %1 solutions trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions found: %1, %2</source>
        <extracomment>Said every few seconds while a run plays fast: the solutions found, and the share of the search done.</extracomment>
        <translation>Solutions : %1, %2</translation>
    </message>
    <message>
        <source>%1-queens</source>
        <extracomment>A file name: lower case, words joined by hyphens. %1 is the board&apos;s size.</extracomment>
        <translation>%1-dames</translation>
    </message>
    <message>
        <source>%1-rooks</source>
        <extracomment>A file name, as &quot;%1-queens&quot;.</extracomment>
        <translation>%1-tours</translation>
    </message>
    <message>
        <source>-solution-%1</source>
        <extracomment>A file name&apos;s end, after &quot;8-queens&quot;: %1 is the solution&apos;s number.</extracomment>
        <translation>-solution-%1</translation>
    </message>
    <message>
        <source>The board is on the clipboard as a picture</source>
        <translation>L&apos;échiquier est dans le presse-papiers sous forme d&apos;image</translation>
    </message>
    <message>
        <source>Saved the board to %1</source>
        <translation>Échiquier enregistré dans %1</translation>
    </message>
    <message>
        <source>Text size %1</source>
        <extracomment>%1 is a per cent, written as the progress&apos;s (&quot;125%&quot;).</extracomment>
        <translation>Taille du texte %1</translation>
    </message>
    <message>
        <source> (image of solution %1, %2)</source>
        <extracomment>After a solution&apos;s pieces: %1 is the number of the solution it is an image of, %2 how (as &quot;turned a quarter right&quot;).</extracomment>
        <translation> (image de la solution %1, %2)</translation>
    </message>
    <message>
        <source>image of %1, %2</source>
        <extracomment>The second line of a row of the solutions list, under its pieces, where the pane is narrow: %1 is the number of the solution it is an image of, %2 how (as &quot;turned a quarter right&quot;). As short as the language allows.</extracomment>
        <translation>image de %1, %2</translation>
    </message>
    <message>
        <source>turned a quarter right</source>
        <extracomment>How one solution is made of another: the board turned clockwise by a quarter turn.</extracomment>
        <translation>quart de tour à droite</translation>
    </message>
    <message>
        <source>turned half round</source>
        <extracomment>How one solution is made of another: the board turned by half a turn.</extracomment>
        <translation>demi-tour</translation>
    </message>
    <message>
        <source>turned a quarter left</source>
        <extracomment>How one solution is made of another: the board turned anticlockwise by a quarter turn.</extracomment>
        <translation>quart de tour à gauche</translation>
    </message>
    <message>
        <source>mirrored left to right</source>
        <extracomment>How one solution is made of another: left and right swapped, as in a mirror beside it.</extracomment>
        <translation>miroir gauche-droite</translation>
    </message>
    <message>
        <source>mirrored top to bottom</source>
        <extracomment>How one solution is made of another: top and bottom swapped.</extracomment>
        <translation>miroir haut-bas</translation>
    </message>
    <message>
        <source>mirrored on %1–%2</source>
        <extracomment>How one solution is made of another: mirrored on the board&apos;s diagonal from corner square %1 to corner square %2 (as &quot;mirrored on 1,1–8,8&quot;), the squares as the list writes pieces.</extracomment>
        <translation>miroir sur %1–%2</translation>
    </message>
    <message>
        <source>-distinct-solutions</source>
        <extracomment>A file name&apos;s end, after &quot;8-queens&quot;: the list of distinct solutions alone.</extracomment>
        <translation>-solutions-distinctes</translation>
    </message>
    <message>
        <source>-solutions</source>
        <translation>-solutions</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 solution(s) to %2</source>
        <translation>
            <numerusform>%1 solution enregistrée dans %2</numerusform>
            <numerusform>%1 solutions enregistrées dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search complete: %1 queen(s) have no solution.</source>
        <extracomment>Said when a search is complete and found no solution: n queens cannot stand on an n x n board.</extracomment>
        <translation>
            <numerusform>Recherche terminée : aucune solution pour %1 dame.</numerusform>
            <numerusform>Recherche terminée : aucune solution pour %1 dames.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s) have no solution</source>
        <extracomment>The status bar&apos;s remark once a search is complete and found no solution.</extracomment>
        <translation>
            <numerusform>Aucune solution pour %1 dame</numerusform>
            <numerusform>Aucune solution pour %1 dames</numerusform>
        </translation>
    </message>
    <message>
        <source>Where does the search try next? Click a square, or press Space on it.</source>
        <translation>Où la recherche essaie-t-elle ensuite ? Cliquez sur une case, ou appuyez sur Espace sur elle.</translation>
    </message>
    <message>
        <source>the search starts in the first row, at its first column</source>
        <translation>la recherche commence dans la première rangée, à sa première colonne</translation>
    </message>
    <message>
        <source>after a safe piece, the next row starts at its first column</source>
        <translation>après une pièce sûre, la rangée suivante commence à sa première colonne</translation>
    </message>
    <message>
        <source>after a collision, the search tries the next column of the same row</source>
        <translation>après une collision, la recherche essaie la colonne suivante de la même rangée</translation>
    </message>
    <message>
        <source>back in a row, the search moves its piece on to the next column</source>
        <translation>de retour dans une rangée, la recherche avance sa pièce à la colonne suivante</translation>
    </message>
    <message>
        <source>after a solution, the last row&apos;s piece moves on to the next column</source>
        <translation>après une solution, la pièce de la dernière rangée avance à la colonne suivante</translation>
    </message>
    <message>
        <source>with no column left, the search goes back to the row above</source>
        <translation>sans colonne libre, la recherche revient à la rangée du dessus</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>Right, %1: %2.</source>
        <extracomment>%1: the square or the row of the step; %2: why it comes there.</extracomment>
        <translation>Juste, %1 : %2.</translation>
    </message>
    <message>
        <source>Not quite: %1, so %2 comes next, not %3.</source>
        <extracomment>%1: why the step comes where it does; %2: its square or row; %3: the one the learner chose.</extracomment>
        <translation>Pas tout à fait : %1, donc %2 vient ensuite, et non %3.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Step %1 of %2. %3</source>
        <extracomment>Said of a step gone to: its number, the steps made, then the step as a screen reader hears a step of the log (&quot;Collision: 2,1 with 1,1&quot;, &quot;Solution 1&quot;).</extracomment>
        <translation>Étape %1 sur %2. %3</translation>
    </message>
    <message>
        <source>Placed %1 · collisions %2 ·
backtracks %3 · solutions %4</source>
        <extracomment>The counts of the steps up to the step the board shows, on two lines under the board (keep the line break, after the second count): the pieces placed safely, the collisions, the backtracks and the solutions. Each line about as long as the English.</extracomment>
        <translation>Placées %1 · collisions %2 ·
retours sur trace %3 · solutions %4</translation>
    </message>
    <message>
        <source>At step %1, the last: placed %2 · collisions %3 ·
backtracks %4 · solutions %5</source>
        <extracomment>The counts of the steps as in the text &quot;Placed %1 · collisions %2 ·&quot; (on two lines, the break after the collisions), but those at the run&apos;s last step, %1 (counted from 1), where the step shown is older than the run counts.</extracomment>
        <translation>À l&apos;étape %1, la dernière : placées %2 · collisions %3 ·
retours sur trace %4 · solutions %5</translation>
    </message>
    <message>
        <source>The step shown is older than the steps the run keeps counts for: these are the counts at its last step</source>
        <translation>L&apos;étape affichée est plus ancienne que les étapes dont la recherche garde les comptes : voici les comptes de sa dernière étape</translation>
    </message>
    <message numerus="yes">
        <source>row %1: %2 placement(s)</source>
        <extracomment>The pieces placed in a row of the board, counted from 1; the first of a list of rows.</extracomment>
        <translation>
            <numerusform>rangée %1 : %2 placement</numerusform>
            <numerusform>rangée %1 : %2 placements</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>The pieces placed in a row after the first row of a list: &quot;row 2: 42&quot;.</extracomment>
        <translation>rangée %1 : %2</translation>
    </message>
    <message>
        <source>Placements in each row</source>
        <translation>Placements dans chaque rangée</translation>
    </message>
    <message>
        <source>Pieces placed in each row, the width of the search tree at each depth:</source>
        <extracomment>Before the list of the rows and the pieces placed in each, in a tooltip.</extracomment>
        <translation>Pièces placées dans chaque rangée, la largeur de l&apos;arbre de recherche à chaque profondeur :</translation>
    </message>
    <message>
        <source>Row %1 has no column left. Which row does the search go back to? Click a square of that row, press Space on one, or type its number.</source>
        <translation>La rangée %1 n&apos;a plus de colonne. À quelle rangée la recherche revient-elle ? Cliquez sur une case de cette rangée, appuyez sur Espace sur l&apos;une d&apos;elles, ou tapez son numéro.</translation>
    </message>
    <message>
        <source>Search complete: no solution completes the pieces set.</source>
        <extracomment>Said when a search from pieces set by hand is complete and found no solution.</extracomment>
        <translation>Recherche terminée : aucune solution ne complète les pièces placées.</translation>
    </message>
    <message>
        <source>No solution completes the pieces set</source>
        <extracomment>The status bar&apos;s remark once a search from pieces set by hand is complete and found no solution.</extracomment>
        <translation>Aucune solution ne complète les pièces placées</translation>
    </message>
    <message>
        <source>Pieces set by hand: %1. The search fills the other rows.</source>
        <extracomment>The first line of the log of a search from pieces set by hand; %1: their squares, &quot;1,2 3,4&quot;.</extracomment>
        <translation>Pièces placées à la main : %1. La recherche remplit les autres rangées.</translation>
    </message>
    <message>
        <source>Row %1 holds a piece set by hand</source>
        <translation>La rangée %1 a une pièce placée à la main</translation>
    </message>
    <message>
        <source>Rows %1 to %2 hold pieces set by hand</source>
        <translation>Les rangées %1 à %2 ont des pièces placées à la main</translation>
    </message>
    <message>
        <source>%1: the search starts at row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 1 holds a piece set by hand&quot;, %2 the row where the search starts.</extracomment>
        <translation>%1 : la recherche commence à la rangée %2.</translation>
    </message>
    <message>
        <source>%1: the search goes on to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 2 holds a piece set by hand&quot;, %2 the next row the search fills.</extracomment>
        <translation>%1 : la recherche passe à la rangée %2.</translation>
    </message>
    <message>
        <source>%1: every row holds a piece.</source>
        <extracomment>A line of the log, before a solution: %1 &quot;Row 8 holds a piece set by hand&quot;.</extracomment>
        <translation>%1 : chaque rangée a sa pièce.</translation>
    </message>
    <message>
        <source>%1: the search goes back past it to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 2 holds a piece set by hand&quot;, %2 the row the search goes back to.</extracomment>
        <translation>%1 : la recherche la dépasse et revient à la rangée %2.</translation>
    </message>
    <message>
        <source>%1: the search goes back past them to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Rows 2 to 3 hold pieces set by hand&quot;, %2 the row the search goes back to.</extracomment>
        <translation>%1 : la recherche les dépasse et revient à la rangée %2.</translation>
    </message>
    <message>
        <source>the rows set by hand keep their pieces, so the next row the search fills starts at its first column</source>
        <translation>les rangées aux pièces placées à la main les gardent, donc la prochaine rangée que la recherche remplit commence à sa première colonne</translation>
    </message>
    <message>
        <source>with no column left, the search goes back past the rows set by hand to the row above that it fills</source>
        <translation>sans colonne restante, la recherche remonte au-delà des rangées aux pièces placées à la main jusqu&apos;à la rangée au-dessus qu&apos;elle remplit</translation>
    </message>
</context>
<context>
    <name>TAttackLegend</name>
    <message>
        <source>Hatched: a piece attacks the square</source>
        <translation>Hachurée : une pièce attaque la case</translation>
    </message>
    <message>
        <source>Cross-hatched: on a line of the attacking piece</source>
        <translation>Hachurée en croix : sur une ligne de la pièce attaquante</translation>
    </message>
</context>
<context>
    <name>TBoardArea</name>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>Drag to make the search map taller or lower; double-click for its first height</source>
        <translation>Modifie la hauteur de la carte de la recherche quand on la fait glisser ; un double-clic rétablit la hauteur initiale</translation>
    </message>
    <message>
        <source>Search map&apos;s height</source>
        <translation>Hauteur de la carte de la recherche</translation>
    </message>
    <message>
        <source>On the map, Ctrl+Up and Ctrl+Down make it taller or lower</source>
        <translation>Sur la carte, Ctrl+Haut et Ctrl+Bas l&apos;agrandissent ou la réduisent</translation>
    </message>
</context>
<context>
    <name>TBoardPictureActions</name>
    <message>
        <source>&amp;Copy Board as Picture</source>
        <translation>Copier l&apos;échiquier comme &amp;image</translation>
    </message>
    <message>
        <source>Save &amp;Board As...</source>
        <translation>&amp;Enregistrer l&apos;échiquier sous...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Board As</source>
        <translation>Enregistrer l&apos;échiquier sous</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source> pixels</source>
        <comment>the width of the board&apos;s picture</comment>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Picture wi&amp;dth:</source>
        <translation>&amp;Largeur de l&apos;image :</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Set Up by Hand</source>
        <translation>Disposer à la main</translation>
    </message>
    <message>
        <source>Can This Be Completed?</source>
        <translation>Peut-on compléter l&apos;échiquier ?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Play searches the rows left, the pieces set kept where they stand.</source>
        <translation>Lecture cherche dans les rangées restantes ; les pièces placées restent où elles sont.</translation>
    </message>
    <message>
        <source>No solution as set: %1</source>
        <extracomment>Said when Play is asked for with pieces set by hand that attack each other; %1 names them.</extracomment>
        <translation>Aucune solution telle quelle : %1</translation>
    </message>
    <message>
        <source>Set up by hand: click a square, or press Space on the square under the cursor, to set a piece there or lift it, a piece a row. Then ask Can This Be Completed? (F3), a Hint (Shift+F3), or Play (F5).</source>
        <translation>Disposer à la main : cliquer sur une case, ou appuyer sur Espace sur la case sous le curseur, pour y placer une pièce ou la retirer, une pièce par rangée. Puis demander : Peut-on compléter l&apos;échiquier ? (F3), un indice (Maj+F3) ou Lecture (F5).</translation>
    </message>
    <message>
        <source>Set up by hand: off</source>
        <translation>Disposer à la main : désactivé</translation>
    </message>
    <message>
        <source>Queen lifted from %1.</source>
        <translation>Dame retirée de %1.</translation>
    </message>
    <message>
        <source>Rook lifted from %1.</source>
        <translation>Tour retirée de %1.</translation>
    </message>
    <message>
        <source>Queen moved from %1 to %2.</source>
        <translation>Dame déplacée de %1 à %2.</translation>
    </message>
    <message>
        <source>Rook moved from %1 to %2.</source>
        <translation>Tour déplacée de %1 à %2.</translation>
    </message>
    <message>
        <source>Queen set at %1.</source>
        <translation>Dame placée en %1.</translation>
    </message>
    <message>
        <source>Rook set at %1.</source>
        <translation>Tour placée en %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>squares</comment>
        <extracomment>Two squares whose pieces attack each other: &quot;2,3 and 1,2&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Attacking each other: %1.</source>
        <extracomment>The pairs of pieces set by hand that attack each other, &quot;2,3 and 1,2; 4,1 and 1,1&quot;.</extracomment>
        <translation>S&apos;attaquent mutuellement : %1.</translation>
    </message>
    <message numerus="yes">
        <source>row(s) %1 have no free square left</source>
        <extracomment>A row of the board (or rows: &quot;3 and 5&quot;) in which the pieces set attack every square.</extracomment>
        <translation>
            <numerusform>la rangée %1 n&apos;a plus de case libre</numerusform>
            <numerusform>les rangées %1 n&apos;ont plus de case libre</numerusform>
        </translation>
    </message>
    <message>
        <source>No: the pieces set attack each other. %1</source>
        <extracomment>The answer to Can This Be Completed? for pieces set that attack each other.</extracomment>
        <translation>Non : les pièces placées s&apos;attaquent mutuellement. %1</translation>
    </message>
    <message>
        <source>No: %1.</source>
        <extracomment>The answer to Can This Be Completed?; %1: &quot;row 3 has no free square left&quot;.</extracomment>
        <translation>Non : %1.</translation>
    </message>
    <message>
        <source>Searching for the solutions that complete the board...</source>
        <translation>Recherche des solutions qui complètent l&apos;échiquier...</translation>
    </message>
    <message>
        <source>No hint: every row holds a piece.</source>
        <translation>Pas d&apos;indice : chaque rangée a une pièce.</translation>
    </message>
    <message>
        <source>No hint: the pieces set attack each other. %1</source>
        <translation>Pas d&apos;indice : les pièces placées s&apos;attaquent mutuellement. %1</translation>
    </message>
    <message>
        <source>No square of row %1 leads to a solution: %2.</source>
        <extracomment>%1: a row counted from 1; %2: &quot;row 5 has no free square left&quot;.</extracomment>
        <translation>Aucune case de la rangée %1 ne mène à une solution : %2.</translation>
    </message>
    <message>
        <source>Looking for a square of row %1 that leads to a solution...</source>
        <translation>Recherche d&apos;une case de la rangée %1 qui mène à une solution...</translation>
    </message>
    <message>
        <source>Hint: a queen at %1 leads to a solution.</source>
        <translation>Indice : une dame en %1 mène à une solution.</translation>
    </message>
    <message>
        <source>Hint: a rook at %1 leads to a solution.</source>
        <translation>Indice : une tour en %1 mène à une solution.</translation>
    </message>
    <message>
        <source>No hint: no square of row %1 leads to a solution; every way on fails.</source>
        <extracomment>%1: a row counted from 1.</extracomment>
        <translation>Pas d&apos;indice : aucune case de la rangée %1 ne mène à une solution ; toute suite échoue.</translation>
    </message>
    <message>
        <source>No hint yet: the search was stopped before it found a solution.</source>
        <translation>Pas encore d&apos;indice : la recherche a été arrêtée avant de trouver une solution.</translation>
    </message>
    <message>
        <source>Yes: the pieces set are a solution.</source>
        <translation>Oui : les pièces placées sont une solution.</translation>
    </message>
    <message>
        <source>Yes: one solution completes the board: %1.</source>
        <extracomment>%1: the pieces that complete the board, &quot;2,4 3,1 4,3&quot;.</extracomment>
        <translation>Oui : une solution complète l&apos;échiquier : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Yes: %1 solutions complete the board, listed under Solutions.</source>
        <extracomment>The answer to Can This Be Completed?, the solutions listed under the Solutions tab.</extracomment>
        <translation>
            <numerusform>Oui : %1 solution complète l&apos;échiquier, listée sous Solutions.</numerusform>
            <numerusform>Oui : %1 solutions complètent l&apos;échiquier, listées sous Solutions.</numerusform>
        </translation>
    </message>
    <message>
        <source>No: every way on fails; the search tried each square of the rows left, and no solution completes the board.</source>
        <extracomment>The answer to Can This Be Completed? where the search found no solution.</extracomment>
        <translation>Non : toute suite échoue ; la recherche a essayé chaque case des rangées restantes, et aucune solution ne complète l&apos;échiquier.</translation>
    </message>
    <message numerus="yes">
        <source>Yes: at least %1 solution(s) complete the board; the search was stopped before it was done.</source>
        <translation>
            <numerusform>Oui : au moins %1 solution complète l&apos;échiquier ; la recherche a été arrêtée avant la fin.</numerusform>
            <numerusform>Oui : au moins %1 solutions complètent l&apos;échiquier ; la recherche a été arrêtée avant la fin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not known yet: the search was stopped before it found a solution.</source>
        <translation>Pas encore connu : la recherche a été arrêtée avant de trouver une solution.</translation>
    </message>
    <message>
        <source>The pieces set are queens.</source>
        <translation>Les pièces placées sont des dames.</translation>
    </message>
    <message>
        <source>The pieces set are rooks.</source>
        <translation>Les pièces placées sont des tours.</translation>
    </message>
</context>
<context>
    <name>TCountAll</name>
    <message>
        <source>Count All Solutions...</source>
        <translation>Compter toutes les solutions...</translation>
    </message>
    <message>
        <source>Count All Solutions</source>
        <translation>Compter toutes les solutions</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>&amp;Taille de l&apos;échiquier :</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Rooks</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Pièces :</translation>
    </message>
    <message>
        <source>Progress of the count</source>
        <translation>Progression du comptage</translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation>&amp;Compter</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;t</translation>
    </message>
    <message>
        <source>Counts every solution of the board, and the distinct ones, on all %1 cores.</source>
        <translation>Compte toutes les solutions de l&apos;échiquier, et les distinctes, sur les %1 cœurs.</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 fait</translation>
    </message>
    <message>
        <source>Stopped at %1, before the count was done.</source>
        <extracomment>%1: how much of the count was done, &quot;37%&quot;.</extracomment>
        <translation>Arrêté à %1, avant la fin du comptage.</translation>
    </message>
    <message>
        <source>Counting the solutions of %1...</source>
        <extracomment>%1: the board counted, &quot;18 queens&quot;.</extracomment>
        <translation>Comptage des solutions de %1...</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 solution(s), %3 distinct, counted in %4.</source>
        <extracomment>The answer of Count All: %1 the board, &quot;18 queens&quot;; %2 its solutions; %3 the distinct ones among them; %4 how long the count took, &quot;4.1 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%1 : %2 solution, %3 distincte, comptée en %4.</numerusform>
            <numerusform>%1 : %2 solutions, %3 distinctes, comptées en %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s)</source>
        <translation>
            <numerusform>%1 dame</numerusform>
            <numerusform>%1 dames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rook(s)</source>
        <translation>
            <numerusform>%1 tour</numerusform>
            <numerusform>%1 tours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A duration under ten seconds, to a tenth: &quot;4.1 seconds&quot;.</extracomment>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Count All Solutions (%1) counts %2 in about %3.</source>
        <extracomment>%1: the key of Count All Solutions; %2: the board, &quot;20 queens&quot;; %3: how long Count All would take, &quot;4 minutes&quot;.</extracomment>
        <translation>Compter toutes les solutions (%1) compte %2 en %3 environ.</translation>
    </message>
    <message>
        <source>Count All Solutions (%1) works out the solutions of %2 at once.</source>
        <translation>Compter toutes les solutions (%1) calcule aussitôt les solutions de %2.</translation>
    </message>
    <message>
        <source>less than a tenth of a second</source>
        <translation>moins d&apos;un dixième de seconde</translation>
    </message>
</context>
<context>
    <name>TCountsDisplay</name>
    <message>
        <source>Distinct solutions only</source>
        <translation>Solutions distinctes seulement</translation>
    </message>
    <message>
        <source>Only the distinct solutions: the first of each set of solutions that are rotations or reflections of one another, with their numbers as found</source>
        <translation>Seulement les solutions distinctes : la première de chaque groupe de solutions qui sont des rotations ou des symétries l&apos;une de l&apos;autre, avec leurs numéros tels que trouvés</translation>
    </message>
</context>
<context>
    <name>THandbook</name>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>À propos de Tarnwick</translation>
    </message>
    <message>
        <source>handbook_en.html</source>
        <extracomment>The handbook&apos;s file in this language: handbook_de.html for German.</extracomment>
        <translation>handbook_fr.html</translation>
    </message>
    <message>
        <source>Watch a backtracking search place queens or rooks on a chessboard.</source>
        <translation>Suivre une recherche par retour sur trace qui place des dames ou des tours sur un échiquier.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Logiciel libre sous la licence publique générale GNU (GPL), version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Construit avec Qt %1.</translation>
    </message>
</context>
<context>
    <name>TLogView</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The selection is %1 of text, more than can be copied with the memory left (%2). Select fewer lines, or save the log to a file with Save Log As... (Ctrl+S).</source>
        <translation>La sélection fait %1 de texte, plus que la mémoire restante (%2) ne permet d&apos;en copier. Sélectionner moins de lignes, ou enregistrer le journal dans un fichier avec Enregistrer le journal sous... (Ctrl+S).</translation>
    </message>
    <message>
        <source>Save Log As</source>
        <translation>Enregistrer le journal sous</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <translation>Impossible d&apos;enregistrer le journal dans %1 : %2</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>Enregistrement du journal dans %1...</translation>
    </message>
    <message>
        <source>Saving the log to %1 was cancelled; no file was written.</source>
        <translation>Enregistrement du journal dans %1 annulé ; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The log was cleared while it was being saved to %1; no file was written.</source>
        <translation>Le journal a été effacé pendant son enregistrement dans %1 ; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Save Log &amp;As...</source>
        <translation>Enregistrer le journal &amp;sous...</translation>
    </message>
    <message>
        <source>No lines</source>
        <translation>Aucune ligne</translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s); the cursor is on line %2</source>
        <translation>
            <numerusform>%1 ligne ; le curseur est à la ligne %2</numerusform>
            <numerusform>%1 lignes ; le curseur est à la ligne %2</numerusform>
        </translation>
    </message>
    <message>
        <source>tarnwick-log</source>
        <extracomment>The name offered for a saved log, without its ending; lower case, no spaces.</extracomment>
        <translation>journal-tarnwick</translation>
    </message>
</context>
<context>
    <name>TPanelStatusBar</name>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Solutions found</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>How much of the search is done</source>
        <translation>Part de la recherche déjà effectuée</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progression de la recherche</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>The board shows the step of the current line of the log. Play goes on with the search.</source>
        <translation>L&apos;échiquier montre l&apos;étape de la ligne courante du journal. Le bouton Lecture reprend la recherche.</translation>
    </message>
    <message>
        <source>Play goes on with the search.</source>
        <translation>Le bouton Lecture reprend la recherche.</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>TPredictionView</name>
    <message>
        <source>Predict the Next Step</source>
        <translation>Prédire l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Press Play: before each step the search asks where it goes.</source>
        <translation>Appuyez sur Lecture : avant chaque étape, la recherche demande où elle va.</translation>
    </message>
    <message>
        <source>Predicting the next step: on</source>
        <translation>Prédiction de l&apos;étape suivante : activée</translation>
    </message>
    <message>
        <source>Predicting the next step: off</source>
        <translation>Prédiction de l&apos;étape suivante : désactivée</translation>
    </message>
</context>
<context>
    <name>TRunButtonAccessible</name>
    <message>
        <source>Pressed</source>
        <translation>Enfoncé</translation>
    </message>
    <message>
        <source>Pressed; %1</source>
        <translation>Enfoncé ; %1</translation>
    </message>
</context>
<context>
    <name>TRunControls</name>
    <message>
        <source>Delay between steps: %1</source>
        <translation>Délai entre les étapes : %1</translation>
    </message>
    <message>
        <source>Play a run to step through it</source>
        <translation>Lancer une recherche pour en parcourir les étapes</translation>
    </message>
    <message>
        <source>Pause the run to step through it</source>
        <translation>Mettre en pause pour parcourir les étapes</translation>
    </message>
    <message>
        <source>This is the first step of the run</source>
        <translation>C&apos;est la première étape de la recherche</translation>
    </message>
    <message>
        <source>This is the last step of the run</source>
        <translation>C&apos;est la dernière étape de la recherche</translation>
    </message>
</context>
<context>
    <name>TSearchCodePane</name>
    <message>
        <source>Show Search Code</source>
        <translation>Afficher le code de la recherche</translation>
    </message>
    <message>
        <source>Show Attacked Squares</source>
        <translation>Afficher les cases attaquées</translation>
    </message>
</context>
<context>
    <name>TSearchCodeView</name>
    <message>
        <source>Search code</source>
        <translation>Code de la recherche</translation>
    </message>
    <message>
        <source>Call stack</source>
        <translation>Pile d&apos;appels</translation>
    </message>
    <message>
        <source>search(row):</source>
        <translation>chercher(rangée) :</translation>
    </message>
    <message>
        <source>  for each column of the row, left to right:</source>
        <translation>  pour chaque colonne de la rangée, de gauche à droite :</translation>
    </message>
    <message>
        <source>    place a queen on the square</source>
        <translation>    placer une dame sur la case</translation>
    </message>
    <message>
        <source>    place a rook on the square</source>
        <translation>    placer une tour sur la case</translation>
    </message>
    <message>
        <source>  no column left: back to the row above</source>
        <translation>  plus de colonne : retour à la rangée du dessus</translation>
    </message>
    <message>
        <source>(a queen attacks along its column and both diagonals)</source>
        <translation>(une dame attaque le long de sa colonne et de ses deux diagonales)</translation>
    </message>
    <message>
        <source>(a rook attacks along its column)</source>
        <translation>(une tour attaque le long de sa colonne)</translation>
    </message>
    <message>
        <source>row %1: column %2</source>
        <translation>rangée %1 : colonne %2</translation>
    </message>
    <message>
        <source>row %1: trying column %2</source>
        <translation>rangée %1 : essaie la colonne %2</translation>
    </message>
    <message>
        <source>Current line: %1</source>
        <translation>Ligne en cours : %1</translation>
    </message>
    <message>
        <source>Current call: %1</source>
        <translation>Appel en cours : %1</translation>
    </message>
    <message>
        <source>    if a piece above attacks it: lift it, try the next column</source>
        <translation>    si une pièce au-dessus l&apos;attaque : la retirer, essayer la colonne suivante</translation>
    </message>
    <message>
        <source>    if this is the last row: every row holds a piece, a solution</source>
        <translation>    si c&apos;est la dernière rangée : chaque rangée a sa pièce, une solution</translation>
    </message>
    <message>
        <source>    else: search(row + 1)</source>
        <translation>    sinon : chercher(rangée + 1)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>  if the row holds a piece set by hand: search(row + 1), and the row is done</source>
        <translation>  si la rangée a une pièce placée à la main : chercher(rangée + 1), et la rangée est faite</translation>
    </message>
    <message>
        <source>    if a piece above, or one set below, attacks it: lift it, try the next column</source>
        <translation>    si une pièce au-dessus, ou une placée en dessous, l&apos;attaque : la retirer, essayer la colonne suivante</translation>
    </message>
    <message>
        <source>    if no row below is left to fill: every row holds a piece, a solution</source>
        <translation>    s&apos;il ne reste aucune rangée à remplir en dessous : chaque rangée a sa pièce, une solution</translation>
    </message>
    <message>
        <source>row %1: column %2, set by hand</source>
        <translation>rangée %1 : colonne %2, placée à la main</translation>
    </message>
</context>
<context>
    <name>TSearchMapView</name>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>placée</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>attacked (cut off)</source>
        <translation>attaquée (élaguée)</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>doré</translation>
    </message>
    <message>
        <source>solution</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>bronze</source>
        <translation>bronze</translation>
    </message>
    <message>
        <source>image of an earlier solution</source>
        <translation>image d&apos;une solution antérieure</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a colour and its meaning</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Map colours: %1</source>
        <translation>Couleurs de la carte : %1</translation>
    </message>
    <message>
        <source>The whole search, a band for each row of the board:
blue where pieces were placed, red where they were attacked,
gold for solutions, bronze for images of solutions found before.</source>
        <translation>Toute la recherche, une bande par rangée de l&apos;échiquier :
bleu là où des pièces ont été placées, rouge là où elles étaient attaquées,
doré pour les solutions, bronze pour les images de solutions déjà trouvées.</translation>
    </message>
    <message>
        <source>The map starts with the next search</source>
        <translation>La carte commence avec la prochaine recherche</translation>
    </message>
    <message>
        <source>Too many steps under it to count here</source>
        <translation>Trop d&apos;étapes sous cette branche pour les compter ici</translation>
    </message>
    <message>
        <source>Cut off: attacked by a piece above</source>
        <translation>Élaguée : attaquée par une pièce plus haut</translation>
    </message>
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
            <numerusform>%1 étape</numerusform>
            <numerusform>%1 étapes</numerusform>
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
        <translation>%1 jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Pause to point at a branch.</source>
        <translation>Mettre en pause pour désigner une branche.</translation>
    </message>
    <message>
        <source>Cut off: attacked by row %1, column %2</source>
        <translation>Élaguée : attaquée depuis la rangée %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>TSearchRun</name>
    <message>
        <source>Paused...</source>
        <translation>En pause...</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>The settings cannot be kept: %1 cannot be written.</source>
        <translation>Les réglages ne peuvent pas être conservés : impossible d’écrire %1.</translation>
    </message>
</context>
<context>
    <name>TSolutionListView</name>
    <message>
        <source>Save List As</source>
        <translation>Enregistrer la liste sous</translation>
    </message>
    <message>
        <source>The list was made anew while it was being saved to %1; no file was written.</source>
        <translation>La liste a été refaite pendant son enregistrement dans %1 ; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The list could not be saved to %1: %2</source>
        <translation>Impossible d&apos;enregistrer la liste dans %1 : %2</translation>
    </message>
    <message>
        <source>Saving the list to %1...</source>
        <translation>Enregistrement de la liste dans %1...</translation>
    </message>
    <message>
        <source>Saving the list to %1 was cancelled; no file was written.</source>
        <translation>Enregistrement de la liste dans %1 annulé ; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Enregistrer la liste &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Distinct Solutions Only</source>
        <translation>Solutions &amp;distinctes seulement</translation>
    </message>
</context>
<context>
    <name>TSplitterHandle</name>
    <message>
        <source>Show or hide the board</source>
        <translation>Affiche ou masque l&apos;échiquier</translation>
    </message>
</context>
<context>
    <name>TStepJumps</name>
    <message>
        <source>Go to Step</source>
        <translation>Aller à l&apos;étape</translation>
    </message>
    <message>
        <source>&amp;Step, from 1 to %1:</source>
        <translation>Ét&amp;ape, de 1 à %1 :</translation>
    </message>
    <message>
        <source>There is no step %1: type a number from 1 to %2.</source>
        <extracomment>%1 is the number typed, %2 the steps the run has made.</extracomment>
        <translation>Il n&apos;y a pas d&apos;étape %1 : saisir un nombre de 1 à %2.</translation>
    </message>
    <message>
        <source>Type a step number from 1 to %1.</source>
        <translation>Saisir un numéro d&apos;étape de 1 à %1.</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>&amp;Aller à l&apos;étape...</translation>
    </message>
    <message>
        <source>Previous Solution</source>
        <translation>Solution précédente</translation>
    </message>
    <message>
        <source>Next Solution</source>
        <translation>Solution suivante</translation>
    </message>
    <message>
        <source>Previous Backtrack</source>
        <translation>Retour sur trace précédent</translation>
    </message>
    <message>
        <source>Next Backtrack</source>
        <translation>Retour sur trace suivant</translation>
    </message>
    <message>
        <source>Pause the run to go to a step</source>
        <translation>Mettre en pause pour aller à une étape</translation>
    </message>
    <message>
        <source>There is no solution before this step</source>
        <translation>Il n&apos;y a pas de solution avant cette étape</translation>
    </message>
    <message>
        <source>There is no backtrack before this step</source>
        <translation>Il n&apos;y a pas de retour sur trace avant cette étape</translation>
    </message>
    <message>
        <source>There is no solution after this step</source>
        <translation>Il n&apos;y a pas de solution après cette étape</translation>
    </message>
    <message>
        <source>There is no backtrack after this step</source>
        <translation>Il n&apos;y a pas de retour sur trace après cette étape</translation>
    </message>
</context>
<context>
    <name>TTilePictures</name>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>L&apos;image %1 est manquante.</translation>
    </message>
</context>
<context>
    <name>TVisualBoard</name>
    <message>
        <source>%1 rows and %2 columns; the arrow keys, Home and End move over the squares</source>
        <translation>%1 rangées et %2 colonnes ; les touches fléchées, Début et Fin permettent de parcourir les cases</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>%1 being lifted</source>
        <comment>a piece</comment>
        <translation>%1 soulevée</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a square</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, attacked by row %2, column %3</source>
        <translation>%1, attaquée depuis la rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, attacker</source>
        <comment>a piece</comment>
        <translation>%1, attaquante</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A square of the board and what is on it: &quot;Row 2, column 3: queen&quot;.</extracomment>
        <translation>Rangée %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>squares</comment>
        <extracomment>Two or more squares of pieces that attack an empty square: &quot;2,3 and 5,6&quot;, &quot;2,3 and 5,6 and 1,4&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>empty, attacked by %1</source>
        <comment>a square</comment>
        <extracomment>%1: the squares of the pieces that attack the empty square, &quot;2,3&quot; or &quot;2,3 and 5,6&quot;.</extracomment>
        <translation>vide, attaquée depuis %1</translation>
    </message>
    <message>
        <source>%1, moves next</source>
        <comment>a piece</comment>
        <extracomment>The piece that the search moves on next, to the next column of its row, at a backtrack.</extracomment>
        <translation>%1, se déplace ensuite</translation>
    </message>
    <message>
        <source>empty, hint: a piece here leads to a solution</source>
        <comment>a square</comment>
        <extracomment>An empty square that a hint marks.</extracomment>
        <translation>vide, indice : une pièce ici mène à une solution</translation>
    </message>
    <message>
        <source>%1, set by hand</source>
        <comment>a piece</comment>
        <extracomment>A piece that was set by hand before the search, which keeps it where it stands.</extracomment>
        <translation>%1, placée à la main</translation>
    </message>
</context>
<context>
    <name>TZoomedLayout</name>
    <message>
        <source>Larger Text</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <source>Normal Text Size</source>
        <translation>Rétablir la taille du texte</translation>
    </message>
</context>
<context>
    <name>TextViews</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Exécution</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Arrête la recherche</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause animation</source>
        <translation>Met la recherche en pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Start/continue animation</source>
        <translation>Lance ou reprend la recherche</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Show the step before</source>
        <translation>Affiche l&apos;étape précédente</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Show the next step</source>
        <translation>Affiche l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Taille de l&apos;échiquier</translation>
    </message>
    <message>
        <source>Set board size, 1 to 20</source>
        <translation>Règle la taille de l&apos;échiquier, de 1 à 20</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>How long each drawn step stays on the board</source>
        <translation>Règle la durée d&apos;affichage de chaque étape sur l&apos;échiquier</translation>
    </message>
    <message>
        <source>Show &amp;text messages</source>
        <translation>Afficher les &amp;messages</translation>
    </message>
    <message>
        <source>Display algorithm progress in window below</source>
        <translation>Affiche la progression de l&apos;algorithme dans le volet ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Pause after a solution is found</source>
        <translation>Mettre en pause à chaque &amp;solution</translation>
    </message>
    <message>
        <source>Pauses the animation between solutions</source>
        <translation>Met la recherche en pause à chaque solution trouvée</translation>
    </message>
    <message>
        <source>&amp;Animate placements</source>
        <translation>&amp;Animer le placement</translation>
    </message>
    <message>
        <source>Shows the algorithm&apos;s progress visually at each step</source>
        <translation>Affiche la progression de l&apos;algorithme à chaque étape, sur l&apos;échiquier</translation>
    </message>
    <message>
        <source>Size &amp;window to board</source>
        <translation>Ajuster la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Make the program&apos;s window conform to the size of the board</source>
        <translation>Adapte la fenêtre du programme à la taille de l&apos;échiquier</translation>
    </message>
    <message>
        <source>&amp;Single step (manual mode)</source>
        <translation>&amp;Pas à pas (mode manuel)</translation>
    </message>
    <message>
        <source>Pauses the animation after each step in the algorithm</source>
        <translation>Met la recherche en pause après chaque étape de l&apos;algorithme</translation>
    </message>
    <message>
        <source>&amp;Queens</source>
        <translation>&amp;Dames</translation>
    </message>
    <message>
        <source>&amp;Rooks</source>
        <translation>&amp;Tours</translation>
    </message>
    <message>
        <source>Show search &amp;map</source>
        <translation>Afficher la &amp;carte</translation>
    </message>
    <message>
        <source>Draws the whole search tree under the board, one band a row</source>
        <translation>Dessine tout l&apos;arbre de recherche sous l&apos;échiquier, une bande par rangée</translation>
    </message>
    <message>
        <source>Log and solutions</source>
        <translation>Journal et solutions</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>The steps of the search, a line each, while Show text messages is on</source>
        <translation>Les étapes de la recherche, une par ligne, tant que l&apos;option Afficher les messages est cochée</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>S&amp;olutions</source>
        <translation>S&amp;olutions</translation>
    </message>
    <message>
        <source>Every solution of the run, as it is found</source>
        <translation>Chaque solution de la recherche, dès qu&apos;elle est trouvée</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Enter or a double click shows a solution on the board while the run is paused or stopped</source>
        <translation>Entrée ou un double clic affiche une solution sur l&apos;échiquier quand la recherche est en pause ou arrêtée</translation>
    </message>
    <message>
        <source>Search map</source>
        <translation>Carte de la recherche</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>À propos de Tarnwick</translation>
    </message>
    <message>
        <source>Search Code</source>
        <translation>Code de la recherche</translation>
    </message>
    <message>
        <source>Shades the squares that the pieces on the board attack</source>
        <translation>Ombre les cases que les pièces de l&apos;échiquier attaquent</translation>
    </message>
    <message>
        <source>Show attac&amp;ked squares</source>
        <translation>Afficher les cases atta&amp;quées</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows step by step how a backtracking search places N queens or N rooks on a board.</source>
        <translation>Montre pas à pas comment une recherche par retour sur trace place N dames ou N tours sur un échiquier.</translation>
    </message>
    <message>
        <source>Start as on the first day: forget the board size, piece kind, options, speed and window place kept from the last time.</source>
        <translation>Démarrer comme au premier jour : oublier la taille de l&apos;échiquier, le type de pièce, les options, la vitesse et la position de la fenêtre conservés depuis la dernière fois.</translation>
    </message>
    <message>
        <source>Try &apos;tarnwick --help&apos; for the options.</source>
        <translation>Les options : « tarnwick --help ».</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set).</source>
        <translation>aucun écran où ouvrir la fenêtre (DISPLAY n’est pas défini).</translation>
    </message>
    <message>
        <source>Count the solutions of N queens, N from 1 to 20, and the distinct ones, print them in a line and end, with no window.</source>
        <translation>Compte les solutions de N dames, N de 1 à 20, et les solutions distinctes, les écrit sur une ligne et se termine, sans fenêtre.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --count: count those of N rooks.</source>
        <translation>Avec --count : compte celles de N tours.</translation>
    </message>
    <message>
        <source>With --count: search on K threads at once, by default as many as the processor runs.</source>
        <translation>Avec --count : cherche sur K fils d&apos;exécution à la fois, par défaut autant que le processeur en exécute.</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>the board size for --count is a whole number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>la taille de l&apos;échiquier pour --count est un nombre entier de %1 à %2, pas « %3 ».</translation>
    </message>
    <message>
        <source>the threads for --threads are a whole number from 1 up, not &apos;%1&apos;.</source>
        <translation>les fils d&apos;exécution pour --threads sont un nombre entier à partir de 1, pas « %1 ».</translation>
    </message>
    <message>
        <source>--rooks and --threads go with --count.</source>
        <translation>--rooks et --threads vont avec --count.</translation>
    </message>
</context>
</TS>
