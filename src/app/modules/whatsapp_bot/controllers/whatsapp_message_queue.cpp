#include "app/modules/whatsapp_bot/controllers/whatsapp_message_queue.h"

#include "app/utils/start_task.h"

#include <QPointer>
#include <QRandomGenerator>

#include <QCoroTimer>

using namespace Qt::StringLiterals;

namespace {

const QString processing = u"processing"_s;
const QString sent = u"sent"_s;
const QString failed = u"failed"_s;

QCoro::Task<> timerPause(std::chrono::seconds length)
{
    co_await QCoro::sleepFor(length);
}

int drawnSeconds()
{
    return int(QRandomGenerator::global()->bounded(1, 36));
}

QString kindOf(const std::optional<QString> &memeType)
{
    if (memeType == u"image")
        return u"image"_s;
    if (memeType == u"pdf")
        return u"pdf"_s;
    return u"document"_s;
}

} // namespace

WhatsAppMessageQueue::WhatsAppMessageQueue(Senders senders, QObject *parent)
    : QObject(parent)
    , m_senders(std::move(senders))
    , m_pause(&timerPause)
    , m_draw(&drawnSeconds)
{}

void WhatsAppMessageQueue::appendMessages(const QList<WhatsAppBotMessage> &messages)
{
    if (messages.isEmpty())
        return;
    messageQueue.update([&messages](QList<WhatsAppBotMessage> &queue) { queue.append(messages); });
}

void WhatsAppMessageQueue::sendMessageFromQue()
{
    startTask(run());
}

qsizetype WhatsAppMessageQueue::indexOf(const QString &id) const
{
    const QList<WhatsAppBotMessage> &queue = messageQueue();
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue.at(i).id == id)
            return i;
    }
    return -1;
}

void WhatsAppMessageQueue::markProcessing(qsizetype index)
{
    WhatsAppBotMessage queued = messageQueue.at(index);
    queued.satus = processing;
    messageQueue.replace(index, std::move(queued));
}

// The run walks a snapshot of the queue (a copy of the list: an attachment's bytes are shared,
// not written out as JSON numbers and read back); each message is looked up again after its
// pause, so one deleted, sent or taken by a retry meanwhile is passed over.
QCoro::Task<> WhatsAppMessageQueue::run()
{
    if (m_running) {
        m_again = true;
        co_return;
    }
    m_running = true;
    QPointer self(this);
    do {
        m_again = false;
        const QList<WhatsAppBotMessage> walk = messageQueue();
        for (const WhatsAppBotMessage &copied : walk) {
            QCoro::Task<> pausing = m_pause(std::chrono::seconds(m_draw()));
            co_await std::move(pausing);
            if (!self)
                co_return;
            const qsizetype at = indexOf(copied.id);
            if (at < 0 || sentMessages.contains(copied.id))
                continue;
            const WhatsAppBotMessage current = messageQueue.at(at);
            if (current.satus == sent || current.satus == processing)
                continue;
            markProcessing(at);
            QCoro::Task<WhatsAppBotMessage> attempt = sendHlepr(current);
            const WhatsAppBotMessage after = co_await std::move(attempt);
            if (!self)
                co_return;
            const qsizetype now = indexOf(after.id);
            if (now < 0)
                continue;
            if (after.satus == sent)
                messageQueue.removeAt(now);
            else
                messageQueue.replace(now, after);
        }
    } while (m_again);
    m_running = false;
}

QCoro::Task<WhatsAppBotMessage> WhatsAppMessageQueue::sendHlepr(WhatsAppBotMessage message)
{
    QPointer self(this);
    message.satus = processing;
    const QString phone = QString::number(message.to);
    bool delivered = false;
    if (message.type == u"text" && m_senders.text) {
        QCoro::Task<bool> sending = m_senders.text(phone, message.message);
        delivered = co_await std::move(sending);
    } else if (message.type == u"file" && message.file && !message.file->isEmpty() &&
               m_senders.file) {
        QCoro::Task<bool> sending =
            m_senders.file(phone, message.message, *message.file, kindOf(message.memeType),
                           message.fileName.value_or(u"attachment"_s));
        delivered = co_await std::move(sending);
    }
    if (!self)
        co_return message;
    if (delivered) {
        if (message.failureCount > 0)
            failedCount = failedCount() - 1;
        message.satus = sent;
        sentMessages.append(message.id);
    } else {
        ++message.failureCount;
        message.satus = failed;
        failedCount = failedCount() + 1;
    }
    co_return message;
}

QCoro::Task<> WhatsAppMessageQueue::retryHandler(int index)
{
    if (index < 0 || index >= messageQueue.size())
        co_return;
    QPointer self(this);
    const WhatsAppBotMessage queued = messageQueue.at(index);
    markProcessing(index);
    QCoro::Task<WhatsAppBotMessage> attempt = sendHlepr(queued);
    const WhatsAppBotMessage after = co_await std::move(attempt);
    if (!self)
        co_return;
    const qsizetype now = indexOf(after.id);
    if (now >= 0)
        messageQueue.replace(now, after);
}

void WhatsAppMessageQueue::deleteHandler(int index)
{
    if (index < 0 || index >= messageQueue.size())
        return;
    messageQueue.removeAt(index);
}
