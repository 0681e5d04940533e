#include "pdf_document.h"

#include "pdf_table.h"

#include "app/utils/log.h"

#include <QBuffer>
#include <QDebug>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtConcurrent/QtConcurrentRun>

#include <QHash>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace pdf {

PageFormat PageFormat::a4()
{
    return {210 * mm, 297 * mm, QMarginsF(20 * mm, 20 * mm, 20 * mm, 20 * mm)};
}

PageFormat PageFormat::a5()
{
    return {148 * mm, 210 * mm, QMarginsF(20 * mm, 20 * mm, 20 * mm, 20 * mm)};
}

PageFormat PageFormat::a6()
{
    return {105 * mm, 148 * mm, QMarginsF(10 * mm, 10 * mm, 10 * mm, 10 * mm)};
}

PageFormat PageFormat::roll57()
{
    return {57 * mm, infinity, QMarginsF(5 * mm, 5 * mm, 5 * mm, 5 * mm)};
}

PageFormat PageFormat::roll80()
{
    return {80 * mm, infinity, QMarginsF(5 * mm, 5 * mm, 5 * mm, 5 * mm)};
}

void Document::addPage(PageFormat format, PageBuilder content)
{
    m_sections.push_back({format, std::move(content), std::nullopt});
}

void Document::addMultiPage(MultiPage pages)
{
    PageFormat format = pages.format;
    m_sections.push_back({format, {}, std::move(pages)});
}

