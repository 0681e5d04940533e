#include "app/routes/app_pages.h"

#include "app/routes/app_navigator.h"
#include "app/routes/placeholder_page.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct ProvidedScreen
{
    std::function<QWidget *()> builder;
    QList<ControllerKind> controllers;
};

// Screens that the screen libraries provided, by route; read when a route opens, so a library
// may provide its screens at any time before that.
QHash<QString, ProvidedScreen> &providedScreens()
{
    static QHash<QString, ProvidedScreen> screens;
    return screens;
}

struct RouteRow
{
    QStringView name;
    QStringView screen; // the screen's class, for the reader and the diagnostics
    QStringView binding;
};

// A feature that lands provides its screen with the controllers its binding registers, from its
// own module (AppPages::provideScreen); until then the route shows a placeholder and registers
// nothing. Every row starts with its name: the build makes app/routes/route_names.h from them.
constinit const RouteRow table[] = {
    {u"/home", u"HomeView", u"HomeBinding"},
    {u"/dashboard", u"DashboardView", u"DashboardBinding"},
    {u"/auth", u"UsersSessionView", u"AuthBinding"},
    {u"/layout", u"LayoutView", u"LayoutBinding"},
    {u"/pos", u"PosView", u"PosBinding"},
    {u"/inventry", u"InventryView", u"InventryBinding"},
    {u"/purchases", u"PurchasesView", u"PurchasesBinding"},
    {u"/sales", u"SalesView", u"SalesBinding"},
    {u"/add-product", u"AddProductView", u"AddProductBinding"},
    {u"/add-category", u"AddCategoryView", u"AddCategoryBinding"},
    {u"/brands", u"BrandsView", u"BrandsBinding"},
    {u"/add-new-brand", u"AddNewBrandView", u"AddNewBrandBinding"},
    {u"/pos-v2", u"PosV2View", u"PosV2Binding"},
    {u"/add-purchase", u"AddPurchaseView", u"AddPurchaseBinding"},
    {u"/payments", u"PaymentsView", u"PaymentsBinding"},
    {u"/receipts", u"ReceiptsView", u"ReceiptsBinding"},
    {u"/journal", u"JournalView", u"JournalBinding"},
    {u"/tables", u"TablesView", u"TablesBinding"},
    {u"/edit-product", u"EditProductView", u"EditProductBinding"},
    {u"/edit-contact", u"EditContactView", u"EditContactBinding"},
    {u"/dsr", u"DsrView", u"DsrBinding"},
    {u"/expense", u"ExpenseView", u"ExpenseBinding"},
    {u"/stock-report", u"StockReportView", u"StockReportBinding"},
    {u"/accounts", u"AccountsView", u"AccountsBinding"},
    {u"/masters", u"MastersView", u"MastersBinding"},
    {u"/add-new-account", u"AddNewAccountView", u"AddNewAccountBinding"},
    {u"/repairs", u"RepairsView", u"RepairsBinding"},
    {u"/print-labels", u"PrintLabelsView", u"PrintLabelsBinding"},
    {u"/settings", u"SettingsView", u"SettingsBinding"},
    {u"/ledger", u"LedgerView", u"LedgerBinding"},
    {u"/activity-log", u"ActivityLogView", u"ActivityLogBinding"},
    {u"/add-payment-voucher", u"AddPaymentVoucherView", u"AddPaymentVoucherBinding"},
    {u"/add-sales-return", u"AddSalesReturnView", u"AddSalesReturnBinding"},
    {u"/sale-returns", u"SaleReturnsView", u"SaleReturnsBinding"},
    {u"/draft-sales", u"DraftSalesView", u"DraftSalesBinding"},
    {u"/add-receipt-voucher", u"AddReceiptVoucherView", u"AddReceiptVoucherBinding"},
    {u"/add-purchase-return", u"AddPurchaseReturnView", u"AddPurchaseReturnBinding"},
    {u"/purchase-returns", u"PurchaseReturnsView", u"PurchaseReturnsBinding"},
    {u"/product-sales-report", u"ProductSalesReportView", u"ProductSalesReportBinding"},
    {u"/product-purchase-report", u"ProductPurchaseReportView", u"ProductPurchaseReportBinding"},
    {u"/dsep-report", u"DsepReportView", u"DsepReportBinding"},
    {u"/users", u"UsersView", u"UsersBinding"},
    {u"/day-register", u"DayRegisterView", u"DayRegisterBinding"},
    {u"/total-payable", u"TotalPayableView", u"TotalPayableBinding"},
    {u"/total-receivable", u"TotalReceivableView", u"TotalReceivableBinding"},
    {u"/profit-loss", u"ProfitLossView", u"ProfitLossBinding"},
    {u"/purchase-detail", u"PurchaseDetailView", u"PurchaseDetailBinding"},
    {u"/sale-detail", u"SaleDetailView", u"SaleDetailBinding"},
    {u"/account-groups", u"AccountGroupsView", u"AccountGroupsBinding"},
    {u"/my-locations", u"MyLocationsView", u"MyLocationsBinding"},
    {u"/add-location", u"AddLocationView", u"AddLocationBinding"},
    {u"/stock-transfer", u"StockTransferView", u"StockTransferBinding"},
    {u"/variations", u"VariationsView", u"VariationsBinding"},
    {u"/sales-profit-report", u"SalesProfitReportView", u"SalesProfitReportBinding"},
    {u"/add-journal", u"AddJournalView", u"AddJournalBinding"},
    {u"/expense-report", u"ExpenseReportView", u"ExpenseReportBinding"},
    {u"/hsn-wise-report", u"HsnWiseReportView", u"HsnWiseReportBinding"},
    {u"/ledger-aio", u"LedgerAioView", u"LedgerAioBinding"},
    {u"/sales-profit-report-old", u"SalesProfitReportOldView", u"SalesProfitReportOldBinding"},
    {u"/invoice-gallery", u"InvoiceGalleryView", u"InvoiceGalleryBinding"},
    {u"/invoice-studio", u"InvoiceStudioView", u"InvoiceStudioBinding"},
    {u"/invoice", u"InvoiceView", u"InvoiceBinding"},
    {u"/add-day-register", u"AddDayRegisterView", u"AddDayRegisterBinding"},
    {u"/profit-loss-2", u"ProfitLoss2View", u"ProfitLoss2Binding"},
    {u"/add-table", u"AddTableView", u"AddTableBinding"},
    {u"/orders", u"OrdersView", u"OrdersBinding"},
    {u"/task-details", u"TaskDetailsView", u"TaskDetailsBinding"},
    {u"/leave-requests", u"LeaveRequestsView", u"LeaveRequestsBinding"},
    {u"/add-new-team", u"AddNewTeamView", u"AddNewTeamBinding"},
    {u"/add-new-role", u"AddNewRoleView", u"AddNewRoleBinding"},
    {u"/add-new-user-group", u"AddNewUserGroupView", u"AddNewUserGroupBinding"},
    {u"/add-new-client-log-activity", u"AddNewClientLogActivityView",
     u"AddNewClientLogActivityBinding"},
    {u"/add-new-client", u"AddNewClientView", u"AddNewClientBinding"},
    {u"/leads", u"LeadsView", u"LeadsBinding"},
    {u"/crm-landing", u"CrmLandingView", u"CrmLandingBinding"},
    {u"/add-lead", u"AddLeadView", u"AddLeadBinding"},
    {u"/lead-groups", u"LeadGroupsView", u"LeadGroupsBinding"},
    {u"/add-new-lead-group", u"AddNewLeadGroupView", u"AddNewLeadGroupBinding"},
    {u"/product-detail", u"ProductDetailView", u"ProductDetailBinding"},
    {u"/product-report", u"ProductReportView", u"ProductReportBinding"},
    {u"/splash-screen", u"SplashScreenView", u"SplashScreenBinding"},
    {u"/add-project", u"AddProjectView", u"AddProjectBinding"},
    {u"/project-landing", u"ProjectLandingView", u"ProjectLandingBinding"},
    {u"/projects-view", u"ProjectsViewView", u"ProjectsViewBinding"},
    {u"/project-groups", u"ProjectGroupsView", u"ProjectGroupsBinding"},
    {u"/add-new-project-group", u"AddNewProjectGroupView", u"AddNewProjectGroupBinding"},
    {u"/stock-summary", u"StockSummaryView", u"StockSummaryBinding"},
    {u"/expense-purchases", u"ExpensePurchasesView", u"ExpensePurchasesBinding"},
    {u"/add-expense-purchase", u"AddExpensePurchaseView", u"AddExpensePurchaseBinding"},
    {u"/expense-purchase-returns", u"ExpensePurchaseReturnsView", u"ExpensePurchaseReturnsBinding"},
    {u"/add-expense-purchase-return", u"AddExpensePurchaseReturnView",
     u"AddExpensePurchaseReturnBinding"},
    {u"/expense-purchase-detail", u"ExpensePurchaseDetailView", u"ExpensePurchaseDetailBinding"},
    {u"/project-detail", u"ProjectDetailView", u"ProjectDetailBinding"},
    {u"/reports-landing-page", u"ReportsLandingPageView", u"ReportsLandingPageBinding"},
    {u"/customers-suppliers", u"CustomersSuppliersView", u"CustomersSuppliersBinding"},
    {u"/more", u"MoreView", u"MoreBinding"},
    {u"/hsn-wise-summary-sales-report", u"HsnWiseSummarySalesReportView",
     u"HsnWiseSummarySalesReportBinding"},
    {u"/payment-accounts", u"PaymentAccountsView", u"PaymentAccountsBinding"},
    {u"/sales-tax-report", u"SalesTaxReportView", u"SalesTaxReportBinding"},
    {u"/print-labels-v2", u"PrintLabelsV2View", u"PrintLabelsV2Binding"},
    {u"/table-management", u"TableManagementView", u"TableManagementBinding"},
    {u"/business-registration", u"BusinessRegistrationView", u"BusinessRegistrationBinding"},
    {u"/user-roles", u"UserRolesView", u"UserRolesBinding"},
    {u"/add-spares", u"AddSparesView", u"AddSparesBinding"},
    {u"/repair-complaints", u"RepairComplaintsView", u"RepairComplaintsBinding"},
    {u"/repair-conditions", u"RepairConditionsView", u"RepairConditionsBinding"},
    {u"/repair-check-list", u"RepairCheckListView", u"RepairCheckListBinding"},
    {u"/notifications", u"NotificationsView", u"NotificationsBinding"},
    {u"/search", u"SearchView", u"SearchBinding"},
    {u"/search-result", u"SearchResultView", u"SearchResultBinding"},
    {u"/repair-details", u"RepairDetailsView", u"RepairDetailsBinding"},
    {u"/repair-reports", u"RepairReportsView", u"RepairReportsBinding"},
    {u"/gstr1-report", u"Gstr1ReportView", u"Gstr1ReportBinding"},
    {u"/gstr2-report", u"Gstr2ReportView", u"Gstr2ReportBinding"},
    {u"/gstr3b-report", u"Gstr3bReportView", u"Gstr3bReportBinding"},
    {u"/voucher-details", u"VoucherDetailsView", u"VoucherDetailsBinding"},
    {u"/task", u"TaskView", u"TaskBinding"},
    {u"/lead-detail", u"LeadDetailView", u"LeadDetailBinding"},
    {u"/task-detail", u"TaskDetailView", u"TaskDetailBinding"},
    {u"/subscription", u"SubscriptionView", u"SubscriptionBinding"},
    {u"/hrm-landing", u"HrmLandingView", u"HrmLandingBinding"},
    {u"/hrm-attendance", u"HrmAttendanceView", u"HrmAttendanceBinding"},
    {u"/dashboard-design", u"DashboardDesignView", u"DashboardDesignBinding"},
    {u"/repair-notification-settings", u"RepairNotificationSettingsView",
     u"RepairNotificationSettingsBinding"},
    {u"/repair-status", u"RepairStatusView", u"RepairStatusBinding"},
    {u"/manufacturing-model", u"ManufacturingModelView", u"ManufacturingModelBinding"},
    {u"/add-bom", u"AddBomView", u"AddBomBinding"},
    {u"/bom", u"BomView", u"BomBinding"},
    {u"/production-vouchers", u"ProductionVouchersView", u"ProductionVouchersBinding"},
    {u"/add-production-voucher", u"AddProductionVoucherView", u"AddProductionVoucherBinding"},
    {u"/production-vouchers-details", u"ProductionVouchersDetailsView",
     u"ProductionVouchersDetailsBinding"},
    {u"/bom-details", u"BomDetailsView", u"BomDetailsBinding"},
    {u"/bookings", u"BookingsView", u"BookingsBinding"},
    {u"/add-bookings", u"AddBookingsView", u"AddBookingsBinding"},
    {u"/whatsapp-bot-status", u"WhatsappBotStatusView", u"WhatsappBotStatusBinding"},
    {u"/project-stages", u"ProjectStagesView", u"ProjectStagesBinding"},
    {u"/add-project-stage", u"AddProjectStageView", u"AddProjectStageBinding"},
    {u"/project-stage-groups", u"ProjectStageGroupsView", u"ProjectStageGroupsBinding"},
    {u"/add-project-stage-group", u"AddProjectStageGroupView", u"AddProjectStageGroupBinding"},
    {u"/repair-form-settings", u"RepairFormSettingsView", u"RepairFormSettingsBinding"},
    {u"/add-job-sheet", u"AddJobSheetView", u"AddJobSheetBinding"},
    {u"/coming-soon", u"ComingSoonView", u"ComingSoonBinding"},
    {u"/hrm-departments", u"HrmDepartmentsView", u"HrmDepartmentsBinding"},
    {u"/add-hrm-department", u"AddHrmDepartmentView", u"AddHrmDepartmentBinding"},
    {u"/hrm-teams", u"HrmTeamsView", u"HrmTeamsBinding"},
    {u"/add-hrm-team", u"AddHrmTeamView", u"AddHrmTeamBinding"},
    {u"/hrm-shifts", u"HrmShiftsView", u"HrmShiftsBinding"},
    {u"/add-hrm-shift", u"AddHrmShiftView", u"AddHrmShiftBinding"},
    {u"/add-hrm-user", u"AddHrmUserView", u"AddHrmUserBinding"},
    {u"/staff-details", u"StaffDetailsView", u"StaffDetailsBinding"},
    {u"/balance-sheet", u"BalanceSheetView", u"BalanceSheetBinding"},
    {u"/trial-balance", u"TrialBalanceView", u"TrialBalanceBinding"},
    {u"/add-stock-adjustment", u"AddStockAdjustmentView", u"AddStockAdjustmentBinding"},
    {u"/stock-adjustments", u"StockAdjustmentsView", u"StockAdjustmentsBinding"},
    {u"/stock-journal", u"StockJournalsView", u"StockJournalBinding"},
    {u"/add-stock-journal", u"AddStockJournalView", u"AddStockJournalBinding"},
    {u"/voucher-series", u"VoucherSeriesView", u"VoucherSeriesBinding"},
    {u"/add-voucher-series", u"AddVoucherSeriesView", u"AddVoucherSeriesBinding"},
    {u"/product-info", u"ProductInfoView", u"ProductInfoBinding"},
    {u"/scan-product", u"ScanProductView", u"ScanProductBinding"},
    {u"/expenses", u"ExpensesView", u"ExpensesBinding"},
    {u"/add-expense", u"AddExpenseView", u"AddExpenseBinding"},
    {u"/add-expense-category", u"AddExpenseCategoryView", u"AddExpenseCategoryBinding"},
    {u"/testing", u"TestingView", u"TestingBinding"},
    {u"/all-sales", u"AllSalesView", u"AllSalesBinding"},
    {u"/chat", u"ChatView", u"ChatBinding"},
    {u"/cart", u"CartView", u"CartBinding"},
    {u"/help-support", u"HelpSupportView", u"HelpSupportBinding"},
    {u"/add-jobsheet-bundle", u"AddJobsheetBundleView", u"AddJobsheetBundleBinding"},
    {u"/repair-bundle-details", u"RepairBundleDetailsView", u"RepairBundleDetailsBinding"},
    {u"/quotations", u"QuotationsView", u"QuotationsBinding"},
    {u"/add-quotation", u"AddQuotationView", u"AddQuotationBinding"},
    {u"/import-sales-from-excel", u"ImportSalesFromExcelView", u"ImportSalesFromExcelBinding"},
    {u"/repair-devices", u"RepairDevicesView", u"RepairDevicesBinding"},
    {u"/repair-device-models", u"RepairDeviceModelsView", u"RepairDeviceModelsBinding"},
    {u"/hrm-myportal-dashboard", u"HrmMyportalDashboardView", u"HrmMyportalDashboardBinding"},
    {u"/hrm-myportal-landing", u"HrmMyportalLandingView", u"HrmMyportalLandingBinding"},
    {u"/myportal-detail", u"MyportalDetailView", u"MyportalDetailBinding"},
    {u"/myportal-attendances", u"MyportalAttendancesView", u"MyportalAttendancesBinding"},
    {u"/myportal-settings", u"MyportalSettingsView", u"MyportalSettingsBinding"},
    {u"/repair-call-logs", u"RepairCallLogsView", u"RepairCallLogsBinding"},
    {u"/day-book", u"DayBookView", u"DayBookBinding"},
    {u"/design-studio", u"DesignStudioView", u"DesignStudioBinding"},
    {u"/add-zoz-settlement", u"AddZozSettlementView", u"AddZozSettlementBinding"},
    {u"/crm-pipelines-settings", u"CrmPipelinesSettingsView", u"CrmPipelinesSettingsBinding"},
    {u"/custom-field-settings", u"CustomFieldSettingsView", u"CustomFieldSettingsBinding"},
    {u"/meeting", u"MeetingView", u"MeetingBinding"},
    {u"/lead-source", u"LeadSourceView", u"LeadSourceBinding"},
    {u"/crm-contacts", u"CrmContactsView", u"CrmContactsBinding"},
    {u"/reminders", u"RemindersView", u"RemindersBinding"},
    {u"/repair-accessories", u"RepairAccessoriesView", u"RepairAccessoriesBinding"},
    {u"/jobcard-wizard", u"JobcardWizardView", u"JobcardWizardBinding"},
    {u"/repair-quality-check", u"RepairQualityCheckView", u"RepairQualityCheckBinding"},
    {u"/crm-contact-details", u"CrmContactDetailsView", u"CrmContactDetailsBinding"},
    {u"/price-groups", u"PriceGroupsView", u"PriceGroupsBinding"},
    {u"/crm-dashboard", u"CrmDashboardView", u"CrmDashboardBinding"},
    {u"/purchase-report", u"PurchaseReportView", u"PurchaseReportBinding"},
    {u"/product-stock-summary-detailed-report", u"ProductStockSummaryDetailedReportView",
     u"ProductStockSummaryDetailedReportBinding"},
    {u"/cost-categories", u"CostCategoriesView", u"CostCategoriesBinding"},
    {u"/add-cost-category", u"AddCostCategoryView", u"AddCostCategoryBinding"},
    {u"/cost-centre-list", u"CostCentreListView", u"CostCentreListBinding"},
    {u"/add-cost-centre", u"AddCostCentreView", u"AddCostCentreBinding"},
    {u"/spare-request-manage", u"SpareRequestManageView", u"SpareRequestManageBinding"},
    {u"/landed-cost-vouchers", u"LandedCostVouchersView", u"LandedCostVouchersBinding"},
    {u"/add-landed-cost-voucher", u"AddLandedCostVoucherView", u"AddLandedCostVoucherBinding"},
    {u"/landed-cost-voucher-detail", u"LandedCostVoucherDetailView",
     u"LandedCostVoucherDetailBinding"},
    {u"/quotation-settings", u"QuotationSettingsView", u"QuotationSettingsBinding"},
    {u"/sales-report", u"SalesReportView", u"SalesReportBinding"},
    {u"/mpin", u"MpinView", u"MpinBinding"},
    {u"/playground", u"PlaygroundView", u"PlaygroundBinding"},
    {u"/stock-transfer-order", u"StockTransferOrderView", u"StockTransferOrderBinding"},
    {u"/add-stock-transfer-order", u"AddStockTransferOrderView", u"AddStockTransferOrderBinding"},
    {u"/stock-transfer-order-details", u"StockTransferOrderDetailsView",
     u"StockTransferOrderDetailsBinding"},
};
} // namespace

