// The whole client against the demo server: the start-up of the program, a one-time-password
// login through the sign-in pages, the main layout with its start-up checklist, the live-update
// socket and a notification pushed over it, the shared lists read by the client's own service
// calls, a new start of the program that signs in by itself with the login saved by the first,
// and a last start after the administrator blocked this computer.
//
// The test functions are steps of one run and depend on each other's order; each checks what
// the user or the server would see.

#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/api/failure_toast.h"
#include "app/data/api/paged.h"
#include "app/data/api/services/activity_logervices.h"
#include "app/data/api/services/admin_services.h"
#include "app/data/api/services/buisiness_services.h"
#include "app/data/api/services/design_studio_service.h"
#include "app/data/api/services/financial_year_services.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/purchase_services.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/api/services/tax_services.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/business_switch_helper.h"
#include "app/helpers/financial_year_helper.h"
#include "app/helpers/notification_service.h"
#include "app/helpers/payment_sections.h"
#include "app/helpers/pdf_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/pos_helpers.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/helpers/select_variation_view.h"
#include "app/helpers/startup_helper.h"
#include "app/helpers/syncing_overlay.h"
#include "app/helpers/template_helper/receipt_test_support.h"
#include "app/helpers/voucher_receipt.h"
#include "app/main_window.h"
#include "app/modules/add_bookings/controllers/add_bookings_controller.h"
#include "app/modules/add_bookings/views/add_bookings_view.h"
#include "app/modules/add_category/controllers/add_category_controller.h"
#include "app/modules/add_category/views/add_category_view.h"
#include "app/modules/add_new_account/controllers/add_new_account_controller.h"
#include "app/modules/add_new_account/views/add_new_account_views.h"
#include "app/modules/add_product/controllers/add_product_controller.h"
#include "app/modules/add_product/views/add_product_view.h"
#include "app/modules/add_purchase/controllers/add_purchase_controller.h"
#include "app/modules/add_purchase/views/add_purchase_largescreen_view.h"
#include "app/modules/add_purchase/views/select_variation_purchase_view.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_largescreen_view.h"
#include "app/modules/add_purchase_return/views/return_batch_views.h"
#include "app/modules/add_quotation/controllers/add_quotation_controller.h"
#include "app/modules/add_quotation/views/add_quotation_large_screen_view.h"
#include "app/modules/add_sales_return/views/add_sale_return_large_view.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/add_stock_adjustment/views/add_stock_adjustment_view.h"
#include "app/modules/add_table/controllers/add_table_controller.h"
#include "app/modules/add_table/views/add_table_view.h"
#include "app/modules/all_sales/controllers/all_sales_controller.h"
#include "app/modules/all_sales/views/all_sales_view.h"
#include "app/modules/auth/widgets/code_boxes.h"
#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/modules/bookings/views/bookings_view.h"
#include "app/modules/brands/controllers/brands_controller.h"
#include "app/modules/brands/views/brands_view.h"
#include "app/modules/business_registration/controllers/business_registration_controller.h"
#include "app/modules/day_register/controllers/add_day_register_controller.h"
#include "app/modules/day_register/views/day_register_dialogs.h"
#include "app/modules/day_register/views/day_register_view.h"
#include "app/modules/draft_sales/controllers/draft_sales_controller.h"
#include "app/modules/draft_sales/views/draft_sales_view.h"
#include "app/modules/import_sales_from_excel/controllers/import_sales_from_excel_controller.h"
#include "app/modules/import_sales_from_excel/import_sales_from_excel_screens.h"
#include "app/modules/import_sales_from_excel/views/import_sales_from_excel_view.h"
#include "app/modules/inventry/controllers/inventry_controller.h"
#include "app/modules/inventry/views/category_view.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/orders/controllers/orders_controller.h"
#include "app/modules/orders/views/kot_view.h"
#include "app/modules/orders/views/order_page_view.h"
#include "app/modules/orders/views/orders_view.h"
#include "app/modules/orders/widgets/tab_bar_button.h"
#include "app/modules/pos/views/pos_large_screen_view.h"
#include "app/modules/pos/views/pos_payment_view.h"
#include "app/modules/pos_v2/views/layouts/layout2/pos_layout2_view.h"
#include "app/modules/pos_v2/views/layouts/layout2/posv2_search_product_view_l2.h"
#include "app/modules/pos_v2/views/layouts/layout3/pos_layout3_small_screen_view.h"
#include "app/modules/pos_v2/views/layouts/layout3/posv2_product_pages_l3.h"
#include "app/modules/pos_v2/views/layouts/layout3/scan_view.h"
#include "app/modules/pos_v2/views/layouts/widgets/bottom_total_area.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_row.h"
#include "app/modules/pos_v2/views/layouts/widgets/product_rows.h"
#include "app/modules/pos_v2/views/pos_bill_column.h"
#include "app/modules/pos_v2/views/pos_large_screen_frame.h"
#include "app/modules/pos_v2/views/pos_summary_bar.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/modules/pos_v2/views/pos_v2_mobile_view.h"
#include "app/modules/pos_v2/views/posv2_search_product_view.h"
#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"
#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/modules/price_groups/views/price_groups_view.h"
#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/modules/print_labels/views/barcode_print_preview2.h"
#include "app/modules/print_labels/views/print_labels_view.h"
#include "app/modules/print_labels_v2/controllers/print_labels_v2_controller.h"
#include "app/modules/print_labels_v2/views/print_labels_v2_view.h"
#include "app/modules/product_detail/controllers/edit_variation_price_controller.h"
#include "app/modules/product_detail/controllers/product_detail_controller.h"
#include "app/modules/product_detail/views/product_detail_view.h"
#include "app/modules/purchase_detail/controllers/purchase_detail_controller.h"
#include "app/modules/purchase_detail/views/purchase_detail_view.h"
#include "app/modules/purchase_returns/purchase_returns_controller.h"
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/shared/add_purchase_mobile_v2_view.h"
#include "app/modules/purchases/shared/add_purchase_payment_view.h"
#include "app/modules/purchases/shared/add_purchase_search_product_view.h"
#include "app/modules/purchases/shared/purchase_payment_lines_view.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/modules/purchases/widgets/print_purchase_pdf80.h"
#include "app/modules/quotations/controllers/quotations_controller.h"
#include "app/modules/quotations/views/quotations_view.h"
#include "app/modules/quotations/widgets/quotation_cards.h"
#include "app/modules/sale_detail/controllers/sale_detail_controller.h"
#include "app/modules/sale_detail/views/sale_detail_view.h"
#include "app/modules/sale_returns/controllers/sale_returns_controller.h"
#include "app/modules/sale_returns/views/sale_returns_view.h"
#include "app/modules/sale_returns/widgets/return_cards.h"
#include "app/modules/sales/controllers/sales_controller.h"
#include "app/modules/sales/views/sales_view.h"
#include "app/modules/sales/widgets/sale_cards.h"
#include "app/modules/stock_adjustments/controllers/stock_adjustments_controller.h"
#include "app/modules/stock_adjustments/views/stock_adjustments_view.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"
#include "app/modules/stock_transfer/views/stock_transfer_view.h"
#include "app/modules/subscription/services/subscription_services.h"
#include "app/modules/table_management/controllers/table_management_controller.h"
#include "app/modules/table_management/views/table_management_view.h"
#include "app/modules/tables/views/order_summary_dialog.h"
#include "app/modules/tables/views/tables_view.h"
#include "app/modules/tables/widgets/table_tile.h"
#include "app/modules/variations/controllers/variations_controller.h"
#include "app/modules/variations/views/variations_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/pos.h"
#include "app/routes/arguments/purchases.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/controller_kind.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/day_register_store.h"
#include "app/session/pdf_asset_store.h"
#include "app/session/print_template_store.h"
#include "app/session/printer_store.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/theme/theme_config_controller.h"
#include "app/utils/error_handlers.h"
#include "app/utils/formatting.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/code_pictures.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_screen.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/pdf_export_controller.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/media_test_doubles.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/network_image.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/selection_chips.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "platform/dbus_desktop_notifier.h"
#include "platform/memory_secure_store.h"
#include "platform/printing/capture_listener.h"
#include "platform/printing/private_cups.h"
#include "support/found.h"
#include "support/notification_service_double.h"
#include "support/outside_readers.h"
#include "support/private_dbus.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScroller>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <QCoroTask>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The demo business and its administrator, as the demo server's fixtures define them.
const QString demoPhone = u"9876543210"_s;
const QString demoNumber = u"91"_s + demoPhone;
const QString demoCode = u"123456"_s;
const QString demoBusinessId = u"6650a1000000000000000001"_s;
const QString demoBusinessName = u"Malabar Fresh Mart"_s;
const QString kozhikodeLocation = u"6650a1000000000000000101"_s;
const QString kochiLocation = u"6650a1000000000000000102"_s;
const QString demoUserId = u"6650a1000000000000000301"_s;
const QString demoUserName = u"Anil Kumar"_s;
const QString currentYearId = u"6650a1000000000000000402"_s;

// The checklist polls every 2 seconds for up to 8 rounds: its bound is above that.
constexpr int checklistWaitMs = 60'000;

// The shared lists the signed-in screens load, each fetched from the server and read by the
// client's own service call; a record the client's reader refuses makes the call give nothing.
template<typename Rows>
std::optional<qsizetype> countOf(QCoro::Task<Rows> task)
{
    const Rows rows = QCoro::waitFor(std::move(task));
    return rows ? std::optional(rows->size()) : std::nullopt;
}

struct SharedList
{
    const char *name;
    std::function<std::optional<qsizetype>()> fetch;
    qsizetype minimumRows;
};

const QList<SharedList> &sharedLists()
{
    static const QList<SharedList> lists{
        {"currencies", [] { return countOf(AdminServices::getAllCurrencies()); }, 1},
        {"user roles", [] { return countOf(AdminServices::getAllUserRoles()); }, 2},
        {"users", [] { return countOf(AdminServices::getAllUsers()); }, 2},
        {"locations", [] { return countOf(BuisinessServices::getLocations()); }, 2},
        {"financial years", [] { return countOf(FinancialYearServices::getFinantialYears()); }, 2},
        {"tax schemes",
         [] {
             return countOf(TaxServices::getTaxSchemes(
                 SessionState::instance()->business().country.value_or(QString())));
         },
         1},
        {"custom fields",
         [] { return countOf(SettingsServices::getAllCustomField(u"jobSheet"_s)); }, 0},
        {"voucher series", [] { return countOf(SettingsServices::getVoucherSeries()); }, 0},
        {"businesses", [] { return countOf(SubscriptionServices::getAllBusinesses()); }, 1},
        {"login devices", [] { return countOf(SubscriptionServices::getUserDevices()); }, 1},
        {"activity log",
         []() -> std::optional<qsizetype> {
             const auto page = QCoro::waitFor(ActivityLogervices::getActiviteis(0, 10));
             return page ? std::optional(page->docs.size()) : std::nullopt;
         },
         1},
        {"day register",
         []() -> std::optional<qsizetype> {
             const auto day = QCoro::waitFor(PosServices::getDayRegister());
             return day && day->has_value() ? std::optional<qsizetype>(1) : std::nullopt;
         },
         1},
        {"own templates",
         [] { return countOf(DesignStudioServices::getOwnTemplate(u"&version=2"_s)); }, 8},
        {"shared templates",
         [] { return countOf(DesignStudioServices::getAllTemplate(u"&type=Invoice"_s)); }, 1},
    };
    return lists;
}

// A comparison inside a helper that reports failure through its result.
#define QCOMPARE_OR_FAIL(actual, expected)                                                         \
    do {                                                                                           \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))            \
            return false;                                                                          \
    } while (false)

using e2e::chooseIn;
using e2e::clickAction;
using e2e::describe;
using e2e::focusedPicker;
using e2e::heldClick;
using e2e::pickByClick;
using e2e::pickByKeys;
using e2e::requestsTo;
using e2e::stepWaitMs;
using e2e::takeOfferedVariation;
using e2e::typeOverField;
using e2e::typeOverFocused;
using e2e::visibleAnywhere;
using e2e::visibleIn;
using e2e::withoutDragScroll;

} // namespace

class TestE2eSignIn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void signInWithOneTimePassword();
    void checklistCompletes();
    void socketConnects();
    void notificationReachesDesktop();
    void sharedListsAreReadable_data();
    void sharedListsAreReadable();
    void windowAfterSignIn();
    void dayRegisterFromOpenToEdit();
    void quickAddAccountIsListedNext();
    void tablesBoardAndMaintenance();
    void inventoryListBatchMoveAndCategories();
    void productFormAndMasters();
    void stockTransferAndCountByKeyboard();
    void productDetailBatchPricesAndPriceGroups();
    void logoutKeepsTheSavedLogin();
    void newStartSignsInWithSavedLogin();
    void refusedRequestsShowTheServersText();
    void serverGoesDownAndComesBack();
    void liveUpdatesSurviveARefusedReconnection();
    void escapeLeavesAPushedPage();
    void voucherReceiptAndSaleOutput();
    void posSaleAtBothSizes();
    void classicPosSaleByKeyboard();
    void salesListAndDetail();
    void posLooksWithPictures();
    void posLayoutsTwoAndThree();
    void salesReturnOfATwoRateSale();
    void salesReturnOfADemoSale();
    void saleReturnsAndDraftsLists();
    void purchaseByKeyboard();
    void purchaseListsAndDetail();
    void purchaseReturnOfADemoPurchase();
    void batchPurchaseFoundAndPrinted();
    void purchaseByTouchPaidByMultiPay();
    void purchaseLinesImported();
    void barcodeLabelsPrintedAndPreviewed();
    void allSalesAndTheImport();
    void ordersBoardLive();
    void bookingAddedAndInvoiced();
    void quotationWrittenPrintedAndDeleted();
    void yearSwitchInsidePlaygroundStaysThere();
    void blockedDeviceIsRefusedAtNextStart();
    void signUpReachesBusinessRegistration();
    void newBusinessIsRegistered();

private:
    // Runs a switch (which ends the session) and waits until the sign-in check it leads to has
    // signed in again and "/layout" is on screen; that check's query, empty when none came.
    QString signInAfterSwitch(const std::function<void()> &switchNow);
    // Registers a session controller over `store` and runs the program's start-up.
    void startProgram(std::unique_ptr<MemorySecureStore> store);
    // What ends with the process: the window, the session's socket and controllers, the
    // session controller. The secure store's entries are returned, as the keyring keeps them.
    QMap<QString, QString> endProgram();
    UserstateController *session() const { return Container::find<UserstateController>(); }
    MemorySecureStore *store() const;
    AppNavigator *navigator() const { return m_window ? m_window->navigator() : nullptr; }
    QWidget *currentPage() const { return navigator() ? navigator()->currentWidget() : nullptr; }
    bool reachesRoute(const QString &route);
    // Back on the main layout at the wide size with its window active, as a step starts; false
    // when the layout does not come.
    bool backAtLayout();
    // Where the window is, what the server was asked and what the user was told, for a failure.
    QString trail();
    // Which widget has the focus and which window is active, and what the user was told.
    QString focusTrail();
    // Signs in on the pages of "/auth"; false (with `why`) when a page is not as expected.
    // `signUp` switches the form to sign-up first. Every field is clicked with the mouse before
    // it is typed into, as a user does, and the keys go wherever the focus then is.
    bool signInThroughPages(QString &why, const QString &phoneNumber, bool signUp = false);
    // Saves the window into the test output folder, when there is one.
    void screenshot(const QString &name);
    // Shoots the narrow POS pages in the current theme; `suffix` ends the file names.
    void shootNarrowPos(const QString &suffix);
    // Finishes the bill on the payment panel its checkout opened: the customer chosen, a cash
    // sale; the sale the server received since `from` requests, or an empty object.
    QJsonObject cashSaleToRahul(qsizetype from);
    QStringList messages() const;
    // Clicks the side menu's entry `title`, or the entry `sub` of that group, opened first when
    // closed, as a user does; false when the entry is not on screen.
    bool clickMenu(const QString &title, const QString &sub = {});

    DemoServerProcess m_server;
    PrivateDBus m_bus;
    NotificationServiceDouble m_desktop;
    bool m_desktopReady = false;
    std::unique_ptr<MainWindow> m_window;
    bool m_signedIn = false;
    QString m_savedKey;
    std::unique_ptr<ToastRecorder> m_toasts;
    // The counter's network printer; the program reaches it on the raw port it is configured
    // with, so it listens from the start, before any print controller opens its connections.
    CaptureListener m_printer;
};

MemorySecureStore *TestE2eSignIn::store() const
{
    UserstateController *s = session();
    return s ? qobject_cast<MemorySecureStore *>(s->storage().secureStore()) : nullptr;
}

void TestE2eSignIn::startProgram(std::unique_ptr<MemorySecureStore> store)
{
    UserstateController::registerPermanent(std::move(store));
    m_window.reset(QCoro::waitFor(runStartup()));
    QVERIFY(m_window);
}

QMap<QString, QString> TestE2eSignIn::endProgram()
{
    QMap<QString, QString> entries = store() ? store()->entries() : QMap<QString, QString>();
    m_window.reset();
    if (UserstateController *s = session()) {
        s->handleModulesActivation(true);
        s->handleRemoveAllControllers();
    }
    Container::remove<UserstateController>(QString(), true);
    return entries;
}

QString TestE2eSignIn::trail()
{
    QStringList toasts;
    if (m_toasts) {
        toasts = m_toasts->texts();
    }
    return u"at "_s + (navigator() ? navigator()->routes().join(u" > "_s) : QString()) +
           u"; requests: "_s + describe(m_server.requests()) + u"; messages: "_s +
           toasts.join(u" | "_s);
}

QString TestE2eSignIn::focusTrail()
{
    return e2e::focusTrail(m_toasts.get());
}

bool TestE2eSignIn::reachesRoute(const QString &route)
{
    return e2e::reachesRoute(m_window.get(), route);
}

bool TestE2eSignIn::backAtLayout()
{
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    m_window->resize(1366, 768);
    if (!reachesRoute(u"/layout"_s))
        return false;
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    return true;
}

void TestE2eSignIn::initTestCase()
{
    DEMO_SERVER_START_OR_END(m_server);
    m_toasts = std::make_unique<ToastRecorder>();

    // The desktop's notification service is a double on a bus of the test's own, reached by
    // the program's real D-Bus notifier.
    if (m_bus.start() && m_desktop.registerOn(m_bus.connect())) {
        NotificationService::registerPermanent(
            std::make_unique<DBusDesktopNotifier>(m_bus.connect()));
        m_desktopReady = true;
    }

    AppConfig config;
    config.baseUrl = m_server.baseUrl();
    config.apiKey = m_server.apiKey();
    if (m_printer.listen())
        config.printerPort = m_printer.port();
    AppConfig::setCurrent(config);

    startProgram(std::make_unique<MemorySecureStore>());
    QCOMPARE(navigator()->currentRoute(), u"/auth"_s);
}

void TestE2eSignIn::cleanupTestCase()
{
    endProgram();
    m_server.stop();
}

bool TestE2eSignIn::signInThroughPages(QString &why, const QString &phoneNumber, bool signUp)
{
    // The saved-sessions page: nothing is saved yet, so the check uncovers the page.
    QAbstractButton *addAccount = nullptr;
    const bool sessionsShown = QTest::qWaitFor(
        [&] {
            addAccount = visibleIn<QAbstractButton>(currentPage(), u"addAccount"_s);
            return addAccount && !visibleIn<QWidget>(currentPage(), u"busyOverlay"_s);
        },
        stepWaitMs);
    if (!sessionsShown) {
        why = u"\"/auth\" shows no saved-sessions page with \"Add Account\" (page "_s +
              (currentPage() ? currentPage()->objectName() : QString()) + u')';
        return false;
    }
    QCOMPARE_OR_FAIL(addAccount->text(), u"Add Account"_s);
    QTest::mouseClick(addAccount, Qt::LeftButton);

    // The login form.
    QLineEdit *phone = nullptr;
    const bool formShown = QTest::qWaitFor(
        [&] {
            phone = visibleIn<QLineEdit>(currentPage(), u"phone"_s);
            return phone != nullptr;
        },
        stepWaitMs);
    if (!formShown) {
        why = u"the login form with its \"phone\" field did not open"_s;
        return false;
    }
    if (signUp) {
        QAbstractButton *toggle = visibleIn<QAbstractButton>(currentPage(), u"signUpToggle"_s);
        if (!toggle) {
            why = u"the login form shows no \"Sign Up\" button"_s;
            return false;
        }
        QCOMPARE_OR_FAIL(toggle->text(), u"Sign Up"_s);
        QTest::mouseClick(toggle, Qt::LeftButton);
    }
    QTest::mouseClick(phone, Qt::LeftButton);
    if (QApplication::focusWidget() != phone) {
        why = u"a click into the phone field did not give it the keyboard"_s;
        return false;
    }
    QTest::keyClicks(QApplication::focusWidget(), phoneNumber);
    QAbstractButton *proceed = visibleIn<QAbstractButton>(currentPage(), u"continue"_s);
    if (!proceed) {
        why = u"the login form shows no \"Continue\" button"_s;
        return false;
    }
    QCOMPARE_OR_FAIL(proceed->text(), u"Continue"_s);
    QTest::mouseClick(proceed, Qt::LeftButton);

    // The code page: the sixth digit submits the code by itself.
    CodeBoxes *boxes = nullptr;
    const bool codePageShown = QTest::qWaitFor(
        [&] {
            boxes = visibleIn<CodeBoxes>(currentPage(), QString());
            return boxes != nullptr;
        },
        stepWaitMs);
    if (!codePageShown) {
        why = u"the code page with its code boxes did not open"_s;
        return false;
    }
    screenshot(u"e2e_otp_form_1366x768.png"_s);
    // The page focuses the boxes by itself; a user clicks into them all the same, and that
    // click must not take the keyboard away.
    QTest::mouseClick(boxes, Qt::LeftButton, {}, QPoint(10, boxes->height() / 2));
    if (QApplication::focusWidget() != boxes) {
        why = u"a click into the code boxes did not give them the keyboard"_s;
        return false;
    }
    QTest::keyClicks(QApplication::focusWidget(), demoCode);
    return true;
}

void TestE2eSignIn::signInWithOneTimePassword()
{
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_server.clearRequests();

    QString why;
    const bool throughPages = signInThroughPages(why, demoPhone);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(throughPages, qPrintable(why + u"; "_s + trail()));
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_signedIn = true;

    const QList<DemoServerProcess::Request> requests = m_server.requests();
    const auto codeRequests = requestsTo(requests, u"GET"_s, u"auth/otp/get/"_s + demoNumber);
    QCOMPARE(codeRequests.size(), 1);
    QCOMPARE(codeRequests.first().query, u"isSignUp=false"_s);
    QCOMPARE(codeRequests.first().status, 200);

    const auto verifications = requestsTo(requests, u"POST"_s, u"auth/otp/get/"_s + demoNumber);
    QCOMPARE(verifications.size(), 1);
    QCOMPARE(verifications.first().body.toObject().value(u"password"_s).toString(), demoCode);
    QCOMPARE(verifications.first().status, 200);

    // The sign-in check with the new key, for the login's business; the financial year is not
    // known yet on a first sign-in.
    const auto checks = requestsTo(requests, u"POST"_s, u"app/verifyLogin"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().query, u"businessId="_s + demoBusinessId + u"&financialYear=null"_s);
    QCOMPARE(checks.first().status, 200);
    const QJsonObject device = checks.first().body.toObject();
    QCOMPARE(device.value(u"app_version"_s).toString(), u"2.4.1"_s);
    QCOMPARE(device.value(u"app_build_number"_s), QJsonValue(1000));
    QVERIFY(!device.value(u"info"_s).toString().isEmpty());

    // The saved login holds the key the sign-in check was authorised with.
    const QString authorization = checks.first().headers.value(u"authorization"_s).toString();
    QVERIFY(authorization.startsWith(u"Bearer "_s));
    m_savedKey = authorization.mid(7);
    QVERIFY(!m_savedKey.isEmpty());
    QVERIFY(store());
    QVERIFY(store()->entries().contains(AuthStorage::isLoginKey));
    const QJsonArray saved =
        QJsonDocument::fromJson(store()->entries().value(AuthStorage::authDataKey).toUtf8())
            .array();
    QCOMPARE(saved.size(), 1);
    const QJsonObject login = saved.first().toObject();
    QCOMPARE(login.value(u"authKey"_s).toString(), m_savedKey);
    QCOMPARE(login.value(u"userId"_s).toString(), demoUserId);
    QCOMPARE(login.value(u"businessId"_s).toString(), demoBusinessId);
    QCOMPARE(login.value(u"userType"_s).toString(), u"orvane_user"_s);
    QCOMPARE(login.value(u"isDefault"_s).toBool(), true);

    // The session holds what the server answered.
    UserstateController *s = session();
    QCOMPARE(s->token(), m_savedKey);
    QCOMPARE(s->userType(), u"orvane_user"_s);
    QCOMPARE(s->business().name, std::optional(demoBusinessName));
    QCOMPARE(s->locations().size(), 3);
    QCOMPARE(s->financialYear().id, std::optional(currentYearId));
    QCOMPARE(s->user().name, std::optional(demoUserName));
    QVERIFY(s->selectedLocation().id.has_value());
}

void TestE2eSignIn::checklistCompletes()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    UserstateController *s = session();
    QCOMPARE(s->startupModel().itemLines.size(), StartupHelper::stepNames().size());

    // The day register is the session's own step and is answered by the server.
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (const ItemLine &line : s->startupModel().itemLines) {
                if (line.name == u"Day Register"_s)
                    return line.status == u"completed"_s;
            }
            return false;
        },
        stepWaitMs));
    QVERIFY(DayRegisterStore::instance()->dayRegister().id.has_value());

    // The template fonts and icons, loaded after sign-in in catalogue order.
    QStringList fontIds;
    for (const PdfFontDataModel &font : PdfAssetStore::instance()->invoiceFonts)
        fontIds << font.id;
    QStringList iconIds;
    for (const PdfIconDataModel &icon : PdfAssetStore::instance()->invoiceIcons)
        iconIds << icon.id;
    QCOMPARE(fontIds.size(), 17);
    QCOMPARE(fontIds.first(), u"0"_s);
    QCOMPARE(fontIds.last(), u"16"_s);
    QCOMPARE(iconIds, (QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));

    // Until the checklist completes, the layout is covered by "Syncing Data" listing the steps
    // that have not completed.
    auto *overlay = m_window->findChild<SyncingOverlay *>();
    QVERIFY(overlay);
    if (s->startupModel().isCompleted == false) {
        QVERIFY(overlay->isVisible());
        auto *title = overlay->findChild<QLabel *>(u"syncingTitle"_s);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Syncing Data"_s);
        QStringList expected;
        for (const ItemLine &line : s->startupModel().itemLines) {
            if (line.status != u"completed"_s)
                expected << line.name;
        }
        QStringList shown;
        const QList<QLabel *> steps = overlay->findChildren<QLabel *>(u"syncingStep"_s);
        for (const QLabel *step : steps)
            shown << step->text();
        QCOMPARE(shown, expected);
        QVERIFY(!shown.contains(u"Day Register"_s));
    }

    // Steps of features not in this build count as completed in the program, so the whole
    // checklist ends and the cover goes.
    QVERIFY2(
        QTest::qWaitFor([&] { return s->startupModel().isCompleted == true; }, checklistWaitMs),
        qPrintable(trail()));
    QCOMPARE(s->startupModel().isError, std::optional(false));
    QVERIFY(QTest::qWaitFor([&] { return !overlay->isVisible(); }, stepWaitMs));
}

void TestE2eSignIn::socketConnects()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    QJsonArray sockets;
    QVERIFY(QTest::qWaitFor(
        [&] {
            sockets = m_server.sockets();
            return sockets.size() == 1;
        },
        stepWaitMs));
    const QJsonObject socket = sockets.first().toObject();
    QCOMPARE(socket.value(u"user"_s).toString(), demoUserId);
    QCOMPARE(socket.value(u"business"_s).toString(), demoBusinessId);
}

void TestE2eSignIn::notificationReachesDesktop()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    if (!m_desktopReady)
        QSKIP("No private D-Bus for the desktop notification service double");
    if (m_server.sockets().isEmpty())
        QSKIP("No socket is connected");

    QJsonObject payload;
    payload.insert(u"title"_s, u"Low stock"_s);
    payload.insert(u"body"_s, u"Basmati Rice 5 kg: 3 left at Kozhikode Main"_s);
    m_desktop.clear();
    QCOMPARE(m_server.emitEvent(u"newNotification"_s, payload), 1);
    QVERIFY(QTest::qWaitFor([&] { return !m_desktop.received().isEmpty(); }, stepWaitMs));
    QCOMPARE(m_desktop.received().size(), 1);
    QCOMPARE(m_desktop.received().first().summary, u"Low stock"_s);
    QCOMPARE(m_desktop.received().first().body, u"Basmati Rice 5 kg: 3 left at Kozhikode Main"_s);
}

void TestE2eSignIn::sharedListsAreReadable_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < sharedLists().size(); ++i)
        QTest::newRow(sharedLists()[i].name) << int(i);
}

void TestE2eSignIn::sharedListsAreReadable()
{
    QFETCH(int, index);
    if (!m_signedIn)
        QSKIP("not signed in");
    const SharedList &list = sharedLists()[index];
    m_server.clearRequests();
    const std::optional<qsizetype> rows = list.fetch();
    QVERIFY2(rows.has_value(), qPrintable(trail()));
    QVERIFY2(*rows >= list.minimumRows, qPrintable(QString::number(*rows)));
    for (const auto &r : m_server.requests())
        QCOMPARE(r.status, 200);
}

void TestE2eSignIn::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT");
    if (folder.isEmpty() || !m_window)
        return;
    QDir().mkpath(folder);
    // A picture taken while a busy layer fades out shows its ghost over the page; one that
    // stays busy is pictured as it is after a second.
    (void)QTest::qWaitFor(
        [&] {
            const QList<BusyOverlay *> layers = m_window->findChildren<BusyOverlay *>();
            return std::none_of(layers.cbegin(), layers.cend(),
                                [](const BusyOverlay *b) { return b->isVisible(); });
        },
        1000);
    screenshot_file::savePng(m_window->grab(), QDir(folder).filePath(name));
}

QStringList TestE2eSignIn::messages() const
{
    return m_toasts->texts();
}

void TestE2eSignIn::windowAfterSignIn()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    screenshot(u"e2e_layout_1366x768_light.png"_s);
    QVERIFY(QCoro::waitFor(session()->toggleDarkMode()));
    screenshot(u"e2e_layout_1366x768_dark.png"_s);
    QVERIFY(QCoro::waitFor(session()->toggleDarkMode()));
}

