#include "app/modules/more/controllers/more_controller.h"

#include "app/helpers/settings_getters.h"
#include "app/routes/page_stack.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

MoreListModel entry(const QString &title, const QString &icon, const QString &route)
{
    return {title, icon, std::nullopt, route, std::nullopt};
}

MoreListModel pageEntry(const QString &title, const QString &icon, const QString &view)
{
    return {title, icon, std::nullopt, std::nullopt, view};
}

MoreListModel section(const QString &title, QList<MoreListModel> items)
{
    return {title, std::nullopt, std::move(items), std::nullopt, std::nullopt};
}

} // namespace

MoreController::MoreController(QObject *parent)
    : QObject(parent)
{
    QList<MoreListModel> accounts{
        entry(u"Accounts"_s, u"accounts"_s, u"/accounts"_s),
        pageEntry(u"Customer/Supplier"_s, u"accounts"_s, u"CustomersSuppliersMobileView"_s),
        entry(u"Payment Accounts"_s, u"payment_accounts"_s, u"/payment-accounts"_s),
    };
    if (isAccountGroupEnabled())
        accounts.append(entry(u"Groups"_s, u"accounts"_s, u"/account-groups"_s));
    if (isCostCenterEnabled())
        accounts.append(entry(u"Cost Center"_s, u"accounts"_s, u"/cost-centre-list"_s));

    sections = {
        section(u"Accounts"_s, accounts),
        section(u"Sales"_s, {entry(u"Sales"_s, u"sales"_s, u"/sales"_s),
                             entry(u"Drafts"_s, u"sales"_s, u"/draft-sales"_s),
                             entry(u"Sale-Return"_s, u"sales"_s, u"/sale-returns"_s)}),
        section(u"Purchases"_s,
                {entry(u"Purchases"_s, u"purchases"_s, u"/purchases"_s),
                 entry(u"Purchases Returns"_s, u"purchases"_s, u"/purchase-returns"_s),
                 entry(u"Expense Purchase"_s, u"purchases"_s, u"/expense-purchases"_s),
                 entry(u"E.Purchases Returns"_s, u"purchases"_s, u"/expense-purchase-returns"_s)}),
        section(u"Products"_s, {entry(u"All Products"_s, u"products"_s, u"/inventry"_s),
                                pageEntry(u"Category"_s, u"products"_s, u"CategoryView"_s),
                                entry(u"Print Label"_s, u"products"_s, u"/print-labels"_s),
                                entry(u"Brands"_s, u"products"_s, u"/brands"_s),
                                entry(u"Variations"_s, u"products"_s, u"/variations"_s)}),
        section(u"Reports"_s, {entry(u"All Reports"_s, u"reports"_s, u"/reports-landing-page"_s)}),
        section(u"Vouchers"_s, {entry(u"Payments"_s, u"payments"_s, u"/payments"_s),
                                entry(u"Receipts"_s, u"receipts"_s, u"/receipts"_s),
                                entry(u"Journal"_s, u"journal"_s, u"/journal"_s),
                                entry(u"Expenses"_s, u"payments"_s, u"/expenses"_s)}),
        section(u"Modules"_s, {entry(u"CRM"_s, u"crm"_s, u"/crm-landing"_s),
                               entry(u"Repair"_s, u"crm"_s, u"/repairs"_s),
                               entry(u"Projects"_s, u"projects"_s, u"/project-landing"_s),
                               entry(u"Tables"_s, u"table_bar"_s, u"/tables"_s)}),
        section(u"Settings"_s, {entry(u"Users"_s, u"users"_s, u"/users"_s),
                                entry(u"Locations"_s, u"locations"_s, u"/my-locations"_s),
                                entry(u"Settings"_s, u"settings"_s, u"/settings"_s)}),
    };
}

// A page without a route is pushed by its view's name; until its feature provides that page,
// the navigator shows the name.
void MoreController::open(const MoreListModel &entry)
{
    if (entry.route)
        PageStack::push(*entry.route);
    else if (entry.page)
        PageStack::push(*entry.page);
}
