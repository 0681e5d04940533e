#include "pdf_export_model.h"

#include <boost/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace json = boost::json;

namespace {

// The record is read by hand rather than by the record codec: it lives below the records, on
// the export worker, and its orientation names and null rows have rules of their own.

json::string_view view(const QString &text, std::string &holder)
{
    holder = text.toStdString();
    return holder;
}

json::value textValue(const QString &text)
{
    std::string holder;
    return json::string(view(text, holder));
}

json::value textList(const QStringList &texts)
{
    json::array out;
    out.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        out.push_back(textValue(text));
    return out;
}

QString orientationName(PdfExportModel::Orientation orientation)
{
    switch (orientation) {
    case PdfExportModel::Orientation::natural: return u"natural"_s;
    case PdfExportModel::Orientation::landscape: return u"landscape"_s;
    case PdfExportModel::Orientation::portrait: break;
    }
    return u"portrait"_s;
}

[[noreturn]] void wrongType(const char *key)
{
    throw std::invalid_argument(std::string("PdfExportModel: wrong type under \"") + key + "\"");
}

const json::value *member(const json::object &object, const char *key)
{
    const json::value *found = object.if_contains(key);
    return found && !found->is_null() ? found : nullptr;
}

QString text(const json::value &value, const char *key)
{
    if (!value.is_string())
        wrongType(key);
    const json::string &s = value.get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

double number(const json::value &value, const char *key)
{
    if (value.is_double())
        return value.get_double();
    if (value.is_int64())
        return double(value.get_int64());
    if (value.is_uint64())
        return double(value.get_uint64());
    wrongType(key);
}

const json::array &array(const json::value &value, const char *key)
{
    if (!value.is_array())
        wrongType(key);
    return value.get_array();
}

QStringList texts(const json::value &value, const char *key)
{
    QStringList out;
    for (const json::value &entry : array(value, key))
        out.append(text(entry, key));
    return out;
}

} // namespace

QString PdfExportModel::toJson() const
{
    json::object out;
    out["title"] = title ? textValue(*title) : json::value(nullptr);
    out["headerList"] = textList(headerList);
    json::array rows;
    rows.reserve(rowData.size());
    for (const Row &row : rowData) {
        json::array cells;
        cells.reserve(row.size());
        for (const std::optional<QString> &cell : row)
            cells.push_back(cell ? textValue(*cell) : json::value(nullptr));
        rows.push_back(std::move(cells));
    }
    out["rowData"] = std::move(rows);
    json::array widths;
    for (double width : columnWidths)
        widths.push_back(width);
    out["columnWidths"] = std::move(widths);
    out["pageOrientation"] =
        pageOrientation ? textValue(orientationName(*pageOrientation)) : json::value(nullptr);
    out["enableFooter"] = enableFooter ? json::value(*enableFooter) : json::value(nullptr);
    out["footerList"] = footerList ? textList(*footerList) : json::value(nullptr);
    out["fontSize"] = fontSize ? json::value(*fontSize) : json::value(nullptr);
    out["itemsPerPage"] = itemsPerPage;
    return QString::fromStdString(json::serialize(out));
}

PdfExportModel PdfExportModel::fromJson(const QString &text)
{
    json::error_code error;
    const json::value parsed = json::parse(text.toStdString(), error);
    if (error || !parsed.is_object())
        throw std::invalid_argument("PdfExportModel: not a JSON object");
    const json::object &object = parsed.get_object();
    PdfExportModel model;
    if (const auto *value = member(object, "title"))
        model.title = ::text(*value, "title");
    if (const auto *value = member(object, "headerList"))
        model.headerList = texts(*value, "headerList");
    if (const auto *value = member(object, "rowData")) {
        for (const json::value &row : array(*value, "rowData")) {
            Row cells;
            if (!row.is_null()) {
                for (const json::value &cell : array(row, "rowData"))
                    cells.push_back(cell.is_null() ? std::nullopt
                                                   : std::optional(::text(cell, "rowData")));
            }
            model.rowData.push_back(std::move(cells));
        }
    }
    if (const auto *value = member(object, "columnWidths")) {
        for (const json::value &width : array(*value, "columnWidths"))
            model.columnWidths.push_back(number(width, "columnWidths"));
    }
    if (const auto *value = member(object, "pageOrientation")) {
        const QString name = ::text(*value, "pageOrientation");
        model.pageOrientation = name == u"landscape"_s ? Orientation::landscape
                                : name == u"natural"_s ? Orientation::natural
                                                       : Orientation::portrait;
    }
    if (const auto *value = member(object, "enableFooter")) {
        if (!value->is_bool())
            wrongType("enableFooter");
        model.enableFooter = value->get_bool();
    }
    if (const auto *value = member(object, "footerList"))
        model.footerList = texts(*value, "footerList");
    if (const auto *value = member(object, "fontSize"))
        model.fontSize = number(*value, "fontSize");
    if (const auto *value = member(object, "itemsPerPage")) {
        if (!value->is_int64())
            wrongType("itemsPerPage");
        model.itemsPerPage = value->get_int64();
    }
    return model;
}

QString pdfExportModelToJson(const PdfExportModel &model)
{
    return model.toJson();
}
