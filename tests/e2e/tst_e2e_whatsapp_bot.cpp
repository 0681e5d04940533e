// The local WhatsApp bot in the whole program against the demo server and the system's Chromium
// on the automation's local page (which stands in for WhatsApp Web): signed in with this device's
// bot switch on, linked by the QR code of the top bar's dialog, a sale at the counter to a customer
// with a phone, whose invoice PDF reaches the page whole, and the window's close, after which no
// browser holds the bot's profile. One browser start for the whole run; skipped where chromium is
// missing.
//
// The steps depend on each other's order.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/data/api/services/pos_services.h"
#include "app/data/api/services/settings_services.h"
#include "app/data/models/settings_model.h"
#include "app/helpers/shared_pref.h"
#include "app/main_window.h"
#include "app/modules/layout/widgets/whatsapp_status_button.h"
#include "app/modules/pos_v2/views/pos_v2_medium_screen_view.h"
#include "app/modules/whatsapp_bot/controllers/whatsapp_bot_controller.h"
#include "app/routes/page_stack.h"
#include "app/session/day_register_store.h"
#include "app/session/print_template_store.h"
#include "app/session/session_ui_host.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/qr_code_box.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "platform/web_automation/browser_processes.h"
#include "platform/web_automation/whatsapp_test_page.h"
#include "support/fake_server.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

// Named, not anonymous: the end-to-end files are compiled as one unit.
namespace whatsapp_bot_e2e {

// The invoice PDFs the program wrote under `folder`, newest first.
QStringList invoicePdfs(const QString &folder)
{
    QFileInfoList found;
    QDirIterator files(folder, {u"*-invoice-*.pdf"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QFileInfo(files.next());
    std::sort(found.begin(), found.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo &file : found)
        paths << file.absoluteFilePath();
    return paths;
}

// The live processes whose command line names `profile`, read from /proc apart from the
// program's own sweep, which this run checks.
QStringList processesOn(const QString &profile)
{
    QStringList found;
    const QByteArray wanted = profile.toUtf8();
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toLongLong(&number);
        if (!number || pid == QString::number(QCoreApplication::applicationPid()))
            continue;
        QFile status(u"/proc/"_s + pid + u"/stat"_s);
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = status.readAll();
        const qsizetype end = stat.lastIndexOf(')');
        if (end < 0 || stat.mid(end + 2, 1) == "Z")
            continue;
        QFile line(u"/proc/"_s + pid + u"/cmdline"_s);
        if (line.open(QIODevice::ReadOnly) && line.readAll().contains(wanted))
            found << pid;
    }
    return found;
}

QSet<QString> saleIds()
{
    QSet<QString> ids;
    const auto sales = QCoro::waitFor(PosServices::getSales(
        QString(), {{u"type"_s, u"Sales"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"100"_s}}));
    if (sales) {
        for (const SaleModel &sale : sales->records)
            if (sale.id)
                ids << *sale.id;
    }
    return ids;
}

} // namespace whatsapp_bot_e2e

class TestE2eWhatsappBot : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void theDialogLinksByQr();
    void aSaleSendsItsInvoice();
    void closingEndsTheBrowser();

private:
    void starting() override;
    bool skipped() const override { return m_noBrowser; }
    void started() override;

    UserstateController *session() const { return Container::find<UserstateController>(); }
    WhatsappBotController *bot() const
    {
        return dynamic_cast<WhatsappBotController *>(provided::find<WhatsappBot>());
    }
    void setControl(const QJsonObject &control)
    {
        m_page.onJson(u"GET"_s, u"control"_s, 200,
                      QJsonDocument(control).toJson(QJsonDocument::Compact));
    }
    // Opens the bot's dialog by the top bar's button, as a user does.
    CustomDialogue *openedDialog();
    // The dialog in both themes at both window sizes, as pictures named after `view`.
    void shootDialog(const QString &view);

    bool m_noBrowser = false;
    FakeServer m_page;
    QString m_profile;
};

