#include "app/modules/invoice_studio/views/invoice_studio_view.h"

#include "app/helpers/template_helper/preview_node_renderer.h"
#include "app/modules/invoice_studio/controllers/invoice_studio_controller.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/page_edit_view.h"
#include "app/modules/invoice_studio/views/design_canvas.h"
#include "app/modules/invoice_studio/views/design_settings_view.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/view_pills.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace invoice_studio {

namespace {

// The test print's button: its icon on a square of the theme's success colour.
class PrintSquare : public QPushButton
{
public:
    PrintSquare() { setFlat(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::roles().success);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        QRect place(QPoint(0, 0), iconSize());
        place.moveCenter(rect().center());
        icon().paint(&p, place);
    }
};

} // namespace

AppDesign::AppDesign(LegacyDesignController *designer, QWidget *parent)
    : PropertiesBody(QMargins(0, 0, 0, 0), parent)
    , m_designer(designer)
{
    if (designer)
        follow(&designer->isRefreshing, &designer->selectedWidget);
    rebuild();
}

bool AppDesign::isRefreshing() const
{
    return m_designer && m_designer->isRefreshing.get();
}

bool AppDesign::hasSelection() const
{
    return m_designer && !m_designer->selectedWidget.get().id.isEmpty();
}

QWidget *AppDesign::panel()
{
    const TemplateWidgetModel &node = m_designer->selectedWidget.get();
    QPointer<LegacyDesignController> designer = m_designer;
    // The title typed shows in the outline at once; the panel stays, keeping the focus.
    const auto onTitle = [designer](const QString &title) {
        if (!designer)
            return;
        {
            const QSignalBlocker quietTemplate(&designer->templateModel);
            const QSignalBlocker quietSelection(&designer->selectedWidget);
            designer->editNode(designer->selectedWidget.get().id,
                               [&title](TemplateWidgetModel &n) { n.title = title; });
        }
        designer->templateModel.refresh();
    };
    return m_designer->isReceipt() ? getEditPosWidgetFromJson(node, m_designer, onTitle)
                                   : getEditWidgetFromJson(node, m_designer, onTitle);
}

QString AppDesign::kindLabel() const
{
    const TemplateWidgetModel &node = m_designer->selectedWidget.get();
    const std::optional<CanvasKind> kind = canvasKindOf(node.type);
    return kind ? kind->label : node.type.value_or(QString());
}

} // namespace invoice_studio

using namespace invoice_studio;

InvoiceStudioView::InvoiceStudioView(QWidget *parent)
    : ScreenBase(u"Design Studio"_s, parent)
{
    setObjectName(u"invoiceStudioView"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_studio = controller<InvoiceStudioController>();
    // The designer lives as long as the screen: the previews and panels find it by its
    // interface, and it reads the route's arguments once, now.
    if (!Container::isRegistered<InvoiceController>()) {
        Container::put<InvoiceController>(
            new LegacyDesignController(PageStack::arguments(routes::invoiceStudio)));
        m_ownsDesigner = true;
    }
    m_designer = static_cast<LegacyDesignController *>(InvoiceController::find());

    m_tabs = new ViewPills({u"PDF"_s, u"Edit"_s}, 0, [this](int index) {
        if (m_studio)
            m_studio->selectedTab.set(index);
        if (m_designer)
            m_designer->isPdfView.set(index == 0);
    });
    m_tabs->setObjectName(u"studioTabs"_s);
    addTrailing(ui::widget(ui::row({m_tabs}, 0), QMargins(8, 8, 8, 8)));

    m_canvas = new DesignCanvas(m_designer);

    m_centre = new QWidget;
    auto *centre = new QGridLayout(m_centre);
    centre->setContentsMargins(0, 0, 0, 0);
    m_middle = new design_studio::DesignerMiddle;
    m_interaction = new LegacyDesignerPreview(this);
    centre->addWidget(m_middle, 0, 0);
    // The test print: the last render on the printers marked for invoices.
    m_print = new PrintSquare;
    m_print->setObjectName(u"studioPrint"_s);
    m_print->setToolTip(u"Print"_s);
    m_print->setAccessibleName(u"Print"_s);
    m_print->setIcon(QIcon(u":/assets/icons/print.svg"_s));
    m_print->setIconSize(QSize(22, 22));
    m_print->setFixedSize(44, 44);
    m_print->setCursor(Qt::PointingHandCursor);
    // 10 px from the pane's bottom-left corner, over the document.
    auto *printPlace = ui::widget(ui::row({m_print}, 0), QMargins(10, 10, 10, 10));
    centre->addWidget(printPlace, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_designer)
            startTask(m_designer->printTest());
    });

    m_properties = new AppDesign(m_designer);
    m_split = design_studio::designerSplit(m_canvas, m_centre, m_properties);
    setBody(m_split);

    setBackHandler([this] { leave(); });
    if (!m_designer || !m_studio)
        return;
    connect(m_canvas, &DesignCanvas::saveRequested, this,
            [this] { showDesignSettings(m_designer, this); });
    rx::observe(this, {&m_studio->selectedTab, &m_designer->templateModel},
                [this] { showMiddle(); });
    rx::observe(this, {&m_designer->pdfBytes}, [this] { showPdf(); });
    rx::observe(this, {&m_designer->previewItems}, [this] {
        m_middle->pane()->setPages(m_designer->previewItems.get(),
                                   static_cast<preview::Interaction *>(m_interaction));
    });
    showMiddle();
    startTask(m_designer->getTemplateInit());
}

InvoiceStudioView::~InvoiceStudioView()
{
    // The designer goes with its screen, unless its page's scope took it already.
    if (m_ownsDesigner && m_designer && InvoiceController::find() == m_designer)
        Container::remove<InvoiceController>(QString(), true);
}

QWidget *InvoiceStudioView::middleShown() const
{
    return m_middle->currentWidget();
}

void InvoiceStudioView::showMiddle()
{
    const qint64 tab = m_studio->selectedTab.get();
    m_tabs->setSelectedIndex(int(tab));
    m_middle->showTab(tab, m_designer->isReceipt());
}

void InvoiceStudioView::showPdf()
{
    const QByteArray &pdf = m_designer->pdfBytes.get();
    // The initial eight zero bytes are no document yet.
    m_middle->showPdf(pdf != QByteArray(8, '\0') ? pdf : QByteArray());
}

void InvoiceStudioView::leave()
{
    m_leave.leave(this, m_designer && m_designer->hasUnsavedChanges());
}
