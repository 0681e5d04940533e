#pragma once

#include "app/data/json/codec.h"

// A numbering series of one document type: prefix, padded sequence, suffix and an optional
// date. A series read always holds a list of financial years; one built in code may hold none
// and then sends null.
struct VoucherSeriesModel
{
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<QString> name;
    std::optional<QString> type; // "Sale Voucher", "Purchase Voucher", ...
    std::optional<QString> renumberingFrequency;
    std::optional<QString> prefix;
    std::optional<QString> suffix;
    std::optional<qint64> startingNumber;
    std::optional<qint64> currentNumber;
    std::optional<qint64> padding; // the sequence's minimum length
    std::optional<bool> isEmbedDateEnabled;
    std::optional<QString> embedDatePlacement; // "prefix" or "suffix"
    std::optional<QString> embedDateFormat;
    std::optional<QString> separator;
    std::optional<bool> isDefault;
    std::optional<QList<QString>> financialYears; // financial year ids

    template<typename M = VoucherSeriesModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("business", &M::business), field("location", &M::location),
            field("name", &M::name), field("type", &M::type),
            field("renumberingFrequency", &M::renumberingFrequency), field("prefix", &M::prefix),
            field("suffix", &M::suffix), field("startingNumber", &M::startingNumber),
            field("currentNumber", &M::currentNumber), field("padding", &M::padding),
            field("isEmbedDateEnabled", &M::isEmbedDateEnabled),
            field("embedDatePlacement", &M::embedDatePlacement),
            field("embedDateFormat", &M::embedDateFormat), field("separator", &M::separator),
            field("isDefault", &M::isDefault),
            field("financialYears", &M::financialYears,
                  codec::byDefault([] { return QList<QString>(); })));
    }
    CODEC_RECORD(VoucherSeriesModel);
};

// A list, although the name is singular.
QList<VoucherSeriesModel> voucherSeriesModelFromJson(std::string_view text);
