#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

namespace spreadsheet {

enum class FileFormat { Xlsx, Xls, Csv };

// The format is told by the file's first bytes (a ZIP archive is xlsx, a compound document
// xls); a file with neither is read by its name's extension, and as csv when that says
// nothing else. A renamed file is thus still read for what it is.
FileFormat detectFormat(const QByteArray &bytes, const QString &fileName);

ReadResult readSpreadsheet(const QByteArray &bytes, const QString &fileName,
                           const ReadLimits &limits = {});
ReadResult readSpreadsheetFile(const QString &path, const ReadLimits &limits = {});

// The same, each row handed to onRow as it is read and none kept (see RowHandler).
ReadResult readSpreadsheetRows(const QByteArray &bytes, const QString &fileName,
                               const RowHandler &onRow, const ReadLimits &limits = {});
ReadResult readSpreadsheetFileRows(const QString &path, const RowHandler &onRow,
                                   const ReadLimits &limits = {});

// Reads the file on a pool thread; the awaiting coroutine resumes on its own thread with the
// result. Nothing is shared with the worker but the path and the limits.
QCoro::Task<ReadResult> readSpreadsheetFileAsync(QString path, ReadLimits limits = {});

} // namespace spreadsheet
