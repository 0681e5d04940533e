#include "app/modules/design_studio/views/design_studio_view.h"

#include "app/helpers/design_studio/template_helper/screen/screen_helper.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/helper/pos_widget_edit_view.h"
#include "app/modules/design_studio/views/save_dialogue_view.h"
#include "app/modules/design_studio/views/widget_tree.h"
#include "app/utils/start_task.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/view_pills.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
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

    m_tree = new WidgetTree(m_studio);
    m_middle = new DesignerMiddle;
    m_interaction = new DesignStudioPreview(this);
    m_properties = new AppDesign(m_studio);
    m_split = designerSplit(m_tree, m_middle, m_properties);
    setBody(m_split);

    setBackHandler([this] { leave(); });
    if (!m_studio)
        return;
    connect(m_tree, &WidgetTree::saveRequested, this,
            [this] { showDesignSettings(m_studio, this); });
    rx::observe(this, {&m_studio->selectedTab, &m_studio->templateModel}, [this] { showMiddle(); });
    rx::observe(this, {&m_studio->pdfBytes}, [this] { showPdf(); });
    rx::observe(this, {&m_studio->previewWidgets}, [this] {
        m_middle->pane()->setPages(m_studio->previewWidgets.get(),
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
    m_middle->showTab(tab, m_studio->isReceipt());
}

void DesignStudioView::showPdf()
{
    m_middle->showPdf(m_studio->pdfBytes.get());
}

void DesignStudioView::leave()
{
    m_leave.leave(this, m_studio && m_studio->hasUnsavedChanges());
}
