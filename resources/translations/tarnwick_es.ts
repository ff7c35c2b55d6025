<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardPicture</name>
    <message>
        <source>The board could not be saved to %1: %2</source>
        <translation>No se ha podido guardar el tablero en %1: %2</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>no se ha podido escribir la imagen</translation>
    </message>
</context>
<context>
    <name>LogLines</name>
    <message>
        <source>Collision. </source>
        <translation>Colisión. </translation>
    </message>
    <message>
        <source> with </source>
        <translation> con </translation>
    </message>
    <message>
        <source>Accepted at </source>
        <translation>Colocada en </translation>
    </message>
    <message>
        <source>Backtracking to row </source>
        <translation>Vuelta atrás a la fila </translation>
    </message>
    <message>
        <source>******* Solution *******</source>
        <translation>******* Solución *******</translation>
    </message>
    <message>
        <source>No more solutions.</source>
        <translation>No hay más soluciones.</translation>
    </message>
    <message>
        <source>Unknown message.</source>
        <translation>Mensaje desconocido.</translation>
    </message>
    <message>
        <source>Log full: later steps are not shown.</source>
        <translation>Registro lleno: los pasos siguientes no se muestran.</translation>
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
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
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
        <translation>Soluciones: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 solution(s), %2 distinct up to rotation and reflection</source>
        <translation>
            <numerusform>%1 solución; distintas salvo rotaciones y reflexiones: %2</numerusform>
            <numerusform>%1 soluciones; distintas salvo rotaciones y reflexiones: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1:</source>
        <translation>Solución %1:</translation>
    </message>
    <message>
        <source>%1 distinct</source>
        <extracomment>Beside the solutions&apos; tab: how many solutions differ up to rotation and reflection.</extracomment>
        <translation>Distintas: %1</translation>
    </message>
    <message>
        <source>the list keeps the first %1</source>
        <translation>la lista conserva las primeras %1</translation>
    </message>
    <message>
        <source>The list keeps the first %1</source>
        <translation>La lista conserva las primeras %1</translation>
    </message>
    <message>
        <source>Showing solution %1</source>
        <translation>Mostrando la solución %1</translation>
    </message>
    <message>
        <source>Pause the run to show a solution</source>
        <translation>Para mostrar una solución, hay que pausar la búsqueda</translation>
    </message>
    <message>
        <source>(Working) Solutions found: %1</source>
        <extracomment>The notification icon&apos;s hint while a search runs.</extracomment>
        <translation>(En curso) Soluciones: %1</translation>
    </message>
    <message>
        <source>(Done) Solutions found: %1</source>
        <extracomment>The notification icon&apos;s hint once a search is complete.</extracomment>
        <translation>(Completada) Soluciones: %1</translation>
    </message>
    <message>
        <source>Showing line %1 of %2</source>
        <translation>Mostrando la línea %1 de %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: &quot;37%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 año</numerusform>
            <numerusform>%1 años</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation>quedan aproximadamente %1</translation>
    </message>
    <message>
        <source>%1 steps in %2, %3 of the search tree</source>
        <translation>%1 pasos en %2, %3 del árbol de búsqueda</translation>
    </message>
    <message>
        <source>Showing step %1 of %2</source>
        <translation>Mostrando el paso %1 de %2</translation>
    </message>
    <message>
        <source>Showing %1, not in the log</source>
        <extracomment>%1 is a branch of the search: &quot;1,1 / 2,4 / 3,2&quot;.</extracomment>
        <translation>Mostrando %1, que no está en el registro</translation>
    </message>
    <message>
        <source>Paused at solution %1</source>
        <translation>En pausa en la solución %1</translation>
    </message>
    <message>
        <source>a tenth of a second</source>
        <translation>una décima de segundo</translation>
    </message>
    <message>
        <source>a fifth of a second</source>
        <translation>un quinto de segundo</translation>
    </message>
    <message>
        <source>a quarter of a second</source>
        <translation>un cuarto de segundo</translation>
    </message>
    <message>
        <source>half a second</source>
        <translation>medio segundo</translation>
    </message>
    <message>
        <source>one second</source>
        <translation>un segundo</translation>
    </message>
    <message>
        <source>a second and a half</source>
        <translation>un segundo y medio</translation>
    </message>
    <message>
        <source>no delay</source>
        <translation>sin espera</translation>
    </message>
    <message numerus="yes">
        <source>%1 millisecond(s)</source>
        <translation>
            <numerusform>%1 milisegundo</numerusform>
            <numerusform>%1 milisegundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solución %1</translation>
    </message>
    <message>
        <source>Stopped, solutions found: %1</source>
        <extracomment>Said when a run is stopped.</extracomment>
        <translation>Detenida, soluciones: %1</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <extracomment>A step, then the square under the board&apos;s cursor: &quot;Accepted at 2,3, now Row 2, column 3: queen&quot;.</extracomment>
        <translation>%1, ahora %2</translation>
    </message>
    <message>
        <source>Board %1 by %1</source>
        <translation>Tablero de %1 por %1</translation>
    </message>
    <message>
        <source>Board size is %1 to %2</source>
        <translation>El tamaño del tablero va de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 line(s) to %2</source>
        <translation>
            <numerusform>Se ha guardado %1 línea en %2</numerusform>
            <numerusform>Se han guardado %1 líneas en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>queens from the next search</source>
        <extracomment>After another remark and a semicolon.</extracomment>
        <translation>reinas a partir de la próxima búsqueda</translation>
    </message>
    <message>
        <source>rooks from the next search</source>
        <translation>torres a partir de la próxima búsqueda</translation>
    </message>
    <message>
        <source>Queens from the next search</source>
        <translation>Reinas a partir de la próxima búsqueda</translation>
    </message>
    <message>
        <source>Rooks from the next search</source>
        <translation>Torres a partir de la próxima búsqueda</translation>
    </message>
    <message>
        <source>Showing solution %1, the last</source>
        <translation>Mostrando la solución %1, la última</translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semana</numerusform>
            <numerusform>%1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mes</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message>
        <source>done in %1</source>
        <translation>terminado en %1</translation>
    </message>
    <message numerus="yes">
        <source>No more solutions. %1 solution(s) found.</source>
        <extracomment>Said when a search is complete.</extracomment>
        <translation>
            <numerusform>No hay más soluciones. %1 solución encontrada.</numerusform>
            <numerusform>No hay más soluciones. %1 soluciones encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions found: %1, %2</source>
        <extracomment>Said every few seconds while a run plays fast: the solutions found, and the share of the search done.</extracomment>
        <translation>Soluciones: %1, %2</translation>
    </message>
    <message>
        <source>%1-queens</source>
        <extracomment>A file name: lower case, words joined by hyphens. %1 is the board&apos;s size.</extracomment>
        <translation>%1-reinas</translation>
    </message>
    <message>
        <source>%1-rooks</source>
        <extracomment>A file name, as &quot;%1-queens&quot;.</extracomment>
        <translation>%1-torres</translation>
    </message>
    <message>
        <source>-solution-%1</source>
        <extracomment>A file name&apos;s end, after &quot;8-queens&quot;: %1 is the solution&apos;s number.</extracomment>
        <translation>-solución-%1</translation>
    </message>
    <message>
        <source>The board is on the clipboard as a picture</source>
        <translation>El tablero está en el portapapeles como imagen</translation>
    </message>
    <message>
        <source>Saved the board to %1</source>
        <translation>Tablero guardado en %1</translation>
    </message>
    <message>
        <source>Text size %1</source>
        <extracomment>%1 is a per cent, written as the progress&apos;s (&quot;125%&quot;).</extracomment>
        <translation>Tamaño del texto %1</translation>
    </message>
    <message>
        <source> (image of solution %1, %2)</source>
        <extracomment>After a solution&apos;s pieces: %1 is the number of the solution it is an image of, %2 how (as &quot;turned a quarter right&quot;).</extracomment>
        <translation> (imagen de la solución %1, %2)</translation>
    </message>
    <message>
        <source>image of %1, %2</source>
        <extracomment>The second line of a row of the solutions list, under its pieces, where the pane is narrow: %1 is the number of the solution it is an image of, %2 how (as &quot;turned a quarter right&quot;). As short as the language allows.</extracomment>
        <translation>imagen de %1, %2</translation>
    </message>
    <message>
        <source>turned a quarter right</source>
        <extracomment>How one solution is made of another: the board turned clockwise by a quarter turn.</extracomment>
        <translation>cuarto de giro a la derecha</translation>
    </message>
    <message>
        <source>turned half round</source>
        <extracomment>How one solution is made of another: the board turned by half a turn.</extracomment>
        <translation>media vuelta</translation>
    </message>
    <message>
        <source>turned a quarter left</source>
        <extracomment>How one solution is made of another: the board turned anticlockwise by a quarter turn.</extracomment>
        <translation>cuarto de giro a la izquierda</translation>
    </message>
    <message>
        <source>mirrored left to right</source>
        <extracomment>How one solution is made of another: left and right swapped, as in a mirror beside it.</extracomment>
        <translation>reflejo izquierda-derecha</translation>
    </message>
    <message>
        <source>mirrored top to bottom</source>
        <extracomment>How one solution is made of another: top and bottom swapped.</extracomment>
        <translation>reflejo arriba-abajo</translation>
    </message>
    <message>
        <source>mirrored on %1–%2</source>
        <extracomment>How one solution is made of another: mirrored on the board&apos;s diagonal from corner square %1 to corner square %2 (as &quot;mirrored on 1,1–8,8&quot;), the squares as the list writes pieces.</extracomment>
        <translation>reflejo en %1–%2</translation>
    </message>
    <message>
        <source>-distinct-solutions</source>
        <extracomment>A file name&apos;s end, after &quot;8-queens&quot;: the list of distinct solutions alone.</extracomment>
        <translation>-soluciones-distintas</translation>
    </message>
    <message>
        <source>-solutions</source>
        <translation>-soluciones</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 solution(s) to %2</source>
        <translation>
            <numerusform>Se ha guardado %1 solución en %2</numerusform>
            <numerusform>Se han guardado %1 soluciones en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search complete: %1 queen(s) have no solution.</source>
        <extracomment>Said when a search is complete and found no solution: n queens cannot stand on an n x n board.</extracomment>
        <translation>
            <numerusform>Búsqueda completada: %1 reina no tiene solución.</numerusform>
            <numerusform>Búsqueda completada: %1 reinas no tienen solución.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s) have no solution</source>
        <extracomment>The status bar&apos;s remark once a search is complete and found no solution.</extracomment>
        <translation>
            <numerusform>%1 reina no tiene solución</numerusform>
            <numerusform>%1 reinas no tienen solución</numerusform>
        </translation>
    </message>
    <message>
        <source>Where does the search try next? Click a square, or press Space on it.</source>
        <translation>¿Dónde prueba la búsqueda a continuación? Haga clic en una casilla, o pulse Espacio sobre ella.</translation>
    </message>
    <message>
        <source>the search starts in the first row, at its first column</source>
        <translation>la búsqueda empieza en la primera fila, en su primera columna</translation>
    </message>
    <message>
        <source>after a safe piece, the next row starts at its first column</source>
        <translation>tras una pieza segura, la fila siguiente empieza en su primera columna</translation>
    </message>
    <message>
        <source>after a collision, the search tries the next column of the same row</source>
        <translation>tras una colisión, la búsqueda prueba la columna siguiente de la misma fila</translation>
    </message>
    <message>
        <source>back in a row, the search moves its piece on to the next column</source>
        <translation>de vuelta en una fila, la búsqueda mueve su pieza a la columna siguiente</translation>
    </message>
    <message>
        <source>after a solution, the last row&apos;s piece moves on to the next column</source>
        <translation>tras una solución, la pieza de la última fila pasa a la columna siguiente</translation>
    </message>
    <message>
        <source>with no column left, the search goes back to the row above</source>
        <translation>sin columna libre, la búsqueda vuelve a la fila de arriba</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>Right, %1: %2.</source>
        <extracomment>%1: the square or the row of the step; %2: why it comes there.</extracomment>
        <translation>Correcto, %1: %2.</translation>
    </message>
    <message>
        <source>Not quite: %1, so %2 comes next, not %3.</source>
        <extracomment>%1: why the step comes where it does; %2: its square or row; %3: the one the learner chose.</extracomment>
        <translation>No del todo: %1, así que viene %2, no %3.</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>Step %1 of %2. %3</source>
        <extracomment>Said of a step gone to: its number, the steps made, then the step as a screen reader hears a step of the log (&quot;Collision: 2,1 with 1,1&quot;, &quot;Solution 1&quot;).</extracomment>
        <translation>Paso %1 de %2. %3</translation>
    </message>
    <message>
        <source>Placed %1 · collisions %2 ·
