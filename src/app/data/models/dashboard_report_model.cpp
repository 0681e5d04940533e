#include "app/data/models/dashboard_report_model.h"

CODEC_RECORD_DEFINE(TopCustomer);
CODEC_RECORD_DEFINE(TopProduct);
CODEC_RECORD_DEFINE(ExpenseLine);

using namespace Qt::StringLiterals;

QList<TopCustomer> topCustomerFromJson(std::string_view text)
{
    return codec::listFromJson<TopCustomer>(text);
}

QList<TopProduct> topProductFromJson(std::string_view text)
{
    return codec::listFromJson<TopProduct>(text);
}

QList<ExpenseLine> expenseLinesFromJson(std::string_view text)
{
    return codec::listFromJson<ExpenseLine>(text);
}

double dashboardFigure(const boost::json::value *value, QStringList *unread)
{
    if (!value)
        return 0;
    if (value->is_int64())
        return double(value->get_int64());
    if (value->is_uint64())
        return double(value->get_uint64());
    if (value->is_double())
        return value->get_double();
    if (!value->is_string())
        return 0;
    const boost::json::string &s = value->get_string();
    const QString text = QString::fromUtf8(s.data(), qsizetype(s.size()));
    bool ok = false;
    const double read = text.trimmed().toDouble(&ok);
    if (ok)
        return read;
    if (unread)
        unread->append(text);
    return 0;
}

namespace {

const boost::json::value *member(const boost::json::object &object, std::string_view key)
{
    return object.if_contains(key);
}

// The value of `key` of an optional object member; absent when either is.
const boost::json::value *inner(const boost::json::object &data, std::string_view object,
                                std::string_view key)
{
    const boost::json::value *o = data.if_contains(object);
    return o && o->is_object() ? o->get_object().if_contains(key) : nullptr;
}

const boost::json::array &arrayAt(const boost::json::object &object, std::string_view key)
{
    const boost::json::value *v = object.if_contains(key);
    if (!v || !v->is_array())
        throw codec::ReadError(QString::fromUtf8(key.data(), qsizetype(key.size())),
                               u"expected a JSON list"_s);
    return v->get_array();
}

template<typename R>
QList<R> recordsAt(const boost::json::object &object, std::string_view key)
{
    return codec::listFromJson<R>(boost::json::serialize(arrayAt(object, key)));
}

} // namespace

DashboardReport dashboardReportFromJson(const boost::json::object &data)
{
    DashboardReport report;
    report.sales = dashboardFigure(inner(data, "totalSales", "sales"), &report.unreadFigures);
    report.salesDues = dashboardFigure(inner(data, "totalSales", "dues"), &report.unreadFigures);
    report.purchases =
        dashboardFigure(inner(data, "totalPurchases", "purchases"), &report.unreadFigures);
    report.purchaseDues =
        dashboardFigure(inner(data, "totalPurchases", "dues"), &report.unreadFigures);
    try {
        QList<SalesDay> days;
        for (const boost::json::value &day : arrayAt(data, "sevenDaysSalesReport")) {
            if (!day.is_object())
                throw codec::ReadError(u"sevenDaysSalesReport"_s, u"expected an object"_s);
            const boost::json::object &o = day.get_object();
            SalesDay read;
            if (const boost::json::value *date = member(o, "date"); date && date->is_string())
                read.date = QString::fromUtf8(date->get_string().data(),
                                              qsizetype(date->get_string().size()));
            read.sales = dashboardFigure(member(o, "sales"));
            days.append(read);
        }
        report.sevenDays = days;

        if (const boost::json::value *top = member(data, "sevenDaysTopData")) {
            if (!top->is_object())
                throw codec::ReadError(u"sevenDaysTopData"_s, u"expected an object"_s);
            report.topCustomers = recordsAt<TopCustomer>(top->get_object(), "topCustomers");
            report.topProducts = recordsAt<TopProduct>(top->get_object(), "topProducts");
        }

        if (const boost::json::value *flow = member(data, "revenueFlow")) {
            if (!flow->is_object())
                throw codec::ReadError(u"revenueFlow"_s, u"expected an object"_s);
            const boost::json::object &f = flow->get_object();
            QStringList &unread = report.unreadFigures;
            RevenueFlow r;
            r.totalCashDr = dashboardFigure(member(f, "totalCashDr"), &unread);
            r.totalBankDr = dashboardFigure(member(f, "totalBankDr"), &unread);
            r.totalCashCr = dashboardFigure(member(f, "totalCashCr"), &unread);
            r.totalBankCr = dashboardFigure(member(f, "totalBankCr"), &unread);
            r.currentCashBalance = dashboardFigure(member(f, "currentCashBalance"), &unread);
            r.currentBankBalance = dashboardFigure(member(f, "currentBankBalance"), &unread);
            r.totalPayableAmount = dashboardFigure(member(f, "totalPayableAmount"), &unread);
            r.totalReceivableAmount = dashboardFigure(member(f, "totalReceivableAmount"), &unread);
            r.grossProfit = dashboardFigure(member(f, "grossProfit"), &unread);
            r.netProfit = dashboardFigure(member(f, "netProfit"), &unread);
            report.revenueFlow = r;
            report.expenseLines = recordsAt<ExpenseLine>(f, "expenseLines");
        }
    } catch (const codec::ReadError &e) {
        report.failure = e.key().isEmpty() ? e.reason() : e.key() + u": "_s + e.reason();
    }
    return report;
}
