#include "platform/web_automation/chromium_whatsapp_client.h"

#include "app/core/app_config.h"
#include "app/utils/net/network.h"
#include "platform/printing/signal_wait.h"
#include "platform/web_automation/browser_processes.h"
#include "platform/web_automation/devtools_channel.h"
#include "platform/web_automation/web_automation_log.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto stateBinding = "orvaneWhatsAppState";
constexpr auto commandTimeout = 15s;

qint64 seconds(std::chrono::milliseconds duration)
{
    return std::max<qint64>(1, (duration.count() + 999) / 1000);
}

std::chrono::milliseconds leftUntil(std::chrono::steady_clock::time_point deadline)
{
    return std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(
                             deadline - std::chrono::steady_clock::now()));
}

} // namespace

QStringList ChromiumWhatsAppStarter::browserArguments(const WhatsAppStartOptions &options)
{
    QStringList arguments;
    if (!options.showWindow)
        arguments << u"--headless=new"_s;
    arguments << u"--remote-debugging-port=0"_s << u"--user-data-dir="_s + options.sessionFolder
              << u"--no-first-run"_s << u"--no-default-browser-check"_s << u"--disable-gpu"_s
              << u"--disable-background-networking"_s << u"--disable-component-update"_s
              << u"--disable-sync"_s << u"--disable-quic"_s;
    // Chromium's sandbox refuses to run as root; an ordinary user keeps it.
    if (::geteuid() == 0)
        arguments << u"--no-sandbox"_s;
    arguments << u"about:blank"_s;
    return arguments;
}

QCoro::Task<WhatsAppStartResult> ChromiumWhatsAppStarter::start(WhatsAppStartOptions options)
{
    auto client = std::make_unique<ChromiumWhatsAppClient>(std::move(options));
    const QString error = co_await client->run();
    if (!error.isEmpty()) {
        co_await client->dispose();
        co_return WhatsAppStartResult{nullptr, error};
    }
    co_return WhatsAppStartResult{std::move(client), {}};
}

ChromiumWhatsAppClient::ChromiumWhatsAppClient(WhatsAppStartOptions options, QObject *parent)
    : WhatsAppWebClient(parent)
    , m_options(std::move(options))
{
    const AppConfig &config = AppConfig::current();
    if (m_options.browserExecutable.isEmpty())
        m_options.browserExecutable = config.whatsAppBrowser;
    if (m_options.webAppUrl.isEmpty())
        m_options.webAppUrl = config.whatsAppWebUrl;
    if (m_options.temporaryFolder.isEmpty())
        m_options.temporaryFolder = QDir::tempPath();
    addSecret(m_options.phoneNumber);
    m_channel = new DevToolsChannel(m_secrets, this);
    connect(m_channel, &DevToolsChannel::eventReceived, this, &ChromiumWhatsAppClient::onPageEvent);
    connect(m_channel, &DevToolsChannel::closed, this,
            [this] { connectionLost(u"the page connection closed"_s); });
}

ChromiumWhatsAppClient::~ChromiumWhatsAppClient()
{
    m_closing = true;
    m_channel->close();
    if (m_browser && m_browser->state() != QProcess::NotRunning) {
        // Nothing can be awaited here: the process is killed and reaped at once.
        m_browser->disconnect(this);
        m_browser->kill();
        m_browser->waitForFinished(2000);
    }
}

void ChromiumWhatsAppClient::log(const QString &line) const
{
    web_automation_log::write(line, m_secrets);
}

void ChromiumWhatsAppClient::addSecret(const QString &secret)
{
    if (secret.trimmed().isEmpty() || m_secrets.contains(secret))
        return;
    // The newest texts matter; a long-running bot must not grow the list for ever.
    if (m_secrets.size() >= 200)
        m_secrets.removeFirst();
    m_secrets << secret;
}

void ChromiumWhatsAppClient::emitEvent(WhatsAppConnectionEvent event)
{
    log(u"event: "_s + connectionEventName(event));
    if (m_options.onEvent)
        m_options.onEvent(event);
}

