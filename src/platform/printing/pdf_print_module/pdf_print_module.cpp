// Qt Pdf and Qt Print Support behind the plain interfaces of pdf_print_library.h. Loaded the
// first time a document is shown, printed or rasterised, or the printers are listed.
#include "platform/printing/pdf_print_library.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace pdfprint;

constexpr int maxRasterDpi = 300;

// The bytes, the device reading them and the document, gone in the reverse order.
class QtDocument final : public Document
{
public:
    explicit QtDocument(const QByteArray &pdf)
        : m_pdf(pdf)
        , m_buffer(&m_pdf)
    {
        m_buffer.open(QIODevice::ReadOnly);
        // An in-memory device is read before load() returns.
        m_document.load(&m_buffer);
    }

    bool ready() const { return m_document.status() == QPdfDocument::Status::Ready; }
    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage render(int page, QSize size) override { return m_document.render(page, size); }

private:
    QByteArray m_pdf;
    QBuffer m_buffer;
    QPdfDocument m_document;
};

QStringList printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

std::optional<QString> printPdf(const QByteArray &pdf, const QString &printerName,
                                const QString &jobName, const QPageSize &paper)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (printerName.isEmpty() || info.isNull())
        return u"No printer named \"%1\" is installed"_s.arg(printerName);
    // The print system queues jobs for a stopped printer without a word (and stops a printer
    // whose device failed), so the job would look printed while nothing comes out.
    if (info.state() == QPrinter::Error)
        return u"The printer \"%1\" is stopped"_s.arg(printerName);

    QtDocument document(pdf);
    if (!document.ready())
        return u"The document to print is not a readable PDF"_s;
    if (document.pageCount() < 1)
        return u"The document to print has no pages"_s;

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setFullPage(true);
    if (paper.isValid())
        printer.setPageSize(paper);

    QPainter painter;
    if (!painter.begin(&printer))
        return u"Cannot start a print job on \"%1\""_s.arg(printerName);
    const int dpi = std::min(printer.resolution(), maxRasterDpi);
    const QRectF paperRect = printer.paperRect(QPrinter::DevicePixel);
    const double devicePerPoint = printer.resolution() / 72.0;
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return u"The printer \"%1\" refused page %2"_s.arg(printerName).arg(page + 1);
        }
        const QSizeF points = document.pagePointSize(page);
        QSizeF natural = points * devicePerPoint;
        if (natural.width() > paperRect.width() || natural.height() > paperRect.height())
            natural.scale(paperRect.size(), Qt::KeepAspectRatio);
        const QSize pixels = (points * (dpi / 72.0)).toSize().expandedTo(QSize(1, 1));
        const QImage image = document.render(page, pixels);
        if (image.isNull()) {
            painter.end();
            return u"Page %1 of the document cannot be drawn"_s.arg(page + 1);
        }
        painter.drawImage(QRectF(QPointF(0, 0), natural), image);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return u"The printer \"%1\" did not take the job"_s.arg(printerName);
    return std::nullopt;
}

void askForPrinter(QWidget *parent, const QString &title,
                   std::function<void(const QString &printerName)> chosen)
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    QObject::connect(dialog, &QObject::destroyed, dialog, [printer] { delete printer; });
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [printer, chosen = std::move(chosen)] { chosen(printer->printerName()); });
    dialog->open();
}

Document *openDocument(const QByteArray &pdf)
{
    auto *document = new QtDocument(pdf);
    if (document->ready())
        return document;
    delete document;
    return nullptr;
}

class QtPageView final
    : public QPdfView
    , public PageView
{
public:
    QtPageView(QWidget *parent, const QColor &highlight, std::function<void(bool)> settled)
        : QPdfView(parent)
        , m_settled(std::move(settled))
    {
        setPageMode(QPdfView::PageMode::MultiPage);
        setZoomMode(QPdfView::ZoomMode::FitToWidth);
        setDocument(&m_document);
        QPalette colours = palette();
        colours.setColor(QPalette::Highlight, highlight);
        setPalette(colours);
        QObject::connect(&m_document, &QPdfDocument::statusChanged, this,
                         [this](QPdfDocument::Status status) {
                             const bool ready = status == QPdfDocument::Status::Ready;
                             if ((ready || status == QPdfDocument::Status::Error) && m_settled)
                                 m_settled(ready);
                         });
    }

    ~QtPageView() override
    {
        // The owner hears nothing of the teardown, and the view drops its pages before the
        // document and its device go.
        m_settled = {};
        setDocument(nullptr);
        m_document.close();
    }

    QWidget *widget() override { return this; }

    void setZoom(Zoom zoom) override
    {
        setZoomMode(zoom == Zoom::fitInView ? QPdfView::ZoomMode::FitInView
                                            : QPdfView::ZoomMode::FitToWidth);
    }

    void load(const QByteArray &pdf) override
    {
        m_document.close();
        m_buffer.close();
        m_pdf = pdf;
        m_buffer.setBuffer(&m_pdf);
        m_buffer.open(QIODevice::ReadOnly);
        m_document.load(&m_buffer);
    }

    bool loaded() const override { return m_document.status() == QPdfDocument::Status::Ready; }
    int pageCount() const override { return m_document.pageCount(); }

private:
    std::function<void(bool)> m_settled;
    QByteArray m_pdf;
    QBuffer m_buffer;
    QPdfDocument m_document;
};

PageView *makePageView(QWidget *parent, const QColor &highlight,
                       std::function<void(bool loaded)> settled)
{
    return new QtPageView(parent, highlight, std::move(settled));
}

constexpr Library functions{&printerNames, &printPdf, &askForPrinter, &openDocument, &makePageView};

} // namespace

extern "C" __attribute__((visibility("default"))) const pdfprint::Library *orvanePdfPrintLibrary()
{
    return &functions;
}
