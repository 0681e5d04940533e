#include "app/helpers/pdf_preview_common.h"

#include "app/core/toast_center.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/export/export_file.h"
#include "app/utils/export/export_table.h"
#include "app/utils/start_task.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/svg_picture.h"
#include "platform/printing/pdf_print_library.h"
#include "platform/printing/system_printer_service.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor pdfFrameColour = QColor::fromRgba(0xFF323639);

PdfPreviewCommon::PrintHandler &installedPrintHandler()
{
    static PdfPreviewCommon::PrintHandler handler;
    return handler;
}

// The job runs off the interface thread; only a refusal is said.
QCoro::Task<> printAndReport(QByteArray pdf, QString printerName, QString jobName)
{
    const PrintResult result = co_await SystemPrinterService().printPdf(
        std::move(pdf), std::move(printerName), std::move(jobName));
    if (!result)
        snackbarV2(AlertType::error, result.error);
}

// Asks for a system printer, then hands it the document.
void printOnSystemPrinter(const QByteArray &pdf, const QString &jobName, QWidget *context)
{
    const pdfprint::Library *library = pdfprint::library();
    if (!library) {
        snackbarV2(AlertType::error, pdfprint::missingMessage());
        return;
    }
    library->askForPrinter(context, jobName, [pdf, jobName](const QString &printerName) {
        startTask(printAndReport(pdf, printerName, jobName));
    });
}

// The framed back arrow of the frame's bar.
class PdfBackButton : public QAbstractButton
{
public:
    explicit PdfBackButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setObjectName(u"pdfBack"_s);
        setAccessibleName(u"Back"_s);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(36 + 16, 36 + 16);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(8.5, 8.5, -8.5, -8.5);
        const QColor fill = ThemeHelper::withOpacity(
            ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white), 0.2);
        painter.setPen(QPen(hasFocus() ? QColor(Qt::white) : ThemeHelper::borderColor(), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 15, 15);
        const QImage arrow =
            SvgPicture::renderAsset(u":/assets/icons/arrow_back.svg"_s, QSizeF(20, 20),
                                    devicePixelRatioF(), ThemeHelper::withOpacity(Qt::white, 0.8));
        painter.drawImage(QRectF(box.center() - QPointF(10, 10), QSizeF(20, 20)), arrow);
    }
};

// A round 40 by 40 button with a white icon, on the action bar.
class PdfActionButton : public QAbstractButton
{
public:
    PdfActionButton(const QString &icon, const QString &name, QWidget *parent)
        : QAbstractButton(parent)
        , m_icon(icon)
    {
        setObjectName(name);
        setAccessibleName(name);
        setToolTip(name);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasFocus() ? QPen(QColor::fromRgba(0xFF3BCF88), 2) : Qt::NoPen);
        painter.setBrush(underMouse() || isDown() ? QColor(255, 255, 255, 40)
                                                  : QColor(255, 255, 255, 18));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        const QImage image =
            SvgPicture::renderAsset(m_icon, QSizeF(20, 20), devicePixelRatioF(), Qt::white);
        painter.drawImage(QRectF(10, 10, 20, 20), image);
    }

private:
    QString m_icon;
};

// A strip filled with the frame's colour.
class PdfBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), pdfFrameColour);
    }
};

QString businessNameForFiles()
{
    const SessionState *session = SessionState::instance();
    const std::optional<QString> name = session ? session->business().name : std::nullopt;
    return name && !name->isEmpty() ? *name : u"Orvane"_s;
}

} // namespace

