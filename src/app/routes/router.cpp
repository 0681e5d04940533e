#include "app/routes/router.h"

#include "app/routes/app_pages.h"
#include "app/routes/controller_registry.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

enum class Prepare {
    nothing,
    lazy,      // registers the type lazily (ignored when it is registered)
    longLived, // registered at sign-in; only found
};

struct MenuRow
{
    QStringView name;
    QStringView controller;
    Prepare prepare;
    // The controller's list reload, started without waiting; empty for none.
    QStringView reload;
};

constinit const MenuRow menu[] = {
    {u"/dashboard", u"DashboardController", Prepare::longLived, u"getDashboardData"},
    {u"/home", {}, Prepare::nothing, {}},
    {u"/inventry", u"InventryController", Prepare::longLived, u"getProducts"},
    // The real reload passes an empty extra query.
    {u"/sales", u"SalesController", Prepare::longLived, u"getSales"},
    {u"/purchases", u"PurchasesController", Prepare::lazy, u"getList"},
    {u"/payments", u"PaymentsController", Prepare::lazy, u"getVouchers"},
    {u"/receipts", u"ReceiptsController", Prepare::lazy, u"getVouchers"},
    {u"/journal", u"JournalController", Prepare::lazy, u"getVouchers"},
    {u"/tables", {}, Prepare::nothing, {}},
    {u"/dsr", {}, Prepare::nothing, {}},
    {u"/expense", {}, Prepare::nothing, {}},
    {u"/stock-report", {}, Prepare::nothing, {}},
    {u"/accounts", u"AccountsController", Prepare::longLived, u"getAccounts"},
    {u"/print-labels", {}, Prepare::nothing, {}},
    {u"/settings", u"SettingsController", Prepare::lazy, {}},
    {u"/sale-returns", u"SaleReturnsController", Prepare::lazy, {}},
    {u"/draft-sales", u"DraftSalesController", Prepare::lazy, {}},
    {u"/purchase-returns", u"PurchaseReturnsController", Prepare::lazy, u"getList"},
    {u"/product-sales-report", u"ProductSalesReportController", Prepare::lazy, {}},
    {u"/dsep-report", u"DsepReportController", Prepare::lazy, {}},
    {u"/product-purchase-report", u"ProductPurchaseReportController", Prepare::lazy, {}},
    {u"/users", {}, Prepare::nothing, {}},
    {u"/expense-report", {}, Prepare::nothing, {}},
    {u"/reports-landing-page", u"ReportsLandingPageController", Prepare::lazy, {}},
    {u"/customers-suppliers", u"CustomersSuppliersController", Prepare::lazy, u"getAccounts"},
    {u"/more", u"MoreController", Prepare::lazy, {}},
    {u"/payment-accounts", u"PaymentAccountsController", Prepare::lazy, u"getAccounts"},
    {u"/expenses", u"ExpensesController", Prepare::lazy, {}},
    {u"/quotations", u"QuotationsController", Prepare::lazy, {}},
    {u"/price-groups", u"PriceGroupsController", Prepare::lazy, {}},
};

const MenuRow *menuRow(const QString &name)
{
    for (const MenuRow &row : menu) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

QWidget *screenOf(QStringView route)
{
    const PageEntry *entry = AppPages::find(route);
    Q_ASSERT_X(entry, "generateRoute", "a menu route is missing from the route table");
    return entry->page();
}

} // namespace

NestedPageRoute generateRoute(const RouteSettings &settings)
{
    const MenuRow *row = menuRow(settings.name);
    if (!row)
        return navigateToPageRoute(settings, screenOf(u"/dashboard"));

    const QString controller = row->controller.toString();
    if (row->prepare == Prepare::lazy)
        ControllerRegistry::lazyPut(controller);
    // A long-lived controller is missing only before sign-in has registered it; the screen
    // then shows without a reload.
    if (!row->reload.isEmpty())
        ControllerRegistry::reload(controller, row->reload.toString());
    return navigateToPageRoute(settings, screenOf(row->name));
}

NestedPageRoute navigateToPageRoute(const RouteSettings &settings, QWidget *screen)
{
    return {settings, screen};
}

QStringList menuRouteNames()
{
    QStringList names;
    for (const MenuRow &row : menu)
        names.append(row.name.toString());
    return names;
}
