#pragma once

#include "platform/web_automation/whatsapp_web_client.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

// A client with no browser, for the bot's tests: the start plays a scripted list of events, QR
// codes and pairing codes, then completes or fails as told; sends are recorded and fail on
// demand. Sends refuse bad input exactly as the real client does (the same checks).
class FakeWhatsAppClient : public WhatsAppWebClient
{
    Q_OBJECT
public:
    struct Sent
    {
        QString phone;
        QString text; // the message, or a file's caption
        bool isFile = false;
        QByteArray bytes;
        QString fileName; // as the page would name it (whatsapp_web::sentFileName)
        WhatsAppFileKind kind = WhatsAppFileKind::document;
    };

    using WhatsAppWebClient::WhatsAppWebClient;

    QCoro::Task<WhatsAppResult> sendText(QString phone, QString text) override;
    QCoro::Task<WhatsAppResult> sendFile(QString phone, QString caption, QByteArray bytes,
                                         QString fileName, WhatsAppFileKind kind) override;
    QCoro::Task<> disconnect() override;
    QCoro::Task<> dispose() override;
    QCoro::Task<> logout() override;
    bool isConnected() const override { return connected; }

    // Reports an event as the running client would (a phone that unlinks the device).
    void report(WhatsAppConnectionEvent event);

    QList<Sent> sent;
    // Each send takes the first entry: an error text fails it, an empty text lets it through.
    // With none left, sends succeed.
    QStringList sendFailures;
    bool connected = true;
    int disconnectCalls = 0;
    int disposeCalls = 0;
    int logoutCalls = 0;
    std::function<void(WhatsAppConnectionEvent)> onEvent;
    // Counts the logouts that really ended the link: as with the browser, only a logout while
    // the client is still connected does (one after disconnect or dispose has nothing to end).
    std::shared_ptr<int> linksEnded = std::make_shared<int>(0);

private:
    std::optional<WhatsAppResult> takeFailure();
};

class FakeWhatsAppStarter : public WhatsAppWebStarter
{
public:
    struct Script
    {
        // Played in order before the start completes (after `qrCodes` and `pairingCodes`
        // when `codesBeforeEvents` is false).
        QList<WhatsAppConnectionEvent> events{
            WhatsAppConnectionEvent::initialising, WhatsAppConnectionEvent::connectingToBrowser,
            WhatsAppConnectionEvent::connectingToWhatsApp, WhatsAppConnectionEvent::authenticated,
            WhatsAppConnectionEvent::connected};
        QStringList qrCodes;
        QStringList pairingCodes;
        // Set: the start fails with this text after the events.
        QString error;
    };

    QCoro::Task<WhatsAppStartResult> start(WhatsAppStartOptions options) override;

    Script script;
    // Every start's options, in order.
    QList<WhatsAppStartOptions> starts;
    // The client the last successful start gave (owned by whoever took it).
    QPointer<FakeWhatsAppClient> lastClient;
    // Links ended by a logout on any client this starter gave, also after the client is gone.
    int linksEnded() const { return *m_linksEnded; }

private:
    std::shared_ptr<int> m_linksEnded = std::make_shared<int>(0);
};
