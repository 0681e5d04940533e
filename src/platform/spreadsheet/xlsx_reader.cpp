#include "platform/spreadsheet/xlsx_reader.h"

#include "platform/spreadsheet/cell_reference.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QUrl>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

using namespace Qt::StringLiterals;

namespace spreadsheet {

namespace {

// What the user is told, and the technical detail that goes to the log only.
struct ReadError
{
    QString message;
    QString detail;
};

const QString &resaveAdvice()
{
    static const QString advice =
        u"Open it in Excel or LibreOffice Calc and save it again as .xlsx, or export it again "
        u"from the program that made it, then import the new file."_s;
    return advice;
}

[[noreturn]] void fail(const QString &message, const QString &detail = {})
{
    throw ReadError{message, detail};
}

[[noreturn]] void damaged(const QString &detail)
{
    fail(u"The workbook is damaged and cannot be read. "_s + resaveAdvice(), detail);
}

// A package no spreadsheet program writes, and that may have been made to attack the reader:
// nothing of it is read.
[[noreturn]] void refused(const QString &what, const QString &detail)
{
    fail(u"The file was not opened because %1, which no spreadsheet program writes. If you "
         u"trust the file, open it in Excel or LibreOffice Calc and save it again as .xlsx."_s.arg(
             what),
         detail);
}

// Deep enough for any part a spreadsheet program writes (they nest about ten levels), shallow
// enough that a part cannot make the parser keep an endless stack of open elements.
constexpr int kMaxNesting = 100;

// Watches a part's bytes on their way to the XML parser, for what the parser would accept but
// the reader must not: a document type declaration (entity definitions that expand without
// bound, references to outside files) and elements nested without bound. It follows only the
// markup, not the full grammar; the parser judges well-formedness. Parts are UTF-8 or UTF-16;
// in UTF-16 the markup characters are the units below 128.
class MarkupGuard
{
public:
    enum class Verdict { Fine, Doctype, TooDeep };

    Verdict verdict() const { return m_verdict; }

    void feed(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size && m_verdict == Verdict::Fine; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            if (m_start.size() < 2) {
                m_start.append(char(byte));
                if (m_start.size() < 2) {
                    continue;
                }
                const auto b0 = static_cast<unsigned char>(m_start.at(0));
                const auto b1 = static_cast<unsigned char>(m_start.at(1));
                if ((b0 == 0xFF && b1 == 0xFE) || (b0 == '<' && b1 == 0)) {
                    m_width = 2;
                    m_bigEndian = false;
                } else if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 == '<')) {
                    m_width = 2;
                    m_bigEndian = true;
                }
                if (m_width == 2) {
                    step(m_bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
                } else {
                    step(b0);
                    step(b1);
                }
                continue;
            }
            if (m_width == 1) {
                step(byte);
            } else if (m_pending < 0) {
                m_pending = byte;
            } else {
                step(m_bigEndian ? (m_pending << 8 | byte) : (byte << 8 | m_pending));
                m_pending = -1;
            }
        }
    }

private:
    enum class State { Text, Open, Bang, Tag, Quote, EndTag, Comment, CData, Instruction };

    void step(int unit)
    {
        const char c = unit < 128 ? char(unit) : 'x';
        switch (m_state) {
        case State::Text:
            if (c == '<') {
                m_state = State::Open;
            }
            break;
        case State::Open:
            if (c == '/') {
                m_state = State::EndTag;
            } else if (c == '?') {
                m_state = State::Instruction;
            } else if (c == '!') {
                m_state = State::Bang;
            } else {
                m_state = State::Tag;
                if (++m_depth > kMaxNesting) {
                    m_verdict = Verdict::TooDeep;
                }
            }
            break;
        case State::Bang:
            // Inside a document only comments and CDATA sections begin with "<!"; anything
            // else is a declaration.
            if (c == '-') {
                m_state = State::Comment;
            } else if (c == '[') {
                m_state = State::CData;
            } else {
                m_verdict = Verdict::Doctype;
            }
            break;
        case State::Tag:
            if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::Quote;
            } else if (c == '>') {
                if (m_last == '/') {
                    --m_depth;
                }
                m_state = State::Text;
            }
            break;
        case State::Quote:
            if (c == m_quote) {
                m_state = State::Tag;
            }
            break;
        case State::EndTag:
            if (c == '>') {
                --m_depth;
                m_state = State::Text;
            }
            break;
        case State::Comment:
            if (c == '>' && m_last == '-' && m_beforeLast == '-') {
                m_state = State::Text;
            }
            break;
        case State::CData:
            if (c == '>' && m_last == ']' && m_beforeLast == ']') {
                m_state = State::Text;
            }
            break;
        case State::Instruction:
            if (c == '>' && m_last == '?') {
                m_state = State::Text;
            }
            break;
        }
        m_beforeLast = m_last;
        m_last = c;
    }

    Verdict m_verdict = Verdict::Fine;
    State m_state = State::Text;
    QByteArray m_start;
    int m_width = 1;
    bool m_bigEndian = false;
    int m_pending = -1;
    int m_depth = 0;
    char m_quote = 0;
    char m_last = 0;
    char m_beforeLast = 0;
};