namespace {

void warn(const QString &message)
{
    qWarning().noquote() << message;
    writeLog(u"[WARNING] "_s + message);
}

// One element placed on a page; for a table, the rows that go there.
struct Placement
{
    ElementPtr element;
    QPointF position;
    std::vector<int> tableRows;
};

struct Page
{
    QSizeF size;
    QMarginsF margins;
    std::vector<Placement> placements;
};

double heightOf(const ElementPtr &e)
{
    return e ? e->size().height() : 0;
}

ElementPtr buildAndLayout(const PageBuilder &builder, int index, int count, double width)
{
    if (!builder)
        return {};
    ElementPtr e = builder(index, count);
    if (e)
        e->layout(Constraints{0, width, 0, infinity});
    return e;
}

QSizeF contentArea(const PageFormat &f)
{
    return {std::max(0.0, f.width - f.margins.left() - f.margins.right()),
            f.isRoll() ? infinity : std::max(0.0, f.height - f.margins.top() - f.margins.bottom())};
}

Page singlePage(const PageFormat &format, const PageBuilder &build, int index, int count)
{
    const QSizeF area = contentArea(format);
    Page page{{format.width, format.height}, format.margins, {}};
    ElementPtr content = build ? build(index, count) : ElementPtr();
    double height = 0;
    resetOverflow();
    if (content) {
        height = content->layout(Constraints::loose(area)).height();
        page.placements.push_back({content, {}, {}});
    }
    if (format.isRoll())
        page.size.setHeight(height + format.margins.top() + format.margins.bottom());
    if (overflow() > 0.01)
        warn(u"PDF page %1: the content is %2 pt larger than the page and is cut off"_s
                 .arg(index + 1)
                 .arg(overflow()));
    return page;
}

// Flows a multi-page body from page `firstIndex` on, with headers and footers built for a
// document of `count` pages. Every pass consumes at least one element or table row, so the run
// of pages ends whatever the content.
std::vector<Page> flowPages(const MultiPage &flow, int firstIndex, int count)
{
    const PageFormat &format = flow.format;
    const QSizeF area = contentArea(format);
    std::vector<Page> pages;
    size_t next = 0;
    int nextRow = -1; // within a table being broken: the first row not yet placed

    if (format.isRoll()) {
        Page page{{format.width, 0}, format.margins, {}};
        double y = 0;
        auto place = [&](const ElementPtr &e) {
            if (!e)
                return;
            page.placements.push_back({e, {0, y}, {}});
            y += heightOf(e);
        };
        place(buildAndLayout(flow.header, firstIndex, count, area.width()));
        for (const ElementPtr &e : flow.body)
            place(e);
        place(buildAndLayout(flow.footer, firstIndex, count, area.width()));
        page.size.setHeight(y + format.margins.top() + format.margins.bottom());
        pages.push_back(std::move(page));
        return pages;
    }

    do {
        const int index = firstIndex + static_cast<int>(pages.size());
        Page page{{format.width, format.height}, format.margins, {}};
        const ElementPtr header = buildAndLayout(flow.header, index, count, area.width());
        const ElementPtr footer = buildAndLayout(flow.footer, index, count, area.width());
        const double top = heightOf(header);
        const double bottom = std::max(top, area.height() - heightOf(footer));
        if (header)
            page.placements.push_back({header, {0, 0}, {}});
        if (footer)
            page.placements.push_back({footer, {0, bottom}, {}});
        double y = top;
        auto overflow = [&](double height) {
            warn(u"PDF page %1: an element of %2 pt does not fit the page's %3 pt and is cut off"_s
                     .arg(index + 1)
                     .arg(height)
                     .arg(bottom - top));
        };
        while (next < flow.body.size()) {
            const ElementPtr &e = flow.body[next];
            if (!e) {
                ++next;
                continue;
            }
            auto *table = dynamic_cast<Table *>(e.get());
            const int rowCount = table ? static_cast<int>(table->rowHeights().size()) : 0;
            const int headerRows = table ? std::clamp(table->headerRows, 0, rowCount) : 0;
            if (table && rowCount > headerRows) {
                const std::vector<double> &heights = table->rowHeights();
                const double headerHeight =
                    std::accumulate(heights.begin(), heights.begin() + headerRows, 0.0);
                if (nextRow < 0)
                    nextRow = headerRows;
                Placement slice{e, {0, y}, {}};
                for (int r = 0; r < headerRows; ++r)
                    slice.tableRows.push_back(r);
                double used = headerHeight;
                while (nextRow < rowCount && y + used + heights[size_t(nextRow)] <= bottom + 0.01) {
                    used += heights[size_t(nextRow)];
                    slice.tableRows.push_back(nextRow++);
                }
                if (static_cast<int>(slice.tableRows.size()) == headerRows) {
                    if (y > top)
                        break; // a fresh page has more room
                    // Not even one row fits an empty page: it goes alone, cut off.
                    used += heights[size_t(nextRow)];
                    overflow(used);
                    slice.tableRows.push_back(nextRow++);
                }
                page.placements.push_back(std::move(slice));
                y += used;
                if (nextRow < rowCount)
                    break;
                nextRow = -1;
                ++next;
                continue;
            }
            const double height = heightOf(e);
            if (y + height <= bottom + 0.01) {
                page.placements.push_back({e, {0, y}, {}});
                y += height;
                ++next;
            } else if (y > top) {
                break;
            } else {
                overflow(height);
                page.placements.push_back({e, {0, y}, {}});
                ++next;
                break;
            }
        }
        pages.push_back(std::move(page));
    } while (next < flow.body.size());
    return pages;
}

QSizeF ceilSize(QSizeF s)
{
    // Whole points, never below the exact size; 1e-6 absorbs the noise of mm conversions.
    return {std::max(1.0, std::ceil(s.width() - 1e-6)),
            std::max(1.0, std::ceil(s.height() - 1e-6))};
}

} // namespace

