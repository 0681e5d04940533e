// The settings screen in the whole program against the demo server, driven as a user does: the
// gear opens it on "General"; a switch saves its section and the side menu follows it; the
// inputs, the theme, the MPIN lock and its guard, a new business name and logo, the invoice
// design, the code word and the device's negative-stock switch; a save the server fails or does
// not grant; the small window's list and its pages.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received, bodies in the order of their keys.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/services/master_services.h"
#include "app/data/api/services/product_services.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/syncing_overlay.h"
#include "app/helpers/template_helper/receipt_test_support.h"
#include "app/main_window.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/layout/views/top_nav.h"
#include "app/modules/more/views/more_view.h"
#include "app/modules/mpin/controllers/mpin_controller.h"
#include "app/modules/mpin/views/mpin_view.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/modules/pos_v2/widgets/v2cart_list_item_tile.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/views/add_printer_view.h"
#include "app/modules/settings/views/notification_settings_view.h"
#include "app/modules/settings/views/printer_settings_view.h"
#include "app/modules/settings/views/settings_section_page.h"
#include "app/modules/settings/views/settings_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/local_navigator.h"
#include "app/session/session_state.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/export/xlsx_library.h"
#include "app/utils/orvane_application.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/form_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/toast_overlay.h"
#include "app/widgets/tooggle_swich_card_v2.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "platform/json_preference_store.h"
#include "platform/memory_secure_store.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QString businessSettingsPath = u"settings/business-settings/update"_s;

using e2e::chooseIn;
using e2e::stepWaitMs;
using e2e::visibleAnywhere;
using e2e::visibleIn;

// The editor of a form field by its caption.
QLineEdit *lineOf(FormView *form, const FieldBase &field)
{
    return form ? qobject_cast<QLineEdit *>(form->inputOf(&field)) : nullptr;
}

