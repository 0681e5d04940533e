#include "app/helpers/product_search_page.h"

#include "app/helpers/layout_support.h"
#include "app/helpers/pos_helpers.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/product_search_row.h"
#include "app/widgets/tile_grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

RoundedIconButton *roundButton(const QString &icon, const QString &name, std::function<void()> tap)
{
    RoundedIconButton::Options o;
    o.icon = icon;
    o.bgColor = ThemeHelper::roles().subtle;
    // The neutral fill is light in both modes, so the icons on it keep the light mode's colour.
    o.iconColor = ThemeHelper::roles(false).text;
    o.onTap = std::move(tap);
    auto *button = new RoundedIconButton(o);
    button->setAccessibleName(name);
    return button;
}

} // namespace

void ProductSearchPage::provideBuilt(QStringView name, std::function<QWidget *()> build)
{
    PageStack::provide(name, std::move(build));
}

ProductSearchPage::ProductSearchPage(Source source, QWidget *parent)
    : ScreenBase(QString(), parent)
    , m_source(std::move(source))
{
    setTitleBarVisible(false);
    if (const SessionState *session = SessionState::instance())
        m_symbol = session->currency().symbol.value_or(QString());

    RoundedIconButton *back =
        roundButton(u":/assets/icons/arrow_back.svg"_s, u"Back"_s, [this] { leave(); });
    back->setObjectName(u"searchBack"_s);
    setBackControl(back);
    CustomInputFormFieldOptions searchOptions;
    searchOptions.maxLine = 1;
    searchOptions.showBorder = false;
    searchOptions.required = false;
    searchOptions.textAlign = Qt::AlignLeft;
    searchOptions.prefixIcon =
        QIcon(layout_support::icon(u"search"_s, ThemeHelper::roles().muted, 16));
    m_searchPause = new QTimer(this);
    m_searchPause->setSingleShot(true);
    m_searchPause->setInterval(m_source.searchPauseMs);
    connect(m_searchPause, &QTimer::timeout, this, &ProductSearchPage::searchNow);
    searchOptions.onChanged = [this](const QString &text) {
        if (!m_source.owner || m_emptying)
            return;
        m_source.setSearchText(text);
        if (m_source.searchPauseMs > 0)
            m_searchPause->start();
        else
            m_source.search(text, QString());
    };
    m_search = new CustomInputFormField(searchOptions);
    m_search->setObjectName(u"searchProductField"_s);
    m_search->setText(m_source.searchText);
    RoundedIconButton *clear = roundButton(u":/assets/icons/close.svg"_s, u"Clear"_s, [this] {
        if (!m_source.owner)
            return;
        if (QWidget *focused = focusWidget())
            focused->clearFocus();
        emptySearch();
        m_source.search(QString(), QString());
    });
    clear->setObjectName(u"searchClear"_s);
    RoundedIconButton *scan = roundButton(u":/assets/icons/qr.svg"_s, u"Scan"_s, [this] {
        QPointer self(this);
        startTask(scanBarcodeHelper(this), this, [self](const QString &code) {
            if (self && self->m_source.owner)
                self->m_source.scan(code);
        });
    });
    scan->setObjectName(u"searchScan"_s);

    QList<DropDownItem> items{{u"all"_s, u"All"_s}};
    for (const CategoryModel &category : m_source.categories)
        items.append({category.id.value_or(QString()), category.name.value_or(QString())});
    m_category =
        new CustomDropDownListMobile(u"Category"_s, items, [this](const QString &id, QWidget *) {
            if (!m_source.owner)
                return;
            m_source.setCategory(id);
            emptySearch();
            m_source.search(QString(), id);
        });
    m_category->setObjectName(u"searchCategory"_s);
    m_category->setValue(m_source.categoryId);

    IconButtonV2::Options createOptions;
    createOptions.title = u"Create New Item"_s;
    createOptions.icon = u":/assets/icons/plus.svg"_s;
    createOptions.radius = 15;
    createOptions.onTap = [] { PageStack::push(routes::addProduct); };
    auto *create = new IconButtonV2(createOptions);
    create->setObjectName(u"createNewItem"_s);

    auto *bar = ui::widget(ui::row({back, ui::Item(m_search).grow(1), clear, scan}),
                           QMargins(10, 12, 10, 11));
    setThemeRole(bar, u"appBar"_s);
    auto *filters = ui::widget(ui::row({ui::Item(m_category).grow(1), create}), {10, 0, 10, 0});
    filters->setFixedHeight(30 + 8);
    setHeader(ui::widget(ui::column({bar, filters, ui::divider()}, 4)));

    m_tiles = new TileGrid;
    m_tiles->setObjectName(u"searchProductTiles"_s);
    m_tiles->setFrameShape(QFrame::NoFrame);
    m_tiles->setSpacing(10);
    m_tiles->setRowHeight([this](qsizetype) {
        return productSearchRowHeight(m_source.owner && m_source.detailsOpen());
    });
    m_tiles->follow<ProductModel>(
        m_page, [this](const ProductModel &product, qsizetype) { return productTile(product); },
        TileGrid::Rebuild::onEveryChange);
    // Whether a product is on the entry, and the price details, show on every tile.
    for (const RxBase *value : m_source.pageValues)
        connect(value, &RxBase::changed, this, &ProductSearchPage::showPage);
    // A line added or removed changes the cards (stepper or "Add"); a quantity changed shows in
    // its stepper, and the one being typed into keeps its keys.
    m_lineCount = m_source.lineCount();
    if (m_source.lines)
        connect(m_source.lines, &RxBase::changed, this, [this] {
            if (!m_source.owner)
                return;
            const qsizetype count = m_source.lineCount();
            if (count != m_lineCount) {
                m_lineCount = count;
                showPage();
                return;
            }
            for (auto *quantity : m_tiles->findChildren<QLineEdit *>(u"rowQuantity"_s)) {
                const qsizetype line = quantity->property("cartLine").toLongLong();
                if (!quantity->hasFocus() && line < count) {
                    quantity->setText(m_source.lineQuantity(line));
                    quantity->setCursorPosition(0);
                }
            }
        });

    RoundedIconButton *previous =
        roundButton(u":/assets/icons/arrow_back.svg"_s, u"Previous page"_s, [this] {
            if (m_source.owner)
                m_source.previousPage();
        });
    RoundedIconButton *following =
        roundButton(u":/assets/icons/arrow_forward.svg"_s, u"Next page"_s, [this] {
            if (m_source.owner)
                m_source.nextPage();
        });
    m_pageNumber = new CustomText(QString(), CustomText::style(14, 600, Qt::AlignCenter));
    m_pageNumber->setObjectName(u"pageNumber"_s);
    m_pager = ui::widget(ui::row({ui::stretch(), previous, m_pageNumber, following, ui::stretch()}),
                         {0, 6, 0, 6});
    m_pager->setObjectName(u"searchPager"_s);

    m_states = new GridStatePanel(GridStatePanel::LoadingLook::skeleton);
    m_states->setEmptyLook(u":/assets/svg/no_products_available.svg"_s, u"No Products Found"_s);
    m_loading = new GridStatePanel(GridStatePanel::LoadingLook::spinner);
    m_loading->showKind(GridStatePanel::Kind::loading);
    m_stack = new QStackedWidget;
    m_stack->addWidget(ui::widget(ui::column({ui::Item(m_tiles).grow(1), m_pager}, 0)));
    m_stack->addWidget(m_states);
    m_stack->addWidget(m_loading);
    for (const RxBase *value : m_source.loadingValues)
        connect(value, &RxBase::changed, this, &ProductSearchPage::showState);

    auto *summary = new SearchSummaryBar;
    m_summary = summary;
    m_quantity = summary->quantity();
    m_total = summary->total();
    // The whole bar leads back to the entry.
    connect(summary, &SearchSummaryBar::tapped, this, [this] { leave(); });
    for (const RxBase *value : m_source.summaryValues)
        connect(value, &RxBase::changed, this, &ProductSearchPage::showSummary);

    setBody(ui::widget(ui::column(
        {ui::Item(ui::widget(ui::column({m_stack}), ui::pagePadding(this))).grow(1), m_summary},
        0)));
    setBackHandler([this] { leave(); });
    setDefaultFocus(m_search->lineEdit());
    showPage();
    showState();
    showSummary();
}