QByteArray Document::write()
{
    // A document repeats its texts (a report's amounts, dates and names on every page): each is
    // shaped once for all its places.
    detail::ShapeCache shapes;
    // Body elements are laid out once: their width depends on the format only.
    for (Section &section : m_sections)
        if (section.flow)
            for (const ElementPtr &e : section.flow->body)
                if (e)
                    e->layout(Constraints{0, contentArea(section.format).width(), 0, infinity});

    // Headers and footers may change height with the page count ("Page 10 of 10"), which may
    // change the count: settle it in a few passes.
    int count = static_cast<int>(m_sections.size());
    std::vector<Page> pages;
    for (int pass = 0; pass < 4; ++pass) {
        pages.clear();
        for (const Section &section : m_sections) {
            const int index = static_cast<int>(pages.size());
            if (section.flow) {
                for (Page &p : flowPages(*section.flow, index, count))
                    pages.push_back(std::move(p));
            } else {
                pages.push_back(singlePage(section.format, section.content, index, count));
            }
        }
        if (static_cast<int>(pages.size()) == count)
            break;
        count = static_cast<int>(pages.size());
    }

    m_pageSizes.clear();
    QByteArray bytes;
    detail::DrawnPages drawn;
    if (pages.empty())
        return bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setCreator(u"Orvane"_s);
        writer.setTitle(title);
        QPainter painter;
        detail::TextRecorder recorder;
        for (size_t i = 0; i < pages.size(); ++i) {
            const Page &page = pages[i];
            const QSizeF whole = ceilSize(page.size);
            writer.setPageLayout(
                QPageLayout(QPageSize(whole, QPageSize::Point, QString(), QPageSize::ExactMatch),
                            QPageLayout::Portrait, QMarginsF()));
            if (i == 0)
                painter.begin(&writer);
            else
                writer.newPage();
            m_pageSizes.push_back(page.size);
            recorder.startPage();
            painter.save();
            // The page is drawn against the top of the exact MediaBox set afterwards.
            painter.translate(0, whole.height() - page.size.height());
            const QRectF content(page.margins.left(), page.margins.top(),
                                 page.size.width() - page.margins.left() - page.margins.right(),
                                 page.size.height() - page.margins.top() - page.margins.bottom());
            painter.setClipRect(content);
            for (const Placement &placement : page.placements) {
                const QPointF at = content.topLeft() + placement.position;
                if (auto *table = dynamic_cast<Table *>(placement.element.get());
                    table && !placement.tableRows.empty())
                    table->paintRows(painter, at, placement.tableRows);
                else
                    placement.element->paint(painter, at);
            }
            painter.restore();
        }
        painter.end();
        drawn = recorder.pages();
    }
    if (!detail::finishPdf(bytes, m_pageSizes, drawn))
        warn(u"PDF page sizes were left in whole points"_s);
    if (!compressStreams && !detail::inflateStreams(bytes))
        warn(u"PDF streams were left compressed"_s);
    return bytes;
}

QFuture<QByteArray> Document::writeInBackground(Document document)
{
    return QtConcurrent::run(
        [document = std::move(document)]() mutable { return document.write(); });
}

namespace {

struct Edit
{
    qsizetype position;
    qsizetype length;
    QByteArray text;
};

// The cross-reference table Qt writes: one classic table, entries of 20 bytes.
struct Xref
{
    qsizetype tablePosition = -1;
    qsizetype startxrefValue = -1;         // where the number after "startxref" begins
    std::vector<qsizetype> entryPositions; // in-use entries only
    QHash<int, qsizetype> objects;         // object number to its in-use entry
};

std::optional<Xref> readXref(const QByteArray &pdf)
{
    Xref xref;
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    qsizetype at = start + 9;
    while (at < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[at])))
        ++at;
    xref.startxrefValue = at;
    bool ok = false;
    qsizetype end = at;
    while (end < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[end])))
        ++end;
    xref.tablePosition = pdf.mid(at, end - at).toLongLong(&ok);
    if (!ok || !pdf.mid(xref.tablePosition).startsWith("xref"))
        return std::nullopt;
    at = pdf.indexOf('\n', xref.tablePosition) + 1;
    while (at > 0 && at < pdf.size() && !pdf.mid(at).startsWith("trailer")) {
        const qsizetype lineEnd = pdf.indexOf('\n', at);
        const QList<QByteArray> header = pdf.mid(at, lineEnd - at).trimmed().split(' ');
        if (header.size() != 2 || lineEnd < 0)
            return std::nullopt;
        const int first = header[0].toInt();
        const int count = header[1].toInt();
        at = lineEnd + 1;
        for (int i = 0; i < count; ++i, at += 20) {
            if (at + 20 > pdf.size())
                return std::nullopt;
            if (pdf[at + 17] == 'n') {
                xref.entryPositions.push_back(at);
                xref.objects.insert(first + i, at);
            }
        }
    }
    return xref;
}

// Applies the edits (all inside object dictionaries, before the table) and moves every offset
// of the cross-reference table with them.
QByteArray applyEdits(const QByteArray &pdf, std::vector<Edit> edits, const Xref &xref)
{
    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.position < b.position; });
    auto moved = [&](qsizetype offset) {
        qsizetype shift = 0;
        for (const Edit &e : edits)
            if (e.position < offset)
                shift += e.text.size() - e.length;
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 256);
    qsizetype from = 0;
    for (const Edit &e : edits) {
        out += pdf.mid(from, e.position - from);
        out += e.text;
        from = e.position + e.length;
    }
    out += pdf.mid(from, xref.startxrefValue - from);
    for (qsizetype entry : xref.entryPositions) {
        const qsizetype offset = pdf.mid(entry, 10).toLongLong();
        out.replace(moved(entry), 10, QByteArray::number(moved(offset)).rightJustified(10, '0'));
    }
    out += QByteArray::number(moved(xref.tablePosition)) + "\n%%EOF\n";
    return out;
}

