#include "app/modules/whatsapp_bot/controllers/whatsapp_bot_controller.h"

#include "app/core/app_config.h"
#include "app/core/busy_guard.h"
#include "app/helpers/shared_pref.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"
#include "app/widgets/snackbar.h"
#include "platform/web_automation/browser_processes.h"
#include "platform/web_automation/chromium_whatsapp_client.h"
#include "platform/web_automation/web_automation_log.h"
#include "platform/web_automation/whatsapp_web_client.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>

#include <QCoroTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString headlessKey = u"isWhatsappHeadless"_s;
const QString manyWindows =
    u"Multiple WhatsApp windows are active, please close all windows and try again, if issue "
    "persists please clear cookies and try again"_s;

WhatsappBotController::StarterFactory &starterFactory()
{
    static WhatsappBotController::StarterFactory factory = [] {
        return std::unique_ptr<WhatsAppWebStarter>(new ChromiumWhatsAppStarter);
    };
    return factory;
}

// The client is held until its browser has ended, also when the bot is gone by then.
QCoro::Task<> endBrowser(std::shared_ptr<WhatsAppWebClient> client)
{
    co_await client->disconnect();
    co_await client->dispose();
}

WhatsAppFileKind fileKind(const QString &kind)
{
    if (kind == u"image")
        return WhatsAppFileKind::image;
    if (kind == u"pdf")
        return WhatsAppFileKind::pdf;
    return WhatsAppFileKind::document;
}

} // namespace

void WhatsappBotController::setStarterFactory(StarterFactory factory)
{
    starterFactory() = std::move(factory);
}

WhatsappBotController::WhatsappBotController(QObject *parent)
    : QObject(parent)
    , phoneNumberController(u"Whatsapp Number"_s, rule::hint(u"Eg. 91xxxxxxxxx"_s), rule::marked)
    , queue(WhatsAppMessageQueue::Senders{
          [this](QString phone, QString text) { return sendTextMessage(phone, text); },
          [this](QString phone, QString caption, QByteArray bytes, QString kind, QString fileName) {
              return sendMessageWithFile(phone, caption, bytes, kind, fileName);
          }})
{
    WhatsAppBotQueue::install(&queue);
    connect(&queue.messageQueue, &RxBase::changed, this, &WhatsappBotController::followQueue);
    connect(&queue.failedCount, &RxBase::changed, this,
            [this] { failedMessageCount = queue.failedCount(); });
    startTask(onInit());
}

// The browser goes with the bot; its linked session stays for the next sign-in.
WhatsappBotController::~WhatsappBotController()
{
    if (WhatsAppBotQueue::instance() == &queue)
        WhatsAppBotQueue::install(nullptr);
    if (m_client)
        startTask(endBrowser(std::move(m_client)));
}

void WhatsappBotController::followQueue()
{
    QList<QString> ids;
    for (const WhatsAppBotMessage &m : queue.messageQueue())
        ids.append(m.id);
    messageQueue.assign(ids);
}

QCoro::Task<> WhatsappBotController::onInit()
{
    QPointer self(this);
    if (!setDirectory())
        co_return;
    QCoro::Task<std::optional<bool>> reading = SharedPref::readBool(headlessKey);
    const std::optional<bool> stored = co_await std::move(reading);
    if (!self)
        co_return;
    isHeadless = stored.value_or(true);
    web_automation_log::setEnabled(true);
    startTask(initWhatsappBot(true));
}

bool WhatsappBotController::setDirectory()
{
    const SessionState *session = SessionState::instance();
    const QString business = session ? session->business().id.value_or(QString()) : QString();
    if (business.isEmpty()) {
        errorMessages.append(u"No business is open, so the bot cannot keep a link"_s);
        return false;
    }
    const QString root =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/.whatsapp"_s;
    const QString folder = root + u'/' + business;
    if (!QDir().mkpath(folder)) {
        errorMessages.append(u"The bot's folder could not be made: "_s + folder);
        return false;
    }
    const auto own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(root, own);
    QFile::setPermissions(folder, own);
    sessionDir = folder;
    return true;
}