backtracks %3 · solutions %4</source>
        <extracomment>The counts of the steps up to the step the board shows, on two lines under the board (keep the line break, after the second count): the pieces placed safely, the collisions, the backtracks and the solutions. Each line about as long as the English.</extracomment>
        <translation>Colocadas %1 · colisiones %2 ·
vueltas atrás %3 · soluciones %4</translation>
    </message>
    <message>
        <source>At step %1, the last: placed %2 · collisions %3 ·
backtracks %4 · solutions %5</source>
        <extracomment>The counts of the steps as in the text &quot;Placed %1 · collisions %2 ·&quot; (on two lines, the break after the collisions), but those at the run&apos;s last step, %1 (counted from 1), where the step shown is older than the run counts.</extracomment>
        <translation>En el paso %1, el último: colocadas %2 · colisiones %3 ·
vueltas atrás %4 · soluciones %5</translation>
    </message>
    <message>
        <source>The step shown is older than the steps the run keeps counts for: these are the counts at its last step</source>
        <translation>El paso mostrado es más antiguo que los pasos cuyos recuentos guarda la búsqueda: estos son los recuentos de su último paso</translation>
    </message>
    <message numerus="yes">
        <source>row %1: %2 placement(s)</source>
        <extracomment>The pieces placed in a row of the board, counted from 1; the first of a list of rows.</extracomment>
        <translation>
            <numerusform>fila %1: %2 colocación</numerusform>
            <numerusform>fila %1: %2 colocaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>The pieces placed in a row after the first row of a list: &quot;row 2: 42&quot;.</extracomment>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>Placements in each row</source>
        <translation>Colocaciones en cada fila</translation>
    </message>
    <message>
        <source>Pieces placed in each row, the width of the search tree at each depth:</source>
        <extracomment>Before the list of the rows and the pieces placed in each, in a tooltip.</extracomment>
        <translation>Piezas colocadas en cada fila, el ancho del árbol de búsqueda en cada profundidad:</translation>
    </message>
    <message>
        <source>Row %1 has no column left. Which row does the search go back to? Click a square of that row, press Space on one, or type its number.</source>
        <translation>A la fila %1 no le queda columna. ¿A qué fila vuelve la búsqueda? Haga clic en una casilla de esa fila, pulse Espacio sobre una, o escriba su número.</translation>
    </message>
    <message>
        <source>Search complete: no solution completes the pieces set.</source>
        <extracomment>Said when a search from pieces set by hand is complete and found no solution.</extracomment>
        <translation>Búsqueda completada: ninguna solución completa las piezas colocadas.</translation>
    </message>
    <message>
        <source>No solution completes the pieces set</source>
        <extracomment>The status bar&apos;s remark once a search from pieces set by hand is complete and found no solution.</extracomment>
        <translation>Ninguna solución completa las piezas colocadas</translation>
    </message>
    <message>
        <source>Pieces set by hand: %1. The search fills the other rows.</source>
        <extracomment>The first line of the log of a search from pieces set by hand; %1: their squares, &quot;1,2 3,4&quot;.</extracomment>
        <translation>Piezas colocadas a mano: %1. La búsqueda llena las demás filas.</translation>
    </message>
    <message>
        <source>Row %1 holds a piece set by hand</source>
        <translation>La fila %1 tiene una pieza colocada a mano</translation>
    </message>
    <message>
        <source>Rows %1 to %2 hold pieces set by hand</source>
        <translation>Las filas %1 a %2 tienen piezas colocadas a mano</translation>
    </message>
    <message>
        <source>%1: the search starts at row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 1 holds a piece set by hand&quot;, %2 the row where the search starts.</extracomment>
        <translation>%1: la búsqueda empieza en la fila %2.</translation>
    </message>
    <message>
        <source>%1: the search goes on to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 2 holds a piece set by hand&quot;, %2 the next row the search fills.</extracomment>
        <translation>%1: la búsqueda sigue en la fila %2.</translation>
    </message>
    <message>
        <source>%1: every row holds a piece.</source>
        <extracomment>A line of the log, before a solution: %1 &quot;Row 8 holds a piece set by hand&quot;.</extracomment>
        <translation>%1: cada fila tiene su pieza.</translation>
    </message>
    <message>
        <source>%1: the search goes back past it to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Row 2 holds a piece set by hand&quot;, %2 the row the search goes back to.</extracomment>
        <translation>%1: la búsqueda la pasa de largo y vuelve a la fila %2.</translation>
    </message>
    <message>
        <source>%1: the search goes back past them to row %2.</source>
        <extracomment>A line of the log: %1 &quot;Rows 2 to 3 hold pieces set by hand&quot;, %2 the row the search goes back to.</extracomment>
        <translation>%1: la búsqueda las pasa de largo y vuelve a la fila %2.</translation>
    </message>
    <message>
        <source>the rows set by hand keep their pieces, so the next row the search fills starts at its first column</source>
        <translation>las filas con piezas colocadas a mano las conservan, así que la siguiente fila que llena la búsqueda empieza en su primera columna</translation>
    </message>
    <message>
        <source>with no column left, the search goes back past the rows set by hand to the row above that it fills</source>
        <translation>sin columnas restantes, la búsqueda vuelve atrás pasando las filas con piezas colocadas a mano hasta la fila de arriba que llena</translation>
    </message>