// A key of python's json module read from the program's preference file.
QString preferenceReadByPython(const QString &key)
{
    QProcess python;
    python.start(u"python3"_s,
                 {u"-c"_s,
                  u"import json,sys; v=json.load(open(sys.argv[1])).get(sys.argv[2]); "
                  u"print(v if isinstance(v, str) else json.dumps(v))"_s,
                  JsonPreferenceStore::defaultFilePath(), key});
    if (!python.waitForFinished(20'000))
        return {};
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

class TestE2eSettings : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theGearOpensGeneral();
    void aSwitchSavesAndTheMenuFollows();
    void generalInputsSaveWithSave();
    void aThemeAppliesOnThisDeviceOnly();
    void theMpinLockGoesOnAndGuardsTheSettings();
    void theProfileAndLogoAreSaved();
    void theInvoiceDesignIsStoredOnThisDevice();
    void theCodeWordAndNegativeStock();
    void theWhatsAppMessageIsSaved();
    void aSaveTheServerFailsOrDoesNotGrant();
    void theFakePrinterIsAddedAndSaved();
    void aPosSaleByClicksPrintsAtTheSavedPrinter();
    void productsAreImportedFromAFile();
    void accountsAreImportedFromAWorkbook();
    void theSmallWindowOpensSectionsAsPages();

private:
    void ending() override;
    SettingsView *settingsView() const { return visibleIn<SettingsView>(m_window.get()); }
    SettingsLargeViewView *largeList() const
    {
        return settingsView() ? visibleIn<SettingsLargeViewView>(settingsView()) : nullptr;
    }
    SettingsController *controller() const { return Container::find<SettingsController>(); }
    // Clicks the tile of a section in the list beside the sections, and waits for its page.
    QWidget *choose(const QString &title);
    // Closes the toasts still shown, as a user would, so that none stands over what is clicked
    // next (the pages' drag-to-scroll hands a press on to the widget under the pointer).
    void closeToasts();
    // The visible card of that title on the page shown.
    TooggleSwichCardV2 *card(const QString &title) const;
    // The MPIN pad on screen, once it shows `title`.
    MpinView *pad(const QString &title) const;
    void enterOnPad(MpinView *pad, const QString &digits);
    // Waits until a request whose body text holds `body` reached `path` and answered `status`.
    bool received(const QString &path, const QByteArray &body, int status = 200);
    bool importThrough(const QString &button, const QString &path, const QString &question);
    // Starts the fake network printer of tools/ on a free port; each job it takes is a file.
    bool startFakePrinter();
    QStringList printedJobs() const { return QDir(m_jobs.path()).entryList(QDir::Files); }
    // The jobs the printer took since `before`, in order, as one stream. The fake printer ends
    // a job at a pause in the bytes, so under load one print can come as two jobs.
    QByteArray printedSince(const QStringList &before) const;

    QTemporaryDir m_files;
    QTemporaryDir m_jobs;
    QProcess m_printer;
    QString m_printerPort;
};

void TestE2eSettings::ending()
{
    if (m_printer.state() != QProcess::NotRunning) {
        m_printer.terminate();
        m_printer.waitForFinished(5'000);
    }
}

QByteArray TestE2eSettings::printedSince(const QStringList &before) const
{
    QByteArray printed;
    for (const QString &name : printedJobs()) {
        QFile job(QDir(m_jobs.path()).filePath(name));
        if (!before.contains(name) && job.open(QIODevice::ReadOnly))
            printed += job.readAll();
    }
    return printed;
}

bool TestE2eSettings::startFakePrinter()
{
    m_printer.setProcessChannelMode(QProcess::SeparateChannels);
    m_printer.start(QStandardPaths::findExecutable(u"node"_s),
                    {QDir(qEnvironmentVariable("ORVANE_SOURCE_DIR"))
                         .filePath(u"tools/fake-printer/fake-printer"_s),
                     u"--port"_s, u"0"_s, u"--save"_s, m_jobs.path(), u"--gap"_s, u"100"_s});
    return QTest::qWaitFor(
        [&] {
            const QByteArray out = m_printer.readAllStandardOutput();
            const qsizetype at = out.indexOf("FAKE_PRINTER_READY port=");
            if (at >= 0)
                m_printerPort = QString::fromLatin1(out.mid(at + 24).trimmed());
            return !m_printerPort.isEmpty();
        },
        stepWaitMs);
}

QWidget *TestE2eSettings::choose(const QString &title)
{
    SettingsLargeViewView *list = largeList();
    if (!list)
        return nullptr;
    for (SettingsDrawerTile *tile : list->tiles()) {
        if (tile->text() == title) {
            QTest::mouseClick(tile, Qt::LeftButton);
            return list->currentSection();
        }
    }
    return nullptr;
}

void TestE2eSettings::closeToasts()
{
    const auto shown = [] {
        QList<ToastCard *> cards;
        for (QWidget *window : QApplication::topLevelWidgets())
            for (ToastCard *card : window->findChildren<ToastCard *>())
                if (card->isVisible())
                    cards.append(card);
        return cards;
    };
    for (ToastCard *card : shown())
        QTest::mouseClick(card->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(shown().isEmpty());
}

TooggleSwichCardV2 *TestE2eSettings::card(const QString &title) const
{
    QWidget *page = largeList() ? largeList()->currentSection() : nullptr;
    for (TooggleSwichCardV2 *found :
         page ? page->findChildren<TooggleSwichCardV2 *>() : QList<TooggleSwichCardV2 *>()) {
        if (found->isVisible() && found->tile() && found->tile()->options().title == title)
            return found;
    }
    return nullptr;
}

MpinView *TestE2eSettings::pad(const QString &title) const
{
    MpinView *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *view = window->isVisible() ? window->findChild<MpinView *>() : nullptr;
                if (!view || !view->isVisible())
                    continue;
                for (CustomText *text : view->findChildren<CustomText *>()) {
                    if (text->text() == title) {
                        found = view;
                        return true;
                    }
                }
            }
            return false;
        },
        stepWaitMs);
    return found;
}

void TestE2eSettings::enterOnPad(MpinView *pad, const QString &digits)
{
    for (const QChar digit : digits)
        QTest::mouseClick(pad->key(QString(digit)), Qt::LeftButton);
}

bool TestE2eSettings::received(const QString &path, const QByteArray &body, int status)
{
    return QTest::qWaitFor(
        [&] {
            const QJsonArray log =
                QJsonDocument::fromJson(m_server.requestLog()).object().value(u"data"_s).toArray();
            // The raw log keeps the client's key order; find the request's own text in it.
            const QByteArray text = m_server.requestLog();
            for (const auto entry : log) {
                const QJsonObject request = entry.toObject();
                if (request.value(u"path"_s).toString() == path &&
                    request.value(u"status"_s).toInt() == status && text.contains(body))
                    return true;
            }
            return false;
        },
        stepWaitMs);
}

void TestE2eSettings::theGearOpensGeneral()
{
    auto *bar = visibleIn<AppBarLargeScreen>(m_window.get());
    QVERIFY(bar && bar->settingsButton());
    QTest::mouseClick(bar->settingsButton(), Qt::LeftButton);
    QVERIFY2(QTest::qWaitFor([this] { return largeList() != nullptr; }, stepWaitMs),
             qPrintable(trail()));
    QStringList titles;
    for (SettingsDrawerTile *tile : largeList()->tiles())
        titles << tile->text();
    QCOMPARE(titles,
             (QStringList{u"General"_s, u"Company"_s, u"POS"_s, u"Inventory"_s, u"Printer"_s,
                          u"Voucher"_s, u"Accounting"_s, u"Tax"_s, u"Barcode"_s, u"Production"_s,
                          u"Notification"_s, u"Import"_s, u"About"_s}));
    QVERIFY(largeList()->tiles().first()->isSelected());
    QVERIFY(card(u"Enable Arabic"_s));
    screenshot(u"e2e_settings_general_1366x768"_s);
}

// "Multi Price Group" on: the inventory section goes whole, in its key order; the side menu's
// "Inventory" gains "Price Groups".
void TestE2eSettings::aSwitchSavesAndTheMenuFollows()
{
    QVERIFY(choose(u"Inventory"_s));
    TooggleSwichCardV2 *priceGroups = card(u"Multi Price Group"_s);
    QVERIFY(priceGroups && !priceGroups->value());
    m_server.clearRequests();
    QTest::mouseClick(priceGroups->tile()->switchButton()->switchFace(), Qt::LeftButton);
    QVERIFY2(received(businessSettingsPath,
                      R"({"inventorySettings":{"isPriceGroupEnabled":true,)"
                      R"("isStrictBatchingEnabled":false,"isProductImageEnabled":false,)"
                      R"("isMrpDisabled":false,"isStockTransferEnabled":true}})"),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Inventory settings has been updated"_s),
                             stepWaitMs);
    QVERIFY(priceGroups->value());
    SideMenuItem *inventory = visibleIn<SideMenu>(m_window.get())->item(u"Inventory"_s);
    QVERIFY(inventory);
    QStringList entries;
    for (SideMenuSubItem *sub : inventory->subItems())
        entries << sub->entry().title;
    QVERIFY2(entries.contains(u"Price Groups"_s), qPrintable(entries.join(u", "_s)));
}

// Typed inputs go with "Save"; an emptied UPI ID keeps the stored one.
void TestE2eSettings::generalInputsSaveWithSave()
{
    QWidget *page = choose(u"General"_s);
    auto *form = visibleIn<FormView>(page, u"generalForm"_s);
    QVERIFY(form);
    e2e::typeOverField(lineOf(form, controller()->upiIdController), u"shop@upi"_s);
    e2e::typeOverField(lineOf(form, controller()->decimalPointsController), u"3"_s);
    m_server.clearRequests();
    QTest::mouseClick(visibleIn<QAbstractButton>(page, u"generalSave"_s), Qt::LeftButton);
    QVERIFY2(received(businessSettingsPath,
                      R"({"generalSettings":{"isArabicEnabled":false,"upiId":"shop@upi",)"
                      R"("decimalPoints":3,"defaultCountryCode":"91","isMPINEnabled":false,)"
                      R"("isPlaygroundEnabled":false}})"),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Settings has been updated"_s),
                             stepWaitMs);

    e2e::typeOverField(lineOf(form, controller()->upiIdController), QString());
    m_server.clearRequests();
    QTest::mouseClick(visibleIn<QAbstractButton>(page, u"generalSave"_s), Qt::LeftButton);
    QVERIFY2(received(businessSettingsPath, R"("upiId":"shop@upi")"), qPrintable(trail()));
}

void TestE2eSettings::aThemeAppliesOnThisDeviceOnly()
{
    QWidget *page = largeList()->currentSection();
    auto *form = visibleIn<FormView>(page, u"generalForm"_s);
    auto *themes = qobject_cast<QComboBox *>(form->inputOf(&controller()->appTheme));
    QVERIFY(themes);
    m_server.clearRequests();
    m_toasts->clear();
    QVERIFY(chooseIn(themes, u"Green Theme"_s));
    QCOMPARE(m_toasts->texts(), QStringList{u"Green Theme Applied"_s});
    QCOMPARE(ThemeHelper::controller()->selectedTheme().name, std::optional(u"Green Theme"_s));
    QTRY_VERIFY_WITH_TIMEOUT(preferenceReadByPython(u"settingsData"_s).contains(u"Green Theme"_s),
                             stepWaitMs);
    QVERIFY(m_server.requests().isEmpty());
    screenshot(u"e2e_settings_green_theme_1366x768"_s);
}

// The first switch on asks a new MPIN twice; the next opening of the settings asks for it.
void TestE2eSettings::theMpinLockGoesOnAndGuardsTheSettings()
{
    TooggleSwichCardV2 *lock = card(u"Enable MPIN"_s);
    QVERIFY(lock);
    m_server.clearRequests();
    QTest::mouseClick(lock->tile()->switchButton()->switchFace(), Qt::LeftButton);
    MpinView *creating = pad(u"Create MPIN"_s);
    QVERIFY2(creating, qPrintable(trail()));
    screenshot(u"e2e_settings_create_mpin_1366x768"_s);
    enterOnPad(creating, u"1234"_s);
    MpinView *confirming = pad(u"Confirm MPIN"_s);
    QVERIFY(confirming);
    enterOnPad(confirming, u"1234"_s);
    QVERIFY2(received(u"settings/user-settings/update"_s,
                      R"({"security":{"isMPINEnabled":true,"isBiometricEnabled":false,)"
                      R"("mpin":"1234"}})"),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"User Settings has been updated"_s),
                             stepWaitMs);
    QTRY_VERIFY(lock->value());

    // Away and back by the side menu: the settings ask for the MPIN first.
    SideMenu *menu = visibleIn<SideMenu>(m_window.get());
    QTest::mouseClick(menu->item(u"Dashboard"_s)->header(), Qt::LeftButton);
    // The entry is far down the menu: scrolled into view first, as a user scrolls to it.
    SideMenuItem *settingsEntry = menu->item(u"Settings"_s);
    visibleIn<QScrollArea>(menu)->ensureWidgetVisible(settingsEntry);
    QTest::mouseClick(settingsEntry->header(), Qt::LeftButton);
    auto *content = visibleIn<LocalNavigator>(m_window.get());
    QTRY_COMPARE(content->currentRoute(), u"/settings"_s);
    MpinView *guard = pad(u"Enter MPIN"_s);
    QVERIFY2(guard, qPrintable(trail()));
    QVERIFY(settingsView() && !settingsView()->sections());
    QTest::mouseClick(guard->key(u"1"_s), Qt::LeftButton);
    QTest::mouseClick(guard->key(u"2"_s), Qt::LeftButton);
    QTest::mouseClick(guard->key(u"4"_s), Qt::LeftButton);
    QCOMPARE(guard->controller()->pinController(), u"124"_s);
    QTest::mouseClick(guard->key(u"submit"_s), Qt::LeftButton);
    QTRY_VERIFY(m_toasts->texts().contains(u"Please enter 4 digits pin"_s));
    QTest::mouseClick(guard->key(u"clear"_s), Qt::LeftButton);
    QTest::mouseClick(guard->key(u"clear"_s), Qt::LeftButton);
    QTest::mouseClick(guard->key(u"clear"_s), Qt::LeftButton);
    enterOnPad(guard, u"1243"_s);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Incorrect MPIN"_s), stepWaitMs);
    QTRY_COMPARE(guard->controller()->pinController(), QString());
    QTRY_VERIFY(!guard->controller()->isBusy());
    enterOnPad(guard, u"1234"_s);
    QVERIFY2(QTest::qWaitFor([this] { return largeList() != nullptr; }, stepWaitMs),
             qPrintable(trail()));
    QVERIFY(largeList()->tiles().first()->isSelected());
}