QCoro::Task<> WhatsappBotController::initWhatsappBot(bool isInitial)
{
    QPointer self(this);
    const QString phone = phoneNumberController().trimmed();
    const bool byCode = loginMethod() != u"QR";
    if (byCode && !isInitial) {
        if (phone.isEmpty()) {
            snackbarV2(AlertType::error, u"Please enter phone number"_s);
            co_return;
        }
        // Nothing is guessed of a "+" or blanks: the number goes to WhatsApp as typed.
        if (!whatsapp_web::phoneProblem(phone).isEmpty()) {
            const QString refused =
                u"Whatsapp Number takes digits only, the country code first (Eg. 91xxxxxxxxx)"_s;
            phoneNumberController.setError(refused);
            snackbarV2(AlertType::error, refused);
            co_return;
        }
    }
    if (sessionDir.isEmpty())
        co_return;
    // Busy until the start has something to show (a QR code, the wait for a link) or ends.
    const auto busy = std::make_shared<BusyGuard>(isLoading);
    m_startBusy = busy;
    QCoro::Task<bool> ending = killChromiumProcess();
    co_await std::move(ending);
    if (!self)
        co_return;
    WhatsAppStartOptions options;
    options.sessionFolder = sessionDir;
    options.phoneNumber = byCode ? phone : QString();
    options.showWindow = !isHeadless();
    options.onEvent = [self](WhatsAppConnectionEvent event) {
        if (self)
            self->onEvent(event);
    };
    options.onQrCode = [self, shown = std::weak_ptr<BusyGuard>(busy)](const QString &text) {
        if (!self)
            return;
        self->qrCode = text;
        if (const std::shared_ptr<BusyGuard> guard = shown.lock())
            guard->release();
    };
    options.onPairingCode = [self](const QString &code) {
        if (self)
            self->linkCode = code;
    };
    const quint64 generation = m_generation;
    std::unique_ptr<WhatsAppWebStarter> starter = starterFactory()();
    WhatsAppStartResult started = co_await starter->start(std::move(options));
    if (!self) {
        if (started.client)
            startTask(endBrowser(std::move(started.client)));
        co_return;
    }
    // A logout while the start was under way ends what it brought.
    if (generation != m_generation) {
        if (started.client)
            startTask(endBrowser(std::move(started.client)));
        co_return;
    }
    if (started.client) {
        m_client = std::move(started.client);
        isConnected = m_client->isConnected();
    } else if (started.error.startsWith(u"Exception: Websocket url not found")) {
        snackbarV2(AlertType::warning, manyWindows, 60);
        errorMessages.append(manyWindows);
    } else {
        web_automation_log::write(u"start failed: "_s + started.error, {});
    }
}

void WhatsappBotController::onEvent(WhatsAppConnectionEvent event)
{
    using E = WhatsAppConnectionEvent;
    web_automation_log::write(u"Whatsapp "_s + connectionEventName(event), {});
    switch (event) {
    case E::disconnected:
        snackbarV2(AlertType::error, u"WhatsApp disconnected"_s);
        isConnected = false;
        break;
    case E::connected:
        snackbarV2(AlertType::success, u"WhatsApp connected successfully"_s);
        isConnected = true;
        break;
    case E::authenticated: isConnected = true; break;
    case E::waitingForLogin:
        isWaitingForLogin = true;
        if (const std::shared_ptr<BusyGuard> guard = m_startBusy.lock())
            guard->release();
        break;
    case E::connectingToWhatsApp:
        snackbarV2(AlertType::info, u"WhatsApp is connecting with server"_s);
        break;
    case E::downloadingBrowser: snackbarV2(AlertType::info, u"Downloading dependencies"_s); break;
    case E::pairingCodeChanged: linkCode = QString(); break;
    // The link is gone (removed from the phone, or logged out): sends would fail from now on,
    // and the top bar must not show the bot online.
    case E::authenticationRequired:
    case E::loggedOut: isConnected = false; break;
    default: break;
    }
}

