#include "app/helpers/pdf_helper.h"

#include "app/core/toast_center.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/export/export_file.h"
#include "app/utils/export/export_table.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/svg_picture.h"
#include "platform/printing/pdf_print_library.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int dialogWidth = 320;
constexpr int listWidth = 300;
constexpr int listHeight = 180;
constexpr int dialogPadding = 10;

// The ticks, one per offered template in the given order, each bound to its own template.
QWidget *templateTicks(const QList<TemplateModel> &templates,
                       const std::shared_ptr<RxList<TemplateModel>> &selected)
{
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const TemplateModel &offered : templates) {
        auto *tick = new QCheckBox(offered.title.value_or(QString()), list);
        tick->setObjectName(u"templateTick"_s);
        tick->setMinimumHeight(36);
        tick->setChecked(selected->get().contains(offered));
        QObject::connect(tick, &QCheckBox::toggled, list, [selected, offered](bool ticked) {
            if (ticked) {
                if (!selected->get().contains(offered))
                    selected->append(offered);
            } else if (const qsizetype at = selected->get().indexOf(offered); at >= 0) {
                selected->removeAt(at);
            }
        });
        // Another view of the same list (or the caller) may change it while the dialog is open.
        QObject::connect(selected.get(), &RxBase::changed, tick, [tick, selected, offered] {
            const QSignalBlocker quiet(tick);
            tick->setChecked(selected->get().contains(offered));
        });
        column->addWidget(tick);
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"templateList"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    // The ticks stand on the dialog's own panel.
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setFixedSize(listWidth, listHeight);
    return scroll;
}

QString writeTemporaryError(const QString &path)
{
    return QUrl::fromLocalFile(path).toString() + u" does not exist!"_s;
}

} // namespace

ButtonWidget::ButtonWidget(std::function<void()> action, QString icon, QString label,
                           QWidget *parent)
    : QAbstractButton(parent)
    , m_action(std::move(action))
    , m_icon(std::move(icon))
{
    const auto &palette = AvatharHelper::colors;
    m_colour = QColor::fromRgba(
        palette[QRandomGenerator::global()->bounded(static_cast<quint32>(palette.size()))]);
    setText(label);
    setObjectName(u"outputTile"_s);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(54);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The dialog goes first and the action runs once it has, so an action may open the
        // next surface (or push a page) over a window no longer covered.
        CustomDialogue::closeWith(this, QVariant());
        if (m_action)
            QTimer::singleShot(0, qApp, m_action);
    });
}

QSize ButtonWidget::sizeHint() const
{
    return {90, 54};
}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(hasFocus() ? QPen(m_colour, 1.5) : Qt::NoPen);
    painter.setBrush(ThemeHelper::withOpacity(m_colour, underMouse() || isDown() ? 0.2 : 0.1));
    painter.drawRoundedRect(box, 5, 5);
    const QImage image =
        SvgPicture::renderAsset(m_icon, QSizeF(15, 15), devicePixelRatioF(), m_colour);
    const double top = box.top() + (box.height() - 15 - 4 - fontMetrics().height()) / 2;
    painter.drawImage(QRectF(box.center().x() - 7.5, top, 15, 15), image);
    painter.setPen(m_colour);
    painter.drawText(QRectF(box.left(), top + 19, box.width(), fontMetrics().height()),
                     Qt::AlignHCenter | Qt::AlignTop, text());
}