Binding::Binding(QString name, QString route)
    : m_name(std::move(name))
    , m_route(std::move(route))
{}

QList<ControllerKind> Binding::controllers() const
{
    return AppPages::controllersOf(m_route);
}

void Binding::dependencies() const
{
    for (const ControllerKind &kind : controllers())
        kind.lazyPut();
}

bool AppPages::hasScreen(QStringView name)
{
    return providedScreens().contains(name.toString());
}

// A screen under a name outside the table could never be opened: the route would keep showing
// its placeholder, or the screen nothing at all.
bool AppPages::provideScreen(QStringView name, std::function<QWidget *()> builder,
                             QList<ControllerKind> controllers)
{
    if (!find(name)) {
        qCritical().noquote() << u"No route"_s << name
                              << u"in the route table: its screen is not provided"_s;
        return false;
    }
    providedScreens().insert(name.toString(), {std::move(builder), std::move(controllers)});
    return true;
}

bool AppPages::provideScreen(QStringView name, ScreenLayouts screen,
                             QList<ControllerKind> controllers)
{
    return provideScreen(
        name, [screen = std::move(screen)] { return screenPage(screen); }, std::move(controllers));
}

QList<ControllerKind> AppPages::controllersOf(QStringView name)
{
    return providedScreens().value(name.toString()).controllers;
}