QWidget *ProductSearchPage::searchStrip(std::function<void()> onTap)
{
    IconButtonV2::Options strip;
    strip.title = u"Search product.."_s;
    strip.titleColor = ThemeHelper::roles().muted;
    strip.icon = u":/assets/icons/search.svg"_s;
    strip.iconColor = ThemeHelper::roles().muted;
    strip.radius = 20;
    strip.verticalPadding = 10;
    strip.onTap = std::move(onTap);
    auto *search = new IconButtonV2(strip);
    search->setObjectName(u"searchStrip"_s);
    search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return search;
}

QLineEdit *ProductSearchPage::searchEdit() const
{
    return m_search->lineEdit();
}

void ProductSearchPage::emptySearch()
{
    // The box emptied here is no search of its own: the caller's search follows.
    m_searchPause->stop();
    m_source.setSearchText(QString());
    m_emptying = true;
    m_search->setText(QString());
    m_emptying = false;
}

void ProductSearchPage::searchNow()
{
    if (m_source.owner)
        m_source.search(m_search->text(), QString());
}

void ProductSearchPage::leave()
{
    m_searchPause->stop();
    if (m_source.owner)
        m_source.reset();
    PageStack::back();
}

void ProductSearchPage::showPage()
{
    if (!m_source.owner)
        return;
    m_page.assign(m_source.pageProducts());
    m_pager->setVisible(m_source.hasPages());
    m_pageNumber->setText(QString::number(m_source.pageIndex() + 1));
}

