#pragma once

#include <QString>

// The designers' copy buffer: the JSON text of the node copied last, kept by the session so a
// node copied in one designer can be pasted after it was closed, into any template. Empty until
// something is copied, and again after a sign-out.
namespace copied_widget {

QString text();
void setText(const QString &json);

} // namespace copied_widget
