#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/helpers/whatsapp_bot.h"
#include "app/modules/whatsapp_bot/controllers/whatsapp_message_queue.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>

class BusyGuard;
class WhatsAppWebClient;
class WhatsAppWebStarter;
enum class WhatsAppConnectionEvent;

// The local WhatsApp bot of a signed-in business user: one WhatsApp Web session in a browser
// without a window, linked once to the business's own WhatsApp account (a QR code scanned with
// the phone, or a pairing code typed on it), and the queue of the messages it sends.
//
// The session's browser profile lives in the application's data folder (mode 0700), one per
// business; a business without an id starts no session, as the profile would be shared. The
// system's Chromium is used, nothing is downloaded, and stale copies are found by that profile.
// It is made at sign-in when this device's bot switch is on and ends its browser when it goes.
class WhatsappBotController
    : public QObject
    , public WhatsappBot
{
    Q_OBJECT
public:
    explicit WhatsappBotController(QObject *parent = nullptr);
    ~WhatsappBotController() override;

    // What starts the browser's client (the system's Chromium unless a test gives its own).
    using StarterFactory = std::function<std::unique_ptr<WhatsAppWebStarter>()>;
    static void setStarterFactory(StarterFactory factory);

    Rx<bool> isLoading{false};
    // Set when WhatsApp Web first waited for the account to be linked; never cleared.
    Rx<bool> isWaitingForLogin{false};
    // The stored "run without a window" flag: false gives the browser a window at the next
    // start.
    Rx<bool> isHeadless{true};
    // "QR" or "Code".
    Rx<QString> loginMethod{QStringLiteral("QR")};
    Rx<QString> qrCode;
    Rx<QString> linkCode;
    // Start-up errors shown under the connect view; appended to, never cleared.
    RxList<QString> errorMessages;
    TextField phoneNumberController;
    WhatsAppMessageQueue queue;
    QString sessionDir;

    // The start of the bot's life: its folder, the stored window flag, then the session's
    // start (not awaited).
    QCoro::Task<> onInit();
    // Makes the session folder (mode 0700); false when it cannot be made or the business has no
    // id.
    bool setDirectory();
    // `isInitial`: the automatic start (the number is not asked for).
    QCoro::Task<> initWhatsappBot(bool isInitial);
    QCoro::Task<bool> killChromiumProcess() override;
    // Closes the browser; with `clearSession` the linked session is deleted 3 s later, so the next
    // start needs a new link.
    QCoro::Task<> logoutHandler(bool clearSession);
    void cleanDirectory();
    // Reconnect (a new QR code or pairing code), or with `repairCache` delete the session and stay
    // stopped.
    QCoro::Task<> refreshQrCode(bool repairCache);
    QCoro::Task<> changeHeadlessMode();
    // Whether a start has completed with a running client (sends can go). `isConnected` turns
    // true already at "authenticated", before the start has handed its client over.
    bool hasClient() const { return m_client != nullptr; }

    // Direct sends, without the queue: true when sent (a toast says so); false without a client or
    // when the send failed (the log says why).
    QCoro::Task<bool> sendTextMessage(QString phone, QString text);
    QCoro::Task<bool> sendMessageWithFile(QString phone, QString caption, QByteArray bytes,
                                          QString kind, QString fileName);

    // WhatsappBot.
    bool sendMessage(const QString &phone, const QString &text) override;
    void getWhatsappBotStatusDialog() override;

Q_SIGNALS:
    // The status dialog is the module's view; the controller only asks for it.
    void statusDialogRequested();

private:
    void onEvent(WhatsAppConnectionEvent event);
    void followQueue();

    // Shared with the sends under way, so a logout meanwhile cannot take it from under them.
    std::shared_ptr<WhatsAppWebClient> m_client;
    // The running start's busy flag, which its first QR code or the wait for a link ends.
    std::weak_ptr<BusyGuard> m_startBusy;
    // Moved on by each logout: a start that began before it drops the client it brings.
    quint64 m_generation = 0;
};
