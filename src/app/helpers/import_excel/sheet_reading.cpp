#include "app/helpers/import_excel/sheet_reading.h"

#include "app/utils/module_loader.h"
#include "platform/spreadsheet/sheet_reader_library.h"
#include "platform/spreadsheet/xls_reader.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <unistd.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const spreadsheet::reader::Library *library()
{
    return modules::openTable<spreadsheet::reader::Library>(
        u"orvane_sheet_reader"_s, spreadsheet::reader::entryPoint, u"No spreadsheet import"_s);
}

// The xls reader's process is this program started again (xls_reader.h). Its reader lives in the
// module, so before main the module is opened here, where the program looks for it: its own
// constructor then reads the file and ends the process. Without the module the process ends at
// once: the program must never start in the reader's place.
__attribute__((constructor)) void becomeTheXlsReaderWhenAsked()
{
    if (!std::getenv(spreadsheet::xlsReaderChildVariable))
        return;
    (void)modules::openEntryBeforeMain("orvane_sheet_reader", spreadsheet::reader::entryPoint);
    ::_exit(3);
}

} // namespace

namespace sheet_reading {

spreadsheet::ReadResult readFileNow(const QString &path, const spreadsheet::ReadLimits &limits)
{
    if (const spreadsheet::reader::Library *reader = library())
        return reader->readFile(path, limits);
    return spreadsheet::ReadResult::failure(
        u"Spreadsheets cannot be imported: the reader is missing from this installation."_s);
}

spreadsheet::ReadResult readRowsNow(const QString &path, const spreadsheet::RowHandler &onRow,
                                    const spreadsheet::ReadLimits &limits)
{
    if (const spreadsheet::reader::Library *reader = library())
        return reader->readFileRows(path, onRow, limits);
    return spreadsheet::ReadResult::failure(
        u"Spreadsheets cannot be imported: the reader is missing from this installation."_s);
}

QCoro::Task<spreadsheet::ReadResult> readFile(QString path, spreadsheet::ReadLimits limits)
{
    QFuture<spreadsheet::ReadResult> future = QtConcurrent::run(&readFileNow, path, limits);
    co_return co_await future;
}

} // namespace sheet_reading