void TestE2eWhatsappBot::starting()
{
    if (QStandardPaths::findExecutable(u"chromium"_s).isEmpty()) {
        m_noBrowser = true;
        QSKIP("chromium is not installed (Debian's chromium package; scripts/setup adds it)");
    }
    QVERIFY(m_page.start());
    m_page.on(u"GET"_s, u"web*"_s,
              {200, whatsapp_test_page::html(u"/api/v1/"_s), "text/html; charset=utf-8"});
    m_page.onJson(u"POST"_s, u"record-file"_s, 200, "{}");
    m_page.onJson(u"POST"_s, u"record"_s, 200, "{}");
    setControl({{u"qr"_s, u"test-qr-1"_s}});
    qputenv("ORVANE_WHATSAPP_WEB_URL", (m_page.baseUrl() + u"/web"_s).toUtf8());

    // This device's bot switch, as the settings' "Enable Local WhatsApp Bot" stores it: the bot is
    // made at sign-in only.
    QVERIFY(QCoro::waitFor(SharedPref::init()));
    SettingsModel settings;
    SettingsModel::WhatsApp whatsApp;
    whatsApp.isBotActive = true;
    SettingsModel::Notification notification;
    notification.whatsApp = whatsApp;
    settings.notification = notification;
    QVERIFY(QCoro::waitFor(SharedPref::writeString(
        PrefKeys::settingsData, QString::fromStdString(settingsModelToJson(settings)))));
}

// The business sends invoices through the local app with the PDF attached, as the settings'
// "Notification" switches store it on the server.
void TestE2eWhatsappBot::started()
{
    QVERIFY2(bot(), "no bot was made at sign-in with the switch on");
    m_profile = bot()->sessionDir;
    QVERIFY(!m_profile.isEmpty());
    auto saved = QCoro::waitFor(SettingsServices::updateBusinessSettings(
        R"({"notificationSettings":{"whatsApp":{"isLocalAppEnabled":true,"isCloudApiEnabled":false,)"
        R"("isBotEnabled":false,"autoAttachInvoice":true,"invoiceDocType":"pdf",)"
        R"("template":"Hi $customerName, your invoice $invoiceNumber"}}})"));
    QVERIFY2(saved, qPrintable(trail()));
    QVERIFY(saved->notificationSettings.whatsApp.autoAttachInvoice);
    session()->businessSettings = *saved;
    // The invoice templates this device chose in its print settings: the attachment is made with
    // them.
    const std::optional<QList<TemplateModel>> invoices = e2e::ownTemplatesOfType(u"Invoice"_s);
    QVERIFY2(invoices && !invoices->isEmpty(), qPrintable(trail()));
    PrintTemplateStore::instance()->invoiceTemplateList.assign(*invoices);
}

CustomDialogue *TestE2eWhatsappBot::openedDialog()
{
    auto *button = e2e::visibleIn<WhatsappStatusButton>(m_window.get());
    if (!button)
        return nullptr;
    e2e::activate(m_window.get());
    e2e::heldClick(button);
    CustomDialogue *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = CustomDialogue::topmost()) != nullptr; },
                         e2e::stepWaitMs))
        return nullptr;
    return dialog;
}

void TestE2eWhatsappBot::shootDialog(const QString &view)
{
    for (const bool dark : {false, true}) {
        if (session()->isDarkThemeInForce() != dark)
            QVERIFY(QCoro::waitFor(session()->toggleDarkMode()));
        for (const QSize &size : look_test::screenshotSizes) {
            m_window->resize(size);
            QTest::qWait(100);
            CustomDialogue *dialog = CustomDialogue::topmost();
            QVERIFY(dialog);
            // The dialog stays inside the window it belongs to.
            QVERIFY2(dialog->frameGeometry().width() <= size.width(),
                     qPrintable(QString::number(dialog->frameGeometry().width())));
            look_test::saveScreenshot(dialog, u"e2e_whatsapp_bot_%1_%2_%3x%4"_s.arg(view)
                                                  .arg(dark ? u"dark"_s : u"light"_s)
                                                  .arg(size.width())
                                                  .arg(size.height()));
        }
    }
    QVERIFY(QCoro::waitFor(session()->toggleDarkMode()));
    QVERIFY(!session()->isDarkThemeInForce());
    m_window->resize(1366, 768);
}

