#pragma once

#include "app/core/container.h"
#include "app/core/rx.h"
#include "app/data/models/category_model.h"
#include "app/data/models/product_model.h"
#include "app/utils/start_task.h"
#include "app/widgets/entry_figure.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

#include <QCoroTask>

#include <functional>

class CustomDropDownListMobile;
class CustomInputFormField;
class CustomText;
class EntryProductSearch;
class GridStatePanel;
class QLineEdit;
class QStackedWidget;
class QTimer;
class TileGrid;

// The small layout's product search of an entry screen: a search box, the camera, a category
// filter, the results a page at a time as cards with an add button or a quantity stepper, and a
// bar with the entry's quantity and amount. The results, the page and the lines stay the entry's
// controller's, so the page and the entry screen always show the same lines; the source says how
// to reach them. Leaving it (back, the bar, the system's back) clears the search, so the page
// opens next time on the unfiltered result.
class ProductSearchPage : public ScreenBase
{
    Q_OBJECT
public:
    struct Source
    {
        // The entry's controller: once it is gone the page does nothing.
        QPointer<QObject> owner;
        // Any of these changing shows the page of results again.
        QList<const RxBase *> pageValues;
        QList<const RxBase *> loadingValues;
        QList<const RxBase *> summaryValues;
        const RxBase *lines = nullptr;
        // Typing waits this long for a pause before it searches; 0 searches on every change.
        int searchPauseMs = 0;
        QString searchText;
        QList<CategoryModel> categories;
        QString categoryId;
        std::function<void(const QString &text)> setSearchText;
        std::function<void(const QString &categoryId)> setCategory;
        std::function<void(const QString &text, const QString &categoryId)> search;
        std::function<void(const QString &code)> scan;
        // Clears the search and the category on leaving.
        std::function<void()> reset;
        std::function<QList<ProductModel>()> pageProducts;
        std::function<bool()> hasPages;
        std::function<int()> pageIndex;
        std::function<void()> previousPage;
        std::function<void()> nextPage;
        std::function<bool()> isLoading;
        std::function<bool()> isEmpty;
        std::function<bool()> detailsOpen;
        std::function<void(bool)> setDetailsOpen;
        std::function<qsizetype()> lineCount;
        // The entry's line holding the product, or -1.
        std::function<qsizetype(const ProductModel &)> lineOf;
        std::function<QString(qsizetype line)> lineQuantity;
        // "Add" of a product, with its line if it has one already.
        std::function<void(const ProductModel &, qsizetype line)> add;
        std::function<void(qsizetype line)> minus;
        std::function<void(qsizetype line)> plus;
        std::function<void(qsizetype line, const QString &text)> quantityTyped;
        std::function<double()> quantityTotal;
        std::function<double()> grandTotal;
        std::function<int()> decimalPoints;
    };

    // What entry controllers name alike (the search box's field, the results and their pages, the
    // lines, the totals), filled from one; the entry adds the rest.
    template<typename Controller>
    static Source sourceOf(Controller &c);

    // The search part of `s` over an entry's `search`: the text, the category and its reset, the
    // results and their pages, the price details.
    static void fillSearch(Source &s, EntryProductSearch &search);

    ProductSearchPage(Source source, QWidget *parent = nullptr);

    // Makes page `name` known to the page stack: a `Page` over the visit's `Controller`, none
    // while the visit has no such controller.
    template<typename Page, typename Controller>
    static void provide(QStringView name)
    {
        provideBuilt(name, []() -> QWidget * {
            Controller *controller = Container::find<Controller>();
            return controller ? new Page(*controller) : nullptr;
        });
    }
    static void provideBuilt(QStringView name, std::function<QWidget *()> build);

    // The entry's "Search product.." strip, whose tap opens its search page.
    static QWidget *searchStrip(std::function<void()> onTap);

    QLineEdit *searchEdit() const;
    CustomDropDownListMobile *categoryList() const { return m_category; }
    TileGrid *productTiles() const { return m_tiles; }
    GridStatePanel *states() const { return m_states; }
    QWidget *pager() const { return m_pager; }
    CustomText *pageNumber() const { return m_pageNumber; }
    QWidget *summaryBar() const { return m_summary; }
    CustomText *summaryQuantity() const { return m_quantity; }
    CustomText *summaryTotal() const { return m_total; }
    const RxList<ProductModel> &shownProducts() const { return m_page; }

    // Clears the search and closes the page.
    void leave();

private:
    void showPage();
    void showState();
    void showSummary();
    void searchNow();
    void emptySearch();
    QWidget *productTile(const ProductModel &product);

    Source m_source;
    QString m_symbol;
    RxList<ProductModel> m_page;
    qsizetype m_lineCount = 0;
    CustomInputFormField *m_search = nullptr;
    QTimer *m_searchPause = nullptr;
    bool m_emptying = false;
    CustomDropDownListMobile *m_category = nullptr;
    QStackedWidget *m_stack = nullptr;
    TileGrid *m_tiles = nullptr;
    GridStatePanel *m_states = nullptr;
    GridStatePanel *m_loading = nullptr;
    QWidget *m_pager = nullptr;
    CustomText *m_pageNumber = nullptr;
    QWidget *m_summary = nullptr;
    CustomText *m_quantity = nullptr;
    CustomText *m_total = nullptr;
};

template<typename Controller>
ProductSearchPage::Source ProductSearchPage::sourceOf(Controller &c)
{
    QPointer<Controller> o = &c;
    Source s;
    s.owner = &c;
    s.lines = &c.itemLines;
    fillSearch(s, c.search);
    s.scan = [o](const QString &code) { startTask(o->scanBarcodeSku(code)); };
    s.isLoading = [o] { return bool(o->isLoading()); };
    s.lineCount = [o] { return o->itemLines.size(); };
    s.lineOf = [o](const ProductModel &product) -> qsizetype {
        for (qsizetype i = 0; i < o->itemLines.size(); ++i) {
            const auto &held = o->itemLines.at(i).product;
            if (held && held->id == product.id)
                return i;
        }
        return -1;
    };
    s.lineQuantity = [o](qsizetype line) { return figureText(o->itemLines.at(line).quantity); };
    s.minus = [o](qsizetype line) { o->decrement(line); };
    s.plus = [o](qsizetype line) { o->increment(line); };
    s.quantityTotal = [o] { return o->qtyTotal(); };
    s.grandTotal = [o] { return o->grandTotal(); };
    s.decimalPoints = [o] { return int(o->decimalPoints); };
    return s;
}
