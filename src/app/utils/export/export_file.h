#pragma once

#include <QByteArray>
#include <QString>

namespace grid_export {

// One path component made from outside text (a business name, a report title): the characters
// Windows reserves become "_" (sanitizeFilename), and so do the backslash, which separates
// folders on Windows, and control characters; a component of only dots becomes "_".
QString fileNameComponent(const QString &text);

// "<business>-Reports-<title>.<extension>", both names made safe; a business without a name
// is "Orvane".
QString reportFileName(const QString &businessName, const QString &title, const QString &extension);

// Writes the bytes to the file of that name in the folder, atomically: a reader sees the old
// file or the whole new one, and a failed write leaves no half file. The name must be a single
// component (from reportFileName); returns the file's full path. Throws ExportError.
QString writeExportFile(const QString &folder, const QString &fileName, const QByteArray &bytes);

} // namespace grid_export
