#pragma once

// What the list tests read of a workbook's cells as outside_readers::openpyxl gives them.

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace outside_readers {

// The numbers of the row whose cell reads `label` ("Total:") in openpyxl's cells, each as the
// shortest text of its value, sorted as texts; empty when no cell reads `label`.
inline QStringList rowNumbers(const QJsonObject &cells, const QString &label)
{
    QString row;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it.value()[QStringLiteral("value")].toString() == label)
            row = it.key().mid(1);
    QStringList numbers;
    if (row.isEmpty())
        return numbers;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it.key().mid(1) == row && it.value()[QStringLiteral("value")].isDouble())
            numbers.append(QString::number(it.value()[QStringLiteral("value")].toDouble()));
    numbers.sort();
    return numbers;
}

} // namespace outside_readers
