#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <functional>

// Writes ZIP packages for the reader tests: hand-made workbooks for the cases no writer
// produces, and hostile archives made at test time instead of being stored in the tree.
namespace testpackage {

using namespace Qt::StringLiterals;

using Entries = QList<QPair<QString, QByteArray>>;

// An entry whose content is produced in chunks, so that a large entry never sits in memory.
struct StreamedEntry
{
    QString name;
    std::function<bool(QIODevice &)> write;
};

inline QByteArray zip(const Entries &entries, const QList<StreamedEntry> &streamed = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip archive(&buffer);
    if (!archive.open(QuaZip::mdCreate)) {
        return {};
    }
    for (const auto &[name, content] : entries) {
        QuaZipFile file(&archive);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) ||
            file.write(content) != content.size()) {
            return {};
        }
        file.close();
    }
    for (const StreamedEntry &entry : streamed) {
        QuaZipFile file(&archive);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.name)) || !entry.write(file)) {
            return {};
        }
        file.close();
    }
    archive.close();
    return bytes;
}

inline QByteArray relationships(const QString &body)
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
            u"xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"_s +
            body + u"</Relationships>"_s)
        .toUtf8();
}

inline QString relationship(const QString &id, const QString &type, const QString &target)
{
    return u"<Relationship Id=\"%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
           u"2006/relationships/%2\" Target=\"%3\"/>"_s.arg(id, type, target);
}

inline QByteArray worksheet(const QString &sheetData, const QString &after = {})
{
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
            u"xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"_s +
            sheetData + u"</sheetData>"_s + after + u"</worksheet>"_s)
        .toUtf8();
}

inline QByteArray styles(const QString &numFmts, const QList<int> &xfFormats)
{
    QString xfs;
    for (int id : xfFormats) {
        xfs += u"<xf numFmtId=\"%1\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"_s.arg(id);
    }
    return (u"<?xml version=\"1.0\"?><styleSheet "
            u"xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>"_s +
            numFmts + u"</numFmts><cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>"_s +
            xfs + u"</cellXfs></styleSheet>"_s)
        .toUtf8();
}

inline QByteArray sharedStrings(const QString &items)
{
    return (u"<?xml version=\"1.0\"?><sst "
            u"xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"_s +
            items + u"</sst>"_s)
        .toUtf8();
}

// A minimal workbook of one sheet "Data" with the given sheet part, styles and shared strings
// (either may be empty to leave the part out); relationship targets from the package root
// when absoluteTargets is set.
inline Entries workbook(const QByteArray &sheet, const QByteArray &stylesPart = {},
                        const QByteArray &stringsPart = {}, bool absoluteTargets = false,
                        const QString &workbookPr = {})
{
    const QString prefix = absoluteTargets ? u"/xl/"_s : QString();
    QString rels = relationship(u"rId1"_s, u"worksheet"_s, prefix + u"worksheets/sheet1.xml"_s);
    if (!stylesPart.isEmpty()) {
        rels += relationship(u"rId2"_s, u"styles"_s, prefix + u"styles.xml"_s);
    }
    if (!stringsPart.isEmpty()) {
        rels += relationship(u"rId3"_s, u"sharedStrings"_s, prefix + u"sharedStrings.xml"_s);
    }
    Entries entries{
        {u"[Content_Types].xml"_s, "<?xml version=\"1.0\"?><Types/>"},
        {u"_rels/.rels"_s,
         relationships(relationship(u"rId1"_s, u"officeDocument"_s, u"xl/workbook.xml"_s))},
        {u"xl/workbook.xml"_s,
         (u"<?xml version=\"1.0\"?><workbook "
          u"xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          u"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"_s +
          workbookPr +
          u"<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"_s)
             .toUtf8()},
        {u"xl/_rels/workbook.xml.rels"_s, relationships(rels)},
        {u"xl/worksheets/sheet1.xml"_s, sheet},
    };
    if (!stylesPart.isEmpty()) {
        entries.append({u"xl/styles.xml"_s, stylesPart});
    }
    if (!stringsPart.isEmpty()) {
        entries.append({u"xl/sharedStrings.xml"_s, stringsPart});
    }
    return entries;
}

} // namespace testpackage
