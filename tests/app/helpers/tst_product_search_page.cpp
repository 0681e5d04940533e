#include "app/helpers/product_search_page.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/tile_grid.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

ProductModel product(const QString &id, bool variable = false, bool batches = true)
{
    ProductModel p;
    p.id = id;
    p.name = id;
    p.isVariable = variable;
    if (batches) {
        ProductVariationModel batch;
        batch.salePriceInc = 10;
        p.variationLines = QList<ProductVariationModel>{batch};
    }
    return p;
}

// An entry as the page sees it: results, lines of quantities, and a record of every call.
struct Entry : QObject
{
    RxList<ProductModel> products;
    Rx<int> pageIndex{0};
    Rx<bool> loading{false};
    Rx<bool> open{false};
    RxList<QString> lines;
    QList<ProductModel> lineProducts;
    bool pages = false;
    int decimals = 2;
    QStringList calls;
    QString searchText;

    ProductSearchPage::Source source()
    {
        ProductSearchPage::Source s;
        s.owner = this;
        s.pageValues = {&products, &pageIndex, &open};
        s.loadingValues = {&loading, &products};
        s.summaryValues = {&lines};
        s.lines = &lines;
        CategoryModel category;
        category.id = u"c1"_s;
        category.name = u"Bottles"_s;
        s.categories = {category};
        s.setSearchText = [this](const QString &text) { searchText = text; };
        s.setCategory = [this](const QString &id) { calls << u"category "_s + id; };
        s.search = [this](const QString &text, const QString &category) {
            calls << u"search %1|%2"_s.arg(text, category);
        };
        s.scan = [](const QString &) {};
        s.reset = [this] { calls << u"reset"_s; };
        s.pageProducts = [this] { return products.get(); };
        s.hasPages = [this] { return pages; };
        s.pageIndex = [this] { return pageIndex(); };
        s.previousPage = [this] { calls << u"previous"_s; };
        s.nextPage = [this] { calls << u"next"_s; };
        s.isLoading = [this] { return loading(); };
        s.isEmpty = [this] { return products.isEmpty(); };
        s.detailsOpen = [this] { return open(); };
        s.setDetailsOpen = [this](bool to) { open = to; };
        s.lineCount = [this] { return lines.size(); };
        s.lineOf = [this](const ProductModel &p) -> qsizetype {
            for (qsizetype i = 0; i < lineProducts.size(); ++i)
                if (lineProducts.at(i).id == p.id)
                    return i;
            return -1;
        };
        s.lineQuantity = [this](qsizetype line) { return lines.at(line); };
        s.add = [this](const ProductModel &p, qsizetype line) {
            calls << u"add %1 %2"_s.arg(p.id.value_or(QString())).arg(line);
        };
        s.minus = [this](qsizetype line) { calls << u"minus %1"_s.arg(line); };
        s.plus = [this](qsizetype line) { calls << u"plus %1"_s.arg(line); };
        s.quantityTyped = [this](qsizetype line, const QString &text) {
            calls << u"typed %1 %2"_s.arg(line).arg(text);
        };
        s.quantityTotal = [this] {
            double sum = 0;
            for (const QString &q : lines.get())
                sum += q.toDouble();
            return sum;
        };
        s.grandTotal = [] { return 12.5; };
        s.decimalPoints = [this] { return decimals; };
        return s;
    }
};

} // namespace

class TstProductSearchPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<Entry> m_entry;
    std::unique_ptr<ProductSearchPage> m_page;

    ProductSearchPage *page(int pauseMs = 0)
    {
        ProductSearchPage::Source s = m_entry->source();
        s.searchPauseMs = pauseMs;
        m_page = std::make_unique<ProductSearchPage>(std::move(s));
        m_page->resize(420, 800);
        m_page->show();
        return m_page.get();
    }

