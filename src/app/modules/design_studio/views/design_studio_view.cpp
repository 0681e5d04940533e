#include "app/modules/design_studio/views/design_studio_view.h"

#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/helper/pos_widget_edit_view.h"
#include "app/modules/design_studio/views/save_dialogue_view.h"
#include "app/modules/design_studio/views/widget_tree.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/view_pills.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace design_studio {

AppDesign::AppDesign(StudioController *studio, QWidget *parent)
    : PropertiesBody(QMargins(10, 0, 10, 0), parent)
    , m_studio(studio)
{
    if (studio)
        follow(&studio->isRefreshing, &studio->selectedWidget);
    rebuild();
}

bool AppDesign::isRefreshing() const
{
    return m_studio && m_studio->isRefreshing.get();
}

bool AppDesign::hasSelection() const
{
    return m_studio && !m_studio->selectedWidget.get().id.isEmpty();
}

QWidget *AppDesign::panel()
{
    const TemplateWidgetModelV2 &node = m_studio->selectedWidget.get();
    QPointer<StudioController> studio = m_studio;
    // The title typed shows in the tree at once; the panel is left as it is.
    const auto titleHandler = [studio](const std::optional<QString> &title) {
        if (!studio)
            return;
        {
            const QSignalBlocker quietTemplate(&studio->templateModel);
            const QSignalBlocker quietSelection(&studio->selectedWidget);
            studio->titleHandler(title);
        }
        studio->templateModel.refresh();
    };
    return m_studio->isReceipt()
               ? getEditPosWidgetFromJson(
                     node, [titleHandler](const QString &title) { titleHandler(title); })
               : getEditWidgetFromJson(node, m_studio, titleHandler);
}

QString AppDesign::kindLabel() const
{
    const TemplateWidgetModelV2 &node = m_studio->selectedWidget.get();
    const std::optional<NodeKind> kind = nodeKindOf(node.type);
    return kind ? kind->label : node.type.value_or(QString());
}

} // namespace design_studio

using namespace design_studio;

DesignStudioView::DesignStudioView(QWidget *parent)
    : ScreenBase(u"Design Studio"_s, parent)
{
    setObjectName(u"designStudioView"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_studio = static_cast<StudioController *>(controller<DesignStudioController>());

    // The tab switch: "PDF" and "Edit" joined.
    m_tabs = new ViewPills({u"PDF"_s, u"Edit"_s}, 0, [this](int index) {
        if (m_studio)
            m_studio->selectedTab.set(index);
    });
    m_tabs->setObjectName(u"studioTabs"_s);
    auto *tabs = ui::widget(ui::row({m_tabs}, 0), QMargins(8, 8, 8, 8));
    addTrailing(tabs);

    m_split = new QSplitter(Qt::Horizontal);
    m_split->setObjectName(u"studioSplit"_s);
    m_split->setHandleWidth(4);
    m_split->setChildrenCollapsible(false);

    m_tree = new WidgetTree(m_studio);
    m_split->addWidget(m_tree);

    m_middle = new QStackedWidget;
    m_middle->setObjectName(u"studioMiddle"_s);
    m_pdfHost = new QWidget;
    m_pdfHost->setLayout(new QVBoxLayout);
    m_pdfHost->layout()->setContentsMargins(0, 0, 0, 0);
    m_notSupported = new QLabel(u"Pdf Not Supports"_s);
    m_notSupported->setAlignment(Qt::AlignCenter);
    m_pane = new preview::Pane;
    m_pane->setObjectName(u"studioPreview"_s);
    m_interaction = new DesignStudioPreview(this);
    m_middle->addWidget(m_pdfHost);
    m_middle->addWidget(m_notSupported);
    m_middle->addWidget(m_pane);
    m_split->addWidget(m_middle);

    auto *right = new QScrollArea;
    right->setObjectName(u"propertiesPane"_s);
    right->setWidgetResizable(true);
    right->setFrameShape(QFrame::NoFrame);
    auto *rightBody = new QWidget;
    auto *rightColumn = new QVBoxLayout(rightBody);
    rightColumn->setContentsMargins(8, 10, 8, 10);
    rightColumn->addWidget(new CustomText(u"Properties"_s, CustomText::style(14, 600)));
    m_properties = new AppDesign(m_studio);
    rightColumn->addWidget(m_properties);
    rightColumn->addStretch(1);
    right->setWidget(rightBody);
    m_split->addWidget(right);
    m_split->setStretchFactor(0, 3);
    m_split->setStretchFactor(1, 4);
    m_split->setStretchFactor(2, 3);
    m_split->setSizes({300, 400, 300});
    setBody(m_split);

    setBackHandler([this] { leave(); });
    if (!m_studio)
        return;
    connect(m_tree, &WidgetTree::saveRequested, this,
            [this] { showDesignSettings(m_studio, this); });
    rx::observe(this, {&m_studio->selectedTab, &m_studio->templateModel}, [this] { showMiddle(); });
    rx::observe(this, {&m_studio->pdfBytes}, [this] { showPdf(); });
    rx::observe(this, {&m_studio->previewWidgets}, [this] {
        m_pane->setPages(m_studio->previewWidgets.get(),
                         static_cast<preview::Interaction *>(m_interaction));
    });
    showMiddle();
    startTask(m_studio->getTemplateInit());
}

DesignStudioView::~DesignStudioView() = default;

QWidget *DesignStudioView::middleShown() const
{
    return m_middle->currentWidget();
}

void DesignStudioView::showMiddle()
{
    const qint64 tab = m_studio->selectedTab.get();
    m_tabs->setSelectedIndex(int(tab));
    if (tab == 1)
        m_middle->setCurrentWidget(m_pane);
    else if (m_studio->isReceipt())
        m_middle->setCurrentWidget(m_notSupported);
    else
        m_middle->setCurrentWidget(m_pdfHost);
}

void DesignStudioView::showPdf()
{
    clearLayout(m_pdfHost->layout());
    if (!m_studio->pdfBytes.get().isEmpty())
        m_pdfHost->layout()->addWidget(
            new PdfPreviewCommon(m_studio->pdfBytes.get(), QString(), false));
}

void DesignStudioView::leave()
{
    m_leave.leave(this, m_studio && m_studio->hasUnsavedChanges());
}
