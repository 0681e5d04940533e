#pragma once

#include "pdf_layout.h"
#include "pdf_text.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>

namespace pdf {

struct PageFormat
{
    double width = 0;
    double height = 0; // `infinity`: a roll, as long as its content
    QMarginsF margins;

    bool isRoll() const { return !(height < infinity); }
    PageFormat withMargins(QMarginsF m) const { return {width, height, m}; }

    static PageFormat a4();
    static PageFormat a5();
    static PageFormat a6();
    static PageFormat roll57();
    static PageFormat roll80();
};

// Builds what a page shows once the document's page count is known, so "Page 2 of 3" is right
// on the first page too. Called on the thread that writes the document.
using PageBuilder = std::function<ElementPtr(int pageIndex, int pageCount)>;

// A body of elements that flows over as many pages as it needs, each page with its own header
// and footer. Elements go one under another from the top; an element that does not fit on what
// is left of a page starts the next one; a table breaks between rows.
struct MultiPage
{
    PageFormat format;
    std::vector<ElementPtr> body;
    PageBuilder header;
    PageBuilder footer;
};

// One PDF file. Pages are added in order; nothing is laid out until write(). The document owns
// its elements from then on: build a fresh tree per document and do not touch it while a
// background write runs.
class Document
{
public:
    QString title;
    // False: every stream is written uncompressed, for documents whose readers look into
    // the raw file (a statement a bank's or an auditor's tools parse).
    bool compressStreams = true;

    void addPage(PageFormat format, PageBuilder content);
    void addMultiPage(MultiPage pages);

    // Lays out every page and returns the PDF file; a document without pages gives no bytes.
    // Runs on any thread; fonts must have been added through Fonts first.
    QByteArray write();
    // The same on a worker thread.
    static QFuture<QByteArray> writeInBackground(Document document);

    // The page sizes write() produced (rolls as long as their content).
    const std::vector<QSizeF> &pageSizes() const { return m_pageSizes; }

private:
    struct Section
    {
        PageFormat format;
        PageBuilder content; // a single page
        std::optional<MultiPage> flow;
    };
    std::vector<Section> m_sections;
    std::vector<QSizeF> m_pageSizes;
};

namespace detail {
// Mends what QPdfWriter leaves: page sizes rounded to whole points, subset fonts named as whole
// ones, and text that reads back wrong (each word drawn, as `drawn` records it, is marked with
// its actual text, since a subset font's character map has nothing for conjuncts and reordered
// vowel signs). Returns false, leaving the file as it was, when the file is not laid out as Qt
// writes it; a page whose text objects do not match what was drawn keeps its text unmarked.
bool finishPdf(QByteArray &pdf, const std::vector<QSizeF> &pageSizes, const DrawnPages &drawn = {});
// Writes every Flate-compressed stream of a file laid out as Qt writes it uncompressed; false,
// leaving the file as it was, when a stream cannot be read.
bool inflateStreams(QByteArray &pdf);
} // namespace detail

} // namespace pdf
