#pragma once

#include "app/data/json/codec.h"

// A saved layout of a report's PDF export: the columns chosen, the extra empty columns with
// their widths, the orientation, the font size and the rows per table, under a name, for the
// report of `tableType`.
struct PlutoExportTemplateModel
{
    // The local time of saving ("2026-12-17 18:15:12.123456").
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> tableType;
    QList<QString> selectedHeaders;
    std::optional<QString> orientation; // "Portrait" or "Landscape"
    std::optional<qint64> itemCount;
    std::optional<double> fontSize;
    QList<QString> additionalColumns;
    QList<double> additionalColumnsWidth;

    template<typename M = PlutoExportTemplateModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("id", &M::id), field("name", &M::name), field("tableType", &M::tableType),
            field("selectedHeaders", &M::selectedHeaders, codec::emptyWhenAbsent),
            field("orientation", &M::orientation), field("itemCount", &M::itemCount),
            field("fontSize", &M::fontSize),
            field("additionalColumns", &M::additionalColumns, codec::emptyWhenAbsent),
            field("additionalColumnsWidth", &M::additionalColumnsWidth, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(PlutoExportTemplateModel);
};

QList<PlutoExportTemplateModel> plutoExportTemplateModelFromJson(std::string_view text);
std::string plutoExportTemplateModelToJson(const QList<PlutoExportTemplateModel> &layouts);
