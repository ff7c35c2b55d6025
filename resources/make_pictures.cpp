// Draws the program's pictures into the folder given as the only argument. Run it through the
// `pictures` build target after changing a drawing here, and commit the pictures it writes.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QColor olive(128, 128, 0);  // transparent in the button glyphs
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor grey(128, 128, 128);
const QColor silver(192, 192, 192);
const QColor yellow(255, 255, 0);

using Plot = std::function<void(int x, int y)>;

// The symbols of the three run buttons, inside a frame at (1,1) of a 16 x 16 image; the
// frame's inside runs from 3 to 11 each way.
void Stop(const Plot& plot)
{
    for (int y = 5; y <= 9; ++y)
        for (int x = 5; x <= 9; ++x)
            plot(x, y);
}

void Pause(const Plot& plot)
{
    for (int y = 5; y <= 9; ++y)
        for (int x : {5, 6, 8, 9})
            plot(x, y);
}

void Play(const Plot& plot)
{
    for (int column = 0; column < 4; ++column)
        for (int y = 4 + column; y <= 10 - column; ++y)
            plot(6 + column, y);
}

// A 32 x 16 glyph: the enabled image on the left, the disabled one on the right.
QImage Glyph(void (*symbol)(const Plot&))
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(olive);
    const auto set = [&](int left, int x, int y, const QColor& colour) { image.setPixelColor(left + x, y, colour); };

    // Enabled: black outer line, white inner line top and left, grey inner line bottom and right.
    for (int i = 1; i <= 13; ++i) {
        set(0, i, 1, black), set(0, i, 13, black), set(0, 1, i, black), set(0, 13, i, black);
    }
    for (int i = 2; i <= 12; ++i) {
        set(0, i, 12, grey), set(0, 12, i, grey);
    }
    for (int i = 2; i <= 11; ++i) {
        set(0, i, 2, white), set(0, 2, i, white);
    }
    symbol([&](int x, int y) { set(0, x, y, black); });

    // Disabled: the frame's outer line and the symbol in grey, each with a white copy one pixel
    // to the right and one below.
    std::vector<QPoint> points;
    for (int i = 1; i <= 13; ++i)
        points.insert(points.end(), {{i, 1}, {i, 13}, {1, i}, {13, i}});
    symbol([&](int x, int y) { points.push_back({x, y}); });
    for (const QPoint& p : points)
        set(16, p.x() + 1, p.y() + 1, white);
    for (const QPoint& p : points)
        set(16, p.x(), p.y(), grey);
    return image;
}

// The program's icon: a grey checkerboard of 4-pixel squares with a large white figure 8
// across its middle and a few olive and yellow marks.
QImage Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    const int square = size / 8;
    QPainter painter(&image);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            painter.fillRect(column * square, row * square, square, square, (row + column) % 2 ? grey : silver);

    const qreal unit = size / 32.0;
    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    for (const auto& [x, y, colour] : {std::tuple{2, 2, olive}, {25, 5, yellow}, {5, 25, yellow}, {26, 26, olive},
                                       {2, 14, olive}, {26, 17, yellow}}) {
        painter.fillRect(QRectF(x * unit, y * unit, 3 * unit, 2 * unit), colour);
    }

    // The figure 8: two stacked rings, outlined in black so they stand out on the light squares.
    QPainterPath eight;
    eight.addEllipse(QRectF(9.5 * unit, 3 * unit, 13 * unit, 12 * unit));
    eight.addEllipse(QRectF(8.5 * unit, 14 * unit, 15 * unit, 15 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(black, 6 * unit));
    painter.drawPath(eight);
    painter.setPen(QPen(white, 3.5 * unit));
    painter.drawPath(eight);
    return image;
}

bool Save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(Glyph(Stop), folder, "glyph-stop.png") && Save(Glyph(Pause), folder, "glyph-pause.png")
              && Save(Glyph(Play), folder, "glyph-play.png");
    for (int size : {32, 64, 128, 256})
        ok = ok && Save(Icon(size), folder, QStringLiteral("tarnwick-%1.png").arg(size));
    return ok ? 0 : 1;
}
