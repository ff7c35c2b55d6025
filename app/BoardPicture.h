#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class SolutionList;
class TVisualBoard;

// The board as a picture, for slides and handouts: its squares as drawn at the last frame, with
// their marks and numbers, but not the keyboard's cursor.
class BoardPicture {
    Q_DECLARE_TR_FUNCTIONS(BoardPicture)

public:
    // At the squares' size, at `devicePixelRatio` pixels to one of the window's. At a density
    // other than the board's own, its squares are drawn anew for it, with the pieces of the kind
    // `queens` says, so that a larger picture is as sharp as the board on the screen.
    static QImage Image(const TVisualBoard& board, qreal devicePixelRatio, bool queens);
    // Writes the picture to `path`: a drawing (SVG) where the name ends in ".svg", with the
    // marble and the pieces as pictures in it and the marks and numbers as lines; else a PNG
    // image. `width`: its width in pixels, the drawing's too. Empty when it was written, else
    // what went wrong, to tell the user; a file of that name that was there before is then left
    // as it was.
    static QString Save(const TVisualBoard& board, const QString& path, int width, bool queens);
    // The board's width on the screen, in the screen's pixels: the picture's width unless the
    // user chooses another.
    static int ShownWidth(const TVisualBoard& board);
    // Which solution of `solutions` the board shows, counted from 1: none unless a piece stands in
    // every row with no mark of a step.
    static std::optional<std::size_t> ShownSolution(const TVisualBoard& board, const SolutionList& solutions);
};