</context>
<context>
    <name>TAttackLegend</name>
    <message>
        <source>Hatched: a piece attacks the square</source>
        <translation>Rayada: una pieza ataca la casilla</translation>
    </message>
    <message>
        <source>Cross-hatched: on a line of the attacking piece</source>
        <translation>Rayada en cruz: en una línea de la pieza atacante</translation>
    </message>
</context>
<context>
    <name>TBoardArea</name>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>Drag to make the search map taller or lower; double-click for its first height</source>
        <translation>Cambia la altura del mapa de la búsqueda al arrastrarla; un doble clic restablece la altura inicial</translation>
    </message>
    <message>
        <source>Search map&apos;s height</source>
        <translation>Altura del mapa de la búsqueda</translation>
    </message>
    <message>
        <source>On the map, Ctrl+Up and Ctrl+Down make it taller or lower</source>
        <translation>En el mapa, Ctrl+Arriba y Ctrl+Abajo lo hacen más alto o más bajo</translation>
    </message>
</context>
<context>
    <name>TBoardPictureActions</name>
    <message>
        <source>&amp;Copy Board as Picture</source>
        <translation>&amp;Copiar tablero como imagen</translation>
    </message>
    <message>
        <source>Save &amp;Board As...</source>
        <translation>&amp;Guardar tablero como...</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Board As</source>
        <translation>Guardar tablero como</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source> pixels</source>
        <comment>the width of the board&apos;s picture</comment>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Ancho de la imagen</translation>
    </message>
    <message>
        <source>Picture wi&amp;dth:</source>
        <translation>A&amp;ncho de la imagen:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Set Up by Hand</source>
        <translation>Colocar a mano</translation>
    </message>
    <message>
        <source>Can This Be Completed?</source>
        <translation>¿Se puede completar el tablero?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Play searches the rows left, the pieces set kept where they stand.</source>
        <translation>Reproducir busca en las filas restantes; las piezas colocadas se quedan donde están.</translation>
    </message>
    <message>
        <source>No solution as set: %1</source>
        <extracomment>Said when Play is asked for with pieces set by hand that attack each other; %1 names them.</extracomment>
        <translation>No hay solución tal como están: %1</translation>
    </message>
    <message>
        <source>Set up by hand: click a square, or press Space on the square under the cursor, to set a piece there or lift it, a piece a row. Then ask Can This Be Completed? (F3), a Hint (Shift+F3), or Play (F5).</source>
        <translation>Colocar a mano: para colocar una pieza o quitarla, hay que hacer clic en una casilla o pulsar Espacio en la casilla bajo el cursor, una pieza por fila. Después se puede preguntar ¿Se puede completar el tablero? (F3), pedir una pista (Mayús+F3) o Reproducir (F5).</translation>
    </message>
    <message>
        <source>Set up by hand: off</source>
        <translation>Colocar a mano: desactivado</translation>
    </message>
    <message>
        <source>Queen lifted from %1.</source>
        <translation>Reina quitada de %1.</translation>
    </message>
    <message>
        <source>Rook lifted from %1.</source>
        <translation>Torre quitada de %1.</translation>
    </message>
    <message>
        <source>Queen moved from %1 to %2.</source>
        <translation>Reina movida de %1 a %2.</translation>
    </message>
    <message>
        <source>Rook moved from %1 to %2.</source>
        <translation>Torre movida de %1 a %2.</translation>
    </message>
    <message>
        <source>Queen set at %1.</source>
        <translation>Reina colocada en %1.</translation>
    </message>
    <message>
        <source>Rook set at %1.</source>
        <translation>Torre colocada en %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>squares</comment>
        <extracomment>Two squares whose pieces attack each other: &quot;2,3 and 1,2&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Attacking each other: %1.</source>
        <extracomment>The pairs of pieces set by hand that attack each other, &quot;2,3 and 1,2; 4,1 and 1,1&quot;.</extracomment>
        <translation>Se atacan entre sí: %1.</translation>
    </message>
    <message numerus="yes">
        <source>row(s) %1 have no free square left</source>
        <extracomment>A row of the board (or rows: &quot;3 and 5&quot;) in which the pieces set attack every square.</extracomment>
        <translation>
            <numerusform>la fila %1 no tiene ninguna casilla libre</numerusform>
            <numerusform>las filas %1 no tienen ninguna casilla libre</numerusform>
        </translation>
    </message>
    <message>
        <source>No: the pieces set attack each other. %1</source>
        <extracomment>The answer to Can This Be Completed? for pieces set that attack each other.</extracomment>
        <translation>No: las piezas colocadas se atacan entre sí. %1</translation>
    </message>
    <message>
        <source>No: %1.</source>
        <extracomment>The answer to Can This Be Completed?; %1: &quot;row 3 has no free square left&quot;.</extracomment>
        <translation>No: %1.</translation>
    </message>
    <message>
        <source>Searching for the solutions that complete the board...</source>
        <translation>Buscando las soluciones que completan el tablero...</translation>
    </message>
    <message>
        <source>No hint: every row holds a piece.</source>
        <translation>No hay pista: cada fila tiene una pieza.</translation>
    </message>
    <message>
        <source>No hint: the pieces set attack each other. %1</source>
        <translation>No hay pista: las piezas colocadas se atacan entre sí. %1</translation>
    </message>
    <message>
        <source>No square of row %1 leads to a solution: %2.</source>
        <extracomment>%1: a row counted from 1; %2: &quot;row 5 has no free square left&quot;.</extracomment>
        <translation>Ninguna casilla de la fila %1 lleva a una solución: %2.</translation>
    </message>
    <message>
        <source>Looking for a square of row %1 that leads to a solution...</source>
        <translation>Buscando una casilla de la fila %1 que lleve a una solución...</translation>
    </message>
    <message>
        <source>Hint: a queen at %1 leads to a solution.</source>
        <translation>Pista: una reina en %1 lleva a una solución.</translation>
    </message>
    <message>
        <source>Hint: a rook at %1 leads to a solution.</source>
        <translation>Pista: una torre en %1 lleva a una solución.</translation>
    </message>
    <message>
        <source>No hint: no square of row %1 leads to a solution; every way on fails.</source>
        <extracomment>%1: a row counted from 1.</extracomment>
        <translation>No hay pista: ninguna casilla de la fila %1 lleva a una solución; todo camino fracasa.</translation>
    </message>
    <message>
        <source>No hint yet: the search was stopped before it found a solution.</source>
        <translation>Aún no hay pista: la búsqueda se detuvo antes de encontrar una solución.</translation>
    </message>
    <message>
        <source>Yes: the pieces set are a solution.</source>
        <translation>Sí: las piezas colocadas son una solución.</translation>
    </message>
    <message>
        <source>Yes: one solution completes the board: %1.</source>
        <extracomment>%1: the pieces that complete the board, &quot;2,4 3,1 4,3&quot;.</extracomment>
        <translation>Sí: una solución completa el tablero: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Yes: %1 solutions complete the board, listed under Solutions.</source>
        <extracomment>The answer to Can This Be Completed?, the solutions listed under the Solutions tab.</extracomment>
        <translation>
            <numerusform>Sí: %1 solución completa el tablero, en la lista de Soluciones.</numerusform>
            <numerusform>Sí: %1 soluciones completan el tablero, en la lista de Soluciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>No: every way on fails; the search tried each square of the rows left, and no solution completes the board.</source>
        <extracomment>The answer to Can This Be Completed? where the search found no solution.</extracomment>
        <translation>No: todo camino fracasa; la búsqueda probó cada casilla de las filas restantes y ninguna solución completa el tablero.</translation>
    </message>
    <message numerus="yes">
        <source>Yes: at least %1 solution(s) complete the board; the search was stopped before it was done.</source>
        <translation>
            <numerusform>Sí: al menos %1 solución completa el tablero; la búsqueda se detuvo antes de terminar.</numerusform>
            <numerusform>Sí: al menos %1 soluciones completan el tablero; la búsqueda se detuvo antes de terminar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not known yet: the search was stopped before it found a solution.</source>
        <translation>Aún no se sabe: la búsqueda se detuvo antes de encontrar una solución.</translation>
    </message>
    <message>
        <source>The pieces set are queens.</source>
        <translation>Las piezas colocadas son reinas.</translation>
    </message>
    <message>
        <source>The pieces set are rooks.</source>
        <translation>Las piezas colocadas son torres.</translation>
    </message>