// The POS screens' dialogs open and close the till; the list finds the closed register, the
// form edits it, and the list shows the change after its Filter.
void TestE2eSignIn::dayRegisterFromOpenToEdit()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    Rx<DayRegisterModel> &current = DayRegisterStore::instance()->dayRegister;
    const auto balanceDialog = [this](bool open, const QString &balance) {
        QPointer<CustomDialogue> dialog = open ? showOpenDayRegisterDialog(m_window.get())
                                               : showCloseDayRegisterDialog(m_window.get());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *frame = dialog->findChild<DialogFrame *>();
        typeOverField(
            qobject_cast<QLineEdit *>(qobject_cast<FormView *>(frame->body())->firstInput()),
            balance);
        heldClick(frame->saveButton());
        QTRY_VERIFY(!dialog);
    };
    // A register the demo keeps open is closed first, so that a new one can be opened.
    if (current().id) {
        balanceDialog(false, u"10"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!current().id, stepWaitMs);
    }
    balanceDialog(true, u"1500.5"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(current().id, qPrintable(trail()), stepWaitMs);
    const QString id = *current().id;
    QCOMPARE(current().openingBalance, std::optional(1500.5));
    balanceDialog(false, u"2000"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(!current().id, qPrintable(trail()), stepWaitMs);

    QVERIFY(PageStack::push(u"/day-register"_s));
    DayRegisterView *list = nullptr;
    int row = -1;
    const auto findRow = [&] {
        list = visibleIn<DayRegisterView>(currentPage(), {});
        if (!list)
            return false;
        const QList<DayRegisterModel> shown = list->table()->records();
        for (row = 0; row < shown.size(); ++row) {
            if (shown[row].id == id)
                return true;
        }
        return false;
    };
    QVERIFY2(QTest::qWaitFor(findRow, stepWaitMs), qPrintable(trail()));
    const auto cell = [&](const QString &field) {
        const QList<grid::GridColumn> &columns = list->table()->model()->columns();
        for (int c = 0; c < int(columns.size()); ++c) {
            if (columns[c].field == field)
                return list->table()->model()->text(row, c);
        }
        return QString();
    };
    QCOMPARE(cell(u"open"_s), u"1,500.5"_s);
    QVERIFY(cell(u"endDate"_s) != u"Not Closed Yet"_s);
    screenshot(u"e2e_day_register_list_1366x768.png"_s);

    // The grid lays itself out after it shows: the button is clicked once it is in view.
    GridTableView *table = list->table()->view();
    const QModelIndex edit = list->table()->model()->index(row, table->model()->columnCount() - 1);
    QRect button;
    const bool opened = QTest::qWaitFor(
        [&] {
            table->scrollTo(edit);
            button = table->visualRect(edit);
            if (table->viewport()->rect().contains(button.center()))
                heldClick(table->viewport(), button.center());
            return QTest::qWaitFor(
                [this] { return navigator()->currentRoute() == u"/add-day-register"; }, 500);
        },
        stepWaitMs);
    QVERIFY2(opened, qPrintable(trail() + u" button at "_s + QString::number(button.center().x()) +
                                u" in "_s + QString::number(table->viewport()->width())));
    auto *form = qobject_cast<FormScreen *>(currentPage());
    QVERIFY(form);
    auto *c = form->controller<AddDayRegisterController>();
    auto *opening = qobject_cast<QLineEdit *>(form->formView()->inputOf(&c->openingBalance));
    QVERIFY(opening);
    QCOMPARE(opening->text(), u"1500.5"_s);
    typeOverField(opening, u"1234.56"_s);
    screenshot(u"e2e_day_register_form_1366x768.png"_s);
    heldClick(form->saveButton());
    QVERIFY2(reachesRoute(u"/day-register"_s), qPrintable(trail()));

    // The list reloads on its Filter.
    AppBarButton *filter = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>()) {
        if (b->shownTitle() == u"Filter")
            filter = b;
    }
    QVERIFY(filter);
    heldClick(filter);
    FilterSideDialogueWrapper *panel = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            panel = visibleIn<FilterSideDialogueWrapper>(m_window.get(), {});
            if (!panel && CustomDialogue::topmost())
                panel = visibleIn<FilterSideDialogueWrapper>(CustomDialogue::topmost(), {});
            return panel != nullptr;
        },
        stepWaitMs));
    heldClick(panel->filterButton());
    QVERIFY2(
        QTest::qWaitFor([&] { return findRow() && cell(u"open"_s) == u"1,234.56"_s; }, stepWaitMs),
        qPrintable(trail()));

    // The PDF action asks the options panel; clicked into "Items Per Page", typed, confirmed.
    QTemporaryDir exports;
    QStringList written;
    auto *binding = list->findChild<ListScreenBinding *>();
    binding->exportOptions.folder = exports.path();
    binding->exportOptions.open = [&written](const QString &path) { written.append(path); };
    AppBarButton *pdf = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>()) {
        if (b->shownTitle() == u"PDF")
            pdf = b;
    }
    QVERIFY(pdf);
    heldClick(pdf);
    PdfExportView *options = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     options = CustomDialogue::topmost()
                                   ? visibleIn<PdfExportView>(CustomDialogue::topmost(), {})
                                   : nullptr;
                     return options != nullptr;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    auto *perPage = qobject_cast<QLineEdit *>(
        options->numbersForm()->inputOf(&options->controller()->itemsPerPageField));
    QVERIFY(perPage);
    heldClick(perPage);
    typeOverField(perPage, u"20"_s);
    screenshot(u"e2e_pdf_export_options_1366x768.png"_s);
    heldClick(options->frame()->saveButton());
    QVERIFY2(QTest::qWaitFor([&] { return !written.isEmpty(); }, stepWaitMs), qPrintable(trail()));
    QVERIFY(written.first().endsWith(u"-Reports-Day Registers.pdf"_s));

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

// The quick-add form of the entry screens, filled as a user fills it: the new customer comes
// back to the caller and the next account search finds it.
void TestE2eSignIn::quickAddAccountIsListedNext()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    std::optional<std::optional<AccountModel>> returned;
    QPointer<CustomDialogue> dialog = addAccountDialog(
        u"sundry-debtors"_s, [&returned](std::optional<AccountModel> a) { returned = a; },
        m_window.get());
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *guard = dialog->findChild<PermissionCheckerView *>();
    QVERIFY2(guard && guard->isGranted(), qPrintable(trail()));
    // The layout follows the window's width class, whatever the screen allows.
    FormScreen *form = dialog->findChild<AddNewAccountLargescreenView *>();
    if (!form)
        form = dialog->findChild<AddNewAccountMobileView *>();
    QVERIFY2(form, qPrintable(trail()));
    auto *fields = form->findChild<FormView *>();
    auto *c = Container::find<AddNewAccountController>();
    const QString name =
        u"Quick Add Stores "_s + QString::number(QDateTime::currentMSecsSinceEpoch());
    typeOverField(qobject_cast<QLineEdit *>(fields->inputOf(&c->name)), name);
    typeOverField(qobject_cast<QLineEdit *>(fields->inputOf(&c->phone)), u"9876501234"_s);
    screenshot(u"e2e_quick_add_account_1366x768.png"_s);
    heldClick(form->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(returned.has_value(), qPrintable(trail()), stepWaitMs);
    QVERIFY(returned->has_value());
    QVERIFY((*returned)->id);
    QTRY_VERIFY(!dialog);

    const QString location = session()->selectedLocation().id.value_or(QString());
    const auto page =
        QCoro::waitFor(MasterServices::searchAccounts(location, {{u"search"_s, name}}));
    QVERIFY2(page, qPrintable(trail()));
    QStringList ids;
    for (const AccountModel &a : page->records)
        ids << a.id.value_or(QString());
    QVERIFY2(ids.contains(*(*returned)->id), qPrintable(trail()));
}

// The board reads every page of the open dine-in orders, lights a free table's chair when an
// order event names it and opens its card; the maintenance screen adds a group and a table,
// typed into as a user does, lists them, and renames the group.
void TestE2eSignIn::tablesBoardAndMaintenance()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY(PageStack::push(u"/tables"_s));
    TablesView *board = nullptr;
    // T2 holds the written order, on the second page, and a generated one.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     board = visibleIn<TablesView>(currentPage(), {});
                     TableTile *t2 =
                         board && board->board() ? board->board()->tile(u"T2"_s) : nullptr;
                     return t2 && t2->litChairs() == 2;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    screenshot(u"e2e_tables_board_1366x768.png"_s);
    SegmentedControlWithActions *groups = board->board()->groupControl();
    QTest::mouseClick(groups, Qt::LeftButton, {}, groups->segmentRect(1).center());
    QVERIFY(QTest::qWaitFor([&] { return board->board()->tile(u"R3"_s) != nullptr; }, stepWaitMs));
    QCOMPARE(board->board()->tile(u"R3"_s)->litChairs(), 0);

    const QJsonObject table{
        {u"_id"_s, u"6650a30d0000000000000003"_s},
        {u"name"_s, u"R3"_s},
        {u"parentGroup"_s,
         QJsonObject{{u"_id"_s, u"6650a1000000000000004002"_s}, {u"name"_s, u"Terrace"_s}}}};
    const QJsonObject order{{u"_id"_s, u"6650a30e00000000000000ff"_s},
                            {u"orderNo"_s, u"ORD-E2E"_s},
                            {u"orderType"_s, u"Dine In"_s},
                            {u"finalTotal"_s, 240.5},
                            {u"table"_s, QJsonArray{table}}};
    QCOMPARE(
        m_server.emitEvent(
            u"onDocumentUpdated"_s,
            QJsonObject{{u"type"_s, u"new"_s}, {u"doc"_s, order}, {u"collection"_s, u"orders"_s}}),
        1);
    QVERIFY2(QTest::qWaitFor([&] { return board->board()->tile(u"R3"_s)->litChairs() == 1; },
                             stepWaitMs),
             qPrintable(trail()));
    QVERIFY(messages().contains(u"New Order"_s));
    TableTile *r3 = board->board()->tile(u"R3"_s);
    heldClick(r3, r3->stripRect().center());
    OrderSummaryCard *card = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            card = visibleIn<OrderSummaryCard>(CustomDialogue::topmost(), {});
            return card != nullptr;
        },
        stepWaitMs));
    screenshot(u"e2e_tables_order_1366x768.png"_s);
    QPointer<CustomDialogue> dialog = CustomDialogue::topmost();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog);

    QVERIFY(clickAction(board, u"SETTINGS"_s));
    QVERIFY2(reachesRoute(u"/table-management"_s), qPrintable(trail()));
    TableManagementView *manage = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            manage = visibleIn<TableManagementView>(currentPage(), {});
            return manage && manage->tablesGrid()->model()->rowCount() > 0;
        },
        stepWaitMs));
    auto *c = manage->controller<TableManagementController>();
    const auto saveGroup = [&](const QString &name) {
        CustomDialogue *groupDialog = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (groupDialog = CustomDialogue::topmost()); }, stepWaitMs));
        auto *field =
            qobject_cast<QLineEdit *>(groupDialog->findChild<FormView *>()->inputOf(&c->groupName));
        typeOverField(field, name);
        QPointer<CustomDialogue> open(groupDialog);
        heldClick(groupDialog->findChild<SaveButton *>());
        QVERIFY2(QTest::qWaitFor([&] { return !open; }, stepWaitMs), qPrintable(trail()));
    };
    QVERIFY(clickAction(manage, u"Add Group"_s));
    saveGroup(u"Patio"_s);
    QVERIFY(messages().contains(u"Successfully added"_s));

    QVERIFY(clickAction(manage, u"Add Table"_s));
    QVERIFY2(reachesRoute(u"/add-table"_s), qPrintable(trail()));
    AddTableView *form = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (form = visibleIn<AddTableView>(currentPage(), {})); },
                            stepWaitMs));
    auto *tc = form->controller<AddTableController>();
    QVERIFY(QTest::qWaitFor([&] { return tc->tableGroups().size() >= 3; }, stepWaitMs));
    typeOverField(qobject_cast<QLineEdit *>(form->formView()->inputOf(&tc->name)), u"P1"_s);
    auto *group = qobject_cast<QComboBox *>(form->formView()->inputOf(&tc->parentGroup));
    QVERIFY(group);
    group->setCurrentIndex(group->findText(u"Patio"_s));
    Q_EMIT group->activated(group->currentIndex());
    typeOverField(qobject_cast<QLineEdit *>(form->formView()->inputOf(&tc->chairs)), u"4"_s);
    screenshot(u"e2e_table_form_1366x768.png"_s);
    heldClick(form->saveButton());
    QVERIFY2(reachesRoute(u"/table-management"_s), qPrintable(trail()));
    QVERIFY(messages().contains(u"Success"_s));
    const auto listed = [](const DataGrid *grid, const QString &name, const QString &field) {
        const int column = grid->model()->columnOf(u"name"_s);
        const int other = grid->model()->columnOf(field);
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->text(row, column) == name)
                return grid->model()->text(row, other);
        }
        return u"(none)"_s;
    };
    QVERIFY2(QTest::qWaitFor(
                 [&] { return listed(manage->tablesGrid(), u"P1"_s, u"group"_s) == u"Patio"; },
                 stepWaitMs),
             qPrintable(trail()));
    screenshot(u"e2e_table_management_1366x768.png"_s);

    c->selectedTab = 1;
    QVERIFY(QTest::qWaitFor(
        [&] { return listed(manage->groupsGrid(), u"Patio"_s, u"sn"_s) != u"(none)"; },
        stepWaitMs));
    const QList<TableGroupModel> shown = manage->groupsGrid()->records();
    const auto patio = std::find_if(shown.cbegin(), shown.cend(),
                                    [](const TableGroupModel &g) { return g.name == u"Patio"_s; });
    QVERIFY(patio != shown.cend());
    c->addTableGroup(patio->id.value_or(QString()), u"Patio"_s);
    saveGroup(u"Patio Deck"_s);
    QVERIFY(messages().contains(u"Successfully updated"_s));
    QVERIFY(clickAction(manage, u"Refresh"_s));
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return listed(manage->groupsGrid(), u"Patio Deck"_s, u"sn"_s) != u"(none)"; },
            stepWaitMs),
        qPrintable(trail()));
    for (const auto &r : m_server.requests()) {
        if (r.path.startsWith(u"table"_s) && r.method != u"GET")
            QVERIFY2(r.status == 200 || r.status == 201, qPrintable(r.path));
    }
    QTest::keyClick(manage, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/tables"_s), qPrintable(trail()));
    QTest::keyClick(visibleIn<TablesView>(currentPage(), {}), Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

// "Yes" to "Do you want to save this account?": the session ends, "/auth" lists the kept
// login, and choosing it signs in again without a new code.
void TestE2eSignIn::logoutKeepsTheSavedLogin()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    CustomDialogue *asked = AccountLogoutView::ask(m_window.get(), false);
    auto *question = asked ? asked->findChild<AccountLogoutView *>() : nullptr;
    QVERIFY(question);
    QTest::mouseClick(question->yesButton(), Qt::LeftButton);
    QVERIFY2(reachesRoute(u"/auth"_s), qPrintable(trail()));
    QVERIFY(session()->token().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.sockets().isEmpty(), stepWaitMs);

    QListView *list = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<QListView>(currentPage(), u"sessionsList"_s);
                     return list && list->model() && list->model()->rowCount() == 1;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    screenshot(u"e2e_saved_sessions_1366x768.png"_s);

    m_server.clearRequests();
    const QModelIndex row = list->model()->index(0, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    for (const auto &r : m_server.requests())
        QVERIFY2(!r.path.startsWith(u"auth/"_s), qPrintable(describe(m_server.requests())));
    QCOMPARE(session()->token(), m_savedKey);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);
}

void TestE2eSignIn::newStartSignsInWithSavedLogin()
{
    if (!m_signedIn)
        QSKIP("not signed in");

    // The program ends; the keyring keeps the saved logins for the next start.
    const QMap<QString, QString> kept = endProgram();
    QVERIFY(kept.contains(AuthStorage::authDataKey));
    QTRY_VERIFY_WITH_TIMEOUT(m_server.sockets().isEmpty(), stepWaitMs);
    m_server.clearRequests();

    auto nextStore = std::make_unique<MemorySecureStore>();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        nextStore->setEntry(it.key(), it.value());
    startProgram(std::move(nextStore));
    if (QTest::currentTestFailed())
        return;

    // The saved-sessions page runs the sign-in check when it is first shown.
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // No new code: one sign-in check, authorised by the saved key, for the saved business.
    const QList<DemoServerProcess::Request> requests = m_server.requests();
    for (const auto &r : requests)
        QVERIFY2(!r.path.startsWith(u"auth/"_s), qPrintable(describe(requests)));
    const auto checks = requestsTo(requests, u"POST"_s, u"app/verifyLogin"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().headers.value(u"authorization"_s).toString(),
             u"Bearer "_s + m_savedKey);
    QCOMPARE(checks.first().query, u"businessId="_s + demoBusinessId + u"&financialYear=null"_s);
    QCOMPARE(checks.first().status, 200);
    QCOMPARE(session()->business().name, std::optional(demoBusinessName));
    QCOMPARE(session()->user().id, std::optional(demoUserId));

    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);
}

// The server's own refusals reach the user as its "response" text.
void TestE2eSignIn::refusedRequestsShowTheServersText()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    const QString token = session()->token();
    const AppConfig config = AppConfig::current();
    const auto restore = qScopeGuard([&] {
        session()->token = token;
        AppConfig::setCurrent(config);
    });

    session()->token = u"not-a-key"_s;
    const auto unauthorised = QCoro::waitFor(FinancialYearServices::getFinantialYears());
    QVERIFY(!unauthorised);
    QCOMPARE(api::failureText(unauthorised.error()), u"Unauthorized, please login again"_s);

    session()->token = token;
    AppConfig withoutKey = config;
    withoutKey.apiKey.clear();
    AppConfig::setCurrent(withoutKey);
    const auto keyless = QCoro::waitFor(FinancialYearServices::getFinantialYears());
    QVERIFY(!keyless);
    QCOMPARE(api::failureText(keyless.error()), u"API key is missing"_s);
}

// While the server is away requests fail saying it cannot be reached; when it is back the live
// connection returns by itself, without a new start.
void TestE2eSignIn::serverGoesDownAndComesBack()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);

    m_server.stop();
    const auto unreached = QCoro::waitFor(FinancialYearServices::getFinantialYears());
    QVERIFY(!unreached);
    QCOMPARE(api::failureText(unreached.error()), u"The server cannot be reached."_s);

    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);
    QVERIFY(QCoro::waitFor(FinancialYearServices::getFinantialYears()).has_value());
}

// The server ends the connection and refuses the first handshake after it, as a restarting
// server may: the client tries again after its back-off and is connected once more.
void TestE2eSignIn::liveUpdatesSurviveARefusedReconnection()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);
    QCOMPARE(m_server.disconnectSockets(1), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 0, stepWaitMs);
    // 1 s before the first attempt, which is refused, 2 s before the second.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.sockets().size(), 1, stepWaitMs);
    QVERIFY(m_server.emitEvent(u"newNotification"_s,
                               QJsonObject{{u"title"_s, u"Back"_s}, {u"body"_s, u"Live again"_s}}) >
            0);
}

// "Tables" in the top bar opens a page over the layout; Esc, pressed wherever the keyboard is,
// comes back.
void TestE2eSignIn::escapeLeavesAPushedPage()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    AppBarButton *tables = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (AppBarButton *b : currentPage()->findChildren<AppBarButton *>()) {
                if (b->isVisible() && b->text() == u"Tables"_s)
                    tables = b;
            }
            return tables != nullptr;
        }(),
        stepWaitMs);
    heldClick(tables);
    QCOMPARE(navigator()->routes(), (QStringList{u"/layout"_s, u"/tables"_s}));
    screenshot(u"e2e_pushed_page_1366x768.png"_s);
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keyClick(keys, Qt::Key_Escape);
    QCOMPARE(navigator()->routes(), QStringList{u"/layout"_s});
}

namespace {

// The files the program hands to the system's default application.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// The voucher receipt, pushed with the demo's two-line receipt voucher until the voucher detail
// opens it, and a sale's output dialog over the window, both driven by clicks.
void TestE2eSignIn::voucherReceiptAndSaleOutput()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    const auto receipts = QCoro::waitFor(api::page<VoucherModel>(
        u"payment/search"_s, {{u"type"_s, u"Receipt"_s}, {u"pageNo"_s, u"0"_s}}));
    QVERIFY2(receipts, qPrintable(trail()));
    std::optional<VoucherModel> voucher;
    for (const VoucherModel &v : receipts->records)
        if (v.voucherNo == u"RCT-0002"_s)
            voucher = v;
    QVERIFY(voucher);
    QStringList jobs;
    PdfPreviewCommon::setPrintHandler(
        [&jobs](const QByteArray &, const QString &job, QWidget *) { jobs << job; });
    QVERIFY(pushVoucherReceipt(*voucher));
    VoucherReceipt *receipt = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(receipt, qobject_cast<VoucherReceipt *>(currentPage())) &&
                                 receipt->preview(),
                             stepWaitMs);
    QCOMPARE(receipt->state(), ScreenBase::State::content);
    QTRY_VERIFY_WITH_TIMEOUT(receipt->preview()->loaded(), stepWaitMs);
    QTest::qWait(200);
    screenshot(u"e2e_voucher_receipt_1366x768.png"_s);
    heldClick(receipt->printButton());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->routes(), QStringList{u"/layout"_s}, stepWaitMs);
    PdfPreviewCommon::setPrintHandler({});
    QCOMPARE(jobs, QStringList{u"Document"_s});

    // A sale with a customer phone, printed with the business's own invoice templates.
    const auto sales = QCoro::waitFor(PosServices::getSales(
        QString(), {{u"type"_s, u"Sales"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}}));
    QVERIFY2(sales, qPrintable(trail()));
    std::optional<SaleModel> sale;
    for (const SaleModel &s : sales->records)
        if (s.uId && s.customer && s.customer->phone && s.invoiceNo)
            sale = s;
    QVERIFY(sale);
    const auto templates = QCoro::waitFor(DesignStudioServices::getOwnTemplate(QString()));
    QVERIFY2(templates, qPrintable(trail()));
    QList<TemplateModel> invoices;
    for (const TemplateModel &t : *templates)
        if (t.type == u"Invoice"_s)
            invoices << t;
    QVERIFY(!invoices.isEmpty());
    RxList<TemplateModel> &saved = PrintTemplateStore::instance()->invoiceTemplateList;
    const QList<TemplateModel> before = saved();
    saved.assign(invoices);

    OpenedFiles opened;
    QPointer<CustomDialogue> dialog = PosHelpers::showPrintDialogue(*sale, m_window.get());
    QTRY_VERIFY_WITH_TIMEOUT(dialog && dialog->isVisible(), stepWaitMs);
    // The dialog is a surface of its own over the window.
    if (const QString folder = qEnvironmentVariable("ORVANE_TEST_OUTPUT"); !folder.isEmpty())
        screenshot_file::savePng(dialog->grab(),
                                 QDir(folder).filePath(u"e2e_sale_output_dialog_1366x768.png"_s));
    ButtonWidget *open = nullptr;
    for (ButtonWidget *tile : dialog->findChildren<ButtonWidget *>())
        if (tile->text() == u"Open"_s)
            open = tile;
    QVERIFY(open);
    heldClick(open);
    QTRY_VERIFY_WITH_TIMEOUT(!opened.urls.isEmpty(), stepWaitMs);
    saved.assign(before);
    QTRY_VERIFY(!dialog);
    const QString file = opened.urls.first().toLocalFile();
    QCOMPARE(QFileInfo(file).fileName(), sale->invoiceNo->replace(u'/', u'_') + u".pdf"_s);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

QString TestE2eSignIn::signInAfterSwitch(const std::function<void()> &switchNow)
{
    m_server.clearRequests();
    switchNow();
    const bool signedIn = QTest::qWaitFor(
        [&] {
            return !requestsTo(m_server.requests(), u"POST"_s, u"app/verifyLogin"_s).isEmpty() &&
                   navigator() && navigator()->currentRoute() == u"/layout"_s &&
                   !session()->token().isEmpty();
        },
        stepWaitMs);
    if (!signedIn)
        return QString();
    const auto checks = requestsTo(m_server.requests(), u"POST"_s, u"app/verifyLogin"_s);
    return checks.size() == 1 && checks.first().status == 200 ? checks.first().query : QString();
}

// The business's own invoice templates in the print store for as long as it lives, as a device
// that printed before keeps them; `ok` is false when the server did not list them.
struct OwnInvoiceTemplates
{
    OwnInvoiceTemplates()
        : before(PrintTemplateStore::instance()->invoiceTemplateList())
    {
        const std::optional<QList<TemplateModel>> invoices = e2e::ownTemplatesOfType(u"Invoice"_s);
        if (!invoices)
            return;
        PrintTemplateStore::instance()->invoiceTemplateList.assign(*invoices);
        ok = true;
    }
    ~OwnInvoiceTemplates() { PrintTemplateStore::instance()->invoiceTemplateList.assign(before); }
    OwnInvoiceTemplates(const OwnInvoiceTemplates &) = delete;
    OwnInvoiceTemplates &operator=(const OwnInvoiceTemplates &) = delete;

    QList<TemplateModel> before;
    bool ok = false;
};

// The counter's roll printer on the capture port, with the business's receipt templates in use
// and receipts switched on, for as long as it lives; `ok` is false when the server listed no
// receipt template.
struct CounterRollPrinter
{
    CounterRollPrinter()
    {
        if (!receipts.ok)
            return;
        UserstateController *session = Container::find<UserstateController>();
        SettingsModel settings = session->settings();
        SettingsModel::Printer switches = settings.printer.value_or(SettingsModel::Printer{});
        switches.isPosPrinterActive = true;
        switches.isPdfPrinterActive = false;
        settings.printer = switches;
        session->settings = settings;
        PrinterModel counter;
        counter.name = u"Counter"_s;
        counter.type = u"PrinterType.network"_s;
        counter.method = 0;
        counter.isForInvoice = true;
        counter.address = u"127.0.0.1"_s;
        PrinterStore::instance()->printers.assign({counter});
        ok = true;
    }
    ~CounterRollPrinter() { PrinterStore::instance()->printers.clear(); }
    CounterRollPrinter(const CounterRollPrinter &) = delete;
    CounterRollPrinter &operator=(const CounterRollPrinter &) = delete;

    e2e::OwnReceiptTemplates receipts;
    bool ok = false;
};

// What pdftotext reads of a PDF file; none when it is not installed.
static std::optional<QString> pdfText(const QString &path)
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess reader;
    reader.start(pdftotext, {path, u"-"_s});
    reader.waitForFinished(stepWaitMs);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Opens a card's "more" menu with a click and clicks its entry `title`; false when either is
// not shown.
static bool chooseFromMenu(QWidget *more, const QString &title)
{
    if (!more)
        return false;
    heldClick(more);
    QMenu *menu = nullptr;
    if (!QTest::qWaitFor([&] { return (menu = visibleAnywhere<QMenu>(u"optionMenu"_s)); },
                         stepWaitMs))
        return false;
    for (QAction *action : menu->actions()) {
        if (action->text() == title) {
            heldClick(menu, menu->actionGeometry(action).center());
            return true;
        }
    }
    return false;
}

// The row of the product with that name on the narrow POS's search page, if it is built.
static QWidget *searchRowNamed(Posv2SearchProductView *search, const QString &title)
{
    for (qsizetype i = 0;; ++i) {
        QWidget *row = search->productRows()->tileAt(i);
        if (!row)
            return nullptr;
        for (CustomText *text : row->findChildren<CustomText *>(u"rowTitle"_s))
            if (text->text() == title)
                return row;
    }
}

// The printed lines of the receipt that reached the printer after its first `from` bytes, once
// it is whole (the roll is cut after it); none before that, or when the bytes are no receipt.
static QStringList receiptLines(const CaptureListener &printer, qsizetype from)
{
    const receipt_test::Printed printed(printer.received.join().mid(from));
    if (!printed.ok || printed.of(EscPosPrinter::Kind::Cut).isEmpty())
        return {};
    return printed.lines();
}

// That receipt, waited for until it is whole; none when none came in time.
static QStringList awaitedReceipt(const CaptureListener &printer, qsizetype from)
{
    QStringList receipt;
    if (!QTest::qWaitFor(
            [&] {
                receipt = receiptLines(printer, from);
                return !receipt.isEmpty();
            },
            stepWaitMs))
        return {};
    return receipt;
}

// The printed lines of that receipt as their columns, left to right.
static QList<QStringList> receiptRows(const CaptureListener &printer, qsizetype from)
{
    const receipt_test::Printed printed(printer.received.join().mid(from));
    QList<QStringList> rows;
    for (const EscPosPrinter::Output &line : printed.textLines())
        rows.append(receipt_test::Printed::cells(line));
    return rows;
}

// The sales POSTed since `from` requests.
static QList<QJsonObject> postedSales(const QList<DemoServerProcess::Request> &all, qsizetype from)
{
    QList<QJsonObject> out;
    for (const auto &r : requestsTo(all.mid(from), u"POST"_s, u"sale"_s))
        out << r.body.toObject();
    return out;
}

