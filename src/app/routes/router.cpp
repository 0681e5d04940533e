#include "app/routes/router.h"

#include "app/routes/app_pages.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace {

enum class Prepare {
    nothing,   // the screen finds its own controllers
    lazy,      // registers the screen's controllers lazily (ignored when one is registered)
    page,      // like lazy, in the nested page's own scope: every visit starts from fresh ones
    longLived, // registered at sign-in; only found
};

struct MenuRow
{
    QStringView name;
    Prepare prepare;
};

// The list reload of each controller is its kind's hook (ControllerKind::reload), started
// without waiting. A route still on its placeholder has no controllers, so nothing is reloaded.
constinit const MenuRow menu[] = {
    {u"/dashboard", Prepare::longLived},
    {u"/home", Prepare::nothing},
    {u"/inventry", Prepare::longLived},
    {u"/sales", Prepare::longLived},
    {u"/purchases", Prepare::lazy},
    {u"/payments", Prepare::lazy},
    {u"/receipts", Prepare::lazy},
    {u"/journal", Prepare::lazy},
    {u"/tables", Prepare::nothing},
    {u"/dsr", Prepare::nothing},
    {u"/expense", Prepare::nothing},
    {u"/stock-report", Prepare::nothing},
    {u"/accounts", Prepare::longLived},
    {u"/print-labels", Prepare::nothing},
    {u"/settings", Prepare::page},
    {u"/sale-returns", Prepare::lazy},
    {u"/draft-sales", Prepare::lazy},
    {u"/purchase-returns", Prepare::lazy},
    {u"/product-sales-report", Prepare::lazy},
    {u"/dsep-report", Prepare::lazy},
    {u"/product-purchase-report", Prepare::lazy},
    {u"/users", Prepare::nothing},
    {u"/expense-report", Prepare::nothing},
    {u"/reports-landing-page", Prepare::lazy},
    {u"/customers-suppliers", Prepare::lazy},
    {u"/more", Prepare::lazy},
    {u"/payment-accounts", Prepare::lazy},
    {u"/expenses", Prepare::lazy},
    {u"/quotations", Prepare::lazy},
    {u"/price-groups", Prepare::lazy},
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

    for (const ControllerKind &kind : AppPages::controllersOf(row->name)) {
        if (row->prepare == Prepare::nothing)
            break;
        if (row->prepare == Prepare::lazy || row->prepare == Prepare::page)
            kind.lazyPut();
        // A long-lived controller is missing only before sign-in has registered it; the screen
        // then shows without a reload.
        if (!kind.reload)
            continue;
        if (QObject *controller = kind.find())
            kind.reload(controller);
    }
    return navigateToPageRoute(settings, screenOf(row->name));
}

NestedPageRoute navigateToPageRoute(const RouteSettings &settings, QWidget *screen)
{
    return {settings, screen};
}

bool isPageScoped(const QString &name)
{
    const MenuRow *row = menuRow(name);
    return row && row->prepare == Prepare::page;
}

QStringList menuRouteNames()
{
    QStringList names;
    for (const MenuRow &row : menu)
        names.append(row.name.toString());
    return names;
}