</context>
<context>
    <name>TCountAll</name>
    <message>
        <source>Count All Solutions...</source>
        <translation>Contar todas las soluciones...</translation>
    </message>
    <message>
        <source>Count All Solutions</source>
        <translation>Contar todas las soluciones</translation>
    </message>
    <message>
        <source>Board &amp;size:</source>
        <translation>&amp;Tamaño del tablero:</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Reinas</translation>
    </message>
    <message>
        <source>Rooks</source>
        <translation>Torres</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Piezas:</translation>
    </message>
    <message>
        <source>Progress of the count</source>
        <translation>Progreso del recuento</translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation>&amp;Contar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Counts every solution of the board, and the distinct ones, on all %1 cores.</source>
        <translation>Cuenta todas las soluciones del tablero, y las distintas, en los %1 núcleos.</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 hecho</translation>
    </message>
    <message>
        <source>Stopped at %1, before the count was done.</source>
        <extracomment>%1: how much of the count was done, &quot;37%&quot;.</extracomment>
        <translation>Detenido en el %1, antes de terminar el recuento.</translation>
    </message>
    <message>
        <source>Counting the solutions of %1...</source>
        <extracomment>%1: the board counted, &quot;18 queens&quot;.</extracomment>
        <translation>Contando las soluciones de %1...</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 solution(s), %3 distinct, counted in %4.</source>
        <extracomment>The answer of Count All: %1 the board, &quot;18 queens&quot;; %2 its solutions; %3 the distinct ones among them; %4 how long the count took, &quot;4.1 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2 solución, %3 distinta, contada en %4.</numerusform>
            <numerusform>%1: %2 soluciones, %3 distintas, contadas en %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 queen(s)</source>
        <translation>
            <numerusform>%1 reina</numerusform>
            <numerusform>%1 reinas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 rook(s)</source>
        <translation>
            <numerusform>%1 torre</numerusform>
            <numerusform>%1 torres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>A duration under ten seconds, to a tenth: &quot;4.1 seconds&quot;.</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Count All Solutions (%1) counts %2 in about %3.</source>
        <extracomment>%1: the key of Count All Solutions; %2: the board, &quot;20 queens&quot;; %3: how long Count All would take, &quot;4 minutes&quot;.</extracomment>
        <translation>Contar todas las soluciones (%1) cuenta %2 en unos %3.</translation>
    </message>
    <message>
        <source>Count All Solutions (%1) works out the solutions of %2 at once.</source>
        <translation>Contar todas las soluciones (%1) calcula al instante las soluciones de %2.</translation>
    </message>
    <message>
        <source>less than a tenth of a second</source>
        <translation>menos de una décima de segundo</translation>
    </message>
