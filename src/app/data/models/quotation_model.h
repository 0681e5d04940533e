#pragma once

// A quotation: an estimate given to a customer before a sale. Its keys mean what the sale's
// keys of the same name mean; only `dueAmount` and `date` are required.

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/stage_item_model.h"
#include "app/data/models/tax_scheme_model.h"
#include "app/data/models/user_model.h"

namespace quotation_model {

// A quotation line. It need not name a product: a typed name in `product_Name` will do.
struct ItemLine
{
    std::optional<ProductModel> product;
    std::optional<ProductVariationModel> variation_id;
    std::optional<double> quantity;
    std::optional<double> unit_price_before_discount;
    std::optional<double> unit_price;
    std::optional<double> unitMrp;
    std::optional<QString> line_discount_type;
    std::optional<double> line_discount_amount;
    std::optional<double> unit_purchase_price;
    std::optional<double> unit_price_inc_tax;
    std::optional<double> unit_price_exc_tax;
    std::optional<double> item_tax;
    std::optional<QString> sell_line_note;
    std::optional<QString> product_Name;
    std::optional<bool> isHidden;
    std::optional<QString> id;
    std::optional<TaxSchemeModel> taxScheme;

    template<typename M = ItemLine>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(
            field("isHidden", &M::isHidden), field("product", &M::product),
            field("variation_id", &M::variation_id), field("quantity", &M::quantity),
            field("unit_price_before_discount", &M::unit_price_before_discount),
            field("unit_price", &M::unit_price),
            field("unit_purchase_price", &M::unit_purchase_price), field("unitMrp", &M::unitMrp),
            field("line_discount_type", &M::line_discount_type),
            field("line_discount_amount", &M::line_discount_amount),
            field("unit_price_inc_tax", &M::unit_price_inc_tax),
            field("unit_price_exc_tax", &M::unit_price_exc_tax), field("item_tax", &M::item_tax),
            field("sell_line_note", &M::sell_line_note), field("product_Name", &M::product_Name),
            field("_id", &M::id), field("taxScheme", &M::taxScheme));
    }
    CODEC_RECORD(ItemLine);
};

} // namespace quotation_model

struct QuotationModel
{
    std::optional<QString> id;
    std::optional<QString> addedBy;
    std::optional<QString> uId; // read, never written
    std::optional<QString> business;
    std::optional<QString> location;
    std::optional<AccountModel> customer;
    std::optional<QString> status;
    std::optional<QString> voucherNo;
    std::optional<QString> refNo;
    std::optional<double> taxableValue;
    std::optional<double> saleReturnTotal;
    std::optional<double> taxValue;
    std::optional<double> discount;
    std::optional<double> finalTotal;
    std::optional<double> subTotal;
    double dueAmount = 0;
    std::optional<double> roundOffAmount;
    std::optional<QString> staffNote;
    std::optional<QList<quotation_model::ItemLine>> itemLines;
    std::optional<DateTimeValue> createdAt;
    std::optional<DateTimeValue> updatedAt;
    std::optional<QString> gstType;
    std::optional<QString> taxType;
    DateTimeValue date;
    std::optional<DayRegisterModel> dayRegister;
    std::optional<bool> isForRepair;
    std::optional<QString> jobSheetId;
    std::optional<bool> isForOrder;
    std::optional<UserModel> staff;
    std::optional<OrderModel> order;
    std::optional<ProjectModel> projectId;
    std::optional<bool> isForProject;
    std::optional<sale_model::TaxData> taxData;
    std::optional<sale_model::ShippingAddress> shippingAddress;
    std::optional<QString> voucherSeries;
    std::optional<JobSheetModel> jobSheetData; // the job sheet a repair estimate was made from
    std::optional<QString> jobSheetNo;
    // Empty (null) in a quotation made in code, which the save sends so; a read one without
    // them holds an empty list.
    std::optional<QList<stage_item_model::DataLine>> dataLines;

    template<typename M = QuotationModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto local = codec::localDate;
        return codec::fields(
            field("_id", &M::id), field("addedBy", &M::addedBy), field("business", &M::business),
            field("order", &M::order), field("location", &M::location),
            field("customer", &M::customer), field("isForOrder", &M::isForOrder),
            field("status", &M::status), field("voucherNo", &M::voucherNo),
            field("gstType", &M::gstType), field("taxType", &M::taxType), field("refNo", &M::refNo),
            field("taxableValue", &M::taxableValue), field("taxValue", &M::taxValue),
            field("saleReturnTotal", &M::saleReturnTotal), field("discount", &M::discount),
            field("finalTotal", &M::finalTotal), field("subTotal", &M::subTotal),
            field("dueAmount", &M::dueAmount), field("roundOffAmount", &M::roundOffAmount),
            field("staffNote", &M::staffNote), field("itemLines", &M::itemLines),
            field("createdAt", &M::createdAt, local), field("updatedAt", &M::updatedAt, local),
            field("date", &M::date, local), field("dayRegister", &M::dayRegister),
            field("jobSheetId", &M::jobSheetId), field("isForRepair", &M::isForRepair),
            field("staff", &M::staff), field("isForProject", &M::isForProject),
            field("projectId", &M::projectId), field("taxData", &M::taxData),
            field("shippingAddress", &M::shippingAddress),
            field("voucherSeries", &M::voucherSeries), field("jobSheetNo", &M::jobSheetNo),
            field("jobSheetData", &M::jobSheetData),
            field("dataLines", &M::dataLines, job_sheet_model::none<stage_item_model::DataLine>()),
            field("uId", &M::uId, codec::readOnly));
    }
    CODEC_RECORD(QuotationModel);
};

QList<QuotationModel> quotationModelsFromJson(std::string_view text);

std::string quotationModelToJson(const QuotationModel &quotation);
