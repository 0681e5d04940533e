#pragma once

// The printed documents of both template versions read back and checked page by page: which
// kind of document a case prints, the file written and checked, the pages' sizes and what ends
// each page, and the lines a page's table lists.

#include "app/helpers/design_studio/template_helper/invoice/invoice_design.h"
#include "app/session/pdf_asset_store.h"
#include "pdf_read_back.h"

#include <QList>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace document_pages {

enum class Kind { invoice, jobSheet, voucher, purchase, kot };

inline QString typeOf(Kind kind)
{
    switch (kind) {
    case Kind::invoice: return QStringLiteral("Invoice");
    case Kind::jobSheet: return QStringLiteral("JobSheet");
    case Kind::voucher: return QStringLiteral("Voucher");
    case Kind::purchase: return QStringLiteral("PurchaseVoucher");
    case Kind::kot: return QStringLiteral("KOT");
    }
    return {};
}

// The invoice fonts and icons loaded afresh, with the picture cache in the test's own documents
// folder.
inline void loadPdfAssets()
{
    QStandardPaths::setTestModeEnabled(true);
    PdfAssetStore::instance()->reset();
    PdfAssetStore::instance()->getInvoiceFonts();
    PdfAssetStore::instance()->getInvoiceIcons();
}

// A word at each end of the content's width, one line apart: where the content starts and ends
// across.
constexpr const char *leftAndRight = R"([
    {"id":"a","type":"row","xAlignment":"Start","children":[
        {"id":"l","type":"text","title":"LEFT"}]},
    {"id":"b","type":"row","xAlignment":"End","children":[
        {"id":"r","type":"text","title":"RIGHT"}]}])";

// The document's file in `dir`, written and checked by qpdf, or empty with the reason logged.
inline QString checked(const design_studio::invoice_v2::InvoiceDesign &result,
                       const QTemporaryDir &dir, const QString &name)
{
    if (!result.ok()) {
        qWarning() << "not written:" << result.error;
        return {};
    }
    QString path = dir.filePath(name);
    if (const QString error = pdf_read_back::savedAndChecked(result.bytes, path);
        !error.isEmpty()) {
        qWarning() << error;
        return {};
    }
    return path;
}

// Every page `size` wide and, unless its height is 0 (a roll as long as its content), as high.
inline void compareSizes(const QList<QSizeF> &sizes, QSizeF size)
{
    for (const QSizeF &s : sizes) {
        QVERIFY2(qAbs(s.width() - size.width()) < 0.01, qPrintable(QString::number(s.width())));
        if (size.height() > 0)
            QVERIFY2(qAbs(s.height() - size.height()) < 0.01,
                     qPrintable(QString::number(s.height())));
    }
}

// What ends each page, one entry a page: "Page i of n|Continued..." (or "Page n of n|") for the
// footer, "continued..." for the mark of a page that more follow, "" for neither.
inline void compareEnds(const QStringList &texts, const QStringList &ends)
{
    QCOMPARE(texts.size(), ends.size());
    static const QRegularExpression footer(
        QStringLiteral("(Page \\d+ of \\d+)( +Continued\\.\\.\\.)?"));
    const QString more = QStringLiteral("continued...");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &text = texts[i];
        if (ends[i].startsWith(QStringLiteral("Page"))) {
            const QStringList both = ends[i].split(u'|');
            const QRegularExpressionMatch m = footer.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(text));
            QCOMPARE(m.captured(1), both[0]);
            QCOMPARE(m.captured(2).trimmed(), both[1]);
            QVERIFY(!text.contains(more));
            continue;
        }
        QVERIFY2(!footer.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(text.contains(more), !ends[i].isEmpty());
    }
}

// The lines a page's table lists: the lines that hold a number and nothing else, or the name of
// a ticket's dish or a voucher's payee ("Dish 11", "Payee 6").
inline QList<int> serials(const QString &page)
{
    QList<int> found;
    static const QRegularExpression alone(QStringLiteral("^\\s*(?:Dish |Payee )?(\\d+)\\s*$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = alone.globalMatch(page); it.hasNext();)
        found << it.next().captured(1).toInt();
    return found;
}

inline QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

} // namespace document_pages
