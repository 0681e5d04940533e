#pragma once

// A written PDF read back by tools no one here wrote: qpdf checks the file, pdfinfo gives the
// page sizes, pdftotext the text of each page (laid out) and its words with their boxes.

#include "support/outside_readers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace pdf_read_back {

inline outside_readers::Run tool(const QString &name, const QStringList &arguments)
{
    return outside_readers::run(QStandardPaths::findExecutable(name), arguments);
}

inline bool toolsMissing()
{
    for (const char *needed : {"pdfinfo", "pdftotext", "qpdf"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(needed)).isEmpty())
            return true;
    return false;
}

inline bool saved(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Writes the bytes to `path` and checks them with qpdf; the error, or empty when sound.
inline QString savedAndChecked(const QByteArray &bytes, const QString &path)
{
    if (!saved(bytes, path))
        return QStringLiteral("not written");
    const outside_readers::Run check =
        tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    return check.ok ? QString() : check.error;
}

// Page sizes in points.
inline QList<QSizeF> pageSizes(const QString &path)
{
    const QString info = QString::fromUtf8(
        tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("999"), path})
            .out);
    QList<QSizeF> sizes;
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

inline bool scannersMissing()
{
    for (const char *needed : {"pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(needed)).isEmpty())
            return true;
    return false;
}

// The codes zbarimg reads on the pages of the PDF at `path` (drawn at 300 dpi beside it),
// sorted; the reason in `error` when the pages could not be drawn.
inline QStringList scannedCodes(const QString &path, QString *error)
{
    const QFileInfo pdf(path);
    const QString stem = pdf.completeBaseName();
    const QString image = pdf.dir().filePath(stem);
    const outside_readers::Run drawn =
        tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), path, image});
    if (!drawn.ok) {
        *error = drawn.error;
        return {};
    }
    QStringList scanned;
    for (const QString &page : pdf.dir().entryList({stem + QStringLiteral("-*.png")})) {
        const outside_readers::Run read =
            tool(QStringLiteral("zbarimg"),
                 {QStringLiteral("--quiet"), QStringLiteral("--raw"), pdf.dir().filePath(page)});
        // A page without a symbol makes zbarimg fail; the codes read tell what is missing.
        scanned << QString::fromUtf8(read.out).split(u'\n', Qt::SkipEmptyParts);
    }
    scanned.sort();
    return scanned;
}

// The pages of the PDF at `path` drawn in grey at `dpi` (the images beside it), in page order;
// the reason in `error` when they could not be drawn.
inline QList<QImage> drawnPages(const QString &path, int dpi, QString *error)
{
    const QFileInfo pdf(path);
    const QString stem = pdf.completeBaseName() + QStringLiteral("-drawn");
    const outside_readers::Run drawn =
        tool(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
              QStringLiteral("-png"), path, pdf.dir().filePath(stem)});
    if (!drawn.ok) {
        *error = drawn.error;
        return {};
    }
    QList<QImage> pages;
    // pdftoppm numbers the pages with as many digits as the last one needs: sorted by name is
    // page order.
    for (const QString &page :
         pdf.dir().entryList({stem + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        pages << QImage(pdf.dir().filePath(page));
    return pages;
}

inline QStringList pagesText(const QString &path)
{
    QStringList pages =
        QString::fromUtf8(tool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), path, QStringLiteral("-")})
                              .out)
            .split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

struct Word
{
    QString text;
    QRectF box;
};

// The words of each page with their boxes, in points from the page's top left.
inline QList<QList<Word>> pageWords(const QString &path)
{
    const QString html = QString::fromUtf8(
        tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")})
            .out);
    QList<QList<Word>> pages;
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(QList<Word>());
            continue;
        }
        if (pages.isEmpty())
            continue;
        pages.last().append(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pages;
}

// A page's words by their text; of a word found twice, the last one's box.
inline QHash<QString, QRectF> boxesOf(const QList<Word> &words)
{
    QHash<QString, QRectF> boxes;
    for (const Word &w : words)
        boxes.insert(w.text, w.box);
    return boxes;
}

} // namespace pdf_read_back
