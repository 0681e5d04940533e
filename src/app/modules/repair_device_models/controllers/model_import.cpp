#include "app/modules/repair_device_models/controllers/model_import.h"

#include "app/data/json/codec.h"
#include "platform/spreadsheet/cell_reference.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

boost::json::string importText(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    return boost::json::string(utf8.constData(), std::size_t(utf8.size()));
}

} // namespace

namespace model_import {

QStringList offeredColumns(const spreadsheet::Workbook &book)
{
    // In column order over the sheets: a sparse first sheet and a wider second offer A, B, C, D,
    // E, not A, B, D, C, E.
    std::set<int> columns;
    for (const spreadsheet::Sheet &sheet : book.sheets) {
        if (sheet.rowCount == 0 || sheet.cells.isEmpty())
            break;
        for (const spreadsheet::Cell &cell : sheet.cells) {
            if (cell.row != 0)
                break; // the cells are in row order: the heading's come first
            columns.insert(cell.column);
        }
    }
    QStringList letters;
    for (const int column : columns)
        letters.append(spreadsheet::columnLetters(column));
    return letters;
}

std::optional<QString> cellText(const spreadsheet::Cell *cell)
{
    if (!cell)
        return std::nullopt;
    switch (cell->type) {
    case spreadsheet::CellType::Empty: return std::nullopt;
    case spreadsheet::CellType::Text: return cell->text();
    case spreadsheet::CellType::Number: {
        if (!cell->text().isEmpty())
            return cell->text();
        if (cell->isInteger() && std::abs(cell->number) < 1e15)
            return QString::number(qint64(cell->number));
        return QString::number(cell->number, 'g', 15);
    }
    case spreadsheet::CellType::Boolean: return cell->boolean() ? u"true"_s : u"false"_s;
    case spreadsheet::CellType::Date: return cell->dateTime().toString(Qt::ISODate);
    case spreadsheet::CellType::Error: return cell->text();
    }
    return std::nullopt;
}

std::variant<QList<RepairDeviceModelModel>, QString> readModels(const spreadsheet::Workbook &book,
                                                                const Columns &columns)
{
    const int nameAt = spreadsheet::columnFromLetters(columns.name.trimmed()).value_or(-1);
    const int brandAt = spreadsheet::columnFromLetters(columns.brand.trimmed()).value_or(-1);
    const bool described = !columns.description.trimmed().isEmpty();
    const int descriptionAt =
        described ? spreadsheet::columnFromLetters(columns.description.trimmed()).value_or(-1) : -1;
    QList<RepairDeviceModelModel> models;
    for (const spreadsheet::Sheet &sheet : book.sheets) {
        for (int row = 1; row < sheet.rowCount; ++row) {
            const std::optional<QString> name = cellText(sheet.cell(row, nameAt));
            const std::optional<QString> brand = cellText(sheet.cell(row, brandAt));
            if (!name || name->isEmpty())
                return u"Column "_s + columns.name + u" is empty For Name at Row "_s +
                       QString::number(row + 1);
            if (!brand || brand->isEmpty())
                return u"Column "_s + columns.brand + u" is empty For Brand at Row "_s +
                       QString::number(row + 1);
            RepairDeviceModelModel model;
            model.name = *name;
            BrandModel named;
            named.name = *brand;
            model.brand = named;
            if (described)
                model.description = cellText(sheet.cell(row, descriptionAt)).value_or(QString());
            models.append(std::move(model));
        }
    }
    return models;
}

QByteArray body(const QList<RepairDeviceModelModel> &models, const QString &deviceId,
                const QString &checkListId)
{
    boost::json::array list;
    for (const RepairDeviceModelModel &model : models)
        list.emplace_back(codec::write(model));
    boost::json::object json;
    json["models"] = std::move(list);
    json["device"] = importText(deviceId);
    json["checkList"] = importText(checkListId);
    return codec::encodeBytes(json);
}

} // namespace model_import
