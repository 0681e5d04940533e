#include "direct_pdf.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace pdf::direct {

namespace {

quint16 u16(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}

qint16 s16(const QByteArray &b, qsizetype at)
{
    return qint16(u16(b, at));
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return (quint32(u16(b, at)) << 16) | u16(b, at + 2);
}

void put16(QByteArray &b, quint16 v)
{
    b.append(char(v >> 8));
    b.append(char(v & 0xff));
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v >> 16));
    put16(b, quint16(v & 0xffff));
}

quint32 checksum(const QByteArray &b)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < b.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < b.size() ? quint8(b[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// The PostScript name of the face (name 6), which readers show for an embedded font.
QString postScriptName(const QByteArray &name)
{
    const quint16 count = u16(name, 2);
    const quint16 strings = u16(name, 4);
    QString mac;
    for (int i = 0; i < count; ++i) {
        const qsizetype rec = 6 + 12 * i;
        const quint16 platform = u16(name, rec);
        const quint16 id = u16(name, rec + 6);
        const quint16 length = u16(name, rec + 8);
        const qsizetype at = strings + u16(name, rec + 10);
        if (id != 6 || at + length > name.size())
            continue;
        if (platform == 3 || platform == 0) {
            QString s;
            for (int k = 0; k + 1 < length; k += 2)
                s.append(QChar(u16(name, at + k)));
            return s;
        }
        if (platform == 1 && mac.isEmpty())
            mac = QString::fromLatin1(name.mid(at, length));
    }
    return mac;
}

// The line options of the layout layer's Text: design metrics, no wrap within the room given.
std::unique_ptr<QTextLayout> layoutOf(const QString &text, const QFont &font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e7);
        line.setPosition(QPointF(0, 0));
    }
    while (layout->createLine().isValid()) {
    }
    layout->endLayout();
    return layout;
}

bool plainScript(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        // Tabs move to stops and format characters (a soft hyphen, joiners) act on their
        // neighbours: a line holding one is not the sum of its pairs.
        const QChar::Category category = c.category();
        if (c.isSurrogate() || c == u'\n' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || category == QChar::Mark_NonSpacing ||
            category == QChar::Other_Control || category == QChar::Other_Format)
            return false;
        const QChar::Script script = c.script();
        return script == QChar::Script_Common || script == QChar::Script_Latin ||
               script == QChar::Script_Greek || script == QChar::Script_Cyrillic;
    });
}

constexpr int complexPair = INT_MIN;

} // namespace

struct Face::Private
{
    TextStyle style;
    QString family; // of the face Qt picked for the style
    QString styleName;

    // The face's outlines and metrics.
    QByteArray head, hhea, maxp, hmtx, loca, glyf, cvt, fpgm, prep;
    QString psName;
    int unitsPerEm = 1000;
    int glyphCount = 0;
    int metricCount = 0;
    bool longLoca = false;
    double ascender = 0, descender = 0, capHeight = 0, italicAngle = 0;
    int bbox[4] = {0, 0, 0, 0};
    quint16 macStyle = 0;

    struct Glyph
    {
        quint32 id = 0;
        int advance = 0; // 64ths of a point
        int natural = 0; // as the last glyph of a line: its advance or its ink, the wider
        bool usable = false;
    };
    // What Qt's shaping gives at one size, learned as lines ask for it.
    struct AtSize
    {
        QFont font;
        double ascent = 0;
        double height = 0;
        Face::Decoration underline;
        QHash<char16_t, Glyph> glyphs;
        QHash<quint32, int> steps; // a pair of letters: the second's start from the first's
        QHash<QString, std::shared_ptr<const SetLine>> words;
    };
    mutable QMutex lock;
    mutable std::map<double, AtSize> sizes;

    // Qt draws a bold style of a face that has no bold outlines twice, the second time half
    // a point to the left.
    bool syntheticBold = false;

    bool sameFace(const QRawFont &raw) const
    {
        return raw.familyName() == family && raw.styleName() == styleName;
    }