// Hands the XML reader an entry's inflated bytes and stops at the byte budget. The archive's
// own size fields are checked before an entry is opened, but they are only claims: the count
// kept here is what bounds memory and time, whatever the archive says.
class BoundedDevice : public QIODevice
{
public:
    BoundedDevice(QIODevice *source, qint64 limit)
        : m_source(source)
        , m_limit(limit)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool exceeded() const { return m_exceeded; }
    MarkupGuard::Verdict verdict() const { return m_guard.verdict(); }
    qint64 consumed() const { return m_consumed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_exceeded) {
            return -1;
        }
        const qint64 n = m_source->read(data, std::min(maxSize, m_limit - m_consumed + 1));
        if (n <= 0) {
            return n;
        }
        m_consumed += n;
        if (m_consumed > m_limit) {
            m_exceeded = true;
            return -1;
        }
        m_guard.feed(data, n);
        if (m_guard.verdict() != MarkupGuard::Verdict::Fine) {
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_source;
    qint64 m_limit;
    qint64 m_consumed = 0;
    bool m_exceeded = false;
    MarkupGuard m_guard;
};

QString mebibytes(qint64 bytes)
{
    return u"%1 MiB"_s.arg(bytes >> 20);
}

// The archive, with its entries found by part name. Part names are case-insensitive and some
// writers store them with a leading slash or backslashes, so entries are looked up by a
// normalised name.
class Package
{
public:
    Package(const QByteArray &bytes, const ReadLimits &limits)
        : m_bytes(bytes)
        , m_limits(limits)
        , m_zip(&m_buffer)
    {
        m_buffer.setData(m_bytes);
        if (!m_zip.open(QuaZip::mdUnzip)) {
            fail(u"The file is not an Excel workbook (.xlsx), or it is incomplete or damaged. If "
                 u"it opens in Excel or LibreOffice Calc, save it from there as .xlsx and import "
                 u"the new file."_s,
                 u"not a ZIP archive (QuaZip error %1)"_s.arg(m_zip.getZipError()));
        }
        const QStringList names = m_zip.getFileNameList();
        for (const QString &name : names) {
            QString path = name;
            path.replace(u'\\', u'/');
            // An archive is unpacked by name elsewhere too (by the user, by a backup); a name
            // that climbs out of the folder or starts at the root is an attack on whoever
            // unpacks it.
            if (path.startsWith(u'/') || path.split(u'/').contains(u".."_s)) {
                refused(u"it names files outside itself"_s,
                        u"entry name \"%1\""_s.arg(name.left(200)));
            }
            m_entries.insert(normalise(name), name);
        }
        if (!has(u"[Content_Types].xml"_s)) {
            refused(u"it lacks the list of its contents every workbook has"_s,
                    u"no [Content_Types].xml among %1 entries"_s.arg(names.size()));
        }
    }

    static QString normalise(QString name)
    {
        name.replace(u'\\', u'/');
        while (name.startsWith(u'/')) {
            name.remove(0, 1);
        }
        return name.toLower();
    }

    bool has(const QString &part) const { return m_entries.contains(normalise(part)); }

