#include "platform/web_automation/whatsapp_web_client.h"

#include "app/utils/filename_santizer.h"

using namespace Qt::StringLiterals;

QString connectionEventName(WhatsAppConnectionEvent event)
{
    switch (event) {
    case WhatsAppConnectionEvent::initialising: return u"initialising"_s;
    case WhatsAppConnectionEvent::downloadingBrowser: return u"downloading the browser"_s;
    case WhatsAppConnectionEvent::connectingToBrowser: return u"connecting to the browser"_s;
    case WhatsAppConnectionEvent::connectingToWhatsApp: return u"connecting to WhatsApp"_s;
    case WhatsAppConnectionEvent::waitingForLogin: return u"waiting for login"_s;
    case WhatsAppConnectionEvent::waitingForQrScan: return u"waiting for a QR scan"_s;
    case WhatsAppConnectionEvent::waitingForPhoneLink: return u"waiting for a phone link"_s;
    case WhatsAppConnectionEvent::authenticated: return u"authenticated"_s;
    case WhatsAppConnectionEvent::connecting: return u"connecting"_s;
    case WhatsAppConnectionEvent::connected: return u"connected"_s;
    case WhatsAppConnectionEvent::disconnected: return u"disconnected"_s;
    case WhatsAppConnectionEvent::loggedOut: return u"logged out"_s;
    case WhatsAppConnectionEvent::authenticationRequired: return u"authentication required"_s;
    case WhatsAppConnectionEvent::pairingCodeChanged: return u"pairing code changed"_s;
    }
    return u"unknown"_s;
}

namespace whatsapp_web {

QString phoneProblem(const QString &phone)
{
    const bool digitsOnly =
        !phone.isEmpty() &&
        std::all_of(phone.begin(), phone.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digitsOnly)
        return {};
    return u"The phone number \"%1\" is not usable for WhatsApp: write digits only, the country "
           "code first, without \"+\" or blanks (for example 919876543210)."_s.arg(phone);
}

QString safeFileName(const QString &fileName)
{
    QString name = sanitizeFilename(fileName);
    name.replace(u'\\', u'_');
    // No part of the name may climb out of its folder, and a name of dots alone names a folder.
    while (name.contains(u".."_s))
        name.replace(u".."_s, u"_"_s);
    name = name.trimmed();
    if (name.isEmpty() || name == u"."_s)
        name = u"file"_s;
    return name;
}

QString sentFileName(const QString &fileName, WhatsAppFileKind kind, const QByteArray &bytes)
{
    QString name = safeFileName(fileName);
    const auto ensure = [&name](const QStringList &known, const QString &added) {
        for (const QString &extension : known)
            if (name.endsWith(extension, Qt::CaseInsensitive))
                return;
        name += added;
    };
    if (kind == WhatsAppFileKind::pdf)
        ensure({u".pdf"_s}, u".pdf"_s);
    else if (kind == WhatsAppFileKind::image && bytes.startsWith("\x89PNG"))
        ensure({u".png"_s}, u".png"_s);
    else if (kind == WhatsAppFileKind::image && bytes.startsWith("\xFF\xD8\xFF"))
        ensure({u".jpg"_s, u".jpeg"_s}, u".jpg"_s);
    return name;
}

} // namespace whatsapp_web