    AtSize &at(double size) const
    {
        auto found = sizes.find(size);
        if (found != sizes.end())
            return found->second;
        AtSize &s = sizes[size];
        TextStyle sized = style;
        sized.size = size;
        s.font = sized.font();
        const auto layout = layoutOf(u"x"_s, s.font);
        if (layout->lineCount() > 0) {
            s.ascent = layout->lineAt(0).ascent();
            s.height = layout->lineAt(0).height();
            if (const QList<QGlyphRun> runs = layout->lineAt(0).glyphRuns(); !runs.isEmpty()) {
                // Where Qt's painter puts an underline: the font's offset rounded up and half a
                // point more, kept within the descent.
                const QRawFont raw = runs[0].rawFont();
                const double offset = raw.underlinePosition();
                double at = std::ceil(offset) + 0.5;
                if (offset <= raw.descent())
                    at = std::min(at, raw.descent() - 0.5);
                s.underline = {at, raw.lineThickness()};
            }
        }
        return s;
    }

    Glyph glyph(AtSize &s, char16_t c) const
    {
        auto found = s.glyphs.constFind(c);
        if (found != s.glyphs.constEnd())
            return *found;
        Glyph g;
        // A space is measured inside a word: Qt leaves a line's trailing spaces out of its width.
        const bool blank = QChar(c).isSpace();
        const QString probe = blank ? QString(u'x') + QChar(c) + u'x' : QString(QChar(c));
        const auto layout = layoutOf(probe, s.font);
        if (layout->lineCount() == 1) {
            const QList<QGlyphRun> runs = layout->lineAt(0).glyphRuns();
            if (runs.size() == 1 && sameFace(runs[0].rawFont()) &&
                runs[0].glyphIndexes().size() == probe.size()) {
                const qsizetype i = blank ? 1 : 0;
                g.id = runs[0].glyphIndexes()[i];
                g.usable = true;
                g.advance = qRound(runs[0]
                                       .rawFont()
                                       .advancesForGlyphIndexes({g.id}, QRawFont::UseDesignMetrics)
                                       .value(0)
                                       .x() *
                                   64);
                g.natural = blank ? g.advance : qRound(layout->lineAt(0).naturalTextWidth() * 64);
            }
        }
        return *s.glyphs.insert(c, g);
    }

    int step(AtSize &s, char16_t a, char16_t b) const
    {
        const quint32 key = (quint32(a) << 16) | b;
        auto found = s.steps.constFind(key);
        if (found != s.steps.constEnd())
            return *found;
        int step = complexPair;
        const Glyph ga = glyph(s, a);
        const Glyph gb = glyph(s, b);
        if (ga.usable && gb.usable) {
            const QString pair = QString(QChar(a)) + QChar(b);
            const auto layout = layoutOf(pair, s.font);
            if (layout->lineCount() == 1) {
                const QList<QGlyphRun> runs = layout->lineAt(0).glyphRuns();
                // Only a pair Qt draws as its two glyphs, moved at most by kerning, is summed.
                if (runs.size() == 1 && sameFace(runs[0].rawFont()) &&
                    runs[0].glyphIndexes() == QList<quint32>{ga.id, gb.id})
                    step = qRound((runs[0].positions()[1].x() - runs[0].positions()[0].x()) * 64);
            }
        }
        s.steps.insert(key, step);
        return step;
    }

    // A word shaped whole by Qt: one with a ligature or spaces at an end.
    std::shared_ptr<const SetLine> word(AtSize &s, const QString &text) const
    {
        auto found = s.words.constFind(text);
        if (found != s.words.constEnd())
            return *found;
        std::shared_ptr<SetLine> line;
        const auto layout = layoutOf(text, s.font);
        if (layout->lineCount() == 1 && layout->lineAt(0).textLength() == text.size()) {
            line = std::make_shared<SetLine>();
            const QTextLine l = layout->lineAt(0);
            line->natural = qRound(l.naturalTextWidth() * 64) / 64.0;
            for (const QGlyphRun &run : l.glyphRuns()) {
                if (run.glyphIndexes().isEmpty())
                    continue;
                if (!sameFace(run.rawFont())) {
                    line.reset();
                    break;
                }
                const QList<quint32> ids = run.glyphIndexes();
                const QList<QPointF> at = run.positions();
                for (qsizetype i = 0; i < ids.size(); ++i) {
                    line->glyphs.push_back(ids[i]);
                    line->x.push_back(at[i].x());
                }
            }
            if (line && !readsOf(s, text, *line))
                line.reset();
            if (line && !line->glyphs.empty()) {
                // Aligned by the advance: the width less the last letter's overhanging ink.
                qsizetype last = text.size() - 1;
                while (last > 0 && text[last].isSpace())
                    --last;
                const Glyph g = glyph(s, text[last].unicode());
                line->advance = line->natural - (g.natural - g.advance) / 64.0;
                line->lastAdvance = glyph(s, text.back().unicode()).advance / 64.0;
            }
        }
        // Words shaped whole are the rare ones (a ligature, spaces at an end); a program that
        // prints for months still should not keep every one it ever met.
        if (s.words.size() >= 20000)
            s.words.clear();
        s.words.insert(text, line);
        return line;
    }