</context>
<context>
    <name>TCountsDisplay</name>
    <message>
        <source>Distinct solutions only</source>
        <translation>Solo soluciones distintas</translation>
    </message>
    <message>
        <source>Only the distinct solutions: the first of each set of solutions that are rotations or reflections of one another, with their numbers as found</source>
        <translation>Solo las soluciones distintas: la primera de cada grupo de soluciones que son rotaciones o reflexiones unas de otras, con sus números tal como se encontraron</translation>
    </message>
</context>
<context>
    <name>THandbook</name>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Acerca de Tarnwick</translation>
    </message>
    <message>
        <source>handbook_en.html</source>
        <extracomment>The handbook&apos;s file in this language: handbook_de.html for German.</extracomment>
        <translation>handbook_es.html</translation>
    </message>
    <message>
        <source>Watch a backtracking search place queens or rooks on a chessboard.</source>
        <translation>Ver cómo una búsqueda con vuelta atrás coloca reinas o torres en un tablero de ajedrez.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Compilado con Qt %1.</translation>
    </message>
</context>
<context>
    <name>TLogView</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The selection is %1 of text, more than can be copied with the memory left (%2). Select fewer lines, or save the log to a file with Save Log As... (Ctrl+S).</source>
        <translation>La selección ocupa %1 de texto, más de lo que se puede copiar con la memoria disponible (%2). Hay que seleccionar menos líneas o guardar el registro en un archivo con la orden Guardar registro como... (Ctrl+S).</translation>
    </message>
    <message>
        <source>Save Log As</source>
        <translation>Guardar registro como</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <translation>No se ha podido guardar el registro en %1: %2</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>Guardando el registro en %1...</translation>
    </message>
    <message>
        <source>Saving the log to %1 was cancelled; no file was written.</source>
        <translation>Se ha cancelado el guardado del registro en %1; no se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>The log was cleared while it was being saved to %1; no file was written.</source>
        <translation>El registro se ha vaciado mientras se guardaba en %1; no se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Save Log &amp;As...</source>
        <translation>&amp;Guardar registro como...</translation>
    </message>
    <message>
        <source>No lines</source>
        <translation>Sin líneas</translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s); the cursor is on line %2</source>
        <translation>
            <numerusform>%1 línea; el cursor está en la línea %2</numerusform>
            <numerusform>%1 líneas; el cursor está en la línea %2</numerusform>
        </translation>
    </message>
    <message>
        <source>tarnwick-log</source>
        <extracomment>The name offered for a saved log, without its ending; lower case, no spaces.</extracomment>
        <translation>registro-tarnwick</translation>
    </message>
