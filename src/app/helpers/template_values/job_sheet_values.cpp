#include "app/helpers/template_values/job_sheet_values.h"

#include "app/helpers/template_values/value_rules.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace template_values;

QString template_values::checkLines(const QList<job_sheet_model::CheckList> &list)
{
    QStringList lines;
    for (const job_sheet_model::CheckList &entry : list) {
        const QString answer = !entry.value ? u"N/A"_s : *entry.value ? u"Yes"_s : u"No"_s;
        lines << text(entry.title) + u" -"_s + answer;
    }
    return lines.join(u", "_s);
}

QString template_values::partLines(const std::optional<QList<SparesUsedModel>> &spares)
{
    QStringList lines;
    for (const SparesUsedModel &spare : spares.value_or(QList<SparesUsedModel>())) {
        const QString name = spare.item ? text(spare.item->name) : QString();
        lines << name + u" x"_s + digits(spare.qty);
    }
    return lines.join(u", "_s);
}

QString template_values::accessoryNames(const QList<job_sheet_model::Accessories> &accessories)
{
    QStringList names;
    for (const job_sheet_model::Accessories &a : accessories)
        names << text(a.name);
    return names.join(u", "_s);
}

QString template_values::accessoryLines(const QList<job_sheet_model::Accessories> &accessories)
{
    QStringList lines;
    for (const job_sheet_model::Accessories &a : accessories) {
        QString line = text(a.name);
        if (a.sn && !a.sn->isEmpty())
            line += u" ("_s + *a.sn + u')';
        lines << line;
    }
    return lines.join(u'\n');
}

QString template_values::problemLines(const std::optional<QString> &problems)
{
    QString lines = text(problems);
    lines.replace(u',', u'\n');
    return lines;
}

namespace job_sheet_rules {

struct JobSheetArgs
{
    const TemplateValueContext &context;
    const JobSheetModel &sheet;