QCoro::Task<QString> ChromiumWhatsAppClient::run()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    emitEvent(WhatsAppConnectionEvent::initialising);
    if (!m_options.phoneNumber.isEmpty()) {
        if (const QString problem = whatsapp_web::phoneProblem(m_options.phoneNumber);
            !problem.isEmpty())
            co_return problem;
    }
    if (m_options.sessionFolder.isEmpty())
        co_return u"No session folder was given for WhatsApp."_s;
    if (!QDir().mkpath(m_options.sessionFolder))
        co_return u"The WhatsApp session folder %1 could not be made."_s.arg(
            m_options.sessionFolder);
    QFile::setPermissions(m_options.sessionFolder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString program = m_options.browserExecutable;
    if (!program.contains(u'/'))
        program = QStandardPaths::findExecutable(program);
    const QFileInfo programInfo(program);
    if (program.isEmpty() || !programInfo.isFile() || !programInfo.isExecutable()) {
        co_return u"The browser \"%1\" was not found. Install Chromium, or set whatsAppBrowser in "
                  "%2 (or ORVANE_WHATSAPP_BROWSER) to the browser program."_s.arg(
                      m_options.browserExecutable, AppConfig::configFilePath());
    }

    // Two browsers on one profile hand their work to each other: a copy left running by an
    // earlier run (or a crash) goes first.
    co_await browser_processes::endHoldingProfile(m_options.sessionFolder);
    if (!self)
        co_return u"The start was cancelled."_s;

    emitEvent(WhatsAppConnectionEvent::connectingToBrowser);
    if (QString error = co_await launchBrowser(program); !error.isEmpty())
        co_return error;
    if (!self)
        co_return u"The start was cancelled."_s;

    const QString pageAddress = co_await pageTargetAddress();
    if (!self)
        co_return u"The start was cancelled."_s;
    if (pageAddress.isEmpty())
        co_return u"The browser has no page to open WhatsApp Web in."_s;
    const bool open = co_await m_channel->open(QUrl(pageAddress), commandTimeout);
    if (!self)
        co_return u"The start was cancelled."_s;
    if (!open)
        co_return u"The browser's page connection could not be opened."_s;

    emitEvent(WhatsAppConnectionEvent::connectingToWhatsApp);
    const QString binding = QString::fromLatin1(stateBinding);
    // The binding and the observer come before the page, so its first document reports too.
    const QList<std::pair<QString, QJsonObject>> preparation{
        {u"Page.enable"_s, QJsonObject{}},
        {u"Runtime.enable"_s, QJsonObject{}},
        {u"Runtime.addBinding"_s, QJsonObject{{u"name"_s, binding}}},
        {u"Page.addScriptToEvaluateOnNewDocument"_s,
         QJsonObject{{u"source"_s, whatsapp_web::stateObserverScript(binding)}}}};
    for (const auto &[method, params] : preparation) {
        const DevToolsChannel::Reply reply =
            co_await m_channel->call(method, params, commandTimeout);
        if (!self)
            co_return u"The start was cancelled."_s;
        if (!reply.ok())
            co_return u"The browser refused to prepare the page (%1: %2)."_s.arg(method,
                                                                                 reply.error);
    }
    const QJsonObject opening{{u"url"_s, m_options.webAppUrl}};
    const DevToolsChannel::Reply navigated =
        co_await m_channel->call(u"Page.navigate"_s, opening, commandTimeout);
    if (!self)
        co_return u"The start was cancelled."_s;
    const QString navigationError =
        navigated.ok() ? navigated.result.value(u"errorText"_s).toString() : navigated.error;
    if (!navigationError.isEmpty())
        co_return u"WhatsApp Web (%1) could not be opened: %2. Check the internet connection."_s
            .arg(m_options.webAppUrl, navigationError);

    // Until the page shows a state it has its time limit; from then on the user is scanning
    // or typing the code, and the start waits for them as long as the browser runs.
    const auto pageDeadline = std::chrono::steady_clock::now() + m_options.pageTimeout;
    while (m_state != PageState::connected) {
        if (!m_failure.isEmpty())
            co_return m_failure;
        if (m_state == PageState::qr && !m_options.phoneNumber.isEmpty() && !m_pairingRequested) {
            m_pairingRequested = true;
            const QString error = co_await requestPairingCode();
            if (!self)
                co_return u"The start was cancelled."_s;
            if (!error.isEmpty())
                co_return error;
            continue;
        }
        std::chrono::milliseconds wait = 1s;
        if (!m_knownStateSeen) {
            wait = leftUntil(pageDeadline);
            if (wait <= 0ms)
                co_return u"WhatsApp Web showed neither its login nor its chats within %1 s. "
                          "Check the internet connection."_s.arg(seconds(m_options.pageTimeout));
        }
        co_await SignalWait(this, &ChromiumWhatsAppClient::progressed, wait);
        if (!self)
            co_return u"The start was cancelled."_s;
    }
    co_return QString();
}