// A cashier sells two of one tea at the counter of the wide screen and again on the narrow
// page; each sale reaches the server, and the wide one's receipt the counter's printer. The
// drawer key and the cost key are pressed on the wide screen as a cashier would.
void TestE2eSignIn::posSaleAtBothSizes()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    QVERIFY2(m_printer.server.isListening(), "no loopback port for the printer");
    const QString tea = u"Malabar Tea Dust 500 g"_s;
    const QString customer = u"Rahul Nair"_s;
    // The counter prints on a roll, so the business's receipt template is the one in use.
    const CounterRollPrinter counter;
    QVERIFY2(counter.ok, qPrintable(trail()));

    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    // An earlier step closed the till: the POS leaves at once and asks for the opening balance.
    if (!DayRegisterStore::instance()->dayRegister().id) {
        QVERIFY(PageStack::push(u"/pos-v2"_s));
        DialogFrame *opening = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(opening, visibleAnywhere<DialogFrame>({})), stepWaitMs);
        QCOMPARE(navigator()->currentRoute(), u"/layout"_s);
        typeOverField(
            qobject_cast<QLineEdit *>(qobject_cast<FormView *>(opening->body())->firstInput()),
            u"500"_s);
        heldClick(opening->saveButton());
        QTRY_VERIFY2_WITH_TIMEOUT(DayRegisterStore::instance()->dayRegister().id,
                                  qPrintable(trail()), stepWaitMs);
    }
    QVERIFY(PageStack::push(u"/pos-v2"_s));
    // The layout may be built again (the visit reads the business's layout choice, the window
    // settles at its width), so the screen is looked up afresh after every wait rather than kept.
    const auto wide = [this] { return visibleIn<PosV2MediumScreenView>(currentPage(), {}); };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return wide() && wide()->isLargeVariant() &&
                            !visibleIn<QWidget>(wide(), u"busyOverlay"_s);
                 },
                 stepWaitMs),
             qPrintable(trail()));

    // The shortcuts answer only in the active window, as on a desktop.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The drawer: the pulse reaches the printer before the cashier is told it opened.
    heldClick(wide()->skuField()->lineEdit());
    QTest::keyClick(wide()->skuField()->lineEdit(), Qt::Key_PageUp);
    QTRY_VERIFY_WITH_TIMEOUT(m_printer.received.join().contains(QByteArray::fromHex("1b70303330")),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(u"CashDrawer Open"_s), stepWaitMs);

    QVERIFY2(pickByClick(wide()->productSearch(), u"tea"_s, tea), qPrintable(trail()));
    QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
    V2cartListItemTile *line = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(line, qobject_cast<V2cartListItemTile *>(wide()->cartList()->tileAt(0))),
        qPrintable(messages().join(u"; "_s)), stepWaitMs);
    heldClick(line->plusButton());
    QTRY_COMPARE_WITH_TIMEOUT(
        (found(line, qobject_cast<V2cartListItemTile *>(wide()->cartList()->tileAt(0)))
             ? line->quantityEdit()->text()
             : QString()),
        u"2.0"_s, stepWaitMs);

    // The cost line shows on the first PageDown and hides on the second. The chooser was a window
    // of its own, so the POS window is made active again for its shortcuts.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    heldClick(wide()->skuField()->lineEdit());
    for (const bool shown : {true, false}) {
        QTest::keyClick(wide()->skuField()->lineEdit(), Qt::Key_PageDown);
        QTRY_VERIFY2_WITH_TIMEOUT(
            found(line, qobject_cast<V2cartListItemTile *>(wide()->cartList()->tileAt(0))) &&
                line->showsCost() == shown,
            qPrintable(u"cost shown %1"_s.arg(shown)), stepWaitMs);
    }
    screenshot(u"e2e_pos_1366x768.png"_s);

    const qsizetype before = m_server.requests().size();
    const qsizetype printedBefore = m_printer.received.join().size();
    heldClick(wide()->saveBillButton());
    SearchPickerBase *picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(picker, visibleAnywhere<SearchPickerBase>(u"paymentCustomer"_s)),
                             stepWaitMs);
    QVERIFY2(pickByClick(picker, u"Rahul"_s, customer), qPrintable(trail()));
    screenshot(u"e2e_pos_panel_1366x768.png"_s);
    QWidget *cash = visibleAnywhere<QWidget>(u"cashSale"_s);
    QVERIFY(cash);
    // Sales made earlier in the class have left their toasts: this one is the next.
    const auto saved = [this] { return messages().count(u"Sale has been saved successfully"_s); };
    const qsizetype savedBefore = saved();
    heldClick(cash);
    QTRY_VERIFY2_WITH_TIMEOUT(saved() > savedBefore, qPrintable(trail()), stepWaitMs);
    QList<QJsonObject> sales = postedSales(m_server.requests(), before);
    QCOMPARE(sales.size(), 1);
    QJsonObject item = sales[0][u"itemLines"_s].toArray().at(0).toObject();
    QCOMPARE(sales[0][u"itemLines"_s].toArray().size(), 1);
    QCOMPARE(item[u"quantity"_s].toDouble(), 2.0);
    // The receipt follows the save: the roll's bytes, read as the printer reads them.
    QStringList receipt = awaitedReceipt(m_printer, printedBefore);
    QVERIFY2(!receipt.isEmpty(),
             qPrintable(receipt_test::spacedHex(m_printer.received.join().mid(printedBefore))));
    QCOMPARE(receipt.first().trimmed(), demoBusinessName);
    QVERIFY2(receipt.join(u'|').contains(u"490.00"_s), qPrintable(receipt.join(u'|')));
    // The tea's own line: its name, the two taken and their amount.
    QVERIFY2(
        receiptRows(m_printer, printedBefore).contains(QStringList{tea, u"2.0"_s, u"490.00"_s}),
        qPrintable(receipt.join(u'|')));
    QTRY_VERIFY_WITH_TIMEOUT(!wide()->cartList()->tileAt(0), stepWaitMs);

    // The narrow page: the same sale chosen on the search page.
    m_window->resize(700, 900);
    const auto narrow = [this] { return visibleIn<PosV2MobileView>(currentPage(), {}); };
    QTRY_VERIFY_WITH_TIMEOUT(narrow(), stepWaitMs);
    heldClick(narrow()->searchBox());
    Posv2SearchProductView *search = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(search, visibleAnywhere<Posv2SearchProductView>({})),
                             stepWaitMs);
    heldClick(search->searchEdit());
    QTest::keyClicks(search->searchEdit(), u"tea"_s);
    QAbstractButton *add = nullptr;
    const auto rowNamed = [&](const QString &title) { return searchRowNamed(search, title); };
    QTRY_VERIFY_WITH_TIMEOUT(found(add, visibleIn<QAbstractButton>(rowNamed(tea), u"rowAdd"_s)),
                             stepWaitMs);
    heldClick(add);
    QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
    QAbstractButton *plus = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(plus, visibleIn<QAbstractButton>(rowNamed(tea), u"rowPlus"_s)),
                             stepWaitMs);
    heldClick(plus);
    QTRY_VERIFY_WITH_TIMEOUT(search->summaryQuantity()->text().startsWith(u"2.00"_s), stepWaitMs);
    screenshot(u"e2e_pos_search_700x900.png"_s);
    heldClick(search->summaryBar());
    QTRY_VERIFY_WITH_TIMEOUT(!visibleAnywhere<Posv2SearchProductView>({}), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(narrow()->cartList()->tileAt(0), stepWaitMs);

    const qsizetype beforeNarrow = m_server.requests().size();
    const qsizetype printedBeforeNarrow = m_printer.received.join().size();
    heldClick(narrow()->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(found(picker, visibleAnywhere<SearchPickerBase>(u"paymentCustomer"_s)),
                             stepWaitMs);
    QVERIFY2(pickByClick(picker, u"Rahul"_s, customer), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(cash, visibleAnywhere<QWidget>(u"cashSale"_s)), stepWaitMs);
    const qsizetype savedBeforeNarrow = saved();
    heldClick(cash);
    QTRY_COMPARE_WITH_TIMEOUT(postedSales(m_server.requests(), beforeNarrow).size(), 1, stepWaitMs);
    sales = postedSales(m_server.requests(), beforeNarrow);
    item = sales[0][u"itemLines"_s].toArray().at(0).toObject();
    QCOMPARE(item[u"quantity"_s].toDouble(), 2.0);
    QTRY_COMPARE_WITH_TIMEOUT(saved(), savedBeforeNarrow + 1, stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            receipt = receiptLines(m_printer, printedBeforeNarrow);
            return !receipt.isEmpty();
        }(),
        qPrintable(receipt_test::spacedHex(m_printer.received.join().mid(printedBeforeNarrow))),
        stepWaitMs);
    QCOMPARE(receipt.first().trimmed(), demoBusinessName);
    QVERIFY2(receipt.join(u'|').contains(u"490.00"_s), qPrintable(receipt.join(u'|')));
    // The tea's own line: its name, the two taken and their amount.
    QVERIFY2(receiptRows(m_printer, printedBeforeNarrow)
                 .contains(QStringList{tea, u"2.0"_s, u"490.00"_s}),
             qPrintable(receipt.join(u'|')));

    m_window->resize(1366, 768);
    QVERIFY(navigator()->pop());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// The classic POS worked from the keyboard alone, as a cashier at the counter: the top bar's
// "Sale", Tab to the code field, an unknown code refused, a known one with its quantity, Enter
// through the line, Alt+Enter to the quick sale and Alt+C to a cash sale; the server gets one
// sale, the print dialog opens and the layout is back. Esc with a line asks first.
void TestE2eSignIn::classicPosSaleByKeyboard()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    AppBarButton *sale = nullptr;
    for (AppBarButton *b : currentPage()->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"Sale"_s && b->isVisible())
            sale = b;
    QVERIFY2(sale, "the top bar's Sale");
    heldClick(sale);
    QVERIFY2(reachesRoute(u"/pos"_s), qPrintable(trail()));
    const auto screen = [this] { return visibleIn<PosLargeScreenView>(currentPage(), {}); };
    QTRY_VERIFY2_WITH_TIMEOUT(screen() && !visibleIn<QWidget>(screen(), u"busyOverlay"_s),
                              qPrintable(trail()), stepWaitMs);
    using Column = PosLargeScreenView::Column;
    const auto entry = [&](Column column) {
        return screen()->lines()->cellInput(EntryTableBase::footLine, screen()->column(column));
    };
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == screen()->dateField()->lineEdit(),
                             stepWaitMs);
    screenshot(u"e2e_pos_classic_1366x768.png"_s);
    // Tab along the header to the entry row's code field.
    for (int i = 0; i < 30 && QApplication::focusWidget() != entry(Column::sku); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry(Column::sku));
    QTest::keyClicks(QApplication::focusWidget(), u"NO-SUCH-CODE"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(u"Product Not Found"_s), stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"1003"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The tea is kept in batches: the chooser takes the keyboard and Enter takes its one row.
    SelectVariationView *batches = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(batches, visibleAnywhere<SelectVariationView>({})),
                              qPrintable(messages().join(u"; "_s)), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(batches->table()->model()->rowCount(), 1, stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(batches->isAncestorOf(QApplication::focusWidget()), stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleAnywhere<SelectVariationView>({}), stepWaitMs);
    // A window manager hands the activation back to the window when its dialog closes; the
    // offscreen platform does not, so the test does it as the window manager would.
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() == entry(Column::qty),
                              qPrintable(messages().join(u"; "_s)), stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
    // Enter walks the quantity, the MRP, the price and the discount, and the last adds the line.
    for (int i = 0; i < 4 && screen()->lines()->lineList()->builtTiles().isEmpty(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(50);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!screen()->lines()->lineList()->builtTiles().isEmpty(), stepWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() == entry(Column::sku),
                              qPrintable(focusTrail()), stepWaitMs);
    screenshot(u"e2e_pos_classic_line_1366x768.png"_s);

    const qsizetype before = m_server.requests().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    PosPaymentView *quick = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(quick, visibleAnywhere<PosPaymentView>({})),
                              qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(u"Default Customer Applied"_s), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == quick->projectPicker()->lineEdit(),
                             stepWaitMs);
    screenshot(u"e2e_pos_classic_quick_sale_1366x768.png"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QWidget *printDialog = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(printDialog, visibleAnywhere<QWidget>(u"pdfPrintDialog"_s)),
                              qPrintable(trail()), stepWaitMs);
    const QList<QJsonObject> sales = postedSales(m_server.requests(), before);
    QCOMPARE(sales.size(), 1);
    const QJsonArray items = sales[0][u"itemLines"_s].toArray();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).toObject()[u"quantity"_s].toDouble(), 2.0);
    const QJsonArray paid = sales[0][u"paymentLines"_s].toArray();
    QCOMPARE(paid.size(), 1);
    QCOMPARE(paid.at(0).toObject()[u"name"_s].toString(), u"Cash Sale"_s);
    QCOMPARE(sales[0][u"customer"_s].toObject()[u"name"_s].toString(), u"Walk-in Customer"_s);
    QVERIFY(sales[0][u"_id"_s].isNull());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    screenshot(u"e2e_pos_classic_print_1366x768.png"_s);
    heldClick(visibleAnywhere<QWidget>(u"pdfPrintNo"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!visibleAnywhere<QWidget>(u"pdfPrintDialog"_s), stepWaitMs);
    QApplication::setActiveWindow(m_window.get());

    // A bill being rung up is not left by Esc unasked; Yes leaves it.
    m_window->resize(700, 900);
    QVERIFY(PageStack::push(u"/pos"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(entry(Column::sku), stepWaitMs);
    // The print dialog's window went after the activation was handed back: the offscreen
    // platform leaves no window active, so it is handed back again before typing.
    QApplication::setActiveWindow(m_window.get());
    screen()->lines()->focusCell(EntryTableBase::footLine, screen()->column(Column::sku));
    QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() == entry(Column::sku),
                              qPrintable(focusTrail()), stepWaitMs);
    QTest::keyClicks(QApplication::focusWidget(), u"1003"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == entry(Column::qty), stepWaitMs);
    for (int i = 0; i < 4 && screen()->lines()->lineList()->builtTiles().isEmpty(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(50);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!screen()->lines()->lineList()->builtTiles().isEmpty(), stepWaitMs);
    screenshot(u"e2e_pos_classic_700x900.png"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget(), stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QWidget *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, visibleAnywhere<QWidget>(u"confirmationPopup"_s)),
                             stepWaitMs);
    QStringList texts;
    for (const CustomText *t : question->findChildren<CustomText *>())
        texts << t->text();
    QVERIFY(texts.contains(u"All unsaved data will be cleared"_s));
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes"_s)
            heldClick(b);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    m_window->resize(1366, 768);
}

// The POS with the demo products' pictures, light and dark, wide and narrow: the cards load
// their pictures from the server, and each look is saved to be looked at.
// The sales list from the side menu: the POS's last sale first, a filter on the page the user is
// on, a card's sale opened, printed and closed with Esc, and a demo sale found and deleted from
// its page, which the list then leaves out.
void TestE2eSignIn::salesListAndDetail()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    NavigationController::registerPermanent()->navigateTo(u"/sales"_s);
    SalesView *list = nullptr;
    const auto cards = [&] {
        list = visibleIn<SalesView>(m_window.get(), {});
        TileGrid *tiles = list && list->cards() ? list->cards()->tiles() : nullptr;
        return tiles ? tiles->builtTiles() : QList<QWidget *>();
    };
    // The cards are made on the turn after the list changes: until then the first card is still
    // the sale the page showed before, and its buttons act on that sale.
    const auto firstCardShows = [&](const std::optional<QString> &number) {
        const QList<QWidget *> built = cards();
        const auto *shown =
            built.isEmpty() ? nullptr : built.first()->findChild<CustomText *>(u"invoiceNo"_s);
        return shown && number && shown->text().trimmed() == *number;
    };
    SalesController *c = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     c = Container::find<SalesController>();
                     return c && !c->sales.isLoading() && !cards().isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    // The last sale of the POS steps, the classic till's cash sale to the walk-in customer, is
    // the newest.
    QCOMPARE(c->sales.at(0).customer->name, std::optional(u"Walk-in Customer"_s));
    QCOMPARE(c->sales.at(0).finalTotal, 490.0);
    screenshot(u"e2e_sales_1366x768.png"_s);

    // The filter panel: "Due" chosen with the mouse and the keys, applied on the page shown.
    AppBarButton *filter = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"Filter" && b->isVisible())
            filter = b;
    QVERIFY(filter);
    heldClick(filter);
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    auto *status = panel->findChild<CustomDropDownList *>();
    QVERIFY(status);
    heldClick(status->comboBox());
    QTest::keyClick(status->comboBox(), Qt::Key_Down);
    QTest::keyClick(status->comboBox(), Qt::Key_Down);
    QTest::keyClick(status->comboBox(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(c->paymentStatusController(), u"Due"_s, stepWaitMs);
    const qsizetype before = m_server.requests().size();
    heldClick(panel->filterButton());
    // The filtered page itself, not any request that happens to end after the click.
    const auto dueAsked = [&] {
        const QList<DemoServerProcess::Request> all = m_server.requests();
        return std::any_of(all.cbegin() + before, all.cend(), [](const auto &r) {
            return r.path == u"sale"_s && r.query.contains(u"payment=Due"_s);
        });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(dueAsked() && !c->sales.isLoading(), qPrintable(trail()), stepWaitMs);
    QVERIFY(!c->sales.isEmpty());
    for (const SaleModel &sale : c->sales.get())
        QVERIFY2(!sale.isPaid, qPrintable(sale.invoiceNo.value_or(QString())));
    screenshot(u"e2e_sales_due_1366x768.png"_s);

    // Reset: every sale again.
    heldClick(filter);
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    heldClick(panel->resetButton());
    QTRY_VERIFY_WITH_TIMEOUT(!c->sales.isLoading() && c->sales.at(0).finalTotal == 490.0,
                             stepWaitMs);

    // The first card: printed at once on the counter's roll printer, then opened.
    const CounterRollPrinter counter;
    QVERIFY2(counter.ok, qPrintable(trail()));
    const qsizetype printedBefore = m_printer.received.join().size();
    QTRY_VERIFY_WITH_TIMEOUT(firstCardShows(c->sales.at(0).invoiceNo), stepWaitMs);
    heldClick(cards().first()->findChild<RoundedIconButton *>(u"Print"_s));
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(u"Request has been sent to printer"_s),
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_printer.received.join().size() > printedBefore, stepWaitMs);
    heldClick(cards().first()->findChild<RoundedIconButton *>(u"View"_s));
    SaleDetailView *detail = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     detail = qobject_cast<SaleDetailView *>(currentPage());
                     auto *dc = Container::find<SaleDetailController>();
                     return detail && dc && dc->sale.hasLoaded() && !dc->sale.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(detail->fieldText(u"Customer"_s), u"Walk-in Customer"_s);
    QCOMPARE(detail->fieldText(u"Invoice No"_s), c->sales.at(0).invoiceNo.value_or(QString()));
    QCOMPARE(detail->fieldText(u"Payment Status"_s), c->sales.at(0).paymentStatus.toUpper());
    screenshot(u"e2e_sale_detail_1366x768.png"_s);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(detail, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // A demo sale found by its number and deleted from its page.
    heldClick(filter);
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    auto *search = panel->findChild<QLineEdit *>();
    QVERIFY(search);
    typeOverField(search, u"D0012"_s);
    heldClick(panel->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(!c->sales.isLoading() && c->sales.size() == 1 &&
                                 c->sales.at(0).invoiceNo == u"INV-D0012"_s,
                             stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(firstCardShows(u"INV-D0012"_s), stepWaitMs);
    const QString foundId = c->sales.at(0).id.value_or(QString());
    heldClick(cards().first()->findChild<RoundedIconButton *>(u"View"_s));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     detail = qobject_cast<SaleDetailView *>(currentPage());
                     auto *dc = Container::find<SaleDetailController>();
                     return detail && dc && dc->sale.hasLoaded() && !dc->sale.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(detail->fieldText(u"Invoice No"_s), u"INV-D0012"_s);
    auto *menu = detail->findChild<CustomPopMenuButton *>(u"actionMenu"_s);
    QVERIFY(menu);
    heldClick(menu);
    QTRY_VERIFY_WITH_TIMEOUT(menu->menu()->isVisible(), stepWaitMs);
    menu->menu()->actions().at(5)->trigger();
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(question, visibleAnywhere<CustomDialogue>(u"confirmationPopupDialogue"_s)),
        stepWaitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->accessibleName() == u"Yes" || b->text() == u"Yes")
            yes = b;
    QVERIFY(yes);
    heldClick(yes);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->sales.isEmpty(), stepWaitMs);
    QVERIFY(m_server.requests().last().method == u"DELETE" ||
            std::any_of(m_server.requests().cbegin(), m_server.requests().cend(),
                        [](const auto &r) { return r.method == u"DELETE"; }));
    // The sale deleted is the one found, not the one shown before it.
    const QList<DemoServerProcess::Request> all = m_server.requests();
    QVERIFY(std::any_of(all.cbegin(), all.cend(), [&](const auto &r) {
        return r.method == u"DELETE" && r.path == u"sale"_s &&
               r.body[u"_id"_s].toString() == foundId;
    }));
}

// A clerk takes back a Kochi sale of two rates (rice at 5 %, two bottles of dish wash at 18 %,
// LGST), lowering the dish wash to one by typing over its quantity and pressing Tab. The lines and
// the bar show the taxes the goods carry, and the return the server receives and keeps carries the
// same line taxes, tax, taxable value and total, none of them 0, with its CGST and SGST lines.
void TestE2eSignIn::salesReturnOfATwoRateSale()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    const QString saleId = u"6650a1000000000000003011"_s;
    const auto sale = QCoro::waitFor(PosServices::getSaleData({{u"id"_s, saleId}}));
    QVERIFY2(sale && sale->itemLines && sale->itemLines->size() == 2, qPrintable(trail()));
    QCOMPARE(sale->gstType, std::optional(u"LGST"_s));
    using Column = AddSaleReturnLargescreenViewView::Column;
    const auto screen = [this] {
        return visibleIn<AddSaleReturnLargescreenViewView>(currentPage(), {});
    };
    const auto shown = [&](qsizetype line, Column column) {
        QWidget *cell =
            screen() ? screen()->lines()->cellInput(line, screen()->column(column)) : nullptr;
        if (auto *edit = qobject_cast<QLineEdit *>(cell))
            return edit->text();
        auto *text = qobject_cast<CustomText *>(cell);
        return text ? text->text() : QString();
    };
    // A shown amount as a number: "₹ 656.00/-" is 656.
    const auto figure = [](const QString &text) {
        const QRegularExpressionMatch number =
            QRegularExpression(u"-?[0-9]+(\\.[0-9]+)?"_s).match(text);
        return number.hasMatch() ? number.captured().toDouble() : qQNaN();
    };
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());

    QVERIFY(PageStack::push(routes::addSalesReturn, route_args::AddSalesReturn{false, *sale}));
    QTRY_VERIFY2_WITH_TIMEOUT(screen() && !shown(1, Column::tax).isEmpty(), qPrintable(trail()),
                              stepWaitMs);
    auto *washQuantity =
        qobject_cast<QLineEdit *>(screen()->lines()->cellInput(1, screen()->column(Column::qty)));
    QVERIFY(washQuantity);
    heldClick(washQuantity);
    typeOverField(washQuantity, u"1"_s);
    QTest::keyClick(washQuantity, Qt::Key_Tab);
    TotalsBar *bar = screen()->totals();
    QTRY_COMPARE_WITH_TIMEOUT(figure(bar->totalText()), 656.0, stepWaitMs);
    const double riceTax = figure(shown(0, Column::tax));
    const double washTax = figure(shown(1, Column::tax));
    QCOMPARE(riceTax, 20.0);
    QCOMPARE(washTax, 36.0);
    const double shownTax = figure(bar->valueText(2));
    const double shownTaxable = figure(bar->valueText(3));
    QCOMPARE(shownTax, 56.0);
    QCOMPARE(shownTaxable, 600.0);
    screenshot(u"e2e_sales_return_two_rates_1366x768.png"_s);

    const qsizetype before = m_server.requests().size();
    heldClick(bar->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Sale return has been saved successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"sale/return"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body[u"finalTotal"_s].toDouble(), 656.0);
    QCOMPARE(body[u"taxValue"_s].toDouble(), shownTax);
    QCOMPARE(body[u"taxableValue"_s].toDouble(), shownTaxable);
    const QJsonArray lines = body[u"itemLines"_s].toArray();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)[u"item_tax"_s].toDouble(), riceTax);
    QCOMPARE(lines.at(1)[u"item_tax"_s].toDouble(), washTax);
    QCOMPARE(lines.at(1)[u"quantity"_s].toDouble(), 1.0);
    const QJsonObject taxData = body[u"taxData"_s].toObject();
    QCOMPARE(taxData[u"totalTaxAmount"_s].toDouble(), shownTax);
    // Each rate halved into its state's and the centre's share.
    const auto halves = [](const QJsonArray &taxLines) {
        QStringList found;
        for (const auto &line : taxLines)
            found.append(line[u"title"_s].toString() + u" "_s +
                         QString::number(line[u"percentage"_s].toDouble()) + u" "_s +
                         QString::number(line[u"amount"_s].toDouble()));
        found.sort();
        return found;
    };
    const QStringList expected{u"CGST 2.5 10"_s, u"CGST 9 18"_s, u"SGST 2.5 10"_s, u"SGST 9 18"_s};
    QCOMPARE(halves(taxData[u"taxLines"_s].toArray()), expected);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);

    // The stored return, read back as the returns list gives it.
    const auto returns = QCoro::waitFor(PosServices::getSales(
        body[u"location"_s].toString(),
        {{u"type"_s, u"Return"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}}));
    QVERIFY2(returns, qPrintable(trail()));
    std::optional<SaleModel> saved;
    for (const SaleModel &r : returns->records)
        if (!saved && r.ogSaleId && r.ogSaleId->id == saleId)
            saved = r;
    QVERIFY2(saved, qPrintable(trail()));
    QCOMPARE(saved->finalTotal, 656.0);
    QCOMPARE(saved->taxValue, 56.0);
    QVERIFY(saved->taxData);
    QJsonArray storedLines;
    for (const sale_model::TaxLine &line : saved->taxData->taxLines)
        storedLines.append(QJsonObject{{u"title"_s, line.title.value_or(QString())},
                                       {u"percentage"_s, line.percentage.value_or(0)},
                                       {u"amount"_s, line.amount.value_or(0)}});
    QCOMPARE(halves(storedLines), expected);
}

// A clerk takes back two units of a demo sale on the wide screen, typing the quantity and saving
// from the totals bar; the server keeps the return and raises the sale's returned total. The
// saved return opens again for an edit, and Esc leaves it unsaved.
void TestE2eSignIn::salesReturnOfADemoSale()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    const QString saleId = u"6650a1000000000000003001"_s;
    const auto sale = QCoro::waitFor(PosServices::getSaleData({{u"id"_s, saleId}}));
    QVERIFY2(sale && sale->itemLines && !sale->itemLines->isEmpty(), qPrintable(trail()));
    const double returnedBefore = sale->saleReturnTotal.value_or(0);
    using Column = AddSaleReturnLargescreenViewView::Column;
    const auto screen = [this] {
        return visibleIn<AddSaleReturnLargescreenViewView>(currentPage(), {});
    };
    const auto cell = [&](qsizetype line, Column column) {
        return screen() ? qobject_cast<QLineEdit *>(
                              screen()->lines()->cellInput(line, screen()->column(column)))
                        : nullptr;
    };
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());

    QVERIFY(PageStack::push(routes::addSalesReturn, route_args::AddSalesReturn{false, *sale}));
    QTRY_VERIFY2_WITH_TIMEOUT(screen() && cell(0, Column::qty), qPrintable(trail()), stepWaitMs);
    // The return keeps the first line only, two of it.
    while (screen()->lines()->cellInput(1, screen()->column(Column::action))) {
        auto *remove = screen()
                           ->lines()
                           ->cellInput(1, screen()->column(Column::action))
                           ->findChild<QAbstractButton *>();
        QVERIFY(remove);
        heldClick(remove);
        QTest::qWait(50);
    }
    typeOverField(cell(0, Column::qty), u"2"_s);
    QTest::keyClick(cell(0, Column::qty), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(cell(0, Column::price) && cell(0, Column::price)->hasFocus(),
                             stepWaitMs);
    screenshot(u"e2e_sales_return_1366x768.png"_s);
    const qsizetype before = m_server.requests().size();
    heldClick(screen()->totals()->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Sale return has been saved successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"sale/return"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body[u"isSaleReturn"_s].toBool(), true);
    QCOMPARE(body[u"saleType"_s].toString(), u"Return"_s);
    QCOMPARE(body[u"ogSaleId"_s].toObject()[u"_id"_s].toString(), saleId);
    QCOMPARE(body[u"refNo"_s].toString(), sale->invoiceNo.value_or(QString()));
    QCOMPARE(body[u"itemLines"_s].toArray().size(), 1);
    QCOMPARE(body[u"itemLines"_s].toArray().at(0)[u"quantity"_s].toDouble(), 2.0);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    // The sale's returned total is now what all its returns come to, this one's included.
    const auto returns = QCoro::waitFor(PosServices::getSales(
        session()->selectedLocation().id.value_or(QString()),
        {{u"type"_s, u"Return"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}}));
    QVERIFY2(returns, qPrintable(trail()));
    std::optional<SaleModel> saved;
    double returnedNow = 0;
    for (const SaleModel &r : returns->records) {
        if (!r.ogSaleId || r.ogSaleId->id != saleId)
            continue;
        returnedNow += r.finalTotal;
        if (!saved)
            saved = r;
    }
    QVERIFY(saved);
    QCOMPARE(saved->finalTotal, body[u"finalTotal"_s].toDouble());
    const auto afterwards = QCoro::waitFor(PosServices::getSaleData({{u"id"_s, saleId}}));
    QVERIFY(afterwards);
    QCOMPARE(afterwards->saleReturnTotal.value_or(0), returnedNow);
    QVERIFY(afterwards->saleReturnTotal.value_or(0) > returnedBefore);

    // The saved return, as the returns list gives it, opened for an edit.
    QVERIFY(PageStack::push(routes::addSalesReturn, route_args::AddSalesReturn{true, *saved}));
    QTRY_VERIFY2_WITH_TIMEOUT(screen() && cell(0, Column::qty), qPrintable(trail()), stepWaitMs);
    QCOMPARE(screen()->title(), u"Edit Sales Return #"_s + saved->invoiceNo.value_or(QString()));
    typeOverField(cell(0, Column::qty), u"1"_s);
    QTest::keyClick(cell(0, Column::qty), Qt::Key_Return);
    const qsizetype beforeEdit = m_server.requests().size();
    heldClick(screen()->totals()->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Sale return has been updated successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto patched =
        requestsTo(m_server.requests().mid(beforeEdit), u"PATCH"_s, u"sale/return"_s);
    QCOMPARE(patched.size(), 1);
    QCOMPARE(patched.first().body.toObject()[u"_id"_s].toString(), saved->id.value_or(QString()));
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);

    // Esc leaves the screen and sends nothing.
    QVERIFY(PageStack::push(routes::addSalesReturn, route_args::AddSalesReturn{false, *sale}));
    QTRY_VERIFY_WITH_TIMEOUT(screen() && cell(0, Column::qty), stepWaitMs);
    const qsizetype beforeLeave = m_server.requests().size();
    heldClick(cell(0, Column::qty));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    QVERIFY(
        requestsTo(m_server.requests().mid(beforeLeave), u"POST"_s, u"sale/return"_s).isEmpty());
}

