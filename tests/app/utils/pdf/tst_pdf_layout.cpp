#include "app/log_reader.h"
#include "app/utils/pdf/pdf_barcode.h"
#include "app/utils/pdf/pdf_document.h"
#include "app/utils/pdf/pdf_image.h"
#include "app/utils/pdf/pdf_layout.h"
#include "app/utils/pdf/pdf_table.h"
#include "app/utils/pdf/pdf_text.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <ZXing/ReadBarcode.h>
#include <ZXing/TextUtfEncoding.h>

using namespace Qt::StringLiterals;
using namespace pdf;

Q_DECLARE_METATYPE(pdf::MainAxisAlignment)
Q_DECLARE_METATYPE(pdf::BarcodeKind)
Q_DECLARE_METATYPE(pdf::TextStyle)
Q_DECLARE_METATYPE(pdf::TextAlign)

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a tool to its end (or a generous deadline) and gives its standard output; a tool that
// did not start or failed gives a null result and its error text.
struct ToolRun
{
    bool ok = false;
    QByteArray out;
    QString error;
};

ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForStarted(30'000) || !process.waitForFinished(120'000)) {
        run.error = program + u" did not run: "_s + process.errorString();
        return run;
    }
    run.out = process.readAllStandardOutput();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!run.ok)
        run.error = program + u": "_s + QString::fromUtf8(process.readAllStandardError() + run.out);
    return run;
}

bool hasTool(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

#define REQUIRE_TOOL(program)                                                                      \
    if (!hasTool(program))                                                                         \
    QSKIP(qPrintable((program) + u" is not installed"_s))

TextStyle style(const QString &family, double size = 10, bool bold = false)
{
    TextStyle s;
    s.family = family;
    s.size = size;
    s.bold = bold;
    return s;
}

ElementPtr box(double width, double height)
{
    return sizedBox(width, height);
}

} // namespace

class TestPdfLayout : public QObject
{
    Q_OBJECT

    QString m_rubik;
    QString m_arabic;
    QString m_malayalam;
    QString m_outputDir;
    QTemporaryDir m_temp;

    // Keeps the file for a look after the run, checks its structure with qpdf and returns its
    // path.
    QString keep(const QByteArray &pdf, const QString &name)
    {
        QString path = m_outputDir + u'/' + name + u".pdf"_s;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(pdf);
        file.close();
        if (hasTool(u"qpdf"_s)) {
            const ToolRun check = runTool(u"qpdf"_s, {u"--check"_s, path});
            if (!check.ok)
                qWarning().noquote() << check.error;
            m_qpdfFailures += check.ok ? 0 : 1;
        }
        return path;
    }
    int m_qpdfFailures = 0;

    // Page i (from 1) of a file as a grey image at the given resolution.
    // With an area (points), only that part of the page.
    QImage rasterise(const QString &pdfPath, int page, int dpi, QRectF area = {})
    {
        const QString prefix = m_temp.filePath(u"page"_s);
        QStringList args{u"-r"_s,
                         QString::number(dpi),
                         u"-gray"_s,
                         u"-png"_s,
                         u"-singlefile"_s,
                         u"-f"_s,
                         QString::number(page),
                         u"-l"_s,
                         QString::number(page)};
        if (!area.isEmpty()) {
            const QRect pixels(qRound(area.x() * dpi / 72), qRound(area.y() * dpi / 72),
                               qRound(area.width() * dpi / 72), qRound(area.height() * dpi / 72));
            args << u"-x"_s << QString::number(pixels.x()) << u"-y"_s << QString::number(pixels.y())
                 << u"-W"_s << QString::number(pixels.width()) << u"-H"_s
                 << QString::number(pixels.height());
        }
        const ToolRun run = runTool(u"pdftoppm"_s, args << pdfPath << prefix);
        if (!run.ok)
            qWarning().noquote() << run.error;
        return QImage(prefix + u".png"_s).convertToFormat(QImage::Format_Grayscale8);
    }

