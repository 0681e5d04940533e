#pragma once

#include "platform/spreadsheet/spreadsheet.h"

#include <QString>

#include <QCoroTask>

// How the program reads a spreadsheet file: through the module orvane_sheet_reader
// (platform/spreadsheet/sheet_reader_library.h), opened on the first import.
namespace sheet_reading {

// Reads the file on a pool thread; the awaiting coroutine resumes on its own thread. A missing
// module is a failed read with a message for the user.
QCoro::Task<spreadsheet::ReadResult> readFile(QString path, spreadsheet::ReadLimits limits = {});

// The same, on the calling thread.
spreadsheet::ReadResult readFileNow(const QString &path,
                                    const spreadsheet::ReadLimits &limits = {});

// Reads on the calling thread, handing each row to onRow as it is read and keeping none (see
// spreadsheet::RowHandler).
spreadsheet::ReadResult readRowsNow(const QString &path, const spreadsheet::RowHandler &onRow,
                                    const spreadsheet::ReadLimits &limits = {});

} // namespace sheet_reading
