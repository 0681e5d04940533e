#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"

#include <QStringList>

// An order to move goods from one business location to another. The server owns every order
// and sets its status; the client reads them and drafts new ones in memory.
namespace stock_transfer_order {

// How the goods travel.
struct TransportDetails
{
    std::optional<QString> transporterName; // the carrier
    std::optional<QString> vehicleNumber;
    std::optional<QString> trackingId;
    std::optional<double> charges;

    template<typename M = TransportDetails>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("transporterName", &M::transporterName),
                             field("vehicleNumber", &M::vehicleNumber),
                             field("trackingId", &M::trackingId), field("charges", &M::charges));
    }
    CODEC_RECORD(TransportDetails);
};

// One end of the transfer. A branch without its location still reads (as no location), so
// that one incomplete order never hides the whole page it came in.
struct Branch
{
    std::optional<LocationModel> locationId;
    std::optional<QString> ledgerAccId; // the branch's ledger account

    template<typename M = Branch>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("locationId", &M::locationId),
                             field("ledgerAccId", &M::ledgerAccId));
    }
    CODEC_RECORD(Branch);
};

// The quantity of one variation (or batch) of the line's product.
struct VariationLine
{
    std::optional<ProductVariationModel> id; // the whole variation, not only its id
    std::optional<double> quantity;
    std::optional<double> maxAvailableQuantity; // carried as it came

    template<typename M = VariationLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("id", &M::id), field("quantity", &M::quantity),
                             field("maxAvailableQuantity", &M::maxAvailableQuantity));
    }
    CODEC_RECORD(VariationLine);
};

// One product of the order.
struct ItemLine
{
    std::optional<ProductModel> product;
    std::optional<double> qty;
    std::optional<double> unitMrp;
    std::optional<double> unitPrice;
    std::optional<double> unitPriceIncTax;
    std::optional<double> unitPriceExcTax;
    std::optional<double> itemTax;
    QList<VariationLine> variationLines;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("product", &M::product), field("qty", &M::qty), field("unitMrp", &M::unitMrp),
            field("unit_price", &M::unitPrice), field("unit_price_inc_tax", &M::unitPriceIncTax),
            field("unit_price_exc_tax", &M::unitPriceExcTax), field("item_tax", &M::itemTax),
            field("variationLines", &M::variationLines, codec::emptyWhenAbsent));
    }
    CODEC_RECORD(ItemLine);
};

// The statuses the server sets, in the order of the list's tabs (after "All", which is none).
inline const QStringList statuses{QStringLiteral("Draft"),
                                  QStringLiteral("Pending Approval"),
                                  QStringLiteral("Pending Dispatch"),
                                  QStringLiteral("In Transit"),
                                  QStringLiteral("Completed"),
                                  QStringLiteral("Disput Rised"),
                                  QStringLiteral("Cancelled")};

} // namespace stock_transfer_order

struct StockTransferOrder
{
    std::optional<stock_transfer_order::Branch> sourceBranch;
    std::optional<stock_transfer_order::Branch> destinationBranch;
    std::optional<stock_transfer_order::TransportDetails> transportDetails;
    std::optional<QString> id;
    std::optional<QString> business;
    std::optional<DateTimeValue> date; // local time
    std::optional<QString> voucherNo;
    std::optional<QString> status;
    std::optional<double> taxableValue;
    std::optional<double> taxValue;
    std::optional<double> freightCharges;
    std::optional<double> subTotal;
    std::optional<double> finalTotal;
    std::optional<double> discount;
    std::optional<double> roundOffAmount;
    QList<stock_transfer_order::ItemLine> itemLines;
    std::optional<DateTimeValue> expectedArrivalDate; // local time
    std::optional<UserModel> createdBy;
    std::optional<QString> narration; // the staff note
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> gstType;
    std::optional<QString> voucherSeries;
    std::optional<sale_model::TaxData> taxData;

    // The sum of the lines' quantities; a line without one counts 0.
    double totalQuantity() const;
    // The name of a branch's location; empty without one.
    static QString locationName(const std::optional<stock_transfer_order::Branch> &branch);
    static QString locationId(const std::optional<stock_transfer_order::Branch> &branch);

    // "gstType" and "voucherSeries" come last: an order read and written again keeps its tax
    // type and its series, which an edit of it needs.
    template<typename M = StockTransferOrder>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("sourceBranch", &M::sourceBranch),
            field("destinationBranch", &M::destinationBranch),
            field("transportDetails", &M::transportDetails), field("_id", &M::id),
            field("business", &M::business), field("date", &M::date, codec::localDate),
            field("voucherNo", &M::voucherNo), field("status", &M::status),
            field("taxableValue", &M::taxableValue), field("taxValue", &M::taxValue),
            field("freightCharges", &M::freightCharges), field("subTotal", &M::subTotal),
            field("finalTotal", &M::finalTotal),
            field("itemLines", &M::itemLines, codec::emptyWhenAbsent),
            field("expectedArrivalDate", &M::expectedArrivalDate, codec::localDate),
            field("createdBy", &M::createdBy), field("narration", &M::narration),
            field("createdAt", &M::createdAt), field("updatedAt", &M::updatedAt),
            field("discount", &M::discount), field("roundOffAmount", &M::roundOffAmount),
            field("taxData", &M::taxData), field("gstType", &M::gstType),
            field("voucherSeries", &M::voucherSeries));
    }
    CODEC_RECORD(StockTransferOrder);
};

// A JSON list of orders, in order.
QList<StockTransferOrder> stockTransferOrdersFromJson(std::string_view text);