    static QString decode(const QImage &image)
    {
        const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                    ZXing::ImageFormat::Lum, int(image.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setTryHarder(true);
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (!result.isValid())
            return u"(nothing decoded)"_s;
        return QString::fromStdString(ZXing::TextUtfEncoding::ToUtf8(result.text()));
    }

    static QString pdfText(const QString &path, int page = 0)
    {
        QStringList args{u"-layout"_s};
        if (page > 0)
            args << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
        args << path << u"-"_s;
        return QString::fromUtf8(runTool(u"pdftotext"_s, args).out);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(u"OrvanePdfTest"_s);
        QVERIFY(m_temp.isValid());
        const QString output = qEnvironmentVariable("ORVANE_TEST_OUTPUT", m_temp.path());
        m_outputDir = output + u"/pdf"_s;
        QVERIFY(QDir().mkpath(m_outputDir));

        const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        m_rubik = Fonts::add(readFile(source + u"/assets/fonts/Rubik-Regular.ttf"_s));
        QCOMPARE(Fonts::add(readFile(source + u"/assets/fonts/Rubik-Bold.ttf"_s)), m_rubik);
        QCOMPARE(m_rubik, u"Rubik"_s);
        const QString noto = u"/usr/share/fonts/truetype/noto/"_s;
        m_arabic = Fonts::add(readFile(noto + u"NotoSansArabic-Regular.ttf"_s));
        m_malayalam = Fonts::add(readFile(noto + u"NotoSansMalayalam-Regular.ttf"_s));
        QVERIFY2(!m_arabic.isEmpty() && !m_malayalam.isEmpty(), "fonts-noto-core is missing");
        // The same bytes again are the same family, not a second registration.
        QCOMPARE(Fonts::add(readFile(noto + u"NotoSansArabic-Regular.ttf"_s)), m_arabic);
        QVERIFY(Fonts::add("not a font"_ba).isEmpty());
    }

    void cleanupTestCase() { QCOMPARE(m_qpdfFailures, 0); }

    void rowPlacesChildrenByMainAxisMode_data()
    {
        QTest::addColumn<MainAxisAlignment>("mode");
        QTest::addColumn<QList<double>>("xs");
        QTest::newRow("start") << MainAxisAlignment::start << QList<double>{0, 50, 100};
        QTest::newRow("end") << MainAxisAlignment::end << QList<double>{150, 200, 250};
        QTest::newRow("center") << MainAxisAlignment::center << QList<double>{75, 125, 175};
        QTest::newRow("spaceBetween")
            << MainAxisAlignment::spaceBetween << QList<double>{0, 125, 250};
        QTest::newRow("spaceAround")
            << MainAxisAlignment::spaceAround << QList<double>{25, 125, 225};
        QTest::newRow("spaceEvenly")
            << MainAxisAlignment::spaceEvenly << QList<double>{37.5, 125, 212.5};
    }

    void rowPlacesChildrenByMainAxisMode()
    {
        QFETCH(MainAxisAlignment, mode);
        QFETCH(QList<double>, xs);
        auto r = row({box(50, 10), box(50, 20), box(50, 30)}, mode, CrossAxisAlignment::end);
        QCOMPARE(r->layout(Constraints::loose({300, 500})), QSizeF(300, 30));
        // The same placements down a column.
        auto c = column({box(10, 50), box(20, 50), box(30, 50)}, mode, CrossAxisAlignment::start);
        QCOMPARE(c->layout(Constraints::loose({500, 300})), QSizeF(30, 300));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r->children[size_t(i)]->offset(), QPointF(xs[i], 30 - 10 * (i + 1)));
            QCOMPARE(c->children[size_t(i)]->offset(), QPointF(0, xs[i]));
        }
    }

    void flexibleChildrenShareTheRoomLeft()
    {
        // Flex 1 and 2 in 300: 100 and 200.
        auto r = row({expanded(box(0, 10), 1), expanded(box(0, 10), 2)});
        r->layout(Constraints::loose({300, 100}));
        QCOMPARE(r->children[0]->size().width(), 100.0);
        QCOMPARE(r->children[1]->size().width(), 200.0);
        QCOMPARE(r->children[1]->offset().x(), 100.0);

        // Fixed children first; a loose flexible may stay smaller than its share.
        auto mixed = row({box(60, 10), flexible(box(30, 10), 1), expanded(box(0, 10), 1)});
        mixed->layout(Constraints::loose({300, 100}));
        QCOMPARE(mixed->children[1]->size().width(), 30.0);
        QCOMPARE(mixed->children[2]->size().width(), 120.0);
        QCOMPARE(mixed->children[2]->offset().x(), 90.0);

        // With no bound on the main axis there is nothing to share: children keep their size,
        // and the smallest main size hugs them.
        auto unbounded = row({expanded(box(40, 10), 1), box(20, 10)});
        unbounded->mainAxisSize = MainAxisSize::min;
        QCOMPARE(unbounded->layout(Constraints{}), QSizeF(60, 10));

        // Stretch gives every child the full cross extent.
        auto stretched = column({box(40, 10), sizedBox({}, 10)}, MainAxisAlignment::start,
                                CrossAxisAlignment::stretch);
        QCOMPARE(stretched->layout(Constraints::loose({200, 400})), QSizeF(200, 400));
        QCOMPARE(stretched->children[1]->size(), QSizeF(200, 10));
    }

    void rotationBoundingBoxTakesPartInLayout_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("90") << 90.0 << QSizeF(20, 100);
        QTest::newRow("-90") << -90.0 << QSizeF(20, 100);
        QTest::newRow("180") << 180.0 << QSizeF(100, 20);
        QTest::newRow("45") << 45.0 << QSizeF(84.852814, 84.852814);
    }

    void rotationBoundingBoxTakesPartInLayout()
    {
        QFETCH(double, degrees);
        QFETCH(QSizeF, expected);
        auto turned = std::make_shared<Rotated>(box(100, 20), degrees);
        auto r = row({turned, box(10, 10)}, MainAxisAlignment::start, CrossAxisAlignment::start);
        r->mainAxisSize = MainAxisSize::min;
        r->layout(Constraints::loose({500, 500}));
        QCOMPARE(turned->size(), expected);
        QCOMPARE(r->children[1]->offset().x(), expected.width());
    }

    void rotationTurnsCounterclockwise()
    {
        // A bar black at its left end, turned by 90: the black end is at the bottom.
        auto dark = sizedBox(20, 20);
        dark->decoration.fill = Qt::black;
        auto bar = row({dark, box(80, 20)});
        bar->mainAxisSize = MainAxisSize::min;
        Document doc;
        doc.addPage(PageFormat{100, 140, QMarginsF(20, 20, 20, 20)},
                    [bar](int, int) { return std::make_shared<Rotated>(bar, 90); });
        const QString path = keep(doc.write(), u"rotation"_s);
        REQUIRE_TOOL(u"pdftoppm"_s);
        const QImage page = rasterise(path, 1, 72);
        QCOMPARE(page.size(), QSize(100, 140));
        QCOMPARE(qGray(page.pixel(30, 110)), 0);
        QCOMPARE(qGray(page.pixel(30, 30)), 255);
    }

    void boxDecorationsDrawOnlyTheirSides()
    {
        // Left: a top border only. Right: a rounded filled box, its corners left blank.
        auto topOnly = sizedBox(60, 40);
        topOnly->decoration.top = BorderSide{4, Qt::black};
        auto rounded = sizedBox(60, 40);
        rounded->decoration.fill = Qt::black;
        rounded->decoration.radius = 15;
        rounded->margin = QMarginsF(20, 0, 0, 0);
        Document doc;
        doc.addPage(PageFormat{200, 80, QMarginsF(20, 20, 20, 20)}, [=](int, int) {
            return row({topOnly, rounded});
        });
        const QString path = keep(doc.write(), u"decorations"_s);
        REQUIRE_TOOL(u"pdftoppm"_s);
        const QImage page = rasterise(path, 1, 72);
        QCOMPARE(page.size(), QSize(200, 80));
        QCOMPARE(qGray(page.pixel(50, 21)), 0);    // top side
        QCOMPARE(qGray(page.pixel(21, 40)), 255);  // no left side
        QCOMPARE(qGray(page.pixel(50, 58)), 255);  // no bottom side
        QCOMPARE(qGray(page.pixel(130, 40)), 0);   // inside the rounded box
        QCOMPARE(qGray(page.pixel(101, 21)), 255); // its top-left corner is cut
        QCOMPARE(qGray(page.pixel(115, 21)), 0);   // its straight top edge is not
    }

    void boxesAndStacks()
    {
        // Margin outside, padding inside, a fixed size between them.
        auto b = std::make_shared<Box>();
        b->width = 100;
        b->height = 40;
        b->margin = QMarginsF(5, 6, 7, 8);
        b->padding = QMarginsF(10, 10, 10, 10);
        b->child = box(20, 10);
        QCOMPARE(b->layout(Constraints::loose({500, 500})), QSizeF(112, 54));
        QCOMPARE(b->child->offset(), QPointF(10, 10));
        QCOMPARE(b->child->size(), QSizeF(80, 20)); // a plain child is held to the box

        // An aligned child keeps its size; y = 1 is the top.
        b->alignment = Alignment{1, -1};
        b->layout(Constraints::loose({500, 500}));
        QCOMPARE(b->child->size(), QSizeF(20, 10));
        QCOMPARE(b->child->offset(), QPointF(70, 20));

        // Fill takes what the parent offers; an empty box takes all the room it is given.
        auto fill = sizedBox(infinity, 30);
        QCOMPARE(fill->layout(Constraints::loose({250, 500})), QSizeF(250, 30));
        QCOMPARE(std::make_shared<Box>()->layout(Constraints::loose({70, 80})), QSizeF(70, 80));
        QCOMPARE(std::make_shared<Box>()->layout(Constraints{}), QSizeF(0, 0));

        auto stack = std::make_shared<Stack>();
        stack->alignment = Alignment::center();
        auto pinned = std::make_shared<Positioned>(box(10, 10));
        pinned->right = 5;
        pinned->bottom = 0;
        auto spread = std::make_shared<Positioned>(box(1, 1));
        spread->left = spread->right = spread->top = spread->bottom = 10;
        stack->children = {box(100, 60), box(40, 20), pinned, spread};
        QCOMPARE(stack->layout(Constraints::loose({300, 300})), QSizeF(100, 60));
        QCOMPARE(stack->children[1]->offset(), QPointF(30, 20));
        QCOMPARE(pinned->offset(), QPointF(85, 50));
        QCOMPARE(spread->size(), QSizeF(80, 40));
        QCOMPARE(spread->offset(), QPointF(10, 10));
    }

    void textWrapsAndAligns()
    {
        const QString sentence = u"The quick brown fox jumps over the lazy dog again and again"_s;
        auto one = text(sentence, style(m_rubik, 10));
        const QSizeF natural = one->layout(Constraints{});
        auto wrapped = text(sentence, style(m_rubik, 10), TextAlign::justify);
        const QSizeF narrow = wrapped->layout(Constraints::loose({natural.width() / 2.5, 1000}));
        QVERIFY(narrow.width() <= natural.width() / 2.5);
        QVERIFY2(narrow.height() >= 3 * natural.height(), "wraps to at least three lines");

        auto spaced = text(sentence, style(m_rubik, 10));
        spaced->style.letterSpacing = 1;
        const double spacedWidth = spaced->layout(Constraints{}).width();
        QVERIFY2(spacedWidth > natural.width() + 50,
                 qPrintable(u"%1 %2"_s.arg(spacedWidth).arg(natural.width())));

        // A right-aligned text held to a width paints at its right edge (checked in the PDF).
        Document doc;
        doc.addPage(PageFormat::a6(), [&](int, int) {
            auto right = text(u"RIGHTEDGE"_s, style(m_rubik, 10), TextAlign::right);
            return column({right}, MainAxisAlignment::start, CrossAxisAlignment::stretch);
        });
        const QString path = keep(doc.write(), u"text-right"_s);
        REQUIRE_TOOL(u"pdftotext"_s);
        const QString boxes =
            QString::fromUtf8(runTool(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}).out);
        const QRegularExpression word(u"xMax=\"([0-9.]+)\"[^>]*>RIGHTEDGE<"_s);
        const auto match = word.match(boxes);
        QVERIFY2(match.hasMatch(), qPrintable(boxes));
        QVERIFY(std::abs(match.captured(1).toDouble() - (PageFormat::a6().width - 10 * mm)) < 1.5);
    }

    // An underlined line set in the middle or at the right of a wider box is underlined under
    // its words, not from the box's left edge (Qt draws a run's line from where it is told to).
    void underlineLiesUnderItsWords_data()
    {
        QTest::addColumn<TextAlign>("align");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("centred") << TextAlign::center << false;
        QTest::newRow("right") << TextAlign::right << false;
        QTest::newRow("left") << TextAlign::left << false;
        QTest::newRow("centred, two lines") << TextAlign::center << true;
    }
    void underlineLiesUnderItsWords()
    {
        QFETCH(TextAlign, align);
        QFETCH(bool, wrapped);
        TextStyle underlined = style(m_rubik, 14);
        underlined.underline = true;
        const QString words = wrapped ? u"MMMM MMMM MMMM MMMM MMMM MMMM MMMM MMMM"_s : u"MMMM"_s;
        Document doc;
        doc.addPage(PageFormat{300, 120, QMarginsF(0, 0, 0, 0)}, [&](int, int) {
            return column({text(words, underlined, align)}, MainAxisAlignment::start,
                          CrossAxisAlignment::stretch);
        });
        const QString path = keep(doc.write(), u"underline"_s);
        REQUIRE_TOOL(u"pdftotext"_s);
        REQUIRE_TOOL(u"pdftoppm"_s);
        const QString boxes =
            QString::fromUtf8(runTool(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}).out);
        static const QRegularExpression word(
            u"xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">MMMM<"_s);
        const auto first = word.match(boxes);
        QVERIFY2(first.hasMatch(), qPrintable(boxes));
        const double left = first.captured(1).toDouble();
        const double right = first.captured(2).toDouble();
        const double bottom = first.captured(3).toDouble();
        const QImage page = rasterise(path, 1, 72);
        // The underline is the darkest row just below the first line's words.
        int lineRow = -1;
        int darkest = 0;
        for (int y = int(bottom) - 6; y < int(bottom) + 4 && y < page.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
            if (dark > darkest) {
                darkest = dark;
                lineRow = y;
            }
        }
        QVERIFY(lineRow >= 0);
        int from = -1;
        int to = -1;
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, lineRow)) < 128) {
                if (from < 0)
                    from = x;
                to = x;
            }
        QVERIFY2(from >= left - 2 && to <= (wrapped ? page.width() : right + 2) &&
                     (wrapped || to >= right - 3),
                 qPrintable(u"words %1..%2, line %3..%4"_s.arg(left).arg(right).arg(from).arg(to)));
    }

    // A wrapped paragraph keeps only the lines it is allowed, from its start, and reads back
    // so; a text that is not wrapped is one line whatever its limit.
    void paragraphsKeepAtMostTheirLines()
    {
        const QString sentence = u"The quick brown fox jumps over the lazy dog again and again"_s;
        const double line = text(u"The"_s, style(m_rubik, 10))->layout(Constraints{}).height();
        const auto height = [&](int maxLines, bool wraps) {
            auto t = text(sentence, style(m_rubik, 10), TextAlign::center);
            t->maxLines = maxLines;
            t->softWrap = wraps;
            return t->layout(Constraints::loose({80, 1000})).height();
        };
        QVERIFY(height(0, true) >= 4 * line - 0.01);
        QCOMPARE(height(2, true), 2 * line);
        QCOMPARE(height(1, true), line);
        QCOMPARE(height(2, false), line);

        Document doc;
        doc.addPage(PageFormat::a6(), [&](int, int) {
            auto limited = text(sentence, style(m_rubik, 10));
            limited->maxLines = 2;
            return sizedBox(80, std::nullopt, limited);
        });
        const QString path = keep(doc.write(), u"text-lines"_s);
        REQUIRE_TOOL(u"pdftotext"_s);
        const QString read =
            QString::fromUtf8(runTool(u"pdftotext"_s, {path, u"-"_s}).out).simplified();
        QVERIFY2(read.startsWith(u"The quick"_s) && !read.contains(u"again"_s), qPrintable(read));
    }

    // Content taller than its room is drawn smaller, centred, its proportions kept, and laid out
    // again at the width it has once smaller; content that fits keeps its size; the room is
    // taken whole.
    void scaledDownContentFitsItsRoom_data()
    {
        QTest::addColumn<QSizeF>("child");
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("fits") << QSizeF(50, 40) << QSizeF(100, 100) << 1.0 << QPointF(25, 30);
        QTest::newRow("twice as tall")
            << QSizeF(100, 200) << QSizeF(100, 100) << 0.5 << QPointF(25, 0);
        QTest::newRow("wider than the room is held to it")
            << QSizeF(300, 100) << QSizeF(100, 50) << 0.5 << QPointF(0, 0);
    }
    void scaledDownContentFitsItsRoom()
    {
        QFETCH(QSizeF, child);
        QFETCH(QSizeF, room);
        auto fitted = scaledDown(box(child.width(), child.height()));
        QCOMPARE(fitted->layout(Constraints::tight(room)), room);
        QTEST(fitted->scale(), "scale");
        QTEST(fitted->child->offset(), "offset");
    }
    void scaledDownTextUsesTheWidthItGains()
    {
        const QString sentence = u"The quick brown fox jumps over the lazy dog again and again"_s;
        auto fitted = scaledDown(text(sentence, style(m_rubik, 10), TextAlign::center));
        const QSizeF room(60, 20);
        fitted->layout(Constraints::tight(room));
        const QSizeF drawn = fitted->child->size() * fitted->scale();
        QVERIFY(fitted->scale() < 1);
        QVERIFY2(drawn.height() <= room.height() + 1e-9 && drawn.width() <= room.width() + 1e-9,
                 qPrintable(u"%1 x %2"_s.arg(drawn.width()).arg(drawn.height())));
        // Laid out at the room's width the text would take more lines, and be drawn smaller.
        auto narrow = text(sentence, style(m_rubik, 10), TextAlign::center);
        const double narrowHeight = narrow->layout(Constraints::loose({60, 1000})).height();
        QVERIFY(fitted->scale() > room.height() / narrowHeight);
    }

    // A document shapes each text once for every place it appears in; a text in another font,
    // size, weight, slant or spacing, or free to wrap where the other is not, is its own.
    void equalTextsShareTheirShapeOnlyInTheSameFont_data()
    {
        QTest::addColumn<TextStyle>("first");
        QTest::addColumn<TextStyle>("second");
        QTest::addColumn<bool>("secondWraps");
        // The width offered to both, as a share of the second's own unbounded width.
        QTest::addColumn<double>("share");

        const TextStyle plain = style(m_rubik, 10);
        TextStyle spaced = plain;
        spaced.letterSpacing = 1.5;
        TextStyle slanted = plain;
        slanted.italic = true;
        QTest::newRow("same style, unbounded") << plain << plain << true << 0.0;
        QTest::newRow("same style, room to spare") << plain << plain << true << 1.5;
        QTest::newRow("same style, too narrow: wraps") << plain << plain << true << 0.6;
        QTest::newRow("larger") << plain << style(m_rubik, 16) << true << 0.0;
        QTest::newRow("smaller, wrapped") << style(m_rubik, 16) << plain << true << 0.6;
        QTest::newRow("bold") << plain << style(m_rubik, 10, true) << true << 1.5;
        QTest::newRow("italic") << plain << slanted << true << 0.0;
        QTest::newRow("letter spacing") << plain << spaced << true << 1.5;
        QTest::newRow("another family") << plain << style(m_arabic, 10) << true << 0.0;
        QTest::newRow("kept on one line where the first wraps") << plain << plain << false << 0.6;
    }

    void equalTextsShareTheirShapeOnlyInTheSameFont()
    {
        QFETCH(TextStyle, first);
        QFETCH(TextStyle, second);
        QFETCH(bool, secondWraps);
        QFETCH(double, share);
        const QString words = u"Paid in full 1,250.50"_s;
        const auto make = [&words](const TextStyle &s, bool wraps) {
            auto made = text(words, s, TextAlign::left);
            made->softWrap = wraps;
            return made;
        };
        // What the second text is on its own.
        auto alone = make(second, secondWraps);
        const QSizeF natural = alone->layout(Constraints{});
        const Constraints offered =
            share > 0 ? Constraints::loose({natural.width() * share, 1000}) : Constraints{};
        const QSizeF expected = alone->layout(offered);
        if (secondWraps && share > 0 && share < 1)
            QVERIFY2(expected.height() > 1.5 * natural.height(), "a text too wide for it wraps");
        else
            QCOMPARE(expected.height(), natural.height());

        detail::ShapeCache shapes;
        auto earlier = make(first, true);
        earlier->layout(Constraints{});
        earlier->layout(offered);
        QCOMPARE(make(second, secondWraps)->layout(offered), expected);
    }

    // While a document is written, equal texts share what they draw; a copy set otherwise (its
    // alignment, its room) draws at its own place. The two-word text wraps in both rows.
    void equalTextsSetOtherwiseDrawAtTheirOwnPlaces()
    {
        REQUIRE_TOOL(u"pdftotext"_s);
        const QString words = u"LEFTWORD RIGHTWORD"_s;
        const double wide = text(words, style(m_rubik, 10))->layout(Constraints{}).width();
        Document doc;
        doc.addPage(PageFormat::a6(), [&](int, int) {
            const auto held = [&](TextAlign align, double width) {
                return sizedBox(width, std::nullopt, text(words, style(m_rubik, 10), align));
            };
            return column({held(TextAlign::left, wide * 0.7), held(TextAlign::right, wide * 0.7),
                           held(TextAlign::left, wide * 0.9)},
                          MainAxisAlignment::start, CrossAxisAlignment::start);
        });
        const QString path = keep(doc.write(), u"text-equal-set-otherwise"_s);
        const QString boxes =
            QString::fromUtf8(runTool(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}).out);
        const QRegularExpression word(u"xMax=\"([0-9.]+)\"[^>]*>LEFTWORD<"_s);
        QList<double> rightEnds;
        for (auto it = word.globalMatch(boxes); it.hasNext();)
            rightEnds.append(it.next().captured(1).toDouble());
        QCOMPARE(rightEnds.size(), 3);
        const double margin = 10 * mm;
        // Left: at the margin; right: at the end of its box; in a wider box: at the margin.
        QVERIFY2(rightEnds[1] - rightEnds[0] > 5, qPrintable(boxes));
        QVERIFY(std::abs(rightEnds[1] - (margin + wide * 0.7)) < 1.5);
        QCOMPARE(rightEnds[2], rightEnds[0]);
    }

    // A text set from the left that fits on one line is kept as it was shaped, without Qt's line
    // breaking; it must still break exactly where Qt would, at widths just around its own, also
    // where a last glyph's ink reaches past its advance (an italic f at a line's end).
    // Justified text always takes Qt's line breaking and breaks where left-aligned text does.
    void textFromTheLeftBreaksWhereQtBreaks_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<TextStyle>("textStyle");

        const QString dejaVu =
            Fonts::add(readFile(u"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf"_s));
        TextStyle italic = style(dejaVu, 8);
        italic.italic = true;
        QTest::newRow("an invoice number, no spaces") << u"INV-016070"_s << style(m_rubik, 8);
        QTest::newRow("words") << u"Main Branch"_s << style(m_rubik, 8);
        QTest::newRow("bold words") << u"Paid in full 1,250.50"_s << style(m_rubik, 8, true);
        QTest::newRow("italic, overhanging last glyph") << u"Brief"_s << italic;
        QTest::newRow("italic words ending in f") << u"Proof of belief"_s << italic;
    }

    void textFromTheLeftBreaksWhereQtBreaks()
    {
        QFETCH(QString, words);
        QFETCH(TextStyle, textStyle);
        const double natural = text(words, textStyle)->layout(Constraints{}).width();
        const double oneLine = text(words, textStyle)->layout(Constraints{}).height();
        for (const double beyond : {-1.0, -0.02, 0.0, 0.01, 0.03, 0.1, 0.3, 0.6, 1.0, 2.0, 5.0}) {
            const Constraints offered{natural + beyond, natural + beyond, 0, infinity};
            detail::ShapeCache shapes;
            const QSizeF left = text(words, textStyle, TextAlign::left)->layout(offered);
            const QSizeF justified = text(words, textStyle, TextAlign::justify)->layout(offered);
            QVERIFY2(left.height() == justified.height(),
                     qPrintable(u"%1 pt beyond: %2 against Qt's %3"_s.arg(beyond)
                                    .arg(left.height())
                                    .arg(justified.height())));
            if (beyond >= 1)
                QCOMPARE(left.height(), oneLine);
        }
    }

    void pageFormatsGiveExactMediaBoxes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("A4") << u"A4"_s << u"595.28"_s << u"841.89"_s;
        QTest::newRow("A5") << u"A5"_s << u"419.53"_s << u"595.28"_s;
        QTest::newRow("A6") << u"A6"_s << u"297.64"_s << u"419.53"_s;
        // 100.25 pt of content and 5 mm above and below.
        QTest::newRow("Roll57") << u"Roll57"_s << u"161.57"_s << u"128.60"_s;
        QTest::newRow("Roll80") << u"Roll80"_s << u"226.77"_s << u"128.60"_s;
    }

    void pageFormatsGiveExactMediaBoxes()
    {
        QFETCH(QString, format);
        QFETCH(QString, width);
        QFETCH(QString, height);
        const PageFormat f = format == u"A4"_s       ? PageFormat::a4()
                             : format == u"A5"_s     ? PageFormat::a5()
                             : format == u"A6"_s     ? PageFormat::a6()
                             : format == u"Roll57"_s ? PageFormat::roll57()
                                                     : PageFormat::roll80();
        Document doc;
        for (int i = 0; i < 2; ++i)
            doc.addPage(f, [](int page, int count) {
                return column({text(u"Page %1 of %2"_s.arg(page + 1).arg(count)), box(40, 80)},
                              MainAxisAlignment::start, CrossAxisAlignment::start);
            });
        // A roll page is as long as its content: fix the content height for the figure above.
        Document roll;
        roll.addPage(f, [](int, int) { return box(40, 100.25); });
        const QString path = keep(f.isRoll() ? roll.write() : doc.write(), u"format-"_s + format);
        REQUIRE_TOOL(u"pdfinfo"_s);
        const ToolRun info =
            runTool(u"pdfinfo"_s, {u"-box"_s, u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, path});
        QVERIFY2(info.ok, qPrintable(info.error));
        const QRegularExpression media(
            u"MediaBox:\\s+0\\.00\\s+0\\.00\\s+([0-9.]+)\\s+([0-9.]+)"_s);
        auto matches = media.globalMatch(QString::fromUtf8(info.out));
        int pages = 0;
        while (matches.hasNext()) {
            const auto m = matches.next();
            QCOMPARE(m.captured(1), width);
            QCOMPARE(m.captured(2), height);
            ++pages;
        }
        QCOMPARE(pages, f.isRoll() ? 1 : 2);
        if (!f.isRoll()) {
            REQUIRE_TOOL(u"pdftotext"_s);
            QVERIFY(pdfText(path, 1).contains(u"Page 1 of 2"_s));
            QVERIFY(pdfText(path, 2).contains(u"Page 2 of 2"_s));
        }
    }

    void tableFlowsOverPagesWithRepeatedHeader()
    {
        auto table = std::make_shared<Table>();
        table->headerRows = 1;
        table->columnWidths = {ColumnWidth::relative(3), ColumnWidth::relative(1)};
        table->lines = BorderSide{0.5, Qt::black};
        const QMarginsF padding(4, 3, 4, 3);
        TableRow header;
        header.decoration.fill = QColor(0xe0, 0xe0, 0xe0);
        header.cells = {{text(u"Item name"_s, style(m_rubik, 10, true)), padding},
                        {text(u"Quantity"_s, style(m_rubik, 10, true), TextAlign::right), padding}};
        table->rows.push_back(header);
        for (int i = 1; i <= 70; ++i) {
            TableRow r;
            if (i % 2 == 0)
                r.decoration.fill = QColor(0xf4, 0xf4, 0xf4);
            auto name = column({text(u"Item %1"_s.arg(i), style(m_rubik, 10)),
                                text(u"detail of item %1"_s.arg(i), style(m_rubik, 8))},
                               MainAxisAlignment::start, CrossAxisAlignment::start);
            r.cells = {
                {name, padding},
                {text(QString::number(i * 3), style(m_rubik, 10), TextAlign::right), padding}};
            table->rows.push_back(r);
        }
        Document doc;
        MultiPage flow;
        flow.format = PageFormat::a5();
        flow.body = {text(u"Stock list"_s, style(m_rubik, 14, true)), box(0, 8), table};
        flow.footer = [this](int page, int count) {
            return row({text(u"Page %1 of %2"_s.arg(page + 1).arg(count), style(m_rubik, 8))},
                       MainAxisAlignment::end);
        };
        doc.addMultiPage(flow);
        const QString path = keep(doc.write(), u"table-70-rows"_s);
        const int pages = int(doc.pageSizes().size());
        QVERIFY2(pages >= 3, "70 two-line rows do not fit on two A5 pages");

        REQUIRE_TOOL(u"pdftotext"_s);
        const QRegularExpression itemLine(u"^\\s*Item (\\d+)\\s"_s);
        int expected = 1;
        for (int page = 1; page <= pages; ++page) {
            const QString content = pdfText(path, page);
            QStringList lines = content.split(u'\n', Qt::SkipEmptyParts);
            lines.removeIf([](const QString &l) { return l.trimmed().isEmpty(); });
            QVERIFY(!lines.isEmpty());
            int first = page == 1 ? 1 : 0; // the title comes before the table on page 1
            QVERIFY2(lines.value(first).contains(u"Item name"_s) &&
                         lines.value(first).contains(u"Quantity"_s),
                     qPrintable(u"page %1 starts with: %2"_s.arg(page).arg(lines.value(first))));
            QCOMPARE(lines.last().trimmed(), u"Page %1 of %2"_s.arg(page).arg(pages));
            for (const QString &line : lines) {
                const auto m = itemLine.match(line);
                if (!m.hasMatch())
                    continue;
                const int item = m.captured(1).toInt();
                QCOMPARE(item, expected++);
                // No row is split: its second line is on the same page.
                QVERIFY(content.contains(u"detail of item %1\n"_s.arg(item)) ||
                        content.contains(u"detail of item %1 "_s.arg(item)));
            }
        }
        QCOMPARE(expected, 71);

        // The footer sits at the right margin.
        const QString boxes = QString::fromUtf8(
            runTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, path, u"-"_s})
                .out);
        const QRegularExpression lastWord(u"xMax=\"([0-9.]+)\"[^>]*>%1<"_s.arg(pages));
        auto words = lastWord.globalMatch(boxes);
        double xMax = 0;
        while (words.hasNext())
            xMax = std::max(xMax, words.next().captured(1).toDouble());
        QVERIFY2(std::abs(xMax - (PageFormat::a5().width - 20 * mm)) < 1.5,
                 qPrintable(QString::number(xMax)));
    }

    void tableColumnsRowsAndCells()
    {
        Table table;
        table.columnWidths = {ColumnWidth::points(40), ColumnWidth::relative(1),
                              ColumnWidth::relative(3)};
        // Each row its own elements: an element is laid out in one place.
        auto cells = [](double middle) {
            return std::vector<TableCell>{TableCell(box(10, 10), QMarginsF(2, 3, 2, 5)),
                                          TableCell(box(10, middle)), TableCell(box(10, 20))};
        };
        TableRow tall{cells(50), {}, CellAlignment::middle};
        TableRow bottom{cells(30), {}, CellAlignment::bottom};
        TableRow top{cells(30), {}, CellAlignment::top};
        // A row with fewer cells than columns leaves the rest empty.
        TableRow shortRow;
        shortRow.cells = {TableCell(box(10, 12))};
        table.rows = {tall, bottom, top, shortRow};
        QCOMPARE(table.layout(Constraints::loose({440, 1000})), QSizeF(440, 50 + 30 + 30 + 12));
        QCOMPARE(table.columnLefts(), (std::vector<double>{0, 40, 140}));
        QCOMPARE(table.rowHeights(), (std::vector<double>{50, 30, 30, 12}));
        const auto &rows = table.rows;
        // Middle by default, within the cell's padding; the cell's content is held to its column.
        QCOMPARE(rows[0].cells[0].child->offset(), QPointF(2, 3 + (50 - 8 - 10) / 2.0));
        QCOMPARE(rows[0].cells[0].child->size(), QSizeF(36, 10));
        QCOMPARE(rows[0].cells[2].child->offset(), QPointF(140, 15));
        QCOMPARE(rows[1].cells[2].child->offset(), QPointF(140, 10));
        QCOMPARE(rows[2].cells[2].child->offset(), QPointF(140, 0));
    }

    void rollFlowIsOnePageAsLongAsItsContent()
    {
        MultiPage flow;
        flow.format = PageFormat::roll80().withMargins(QMarginsF(5, 10, 30, 10));
        flow.header = [](int page, int count) {
            return sizedBox(infinity, 30, text(u"Receipt %1/%2"_s.arg(page + 1).arg(count)));
        };
        for (int i = 0; i < 60; ++i)
            flow.body.push_back(sizedBox({}, 20, text(u"Line %1"_s.arg(i))));
        flow.footer = [](int, int) { return sizedBox({}, 15); };
        Document doc;
        doc.addMultiPage(flow);
        const QString path = keep(doc.write(), u"roll-flow"_s);
        QCOMPARE(doc.pageSizes().size(), size_t(1));
        QCOMPARE(doc.pageSizes()[0], QSizeF(80 * mm, 10 + 30 + 60 * 20 + 15 + 10));
        REQUIRE_TOOL(u"pdftotext"_s);
        const QString content = pdfText(path);
        QVERIFY(content.contains(u"Receipt 1/1"_s));
        QVERIFY(content.contains(u"Line 59"_s));
    }

    void fontsAddedOnAWorkerAreUsable()
    {
        const QByteArray bytes =
            readFile(u"/usr/share/fonts/truetype/noto/NotoSansMalayalam-Bold.ttf"_s);
        QFuture<QString> added = QtConcurrent::run([bytes] { return Fonts::add(bytes); });
        added.waitForFinished();
        const QString family = added.result();
        QCOMPARE(family, m_malayalam);
        Document doc;
        doc.addPage(PageFormat::a6(),
                    [family](int, int) { return text(u"ബിൽ"_s, style(family, 12, true)); });
        QFuture<QByteArray> written = Document::writeInBackground(std::move(doc));
        written.waitForFinished();
        const QString path = keep(written.result(), u"font-from-worker"_s);
        REQUIRE_TOOL(u"pdffonts"_s);
        QVERIFY(QString::fromUtf8(runTool(u"pdffonts"_s, {path}).out)
                    .contains(u"+NotoSansMalayalam-Bold"_s));
    }

    void contentTallerThanAPageIsCutOffNotRepeated()
    {
        // A single page: the content is cut at the bottom margin.
        Document single;
        single.addPage(PageFormat::a6(), [](int, int) {
            std::vector<ElementPtr> lines;
            lines.reserve(50);
            for (int i = 0; i < 50; ++i)
                lines.push_back(text(u"Line %1"_s.arg(i)));
            return column(lines);
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"larger than the page"_s));
        keep(single.write(), u"clip-single"_s);
        QCOMPARE(single.pageSizes().size(), size_t(1));

        // A flow: an element that fits no page goes alone on one page, cut off; the rest flows
        // on. A table row taller than a page likewise.
        auto table = std::make_shared<Table>();
        table->headerRows = 1;
        table->rows = {TableRow{{TableCell(box(10, 20))}, {}, CellAlignment::middle},
                       TableRow{{TableCell(box(10, 3000))}, {}, CellAlignment::middle},
                       TableRow{{TableCell(box(10, 20))}, {}, CellAlignment::middle}};
        MultiPage flow;
        flow.format = PageFormat::a6();
        flow.body = {box(50, 100), box(50, 4000), box(50, 100), table};
        Document doc;
        doc.addMultiPage(flow);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"page 2: an element of 4000"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"page 4: an element of 3020"_s));
        keep(doc.write(), u"clip-flow"_s);
        // 100 | 4000 cut | 100, header + row 1 | header + tall row cut | header + row 3
        QCOMPARE(doc.pageSizes().size(), size_t(5));
        QVERIFY(loggedMessages().filter(u"does not fit the page"_s).size() >= 2);
    }

    void imagesKeepTheirAspectAndBrokenBytesLeaveAnEmptyBox()
    {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");

        auto byWidth = image(png, 80);
        QCOMPARE(byWidth->layout(Constraints::loose({300, 300})), QSizeF(80, 40));
        auto squeezed = image(png);
        QCOMPARE(squeezed->layout(Constraints::loose({50, 300})), QSizeF(50, 25));
        auto broken = image("\x89PNG broken"_ba, 60, 30);
        QVERIFY(broken->isNull());
        QCOMPARE(broken->layout(Constraints::loose({300, 300})), QSizeF(60, 30));
        QVERIFY(loggedMessages().filter(u"could not be decoded"_s).size() >= 1);

        Document doc;
        doc.addPage(PageFormat::a6(), [png](int, int) {
            auto cover = image(png, 60, 60, ImageFit::cover);
            auto faded = std::make_shared<Opacity>(image(png, 60, 60), 0.4);
            return row({cover, faded, image("junk"_ba, 40, 40)});
        });
        const QString path = keep(doc.write(), u"images"_s);
        REQUIRE_TOOL(u"pdftoppm"_s);
        const QImage page = rasterise(path, 1, 72);
        QVERIFY(!page.isNull());
        // Cover fills its square; the faded copy is lighter than the opaque one.
        const int margin = int(10 * mm);
        const int y = margin + 30;
        const int opaque = qGray(page.pixel(margin + 30, y));
        const int faded = qGray(page.pixel(margin + 90, y));
        QVERIFY2(opaque < faded && faded < 250, qPrintable(u"%1 %2"_s.arg(opaque).arg(faded)));
    }

    // Conjuncts, and vowel signs drawn before their consonant, have no character in a font's own
    // map: copied or searched, the text must still read as it was written, in every script.
    void scriptsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("content");
        QTest::addColumn<TextAlign>("align");
        QTest::addColumn<double>("width");
        const QString devanagari = u"NotoSansDevanagari-Regular.ttf"_s;
        const QString malayalam = u"NotoSansMalayalam-Regular.ttf"_s;
        const QString tamil = u"NotoSansTamil-Regular.ttf"_s;
        QTest::newRow("hindi") << devanagari << u"धन्यवाद! फिर पधारें।"_s << TextAlign::none << 400.0;
        QTest::newRow("malayalam")
            << malayalam << u"നന്ദി, വീണ്ടും വരിക. ക്ഷേത്രം"_s << TextAlign::none << 400.0;
        QTest::newRow("tamil") << tamil << u"நன்றி, மீண்டும் வருக. ஸ்ரீ க்ஷ"_s << TextAlign::none << 400.0;
        QTest::newRow("hindi wrapped and justified")
            << devanagari
            << u"कुल राशि ₹1,250.00 में जीएसटी शामिल है। कृपया अपना बिल संभाल कर रखें और फिर पधारें।"_s
            << TextAlign::justify << 160.0;
        QTest::newRow("hindi right-aligned, with Latin")
            << devanagari << u"बिल संख्या INV-0042 दिनांक 17-12-2026"_s << TextAlign::right << 400.0;
        // Ligatures ("ffi", "fl") are one glyph for several letters.
        QTest::newRow("latin ligatures")
            << u"NotoSans-Regular.ttf"_s << u"Office profit: fluffy waffles"_s << TextAlign::none
            << 400.0;
        // Right-to-left words keep the font's own map, which readers put in order themselves.
        // (Digits inside such a line are left out: pdftotext drops the space after them.)
        QTest::newRow("arabic") << u"NotoSansArabic-Regular.ttf"_s << u"فاتورة ضريبية رقم لا"_s
                                << TextAlign::none << 400.0;
    }

    void scriptsReadBackAsWritten()
    {
        QFETCH(QString, font);
        QFETCH(QString, content);
        QFETCH(TextAlign, align);
        QFETCH(double, width);
        const QString family = Fonts::add(readFile(u"/usr/share/fonts/truetype/noto/"_s + font));
        QVERIFY2(!family.isEmpty(), "fonts-noto-core is missing");
        const bool rightToLeft = content.isRightToLeft();
        Document doc;
        // Twice over two pages: each page's text is marked on its own.
        for (int page = 0; page < 2; ++page) {
            doc.addPage(
                PageFormat{width + 20, 400, QMarginsF(10, 10, 10, 10)}, [=, this](int, int) {
                    auto line = text(content, style(family, 12), align);
                    line->direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
                    return column({text(u"Page %1"_s.arg(page + 1), style(m_rubik, 8)), line},
                                  MainAxisAlignment::start, CrossAxisAlignment::stretch);
                });
        }
        const QString path =
            keep(doc.write(), u"read-back-"_s +
                                  QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        REQUIRE_TOOL(u"pdftotext"_s);
        // Compared as a reader's search would: spacing and line breaks aside, without direction
        // marks; right-to-left text with its compatibility forms (Arabic presentation forms) as
        // their letters.
        const auto normal = [rightToLeft](QString text) {
            text.remove(QRegularExpression(u"[\\x{202A}-\\x{202E}\\x{200E}\\x{200F}]"_s));
            if (rightToLeft)
                text = text.normalized(QString::NormalizationForm_KC);
            return text.simplified();
        };
        for (int page = 1; page <= 2; ++page) {
            const ToolRun run = runTool(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s,
                                                         QString::number(page), path, u"-"_s});
            QVERIFY2(run.ok, qPrintable(run.error));
            QCOMPARE(normal(QString::fromUtf8(run.out)), normal(u"Page %1 "_s.arg(page) + content));
        }
    }

    void fontsAreEmbeddedAsSubsets()
    {
        Document doc;
        doc.addPage(PageFormat::a5(), [this](int, int) {
            auto arabic = text(u"مرحبا بالعالم"_s, style(m_arabic, 14));
            arabic->direction = Qt::RightToLeft;
            return column({text(u"Rubik invoice"_s, style(m_rubik, 12)),
                           text(u"Rubik bold total"_s, style(m_rubik, 12, true)), arabic,
                           text(u"മലയാളം ക്ഷ"_s, style(m_malayalam, 14))});
        });
        const QString path = keep(doc.write(), u"fonts"_s);
        REQUIRE_TOOL(u"pdffonts"_s);
        const ToolRun fonts = runTool(u"pdffonts"_s, {path});
        QVERIFY2(fonts.ok, qPrintable(fonts.error));
        const QString listing = QString::fromUtf8(fonts.out);
        for (const QString &name :
             {u"Rubik-Regular"_s, u"Rubik-Bold"_s, u"NotoSansArabic"_s, u"NotoSansMalayalam"_s}) {
            // "ABCDEF+Name ... emb yes sub yes"
            const QRegularExpression line(u"[A-Z]{6}\\+"_s + name + u"\\S*\\s.*\\byes\\s+yes\\b"_s);
            QVERIFY2(line.match(listing).hasMatch(), qPrintable(name + u"\n"_s + listing));
        }
    }

    void complexScriptsMatchTheirReference_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("rightToLeft");
        // Joined letters and a lam-alef ligature; Malayalam conjuncts and vowel signs.
        QTest::newRow("arabic") << u"arabic"_s << u"فاتورة ضريبية رقم ٢٤ لا"_s << true;
        QTest::newRow("malayalam") << u"malayalam"_s << u"ക്ഷേത്രം സ്വാഗതം ന്ത"_s << false;
    }

    void complexScriptsMatchTheirReference()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(bool, rightToLeft);
        Document doc;
        const QString family = rightToLeft ? m_arabic : m_malayalam;
        // Written on a worker thread, as the client does.
        doc.addPage(PageFormat{300, 80, QMarginsF(10, 10, 10, 10)}, [=](int, int) {
            auto line = text(content, style(family, 20), TextAlign::none);
            line->direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
            return column({line}, MainAxisAlignment::start, CrossAxisAlignment::stretch);
        });
        QFuture<QByteArray> written = Document::writeInBackground(std::move(doc));
        written.waitForFinished();
        const QString path = keep(written.result(), u"script-"_s + name);
        REQUIRE_TOOL(u"pdftoppm"_s);
        const QImage actual = rasterise(path, 1, 96);
        QVERIFY(!actual.isNull());
        actual.save(m_outputDir + u"/script-"_s + name + u".png"_s);
        const QString source = qEnvironmentVariable("ORVANE_SOURCE_DIR");
        const QString referencePath =
            source + u"/tests/app/utils/pdf/data/script-"_s + name + u".png"_s;
        const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY2(!reference.isNull(), qPrintable(u"no reference "_s + referencePath));
        QCOMPARE(actual.size(), reference.size());
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < actual.height(); ++y) {
            const uchar *a = actual.constScanLine(y);
            const uchar *r = reference.constScanLine(y);
            for (int x = 0; x < actual.width(); ++x) {
                differing += std::abs(int(a[x]) - int(r[x])) > 64 ? 1 : 0;
                ink += r[x] < 128 ? 1 : 0;
            }
        }
        QVERIFY2(ink > 200, "the reference shows the line");
        QVERIFY2(differing <= ink / 50,
                 qPrintable(u"%1 of %2 ink pixels differ"_s.arg(differing).arg(ink)));
    }

    void barcodesDecodeToTheirInput_data()
    {
        QTest::addColumn<BarcodeKind>("kind");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("Code 39") << BarcodeKind::code39 << u"INV-2024-17"_s << u"INV-2024-17"_s
                                 << QSizeF(200, 50);
        QTest::newRow("Code 128") << BarcodeKind::code128 << u"Sku-00042/b"_s << u"Sku-00042/b"_s
                                  << QSizeF(160, 50);
        QTest::newRow("GS1-128") << BarcodeKind::gs1_128 << u"[01]09501101530003[10]AB12"_s
                                 << u"010950110153000310AB12"_s << QSizeF(220, 50);
        QTest::newRow("GS1-128 parentheses") << BarcodeKind::gs1_128 << u"(01)09501101530003"_s
                                             << u"0109501101530003"_s << QSizeF(180, 50);
        QTest::newRow("Data Matrix") << BarcodeKind::dataMatrix << u"JOB/2024/0917 ₹450"_s
                                     << u"JOB/2024/0917 ₹450"_s << QSizeF(60, 60);
        const QString upi = u"upi://pay?pa=u@x&pn=B&am=6800.0&tr=INV_24_7&tn=Payment against "
                            u"Invoice No INV_24_7&cu=INR"_s;
        QTest::newRow("QR level L") << BarcodeKind::qrCode << upi << upi << QSizeF(100, 100);
    }

    void barcodesDecodeToTheirInput()
    {
        QFETCH(BarcodeKind, kind);
        QFETCH(QString, data);
        QFETCH(QString, decoded);
        QFETCH(QSizeF, size);
        auto code = barcode(kind, data, size.width(), size.height(), true);
        QCOMPARE(code->layout(Constraints::loose({500, 500})), size);
        QVERIFY2(code->error().isEmpty(), qPrintable(code->error()));
        QVERIFY(!code->modules().empty());
        Document doc;
        doc.addPage(PageFormat::a6(), [code](int, int) { return code; });
        const QString path =
            keep(doc.write(), u"barcode-"_s + QString::fromLatin1(QTest::currentDataTag()));
        REQUIRE_TOOL(u"pdftoppm"_s);
        // The symbol with a quiet zone around it (ZXing misses a small Data Matrix on a page).
        const QRectF area(10 * mm - 20, 10 * mm - 20, size.width() + 40, size.height() + 40);
        const QImage symbol = rasterise(path, 1, 300, area);
        QVERIFY(!symbol.isNull());
        QCOMPARE(decode(symbol), decoded);
        if (kind != BarcodeKind::qrCode && kind != BarcodeKind::dataMatrix) {
            REQUIRE_TOOL(u"pdftotext"_s);
            const QString readable = pdfText(path).simplified();
            QVERIFY2(
                readable.contains(kind == BarcodeKind::gs1_128 ? u"(01)09501101530003"_s : data),
                qPrintable(readable));
        }
    }

    void undrawableBarcodeLeavesAnEmptyBox()
    {
        // GS1-128 data must start with an application identifier.
        auto code = barcode(BarcodeKind::gs1_128, u"not gs1"_s, 100, 30);
        QCOMPARE(code->layout(Constraints::loose({500, 500})), QSizeF(100, 30));
        QVERIFY(!code->error().isEmpty());
        QVERIFY(code->modules().empty());
    }
};

ORVANE_TEST_MAIN(TestPdfLayout)
#include "tst_pdf_layout.moc"
