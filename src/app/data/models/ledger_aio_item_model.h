#pragma once

#include "app/data/json/codec.h"

// The sale, purchase, transaction and stock files have an `ItemLine` and a `ProjectLine` of their
// own, with other keys.
namespace ledger_aio_item_model {

// An account reference: its name and id.
struct From
{
    std::optional<QString> name;
    std::optional<QString> id;

    template<typename M = From>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("name", &M::name), field("_id", &M::id));
    }
    CODEC_RECORD(From);
};

// A name and value of a product variation.
struct VariationDatum
{
    std::optional<QString> name;
    std::optional<QString> value;

    template<typename M = VariationDatum>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("name", &M::name), field("value", &M::value));
    }
    CODEC_RECORD(VariationDatum);
};

// An item of the document.
struct ItemLine
{
    std::optional<QString> sku;
    std::optional<QString> subSku;
    std::optional<QString> productId;
    std::optional<QString> name;
    std::optional<double> quantity;
    std::optional<QString> unit;
    std::optional<double> price;
    std::optional<double> tax;
    std::optional<QString> sellLineNote;
    QList<VariationDatum> variationData;
    std::optional<QString> type;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("sku", &M::sku), field("subSku", &M::subSku), field("productId", &M::productId),
            field("name", &M::name), field("sellLineNote", &M::sellLineNote),
            field("quantity", &M::quantity), field("unit", &M::unit), field("price", &M::price),
            field("tax", &M::tax), field("type", &M::type),
            field("variationData", &M::variationData, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ItemLine);
};

// A project split; `narration` is whatever JSON value arrived.
struct ProjectLine
{
    std::optional<QString> projectId;
    std::optional<QString> name;
    std::optional<double> amount;
    boost::json::value narration;

    template<typename M = ProjectLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("projectId", &M::projectId), field("name", &M::name),
                             field("amount", &M::amount), field("narration", &M::narration));
    }
    CODEC_RECORD(ProjectLine);
};

} // namespace ledger_aio_item_model

// One line of the all-in-one ledger, the day book, the open vouchers, the product and project
// reports and the global search: any document that touched an account. `isCredit` is never
// read: only the ledger screen sets it, as it walks the lines for one account.
struct LedgerAioItemModel
{
    std::optional<QString> id;
    std::optional<QString> refNo;
    std::optional<QString> type;
    std::optional<QString> description;
    std::optional<DateTimeValue> date;
    std::optional<QString> voucherNo;
    std::optional<ledger_aio_item_model::From> from;
    std::optional<ledger_aio_item_model::From> to;
    QList<ledger_aio_item_model::ItemLine> itemLines;
    std::optional<QString> addedBy; // a user's id
    std::optional<QString> refType;
    std::optional<QString> trRefType;
    std::optional<QString> refId;
    std::optional<double> amount;
    std::optional<double> voucherValue;
    std::optional<double> balance;
    std::optional<bool> isCredit;
    QList<ledger_aio_item_model::ProjectLine> projectLines;
    std::optional<QString> paymentType;
    std::optional<double> byCash;
    std::optional<double> byBank;
    std::optional<double> byDue;
    std::optional<double> byAdj;
    std::optional<double> byAdvanceBalance;
    std::optional<double> inward;
    std::optional<double> outward;

    template<typename M = LedgerAioItemModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("_id", &M::id), field("type", &M::type), field("paymentType", &M::paymentType),
            field("description", &M::description), field("date", &M::date, codec::localDate),
            field("voucherNo", &M::voucherNo), field("from", &M::from), field("refNo", &M::refNo),
            field("refId", &M::refId), field("trRefType", &M::trRefType),
            field("isCredit", &M::isCredit, codec::writeOnly), field("balance", &M::balance),
            field("inward", &M::inward), field("outward", &M::outward),
            field("byAdvanceBalance", &M::byAdvanceBalance), field("byCash", &M::byCash),
            field("byBank", &M::byBank), field("byDue", &M::byDue), field("byAdj", &M::byAdj),
            field("voucherValue", &M::voucherValue), field("to", &M::to),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("addedBy", &M::addedBy), field("refType", &M::refType),
            field("amount", &M::amount),
            field("projectLines", &M::projectLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(LedgerAioItemModel);
};

// Reads a list, although the name is singular.
QList<LedgerAioItemModel> ledgerAioItemModelFromJson(std::string_view text);
