#include "BoardArea.h"

#include "SearchMapView.h"
#include "TilePictures.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <utility>

TBoardArea::TBoardArea(QWidget& panel, QBoxLayout& layout, TSearchMapView& map)
    : QObject(&panel),
      panel(panel),
      layout(layout),
      map(map),
      legend(new QLabel(&panel)),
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
    panel.installEventFilter(this);
}

TBoardArea::~TBoardArea() = default;

int TBoardArea::NaturalTileSize() const
{
    return pictures->NaturalSize();
}

TVisualBoard& TBoardArea::BuildBoard(int n, bool queens)
{
    this->queens = queens;
    const int tileSize = tileSizeFor(n);
    // The old view goes first, so that if building the new one fails there is no view rather
    // than a destroyed one.
    delete std::exchange(board, nullptr);
    board = new TVisualBoard(&panel, n, n, tileSize);
    board->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout.insertWidget(0, board);  // above the search map
    map.setFixedHeight(SearchMapHeight(n));
    board->show();
    layout.activate();  // fill the panel now, not at the next layout pass
    GivePictures(tileSize);
    board->ArrangeTiles();
    return *board;
}

void TBoardArea::DrawPieces(bool queens)
{
    this->queens = queens;
    if (!board)
        return;
    AssignPiecePictures();
    board->Retile(board->TileSize());
    board->Flush();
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
    board->SetPieceOnDark(pictures->PieceOnDark(queens));
    board->SetPieceOnLight(pictures->PieceOnLight(queens));
}

void TBoardArea::Retile(int square)
{
    if (!board || board->TileSize() == square)
        return;
    GivePictures(square);
    board->Retile(square);
}

void TBoardArea::ShowMap(bool shown, int n)
{
    mapShown = shown;
    map.setFixedHeight(SearchMapHeight(n));
    map.setVisible(shown);
    legend->setVisible(shown);
}

int TBoardArea::SearchMapHeight(int n) const
{
    if (!mapShown)
        return 0;
    constexpr int frame = 2;
    int height = std::clamp(n * 8, 48, 120) + frame;
    if (const QScreen* display = panel.screen())
        height = std::min(height, display->availableGeometry().height() / 4);
    return height;
}

int TBoardArea::MapRoom(int n, int width) const
{
    return mapShown ? SearchMapHeight(n) + LegendHeight(width) : 0;
}

int TBoardArea::PaneTileSize(int n) const
{
    const QRect room = panel.contentsRect();
    const int square = std::min(room.width(), room.height() - MapRoom(n, room.width())) / std::max(1, n);
    return std::max(square, smallestSquare);
}

int TBoardArea::Width() const
{
    return panel.contentsRect().width();
}

QString TBoardArea::LegendFor(int width) const
{
    // Its entries whole where the widest fits the width.
    QTextDocument whole;
    whole.setDefaultFont(legend->font());
    whole.setDocumentMargin(0);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);  // as the label wraps: never inside a word
    whole.setDefaultTextOption(wrap);
    whole.setHtml(TSearchMapView::LegendHtml());
    whole.setTextWidth(width - legend->contentsMargins().left() - legend->contentsMargins().right());
    return TSearchMapView::LegendHtml(whole.idealWidth() <= whole.textWidth());
}

int TBoardArea::LegendHeight(int width) const
{
    return HeightOf(LegendFor(width), width);
}

int TBoardArea::HeightOf(const QString& legendText, int width) const
{
    // Measured on a label of its own: the legend's asks no less than the height it was fixed at.
    sizer->setFont(legend->font());
    sizer->setText(legendText);
    return sizer->heightForWidth(width);
}

void TBoardArea::FitLegend()
{
    const int width = panel.contentsRect().width();
    const QString text = LegendFor(width);
    if (legend->text() != text)
        legend->setText(text);
    if (const int height = HeightOf(text, width); legend->minimumHeight() != height) {
        legend->setFixedHeight(height);
        // The board and the map take their places for it now, not at the next layout pass.
        layout.activate();
    }
}

bool TBoardArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &panel && event->type() == QEvent::Resize) {
        FitLegend();
        emit resized();
    } else if (watched == &panel && event->type() == QEvent::FontChange) {
        // The pane is told after its children, the legend with its new font.
        FitLegend();
    }
    return QObject::eventFilter(watched, event);
}