QCoro::Task<QString> ChromiumWhatsAppClient::launchBrowser(QString program)
{
    QPointer<ChromiumWhatsAppClient> self(this);
    m_browser = new QProcess(this);
    m_browser->setProgram(program);
    m_browser->setArguments(ChromiumWhatsAppStarter::browserArguments(m_options));
    m_browser->setProcessChannelMode(QProcess::SeparateChannels);
    m_browser->setStandardOutputFile(QProcess::nullDevice());
    connect(m_browser, &QProcess::readyReadStandardError, this,
            &ChromiumWhatsAppClient::onBrowserOutput);
    connect(m_browser, &QProcess::finished, this, &ChromiumWhatsAppClient::onBrowserFinished);
    connect(m_browser, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onBrowserFinished();
    });
    log(u"starting %1 %2"_s.arg(program, m_browser->arguments().join(u' ')));
    m_browser->start();

    const auto deadline = std::chrono::steady_clock::now() + m_options.browserTimeout;
    while (m_devToolsAddress.isEmpty() && m_failure.isEmpty()) {
        const auto left = leftUntil(deadline);
        if (left <= 0ms)
            break;
        co_await SignalWait(this, &ChromiumWhatsAppClient::progressed, left);
        if (!self)
            co_return u"The start was cancelled."_s;
    }
    if (!m_devToolsAddress.isEmpty())
        co_return QString();
    if (m_browser->error() == QProcess::FailedToStart) {
        co_return u"The browser \"%1\" could not be started (%2). Set whatsAppBrowser in %3 (or "
                  "ORVANE_WHATSAPP_BROWSER) to the Chromium program."_s.arg(
                      program, m_browser->errorString(), AppConfig::configFilePath());
    }
    const QString why =
        m_failure.isEmpty()
            ? u"the browser did not announce its control connection within %1 s"_s.arg(
                  seconds(m_options.browserTimeout))
            : m_failure;
    co_await endBrowser();
    // The bot tells this failure apart by its opening words: keep them.
    co_return u"Exception: Websocket url not found (%1)."_s.arg(why);
}

void ChromiumWhatsAppClient::onBrowserOutput()
{
    m_browserOutput += m_browser->readAllStandardError();
    static const QRegularExpression announce(u"DevTools listening on (ws://\\S+)"_s);
    while (true) {
        const qsizetype end = m_browserOutput.indexOf('\n');
        if (end < 0)
            break;
        const QString line = QString::fromUtf8(m_browserOutput.left(end)).trimmed();
        m_browserOutput.remove(0, end + 1);
        if (!m_devToolsAddress.isEmpty())
            continue; // the browser's own chatter from then on is not ours to keep
        const QRegularExpressionMatch match = announce.match(line);
        if (match.hasMatch()) {
            m_devToolsAddress = match.captured(1);
            log(line);
            Q_EMIT progressed();
        }
    }
    // A browser that never announces itself must not grow this buffer without end.
    if (m_browserOutput.size() > 64 * 1024)
        m_browserOutput = m_browserOutput.right(4096);
}

void ChromiumWhatsAppClient::onBrowserFinished()
{
    if (!m_browser)
        return;
    const QString why = m_browser->error() == QProcess::FailedToStart
                            ? u"the browser %1 could not be started"_s.arg(m_browser->program())
                            : u"the browser ended (exit code %1)"_s.arg(m_browser->exitCode());
    connectionLost(why);
}

void ChromiumWhatsAppClient::connectionLost(const QString &why)
{
    log(u"connection lost: "_s + why);
    if (m_failure.isEmpty())
        m_failure = u"WhatsApp stopped: %1."_s.arg(why);
    if (m_connectedSent && !m_disconnectedSent) {
        m_disconnectedSent = true;
        emitEvent(WhatsAppConnectionEvent::disconnected);
    }
    Q_EMIT progressed();
}