    // What each glyph of a whole-shaped word reads as: its own letter, or for a ligature the
    // letters it joins.
    bool readsOf(AtSize &s, const QString &text, SetLine &line) const
    {
        const size_t n = line.glyphs.size();
        line.reads.assign(n, QString());
        qsizetype c = 0;
        for (size_t i = 0; i < n; ++i) {
            if (c >= text.size())
                return false;
            const Glyph own = glyph(s, text[c].unicode());
            if (own.usable && own.id == line.glyphs[i]) {
                line.reads[i] = text.mid(c, 1);
                ++c;
                continue;
            }
            // A ligature: as many letters as Qt joins into this one glyph when they stand
            // alone (two or three).
            qsizetype length = 0;
            for (qsizetype k = 2; k <= 3 && c + k <= text.size() && !length; ++k) {
                const auto joined = layoutOf(text.mid(c, k), s.font);
                if (joined->lineCount() != 1)
                    continue;
                const QList<QGlyphRun> runs = joined->lineAt(0).glyphRuns();
                if (runs.size() == 1 && runs[0].glyphIndexes() == QList<quint32>{line.glyphs[i]})
                    length = k;
            }
            if (!length)
                return false;
            const qsizetype end = c + length;
            line.reads[i] = text.mid(c, end - c);
            c = end;
        }
        return c == text.size();
    }

