#include "platform/spreadsheet/compound_file.h"

#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace spreadsheet::compoundfile {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr qsizetype kHeaderSize = 512;

quint16 u16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

quint32 u32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

class Container
{
public:
    explicit Container(const QByteArray &file)
        : m_file(file)
    {}

    std::optional<QByteArray> workbook()
    {
        if (m_file.size() < kHeaderSize || !m_file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
            return std::nullopt;
        }
        const int shift = u16(m_file, 0x1E);
        const int miniShift = u16(m_file, 0x20);
        if ((shift != 9 && shift != 12) || miniShift != 6) {
            return std::nullopt;
        }
        m_sectorSize = qsizetype(1) << shift;
        m_sectorCount = (m_file.size() - kHeaderSize + m_sectorSize - 1) / m_sectorSize;
        if (!readFat()) {
            return std::nullopt;
        }
        const auto directory = chain(u32(m_file, 0x30), -1);
        if (!directory || directory->size() < 128) {
            return std::nullopt;
        }
        const quint32 cutoff = u32(m_file, 0x38);
        // The root entry's stream holds the mini sectors.
        const quint32 rootStart = u32(*directory, 0x74);
        const qint64 rootSize = u32(*directory, 0x78);
        for (qsizetype at = 128; at + 128 <= directory->size(); at += 128) {
            const int nameBytes = u16(*directory, at + 0x40);
            if ((*directory)[at + 0x42] != 2 || nameBytes < 2 || nameBytes > 64) {
                continue;
            }
            const QString name = QString::fromUtf16(
                reinterpret_cast<const char16_t *>(directory->constData() + at), nameBytes / 2 - 1);
            if (name.compare(u"Workbook", Qt::CaseInsensitive) != 0 &&
                name.compare(u"Book", Qt::CaseInsensitive) != 0) {
                continue;
            }
            const quint32 start = u32(*directory, at + 0x74);
            const qint64 size = u32(*directory, at + 0x78);
            if (size >= cutoff) {
                return chain(start, size);
            }
            const auto mini = chain(rootStart, rootSize);
            const auto miniFat = chain(u32(m_file, 0x3C), -1);
            if (!mini || !miniFat) {
                return std::nullopt;
            }
            return miniChain(*mini, *miniFat, start, size);
        }
        return std::nullopt;
    }

private:
    bool readFat()
    {
        QList<quint32> fatSectors;
        for (int i = 0; i < 109; ++i) {
            fatSectors.append(u32(m_file, 0x4C + 4 * i));
        }
        quint32 difat = u32(m_file, 0x44);
        for (qsizetype steps = 0; difat < m_sectorCount; ++steps) {
            if (steps > m_sectorCount) {
                return false;
            }
            const qsizetype at = kHeaderSize + difat * m_sectorSize;
            if (at + m_sectorSize > m_file.size()) {
                return false;
            }
            for (qsizetype i = 0; i + 4 < m_sectorSize; i += 4) {
                fatSectors.append(u32(m_file, at + i));
            }
            difat = u32(m_file, at + m_sectorSize - 4);
        }
        const quint32 declared = u32(m_file, 0x2C);
        for (quint32 sector : std::as_const(fatSectors)) {
            if (quint32(m_fat.size() / (m_sectorSize / 4)) >= declared) {
                break;
            }
            if (sector >= m_sectorCount) {
                if (sector == kFree || sector == kEndOfChain) {
                    continue;
                }
                return false;
            }
            const qsizetype at = kHeaderSize + sector * m_sectorSize;
            for (qsizetype i = 0; i < m_sectorSize && at + i + 4 <= m_file.size(); i += 4) {
                m_fat.append(u32(m_file, at + i));
            }
        }
        return !m_fat.isEmpty();
    }

