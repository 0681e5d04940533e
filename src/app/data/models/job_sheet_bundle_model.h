#pragma once

// Records built in code around job sheets and never read from JSON: the bundle of job sheets a
// customer hands in together, and one entry of a job-sheet label print.

#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/job_sheet_model.h"
#include "app/data/models/user_model.h"

struct JobSheetBundleModel
{
    std::optional<boost::json::value> id; // the server's; the client never sets it
    std::optional<boost::json::value> bundleId;
    std::optional<QString> serviceType = QStringLiteral("Carry in"); // as the entry screen starts
    std::optional<QString> bundleNo; // printed and encoded in the barcode
    std::optional<UserModel> addedBy;
    std::optional<DateTimeValue> createdAt;
    std::optional<AccountModel> customer;
    QList<JobSheetModel> itemLines;

    template<typename M = JobSheetBundleModel>
    static constexpr auto fields()
    {
        using codec::field;
        constexpr auto out = codec::writeOnly;
        return codec::fields(
            field("_id", &M::id, out), field("bundleId", &M::bundleId, out),
            field("serviceType", &M::serviceType, out), field("bundleNo", &M::bundleNo, out),
            field("addedBy", &M::addedBy, out), field("createdAt", &M::createdAt, out),
            field("customer", &M::customer, out), field("itemLines", &M::itemLines, out));
    }
    boost::json::object toJson() const { return codec::write(*this); }
    friend bool operator==(const JobSheetBundleModel &, const JobSheetBundleModel &) = default;
};

// A job sheet with the number of labels to print for it.
struct BarcodeJobSheetModel
{
    BarcodeJobSheetModel(qint64 labelCount, JobSheetModel labelJobSheet)
        : labelCount(labelCount)
        , labelJobSheet(std::move(labelJobSheet))
    {}

    qint64 labelCount;
    JobSheetModel labelJobSheet;

    friend bool operator==(const BarcodeJobSheetModel &, const BarcodeJobSheetModel &) = default;
};