    // Runs parse over the part's XML; a part that is not well-formed, or that inflates past
    // the budget, fails the whole read.
    template<typename Parse>
    void read(const QString &part, Parse parse)
    {
        const auto entry = m_entries.constFind(normalise(part));
        if (entry == m_entries.cend()) {
            damaged(u"the part %1 is missing"_s.arg(part));
        }
        if (!m_zip.setCurrentFile(*entry, QuaZip::csSensitive)) {
            damaged(u"the part %1 cannot be opened"_s.arg(part));
        }
        QuaZipFileInfo64 info;
        const qint64 budget = std::min(m_limits.maxEntryBytes, m_limits.maxTotalBytes - m_inflated);
        if (!m_zip.getCurrentFileInfo(&info)) {
            damaged(u"the part %1 cannot be opened"_s.arg(part));
        }
        if (info.uncompressedSize > quint64(m_limits.maxEntryBytes)) {
            tooLarge(part);
        }
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly)) {
            damaged(u"the part %1 cannot be unpacked"_s.arg(part));
        }
        BoundedDevice device(&file, budget);
        QXmlStreamReader xml(&device);
        parse(xml);
        if (!xml.hasError()) {
            // Drain what the parser did not need, so that the checksum is checked as well.
            while (!xml.atEnd()) {
                xml.readNext();
            }
        }
        m_inflated += device.consumed();
        switch (device.verdict()) {
        case MarkupGuard::Verdict::Fine: break;
        case MarkupGuard::Verdict::Doctype:
            refused(u"it carries a document type declaration"_s, u"%1 has a DOCTYPE"_s.arg(part));
        case MarkupGuard::Verdict::TooDeep:
            refused(u"its contents are nested more deeply than any workbook's"_s,
                    u"%1 nests elements past %2 levels"_s.arg(part).arg(kMaxNesting));
        }
        if (device.exceeded()) {
            if (budget < m_limits.maxEntryBytes) {
                fail(u"The workbook is too large to read: its contents unpack to more than %1. "
                     u"Split it into smaller workbooks and import each of them."_s.arg(
                         mebibytes(m_limits.maxTotalBytes)),
                     u"parts unpack past %1 bytes"_s.arg(m_limits.maxTotalBytes));
            }
            tooLarge(part);
        }
        if (xml.hasError()) {
            damaged(u"%1, line %2: %3"_s.arg(part).arg(xml.lineNumber()).arg(xml.errorString()));
        }
        file.close();
        if (file.getZipError() != UNZ_OK) {
            damaged(u"the part %1 fails its checksum"_s.arg(part));
        }
    }

private:
    [[noreturn]] void tooLarge(const QString &part) const
    {
        fail(u"The workbook is too large to read: one of its parts unpacks to more than %1. "
             u"Split it into smaller workbooks and import each of them."_s.arg(
                 mebibytes(m_limits.maxEntryBytes)),
             u"%1 unpacks past %2 bytes"_s.arg(part).arg(m_limits.maxEntryBytes));
    }

    QByteArray m_bytes;
    ReadLimits m_limits;
    QBuffer m_buffer;
    QuaZip m_zip;
    QHash<QString, QString> m_entries;
    qint64 m_inflated = 0;
};

// ECMA-376 lets a text carry any UTF-16 unit as _xHHHH_ (XML cannot hold most control
// characters); _x005F_ escapes the underscore itself.
QString decodeEscapes(QString text)
{
    qsizetype from = 0;
    while ((from = text.indexOf(u"_x"_s, from)) >= 0) {
        if (from + 7 <= text.size() && text.at(from + 6) == u'_') {
            bool ok = false;
            const ushort unit = QStringView(text).mid(from + 2, 4).toUShort(&ok, 16);
            if (ok) {
                text.replace(from, 7, QChar(unit));
                ++from;
                continue;
            }
        }
        from += 2;
    }
    return text;
}

// The text of the t elements inside the current element (a shared-string item or an inline
// string): the plain text or every formatted run, joined. Phonetic guides (rPh) are reading
// aids shown above the text, not part of it.
QString readRichText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    int phoneticDepth = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"rPh") {
                ++phoneticDepth;
            } else if (xml.name() == u"t" && phoneticDepth == 0) {
                text += xml.readElementText(QXmlStreamReader::SkipChildElements);
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"rPh") {
                --phoneticDepth;
            }
        }
    }
    return decodeEscapes(text);
}

QString attribute(const QXmlStreamReader &xml, const char *name)
{
    return xml.attributes().value(QLatin1StringView(name)).toString();
}

// The r:id of a sheet element, whatever prefix the writer bound to the relationships
// namespace (transitional and strict documents use different ones).
QString relationshipId(const QXmlStreamReader &xml)
{
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == u"id" && a.namespaceUri().endsWith(u"relationships")) {
            return a.value().toString();
        }
    }
    return {};
}

bool isTrue(QStringView value)
{
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

enum class DateKind { None, Date, TimeOnly };

// Built-in number formats that show dates and times; the ids between them are numbers.
DateKind builtInDateKind(int id)
{
    if ((id >= 14 && id <= 17) || id == 22) {
        return DateKind::Date;
    }
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) {
        return DateKind::TimeOnly;
    }
    return DateKind::None;
}