// Only the name: the body names it and the folder, without a file; then a picked PNG goes as
// the file, which the server keeps byte for byte.
void TestE2eSettings::theProfileAndLogoAreSaved()
{
    QWidget *page = choose(u"Company"_s);
    auto *form = visibleIn<FormView>(page, u"companyForm"_s);
    QVERIFY(form);
    SettingsController *c = controller();
    for (const TextField *field :
         {&c->mailIdController, &c->contactNoController, &c->contactNo2Controller,
          &c->websiteController, &c->gstinController})
        e2e::typeOverField(lineOf(form, *field), QString());
    e2e::typeOverField(lineOf(form, controller()->businessNameController), u"X"_s);
    controller()->businessLogoPath = QString();
    m_server.clearRequests();
    QTest::mouseClick(visibleIn<QAbstractButton>(page, u"companySave"_s), Qt::LeftButton);
    QVERIFY2(received(u"business/self-update"_s, R"({\"name\":\"X\",\"folder\":\"logos\"})"),
             qPrintable(trail()));
    QVERIFY(!m_server.requestLog().contains("theFile"));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Updated, Please restart the app"_s),
                             stepWaitMs);
    QCOMPARE(Container::find<UserstateController>()->business().name, std::optional(u"X"_s));

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(ThemeHelper::primaryColor());
    const QString path = m_files.filePath(u"new-logo.png"_s);
    QVERIFY(picture.save(path, "PNG"));
    QTest::mouseClick(visibleIn<QAbstractButton>(page, u"pickLogo"_s), Qt::LeftButton);
    QFileDialog *dialog = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                dialog = qobject_cast<QFileDialog *>(window);
                if (dialog && dialog->isVisible())
                    return true;
            }
            dialog = nullptr;
            return false;
        },
        stepWaitMs));
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_COMPARE(controller()->businessLogoPath(), path);
    m_server.clearRequests();
    QTest::mouseClick(visibleIn<QAbstractButton>(page, u"companySave"_s), Qt::LeftButton);
    QVERIFY2(received(u"business/self-update"_s, "name=\\\"theFile\\\""), qPrintable(trail()));
    // The session takes the logo's new address from the reply.
    UserstateController *session = Container::find<UserstateController>();
    QTRY_VERIFY_WITH_TIMEOUT(session->business().logo.value_or(QString()).contains(u"/files/"_s),
                             stepWaitMs);
    QNetworkAccessManager network;
    QNetworkReply *served = network.get(QNetworkRequest(QUrl(*session->business().logo)));
    QVERIFY(QTest::qWaitFor([served] { return served->isFinished(); }, stepWaitMs));
    QFile picked(path);
    QVERIFY(picked.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(served->readAll(), QCryptographicHash::Sha256),
             QCryptographicHash::hash(picked.readAll(), QCryptographicHash::Sha256));
    served->deleteLater();
    screenshot(u"e2e_settings_company_1366x768"_s);
}

