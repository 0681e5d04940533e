// Reads a generated price list of 20,000 rows by 10 columns (a text SKU and name from the
// shared-string table, quantities, prices, a date) as xlsx and as csv.
#include "platform/spreadsheet/csv_reader.h"
#include "platform/spreadsheet/xlsx_reader.h"

#include <QBuffer>

#include <benchmark/benchmark.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 20'000;
constexpr int kColumns = 10;

QByteArray zip(const QList<QPair<QString, QByteArray>> &entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    archive.open(QuaZip::mdCreate);
    for (const auto &[name, content] : entries) {
        QuaZipFile file(&archive);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        file.write(content);
        file.close();
    }
    archive.close();
    return bytes;
}

const QByteArray &workbook()
{
    static const QByteArray bytes = [] {
        QByteArray strings = "<sst>";
        QByteArray rows = "<worksheet><sheetData>";
        for (int r = 0; r < kRows; ++r) {
            strings += "<si><t>SKU-" + QByteArray::number(r) + "</t></si><si><t>Product number " +
                       QByteArray::number(r) + "</t></si>";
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
        strings += "</sst>";
        rows += "</sheetData></worksheet>";
        return zip({
            {u"_rels/.rels"_s, "<Relationships><Relationship Id=\"r\" Type=\"x/officeDocument\" "
                               "Target=\"xl/workbook.xml\"/></Relationships>"},
            {u"xl/workbook.xml"_s,
             "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
             "relationships\"><sheets><sheet name=\"Prices\" r:id=\"rId1\"/></sheets></workbook>"},
            {u"xl/_rels/workbook.xml.rels"_s,
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
             "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"x/styles\" "
             "Target=\"styles.xml\"/><Relationship Id=\"rId3\" Type=\"x/sharedStrings\" "
             "Target=\"sharedStrings.xml\"/></Relationships>"},
            {u"xl/styles.xml"_s, "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                                 "</cellXfs></styleSheet>"},
            {u"xl/sharedStrings.xml"_s, strings},
            {u"xl/worksheets/sheet1.xml"_s, rows},
        });
    }();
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

} // namespace

BENCHMARK(readXlsx)->Unit(benchmark::kMillisecond);
BENCHMARK(readCsv)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
