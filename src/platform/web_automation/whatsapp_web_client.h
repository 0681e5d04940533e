#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

// WhatsApp Web driven in a browser without a window: the account is linked once (a QR code
// scanned with the phone, or a pairing code typed on it) and the browser profile keeps the link,
// so later starts on the same profile go straight to "connected".
//
// The bot talks to this interface only; the real client drives Chromium over its debugging
// protocol (chromium_whatsapp_client.h), the fake one plays scripted events for the bot's tests
// (fake_whatsapp_client.h). Everything completes on the calling thread's event loop.

// What a start reports while it works, and what the running client reports afterwards.
// `downloadingBrowser` is never sent by the real client (it uses the system's browser and
// downloads nothing); it stays so that listeners handle the whole list.
enum class WhatsAppConnectionEvent {
    initialising,
    downloadingBrowser,
    connectingToBrowser,
    connectingToWhatsApp,
    waitingForLogin,
    waitingForQrScan,
    waitingForPhoneLink,
    authenticated,
    connecting,
    connected,
    disconnected,
    loggedOut,
    authenticationRequired,
    pairingCodeChanged,
};

// A short English name of the event, for diagnostics ("waiting for a QR scan").
QString connectionEventName(WhatsAppConnectionEvent event);

enum class WhatsAppFileKind { image, pdf, document };

// An operation's outcome: an empty error is success.
struct WhatsAppResult
{
    QString error;

    bool ok() const { return error.isEmpty(); }
    static WhatsAppResult failure(QString text) { return {std::move(text)}; }
};

class WhatsAppWebClient : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The phone is digits only, country code first ("919876543210").
    virtual QCoro::Task<WhatsAppResult> sendText(QString phone, QString text) = 0;
    // The bytes go to the page through a private temporary file named after `fileName` (made
    // safe), removed once the page has sent it or the send failed.
    virtual QCoro::Task<WhatsAppResult> sendFile(QString phone, QString caption, QByteArray bytes,
                                                 QString fileName, WhatsAppFileKind kind) = 0;
    // Closes the browser. Never fails; safe to call again and on a browser already gone.
    virtual QCoro::Task<> disconnect() = 0;
    // Ends the browser process and lets the page connection go. Never fails; safe to repeat.
    virtual QCoro::Task<> dispose() = 0;
    // Logs the WhatsApp session out when the browser is still up and the account linked (the
    // next start needs a new link); otherwise does nothing. Never fails; safe to repeat.
    virtual QCoro::Task<> logout() = 0;
    // Whether the browser and its page connection are still up.
    virtual bool isConnected() const = 0;
};

struct WhatsAppStartOptions
{
    // A program name found on the path, or a path. Empty: the configured one (AppConfig).
    QString browserExecutable;
    // The browser profile that keeps the linked session; made (mode 0700) when missing.
    QString sessionFolder;
    // Digits: link by a pairing code for this number. Empty: link by QR code.
    QString phoneNumber;
    // WhatsApp Web's address. Empty: the configured one (AppConfig).
    QString webAppUrl;
    std::function<void(WhatsAppConnectionEvent)> onEvent;
    std::function<void(const QString &qrText)> onQrCode;
    std::function<void(const QString &pairingCode)> onPairingCode;
    // Where the private copies of sent files are made. Empty: the system's temporary folder.
    QString temporaryFolder;
    // Gives the browser a window (the bot's "GUI" switch).
    bool showWindow = false;
    // How long the browser may take to announce its control connection, and the page to show
    // any known state (a QR code, a pairing code, the linked app).
    std::chrono::milliseconds browserTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds pageTimeout = std::chrono::seconds(90);
    // How long a step waits for an element of the page before it fails naming the element.
    std::chrono::milliseconds elementTimeout = std::chrono::seconds(30);
};

struct WhatsAppStartResult
{
    std::unique_ptr<WhatsAppWebClient> client; // set on success
    QString error;                             // set on failure
};

// Starts clients. A start completes once the account is linked and WhatsApp Web is ready, or
// fails with an error (a browser that never announces its control connection: a text beginning
// "Exception: Websocket url not found").
class WhatsAppWebStarter
{
public:
    virtual ~WhatsAppWebStarter() = default;
    virtual QCoro::Task<WhatsAppStartResult> start(WhatsAppStartOptions options) = 0;
};

namespace whatsapp_web {

// Empty when the phone is usable; otherwise the error naming it (only digits are taken: no
// "+", no blanks, so nothing is guessed about the country code).
QString phoneProblem(const QString &phone);
// A file name with no folder part: "/" and "\" and ".." cannot reach outside the folder it is
// written in, the characters file systems refuse are replaced, an empty name becomes "file".
QString safeFileName(const QString &fileName);
// The name a file is sent under: made safe, and given the extension of its kind when it has
// none (an invoice named "Invoice #INV-7" goes as "Invoice #INV-7.pdf"), since the page and the
// customer's phone know a file's type only by it. An image's extension follows its bytes (PNG or
// JPEG); another document keeps its name.
QString sentFileName(const QString &fileName, WhatsAppFileKind kind, const QByteArray &bytes);

} // namespace whatsapp_web