// The inside of each text object Qt wrote for a glyph run: from after "BT" to "ET". A mark goes
// inside its text object, where a reader still has the object's text state when the mark ends
// and so places the actual text where the glyphs are.
struct TextBlock
{
    qsizetype begin;
    qsizetype end;
};

std::optional<std::vector<TextBlock>> textBlocks(const QByteArray &content)
{
    std::vector<TextBlock> blocks;
    qsizetype from = 0;
    for (qsizetype bt = content.indexOf("\nBT\n"); bt >= 0; bt = content.indexOf("\nBT\n", from)) {
        const qsizetype et = content.indexOf("\nET\n", bt);
        const qsizetype nested = content.indexOf("\nBT\n", bt + 4);
        if (et < 0 || (nested >= 0 && nested < et))
            return std::nullopt;
        blocks.push_back({bt + 4, et + 1});
        from = et + 4;
    }
    return blocks;
}

// A PDF text string of the text, UTF-16 with its byte order mark, in hexadecimal.
QByteArray utf16Hex(const QString &text)
{
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

// Reads the number at `at` (digits only) and where it ends.
qsizetype numberEnd(const QByteArray &pdf, qsizetype at)
{
    while (at < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[at])))
        ++at;
    return at;
}

// Marks each drawn word in a page's content stream with its actual text; the edits rewrite the
// stream and its length. False, with no edits, when the stream is not as Qt writes it or its
// text objects do not match the words drawn.
bool markActualText(const QByteArray &pdf, const Xref &xref, int object,
                    const std::vector<detail::DrawnWord> &words, std::vector<Edit> &edits)
{
    const qsizetype entry = xref.objects.value(object, -1);
    if (entry < 0)
        return false;
    const qsizetype start = pdf.mid(entry, 10).toLongLong();
    const qsizetype streamAt = pdf.indexOf("stream", start);
    if (streamAt < 0)
        return false;
    const QByteArray dictionary = pdf.mid(start, streamAt - start);
    if (!dictionary.contains("/Filter /FlateDecode") || dictionary.contains("endobj"))
        return false;

    // The length, written directly or as an object of its own (as Qt does).
    const qsizetype key = dictionary.indexOf("/Length ");
    if (key < 0)
        return false;
    qsizetype lengthAt = start + key + 8;
    qsizetype lengthEnd = numberEnd(pdf, lengthAt);
    if (pdf.mid(lengthEnd, 4) == " 0 R") {
        const qsizetype lengthEntry =
            xref.objects.value(pdf.mid(lengthAt, lengthEnd - lengthAt).toInt(), -1);
        if (lengthEntry < 0)
            return false;
        lengthAt = pdf.indexOf("obj", pdf.mid(lengthEntry, 10).toLongLong()) + 3;
        while (lengthAt > 2 && lengthAt < pdf.size() &&
               std::isspace(static_cast<unsigned char>(pdf[lengthAt])))
            ++lengthAt;
        lengthEnd = numberEnd(pdf, lengthAt);
    }
    bool ok = false;
    const qsizetype length = pdf.mid(lengthAt, lengthEnd - lengthAt).toLongLong(&ok);
    qsizetype dataAt = streamAt + 6;
    if (pdf.mid(dataAt, 2) == "\r\n")
        dataAt += 2;
    else if (pdf.mid(dataAt, 1) == "\n")
        ++dataAt;
    if (!ok || length <= 0 || dataAt + length > pdf.size())
        return false;

    // zlib data, as qUncompress takes it behind a size hint it grows from when too small.
    QByteArray packed(4, '\0');
    const quint32 hint = quint32(std::min<qsizetype>(length * 8, 1 << 26));
    for (int i = 0; i < 4; ++i)
        packed[i] = char(hint >> (24 - 8 * i));
    packed += pdf.mid(dataAt, length);
    const QByteArray content = qUncompress(packed);
    if (content.isEmpty())
        return false;

    const std::optional<std::vector<TextBlock>> blocks = textBlocks(content);
    const qsizetype runs = std::accumulate(
        words.begin(), words.end(), qsizetype(0),
        [](qsizetype sum, const detail::DrawnWord &word) { return sum + word.runs; });
    if (!blocks || qsizetype(blocks->size()) != runs)
        return false;

    // A word drawn in several fonts is several text objects: the first carries the word's whole
    // text, the others an empty one, so nothing is read twice and the word reads in its order.
    QByteArray marked;
    marked.reserve(content.size() + runs * 64);
    qsizetype from = 0;
    size_t next = 0;
    for (const detail::DrawnWord &word : words) {
        for (int run = 0; run < word.runs && word.marked; ++run, ++next) {
            const TextBlock &block = (*blocks)[next];
            marked += QByteArrayView(content).sliced(from, block.begin - from);
            marked +=
                "/Span <</ActualText " + utf16Hex(run == 0 ? word.text : QString()) + ">> BDC\n";
            marked += QByteArrayView(content).sliced(block.begin, block.end - block.begin);
            marked += "EMC\n";
            from = block.end;
        }
        if (!word.marked)
            next += size_t(word.runs);
    }
    marked += QByteArrayView(content).sliced(from);

    const QByteArray compressed = qCompress(marked).mid(4);
    edits.push_back({dataAt, length, compressed});
    edits.push_back({lengthAt, lengthEnd - lengthAt, QByteArray::number(compressed.size())});
    return true;
}