void ProductSearchPage::showState()
{
    if (!m_source.owner)
        return;
    if (m_source.isLoading()) {
        m_stack->setCurrentWidget(m_loading);
    } else if (m_source.isEmpty()) {
        m_states->showKind(GridStatePanel::Kind::empty);
        m_stack->setCurrentWidget(m_states);
    } else {
        m_stack->setCurrentIndex(0);
    }
}

void ProductSearchPage::showSummary()
{
    if (!m_source.owner)
        return;
    m_summary->setVisible(m_source.lineCount() > 0);
    m_quantity->setText(formatting::plainNumber(m_source.quantityTotal()) + u" Qty"_s);
    m_total->setText(m_symbol +
                     formatting::amount(m_source.grandTotal(), m_source.decimalPoints()));
}

QWidget *ProductSearchPage::productTile(const ProductModel &product)
{
    if (!m_source.owner)
        return nullptr;
    const qsizetype line = m_source.lineOf(product);
    const QList<ProductVariationModel> batches =
        product.variationLines.value_or(QList<ProductVariationModel>{});
    const ProductVariationModel first = batches.value(0);
    const bool open = m_source.detailsOpen();

    ProductSearchRowOptions o;
    o.title = product.name.value_or(QString());
    o.inCart = line >= 0;
    o.sku = product.sku.value_or(QString());
    o.unavailable = batches.isEmpty() ? u"Out of Stock"_s : QString();
    o.price = m_symbol + u' ' + formatting::plainNumber(first.salePriceInc.value_or(0));
    o.stock = formatting::plainNumber(product.inStock.value_or(0));
    o.detailsOpen = open;
    // One flag opens or closes the details of every tile.
    o.onToggleDetails = [this, open] {
        if (m_source.owner)
            m_source.setDetailsOpen(!open);
    };
    o.purchasePrice = formatting::plainNumber(first.purchasePriceExc.value_or(0));
    o.mrp = formatting::plainNumber(first.mrpInc.value_or(0));
    o.onAdd = [this, product, line] {
        if (m_source.owner)
            m_source.add(product, line);
    };
    o.stepper = line >= 0 && !product.isVariable;
    o.quantity = line >= 0 ? m_source.lineQuantity(line) : QString();
    o.onMinus = [this, line] {
        if (m_source.owner)
            m_source.minus(line);
    };
    o.onPlus = [this, line] {
        if (m_source.owner)
            m_source.plus(line);
    };
    // Typing changes the line's quantity as typed; its figures follow at the next step.
    o.onQuantityTyped = [this, line](const QString &text) {
        if (m_source.owner)
            m_source.quantityTyped(line, text);
    };
    QWidget *tile = productSearchRow(o);
    if (auto *quantity = tile->findChild<QLineEdit *>(u"rowQuantity"_s))
        quantity->setProperty("cartLine", line);
    return tile;
}