// The lists of returns and of drafts from the menu: returns filtered to those due with the
// panel's keys, one downloaded as a PDF that names its number, one deleted; "Add New" opens the
// return entry and Esc leaves it; the drafts searched, and a draft carried on at the point of
// sale and billed there, after which it is no draft any more and its sale leads the sales list.
void TestE2eSignIn::saleReturnsAndDraftsLists()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    const auto titleButton = [](QWidget *screen, const QString &title) -> AppBarButton * {
        for (AppBarButton *b : screen->findChildren<AppBarButton *>())
            if (b->shownTitle() == title && b->isVisible())
                return b;
        return nullptr;
    };
    const auto builtCards = [](CardListBinding *binding) {
        TileGrid *tiles = binding ? binding->tiles() : nullptr;
        return tiles ? tiles->builtTiles() : QList<QWidget *>();
    };

    // Returns, newest first: the one the last step saved leads.
    qsizetype before = m_server.requests().size();
    NavigationController::registerPermanent()->navigateTo(u"/sale-returns"_s);
    SaleReturnsView *returnsView = nullptr;
    SaleReturnsController *returns = nullptr;
    const auto returnCards = [&] {
        returnsView = visibleIn<SaleReturnsView>(m_window.get(), {});
        return builtCards(returnsView ? returnsView->cards() : nullptr);
    };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     returns = Container::find<SaleReturnsController>();
                     return returns && returns->sales.hasLoaded() && !returns->sales.isLoading() &&
                            !returnCards().isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const auto listed = requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().query, u"type=Return&pageNo=0&limit=25&location="_s +
                                       session()->selectedLocation().id.value_or(QString()));
    for (const SaleModel &r : returns->sales.get())
        QVERIFY(r.isSaleReturn && r.saleType == u"Return"_s);
    screenshot(u"e2e_sale_returns_1366x768.png"_s);

    // "Due" chosen with the mouse and the keys.
    heldClick(titleButton(returnsView, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    auto *status = panel->findChild<CustomDropDownList *>();
    QVERIFY(status);
    heldClick(status->comboBox());
    QTest::keyClick(status->comboBox(), Qt::Key_Down);
    QTest::keyClick(status->comboBox(), Qt::Key_Down);
    QTest::keyClick(status->comboBox(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(returns->paymentStatusController(), u"Due"_s, stepWaitMs);
    before = m_server.requests().size();
    heldClick(panel->filterButton());
    QTRY_VERIFY2_WITH_TIMEOUT(
        !requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s).isEmpty() &&
            !returns->sales.isLoading(),
        qPrintable(trail()), stepWaitMs);
    QVERIFY(requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s)
                .first()
                .query.contains(u"&search=&customer=&payment=Due&"_s));
    QVERIFY(!returns->sales.isEmpty());
    for (const SaleModel &r : returns->sales.get())
        QVERIFY2(!r.isPaid && r.dueAmount > 0, qPrintable(r.invoiceNo.value_or(QString())));
    QTRY_VERIFY_WITH_TIMEOUT(!returnCards().isEmpty(), stepWaitMs);
    screenshot(u"e2e_sale_returns_due_1366x768.png"_s);

    // The first due return's invoice downloaded with the business's own templates.
    const OwnInvoiceTemplates invoiceTemplates;
    QVERIFY2(invoiceTemplates.ok, qPrintable(trail()));
    const SaleModel downloaded = returns->sales.at(0);
    const QString pdfPath = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                                .filePath(downloaded.invoiceNo.value_or(QString()) + u".pdf"_s);
    QFile::remove(pdfPath);
    auto *first = qobject_cast<ReturnCardLarge *>(returnCards().first());
    QVERIFY(first);
    QVERIFY(chooseFromMenu(first->findChild<RoundedIconButton *>(u"More"_s), u"Download PDF"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(
        messages().contains(u"Successfully Downloaded, Please check your downloads folder"_s),
        qPrintable(trail()), stepWaitMs);
    QVERIFY(QFile::exists(pdfPath));
    if (const std::optional<QString> shown = pdfText(pdfPath))
        QVERIFY2(shown->contains(downloaded.invoiceNo.value_or(QString())), qPrintable(pdfPath));

    // The first due return deleted from its card.
    const QString gone = downloaded.id.value_or(QString());
    const qint64 counted = returns->sales.totalDocs();
    heldClick(returnCards().first()->findChild<RoundedIconButton *>(u"Delete"_s));
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(question, visibleAnywhere<CustomDialogue>(u"confirmationPopupDialogue"_s)),
        stepWaitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes")
            yes = b;
    QVERIFY(yes);
    before = m_server.requests().size();
    // An earlier step's "Success" may still be listed: the deletion's is the one more after it.
    const qsizetype successes = messages().count(u"Success"_s);
    heldClick(yes);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().count(u"Success"_s) > successes, qPrintable(trail()),
                              stepWaitMs);
    const auto removed = requestsTo(m_server.requests().mid(before), u"DELETE"_s, u"sale/return"_s);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().body.toObject()[u"_id"_s].toString(), gone);
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(returns->sales.get().cbegin(),
                                          returns->sales.get().cend(),
                                          [&](const SaleModel &r) { return r.id == gone; }),
                             stepWaitMs);
    QCOMPARE(returns->sales.totalDocs(), counted);
    QVERIFY(!QCoro::waitFor(PosServices::getSaleData({{u"id"_s, gone}})));

    // "Add New" opens an empty return; Esc comes back to the list and sends nothing.
    heldClick(titleButton(returnsView, u"Add New"_s));
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/add-sales-return"_s, stepWaitMs);
    const std::optional<route_args::AddSalesReturn> fresh =
        PageStack::arguments(routes::addSalesReturn);
    QVERIFY(fresh && !fresh->isEdit && fresh->sale.saleType == u"Return"_s && !fresh->sale.id);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<AddSaleReturnLargescreenViewView>(currentPage(), {}),
                             stepWaitMs);
    screenshot(u"e2e_sale_returns_add_new_1366x768.png"_s);
    before = m_server.requests().size();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : currentPage(),
                    Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    QVERIFY(requestsTo(m_server.requests().mid(before), u"POST"_s, u"sale/return"_s).isEmpty());

    // Drafts: the demo's held bills found by a search typed in the panel.
    NavigationController::registerPermanent()->navigateTo(u"/draft-sales"_s);
    DraftSalesView *draftsView = nullptr;
    DraftSalesController *drafts = nullptr;
    const auto draftCards = [&] {
        draftsView = visibleIn<DraftSalesView>(m_window.get(), {});
        return builtCards(draftsView ? draftsView->cards() : nullptr);
    };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     drafts = Container::find<DraftSalesController>();
                     return drafts && drafts->drafts.hasLoaded() && !drafts->drafts.isLoading() &&
                            !draftCards().isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    screenshot(u"e2e_drafts_1366x768.png"_s);
    heldClick(titleButton(draftsView, u"Filter"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    auto *search = panel->findChild<QLineEdit *>();
    QVERIFY(search);
    typeOverField(search, u"HOLD"_s);
    heldClick(panel->filterButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!drafts->drafts.isLoading() && drafts->drafts.size() == 2 &&
                                  drafts->drafts.at(0).invoiceNo == u"INV-HOLD-01"_s,
                              qPrintable(trail()), stepWaitMs);

    // The held bill of Rahul Nair carried on at the counter and billed in cash.
    const SaleModel held = drafts->drafts.at(0);
    const QString heldId = held.id.value_or(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!draftCards().isEmpty(), stepWaitMs);
    heldClick(draftCards().first()->findChild<RoundedIconButton *>(u"Edit"_s));
    const auto wide = [this] { return visibleIn<PosV2MediumScreenView>(currentPage(), {}); };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return navigator()->currentRoute() == u"/pos-v2"_s && wide() &&
                            !visibleIn<QWidget>(wide(), u"busyOverlay"_s) &&
                            wide()->cartList()->tileAt(0);
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const std::optional<route_args::PosV2> carried = PageStack::arguments(routes::posV2);
    QVERIFY(carried && !carried->isEditMode && carried->sale && carried->sale->id == heldId);
    screenshot(u"e2e_draft_at_pos_1366x768.png"_s);
    QApplication::setActiveWindow(m_window.get());
    before = m_server.requests().size();
    heldClick(wide()->saveBillButton());
    QWidget *cash = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(cash, visibleAnywhere<QWidget>(u"cashSale"_s)), stepWaitMs);
    // An earlier step's sale may still be listed: this save's toast is the one more after it,
    // and comes once the lists have heard of the sale.
    const qsizetype savedBefore = messages().count(u"Sale has been saved successfully"_s);
    heldClick(cash);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().count(u"Sale has been saved successfully"_s) > savedBefore,
                              qPrintable(trail()), stepWaitMs);
    const QList<QJsonObject> billed = postedSales(m_server.requests(), before);
    QCOMPARE(billed.size(), 1);
    QCOMPARE(billed.first()[u"draftId"_s].toString(), heldId);
    QCOMPARE(billed.first()[u"itemLines"_s].toArray().size(), held.itemLines->size());

    // Back at the drafts: the bill is gone from the page and from the server's list.
    QVERIFY(navigator()->pop());
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    QVERIFY(std::none_of(drafts->drafts.get().cbegin(), drafts->drafts.get().cend(),
                         [&](const SaleModel &d) { return d.id == heldId; }));
    const auto left =
        QCoro::waitFor(PosServices::getSalesDraft({{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"100"_s}}));
    QVERIFY2(left, qPrintable(trail()));
    QVERIFY(std::none_of(left->records.cbegin(), left->records.cend(),
                         [&](const SaleModel &d) { return d.id == heldId; }));
    screenshot(u"e2e_drafts_after_bill_1366x768.png"_s);

    // Its sale leads the sales list.
    NavigationController::registerPermanent()->navigateTo(u"/sales"_s);
    SalesController *sales = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     sales = Container::find<SalesController>();
                     return sales && !sales->sales.isLoading() && !sales->sales.isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(sales->sales.at(0).draftId, std::optional(heldId));
}

// A supplier's bill entered from the keyboard: the menu's purchases page offers a new purchase,
// two lines go in by code (one code naming two products), the payments sheet pays from cash and
// bank, Alt+Enter saves; the purchase is read back from the server, opened for an edit, changed
// and saved again; Esc leaves an empty purchase without a word.
void TestE2eSignIn::purchaseByKeyboard()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *purchases = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(purchases, visibleIn<PurchaseListLargeView>(m_window.get(), {})), qPrintable(trail()),
        stepWaitMs);
    AppBarButton *newPurchase = nullptr;
    for (AppBarButton *b : purchases->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"New Purchase" && b->isVisible())
            newPurchase = b;
    QVERIFY(newPurchase);
    heldClick(newPurchase);

    using Column = AddPurchaseLargescreenView::Column;
    const auto screen = [this] { return visibleIn<AddPurchaseLargescreenView>(currentPage(), {}); };
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddPurchaseController>();
    QVERIFY(c);
    const auto focusedOn = [&](qsizetype line, Column column) {
        return QTest::qWaitFor(
            [&] {
                return screen() && QApplication::focusWidget() &&
                       QApplication::focusWidget() ==
                           screen()->lines()->cellInput(line, screen()->column(column));
            },
            stepWaitMs);
    };
    // The supplier with an advance, picked in the header by keys.
    auto *supplierPicker =
        qobject_cast<SearchPickerBase *>(screen()->header()->editorOf(&c->supplier));
    QVERIFY2(pickByKeys(supplierPicker, u"Malabar"_s, u"Malabar Agro Suppliers"_s),
             qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(c->supplier() ? c->supplier()->name : std::nullopt,
                              std::optional(u"Malabar Agro Suppliers"_s), stepWaitMs);
    // The cursor moves on to the tax type, and the tax type chosen leads on to the item.
    QTRY_VERIFY2_WITH_TIMEOUT(screen()->taxHeader() && QApplication::focusWidget() &&
                                  QApplication::focusWidget() ==
                                      screen()->taxHeader()->firstInput(),
                              qPrintable(trail()), stepWaitMs);
    if (c->gstType() != u"LGST") {
        c->gstType = u"LGST"_s;
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::item), qPrintable(trail()));
    }

    // Two lines by code: two of the cardamom at its cost, one of the tea the twin code finds first.
    for (const auto &[code, quantity] :
         {std::pair(u"PUR-CARDAMOM"_s, u"2"_s), std::pair(u"PUR-TWIN"_s, u"1"_s)}) {
        screen()->lines()->focusCell(EntryTableBase::footLine, screen()->column(Column::sku));
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::sku), qPrintable(trail()));
        typeOverFocused(code);
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::qty), qPrintable(trail()));
        // The code's product waits in the entry row until the line goes in.
        const auto rowHolds = [&, code = code](const QString &where) {
            const PurchaseLine row = c->staticProductLine();
            QWidget *at = QApplication::focusWidget();
            return row.product ? QString()
                               : code + u" gone from the entry row " + where + u" (sku \"" +
                                     row.sku + u"\", item \"" + row.productName + u"\", on " +
                                     QString::fromLatin1(at ? at->metaObject()->className() : "-") +
                                     u"); " + trail();
        };
        QVERIFY2(rowHolds(u"after the code"_s).isEmpty(),
                 qPrintable(rowHolds(u"after the code"_s)));
        typeOverFocused(quantity);
        QVERIFY2(rowHolds(u"after the quantity"_s).isEmpty(),
                 qPrintable(rowHolds(u"after the quantity"_s)));
        for (Column next : {Column::cost, Column::costInc, Column::mrp}) {
            if (screen()->column(next) < 0)
                continue;
            QVERIFY2(focusedOn(EntryTableBase::footLine, next), qPrintable(trail()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(rowHolds(u"after Enter"_s).isEmpty(), qPrintable(rowHolds(u"after Enter"_s)));
        }
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::price), qPrintable(trail()));
        const qsizetype placed = c->itemLines.size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(c->itemLines.size() == placed + 1,
                                  qPrintable(code + u": "_s + trail()), stepWaitMs);
        QVERIFY2(focusedOn(EntryTableBase::footLine, Column::item), qPrintable(trail()));
    }
    QVERIFY(messages().contains(u"Contact Support, Multiple Products Found For PUR-TWIN"_s));
    QCOMPARE(c->itemLines.at(1).productName, u"Green Tea 100 g"_s);
    screenshot(u"e2e_purchase_1366x768.png"_s);

    // Alt+Enter opens the payments sheet: 100 from cash, 50 from the bank, Alt+Enter saves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    PurchasePaymentLinesView *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, visibleAnywhere<PurchasePaymentLinesView>({})),
                              qPrintable(trail()), stepWaitMs);
    const int accountColumn = int(PurchasePaymentLinesView::Column::account);
    for (const auto &[name, amount] :
         {std::pair(u"Cash"_s, u"100"_s), std::pair(u"Federal Bank Current A/c"_s, u"50"_s)}) {
        QTRY_VERIFY_WITH_TIMEOUT(
            QApplication::focusWidget() &&
                QApplication::focusWidget() ==
                    sheet->lines()->cellInput(EntryTableBase::footLine, accountColumn),
            stepWaitMs);
        QVERIFY2(pickByKeys(focusedPicker(), name.left(4), name), qPrintable(trail()));
        QTRY_VERIFY_WITH_TIMEOUT(
            QApplication::focusWidget() ==
                sheet->lines()->cellInput(EntryTableBase::footLine,
                                          int(PurchasePaymentLinesView::Column::amount)),
            stepWaitMs);
        typeOverFocused(amount);
    }
    QTRY_COMPARE_WITH_TIMEOUT(c->payments.paymentLines.size(), 2, stepWaitMs);
    screenshot(u"e2e_purchase_payments_1366x768.png"_s);
    const qsizetype before = m_server.requests().size();
    // Alt+Enter where the sheet has put the cursor for the next payment.
    QTRY_VERIFY2_WITH_TIMEOUT(
        QApplication::focusWidget() &&
            QApplication::focusWidget() ==
                sheet->lines()->cellInput(EntryTableBase::footLine, accountColumn),
        qPrintable(trail()), stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase added successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"purchase"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body.keys().size(), 36);
    QCOMPARE(body[u"type"_s].toString(), u"Purchase"_s);
    QCOMPARE(body[u"supplier"_s].toObject()[u"name"_s].toString(), u"Malabar Agro Suppliers"_s);
    QCOMPARE(body[u"itemLines"_s].toArray().size(), 2);
    // A line entered directly names the one stock line here it was filled from.
    const QJsonArray cardamom = body[u"itemLines"_s].toArray().at(0)[u"variations"_s].toArray();
    QCOMPARE(cardamom.size(), 1);
    QCOMPARE(cardamom.at(0)[u"_id"_s].toString(), u"6650a60e000000000000000a"_s);
    QCOMPARE(body[u"paymentLines"_s].toArray().size(), 2);
    QCOMPARE(body[u"amoundPaid"_s].toDouble(), 150.0);
    QVERIFY(!body[u"voucherSeries"_s].toString().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);

    // Read back as the purchase list will find it, and opened for an edit from there.
    const auto page = QCoro::waitFor(PurchaseServices::getPurchasesV2(
        {{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}, {u"search"_s, QString()}}));
    QVERIFY2(page && !page->records.isEmpty(), qPrintable(trail()));
    const QString id = page->records.first().id.value_or(QString());
    auto stored = QCoro::waitFor(PurchaseServices::getPurchaseData({{u"id"_s, id}}));
    QVERIFY2(stored, qPrintable(trail()));
    QCOMPARE(stored->supplier->name, std::optional(u"Malabar Agro Suppliers"_s));
    QCOMPARE(stored->finalTotal, body[u"finalTotal"_s].toDouble());
    QCOMPARE(stored->dueAmount.value_or(-1),
             std::round((stored->finalTotal.value_or(0) - 150) * 100) / 100);
    QVERIFY(PageStack::push(routes::addPurchase, route_args::AddPurchase{true, *stored, {}}));
    QTRY_VERIFY2_WITH_TIMEOUT(screen() &&
                                  screen()->lines()->cellInput(0, screen()->column(Column::qty)),
                              qPrintable(trail()), stepWaitMs);
    c = Container::find<AddPurchaseController>();
    QCOMPARE(screen()->title(), u"Edit Purchase #"_s + stored->voucherNo.value_or(QString()));
    // The saved purchase's toast took the activation; the keys need the window again. The
    // screen opens with the cursor in its date; from there to the first line's quantity.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() &&
                                  QApplication::focusWidget() ==
                                      screen()->header()->inputOf(&c->purchaseDateController),
                              qPrintable(trail()), stepWaitMs);
    screen()->lines()->focusCell(0, screen()->column(Column::qty));
    QVERIFY2(focusedOn(0, Column::qty), qPrintable(trail()));
    typeOverFocused(u"3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, visibleAnywhere<PurchasePaymentLinesView>({})),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(c->payments.paymentLines.size(), 2);
    const qsizetype beforeEdit = m_server.requests().size();
    QTRY_VERIFY2_WITH_TIMEOUT(
        QApplication::focusWidget() &&
            QApplication::focusWidget() ==
                sheet->lines()->cellInput(EntryTableBase::footLine, accountColumn),
        qPrintable(trail()), stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase Updated successfully"_s),
                              qPrintable(messages().join(u" | "_s)), stepWaitMs);
    const auto patched = requestsTo(m_server.requests().mid(beforeEdit), u"PATCH"_s, u"purchase"_s);
    QCOMPARE(patched.size(), 1);
    QCOMPARE(patched.first().body.toObject()[u"_id"_s].toString(), id);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    stored = QCoro::waitFor(PurchaseServices::getPurchaseData({{u"id"_s, id}}));
    QVERIFY2(stored, qPrintable(trail()));
    const QList<ProductVariationModel> bought =
        stored->itemLines->first().variations.value_or(QList<ProductVariationModel>{});
    QVERIFY(!bought.isEmpty());
    QCOMPARE(bought.first().purchaseQty, 3.0);

    // An empty purchase is left by Esc without a question, and nothing is sent.
    QVERIFY(PageStack::push(routes::addPurchase, route_args::AddPurchase{}));
    QTRY_VERIFY_WITH_TIMEOUT(screen(), stepWaitMs);
    const qsizetype beforeLeave = m_server.requests().size();
    QTest::keyClick(screen(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    QVERIFY(requestsTo(m_server.requests().mid(beforeLeave), u"POST"_s, u"purchase"_s).isEmpty());
}

// A product whose expiry must be given is bought batch by batch: its code in the entry row, the
// batch typed in the Batch Wise Entry sheet (expiry, quantity, MRP, price) and saved with
// Alt+Enter, the purchase saved unpaid; "/purchases" lists it first, and its row's
// "Print/Share" offers the purchase's voucher templates and previews the chosen one.
void TestE2eSignIn::batchPurchaseFoundAndPrinted()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    QVERIFY2(backAtLayout(), qPrintable(trail()));
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, visibleIn<PurchaseListLargeView>(m_window.get(), {})),
                              qPrintable(trail()), stepWaitMs);
    AppBarButton *newPurchase = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"New Purchase" && b->isVisible())
            newPurchase = b;
    QVERIFY(newPurchase);
    heldClick(newPurchase);

    using Column = AddPurchaseLargescreenView::Column;
    const auto screen = [this] { return visibleIn<AddPurchaseLargescreenView>(currentPage(), {}); };
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddPurchaseController>();
    QVERIFY(c);
    auto *supplierPicker =
        qobject_cast<SearchPickerBase *>(screen()->header()->editorOf(&c->supplier));
    QVERIFY2(pickByKeys(supplierPicker, u"Malabar"_s, u"Malabar Agro Suppliers"_s),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->supplier().has_value(), stepWaitMs);
    c->gstType = u"LGST"_s;

    // The code, then Enter through the row to its selling price, which opens the batch sheet.
    // The supplier's choice moves the cursor on a moment later: the code cell is taken after it.
    EntryTableBase *lines = screen()->lines();
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QWidget *sku =
                         lines->cellInput(EntryTableBase::footLine, screen()->column(Column::sku));
                     if (QApplication::focusWidget() != sku)
                         lines->focusCell(EntryTableBase::footLine, screen()->column(Column::sku));
                     QTest::qWait(250);
                     return QApplication::focusWidget() == sku;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    typeOverFocused(u"PUR-EXPIRY"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(c->staticProductLine().product.has_value(), qPrintable(trail()),
                              stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        QApplication::focusWidget() ==
            lines->cellInput(EntryTableBase::footLine, screen()->column(Column::qty)),
        stepWaitMs);
    typeOverFocused(u"4"_s);
    const auto focusedOn = [&](Column column) {
        return QTest::qWaitFor(
            [&] {
                return screen() &&
                       QApplication::focusWidget() ==
                           lines->cellInput(EntryTableBase::footLine, screen()->column(column));
            },
            stepWaitMs);
    };
    for (Column next : {Column::cost, Column::costInc, Column::mrp}) {
        if (screen()->column(next) < 0)
            continue;
        QVERIFY2(focusedOn(next), qPrintable(trail()));
        if (next == Column::cost)
            typeOverFocused(u"80"_s);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QVERIFY2(focusedOn(Column::price), qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    SelectVariationPurchaseView *batches = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(batches, visibleAnywhere<SelectVariationPurchaseView>({})),
                              qPrintable(trail()), stepWaitMs);
    // The expiry, quantity, MRP and price typed field by field; the row's add button adds it.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() ==
                                 batches->lines()->cellInput(EntryTableBase::footLine, 1),
                             stepWaitMs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), u"01-06-2027"_s);
    QTRY_COMPARE_WITH_TIMEOUT(c->batches.entryRow().expiry, u"01-06-2027"_s, stepWaitMs);
    for (const QString &figure : {u"4"_s, u"120"_s, u"100"_s}) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != from, stepWaitMs);
        QWidget *at = QApplication::focusWidget();
        QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(at, figure);
    }
    QAbstractButton *addBatch = nullptr;
    for (QAbstractButton *b : batches->findChildren<QAbstractButton *>())
        if (b->accessibleName() == u"Add batch" && b->isVisible())
            addBatch = b;
    QVERIFY(addBatch);
    heldClick(addBatch);
    QTRY_COMPARE_WITH_TIMEOUT(c->batches.variationLines.size(), 1, stepWaitMs);
    screenshot(u"e2e_purchase_batches_1366x768.png"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(
        c->itemLines.size() == 1,
        qPrintable(u"batch expiry \""_s +
                   (c->batches.variationLines.isEmpty() ? QString()
                                                        : c->batches.variationLines.at(0).expiry) +
                   u"\"; "_s + trail()),
        stepWaitMs);
    QCOMPARE(c->itemLines.at(0).variations.size(), 1);

    // Saved unpaid from the payments sheet.
    const qsizetype before = m_server.requests().size();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    screen()->totals()->saveButton()->click();
    PurchasePaymentLinesView *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, visibleAnywhere<PurchasePaymentLinesView>({})),
                              qPrintable(trail()), stepWaitMs);
    QTest::keyClick(sheet, Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase added successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"purchase"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject line =
        posted.first().body.toObject()[u"itemLines"_s].toArray().first().toObject();
    const QJsonObject batch = line[u"variations"_s].toArray().first().toObject();
    QVERIFY2(batch[u"expiresOn"_s].toString().startsWith(u"2027-"_s),
             QJsonDocument(batch).toJson().constData());
    QCOMPARE(batch[u"purchaseQty"_s].toDouble(), 4.0);

    // The device's purchase-voucher designs, as the printing templates' settings keep them (a
    // page not built yet): the demo's final and debit-note vouchers.
    const auto designs =
        QCoro::waitFor(DesignStudioServices::getOwnTemplate(u"&type=PurchaseVoucher"_s));
    QVERIFY(designs.ok());
    QList<TemplateModel> vouchers;
    for (const TemplateModel &t : *designs)
        if (t.title == u"Purchase Final A4"_s || t.title == u"Debit Note A4"_s)
            vouchers << t;
    RxList<TemplateModel> &savedVouchers = PrintTemplateStore::instance()->purchaseTemplateList;
    const QList<TemplateModel> vouchersBefore = savedVouchers();
    savedVouchers.assign(vouchers);
    const auto restoreVouchers = qScopeGuard([&] { savedVouchers.assign(vouchersBefore); });

    // Found first in "/purchases", printed from its row.
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    // The list keeps the filter an earlier visit left (the purchase lists' step searched one
    // voucher): Reset in the filter panel shows every purchase again, as a user would.
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, visibleIn<PurchaseListLargeView>(m_window.get(), {})),
                              qPrintable(trail()), stepWaitMs);
    {
        AppBarButton *filter = nullptr;
        for (AppBarButton *b : list->findChildren<AppBarButton *>())
            if (b->shownTitle() == u"Filter" && b->isVisible())
                filter = b;
        QVERIFY(filter);
        heldClick(filter);
        FilterSideDialogueWrapper *panel = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                                 stepWaitMs);
        heldClick(panel->resetButton());
    }
    PurchasesController *pc = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<PurchaseListLargeView>(m_window.get(), {});
                     pc = Container::find<PurchasesController>();
                     return list && pc && pc->purchases.hasLoaded() && !pc->purchases.isLoading() &&
                            !pc->purchases.isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    // The server's newest purchase is the one just saved; its row's menu prints it.
    const auto page = QCoro::waitFor(PurchaseServices::getPurchasesV2(
        {{u"pageNo"_s, u"0"_s}, {u"limit"_s, u"25"_s}, {u"search"_s, QString()}}));
    QVERIFY2(page && !page->records.isEmpty(), qPrintable(trail()));
    const PurchaseModel newest = page->records.first();
    QCOMPARE(newest.supplier ? newest.supplier->name : std::nullopt,
             std::optional(u"Malabar Agro Suppliers"_s));
    list->openRowMenu(newest);
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())),
                             stepWaitMs);
    for (QAction *a : menu->actions())
        if (a->text() == u"Print/Share")
            menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()) &&
                                  dialog->findChild<QWidget *>(u"pdfPrintDialog"_s),
                              qPrintable(trail()), stepWaitMs);
    QStringList offered;
    QString ticked;
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        offered << box->text();
        if (box->isChecked())
            ticked = box->text();
    }
    QCOMPARE(dialog->findChild<CustomText *>(u"pdfPrintDialogTitle"_s)->text(),
             u"Print Purchase Voucher?"_s);
    screenshot(u"e2e_purchase_print_1366x768.png"_s);
    QVERIFY2(offered.contains(u"Purchase Final A4"_s) && !offered.contains(u"Debit Note A4"_s),
             qPrintable(offered.join(u", "_s)));
    QCOMPARE(ticked, u"Purchase Final A4"_s);
    ButtonWidget *preview = nullptr;
    for (ButtonWidget *b : dialog->findChildren<ButtonWidget *>())
        if (b->text() == u"Preview")
            preview = b;
    QVERIFY(preview);
    heldClick(preview);
    PdfPreviewCommon *shown = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(shown, qobject_cast<PdfPreviewCommon *>(currentPage())) &&
                                  !shown->pdfData().isEmpty(),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(shown->barTitle(), u"#Purchase"_s);
    if (const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        !pdftotext.isEmpty()) {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"voucher.pdf"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shown->pdfData());
        file.close();
        QProcess reader;
        reader.start(pdftotext, {path, u"-"_s});
        QVERIFY(reader.waitForFinished(stepWaitMs));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(text.contains(newest.voucherNo.value_or(u"?"_s)) &&
                     text.contains(u"Malabar Agro Suppliers"_s),
                 qPrintable(text));
    }
    screenshot(u"e2e_purchase_preview_1366x768.png"_s);
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(navigator()->currentRoute() != u"PdfPreviewCommon"_s, stepWaitMs);
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
}

