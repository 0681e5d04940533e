#pragma once

#include "app/data/json/codec.h"

// One product of the stock summary report. Opening stock, quantity in and current stock are
// required: a row without one fails the read.
struct StockSummaryModel
{
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> sku;
    double openingStock = 0;
    double quantityIn = 0;
    std::optional<double> quantityOut;
    std::optional<double> closingStock;
    double currentStock = 0;
    std::optional<double> journalIn;
    std::optional<double> journalOut;
    std::optional<double> purchaseIn;
    std::optional<double> purchaseOut;
    std::optional<double> saleIn;
    std::optional<double> saleOut;
    QList<QString> errors;

    template<typename M = StockSummaryModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("name", &M::name), field("sku", &M::sku),
            field("openingStock", &M::openingStock), field("quantityIn", &M::quantityIn),
            field("quantityOut", &M::quantityOut), field("closingStock", &M::closingStock),
            field("currentStock", &M::currentStock), field("journalIn", &M::journalIn),
            field("journalOut", &M::journalOut), field("purchaseIn", &M::purchaseIn),
            field("purchaseOut", &M::purchaseOut), field("saleIn", &M::saleIn),
            field("saleOut", &M::saleOut), field("errors", &M::errors, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(StockSummaryModel);
};

// Reads a list, although the name is singular.
QList<StockSummaryModel> stockSummaryModelFromJson(std::string_view text);