QCoro::Task<bool> WhatsappBotController::killChromiumProcess()
{
    if (sessionDir.isEmpty())
        co_return true;
    QCoro::Task<int> ending = browser_processes::endHoldingProfile(sessionDir);
    co_await std::move(ending);
    co_return true;
}

QCoro::Task<> WhatsappBotController::logoutHandler(bool clearSession)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    ++m_generation;
    if (const std::shared_ptr<WhatsAppWebClient> client = m_client) {
        // Logging out is done in the page, so it comes while the browser still runs, and only
        // when the link is to end (a closed bot keeps it for the next sign-in).
        if (clearSession) {
            co_await client->logout();
            if (!self)
                co_return;
        }
        co_await client->disconnect();
        if (!self)
            co_return;
        co_await client->dispose();
        if (!self)
            co_return;
    }
    co_await QCoro::sleepFor(3s);
    if (!self)
        co_return;
    if (clearSession)
        cleanDirectory();
    isConnected = m_client && m_client->isConnected();
    m_client.reset();
}

void WhatsappBotController::cleanDirectory()
{
    if (!sessionDir.isEmpty() && QDir(sessionDir).exists()) {
        QDir(sessionDir).removeRecursively();
        QDir().mkpath(sessionDir);
        QFile::setPermissions(sessionDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
    }
}

QCoro::Task<> WhatsappBotController::refreshQrCode(bool repairCache)
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    QCoro::Task<> leaving = logoutHandler(true);
    co_await std::move(leaving);
    if (!self)
        co_return;
    busy.release();
    if (repairCache) {
        cleanDirectory();
        snackbarV2(AlertType::success, u"Cache repaired successfully"_s);
        co_return;
    }
    startTask(initWhatsappBot(false));
}

QCoro::Task<> WhatsappBotController::changeHeadlessMode()
{
    BusyGuard busy(isLoading);
    const bool headless = !isHeadless();
    isHeadless = headless;
    QCoro::Task<bool> writing = SharedPref::writeBool(headlessKey, headless);
    co_await std::move(writing);
}

QCoro::Task<bool> WhatsappBotController::sendTextMessage(QString phone, QString text)
{
    QPointer self(this);
    const std::shared_ptr<WhatsAppWebClient> client = m_client;
    if (!client)
        co_return false;
    const WhatsAppResult sent = co_await client->sendText(phone, text);
    if (!self)
        co_return false;
    if (!sent.ok()) {
        web_automation_log::write(u"Error sending message: "_s + sent.error, {phone, text});
        co_return false;
    }
    snackbarV2(AlertType::success, u"Message sent successfully to "_s + phone);
    co_return true;
}

QCoro::Task<bool> WhatsappBotController::sendMessageWithFile(QString phone, QString caption,
                                                             QByteArray bytes, QString kind,
                                                             QString fileName)
{
    QPointer self(this);
    const std::shared_ptr<WhatsAppWebClient> client = m_client;
    if (!client)
        co_return false;
    const WhatsAppResult sent = co_await client->sendFile(
        phone, caption, bytes, fileName.isEmpty() ? u"attachment"_s : fileName, fileKind(kind));
    if (!self)
        co_return false;
    if (!sent.ok()) {
        web_automation_log::write(u"Error sending message: "_s + sent.error, {phone, caption});
        co_return false;
    }
    snackbarV2(AlertType::success, u"Message sent successfully"_s);
    co_return true;
}

bool WhatsappBotController::sendMessage(const QString &phone, const QString &text)
{
    if (!m_client)
        return false;
    startTask(sendTextMessage(phone, text));
    return true;
}

void WhatsappBotController::getWhatsappBotStatusDialog()
{
    Q_EMIT statusDialogRequested();
}