CustomDialogue *showPdfPrintDialog(QList<TemplateModel> templates, PdfPrintDialogActions actions,
                                   std::shared_ptr<RxList<TemplateModel>> selected,
                                   const QString &title, QWidget *context)
{
    if (!selected)
        selected = std::make_shared<RxList<TemplateModel>>();
    auto *view = new QWidget;
    view->setObjectName(u"pdfPrintDialog"_s);
    CustomText::Style titleStyle = CustomText::style(15, 500);
    titleStyle.color = ThemeHelper::roles().primary;
    auto *heading = new CustomText(title, titleStyle, view);
    heading->setObjectName(u"pdfPrintDialogTitle"_s);

    // "Yes" prints, so it stands out in the danger colour; "No" is the quiet grey.
    const ThemeRoles roles = ThemeHelper::roles();
    const auto answerButton = [view, &roles](const QString &title, const QColor &fill,
                                             QColor text) {
        IconButtonV2::Options look;
        look.title = title;
        look.bgColor = fill;
        look.titleColor = text;
        // The quiet button keeps the theme's outline, which a light panel needs to show it.
        look.showBorder = fill != roles.danger;
        look.titleWeight = 500;
        auto *button = new IconButtonV2(std::move(look), view);
        button->setMaximumSize(200, 40);
        button->setMinimumHeight(40);
        return button;
    };
    IconButtonV2 *no = answerButton(u"No"_s, roles.raised, roles.text);
    no->setObjectName(u"pdfPrintNo"_s);
    IconButtonV2 *yes = answerButton(u"Yes"_s, roles.danger, Qt::white);
    yes->setObjectName(u"pdfPrintYes"_s);
    QObject::connect(no, &IconButtonV2::tapped, view,
                     [view] { CustomDialogue::closeWith(view, QVariant()); });
    QObject::connect(yes, &IconButtonV2::tapped, view,
                     [view] { CustomDialogue::closeWith(view, true); });

    auto *tiles = ui::row(
        {new ButtonWidget(actions.onOpen, u":/assets/icons/open_in_new.svg"_s, u"Open"_s),
         new ButtonWidget(actions.onPreview, u":/assets/icons/visibility.svg"_s, u"Preview"_s),
         new ButtonWidget(actions.onShare, u":/assets/icons/share.svg"_s, u"Share"_s)});
    for (int i = 0; i < tiles->count(); ++i)
        tiles->setStretch(i, 1);
    auto *column = ui::column({heading, templateTicks(templates, selected),
                               ui::row({ui::Item(no).grow(1), ui::Item(yes).grow(1)}), tiles});
    if (actions.onTapDownloadPdf || actions.onTapShareAsImage) {
        auto *more = new QHBoxLayout;
        more->setSpacing(ui::space::normal);
        if (actions.onTapDownloadPdf)
            more->addWidget(new ButtonWidget(actions.onTapDownloadPdf,
                                             u":/assets/icons/download.svg"_s, u"Download"_s),
                            1);
        if (actions.onTapShareAsImage)
            more->addWidget(new ButtonWidget(actions.onTapShareAsImage,
                                             u":/assets/icons/image.svg"_s, u"Image"_s),
                            1);
        more->addStretch(1);
        column->addLayout(more);
    }
    ui::setLayout(view, column, {dialogPadding, dialogPadding, dialogPadding, dialogPadding});

    // Only "Yes" closes with a value; the tiles run their own actions.
    const auto runYes = [onYes = actions.onYes](const QVariant &) {
        if (onYes)
            onYes();
    };
    const int height = view->sizeHint().height();
    const QSize box(dialogWidth, height);
    return DialogFrame::present(
        view, {.box = [box](QSize) { return box; }, .dismissible = false, .then = runYes}, context);
}

QString outputBusinessName()
{
    const SessionState *session = SessionState::instance();
    const std::optional<QString> name = session ? session->business().name : std::nullopt;
    return grid_export::fileNameComponent(name && !name->isEmpty() ? *name : u"Orvane"_s);
}

bool shareFiles(const PdfShare &share)
{
    if (share.files.isEmpty())
        return false;
    auto *clip = new QMimeData;
    QList<QUrl> urls;
    QByteArray fileManagerCopy = "copy";
    for (const QString &file : share.files) {
        urls << QUrl::fromLocalFile(file);
        fileManagerCopy += '\n' + urls.last().toEncoded();
    }
    clip->setUrls(urls);
    clip->setText(share.text);
    // What GNOME's and KDE's file managers paste as files.
    clip->setData(u"x-special/gnome-copied-files"_s, fileManagerCopy);
    QGuiApplication::clipboard()->setMimeData(clip);
    const QString folder = QFileInfo(share.files.first()).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        snackbarV2(AlertType::error,
                   u"Could not launch "_s + QUrl::fromLocalFile(folder).toString());
        return false;
    }
    return true;
}

