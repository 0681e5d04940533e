#include "app/modules/pos_v2/views/layouts/layout3/scan_view.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/layouts/layout3/widgets/cart_lines_l3.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/scanner/scan_qr_code_view.h"
#include "app/widgets/tile_grid.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPainter>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

// The handle between the camera and the list, in the primary colour.
class ScanSplitterHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), ThemeHelper::roles().primary);
    }
};

class ScanSplitter : public QSplitter
{
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle *createHandle() override { return new ScanSplitterHandle(orientation(), this); }
};

} // namespace

ScanView::ScanView(PosV2Controller &controller, QWidget *parent)
    : ScreenBase(u"Scan Barcode"_s, parent)
    , m_controller(&controller)
{
    setObjectName(u"scanView"_s);
    m_preview = new ScannerPreview;

    auto *heading = new CustomText(u"Added Products"_s, CustomText::style(15, 600));
    m_lines = cartLinesL3(controller, this, false);
    m_lines->setObjectName(u"scanLines"_s);
    m_total = new CustomText(QString(), CustomText::style(15, 600));
    m_total->setObjectName(u"scanTotal"_s);
    m_continue = pos_view::continueButton([this] { goBack(); });
    m_continue->setObjectName(u"scanContinue"_s);
    auto *panel = new QFrame;
    panel->setObjectName(u"scanPanel"_s);
    setSurface(panel, 2);
    ui::setLayout(panel,
                  ui::column({heading, ui::Item(m_lines).grow(1),
                              ui::row({ui::Item(m_total).grow(1),
                                       ui::aligned(m_continue, Qt::AlignVCenter)})}),
                  QMargins(10, 10, 10, 10));

    m_splitter = new ScanSplitter(Qt::Vertical);
    m_splitter->setObjectName(u"scanSplitter"_s);
    m_splitter->setHandleWidth(4);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_preview);
    m_splitter->addWidget(panel);
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 2);
    setBody(m_splitter);
    bindBusy(controller.isLoading);

    rx::observe(this, {&controller.cartLines, &controller.viewRefresh, &controller.cartRefresh},
                &ScanView::showTotal);
    showTotal();
}

ScanView::~ScanView()
{
    stopCamera();
}

void ScanView::showTotal()
{
    if (!m_controller)
        return;
    m_total->setText(
        u"Total(%1): "_s.arg(m_controller->cartLines.size()) + entry_screen::currencySymbol() +
        formatting::amount(m_controller->grandTotal(), m_controller->decimalPoints) + u" "_s);
}

void ScanView::showEvent(QShowEvent *event)
{
    ScreenBase::showEvent(event);
    if (!m_sized) {
        // The camera takes 60 % of the height and the list 40 % until the handle is dragged.
        m_sized = true;
        const int total = m_splitter->height() - m_splitter->handleWidth();
        m_splitter->setSizes({total * 3 / 5, total - total * 3 / 5});
    }
    // 40 % of the window's width, as on a phone held upright.
    m_continue->setFixedWidth(std::max(120, window()->width() * 2 / 5));
    startCamera();
}

void ScanView::hideEvent(QHideEvent *event)
{
    stopCamera();
    ScreenBase::hideEvent(event);
}

void ScanView::startCamera()
{
    if (m_source)
        return;
    m_source = scanner::makeFrameSource(this);
    m_preview->setVisible(true);
    connect(m_source, &CodeFrameSource::frameArrived, m_preview,
            [this](const QImage &frame, bool) { m_preview->setFrame(frame); });
    // No camera, or it stopped: its part shows nothing, and the list still works.
    connect(m_source, &CodeFrameSource::failed, m_preview, [this] {
        m_preview->clear();
        m_preview->setVisible(false);
    });
    connect(new CodeDetector(m_source, m_source), &CodeDetector::detected, this,
            &ScanView::handleDetection);
    m_source->start();
}

// Deleting the source stops the camera; a frame still being read is forgotten with it.
void ScanView::stopCamera()
{
    if (m_source)
        delete m_source.data();
    if (m_preview)
        m_preview->clear();
}

void ScanView::handleDetection(const QList<std::optional<QString>> &codes)
{
    // One lookup at a time: what the camera sees meanwhile is shown to it again.
    if (!m_controller || m_controller->isLoading() || codes.isEmpty())
        return;
    const QString code = codes.first().value_or(QString());
    if (code.isEmpty())
        return;
    QPointer<TileGrid> lines = m_lines;
    // The line arrives with the lookup's answer: the list is brought to its end then, not
    // before.
    startTask(m_controller->scannedCodeHandler(code), this, [lines](bool added) {
        if (added && lines)
            lines->scrollToEnd();
    });
}
