#include "app/modules/print_labels/views/barcode_print_preview2.h"

#include "app/core/container.h"
#include "app/modules/print_labels/controllers/print_labels_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QLayout>

using namespace Qt::StringLiterals;

namespace {

IconButtonV2 *stripAction(const QString &title, const QString &icon, std::function<void()> onTap)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    auto *b = new IconButtonV2({.title = title,
                                .titleColor = roles.onPrimary,
                                .bgColor = roles.brand,
                                .iconColor = roles.onPrimary,
                                .icon = icon,
                                .showBorder = false,
                                .onTap = std::move(onTap)});
    b->setAccessibleName(title);
    return b;
}

// A coroutine of its own, so that nothing it reads lives in the caller's lambda.
QCoro::Task<design_studio::invoice_v2::InvoiceDesign>
labelsOf(QPointer<PrintLabelsController> labels)
{
    if (!labels)
        co_return design_studio::invoice_v2::InvoiceDesign{{}, u"The labels are gone"_s};
    co_return co_await labels->getTemplateData();
}

} // namespace

BarcodePrintPreview2::BarcodePrintPreview2(QWidget *parent)
    : BarcodePrintPreview2(
          [c = QPointer(Container::find<PrintLabelsController>())] { return labelsOf(c); },
          u"Labels"_s, parent)
{}

BarcodePrintPreview2::BarcodePrintPreview2(Source source, QString name, QWidget *parent)
    : ScreenBase({}, parent)
    , m_source(std::move(source))
    , m_name(std::move(name))
    , m_host(new QWidget)
{
    setObjectName(u"barcodePrintPreview2"_s);
    ui::setLayout(m_host, ui::column({}, 0));
    m_share = stripAction(u"Share"_s, u":/assets/icons/send.svg"_s, [this] {
        if (m_preview)
            m_preview->share();
    });
    m_print = stripAction(u"Print"_s, u":/assets/icons/print.svg"_s, [this] {
        if (m_pdf.isEmpty())
            return;
        PdfPreviewCommon::printPdf(m_pdf, u"Document"_s, this);
        goBack();
    });
    m_close = stripAction(u"Close"_s, u":/assets/icons/close.svg"_s, [this] { goBack(); });
    auto *strip = ui::roundedFill([] { return ThemeHelper::roles().brand; }, 0);
    ui::setLayout(strip,
                  ui::row({ui::stretch(), m_share, ui::stretch(), m_print, ui::stretch(), m_close,
                           ui::stretch()}),
                  {10, 6, 10, 6});
    setBody(ui::widget(ui::column({ui::Item(m_host).grow(1), strip}, 0)));
    refresh();
}

void BarcodePrintPreview2::refresh()
{
    startTask(build());
}

QCoro::Task<> BarcodePrintPreview2::build()
{
    QPointer self(this);
    showLoading();
    const design_studio::invoice_v2::InvoiceDesign design = co_await m_source();
    if (!self)
        co_return;
    if (!design.ok()) {
        showError(design.error);
        Q_EMIT pdfReady(false);
        co_return;
    }
    m_pdf = design.bytes;
    delete m_preview;
    m_preview = new PdfPreviewCommon(m_pdf, m_name, false, m_host);
    // The strip under the pages holds this page's actions instead.
    m_preview->actionBar()->hide();
    m_preview->fitPagesInView();
    m_host->layout()->addWidget(m_preview);
    showContent();
    Q_EMIT pdfReady(true);
}
