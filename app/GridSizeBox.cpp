#include "GridSizeBox.h"

#include <QLineEdit>

TGridSizeBox::TGridSizeBox(QWidget* parent) : QSpinBox(parent)
{
    lineEdit()->setObjectName(QStringLiteral("edtGridSize"));
    lineEdit()->setReadOnly(true);
}
