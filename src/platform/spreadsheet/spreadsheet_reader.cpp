#include "platform/spreadsheet/spreadsheet_reader.h"

#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xls_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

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

ReadResult readByFormat(const QByteArray &bytes, const QString &fileName, const ReadLimits &limits)
{
    switch (detectFormat(bytes, fileName)) {
    case FileFormat::Xlsx: return readXlsx(bytes, limits);
    case FileFormat::Xls: return readXls(bytes, limits);
    case FileFormat::Csv: break;
    }
    const QString name = QFileInfo(fileName).completeBaseName();
    return readCsv(bytes, name.isEmpty() ? u"Sheet1"_s : name, limits);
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

} // namespace

ReadResult readSpreadsheet(const QByteArray &bytes, const QString &fileName,
                           const ReadLimits &limits)
{
    return namingTheFile(readByFormat(bytes, fileName, limits), fileName);
}

ReadResult readSpreadsheetFile(const QString &path, const ReadLimits &limits)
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
    // Read one byte past the limit, so that a file that grew after the size check is refused
    // rather than cut short.
    const QByteArray bytes = file.read(limits.maxFileBytes + 1);
    if (bytes.size() > limits.maxFileBytes) {
        return namingTheFile(ReadResult::failure(tooLargeFile(limits)), path);
    }
    return readSpreadsheet(bytes, path, limits);
}

QCoro::Task<ReadResult> readSpreadsheetFileAsync(QString path, ReadLimits limits)
{
    QFuture<ReadResult> future = QtConcurrent::run(&readSpreadsheetFile, path, limits);
    co_return co_await future;
}

} // namespace spreadsheet