    const LocationModel &place() const { return context.addressLocation(sheet.location); }
    std::optional<location_model::Address> address() const { return place().address; }
    const AccountModel *customer() const { return sheet.customer ? &*sheet.customer : nullptr; }
    std::optional<account_model::Address> customerAddress() const
    {
        return sheet.customer ? sheet.customer->address : std::nullopt;
    }
};

QString userName(const std::optional<UserModel> &user, const QString &fallback = {})
{
    return user && user->name ? *user->name : fallback;
}

// Two blanks between date and time and a leading zero on the hour.
constexpr QStringView SheetDatePattern = u"dd-MM-yyyy  hh:mm a";

using Rule = ValueRule<JobSheetArgs>;
using A = JobSheetArgs;

constexpr std::array<Rule, 47> JobSheetRules = {{
    {u"$businessName", [](const A &a) { return text(a.context.business.name); }},
    {u"$locationName",
     [](const A &a) { return a.context.locationOrBusinessName(a.sheet.location); }},
    {u"$buildingNo", [](const A &a) { return a.address() ? text(a.address()->buildingNo) : u""_s; }},
    {u"$address1", [](const A &a) { return a.address() ? text(a.address()->address1) : u""_s; }},
    {u"$address2", [](const A &a) { return a.address() ? text(a.address()->address2) : u""_s; }},
    {u"$landmark", [](const A &a) { return a.address() ? text(a.address()->landmark) : u""_s; }},
    {u"$pinCode", [](const A &a) { return a.address() ? digits(a.address()->pincode) : u""_s; }},
    {u"$gstInUin", [](const A &a) { return text(a.context.business.gstin); }},
    {u"$stateName", [](const A &a) { return a.address() ? text(a.address()->state) : u""_s; }},
    {u"$stateCode", [](const A &a) { return a.address() ? text(a.address()->stateCode) : u""_s; }},
    {u"$phoneNumber", [](const A &a) { return digits(a.place().contactNo); }},
    {u"$customerName", [](const A &a) { return a.customer() ? text(a.customer()->name) : u""_s; }},
    {u"$customerUid", [](const A &a) { return a.customer() ? text(a.customer()->uId) : u""_s; }},
    {u"$customerCustomId",
     [](const A &a) { return a.customer() ? text(a.customer()->customId) : u""_s; }},
    {u"$customerAddress2",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->address2) : u""_s; }},
    {u"$customerPinCode",
     [](const A &a) { return a.customerAddress() ? digits(a.customerAddress()->pinCode) : u""_s; }},
    {u"$customerAddress",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->address) : u""_s; }},
    {u"$customerGstInUin",
     [](const A &a) { return a.customer() ? text(a.customer()->gstin) : u""_s; }},
    {u"$customerCountryName",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->country) : u""_s; }},
    {u"$customerStateName",
     [](const A &a) { return a.customerAddress() ? text(a.customerAddress()->state) : u""_s; }},
    {u"$customerStateCode",
     [](const A &a) {
         return a.customerAddress() ? text(a.customerAddress()->stateCode) : u""_s;
     }},
    {u"$customerPhoneNumber",
     [](const A &a) { return a.customer() ? digits(a.customer()->phone) : u""_s; }},
    {u"$brand",
     [](const A &a) {
         const auto &model = a.sheet.deviceModel;
         return model && model->brand ? text(model->brand->name) : u""_s;
     }},
    {u"$device", [](const A &a) { return a.sheet.device ? text(a.sheet.device->name) : u""_s; }},
    {u"$model",
     [](const A &a) { return a.sheet.deviceModel ? text(a.sheet.deviceModel->name) : u""_s; }},
    {u"$serialNumber", [](const A &a) { return text(a.sheet.serialNumber); }},
    {u"$password", [](const A &a) { return text(a.sheet.password); }},
    {u"$invoiceNumber",
     [](const A &a) {
         if (!a.sheet.isInvoiced.value_or(false))
             return u"N/A"_s;
         const SaleModel *invoice = a.sheet.invoice ? a.sheet.invoice->record() : nullptr;
         return invoice ? text(invoice->invoiceNo) : u""_s;
     }},
    {u"$date", [](const A &a) { return localDate(a.sheet.createdAt, SheetDatePattern); }},
    {u"$addedBy", [](const A &a) { return userName(a.sheet.addedBy); }},
    {u"$jobSheetNo", [](const A &a) { return text(a.sheet.jobSheetNo); }},
    {u"$serviceType", [](const A &a) { return text(a.sheet.serviceType); }},
    {u"$status", [](const A &a) { return text(a.sheet.status); }},
    {u"$checkList", [](const A &a) { return checkLines(a.sheet.checkList); }},
    {u"$partsUsed", [](const A &a) { return partLines(a.sheet.sparesUsed); }},
    {u"$accessoriesAttachedLinesSeparated",
     [](const A &a) { return accessoryLines(a.sheet.accessories); }},
    {u"$accessoriesAttached", [](const A &a) { return accessoryNames(a.sheet.accessories); }},
    {u"$expDate",
     [](const A &a) {
         return a.sheet.expectedDeliveryDate
                    ? localDate(a.sheet.expectedDeliveryDate, SheetDatePattern)
                    : u"N/A"_s;
     }},
    {u"$estCost", [](const A &a) { return amount(a.sheet.estimatedCost, QString()); }},
    {u"$servicer", [](const A &a) { return userName(a.sheet.servicer, u"N/A"_s); }},
    {u"$remarks", [](const A &a) { return a.sheet.remarks.value_or(u"N/A"_s); }},
    {u"$advisor", [](const A &a) { return userName(a.sheet.advisor, u"N/A"_s); }},
    {u"$adviseGiven", [](const A &a) { return a.sheet.commentByTechnician.value_or(u"N/A"_s); }},
    {u"$problemReportedByTheCustomerLinesSeparated",
     [](const A &a) { return problemLines(a.sheet.problemReportedByTheCustomer); }},
    {u"$problemReportedByTheCustomer",
     [](const A &a) { return text(a.sheet.problemReportedByTheCustomer); }},
    {u"$conditionOfTheProduct", [](const A &a) { return text(a.sheet.conditionOfTheProduct); }},
    {u"$commentByTechnician", [](const A &a) { return text(a.sheet.commentByTechnician); }},
}};

} // namespace job_sheet_rules

using namespace job_sheet_rules;

QString getJobSheetValue(const TemplateValueContext &context, const QString &text,
                         const JobSheetModel &jobSheet)
{
    return applyRules<JobSheetArgs>(text, JobSheetRules, JobSheetArgs{context, jobSheet});
}

QString getJobSheetValue(const QString &text, const JobSheetModel &jobSheet)
{
    return getJobSheetValue(TemplateValueContext::fromSession(), text, jobSheet);
}
