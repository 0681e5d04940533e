#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// What printing and the PDF frame need of Qt Pdf, Qt Pdf Widgets and Qt Print Support, built
// apart as the module "orvane_pdf_print" (src/platform/printing/pdf_print_module) and opened the
// first time a document is shown, printed or turned into images, or the printers are listed: Qt
// Pdf alone is thousands of relocations with openjp2 under it, and the first window needs none of
// it. The module and the program share nothing but these plain interfaces and one entry function.
namespace pdfprint {

// A PDF read whole into memory, for drawing its pages; used only on the thread that opened it.
class Document
{
public:
    virtual ~Document() = default;
    virtual int pageCount() const = 0;
    // In points (1/72 inch).
    virtual QSizeF pagePointSize(int page) const = 0;
    // The page drawn at `size` pixels; what the PDF leaves unpainted stays transparent.
    virtual QImage render(int page, QSize size) = 0;
};

enum class Zoom { fitToWidth, fitInView };

// The pages of one document under each other, in a scrolling widget. The widget belongs to the
// parent it was made with and goes with it; the program never deletes it itself.
class PageView
{
public:
    virtual ~PageView() = default;
    virtual QWidget *widget() = 0;
    virtual void setZoom(Zoom zoom) = 0;
    // Starts reading the document; `settled` (given when the view was made) is called once it is
    // read or found unreadable, possibly before this returns.
    virtual void load(const QByteArray &pdf) = 0;
    // Whether the document was read and its pages can be shown.
    virtual bool loaded() const = 0;
    virtual int pageCount() const = 0;
};

struct Library
{
    // The printers installed in the operating system.
    QStringList (*printerNames)();
    // Prints on the installed printer of that name on the calling thread (any thread: the
    // program runs it on a worker), each page at its natural size from the paper's top-left
    // corner (smaller only when it would not fit). The failure, in words a person can act on,
    // or nothing once the print system took the job.
    std::optional<QString> (*printPdf)(const QByteArray &pdf, const QString &printerName,
                                       const QString &jobName, const QPageSize &paper);
    // Opens the system's print dialog over `parent` without waiting for it; `chosen` gets the
    // name of the printer picked when the user confirms, and is never called otherwise.
    void (*askForPrinter)(QWidget *parent, const QString &title,
                          std::function<void(const QString &printerName)> chosen);
    // Reads the document before returning; null when it is not a readable PDF.
    Document *(*openDocument)(const QByteArray &pdf);
    // A page view fitting pages to its width, with `highlight` as its palette's highlight colour.
    // `settled(loaded)` is called when a loaded document is ready or failed.
    PageView *(*makePageView)(QWidget *parent, const QColor &highlight,
                              std::function<void(bool loaded)> settled);
};

// The module's one exported function, `extern "C" const Library *orvanePdfPrintLibrary()`.
inline constexpr char entryPoint[] = "orvanePdfPrintLibrary";

// The module's functions, opened on the first call (from any thread). Null when the module is
// missing, which is logged once: nothing can then be printed on a system printer, and documents
// are not shown or turned into images.
const Library *library();

// What a print says when the module is missing.
QString missingMessage();

} // namespace pdfprint
