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
    m_grid->follow<ProductModel>(
        controller.productList,
        [make = std::move(options.card)](const ProductModel &product, qsizetype index) {
            QWidget *card = make(product);
            card->setProperty(productIndexProperty, index);
            card->setCursor(Qt::PointingHandCursor);
            return card;
        },
        TileGrid::Rebuild::onEveryChange);
    connect(m_grid, &TileGrid::tileTapped, this, [this](QWidget *tile) {
        const QVariant index = tile->property(productIndexProperty);
        if (!m_controller || !index.isValid() || !m_onChosen)
            return;
        const qsizetype at = index.value<qsizetype>();
        if (at < 0 || at >= m_controller->productList.size())
            return;
        // A copy: adding the product tells the list to redraw, which may move its records.
        const ProductModel chosen = m_controller->productList.at(at);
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

void PosProductGrid::showState()
{
    if (m_controller)
        pos_view::showProductState(*m_controller, this, m_grid, m_states);
}
