#pragma once

#include <QByteArray>
#include <QString>

// A local page standing in for WhatsApp Web, built from the automation's own table of elements
// (so a change of the table changes the page with it). It asks the test's server for its state
// at "control" ({"qr": text, "code": text, "link": true}), keeps the link in its local storage
// (the browser profile), and posts what it sends to "record" (texts, the pairing request) and
// "record-file" (a file's bytes, its name, number and caption in the query).
//
// A chat opened for 910000000000 has no message box: the web app changed under the automation.
namespace whatsapp_test_page {

// The page, asking its server at `serverBase` ("/api/v1/").
QByteArray html(const QString &serverBase);

} // namespace whatsapp_test_page
