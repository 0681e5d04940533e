#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PdfExportView;

// What a period report says of its page: its titles, how it pages and what its exports write.
// A report's controller declares it; the report frame's page reads it.
namespace report_frame {

// One page of every row the filters keep (the tax registers, whose totals a user reads at a
// glance), or pages of 25 with the "Show:" list.
enum class Paging { singlePage, paged };

// What the title bar's exports write. Each covers every row the grid's filters keep, in its
// sort's order, on every page.
struct Exports
{
    // "<business>-Reports-<excelTitle>.xlsx", with the "Total:" line of `totalFields`.
    QString excelTitle;
    QStringList totalFields = {};
    // The PDF's heading and the name it is written under.
    QString pdfTitle;
    // True: "<pdfTitle>-<milliseconds>.pdf", one table on A4 landscape, written at once; false:
    // the letterhead report after its options panel.
    bool landscapePdf = false;
    // Set: the small window's "Export to Excel" writes "<smallCsvTitle>.csv" instead.
    QString smallCsvTitle = {};
};

struct Look
{
    QString title;
    // The small window's title; empty: `title`.
    QString smallTitle = {};
    Paging paging = Paging::singlePage;
    Exports exports = {};
};

enum class Export { pdf, excel };

// Where the exports go and what opens the written file; empty: the temporary folder, the
// session's business and the system's default application (tests keep them to themselves).
struct ExportTarget
{
    QString folder = {};
    QString businessName = {};
    std::function<void(const QString &path)> open = {};
    // Set: the letterhead PDF's options panel is handed here once shown (a test confirms it).
    std::function<void(PdfExportView *panel)> onPanelShown = {};
};

} // namespace report_frame
