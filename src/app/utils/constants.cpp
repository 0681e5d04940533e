#include "app/utils/constants.h"

using namespace Qt::StringLiterals;

const QStringList &deviceTypeList()
{
    static const QStringList list{u"Mobile"_s, u"Tablet"_s, u"Laptop"_s, u"Desktop"_s, u"Printer"_s,
                                  u"Car"_s,    u"Bike"_s,   u"Bus"_s,    u"Truck"_s,   u"Other"_s};
    return list;
}

const QStringList &accountTypes()
{
    static const QStringList list{u"sundry-creditors"_s,       u"sundry-debtors"_s,
                                  u"Bank Accounts"_s,          u"Capital Accounts"_s,
                                  u"Cash-in-hand"_s,           u"Current Assets"_s,
                                  u"Current Liabilities"_s,    u"Direct Expenses"_s,
                                  u"Direct Income"_s,          u"Duties & Taxes"_s,
                                  u"Expenses (Direct/Mfg.)"_s, u"Expenses (Indirect/Admin.)"_s,
                                  u"Fixed Assets"_s,           u"Indirect Expenses"_s,
                                  u"Indirect Income"_s,        u"Loans"_s,
                                  u"Misc. Expenses"_s};
    return list;
}

const QStringList &repairStatusTypes()
{
    static const QStringList list{u"New Requests"_s, u"Diagnosis"_s,       u"Quotation"_s,
                                  u"In Progress"_s,  u"Quality Control"_s, u"On Hold"_s,
                                  u"Completed"_s,    u"Cancelled"_s,       u"Closed"_s};
    return list;
}

const QStringList &productionVoucherStatusList()
{
    static const QStringList list{u"Pending"_s, u"Processing"_s, u"Completed"_s, u"Rejected"_s};
    return list;
}

const QStringList &projectPriorityList()
{
    static const QStringList list{u"Low"_s, u"Normal"_s, u"Medium"_s, u"High"_s};
    return list;
}

const QStringList &projectStatusList()
{
    static const QStringList list{u"Pending"_s, u"Processing"_s, u"Completed"_s};
    return list;
}

const QStringList &orderTypesList()
{
    static const QStringList list{u"Dine In"_s, u"Delivery"_s, u"Take Away"_s};
    return list;
}

const QStringList &indirectExpenseAccTypes()
{
    static const QStringList list{u"Expenses (Indirect/Admin.)"_s, u"Indirect Expenses"_s};
    return list;
}

const QStringList &directExpenseAccTypes()
{
    static const QStringList list{u"Expenses (Direct/Mfg.)"_s, u"Direct Expenses"_s,
                                  u"Misc. Expenses"_s};
    return list;
}

const QMap<QString, QString> &indianStateList()
{
    static const QMap<QString, QString> map{
        {u"01"_s, u"Jammu And Kashmir"_s},
        {u"02"_s, u"Himachal Pradesh"_s},
        {u"03"_s, u"Punjab"_s},
        {u"04"_s, u"Chandigarh"_s},
        {u"05"_s, u"Uttarakhand"_s},
        {u"06"_s, u"Haryana"_s},
        {u"07"_s, u"Delhi"_s},
        {u"08"_s, u"Rajasthan"_s},
        {u"09"_s, u"Uttar Pradesh"_s},
        {u"10"_s, u"Bihar"_s},
        {u"11"_s, u"Sikkim"_s},
        {u"12"_s, u"Arunachal Pradesh"_s},
        {u"13"_s, u"Nagaland"_s},
        {u"14"_s, u"Manipur"_s},
        {u"15"_s, u"Mizoram"_s},
        {u"16"_s, u"Tripura"_s},
        {u"17"_s, u"Meghalaya"_s},
        {u"18"_s, u"Assam"_s},
        {u"19"_s, u"West Bengal"_s},
        {u"20"_s, u"Jharkhand"_s},
        {u"21"_s, u"Odisha"_s},
        {u"22"_s, u"Chhattisgarh"_s},
        {u"23"_s, u"Madhya Pradesh"_s},
        {u"24"_s, u"Gujarat"_s},
        {u"25"_s, u"Daman And Diu (old)"_s},
        {u"26"_s, u"Dadra & Nagar Haveli and Daman & Diu"_s},
        {u"27"_s, u"Maharashtra"_s},
        {u"28"_s, u"Andhra Pradesh (Old)"_s},
        {u"29"_s, u"Karnataka"_s},
        {u"30"_s, u"Goa"_s},
        {u"31"_s, u"Lakshadweep"_s},
        {u"32"_s, u"Kerala"_s},
        {u"33"_s, u"Tamil Nadu"_s},
        {u"34"_s, u"Puducherry"_s},
        {u"35"_s, u"Andaman And Nicobar islands"_s},
        {u"36"_s, u"Telangana"_s},
        {u"37"_s, u"Andhra Pradesh"_s},
        {u"38"_s, u"Ladakh"_s},
        {u"97"_s, u"Other Territory"_s},
    };
    return map;
}

const QList<WhatsappTemplateValueModel> &whatsappTemplateValue()
{
    static const QList<WhatsappTemplateValueModel> list{
        {u"$phone"_s, u"Phone Number"_s},
        {u"$customerName"_s, u"Customer Name"_s},
        {u"$businessName"_s, u"Business Name"_s},
        {u"$businessPhoneNumber"_s, u"Business Phone Number"_s},
        {u"$serviceType"_s, u"Service Type"_s},
        {u"$createdDate"_s, u"Created Date"_s},
        {u"$expectedDeliveryDate"_s, u"Expected Delivery Date"_s},
        {u"$brand"_s, u"Brand"_s},
        {u"$device"_s, u"Device"_s},
        {u"$deviceModel"_s, u"Device Model"_s},
        {u"$serialNumber"_s, u"Serial Number"_s},
        {u"$estimatedCost"_s, u"Estimated Cost"_s},
        {u"$status"_s, u"Status"_s},
        {u"$condition"_s, u"Condition of the device"_s},
        {u"$complaint"_s, u"Problem Reported By Customer"_s},
        {u"$technicianName"_s, u"Technician Name"_s},
        {u"<br>"_s, u"New Line"_s},
        {u"$jobSheetNumber"_s, u"Job Sheet Number"_s},
    };
    return list;
}
