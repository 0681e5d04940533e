#include "app/modules/invoice_gallery/views/invoice_gallery_view.h"

#include "app/modules/invoice_gallery/controllers/invoice_gallery_controller.h"
#include "app/modules/invoice_gallery/views/gallery_dialogs.h"
#include "app/modules/invoice_gallery/views/template_card.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/floating_add_button.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/view_pills.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxCardWidth = 300;
constexpr qreal cardRatio = 0.7;

QStringList typeLabels(const InvoiceGalleryController *c)
{
    QStringList labels;
    for (TemplateTypes type : c->templateTypes)
        labels.append(InvoiceGalleryController::getCategoryName(templateTypeName(type)));
    return labels;
}

// The strip of types, scrolling sideways when the window is narrower than its chips.
QWidget *stripOf(ViewPills *pills, int height)
{
    auto *area = new QScrollArea;
    area->setObjectName(u"galleryTypeStrip"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(ui::widget(ui::row({pills}), QMargins(10, 0, 10, 0)));
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setFixedHeight(height);
    area->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return area;
}

} // namespace

InvoiceGalleryView::InvoiceGalleryView(bool small, QWidget *parent)
    : ScreenBase(u"Design Studio"_s, parent)
    , m_c(controller<InvoiceGalleryController>())
{
    setObjectName(u"invoiceGallery"_s);
    if (small)
        setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPointer c(m_c);

    m_source = new SegmentedControlWithActions({u"Offline"_s, u"Online"_s}, m_c->sourceIndex(),
                                               [c](int index) {
                                                   if (c)
                                                       startTask(c->switchSource(index));
                                               });
    m_source->setObjectName(u"gallerySource"_s);
    addTrailing(m_source);

    m_types = new ViewPills(typeLabels(m_c), m_c->selectedTypeIndex(), [c](int index) {
        if (c)
            startTask(c->selectTypeHandler(index));
    });
    m_types->setObjectName(u"galleryTypes"_s);
    QWidget *strip = stripOf(m_types, small ? 40 : 56);
    setHeader(small ? ui::widget(ui::column({strip, ui::divider()}, 0)) : strip);

    m_grid = new TileGrid;
    m_grid->setObjectName(u"galleryGrid"_s);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setSpacing(12);
    m_grid->setMaxTileWidth(maxCardWidth, cardRatio);
    m_grid->setFactory([this](qsizetype index) { return makeCard(index); });
    auto *body = ui::widget(ui::column({m_grid}, 0), QMargins(12, 12, 12, 12));
    setBody(body);
    statePanel()->setEmptyLook(u":/assets/svg/no Image.svg"_s, u"No templates of this type"_s);
    statePanel()->setLoadingView(new CustomLoading);

    // Over the grid, so it stays above the cards whatever state the page shows.
    auto *sync = new FloatingAddButton(body);
    sync->setGlyph(u":/assets/icons/refresh.svg"_s, &ThemeRoles::successStrong, u"Sync"_s);
    sync->setObjectName(u"gallerySync"_s);
    connect(sync, &QAbstractButton::clicked, this, [c] {
        if (c)
            startTask(c->syncHandler());
    });
    m_sync = sync;

    const auto listChanged = [this] {
        const RxList<TemplateModel> &list =
            m_c->sourceIndex() == 0 ? m_c->ownTemplates : m_c->sharedTemplates;
        m_grid->setCount(list.size());
        showState();
    };
    connect(&m_c->ownTemplates, &RxBase::changed, this, listChanged);
    connect(&m_c->sharedTemplates, &RxBase::changed, this, listChanged);
    connect(&m_c->sourceIndex, &RxBase::changed, this, [this, listChanged] {
        m_source->setSelectedIndex(m_c->sourceIndex());
        listChanged();
    });
    connect(&m_c->selectedTypeIndex, &RxBase::changed, this,
            [this] { m_types->setSelectedIndex(m_c->selectedTypeIndex()); });
    connect(&m_c->isLoading, &RxBase::changed, this, [this] { showState(); });
    connect(&m_c->loadError, &RxBase::changed, this, [this] { showState(); });
    listChanged();
    m_c->onInit();
}

QWidget *InvoiceGalleryView::makeCard(qsizetype index)
{
    const bool own = m_c->sourceIndex() == 0;
    const RxList<TemplateModel> &list = own ? m_c->ownTemplates : m_c->sharedTemplates;
    if (index < 0 || index >= list.size())
        return nullptr;
    const TemplateModel &t = list.at(index);
    const QString thumbnail = t.thumbnail.value_or(QString());
    QPointer c(m_c);
    QPointer view(this);
    gallery_cards::Actions actions{
        .mayModify = InvoiceGalleryController::canModify(),
        .onView = [thumbnail, view] { viewImageDialog(thumbnail, view); },
    };
    if (own) {
        return new TemplateCardOffline(
            t.title.value_or(QString()), thumbnail,
            [c, t] {
                if (c)
                    startTask(c->applyHandler(t));
            },
            [c, t, view] {
                if (c)
                    selectBillModelDialog(c, t, view);
            },
            t.isDefault.value_or(false), actions);
    }
    return new TemplateCardOnline(
        thumbnail,
        [c, t] {
            if (c)
                startTask(c->importHandler(t));
        },
        t.title.value_or(QString()), actions);
}

void InvoiceGalleryView::showState()
{
    const RxList<TemplateModel> &list =
        m_c->sourceIndex() == 0 ? m_c->ownTemplates : m_c->sharedTemplates;
    if (m_c->isLoading())
        showLoading();
    else if (list.size() == 0 && !m_c->loadError().isEmpty())
        showError(m_c->loadError());
    else if (list.size() == 0)
        showEmpty();
    else
        showContent();
}

void InvoiceGalleryView::refresh()
{
    startTask(m_c->getTemplate());
}
