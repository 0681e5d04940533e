// The sales and purchase reports' A4 document read back as a reader sees it, drawn straight into
// the file where it can be and laid out otherwise, both reading alike: the header on every
// page (the logo only when it is an image, the GST line only with a GSTIN), the invoices cut into
// tables of the chosen size and numbered on across them, the columns in their fixed order
// whatever the order chosen, the sections chosen and no others, the items in tables of 35, the
// footer of every page, the sizes of the initial options, Questrial embedded and a file qpdf
// finds sound.
#include "app/modules/purchase_report/views/print_options_view.h"
#include "app/modules/sales_report/document_report/document_report_print.h"
#include "app/modules/sales_report/views/print_options_view.h"
#include "support/outside_readers.h"
#include "support/pdf_reading.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace document_print_test {

using document_report::PrintSnapshot;

const QStringList allHeaders{
    u"S.No"_s,          u"Date"_s,       u"Invoice No"_s,      u"Customer"_s,
    u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s, u"Total Amount"_s,
    u"Quantity"_s};
const QStringList allTables{u"Sales Table"_s, u"Total Table"_s,        u"Sales Return Table"_s,
                            u"Final Table"_s, u"Payment Wise Table"_s, u"Item Wise Table"_s};

// `count` invoices INV-1… of 100 each (90 taxable, 10 tax, 2 off, quantity 3), a return of 50.
PrintSnapshot snapshotOf(int count, int items = 2)
{
    PrintSnapshot s;
    s.head.location = u"Nair Stores Kochi"_s;
    s.head.address = u"12 MG Road  Near Park"_s;
    s.head.contact = u"919812345678"_s;
    s.figures.from = u"01-10-2026"_s;
    s.figures.to = u"31-10-2026"_s;
    for (int n = 1; n <= count; ++n)
        s.invoices.append({.date = u"04-10-2026 2:30 PM"_s,
                           .invoiceNo = u"INV-%1"_s.arg(n),
                           .party = u"Rahul Nair"_s,
                           .taxable = 90,
                           .tax = 10,
                           .discount = 2,
                           .total = 100,
                           .quantity = 3});
    s.figures.documents = {.taxable = 90.0 * count,
                           .tax = 10.0 * count,
                           .discount = 2.0 * count,
                           .total = 100.0 * count,
                           .quantity = 3.0 * count,
                           .due = 0};
    s.figures.returns = {.taxable = 45, .tax = 5, .discount = 0, .total = 50};
    s.figures.accountWise = {{u"Cash A/c"_s, 60.0 * count}, {u"Bank A/c"_s, 40.0 * count}};
    for (int n = 1; n <= items; ++n)
        s.figures.items.append({.sku = u"SKU%1"_s.arg(n),
                                .name = n == 2 ? QString() : u"Item %1"_s.arg(n),
                                .qty = 5,
                                .returnQty = n == 1 ? 2.0 : 0.0,
                                .amount = 500,
                                .returnAmount = 0});
    s.options = {allHeaders, allTables, 7, 40};
    s.printedAt = QDateTime(QDate(2026, 10, 31), QTime(14, 30));
    return s;
}

struct Read
{
    QStringList pages; // pdftotext -layout, one text per page
    QString all;
    QList<pdf_reading::Word> words;
    QString fonts;  // pdffonts
    QString images; // pdfimages -list
    outside_readers::Run check;
};

Read readBack(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString path = pdf_reading::saved(pdf, dir, u"report.pdf"_s);
    Read read;
    read.all =
        QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out);
    read.pages = read.all.split(u'\f');
    if (!read.pages.isEmpty() && read.pages.last().trimmed().isEmpty())
        read.pages.removeLast();
    read.words = pdf_reading::wordsOf(path);
    read.fonts = QString::fromUtf8(outside_readers::run(u"pdffonts"_s, {path}).out);
    read.images = QString::fromUtf8(outside_readers::run(u"pdfimages"_s, {u"-list"_s, path}).out);
    read.check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
    return read;
}

// The words of a page, in reading order, as one line of single spaces.
QString flat(const QString &text)
{
    return text.simplified();
}

int imagesListed(const QString &list)
{
    // Two lines of heading, then one line per image.
    return std::max<int>(0, int(list.trimmed().split(u'\n').size()) - 2);
}