    bool readTables(const QRawFont &raw)
    {
        head = raw.fontTable("head");
        hhea = raw.fontTable("hhea");
        maxp = raw.fontTable("maxp");
        hmtx = raw.fontTable("hmtx");
        loca = raw.fontTable("loca");
        glyf = raw.fontTable("glyf");
        cvt = raw.fontTable("cvt ");
        fpgm = raw.fontTable("fpgm");
        prep = raw.fontTable("prep");
        if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || glyf.isEmpty() ||
            loca.isEmpty() || hmtx.isEmpty())
            return false;
        unitsPerEm = std::max<int>(16, u16(head, 18));
        for (int i = 0; i < 4; ++i)
            bbox[i] = s16(head, 36 + 2 * i) * 1000 / unitsPerEm;
        longLoca = s16(head, 50) == 1;
        macStyle = u16(head, 44);
        glyphCount = u16(maxp, 4);
        metricCount = std::max<int>(1, u16(hhea, 34));
        ascender = s16(hhea, 4) * 1000.0 / unitsPerEm;
        descender = s16(hhea, 6) * 1000.0 / unitsPerEm;
        const QByteArray os2 = raw.fontTable("OS/2");
        capHeight = os2.size() >= 90 ? s16(os2, 88) * 1000.0 / unitsPerEm : ascender;
        const QByteArray post = raw.fontTable("post");
        italicAngle = post.size() >= 8 ? qint32(u32(post, 4)) / 65536.0 : 0;
        psName = postScriptName(raw.fontTable("name"));
        if (psName.isEmpty())
            psName = QString(family).remove(u' ');
        // A name is written as a PDF name: only the letters that need no escape.
        psName.removeIf([](QChar c) {
            return c.unicode() <= 32 || c.unicode() > 126 ||
                   QStringView(u"()<>[]{}/%#").contains(c);
        });
        return true;
    }

    int advanceUnits(quint32 id) const
    {
        const int i = int(std::min<quint32>(id, quint32(metricCount - 1)));
        return u16(hmtx, 4 * i);
    }

    std::pair<quint32, quint32> glyphRange(quint32 id) const
    {
        if (longLoca)
            return {u32(loca, 4 * id), u32(loca, 4 * id + 4)};
        return {quint32(u16(loca, 2 * id)) * 2, quint32(u16(loca, 2 * id + 2)) * 2};
    }

    // The face with only the glyphs drawn (and those they are built of); every other glyph is
    // kept in place but empty, so glyph ids stay the face's own.
    QByteArray subset(const std::set<quint32> &drawn) const
    {
        std::set<quint32> keep{0};
        std::vector<quint32> todo(drawn.begin(), drawn.end());
        while (!todo.empty()) {
            const quint32 id = todo.back();
            todo.pop_back();
            if (id >= quint32(glyphCount) || !keep.insert(id).second)
                continue;
            const auto [from, to] = glyphRange(id);
            if (to <= from + 10 || qsizetype(to) > glyf.size() || s16(glyf, from) >= 0)
                continue;
            qsizetype at = from + 10;
            for (;;) {
                const quint16 flags = u16(glyf, at);
                todo.push_back(u16(glyf, at + 2));
                at += 4 + ((flags & 0x1) ? 4 : 2);
                if (flags & 0x8)
                    at += 2;
                else if (flags & 0x40)
                    at += 4;
                else if (flags & 0x80)
                    at += 8;
                if (!(flags & 0x20) || at >= to)
                    break;
            }
        }
        QByteArray newGlyf;
        QByteArray newLoca;
        for (int id = 0; id < glyphCount; ++id) {
            put32(newLoca, quint32(newGlyf.size()));
            if (!keep.count(quint32(id)))
                continue;
            const auto [from, to] = glyphRange(quint32(id));
            if (to > from && qsizetype(to) <= glyf.size())
                newGlyf += glyf.mid(from, to - from);
            while (newGlyf.size() % 4)
                newGlyf.append('\0');
        }
        put32(newLoca, quint32(newGlyf.size()));
        QByteArray newHead = head;
        newHead[50] = 0;
        newHead[51] = 1;
        std::fill(newHead.begin() + 8, newHead.begin() + 12, '\0');

        std::vector<std::pair<QByteArray, QByteArray>> tables{
            {"cvt ", cvt},  {"fpgm", fpgm},    {"glyf", newGlyf}, {"head", newHead}, {"hhea", hhea},
            {"hmtx", hmtx}, {"loca", newLoca}, {"maxp", maxp},    {"prep", prep}};
        tables.erase(std::remove_if(tables.begin(), tables.end(),
                                    [](const auto &t) { return t.second.isEmpty(); }),
                     tables.end());
        const int count = int(tables.size());
        int power = 1, exponent = 0;
        while (power * 2 <= count) {
            power *= 2;
            ++exponent;
        }
        QByteArray file;
        put32(file, 0x00010000);
        put16(file, quint16(count));
        put16(file, quint16(power * 16));
        put16(file, quint16(exponent));
        put16(file, quint16(count * 16 - power * 16));
        quint32 offset = quint32(12 + 16 * count);
        qsizetype headAt = -1;
        for (const auto &[tag, data] : tables) {
            file += tag;
            put32(file, checksum(data));
            put32(file, offset);
            put32(file, quint32(data.size()));
            offset += quint32((data.size() + 3) / 4 * 4);
        }
        for (const auto &[tag, data] : tables) {
            if (tag == "head")
                headAt = file.size();
            file += data;
            while (file.size() % 4)
                file.append('\0');
        }
        if (headAt >= 0) {
            const quint32 adjust = 0xB1B0AFBA - checksum(file);
            for (int k = 0; k < 4; ++k)
                file[headAt + 8 + k] = char((adjust >> (24 - 8 * k)) & 0xff);
        }
        return file;
    }
};

Face::Face(std::unique_ptr<Private> d)
    : m_d(std::move(d))
{}

Face::~Face() = default;