void TestE2eSettings::theInvoiceDesignIsStoredOnThisDevice()
{
    QWidget *page = choose(u"Voucher"_s);
    auto *form = visibleIn<FormView>(page, u"voucherForm"_s);
    auto *designs = qobject_cast<QComboBox *>(form->inputOf(&controller()->invoiceTemplate));
    QVERIFY(designs);
    QCOMPARE(designs->currentText(), u"NORMAL 80MM (MRP)"_s);
    QVERIFY(chooseIn(designs, u"A5 TAX"_s));
    QTRY_COMPARE_WITH_TIMEOUT(preferenceReadByPython(u"invoiceDesign"_s), u"5"_s, stepWaitMs);
}

void TestE2eSettings::theCodeWordAndNegativeStock()
{
    QWidget *page = choose(u"Barcode"_s);
    auto *form = visibleIn<FormView>(page, u"barcodeForm"_s);
    e2e::typeOverField(lineOf(form, controller()->itemCostSecretCodeController), u"ABCD"_s);
    m_server.clearRequests();
    QTest::mouseClick(visibleIn<QAbstractButton>(page, u"barcodeSave"_s), Qt::LeftButton);
    QVERIFY2(
        received(businessSettingsPath, R"({"barcodeLableSettings":{"itemCostSecretCode":"ABCD"}})"),
        qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Barcode settings has been updated"_s),
                             stepWaitMs);

    QVERIFY(choose(u"Production"_s));
    TooggleSwichCardV2 *negative = card(u"Enable Negative Stock"_s);
    QVERIFY(negative);
    QTest::mouseClick(negative->tile()->switchButton()->switchFace(), Qt::LeftButton);
    QTRY_VERIFY(m_toasts->texts().contains(u"Please restart the app before continue"_s));
    QVERIFY(negative->value());
    QTRY_VERIFY_WITH_TIMEOUT(
        preferenceReadByPython(u"settingsData"_s).contains(u"\"isNegativeStock\": true"_s) ||
            preferenceReadByPython(u"settingsData"_s).contains(u"\"isNegativeStock\":true"_s),
        stepWaitMs);
}

