#pragma once

#include <QString>
#include <QStringList>

// Diagnostics of the browser automation, written to the application's log file only when the
// caller switched them on. Every line is redacted first: the texts the caller marked secret
// (phone numbers, message texts, QR texts, pairing codes) and any run of seven or more digits
// never reach the file.
namespace web_automation_log {

void setEnabled(bool enabled);
bool isEnabled();

// Replaces each secret (longest first, so a text holding another is hidden whole) and long
// digit runs by "<redacted>".
QString redacted(QString line, const QStringList &secrets);

// Writes "whatsapp-web: <line>" redacted, when switched on.
void write(const QString &line, const QStringList &secrets);

} // namespace web_automation_log