// Whether a format code shows a date or a time. Quoted text, escaped characters, padding and
// fill characters and bracketed colours, conditions and currencies are skipped; [h], [mm] and
// [ss] are elapsed-time tokens. An m next to h or s is minutes, otherwise a month.
DateKind formatCodeDateKind(QStringView code)
{
    bool day = false, month = false, year = false, hour = false, second = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char16_t c = code[i].toLower().unicode();
        switch (c) {
        case u'"': {
            const qsizetype close = code.indexOf(u'"', i + 1);
            i = close < 0 ? code.size() : close;
            break;
        }
        case u'\\':
        case u'_':
        case u'*': ++i; break;
        case u'[': {
            const qsizetype close = code.indexOf(u']', i + 1);
            const QStringView inside = code.mid(i + 1, close < 0 ? 0 : close - i - 1);
            const QString lower = inside.toString().toLower();
            if (!lower.isEmpty() && std::all_of(lower.cbegin(), lower.cend(), [&](QChar ch) {
                    return ch == lower.front() && (ch == u'h' || ch == u'm' || ch == u's');
                })) {
                hour = true;
            }
            i = close < 0 ? code.size() : close;
            break;
        }
        case u'd': day = true; break;
        case u'y': year = true; break;
        case u'm': month = true; break;
        case u'h': hour = true; break;
        case u's': second = true; break;
        default: break;
        }
    }
    if (day || year || (month && !hour && !second)) {
        return DateKind::Date;
    }
    return hour || second ? DateKind::TimeOnly : DateKind::None;
}

struct Relationship
{
    QString type;
    QString target;
};

// The folder of a part name, with its trailing slash ("xl/" for "xl/workbook.xml").
QString folderOf(const QString &part)
{
    return part.left(part.lastIndexOf(u'/') + 1);
}

// A relationship target is a URI relative to the source part's folder, or, when it begins
// with "/", a part name from the package root.
QString resolveTarget(const QString &sourceFolder, const QString &target)
{
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    QStringList segments;
    const QString path = decoded.startsWith(u'/') ? decoded : sourceFolder + decoded;
    for (const QString &segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u"..") {
            if (!segments.isEmpty()) {
                segments.removeLast();
            }
        } else if (segment != u".") {
            segments.append(segment);
        }
    }
    return segments.join(u'/');
}

QString relsPartOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + u"_rels/"_s + part.mid(slash + 1) + u".rels"_s;
}

// The parser hands out texts with room to grow; a sheet keeps a million of them, so each is
// kept in a block of its own size.
QString compactCopy(const QString &text)
{
    return QString(text.constData(), text.size());
}

bool isNameUnit(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u'\\';
}

// One reference part of a formula token moved by rows and columns: a cell ("B2", "$B$2"), or,
// next to a colon, a whole column ("B") or row ("2"). Anchored parts stay. Nothing when the
// token is not a reference; "#REF!" when it moves off the sheet.
std::optional<QString> movedReference(QStringView token, int rows, int columns, bool inRange)
{
    auto isAsciiLetter = [](QChar c) { return c.unicode() < 128 && c.isLetter(); };
    auto isAsciiDigit = [](QChar c) { return c.unicode() < 128 && c.isDigit(); };
    qsizetype i = 0;
    const bool firstAnchor = i < token.size() && token[i] == u'$';
    i += firstAnchor ? 1 : 0;
    const qsizetype lettersFrom = i;
    while (i < token.size() && isAsciiLetter(token[i])) {
        ++i;
    }
    const QStringView letters = token.mid(lettersFrom, i - lettersFrom);
    const bool secondAnchor = i < token.size() && token[i] == u'$';
    i += secondAnchor ? 1 : 0;
    const QStringView digits = token.mid(i);
    if (!std::all_of(digits.begin(), digits.end(), isAsciiDigit) ||
        (letters.isEmpty() && (digits.isEmpty() || secondAnchor)) ||
        (digits.isEmpty() && secondAnchor) ||
        ((letters.isEmpty() || digits.isEmpty()) && !inRange)) {
        return std::nullopt;
    }
    QString moved;
    if (!letters.isEmpty()) {
        const auto column = columnFromLetters(letters);
        if (!column) {
            return std::nullopt;
        }
        const int to = firstAnchor ? *column : *column + columns;
        if (to < 0 || to >= kMaxColumns) {
            return u"#REF!"_s;
        }
        moved += (firstAnchor ? u"$"_s : QString()) + columnLetters(to);
    }
    if (!digits.isEmpty()) {
        bool ok = false;
        const int row = digits.toInt(&ok) - 1;
        if (!ok || row < 0 || row >= kMaxRows) {
            return std::nullopt;
        }
        const bool anchored = letters.isEmpty() ? firstAnchor : secondAnchor;
        const int to = anchored ? row : row + rows;
        if (to < 0 || to >= kMaxRows) {
            return u"#REF!"_s;
        }
        moved += (anchored ? u"$"_s : QString()) + QString::number(to + 1);
    }
    return moved;
}

