#pragma once

// PDF files read back as a reader sees them, through poppler's tools: the words with their
// boxes (pdftotext -bbox) and the pages' pictures (pdftoppm), and two files compared by both.

#include "support/outside_readers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace pdf_reading {

using namespace Qt::StringLiterals;

// What pdftotext reads of a file: each word with its page and box.
struct Word
{
    int page = 0;
    QString text;
    QRectF box;
};

inline QString saved(const QByteArray &bytes, const QTemporaryDir &dir, const QString &name)
{
    QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

inline QList<Word> wordsOf(const QString &path)
{
    const QString xml =
        QString::fromUtf8(outside_readers::run(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}).out);
    static const QRegularExpression tag(
        u"<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
        u"yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    QList<Word> words;
    int page = 0;
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(u"<page"_s)) {
            ++page;
            continue;
        }
        words.append({page, m.captured(5),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// Each page as pdftoppm draws it in grey at 72 dpi.
inline QList<QImage> picturesOf(const QString &path)
{
    const QString prefix = path + u"-page"_s;
    outside_readers::run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, path, prefix});
    QList<QImage> pictures;
    const QDir dir = QFileInfo(path).dir();
    QStringList names =
        dir.entryList({QFileInfo(prefix).fileName() + u"*.pgm"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names)
        pictures.append(QImage(dir.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pictures;
}

// Pixels whose grey differs by more than a quarter of the range.
inline int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *ra = a.constScanLine(y);
        const uchar *rb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(int(ra[x]) - int(rb[x])) > 64;
    }
    return differing;
}

// Two files show the same: the same words on the same pages at the same places (to a
// hundredth of a point), and page pictures that differ only in the odd edge pixel of a glyph.
// For a QTest function.
inline void compareShown(const QString &ours, const QString &theirs)
{
    const QList<Word> got = wordsOf(ours);
    const QList<Word> wanted = wordsOf(theirs);
    QVERIFY(!wanted.isEmpty());
    QCOMPARE(got.size(), wanted.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QString where = u"word %1 \"%2\" on page %3: %4,%5 against %6,%7"_s.arg(i)
                                  .arg(wanted[i].text)
                                  .arg(wanted[i].page)
                                  .arg(got[i].box.left())
                                  .arg(got[i].box.top())
                                  .arg(wanted[i].box.left())
                                  .arg(wanted[i].box.top());
        QVERIFY2(got[i].page == wanted[i].page && got[i].text == wanted[i].text,
                 qPrintable(where + u" reads \""_s + got[i].text + u'"'));
        QVERIFY2(std::abs(got[i].box.left() - wanted[i].box.left()) < 0.01 &&
                     std::abs(got[i].box.right() - wanted[i].box.right()) < 0.01 &&
                     std::abs(got[i].box.top() - wanted[i].box.top()) < 0.01 &&
                     std::abs(got[i].box.bottom() - wanted[i].box.bottom()) < 0.01,
                 qPrintable(where));
    }
    const QList<QImage> ourPages = picturesOf(ours);
    const QList<QImage> theirPages = picturesOf(theirs);
    QCOMPARE(ourPages.size(), theirPages.size());
    for (qsizetype p = 0; p < ourPages.size(); ++p) {
        const int differing = differingPixels(ourPages[p], theirPages[p]);
        QVERIFY2(differing >= 0 && differing < 50,
                 qPrintable(u"page %1: %2 pixels differ"_s.arg(p + 1).arg(differing)));
    }
}

} // namespace pdf_reading