std::shared_ptr<Face> Face::forStyle(const TextStyle &style)
{
    // One face per family and weight for the life of the program: what it learns of Qt's
    // shaping serves every later document.
    static QMutex lock;
    static QHash<QString, std::shared_ptr<Face>> faces;
    const QString key =
        style.family + u'|' + QString::number(style.bold) + QString::number(style.italic);
    const QMutexLocker locked(&lock);
    if (auto found = faces.constFind(key); found != faces.constEnd())
        return *found;
    auto d = std::make_unique<Private>();
    d->style = style;
    d->style.letterSpacing = 0;
    d->style.underline = false;
    d->style.color = Qt::black;
    const auto probe = layoutOf(u"x"_s, d->style.font());
    std::shared_ptr<Face> face;
    if (probe->lineCount() == 1 && !probe->lineAt(0).glyphRuns().isEmpty()) {
        const QRawFont raw = probe->lineAt(0).glyphRuns().first().rawFont();
        d->family = raw.familyName();
        d->styleName = raw.styleName();
        if (d->readTables(raw)) {
            d->syntheticBold = style.bold && !(d->macStyle & 1);
            // A slanted face Qt would make up is not drawn here: the layout layer draws it.
            if (!(style.italic && !(d->macStyle & 2)))
                face = std::make_shared<Face>(std::move(d));
        }
    }
    faces.insert(key, face);
    return face;
}

bool Face::set(QStringView text, double size, SetLine &line) const
{
    line = SetLine{};
    if (text.isEmpty())
        return true;
    if (!plainScript(text))
        return false;
    const QMutexLocker locked(&m_d->lock);
    Private::AtSize &s = m_d->at(size);
    const bool edgeSpace = text.front().isSpace() || text.back().isSpace();
    if (!edgeSpace) {
        const qsizetype n = text.size();
        line.glyphs.resize(size_t(n));
        line.x.resize(size_t(n));
        line.reads.resize(size_t(n));
        qint64 x = 0;
        bool pairs = true;
        for (qsizetype i = 0; i < n; ++i) {
            const Private::Glyph g = m_d->glyph(s, text[i].unicode());
            if (!g.usable)
                return false;
            line.glyphs[size_t(i)] = g.id;
            line.x[size_t(i)] = x / 64.0;
            line.reads[size_t(i)] = text[i];
            if (i + 1 < n) {
                const int step = m_d->step(s, text[i].unicode(), text[i + 1].unicode());
                if (step == complexPair) {
                    pairs = false;
                    break;
                }
                x += step;
            } else {
                line.lastAdvance = g.advance / 64.0;
                line.advance = (x + g.advance) / 64.0;
                line.natural = (x + g.natural) / 64.0;
            }
        }
        if (pairs)
            return true;
    }
    const std::shared_ptr<const SetLine> whole = m_d->word(s, text.toString());
    if (!whole)
        return false;
    line = *whole;
    return true;
}

double Face::lineHeight(double size) const
{
    const QMutexLocker locked(&m_d->lock);
    return m_d->at(size).height;
}

double Face::ascent(double size) const
{
    const QMutexLocker locked(&m_d->lock);
    return m_d->at(size).ascent;
}

Face::Decoration Face::underline(double size) const
{
    const QMutexLocker locked(&m_d->lock);
    return m_d->at(size).underline;
}

// ---------------------------------------------------------------------------------------------

namespace {

// A number as the file writes it: at most three decimals, no trailing zeros.
void number(QByteArray &out, double value)
{
    qint64 milli = std::llround(value * 1000);
    if (milli < 0) {
        out.append('-');
        milli = -milli;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, milli / 1000);
    out.append(buffer, end - buffer);
    int fraction = int(milli % 1000);
    if (fraction) {
        out.append('.');
        char digits[3] = {char('0' + fraction / 100), char('0' + fraction / 10 % 10),
                          char('0' + fraction % 10)};
        int length = 3;
        while (digits[length - 1] == '0')
            --length;
        out.append(digits, length);
    }
}

void integer(QByteArray &out, qint64 value)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end - buffer);
}

void hex4(QByteArray &out, quint32 v)
{
    static const char digits[] = "0123456789ABCDEF";
    const char h[4] = {digits[(v >> 12) & 15], digits[(v >> 8) & 15], digits[(v >> 4) & 15],
                       digits[v & 15]};
    out.append(h, 4);
}

