#include "BoardPicture.h"

#include "SolutionList.h"
#include "VisualBoard.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

QImage BoardPicture::Image(const TVisualBoard& board, qreal devicePixelRatio)
{
    const QSize size = board.sizeHint();
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    board.Render(painter);
    return image;
}

QString BoardPicture::Save(const TVisualBoard& board, const QString& path, qreal devicePixelRatio)
{
    const auto failed = [&path](const QString& reason) {
        return tr("The board could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), reason);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    bool written = false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&file);
        drawing.setSize(board.sizeHint());
        drawing.setViewBox(QRect(QPoint(0, 0), board.sizeHint()));
        // A pixel of the window as a CSS pixel: the size a page or a slide shows it at.
        drawing.setResolution(96);
        drawing.setTitle(QStringLiteral("Tarnwick"));
        QPainter painter;
        written = painter.begin(&drawing);
        if (written) {
            board.Render(painter);
            written = painter.end();
        }
    } else {
        written = Image(board, devicePixelRatio).save(&file, "PNG");
    }
    if (!written) {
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