QByteArray nameAt(const QByteArray &pdf, qsizetype at)
{
    qsizetype end = at;
    while (end < pdf.size() && !std::isspace(static_cast<unsigned char>(pdf[end])) &&
           !QByteArrayView("/[]<>()").contains(pdf[end]))
        ++end;
    return pdf.mid(at, end - at);
}

} // namespace

bool detail::finishPdf(QByteArray &pdf, const std::vector<QSizeF> &pageSizes,
                       const DrawnPages &drawn)
{
    const std::optional<Xref> xref = readXref(pdf);
    if (!xref)
        return false;
    // Object dictionaries only: never look inside a (compressed) stream.
    std::vector<std::pair<qsizetype, qsizetype>> dictionaries;
    for (qsizetype entry : xref->entryPositions) {
        const qsizetype start = pdf.mid(entry, 10).toLongLong();
        qsizetype end = pdf.indexOf("endobj", start);
        const qsizetype stream = pdf.indexOf("stream", start);
        if (stream >= 0 && (end < 0 || stream < end))
            end = stream;
        if (end > start)
            dictionaries.emplace_back(start, end);
    }
    std::sort(dictionaries.begin(), dictionaries.end());
    auto find = [&](const QByteArray &key) {
        std::vector<qsizetype> found;
        // Each search stays inside its dictionary: a key missing from most objects would
        // otherwise send every search on to the end of the file, quadratic in the page count.
        for (const auto &[start, end] : dictionaries) {
            const QByteArrayView dictionary = QByteArrayView(pdf).sliced(start, end - start);
            for (qsizetype at = dictionary.indexOf(key); at >= 0;
                 at = dictionary.indexOf(key, at + 1))
                found.push_back(start + at + key.size());
        }
        return found;
    };

    std::vector<Edit> edits;
    // Qt writes each MediaBox in whole points ("/MediaBox [0 0 595.000000 842.000000]"); the
    // page objects come in page order.
    const std::vector<qsizetype> boxes = find("/MediaBox [0 0 "_ba);
    if (boxes.size() != pageSizes.size())
        return false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const qsizetype close = pdf.indexOf(']', boxes[i]);
        const QByteArray exact = QByteArray::number(pageSizes[i].width(), 'f', 4) + ' ' +
                                 QByteArray::number(pageSizes[i].height(), 'f', 4);
        edits.push_back({boxes[i], close - boxes[i], exact});
    }
    // Qt embeds subsets and tags the descriptor's FontName ("QPAAAA+Rubik-Regular") but not the
    // fonts' BaseFont, so readers take the subsets for whole fonts. The tag goes there too.
    QHash<QByteArray, QByteArray> tags;
    for (qsizetype at : find("/FontName /"_ba)) {
        const QByteArray name = nameAt(pdf, at);
        if (name.size() > 7 && name[6] == '+')
            tags.insert(name.mid(7), name.left(7));
    }
    for (qsizetype at : find("/BaseFont /"_ba)) {
        const QByteArray name = nameAt(pdf, at);
        if (const auto tag = tags.constFind(name); tag != tags.constEnd())
            edits.push_back({at, 0, *tag});
    }
    // Page objects, and so their content streams, come in page order as the MediaBoxes do.
    const std::vector<qsizetype> contents = find("/Contents "_ba);
    for (size_t i = 0; i < drawn.size() && i < contents.size(); ++i) {
        if (std::none_of(drawn[i].begin(), drawn[i].end(),
                         [](const DrawnWord &word) { return word.marked; }))
            continue;
        const qsizetype end = numberEnd(pdf, contents[i]);
        const int object = pdf.mid(contents[i], end - contents[i]).toInt();
        if (contents.size() != pageSizes.size() ||
            !markActualText(pdf, *xref, object, drawn[i], edits))
            warn(u"PDF page %1: its text is left without its actual text; copied or searched, "
                 u"complex scripts may read wrong"_s.arg(i + 1));
    }
    pdf = applyEdits(pdf, std::move(edits), *xref);
    return true;
}