// The top bar's button opens the dialog, whose QR box holds the page's code; Esc closes it. The
// page then turns linked, as a phone scanning the code makes it, and the dialog shows the bot
// online.
void TestE2eWhatsappBot::theDialogLinksByQr()
{
    QVERIFY(bot());
    QPointer<CustomDialogue> dialog = openedDialog();
    QVERIFY2(dialog, qPrintable(trail()));
    QrCodeBox *qr = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(qr, dialog->findChild<QrCodeBox *>(u"whatsappQr"_s)) &&
                                  qr->isVisible() && qr->text() == u"test-qr-1"_s,
                              qPrintable(trail()), 60'000);
    QVERIFY(qr->hasCode());
    // What a phone's camera reads off the box is the page's code.
    if (!QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) {
        QTemporaryDir pictures;
        const QString shot = pictures.filePath(u"qr.png"_s);
        QVERIFY(qr->grab().save(shot));
        QProcess zbar;
        zbar.start(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, shot});
        QVERIFY(zbar.waitForFinished(20'000));
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), u"test-qr-1"_s);
    }
    QVERIFY(!bot()->isConnected());
    QString missing = look_test::missingFrom(dialog, {u"Login With QR / Code"_s, u"GUI"_s});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    shootDialog(u"connect"_s);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog || !dialog->isVisible());

    setControl({{u"link"_s, true}});
    QTRY_VERIFY2_WITH_TIMEOUT(bot()->hasClient() && bot()->isConnected(), qPrintable(trail()),
                              60'000);
    QTRY_VERIFY(m_toasts->contains(AlertType::success, u"WhatsApp connected successfully"_s));
    dialog = openedDialog();
    QVERIFY2(dialog, qPrintable(trail()));
    QWidget *connected = nullptr;
    QTRY_VERIFY(found(connected, dialog->findChild<QWidget *>(u"whatsappBotConnected"_s)) &&
                connected->isVisible());
    missing = look_test::missingFrom(
        connected, {u"Whatsapp Already Conneted & Online"_s, u"No Pending Messages"_s});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The empty queue's picture stands in the middle of the dialog, not against its left edge.
    QWidget *empty = connected->findChild<QWidget *>(u"whatsappQueueEmpty"_s);
    auto *picture = empty ? empty->findChild<EmptyDataWidget *>() : nullptr;
    QVERIFY(picture);
    const int middle = connected->mapFromGlobal(picture->mapToGlobal(picture->rect().center())).x();
    QVERIFY2(qAbs(middle - connected->width() / 2) < connected->width() / 10,
             qPrintable(u"%1 of %2"_s.arg(middle).arg(connected->width())));
    shootDialog(u"connected"_s);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog || !dialog->isVisible());
}