// The WhatsApp message typed, a placeholder added by its button, sent with the first switch; the
// server's record is what the session then holds. The bot's switch stays on this device.
void TestE2eSettings::theWhatsAppMessageIsSaved()
{
    QWidget *page = choose(u"Notification"_s);
    QVERIFY(qobject_cast<NotificationSettingsView *>(page));
    auto *form = visibleIn<FormView>(page, u"templateForm"_s);
    auto *edit = form ? qobject_cast<QPlainTextEdit *>(
                            form->inputOf(&controller()->whatsappTemplateController))
                      : nullptr;
    QVERIFY(edit);
    e2e::heldClick(edit->viewport());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, u"Hi"_s);
    e2e::heldClick(visibleIn<QWidget>(page, u"templateValueAdd"_s));
    QWidget *customerName = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (customerName = visibleAnywhere<QWidget>(u"templateValue:$customerName"_s)), stepWaitMs);
    e2e::heldClick(customerName);
    QCOMPARE(edit->toPlainText(), u"Hi $customerName"_s);

    m_server.clearRequests();
    TooggleSwichCardV2 *local = card(u"Enable Local WhatsApp"_s);
    QVERIFY(local && !local->value());
    QTest::mouseClick(local->tile()->switchButton()->switchFace(), Qt::LeftButton);
    QVERIFY2(
        received(
            businessSettingsPath,
            R"({"notificationSettings":{"whatsApp":{"isLocalAppEnabled":true,"isCloudApiEnabled":false,"isBotEnabled":false,"autoAttachInvoice":false,"invoiceDocType":"pdf","template":"Hi $customerName"}}})"),
        qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Notification settings has been updated"_s), stepWaitMs);
    const WhatsAppSettings kept =
        Container::find<UserstateController>()->businessSettings().notificationSettings.whatsApp;
    QVERIFY(kept.isLocalAppEnabled);
    QCOMPARE(kept.template_, std::optional(u"Hi $customerName"_s));
    QVERIFY(local->value());

    TooggleSwichCardV2 *bot = card(u"Enable Local WhatsApp Bot"_s);
    QVERIFY(bot);
    QTest::mouseClick(bot->tile()->switchButton()->switchFace(), Qt::LeftButton);
    QTRY_VERIFY(m_toasts->texts().contains(u"Please restart the app before continue"_s));
    QTRY_VERIFY_WITH_TIMEOUT(
        preferenceReadByPython(u"settingsData"_s).contains(u"\"isBotActive\": true"_s) ||
            preferenceReadByPython(u"settingsData"_s).contains(u"\"isBotActive\":true"_s),
        stepWaitMs);
}