private Q_SLOTS:
    void init() { m_entry = std::make_unique<Entry>(); }
    void cleanup()
    {
        m_page.reset();
        m_entry.reset();
    }

    // Without a pause every key searches with what stands in the box; with one, the word
    // typed is one search once the keys stop. A category searches it alone, and the clear
    // searches everything, each once: the box they empty is no search of its own.
    void searching_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<QStringList>("searches");
        QTest::newRow("every key") << 0 << QStringList{u"search r|"_s, u"search ri|"_s};
        QTest::newRow("after a pause") << 50 << QStringList{u"search ri|"_s};
    }
    void searching()
    {
        QFETCH(int, pauseMs);
        QFETCH(QStringList, searches);
        ProductSearchPage *p = page(pauseMs);
        QTest::keyClicks(p->searchEdit(), u"ri"_s);
        QTRY_COMPARE(m_entry->calls, searches);
        QCOMPARE(m_entry->searchText, u"ri"_s);
        m_entry->calls.clear();
        Q_EMIT p->categoryList()->comboBox()->activated(1);
        QCOMPARE(m_entry->calls, (QStringList{u"category c1"_s, u"search |c1"_s}));
        QCOMPARE(p->searchEdit()->text(), QString());
        QTest::keyClicks(p->searchEdit(), u"x"_s);
        auto *clear = p->findChild<QAbstractButton *>(u"searchClear"_s);
        QVERIFY(clear);
        m_entry->calls.clear();
        clear->click();
        // The word typed before the clear is not searched once the pause is over.
        QTest::qWait(pauseMs + 20);
        QCOMPARE(m_entry->calls, QStringList{u"search |"_s});
        QCOMPARE(p->searchEdit()->text(), QString());
    }

    // A product on the entry that is not variable steps its line's quantity; any other shows
    // "Add", which hands the product with its line (or none) to the entry; a product without
    // batches says so in place of its price.
    void tiles_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("onEntry");
        QTest::addColumn<bool>("batches");
        QTest::addColumn<bool>("stepper");
        QTest::addColumn<QString>("addCall");
        QTest::newRow("new") << false << false << true << false << u"add P -1"_s;
        QTest::newRow("on the entry") << false << true << true << true << QString();
        QTest::newRow("variable on the entry") << true << true << true << false << u"add P 0"_s;
        QTest::newRow("no batches") << false << false << false << false << u"add P -1"_s;
    }
    void tiles()
    {
        QFETCH(bool, variable);
        QFETCH(bool, onEntry);
        QFETCH(bool, batches);
        QFETCH(bool, stepper);
        QFETCH(QString, addCall);
        const ProductModel p = product(u"P"_s, variable, batches);
        if (onEntry) {
            m_entry->lineProducts = {p};
            m_entry->lines.assign({u"2.0"_s});
        }
        ProductSearchPage *view = page();
        m_entry->products.assign({p});
        QTRY_VERIFY(view->productTiles()->tileAt(0));
        QWidget *tile = view->productTiles()->tileAt(0);
        QCOMPARE(bool(tile->findChild<QWidget *>(u"rowUnavailable"_s)), !batches);
        auto *add = tile->findChild<QAbstractButton *>(u"rowAdd"_s);
        QCOMPARE(bool(add), !stepper);
        if (!stepper) {
            add->click();
            QCOMPARE(m_entry->calls, QStringList{addCall});
            return;
        }
        QCOMPARE(tile->findChild<QLineEdit *>(u"rowQuantity"_s)->text(), u"2.0"_s);
        tile->findChild<QAbstractButton *>(u"rowMinus"_s)->click();
        tile->findChild<QAbstractButton *>(u"rowPlus"_s)->click();
        QCOMPARE(m_entry->calls, (QStringList{u"minus 0"_s, u"plus 0"_s}));
        // A quantity changed elsewhere shows in the stepper without rebuilding the tile.
        m_entry->lines.assign({u"3.0"_s});
        QCOMPARE(tile->findChild<QLineEdit *>(u"rowQuantity"_s)->text(), u"3.0"_s);
    }

    // Loading, nothing found and results each have their own face; the pager shows only with
    // more than a page, numbered from 1; the bar hides without lines and shows the entry's
    // quantity and amount at its decimals; leaving resets the entry's search.
    void statesPagerAndBar()
    {
        ProductSearchPage *p = page();
        QCOMPARE(p->states()->kind(), GridStatePanel::Kind::empty);
        QVERIFY(p->states()->isVisible());
        m_entry->loading = true;
        QVERIFY(!p->states()->isVisible());
        m_entry->loading = false;
        m_entry->products.assign({product(u"A"_s), product(u"B"_s)});
        QVERIFY(!p->states()->isVisible());
        QVERIFY(!p->pager()->isVisible());
        m_entry->pages = true;
        m_entry->pageIndex = 1;
        QVERIFY(p->pager()->isVisible());
        QCOMPARE(p->pageNumber()->text(), u"2"_s);

        QVERIFY(!p->summaryBar()->isVisible());
        m_entry->decimals = 3;
        m_entry->lines.assign({u"1"_s, u"2"_s});
        QVERIFY(p->summaryBar()->isVisible());
        QCOMPARE(p->summaryQuantity()->text(), u"3.0 Qty"_s);
        QVERIFY(p->summaryTotal()->text().endsWith(u"12.500"_s));
        p->leave();
        QCOMPARE(m_entry->calls.last(), u"reset"_s);
    }

    // Esc leaves the page as its back arrow does: the entry's search is reset on the way out.
    void escapeLeavesAsTheBackArrowDoes_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("back arrow") << false;
        QTest::newRow("Esc") << true;
    }
    void escapeLeavesAsTheBackArrowDoes()
    {
        QFETCH(bool, escape);
        ProductSearchPage *p = page();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        auto *back = p->findChild<QWidget *>(u"searchBack"_s);
        QVERIFY(back);
        if (escape)
            QTest::keyClick(p, Qt::Key_Escape);
        else
            QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(m_entry->calls.count(u"reset"_s), 1);
    }
};

ORVANE_TEST_MAIN(TstProductSearchPage)
#include "tst_product_search_page.moc"