    // The bytes of the sector chain from start; size < 0 reads the whole chain. A chain that
    // leaves the file, loops or is shorter than size gives nothing.
    std::optional<QByteArray> chain(quint32 start, qint64 size) const
    {
        QByteArray out;
        if (size > m_file.size()) {
            return std::nullopt;
        }
        quint32 sector = start;
        for (qsizetype steps = 0; sector != kEndOfChain; ++steps) {
            if (sector >= m_sectorCount || sector >= quint32(m_fat.size()) ||
                steps > m_sectorCount || (size >= 0 && out.size() >= size)) {
                break;
            }
            const qsizetype at = kHeaderSize + sector * m_sectorSize;
            out.append(m_file.mid(at, m_sectorSize));
            sector = m_fat.at(sector);
        }
        if (size >= 0) {
            if (out.size() < size) {
                return std::nullopt;
            }
            out.truncate(size);
        }
        return out;
    }

    static std::optional<QByteArray> miniChain(const QByteArray &mini, const QByteArray &miniFat,
                                               quint32 start, qint64 size)
    {
        QByteArray out;
        const qsizetype entries = miniFat.size() / 4;
        quint32 sector = start;
        for (qsizetype steps = 0; out.size() < size && sector != kEndOfChain; ++steps) {
            const qsizetype at = qsizetype(sector) * 64;
            if (sector >= entries || at + 64 > mini.size() || steps > entries) {
                return std::nullopt;
            }
            out.append(mini.mid(at, 64));
            sector = u32(miniFat, 4 * qsizetype(sector));
        }
        if (out.size() < size) {
            return std::nullopt;
        }
        out.truncate(size);
        return out;
    }

    const QByteArray &m_file;
    qsizetype m_sectorSize = 512;
    qsizetype m_sectorCount = 0;
    QList<quint32> m_fat;
};

void put16(QByteArray &b, qsizetype at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}

void put32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

void putEntry(QByteArray &b, qsizetype at, const QString &name, char type, quint32 child,
              quint32 start, quint32 size)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        put16(b, at + 2 * i, name.at(i).unicode());
    }
    put16(b, at + 0x40, quint16((name.size() + 1) * 2));
    b[at + 0x42] = type;
    b[at + 0x43] = 1; // black
    put32(b, at + 0x44, kFree);
    put32(b, at + 0x48, kFree);
    put32(b, at + 0x4C, child);
    put32(b, at + 0x74, start);
    put32(b, at + 0x78, size);
}

} // namespace

std::optional<QByteArray> workbookStream(const QByteArray &file)
{
    return Container(file).workbook();
}

QByteArray containerFor(const QByteArray &workbookStream)
{
    // Sector 0 the allocation table, sector 1 the directory, then the stream.
    const qsizetype streamSectors = std::max<qsizetype>(8, (workbookStream.size() + 511) / 512);
    if (streamSectors + 2 > 128) {
        return {};
    }
    QByteArray out(kHeaderSize + (2 + streamSectors) * 512, '\0');
    std::memcpy(out.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    put16(out, 0x18, 0x3E);
    put16(out, 0x1A, 3);
    put16(out, 0x1C, 0xFFFE);
    put16(out, 0x1E, 9);
    put16(out, 0x20, 6);
    put32(out, 0x2C, 1);
    put32(out, 0x30, 1);
    put32(out, 0x38, 4096);
    put32(out, 0x3C, kEndOfChain);
    put32(out, 0x44, kEndOfChain);
    put32(out, 0x4C, 0);
    for (int i = 1; i < 109; ++i) {
        put32(out, 0x4C + 4 * i, kFree);
    }
    const qsizetype fat = kHeaderSize;
    for (int i = 0; i < 128; ++i) {
        put32(out, fat + 4 * i, kFree);
    }
    put32(out, fat, kFatSector);
    put32(out, fat + 4, kEndOfChain);
    for (qsizetype s = 0; s < streamSectors; ++s) {
        put32(out, fat + 4 * (2 + s), s + 1 < streamSectors ? quint32(3 + s) : kEndOfChain);
    }
    const qsizetype directory = kHeaderSize + 512;
    putEntry(out, directory, u"Root Entry"_s, 5, 1, kEndOfChain, 0);
    putEntry(out, directory + 128, u"Workbook"_s, 2, kFree, 2, quint32(streamSectors * 512));
    for (qsizetype at = directory + 256; at < directory + 512; at += 128) {
        put32(out, at + 0x44, kFree);
        put32(out, at + 0x48, kFree);
        put32(out, at + 0x4C, kFree);
    }
    std::memcpy(out.data() + kHeaderSize + 1024, workbookStream.constData(),
                size_t(workbookStream.size()));
    return out;
}

QByteArray withEmptyTextsBlank(QByteArray stream)
{
    constexpr quint16 label = 0x0204;
    constexpr quint16 blank = 0x0201;
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const quint16 type = u16(stream, at);
        const quint16 length = u16(stream, at + 2);
        const qsizetype body = at + 4;
        if (body + length > stream.size()) {
            break;
        }
        // Row, column, format, then the text: its count of characters first.
        if (type == label && length >= 8 && u16(stream, body + 6) == 0) {
            stream[at] = char(blank & 0xFF);
            stream[at + 1] = char(blank >> 8);
        }
        at = body + length;
    }
    return stream;
}