// A failure and a reply without "success" each put the switch back; nothing of them stays.
void TestE2eSettings::aSaveTheServerFailsOrDoesNotGrant()
{
    QVERIFY(choose(u"Inventory"_s));
    TooggleSwichCardV2 *transfer = card(u"Stock Transfer"_s);
    QVERIFY(transfer && transfer->value());
    const QList<std::pair<int, QJsonObject>> answers{
        {500, QJsonObject{{u"success"_s, false}, {u"response"_s, u"Server down"_s}}},
        {200,
         QJsonObject{{u"response"_s, u"Business Settings Updated"_s}, {u"data"_s, QJsonObject{}}}},
    };
    for (const auto &[status, reply] : answers) {
        QVERIFY(m_server.answerNext(u"PATCH"_s, businessSettingsPath, reply, status));
        m_toasts->clear();
        QTest::mouseClick(transfer->tile()->switchButton()->switchFace(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!m_toasts->isEmpty(), stepWaitMs);
        QTRY_VERIFY(transfer->value());
        QVERIFY(!m_toasts->texts().contains(u"Inventory settings has been updated"_s));
        QVERIFY(Container::find<UserstateController>()
                    ->businessSettings()
                    .inventorySettings.isStockTransferEnabled);
    }
}

// The fake network printer, found through the add-printer page as "Wifi", takes the test ticket;
// added for invoices and kitchen tickets and saved, it is what the stored list holds; "Printer
// V1" on sends receipts to it. Esc closes the printers page without a save.
void TestE2eSettings::theFakePrinterIsAddedAndSaved()
{
    QVERIFY2(startFakePrinter(), qPrintable(QString::fromUtf8(m_printer.readAllStandardError())));
    const QString port = m_printerPort;

    QWidget *section = choose(u"Printer"_s);
    QVERIFY(qobject_cast<PrinterSettingsView *>(section));
    // A failure toast of the case before can still stand over the tile on a loaded machine.
    closeToasts();
    QTest::mouseClick(visibleIn<QAbstractButton>(section, u"printersTile"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [this] { return qobject_cast<PrintersView *>(navigator()->currentWidget()); }, stepWaitMs));
    auto *printers = qobject_cast<PrintersView *>(navigator()->currentWidget());
    QTest::mouseClick(visibleIn<QAbstractButton>(printers, u"addPrinter"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [this] { return qobject_cast<AddPrinterView *>(navigator()->currentWidget()); },
        stepWaitMs));
    auto *add = qobject_cast<AddPrinterView *>(navigator()->currentWidget());
    QCOMPARE(add->title(), u"Printer Configuration Panel v1.0.1"_s);
    auto *typeForm = visibleIn<FormView>(add, u"printerTypeForm"_s);
    QVERIFY(chooseIn(qobject_cast<QComboBox *>(typeForm->inputOf(&add->typeField)), u"Wifi"_s));
    QTRY_VERIFY(visibleIn<FormView>(add, u"printerNetworkForm"_s));
    auto *network = visibleIn<FormView>(add, u"printerNetworkForm"_s);
    e2e::typeOverField(lineOf(network, add->addressField), u"127.0.0.1"_s);
    e2e::typeOverField(lineOf(network, add->portField), port);
    screenshot(u"e2e_settings_add_printer_1366x768"_s);
    QVERIFY(printedJobs().isEmpty());
    QTest::mouseClick(visibleIn<QAbstractButton>(add, u"printTestTicket"_s), Qt::LeftButton);
    // The whole ticket, up to its cut: a job written while the rest is still on its way holds
    // only its start.
    QByteArray ticket;
    // The job read anew at each try is the condition's own: the assignment is meant.
    // NOLINTNEXTLINE(bugprone-assignment-in-if-condition)
    QTRY_VERIFY2_WITH_TIMEOUT((ticket = printedSince({})).endsWith(QByteArray::fromHex("1d5630")),
                              ticket.toHex(' ').constData(), stepWaitMs);
    QVERIFY2(ticket.startsWith(QByteArray::fromHex("1b40")) &&
                 ticket.contains(QByteArray::fromHex("1b7410")) && ticket.contains("Test Print") &&
                 ticket.contains("Product 2") && ticket.endsWith(QByteArray::fromHex("1d5630")),
             ticket.toHex(' ').constData());
    const QStringList ticketJobs = printedJobs();

    QTest::mouseClick(visibleIn<QAbstractButton>(add, u"addNetworkPrinter"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [this] { return qobject_cast<PrintersView *>(navigator()->currentWidget()); }, stepWaitMs));
    QTRY_VERIFY(m_toasts->texts().contains(u"Printer 127.0.0.1 Added"_s));
    printers = qobject_cast<PrintersView *>(navigator()->currentWidget());
    for (const QString &role : {u"printerRoleInvoice"_s, u"printerRoleKOT"_s}) {
        QTRY_VERIFY(visibleIn<QAbstractButton>(printers, role));
        QTest::mouseClick(visibleIn<QAbstractButton>(printers, role), Qt::LeftButton);
    }
    // Each role's click builds the cards again; they show on the next turn of the event loop.
    QTRY_VERIFY(visibleIn<QAbstractButton>(printers, u"printerRoleKOT"_s));
    screenshot(u"e2e_settings_printers_1366x768"_s);
    QTest::mouseClick(visibleIn<QAbstractButton>(printers, u"savePrinters"_s), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Printers Saved"_s), stepWaitMs);
    QVERIFY(QTest::qWaitFor(
        [this] { return !qobject_cast<PrintersView *>(navigator()->currentWidget()); },
        stepWaitMs));
    const QJsonArray stored =
        QJsonDocument::fromJson(preferenceReadByPython(u"printers"_s).toUtf8()).array();
    QCOMPARE(stored.size(), 1);
    const QJsonObject saved = stored.first().toObject();
    QCOMPARE(saved.keys().size(), 12);
    QCOMPARE(saved.value(u"type"_s).toString(), u"PrinterType.network"_s);
    QCOMPARE(saved.value(u"port"_s).toString(), port);
    QVERIFY(saved.value(u"isForInvoice"_s).toBool() && saved.value(u"isForKot"_s).toBool());

    section = choose(u"Printer"_s);
    auto *v1 = visibleIn<TooggleSwichCardV2>(section, u"printerV1"_s);
    QVERIFY(v1);
    QTest::mouseClick(v1->tile()->switchButton()->switchFace(), Qt::LeftButton);
    QTRY_VERIFY(m_toasts->texts().contains(u"Printer V1 is now Active"_s));

    // What prints next for invoices goes to the saved printer on its own port.
    auto *printing = Container::find<PrintInvoiceControllerV2>();
    QVERIFY(printing);
    const PrintInvoiceControllerV2::JobReport report = QCoro::waitFor(printing->sendBytesToPrint(
        QByteArray::fromHex("1b40") + "E2E receipt\n", {}, u"e2e"_s, PrintRole::Invoice));
    QVERIFY2(report.ok() && report.printed == QStringList{u"127.0.0.1"_s},
             qPrintable(report.failed.join(u"; "_s)));
    QTRY_VERIFY_WITH_TIMEOUT(printedSince(ticketJobs).endsWith("E2E receipt\n"), stepWaitMs);
    QCOMPARE(printedSince(ticketJobs), QByteArray::fromHex("1b40") + "E2E receipt\n");

    // Esc leaves the printers page; what was not saved stays in memory only.
    QTest::mouseClick(visibleIn<QAbstractButton>(section, u"printersTile"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [this] { return qobject_cast<PrintersView *>(navigator()->currentWidget()); }, stepWaitMs));
    QTest::keyClick(navigator()->currentWidget(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor(
        [this] { return !qobject_cast<PrintersView *>(navigator()->currentWidget()); },
        stepWaitMs));
}

// The cashier's sale, made by clicks on the POS, prints at the printer the settings saved for
// invoices: its bytes, read as the printer reads them, hold the business and the sale's line.
void TestE2eSettings::aPosSaleByClicksPrintsAtTheSavedPrinter()
{
    if (m_printerPort.isEmpty())
        QSKIP("the fake printer was not saved");
    // The receipt is drawn from the business's own receipt template, as on a device that chose
    // one in its designs.
    const e2e::OwnReceiptTemplates receipts;
    QVERIFY2(receipts.ok, qPrintable(trail()));
    for (int presses = 0; navigator()->currentRoute() != u"/layout"_s && presses < 5; ++presses) {
        const QString at = navigator()->currentRoute();
        QTest::keyClick(navigator()->currentWidget(), Qt::Key_Escape);
        (void)QTest::qWaitFor([&] { return navigator()->currentRoute() != at; }, stepWaitMs);
    }
    QVERIFY2(e2e::reachesRoute(m_window.get(), u"/layout"_s), qPrintable(trail()));
    e2e::activate(m_window.get());
    QVERIFY2(e2e::clickAction(navigator()->currentWidget(), u"POS"_s), qPrintable(trail()));
    // The steps after this one start from the layout, whatever this one found.
    const auto leave = qScopeGuard([this] {
        while (navigator()->currentRoute() != u"/layout"_s && navigator()->pop()) {
        }
    });
    const auto pos = [this] {
        return visibleIn<PosV2MediumScreenView>(navigator()->currentWidget());
    };
    QVERIFY2(QTest::qWaitFor([&] { return pos() && !visibleIn<QWidget>(pos(), u"busyOverlay"_s); },
                             stepWaitMs),
             qPrintable(trail()));
    e2e::activate(m_window.get());

    const QString tea = u"Malabar Tea Dust 500 g"_s;
    QVERIFY2(e2e::pickByClick(pos()->productSearch(), u"tea"_s, tea), qPrintable(trail()));
    QVERIFY2(e2e::takeOfferedVariation(), qPrintable(trail()));
    V2cartListItemTile *line = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(line, qobject_cast<V2cartListItemTile *>(pos()->cartList()->tileAt(0))),
        qPrintable(trail()), stepWaitMs);
    e2e::heldClick(line->plusButton());
    QTRY_COMPARE_WITH_TIMEOUT(
        found(line, qobject_cast<V2cartListItemTile *>(pos()->cartList()->tileAt(0)))
            ? line->quantityEdit()->text()
            : QString(),
        u"2.0"_s, stepWaitMs);

    const QStringList jobsBefore = printedJobs();
    e2e::heldClick(pos()->saveBillButton());
    SearchPickerBase *customer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        found(customer, e2e::visibleAnywhere<SearchPickerBase>(u"paymentCustomer"_s)), stepWaitMs);
    QVERIFY2(e2e::pickByClick(customer, u"Rahul"_s, u"Rahul Nair"_s), qPrintable(trail()));
    QWidget *cash = e2e::visibleAnywhere<QWidget>(u"cashSale"_s);
    QVERIFY(cash);
    e2e::heldClick(cash);
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Sale has been saved successfully"_s),
                              qPrintable(trail()), stepWaitMs);

    // The jobs the printer took since, as one stream: the receipt and its cut.
    QByteArray printed;
    const auto receipt = [&] {
        printed = printedSince(jobsBefore);
        return receipt_test::Printed(printed);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(receipt().ok && !receipt().of(EscPosPrinter::Kind::Cut).isEmpty(),
                              qPrintable(receipt_test::spacedHex(printed)), stepWaitMs);
    const receipt_test::Printed read = receipt();
    const QStringList lines = read.lines();
    // Headed by the business's name as the profile step left it.
    QCOMPARE(lines.first().trimmed(),
             SessionState::instance()->business().name.value_or(QString()));
    QList<QStringList> rows;
    for (const EscPosPrinter::Output &row : read.textLines())
        rows.append(receipt_test::Printed::cells(row));
    QVERIFY2(rows.contains(QStringList{tea, u"2.0"_s, u"490.00"_s}), qPrintable(lines.join(u'|')));
    screenshot(u"e2e_settings_pos_sale_printed_1366x768"_s);
}

// Picks `path` for the Import section's `button` as the user does, answers the question
// `question` with "Yes", and waits for "Success".
bool TestE2eSettings::importThrough(const QString &button, const QString &path,
                                    const QString &question)
{
    QWidget *section = choose(u"Import"_s);
    if (!section ||
        !QTest::qWaitFor([&] { return visibleIn<QAbstractButton>(section, button); }, stepWaitMs))
        return false;
    // The file dialog is answered as soon as it shows, as the user picks the file.
    auto *answer = new QTimer(this);
    answer->setInterval(20);
    connect(answer, &QTimer::timeout, answer, [answer, path] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *files = qobject_cast<QFileDialog *>(top); files && files->isVisible()) {
                files->selectFile(path);
                QMetaObject::invokeMethod(files, "accept");
                answer->deleteLater();
                return;
            }
        }
    });
    answer->start();
    QTest::mouseClick(visibleIn<QAbstractButton>(section, button), Qt::LeftButton);
    const auto asked = [question] {
        CustomDialogue *dialog = CustomDialogue::topmost();
        if (!dialog || dialog->objectName() != u"confirmationPopupDialogue"_s)
            return false;
        for (CustomText *text : dialog->findChildren<CustomText *>())
            if (text->text() == question)
                return true;
        return false;
    };
    if (!QTest::qWaitFor(asked, stepWaitMs))
        return false;
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : CustomDialogue::topmost()->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes"_s)
            yes = b;
    if (!yes)
        return false;
    QTest::mouseClick(yes, Qt::LeftButton);
    return QTest::qWaitFor([this] { return m_toasts->texts().contains(u"Success"_s); }, stepWaitMs);
}