// On a narrow window by touch: the product found on the search page and added from its sheet,
// Save to the payment page (no supplier asked first), the supplier chosen there, and the
// purchase paid on the Multi Pay tab from two accounts, the second for the balance "*" filled
// in; the server takes both payments. Esc leaves an empty purchase.
void TestE2eSignIn::purchaseByTouchPaidByMultiPay()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    m_window->resize(700, 900);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(PageStack::push(routes::addPurchase, route_args::AddPurchase{}));
    const auto screen = [this] { return visibleIn<AddPurchaseMobileV2View>(currentPage(), {}); };
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddPurchaseController>();
    QVERIFY(c);
    QCOMPARE(screen()->title(), u"Add Purchase"_s);
    screenshot(u"e2e_purchase_small_empty_700x900.png"_s);

    heldClick(screen()->addButton());
    AddPurchaseSearchProductView *search = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(search, visibleIn<AddPurchaseSearchProductView>(currentPage())),
                              qPrintable(trail()), stepWaitMs);
    // By its code: the name alone is shared by the demo's other cardamoms.
    typeOverField(search->searchEdit(), u"PUR-CARDAMOM"_s);
    QAbstractButton *add = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            add = nullptr;
            if (search->shownProducts().size() != 1)
                return false;
            for (QWidget *tile : search->productTiles()->builtTiles())
                if (auto *button = tile->findChild<QAbstractButton *>(u"rowAdd"_s))
                    add = button;
            return add && add->isVisible();
        }(),
        qPrintable(trail()), stepWaitMs);
    QCOMPARE(search->shownProducts().at(0).name, std::optional(u"Cardamom 100 g"_s));
    screenshot(u"e2e_purchase_search_700x900.png"_s);
    // Drawing the screenshot may place the grid's tiles again; the button is found afresh.
    add = nullptr;
    for (QWidget *tile : search->productTiles()->builtTiles())
        if (auto *button = tile->findChild<QAbstractButton *>(u"rowAdd"_s))
            add = button;
    QVERIFY2(add, qPrintable(trail()));
    heldClick(add);
    BottomSheetMobile *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(sheet, visibleAnywhere<BottomSheetMobile>(u"addProductSheet"_s)), qPrintable(trail()),
        stepWaitMs);
    auto *quantity = sheet->findChild<CustomInputFormField *>(u"sheetQty"_s);
    QVERIFY(quantity);
    typeOverField(quantity->lineEdit(), u"5"_s);
    QTRY_COMPARE_WITH_TIMEOUT(c->staticProductLine().quantity.text, u"5"_s, stepWaitMs);
    heldClick(sheet->findChild<QAbstractButton *>(u"sheetConfirm"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 1, stepWaitMs);
    QCOMPARE(c->itemLines.at(0).quantity.text, u"5"_s);
    // Esc off the search page, back to the cards.
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(screen()->cart()->builtTiles().size(), 1, stepWaitMs);
    const double total = c->grandTotal();
    QVERIFY(total > 0);
    QCOMPARE(screen()->totalText()->text(), entry_screen::currencySymbol() + u' ' +
                                                formatting::amount(total, c->decimalPoints) +
                                                u"/-"_s);
    screenshot(u"e2e_purchase_small_700x900.png"_s);

    heldClick(screen()->saveButton());
    AddPurchasePaymentView *payment = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(payment, visibleIn<AddPurchasePaymentView>(currentPage())),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(payment->body()->currentIndex(), c->payments.paymentTabIndex());
    const auto chooseTab = [&](int index) {
        CustomToggleButtons *tabs = payment->tabs();
        heldClick(tabs, tabs->cellRect(index).center());
        return QTest::qWaitFor([&] { return payment->body()->currentIndex() == index; },
                               stepWaitMs);
    };
    QVERIFY(chooseTab(0));
    // The add-product sheet was a window of its own; the offscreen platform gives the
    // activation back to none, so the window is made active again, as a tap on it would, for
    // the supplier's options to open.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *supplierForm = visibleIn<FormView>(payment, u"paymentSupplier"_s);
    QVERIFY(supplierForm);
    QVERIFY2(pickByClick(qobject_cast<SearchPickerBase *>(supplierForm->editorOf(&c->supplier)),
                         u"Malabar"_s, u"Malabar Agro Suppliers"_s),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->supplier().has_value(), stepWaitMs);
    screenshot(u"e2e_purchase_quick_pay_700x900.png"_s);

    // 100 from the cash account, the balance from the bank.
    QVERIFY(chooseTab(1));
    const auto option = [&](const QString &title) -> QAbstractButton * {
        for (IconButtonV2 *b : payment->accountOptions())
            if (b->options().title == title && b->isVisible())
                return b;
        return nullptr;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(option(u"Cash"_s) && option(u"Federal Bank Current A/c"_s),
                              qPrintable(trail()), stepWaitMs);
    typeOverField(payment->amountField()->lineEdit(), u"100"_s);
    heldClick(option(u"Cash"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->payments.paymentLines.size(), 1, stepWaitMs);
    heldClick(visibleIn<IconButtonV2>(payment, u"fillBalance"_s));
    QTRY_COMPARE_WITH_TIMEOUT(payment->amountField()->text(),
                              formatting::amount(total - 100, c->decimalPoints), stepWaitMs);
    heldClick(option(u"Federal Bank Current A/c"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->payments.paymentLines.size(), 2, stepWaitMs);
    auto *lines = visibleIn<PaymentLines>(payment, u"multiPayLines"_s);
    QVERIFY(lines);
    QTRY_COMPARE_WITH_TIMEOUT(lines->rows().size(), 2, stepWaitMs);
    QCOMPARE(lines->rows().at(0).name->text(), u"Cash"_s);
    // The rows come into view on the next turn of the event loop: the picture waits for them.
    QTRY_VERIFY_WITH_TIMEOUT(lines->rows().at(1).amount->isVisible(), stepWaitMs);
    QCOMPARE(lines->rows().at(0).amount->text(), formatting::amount(100, c->decimalPoints));
    // Paid in full: "*" leaves nothing more to pay, and an account tapped then adds no line.
    heldClick(visibleIn<IconButtonV2>(payment, u"fillBalance"_s));
    QTRY_COMPARE_WITH_TIMEOUT(payment->amountField()->text(),
                              formatting::amount(0, c->decimalPoints), stepWaitMs);
    heldClick(option(u"Cash"_s));
    QTRY_VERIFY_WITH_TIMEOUT(messages().contains(u"Payments are full"_s), stepWaitMs);
    QCOMPARE(c->payments.paymentLines.size(), 2);
    screenshot(u"e2e_purchase_multi_pay_700x900.png"_s);

    const qsizetype before = m_server.requests().size();
    heldClick(visibleIn<IconButtonV2>(payment->body()->currentWidget(), u"paySave"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase added successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"purchase"_s);
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.first().status, 201);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body[u"supplier"_s].toObject()[u"name"_s].toString(), u"Malabar Agro Suppliers"_s);
    const QJsonArray paid = body[u"paymentLines"_s].toArray();
    QCOMPARE(paid.size(), 2);
    QCOMPARE(paid.at(0).toObject()[u"name"_s].toString(), u"Cash"_s);
    QCOMPARE(paid.at(0).toObject()[u"amount"_s].toDouble(), 100.0);
    QCOMPARE(paid.at(1).toObject()[u"name"_s].toString(), u"Federal Bank Current A/c"_s);
    QCOMPARE(body[u"amoundPaid"_s].toDouble(), body[u"finalTotal"_s].toDouble());
    QTRY_VERIFY2_WITH_TIMEOUT(navigator()->currentRoute() == u"/layout"_s, qPrintable(trail()),
                              stepWaitMs);

    // An empty purchase is left by Esc without a question, and nothing is sent.
    QVERIFY(PageStack::push(routes::addPurchase, route_args::AddPurchase{}));
    QTRY_VERIFY_WITH_TIMEOUT(screen(), stepWaitMs);
    const qsizetype beforeLeave = m_server.requests().size();
    QTest::keyClick(screen(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    QVERIFY(requestsTo(m_server.requests().mid(beforeLeave), u"POST"_s, u"purchase"_s).isEmpty());
    m_window->resize(1366, 768);
}

// "Import" on the large layout fills the cart from a workbook openpyxl wrote: a cost given with
// its tax worked back, an unknown code told and passed over, a row without a quantity bought
// once, and a quantity that is no number stopping the import with the rows before it kept. A
// file that is no workbook is refused by the reader with the cart kept. The purchase is saved.
void TestE2eSignIn::purchaseLinesImported()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, visibleIn<PurchaseListLargeView>(m_window.get(), {})),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(clickAction(list, u"New Purchase"_s));
    const auto screen = [this] { return visibleIn<AddPurchaseLargescreenView>(currentPage(), {}); };
    QTRY_VERIFY2_WITH_TIMEOUT(screen(), qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddPurchaseController>();
    QVERIFY(c);
    auto *supplierPicker =
        qobject_cast<SearchPickerBase *>(screen()->header()->editorOf(&c->supplier));
    QVERIFY2(pickByKeys(supplierPicker, u"Malabar"_s, u"Malabar Agro Suppliers"_s),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->supplier().has_value(), stepWaitMs);
    c->gstType = u"LGST"_s;

    const QString sample = QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                               .filePath(u"tools/demo-server/samples/purchase-import.xlsx"_s);
    QVERIFY(QFileInfo::exists(sample));
    c->excelReader.pick = [sample]() -> QCoro::Task<std::optional<QString>> { co_return sample; };
    m_toasts->clear();
    auto *import = visibleIn<IconButtonV2>(screen(), u"purchaseImport"_s);
    QVERIFY(import);
    heldClick(import);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Something went wrong"_s) && !c->isLoading(),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY2(messages().contains(u"Product Not Found"_s), qPrintable(trail()));
    QCOMPARE(c->itemLines.size(), 2);
    const PurchaseLine cardamom = c->itemLines.at(0);
    QCOMPARE(cardamom.productName, u"Cardamom 100 g"_s);
    QCOMPARE(cardamom.quantity.text.toDouble(), 2.0);
    QCOMPARE(cardamom.unitCostBeforeTax.text.toDouble(), 100.0);
    QCOMPARE(cardamom.unitCostIncTax.text.toDouble(), 118.0);
    QCOMPARE(cardamom.lineTotal.text.toDouble(), 236.0);
    const PurchaseLine loose = c->itemLines.at(1);
    QCOMPARE(loose.productName, u"Loose Jaggery"_s);
    QCOMPARE(loose.quantity.text.toDouble(), 1.0);
    QCOMPARE(loose.unitCostBeforeTax.text.toDouble(), 100.0);
    screenshot(u"e2e_purchase_import_1366x768.png"_s);

    // A file that is no workbook: the reader's refusal, the cart as it was.
    QTemporaryDir folder;
    const QString damaged = folder.filePath(u"damaged.xlsx"_s);
    {
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK\x03\x04 not a workbook");
    }
    c->excelReader.pick = [damaged]() -> QCoro::Task<std::optional<QString>> { co_return damaged; };
    m_toasts->clear();
    heldClick(import);
    QTRY_VERIFY2_WITH_TIMEOUT(!messages().isEmpty() && !c->isLoading(), qPrintable(trail()),
                              stepWaitMs);
    QCOMPARE(c->itemLines.size(), 2);
    c->excelReader.pick = {};

    // Saved unpaid from the payments sheet; the server has both lines.
    const qsizetype before = m_server.requests().size();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    screen()->totals()->saveButton()->click();
    PurchasePaymentLinesView *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, visibleAnywhere<PurchasePaymentLinesView>({})),
                              qPrintable(trail()), stepWaitMs);
    QTest::keyClick(sheet, Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase added successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"purchase"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonArray bought = posted.first().body.toObject()[u"itemLines"_s].toArray();
    QCOMPARE(bought.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// A clerk labels the sized kurta and the dupatta from the side menu: each product's batches
// offered and two of the kurta's taken, a count typed, the label printer chosen from the
// system's (a private CUPS queue), printed from the version-1 template and previewed; the demo
// purchase's "Print Label" brings its five batches at their bought counts; the label grid's PDF
// is read back; Esc leaves each page.
void TestE2eSignIn::barcodeLabelsPrintedAndPreviewed()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    QVERIFY2(backAtLayout(), qPrintable(trail()));
    std::unique_ptr<PrivateCups> cups;
    const QByteArray cupsBefore = qgetenv("CUPS_SERVER");
    if (PrivateCups::missingTool().isEmpty()) {
        cups = std::make_unique<PrivateCups>();
        if (!cups->start() ||
            !cups->addFileQueue(u"Labels_E2E"_s, cups->outputDir() + u"/labels.pdf"_s))
            cups.reset();
    }
    const auto restoreCups = qScopeGuard([&] {
        cups.reset();
        if (cupsBefore.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", cupsBefore);
    });

    // The device's saved label templates, as the printing templates' settings keep them (a page
    // not built yet): the shop's own label designs on the server.
    const auto designs = QCoro::waitFor(DesignStudioServices::getOwnTemplate(u"&type=Barcode"_s));
    QVERIFY(designs.ok());
    PrintTemplateStore::instance()->barcodeTemplateList.assign(*designs);
    PrintTemplateStore::instance()->getDefaultTemplate();

    QVERIFY(clickMenu(u"Inventory"_s, u"Print Label"_s));
    PrintLabelsLargeView *screen = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(screen, visibleIn<PrintLabelsLargeView>(m_window.get(), {})),
                              qPrintable(trail()), stepWaitMs);
    PrintLabelsController *c = Container::find<PrintLabelsController>();
    QVERIFY(c);
    QCOMPARE(screen->totals()->text(), u"0 Labels from 0 items"_s);
    screenshot(u"e2e_print_labels_empty_1366x768.png"_s);

    const auto takeBatches = [&](const QString &typed, const QString &name,
                                 const QStringList &batches) {
        // The batch dialog before took the activation with it.
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        if (!pickByClick(screen->search(), typed, name)) {
            qWarning() << "not picked:" << name;
            return false;
        }
        CustomDialogue *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = CustomDialogue::topmost()) != nullptr; },
                             stepWaitMs)) {
            qWarning() << "no batch dialog for" << name;
            return false;
        }
        for (TapArea *entry : dialog->findChildren<TapArea *>(u"batchEntry"_s))
            if (batches.contains(entry->accessibleName()))
                heldClick(entry);
        QTest::keyClick(dialog, Qt::Key_Escape);
        return QTest::qWaitFor([] { return !CustomDialogue::topmost(); }, stepWaitMs);
    };
    QVERIFY2(takeBatches(u"Silk"_s, u"Silk Kurta"_s, {u"LBL-KURTA-S"_s, u"LBL-KURTA-L"_s}),
             qPrintable(trail()));
    QVERIFY2(takeBatches(u"Dupatta"_s, u"Cotton Dupatta"_s, {u"LBL-DUPATTA-2"_s}),
             qPrintable(trail()));
    QVERIFY(messages().contains(u"Silk Kurta Has been added"_s));
    // Four in stock, none in stock (one label), two in stock.
    QTRY_COMPARE_WITH_TIMEOUT(screen->totals()->text(), u"7 Labels from 3 items"_s, stepWaitMs);
    auto *count = qobject_cast<QLineEdit *>(screen->table()->cellInput(0, 1));
    QVERIFY(count);
    typeOverField(count, u"2"_s);
    QCOMPARE(screen->totals()->text(), u"5 Labels from 3 items"_s);
    screenshot(u"e2e_print_labels_1366x768.png"_s);

    if (cups) {
        QAbstractButton *config = nullptr;
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (b->accessibleName() == u"Printer Config")
                config = b;
        QVERIFY(config);
        heldClick(config);
        MobileBottomSheetOptionTile *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (auto *tile : QApplication::allWidgets())
                    if (auto *t = qobject_cast<MobileBottomSheetOptionTile *>(tile);
                        t && t->isVisible() && t->titleText()->text() == u"Labels_E2E")
                        row = t;
                return row != nullptr;
            }(),
            stepWaitMs);
        heldClick(row);
        QTRY_VERIFY_WITH_TIMEOUT(messages().contains(u"Printer Labels_E2E has been cofigured!"_s),
                                 stepWaitMs);
    }

    heldClick(screen->printButton());
    CustomDialogue *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(dialog, CustomDialogue::topmost()), stepWaitMs);
    QStringList titles;
    for (const auto &[id, title] : c->templateField.choices())
        titles << title;
    QVERIFY2(titles.contains(u"Barcode"_s), qPrintable(titles.join(u',')));
    for (const auto &[id, title] : c->templateField.choices())
        if (title == u"Barcode")
            c->templateField.setValue(id);
    screenshot(u"e2e_print_labels_dialog_1366x768.png"_s);
    auto *frame = dialog->findChild<DialogFrame *>();
    QVERIFY(frame);
    if (cups) {
        heldClick(frame->saveButton());
        QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Success"_s), qPrintable(trail()),
                                  stepWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            cups->completedJobTitles(u"Labels_E2E"_s).contains(u"Orvane Labels"_s), stepWaitMs);
    }
    heldClick(frame->buttons().first());
    BarcodePrintPreview2 *preview = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(preview, qobject_cast<BarcodePrintPreview2 *>(currentPage())) &&
                                  preview->preview() && preview->preview()->loaded(),
                              qPrintable(trail()), stepWaitMs);
    // Five labels of four a page.
    QCOMPARE(preview->preview()->pageCount(), 2);
    screenshot(u"e2e_print_labels_preview_1366x768.png"_s);
    QTest::keyClick(preview, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<PrintLabelsLargeView>(m_window.get(), {}), stepWaitMs);

    // "Label Grid" opens the grid with its own lines; a long press on "Print" previews it.
    AppBarButton *gridAction = nullptr;
    for (AppBarButton *b : screen->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"Label Grid" && b->isVisible())
            gridAction = b;
    QVERIFY(gridAction);
    heldClick(gridAction);
    PrintLabelsV2LargeView *grid = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(grid, visibleIn<PrintLabelsV2LargeView>(m_window.get(), {})),
                             stepWaitMs);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY2(pickByClick(grid->search(), u"Silk"_s, u"Silk Kurta"_s), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(grid->totals()->text(), u"1 Labels from 1 items"_s, stepWaitMs);
    screenshot(u"e2e_print_labels_v2_1366x768.png"_s);
    QTest::mousePress(grid->printButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(found(preview, qobject_cast<BarcodePrintPreview2 *>(currentPage())),
                             stepWaitMs);
    QTest::mouseRelease(grid->printButton(), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(preview->preview() && preview->preview()->loaded(),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(preview->pdf().startsWith("%PDF"));
    QCOMPARE(preview->preview()->pageCount(), 1);
    screenshot(u"e2e_print_labels_v2_preview_1366x768.png"_s);
    QTest::keyClick(preview, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<PrintLabelsV2LargeView>(m_window.get(), {}), stepWaitMs);
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<PrintLabelsLargeView>(m_window.get(), {}), stepWaitMs);
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // The demo purchase's "Print Label": its five batches at their bought counts, nothing said.
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    PurchasesController *pc = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<PurchaseListLargeView>(m_window.get(), {});
                     pc = Container::find<PurchasesController>();
                     return list && pc && pc->purchases.hasLoaded() && !pc->purchases.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    // The list keeps the search a step before left in its panel: this voucher's number instead.
    pc->searchController.setValue(u"PLB-0001"_s);
    pc->filter.apply();
    QTRY_VERIFY2_WITH_TIMEOUT(!pc->purchases.isLoading() && pc->purchases.size() == 1,
                              qPrintable(trail()), stepWaitMs);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    std::optional<PurchaseModel> bought;
    for (qsizetype i = 0; i < pc->purchases.size(); ++i)
        if (pc->purchases.at(i).voucherNo == std::optional(u"PLB-0001"_s))
            bought = pc->purchases.at(i);
    QVERIFY2(bought, "the labels' purchase is found by its number");
    list->openRowMenu(*bought);
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())),
                             stepWaitMs);
    for (QAction *a : menu->actions())
        if (a->text() == u"Print Label")
            menu->setActiveAction(a);
    const qsizetype told = messages().size();
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY2_WITH_TIMEOUT(found(screen, visibleIn<PrintLabelsLargeView>(m_window.get(), {})) &&
                                  screen->totals()->text() == u"12 Labels from 5 items"_s,
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(messages().size(), told);
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<PurchaseListLargeView>(m_window.get(), {}), stepWaitMs);
}

// The grid of every sale from the side menu: the returns of both locations through the filter
// panel, a column filter typed, the page exported and read back, a row opened; then, in the same
// run, a workbook imported from the grid's "Import Sales": the product typed, the columns
// chosen, the preview generated and saved, the sale the server refuses left with its line.
void TestE2eSignIn::allSalesAndTheImport()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    const QString kozhikode = u"6650a1000000000000000101"_s;
    const QString kochi = u"6650a1000000000000000102"_s;
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    SideMenu *menu = visibleIn<SideMenu>(m_window.get(), {});
    QVERIFY(menu);
    SideMenuItem *salesGroup = menu->item(u"Sales"_s);
    QVERIFY(salesGroup);
    if (!salesGroup->isExpanded())
        heldClick(salesGroup->header());
    SideMenuSubItem *allEntry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (SideMenuSubItem *sub : salesGroup->subItems())
                if (sub->entry().title == u"All Sales" && sub->isVisible())
                    allEntry = sub;
            return allEntry != nullptr;
        }(),
        stepWaitMs);
    const qsizetype beforeGrid = m_server.requests().size();
    heldClick(allEntry);
    AllSalesView *grid = nullptr;
    AllSalesController *c = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     grid = qobject_cast<AllSalesView *>(currentPage());
                     if (!grid)
                         grid = visibleIn<AllSalesView>(currentPage(), {});
                     c = Container::find<AllSalesController>();
                     return grid && c && c->sales.hasLoaded() && !c->sales.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(navigator()->currentRoute(), u"/all-sales"_s);
    const auto firstLoad = requestsTo(m_server.requests().mid(beforeGrid), u"GET"_s, u"sale"_s);
    QCOMPARE(firstLoad.size(), 1);
    QCOMPARE(firstLoad.first().query,
             u"pageNo=0&limit=25&type=Sales&profitReport=true&location="_s + kozhikode);
    QVERIFY(!c->sales.isEmpty());
    QVERIFY(c->sales.at(0).profitData.has_value());
    screenshot(u"e2e_all_sales_1366x768.png"_s);

    // The panel: the Kochi branch ticked beside the location, the type "Return".
    QVERIFY(clickAction(grid, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    QList<SelectionChips *> choosers = panel->findChildren<SelectionChips *>();
    QCOMPARE(choosers.size(), 3);
    QCOMPARE(choosers.first()->chipTexts(), QStringList{u"Kozhikode Main"_s});
    heldClick(choosers.first()->button());
    QCheckBox *branch = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (QCheckBox *box : top->findChildren<QCheckBox *>())
                    if (box->isVisible() && box->text() == u"Kochi Branch")
                        branch = box;
            return branch != nullptr;
        }(),
        stepWaitMs);
    // On its box or its name: a row stretched across the dialog takes no click past its text.
    heldClick(branch, QPoint(8, branch->height() / 2));
    QAbstractButton *submit = nullptr;
    for (QAbstractButton *b : branch->window()->findChildren<QAbstractButton *>())
        if (b->isVisible() && (b->text() == u"Submit" || b->accessibleName() == u"Submit"))
            submit = b;
    QVERIFY(submit);
    heldClick(submit);
    QTRY_COMPARE_WITH_TIMEOUT(choosers.first()->chipTexts(),
                              (QStringList{u"Kozhikode Main"_s, u"Kochi Branch"_s}), stepWaitMs);
    auto *type = panel->findChild<CustomDropDownList *>();
    QVERIFY(type);
    heldClick(type->comboBox());
    QTest::keyClick(type->comboBox(), Qt::Key_Down);
    QTest::keyClick(type->comboBox(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(c->type(), u"Return"_s, stepWaitMs);
    qsizetype before = m_server.requests().size();
    heldClick(panel->filterButton());
    const auto onlyReturns = [c] {
        const QList<SaleModel> &shown = c->sales.get();
        return !c->sales.isLoading() && !shown.isEmpty() &&
               std::all_of(shown.cbegin(), shown.cend(),
                           [](const SaleModel &sale) { return sale.saleType == u"Return"; });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        !requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s).isEmpty() &&
            onlyReturns(),
        qPrintable(trail()), stepWaitMs);
    QCOMPARE(requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s).last().query,
             u"pageNo=0&limit=25&type=Return&profitReport=true&location="_s + kozhikode + u"%2C"_s +
                 kochi);

    // A column filter typed in the invoice number's field.
    const int numberColumn = grid->table()->model()->columnOf(u"invoiceNo"_s);
    GridFilterField *number = grid->table()->view()->frozenFilterHeader()->field(numberColumn);
    QVERIFY(number);
    before = m_server.requests().size();
    typeOverField(number->lineEdit(), u"A0"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(c->sales.size() == 1 && !c->sales.isLoading() &&
                                  c->sales.at(0).invoiceNo == u"KR-A001"_s,
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s).size(), 1);
    QVERIFY(requestsTo(m_server.requests().mid(before), u"GET"_s, u"sale"_s)
                .last()
                .query.contains(u"&filter=invoiceNo%3AContains%3AA0&"_s));
    screenshot(u"e2e_all_sales_filtered_1366x768.png"_s);

    // The Excel button writes the page; SheetJS reads it.
    QTemporaryDir exports;
    grid->list()->exportOptions.folder = exports.path();
    grid->list()->exportOptions.open = [](const QString &) {};
    QVERIFY(clickAction(grid, u"Excel"_s));
    QString written;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QStringList files = QDir(exports.path()).entryList({u"*.xlsx"_s});
            written = files.isEmpty() ? QString() : exports.filePath(files.first());
            return !written.isEmpty();
        }(),
        stepWaitMs);
    QVERIFY(written.endsWith(u"Malabar Fresh Mart-Reports-All Sales.xlsx"_s));
    const outside_readers::Run book = outside_readers::sheetJs(written);
    if (!book.missing) {
        QVERIFY2(book.ok, qPrintable(book.error));
        const QJsonObject cells = book.json().value(u"cells"_s).toObject();
        QCOMPARE(cells.value(u"B1"_s).toObject().value(u"value"_s).toString(), u"Invoice No"_s);
        QCOMPARE(cells.value(u"B2"_s).toObject().value(u"value"_s).toString(), u"KR-A001"_s);
    }

    // A tap on the row opens the return's page; Esc comes back to the grid.
    GridTableView *table = grid->table()->view();
    const QModelIndex customer =
        grid->table()->model()->index(0, grid->table()->model()->columnOf(u"customer"_s));
    table->scrollTo(customer);
    heldClick(table->viewport(), table->visualRect(customer).center());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/sale-detail"_s, stepWaitMs);
    QCOMPARE(PageStack::arguments(routes::saleDetail)->id, c->sales.at(0).id.value_or(QString()));
    QTest::qWait(300);
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/all-sales"_s, stepWaitMs);
    m_window->resize(700, 900);
    QTest::qWait(200);
    screenshot(u"e2e_all_sales_700x900.png"_s);
    m_window->resize(1366, 768);

    // The import, from the grid's bar, on the demo's sample workbook.
    const QString sample = QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                               .filePath(u"tools/demo-server/samples/sales-import.xlsx"_s);
    import_sales::setFilePicker(
        [sample](QWidget *) -> QCoro::Task<std::optional<QString>> { co_return sample; });
    const auto noPicker = qScopeGuard([] { import_sales::setFilePicker({}); });
    // qWaitFor, not QTRY: a QTRY condition is read once more after it holds, a second click.
    QVERIFY(QTest::qWaitFor([&] { return clickAction(grid, u"Import Sales"_s); }, stepWaitMs));
    ImportSalesFromExcelView *importer = nullptr;
    ImportSalesFromExcelController *ic = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     importer = qobject_cast<ImportSalesFromExcelView *>(currentPage());
                     ic = Container::find<ImportSalesFromExcelController>();
                     return importer && ic && ic->excelHeaders.size() == 2 && importer->choices();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    // The filter panel and the branch chooser were windows of their own; the offscreen platform
    // gives the activation back to none, so the window is made active again, as a click on it
    // would on a desktop, for the product field's options to open.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *productPicker =
        qobject_cast<SearchPickerBase *>(importer->choices()->editorOf(&ic->productController));
    QVERIFY(productPicker);
    QVERIFY2(pickByClick(productPicker, u"Tumbler"_s, u"Steel Tumbler Set"_s), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(ic->selectedProduct.name, std::optional(u"Steel Tumbler Set"_s),
                              stepWaitMs);
    const auto choose = [&](FormView *form, FieldBase *field, int downs) {
        auto *box = qobject_cast<QComboBox *>(form->inputOf(field));
        QVERIFY(box);
        heldClick(box);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
    };
    choose(importer->choices(), &ic->gstType, 2);
    QTRY_COMPARE_WITH_TIMEOUT(ic->gstType(), u"LGST"_s, stepWaitMs);
    choose(importer->columnsForm(), &ic->customerColumn, 1);
    choose(importer->columnsForm(), &ic->quantityColumn, 2);
    QTRY_COMPARE_WITH_TIMEOUT(ic->customerColumn(), u"A"_s, stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(ic->quantityColumn(), u"B"_s, stepWaitMs);
    heldClick(importer->generateButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!ic->isBusy() && ic->saleList.size() == 3, qPrintable(trail()),
                              stepWaitMs);
    QVERIFY(ic->errorList.isEmpty());
    QCOMPARE(ic->saleList.at(0).finalTotal, 236.0);
    QCOMPARE(ic->saleList.at(0).taxValue, 36.0);
    screenshot(u"e2e_import_sales_1366x768.png"_s);
    before = m_server.requests().size();
    heldClick(importer->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!ic->isBusy() && ic->successList.size() == 2, qPrintable(trail()),
                              stepWaitMs);
    QCOMPARE(ic->errorList(), QList<QString>{u"3:> Sale has not been saved"_s});
    QCOMPARE(ic->saleList.size(), 1);
    QVERIFY(messages().contains(u"Sales to Hold & Sons are on hold"_s));
    const auto posted = requestsTo(m_server.requests().mid(before), u"POST"_s, u"sale"_s);
    QCOMPARE(posted.size(), 3);
    QCOMPARE(posted.at(0).status, 201);
    QCOMPARE(posted.at(2).status, 400);
    QCOMPARE(posted.at(1).body.toObject()[u"customer"_s].toObject()[u"customId"_s].toString(),
             u"C10"_s);
    screenshot(u"e2e_import_sales_saved_1366x768.png"_s);

    // Esc back to the grid; the saved sales are the newest.
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/all-sales"_s, stepWaitMs);
    const auto newest = QCoro::waitFor(PosServices::getSales(
        kozhikode, {{u"type"_s, u"Sales"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"2"_s}}));
    QVERIFY2(newest && newest->records.size() == 2, qPrintable(trail()));
    QCOMPARE(newest->records.at(0).customer->name, std::optional(u"Lakshmi Stores"_s));
    QCOMPARE(newest->records.at(1).customer->name, std::optional(u"Arjun Menon"_s));
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

// The purchase list from the side menu: narrowed by its voucher number in the filter panel, a
// row opened with a tap, its batches under its line, the 80 mm voucher from the "Action" menu,
// Esc back; a purchase deleted from its row's menu; the returns' list.
void TestE2eSignIn::purchaseListsAndDetail()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    // A step before may have stopped on a page of its own.
    QVERIFY2(backAtLayout(), qPrintable(trail()));
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    PurchasesController *c = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<PurchaseListLargeView>(m_window.get(), {});
                     c = Container::find<PurchasesController>();
                     return list && c && c->purchases.hasLoaded() && !c->purchases.isLoading() &&
                            list->table()->model()->rowCount() > 0;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(c->purchases.limit(), 25);
    screenshot(u"e2e_purchases_1366x768.png"_s);

    // The panel's voucher number, typed, then "Filter".
    AppBarButton *filter = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"Filter" && b->isVisible())
            filter = b;
    QVERIFY(filter);
    heldClick(filter);
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    QLineEdit *search = nullptr;
    for (QLineEdit *field : panel->findChildren<QLineEdit *>())
        if (field->placeholderText() == u"Search Voucher NO")
            search = field;
    QVERIFY(search);
    typeOverField(search, u"PUL-0001"_s);
    heldClick(panel->filterButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!c->purchases.isLoading() && c->purchases.size() == 1,
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(c->purchases.at(0).voucherNo, std::optional(u"PUL-0001"_s));

    // A tap on the row opens its page; the towels' batches stand under their line.
    GridTableView *table = list->table()->view();
    const QModelIndex supplierCell =
        list->table()->model()->index(0, list->table()->model()->columnOf(u"supplier"_s));
    heldClick(table->viewport(), table->visualRect(supplierCell).center());
    PurchaseDetailView *detail = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     detail = qobject_cast<PurchaseDetailView *>(currentPage());
                     auto *dc = Container::find<PurchaseDetailController>();
                     return detail && dc && dc->purchase.hasLoaded() && !dc->purchase.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(detail->fieldText(u"Voucher No"_s), u"PUL-0001"_s);
    QCOMPARE(detail->fieldText(u"Supplier"_s), u"Calicut Agro Traders"_s);
    QStringList numbers;
    for (const PurchaseDetailRow &row : Container::find<PurchaseDetailController>()->rows)
        numbers << row.sn;
    QVERIFY2(numbers.contains(u"2.1"_s) && numbers.contains(u"2.2"_s),
             qPrintable(numbers.join(u',')));
    screenshot(u"e2e_purchase_detail_1366x768.png"_s);

    // "Print/Share (80MM)" from the "Action" menu, then Esc back twice.
    detail->actionMenu()->openMenu();
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())),
                             stepWaitMs);
    QAction *roll = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u"Print/Share (80MM)")
            roll = a;
    QVERIFY(roll);
    menu->setActiveAction(roll);
    QTest::keyClick(menu, Qt::Key_Return);
    PrintPurchasePdf80 *voucher = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(voucher, qobject_cast<PrintPurchasePdf80 *>(currentPage())) &&
                                  !voucher->pdf().isEmpty(),
                              qPrintable(trail()), stepWaitMs);
    QCOMPARE(voucher->title(), u"Voucher #PUL-0001"_s);
    screenshot(u"e2e_purchase_80mm_1366x768.png"_s);
    QTest::keyClick(voucher, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<PurchaseDetailView *>(currentPage()), stepWaitMs);
    QTest::keyClick(currentPage(), Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // A purchase deleted from its row's menu: the question, DELETE, the list without it.
    const qsizetype before = m_server.requests().size();
    const PurchaseModel target = c->purchases.at(0);
    list->openRowMenu(target);
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())),
                             stepWaitMs);
    for (QAction *a : menu->actions())
        if (a->text() == u"Delete")
            menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(question, visibleAnywhere<CustomDialogue>(u"confirmationPopupDialogue"_s)),
        stepWaitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes" && b->isVisible())
            yes = b;
    QVERIFY(yes);
    heldClick(yes);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase Has Been Deleted Successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(!requestsTo(m_server.requests().mid(before), u"DELETE"_s,
                        u"purchase/"_s + target.id.value_or(QString()))
                 .isEmpty());
    QTRY_VERIFY2_WITH_TIMEOUT(!c->purchases.isLoading() && c->purchases.isEmpty(),
                              qPrintable(trail()), stepWaitMs);

    // The returns, from the side menu.
    NavigationController::registerPermanent()->navigateTo(u"/purchase-returns"_s);
    PurchaseReturnsController *returns = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     returns = Container::find<PurchaseReturnsController>();
                     return returns && returns->purchases.hasLoaded() &&
                            !returns->purchases.isLoading() && !returns->purchases.isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    for (const PurchaseModel &r : returns->purchases.get())
        QCOMPARE(r.type, std::optional(u"Return"_s));
    screenshot(u"e2e_purchase_returns_1366x768.png"_s);
}