void colour(QByteArray &out, QColor c, const char *op)
{
    number(out, c.redF());
    out.append(' ');
    number(out, c.greenF());
    out.append(' ');
    number(out, c.blueF());
    out.append(' ');
    out.append(op);
    out.append('\n');
}

QByteArray textString(const QString &text)
{
    // UTF-16 with its byte order mark, as a hex string: any title reads back as typed.
    QByteArray out = "<FEFF";
    for (QChar c : text)
        hex4(out, c.unicode());
    out.append('>');
    return out;
}

} // namespace

struct Writer::Private
{
    QString title;
    QByteArray out;
    std::vector<qint64> offsets{0};
    std::vector<int> pages;
    // The faces drawn, in the order first drawn, with what each glyph reads as.
    struct Used
    {
        const Face *face;
        std::map<quint32, QString> glyphs;
    };
    std::vector<Used> faces;

    QSizeF pageSize;
    QByteArray content;
    bool inText = false;
    int textFace = -1;
    double textSize = -1;
    QColor fillColour;
    QColor strokeColour;
    double strokeWidth = -1;
    bool squareCaps = true;

    int reserve()
    {
        offsets.push_back(0);
        return int(offsets.size() - 1);
    }

    void begin(int object)
    {
        offsets[size_t(object)] = out.size();
        integer(out, object);
        out.append(" 0 obj\n");
    }

    void stream(int object, const QByteArray &dictionary, const QByteArray &data)
    {
        begin(object);
        out.append("<<");
        out.append(dictionary);
        out.append("/Length ");
        integer(out, data.size());
        out.append(">>\nstream\n");
        out.append(data);
        out.append("\nendstream\nendobj\n");
    }

    void endText()
    {
        if (inText) {
            content.append("ET\n");
            inText = false;
        }
    }

    void endPage()
    {
        if (pageSize.isEmpty() && content.isEmpty())
            return;
        endText();
        const int stream = reserve();
        this->stream(stream, {}, content);
        const int page = reserve();
        begin(page);
        out.append("<</Type /Page/Parent 2 0 R/Resources 4 0 R/MediaBox[0 0 ");
        number(out, pageSize.width());
        out.append(' ');
        number(out, pageSize.height());
        out.append("]/Contents ");
        integer(out, stream);
        out.append(" 0 R>>\nendobj\n");
        pages.push_back(page);
        content.clear();
        pageSize = QSizeF();
    }

    // One embedded font per face file: a bold style drawn from the regular outlines shares
    // them.
    int faceIndex(const Face &face)
    {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].face == &face || (faces[i].face->d().family == face.d().family &&
                                           faces[i].face->d().styleName == face.d().styleName))
                return int(i);
        faces.push_back({&face, {}});
        return int(faces.size() - 1);
    }

    void writeFont(const Used &used, int fontObject)
    {
        const Face::Private &f = used.face->d();
        std::set<quint32> drawn;
        for (const auto &[id, reads] : used.glyphs)
            drawn.insert(id);
        const QByteArray file = f.subset(drawn);
        // A subset is named with a tag of six capitals of its own, as readers expect.
        QByteArray tag = "ORVAAA+";
        tag[4] = char('A' + fontObject / 26 % 26);
        tag[5] = char('A' + fontObject % 26);
        const QByteArray name = tag + f.psName.toLatin1();
        const int descendant = reserve();
        const int descriptor = reserve();
        const int fontFile = reserve();
        const int toUnicode = reserve();

        begin(fontObject);
        out.append("<</Type/Font/Subtype/Type0/BaseFont/" + name +
                   "/Encoding/Identity-H/DescendantFonts[");
        integer(out, descendant);
        out.append(" 0 R]/ToUnicode ");
        integer(out, toUnicode);
        out.append(" 0 R>>\nendobj\n");

        begin(descendant);
        out.append("<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                   "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                   "/CIDToGIDMap/Identity/FontDescriptor ");
        integer(out, descriptor);
        out.append(" 0 R/W[");
        for (quint32 id : drawn) {
            integer(out, id);
            out.append('[');
            integer(out, widthOf(f, id));
            out.append(']');
        }
        out.append("]>>\nendobj\n");

        begin(descriptor);
        out.append("<</Type/FontDescriptor/FontName/" + name + "/Flags 32/FontBBox[");
        for (int i = 0; i < 4; ++i) {
            integer(out, f.bbox[i]);
            out.append(i < 3 ? " " : "]");
        }
        out.append("/ItalicAngle ");
        number(out, f.italicAngle);
        out.append("/Ascent ");
        number(out, f.ascender);
        out.append("/Descent ");
        number(out, f.descender);
        out.append("/CapHeight ");
        number(out, f.capHeight);
        out.append("/StemV 80/FontFile2 ");
        integer(out, fontFile);
        out.append(" 0 R>>\nendobj\n");

        QByteArray lengths = "/Length1 ";
        integer(lengths, file.size());
        stream(fontFile, lengths, file);

        QByteArray cmap = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                          "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
        std::vector<std::pair<quint32, QString>> mapped(used.glyphs.begin(), used.glyphs.end());
        for (size_t from = 0; from < mapped.size(); from += 100) {
            const size_t to = std::min(mapped.size(), from + 100);
            integer(cmap, qint64(to - from));
            cmap.append(" beginbfchar\n");
            for (size_t i = from; i < to; ++i) {
                cmap.append('<');
                hex4(cmap, mapped[i].first);
                cmap.append("><");
                for (QChar c : mapped[i].second)
                    hex4(cmap, c.unicode());
                cmap.append(">\n");
            }
            cmap.append("endbfchar\n");
        }
        cmap.append("endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend");
        stream(toUnicode, {}, cmap);
    }

    static int widthOf(const Face::Private &f, quint32 id)
    {
        return int(std::lround(f.advanceUnits(id) * 1000.0 / f.unitsPerEm));
    }
};