// A formula as it reads rows and columns further on: its relative references move, texts,
// quoted sheet names, function names and bracketed parts stay as written.
QString translateFormula(const QString &formula, int rows, int columns)
{
    QString out;
    out.reserve(formula.size() + 8);
    const qsizetype size = formula.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = formula.at(i);
        if (c == u'"' || c == u'\'') {
            qsizetype end = i + 1;
            while (end < size) {
                if (formula.at(end) == c) {
                    if (end + 1 < size && formula.at(end + 1) == c) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            end = std::min(end + 1, size);
            out += QStringView(formula).mid(i, end - i);
            i = end;
        } else if (c == u'[') {
            qsizetype end = i;
            int depth = 0;
            while (end < size) {
                depth += formula.at(end) == u'[' ? 1 : formula.at(end) == u']' ? -1 : 0;
                ++end;
                if (depth == 0) {
                    break;
                }
            }
            out += QStringView(formula).mid(i, end - i);
            i = end;
        } else if (isNameUnit(c)) {
            qsizetype end = i;
            while (end < size && isNameUnit(formula.at(end))) {
                ++end;
            }
            const QStringView token = QStringView(formula).mid(i, end - i);
            const bool call = end < size && formula.at(end) == u'(';
            const bool sheetName = end < size && formula.at(end) == u'!';
            const bool inRange =
                (end < size && formula.at(end) == u':') || (i > 0 && formula.at(i - 1) == u':');
            std::optional<QString> moved;
            if (!call && !sheetName) {
                moved = movedReference(token, rows, columns, inRange);
            }
            out += moved ? QStringView(*moved) : token;
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

class XlsxReader
{
public:
    XlsxReader(const QByteArray &bytes, const ReadLimits &limits, const RowHandler *onRow)
        : m_package(bytes, limits)
        , m_limits(limits)
        , m_onRow(onRow)
    {}

    Workbook read()
    {
        const QString workbookPart = findWorkbookPart();
        const QHash<QString, Relationship> relations = readRelationships(workbookPart);
        QString stylesPart, stringsPart;
        for (const Relationship &r : relations) {
            if (r.type.endsWith(u"/styles")) {
                stylesPart = r.target;
            } else if (r.type.endsWith(u"/sharedStrings")) {
                stringsPart = r.target;
            }
        }
        struct SheetEntry
        {
            QString name;
            QString part;
        };
        QList<SheetEntry> entries;
        m_package.read(workbookPart, [&](QXmlStreamReader &xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) {
                    continue;
                }
                if (xml.name() == u"workbookPr") {
                    m_date1904 = isTrue(xml.attributes().value(QLatin1StringView("date1904")));
                } else if (xml.name() == u"sheet") {
                    const auto relation = relations.constFind(relationshipId(xml));
                    entries.append({attribute(xml, "name"),
                                    relation == relations.cend() ? QString() : relation->target});
                }
            }
        });
        // Styles and shared strings are optional: a workbook without them simply has no
        // number formats or no shared texts.
        if (!stylesPart.isEmpty() && m_package.has(stylesPart)) {
            readStyles(stylesPart);
        }
        if (!stringsPart.isEmpty() && m_package.has(stringsPart)) {
            readSharedStrings(stringsPart);
        }
        Workbook workbook;
        for (const SheetEntry &entry : entries) {
            if (entry.part.isEmpty()) {
                damaged(u"the sheet \"%1\" has no part"_s.arg(entry.name));
            }
            Sheet sheet;
            sheet.name = entry.name;
            m_sheetName = entry.name;
            m_rowCount = 0;
            m_columnCount = 0;
            m_sharedFormulas.clear();
            m_package.read(entry.part, [&](QXmlStreamReader &xml) { readSheet(xml, sheet); });
            if (m_onRow) {
                handOver(sheet);
                sheet.rowCount = m_rowCount;
                sheet.columnCount = m_columnCount;
            } else {
                finishSheet(sheet);
            }
            workbook.sheets.append(std::move(sheet));
        }
        return workbook;
    }

private:
    QString findWorkbookPart()
    {
        QString part;
        if (m_package.has(u"_rels/.rels"_s)) {
            const auto relations = readRelationships(QString());
            for (const Relationship &r : relations) {
                if (r.type.endsWith(u"/officeDocument")) {
                    part = r.target;
                }
            }
        }
        if (part.isEmpty()) {
            part = u"xl/workbook.xml"_s;
        }
        if (!m_package.has(part)) {
            fail(u"The file is not an Excel workbook (.xlsx): it holds no workbook. If it opens in "
                 u"Excel or LibreOffice Calc, save it from there as .xlsx and import the new "
                 u"file."_s,
                 u"no workbook part (looked for %1)"_s.arg(part));
        }
        return part;
    }

    // The relationships of a part (of the package itself for an empty name), by id, with
    // their targets resolved to part names.
    QHash<QString, Relationship> readRelationships(const QString &sourcePart)
    {
        QHash<QString, Relationship> relations;
        const QString relsPart = sourcePart.isEmpty() ? u"_rels/.rels"_s : relsPartOf(sourcePart);
        if (!m_package.has(relsPart)) {
            return relations;
        }
        const QString folder = folderOf(sourcePart);
        m_package.read(relsPart, [&](QXmlStreamReader &xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement() || xml.name() != u"Relationship" ||
                    xml.attributes().value(QLatin1StringView("TargetMode")) == u"External") {
                    continue;
                }
                relations.insert(
                    attribute(xml, "Id"),
                    {attribute(xml, "Type"), resolveTarget(folder, attribute(xml, "Target"))});
            }
        });
        return relations;
    }

    void readStyles(const QString &part)
    {
        QHash<int, QString> codes;
        m_package.read(part, [&](QXmlStreamReader &xml) {
            bool inCellXfs = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == u"cellXfs") {
                    inCellXfs = false;
                }
                if (!xml.isStartElement()) {
                    continue;
                }
                if (xml.name() == u"numFmt") {
                    codes.insert(xml.attributes().value(QLatin1StringView("numFmtId")).toInt(),
                                 attribute(xml, "formatCode"));
                } else if (xml.name() == u"cellXfs") {
                    inCellXfs = true;
                } else if (inCellXfs && xml.name() == u"xf") {
                    if (m_formats.size() >= m_limits.maxCells) {
                        damaged(u"it defines too many cell formats"_s);
                    }
                    m_formats.append(xml.attributes().value(QLatin1StringView("numFmtId")).toInt());
                }
            }
        });
        // A format may redefine a built-in id, so the code, when there is one, decides.
        m_dateKinds.reserve(m_formats.size());
        for (int id : std::as_const(m_formats)) {
            const auto code = codes.constFind(id);
            m_dateKinds.append(code == codes.cend() ? builtInDateKind(id)
                                                    : formatCodeDateKind(*code));
        }
    }

    void readSharedStrings(const QString &part)
    {
        m_package.read(part, [&](QXmlStreamReader &xml) {
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"si") {
                    if (m_strings.size() >= m_limits.maxCells) {
                        tooManyCells();
                    }
                    m_strings.append(compactCopy(readRichText(xml)));
                }
            }
        });
    }

    // Damage at one cell: the user is told where, so that they can look at it.
    [[noreturn]] void damagedAt(const Cell &cell, const QString &detail) const
    {
        const QString where = cellReference(cell.row, cell.column);
        fail(u"The workbook is damaged at cell %1 of the sheet \"%2\" and cannot be read. "_s.arg(
                 where, m_sheetName) +
                 resaveAdvice(),
             u"sheet \"%1\", cell %2: %3"_s.arg(m_sheetName, where, detail));
    }

    [[noreturn]] void tooManyCells() const
    {
        fail(u"The workbook holds more than %1 cells, more than can be read at once. Split it "
             u"into smaller workbooks and import each of them."_s.arg(m_limits.maxCells),
             u"cell limit %1 reached"_s.arg(m_limits.maxCells));
    }

    void readSheet(QXmlStreamReader &xml, Sheet &sheet)
    {
        int sheetDataDepth = 0;
        int depth = 0;
        int row = -1;
        int column = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                if (xml.name() == u"sheetData" && depth == sheetDataDepth) {
                    sheetDataDepth = 0;
                } else if (m_onRow && sheetDataDepth > 0 && xml.name() == u"row") {
                    handOver(sheet);
                }
                --depth;
                continue;
            }
            if (!xml.isStartElement()) {
                continue;
            }
            ++depth;
            const QStringView name = xml.name();
            if (name == u"sheetData") {
                sheetDataDepth = depth;
            } else if (sheetDataDepth > 0 && name == u"row") {
                const QStringView r = xml.attributes().value(QLatin1StringView("r"));
                if (r.isEmpty()) {
                    ++row;
                } else {
                    bool ok = false;
                    row = r.toInt(&ok) - 1;
                    if (!ok || row < 0) {
                        damaged(u"a row is numbered \"%1\""_s.arg(r));
                    }
                }
                if (row >= kMaxRows) {
                    damaged(u"a row lies past row %1"_s.arg(kMaxRows));
                }
                column = -1;
            } else if (sheetDataDepth > 0 && name == u"c") {
                readCell(xml, sheet, std::max(row, 0), column);
                --depth;
            } else if (name == u"mergeCell") {
                readMerge(xml, sheet);
            }
        }
    }

    // Streaming: gives the cells read since the last hand-over to the caller, row by row.
    void handOver(Sheet &sheet)
    {
        if (sheet.cells.isEmpty()) {
            return;
        }
        sortCells(sheet.cells);
        for (const Cell &c : std::as_const(sheet.cells)) {
            m_rowCount = std::max(m_rowCount, c.row + 1);
            m_columnCount = std::max(m_columnCount, c.column + 1);
        }
        // One row at a time, as the file holds them; a hand-made file may put cells of other
        // rows inside a row element.
        bool go = true;
        if (sheet.cells.constFirst().row == sheet.cells.constLast().row) {
            go = (*m_onRow)(sheet.name, sheet.cells);
        } else {
            qsizetype from = 0;
            while (go && from < sheet.cells.size()) {
                qsizetype to = from + 1;
                while (to < sheet.cells.size() &&
                       sheet.cells.at(to).row == sheet.cells.at(from).row) {
                    ++to;
                }
                go = (*m_onRow)(sheet.name, sheet.cells.mid(from, to - from));
                from = to;
            }
        }
        sheet.cells.clear();
        if (!go) {
            fail(u"Reading was stopped before the end of the workbook."_s);
        }
    }

    void readMerge(const QXmlStreamReader &xml, Sheet &sheet)
    {
        const QStringList ends = attribute(xml, "ref").split(u':');
        if (ends.size() != 2) {
            return;
        }
        const auto first = parseCellReference(ends.at(0));
        const auto last = parseCellReference(ends.at(1));
        if (!first || !last) {
            damaged(u"the merged range \"%1\" lies outside the sheet"_s.arg(ends.join(u':')));
        }
        if (sheet.merged.size() >= m_limits.maxCells) {
            tooManyCells();
        }
        sheet.merged.append({std::min(first->row, last->row), std::min(first->column, last->column),
                             std::max(first->row, last->row),
                             std::max(first->column, last->column)});
    }

    // Reads one c element; row and column are the position it takes when it names none.
    void readCell(QXmlStreamReader &xml, Sheet &sheet, int row, int &column)
    {
        const QString reference = attribute(xml, "r");
        if (reference.isEmpty()) {
            ++column;
            if (column >= kMaxColumns) {
                damaged(u"a row holds cells past column XFD"_s);
            }
        } else {
            const auto position = parseCellReference(reference);
            if (!position) {
                damaged(u"the cell reference \"%1\" lies outside the sheet"_s.arg(reference));
            }
            row = position->row;
            column = position->column;
        }
        const QString type = attribute(xml, "t");
        // Parsed now: the attribute's text lives in the parser's buffer, which the elements
        // read below overwrite.
        const int style = styleIndex(xml.attributes().value(QLatin1StringView("s")));
        QString value;
        QString inlineText;
        bool hasValue = false;
        bool hasInline = false;
        Cell cell;
        cell.row = row;
        cell.column = column;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == u"c") {
                break;
            }
            if (!xml.isStartElement()) {
                continue;
            }
            if (xml.name() == u"v") {
                value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                hasValue = true;
            } else if (xml.name() == u"f") {
                readFormula(xml, cell);
            } else if (xml.name() == u"is") {
                inlineText = readRichText(xml);
                hasInline = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError()) {
            return;
        }
        if (type == u"inlineStr") {
            if (hasInline) {
                cell.type = CellType::Text;
                cell.setText(compactCopy(inlineText));
            }
        } else if (hasValue) {
            setValue(cell, type, style, value);
        }
        // Cells that only carry a style, such as the covered cells of a merged block, hold
        // nothing to read.
        if (cell.type == CellType::Empty && !cell.hasFormula()) {
            return;
        }
        if (++m_cellCount > m_limits.maxCells) {
            tooManyCells();
        }
        sheet.cells.append(std::move(cell));
    }

    // A shared formula is written out once, in the top-left cell of the block using it; the
    // other cells name only its index and get it moved to their own position, as Excel does.
    void readFormula(QXmlStreamReader &xml, Cell &cell)
    {
        const bool shared = xml.attributes().value(QLatin1StringView("t")) == u"shared";
        const QString index = attribute(xml, "si");
        QString formula = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (formula.startsWith(u'=')) {
            formula.remove(0, 1);
        }
        cell.setFormula(formula);
        if (!shared || xml.hasError()) {
            return;
        }
        if (!formula.isEmpty()) {
            if (m_sharedFormulas.size() >= m_limits.maxCells) {
                tooManyCells();
            }
            m_sharedFormulas.insert(index, {formula, cell.row, cell.column});
            return;
        }
        const auto master = m_sharedFormulas.constFind(index);
        if (master == m_sharedFormulas.cend()) {
            damagedAt(cell, u"shared formula %1 used before it is defined"_s.arg(index.left(20)));
        }
        cell.setFormula(translateFormula(master->formula, cell.row - master->row,
                                         cell.column - master->column));
    }

    void setValue(Cell &cell, const QString &type, int style, const QString &value)
    {
        if (type == u"s") {
            bool ok = false;
            const qsizetype index = value.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= m_strings.size()) {
                damagedAt(cell, u"shared-string index \"%1\" (0-based) outside the table of %2"_s
                                    .arg(value.left(20))
                                    .arg(m_strings.size()));
            }
            cell.type = CellType::Text;
            cell.setText(m_strings.at(index));
        } else if (type == u"b") {
            cell.type = CellType::Boolean;
            cell.number = isTrue(value.trimmed()) ? 1 : 0;
        } else if (type == u"e") {
            cell.type = CellType::Error;
            cell.setText(compactCopy(value));
        } else if (type == u"str") {
            cell.type = CellType::Text;
            cell.setText(decodeEscapes(value));
        } else if (type == u"d") {
            const QDateTime stamp = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            cell.type = CellType::Text;
            cell.setText(compactCopy(value));
            if (stamp.isValid() && dateTimeFromSerial(serialFromDateTime(stamp)).isValid()) {
                cell.type = CellType::Date;
                cell.number = serialFromDateTime(stamp);
            }
        } else {
            const QString literal = value.trimmed();
            if (literal.isEmpty()) {
                return;
            }
            bool ok = false;
            cell.number = literal.toDouble(&ok);
            if (!ok) {
                damagedAt(cell, u"number cell holds \"%1\""_s.arg(literal.left(40)));
            }
            cell.type = CellType::Number;
            const DateKind kind = dateKindOf(style);
            if (kind != DateKind::None) {
                const double serial = m_date1904 ? cell.number + 1462 : cell.number;
                if (dateTimeFromSerial(serial).isValid()) {
                    cell.type = CellType::Date;
                    cell.number = serial;
                    cell.timeOnly = kind == DateKind::TimeOnly;
                }
            }
            cell.setNumberText(literal);
        }
    }

    // A cell without a style has style 0, like every other cell of the sheet's default
    // format. A style index that is not a number gives -1, read as no format.
    static int styleIndex(QStringView style)
    {
        bool ok = style.isEmpty();
        const int index = ok ? 0 : style.toInt(&ok);
        return ok ? index : -1;
    }

    // A style index past the workbook's formats is read as no format.
    DateKind dateKindOf(int style) const
    {
        if (style < 0 || style >= m_dateKinds.size()) {
            return DateKind::None;
        }
        return m_dateKinds.at(style);
    }

    Package m_package;
    ReadLimits m_limits;
    const RowHandler *m_onRow = nullptr;
    int m_rowCount = 0;
    int m_columnCount = 0;
    QList<int> m_formats;
    QList<DateKind> m_dateKinds;
    QStringList m_strings;
    struct SharedFormula
    {
        QString formula;
        int row = 0;
        int column = 0;
    };
    // The current sheet's shared formulas by index (si); the index is the sheet's own.
    QHash<QString, SharedFormula> m_sharedFormulas;
    QString m_sheetName;
    qint64 m_cellCount = 0;
    bool m_date1904 = false;
};

} // namespace

