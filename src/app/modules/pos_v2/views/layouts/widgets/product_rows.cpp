#include "app/modules/pos_v2/views/layouts/widgets/product_rows.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/tile_grid.h"

using namespace Qt::StringLiterals;

PosProductRows::PosProductRows(PosV2Controller &controller, Options options, QWidget *parent)
    : QStackedWidget(parent)
    , m_controller(&controller)
    , m_loadingBox(options.loadingBox)
{
    m_rows = new TileGrid;
    m_rows->setObjectName(u"searchProductRows"_s);
    m_rows->setSpacing(options.spacing);
    m_rows->setRowHeight([height = std::move(options.rowHeight)](qsizetype) { return height(); });
    m_rows->follow<ProductModel>(
        controller.productList,
        [make = std::move(options.row)](const ProductModel &product, qsizetype) {
            return make(product);
        },
        TileGrid::Rebuild::onEveryChange);
    // After the change that made the line, which may have come from a row being built anew.
    connect(&controller.cartLines, &RxBase::changed, m_rows, [this] {
        QMetaObject::invokeMethod(this, &PosProductRows::rebuild, Qt::QueuedConnection);
    });
    m_states = pos_view::productStatePanel();
    m_states->setLoadingView(
        pos_view::placeholders(options.placeholderCount, options.placeholderHeight, 1, 10));
    m_loading = new GridStatePanel(GridStatePanel::LoadingLook::spinner);
    addWidget(m_rows);
    addWidget(m_states);
    addWidget(m_loading);
    rx::observe(this,
                {&controller.isLoading, &controller.isCategoryLoading, &controller.productList},
                &PosProductRows::showState);
    showState();
}

void PosProductRows::rebuild()
{
    if (m_controller)
        m_rows->setCount(m_controller->productList.size());
}

void PosProductRows::showState()
{
    if (!m_controller)
        return;
    if (m_loadingBox && m_controller->isLoading()) {
        m_loading->showKind(GridStatePanel::Kind::loading);
        setCurrentWidget(m_loading);
    } else {
        pos_view::showProductState(*m_controller, this, m_rows, m_states);
    }
}
