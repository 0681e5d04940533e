#include "platform/spreadsheet/spreadsheet_reader.h"

#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xls_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace spreadsheet {

FileFormat detectFormat(const QByteArray &bytes, const QString &fileName)
{
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06")) {
        return FileFormat::Xlsx;
    }
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        return FileFormat::Xls;
    }
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"xlsx" || suffix == u"xlsm") {
        return FileFormat::Xlsx;
    }
    if (suffix == u"xls") {
        return FileFormat::Xls;
    }
    return FileFormat::Csv;
}

namespace {

ReadResult readByFormat(const QByteArray &bytes, const QString &fileName, const ReadLimits &limits,
                        const RowHandler *onRow)
{
    switch (detectFormat(bytes, fileName)) {
    case FileFormat::Xlsx:
        return onRow ? readXlsxRows(bytes, *onRow, limits) : readXlsx(bytes, limits);
    case FileFormat::Xls:
        return onRow ? readXlsRows(bytes, *onRow, limits) : readXls(bytes, limits);
    case FileFormat::Csv: break;
    }
    const QString name = QFileInfo(fileName).completeBaseName();
    const QString sheetName = name.isEmpty() ? u"Sheet1"_s : name;
    return onRow ? readCsvRows(bytes, sheetName, *onRow, limits)
                 : readCsv(bytes, sheetName, limits);
}

// The readers say what is wrong and what to do; the user also needs to know which file.
ReadResult namingTheFile(ReadResult result, const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    if (!result.ok() && !name.isEmpty()) {
        result.error = u"Cannot read \"%1\". %2"_s.arg(name, result.error);
    }
    return result;
}

QString tooLargeFile(const ReadLimits &limits)
{
    return u"The file is larger than %1 MiB and cannot be read. Split it into smaller files and "
           u"import each of them."_s.arg(limits.maxFileBytes >> 20);
}

// The file's bytes, as many as it holds: a buffer of its size, grown should it have grown since,
// up to one byte past `limit`, so that a file that grew past it is refused rather than cut short.
// (QIODevice::read(limit + 1) would take a buffer of the limit, 128 MiB, for every file.)
QByteArray readBounded(QFile &file, qint64 limit)
{
    QByteArray bytes(qsizetype(std::min(file.size(), limit) + 1), Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > limit)
                break;
            bytes.resize(qsizetype(std::min<qint64>(qint64(got) * 2, limit + 1)));
        }
        const qint64 read = file.read(bytes.data() + got, bytes.size() - got);
        if (read <= 0)
            break;
        got += qsizetype(read);
    }
    bytes.resize(got);
    return bytes;
}

ReadResult readFile(const QString &path, const ReadLimits &limits, const RowHandler *onRow)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(spreadsheetLog).noquote()
            << u"cannot open %1: %2"_s.arg(path, file.errorString());
        return namingTheFile(ReadResult::failure(u"The file cannot be opened. Check that it "
                                                 u"still exists and that you may read it."_s),
                             path);
    }
    if (file.size() > limits.maxFileBytes) {
        return namingTheFile(ReadResult::failure(tooLargeFile(limits)), path);
    }
    const QByteArray bytes = readBounded(file, limits.maxFileBytes);
    if (bytes.size() > limits.maxFileBytes) {
        return namingTheFile(ReadResult::failure(tooLargeFile(limits)), path);
    }
    return namingTheFile(readByFormat(bytes, path, limits, onRow), path);
}

} // namespace

ReadResult readSpreadsheet(const QByteArray &bytes, const QString &fileName,
                           const ReadLimits &limits)
{
    return namingTheFile(readByFormat(bytes, fileName, limits, nullptr), fileName);
}

ReadResult readSpreadsheetRows(const QByteArray &bytes, const QString &fileName,
                               const RowHandler &onRow, const ReadLimits &limits)
{
    return namingTheFile(readByFormat(bytes, fileName, limits, &onRow), fileName);
}

ReadResult readSpreadsheetFile(const QString &path, const ReadLimits &limits)
{
    return readFile(path, limits, nullptr);
}

ReadResult readSpreadsheetFileRows(const QString &path, const RowHandler &onRow,
                                   const ReadLimits &limits)
{
    return readFile(path, limits, &onRow);
}

QCoro::Task<ReadResult> readSpreadsheetFileAsync(QString path, ReadLimits limits)
{
    QFuture<ReadResult> future = QtConcurrent::run(&readSpreadsheetFile, path, limits);
    co_return co_await future;
}

} // namespace spreadsheet
