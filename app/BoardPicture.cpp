/*
 * Turns the board into a bitmap or an SVG drawing, and finds which kept solution it shows. Both
 * kinds of picture go through one Render helper, which lets the board paint itself while the
 * painter's scaling does the enlarging. Save turns the wanted width into a pixel density and
 * writes through a QSaveFile, so the target file changes only at the commit.
 */
#include "BoardPicture.h"

#include "SolutionList.h"
#include "TilePictures.h"
#include "VisualBoard.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// The board's squares drawn for a picture at `devicePixelRatio`; none where the board's own are
// at that density.
std::optional<SquarePictures> PicturesAt(const TVisualBoard& board, qreal devicePixelRatio, bool queens)
{
    // A density worked out from a width may miss the board's own by rounding. A board 400 wide at
    // 1.5 gives 600 pixels and 1.5 again, so its own pictures serve; one 333 wide at 1.25 gives
    // 416 pixels and about 1.249, so they are drawn anew.
    if (qFuzzyCompare(devicePixelRatio, board.devicePixelRatioF()))
        return std::nullopt;
    TTilePictures pictures(devicePixelRatio);
    pictures.SetSize(board.TileSize());
    return SquarePictures{pictures[TTilePictures::LightSquare], pictures[TTilePictures::DarkSquare],
                          pictures.PieceOnLight(queens), pictures.PieceOnDark(queens)};
}

void Render(const TVisualBoard& board, QPainter& painter, qreal devicePixelRatio, bool queens)
{
    const std::optional<SquarePictures> pictures = PicturesAt(board, devicePixelRatio, queens);
    // The pointer leads into the local optional, so it holds only during this call.
    board.Render(painter, pictures ? &*pictures : nullptr);
}

}  // namespace

QImage BoardPicture::Image(const TVisualBoard& board, qreal devicePixelRatio, bool queens)
{
    const QSize size = board.sizeHint();
    QImage image((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so that painting keeps the board's coordinates: a board of
    // 400 at density 1.5 fills 600 pixels but is still painted from 0 to 400.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Render(board, painter, devicePixelRatio, queens);
    return image;
}

int BoardPicture::ShownWidth(const TVisualBoard& board)
{
    return qRound(board.sizeHint().width() * board.devicePixelRatioF());
}

QString BoardPicture::Save(const TVisualBoard& board, const QString& path, int width, bool queens)
{
    const auto failed = [&path](const QString& reason) {
        return tr("The board could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason);
    };
    const QSize shown = board.sizeHint();
    // A width of 800 for a board 400 wide gives 2. The two lower bounds keep the ratio above zero
    // and the divisor from being zero.
    const qreal ratio = qreal(std::max(1, width)) / std::max(1, shown.width());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    bool written = false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&file);
        drawing.setSize((QSizeF(shown) * ratio).toSize());
        drawing.setViewBox(QRect(QPoint(0, 0), shown));
        // A pixel of the picture as a CSS pixel: the size a page or a slide shows it at.
        drawing.setResolution(96);
        drawing.setTitle(QStringLiteral("Tarnwick"));
        QPainter painter;
        written = painter.begin(&drawing);
        if (written) {
            // A drawing can be enlarged later, so its pictures are never coarser than the board's
            // own: a ratio of 0.5 on a screen of density 1 still uses 1.
            Render(board, painter, std::max(ratio, board.devicePixelRatioF()), queens);
            written = painter.end();
        }
    } else {
        written = Image(board, ratio, queens).save(&file, "PNG");
    }
    if (!written) {
        // The reason is taken before cancelWriting, which puts an error of its own in the file.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : tr("the picture could not be written");
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {};
}

std::optional<std::size_t> BoardPicture::ShownSolution(const TVisualBoard& board, const SolutionList& solutions)
{
    const std::vector<std::int32_t> columns = board.ShownColumns();
    const BoardMarks marks = board.ShownMarks();
    if (columns.empty() || std::find(columns.begin(), columns.end(), -1) != columns.end() || marks != BoardMarks{} ||
        solutions.BoardSize() != board.RowCount())
        return std::nullopt;
    for (std::size_t index = 0; index < solutions.Kept(); ++index) {
        if (solutions.Columns(index) == columns)
            return index + 1;
    }
    return std::nullopt;
}