// A return of the bottle's purchase from its row's "Purchase Return": the line of five arrives
// with its two stored batches, one unit less of the smaller batch is sent back, by keys, and the
// return is saved as paid and listed among the returns.
void TestE2eSignIn::purchaseReturnOfADemoPurchase()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    NavigationController::registerPermanent()->navigateTo(u"/purchases"_s);
    PurchaseListLargeView *list = nullptr;
    PurchasesController *c = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<PurchaseListLargeView>(m_window.get(), {});
                     c = Container::find<PurchasesController>();
                     return list && c && c->purchases.hasLoaded() && !c->purchases.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    AppBarButton *filter = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"Filter" && b->isVisible())
            filter = b;
    QVERIFY(filter);
    heldClick(filter);
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    QLineEdit *search = nullptr;
    for (QLineEdit *field : panel->findChildren<QLineEdit *>())
        if (field->placeholderText() == u"Search Voucher NO")
            search = field;
    QVERIFY(search);
    typeOverField(search, u"PRT-0001"_s);
    heldClick(panel->filterButton());
    QTRY_VERIFY2_WITH_TIMEOUT(!c->purchases.isLoading() && c->purchases.size() == 1,
                              qPrintable(trail()), stepWaitMs);
    const PurchaseModel bought = c->purchases.at(0);

    list->openRowMenu(bought);
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())),
                             stepWaitMs);
    for (QAction *a : menu->actions())
        if (a->text() == u"Purchase Return")
            menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
    using Column = AddPurchaseReturnLargescreenView::Column;
    AddPurchaseReturnLargescreenView *screen = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(screen, visibleIn<AddPurchaseReturnLargescreenView>(currentPage(), {})),
        qPrintable(trail()), stepWaitMs);
    auto *r = Container::find<AddPurchaseReturnController>();
    QVERIFY(r);
    QCOMPARE(r->itemLines.size(), 1);
    QCOMPARE(r->itemLines.at(0).quantity.text, u"5.00"_s);
    QCOMPARE(r->itemLines.at(0).variations.size(), 2);
    screenshot(u"e2e_purchase_return_1366x768.png"_s);

    // The line's batches: Enter in its last cell opens them; the smaller batch lowered to one.
    QWidget *price = screen->lines()->cellInput(0, screen->column(Column::price));
    QVERIFY(price);
    price->setFocus();
    QTest::keyClick(price, Qt::Key_Return);
    SelectVariationPurchaseReturnView *sheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(sheet, visibleAnywhere<SelectVariationPurchaseReturnView>({})) &&
            r->batches.variationLines.size() == 2,
        qPrintable(trail()), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(sheet->lines()->cellInput(0, 3), stepWaitMs);
    auto *quantity = qobject_cast<QLineEdit *>(sheet->lines()->cellInput(0, 3));
    QVERIFY(quantity);
    // The sheet is a layer of the window: its keys (Alt+Enter) reach it once the window is
    // active, as a user's click on it makes it (a picker's list left none active here).
    e2e::activate(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    typeOverField(quantity, u"1"_s);
    screenshot(u"e2e_purchase_return_batches_1366x768.png"_s);
    QTest::keyClick(quantity, Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(!visibleAnywhere<SelectVariationPurchaseReturnView>({}),
                              qPrintable(trail()), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(r->itemLines.at(0).variations.at(0).purchaseQty, std::optional(1.0),
                              stepWaitMs);

    // The line's quantity follows by keys, worked out on Enter; the bar's Save sends it.
    auto *lineQuantity =
        qobject_cast<QLineEdit *>(screen->lines()->cellInput(0, screen->column(Column::qty)));
    QVERIFY(lineQuantity);
    lineQuantity->setFocus();
    typeOverField(lineQuantity, u"4"_s);
    QTest::keyClick(lineQuantity, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(r->itemLines.at(0).lineTotal.text, u"944.00"_s, stepWaitMs);
    const qsizetype before = m_server.requests().size();
    heldClick(screen->totals()->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Purchase Return added successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posts = requestsTo(m_server.requests().mid(before), u"POST"_s, u"purchase/return"_s);
    QCOMPARE(posts.size(), 1);
    const QJsonObject body = posts.first().body.toObject();
    QCOMPARE(body.value(u"ogPurchaseId"_s).toString(), bought.id.value_or(QString()));
    QCOMPARE(body.value(u"paymentStatus"_s).toString(), u"paid"_s);
    QCOMPARE(body.value(u"finalTotal"_s).toDouble(), 944.0);
    // The entry has closed on the list it was opened from.
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(visibleIn<PurchaseListLargeView>(m_window.get(), {}),
                              qPrintable(trail()), stepWaitMs);

    NavigationController::registerPermanent()->navigateTo(u"/purchase-returns"_s);
    PurchaseReturnsController *returns = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     returns = Container::find<PurchaseReturnsController>();
                     if (!returns || !returns->purchases.hasLoaded() ||
                         returns->purchases.isLoading())
                         return false;
                     for (const PurchaseModel &p : returns->purchases.get())
                         if (p.ogPurchaseId == bought.id && p.finalTotal == 944.0)
                             return true;
                     return false;
                 },
                 stepWaitMs),
             qPrintable(trail()));
}

void TestE2eSignIn::posLooksWithPictures()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    auto *theme = Container::find<ThemeConfigController>();
    QVERIFY(theme);
    const bool wasDark = theme->isDark();
    const UserSettingsModel kept = session()->userSettings();
    const auto restore = qScopeGuard([&] {
        theme->setDarkMode(wasDark);
        session()->userSettings = kept;
        m_window->resize(1366, 768);
    });
    UserSettingsModel withPictures = kept;
    withPictures.posSettings.isProductImageEnabled = true;
    session()->userSettings = withPictures;

    for (const bool dark : {false, true}) {
        theme->setDarkMode(dark);
        for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
            m_window->resize(size);
            QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
            QVERIFY(PageStack::push(u"/pos-v2"_s));
            const QString suffix = u"%1_%2x%3.png"_s.arg(dark ? u"dark"_s : u"light"_s)
                                       .arg(size.width())
                                       .arg(size.height());
            if (size.width() >= 1366) {
                // The first demo category is empty; the teas are under "Beverages".
                QWidget *beverages = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT(
                    [&] {
                        auto *shown = visibleIn<PosV2MediumScreenView>(currentPage(), {});
                        for (qsizetype i = 0; shown && shown->categoryList()->tileAt(i); ++i)
                            for (CustomText *t :
                                 shown->categoryList()->tileAt(i)->findChildren<CustomText *>())
                                if (t->text() == u"Beverages"_s)
                                    beverages = shown->categoryList()->tileAt(i);
                        return beverages != nullptr;
                    }(),
                    stepWaitMs);
                heldClick(beverages);
                // Every card in view shows its product's picture, none the broken-picture icon.
                // The screen is looked up on every try: it is built again as the window settles.
                QTRY_VERIFY2_WITH_TIMEOUT(
                    [&] {
                        auto *screen = visibleIn<PosV2MediumScreenView>(currentPage(), {});
                        const QList<NetworkImage *> pictures =
                            screen ? screen->productGrid()->findChildren<NetworkImage *>()
                                   : QList<NetworkImage *>();
                        return !pictures.isEmpty() &&
                               std::all_of(pictures.cbegin(), pictures.cend(),
                                           [](const NetworkImage *p) {
                                               return p->state() == NetworkImage::State::loaded;
                                           });
                    }(),
                    qPrintable(trail()), stepWaitMs);
                QTest::qWait(100);
                screenshot(u"e2e_pos_pictures_"_s + suffix);
                QVERIFY(navigator()->pop());
            } else {
                shootNarrowPos(suffix);
                if (QTest::currentTestFailed())
                    return;
            }
            QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
        }
    }
}

QJsonObject TestE2eSignIn::cashSaleToRahul(qsizetype from)
{
    SearchPickerBase *picker = nullptr;
    if (!QTest::qWaitFor(
            [&] { return found(picker, visibleAnywhere<SearchPickerBase>(u"paymentCustomer"_s)); },
            stepWaitMs) ||
        !pickByClick(picker, u"Rahul"_s, u"Rahul Nair"_s))
        return {};
    QWidget *cash = nullptr;
    if (!QTest::qWaitFor([&] { return found(cash, visibleAnywhere<QWidget>(u"cashSale"_s)); },
                         stepWaitMs))
        return {};
    heldClick(cash);
    if (!QTest::qWaitFor([&] { return postedSales(m_server.requests(), from).size() == 1; },
                         stepWaitMs))
        return {};
    return postedSales(m_server.requests(), from).first();
}

// A cashier whose device is set to POS layout 2, then 3, opens the POS from the top bar's "POS"
// and sells tea at the counter's width and again in a narrow window, picking it on that layout's
// own pages; each sale reaches the server with the tea's line. Layout 3's narrow bill page also
// takes a scanned code: a QR code of a demo SKU shown to the camera adds its product.
void TestE2eSignIn::posLayoutsTwoAndThree()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    const QString tea = u"Malabar Tea Dust 500 g"_s;
    const SettingsModel kept = session()->settings();
    QPointer<InjectedFrameSource> camera;
    scanner::setFrameSourceFactory([&camera](QObject *parent) {
        camera = new InjectedFrameSource(parent);
        return camera.data();
    });
    const auto restore = qScopeGuard([&] {
        session()->settings = kept;
        scanner::setFrameSourceFactory({});
        m_window->resize(1366, 768);
    });
    // The chooser of a stock line and the search's options are windows of their own; the POS
    // window is made the active one again after them, as a click on it would on a desktop.
    const auto activate = [this] {
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        return QTest::qWaitForWindowActive(m_window.get());
    };
    const auto teaLine = [&](const QJsonObject &sale) {
        const QJsonArray lines = sale[u"itemLines"_s].toArray();
        return lines.size() == 1 &&
               lines.at(0)[u"product"_s].toObject()[u"name"_s].toString() == tea;
    };
    for (const qint64 layout : {2, 3}) {
        SettingsModel settings = kept;
        SettingsModel::PosSettings pos =
            settings.posSettings.value_or(SettingsModel::PosSettings{});
        pos.posLayout = layout;
        settings.posSettings = pos;
        session()->settings = settings;

        m_window->resize(1366, 768);
        QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
        AppBarButton *posButton = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (AppBarButton *b : m_window->findChildren<AppBarButton *>())
                    if (b->isVisible() && b->shownTitle() == u"POS"_s)
                        posButton = b;
                return posButton != nullptr;
            }(),
            stepWaitMs);
        heldClick(posButton);
        const QString large = u"posLayout%1LargeScreen"_s.arg(layout);
        const auto wide = [&] { return visibleIn<PosLargeScreenFrame>(currentPage(), large); };
        QTRY_VERIFY2_WITH_TIMEOUT(wide() && !visibleIn<QWidget>(wide(), u"busyOverlay"_s),
                                  qPrintable(trail()), stepWaitMs);
        QVERIFY(activate());
        QVERIFY2(pickByClick(wide()->productSearch(), u"tea"_s, tea), qPrintable(trail()));
        QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
        QVERIFY(activate());
        PosBillColumn *bill = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(bill, visibleIn<PosBillColumn>(wide(), {})) &&
                                     bill->cartList()->tileAt(0),
                                 stepWaitMs);
        screenshot(u"e2e_pos_l%1_1366x768.png"_s.arg(layout));
        const auto savedSales = [this] {
            return messages().count(u"Sale has been saved successfully"_s);
        };
        qsizetype saved = savedSales();
        qsizetype before = m_server.requests().size();
        heldClick(bill->totalsBar()->proceedButton());
        QJsonObject sale = cashSaleToRahul(before);
        QVERIFY2(teaLine(sale), qPrintable(trail()));
        QTRY_COMPARE_WITH_TIMEOUT(savedSales(), saved + 1, stepWaitMs);
        saved = savedSales();

        m_window->resize(700, 900);
        if (layout == 2) {
            const auto page = [this] {
                return visibleIn<PosLayout2SmallScreenView>(currentPage(), {});
            };
            QTRY_VERIFY_WITH_TIMEOUT(page() && page()->cartList()->count() == 0, stepWaitMs);
            heldClick(page()->searchBox());
            Posv2SearchProductViewL2 *panel = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<Posv2SearchProductViewL2>({})),
                                     stepWaitMs);
            heldClick(panel->searchEdit());
            QTest::keyClicks(panel->searchEdit(), u"tea"_s);
            ProductRow *row = nullptr;
            const auto teaRow = [&] {
                row = nullptr;
                for (QWidget *tile : panel->products()->rows()->builtTiles())
                    if (auto *candidate = qobject_cast<ProductRow *>(tile);
                        candidate && candidate->nameText() == tea)
                        row = candidate;
                return row != nullptr;
            };
            QTRY_VERIFY_WITH_TIMEOUT(teaRow() && row->action()->addButton(), stepWaitMs);
            heldClick(row->action()->addButton());
            QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
            QVERIFY(activate());
            QVERIFY(activate());
            QTRY_VERIFY_WITH_TIMEOUT(teaRow() && row->action()->isStepper(), stepWaitMs);
            heldClick(row->action()->plusButton());
            QTRY_COMPARE_WITH_TIMEOUT(panel->summaryBar()->quantity()->text(), u"2.00 Qty"_s,
                                      stepWaitMs);
            screenshot(u"e2e_pos_l2_panel_700x900.png"_s);
            heldClick(panel->summaryBar());
            QTRY_VERIFY_WITH_TIMEOUT(page() && page()->cartList()->tileAt(0), stepWaitMs);
            screenshot(u"e2e_pos_l2_700x900.png"_s);
            before = m_server.requests().size();
            heldClick(page()->totalsBar()->proceedButton());
        } else {
            const auto page = [this] {
                return visibleIn<PosLayout3SmallScreenView>(currentPage(), {});
            };
            QTRY_VERIFY_WITH_TIMEOUT(page() && page()->scanTile()->isVisible(), stepWaitMs);
            heldClick(page()->stockTile());
            Posv2ProductCategoryViewL3 *browser = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                found(browser, visibleAnywhere<Posv2ProductCategoryViewL3>({})), stepWaitMs);
            heldClick(browser->searchBar());
            Posv2SearchProductViewL3 *search = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(found(search, visibleAnywhere<Posv2SearchProductViewL3>({})),
                                     stepWaitMs);
            heldClick(search->searchEdit());
            QTest::keyClicks(search->searchEdit(), u"tea"_s);
            ProductRow *row = nullptr;
            const auto teaRow = [&] {
                row = nullptr;
                for (QWidget *tile : search->products()->rows()->builtTiles())
                    if (auto *candidate = qobject_cast<ProductRow *>(tile);
                        candidate && candidate->nameText() == tea)
                        row = candidate;
                return row != nullptr;
            };
            QTRY_VERIFY_WITH_TIMEOUT(teaRow() && row->action()->addButton(), stepWaitMs);
            heldClick(row->action()->addButton());
            QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
            QVERIFY(activate());
            QVERIFY(activate());
            QTRY_VERIFY_WITH_TIMEOUT(search->summaryBar()->isVisible(), stepWaitMs);
            screenshot(u"e2e_pos_l3_search_700x900.png"_s);
            heldClick(search->summaryBar());
            QTRY_VERIFY_WITH_TIMEOUT(
                found(browser, visibleAnywhere<Posv2ProductCategoryViewL3>({})), stepWaitMs);
            heldClick(browser->continueButton());
            QTRY_VERIFY_WITH_TIMEOUT(page() && page()->cartList()->tileAt(0), stepWaitMs);

            // The camera: a QR code of a demo product's SKU adds that product as a second line.
            heldClick(page()->addMoreButton());
            TapArea *scan = nullptr;
            // The sheet is a layer of the window.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    scan = visibleIn<TapArea>(visibleAnywhere<BottomSheetMobile>(), u"scanToAdd"_s);
                    return scan != nullptr;
                }(),
                stepWaitMs);
            heldClick(scan);
            QTRY_VERIFY_WITH_TIMEOUT(camera && camera->startedOnce, stepWaitMs);
            camera->inject(code_pictures::frameWith({code_pictures::qr("TILL-07", 6)}));
            QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Item has been added"_s),
                                      qPrintable(trail()), stepWaitMs);
            ScanView *scanView = visibleAnywhere<ScanView>({});
            QVERIFY(scanView);
            QTRY_COMPARE_WITH_TIMEOUT(scanView->totalText()->text().left(9), u"Total(2):"_s,
                                      stepWaitMs);
            screenshot(u"e2e_pos_l3_scan_700x900.png"_s);
            QVERIFY(activate());
            heldClick(scanView->continueButton());
            // The sheet it was opened from shows again; a tap beside it closes it.
            QTRY_VERIFY_WITH_TIMEOUT(visibleAnywhere<BottomSheetMobile>() != nullptr, stepWaitMs);
            while (BottomSheetMobile *sheet = visibleAnywhere<BottomSheetMobile>())
                sheet->close();
            QTRY_VERIFY_WITH_TIMEOUT(page() && page()->cartList()->tileAt(1), stepWaitMs);
            QVERIFY(activate());
            screenshot(u"e2e_pos_l3_700x900.png"_s);
            before = m_server.requests().size();
            heldClick(page()->collectPaymentButton());
        }
        sale = cashSaleToRahul(before);
        const QJsonArray lines = sale[u"itemLines"_s].toArray();
        QVERIFY2(!lines.isEmpty(), qPrintable(trail()));
        QCOMPARE(lines.at(0)[u"product"_s].toObject()[u"name"_s].toString(), tea);
        if (layout == 2)
            QCOMPARE(lines.at(0)[u"quantity"_s].toDouble(), 2.0);
        else
            QCOMPARE(lines.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(savedSales(), saved + 1, stepWaitMs);
        m_window->resize(1366, 768);
        QVERIFY(navigator()->requestBack());
        QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
    }
}

// The narrow POS: the search page with "Beverages" chosen and a tea added, then the bill with
// that line; the cashier leaves through the question about the unsaved bill. The narrow pages
// list products without pictures, so the shots show each theme's look of the rows and the bill.
void TestE2eSignIn::shootNarrowPos(const QString &suffix)
{
    const QString tea = u"Malabar Tea Dust 500 g"_s;
    const auto narrow = [this] { return visibleIn<PosV2MobileView>(currentPage(), {}); };
    QTRY_VERIFY2_WITH_TIMEOUT(narrow() && !visibleIn<QWidget>(narrow(), u"busyOverlay"_s),
                              qPrintable(trail()), stepWaitMs);
    heldClick(narrow()->searchBox());
    Posv2SearchProductView *search = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(search, visibleAnywhere<Posv2SearchProductView>({})),
                              qPrintable(trail()), stepWaitMs);

    QComboBox *categories = search->categoryList()->comboBox();
    const int beverages = categories->findText(u"Beverages"_s);
    QVERIFY(beverages >= 0);
    heldClick(categories);
    QAbstractItemView *offered = categories->view();
    const QModelIndex entry = offered->model()->index(beverages, 0);
    // The list is ready for a click once its window is on screen and the entry lies inside its
    // viewport where the list has laid it out; under load that comes a while after the list
    // says it is visible.
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            const QWindow *popup = offered->window()->windowHandle();
            if (!offered->isVisible() || !popup || !popup->isExposed())
                return false;
            offered->scrollTo(entry);
            return offered->viewport()->rect().contains(offered->visualRect(entry));
        }(),
        qPrintable(trail()), stepWaitMs);
    // The open list takes no click for a double-click's time after it opens (so the release of
    // the press that opened it chooses nothing); a cashier's next click comes later than that.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    heldClick(offered->viewport(), offered->visualRect(entry).center());
    QTRY_COMPARE_WITH_TIMEOUT(categories->currentText(), u"Beverages"_s, stepWaitMs);
    QAbstractButton *add = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(add, visibleIn<QAbstractButton>(searchRowNamed(search, tea), u"rowAdd"_s)),
        qPrintable(trail()), stepWaitMs);
    heldClick(add);
    QVERIFY2(takeOfferedVariation(), qPrintable(messages().join(u"; "_s)));
    QTRY_VERIFY_WITH_TIMEOUT(visibleIn<QAbstractButton>(searchRowNamed(search, tea), u"rowPlus"_s),
                             stepWaitMs);
    QTest::qWait(100);
    screenshot(u"e2e_pos_search_"_s + suffix);

    heldClick(search->summaryBar());
    QTRY_VERIFY_WITH_TIMEOUT(!visibleAnywhere<Posv2SearchProductView>({}), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(narrow() && narrow()->cartList()->tileAt(0), stepWaitMs);
    QTest::qWait(100);
    screenshot(u"e2e_pos_pictures_"_s + suffix);

    QVERIFY(navigator()->requestBack());
    QAbstractButton *yes = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            CustomDialogue *question = CustomDialogue::topmost();
            const QList<QAbstractButton *> buttons =
                question ? question->findChildren<QAbstractButton *>() : QList<QAbstractButton *>();
            for (QAbstractButton *button : buttons)
                if (button->isVisible() && button->text() == u"Yes"_s)
                    yes = button;
            return yes != nullptr;
        }(),
        stepWaitMs);
    heldClick(yes);
}

// A playground is a test business under the real one. Switching the financial year inside it
// signs in again in the playground, in the chosen year; the saved login keeps pointing at the
// real business throughout, and switching back leaves the playground.
void TestE2eSignIn::yearSwitchInsidePlaygroundStaysThere()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    const auto savedBusinessId = [this] {
        const QJsonArray saved =
            QJsonDocument::fromJson(store()->entries().value(AuthStorage::authDataKey).toUtf8())
                .array();
        return saved.size() == 1 ? saved.first().toObject().value(u"businessId"_s).toString()
                                 : QString();
    };

    // The playground, registered as the playground dialog does.
    const api::Result<QList<CurrencyModel>> currencies =
        QCoro::waitFor(AdminServices::getAllCurrencies());
    QVERIFY(currencies && !currencies->isEmpty() && currencies->first().id);
    const auto text = [](const QJsonObject &o) {
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    };
    const QJsonObject body{
        {u"businessData"_s,
         text({{u"name"_s, u"Trial Shop"_s}, {u"currency"_s, *currencies->first().id}})},
        {u"locationData"_s, text({{u"name"_s, u"Trial Counter"_s}})},
        {u"userData"_s, text({})},
        {u"playgroundData"_s, text({{u"isForPlayground"_s, true}, {u"name"_s, u"Trial"_s}})}};
    const api::Result<boost::json::object> registered = QCoro::waitFor(
        BuisinessServices::registerBusiness(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    QVERIFY2(registered, qPrintable(trail()));
    // Found by its name, as the playground dialog finds it to switch to it.
    const QList<QPair<QString, QString>> byName{{u"name"_s, u"Trial"_s}};
    const api::Result<boost::json::object> found =
        QCoro::waitFor(SettingsServices::getPlaygroudData(byName));
    QVERIFY2(found && found->contains("businessDoc") && found->at("businessDoc").is_object(),
             qPrintable(trail()));
    const BusinessModel playground = BusinessModel::fromJson(found->at("businessDoc").as_object());
    QVERIFY(playground.id && playground.playground && playground.playground->isForPlayground);
    const QString playgroundId = *playground.id;

    // Into the playground: the next sign-in names it; the saved login does not change.
    QCOMPARE(signInAfterSwitch([&] {
                 QCoro::waitFor(BusinessSwitchHelper::switchToBusinessHandler(playground));
             }),
             u"businessId="_s + playgroundId + u"&financialYear=null"_s);
    QCOMPARE(session()->playgroundBusinessId(), playgroundId);
    QCOMPARE(session()->business().id, std::optional(playgroundId));
    QCOMPARE(savedBusinessId(), demoBusinessId);

    // The year switch inside it: the other of its two years.
    const api::Result<QList<FinancialYearModel>> years =
        QCoro::waitFor(FinancialYearServices::getFinantialYears());
    QVERIFY(years);
    QCOMPARE(years->size(), 2);
    const FinancialYearModel other =
        years->at(0).id == session()->financialYear().id ? years->at(1) : years->at(0);
    QVERIFY(other.id && other.id != session()->financialYear().id);
    QCOMPARE(signInAfterSwitch([&] {
                 QCoro::waitFor(FinancialYearHelper::switchFYConfirmHandler(other, false));
             }),
             u"businessId="_s + playgroundId + u"&financialYear="_s + *other.id);
    QCOMPARE(session()->playgroundBusinessId(), playgroundId);
    QCOMPARE(session()->business().id, std::optional(playgroundId));
    QCOMPARE(session()->financialYear().id, other.id);
    QCOMPARE(savedBusinessId(), demoBusinessId);

    // Back to the real business.
    BusinessModel real;
    real.id = demoBusinessId;
    QCOMPARE(signInAfterSwitch(
                 [&] { QCoro::waitFor(BusinessSwitchHelper::switchToBusinessHandler(real)); }),
             u"businessId="_s + demoBusinessId + u"&financialYear=null"_s);
    QCOMPARE(session()->playgroundBusinessId(), QString());
    QCOMPARE(session()->business().name, std::optional(demoBusinessName));
    QCOMPARE(savedBusinessId(), demoBusinessId);
}

void TestE2eSignIn::blockedDeviceIsRefusedAtNextStart()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");

    // The administrator blocks this computer on the devices screen.
    const api::Result<QList<UserDeviceModel>> devices =
        QCoro::waitFor(SubscriptionServices::getUserDevices());
    QVERIFY(devices);
    QCOMPARE(devices->size(), 1);
    QVERIFY(devices->first().id.has_value());
    QVERIFY(QCoro::waitFor(SubscriptionServices::blockUserDevices(*devices->first().id)));

    const QMap<QString, QString> kept = endProgram();
    QTRY_VERIFY_WITH_TIMEOUT(m_server.sockets().isEmpty(), stepWaitMs);
    m_server.clearRequests();
    m_toasts->clear();
    auto nextStore = std::make_unique<MemorySecureStore>();
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        nextStore->setEntry(it.key(), it.value());
    startProgram(std::move(nextStore));
    if (QTest::currentTestFailed())
        return;

    // The sign-in check is refused with the device's record: the device page replaces the
    // application, and the session is not signed in.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return currentPage() &&
                            currentPage()->objectName() == u"deviceUnauthorisedView"_s;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(navigator()->routes().size(), 1);
    const auto checks = requestsTo(m_server.requests(), u"POST"_s, u"app/verifyLogin"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().status, 200);
    const QStringList messages = m_toasts->texts();
    QVERIFY2(messages.contains(u"This device is blocked"_s), qPrintable(messages.join(u" | "_s)));
    QVERIFY(session()->token().isEmpty());
    QVERIFY(m_server.sockets().isEmpty());
}

// A new user signs up with a number the server does not know: the code verification answers a
// business without an id, and the sign-in check sends the user to the business registration.
void TestE2eSignIn::signUpReachesBusinessRegistration()
{
    endProgram();
    QTRY_VERIFY_WITH_TIMEOUT(m_server.sockets().isEmpty(), stepWaitMs);
    m_server.clearRequests();
    m_toasts->clear();
    startProgram(std::make_unique<MemorySecureStore>());
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    const QString newPhone = u"9000000042"_s;
    QString why;
    const bool throughPages = signInThroughPages(why, newPhone, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(throughPages, qPrintable(why + u"; "_s + trail()));
    QVERIFY2(reachesRoute(u"/business-registration"_s), qPrintable(trail()));
    QCOMPARE(navigator()->routes(), QStringList{u"/business-registration"_s});

    const QList<DemoServerProcess::Request> requests = m_server.requests();
    const auto codeRequests = requestsTo(requests, u"GET"_s, u"auth/otp/get/91"_s + newPhone);
    QCOMPARE(codeRequests.size(), 1);
    QCOMPARE(codeRequests.first().query, u"isSignUp=true"_s);
    const auto checks = requestsTo(requests, u"POST"_s, u"app/verifyLogin"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.first().status, 200);
    QVERIFY(!messages().contains(u"Login Failed, Please try again"_s));

    const QJsonArray saved =
        QJsonDocument::fromJson(store()->entries().value(AuthStorage::authDataKey).toUtf8())
            .array();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().toObject().value(u"businessId"_s).toString(), QString());
    QCOMPARE(session()->user().isProfileCompleted, std::optional(false));
}

// The new number fills in both steps as a user does, picks a currency from the drop-down (whose
// choices arrive from the server after the page opened), submits, and is signed in to the
// business it registered.
void TestE2eSignIn::newBusinessIsRegistered()
{
    if (navigator()->currentRoute() != u"/business-registration"_s)
        QSKIP("the sign-up did not reach the registration");
    m_window->resize(1366, 768);
    auto *controller = Container::find<BusinessRegistrationController>();
    QVERIFY(controller);
    const auto formOf = [this](const QString &name) {
        auto *box = visibleIn<QWidget>(currentPage(), name);
        return box ? box->findChild<FormView *>() : nullptr;
    };
    const auto typeInto = [](FormView *form, FieldBase *field, const QString &text) {
        auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field));
        QVERIFY(edit);
        typeOverField(edit, text);
    };

    FormView *personal = formOf(u"personalForm"_s);
    QVERIFY(personal);
    typeInto(personal, &controller->nameController, u"Meera Das"_s);
    heldClick(visibleIn<QAbstractButton>(currentPage(), u"nextButton"_s));
    FormView *business = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(business, formOf(u"businessForm"_s)), qPrintable(trail()),
                              stepWaitMs);
    typeInto(business, &controller->businessNameController, u"Das Stores"_s);

    // The currency drop-down offers the server's currencies; the user picks the rupee.
    auto *currency = qobject_cast<QComboBox *>(business->inputOf(&controller->currencyController));
    QVERIFY(currency);
    QTRY_VERIFY2_WITH_TIMEOUT(currency->count() > 0, qPrintable(trail()), stepWaitMs);
    const int rupee = currency->findText(u"Indian Rupee"_s, Qt::MatchContains);
    QVERIFY2(rupee >= 0, qPrintable(u"choices offered: "_s + QString::number(currency->count())));
    heldClick(currency);
    QAbstractItemView *list = currency->view();
    QTRY_VERIFY(list->isVisible());
    // The row is chosen with the keys: a click on the open list is dropped when it comes too
    // soon after the press that opened it, which a loaded machine cannot promise.
    list->setCurrentIndex(currency->model()->index(rupee, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(currency->currentIndex(), rupee);
    typeInto(business, &controller->countryController, u"India"_s);
    screenshot(u"e2e_business_registration_1366x768.png"_s);

    m_server.clearRequests();
    heldClick(visibleIn<QAbstractButton>(currentPage(), u"nextButton"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(
        !requestsTo(m_server.requests(), u"POST"_s, u"app/register"_s).isEmpty(),
        qPrintable(trail()), stepWaitMs);
    const auto registered = requestsTo(m_server.requests(), u"POST"_s, u"app/register"_s);
    QCOMPARE(registered.first().status, 200);
    QVERIFY(messages().contains(u"Your Registration Has Been Approved"_s));
    // The switch to the new business ends this session and signs in to it.
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(session()->business().name, std::optional(u"Das Stores"_s),
                              stepWaitMs);
}

// The inventory as a user drives it from the side menu: the list loads once, narrows by the
// filter panel, sorts by a title and pages; two products are moved to another category and brand
// and show there after the reload; one is deleted; the categories open from the menu and take an
// import of the demo's sample file; Esc goes back.
// The side menu's entry of the Inventory group with that title, the group opened when it is
// closed; null when it does not come.
static SideMenuSubItem *inventoryEntry(QWidget *page, const QString &title)
{
    SideMenu *menu = visibleIn<SideMenu>(page, {});
    SideMenuItem *inventory = menu ? menu->item(u"Inventory"_s) : nullptr;
    if (!inventory)
        return nullptr;
    const auto entry = [inventory, &title]() -> SideMenuSubItem * {
        for (SideMenuSubItem *sub : inventory->subItems()) {
            if (sub->entry().title == title && sub->isVisible())
                return sub;
        }
        return nullptr;
    };
    // The header opens a closed group and closes an open one whose entries are still coming.
    SideMenuSubItem *shown = nullptr;
    for (int tries = 0; tries < 3 && !found(shown, entry()); ++tries) {
        heldClick(inventory->header());
        (void)QTest::qWaitFor([&] { return found(shown, entry()); }, stepWaitMs / 3);
    }
    return shown;
}

void TestE2eSignIn::inventoryListBatchMoveAndCategories()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    const auto productRequests = [this] {
        return requestsTo(m_server.requests(), u"GET"_s, u"product/search/v2"_s);
    };
    const qsizetype before = productRequests().size();

    SideMenuSubItem *allProducts = inventoryEntry(currentPage(), u"All Products"_s);
    QVERIFY(allProducts);
    heldClick(allProducts);

    InventryLargescreenView *list = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<InventryLargescreenView>(currentPage(), {});
                     return list && list->table()->model()->rowCount() == 25;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    // The menu's reload and the screen's own are one request.
    QTest::qWait(InventryController::reloadPause + 300);
    QCOMPARE(productRequests().size(), before + 1);
    QCOMPARE(productRequests().last().query, u"pageNo=0&limit=25"_s);
    screenshot(u"e2e_inventory_list_1366x768.png"_s);
    auto *c = list->controller<InventryController>();
    RecordGrid<ProductModel> *grid = list->table();
    const auto lastQueryHas = [&](const QString &piece) {
        return QTest::qWaitFor(
            [&] {
                return !productRequests().isEmpty() &&
                       QUrl::fromPercentEncoding(productRequests().last().query.toUtf8())
                           .contains(piece) &&
                       !c->products.isLoading();
            },
            stepWaitMs);
    };

    // The filter panel narrows the list to the inventory demo's own products.
    QVERIFY(clickAction(list, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    auto *searchBox =
        qobject_cast<QLineEdit *>(panel->findChild<FormView *>()->inputOf(&c->searchController));
    QVERIFY(searchBox);
    typeOverField(searchBox, u"B30"_s);
    heldClick(panel->filterButton());
    QVERIFY2(lastQueryHas(u"search=B30"_s), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(grid->model()->rowCount(), 12, stepWaitMs);

    // A title sorts; the pager moves on.
    QHeaderView *titles = grid->view()->horizontalHeader();
    const int item = grid->model()->columnOf(u"name"_s);
    heldClick(titles->viewport(),
              QPoint(titles->sectionViewportPosition(item) + 20, DataGrid::titleHeight / 2));
    QVERIFY2(lastQueryHas(u"sort=name:ascending"_s), qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(grid->recordAt(0)->name, std::optional(u"Billing Paper Roll"_s),
                              stepWaitMs);

    // Two products ticked and moved to Bakery, branded Sparkle Home.
    heldClick(list->bulkSelect());
    const auto rowOf = [grid](const QString &sku) {
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->recordAt(row)->sku == sku)
                return row;
        }
        return -1;
    };
    QStringList moved;
    for (const QString &sku : {u"B3001"_s, u"B3012"_s}) {
        const int row = rowOf(sku);
        QVERIFY(row >= 0);
        QTableView *frozen = grid->view()->frozenView();
        const QRect cell =
            frozen->visualRect(grid->model()->index(row, grid->model()->columnOf(u"sku"_s)));
        heldClick(frozen->viewport(), QPoint(cell.left() + 14, cell.center().y()));
        moved << *grid->recordAt(row)->id;
    }
    QCOMPARE(c->ids(), moved);
    heldClick(list->batchUpdateButton());
    SideDialogueWrapper *batch = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(batch, visibleAnywhere<SideDialogueWrapper>(u"batchUpdatePanel"_s)), stepWaitMs);
    heldClick(visibleIn<QWidget>(batch, u"batchCategories"_s));
    MultiSelect *chooser = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(chooser, visibleAnywhere<MultiSelect>(u"categoryChooser"_s)),
                             stepWaitMs);
    QCheckBox *bakery = nullptr;
    for (QCheckBox *box : chooser->findChildren<QCheckBox *>()) {
        if (box->text() == u"Bakery")
            bakery = box;
    }
    QVERIFY(bakery);
    chooser->scrollArea()->ensureWidgetVisible(bakery);
    heldClick(bakery, QPoint(8, bakery->height() / 2));
    heldClick(chooser->submitButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->selectedBulkCategory().key, u"Bakery"_s, stepWaitMs);
    auto *brands =
        qobject_cast<QComboBox *>(batch->findChild<FormView *>()->inputOf(&c->brandField));
    QVERIFY(brands);
    QTRY_VERIFY_WITH_TIMEOUT(brands->findText(u"Sparkle Home"_s) >= 0, stepWaitMs);
    const int sparkle = brands->findText(u"Sparkle Home"_s);
    heldClick(brands);
    QAbstractItemView *offered = brands->view();
    QTRY_VERIFY_WITH_TIMEOUT(offered->isVisible(), stepWaitMs);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex entry = offered->model()->index(sparkle, 0);
    offered->scrollTo(entry);
    heldClick(offered->viewport(), offered->visualRect(entry).center());
    QTRY_COMPARE_WITH_TIMEOUT(c->selectedBrand(), u"6650a1000000000000000804"_s, stepWaitMs);
    screenshot(u"e2e_inventory_batch_update_1366x768.png"_s);
    heldClick(batch->saveButton());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !requestsTo(m_server.requests(), u"PATCH"_s,
                                        u"inventory/products/batch-update"_s)
                                 .isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const auto update =
        requestsTo(m_server.requests(), u"PATCH"_s, u"inventory/products/batch-update"_s).last();
    QCOMPARE(update.status, 200);
    QCOMPARE(update.body.toObject().value(u"ids"_s).toArray().size(), 2);
    QVERIFY(messages().contains(u"Updated Successfully"_s));
    const auto movedShows = [&] {
        int shown = 0;
        for (const ProductModel &p : grid->records()) {
            if (moved.contains(p.id.value_or(QString())) && p.category &&
                p.category->name == u"Bakery"_s && p.brand && p.brand->name == u"Sparkle Home"_s)
                ++shown;
        }
        return shown == 2;
    };
    QVERIFY2(QTest::qWaitFor(movedShows, stepWaitMs), qPrintable(trail()));

    // One product deleted from its row.
    const int paper = rowOf(u"B3009"_s);
    QVERIFY(paper >= 0);
    const QString paperId = *grid->recordAt(paper)->id;
    const QModelIndex actions = grid->model()->index(paper, grid->model()->columnOf(u"action"_s));
    QVERIFY(QTest::qWaitFor(
        [&] {
            grid->view()->scrollTo(actions);
            const QRect cell = grid->view()->visualRect(actions);
            if (!grid->view()->viewport()->rect().contains(cell.center()))
                return false;
            heldClick(grid->view()->viewport(), QPoint(cell.center().x() + 38, cell.center().y()));
            return QTest::qWaitFor(
                [] { return visibleAnywhere<QWidget>(u"confirmationPopup"_s) != nullptr; }, 500);
        },
        stepWaitMs));
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b :
         visibleAnywhere<QWidget>(u"confirmationPopup"_s)->findChildren<QAbstractButton *>()) {
        if (b->text() == u"Yes")
            yes = b;
    }
    QVERIFY(yes);
    heldClick(yes);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !requestsTo(m_server.requests(), u"DELETE"_s, u"product/"_s + paperId)
                                 .isEmpty() &&
                            rowOf(u"B3009"_s) < 0;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QVERIFY(messages().contains(u"Product Has Been Deleted Successfully"_s));

    // The categories from the menu; an import of the sample file adds its rows.
    SideMenuSubItem *category = inventoryEntry(currentPage(), u"Category"_s);
    QVERIFY(category);
    heldClick(category);
    CategoryLargeScreenView *categories = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(categories, visibleIn<CategoryLargeScreenView>(currentPage(), {})), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(categories->table()->state().pageCount(), 3, stepWaitMs);
    const auto categoriesBefore = categories->table()->state().totalRows();
    const QString sample =
        qEnvironmentVariable("ORVANE_SOURCE_DIR") + u"/tools/demo-server/samples/categories.csv"_s;
    // The file dialog is the system's: the user's choice stands in for it.
    c->pickImportFile = [sample]() -> QCoro::Task<std::optional<QString>> {
        std::optional<QString> chosen = sample;
        co_return chosen;
    };
    QVERIFY(clickAction(categories, u"Import"_s));
    QTRY_VERIFY_WITH_TIMEOUT(visibleAnywhere<QWidget>(u"confirmationPopup"_s), stepWaitMs);
    for (QAbstractButton *b :
         visibleAnywhere<QWidget>(u"confirmationPopup"_s)->findChildren<QAbstractButton *>()) {
        if (b->text() == u"Yes")
            yes = b;
    }
    heldClick(yes);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !requestsTo(m_server.requests(), u"POST"_s, u"category/import"_s)
                                 .isEmpty() &&
                            std::any_of(
                                c->categories.get().cbegin(), c->categories.get().cend(),
                                [](const CategoryModel &k) { return k.name == u"Fresh Fish"_s; });
                 },
                 stepWaitMs),
             qPrintable(trail()));
    // The sample file holds four categories.
    QTRY_COMPARE_WITH_TIMEOUT(categories->table()->state().totalRows(), categoriesBefore + 4,
                              stepWaitMs);
    screenshot(u"e2e_categories_1366x768.png"_s);
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keyClick(keys, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<CategoryLargeScreenView>(currentPage(), {}), stepWaitMs);
}