namespace {

// Where a stream's length is written (directly, or in an object of its own as Qt does) and
// what it says; none when it is not as Qt writes it.
struct StreamLength
{
    qsizetype at = 0;
    qsizetype end = 0;
    qsizetype value = 0;
};

std::optional<StreamLength> streamLength(const QByteArray &pdf, const Xref &xref,
                                         qsizetype dictionaryStart, const QByteArray &dictionary)
{
    const qsizetype key = dictionary.indexOf("/Length ");
    if (key < 0)
        return std::nullopt;
    StreamLength length;
    length.at = dictionaryStart + key + 8;
    length.end = numberEnd(pdf, length.at);
    if (pdf.mid(length.end, 4) == " 0 R") {
        const qsizetype entry =
            xref.objects.value(pdf.mid(length.at, length.end - length.at).toInt(), -1);
        if (entry < 0)
            return std::nullopt;
        length.at = pdf.indexOf("obj", pdf.mid(entry, 10).toLongLong()) + 3;
        while (length.at > 2 && length.at < pdf.size() &&
               std::isspace(static_cast<unsigned char>(pdf[length.at])))
            ++length.at;
        length.end = numberEnd(pdf, length.at);
    }
    bool ok = false;
    length.value = pdf.mid(length.at, length.end - length.at).toLongLong(&ok);
    if (!ok || length.value < 0)
        return std::nullopt;
    return length;
}

} // namespace

bool detail::inflateStreams(QByteArray &pdf)
{
    const std::optional<Xref> xref = readXref(pdf);
    if (!xref)
        return false;
    static const QByteArray filter = "/Filter /FlateDecode";
    std::vector<Edit> edits;
    for (qsizetype entry : xref->entryPositions) {
        const qsizetype start = pdf.mid(entry, 10).toLongLong();
        const qsizetype end = pdf.indexOf("endobj", start);
        const qsizetype streamAt = pdf.indexOf("stream", start);
        if (streamAt < 0 || (end >= 0 && end < streamAt))
            continue;
        const QByteArray dictionary = pdf.mid(start, streamAt - start);
        const qsizetype filterAt = dictionary.indexOf(filter);
        if (filterAt < 0)
            continue;
        const std::optional<StreamLength> length = streamLength(pdf, *xref, start, dictionary);
        qsizetype dataAt = streamAt + 6;
        if (pdf.mid(dataAt, 2) == "\r\n")
            dataAt += 2;
        else if (pdf.mid(dataAt, 1) == "\n")
            ++dataAt;
        if (!length || dataAt + length->value > pdf.size())
            return false;
        // zlib data, as qUncompress takes it behind a size hint it grows from when too small.
        QByteArray packed(4, '\0');
        const quint32 hint = quint32(std::min<qsizetype>(length->value * 8 + 64, 1 << 26));
        for (int i = 0; i < 4; ++i)
            packed[i] = char(hint >> (24 - 8 * i));
        packed += pdf.mid(dataAt, length->value);
        const QByteArray raw = qUncompress(packed);
        if (raw.isEmpty() && length->value > 8)
            return false;
        edits.push_back({start + filterAt, filter.size(), QByteArray()});
        edits.push_back({dataAt, length->value, raw});
        edits.push_back({length->at, length->end - length->at, QByteArray::number(raw.size())});
    }
    if (!edits.empty())
        pdf = applyEdits(pdf, std::move(edits), *xref);
    return true;
}

} // namespace pdf
