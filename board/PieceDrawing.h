#pragma once

#include <QImage>

// A white queen (`queens`) or rook standing on its shadow on `square`, drawn at the square's size
// from its outlines, so that it is sharp at any size. Its dark outline sets it off from the light
// marble; on the dark marble (`darkSquare`) a narrow halo of light round it does.
QImage PieceOn(const QImage& square, bool queens, bool darkSquare);