// Not forced: a controller the session keeps for the whole login is not the route's to end.
void AppPages::removeControllersOf(QStringView name)
{
    for (const ControllerKind &kind : controllersOf(name))
        kind.remove(false);
}

void AppPages::afterControllersGone(std::function<void()> push)
{
    // The removed controllers are deleted after the current event; the page's new ones must not
    // be found among them.
    constexpr int restartDelayMs = 200;
    QTimer::singleShot(restartDelayMs, qApp, std::move(push));
}

const QList<PageEntry> &AppPages::routes()
{
    static const QList<PageEntry> entries = [] {
        QList<PageEntry> list;
        list.reserve(std::size(table));
        for (const RouteRow &row : table) {
            const QString name = row.name.toString();
            std::function<QWidget *()> page = [name] {
                const auto provided = providedScreens().constFind(name);
                if (provided != providedScreens().constEnd() && provided->builder)
                    return provided->builder();
                return static_cast<QWidget *>(new PlaceholderPage(name));
            };
            list.append({name, std::move(page), Binding(row.binding.toString(), name),
                         row.screen.toString()});
        }
        return list;
    }();
    return entries;
}

const PageEntry *AppPages::find(QStringView name)
{
    for (const PageEntry &entry : routes()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

void AppPages::install(AppNavigator &navigator)
{
    for (const PageEntry &entry : routes()) {
        navigator.registerRoute(entry.name, [&entry](const std::any &) {
            entry.binding.dependencies();
            return entry.page();
        });
    }
}
