#include "app/data/models/financial_year_model.h"

#include "app/data/json/codec.h"

// The year's bounds are days of the business's calendar, so they are held in local time
// whatever zone the server wrote them in.
FinancialYearModel FinancialYearModel::fromJson(const boost::json::object &json)
{
    const codec::Reader r(json);
    FinancialYearModel m;
    m.name = r.text("name");
    m.id = r.text("_id");
    m.uId = r.text("uId");
    m.sortIndex = r.whole("sortIndex");
    m.description = r.text("description");
    m.isFreezed = r.flag("isFreezed");
    m.startDate = r.localDate("startDate");
    m.endDate = r.localDate("endDate");
    m.isActive = r.flag("isActive");
    m.status = r.text("status");
    m.auditStatus = r.text("auditStatus");
    m.auditDate = r.text("auditDate");
    m.auditUser = r.text("auditUser");
    return m;
}

boost::json::object FinancialYearModel::toJson() const
{
    codec::Writer w;
    w.add("name", name)
        .add("_id", id)
        .add("uId", uId)
        .add("sortIndex", sortIndex)
        .add("description", description)
        .add("isFreezed", isFreezed)
        .add("startDate", startDate)
        .add("endDate", endDate)
        .add("isActive", isActive)
        .add("status", status)
        .add("auditStatus", auditStatus)
        .add("auditDate", auditDate)
        .add("auditUser", auditUser);
    return w.take();
}

QList<FinancialYearModel> financialYearsModelFromJson(std::string_view text)
{
    return codec::listFromJson<FinancialYearModel>(text);
}
