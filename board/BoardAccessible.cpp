/*
 * Presents the board widget to Qt's accessibility layer as a table whose children are the
 * interfaces of its tiles. The factory at the end picks the interface for an object, and the table
 * and its squares reach each other through QAccessible::queryAccessibleInterface, which consults
 * that factory once it is installed. Size, cursor and tile positions are asked of the board at
 * each call, so no copy can go stale. Children are numbered row by row, and both classes must keep
 * to that order.
 */
#include "BoardAccessible.h"

#include "VisualBoard.h"

#include <QCoreApplication>

TBoardAccessible::TBoardAccessible(TVisualBoard* board) : QAccessibleWidget(board, QAccessible::Table)
{
}

TVisualBoard* TBoardAccessible::Board() const
{
    return static_cast<TVisualBoard*>(widget());
}

void* TBoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table interface is a second base class, so `this` must be converted to it before it
    // becomes a void pointer; otherwise the caller could use the wrong subobject.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TBoardAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface* TBoardAccessible::child(int index) const
{
    // Guards the division below too: without columns childCount() is 0, so each index is turned
    // away here.
    if (index < 0 || index >= childCount())
        return nullptr;
    // With 8 columns, child 19 is row 2, column 3.
    return cellAt(index / columnCount(), index % columnCount());
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? Board()->IndexOf(qobject_cast<const TTile*>(child->object())) : -1;
}

QAccessibleInterface* TBoardAccessible::focusChild() const
{
    if (!Board()->hasFocus() || childCount() == 0)
        return nullptr;
    return cellAt(Board()->CursorRow(), Board()->CursorColumn());
}

QString TBoardAccessible::text(QAccessible::Text t) const
{
    // A board without rows falls through to the base class's description instead of announcing a
    // size of zero.
    if (t == QAccessible::Description && rowCount() > 0) {
        return QCoreApplication::translate("TVisualBoard",
                                           "%1 rows and %2 columns; the arrow keys, Home and End move over the squares")
                .arg(rowCount())
                .arg(columnCount());
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return QAccessible::queryAccessibleInterface(Board()->Tile(row, column));
}

int TBoardAccessible::columnCount() const
{
    return Board()->ColCount();
}

int TBoardAccessible::rowCount() const
{
    return Board()->RowCount();
}

QString TBoardAccessible::columnDescription(int column) const
{
    // Columns count from 0 in the interface but from 1 in what the user hears.
    return QCoreApplication::translate("TVisualBoard", "Column %1").arg(column + 1);
}

QString TBoardAccessible::rowDescription(int row) const
{
    return QCoreApplication::translate("TVisualBoard", "Row %1").arg(row + 1);
}

// A square is a list item rather than a table cell, so that a screen reader, which reads a whole
// row of a table at each move to another row, reads the one square the cursor moves to.
TSquareAccessible::TSquareAccessible(TTile* tile) : QAccessibleWidget(tile, QAccessible::ListItem)
{
}

TVisualBoard* TSquareAccessible::Board() const
{
    // The cast relies on the factory, which makes this interface only for a tile whose parent is a
    // board.
    return static_cast<TVisualBoard*>(widget()->parentWidget());
}

int TSquareAccessible::Index() const
{
    return Board()->IndexOf(static_cast<const TTile*>(widget()));
}

bool TSquareAccessible::isValid() const
{
    // An event of a square that is not valid is dropped: see IntroducingSquares.
    return QAccessibleWidget::isValid() && !Board()->IntroducingSquares();
}

void* TSquareAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TSquareAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return Board()->SquareName(rowIndex(), columnIndex());
    return QAccessibleWidget::text(t);
}

QAccessible::State TSquareAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const TVisualBoard* board = Board();
    state.focusable = true;
    // Keyboard focus is tested on the board, not the tile, so the square under the cursor counts
    // as focused while the board has the focus.
    state.focused = board->hasFocus() && rowIndex() == board->CursorRow() && columnIndex() == board->CursorColumn();
    return state;
}

QAccessibleInterface* TSquareAccessible::parent() const
{
    return table();
}

int TSquareAccessible::columnIndex() const
{
    // Undoes the numbering of TBoardAccessible::child: with 8 columns, index 19 gives column 3,
    // and rowIndex() gives row 2.
    return Index() % Board()->ColCount();
}

int TSquareAccessible::rowIndex() const
{
    return Index() / Board()->ColCount();
}

QAccessibleInterface* TSquareAccessible::table() const
{
    return QAccessible::queryAccessibleInterface(Board());
}

QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object)
{
    if (auto* board = qobject_cast<TVisualBoard*>(object))
        return new TBoardAccessible(board);
    // A tile is a cell only on a board.
    if (auto* tile = qobject_cast<TTile*>(object); tile && qobject_cast<TVisualBoard*>(tile->parentWidget()))
        return new TSquareAccessible(tile);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}
