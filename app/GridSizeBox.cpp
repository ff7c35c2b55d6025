/*
 * A spin box that judges each edit in validate and lets an unfinished number stand. When such a
 * text has to count, Qt calls fixup, which restores the last accepted value.
 */
#include "GridSizeBox.h"

#include <QLineEdit>

#include <algorithm>

TGridSizeBox::TGridSizeBox(QWidget* parent) : QSpinBox(parent)
{
    lineEdit()->setObjectName(QStringLiteral("edtGridSize"));
    setKeyboardTracking(false);
}

QValidator::State TGridSizeBox::validate(QString& text, int&) const
{
    if (text.isEmpty())
        return QValidator::Intermediate;
    if (text.size() > 2 || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return QValidator::Invalid;
    const int value = text.toInt();
    // With a maximum of 20, "25" may stand until fixup replaces it, while "100" is refused as it
    // is typed.
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TGridSizeBox::fixup(QString& text) const
{
    text = QString::number(value());
    // Told once the box has its value back.
    QMetaObject::invokeMethod(const_cast<TGridSizeBox*>(this), &TGridSizeBox::SizeRefused, Qt::QueuedConnection);
}
