#pragma once

#include <QCoroTask>
#include <QString>

class QWidget;

// The designers' colour rows: the colour wheel of showColorPicker ("Pick a color!", "Select"),
// answering "0xFF" and six upper-case hex digits for a colour picked (whatever the seed's alpha),
// the seed itself when the wheel is left untouched, and the empty text for an empty seed left
// untouched: a field without a colour keeps none.
QCoro::Task<QString> showDesignerColorPicker(QString color, QWidget *context = nullptr);