// The opening stock cards of the entry dialog, in order (the cards are rebuilt when a line is
// added or placed).
static QList<QWidget *> openingCards()
{
    QList<QWidget *> cards;
    auto *entry = visibleAnywhere<OpeningStockEntryView>({});
    if (!entry)
        return cards;
    for (CustomText *title : entry->findChildren<CustomText *>(u"cardTitle"_s))
        if (!title->property("gone").toBool() && title->isVisible())
            cards << title->parentWidget();
    return cards;
}

// One new opening stock line: placed at the location, then its stock typed in.
static bool fillOpeningLine(int position, const QString &location, const QString &stock)
{
    QList<QWidget *> cards = openingCards();
    if (cards.size() <= position)
        return false;
    // The field kinds are told apart by their C++ type: they share one meta-object.
    ChoiceField *place = nullptr;
    for (QObject *child : cards.at(position)->children())
        if (auto *choice = dynamic_cast<ChoiceField *>(child))
            place = choice;
    FormView *where = place ? cards.at(position)->findChildren<FormView *>().value(1) : nullptr;
    if (!where || !chooseIn(qobject_cast<QComboBox *>(where->inputOf(place)), location))
        return false;
    if (!QTest::qWaitFor(
            [&] {
                cards = openingCards();
                return cards.size() > position && cards.at(position)
                                                      ->findChild<CustomText *>(u"cardTitle"_s)
                                                      ->text()
                                                      .endsWith(location);
            },
            stepWaitMs))
        return false;
    for (QObject *child : cards.at(position)->children()) {
        auto *field = dynamic_cast<TextField *>(child);
        if (!field || field->label() != u"In Stock")
            continue;
        auto *form = cards.at(position)->findChildren<FormView *>().value(0);
        auto *typed = form ? qobject_cast<QLineEdit *>(form->inputOf(field)) : nullptr;
        if (!typed)
            return false;
        typeOverField(typed, stock);
        return true;
    }
    return false;
}

// The product form from the inventory list: a category added from the form and taken, opening
// stock at both locations, the product found in the list and edited from its row; a brand and a
// variation master from the side menu. Each is what the next list shows.
void TestE2eSignIn::productFormAndMasters()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    QVERIFY(clickMenu(u"Inventory"_s, u"All Products"_s));
    InventryLargescreenView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(list, visibleIn<InventryLargescreenView>(currentPage(), {})),
                             stepWaitMs);
    auto *inventory = list->controller<InventryController>();
    QTRY_VERIFY_WITH_TIMEOUT(!inventory->products.isLoading(), stepWaitMs);
    // The last step's panels took the activation with them.
    QApplication::setActiveWindow(m_window.get());

    const auto skuRequests = [this] {
        return requestsTo(m_server.requests(), u"GET"_s, u"product/sku"_s);
    };
    const qsizetype skusBefore = skuRequests().size();
    QVERIFY(clickAction(list, u"New Product"_s));
    AddProductView *form = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<AddProductView>(currentPage(), {})), stepWaitMs);
    auto *c = form->controller<AddProductController>();
    QVERIFY(c);
    QVERIFY2(QTest::qWaitFor([&] { return skuRequests().size() > skusBefore && !c->isLoading(); },
                             stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(skuRequests().last().query, u"id="_s + kozhikodeLocation);
    const QString sku = c->skuInput();
    QVERIFY(!sku.isEmpty());
    FormView *information = form->informationView();
    const auto line = [](FormView *view, const FieldBase *field) {
        return qobject_cast<QLineEdit *>(view->inputOf(field));
    };
    typeOverField(line(information, &c->nameInput), u"Coconut Oil 1 L"_s);
    typeOverField(line(information, &c->purchasePriceInput), u"100"_s);
    typeOverField(line(information, &c->mrpInput), u"150"_s);
    typeOverField(line(information, &c->salePriceInput), u"140"_s);
    QVERIFY(pickByClick(qobject_cast<SearchPickerBase *>(information->editorOf(&c->unit)), u"Lit"_s,
                        u"Litre"_s));
    QTRY_VERIFY_WITH_TIMEOUT(c->product().unit && c->product().unit->name == u"Litre"_s,
                             stepWaitMs);

    // The shop has no category for oils yet: one is added from the form and taken.
    QVERIFY(clickAction(form, u"Add Category"_s));
    AddCategoryView *categoryForm = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(categoryForm, visibleIn<AddCategoryView>(currentPage(), {})),
                             stepWaitMs);
    auto *cc = categoryForm->controller<AddCategoryController>();
    QTRY_VERIFY_WITH_TIMEOUT(!cc->isLoading(), stepWaitMs);
    typeOverField(line(categoryForm->formView(), &cc->nameField), u"Edible Oils"_s);
    heldClick(categoryForm->saveButton());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !requestsTo(m_server.requests(), u"POST"_s, u"category"_s).isEmpty() &&
                            visibleIn<AddProductView>(currentPage(), {}) == form;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(requestsTo(m_server.requests(), u"POST"_s, u"category"_s).last().status, 201);
    QVERIFY(messages().contains(u"Category Updated successfully"_s));
    // The form's pickers offer the category once the shop's list has it again.
    const CategoryListSource *shopCategories = provided::find<CategoryListSource>();
    QVERIFY(shopCategories);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto &all = shopCategories->categoryList().get();
                     return std::any_of(all.cbegin(), all.cend(), [](const CategoryModel &k) {
                         return k.name == u"Edible Oils"_s;
                     });
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QVERIFY(pickByClick(qobject_cast<SearchPickerBase *>(information->editorOf(&c->category)),
                        u"Edible"_s, u"Edible Oils"_s));
    QTRY_VERIFY_WITH_TIMEOUT(
        c->product().category && c->product().category->name == u"Edible Oils"_s, stepWaitMs);

    // Opening stock at both locations: 4 at the main shop, 3 at Kochi.
    auto *openingRow = visibleIn<QWidget>(form, u"openingStockRow"_s);
    QVERIFY(openingRow);
    heldClick(openingRow->findChild<RoundedIconButton *>());
    OpeningStockEntryView *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(entry, visibleAnywhere<OpeningStockEntryView>({})), stepWaitMs);
    const auto addLine = [&](int count) {
        heldClick(visibleIn<QWidget>(entry, u"addLine"_s));
        return QTest::qWaitFor([&] { return openingCards().size() == count; }, stepWaitMs);
    };
    QVERIFY(addLine(1));
    QVERIFY(fillOpeningLine(0, u"Kozhikode Main"_s, u"4"_s));
    QVERIFY(addLine(2));
    QVERIFY(fillOpeningLine(1, u"Kochi Branch"_s, u"3"_s));
    QCOMPARE(entry->cardTitles(),
             QStringList({u"Item: 1 - Kozhikode Main"_s, u"Item: 2 - Kochi Branch"_s}));
    screenshot(u"e2e_opening_stock_1366x768.png"_s);
    auto *dialog = visibleAnywhere<DialogFrame>({});
    QVERIFY(dialog);
    heldClick(dialog->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!visibleAnywhere<OpeningStockEntryView>({}), stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(c->openingStockInput(), u"7.0"_s, stepWaitMs);
    QApplication::setActiveWindow(m_window.get());
    screenshot(u"e2e_product_form_1366x768.png"_s);

    // The same form on a narrow window: its small layout, holding what was typed.
    m_window->resize(700, 900);
    QTRY_VERIFY_WITH_TIMEOUT(form->layoutView() && form->layoutView()->isSmallLayout(), stepWaitMs);
    QCOMPARE(line(form->informationView(), &c->nameInput)->text(), u"Coconut Oil 1 L"_s);
    QVERIFY(!visibleIn<QWidget>(form, u"openingStockRow"_s));
    // Laid out and scrolled back to the top of the form.
    QTRY_VERIFY_WITH_TIMEOUT(
        !line(form->informationView(), &c->nameInput)->visibleRegion().isEmpty(), stepWaitMs);
    screenshot(u"e2e_product_form_700x900.png"_s);
    m_window->resize(1366, 768);
    QTRY_VERIFY_WITH_TIMEOUT(form->layoutView() && !form->layoutView()->isSmallLayout(),
                             stepWaitMs);

    const auto productPages = [this] {
        return requestsTo(m_server.requests(), u"GET"_s, u"product/search/v2"_s).size();
    };
    const qsizetype pagesBefore = productPages();
    heldClick(form->saveButton());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !requestsTo(m_server.requests(), u"POST"_s, u"product"_s).isEmpty() &&
                            productPages() > pagesBefore && !inventory->products.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const auto posted = requestsTo(m_server.requests(), u"POST"_s, u"product"_s).last();
    QCOMPARE(posted.status, 201);
    QVERIFY(messages().contains(u"Product saved successfully"_s));
    // The list under the form was laid out afresh for the narrow window and back.
    QTRY_VERIFY_WITH_TIMEOUT(found(list, visibleIn<InventryLargescreenView>(currentPage(), {})),
                             stepWaitMs);
    const QJsonObject sent = posted.body.toObject();
    QCOMPARE(sent.value(u"type"_s).toString(), u"Product"_s);
    QCOMPARE(sent.value(u"sku"_s).toString(), sku);
    QCOMPARE(sent.value(u"openingStock"_s).toDouble(), 7.0);
    QStringList placed;
    for (const auto &l : sent.value(u"variationLines"_s).toArray())
        placed << l[u"location"_s].toString() + u':' +
                      QString::number(l[u"openingStock"_s].toDouble()) + u':' +
                      QString::number(l[u"salePriceInc"_s].toDouble());
    QCOMPARE(placed, QStringList({kozhikodeLocation + u":4:140"_s, kochiLocation + u":3:140"_s}));

    // The list finds it by its code, and its row's edit renames it.
    QVERIFY(clickAction(list, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    typeOverField(qobject_cast<QLineEdit *>(
                      panel->findChild<FormView *>()->inputOf(&inventory->searchController)),
                  sku);
    heldClick(panel->filterButton());
    RecordGrid<ProductModel> *grid = list->table();
    const auto rowOf = [grid](const QString &code) {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->recordAt(row)->sku == code)
                return row;
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!inventory->products.isLoading() && rowOf(sku) >= 0 &&
                                 grid->recordAt(rowOf(sku))->name == u"Coconut Oil 1 L"_s,
                             stepWaitMs);
    QApplication::setActiveWindow(m_window.get());
    const QString productId = *grid->recordAt(rowOf(sku))->id;
    const QModelIndex actions =
        grid->model()->index(rowOf(sku), grid->model()->columnOf(u"action"_s));
    grid->view()->scrollTo(actions);
    QTRY_VERIFY_WITH_TIMEOUT(
        grid->view()->viewport()->rect().contains(grid->view()->visualRect(actions).center()),
        stepWaitMs);
    heldClick(grid->view()->viewport(), grid->view()->visualRect(actions).center());
    QTRY_VERIFY_WITH_TIMEOUT(found(form, visibleIn<AddProductView>(currentPage(), {})), stepWaitMs);
    c = form->controller<AddProductController>();
    QCOMPARE(c->title(), u"Edit Product"_s);
    QCOMPARE(c->skuInput(), sku);
    typeOverField(line(form->informationView(), &c->nameInput), u"Coconut Oil 1 L Gold"_s);
    heldClick(form->saveButton());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !requestsTo(m_server.requests(), u"PATCH"_s, u"product/"_s + productId)
                                 .isEmpty() &&
                            !inventory->products.isLoading() && rowOf(sku) >= 0 &&
                            grid->recordAt(rowOf(sku))->name == u"Coconut Oil 1 L Gold"_s;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QVERIFY(messages().contains(u"Product Updated successfully"_s));
    // No code asked and no line added by the edit.
    QCOMPARE(requestsTo(m_server.requests(), u"PATCH"_s, u"product/"_s + productId)
                 .last()
                 .body[u"variationLines"_s]
                 .toArray()
                 .size(),
             2);

    // A brand from the side menu, listed without a reload.
    QVERIFY(clickMenu(u"Inventory"_s, u"Brands"_s));
    BrandsView *brands = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(brands, visibleIn<BrandsView>(currentPage(), {})), stepWaitMs);
    auto *bc = brands->controller<BrandsController>();
    QTRY_VERIFY_WITH_TIMEOUT(!bc->brands.isLoading(), stepWaitMs);
    QVERIFY(clickAction(brands, u"New Brand"_s));
    DialogFrame *brandDialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(brandDialog, visibleAnywhere<DialogFrame>({})), stepWaitMs);
    typeOverField(line(brandDialog->findChild<FormView *>(), &bc->nameInput), u"Tata"_s);
    heldClick(brandDialog->saveButton());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto &all = bc->brands.get();
                     return !requestsTo(m_server.requests(), u"POST"_s, u"brand"_s).isEmpty() &&
                            std::any_of(all.cbegin(), all.cend(),
                                        [](const BrandModel &b) { return b.name == u"Tata"_s; });
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(requestsTo(m_server.requests(), u"POST"_s, u"brand"_s).last().body.toObject(),
             QJsonObject({{u"name"_s, u"Tata"_s}}));
    QVERIFY(messages().contains(u"Successfully added"_s));
    QApplication::setActiveWindow(m_window.get());
    screenshot(u"e2e_brands_1366x768.png"_s);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<BrandsView>(currentPage(), {}), stepWaitMs);

    // A fixed variation master from the side menu, in the next list.
    QVERIFY(clickMenu(u"Inventory"_s, u"Variations"_s));
    VariationsView *variations = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(variations, visibleIn<VariationsView>(currentPage(), {})),
                             stepWaitMs);
    auto *vc = variations->controller<VariationsController>();
    QTRY_VERIFY_WITH_TIMEOUT(!vc->variations.isLoading(), stepWaitMs);
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(clickAction(variations, u"Add New"_s));
    AddVariationView *master = nullptr;
    QVERIFY2(QTest::qWaitFor([&] { return found(master, visibleAnywhere<AddVariationView>({})); },
                             stepWaitMs),
             qPrintable(trail() + u" page "_s +
                        QString::fromLatin1(currentPage()->metaObject()->className())));
    AddVariationController *ac = master->addController();
    typeOverField(line(master->formView(), &ac->nameInput), u"Cup Size"_s);
    heldClick(master->formView()->inputOf(&ac->isFixed));
    QTRY_VERIFY_WITH_TIMEOUT(ac->isFixed(), stepWaitMs);
    QLineEdit *items = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(items, line(master->formView(), &ac->itemLinesInput)) &&
                                 items->isVisible(),
                             stepWaitMs);
    typeOverField(items, u"S, M"_s);
    heldClick(master->saveButton());
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto &all = vc->variations.get();
                     return !requestsTo(m_server.requests(), u"POST"_s, u"variation"_s).isEmpty() &&
                            visibleIn<VariationsView>(currentPage(), {}) &&
                            std::any_of(all.cbegin(), all.cend(), [](const VariationModel &v) {
                                return v.name == u"Cup Size"_s;
                            });
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(requestsTo(m_server.requests(), u"POST"_s, u"variation"_s)
                 .last()
                 .body[u"itemLines"_s]
                 .toArray(),
             QJsonArray({u"S"_s, u" M"_s}));
    QVERIFY(messages().contains(u"Success"_s));
    screenshot(u"e2e_variations_1366x768.png"_s);
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QTest::keyClick(keys, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!visibleIn<VariationsView>(currentPage(), {}), stepWaitMs);
}

