#pragma once

#include "app/core/rx.h"
#include "app/modules/sales_report/document_report/document_report_choices.h"
#include "app/modules/sales_report/document_report/document_report_print.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

#include <QCoroTask>

class CustomText;
class DateTimeValue;
class QLineEdit;

namespace document_report {

// The side panel "Print Options" of an A4 report: a box per invoice column under "Invoices Table
// Headers" and per section under "Tables", then "Font Size" (and "Items Per Page" beside it when
// the report has it). A tick changes the choices at once; the fields let only digits (and the
// font size a point) through. "Print" refuses a font size that is not above 1 or a number of
// items below 1 under its field and keeps the panel; otherwise it closes the panel and runs
// `produce`.
class PrintOptionsPanel : public QWidget
{
    Q_OBJECT
public:
    PrintOptionsPanel(QObject *owner, PrintChoices choices, std::function<void()> produce,
                      QWidget *parent = nullptr);

    QLineEdit *fontSizeField() const { return m_fontSize; }
    CustomText *fontSizeError() const { return m_fontError; }
    // Null when the report has no such field.
    QLineEdit *itemsPerPageField() const { return m_items; }
    CustomText *itemsPerPageError() const { return m_itemsError; }

    // False when refused.
    bool print();

private:
    QPointer<QObject> m_owner;
    PrintChoices m_choices;
    std::function<void()> m_produce;
    QLineEdit *m_fontSize;
    CustomText *m_fontError;
    QLineEdit *m_items = nullptr;
    CustomText *m_itemsError = nullptr;
};

// Writes the document on a worker and opens it in the preview under `title` ("Sales Report"),
// or hands it to previewHook() when one is set. Nothing opens when the typeface cannot be read.
QCoro::Task<> printToPreview(PrintSnapshot snapshot, PrintTexts texts, QString title);
std::function<void(const QByteArray &pdf, const QString &title)> &previewHook();

// The period's figures and options copied now for the document; the documents are the report's
// own to add.
PrintOptions printOptions(const RxList<QString> &headers, const RxList<QString> &tables,
                          const QString &fontSize, int itemsPerPage);
// The print as it stands now before its documents: the letterhead, `figures`, `options`, the
// moment.
PrintSnapshot printSnapshot(SummaryFigures figures, PrintOptions options);
// A document's moment as the print writes it ("05-03-2025 2:07 PM", local time); blank for none.
QString printedDate(const DateTimeValue &moment);

// The report controller `c`'s print as it stands now: the options its panel holds and, in load
// order, the invoice `printed` makes of each document (none for a return).
template<typename C, typename Printed>
PrintSnapshot snapshotOf(const C &c, SummaryFigures figures, Printed printed)
{
    PrintSnapshot s = printSnapshot(
        std::move(figures),
        printOptions(c.pdfHeaders, c.pdfTables, c.pdfFontSizeController(), c.pdfItemsPerPage()));
    if (const auto report = c.report())
        for (const auto &document : report->documents)
            if (std::optional<PrintedInvoice> invoice = printed(document))
                s.invoices.append(std::move(*invoice));
    return s;
}

// A panel's "Print": the print `snapshot` copies, shown in the preview under `title`; nothing
// once `owner` (the report's controller, which the snapshot reads) went.
std::function<void()> previewOf(QObject *owner, std::function<PrintSnapshot()> snapshot,
                                PrintTexts texts, QString title);

} // namespace document_report