bool openWithDefaultApp(const QString &path)
{
    const QUrl uri = QUrl::fromLocalFile(path);
    if (!QFileInfo::exists(path)) {
        snackbarV2(AlertType::error, writeTemporaryError(path));
        return false;
    }
    if (!QDesktopServices::openUrl(uri)) {
        snackbarV2(AlertType::error, u"Could not launch "_s + uri.toString());
        return false;
    }
    return true;
}

std::optional<QString> sharePdfHandler(const QByteArray &pdf, const QString &number,
                                       const QString &documentType, bool isDirectMode)
{
    const QString cleanNumber = grid_export::fileNameComponent(number);
    const QString fileName = outputBusinessName() + u'-' +
                             grid_export::fileNameComponent(documentType) + u'-' + cleanNumber +
                             u".pdf"_s;
    QString path;
    try {
        path = grid_export::writeExportFile(QDir::tempPath(), fileName, pdf);
        if (isDirectMode)
            path = grid_export::writeExportFile(QDir::tempPath(), cleanNumber + u".pdf"_s, pdf);
    } catch (const std::exception &error) {
        snackbarV2(AlertType::error, QString::fromStdString(error.what()));
        return std::nullopt;
    }
    // The write reported success; a file gone anyway (a cleaner of the temporary folder) is
    // told to the user rather than handed on as a broken share.
    if (!QFileInfo::exists(path)) {
        snackbarV2(AlertType::error, writeTemporaryError(path));
        return std::nullopt;
    }
    const bool handed = isDirectMode
                            ? openWithDefaultApp(path)
                            : shareFiles({{path}, documentType, documentType + u" #"_s + number});
    if (!handed)
        return std::nullopt;
    return path;
}

namespace {

// Rasterises and writes every page; runs on a worker, so it reads nothing of the session and
// touches no widget (the file-name prefix is worked out before).
std::optional<QStringList> writePageImages(QByteArray pdf, QString folder, QString prefix)
{
    // Without the part of the program that reads PDFs, no page can be drawn: the same failure
    // as for a document that is not a PDF.
    const pdfprint::Library *library = pdfprint::library();
    const std::unique_ptr<pdfprint::Document> document(library ? library->openDocument(pdf)
                                                               : nullptr);
    if (!document || document->pageCount() <= 0)
        return std::nullopt;
    QStringList paths;
    try {
        for (int page = 0; page < document->pageCount(); ++page) {
            const QSizeF points = document->pagePointSize(page);
            const QSize size(qRound(points.width() * 2), qRound(points.height() * 2));
            if (size.isEmpty())
                return std::nullopt;
            // The renderer leaves the paper transparent, which a JPEG would turn black.
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.drawImage(0, 0, document->render(page, size));
            }
            QByteArray jpeg;
            QBuffer out(&jpeg);
            out.open(QIODevice::WriteOnly);
            if (!image.save(&out, "JPEG"))
                return std::nullopt;
            paths << grid_export::writeExportFile(
                folder, prefix + u"-page_"_s + QString::number(page + 1) + u".jpeg"_s, jpeg);
        }
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return paths;
}

} // namespace

QCoro::Task<std::optional<QStringList>> shareAsImagesHandler(QByteArray pdf, QString text,
                                                             bool isReturnImageMode)
{
    const QString prefix =
        outputBusinessName() + u"-invoice-"_s + grid_export::fileNameComponent(text);
    // Pages at twice their size take a while for a long invoice: the window keeps answering.
    std::optional<QStringList> paths =
        co_await QtConcurrent::run(&writePageImages, std::move(pdf), QDir::tempPath(), prefix);
    if (!paths)
        co_return std::nullopt;
    if (!isReturnImageMode && !shareFiles({*paths, u"Invoice"_s, text}))
        co_return std::nullopt;
    co_return paths;
}