</context>
<context>
    <name>TPanelStatusBar</name>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Solutions found</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>How much of the search is done</source>
        <translation>Parte de la búsqueda ya realizada</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The board shows the step of the current line of the log. Play goes on with the search.</source>
        <translation>El tablero muestra el paso de la línea actual del registro. Con Reproducir se reanuda la búsqueda.</translation>
    </message>
    <message>
        <source>Play goes on with the search.</source>
        <translation>Con Reproducir se reanuda la búsqueda.</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>TPredictionView</name>
    <message>
        <source>Predict the Next Step</source>
        <translation>Predecir el paso siguiente</translation>
    </message>
    <message>
        <source>Press Play: before each step the search asks where it goes.</source>
        <translation>Pulse Reproducir: antes de cada paso la búsqueda pregunta adónde va.</translation>
    </message>
    <message>
        <source>Predicting the next step: on</source>
        <translation>Predicción del paso siguiente: activada</translation>
    </message>
    <message>
        <source>Predicting the next step: off</source>
        <translation>Predicción del paso siguiente: desactivada</translation>
    </message>
</context>
<context>
    <name>TRunButtonAccessible</name>
    <message>
        <source>Pressed</source>
        <translation>Pulsado</translation>
    </message>
    <message>
        <source>Pressed; %1</source>
        <translation>Pulsado; %1</translation>
    </message>
</context>
<context>
    <name>TRunControls</name>
    <message>
        <source>Delay between steps: %1</source>
        <translation>Espera entre pasos: %1</translation>
    </message>
    <message>
        <source>Play a run to step through it</source>
        <translation>Para recorrer los pasos, hay que iniciar una búsqueda</translation>
    </message>
    <message>
        <source>Pause the run to step through it</source>
        <translation>Para recorrer los pasos, hay que pausar la búsqueda</translation>
    </message>
    <message>
        <source>This is the first step of the run</source>
        <translation>Este es el primer paso de la búsqueda</translation>
    </message>
    <message>
        <source>This is the last step of the run</source>
        <translation>Este es el último paso de la búsqueda</translation>
    </message>
</context>
<context>
    <name>TSearchCodePane</name>
    <message>
        <source>Show Search Code</source>
        <translation>Mostrar el código de la búsqueda</translation>
    </message>
    <message>
        <source>Show Attacked Squares</source>
        <translation>Mostrar casillas atacadas</translation>
    </message>
</context>
<context>
    <name>TSearchCodeView</name>
    <message>
        <source>Search code</source>
        <translation>Código de la búsqueda</translation>
    </message>
    <message>
        <source>Call stack</source>
        <translation>Pila de llamadas</translation>
    </message>
    <message>
        <source>search(row):</source>
        <translation>buscar(fila):</translation>
    </message>
    <message>
        <source>  for each column of the row, left to right:</source>
        <translation>  para cada columna de la fila, de izquierda a derecha:</translation>
    </message>
    <message>
        <source>    place a queen on the square</source>
        <translation>    colocar una reina en la casilla</translation>
    </message>
    <message>
        <source>    place a rook on the square</source>
        <translation>    colocar una torre en la casilla</translation>
    </message>
    <message>
        <source>  no column left: back to the row above</source>
        <translation>  no queda columna: volver a la fila de arriba</translation>
    </message>
    <message>
        <source>(a queen attacks along its column and both diagonals)</source>
        <translation>(una reina ataca a lo largo de su columna y de sus dos diagonales)</translation>
    </message>
    <message>
        <source>(a rook attacks along its column)</source>
        <translation>(una torre ataca a lo largo de su columna)</translation>
    </message>
    <message>
        <source>row %1: column %2</source>
        <translation>fila %1: columna %2</translation>
    </message>
    <message>
        <source>row %1: trying column %2</source>
        <translation>fila %1: probando la columna %2</translation>
    </message>
    <message>
        <source>Current line: %1</source>
        <translation>Línea actual: %1</translation>
    </message>
    <message>
        <source>Current call: %1</source>
        <translation>Llamada actual: %1</translation>
    </message>
    <message>
        <source>    if a piece above attacks it: lift it, try the next column</source>
        <translation>    si una pieza de arriba la ataca: quitarla, probar la columna siguiente</translation>
    </message>
    <message>
        <source>    if this is the last row: every row holds a piece, a solution</source>
        <translation>    si es la última fila: cada fila tiene su pieza, una solución</translation>
    </message>
    <message>
        <source>    else: search(row + 1)</source>
        <translation>    si no: buscar(fila + 1)</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>  if the row holds a piece set by hand: search(row + 1), and the row is done</source>
        <translation>  si la fila tiene una pieza colocada a mano: buscar(fila + 1), y la fila está hecha</translation>
    </message>
    <message>
        <source>    if a piece above, or one set below, attacks it: lift it, try the next column</source>
        <translation>    si una pieza de arriba, o una colocada debajo, la ataca: quitarla, probar la columna siguiente</translation>
    </message>
    <message>
        <source>    if no row below is left to fill: every row holds a piece, a solution</source>
        <translation>    si no queda ninguna fila por llenar debajo: cada fila tiene su pieza, una solución</translation>
    </message>
    <message>
        <source>row %1: column %2, set by hand</source>
        <translation>fila %1: columna %2, colocada a mano</translation>
    </message>
</context>
<context>
    <name>TSearchMapView</name>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>colocada</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>attacked (cut off)</source>
        <translation>atacada (rama podada)</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>solution</source>
        <translation>solución</translation>
    </message>
    <message>
        <source>bronze</source>
        <translation>bronce</translation>
    </message>
    <message>
        <source>image of an earlier solution</source>
        <translation>imagen de una solución anterior</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a colour and its meaning</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Map colours: %1</source>
        <translation>Colores del mapa: %1</translation>
    </message>
    <message>
        <source>The whole search, a band for each row of the board:
blue where pieces were placed, red where they were attacked,
gold for solutions, bronze for images of solutions found before.</source>
        <translation>Toda la búsqueda, una franja por cada fila del tablero:
