#pragma once

// The session snapshot and documents the placeholder tests fill templates from: a business with
// two branches (the selected one, Main, and Kochi), dates at 18:05 India time.

#include "app/data/models/job_sheet_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/template_values/template_value_context.h"

#include <QTimeZone>

namespace template_value_fixture {

using namespace Qt::StringLiterals;

// 10 July 2023, 18:05 in India, stored as the server sends it (UTC); printed in local time, which
// the tests fix to India.
inline DateTimeValue eveningOfTenthJuly()
{
    return DateTimeValue::utc(QDateTime(QDate(2023, 7, 10), QTime(12, 35), QTimeZone::utc()));
}

inline DateTimeValue localTime(int day, int hour, int minute)
{
    return DateTimeValue::local(QDateTime(QDate(2023, 7, day), QTime(hour, minute)));
}

inline LocationModel branch(const QString &id, const QString &name, const QString &building,
                            qint64 pin, qint64 phone)
{
    LocationModel l;
    l.id = id;
    l.name = name;
    location_model::Address a;
    a.buildingNo = building;
    a.address1 = name + u" Road"_s;
    a.address2 = u"Ward 4"_s;
    a.landmark = u"Near " + name + u" Temple"_s;
    a.state = u"Kerala"_s;
    a.stateCode = u"32"_s;
    a.pincode = pin;
    l.address = a;
    l.contactNo = phone;
    l.mailId = name.toLower() + u"@shop.in"_s;
    l.website = u"shop.in/"_s + name.toLower();
    return l;
}

inline TemplateValueContext context()
{
    TemplateValueContext c;
    c.business.name = u"Sri & Co"_s;
    c.business.gstin = u"32ABCDE1234F1Z5"_s;
    c.location = branch(u"l1"_s, u"Main"_s, u"12/A"_s, 673001, 9847000001);
    c.locations = {c.location, branch(u"l2"_s, u"Kochi"_s, u"7B"_s, 682001, 9847000002)};
    c.upiId = u"srico@okaxis"_s;
    c.currency.name = u"Rupee"_s;
    c.currency.shortName = u"INR"_s;
    c.currency.symbol = u"₹"_s;
    c.currency.smallestUnitName = u"Paisa"_s;
    return c;
}

inline AccountModel customer()
{
    AccountModel a;
    a.name = u"Asha"_s;
    a.uId = u"C-1"_s;
    a.customId = u"CUST-9"_s;
    a.gstin = u"32AAAAA0000A1Z5"_s;
    a.phone = 9895012345;
    a.balance = 1250.5;
    account_model::Address address;
    address.address = u"Line 1"_s;
    address.address2 = u"Line 2"_s;
    address.country = u"India"_s;
    address.state = u"Kerala"_s;
    address.stateCode = u"32"_s;
    address.pinCode = 673002;
    a.address = address;
    return a;
}

inline UserModel user(const QString &name)
{
    UserModel u;
    u.name = name;
    return u;
}

inline job_sheet_model::CheckList check(const QString &title, std::optional<bool> value)
{
    job_sheet_model::CheckList c;
    c.title = title;
    c.value = value;
    return c;
}

inline job_sheet_model::Accessories accessory(const QString &name, std::optional<QString> sn)
{
    job_sheet_model::Accessories a;
    a.name = name;
    a.sn = sn;
    return a;
}

inline SparesUsedModel spare(const QString &name, qint64 qty)
{
    SparesUsedModel s;
    ProductModel p;
    p.name = name;
    s.item = p;
    s.qty = qty;
    return s;
}

inline JobSheetModel jobSheet()
{
    JobSheetModel j;
    j.jobSheetNo = u"JS-42"_s;
    j.location = u"l1"_s;
    j.customer = customer();
    j.status = u"In Progress"_s;
    j.serviceType = u"Carry in"_s;
    j.serialNumber = u"SN-1"_s;
    j.password = u"1234"_s;
    j.problemReportedByTheCustomer = u"No power, Broken screen"_s;
    j.checkList = {check(u"Display"_s, true), check(u"Speaker"_s, false),
                   check(u"Camera"_s, std::nullopt)};
    j.qualityCheckList = {check(u"Charging"_s, true)};
    j.accessories = {accessory(u"Charger"_s, u"A12"_s), accessory(u"Cover"_s, std::nullopt)};
    j.sparesUsed = QList<SparesUsedModel>{spare(u"Battery"_s, 1), spare(u"Screen"_s, 2)};
    j.createdAt = eveningOfTenthJuly();
    return j;
}

inline sale_model::ItemLine itemLine(const QString &name, double quantity, double discount = 0)
{
    sale_model::ItemLine line;
    ProductModel p;
    p.name = name;
    line.product = p;
    line.quantity = quantity;
    line.lineDiscountAmount = discount;
    return line;
}

inline TransactionModel payment(const QString &name, std::optional<double> amount)
{
    TransactionModel t;
    t.name = name;
    t.amount = amount;
    return t;
}

inline SaleModel sale()
{
    SaleModel s;
    s.invoiceNo = u"INV/24/7"_s;
    s.location = u"l1"_s;
    s.saleDate = eveningOfTenthJuly();
    s.paymentStatus = u"paid"_s;
    s.finalTotal = 6800;
    s.dueAmount = 1200.5;
    s.itemLines = QList<sale_model::ItemLine>{itemLine(u"Tea"_s, 2), itemLine(u"Cake"_s, 1.5)};
    return s;
}

} // namespace template_value_fixture
