#include "BoardArea.h"

#include "AttackLegend.h"
#include "SearchMapView.h"
#include "StepMarks.h"
#include "TilePictures.h"
#include "VisualBoard.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The bar between the board and the search map: dragged up, it makes the map taller and the
// board smaller, dragged down the other way; a double click gives the map back the height the
// board's size gives it.
class TMapBar : public QWidget {
public:
    TMapBar(QWidget* parent, TBoardArea& area) : QWidget(parent), area(area)
    {
        setObjectName(QStringLiteral("barMapHeight"));
        setFixedHeight(height);
        setCursor(Qt::SplitVCursor);
        setToolTip(TBoardArea::tr("Drag to make the search map taller or lower; double-click for its first height"));
        setAccessibleDescription(TBoardArea::tr("On the map, Ctrl+Up and Ctrl+Down make it taller or lower"));
        setAccessibleName(TBoardArea::tr("Search map's height"));
    }

    static constexpr int height = 6;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A grip of two short lines in the middle, as a splitter's handle has.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        const int middle = width() / 2;
        for (const int y : {2, 4})
            painter.drawLine(middle - 12, y - 1, middle + 12, y - 1);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        dragFrom = qRound(event->globalPosition().y());
        heightFrom = area.ShownMapHeight();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (dragFrom && event->buttons() & Qt::LeftButton)
            area.SetMapHeight(heightFrom + *dragFrom - qRound(event->globalPosition().y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (dragFrom && event->button() == Qt::LeftButton) {
            dragFrom.reset();
            area.ChooseMapHeight(area.ChosenMapHeight());
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseDoubleClickEvent(event);
        dragFrom.reset();
        area.ChooseMapHeight(0);
    }

private:
    TBoardArea& area;
    std::optional<int> dragFrom;  // the pointer's height on the screen where a drag began
    int heightFrom = 0;           // the map's height then
};

}  // namespace

TBoardArea::TBoardArea(QWidget& panel, QBoxLayout& layout, TSearchMapView& map, const TSearchRun& run)
    : QObject(&panel),
      panel(panel),
      layout(layout),
      map(map),
      run(run),
      mapBar(new TMapBar(&panel, *this)),
      legend(new QLabel(&panel)),
      attackLegend(new TAttackLegend(&panel)),
      sizer(std::make_unique<QLabel>()),
      pictures(std::make_unique<TTilePictures>(panel.devicePixelRatio())),
      tileSizeFor([this](int) { return NaturalTileSize(); })
{
    // Swatches and words, seen without pointing at the map, on as many lines as the board's width
    // needs; read as words.
    legend->setObjectName(QStringLiteral("lblMapLegend"));
    legend->setTextFormat(Qt::RichText);
    legend->setText(TSearchMapView::LegendHtml());
    legend->setAccessibleName(TSearchMapView::LegendText());
    legend->setWordWrap(true);
    legend->setContentsMargins(4, 1, 4, 1);
    legend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    legend->hide();
    sizer->setTextFormat(Qt::RichText);
    sizer->setWordWrap(true);
    sizer->setContentsMargins(legend->contentsMargins());
    layout.addWidget(legend);
    mapBar->hide();
    layout.insertWidget(layout.indexOf(&map), mapBar);
    attackLegend->setVisible(AttacksShaded());
    // A pane larger than its board (maximised, beside the search code) has it in its middle, the
    // attacks' legend under it; with the map, the board at its top and the map at its bottom, so
    // that the bar over the map stays under a pointer that drags it.
    layout.insertStretch(0, 1);
    aboveBoard = layout.itemAt(0);
    layout.insertWidget(1, attackLegend);
    layout.insertStretch(2, 0);
    underBoard = layout.itemAt(2);
    layout.addStretch(1);
    underAll = layout.itemAt(layout.count() - 1);
    panel.installEventFilter(this);
    // The map's height from the keyboard too: Ctrl+Up and Ctrl+Down on the map.
    map.installEventFilter(this);
    connect(&run, &TSearchRun::boardRebuilt, this, [this](int n) { BuildBoard(n, this->run.QueensMode()); });
    connect(&run, &TSearchRun::shownChanged, this, &TBoardArea::ShowAccount);
    connect(&run, &TSearchRun::optionChanged, this, [this](std::size_t option) {
        if (optionTable[option].effects & OptionEffect::ShadesTheBoard)
            ShowAttacks();
    });
}

bool TBoardArea::AttacksShaded() const
{
    return run.Options().showAttacks || run.Account().setUp;
}

void TBoardArea::ShowAttacks()
{
    const bool shown = AttacksShaded();
    const bool changed = attackLegend->isHidden() == shown;
    if (board)
        board->ShowAttacks(shown);
    if (shown)
        FitLegend();
    attackLegend->setVisible(shown);
    if (changed)
        emit roomUnderBoardChanged();
}

void TBoardArea::ShowAccount()
{
    const RunAccount& shown = run.Account();
    if (attackLegend->isHidden() == AttacksShaded())
        ShowAttacks();
    if (!board || board->RowCount() != shown.boardSize)
        return;
    // The pieces of a run on the board keep their kind's pictures, so that no collision seems to
    // break the other kind's rules.
    if (shown.queens != queens)
        DrawPieces(shown.queens);
    const std::int32_t n = shown.boardSize;
    const auto& position = shown.position;
    const FixedPieces* const fixed = shown.fixed.Any() ? &shown.fixed : nullptr;
    std::vector<std::uint8_t> cells =
            position ? CellsOfColumns(n, position->columns.data(), position->columns.size())
                     : std::vector<std::uint8_t>(std::size_t(n * n), 0);
    // The fixed pieces stand below the step's pieces too; a search's names them as set by hand.
    std::vector<std::uint8_t> fixedSquares;
    if (fixed && shown.board != RunAccount::Board::SetUp)
        fixedSquares.assign(cells.size(), 0);
    for (std::int32_t row = 0; fixed && row < n; ++row) {
        if (fixed->Holds(row)) {
            cells[std::size_t(row * n + fixed->ColumnOf(row))] = 1;
            if (!fixedSquares.empty())
                fixedSquares[std::size_t(row * n + fixed->ColumnOf(row))] = 1;
        }
    }
    StepMarks marks =
            position ? MarksOfStep(n, position->event, position->i1, position->i2, position->i3, position->i4,
                                   position->columns.data(), position->columns.size(), fixed)
                     : StepMarks{};
    // A board set up by hand marks its first pair of pieces that attack each other as a
    // collision, as the search would meet it going down.
    if (shown.board == RunAccount::Board::SetUp && fixed) {
        if (const auto pairs = AttackingPairs(n, shown.queens, *fixed); !pairs.empty()) {
            marks.attacked = SquareIndex(n, pairs.front().row, pairs.front().column);
            marks.attacker = SquareIndex(n, pairs.front().attackerRow, pairs.front().attackerColumn);
        }
    }
    marks.hint = shown.hint;
    // A run that plays tells no square's change; a held or stopped one tells each square that
    // its step changed, once, as the step shows it.
    const bool reporting = shown.state != PlayState::Playing;
    if (!reporting)
        board->SetReportingChanges(false);
    board->SetFixedSquares(std::move(fixedSquares));
    // Drawn at the next frame; an account that stays on the screen at once.
    board->TakeCells(cells.data(), marks);
    if (shown.paintNow)
        board->Flush();
    if (reporting)
        board->SetReportingChanges(true);
}

QString TBoardArea::TakeCursorSquareChange()
{
    return board ? board->TakeCursorSquareChange() : QString();
}

TBoardArea::~TBoardArea() = default;

int TBoardArea::NaturalTileSize() const
{
    return pictures->NaturalSize();
}

void TBoardArea::BuildBoard(int n, bool queens)
{
    this->queens = queens;
    const int tileSize = tileSizeFor(n);
    // A board of the same size that had the focus hands it on, with its cursor where it was.
    const bool focused = board && board->hasFocus();
    const QPoint cursor = board && board->RowCount() == n ? QPoint(board->CursorColumn(), board->CursorRow()) : QPoint();
    // The old view goes first, so that if building the new one fails there is no view rather
    // than a destroyed one.
    delete std::exchange(board, nullptr);
    board = new TVisualBoard(&panel, n, n, tileSize);
    board->SetCursor(cursor.y(), cursor.x());
    // As large as its squares, in the middle of a larger pane; smaller where the pane is, until
    // the pane gives it squares of its size.
    board->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    board->SetNumbersBeside(numbersBeside);
    layout.insertWidget(1, board, 0, Qt::AlignHCenter);  // above the search map and its bar
    SizeMap();
    board->show();
    layout.activate();  // fill the panel now, not at the next layout pass
    GivePictures(tileSize);
    board->ArrangeTiles();
    board->ShowAttacks(AttacksShaded());
    board->SetReportingChanges(run.State() != PlayState::Playing);
    if (focused)
        board->setFocus(Qt::OtherFocusReason);
    emit boardBuilt();
}

void TBoardArea::DrawPieces(bool queens)
{
    this->queens = queens;
    if (!board)
        return;
    AssignPiecePictures();
    board->Retile(board->TileSize());
}

void TBoardArea::GivePictures(int size)
{
    pictures->SetSize(size);
    board->SetDarkSquare((*pictures)[TTilePictures::DarkSquare]);
    board->SetLightSquare((*pictures)[TTilePictures::LightSquare]);
    AssignPiecePictures();
}

void TBoardArea::AssignPiecePictures()
{
    board->SetPieceName(queens ? tr("queen") : tr("rook"));
    board->SetAttackDiagonals(queens);
    board->SetPieceOnDark(pictures->PieceOnDark(queens));
    board->SetPieceOnLight(pictures->PieceOnLight(queens));
}

void TBoardArea::Retile(int square)
{
    if (!board || board->TileSize() == square)
        return;
    GivePictures(square);
    board->Retile(square);
    SizeMap();
    // The view takes the size of its squares now, not at the next layout pass: painted before
    // that, it would show them cut or beside an empty band.
    layout.invalidate();
    layout.activate();
}

void TBoardArea::SetNumbersBeside(bool beside)
{
    numbersBeside = beside;
    if (board)
        board->SetNumbersBeside(beside);
}

void TBoardArea::SizeMap()
{
    map.setFixedHeight(ShownMapHeight());
}

void TBoardArea::ShowMap(bool shown, int n)
{
    mapShown = shown;
    layout.setStretch(layout.indexOf(aboveBoard), shown ? 0 : 1);
    layout.setStretch(layout.indexOf(underBoard), shown ? 1 : 0);
    layout.setStretch(layout.indexOf(underAll), shown ? 0 : 1);
    map.setFixedHeight(SearchMapHeight(n, board && board->RowCount() == n ? board->TileSize() : tileSizeFor(n)));
    map.setVisible(shown);
    mapBar->setVisible(shown);
    legend->setVisible(shown);
}

void TBoardArea::SetMapHeight(int height)
{
    height = height > 0 ? std::clamp(height, lowestMap, HighestMap()) : 0;
    if (height == chosenMapHeight)
        return;
    chosenMapHeight = height;
    if (board)
        SizeMap();
    emit mapHeightChanged();
}

void TBoardArea::ChooseMapHeight(int height)
{
    SetMapHeight(height);
    emit mapHeightChosen();
}

int TBoardArea::HighestMap() const
{
    const QScreen* display = panel.screen();
    return std::max(lowestMap, display ? display->availableGeometry().height() / 2 : 540);
}

int TBoardArea::SearchMapHeight(int n, int square) const
{
    if (!mapShown)
        return 0;
    if (chosenMapHeight > 0)
        return std::min(chosenMapHeight, HighestMap());
    // Inside its frame, a quarter of the board's side or more: the map is seen at a glance
    // beside the board, with bands of several pixels under twenty rows.
    constexpr int frame = 2;
    int height = std::max(lowestMap, (BoardSide(n, square) + 3) / 4) + frame;
    if (const QScreen* display = panel.screen())
        height = std::min(height, display->availableGeometry().height() / 4);
    return height;
}

int TBoardArea::ShownMapHeight() const
{
    return board ? SearchMapHeight(board->RowCount(), board->TileSize()) : SearchMapHeight(8, NaturalTileSize());
}

int TBoardArea::MapRoom(int n, int square, int width) const
{
    return mapShown ? SearchMapHeight(n, square) + TMapBar::height + LegendHeight(width) : 0;
}

int TBoardArea::AttackLegendRoom(int width) const
{
    return AttacksShaded() ? HeightOf(*attackLegend, attackLegend->TextFor(width), width) : 0;
}

int TBoardArea::RoomUnderBoard(int n, int square, int width) const
{
    int views = 0;
    for (const QWidget* view : viewsUnderBoard) {
        if (!view->isHidden())
            // As high as it was made, or as its texts need for the width.
            views += view->minimumHeight() > 0 && view->minimumHeight() == view->maximumHeight() ? view->minimumHeight()
                     : view->hasHeightForWidth() ? view->heightForWidth(width)
                                                 : view->sizeHint().height();
    }
    return AttackLegendRoom(width) + views + MapRoom(n, square, width);
}

int TBoardArea::WidthUnderBoard() const
{
    int widest = 0;
    for (const QWidget* view : viewsUnderBoard) {
        if (!view->isHidden())
            widest = std::max(widest, view->sizeHint().width());
    }
    return widest;
}

void TBoardArea::PlaceUnderBoard(QWidget& view)
{
    // After the attacks' legend and the views placed before it.
    const QWidget* last = viewsUnderBoard.empty() ? attackLegend : viewsUnderBoard.back();
    layout.insertWidget(layout.indexOf(last) + 1, &view);
    viewsUnderBoard.push_back(&view);
    view.installEventFilter(this);
}

void TBoardArea::ViewHeightChanged()
{
    emit roomUnderBoardChanged();
}

int TBoardArea::BoardSide(int n, int square) const
{
    return n * square + TVisualBoard::RulerFor(n, square, panel.font(), numbersBeside);
}

int TBoardArea::PaneTileSize(int n) const
{
    n = std::max(1, n);
    const QRect room = panel.contentsRect();
    // The room under the board less the map's height, which grows with the squares: the
    // largest squares with which the board, its numbers and what is under it fit.
    const int legend = RoomUnderBoard(n, 0, room.width()) - SearchMapHeight(n, 0);
    const auto fits = [&](int square) {
        const int side = BoardSide(n, square);
        return side <= room.width() && side + SearchMapHeight(n, square) + legend <= room.height();
    };
    int square = std::min(room.width(), room.height() - legend) / n;
    // Below smallestSquare too where the pane is smaller: a pane that nothing beside it can widen
    // more (large text on a small screen) has the board whole at smaller squares still, not cut.
    while (square > leastSquare && !fits(square))
        --square;
    return std::max(square, leastSquare);
}

int TBoardArea::Width() const
{
    return panel.contentsRect().width();
}

int TBoardArea::Height() const
{
    return panel.contentsRect().height();
}

QString TBoardArea::LegendFor(int width) const
{
    // Its entries whole where the widest fits the width; else its words whole where each fits;
    // else an entry a line, elided.
    const int room = width - legend->contentsMargins().left() - legend->contentsMargins().right();
    QTextDocument shown;
    shown.setDefaultFont(legend->font());
    shown.setDocumentMargin(0);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);  // as the label wraps: never inside a word
    shown.setDefaultTextOption(wrap);
    for (const bool entriesWhole : {true, false}) {
        shown.setHtml(TSearchMapView::LegendHtml(entriesWhole));
        shown.setTextWidth(room);
        if (shown.idealWidth() <= shown.textWidth())
            return TSearchMapView::LegendHtml(entriesWhole);
    }
    return TSearchMapView::LegendHtml(legend->font(), room);
}