azul donde se colocaron piezas, rojo donde fueron atacadas,
dorado para las soluciones, bronce para imágenes de soluciones anteriores.</translation>
    </message>
    <message>
        <source>The map starts with the next search</source>
        <translation>El mapa empieza con la próxima búsqueda</translation>
    </message>
    <message>
        <source>Too many steps under it to count here</source>
        <translation>Demasiados pasos por debajo para contarlos aquí</translation>
    </message>
    <message>
        <source>Cut off: attacked by a piece above</source>
        <translation>Rama podada: la pieza está atacada por otra de más arriba</translation>
    </message>
    <message numerus="yes">
        <source>%1 solution(s)</source>
        <translation>
            <numerusform>%1 solución</numerusform>
            <numerusform>%1 soluciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 step(s)</source>
        <translation>
            <numerusform>%1 paso</numerusform>
            <numerusform>%1 pasos</numerusform>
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
        <translation>%1 hasta ahora</translation>
    </message>
    <message>
        <source>Pause to point at a branch.</source>
        <translation>Con la búsqueda en pausa se puede señalar una rama.</translation>
    </message>
    <message>
        <source>Cut off: attacked by row %1, column %2</source>
        <translation>Rama podada: atacada por la fila %1, columna %2</translation>
    </message>
</context>
<context>
    <name>TSearchRun</name>
    <message>
        <source>Paused...</source>
        <translation>En pausa...</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>The settings cannot be kept: %1 cannot be written.</source>
        <translation>No se pueden guardar los ajustes: no se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>TSolutionListView</name>
    <message>
        <source>Save List As</source>
        <translation>Guardar lista como</translation>
    </message>
    <message>
        <source>The list was made anew while it was being saved to %1; no file was written.</source>
        <translation>La lista se ha rehecho mientras se guardaba en %1; no se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>The list could not be saved to %1: %2</source>
        <translation>No se ha podido guardar la lista en %1: %2</translation>
    </message>
    <message>
        <source>Saving the list to %1...</source>
        <translation>Guardando la lista en %1...</translation>
    </message>
    <message>
        <source>Saving the list to %1 was cancelled; no file was written.</source>
        <translation>Se ha cancelado el guardado de la lista en %1; no se ha escrito ningún archivo.</translation>
    </message>
    <message>
        <source>Save List &amp;As...</source>
        <translation>Guardar lista &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Distinct Solutions Only</source>
        <translation>Solo soluciones &amp;distintas</translation>
    </message>
</context>
<context>
    <name>TSplitterHandle</name>
    <message>
        <source>Show or hide the board</source>
        <translation>Muestra u oculta el tablero</translation>
    </message>
</context>
<context>
    <name>TStepJumps</name>
    <message>
        <source>Go to Step</source>
        <translation>Ir al paso</translation>
    </message>
    <message>
        <source>&amp;Step, from 1 to %1:</source>
        <translation>&amp;Paso, de 1 a %1:</translation>
    </message>
    <message>
        <source>There is no step %1: type a number from 1 to %2.</source>
        <extracomment>%1 is the number typed, %2 the steps the run has made.</extracomment>
        <translation>No hay ningún paso %1: hay que escribir un número de 1 a %2.</translation>
    </message>
    <message>
        <source>Type a step number from 1 to %1.</source>
        <translation>Hay que escribir un número de paso de 1 a %1.</translation>
    </message>
    <message>
        <source>&amp;Go to Step...</source>
        <translation>&amp;Ir al paso...</translation>
    </message>
    <message>
        <source>Previous Solution</source>
        <translation>Solución anterior</translation>
    </message>
    <message>
        <source>Next Solution</source>
        <translation>Solución siguiente</translation>
    </message>
    <message>
        <source>Previous Backtrack</source>
        <translation>Vuelta atrás anterior</translation>
    </message>
    <message>
        <source>Next Backtrack</source>
        <translation>Vuelta atrás siguiente</translation>
    </message>
    <message>
        <source>Pause the run to go to a step</source>
        <translation>Para ir a un paso, hay que pausar la búsqueda</translation>
    </message>
    <message>
        <source>There is no solution before this step</source>
        <translation>No hay ninguna solución antes de este paso</translation>
    </message>
    <message>
        <source>There is no backtrack before this step</source>
        <translation>No hay ninguna vuelta atrás antes de este paso</translation>
    </message>
    <message>
        <source>There is no solution after this step</source>
        <translation>No hay ninguna solución después de este paso</translation>
    </message>
    <message>
        <source>There is no backtrack after this step</source>
        <translation>No hay ninguna vuelta atrás después de este paso</translation>
    </message>
</context>
<context>
    <name>TTilePictures</name>
    <message>
        <source>The picture %1 is missing.</source>
        <translation>Falta la imagen %1.</translation>
    </message>
</context>
<context>
    <name>TVisualBoard</name>
    <message>
        <source>%1 rows and %2 columns; the arrow keys, Home and End move over the squares</source>
        <translation>%1 filas y %2 columnas; las teclas de flecha, Inicio y Fin recorren las casillas</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 being lifted</source>
        <comment>a piece</comment>
        <translation>%1 que se retira</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a square</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, attacked by row %2, column %3</source>
        <translation>%1, atacada por la fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, attacker</source>
        <comment>a piece</comment>
        <translation>%1, atacante</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A square of the board and what is on it: &quot;Row 2, column 3: queen&quot;.</extracomment>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>squares</comment>
        <extracomment>Two or more squares of pieces that attack an empty square: &quot;2,3 and 5,6&quot;, &quot;2,3 and 5,6 and 1,4&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>empty, attacked by %1</source>
        <comment>a square</comment>
        <extracomment>%1: the squares of the pieces that attack the empty square, &quot;2,3&quot; or &quot;2,3 and 5,6&quot;.</extracomment>
        <translation>vacía, atacada por %1</translation>
    </message>
    <message>
        <source>%1, moves next</source>
        <comment>a piece</comment>
        <extracomment>The piece that the search moves on next, to the next column of its row, at a backtrack.</extracomment>
        <translation>%1, se mueve a continuación</translation>
    </message>
    <message>
        <source>empty, hint: a piece here leads to a solution</source>
        <comment>a square</comment>
        <extracomment>An empty square that a hint marks.</extracomment>
        <translation>vacía, pista: una pieza aquí lleva a una solución</translation>
    </message>
    <message>
        <source>%1, set by hand</source>
        <comment>a piece</comment>
        <extracomment>A piece that was set by hand before the search, which keeps it where it stands.</extracomment>
        <translation>%1, colocada a mano</translation>
    </message>
