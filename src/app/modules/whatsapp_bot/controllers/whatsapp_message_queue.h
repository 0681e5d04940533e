#pragma once

#include "app/core/rx.h"
#include "app/helpers/whatsapp_bot_queue.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <functional>

// The local bot's outgoing messages, in memory only: the sales flows append and start a run
// without waiting; a run sends the waiting messages one by one, each after a random pause of 1
// to 35 whole seconds, and failed ones stay for the next run or the user's retry.
//
// There is one runner: a run asked for while one works joins it (the working run walks the queue
// again when it ends, so what was queued meanwhile goes too), and the queued message itself is
// "processing" while its attempt is under way, so neither a second run nor a retry can send it
// twice. An attachment that is empty, or a kind this queue does not know, fails the attempt
// rather than leaving the message "processing" for ever.
class WhatsAppMessageQueue
    : public QObject
    , public WhatsAppBotQueue
{
    Q_OBJECT
public:
    // The sends of the bot's client: true when WhatsApp took the message. `kind` is "image",
    // "pdf" or "document".
    struct Senders
    {
        std::function<QCoro::Task<bool>(QString phone, QString text)> text;
        std::function<QCoro::Task<bool>(QString phone, QString caption, QByteArray bytes,
                                        QString kind, QString fileName)>
            file;
    };
    // The pause before a message (a timer unless a test gives its own) and the draw of its
    // length in seconds (1 to 35, each equally likely, unless a test gives its own).
    using Pause = std::function<QCoro::Task<>(std::chrono::seconds)>;
    using Draw = std::function<int()>;

    explicit WhatsAppMessageQueue(Senders senders, QObject *parent = nullptr);

    void setPause(Pause pause) { m_pause = std::move(pause); }
    void setDraw(Draw draw) { m_draw = std::move(draw); }

    RxList<WhatsAppBotMessage> messageQueue;
    // The ids of the messages a run or a retry has sent since the queue was made.
    QStringList sentMessages;
    // One up at every failed attempt, one down when a message that had failed is sent.
    Rx<int> failedCount{0};

    // WhatsAppBotQueue.
    void appendMessages(const QList<WhatsAppBotMessage> &messages) override;
    void sendMessageFromQue() override;

    // One run; completes when the queue has been walked (at once when it joins a working run).
    QCoro::Task<> run();
    // One attempt at `message`: the message as it stands afterwards.
    QCoro::Task<WhatsAppBotMessage> sendHlepr(WhatsAppBotMessage message);
    // The queued message at `index` sent again, whatever its status; one sent stays listed as
    // "sent" until it is deleted.
    QCoro::Task<> retryHandler(int index);
    void deleteHandler(int index);

    bool isRunning() const { return m_running; }

private:
    qsizetype indexOf(const QString &id) const;
    void markProcessing(qsizetype index);

    Senders m_senders;
    Pause m_pause;
    Draw m_draw;
    bool m_running = false;
    bool m_again = false;
};
