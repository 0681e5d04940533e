#include "app/modules/whatsapp_bot/models/whatsapp_bot_messages.h"

#include "app/data/json/codec.h"

#include <boost/json.hpp>

#include <limits>

using namespace Qt::StringLiterals;

namespace whatsapp_bot {

namespace {

std::optional<QString> textOf(const boost::json::object &o, std::string_view key)
{
    const auto *v = o.if_contains(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return codec::toQString(v->get_string());
}

std::optional<qint64> integerOf(const boost::json::object &o, std::string_view key)
{
    const auto *v = o.if_contains(key);
    if (!v)
        return std::nullopt;
    if (v->is_int64())
        return v->get_int64();
    if (v->is_uint64() && v->get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(v->get_uint64());
    if (v->is_double()) {
        const double d = v->get_double();
        if (d == double(qint64(d)))
            return qint64(d);
    }
    return std::nullopt;
}

// A byte is a whole number from 0 to 255; anything else makes the list unreadable.
std::optional<QByteArray> bytesOf(const boost::json::object &o, std::string_view key)
{
    const auto *v = o.if_contains(key);
    if (!v || !v->is_array())
        return std::nullopt;
    const boost::json::array &list = v->get_array();
    QByteArray bytes;
    bytes.reserve(qsizetype(list.size()));
    for (const boost::json::value &b : list) {
        if (!b.is_int64() || b.get_int64() < 0 || b.get_int64() > 255)
            return std::nullopt;
        bytes.append(char(b.get_int64()));
    }
    return bytes;
}

} // namespace

boost::json::object toJson(const WhatsAppBotMessage &m)
{
    boost::json::object o;
    o["message"] = codec::toJsonString(m.message);
    o["type"] = codec::toJsonString(m.type);
    o["to"] = m.to;
    boost::json::array file;
    if (m.file) {
        file.reserve(std::size_t(m.file->size()));
        for (const char b : *m.file)
            file.emplace_back(int(static_cast<unsigned char>(b)));
    }
    o["file"] = std::move(file);
    if (m.memeType)
        o["memeType"] = codec::toJsonString(*m.memeType);
    o["failure count"] = m.failureCount;
    o["createdAt"] = codec::toJsonString(m.createdAt.toString(Qt::ISODateWithMs));
    o["satus"] = codec::toJsonString(m.satus);
    o["id"] = codec::toJsonString(m.id);
    if (m.fileName)
        o["fileName"] = codec::toJsonString(*m.fileName);
    return o;
}

std::optional<WhatsAppBotMessage> fromJson(const boost::json::value &value)
{
    const auto *o = value.if_object();
    if (!o)
        return std::nullopt;
    const std::optional<QString> id = textOf(*o, "id");
    const std::optional<QString> message = textOf(*o, "message");
    const std::optional<QString> type = textOf(*o, "type");
    const std::optional<qint64> to = integerOf(*o, "to");
    const std::optional<QByteArray> file = bytesOf(*o, "file");
    const std::optional<QString> created = textOf(*o, "createdAt");
    if (!id || !message || !type || !to || !file || !created)
        return std::nullopt;
    const QDateTime createdAt = QDateTime::fromString(*created, Qt::ISODateWithMs);
    if (!createdAt.isValid())
        return std::nullopt;
    WhatsAppBotMessage m;
    m.id = *id;
    m.message = *message;
    m.type = *type;
    m.to = *to;
    m.file = *file;
    m.memeType = textOf(*o, "memeType");
    m.fileName = textOf(*o, "fileName");
    m.failureCount = int(integerOf(*o, "failure count").value_or(0));
    m.createdAt = createdAt;
    m.satus = textOf(*o, "satus").value_or(u"pending"_s);
    return m;
}

QString whatsAppBotMessagesToJson(const QList<WhatsAppBotMessage> &messages)
{
    boost::json::array list;
    list.reserve(std::size_t(messages.size()));
    for (const WhatsAppBotMessage &m : messages)
        list.emplace_back(toJson(m));
    return QString::fromStdString(codec::encode(list));
}

std::optional<QList<WhatsAppBotMessage>> whatsAppBotMessagesFromJson(const QString &text)
{
    boost::system::error_code failed;
    const boost::json::value parsed = boost::json::parse(text.toStdString(), failed);
    if (failed || !parsed.is_array())
        return std::nullopt;
    QList<WhatsAppBotMessage> messages;
    for (const boost::json::value &v : parsed.get_array()) {
        std::optional<WhatsAppBotMessage> m = fromJson(v);
        if (!m)
            return std::nullopt;
        messages.append(std::move(*m));
    }
    return messages;
}

} // namespace whatsapp_bot
