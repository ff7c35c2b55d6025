#pragma once

#include <QSpinBox>

// The board-size box: arrows and the Up and Down keys step it, and its edit takes a typed size
// from 1 to 20: anything but digits is refused as it is typed, and a number out of range is put
// back to the size it had, which SizeRefused tells; a typed size counts on Enter or when the box
// loses the focus. The edit is reachable as `edtGridSize`.
class TGridSizeBox : public QSpinBox {
    Q_OBJECT

public:
    explicit TGridSizeBox(QWidget* parent = nullptr);

signals:
    // What was typed was put back: a number out of range, or none.
    void SizeRefused();

protected:
    // Up to two digits may stand while typing; a number out of range, or none, is put back to
    // the box's value when it counts.
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
};