namespace {

ReadResult readPackage(const QByteArray &bytes, const ReadLimits &limits, const RowHandler *onRow)
{
    if (bytes.size() > limits.maxFileBytes) {
        return ReadResult::failure(
            u"The file is larger than %1 and cannot be read. Split it into smaller workbooks and "
            u"import each of them."_s.arg(mebibytes(limits.maxFileBytes)));
    }
    try {
        XlsxReader reader(bytes, limits, onRow);
        ReadResult result;
        result.workbook = reader.read();
        return result;
    } catch (const ReadError &error) {
        qCWarning(spreadsheetLog).noquote()
            << u"xlsx refused: %1"_s.arg(error.detail.isEmpty() ? error.message : error.detail);
        return ReadResult::failure(error.message);
    } catch (const std::bad_alloc &) {
        qCWarning(spreadsheetLog) << "xlsx refused: out of memory";
        return ReadResult::failure(u"There is not enough memory to read the workbook. Close other "
                                   u"programs and try again, or split the workbook into smaller "
                                   u"ones."_s);
    }
}

} // namespace

ReadResult readXlsx(const QByteArray &bytes, const ReadLimits &limits)
{
    return readPackage(bytes, limits, nullptr);
}

ReadResult readXlsxRows(const QByteArray &bytes, const RowHandler &onRow, const ReadLimits &limits)
{
    return readPackage(bytes, limits, &onRow);
}

} // namespace spreadsheet
