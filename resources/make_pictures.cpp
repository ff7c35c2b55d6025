// Draws the program's pictures into the folder given as the only argument. Run it through the
// `pictures` build target after changing a drawing here, and commit the pictures it writes.
#include "PieceDrawing.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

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

// Step back: a bar, then a triangle pointing left to it; step forward is its mirror image.
void StepBack(const Plot& plot)
{
    for (int y = 4; y <= 10; ++y)
        plot(4, y);
    for (int column = 0; column < 4; ++column)
        for (int y = 7 - column; y <= 7 + column; ++y)
            plot(6 + column, y);
}

void StepForward(const Plot& plot)
{
    StepBack([&](int x, int y) { plot(14 - x, y); });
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


// Smooth value noise on a 40 x 40 square, the same at every resolution the square is drawn in.
class Noise {
public:
    explicit Noise(unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> value(0.0, 1.0);
        for (auto& v : lattice)
            v = value(random);
    }

    // Sum of octaves, about 0..1; x and y in square units (0..40).
    double Turbulence(double x, double y) const
    {
        double sum = 0, amplitude = 0.5, frequency = 1.0 / 10.0;
        for (int octave = 0; octave < 5; ++octave) {
            sum += amplitude * At(x * frequency, y * frequency);
            amplitude /= 2;
            frequency *= 2;
        }
        return sum;
    }

private:
    double At(double x, double y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = Smooth(x - x0), fy = Smooth(y - y0);
        const auto v = [&](int i, int j) { return lattice[std::size_t(((j & 63) * 64) + (i & 63))]; };
        const double top = v(x0, y0) * (1 - fx) + v(x0 + 1, y0) * fx;
        const double bottom = v(x0, y0 + 1) * (1 - fx) + v(x0 + 1, y0 + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    }
    static double Smooth(double t) { return t * t * (3 - 2 * t); }

    std::array<double, 64 * 64> lattice{};
};

struct Marble {
    QColor base, vein, glint, average;
    unsigned seed;
    double veinAngle;  // direction of the veins across the square
};

const Marble lightMarble{{224, 222, 206}, {158, 156, 146}, {246, 244, 232}, {214, 213, 196}, 7, 0.6};
const Marble darkMarble{{46, 94, 57}, {18, 48, 27}, {104, 146, 110}, {44, 89, 54}, 11, -0.8};

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A square of polished marble: soft clouds with a few sharp veins, shifted so that its average
// colour is the marble's.
QImage MarbleSquare(const Marble& marble, int size)
{
    const Noise noise(marble.seed);
    QImage image(size, size, QImage::Format_RGB32);
    const double unit = 40.0 / size;
    const double ca = std::cos(marble.veinAngle), sa = std::sin(marble.veinAngle);
    double sums[3] = {0, 0, 0};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const double x = (px + 0.5) * unit, y = (py + 0.5) * unit;
            const double turbulence = noise.Turbulence(x, y);
            const double along = (x * ca + y * sa) / 40.0;
            const double vein = std::pow(1.0 - std::abs(std::sin((along * 3.0 + turbulence * 2.2) * M_PI)), 9.0);
            const double cloud = noise.Turbulence(x + 57.0, y + 91.0);
            QColor colour = Mix(marble.base, marble.glint, (cloud - 0.45) * 1.6);
            colour = Mix(colour, marble.vein, vein * 0.85);
            image.setPixelColor(px, py, colour);
            sums[0] += colour.red(), sums[1] += colour.green(), sums[2] += colour.blue();
        }
    }
    const double pixels = double(size) * size;
    const int shift[3] = {int(std::lround(marble.average.red() - sums[0] / pixels)),
                          int(std::lround(marble.average.green() - sums[1] / pixels)),
                          int(std::lround(marble.average.blue() - sums[2] / pixels))};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const QColor c = image.pixelColor(px, py);
            image.setPixelColor(px, py, QColor(std::clamp(c.red() + shift[0], 0, 255), std::clamp(c.green() + shift[1], 0, 255),
                                               std::clamp(c.blue() + shift[2], 0, 255)));
        }
    }
    return image;
}

// Dark brown wood with a few grain lines.
QImage WoodSquare(int size)
{
    const Noise noise(23);
    QImage image(size, size, QImage::Format_RGB32);
    const double unit = 40.0 / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const double x = (px + 0.5) * unit, y = (py + 0.5) * unit;
            const double grain = 0.5 + 0.5 * std::sin((y * 0.9 + noise.Turbulence(x * 0.3, y) * 6.0) * 1.7);
            image.setPixelColor(px, py, Mix(QColor(92, 56, 28), QColor(62, 36, 17), grain));
        }
    }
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
    bool ok = true;
    // The glyphs are pixel drawings: for double density each pixel becomes four, not a blur.
    using Symbol = void (*)(const Plot&);
    for (const auto& [symbol, name] : {std::pair<Symbol, const char*>{Stop, "stop"}, {Pause, "pause"}, {Play, "play"},
                                      {StepBack, "step-back"}, {StepForward, "step-forward"}}) {
        const QImage glyph = Glyph(symbol);
        ok = ok && Save(glyph, folder, QStringLiteral("glyph-%1.png").arg(QLatin1String(name)))
             && Save(glyph.scaled(glyph.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation), folder,
                     QStringLiteral("glyph-%1@2x.png").arg(QLatin1String(name)));
    }
    for (int size : {32, 64, 128, 256})
        ok = ok && Save(Icon(size), folder, QStringLiteral("tarnwick-%1.png").arg(size));

    // Board squares, 40 x 40, each with an 80 x 80 version for screens of double density.
    for (const auto& [size, suffix] : {std::pair{40, ""}, std::pair{80, "@2x"}}) {
        const QImage light = MarbleSquare(lightMarble, size);
        const QImage dark = MarbleSquare(darkMarble, size);
        const auto save = [&](const QImage& image, const char* name) {
            return Save(image, folder, QStringLiteral("%1%2.png").arg(QLatin1String(name), QLatin1String(suffix)));
        };
        ok = ok && save(light, "light-square") && save(dark, "dark-square") && save(WoodSquare(size), "wood-square")
             && save(PieceOn(light, true, false), "queen-on-light") && save(PieceOn(dark, true, true), "queen-on-dark")
             && save(PieceOn(light, false, false), "rook-on-light") && save(PieceOn(dark, false, true), "rook-on-dark");
    }
    return ok ? 0 : 1;
}