// The card of the board's page that shows this order or ticket number.
// A storekeeper moves stock from the side menu: "Stock Transfers (V)" lists the transfers and
// "Add" opens the entry; From and To are taken by keys, the product by its name, two of it
// typed and Enter run through the row's cells, the line added, and "Save" sends it: the list is
// back with the new transfer at 118.00 apiece. "Physical Stock (V)" then takes a count by its
// code, the counted quantity and Alt+Enter, and lists it first. Esc leaves each list.
void TestE2eSignIn::stockTransferAndCountByKeyboard()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    QVERIFY2(backAtLayout(), qPrintable(trail()));

    QVERIFY(clickMenu(u"Inventory"_s, u"Stock Transfers (V)"_s));
    StockTransferLargeScreenView *transfers = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(transfers, visibleIn<StockTransferLargeScreenView>(m_window.get(), {})),
        qPrintable(trail()), stepWaitMs);
    auto *list = Container::find<StockTransferController>();
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->transfers.hasLoaded() && !list->transfers.isLoading(),
                             stepWaitMs);
    const qsizetype transfersBefore = list->transfers.size();
    screenshot(u"e2e_stock_transfers_1366x768.png"_s);

    QVERIFY(clickAction(transfers, u"Add"_s));
    AddStockTransferView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, visibleIn<AddStockTransferView>(m_window.get(), {})),
                              qPrintable(trail()), stepWaitMs);
    auto *form = qobject_cast<AddStockTransferForm *>(entry->layoutView());
    QVERIFY(form);
    AddStockTransferController *c = entry->controller();
    using Column = AddStockTransferForm::Column;
    const auto focusedOn = [&](Column column) {
        return QTest::qWaitFor(
            [&] {
                return QApplication::focusWidget() &&
                       QApplication::focusWidget() ==
                           form->lines()->cellInput(EntryTableBase::footLine, int(column));
            },
            stepWaitMs);
    };
    for (const auto &[field, typed, name] :
         {std::tuple(&c->fromLocation, u"Kozh"_s, u"Kozhikode Main"_s),
          std::tuple(&c->toLocation, u"Thris"_s, u"Thrissur Godown"_s)}) {
        auto *picker = qobject_cast<SearchPickerBase *>(form->locations()->editorOf(field));
        QVERIFY2(pickByKeys(picker, typed, name), qPrintable(trail()));
        QTRY_COMPARE_WITH_TIMEOUT((*field)() ? (*field)()->name : std::nullopt, std::optional(name),
                                  stepWaitMs);
    }
    // The To location chosen, the cursor waits in the entry row's item for the product.
    QVERIFY2(focusedOn(Column::item), qPrintable(trail()));
    QVERIFY2(pickByKeys(focusedPicker(), u"Turmeric"_s, u"Turmeric Powder 200 g"_s),
             qPrintable(trail()));
    // Its batches lie at every location: the dialog offers only From's, and Enter takes it.
    CustomDialogue *batchDialog = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(batchDialog, CustomDialogue::topmost()), qPrintable(trail()),
                              stepWaitMs);
    auto *batchRows = batchDialog->findChild<QTableView *>();
    QVERIFY(batchRows);
    QTRY_VERIFY_WITH_TIMEOUT(batchRows->currentIndex().isValid(), stepWaitMs);
    QCOMPARE(batchRows->model()->rowCount(), 1);
    QTest::keyClick(batchRows, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    // The dialog took the activation with it.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY2(
        focusedOn(Column::qty),
        qPrintable(trail() + u"; focus on "_s +
                   QString::fromLatin1(QApplication::focusWidget()
                                           ? QApplication::focusWidget()->metaObject()->className()
                                           : "nothing") +
                   u", entry row "_s + c->staticProductLine().productName));
    QTRY_COMPARE_WITH_TIMEOUT(c->staticProductLine().lineTotal.text, u"118.00"_s, stepWaitMs);
    typeOverFocused(u"2"_s);
    QCOMPARE(c->staticProductLine().lineTotal.text, u"236.00"_s);
    QCOMPARE(c->staticProductLine().itemTax.text, u"36.00"_s);
    // Enter runs on through the MRP and the cost as the row's chain leads.
    for (Column next : {Column::mrp, Column::cost}) {
        QVERIFY2(focusedOn(next), qPrintable(trail()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QAbstractButton *addLine = nullptr;
    for (QAbstractButton *b : form->lines()->footer()->findChildren<QAbstractButton *>())
        if (b->accessibleName() == u"Add line")
            addLine = b;
    QVERIFY(addLine);
    heldClick(addLine);
    QTRY_COMPARE_WITH_TIMEOUT(c->productLines.size(), 1, stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(form->totals()->totalText(), u"Final: ₹236.00"_s, stepWaitMs);
    // The line shows above the entry row, its figures as the entry row had them.
    QTRY_VERIFY_WITH_TIMEOUT(form->lines()->cellInput(0, int(Column::qty)) &&
                                 form->lines()->cellInput(0, int(Column::qty))->isVisible(),
                             stepWaitMs);
    QCOMPARE(c->productLines.at(0).lineTotal.text, u"236.00"_s);
    screenshot(u"e2e_stock_transfer_entry_1366x768.png"_s);

    const qsizetype postsBefore =
        requestsTo(m_server.requests(), u"POST"_s, u"stockTransfer"_s).size();
    heldClick(form->totals()->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Stock Transfer Added successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const QList<DemoServerProcess::Request> posts =
        requestsTo(m_server.requests(), u"POST"_s, u"stockTransfer"_s);
    QCOMPARE(posts.size(), postsBefore + 1);
    const QJsonObject sent = posts.last().body.toObject();
    QCOMPARE(sent.value(u"finalTotal"_s).toDouble(), 236.0);
    QCOMPARE(sent.value(u"taxValue"_s).toDouble(), 36.0);
    const QJsonObject line = sent.value(u"itemLines"_s).toArray().first().toObject();
    QCOMPARE(line.value(u"quantity"_s).toDouble(), 2.0);
    QCOMPARE(line.value(u"unit_price_inc_tax"_s).toDouble(), 118.0);
    // The entry closes and the list is read again with the new transfer in it.
    QTRY_VERIFY2_WITH_TIMEOUT(!visibleIn<AddStockTransferView>(m_window.get(), {}) &&
                                  list->transfers.size() == transfersBefore + 1,
                              qPrintable(trail()), stepWaitMs);
    bool listed = false;
    for (const StockTransferModel &t : list->transfers())
        listed = listed || (t.toLocation && t.toLocation->name == u"Thrissur Godown"_s &&
                            qFuzzyCompare(t.finalTotal.value_or(0), 236.0));
    QVERIFY2(listed, qPrintable(trail()));
    QTest::keyClick(transfers, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // A count of the same product at the session's location, by its code.
    QVERIFY(clickMenu(u"Inventory"_s, u"Physical Stock (V)"_s));
    StockAdjustmentsLargescreenView *counts = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(counts, visibleIn<StockAdjustmentsLargescreenView>(m_window.get(), {})),
        qPrintable(trail()), stepWaitMs);
    auto *vouchers = Container::find<StockAdjustmentsController>();
    QVERIFY(vouchers);
    QTRY_VERIFY_WITH_TIMEOUT(vouchers->vouchers.hasLoaded() && !vouchers->vouchers.isLoading(),
                             stepWaitMs);
    const qint64 vouchersBefore = vouchers->vouchers.totalDocs();
    QVERIFY(clickAction(counts, u"New Voucher"_s));
    AddStockAdjustmentLargescreenView *count = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(count, visibleIn<AddStockAdjustmentLargescreenView>(m_window.get(), {})),
        qPrintable(trail()), stepWaitMs);
    auto *counted = Container::find<AddStockAdjustmentController>();
    QVERIFY(counted);
    using CountColumn = AddStockAdjustmentLargescreenView::Column;
    QWidget *skuCell = count->lines()->cellInput(EntryTableBase::footLine, int(CountColumn::sku));
    QVERIFY(skuCell);
    heldClick(skuCell);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == skuCell, stepWaitMs);
    typeOverFocused(u"STK-TURMERIC"_s);
    QTRY_VERIFY2_WITH_TIMEOUT(
        QApplication::focusWidget() &&
            QApplication::focusWidget() ==
                count->lines()->cellInput(EntryTableBase::footLine, int(CountColumn::physical)),
        qPrintable(trail()), stepWaitMs);
    typeOverFocused(u"12"_s);
    QTRY_COMPARE_WITH_TIMEOUT(counted->adjustmentLines.size(), 1, stepWaitMs);
    // The line in, the cursor waits in the entry row for the next product.
    QTRY_VERIFY2_WITH_TIMEOUT(
        QApplication::focusWidget() &&
            QApplication::focusWidget() ==
                count->lines()->cellInput(EntryTableBase::footLine, int(CountColumn::item)),
        qPrintable(trail()), stepWaitMs);
    screenshot(u"e2e_stock_count_entry_1366x768.png"_s);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : count,
                    Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Physical Stock Voucher Saved Successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const QList<DemoServerProcess::Request> creates =
        requestsTo(m_server.requests(), u"POST"_s, u"inventory/physical-stock-voucher/create"_s);
    QVERIFY(!creates.isEmpty());
    const QJsonObject voucher = creates.last().body.toObject();
    const QJsonObject countLine = voucher.value(u"adjustmentLines"_s).toArray().first().toObject();
    QCOMPARE(countLine.value(u"physicalQuantity"_s).toDouble(), 12.0);
    QTRY_VERIFY2_WITH_TIMEOUT(!visibleIn<AddStockAdjustmentLargescreenView>(m_window.get(), {}) &&
                                  !vouchers->vouchers.isLoading() &&
                                  vouchers->vouchers.totalDocs() == vouchersBefore + 1,
                              qPrintable(trail()), stepWaitMs);
    // The newest count is listed first.
    QVERIFY(!vouchers->vouchers.isEmpty());
    QCOMPARE(vouchers->vouchers.at(0).adjustmentLines.value(0).physicalQuantity,
             std::optional(12.0));
    screenshot(u"e2e_stock_counts_1366x768.png"_s);
    QTest::keyClick(counts, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

static QWidget *cardShowing(CardListBinding *cards, const QString &number)
{
    TileGrid *tiles = cards ? cards->tiles() : nullptr;
    if (!tiles)
        return nullptr;
    for (QWidget *card : tiles->builtTiles())
        for (const CustomText *text : card->findChildren<CustomText *>())
            if (text->text().contains(number))
                return card;
    return nullptr;
}

bool TestE2eSignIn::clickMenu(const QString &title, const QString &sub)
{
    return e2e::clickMenu(currentPage(), title, sub);
}

// A waiter follows the board from the side menu: the dine-in tab is asked first, an invoiced
// take-away order is completed (the server's event takes it off at once), an event of another
// till brings its order to the top, a kitchen ticket is cancelled and shows among the past
// ones; Esc leaves.
void TestE2eSignIn::ordersBoardLive()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_server.clearRequests();
    QVERIFY(clickMenu(u"Sales"_s, u"Order"_s));
    QVERIFY2(reachesRoute(u"/orders"_s), qPrintable(trail()));
    OrdersView *view = nullptr;
    OrdersController *c = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     view = visibleIn<OrdersView>(currentPage());
                     c = Container::find<OrdersController>();
                     return view && c && c->orders.hasLoaded() && c->kots.hasLoaded() &&
                            !c->orders.isLoading() && !c->kots.isLoading();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const auto asked = [&](const QString &path) {
        QStringList queries;
        for (const auto &r : requestsTo(m_server.requests(), u"GET"_s, path))
            queries << r.query;
        return queries;
    };
    QVERIFY2(asked(u"order"_s)
                 .contains(u"type=Dine%20In&isPaid=false&isCompleted=false&pageNo=0&limit=25"_s),
             qPrintable(asked(u"order"_s).join(u" | "_s)));
    QVERIFY2(asked(u"order/kot"_s).contains(u"type=onGoing&pageNo=0&limit=25"_s),
             qPrintable(asked(u"order/kot"_s).join(u" | "_s)));
    auto *page = view->findChild<OrderPageView *>();
    QVERIFY(page);
    screenshot(u"e2e_orders_dine_in_1366x768.png"_s);

    // "Take Away": the invoiced order offers "Complete".
    auto *tabs = page->findChild<SegmentedControlWithActions *>(u"orderTabs"_s);
    QVERIFY(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->segmentRect(2).center());
    QWidget *invoiced = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     invoiced = c->orders.isLoading() ? nullptr
                                                      : cardShowing(page->cards(), u"ORD-B002"_s);
                     return invoiced != nullptr;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    QCOMPARE(c->selectedOrderTab(), 2);
    screenshot(u"e2e_orders_take_away_1366x768.png"_s);
    const qsizetype beforeComplete = m_server.requests().size();
    heldClick(invoiced->findChild<QAbstractButton *>(u"Complete"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Order Completed"_s), qPrintable(trail()),
                              stepWaitMs);
    const auto completed =
        requestsTo(m_server.requests().mid(beforeComplete), u"PATCH"_s, u"order/status"_s);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().body.toObject(),
             (QJsonObject{{u"isCancelled"_s, false},
                          {u"isCompleted"_s, true},
                          {u"_id"_s, u"6650a4780e00000000000002"_s}}));
    QTRY_VERIFY_WITH_TIMEOUT(!c->orders.isLoading() && !cardShowing(page->cards(), u"ORD-B002"_s),
                             stepWaitMs);

    // Another till changes an order: it comes to the top of the page shown.
    const QJsonObject changed{{u"_id"_s, u"6650a4780e00000000000003"_s},
                              {u"orderNo"_s, u"ORD-B003"_s},
                              {u"orderType"_s, u"Take Away"_s},
                              {u"isCanceled"_s, false},
                              {u"finalTotal"_s, 360.0}};
    QCOMPARE(
        m_server.emitEvent(u"onDocumentUpdated"_s, QJsonObject{{u"type"_s, u"update"_s},
                                                               {u"doc"_s, changed},
                                                               {u"collection"_s, u"orders"_s}}),
        1);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Order Updated"_s), qPrintable(trail()),
                              stepWaitMs);
    QCOMPARE(c->orders.at(0).orderNo, std::optional(u"ORD-B003"_s));
    QCOMPARE(c->orders.at(0).finalTotal, std::optional(360.0));

    // The tickets: switching pages asks nothing; "Cancel" on the first ticket moves it to the
    // past ones.
    const qsizetype beforeKot = m_server.requests().size();
    heldClick(view->tab(1));
    QTRY_VERIFY_WITH_TIMEOUT(
        view->findChild<KotView *>() && view->findChild<KotView *>()->isVisible(), stepWaitMs);
    QCOMPARE(m_server.requests().size(), beforeKot);
    auto *kotPage = view->findChild<KotView *>();
    QWidget *ticket = nullptr;
    QVERIFY2(
        QTest::qWaitFor([&] { return (ticket = cardShowing(kotPage->cards(), u"KOT-B001"_s)); },
                        stepWaitMs),
        qPrintable(trail()));
    screenshot(u"e2e_kots_1366x768.png"_s);
    heldClick(ticket->findChild<QAbstractButton *>(u"Cancel"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(
        !requestsTo(m_server.requests().mid(beforeKot), u"POST"_s, u"order/kot/status"_s).isEmpty(),
        qPrintable(trail()), stepWaitMs);
    const auto cancelled =
        requestsTo(m_server.requests().mid(beforeKot), u"POST"_s, u"order/kot/status"_s);
    QCOMPARE(cancelled.first().body.toObject()[u"kotNo"_s].toString(), u"KOT-B001"_s);
    QCOMPARE(cancelled.first().body.toObject()[u"isCancelled"_s].toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!c->kots.isLoading() && !cardShowing(kotPage->cards(), u"KOT-B001"_s),
                             stepWaitMs);
    heldClick(kotPage->findChild<QAbstractButton *>(u"kotTabPast"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(!c->kots.isLoading() && cardShowing(kotPage->cards(), u"KOT-B001"_s),
                              qPrintable(trail()), stepWaitMs);
    screenshot(u"e2e_kots_past_1366x768.png"_s);

    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

// A clerk books two teas for a customer from the bookings screen, typing the day, finds the
// booking in the list and turns it into a sale at the point of sale; Esc leaves both.
void TestE2eSignIn::bookingAddedAndInvoiced()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(clickMenu(u"Bookings"_s));
    QVERIFY2(reachesRoute(u"/bookings"_s), qPrintable(trail()));
    BookingsLargeScreenView *list = nullptr;
    BookingsController *c = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<BookingsLargeScreenView>(currentPage(), {});
                     c = Container::find<BookingsController>();
                     return list && c && !c->bookings.isLoading() &&
                            list->grid()->model()->rowCount() >= 4;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const int rowsBefore = list->grid()->model()->rowCount();
    screenshot(u"e2e_bookings_1366x768.png"_s);

    AppBarButton *add = nullptr;
    for (AppBarButton *b : list->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"New" && b->isVisible())
            add = b;
    QVERIFY(add);
    heldClick(add);
    QVERIFY2(reachesRoute(u"/add-bookings"_s), qPrintable(trail()));
    AddBookingsLargeScreenView *entry = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] { return (entry = visibleIn<AddBookingsLargeScreenView>(currentPage(), {})); },
        stepWaitMs));
    auto *ec = entry->controller<AddBookingsController>();
    QCOMPARE(ec->dateController(), QDate::currentDate());
    QCOMPARE(ec->statusController(), u"Requested"_s);
    QVERIFY(pickByClick(
        qobject_cast<SearchPickerBase *>(entry->header()->editorOf(&ec->customerController)),
        u"Rahul"_s, u"Rahul Nair"_s));
    QTRY_VERIFY_WITH_TIMEOUT(ec->customerController().has_value(), stepWaitMs);
    QWidget *dateInput = entry->header()->inputOf(&ec->dateController);
    auto *date = qobject_cast<QLineEdit *>(dateInput);
    if (!date && dateInput)
        date = dateInput->findChild<QLineEdit *>();
    QVERIFY(date);
    heldClick(date);
    typeOverField(date, u"12052027"_s);
    QTRY_COMPARE_WITH_TIMEOUT(ec->dateController(), QDate(2027, 5, 12), stepWaitMs);

    // The cell's input is the picker's line edit; the row's cells take the keys once focused.
    entry->lines()->focusCell(EntryTableBase::footLine,
                              int(AddBookingsLargeScreenView::Entry::item));
    SearchPickerBase *product = nullptr;
    for (QWidget *w = entry->entryInput(AddBookingsLargeScreenView::Entry::item); w && !product;
         w = w->parentWidget())
        product = qobject_cast<SearchPickerBase *>(w);
    QVERIFY(pickByClick(product, u"Tea"_s, u"Malabar Tea Dust 500 g"_s));
    QTRY_VERIFY_WITH_TIMEOUT(ec->staticLine().item.has_value(), stepWaitMs);
    QWidget *qtyInput = entry->entryInput(AddBookingsLargeScreenView::Entry::qty);
    auto *qty = qobject_cast<QLineEdit *>(qtyInput);
    if (!qty && qtyInput)
        qty = qtyInput->findChild<QLineEdit *>();
    QVERIFY(qty);
    typeOverField(qty, u"2"_s);
    QTest::keyClick(qty, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(ec->itemLines.size(), 1, stepWaitMs);
    screenshot(u"e2e_add_booking_1366x768.png"_s);

    const qsizetype beforeSave = m_server.requests().size();
    heldClick(entry->findChild<SaveButton *>());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Booking Added"_s), qPrintable(trail()),
                              stepWaitMs);
    const auto posted =
        requestsTo(m_server.requests().mid(beforeSave), u"POST"_s, u"booking/create"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body.keys().size(), 14);
    QCOMPARE(body[u"bookingDate"_s].toString(), u"2027-05-12T00:00:00.000"_s);
    QCOMPARE(body[u"status"_s].toString(), u"Requested"_s);
    QCOMPARE(body[u"location"_s].toString(), session()->selectedLocation().id.value_or(QString()));
    QCOMPARE(body[u"itemLines"_s].toArray().at(0)[u"quantity"_s].toDouble(), 2.0);

    // Back on the list, which loaded again with the new booking.
    QVERIFY2(reachesRoute(u"/bookings"_s), qPrintable(trail()));
    int row = -1;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = visibleIn<BookingsLargeScreenView>(currentPage(), {});
                     if (!list || c->bookings.isLoading() ||
                         list->grid()->model()->rowCount() != rowsBefore + 1)
                         return false;
                     const QList<BookingModel> shown = list->grid()->records();
                     for (int i = 0; i < shown.size(); ++i)
                         if (BookingsController::dateText(shown.at(i)).startsWith(u"12/05/2027"))
                             row = i;
                     return row >= 0;
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const int at = list->grid()->model()->columnOf(u"action"_s);
    const QRect cell = list->grid()->view()->visualRect(list->grid()->model()->index(row, at));
    auto *buttons =
        qobject_cast<GridActionDelegate *>(list->grid()->view()->itemDelegateForColumn(at));
    QVERIFY(buttons);
    heldClick(list->grid()->view()->viewport(), buttons->buttonRect(cell, 0).center());
    QVERIFY2(reachesRoute(u"/pos-v2"_s), qPrintable(trail()));
    const std::optional<route_args::PosV2> pos = PageStack::arguments(routes::posV2);
    QVERIFY(pos && pos->sale && !pos->isEditMode);
    QCOMPARE(pos->sale->customer->name, std::optional(u"Rahul Nair"_s));
    QCOMPARE(pos->sale->itemLines->size(), 1);
    QCOMPARE(pos->sale->itemLines->at(0).quantity, 2.0);
    QVERIFY(pos->sale->itemLines->at(0).unitPrice > 0);
    QTest::qWait(300);
    screenshot(u"e2e_booking_at_pos_1366x768.png"_s);
    PageStack::back();
    QVERIFY2(reachesRoute(u"/bookings"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(visibleIn<BookingsLargeScreenView>(currentPage(), {}), Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

// A quotation as a user writes one: the side menu's quotations, "New Quotation", the customer
// picked, a line found by its code (its location's batch chosen) and one typed by name only, saved
// (the server numbers it in the "Quotation" series and the print choices open); found first on the
// list, opened for an edit and updated, saved as a PDF that reads as the quotation, deleted behind
// the question; Esc leaves the list.
void TestE2eSignIn::quotationWrittenPrintedAndDeleted()
{
    if (!m_signedIn || session()->token().isEmpty())
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    const auto builtCards = [](CardListBinding *binding) {
        TileGrid *tiles = binding ? binding->tiles() : nullptr;
        return tiles ? tiles->builtTiles() : QList<QWidget *>();
    };
    const QString here = session()->selectedLocation().id.value_or(QString());

    qsizetype before = m_server.requests().size();
    QVERIFY(clickMenu(u"Sales"_s, u"Quotation"_s));
    QuotationsView *listView = nullptr;
    QuotationsController *list = nullptr;
    const auto cards = [&] {
        listView = visibleIn<QuotationsView>(m_window.get(), {});
        return builtCards(listView ? listView->cards() : nullptr);
    };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     list = Container::find<QuotationsController>();
                     return list && list->quotations.hasLoaded() && !list->quotations.isLoading() &&
                            !cards().isEmpty();
                 },
                 stepWaitMs),
             qPrintable(trail()));
    const auto listed =
        requestsTo(m_server.requests().mid(before), u"GET"_s, u"quotation/get/all"_s);
    QVERIFY(!listed.isEmpty());
    QCOMPARE(listed.first().query, u"location="_s + here + u"&pageNo=0&limit=25"_s);
    screenshot(u"e2e_quotations_1366x768.png"_s);

    AppBarButton *add = nullptr;
    for (AppBarButton *b : listView->findChildren<AppBarButton *>())
        if (b->shownTitle() == u"New Quotation" && b->isVisible())
            add = b;
    QVERIFY(add);
    heldClick(add);
    QVERIFY2(reachesRoute(u"/add-quotation"_s), qPrintable(trail()));
    AddQuotationLargeScreenView *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(entry, visibleIn<AddQuotationLargeScreenView>(currentPage(), {})), stepWaitMs);
    auto *ec = Container::find<AddQuotationController>();
    QVERIFY(ec);
    QCOMPARE(entry->title(), u"Add Quotation"_s);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(!ec->voucherSeries().isEmpty());
    QVERIFY(pickByClick(qobject_cast<SearchPickerBase *>(entry->header()->editorOf(&ec->customer)),
                        u"Rahul"_s, u"Rahul Nair"_s));
    QTRY_VERIFY_WITH_TIMEOUT(ec->customer().has_value(), stepWaitMs);
    // Within the state: LGST, chosen with the mouse and the keys.
    QVERIFY(entry->taxForm());
    QWidget *taxType = entry->taxForm()->inputOf(&ec->gstChoice);
    QVERIFY(taxType);
    heldClick(taxType);
    // From the hint: the first entry (no tax), then LGST.
    QTest::keyClick(taxType, Qt::Key_Down);
    QTest::keyClick(taxType, Qt::Key_Down);
    QTest::keyClick(taxType, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(ec->gstType(), u"LGST"_s, stepWaitMs);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    const auto input = [&](FieldBase *field) {
        QWidget *w = entry->entryLine()->inputOf(field);
        auto *edit = qobject_cast<QLineEdit *>(w);
        return edit ? edit : (w ? w->findChild<QLineEdit *>() : nullptr);
    };
    // By its code: Enter looks it up, the discount's Enter adds the line.
    QLineEdit *sku = input(&ec->skuController);
    QVERIFY(sku);
    typeOverField(sku, u"1001"_s);
    QTest::keyClick(sku, Qt::Key_Return);
    // Stocked at both locations: only this one's line is offered, and taken.
    QVERIFY2(takeOfferedVariation(), qPrintable(trail()));
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTRY_VERIFY2_WITH_TIMEOUT(ec->productNameController() == u"Black Pepper 250 g"_s,
                              qPrintable(trail()), stepWaitMs);
    QLineEdit *qty = input(&ec->quantity);
    QVERIFY(qty);
    typeOverField(qty, u"2"_s);
    QLineEdit *discount = input(&ec->lineDiscountAmount);
    QVERIFY(discount);
    typeOverField(discount, u"5"_s);
    QTest::keyClick(discount, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(ec->itemLines.size(), 1, stepWaitMs);
    // By name only, with "Add Product".
    QLineEdit *name = input(&ec->productNameController);
    QVERIFY(name);
    typeOverField(name, u"Shelf fitting"_s);
    QLineEdit *price = input(&ec->unitPrice);
    QVERIFY(price);
    typeOverField(price, u"1180"_s);
    heldClick(entry->addProductButton());
    QTRY_COMPARE_WITH_TIMEOUT(ec->itemLines.size(), 2, stepWaitMs);
    QVERIFY(!ec->itemLines.at(1).product);
    const double total = ec->grandTotal();
    QVERIFY(entry->footer()->text().contains(u" From 2 Items"_s));
    screenshot(u"e2e_add_quotation_1366x768.png"_s);

    // The business's invoice templates, so the print dialog offers one ticked.
    const OwnInvoiceTemplates invoiceTemplates;
    QVERIFY2(invoiceTemplates.ok, qPrintable(trail()));
    before = m_server.requests().size();
    heldClick(entry->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Quotation has been saved successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto posted =
        requestsTo(m_server.requests().mid(before), u"POST"_s, u"quotation/create"_s);
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = posted.first().body.toObject();
    QCOMPARE(body.keys().first(), u"_id"_s);
    QCOMPARE(body[u"itemLines"_s].toArray().size(), 2);
    QVERIFY(body[u"itemLines"_s].toArray().at(1)[u"product"_s].isNull());
    QCOMPARE(body[u"itemLines"_s].toArray().at(1)[u"product_Name"_s].toString(),
             u"Shelf fitting"_s);
    QCOMPARE(body[u"finalTotal"_s].toDouble(), total);
    QCOMPARE(body[u"location"_s].toString(), here);
    QCOMPARE(body[u"taxData"_s].toObject()[u"taxMode"_s].toString(), u"GST"_s);
    QVERIFY(body[u"taxValue"_s].toDouble() > 0);
    CustomDialogue *printChoices = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(printChoices, CustomDialogue::topmost()), stepWaitMs);
    screenshot(u"e2e_quotation_print_1366x768.png"_s);
    // "Yes" prints it as a sale document on the counter's roll: the business, the item typed by
    // name and the total, as the printer reads the bytes.
    {
        const CounterRollPrinter counter;
        QVERIFY2(counter.ok, qPrintable(trail()));
        const qsizetype printedBefore = m_printer.received.join().size();
        auto *yes = printChoices->findChild<QWidget *>(u"pdfPrintYes"_s);
        QVERIFY(yes);
        heldClick(yes);
        QStringList receipt = awaitedReceipt(m_printer, printedBefore);
        QVERIFY2(!receipt.isEmpty(),
                 qPrintable(receipt_test::spacedHex(m_printer.received.join().mid(printedBefore))));
        const QString printed = receipt.join(u'|');
        QCOMPARE(receipt.first().trimmed(), demoBusinessName);
        QVERIFY2(receiptRows(m_printer, printedBefore)
                     .contains(QStringList{u"Shelf fitting"_s, u"1.0"_s, u"1180.00"_s}),
                 qPrintable(printed));
        QVERIFY2(printed.contains(u"Total "_s + formatting::twoDecimals(total)),
                 qPrintable(printed));
    }
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // The new quotation leads the list, numbered by the server.
    QTRY_VERIFY_WITH_TIMEOUT(
        !list->quotations.isEmpty() &&
            list->quotations.at(0).voucherNo.value_or(QString()).startsWith(u"QT-"_s),
        stepWaitMs);
    const QuotationModel made = list->quotations.at(0);
    const QString number = made.voucherNo.value_or(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!cards().isEmpty(), stepWaitMs);

    // Edited from its card and updated.
    heldClick(cards().first()->findChild<RoundedIconButton *>(u"Edit"_s));
    QVERIFY2(reachesRoute(u"/add-quotation"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(
        found(entry, visibleIn<AddQuotationLargeScreenView>(currentPage(), {})), stepWaitMs);
    ec = Container::find<AddQuotationController>();
    QCOMPARE(entry->title(), u"Edit Quotation"_s);
    QCOMPARE(ec->itemLines.size(), 2);
    before = m_server.requests().size();
    heldClick(entry->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Quotation has been updated successfully"_s),
                              qPrintable(trail()), stepWaitMs);
    const auto patched = requestsTo(m_server.requests().mid(before), u"PATCH"_s,
                                    u"quotation/update/"_s + made.id.value_or(QString()));
    QCOMPARE(patched.size(), 1);
    QCOMPARE(patched.first().body.toObject()[u"finalTotal"_s].toDouble(), total);
    QTRY_VERIFY_WITH_TIMEOUT(found(printChoices, CustomDialogue::topmost()), stepWaitMs);
    printChoices->reject();
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // Saved as a PDF with the business's invoice templates: it reads as the quotation.
    const QString pdfPath = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                                .filePath(number + u".pdf"_s);
    QFile::remove(pdfPath);
    QTRY_VERIFY_WITH_TIMEOUT(!cards().isEmpty(), stepWaitMs);
    // An earlier step's download said the same: only a message after this one counts.
    const qsizetype told = messages().size();
    QVERIFY(
        chooseFromMenu(cards().first()->findChild<RoundedIconButton *>(u"More"_s), u"Save PDF"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(messages().mid(told).contains(
                                  u"Successfully Downloaded, Please check your downloads folder"_s),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(QFile::exists(pdfPath));
    if (const std::optional<QString> shown = pdfText(pdfPath)) {
        QVERIFY2(shown->contains(number), qPrintable(pdfPath));
        QVERIFY2(shown->contains(u"Shelf fitting"_s), qPrintable(*shown));
    }
    if (const QString qpdf = QStandardPaths::findExecutable(u"qpdf"_s); !qpdf.isEmpty()) {
        QProcess check;
        check.start(qpdf, {u"--check"_s, pdfPath});
        QVERIFY(check.waitForFinished(stepWaitMs));
        QCOMPARE(check.exitCode(), 0);
    }

    // Deleted from its card after the question; the list loads again without it.
    heldClick(cards().first()->findChild<RoundedIconButton *>(u"Delete"_s));
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(question, visibleAnywhere<CustomDialogue>(u"confirmationPopupDialogue"_s)),
        stepWaitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes")
            yes = b;
    QVERIFY(yes);
    before = m_server.requests().size();
    heldClick(yes);
    QTRY_VERIFY2_WITH_TIMEOUT(messages().contains(u"Quote Deleted"_s), qPrintable(trail()),
                              stepWaitMs);
    QCOMPARE(requestsTo(m_server.requests().mid(before), u"DELETE"_s,
                        u"quotation/delete/"_s + made.id.value_or(QString()))
                 .size(),
             1);
    QTRY_VERIFY_WITH_TIMEOUT(
        !list->quotations.isLoading() &&
            std::none_of(list->quotations.get().cbegin(), list->quotations.get().cend(),
                         [&](const QuotationModel &q) { return q.id == made.id; }),
        stepWaitMs);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(visibleIn<QuotationsView>(currentPage(), {}), Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

// A product opened from the inventory list by the keyboard: its batches of every stock state,
// one batch's sale price and wholesale price changed in its dialog and read back in the grid;
// then a price group added on "/price-groups" and deleted; Esc back from both.
void TestE2eSignIn::productDetailBatchPricesAndPriceGroups()
{
    if (!m_signedIn)
        QSKIP("not signed in");
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    const QString wholesale = u"6650a1000000000000001201"_s;
    // The demo business sells without price groups (the purchase steps buy product by product);
    // for this step it has them, as a sign-in to a business that keeps them would: the setting
    // on and the session's list of groups made.
    const auto priceGroupsOn = [this](bool on) {
        session()->businessSettings.update(
            [on](BusinessSettings &s) { s.inventorySettings.isPriceGroupEnabled = on; });
        constexpr ControllerKind kind = ControllerKind::of<PriceGroupsController>();
        if (on)
            kind.put({.tag = {}, .permanent = false, .session = true});
        else
            kind.remove(true);
    };
    priceGroupsOn(true);
    const auto restore = qScopeGuard([&] { priceGroupsOn(false); });
    SideMenuSubItem *allProducts = inventoryEntry(currentPage(), u"All Products"_s);
    QVERIFY(allProducts);
    heldClick(allProducts);
    InventryLargescreenView *list = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(list, visibleIn<InventryLargescreenView>(currentPage(), {})),
                             stepWaitMs);
    auto *inventry = list->controller<InventryController>();
    RecordGrid<ProductModel> *products = list->table();
    QVERIFY(clickAction(list, u"Filter"_s));
    FilterSideDialogueWrapper *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(panel, visibleAnywhere<FilterSideDialogueWrapper>({})),
                             stepWaitMs);
    auto *searchBox = qobject_cast<QLineEdit *>(
        panel->findChild<FormView *>()->inputOf(&inventry->searchController));
    QVERIFY(searchBox);
    typeOverField(searchBox, u"SONA-5KG"_s);
    heldClick(panel->filterButton());
    QTRY_VERIFY_WITH_TIMEOUT(products->model()->rowCount() == 1 &&
                                 products->recordAt(0)->sku == u"SONA-5KG"_s,
                             stepWaitMs);

    // Enter on the row opens the product.
    products->view()->setFocus();
    products->view()->setCurrentIndex(products->model()->index(0, 1));
    QTest::keyClick(products->view(), Qt::Key_Return);
    ProductDetailView *detail = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(detail, visibleIn<ProductDetailView>(currentPage())),
                             stepWaitMs);
    auto *c = detail->controller<ProductDetailController>();
    QTRY_VERIFY_WITH_TIMEOUT(c->product.hasLoaded() && !c->product.isLoading(), stepWaitMs);
    const auto infos = [this, c] {
        return requestsTo(m_server.requests(), u"GET"_s, u"product/info/"_s + c->productId);
    };
    QVERIFY(QUrl::fromPercentEncoding(infos().last().query.toUtf8())
                .startsWith(u"stockType=inStock&location="_s));
    const auto rowOf = [&detail](const QString &subSku) {
        auto *grid = static_cast<RecordGrid<ProductVariationModel> *>(detail->batchGrid());
        for (int row = 0; grid && row < grid->model()->rowCount(); ++row)
            if (grid->recordAt(row)->subSku == subSku)
                return row;
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(u"SONA-5KG-1"_s) >= 0 && rowOf(u"SONA-5KG-2"_s) < 0, stepWaitMs);

    // "All" shows the batch out of stock too.
    auto *segments = visibleIn<SegmentedControlWithActions>(detail, u"stockSegments"_s);
    QVERIFY(segments);
    heldClick(segments, segments->segmentRect(2).center());
    QTRY_VERIFY_WITH_TIMEOUT(infos().last().query.startsWith(u"stockType=all"_s) &&
                                 !c->product.isLoading() && rowOf(u"SONA-5KG-2"_s) >= 0,
                             stepWaitMs);
    screenshot(u"e2e_product_detail_1366x768.png"_s);

    // The first batch's dialog from its row, by Enter: its sale price and its wholesale price.
    auto *grid = static_cast<RecordGrid<ProductVariationModel> *>(detail->batchGrid());
    grid->view()->setFocus();
    grid->view()->setCurrentIndex(grid->model()->index(rowOf(u"SONA-5KG-1"_s), 1));
    QTest::keyClick(grid->view(), Qt::Key_Return);
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, visibleAnywhere<DialogFrame>({})), stepWaitMs);
    auto *dialog = frame->findChild<EditVariationPriceController *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->salePriceInput.value(), u"610.0"_s);
    const auto input = [frame](const FieldBase *field) -> QWidget * {
        for (FormView *form : frame->findChildren<FormView *>())
            if (QWidget *shown = form->inputOf(field))
                return shown;
        return nullptr;
    };
    typeOverField(qobject_cast<QLineEdit *>(input(&dialog->salePriceInput)), u"605.5"_s);
    // The stored wholesale price goes, and a new one comes in its place.
    QTRY_VERIFY_WITH_TIMEOUT(!frame->findChildren<QWidget *>(u"priceGroupLine"_s).isEmpty(),
                             stepWaitMs);
    heldClick(frame->findChild<QWidget *>(u"priceGroupLine"_s)->findChild<QAbstractButton *>());
    QTRY_VERIFY_WITH_TIMEOUT(dialog->priceGroupLines().isEmpty(), stepWaitMs);
    QVERIFY(pickByClick(frame->findChild<SearchPickerBase *>(), u"Whole"_s, u"Wholesale"_s));
    typeOverField(qobject_cast<QLineEdit *>(input(&dialog->priceAmountInput)), u"570.25"_s);
    heldClick(frame->findChild<QWidget *>(u"addPriceGroup"_s));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->priceGroupLines().size(), 1, stepWaitMs);
    const QString batchId = grid->recordAt(rowOf(u"SONA-5KG-1"_s))->id.value_or(QString());
    heldClick(frame->saveButton());
    const auto updates = [&] {
        return requestsTo(m_server.requests(), u"PATCH"_s,
                          u"product/variation/update/"_s + batchId);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!updates().isEmpty(), stepWaitMs);
    QCOMPARE(updates().last().status, 200);
    const QJsonObject sent = updates().last().body.toObject();
    QCOMPARE(sent.value(u"salePriceInc"_s).toString(), u"605.5"_s);
    QCOMPARE(sent.value(u"priceGroupLines"_s).toArray().first().toObject().value(u"group"_s),
             QJsonValue(wholesale));
    QVERIFY(messages().contains(u"Variation updated successfully"_s));
    // The page loads again and shows the new price.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            auto *shown = static_cast<RecordGrid<ProductVariationModel> *>(detail->batchGrid());
            const int row = rowOf(u"SONA-5KG-1"_s);
            return shown && row >= 0 && shown->recordAt(row)->salePriceInc == 605.5 &&
                   shown->recordAt(row)->priceGroupLines &&
                   shown->recordAt(row)->priceGroupLines->size() == 1 &&
                   shown->recordAt(row)->priceGroupLines->first().price == 570.25;
        }(),
        stepWaitMs);
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QTest::keyClick(detail, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));

    // The price groups from the menu: a group added, then deleted.
    SideMenuSubItem *priceGroups = inventoryEntry(currentPage(), u"Price Groups"_s);
    QVERIFY(priceGroups);
    heldClick(priceGroups);
    PriceGroupsView *groups = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(groups, visibleIn<PriceGroupsView>(currentPage(), {})),
                             stepWaitMs);
    const auto groupRow = [groups](const QString &title) {
        for (int row = 0; row < groups->grid()->model()->rowCount(); ++row)
            if (groups->grid()->recordAt(row)->title == title)
                return row;
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(groupRow(u"Wholesale"_s) >= 0 && groupRow(u"Staff"_s) >= 0,
                             stepWaitMs);
    QVERIFY(clickAction(groups, u"New Price Group"_s));
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, visibleAnywhere<DialogFrame>({})), stepWaitMs);
    auto *name =
        qobject_cast<QLineEdit *>(frame->findChild<FormView *>()->findChild<QLineEdit *>());
    QVERIFY(name);
    typeOverField(name, u"Hotels"_s);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(groupRow(u"Hotels"_s) >= 0, stepWaitMs);
    const auto created =
        requestsTo(m_server.requests(), u"POST"_s, u"inventory/price-groups/create"_s);
    QCOMPARE(created.size(), 1);
    QCOMPARE(QJsonDocument(created.first().body.toObject()).toJson(QJsonDocument::Compact),
             QByteArray(R"({"_id":null,"description":"","isActive":true,"title":"Hotels"})"));
    QVERIFY(messages().contains(u"Price Group Added"_s));
    screenshot(u"e2e_price_groups_1366x768.png"_s);

    const int hotels = groupRow(u"Hotels"_s);
    const QString hotelsId = groups->grid()->recordAt(hotels)->id.value_or(QString());
    const QModelIndex actions =
        groups->grid()->model()->index(hotels, groups->grid()->model()->columnOf(u"action"_s));
    QVERIFY(QTest::qWaitFor(
        [&] {
            groups->grid()->view()->scrollTo(actions);
            const QRect cell = groups->grid()->view()->visualRect(actions);
            heldClick(groups->grid()->view()->viewport(),
                      QPoint(cell.center().x() + 19, cell.center().y()));
            return QTest::qWaitFor(
                [] { return visibleAnywhere<QWidget>(u"confirmationPopup"_s) != nullptr; }, 500);
        },
        stepWaitMs));
    for (QAbstractButton *b :
         visibleAnywhere<QWidget>(u"confirmationPopup"_s)->findChildren<QAbstractButton *>()) {
        if (b->text() == u"Yes")
            heldClick(b);
    }
    QTRY_VERIFY_WITH_TIMEOUT(groupRow(u"Hotels"_s) < 0, stepWaitMs);
    QCOMPARE(
        requestsTo(m_server.requests(), u"DELETE"_s, u"inventory/price-groups/delete/"_s + hotelsId)
            .size(),
        1);
    QVERIFY(messages().contains(u"Deleted successfully"_s));
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eSignIn, e2e::runInOwnProfile<TestE2eSignIn>)

#include "tst_e2e_sign_in.moc"
