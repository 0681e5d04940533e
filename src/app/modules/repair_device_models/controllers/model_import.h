#pragma once

#include "app/data/models/repair_device_model.h"
#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// Reading device models out of a workbook: the column letters a heading row offers and the
// models of the rows under it, every sheet in its order.
namespace model_import {

// The letters of every column that has a first-row cell in any sheet, each once, in order of
// first appearance. A sheet without rows ends the scan.
QStringList offeredColumns(const spreadsheet::Workbook &book);

// A cell's value as the user reads it: a text as it is, a whole number without decimals; none
// for an empty or absent cell.
std::optional<QString> cellText(const spreadsheet::Cell *cell);

struct Columns
{
    QString name;
    QString brand;
    // Optional: empty leaves every model's description without value.
    QString description;
};

// The models of every data row (the first row of each sheet is its heading), or the message
// naming the first row without a name or a brand ("Column B is empty For Brand at Row 4").
std::variant<QList<RepairDeviceModelModel>, QString> readModels(const spreadsheet::Workbook &book,
                                                                const Columns &columns);

// {"models":[…],"device":…,"checkList":…}: each model in its full form, the device and check
// list once at the top.
QByteArray body(const QList<RepairDeviceModelModel> &models, const QString &deviceId,
                const QString &checkListId);

} // namespace model_import