// A csv picked for "Import Products:" reaches the demo as it was, for the selected location,
// and the products are there for the next list.
void TestE2eSettings::productsAreImportedFromAFile()
{
    const QString csv = m_files.filePath(u"new-stock.csv"_s);
    QFile out(csv);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("Name,SKU,Price,Tax Rate\r\nE2E Imported Tea,E2E-1,150,5\r\n");
    out.close();
    m_server.clearRequests();
    m_toasts->clear();
    QVERIFY2(importThrough(u"importProducts"_s, csv, u"Are you sure you want to import"_s),
             qPrintable(trail()));
    const QString location =
        Container::find<UserstateController>()->selectedLocation().id.value_or(QString());
    // The multipart body stands in the log as a JSON text, its quotes escaped.
    QVERIFY(received(u"product/import"_s, R"({\"locations\":[\")" + location.toUtf8() + R"(\"]})"));
    QVERIFY(received(u"product/import"_s, R"(name=\"theCsv\"; filename=\"new-stock.csv\")"));
    const api::Result<QList<ProductModel>> listed = QCoro::waitFor(ProductServices::getProducts());
    QVERIFY(listed);
    QVERIFY(std::any_of(listed->cbegin(), listed->cend(), [](const ProductModel &p) {
        return p.name == u"E2E Imported Tea"_s && p.sku == u"E2E-1"_s;
    }));
}