QHash<QString, QHash<quint32, BoolErr>> boolErrCells(const QByteArray &stream)
{
    QHash<QString, QHash<quint32, BoolErr>> sheets;
    // Sheet names and the offsets of their records, from the BOUNDSHEET records of the
    // workbook globals.
    QList<QPair<QString, quint32>> bounds;
    qsizetype at = 0;
    while (at + 4 <= stream.size()) {
        const quint16 type = u16(stream, at);
        const quint16 length = u16(stream, at + 2);
        const qsizetype body = at + 4;
        if (body + length > stream.size()) {
            break;
        }
        if (type == 0x0085 && length >= 8) {
            const quint32 position = u32(stream, body);
            const int chars = quint8(stream[body + 6]);
            const bool wide = stream[body + 7] & 1;
            if (8 + chars * (wide ? 2 : 1) <= length) {
                const char *text = stream.constData() + body + 8;
                bounds.append(
                    {wide ? QString::fromUtf16(reinterpret_cast<const char16_t *>(text), chars)
                          : QString::fromLatin1(text, chars),
                     position});
            }
        } else if (type == 0x000A) {
            break; // end of the workbook globals
        }
        at = body + length;
    }
    for (const auto &[name, position] : std::as_const(bounds)) {
        QHash<quint32, BoolErr> &cells = sheets[name];
        for (at = position; at + 4 <= stream.size();) {
            const quint16 type = u16(stream, at);
            const quint16 length = u16(stream, at + 2);
            const qsizetype body = at + 4;
            if (body + length > stream.size() || type == 0x000A) {
                break;
            }
            if (type == 0x0205 && length >= 8) {
                cells.insert(cellKey(u16(stream, body), u16(stream, body + 2)),
                             {stream[body + 7] != 0, quint8(stream[body + 6])});
            } else if (type == 0x0006 && length >= 14 && u16(stream, body + 12) == 0xFFFF) {
                // A cached formula result that is not a number: 1 truth value, 2 error.
                const int kind = quint8(stream[body + 6]);
                if (kind == 1 || kind == 2) {
                    cells.insert(cellKey(u16(stream, body), u16(stream, body + 2)),
                                 {kind == 2, quint8(stream[body + 8])});
                }
            }
            at = body + length;
        }
    }
    return sheets;
}

QString errorText(int code)
{
    switch (code) {
    case 0x00: return u"#NULL!"_s;
    case 0x07: return u"#DIV/0!"_s;
    case 0x0F: return u"#VALUE!"_s;
    case 0x17: return u"#REF!"_s;
    case 0x1D: return u"#NAME?"_s;
    case 0x24: return u"#NUM!"_s;
    case 0x2A: return u"#N/A"_s;
    default: return u"#GETTING_DATA"_s;
    }
}

} // namespace spreadsheet::compoundfile
