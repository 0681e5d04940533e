#pragma once

#include "app/data/json/codec.h"

// The movement of one voucher for one variation of the product.
struct StockMovementLedgerItemVariation
{
    std::optional<QString> subSku;
    std::optional<QString> variationId;
    std::optional<double> debitQuantity;
    std::optional<double> creditQuantity;
    std::optional<double> unitPrice;
    std::optional<double> unitTax;
    std::optional<double> totalAmount;
    std::optional<QString> variation1Key;
    std::optional<QString> variation1Value;
    std::optional<QString> variation2Key;
    std::optional<QString> variation2Value;
    std::optional<QString> variation3Key;
    std::optional<QString> variation3Value;

    template<typename M = StockMovementLedgerItemVariation>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("subSku", &M::subSku), field("variationId", &M::variationId),
            field("debitQuantity", &M::debitQuantity), field("creditQuantity", &M::creditQuantity),
            field("unitPrice", &M::unitPrice), field("unitTax", &M::unitTax),
            field("totalAmount", &M::totalAmount), field("variation1Key", &M::variation1Key),
            field("variation1Value", &M::variation1Value),
            field("variation2Key", &M::variation2Key),
            field("variation2Value", &M::variation2Value),
            field("variation3Key", &M::variation3Key),
            field("variation3Value", &M::variation3Value));
    }
    CODEC_RECORD(StockMovementLedgerItemVariation);
};

// One row of a product's stock movement report: a voucher that moved it in or out. Its date
// keeps the zone it was sent in; `variations` stays null when the row has none.
struct StockMovementLedgerItemModel
{
    std::optional<DateTimeValue> date;
    std::optional<QString> product;
    std::optional<QString> sku;
    std::optional<QString> productId;
    std::optional<QList<StockMovementLedgerItemVariation>> variations;
    std::optional<QString> voucherNo;
    std::optional<QString> voucherId;
    std::optional<QString> voucherType;
    std::optional<QString> accountName;
    std::optional<QString> accountId;
    std::optional<double> debitQuantity;
    std::optional<double> creditQuantity;
    std::optional<double> unitPrice;
    std::optional<double> unitTax;
    std::optional<double> totalAmount;

    template<typename M = StockMovementLedgerItemModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("date", &M::date), field("product", &M::product), field("sku", &M::sku),
            field("productId", &M::productId), field("variations", &M::variations),
            field("voucherNo", &M::voucherNo), field("voucherId", &M::voucherId),
            field("voucherType", &M::voucherType), field("accountName", &M::accountName),
            field("accountId", &M::accountId), field("debitQuantity", &M::debitQuantity),
            field("creditQuantity", &M::creditQuantity), field("unitPrice", &M::unitPrice),
            field("unitTax", &M::unitTax), field("totalAmount", &M::totalAmount));
    }
    CODEC_RECORD(StockMovementLedgerItemModel);
};

QList<StockMovementLedgerItemModel> stockMovementLedgerItemModelsFromJson(std::string_view text);