int TBoardArea::LegendHeight(int width) const
{
    return HeightOf(*legend, LegendFor(width), width);
}

int TBoardArea::HeightOf(const QLabel& label, const QString& text, int width) const
{
    // Measured on a label of its own: a legend asks no less than the height it was fixed at.
    sizer->setFont(label.font());
    sizer->setText(text);
    return sizer->heightForWidth(width);
}

void TBoardArea::FitLegend()
{
    const int width = panel.contentsRect().width();
    const QString text = LegendFor(width);
    if (legend->text() != text) {
        legend->setText(text);
        // Its words in full where they are elided.
        const bool cut = text != TSearchMapView::LegendHtml(true) && text != TSearchMapView::LegendHtml(false);
        legend->setToolTip(cut ? TSearchMapView::LegendText() : QString());
    }
    const int height = HeightOf(*legend, text, width);
    if (const QString attacks = attackLegend->TextFor(width); attackLegend->text() != attacks)
        attackLegend->setText(attacks);
    const int attacksHeight = HeightOf(*attackLegend, attackLegend->text(), width);
    if (legend->minimumHeight() != height || attackLegend->minimumHeight() != attacksHeight) {
        legend->setFixedHeight(height);
        attackLegend->setFixedHeight(attacksHeight);
        // The board and the map take their places for them now, not at the next layout pass.
        layout.activate();
    }
}

bool TBoardArea::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        std::find(viewsUnderBoard.begin(), viewsUnderBoard.end(), watched) != viewsUnderBoard.end())
        emit roomUnderBoardChanged();
    if (watched == &map && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            const int step = key->key() == Qt::Key_Up ? mapHeightStep : -mapHeightStep;
            ChooseMapHeight(ShownMapHeight() + step);
            return true;
        }
    }
    if (watched == &panel && event->type() == QEvent::Resize) {
        FitLegend();
        emit resized();
    } else if (watched == &panel && event->type() == QEvent::FontChange) {
        // The pane is told after its children, the legend with its new font.
        FitLegend();
    }
    return QObject::eventFilter(watched, event);
}
