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

using namespace Qt::StringLiterals;

namespace spreadsheet {

namespace {

struct ReadError
{
    QString message;
};

[[noreturn]] void fail(const QString &message)
{
    throw ReadError{message};
}

[[noreturn]] void damaged(const QString &detail)
{
    fail(u"The workbook is damaged: %1."_s.arg(detail));
}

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
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_source;
    qint64 m_limit;
    qint64 m_consumed = 0;
    bool m_exceeded = false;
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
            fail(u"The file is not an Excel workbook (xlsx), or it is incomplete or damaged."_s);
        }
        const QStringList names = m_zip.getFileNameList();
        for (const QString &name : names) {
            m_entries.insert(normalise(name), name);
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
        if (device.exceeded()) {
            if (budget < m_limits.maxEntryBytes) {
                fail(u"The workbook is too large to read: its parts unpack to more than %1."_s.arg(
                    mebibytes(m_limits.maxTotalBytes)));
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
        fail(u"The workbook is too large to read: its part %1 unpacks to more than %2."_s.arg(
            part, mebibytes(m_limits.maxEntryBytes)));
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

class XlsxReader
{
public:
    XlsxReader(const QByteArray &bytes, const ReadLimits &limits)
        : m_package(bytes, limits)
        , m_limits(limits)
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
            m_package.read(entry.part, [&](QXmlStreamReader &xml) { readSheet(xml, sheet); });
            finishSheet(sheet);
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
            fail(u"The file is not an Excel workbook: it holds no workbook part."_s);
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
                    m_strings.append(readRichText(xml));
                }
            }
        });
    }

    [[noreturn]] void tooManyCells() const
    {
        fail(u"The workbook holds more than %1 cells, more than can be read at once."_s.arg(
            m_limits.maxCells));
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
        const QStringView style = xml.attributes().value(QLatin1StringView("s"));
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
                cell.formula = xml.readElementText(QXmlStreamReader::SkipChildElements);
                if (cell.formula.startsWith(u'=')) {
                    cell.formula.remove(0, 1);
                }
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
                cell.text = inlineText;
            }
        } else if (hasValue) {
            setValue(cell, type, style, value);
        }
        // Cells that only carry a style, such as the covered cells of a merged block, hold
        // nothing to read.
        if (cell.type == CellType::Empty && cell.formula.isEmpty()) {
            return;
        }
        if (++m_cellCount > m_limits.maxCells) {
            tooManyCells();
        }
        sheet.cells.append(std::move(cell));
    }

    void setValue(Cell &cell, const QString &type, QStringView style, const QString &value)
    {
        if (type == u"s") {
            bool ok = false;
            const qsizetype index = value.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= m_strings.size()) {
                damaged(u"the cell %1 refers to shared text %2, but the workbook has %3"_s
                            .arg(cellReference(cell.row, cell.column), value.left(20))
                            .arg(m_strings.size()));
            }
            cell.type = CellType::Text;
            cell.text = m_strings.at(index);
        } else if (type == u"b") {
            cell.type = CellType::Boolean;
            cell.number = isTrue(value.trimmed()) ? 1 : 0;
        } else if (type == u"e") {
            cell.type = CellType::Error;
            cell.text = value;
        } else if (type == u"str") {
            cell.type = CellType::Text;
            cell.text = decodeEscapes(value);
        } else if (type == u"d") {
            const QDateTime stamp = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            cell.type = CellType::Text;
            cell.text = value;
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
                damaged(u"the cell %1 holds \"%2\" where a number belongs"_s.arg(
                    cellReference(cell.row, cell.column), literal.left(40)));
            }
            cell.type = CellType::Number;
            cell.text = literal;
            const DateKind kind = dateKindOf(style);
            if (kind != DateKind::None) {
                const double serial = m_date1904 ? cell.number + 1462 : cell.number;
                if (dateTimeFromSerial(serial).isValid()) {
                    cell.type = CellType::Date;
                    cell.number = serial;
                    cell.timeOnly = kind == DateKind::TimeOnly;
                }
            }
        }
    }

    // A cell without a style has style 0, like every other cell of the sheet's default
    // format. A style index past the workbook's formats is read as no format.
    DateKind dateKindOf(QStringView style) const
    {
        bool ok = style.isEmpty();
        const int index = ok ? 0 : style.toInt(&ok);
        if (!ok || index < 0 || index >= m_dateKinds.size()) {
            return DateKind::None;
        }
        return m_dateKinds.at(index);
    }

    Package m_package;
    ReadLimits m_limits;
    QList<int> m_formats;
    QList<DateKind> m_dateKinds;
    QStringList m_strings;
    qint64 m_cellCount = 0;
    bool m_date1904 = false;
};

} // namespace

ReadResult readXlsx(const QByteArray &bytes, const ReadLimits &limits)
{
    if (bytes.size() > limits.maxFileBytes) {
        return ReadResult::failure(u"The file is larger than %1 and cannot be read."_s.arg(
            mebibytes(limits.maxFileBytes)));
    }
    try {
        XlsxReader reader(bytes, limits);
        ReadResult result;
        result.workbook = reader.read();
        return result;
    } catch (const ReadError &error) {
        return ReadResult::failure(error.message);
    } catch (const std::bad_alloc &) {
        return ReadResult::failure(u"There is not enough memory to read the workbook."_s);
    }
}

} // namespace spreadsheet
