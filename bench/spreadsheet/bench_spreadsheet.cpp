// Reads a generated price list of 20,000 rows by 10 columns (a text SKU and name from the
// shared-string table, quantities, prices, a date) as xlsx and as csv, and one of 100,000 rows
// (1,000,000 cells) as xlsx for time and peak memory. For the peak of the large read alone:
//   /usr/bin/time -v bench_spreadsheet --benchmark_filter=readLargeXlsx
// (the counter "peak MiB" is the process's peak resident size after the reads; the workbook is
// generated in pieces, so that its making stays well below it).
#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"

#include <QBuffer>

#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <functional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 20'000;
constexpr int kLargeRows = 100'000;
constexpr int kColumns = 10;

const QByteArray kContentTypes =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
    "content-types\"/>";

// The sheet's rows from..to (1-based row numbers), as the workbook's XML.
QByteArray priceRows(int from, int to)
{
    QByteArray rows;
    for (int r = from - 1; r < to; ++r) {
        rows += "<row r=\"" + QByteArray::number(r + 1) + "\"><c r=\"A" +
                QByteArray::number(r + 1) + "\" t=\"s\"><v>" + QByteArray::number(2 * r) +
                "</v></c><c r=\"B" + QByteArray::number(r + 1) + "\" t=\"s\"><v>" +
                QByteArray::number(2 * r + 1) + "</v></c>";
        for (int c = 2; c < kColumns - 1; ++c) {
            rows += "<c r=\"" + QByteArray(1, char('A' + c)) + QByteArray::number(r + 1) +
                    "\"><v>" + QByteArray::number(r * 1.25 + c) + "</v></c>";
        }
        rows += "<c r=\"J" + QByteArray::number(r + 1) + "\" s=\"1\"><v>" +
                QByteArray::number(45383 + r % 365) + "</v></c></row>";
    }
    return rows;
}

QByteArray priceStrings(int from, int to)
{
    QByteArray strings;
    for (int r = from - 1; r < to; ++r) {
        strings += "<si><t>SKU-" + QByteArray::number(r) + "</t></si><si><t>Product number " +
                   QByteArray::number(r) + "</t></si>";
    }
    return strings;
}

