#pragma once

#include "platform/web_automation/whatsapp_web_client.h"
#include "platform/web_automation/whatsapp_web_page.h"

#include <QJsonValue>
#include <QStringList>

class DevToolsChannel;
class QProcess;

// WhatsApp Web in the system's Chromium, started without a window on the session folder as its
// profile and driven over the browser's debugging protocol: the browser prints the address of
// its control connection ("DevTools listening on ws://…") on its standard error, the client
// opens one websocket to the page and sends the protocol's commands over it (navigate,
// evaluate, a binding through which the page reports its login state, files set on the page's
// file inputs). No driver program is used and nothing is downloaded.
class ChromiumWhatsAppStarter : public WhatsAppWebStarter
{
public:
    QCoro::Task<WhatsAppStartResult> start(WhatsAppStartOptions options) override;

    // The browser's command line for a profile (without the program).
    static QStringList browserArguments(const WhatsAppStartOptions &options);
};

class ChromiumWhatsAppClient : public WhatsAppWebClient
{
    Q_OBJECT
public:
    explicit ChromiumWhatsAppClient(WhatsAppStartOptions options, QObject *parent = nullptr);
    ~ChromiumWhatsAppClient() override;

    // The start: empty once WhatsApp Web is linked and ready, else the error. Called once.
    QCoro::Task<QString> run();

    QCoro::Task<WhatsAppResult> sendText(QString phone, QString text) override;
    QCoro::Task<WhatsAppResult> sendFile(QString phone, QString caption, QByteArray bytes,
                                         QString fileName, WhatsAppFileKind kind) override;
    QCoro::Task<> disconnect() override;
    QCoro::Task<> dispose() override;
    QCoro::Task<> logout() override;
    bool isConnected() const override;

Q_SIGNALS:
    // The page's state, the browser or the page connection changed.
    void progressed();
    // A send finished, so the next one may start.
    void sendFinished();

private:
    enum class PageState { loading, qr, phone, code, authenticated, connected };

    QCoro::Task<QString> launchBrowser(QString program);
    QCoro::Task<QString> pageTargetAddress();
    QCoro::Task<QString> requestPairingCode();
    QCoro::Task<WhatsAppResult> evaluate(QString expression, bool awaitPromise,
                                         std::chrono::milliseconds timeout,
                                         QJsonValue *value = nullptr, bool byValue = true);
    QCoro::Task<WhatsAppResult> waitFor(PageElement element);
    QCoro::Task<WhatsAppResult> click(PageElement element);
    QCoro::Task<WhatsAppResult> typeInto(PageElement element, QString text);
    QCoro::Task<WhatsAppResult> openChat(QString phone);
    QCoro::Task<WhatsAppResult> waitUntilSent(int outgoingBefore);
    QCoro::Task<int> outgoingCount();
    QCoro::Task<bool> takeSendTurn();
    void releaseSendTurn();
    QCoro::Task<> endBrowser();

    void onBrowserOutput();
    void onBrowserFinished();
    void onPageEvent(const QString &method, const QJsonObject &params);
    void applyState(PageState state, const QString &value);
    void connectionLost(const QString &why);
    void emitEvent(WhatsAppConnectionEvent event);
    void addSecret(const QString &secret);
    void log(const QString &line) const;

    WhatsAppStartOptions m_options;
    QStringList m_secrets;
    QProcess *m_browser = nullptr;
    DevToolsChannel *m_channel = nullptr;
    QByteArray m_browserOutput;
    QString m_devToolsAddress;
    QString m_failure;

    PageState m_state = PageState::loading;
    bool m_knownStateSeen = false;
    bool m_waitingSent = false;
    bool m_authenticatedSent = false;
    bool m_connectedSent = false;
    bool m_disconnectedSent = false;
    bool m_pairingRequested = false;
    bool m_closing = false;
    bool m_sending = false;
    bool m_loggingOut = false;
    QString m_qrCode;
    QString m_pairingCode;
};