Writer::Writer(const QString &title)
    : d(std::make_unique<Private>())
{
    d->title = title;
    d->out.reserve(1 << 20);
    d->out.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // 1 the catalogue, 2 the page tree, 3 the information, 4 the resources: written last,
    // when the pages and the faces they draw are known.
    for (int i = 0; i < 4; ++i)
        d->reserve();
}

Writer::~Writer() = default;

void Writer::beginPage(QSizeF size, const QRectF &clip)
{
    d->endPage();
    d->pageSize = size;
    d->content.reserve(64 * 1024);
    d->inText = false;
    d->textFace = -1;
    d->textSize = -1;
    d->fillColour = Qt::black;
    d->strokeColour = Qt::black;
    d->strokeWidth = -1;
    d->squareCaps = true;
    d->content.append("2 J\n");
    if (!clip.isEmpty()) {
        number(d->content, clip.x());
        d->content.append(' ');
        number(d->content, size.height() - clip.bottom());
        d->content.append(' ');
        number(d->content, clip.width());
        d->content.append(' ');
        number(d->content, clip.height());
        d->content.append(" re W n\n");
    }
}

void Writer::text(const Face &face, double size, QPointF baseline, const SetLine &line,
                  QColor color)
{
    if (line.glyphs.empty())
        return;
    QByteArray &c = d->content;
    const int index = d->faceIndex(face);
    auto &used = d->faces[size_t(index)].glyphs;
    if (!d->inText) {
        c.append("BT\n");
        d->inText = true;
        d->textFace = -1;
    }
    if (color != d->fillColour) {
        colour(c, color, "rg");
        d->fillColour = color;
    }
    if (index != d->textFace || size != d->textSize) {
        c.append("/F");
        integer(c, index + 1);
        c.append(' ');
        number(c, size);
        c.append(" Tf\n");
        d->textFace = index;
        d->textSize = size;
    }
    // Qt's painter puts each glyph on the 64th of a point below where it was laid out; so do
    // we, or a centred line would sit a fraction of a point off.
    const auto grid = [](double points) { return double(qint64(points * 64)) / 64; };
    const Face::Private &f = face.d();
    const size_t n = line.glyphs.size();
    for (size_t i = 0; i < n; ++i)
        if (!line.reads.empty())
            used.try_emplace(line.glyphs[i], line.reads[i]);
    const auto show = [&](double shift) {
        c.append("1 0 0 1 ");
        number(c, grid(baseline.x() + line.x.front()) + shift);
        c.append(' ');
        number(c, d->pageSize.height() - grid(baseline.y()));
        c.append(" Tm[<");
        for (size_t i = 0; i < n; ++i) {
            const quint32 id = line.glyphs[i];
            hex4(c, id);
            if (i + 1 < n) {
                // The move the reader makes after a glyph is its width in the font; the
                // difference to where the next glyph is set goes between them.
                const double moved = Private::widthOf(f, id) * size / 1000.0;
                const double wanted =
                    grid(baseline.x() + line.x[i + 1]) - grid(baseline.x() + line.x[i]);
                const double adjust = (moved - wanted) * 1000.0 / size;
                if (std::abs(adjust) >= 0.0005) {
                    c.append('>');
                    number(c, adjust);
                    c.append('<');
                }
            }
        }
        c.append(">]TJ\n");
    };
    show(0);
    if (f.syntheticBold) {
        // The second pass reads as nothing, so the text is read once.
        c.append("/Span<</ActualText<>>>BDC\n");
        show(-0.5);
        c.append("EMC\n");
    }
}