</context>
<context>
    <name>TZoomedLayout</name>
    <message>
        <source>Larger Text</source>
        <translation>Aumentar el texto</translation>
    </message>
    <message>
        <source>Smaller Text</source>
        <translation>Reducir el texto</translation>
    </message>
    <message>
        <source>Normal Text Size</source>
        <translation>Restablecer el tamaño del texto</translation>
    </message>
</context>
<context>
    <name>TextViews</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop animation</source>
        <translation>Detiene la búsqueda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause animation</source>
        <translation>Pausa la búsqueda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Start/continue animation</source>
        <translation>Inicia o reanuda la búsqueda</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Retroceder un paso</translation>
    </message>
    <message>
        <source>Show the step before</source>
        <translation>Muestra el paso anterior</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanzar un paso</translation>
    </message>
    <message>
        <source>Show the next step</source>
        <translation>Muestra el paso siguiente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Set board size, 1 to 20</source>
        <translation>Fija el tamaño del tablero, de 1 a 20</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>How long each drawn step stays on the board</source>
        <translation>Fija cuánto tiempo permanece en el tablero cada paso dibujado</translation>
    </message>
    <message>
        <source>Show &amp;text messages</source>
        <translation>Mostrar &amp;mensajes de texto</translation>
    </message>
    <message>
        <source>Display algorithm progress in window below</source>
        <translation>Muestra el avance del algoritmo en el panel de abajo</translation>
    </message>
    <message>
        <source>&amp;Pause after a solution is found</source>
        <translation>&amp;Pausar tras cada solución</translation>
    </message>
    <message>
        <source>Pauses the animation between solutions</source>
        <translation>Pausa la búsqueda cada vez que encuentra una solución</translation>
    </message>
    <message>
        <source>&amp;Animate placements</source>
        <translation>&amp;Animar colocaciones</translation>
    </message>
    <message>
        <source>Shows the algorithm&apos;s progress visually at each step</source>
        <translation>Muestra gráficamente el avance del algoritmo en cada paso</translation>
    </message>
    <message>
        <source>Size &amp;window to board</source>
        <translation>Ajustar &amp;ventana al tablero</translation>
    </message>
    <message>
        <source>Make the program&apos;s window conform to the size of the board</source>
        <translation>Ajusta la ventana del programa al tamaño del tablero</translation>
    </message>
    <message>
        <source>&amp;Single step (manual mode)</source>
        <translation>&amp;Ir paso a paso (modo manual)</translation>
    </message>
    <message>
        <source>Pauses the animation after each step in the algorithm</source>
        <translation>Pausa la búsqueda tras cada paso del algoritmo</translation>
    </message>
    <message>
        <source>&amp;Queens</source>
        <translation>R&amp;einas</translation>
    </message>
    <message>
        <source>&amp;Rooks</source>
        <translation>&amp;Torres</translation>
    </message>
    <message>
        <source>Show search &amp;map</source>
        <translation>Mostrar mapa de la &amp;búsqueda</translation>
    </message>
    <message>
        <source>Draws the whole search tree under the board, one band a row</source>
        <translation>Dibuja todo el árbol de búsqueda bajo el tablero, una franja por fila</translation>
    </message>
    <message>
        <source>Log and solutions</source>
        <translation>Registro y soluciones</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>The steps of the search, a line each, while Show text messages is on</source>
        <translation>Los pasos de la búsqueda, uno por línea, mientras la opción Mostrar mensajes de texto está activada</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>S&amp;olutions</source>
        <translation>&amp;Soluciones</translation>
    </message>
    <message>
        <source>Every solution of the run, as it is found</source>
        <translation>Todas las soluciones de la búsqueda, a medida que se encuentran</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Enter or a double click shows a solution on the board while the run is paused or stopped</source>
        <translation>Intro o un doble clic muestra una solución en el tablero mientras la búsqueda está en pausa o detenida</translation>
    </message>
    <message>
        <source>Search map</source>
        <translation>Mapa de la búsqueda</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Handbook</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Acerca de Tarnwick</translation>
    </message>
    <message>
        <source>Search Code</source>
        <translation>Código de la búsqueda</translation>
    </message>
    <message>
        <source>Shades the squares that the pieces on the board attack</source>
        <translation>Sombrea las casillas que atacan las piezas del tablero</translation>
    </message>
    <message>
        <source>Show attac&amp;ked squares</source>
        <translation>Mostrar casillas ataca&amp;das</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows step by step how a backtracking search places N queens or N rooks on a board.</source>
        <translation>Muestra paso a paso cómo una búsqueda con vuelta atrás coloca N reinas o N torres en un tablero.</translation>
    </message>
    <message>
        <source>Start as on the first day: forget the board size, piece kind, options, speed and window place kept from the last time.</source>
        <translation>Empezar como el primer día: olvidar el tamaño del tablero, el tipo de pieza, las opciones, la velocidad y la posición de la ventana guardados de la última vez.</translation>
    </message>
    <message>
        <source>Try &apos;tarnwick --help&apos; for the options.</source>
        <translation>Las opciones: «tarnwick --help».</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set).</source>
        <translation>no hay pantalla en la que abrir la ventana (DISPLAY no está definido).</translation>
    </message>
    <message>
        <source>Count the solutions of N queens, N from 1 to 20, and the distinct ones, print them in a line and end, with no window.</source>
        <translation>Cuenta las soluciones de N reinas, N de 1 a 20, y las distintas, las escribe en una línea y termina, sin ventana.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --count: count those of N rooks.</source>
        <translation>Con --count: cuenta las de N torres.</translation>
    </message>
    <message>
        <source>With --count: search on K threads at once, by default as many as the processor runs.</source>
        <translation>Con --count: busca en K hilos a la vez, por omisión tantos como ejecuta el procesador.</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>the board size for --count is a whole number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>el tamaño del tablero para --count es un número entero de %1 a %2, no «%3».</translation>
    </message>
    <message>
        <source>the threads for --threads are a whole number from 1 up, not &apos;%1&apos;.</source>
        <translation>los hilos para --threads son un número entero desde 1, no «%1».</translation>
    </message>
    <message>
        <source>--rooks and --threads go with --count.</source>
        <translation>--rooks y --threads van con --count.</translation>
    </message>
</context>
</TS>
