#include "platform/web_automation/web_automation_log.h"

#include "app/utils/log.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

std::atomic_bool diagnosticsOn{false};

} // namespace

namespace web_automation_log {

void setEnabled(bool enabled)
{
    diagnosticsOn = enabled;
}

bool isEnabled()
{
    return diagnosticsOn;
}

QString redacted(QString line, const QStringList &secrets)
{
    QStringList ordered = secrets;
    ordered.removeAll(QString());
    std::sort(ordered.begin(), ordered.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &secret : std::as_const(ordered)) {
        line.replace(secret, u"<redacted>"_s);
        // The protocol writes texts JSON-escaped; a secret with quotes or line feeds shows so.
        QString escaped = secret;
        escaped.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s).replace(u'\n', u"\\n"_s);
        if (escaped != secret)
            line.replace(escaped, u"<redacted>"_s);
    }
    static const QRegularExpression digits(u"\\d{7,}"_s);
    line.replace(digits, u"<redacted>"_s);
    return line;
}

void write(const QString &line, const QStringList &secrets)
{
    if (!diagnosticsOn)
        return;
    writeLog(u"whatsapp-web: "_s + redacted(line, secrets));
}

} // namespace web_automation_log