// A price list of the given rows, its parts written a thousand rows at a time.
QByteArray priceList(int rowCount)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    archive.open(QuaZip::mdCreate);
    auto add = [&](const QString &name, const std::function<void(QIODevice &)> &write) {
        QuaZipFile file(&archive);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        write(file);
        file.close();
    };
    auto fixed = [](const QByteArray &content) {
        return [content](QIODevice &out) { out.write(content); };
    };
    add(u"[Content_Types].xml"_s, fixed(kContentTypes));
    add(u"_rels/.rels"_s, fixed("<Relationships><Relationship Id=\"r\" Type=\"x/officeDocument\" "
                                "Target=\"xl/workbook.xml\"/></Relationships>"));
    add(u"xl/workbook.xml"_s,
        fixed(
            "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships\"><sheets><sheet name=\"Prices\" r:id=\"rId1\"/></sheets></workbook>"));
    add(u"xl/_rels/workbook.xml.rels"_s,
        fixed("<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
              "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"x/styles\" "
              "Target=\"styles.xml\"/><Relationship Id=\"rId3\" Type=\"x/sharedStrings\" "
              "Target=\"sharedStrings.xml\"/></Relationships>"));
    add(u"xl/styles.xml"_s, fixed("<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                                  "</cellXfs></styleSheet>"));
    add(u"xl/sharedStrings.xml"_s, [rowCount](QIODevice &out) {
        out.write("<sst>");
        for (int from = 1; from <= rowCount; from += 1000) {
            out.write(priceStrings(from, std::min(from + 999, rowCount)));
        }
        out.write("</sst>");
    });
    add(u"xl/worksheets/sheet1.xml"_s, [rowCount](QIODevice &out) {
        out.write("<worksheet><dimension ref=\"A1:J" + QByteArray::number(rowCount) +
                  "\"/><sheetData>");
        for (int from = 1; from <= rowCount; from += 1000) {
            out.write(priceRows(from, std::min(from + 999, rowCount)));
        }
        out.write("</sheetData></worksheet>");
    });
    archive.close();
    return bytes;
}

double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

const QByteArray &workbook()
{
    static const QByteArray bytes = priceList(kRows);
    return bytes;
}

const QByteArray &csv()
{
    static const QByteArray bytes = [] {
        QByteArray text;
        for (int r = 0; r < kRows; ++r) {
            text += "SKU-" + QByteArray::number(r) + ",\"Product, number " + QByteArray::number(r) +
                    "\"";
            for (int c = 2; c < kColumns; ++c) {
                text += ',' + QByteArray::number(r * 1.25 + c);
            }
            text += "\r\n";
        }
        return text;
    }();
    return bytes;
}

void readXlsx(benchmark::State &state)
{
    const QByteArray &bytes = workbook();
    for (auto _ : state) {
        const spreadsheet::ReadResult result = spreadsheet::readXlsx(bytes);
        if (!result.ok() || result.workbook.sheets.first().cells.size() != kRows * kColumns) {
            state.SkipWithError("the workbook did not read");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["cells/s"] = benchmark::Counter(double(state.iterations()) * kRows * kColumns,
                                                   benchmark::Counter::kIsRate);
}

void readLargeXlsx(benchmark::State &state)
{
    const QByteArray bytes = priceList(kLargeRows);
    for (auto _ : state) {
        const spreadsheet::ReadResult result = spreadsheet::readXlsx(bytes);
        if (!result.ok() ||
            result.workbook.sheets.first().cells.size() != qsizetype(kLargeRows) * kColumns) {
            state.SkipWithError("the workbook did not read");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["archive MiB"] = double(bytes.size()) / (1 << 20);
    state.counters["peak MiB"] = peakMebibytes();
    state.counters["cells/s"] = benchmark::Counter(
        double(state.iterations()) * kLargeRows * kColumns, benchmark::Counter::kIsRate);
}

// The same workbook handed over row by row, as an import that checks and sends rows in
// batches would take it.
void readLargeXlsxRows(benchmark::State &state)
{
    const QByteArray bytes = priceList(kLargeRows);
    for (auto _ : state) {
        qsizetype cells = 0;
        const spreadsheet::ReadResult result = spreadsheet::readXlsxRows(
            bytes, [&cells](const QString &, const QList<spreadsheet::Cell> &row) {
                cells += row.size();
                return true;
            });
        if (!result.ok() || cells != qsizetype(kLargeRows) * kColumns) {
            state.SkipWithError("the workbook did not read");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["archive MiB"] = double(bytes.size()) / (1 << 20);
    state.counters["peak MiB"] = peakMebibytes();
    state.counters["cells/s"] = benchmark::Counter(
        double(state.iterations()) * kLargeRows * kColumns, benchmark::Counter::kIsRate);
}

void readCsv(benchmark::State &state)
{
    const QByteArray &bytes = csv();
    for (auto _ : state) {
        const spreadsheet::ReadResult result = spreadsheet::readCsv(bytes, u"Prices"_s);
        if (!result.ok() || result.workbook.sheets.first().cells.size() != kRows * kColumns) {
            state.SkipWithError("the csv did not read");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["cells/s"] = benchmark::Counter(double(state.iterations()) * kRows * kColumns,
                                                   benchmark::Counter::kIsRate);
}

// The same file handed over row by row, as the import reads it.
void readCsvRows(benchmark::State &state)
{
    const QByteArray &bytes = csv();
    for (auto _ : state) {
        qsizetype cells = 0;
        const spreadsheet::ReadResult result = spreadsheet::readCsvRows(
            bytes, u"Prices"_s, [&cells](const QString &, const QList<spreadsheet::Cell> &row) {
                cells += row.size();
                return true;
            });
        if (!result.ok() || cells != kRows * kColumns) {
            state.SkipWithError("the csv did not read");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["cells/s"] = benchmark::Counter(double(state.iterations()) * kRows * kColumns,
                                                   benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(readXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(readCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(readCsvRows)->Unit(benchmark::kMillisecond);
BENCHMARK(readLargeXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(readLargeXlsxRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
