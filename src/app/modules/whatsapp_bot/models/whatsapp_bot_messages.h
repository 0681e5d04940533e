#pragma once

#include "app/helpers/whatsapp_bot_queue.h"

#include <QList>
#include <QString>

#include <boost/json/fwd.hpp>

#include <optional>

// The JSON form of the bot's queued messages, as the queue copies them. The keys are the bot's
// own ("memeType", "failure count", "satus", so spelt), written in the order "message", "type",
// "to", "file", "memeType", "failure count", "createdAt", "satus", "id", "fileName"; "file" is
// a list of bytes (empty for a text), "createdAt" local ISO-8601.
namespace whatsapp_bot {

boost::json::object toJson(const WhatsAppBotMessage &message);
// Nothing when a required key ("id", "message", "type", "to", "file", "createdAt") is missing or
// of the wrong kind; an absent "satus" reads "pending", an absent "failure count" 0.
std::optional<WhatsAppBotMessage> fromJson(const boost::json::value &value);

QString whatsAppBotMessagesToJson(const QList<WhatsAppBotMessage> &messages);
// Nothing when the text is no JSON array or one of its records does not read.
std::optional<QList<WhatsAppBotMessage>> whatsAppBotMessagesFromJson(const QString &text);

} // namespace whatsapp_bot