// A workbook picked for "Import Accounts:" goes as it is, with an empty "data", and the demo
// reads its sheet: the account is in the next list.
void TestE2eSettings::accountsAreImportedFromAWorkbook()
{
    const grid_export::xlsx::Library *xlsx = grid_export::xlsx::library();
    QVERIFY(xlsx);
    const QString path = m_files.filePath(u"accounts.xlsx"_s);
    lxw_workbook *book = xlsx->workbookNew(path.toLocal8Bit().constData(), nullptr);
    QVERIFY(book);
    lxw_worksheet *sheet = xlsx->addWorksheet(book, nullptr);
    xlsx->writeString(sheet, 0, 0, "Name", nullptr);
    xlsx->writeString(sheet, 0, 1, "Type", nullptr);
    xlsx->writeString(sheet, 0, 2, "Balance", nullptr);
    xlsx->writeString(sheet, 1, 0, "E2E Imported Supplier", nullptr);
    xlsx->writeString(sheet, 1, 1, "sundry-creditors", nullptr);
    xlsx->writeNumber(sheet, 1, 2, 750.5, nullptr);
    QCOMPARE(xlsx->workbookClose(book), LXW_NO_ERROR);
    m_server.clearRequests();
    m_toasts->clear();
    QVERIFY2(
        importThrough(u"importAccounts"_s, path, u"Are you sure you want to import accounts?"_s),
        qPrintable(trail()));
    QVERIFY(received(u"accounts/csv"_s, R"(name=\"theCsv\"; filename=\"accounts.xlsx\")"));
    const QString location =
        Container::find<UserstateController>()->selectedLocation().id.value_or(QString());
    const api::Result<api::Page<AccountModel>> listed =
        QCoro::waitFor(MasterServices::searchAccounts(
            location, {{u"type"_s, u"sundry-creditors"_s}, {u"limit"_s, u"500"_s}}));
    QVERIFY(listed);
    QVERIFY(
        std::any_of(listed->records.cbegin(), listed->records.cend(), [](const AccountModel &a) {
            return a.name == u"E2E Imported Supplier"_s && a.balance.value_or(0) == 750.5;
        }));
}

// Below 768 the list alone; a tile opens its section as a page, and Esc returns to the list.
void TestE2eSettings::theSmallWindowOpensSectionsAsPages()
{
    m_window->resize(700, 900);
    QVERIFY(QTest::qWaitFor([this] { return visibleIn<SettingsSmallViewView>(m_window.get()); },
                            stepWaitMs));
    SettingsSmallViewView *list = visibleIn<SettingsSmallViewView>(m_window.get());
    QTest::mouseClick(list->tiles().at(5), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return navigator()->routes().size() == 2; }, stepWaitMs));
    auto *page = qobject_cast<SettingsSectionPage *>(navigator()->currentWidget());
    QVERIFY(page);
    QCOMPARE(page->title(), u"Voucher Settings"_s);
    screenshot(u"e2e_settings_voucher_700x900"_s);
    QTest::keyClick(page, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([this] { return navigator()->routes().size() == 1; }, stepWaitMs));
    QVERIFY(visibleIn<SettingsSmallViewView>(m_window.get()));
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eSettings, e2e::runInOwnProfile<TestE2eSettings>)

#include "tst_e2e_settings.moc"
