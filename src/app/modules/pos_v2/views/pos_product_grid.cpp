#include "app/modules/pos_v2/views/pos_product_grid.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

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
    m_shown.assign(controller.productList.get());
    // A list the grid follows is remade on the next turn, and not while a card is pressed: the
    // card the cashier pressed on is the one their release taps, whatever came in meanwhile.
    m_grid->follow<ProductModel>(
        m_shown,
        [this, make = std::move(options.card)](const ProductModel &product,
                                               qsizetype) -> QWidget * {
            QWidget *card = make(product);
            card->setCursor(Qt::PointingHandCursor);
            m_cardProducts.insert(card, product);
            connect(card, &QObject::destroyed, this,
                    [this](QObject *gone) { m_cardProducts.remove(gone); });
            return card;
        },
        TileGrid::Rebuild::onEveryChange);
    // A line added tells the list to redraw without changing it; the cards show nothing of the
    // bill, so they stay, and a scan costs no screenful of cards. Any real change (another
    // category, a search, an edit of a record) gives the list data of its own, and the cards are
    // made anew after it.
    connect(&controller.productList, &RxBase::changed, this, &PosProductGrid::takeList);
    connect(m_grid, &TileGrid::tileTapped, this, [this](QWidget *tile) {
        const auto found = m_cardProducts.constFind(tile);
        if (!m_controller || found == m_cardProducts.constEnd() || !m_onChosen)
            return;
        // A copy: adding the product tells the list to redraw, which may remake this card.
        const ProductModel chosen = *found;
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

// The cards go while the products they tell of are still here.
PosProductGrid::~PosProductGrid()
{
    delete m_grid;
}

void PosProductGrid::takeList()
{
    if (m_controller && !m_shown.get().isSharedWith(m_controller->productList.get()))
        m_shown.assign(m_controller->productList.get());
}

void PosProductGrid::showState()
{
    if (m_controller)
        pos_view::showProductState(*m_controller, this, m_grid, m_states);
}
