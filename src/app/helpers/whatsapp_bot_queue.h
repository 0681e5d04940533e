#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One message waiting in the local WhatsApp bot's queue. The keys the bot stores it under are
// the bot's own ("memeType", "failure count", "satus", so spelt); the bot feature writes them.
struct WhatsAppBotMessage
{
    QString id;
    QString message;
    QString type; // "text" or "file"
    qint64 to = 0;
    std::optional<QByteArray> file;
    std::optional<QString> memeType; // "pdf" or "image"
    std::optional<QString> fileName;
    int failureCount = 0;
    QDateTime createdAt;
    QString satus = QStringLiteral("pending");
};

// The bot's queue as the sales flows see it: they append, then start the sender without waiting
// for it. The bot feature installs its controller here when it registers; until then there is
// no queue and the flows open the WhatsApp application instead.
class WhatsAppBotQueue
{
public:
    virtual ~WhatsAppBotQueue() = default;

    // Appends to the end of the queue and tells its observers once.
    virtual void appendMessages(const QList<WhatsAppBotMessage> &messages) = 0;
    virtual void sendMessageFromQue() = 0;

    static WhatsAppBotQueue *instance() { return installed(); }
    // Not owned; null removes it.
    static void install(WhatsAppBotQueue *queue) { installed() = queue; }

private:
    static WhatsAppBotQueue *&installed()
    {
        static WhatsAppBotQueue *queue = nullptr;
        return queue;
    }
};
