#include "platform/web_automation/fake_whatsapp_client.h"

#include <QCoroTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

std::optional<WhatsAppResult> FakeWhatsAppClient::takeFailure()
{
    if (sendFailures.isEmpty())
        return std::nullopt;
    const QString error = sendFailures.takeFirst();
    if (error.isEmpty())
        return std::nullopt;
    return WhatsAppResult::failure(error);
}

QCoro::Task<WhatsAppResult> FakeWhatsAppClient::sendText(QString phone, QString text)
{
    if (const QString problem = whatsapp_web::phoneProblem(phone); !problem.isEmpty())
        co_return WhatsAppResult::failure(problem);
    if (text.trimmed().isEmpty())
        co_return WhatsAppResult::failure(u"The message is empty; nothing was sent."_s);
    QPointer<FakeWhatsAppClient> self(this);
    // A send is never finished within the call, as with the browser.
    co_await QCoro::sleepFor(0ms);
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    if (!connected)
        co_return WhatsAppResult::failure(u"WhatsApp is not connected."_s);
    if (auto failure = takeFailure())
        co_return *failure;
    sent.append(Sent{phone, text, false, {}, {}, WhatsAppFileKind::document});
    co_return WhatsAppResult{};
}

QCoro::Task<WhatsAppResult> FakeWhatsAppClient::sendFile(QString phone, QString caption,
                                                         QByteArray bytes, QString fileName,
                                                         WhatsAppFileKind kind)
{
    if (const QString problem = whatsapp_web::phoneProblem(phone); !problem.isEmpty())
        co_return WhatsAppResult::failure(problem);
    if (bytes.isEmpty())
        co_return WhatsAppResult::failure(
            u"The file \"%1\" is empty; nothing was sent."_s.arg(fileName));
    QPointer<FakeWhatsAppClient> self(this);
    co_await QCoro::sleepFor(0ms);
    if (!self)
        co_return WhatsAppResult::failure(u"WhatsApp was closed."_s);
    if (!connected)
        co_return WhatsAppResult::failure(u"WhatsApp is not connected."_s);
    if (auto failure = takeFailure())
        co_return *failure;
    sent.append(
        Sent{phone, caption, true, bytes, whatsapp_web::sentFileName(fileName, kind, bytes), kind});
    co_return WhatsAppResult{};
}

void FakeWhatsAppClient::report(WhatsAppConnectionEvent event)
{
    if (event == WhatsAppConnectionEvent::disconnected ||
        event == WhatsAppConnectionEvent::loggedOut)
        connected = false;
    if (onEvent)
        onEvent(event);
}

QCoro::Task<> FakeWhatsAppClient::disconnect()
{
    ++disconnectCalls;
    if (connected)
        report(WhatsAppConnectionEvent::disconnected);
    co_return;
}

QCoro::Task<> FakeWhatsAppClient::dispose()
{
    ++disposeCalls;
    connected = false;
    co_return;
}

QCoro::Task<> FakeWhatsAppClient::logout()
{
    ++logoutCalls;
    if (connected) {
        ++*linksEnded;
        report(WhatsAppConnectionEvent::loggedOut);
    }
    co_return;
}

QCoro::Task<WhatsAppStartResult> FakeWhatsAppStarter::start(WhatsAppStartOptions options)
{
    starts.append(options);
    const Script played = script;
    if (!options.phoneNumber.isEmpty()) {
        if (const QString problem = whatsapp_web::phoneProblem(options.phoneNumber);
            !problem.isEmpty())
            co_return WhatsAppStartResult{nullptr, problem};
    }
    // Each step on its own turn of the event loop, as a browser's would be.
    co_await QCoro::sleepFor(0ms);
    for (const QString &code : played.qrCodes) {
        if (options.onQrCode)
            options.onQrCode(code);
        co_await QCoro::sleepFor(0ms);
    }
    for (const QString &code : played.pairingCodes) {
        if (options.onPairingCode)
            options.onPairingCode(code);
        co_await QCoro::sleepFor(0ms);
    }
    for (const WhatsAppConnectionEvent event : played.events) {
        if (options.onEvent)
            options.onEvent(event);
        co_await QCoro::sleepFor(0ms);
    }
    if (!played.error.isEmpty())
        co_return WhatsAppStartResult{nullptr, played.error};
    auto client = std::make_unique<FakeWhatsAppClient>();
    client->onEvent = options.onEvent;
    client->linksEnded = m_linksEnded;
    lastClient = client.get();
    co_return WhatsAppStartResult{std::move(client), {}};
}