QCoro::Task<QString> ChromiumWhatsAppClient::pageTargetAddress()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    const QUrl browserAddress(m_devToolsAddress);
    QUrl list;
    list.setScheme(u"http"_s);
    list.setHost(browserAddress.host());
    list.setPort(browserAddress.port());
    list.setPath(u"/json/list"_s);
    net::Client network;
    // The page may appear a moment after the browser has announced itself.
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::unique_ptr<net::Reply> reply(network.get({.url = list, .transferTimeoutMs = 5000}));
        if (!reply->isFinished())
            co_await qCoro(reply.get(), &net::Reply::finished);
        if (!self)
            co_return QString();
        const QJsonArray targets = QJsonDocument::fromJson(reply->readAll()).array();
        for (const auto target : targets) {
            const QJsonObject object = target.toObject();
            if (object.value(u"type"_s).toString() == u"page"_s)
                co_return object.value(u"webSocketDebuggerUrl"_s).toString();
        }
        if (!m_failure.isEmpty())
            co_return QString();
        co_await QCoro::sleepFor(100ms);
        if (!self)
            co_return QString();
    }
    co_return QString();
}

void ChromiumWhatsAppClient::onPageEvent(const QString &method, const QJsonObject &params)
{
    if (method == u"Runtime.bindingCalled"_s &&
        params.value(u"name"_s).toString() == QLatin1StringView(stateBinding)) {
        const QJsonObject payload =
            QJsonDocument::fromJson(params.value(u"payload"_s).toString().toUtf8()).object();
        static const QHash<QString, PageState> states{
            {u"loading"_s, PageState::loading},
            {u"qr"_s, PageState::qr},
            {u"phone"_s, PageState::phone},
            {u"code"_s, PageState::code},
            {u"authenticated"_s, PageState::authenticated},
            {u"connected"_s, PageState::connected}};
        const QString name = payload.value(u"state"_s).toString();
        if (states.contains(name))
            applyState(states.value(name), payload.value(u"value"_s).toString());
    } else if (method == u"Inspector.detached"_s || method == u"Inspector.targetCrashed"_s) {
        connectionLost(u"the page was closed"_s);
    }
}

void ChromiumWhatsAppClient::applyState(PageState state, const QString &value)
{
    m_state = state;
    if (state != PageState::loading)
        m_knownStateSeen = true;
    const bool linkedBefore = m_authenticatedSent;
    switch (state) {
    case PageState::loading: break;
    case PageState::qr:
    case PageState::phone:
    case PageState::code:
        // The page returning to its login is then the logout itself: no new link is asked.
        if (m_loggingOut)
            break;
        if (linkedBefore) {
            // The phone unlinked this device (or WhatsApp ended the session): a new link is due.
            m_authenticatedSent = m_connectedSent = m_waitingSent = false;
            m_qrCode.clear();
            m_pairingCode.clear();
            emitEvent(WhatsAppConnectionEvent::authenticationRequired);
        }
        if (!m_waitingSent) {
            m_waitingSent = true;
            emitEvent(WhatsAppConnectionEvent::waitingForLogin);
            emitEvent(m_options.phoneNumber.isEmpty()
                          ? WhatsAppConnectionEvent::waitingForQrScan
                          : WhatsAppConnectionEvent::waitingForPhoneLink);
        }
        if (state == PageState::qr)
            addSecret(value); // shown on the page also while a pairing code is on its way
        if (state == PageState::qr && m_options.phoneNumber.isEmpty() && value != m_qrCode) {
            m_qrCode = value;
            log(u"QR code shown: "_s + value);
            if (m_options.onQrCode)
                m_options.onQrCode(value);
        }
        if (state == PageState::code && value != m_pairingCode) {
            const bool changed = !m_pairingCode.isEmpty();
            m_pairingCode = value;
            addSecret(value);
            if (changed)
                emitEvent(WhatsAppConnectionEvent::pairingCodeChanged);
            if (m_options.onPairingCode)
                m_options.onPairingCode(value);
        }
        break;
    case PageState::authenticated:
    case PageState::connected:
        if (!m_authenticatedSent) {
            m_authenticatedSent = true;
            emitEvent(WhatsAppConnectionEvent::authenticated);
            if (state == PageState::authenticated)
                emitEvent(WhatsAppConnectionEvent::connecting);
        }
        if (state == PageState::connected && !m_connectedSent) {
            m_connectedSent = true;
            m_disconnectedSent = false;
            emitEvent(WhatsAppConnectionEvent::connected);
        }
        break;
    }
    Q_EMIT progressed();
}

