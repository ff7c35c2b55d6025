#pragma once

#include <QSpinBox>

// The board-size box: arrows and the Up and Down keys step it, its edit shows the value and
// takes no typing. The edit is reachable as `edtGridSize`.
class TGridSizeBox : public QSpinBox {
    Q_OBJECT

public:
    explicit TGridSizeBox(QWidget* parent = nullptr);
};