// The serials of the invoice rows: the first number of each line that shows an invoice number.
QList<int> serials(const QString &text)
{
    static const QRegularExpression line(u"^\\s*(\\d+)\\s+\\S+\\s+\\S+\\s+\\S+\\s+INV-"_s,
                                         QRegularExpression::MultilineOption);
    QList<int> found;
    for (auto it = line.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1).toInt());
    return found;
}

QList<int> itemSerials(const QString &text)
{
    static const QRegularExpression line(u"^\\s*(\\d+)\\s+(Item \\d+|N/A)\\b"_s,
                                         QRegularExpression::MultilineOption);
    QList<int> found;
    for (auto it = line.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1).toInt());
    return found;
}

double heightOf(const QList<pdf_reading::Word> &words, const QString &text)
{
    for (const pdf_reading::Word &w : words)
        if (w.text == text)
            return w.box.height();
    return 0;
}

QByteArray pngLogo()
{
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

} // namespace document_print_test

using namespace document_print_test;

class TstDocumentReportPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (outside_readers::run(u"pdftotext"_s, {u"-v"_s}).error.contains(u"did not run"_s) ||
            outside_readers::run(u"qpdf"_s, {u"--version"_s}).error.contains(u"did not run"_s))
            QSKIP("poppler-utils or qpdf is not installed");
        QVERIFY(!statement_pdf::questrialFamily().isEmpty());
    }

    void pieces_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("per");
        QTest::addColumn<QList<statement_pdf::Piece>>("expected");
        QTest::newRow("85 at 40") << 85 << 40
                                  << QList<statement_pdf::Piece>{{0, 40}, {40, 40}, {80, 5}};
        QTest::newRow("40 at 40") << 40 << 40 << QList<statement_pdf::Piece>{{0, 40}};
        QTest::newRow("41 at 40") << 41 << 40 << QList<statement_pdf::Piece>{{0, 40}, {40, 1}};
        QTest::newRow("70 at 35") << 70 << 35 << QList<statement_pdf::Piece>{{0, 35}, {35, 35}};
        QTest::newRow("71 at 35") << 71 << 35
                                  << QList<statement_pdf::Piece>{{0, 35}, {35, 35}, {70, 1}};
        QTest::newRow("none") << 0 << 40 << QList<statement_pdf::Piece>{};
        // Never a division by nothing.
        QTest::newRow("0 a table") << 2 << 0 << QList<statement_pdf::Piece>{{0, 1}, {1, 1}};
    }
    void pieces()
    {
        QFETCH(int, rows);
        QFETCH(int, per);
        QFETCH(QList<statement_pdf::Piece>, expected);
        QCOMPARE(statement_pdf::pieces(rows, per), expected);
    }

    // What the print options' fields admit: a font size above 1, a whole number of items from 1.
    void parsedOptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fontSize"); // 0: refused
        QTest::addColumn<int>("items");       // 0: refused
        QTest::newRow("initial") << u"7"_s << 7.0 << 7;
        QTest::newRow("decimal") << u"7.5"_s << 7.5 << 0;
        QTest::newRow("empty") << QString() << 0.0 << 0;
        QTest::newRow("a point") << u"."_s << 0.0 << 0;
        QTest::newRow("two points") << u"7.5.1"_s << 0.0 << 0;
        QTest::newRow("one") << u"1"_s << 0.0 << 1;
        QTest::newRow("zero") << u"0"_s << 0.0 << 0;
        QTest::newRow("forty") << u"40"_s << 40.0 << 40;
    }
    void parsedOptions()
    {
        QFETCH(QString, text);
        QFETCH(double, fontSize);
        QFETCH(int, items);
        QCOMPARE(document_report::parseFontSize(text).value_or(0), fontSize);
        QCOMPARE(document_report::parseItemsPerPage(text).value_or(0), items);
    }

    // 85 invoices at 40 a table over the pages: the heads once, serials 1 to 85 in order, the
    // header and the footer on every page, no GST line without a GSTIN, no logo, the sections
    // with their figures; Questrial embedded, nothing the checker finds wrong.
    void eightyFiveInvoices()
    {
        const QByteArray pdf =
            document_report::a4Pdf(snapshotOf(85), sales_report::PrintOptionsView::texts);
        QVERIFY(pdf.startsWith("%PDF"));
        const Read read = readBack(pdf);
        QVERIFY2(read.check.ok, qPrintable(read.check.error));
        QVERIFY(read.fonts.contains(u"Questrial"_s));
        QVERIFY(read.fonts.contains(u"yes"_s)); // embedded
        QCOMPARE(imagesListed(read.images), 0);
        QVERIFY(read.pages.size() >= 2);
        QList<int> expected;
        for (int n = 1; n <= 85; ++n)
            expected.append(n);
        QCOMPARE(serials(read.all), expected);
        QCOMPARE(read.all.count(u"S/n"_s), 1);
        for (qsizetype p = 0; p < read.pages.size(); ++p) {
            const QString page = flat(read.pages[p]);
            QVERIFY2(page.contains(u"Page No: %1"_s.arg(p + 1)), qPrintable(page));
            QVERIFY(page.contains(u"Nair Stores Kochi"_s));
            QVERIFY(page.contains(u"Ph: +919812345678"_s));
            QVERIFY(page.contains(u"SALES REPORT"_s));
            QVERIFY(page.contains(u"From: 01-10-2026"_s));
            QVERIFY(page.contains(u"To: 31-10-2026"_s));
            QVERIFY(page.contains(u"Orvane"_s));
            QVERIFY(page.contains(u"31 Saturday October 2026 - 02:30 PM"_s));
            QVERIFY(!page.contains(u"GST/UIN:"_s));
        }
        const QString text = flat(read.all);
        QVERIFY(text.contains(u"1 04-10-2026 2:30 PM INV-1 Rahul Nair 90.00 10.00 2.00 100.00 "
                              u"3.00"_s));
        QVERIFY(text.contains(u"7650.00 850.00 170.00 8500.00 255.00"_s));
        QVERIFY(text.contains(u"Total Sale Total Sale Return Final 8500.00 50.00 8450.00"_s));
        QVERIFY(text.contains(u"Sales Return"_s));
        QVERIFY(text.contains(u"Payment Wise (Sales)"_s));
        QVERIFY(text.contains(u"Cash A/c 5100.00"_s));
        QVERIFY(text.contains(u"DUE 0.00"_s));
        // The item sold 5 and returned 2, the one without a name.
        QVERIFY(text.contains(u"5.00 - 2.00 500.00"_s));
        QCOMPARE(itemSerials(read.all), (QList<int>{1, 2}));
        QVERIFY(text.contains(u"2 N/A"_s));
    }

    // At the initial options the heads and the footer are 8 points, the cells 7, the date and
    // the invoice number 6: the words' heights keep those ratios.
    void sizesOfTheInitialOptions()
    {
        const Read read =
            readBack(document_report::a4Pdf(snapshotOf(1), sales_report::PrintOptionsView::texts));
        const double head = heightOf(read.words, u"S/n"_s);
        const double cell = heightOf(read.words, u"Rahul"_s);
        const double small = heightOf(read.words, u"INV-1"_s);
        const double footer = heightOf(read.words, u"Orvane"_s);
        QVERIFY(head > 0 && cell > 0 && small > 0 && footer > 0);
        QVERIFY2(qAbs(head / cell - 8.0 / 7) < 0.02, qPrintable(QString::number(head / cell)));
        QVERIFY2(qAbs(small / cell - 6.0 / 7) < 0.02, qPrintable(QString::number(small / cell)));
        QVERIFY2(qAbs(footer / head - 1) < 0.02, qPrintable(QString::number(footer / head)));
    }

    // The columns chosen print in the table's own order, whatever the order of the choices; the
    // widths go by position: without "S.No" and "Date", "Invoice No" takes the narrow first place.
    void columnsChosen_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("heads");
        QTest::newRow("Date ticked again last")
            << QStringList{u"S.No"_s,          u"Invoice No"_s, u"Customer"_s,
                           u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                           u"Total Amount"_s,  u"Quantity"_s,   u"Date"_s}
            << u"S/n Date Invoice No Customer Taxable Amount Tax Amount Discount Amount "
               u"Total Amount Quantity"_s;
        QTest::newRow("without Customer and Quantity")
            << QStringList{u"S.No"_s,          u"Date"_s,       u"Invoice No"_s,
                           u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                           u"Total Amount"_s}
            << u"S/n Date Invoice No Taxable Amount Tax Amount Discount Amount Total Amount"_s;
        QTest::newRow("without S.No and Date")
            << QStringList{u"Quantity"_s,      u"Invoice No"_s, u"Customer"_s,
                           u"Taxable Value"_s, u"Tax Amount"_s, u"Discount Amount"_s,
                           u"Total Amount"_s}
            << u"Invoice No Customer Taxable Amount Tax Amount Discount Amount Total Amount "
               u"Quantity"_s;
    }
    void columnsChosen()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, heads);
        PrintSnapshot s = snapshotOf(2);
        s.options.headers = chosen;
        const Read read =
            readBack(document_report::a4Pdf(s, sales_report::PrintOptionsView::texts));
        QVERIFY2(flat(read.all).contains(heads), qPrintable(flat(read.all)));
        if (!chosen.contains(u"S.No"_s)) {
            // Widths 1, 2, 2, 3, 2, 2, 2 of 14 across the page between its margins.
            const double inner = 595.28 - 40;
            double left = 0;
            for (const pdf_reading::Word &w : read.words)
                if (w.text == u"Tax" && left == 0)
                    left = w.box.left();
            // "Tax Amount" heads the fourth and widest column, centred in it: 5/14 to 8/14.
            QVERIFY2(left > 20 + inner * 5 / 14 && left < 20 + inner * 8 / 14,
                     qPrintable(QString::number(left)));
        }
        if (!chosen.contains(u"Customer"_s))
            QVERIFY(!read.all.contains(u"Rahul"_s));
    }

    // The sections follow the choices: none at all leaves the title "Invoices" alone; no
    // invoices leave no table, with the finals 0.00, the returns and their negative.
    void sectionsChosen_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<int>("invoices");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("none") << QStringList{} << 3 << QStringList{u"Invoices"_s}
                              << QStringList{u"S/n"_s,   u"Total Quantity"_s, u"Sales Return"_s,
                                             u"Final"_s, u"Payment Wise"_s,   u"Item Wise"_s};
        QTest::newRow("returns only")
            << allTables << 0
            << QStringList{u"Invoices"_s, u"0.00 0.00 0.00 0.00 0.00"_s,
                           u"Final 0.00 50.00 -50.00"_s, u"45.00 5.00 0.00 50.00"_s}
            << QStringList{u"S/n"_s};
        QTest::newRow("no items") << allTables << 1 << QStringList{u"Item Wise (Summary)"_s}
                                  << QStringList{u"S.No."_s};
    }
    void sectionsChosen()
    {
        QFETCH(QStringList, tables);
        QFETCH(int, invoices);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        PrintSnapshot s =
            snapshotOf(invoices, qstrcmp(QTest::currentDataTag(), "no items") ? 2 : 0);
        s.options.tables = tables;
        const QString text =
            flat(readBack(document_report::a4Pdf(s, sales_report::PrintOptionsView::texts)).all);
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p + u" in "_s + text));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
    }

    // 70 items make two tables of 35, 71 three; the heads above the first only.
    void itemTables_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("70") << 70;
        QTest::newRow("71") << 71;
    }
    void itemTables()
    {
        QFETCH(int, items);
        const Read read = readBack(
            document_report::a4Pdf(snapshotOf(0, items), sales_report::PrintOptionsView::texts));
        QList<int> expected;
        for (int n = 1; n <= items; ++n)
            expected.append(n);
        QCOMPARE(itemSerials(read.all), expected);
        QCOMPARE(read.all.count(u"S.No."_s), 1);
    }

    // The header's particulars: the logo only when it is an image, the GST line only with a
    // GSTIN, "Ph: +" alone without a contact number.
    void header_data()
    {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<int>("images");
        QTest::newRow("logo and GSTIN") << pngLogo() << u"32ABCDE1234F1Z5"_s << u"91"_s << 1;
        QTest::newRow("neither") << QByteArray() << QString() << QString() << 0;
        QTest::newRow("a logo that is no image")
            << QByteArray("not a picture") << QString() << u"91"_s << 0;
    }
    void header()
    {
        QFETCH(QByteArray, logo);
        QFETCH(QString, gstin);
        QFETCH(QString, contact);
        QFETCH(int, images);
        PrintSnapshot s = snapshotOf(1);
        s.head.logo = logo;
        s.head.gstin = gstin;
        s.head.contact = contact;
        const Read read =
            readBack(document_report::a4Pdf(s, sales_report::PrintOptionsView::texts));
        QVERIFY2(read.check.ok, qPrintable(read.check.error));
        QCOMPARE(imagesListed(read.images), images);
        const QString text = flat(read.all);
        QCOMPARE(text.contains(u"GST/UIN:"_s), !gstin.isEmpty());
        if (!gstin.isEmpty())
            QVERIFY(text.contains(u"GST/UIN:"_s + gstin));
        QVERIFY(text.contains(u"Ph: +"_s + contact + u' '));
    }

    // The pages drawn straight into the file read as the laid-out ones: the same words at the
    // same places on the same pages, the same pictures. Where the drawing cannot do a part (a
    // logo, heads that wrap at a larger size) it gives way to the layout layer.
    void drawnAsLaidOut_data()
    {
        QTest::addColumn<int>("invoices");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<bool>("drawable");
        QTest::newRow("85 and 71 items") << 85 << 71 << u"32ABCDE1234F1Z5"_s << 7.0 << true;
        QTest::newRow("returns only, no GSTIN") << 0 << 2 << QString() << 7.0 << true;
        QTest::newRow("7.5: the heads wrap") << 45 << 3 << QString() << 7.5 << false;
    }
    void drawnAsLaidOut()
    {
        QFETCH(int, invoices);
        QFETCH(int, items);
        QFETCH(QString, gstin);
        QFETCH(double, fontSize);
        QFETCH(bool, drawable);
        PrintSnapshot s = snapshotOf(invoices, items);
        s.head.gstin = gstin;
        s.options.fontSize = fontSize;
        const QString family = statement_pdf::questrialFamily();
        const std::optional<QByteArray> drawn =
            document_report::drawDirectly(s, sales_report::PrintOptionsView::texts, family);
        QCOMPARE(bool(drawn), drawable);
        if (!drawn) {
            // The layout layer's file stands in, whole.
            const Read read =
                readBack(document_report::a4Pdf(s, sales_report::PrintOptionsView::texts));
            QVERIFY2(read.check.ok, qPrintable(read.check.error));
            QCOMPARE(read.all.count(u"INV-"_s), invoices);
            return;
        }
        QTemporaryDir dir;
        const QString ours = pdf_reading::saved(*drawn, dir, u"drawn.pdf"_s);
        const QString theirs = pdf_reading::saved(
            document_report::a4Document(s, sales_report::PrintOptionsView::texts, family).write(),
            dir, u"laid-out.pdf"_s);
        pdf_reading::compareShown(ours, theirs);
        const Read read = readBack(*drawn);
        QVERIFY2(read.check.ok, qPrintable(read.check.error));
        QVERIFY(read.fonts.contains(u"Questrial"_s));

        s.head.logo = pngLogo();
        QVERIFY(!document_report::drawDirectly(s, sales_report::PrintOptionsView::texts, family));
    }

    // The purchase document's own texts.
    void purchaseTexts()
    {
        PrintSnapshot s = snapshotOf(41);
        s.options.headers[3] = u"Supplier"_s;
        s.options.tables = {u"Purchase Table"_s,        u"Total Table"_s,
                            u"Purchase Return Table"_s, u"Final Table"_s,
                            u"Payment Wise Table"_s,    u"Item Wise Table"_s};
        const Read read =
            readBack(document_report::a4Pdf(s, purchase_report::PrintOptionsView::texts));
        const QString text = flat(read.all);
        for (const QString &t :
             {u"PURCHASE REPORT"_s, u"Invoices"_s, u"Supplier"_s, u"Purchase Return"_s,
              u"Total Purchase Total Purchase Return Final"_s, u"Payment Wise (Purchase)"_s})
            QVERIFY2(text.contains(t), qPrintable(t));
        QCOMPARE(serials(read.all).size(), 41);
        QCOMPARE(read.all.count(u"S/n"_s), 1);
    }
};

ORVANE_TEST_MAIN(TstDocumentReportPrint)
#include "tst_document_report_print.moc"