QCoro::Task<QString> ChromiumWhatsAppClient::requestPairingCode()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    if (WhatsAppResult r = co_await click(whatsapp_web::linkWithPhone); !r.ok())
        co_return r.error;
    if (!self)
        co_return QString();
    if (WhatsAppResult r = co_await typeInto(whatsapp_web::phoneNumberInput, m_options.phoneNumber);
        !r.ok())
        co_return r.error;
    if (!self)
        co_return QString();
    if (WhatsAppResult r = co_await click(whatsapp_web::phoneNumberNext); !r.ok())
        co_return r.error;
    co_return QString();
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::evaluate(QString expression, bool awaitPromise,
                                                             std::chrono::milliseconds timeout,
                                                             QJsonValue *value, bool byValue)
{
    QPointer<ChromiumWhatsAppClient> self(this);
    const auto deadline = std::chrono::steady_clock::now() + timeout + commandTimeout;
    while (true) {
        const QJsonObject evaluation{{u"expression"_s, expression},
                                     {u"awaitPromise"_s, awaitPromise},
                                     {u"returnByValue"_s, byValue}};
        const DevToolsChannel::Reply reply =
            co_await m_channel->call(u"Runtime.evaluate"_s, evaluation, timeout + commandTimeout);
        if (!self)
            co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
        // A page that is navigating drops what ran in its old document: ask the new one.
        const bool navigated = reply.error.contains(u"context"_s, Qt::CaseInsensitive) ||
                               reply.error.contains(u"navigated"_s, Qt::CaseInsensitive);
        if (navigated && std::chrono::steady_clock::now() < deadline && m_channel->isOpen()) {
            co_await QCoro::sleepFor(200ms);
            if (!self)
                co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
            continue;
        }
        if (!reply.ok())
            co_return WhatsAppResult::failure(reply.error);
        const QJsonObject result = reply.result.value(u"result"_s).toObject();
        if (reply.result.contains(u"exceptionDetails"_s))
            co_return WhatsAppResult::failure(
                u"the page failed: "_s +
                reply.result.value(u"exceptionDetails"_s).toObject().value(u"text"_s).toString());
        if (value)
            *value = result.contains(u"objectId"_s) ? result.value(u"objectId"_s)
                                                    : result.value(u"value"_s);
        co_return WhatsAppResult{};
    }
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::waitFor(PageElement element)
{
    QJsonValue found(false);
    const auto timeout = m_options.elementTimeout;
    WhatsAppResult result = co_await evaluate(
        whatsapp_web::waitForElementScript(element, timeout.count()), true, timeout, &found);
    if (!result.ok())
        co_return result;
    if (!found.toBool())
        co_return WhatsAppResult::failure(
            u"WhatsApp Web did not show %1 within %2 s (the web app may have changed: its element "
            "\"%3\" was not found)."_s.arg(element.name.toString())
                .arg(seconds(timeout))
                .arg(element.selector.toString()));
    co_return WhatsAppResult{};
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::click(PageElement element)
{
    QPointer<ChromiumWhatsAppClient> self(this);
    if (WhatsAppResult r = co_await waitFor(element); !r.ok())
        co_return r;
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    QJsonValue clicked(false);
    if (WhatsAppResult r =
            co_await evaluate(whatsapp_web::clickScript(element), false, commandTimeout, &clicked);
        !r.ok())
        co_return r;
    if (!clicked.toBool())
        co_return WhatsAppResult::failure(
            u"WhatsApp Web's %1 went away before it could be used."_s.arg(element.name.toString()));
    co_return WhatsAppResult{};
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::typeInto(PageElement element, QString text)
{
    QPointer<ChromiumWhatsAppClient> self(this);
    if (WhatsAppResult r = co_await waitFor(element); !r.ok())
        co_return r;
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    QJsonValue focused(false);
    if (WhatsAppResult r =
            co_await evaluate(whatsapp_web::focusScript(element), false, commandTimeout, &focused);
        !r.ok())
        co_return r;
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    // Typed as a user types (input events the web app listens to), not set as a value.
    const QJsonObject typing{{u"text"_s, text}};
    const DevToolsChannel::Reply typed =
        co_await m_channel->call(u"Input.insertText"_s, typing, commandTimeout);
    if (!typed.ok())
        co_return WhatsAppResult::failure(typed.error);
    co_return WhatsAppResult{};
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::openChat(QString phone)
{
    QPointer<ChromiumWhatsAppClient> self(this);
    const QJsonObject opening{{u"url"_s, whatsapp_web::chatAddress(m_options.webAppUrl, phone)}};
    const DevToolsChannel::Reply navigated =
        co_await m_channel->call(u"Page.navigate"_s, opening, commandTimeout);
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    const QString error =
        navigated.ok() ? navigated.result.value(u"errorText"_s).toString() : navigated.error;
    if (!error.isEmpty())
        co_return WhatsAppResult::failure(u"The chat could not be opened: %1."_s.arg(error));
    co_return co_await waitFor(whatsapp_web::messageBox);
}

QCoro::Task<int> ChromiumWhatsAppClient::outgoingCount()
{
    QJsonValue count(0);
    co_await evaluate(whatsapp_web::countScript(whatsapp_web::outgoingMessage), false,
                      commandTimeout, &count);
    co_return count.toInt();
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::waitUntilSent(int outgoingBefore)
{
    QJsonValue sent(false);
    const auto timeout = m_options.elementTimeout * 2;
    WhatsAppResult result = co_await evaluate(
        whatsapp_web::waitForSentScript(whatsapp_web::outgoingMessage, outgoingBefore + 1,
                                        whatsapp_web::pendingMark, timeout.count()),
        true, timeout, &sent);
    if (!result.ok())
        co_return result;
    if (!sent.toBool())
        co_return WhatsAppResult::failure(
            u"WhatsApp Web did not show the message as sent within %1 s."_s.arg(seconds(timeout)));
    co_return WhatsAppResult{};
}

QCoro::Task<bool> ChromiumWhatsAppClient::takeSendTurn()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    // One chat at a time: a second send would navigate the page away under the first.
    while (m_sending) {
        co_await SignalWait(this, &ChromiumWhatsAppClient::sendFinished, 1s);
        if (!self)
            co_return false;
    }
    if (!isConnected())
        co_return false;
    m_sending = true;
    co_return true;
}

void ChromiumWhatsAppClient::releaseSendTurn()
{
    m_sending = false;
    Q_EMIT sendFinished();
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::sendText(QString phone, QString text)
{
    if (const QString problem = whatsapp_web::phoneProblem(phone); !problem.isEmpty())
        co_return WhatsAppResult::failure(problem);
    if (text.trimmed().isEmpty())
        co_return WhatsAppResult::failure(u"The message is empty; nothing was sent."_s);
    addSecret(phone);
    addSecret(text);
    QPointer<ChromiumWhatsAppClient> self(this);
    if (!co_await takeSendTurn())
        co_return WhatsAppResult::failure(u"WhatsApp is not connected."_s);
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    WhatsAppResult result = co_await openChat(phone);
    if (self && result.ok()) {
        const int before = co_await outgoingCount();
        if (self)
            result = co_await typeInto(whatsapp_web::messageBox, text);
        if (self && result.ok())
            result = co_await click(whatsapp_web::sendButton);
        if (self && result.ok())
            result = co_await waitUntilSent(before);
    }
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    releaseSendTurn();
    log(result.ok() ? u"text sent to "_s + phone
                    : u"text to %1 failed: %2"_s.arg(phone, result.error));
    co_return result;
}

QCoro::Task<WhatsAppResult> ChromiumWhatsAppClient::sendFile(QString phone, QString caption,
                                                             QByteArray bytes, QString fileName,
                                                             WhatsAppFileKind kind)
{
    if (const QString problem = whatsapp_web::phoneProblem(phone); !problem.isEmpty())
        co_return WhatsAppResult::failure(problem);
    const QString name = whatsapp_web::sentFileName(fileName, kind, bytes);
    if (bytes.isEmpty())
        co_return WhatsAppResult::failure(
            u"The file \"%1\" is empty; nothing was sent."_s.arg(fileName));
    addSecret(phone);
    addSecret(caption);
    QPointer<ChromiumWhatsAppClient> self(this);
    if (!co_await takeSendTurn())
        co_return WhatsAppResult::failure(u"WhatsApp is not connected."_s);
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);

    WhatsAppResult result;
    {
        // The page reads the file from disk: a folder only this user can open, gone with the send.
        QDir().mkpath(m_options.temporaryFolder);
        QTemporaryDir folder(QDir(m_options.temporaryFolder).filePath(u"orvane-send-XXXXXX"_s));
        const QString path = folder.isValid() ? folder.filePath(name) : QString();
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.flush()) {
            result = WhatsAppResult::failure(
                u"The file \"%1\" could not be prepared for sending: %2"_s.arg(name,
                                                                               file.errorString()));
        }
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (result.ok())
            result = co_await openChat(phone);
        if (self && result.ok())
            result = co_await click(whatsapp_web::attachButton);
        const PageElement input = kind == WhatsAppFileKind::image ? whatsapp_web::imageInput
                                                                  : whatsapp_web::documentInput;
        if (self && result.ok())
            result = co_await waitFor(input);
        QJsonValue handle;
        if (self && result.ok())
            result = co_await evaluate(whatsapp_web::elementScript(input), false, commandTimeout,
                                       &handle, false);
        if (self && result.ok()) {
            const QJsonObject files{{u"files"_s, QJsonArray{path}},
                                    {u"objectId"_s, handle.toString()}};
            const DevToolsChannel::Reply set =
                co_await m_channel->call(u"DOM.setFileInputFiles"_s, files, commandTimeout);
            if (!set.ok())
                result = WhatsAppResult::failure(u"The file could not be attached: "_s + set.error);
        }
        int before = 0;
        if (self && result.ok())
            before = co_await outgoingCount();
        if (self && result.ok() && !caption.trimmed().isEmpty())
            result = co_await typeInto(whatsapp_web::captionBox, caption);
        if (self && result.ok())
            result = co_await click(whatsapp_web::mediaSendButton);
        if (self && result.ok())
            result = co_await waitUntilSent(before);
    }
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    releaseSendTurn();
    log(result.ok() ? u"file sent to "_s + phone
                    : u"file to %1 failed: %2"_s.arg(phone, result.error));
    co_return result;
}

bool ChromiumWhatsAppClient::isConnected() const
{
    return m_channel->isOpen() && m_browser && m_browser->state() == QProcess::Running;
}

QCoro::Task<> ChromiumWhatsAppClient::endBrowser()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    m_closing = true;
    if (m_browser && m_browser->state() != QProcess::NotRunning) {
        m_browser->terminate();
        QPointer<QProcess> browser(m_browser);
        co_await SignalWait(browser.data(), &QProcess::finished, 5s);
        if (!self)
            co_return;
        if (browser && browser->state() != QProcess::NotRunning) {
            browser->kill();
            co_await SignalWait(browser.data(), &QProcess::finished, 2s);
            if (!self)
                co_return;
        }
    }
    // The browser's helpers (renderers, zygote) that outlived it, and its lock files.
    co_await browser_processes::endHoldingProfile(m_options.sessionFolder);
}

QCoro::Task<> ChromiumWhatsAppClient::disconnect()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    m_closing = true;
    if (m_channel->isOpen()) {
        // The browser closes itself in order (its profile written out) when asked.
        const QJsonObject none;
        co_await m_channel->call(u"Browser.close"_s, none, 3s);
        if (!self)
            co_return;
        if (m_browser && m_browser->state() != QProcess::NotRunning) {
            QPointer<QProcess> browser(m_browser);
            co_await SignalWait(browser.data(), &QProcess::finished, 5s);
            if (!self)
                co_return;
        }
    }
    co_await endBrowser();
    if (!self)
        co_return;
    m_channel->close();
    connectionLost(u"disconnected"_s);
}

QCoro::Task<> ChromiumWhatsAppClient::dispose()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    m_closing = true;
    m_channel->close();
    co_await endBrowser();
    if (!self)
        co_return;
    connectionLost(u"disposed"_s);
}

QCoro::Task<> ChromiumWhatsAppClient::logout()
{
    QPointer<ChromiumWhatsAppClient> self(this);
    if (!isConnected() || m_state != PageState::connected)
        co_return;
    if (!co_await takeSendTurn() || !self)
        co_return;
    m_loggingOut = true;
    WhatsAppResult result = co_await click(whatsapp_web::menuButton);
    if (self && result.ok())
        result = co_await click(whatsapp_web::logoutItem);
    if (self && result.ok())
        result = co_await click(whatsapp_web::logoutConfirm);
    if (self && result.ok())
        result = co_await waitFor(whatsapp_web::qrCode);
    if (!self)
        co_return;
    releaseSendTurn();
    m_loggingOut = false;
    if (!result.ok()) {
        log(u"logout failed: "_s + result.error);
        co_return;
    }
    m_authenticatedSent = m_connectedSent = false;
    emitEvent(WhatsAppConnectionEvent::loggedOut);
}
