#include "app/modules/pos_v2/views/pos_product_grid.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

namespace {

// Which product a card stands for: its place in the list, which is rebuilt with the list.
constexpr char productIndexProperty[] = "posProductIndex";

} // namespace

PosProductGrid::PosProductGrid(PosV2Controller &controller, Options options, QWidget *parent)
    : QStackedWidget(parent)
    , m_controller(&controller)
    , m_onChosen(std::move(options.onChosen))
{
    m_grid = new TileGrid;
    m_grid->setObjectName(u"posProductGrid"_s);
    m_grid->setColumns(options.columns);
    m_grid->setSpacing(10);
    if (options.cardHeight)
        m_grid->setRowHeight([height = options.cardHeight](qsizetype) { return height(); });
    m_grid->setFactory([this, make = std::move(options.card)](qsizetype index) -> QWidget * {
        if (index >= m_shown.size())
            return nullptr;
        QWidget *card = make(m_shown.at(index));
        card->setProperty(productIndexProperty, index);
        card->setCursor(Qt::PointingHandCursor);
        return card;
    });
    // A line added tells the list to redraw without changing it; the cards show nothing of the
    // bill, so they stay, and a scan costs no screenful of cards. Any real change (another
    // category, a search, an edit of a record) gives the list data of its own, and the cards are
    // made anew after it, on the next turn, as a tap on a card may be what changed it.
    connect(&controller.productList, &RxBase::changed, this, [this] {
        if (!m_controller || m_rebuildPending ||
            m_shown.isSharedWith(m_controller->productList.get()))
            return;
        m_rebuildPending = true;
        QMetaObject::invokeMethod(this, &PosProductGrid::rebuild, Qt::QueuedConnection);
    });
    m_shown = controller.productList.get();
    m_grid->setCount(m_shown.size());
    connect(m_grid, &TileGrid::tileTapped, this, [this](QWidget *tile) {
        const QVariant index = tile->property(productIndexProperty);
        if (!m_controller || !index.isValid() || !m_onChosen)
            return;
        const qsizetype at = index.value<qsizetype>();
        if (at < 0 || at >= m_shown.size())
            return;
        // A copy: adding the product tells the list to redraw, which may move its records.
        const ProductModel chosen = m_shown.at(at);
        m_onChosen(chosen);
    });
    m_states = pos_view::productStatePanel();
    if (options.loading)
        m_states->setLoadingView(options.loading);
    addWidget(m_grid);
    addWidget(m_states);
    rx::observe(this, {&controller.isCategoryLoading, &controller.productList},
                &PosProductGrid::showState);
    showState();
}

void PosProductGrid::rebuild()
{
    m_rebuildPending = false;
    if (!m_controller)
        return;
    m_shown = m_controller->productList.get();
    m_grid->setCount(m_shown.size());
}

void PosProductGrid::showState()
{
    if (m_controller)
        pos_view::showProductState(*m_controller, this, m_grid, m_states);
}