PdfPreviewCommon::PdfPreviewCommon(QByteArray pdfData, QString title, bool showAppBar,
                                   QWidget *parent)
    : QWidget(parent)
    , m_pdfData(std::move(pdfData))
    , m_title(std::move(title))
    , m_showAppBar(showAppBar)
{
    setObjectName(u"pdfPreviewCommon"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (m_showAppBar) {
        m_topBar = new PdfBar(this);
        m_topBar->setObjectName(u"pdfTopBar"_s);
        m_topBar->setFixedHeight(56);
        auto *row = new QHBoxLayout(m_topBar);
        row->setContentsMargins(0, 0, 16, 0);
        row->setSpacing(4);
        m_back = new PdfBackButton(m_topBar);
        connect(m_back, &QAbstractButton::clicked, this, [this] { navigateBack(this); });
        row->addWidget(m_back);
        CustomText::Style titleStyle = CustomText::style(18, 600, Qt::AlignLeft, 1);
        titleStyle.color = Qt::white;
        auto *titleText = new CustomText(barTitle(), titleStyle, m_topBar);
        titleText->setObjectName(u"pdfTitle"_s);
        row->addWidget(titleText, 1, Qt::AlignVCenter);
        column->addWidget(m_topBar);
    }

    auto *body = new QWidget(this);
    auto *stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    m_progress = new CircularProgress(48, 6, body);
    m_progress->setObjectName(u"pdfProgress"_s);
    if (const pdfprint::Library *library = pdfprint::library()) {
        m_pages = library->makePageView(body, pdfFrameColour, [this](bool) {
            m_progress->hide();
            m_view->show();
        });
        m_view = m_pages->widget();
    } else {
        // The buttons still download, share and open the document outside.
        m_view = new QWidget(body);
        m_progress->hide();
    }
    m_view->setObjectName(u"pdfView"_s);
    stack->addWidget(m_view);
    stack->addWidget(m_progress);
    stack->setAlignment(m_progress, Qt::AlignCenter);
    if (m_pages)
        m_view->hide();
    column->addWidget(body, 1);

    auto *actions = new PdfBar(this);
    m_actionBar = actions;
    actions->setObjectName(u"pdfActionBar"_s);
    auto *buttons = new QHBoxLayout(actions);
    buttons->setContentsMargins(12, 6, 12, 6);
    buttons->setSpacing(10);
    buttons->addStretch(1);
    if (m_showAppBar) {
        m_print = new PdfActionButton(u":/assets/icons/print.svg"_s, u"Print"_s, actions);
        connect(m_print, &QAbstractButton::clicked, this, [this] { print(); });
        buttons->addWidget(m_print);
    }
    m_download = new PdfActionButton(u":/assets/icons/download.svg"_s, u"Download"_s, actions);
    connect(m_download, &QAbstractButton::clicked, this, [this] { download(); });
    buttons->addWidget(m_download);
    m_share = new PdfActionButton(u":/assets/icons/share.svg"_s, u"Share"_s, actions);
    connect(m_share, &QAbstractButton::clicked, this, [this] { share(); });
    buttons->addWidget(m_share);
    m_open =
        new PdfActionButton(u":/assets/icons/open_in_new.svg"_s, u"Open in new window"_s, actions);
    connect(m_open, &QAbstractButton::clicked, this, [this] { openOutside(); });
    buttons->addWidget(m_open);
    buttons->addStretch(1);
    column->addWidget(actions);

    if (m_pages)
        m_pages->load(m_pdfData);
}

// The page view goes with its parent and tells nothing of its teardown.
PdfPreviewCommon::~PdfPreviewCommon() = default;

bool PdfPreviewCommon::loaded() const
{
    return m_pages && m_pages->loaded();
}

int PdfPreviewCommon::pageCount() const
{
    return m_pages ? m_pages->pageCount() : 0;
}

void PdfPreviewCommon::fitPagesInView()
{
    if (m_pages)
        m_pages->setZoom(pdfprint::Zoom::fitInView);
}

void PdfPreviewCommon::setPrintHandler(PrintHandler handler)
{
    installedPrintHandler() = std::move(handler);
}

QString PdfPreviewCommon::barTitle() const
{
    return u"#"_s + m_title;
}

QString PdfPreviewCommon::downloadFileName() const
{
    return grid_export::fileNameComponent(m_title) + u".pdf"_s;
}

void PdfPreviewCommon::print()
{
    if (!m_showAppBar)
        return;
    printPdf(m_pdfData, jobName(), this);
}

void PdfPreviewCommon::printPdf(const QByteArray &pdf, const QString &jobName, QWidget *context)
{
    if (const PrintHandler &handler = installedPrintHandler())
        handler(pdf, jobName, context);
    else
        printOnSystemPrinter(pdf, jobName, context);
}

std::optional<QString> PdfPreviewCommon::download()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    try {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            throw grid_export::ExportError(u"The downloads folder cannot be made"_s);
        const QString path = grid_export::writeExportFile(folder, downloadFileName(), m_pdfData);
        snackbarV2(AlertType::success,
                   u"Successfully Downloaded, Please check your downloads folder"_s);
        return path;
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

std::optional<QString> PdfPreviewCommon::writeTemporary(const QString &fileName)
{
    try {
        return grid_export::writeExportFile(QDir::tempPath(), fileName, m_pdfData);
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

std::optional<QString> PdfPreviewCommon::share()
{
    // Both names come from outside (a document's title, the business's name): each is made one
    // safe file-name component, so no name reaches another folder.
    const QString fileName = grid_export::fileNameComponent(businessNameForFiles()) + u'-' +
                             grid_export::fileNameComponent(m_title) + u".pdf"_s;
    std::optional<QString> path = writeTemporary(fileName);
    if (!path)
        return std::nullopt;
    if (!QFileInfo::exists(*path)) {
        snackbarV2(AlertType::error, *path + u" does not exist!"_s);
        return std::nullopt;
    }
    // A desktop has no share sheet: the folder holding the file opens, with the file ready to
    // be attached or dragged wherever it is to go.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(*path).absolutePath())))
        snackbarV2(AlertType::error, u"Could not launch "_s + QFileInfo(*path).absolutePath());
    return path;
}

std::optional<QString> PdfPreviewCommon::openOutside()
{
    std::optional<QString> path =
        writeTemporary(grid_export::fileNameComponent(m_title) + u".pdf"_s);
    if (!path)
        return std::nullopt;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(*path)))
        snackbarV2(AlertType::error, u"Could not launch "_s + *path);
    return path;
}

namespace {

struct PdfPreviewArguments
{
    QByteArray pdfData;
    QString title;
    bool showAppBar = true;
};

constexpr Route<PdfPreviewArguments> pdfPreviewPage{u"PdfPreviewCommon"};

} // namespace

bool pushPdfPreview(const QByteArray &pdfData, const QString &title, bool showAppBar)
{
    PageStack::provide(pdfPreviewPage, [](const PdfPreviewArguments *given) -> QWidget * {
        const PdfPreviewArguments shown = given ? *given : PdfPreviewArguments{};
        return new PdfPreviewCommon(shown.pdfData, shown.title, shown.showAppBar);
    });
    return PageStack::push(pdfPreviewPage, {pdfData, title, showAppBar});
}