void Writer::line(QPointF from, QPointF to, double width, QColor color, bool squareCaps)
{
    d->endText();
    QByteArray &c = d->content;
    if (squareCaps != d->squareCaps) {
        c.append(squareCaps ? "2 J\n" : "0 J\n");
        d->squareCaps = squareCaps;
    }
    if (width != d->strokeWidth) {
        number(c, width);
        c.append(" w\n");
        d->strokeWidth = width;
    }
    if (color != d->strokeColour) {
        colour(c, color, "RG");
        d->strokeColour = color;
    }
    const double h = d->pageSize.height();
    number(c, from.x());
    c.append(' ');
    number(c, h - from.y());
    c.append(" m ");
    number(c, to.x());
    c.append(' ');
    number(c, h - to.y());
    c.append(" l S\n");
}

void Writer::fill(const QRectF &rect, QColor color)
{
    d->endText();
    QByteArray &c = d->content;
    if (color != d->fillColour) {
        colour(c, color, "rg");
        d->fillColour = color;
    }
    number(c, rect.x());
    c.append(' ');
    number(c, d->pageSize.height() - rect.bottom());
    c.append(' ');
    number(c, rect.width());
    c.append(' ');
    number(c, rect.height());
    c.append(" re f\n");
}

QByteArray Writer::finish()
{
    d->endPage();
    QByteArray fonts;
    for (size_t i = 0; i < d->faces.size(); ++i) {
        const int object = d->reserve();
        d->writeFont(d->faces[i], object);
        fonts.append("/F");
        integer(fonts, qint64(i) + 1);
        fonts.append(' ');
        integer(fonts, object);
        fonts.append(" 0 R");
    }
    d->begin(4);
    d->out.append("<</ProcSet[/PDF/Text]/Font<<" + fonts + ">>>>\nendobj\n");
    d->begin(2);
    d->out.append("<</Type /Pages/Kids[");
    for (int page : d->pages) {
        integer(d->out, page);
        d->out.append(" 0 R ");
    }
    d->out.append("]/Count ");
    integer(d->out, qint64(d->pages.size()));
    d->out.append(">>\nendobj\n");
    d->begin(1);
    d->out.append("<</Type/Catalog/Pages 2 0 R>>\nendobj\n");
    d->begin(3);
    d->out.append("<</Title" + textString(d->title) + "/Creator" + textString(u"Orvane"_s) +
                  "/Producer" + textString(u"Orvane"_s) + ">>\nendobj\n");
    const qint64 xref = d->out.size();
    d->out.append("xref\n0 ");
    integer(d->out, qint64(d->offsets.size()));
    d->out.append("\n0000000000 65535 f \n");
    for (size_t i = 1; i < d->offsets.size(); ++i) {
        QByteArray entry = QByteArray::number(d->offsets[i]).rightJustified(10, '0');
        d->out.append(entry + " 00000 n \n");
    }
    d->out.append("trailer\n<</Size ");
    integer(d->out, qint64(d->offsets.size()));
    d->out.append("/Root 1 0 R/Info 3 0 R>>\nstartxref\n");
    integer(d->out, xref);
    d->out.append("\n%%EOF\n");
    return std::move(d->out);
}

} // namespace pdf::direct