// A cash sale at the wide counter to Rahul Nair, whose phone the demo holds: the invoice PDF the
// program made reaches the page as "Invoice #<number>.pdf", byte for byte, to his number.
void TestE2eWhatsappBot::aSaleSendsItsInvoice()
{
    using namespace e2e;
    QVERIFY(bot() && bot()->hasClient());
    const QString tea = u"Malabar Tea Dust 500 g"_s;
    const QString customer = u"Rahul Nair"_s;
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(m_window.get(), u"/layout"_s), qPrintable(trail()));
    // No till open yet: the POS leaves at once and asks for the opening balance.
    if (!DayRegisterStore::instance()->dayRegister().id) {
        QVERIFY(PageStack::push(u"/pos-v2"_s));
        DialogFrame *opening = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(found(opening, visibleAnywhere<DialogFrame>({})), stepWaitMs);
        typeOverField(
            qobject_cast<QLineEdit *>(qobject_cast<FormView *>(opening->body())->firstInput()),
            u"500"_s);
        heldClick(opening->saveButton());
        QTRY_VERIFY2_WITH_TIMEOUT(DayRegisterStore::instance()->dayRegister().id,
                                  qPrintable(trail()), stepWaitMs);
    }
    QVERIFY(PageStack::push(u"/pos-v2"_s));
    // The layout may be built again as the window settles: looked up afresh after every wait.
    const auto wide = [this] { return visibleIn<PosV2MediumScreenView>(currentPage(), {}); };
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return wide() && wide()->isLargeVariant() &&
                            !visibleIn<QWidget>(wide(), u"busyOverlay"_s);
                 },
                 stepWaitMs),
             qPrintable(trail()));
    activate(m_window.get());
    QVERIFY2(e2e::pickByClick(wide()->productSearch(), u"tea"_s, tea), qPrintable(trail()));
    QVERIFY2(takeOfferedVariation(), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(wide()->cartList()->tileAt(0), stepWaitMs);

    const QSet<QString> before = whatsapp_bot_e2e::saleIds();
    heldClick(wide()->saveBillButton());
    SearchPickerBase *picker = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(picker, visibleAnywhere<SearchPickerBase>(u"paymentCustomer"_s)),
                             stepWaitMs);
    QVERIFY2(pickByClick(picker, u"Rahul"_s, customer), qPrintable(trail()));
    QWidget *cash = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(cash, visibleAnywhere<QWidget>(u"cashSale"_s)), stepWaitMs);
    heldClick(cash);
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_toasts->contains(AlertType::success, u"Sale has been saved successfully"_s),
        qPrintable(trail()), stepWaitMs);

    // The sale's number, as the server gave it.
    std::optional<SaleModel> sale;
    const auto sales = QCoro::waitFor(PosServices::getSales(
        QString(), {{u"type"_s, u"Sales"_s}, {u"pageNo"_s, u"0"_s}, {u"limit"_s, u"100"_s}}));
    QVERIFY2(sales, qPrintable(trail()));
    for (const SaleModel &s : sales->records)
        if (s.id && !before.contains(*s.id))
            sale = s;
    QVERIFY2(sale && sale->invoiceNo, qPrintable(trail()));

    const FakeServer::Request *sent = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(sent, m_page.lastRequest(u"POST"_s, u"record-file"_s)),
                              qPrintable(trail()), 90'000);
    QCOMPARE(sent->query.queryItemValue(u"name"_s, QUrl::FullyDecoded),
             u"Invoice #"_s + *sale->invoiceNo + u".pdf"_s);
    // The business's template, filled for this sale.
    QCOMPARE(sent->query.queryItemValue(u"caption"_s, QUrl::FullyDecoded),
             u"Hi Rahul Nair, your invoice "_s + *sale->invoiceNo);
    QVERIFY2(sent->query.queryItemValue(u"to"_s).endsWith(u"9847012345"_s),
             qPrintable(sent->query.toString()));
    QVERIFY(sent->body.startsWith("%PDF"));
    const QStringList made = whatsapp_bot_e2e::invoicePdfs(QDir::tempPath());
    QVERIFY2(!made.isEmpty(), qPrintable(QDir::tempPath()));
    QFile pdf(made.first());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(sent->body, QCryptographicHash::Sha256).toHex(),
             QCryptographicHash::hash(pdf.readAll(), QCryptographicHash::Sha256).toHex());
    QTRY_VERIFY_WITH_TIMEOUT(bot()->queue.messageQueue().isEmpty(), stepWaitMs);
    QCOMPARE(bot()->queue.failedCount(), 0);

    QVERIFY(navigator()->pop());
    QTRY_COMPARE_WITH_TIMEOUT(navigator()->currentRoute(), u"/layout"_s, stepWaitMs);
}

// The window's close asks first; "Yes" says "Please wait" while the browser ends, and the window
// goes once no process holds the bot's profile.
void TestE2eWhatsappBot::closingEndsTheBrowser()
{
    QVERIFY(!whatsapp_bot_e2e::processesOn(m_profile).isEmpty());
    QVERIFY(!browser_processes::holdingProfile(m_profile).isEmpty());
    auto *host = m_window->findChild<SessionUiHost *>();
    QVERIFY(host);
    QTimer::singleShot(0, m_window.get(), [this] { m_window->close(); });
    LeaveAppDialog *leave = nullptr;
    QTRY_VERIFY(found(leave, host->leaveDialog()) && leave->isVisible());
    QTest::mouseClick(leave->yesButton(), Qt::LeftButton);
    QTRY_VERIFY(m_toasts->contains(AlertType::loading, u"Please wait"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), e2e::stepWaitMs);
    QVERIFY(browser_processes::holdingProfile(m_profile).isEmpty());
    const QStringList left = whatsapp_bot_e2e::processesOn(m_profile);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u", "_s)));
}

// The run's own temporary folder: the invoice PDFs the program writes there are its own.
static int runWhatsappBotE2e(int argc, char *argv[])
{
    QTemporaryDir temporary;
    qputenv("TMPDIR", temporary.path().toUtf8());
    return e2e::runInOwnProfile<TestE2eWhatsappBot>(argc, argv);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eWhatsappBot, runWhatsappBotE2e)
#include "tst_e2e_whatsapp_bot.moc"
