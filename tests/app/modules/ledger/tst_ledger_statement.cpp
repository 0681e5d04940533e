// The ledger's A4 statement read back as a reader sees it: its pages and what each holds, the
// reversed order, the page sums and the totals, the rows that come and go with the account's
// and the location's details, an entry that lacks values, and the file itself (A4 sheets, the
// Questrial face embedded, no compressed stream). The statement drawn straight into the file
// is read against the same statement laid out by the document layer: the same words at the
// same places, the same pictures; what it cannot draw goes to the layout layer.
#include "app/modules/ledger/widgets/pdf_print_ledger.h"
#include "support/outside_readers.h"
#include "support/pdf_reading.h"
#include "support/test_main.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

Q_DECLARE_METATYPE(ledger_print::Format)
Q_DECLARE_METATYPE(ledger_print::Statement)

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_ledger_statement {

using namespace Qt::StringLiterals;
using ledger_print::Format;
using ledger_print::Statement;

namespace {

// `count` entries in the server's order: the n-th (from 1) a sale of n numbered "E<n>", every
// tenth a receipt from the account, the fifth a payment from the account to itself.
QList<TransactionModel> entries(int count)
{
    QList<TransactionModel> all;
    for (int n = 1; n <= count; ++n) {
        TransactionModel e;
        e.type = n % 10 == 0 ? u"receipt"_s : n == 5 ? u"payment"_s : u"sale"_s;
        AccountModel me;
        me.id = u"A1"_s;
        if (n % 10 == 0 || n == 5)
            e.from = me;
        if (n == 5)
            e.to = me;
        e.amount = n;
        e.balance = 1000 + n;
        e.transactionNo = u"E"_s + QString::number(n);
        e.description = u"Entry "_s + QString::number(n);
        e.date = DateTimeValue(QDateTime(QDate(2025, 3, 1 + n % 28), QTime(10, 0)));
        all.append(e);
    }
    return all;
}

Statement statement(Format format, int count)
{
    Statement s;
    s.format = format;
    s.entries = entries(count);
    s.account.id = u"A1"_s;
    s.account.name = u"Sample Traders"_s;
    s.account.balance = -250.5;
    s.account.phone = 9847000051;
    s.from = u"01-03-2025"_s;
    s.to = u"31-03-2025"_s;
    s.business.name = u"Malabar Fresh Mart"_s;
    s.location.taxNo = u"32AAAAA0000A1Z5"_s;
    s.location.contactNo = 9876543210;
    return s;
}

struct Written
{
    QByteArray bytes;
    QStringList pages; // pdftotext -layout, page by page
    QString info;
    QString fonts;
};

Written write(const Statement &s, QTemporaryDir &dir)
{
    Written w;
    const QString family = PdfPrintLedger::questrialFamily();
    if (family.isEmpty())
        return w;
    w.bytes = PdfPrintLedger::write(s, family);
    const QString path = dir.filePath(u"statement.pdf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return w;
    file.write(w.bytes);
    file.close();
    const QString text =
        QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).out);
    w.pages = text.split(u'\f');
    if (!w.pages.isEmpty() && w.pages.last().trimmed().isEmpty())
        w.pages.removeLast();
    w.info = QString::fromUtf8(outside_readers::run(u"pdfinfo"_s, {path}).out);
    w.fonts = QString::fromUtf8(outside_readers::run(u"pdffonts"_s, {path}).out);
    return w;
}

// The entry numbers a page lists, in order.
QStringList numbersOn(const QString &page)
{
    QStringList found;
    static const QRegularExpression number(u"\\bE(\\d+)\\b"_s);
    for (auto it = number.globalMatch(page); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

QStringList range(int from, int to)
{
    QStringList numbers;
    for (int n = from; from <= to ? n <= to : n >= to; from <= to ? ++n : --n)
        numbers.append(QString::number(n));
    return numbers;
}

} // namespace

class TstLedgerStatement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (outside_readers::run(u"pdftotext"_s, {u"-v"_s}).error.contains(u"did not run"_s))
            QSKIP("poppler-utils is not installed");
        QVERIFY(!PdfPrintLedger::questrialFamily().isEmpty());
    }

    // Each page lists its entries last first, the sheets are A4 and only the last page carries
    // the totals; the others end "continued...".
    void pages_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QStringList>>("listed");
        QTest::newRow("F1 of 37") << Format::f1 << 37 << QList<QStringList>{range(37, 1)};
        QTest::newRow("F1 of 38") << Format::f1 << 38
                                  << QList<QStringList>{range(38, 2), range(1, 1)};
        QTest::newRow("F2 of 36") << Format::f2 << 36
                                  << QList<QStringList>{range(36, 2), range(1, 1)};
        QTest::newRow("F2 of 35") << Format::f2 << 35 << QList<QStringList>{range(35, 1)};
    }
    void pages()
    {
        QFETCH(Format, format);
        QFETCH(int, count);
        QFETCH(QList<QStringList>, listed);
        QTemporaryDir dir;
        const Written w = write(statement(format, count), dir);
        QCOMPARE(w.pages.size(), listed.size());
        QVERIFY2(w.info.contains(u"595.276 x 841.89 pts"_s), qPrintable(w.info));
        for (int p = 0; p < w.pages.size(); ++p) {
            const QString &page = w.pages[p];
            QCOMPARE(numbersOn(page), listed[p]);
            const bool last = p == w.pages.size() - 1;
            QCOMPARE(page.contains(u"continued..."_s), !last);
            QCOMPARE(page.contains(u"Total Credit Value"_s), last);
            QVERIFY(page.contains(format == Format::f1 ? u"Page "_s + QString::number(p + 1)
                                                       : u"Page: "_s + QString::number(p + 1)));
            QVERIFY2(page.simplified().contains(u"01-03-2025 - 31-03-2025"_s), qPrintable(page));
        }
    }

    // A page's sums take only its own rows on their side; the summary every entry. F1 of 38:
    // page 1 holds 38 to 2, whose receipts (30, 20, 10) are credits, and the payment to itself
    // (5) is on neither side.
    void sums()
    {
        const Statement s = statement(Format::f1, 38);
        QCOMPARE(PdfPrintLedger::getTotalCredit(s, 0, 37), u"60.00"_s);
        QCOMPARE(PdfPrintLedger::getTotalDebit(s, 0, 37), u"675.00"_s);
        QCOMPARE(PdfPrintLedger::getTotalCredit(s, 1, 37), u"0.00"_s);
        QCOMPARE(PdfPrintLedger::getTotalDebit(s, 1, 37), u"1.00"_s);
        QTemporaryDir dir;
        const Written w = write(s, dir);
        QCOMPARE(w.pages.size(), 2);
        const QString last = w.pages.last().simplified();
        QVERIFY2(last.contains(u"60.00 676.00 -250.50"_s), qPrintable(last));
        QVERIFY(w.pages.first().simplified().contains(u"Total 60.00 675.00"_s));
    }

    // The ID row with a custom id only, "GST/UIN:" only in F2 and only with the location's tax
    // number; an account without phone or address prints the bare separators.
    void headingRows_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("customId");
        QTest::addColumn<QString>("taxNo");
        QTest::addColumn<bool>("idRow");
        QTest::addColumn<bool>("gstRow");
        QTest::newRow("F1 plain") << Format::f1 << QString() << u"32X"_s << false << false;
        QTest::newRow("F1 with id") << Format::f1 << u"C-7"_s << u"32X"_s << true << false;
        QTest::newRow("F2 taxed") << Format::f2 << QString() << u"32X"_s << false << true;
        QTest::newRow("F2 untaxed") << Format::f2 << u"C-7"_s << QString() << true << false;
    }
    void headingRows()
    {
        QFETCH(Format, format);
        QFETCH(QString, customId);
        QFETCH(QString, taxNo);
        QFETCH(bool, idRow);
        QFETCH(bool, gstRow);
        Statement s = statement(format, 3);
        if (!customId.isEmpty())
            s.account.customId = customId;
        s.location.taxNo = taxNo.isEmpty() ? std::nullopt : std::optional(taxNo);
        s.account.phone.reset();
        QTemporaryDir dir;
        const Written w = write(s, dir);
        QCOMPARE(w.pages.size(), 1);
        QCOMPARE(w.pages[0].contains(u"ID: C-7"_s) || w.pages[0].contains(u"ID:  C-7"_s), idRow);
        QCOMPARE(w.pages[0].contains(u"GST/UIN:"_s), gstRow);
        QCOMPARE(w.pages[0].contains(u"Ledger Account"_s), format == Format::f2);
        QVERIFY(w.pages[0].contains(u"Sample Traders"_s));
    }

    // An entry without date, type or amount prints with empty cells; an empty ledger prints its
    // heading and totals on one sheet.
    void missingValues()
    {
        Statement s = statement(Format::f1, 0);
        TransactionModel bare;
        bare.transactionNo = u"E9"_s;
        s.entries = {bare};
        QTemporaryDir dir;
        Written w = write(s, dir);
        QCOMPARE(w.pages.size(), 1);
        QCOMPARE(numbersOn(w.pages[0]), QStringList{u"9"_s});
        s.entries.clear();
        w = write(s, dir);
        QCOMPARE(w.pages.size(), 1);
        QVERIFY(w.pages[0].contains(u"Total Credit Value"_s));
        QVERIFY(!w.pages[0].contains(u"continued..."_s));
    }

    // The file: Questrial embedded as TrueType, every stream written plain, and the statement
    // written off the UI thread gives the same pages.
    void theFile()
    {
        QTemporaryDir dir;
        const Written w = write(statement(Format::f1, 80), dir);
        QCOMPARE(w.pages.size(), 3);
        QVERIFY2(w.fonts.contains(u"Questrial"_s) && w.fonts.contains(u"TrueType"_s),
                 qPrintable(w.fonts));
        QVERIFY(!w.bytes.contains("/FlateDecode"));
        bool done = false;
        QByteArray background;
        QCoro::connect(PdfPrintLedger::generate(statement(Format::f1, 80)), this,
                       [&](QByteArray bytes) {
                           background = std::move(bytes);
                           done = true;
                       });
        QTRY_VERIFY(done);
        QVERIFY(background.startsWith("%PDF"));
        QVERIFY(!background.contains("/FlateDecode"));
        const QString path = pdf_reading::saved(background, dir, u"background.pdf"_s);
        const outside_readers::Run check = outside_readers::run(u"qpdf"_s, {u"--check"_s, path});
        if (!check.missing)
            QVERIFY2(check.ok && check.out.contains("No syntax or stream encoding errors"),
                     check.out.constData());
    }

    // Drawn straight into the file, every statement shows what the layout layer shows: the
    // same words on the same pages at the same places (to a hundredth of a point), and page
    // pictures that differ only in the odd edge pixel of a glyph.
    void drawnAsLaidOut_data()
    {
        QTest::addColumn<Statement>("statement");
        QTest::newRow("F1 of 38") << statement(Format::f1, 38);
        QTest::newRow("F2 of 36") << statement(Format::f2, 36);
        Statement full = statement(Format::f2, 3);
        full.account.customId = u"C-7"_s;
        full.account.address = account_model::Address{};
        full.account.address->state = u"Kerala"_s;
        full.account.address->stateCode = u"32"_s;
        full.account.address->country = u"India"_s;
        full.location.address = location_model::Address{};
        full.location.address->buildingNo = u"12/4"_s;
        full.location.address->address1 = u"Market Road"_s;
        full.location.address->landmark = u"Near the fish market"_s;
        QTest::newRow("F2 with every heading row") << full;
        Statement f1full = full;
        f1full.format = Format::f1;
        QTest::newRow("F1 with every heading row") << f1full;
        Statement words = statement(Format::f1, 4);
        // Ligatures ("fi", "ffl"), spaces at an end, kerned pairs ("AV", "To") and a
        // non-English Latin letter.
        words.entries[0].description = u"Office fittings"_s;
        words.entries[1].description = u" Waffle AVATAR "_s;
        words.entries[2].description = u"Tomás & Co. / \"Yearly\""_s;
        words.entries[3].description.reset();
        words.entries[3].date.reset();
        words.entries[3].amount.reset();
        QTest::newRow("F1 of awkward words") << words;
        // Words made from a fixed seed of letters that kern, join and carry accents, so
        // pairs and ligatures meet in every order.
        Statement mixed = statement(Format::f2, 70);
        const QString letters = u"AVTWYLPFfiflkrxeaoóé.,-/&'0123456789 "_s;
        quint32 seed = 7;
        for (TransactionModel &e : mixed.entries) {
            QString words;
            for (int i = 0; i < 22; ++i) {
                seed = seed * 1103515245u + 12345u;
                words.append(letters.at(int((seed >> 16) % quint32(letters.size()))));
            }
            e.description = words.simplified();
            e.type = words.left(6).simplified();
        }
        QTest::newRow("F2 of mixed letters") << mixed;
        QTest::newRow("F1 empty") << statement(Format::f1, 0);
        QTest::newRow("F2 empty") << statement(Format::f2, 0);
    }
    void drawnAsLaidOut()
    {
        QFETCH(Statement, statement);
        if (outside_readers::run(u"pdftoppm"_s, {u"-v"_s}).error.contains(u"did not run"_s))
            QSKIP("pdftoppm is not installed");
        const QString family = PdfPrintLedger::questrialFamily();
        const std::optional<QByteArray> drawn = PdfPrintLedger::drawDirectly(statement, family);
        QVERIFY(drawn);
        QVERIFY(!drawn->contains("/FlateDecode"));
        QTemporaryDir dir;
        const QString ours = pdf_reading::saved(*drawn, dir, u"drawn.pdf"_s);
        const QString theirs = pdf_reading::saved(
            PdfPrintLedger::document(statement, family).write(), dir, u"laid-out.pdf"_s);
        pdf_reading::compareShown(ours, theirs);
    }

    // The headings stand in the middle of the sheet and the page number and "continued..."
    // against its right margin (25 pt each side of 595.28), drawn straight or laid out.
    void headingsWhereTheyBelong_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<bool>("direct");
        QTest::newRow("F1 drawn") << Format::f1 << true;
        QTest::newRow("F1 laid out") << Format::f1 << false;
        QTest::newRow("F2 drawn") << Format::f2 << true;
        QTest::newRow("F2 laid out") << Format::f2 << false;
    }
    void headingsWhereTheyBelong()
    {
        QFETCH(Format, format);
        QFETCH(bool, direct);
        const QString family = PdfPrintLedger::questrialFamily();
        const Statement s = statement(format, format == Format::f1 ? 40 : 38);
        QByteArray bytes;
        if (direct) {
            const std::optional<QByteArray> drawn = PdfPrintLedger::drawDirectly(s, family);
            QVERIFY(drawn);
            bytes = *drawn;
        } else {
            bytes = PdfPrintLedger::document(s, family).write();
        }
        QTemporaryDir dir;
        const QList<pdf_reading::Word> words =
            pdf_reading::wordsOf(pdf_reading::saved(bytes, dir, u"statement.pdf"_s));
        // The box of the words `line` starting with `first` on the first page.
        const auto lineBox = [&](const QStringList &line) {
            for (qsizetype i = 0; i + line.size() <= words.size(); ++i) {
                bool match = words[i].page == 1;
                for (qsizetype k = 0; match && k < line.size(); ++k)
                    match = words[i + k].text == line[k];
                if (match)
                    return words[i].box.united(words[i + line.size() - 1].box);
            }
            return QRectF();
        };
        const double middle = 595.28 / 2;
        const double right = 595.28 - 25;
        const QList<QStringList> centredLines{{u"Malabar"_s, u"Fresh"_s, u"Mart"_s},
                                              {u"Sample"_s, u"Traders"_s}};
        for (const QStringList &line : centredLines) {
            const QRectF box = lineBox(line);
            QVERIFY2(!box.isNull(), qPrintable(line.join(u' ')));
            QVERIFY2(std::abs(box.center().x() - middle) < 1.5,
                     qPrintable(line.join(u' ') + u" centred at "_s +
                                QString::number(box.center().x())));
        }
        const QStringList rightLines =
            format == Format::f1 ? QStringList{u"continued..."_s} : QStringList{u"Page:"_s, u"1"_s};
        const QRectF box = lineBox(rightLines);
        QVERIFY2(!box.isNull(), qPrintable(rightLines.join(u' ')));
        QVERIFY2(std::abs(box.right() - right) < 1.5,
                 qPrintable(rightLines.join(u' ') + u" ends at "_s + QString::number(box.right())));
    }

    // What cannot be drawn as one line per cell in Questrial goes to the layout layer, which
    // wraps it (and flows a page that grows past its sheet onto another): an entry number
    // longer than its column, a name in a script Questrial does not have, a tab.
    void laidOutWhenNotDrawable_data()
    {
        QTest::addColumn<Statement>("statement");
        QTest::addColumn<int>("sheets");
        Statement longNumbers = statement(Format::f1, 37);
        for (TransactionModel &e : longNumbers.entries)
            e.transactionNo = u"INV-0"_s + e.transactionNo.value_or(QString()).mid(1) + u"0000"_s;
        QTest::newRow("numbers wider than their column") << longNumbers << 2;
        Statement malayalam = statement(Format::f2, 3);
        malayalam.account.name = u"ശ്രീ ട്രേഡേഴ്സ്"_s;
        QTest::newRow("a Malayalam name") << malayalam << 1;
        Statement tabbed = statement(Format::f1, 3);
        tabbed.entries[0].description = u"Cash\tsale"_s;
        QTest::newRow("a tab in a description") << tabbed << 1;
    }
    void laidOutWhenNotDrawable()
    {
        QFETCH(Statement, statement);
        QFETCH(int, sheets);
        const QString family = PdfPrintLedger::questrialFamily();
        QVERIFY(!PdfPrintLedger::drawDirectly(statement, family));
        QTemporaryDir dir;
        const Written w = write(statement, dir);
        QCOMPARE(w.pages.size(), sheets);
        QVERIFY(!w.bytes.contains("/FlateDecode"));
    }
};

} // namespace tst_ledger_statement

using tst_ledger_statement::TstLedgerStatement;

ORVANE_TEST_MAIN(TstLedgerStatement)
#include "tst_ledger_statement.moc"
