#include "../../widgets/dialog_test_support.h"
#include "app/modules/inventry/views/category_view.h"
#include "app/modules/inventry/views/inventry_card.h"
#include "app/modules/inventry/views/inventry_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_export_action.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/multi_select.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/tile_grid.h"
#include "inventry_test_support.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using namespace inventry_test;

namespace {

const QString productsPath = u"product/search/v2"_s;

// A line with its purchase cost and tax, MRP and sale price.
QString lineJson(double cost, double tax, double mrp, double sale)
{
    return u"{\"purchasePriceExc\":%1,\"purchasePriceTax\":%2,\"mrpInc\":%3,\"salePriceInc\":%4}"_s
        .arg(cost)
        .arg(tax)
        .arg(mrp)
        .arg(sale);
}

// A counted product with a last line of cost 100 and tax 18, one whose stock is not counted,
// and one of 2.5 without lines.
QStringList shelf()
{
    return {
        productJson(
            u"A1:Tea Dust:10"_s, {lineJson(50, 5, 90, 80), lineJson(100, 18, 150, 140)},
            uR"("category":{"_id":"c2","name":"Tea"},"brand":{"_id":"b1","name":"Malabar Tea"})"_s),
        productJson(u"A2:Gift Wrap:-"_s, {lineJson(5, 0, 20, 15)}),
        productJson(u"A3:Loose Rice:2.5"_s)};
}

QStringList manyProducts(int count)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(productJson(u"P%1:Product %1:%1"_s.arg(i)));
    return rows;
}

QStringList column(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

QRect cellRect(DataGrid *grid, int row, const QString &field, QTableView **in)
{
    const int at = grid->model()->columnOf(field);
    const bool frozen = grid->model()->columns()[at].frozen;
    QTableView *view = frozen ? grid->view()->frozenView() : grid->view();
    *in = view;
    return view->visualRect(grid->model()->index(row, at));
}

void clickCell(DataGrid *grid, int row, const QString &field, QPoint offset = {})
{
    QTableView *view = nullptr;
    const QRect rect = cellRect(grid, row, field, &view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      offset.isNull() ? rect.center() : rect.topLeft() + offset);
}

void clickAction(DataGrid *grid, int row, int button)
{
    const QModelIndex index = grid->model()->index(row, grid->model()->columnOf(u"action"_s));
    grid->view()->scrollTo(index);
    const QRect cell = grid->view()->visualRect(index);
    // The buttons stand side by side in the cell's middle, 30 wide and 8 apart.
    const int left = cell.center().x() - (3 * 30 + 2 * 8) / 2 + button * 38 + 15;
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                      QPoint(left, cell.center().y()));
}

} // namespace

class TstInventryViews : public QObject
{
    Q_OBJECT

    InventorySession m_session;
    InventryController *m_c = nullptr;
    std::unique_ptr<AppNavigator> m_navigator;

    template<typename V>
    V *open(QStringView route, QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        QCoreApplication::processEvents();
        PageStack::push(route);
        V *view = nullptr;
        (void)QTest::qWaitFor([&] { return (view = m_navigator->findChild<V *>()) != nullptr; });
        return view;
    }
    InventryLargescreenView *openList(QSize size = {1366, 768})
    {
        auto *view = open<InventryLargescreenView>(u"/inventry", size);
        if (view)
            (void)QTest::qWaitFor([view] { return view->table()->model()->rowCount() > 0; }, 3000);
        return view;
    }
    SideDialogueWrapper *shownPanel() const
    {
        CustomDialogue *top = CustomDialogue::topmost();
        return top ? top->findChild<SideDialogueWrapper *>(u"batchUpdatePanel"_s) : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, productsPath, 200, page(shelf()));
        m_session.server().onJson(u"GET"_s, u"brand"_s, 200,
                                  R"({"data":[{"_id":"b1","name":"Malabar Tea"}]})");
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_c = m_session.controller();
        QVERIFY(m_c);
    }
    void cleanup()
    {
        while (CustomDialogue *dialog = CustomDialogue::topmost()) {
            dialog->reject();
            QCoreApplication::processEvents();
        }
        m_navigator.reset();
        m_c = nullptr;
        m_session.stop();
    }

    // What each column shows of a product, with and without the cost right and the MRP.
    void gridShowsTheProducts_data()
    {
        QTest::addColumn<bool>("costRight");
        QTest::addColumn<bool>("mrpDisabled");
        QTest::newRow("administrator") << true << false;
        QTest::newRow("no cost right") << false << false;
        QTest::newRow("MRP disabled") << true << true;
    }
    void gridShowsTheProducts()
    {
        QFETCH(bool, costRight);
        QFETCH(bool, mrpDisabled);
        if (!costRight)
            m_session.signInAs({u"View All Products"_s});
        BusinessSettings settings = m_session.session().businessSettings();
        settings.inventorySettings.isMrpDisabled = mrpDisabled;
        m_session.session().businessSettings = settings;
        Container::remove<InventryController>({}, true);
        m_c = m_session.controller();
        InventryLargescreenView *view = openList();
        QVERIFY(view);
        DataGrid *grid = view->table();
        QCOMPARE(view->title(), u"Inventory"_s);
        QCOMPARE(view->actionTitles(),
                 (QStringList{u"Refresh"_s, u"Filter"_s, u"PDF"_s, u"Excel"_s, u"New Product"_s}));
        QCOMPARE(column(grid, u"sku"_s), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));
        QCOMPARE(column(grid, u"inStock"_s), (QStringList{u"10"_s, u"Unlimited"_s, u"2.5"_s}));
        const QStringList costs =
            costRight ? QStringList{u"118"_s, u"5"_s, u"0"_s} : QStringList{u"0"_s, u"0"_s, u"0"_s};
        QCOMPARE(column(grid, u"unitPurchaseCost"_s), costs);
        QCOMPARE(column(grid, u"unitMrp"_s), (QStringList{u"150"_s, u"20"_s, u"0"_s}));
        QCOMPARE(column(grid, u"unitSalePrice"_s), (QStringList{u"140"_s, u"15"_s, u"0"_s}));
        QCOMPARE(column(grid, u"category"_s), (QStringList{u"Tea"_s, {}, {}}));
        QCOMPARE(column(grid, u"brand"_s), (QStringList{u"Malabar Tea"_s, {}, {}}));
        QCOMPARE(grid->view()->isColumnHidden(grid->model()->columnOf(u"unitMrp"_s)), mrpDisabled);
        QVERIFY(grid->view()->isColumnHidden(grid->model()->columnOf(u"isStockManaged"_s)));
        QVERIFY(grid->view()->isColumnHidden(grid->model()->columnOf(u"openingStock"_s)));
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"name"_s)), u"Total"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"inStock"_s)), u"12.50"_s);
        QCOMPARE(grid->footerText(grid->model()->columnOf(u"unitPurchaseCost"_s)),
                 costRight ? u"123.00"_s : u"0.00"_s);
        // Values worked out here are neither sorted nor filtered by the server.
        QVERIFY(!grid->view()->filterHeader()->field(grid->model()->columnOf(u"unitMrp"_s)));
        QVERIFY(grid->view()->filterHeader()->field(grid->model()->columnOf(u"name"_s)));
        QCOMPARE(grid->view()->filterHeader()->field(grid->model()->columnOf(u"name"_s))->op(),
                 u"Search"_s);
    }

    // Boxes only in bulk mode, ticked for the chosen products; a tick chooses without opening
    // the product, a tap elsewhere on the row opens it.
    void bulkSelection()
    {
        InventryLargescreenView *view = openList();
        QVERIFY(view);
        DataGrid *grid = view->table();
        const int sku = grid->model()->columnOf(u"sku"_s);
        QVERIFY(!grid->model()->index(0, sku).data(Qt::CheckStateRole).isValid());
        m_c->handleSelectItemForBulkUpdate(u"id-A2"_s);
        view->bulkSelect()->click();
        QVERIFY(m_c->isBulkSelect());
        QCOMPARE(grid->model()->index(1, sku).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(grid->model()->index(0, sku).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The box is at the start of the cell.
        clickCell(grid, 0, u"sku"_s, QPoint(14, 25));
        QCOMPARE(m_c->ids(), (QList<QString>{u"id-A2"_s, u"id-A1"_s}));
        QCOMPARE(grid->model()->index(0, sku).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m_navigator->currentRoute(), u"/inventry"_s);

        clickCell(grid, 2, u"name"_s);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/product-detail"_s);
        QCOMPARE(PageStack::arguments(routes::productDetail)->id, u"id-A3"_s);
    }

    // "Batch Update" with nothing chosen warns; its long press chooses the page; the panel's
    // Update sends once however often it is pressed, then closes.
    void batchUpdateFromThePanel()
    {
        InventryLargescreenView *view = openList();
        QVERIFY(view);
        auto *batch = qobject_cast<AppBarButton *>(view->batchUpdateButton());
        QVERIFY(batch);
        QTest::mouseClick(batch, Qt::LeftButton);
        QVERIFY(m_session.toasts().contains(AlertType::warning, u"Please Select Products First"_s));
        QVERIFY(!CustomDialogue::topmost());

        QTest::mousePress(batch, Qt::LeftButton);
        QTest::qWait(QApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::mouseRelease(batch, Qt::LeftButton);
        QCOMPARE(m_c->ids(), (QList<QString>{u"id-A1"_s, u"id-A2"_s, u"id-A3"_s}));
        QTest::mouseClick(batch, Qt::LeftButton);
        QTRY_VERIFY(shownPanel());
        SideDialogueWrapper *panel = shownPanel();
        QCOMPARE(panel->header()->text(), u"Batch Update"_s);
        auto *brands =
            qobject_cast<QComboBox *>(panel->findChild<FormView *>()->inputOf(&m_c->brandField));
        QVERIFY(brands);
        QTRY_VERIFY(brands->findText(u"Malabar Tea"_s) >= 0);

        m_session.server().onJson(u"PATCH"_s, u"inventory/products/batch-update"_s, 200,
                                  R"({"success":true})", 600);
        panel->saveButton()->click();
        QTRY_VERIFY(m_c->isLoading());
        panel->saveButton()->click();
        QVERIFY(m_session.toasts().contains(AlertType::warning,
                                            u"Please wait while we process your request"_s));
        QTRY_VERIFY(!shownPanel());
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, u"inventory/products/batch-update"_s).size(), 1);
        QCOMPARE(
            m_session.requestsTo(u"PATCH"_s, u"inventory/products/batch-update"_s).first().body,
            QByteArray(R"({"ids":["id-A1","id-A2","id-A3"]})"));
        QVERIFY(m_session.toasts().contains(AlertType::success, u"Updated Successfully"_s));
    }

    // The panel offers every category under its name; Filter sends the one chosen.
    void filterPanel()
    {
        InventryLargescreenView *view = openList();
        QVERIFY(view);
        CustomDialogue *panel = view->list()->openFilter();
        QVERIFY(panel);
        auto *categories =
            qobject_cast<QComboBox *>(panel->findChild<FormView *>()->inputOf(&m_c->categoryField));
        QVERIFY(categories);
        QStringList offered;
        for (int i = 0; i < categories->count(); ++i)
            offered.append(categories->itemText(i));
        QCOMPARE(offered, (QStringList{u"All"_s, u"Snacks"_s, u"Tea"_s}));
        QCOMPARE(categories->currentText(), u"All"_s);
        m_session.server().clearRequests();
        m_c->categoryField.setValue(u"c2"_s);
        panel->findChild<FilterButton *>()->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_session.requestsTo(u"GET"_s, productsPath).size(), 1, 3000);
        QCOMPARE(m_session.requestsTo(u"GET"_s, productsPath).first().rawQuery,
                 u"pageNo=0&limit=25&category=c2"_s);
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // The chooser ticks one category at a time; only Submit takes it.
    void categoryChooser()
    {
        m_c->handleCategorySelection();
        CustomDialogue *dialog = CustomDialogue::topmost();
        QVERIFY(dialog);
        auto *chooser = dialog->findChild<MultiSelect *>(u"categoryChooser"_s);
        QVERIFY(chooser);
        QList<QCheckBox *> boxes = chooser->findChildren<QCheckBox *>(u"categoryChoice"_s);
        QCOMPARE(boxes.size(), 2);
        boxes[0]->click();
        boxes[1]->click();
        QVERIFY(!boxes[0]->isChecked() && boxes[1]->isChecked());
        chooser->cancelButton()->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_c->selectedBulkCategory().key.isEmpty());

        m_c->handleCategorySelection();
        chooser = CustomDialogue::topmost()->findChild<MultiSelect *>(u"categoryChooser"_s);
        chooser->findChildren<QCheckBox *>(u"categoryChoice"_s)[1]->click();
        chooser->submitButton()->click();
        QCOMPARE(m_c->selectedBulkCategory().key, u"Tea"_s);
    }

    void deleteFromTheRow()
    {
        InventryLargescreenView *view = openList();
        QVERIFY(view);
        m_session.server().onJson(u"DELETE"_s, u"product/id-A2"_s, 200, R"({"success":true})");
        clickAction(view->table(), 1, 2);
        QTRY_VERIFY(dialog_test::surface(u"confirmationPopupDialogue"_s));
        dialog_test::button(CustomDialogue::topmost(), u"Yes"_s)->click();
        QTRY_COMPARE(m_session.requestsTo(u"DELETE"_s, u"product/id-A2"_s).size(), 1);
        QTRY_VERIFY(m_session.toasts().contains(AlertType::success,
                                                u"Product Has Been Deleted Successfully"_s));
    }

    // The cards of a small window: a product without lines has 0 prices; the page in slices.
    void smallWindowCards_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<QString>("slice");
        QTest::newRow("25 products") << 25 << u"1 / 2"_s;
        QTest::newRow("none") << 0 << u"1 / 1"_s;
    }
    void smallWindowCards()
    {
        QFETCH(int, products);
        QFETCH(QString, slice);
        m_session.server().onJson(u"GET"_s, productsPath, 200, page(manyProducts(products)));
        auto *view = open<InventryMobileView>(u"/inventry", {700, 900});
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(view->sliceText(), slice, 3000);
        QTRY_COMPARE(view->state(),
                     products ? ScreenBase::State::content : ScreenBase::State::empty);
        QCOMPARE(view->cards()->count(), std::min(products, 20));
        if (products) {
            QTest::mouseClick(view->nextSlice(), Qt::LeftButton);
            QCOMPARE(view->sliceText(), u"2 / 2"_s);
            QTRY_COMPARE(view->cards()->count(), 5);
        }
    }

    void cardTexts()
    {
        const QList<ProductModel> products =
            api::detail::readDataPage<ProductModel>(codec::parseObject(page(shelf()).toStdString()))
                .records;
        InventryCard counted(products[0], true, false);
        QCOMPARE(counted.mrpText(), u"MRP : 150"_s);
        QCOMPARE(counted.costText(), u"Cost : 100"_s);
        QCOMPARE(counted.salePriceText(), u"Sale Price : 140"_s);
        QCOMPARE(counted.badges(), QStringList{u"Malabar Tea"_s});
        InventryCard hidden(products[0], false, false);
        QCOMPARE(hidden.costText(), u"Cost : 0"_s);
        InventryCard empty(products[2], true, false);
        QCOMPARE(empty.mrpText(), u"MRP : 0"_s);
        QCOMPARE(empty.costText(), u"Cost : 0"_s);
        QCOMPARE(empty.salePriceText(), u"Sale Price : 0"_s);
        QCOMPARE(empty.stockText(), u"Qty : 2.5"_s);
    }

    void refusedWithoutTheRight()
    {
        m_session.signInAs({u"Inventory Management"_s});
        PageStack::push(routes::inventry);
        QTRY_VERIFY(m_navigator->findChild<InventryView *>() != nullptr);
        PermissionCheckerView *page = m_navigator->findChild<InventryView *>();
        QVERIFY(!page->isGranted());
        QVERIFY(!m_navigator->findChild<InventryLargescreenView *>());
    }

    // Sixty categories at 25 a page are pages of 25, 25 and 10; "All" is one page of sixty,
    // and the size stays for the next time the page opens.
    void categoryPages()
    {
        QStringList sixty;
        for (int i = 1; i <= 60; ++i)
            sixty.append(u"k%1:Category %1%2"_s.arg(i).arg(i == 2 ? u":k1"_s : QString()));
        m_session.server().onJson(u"GET"_s, u"category"_s, 200, categoriesJson(sixty));
        m_c->getCategorys();
        QTRY_COMPARE(m_c->categories.size(), 60);
        auto *view = open<CategoryLargeScreenView>(u"CategoryView");
        QVERIFY(view);
        DataGrid *grid = view->table();
        QTRY_COMPARE(grid->model()->rowCount(), 25);
        QCOMPARE(grid->state().pageCount(), 3);
        QCOMPARE(column(grid, u"sn"_s).mid(0, 3), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(column(grid, u"parentCategory"_s).mid(0, 2),
                 (QStringList{QString(), u"Parent k1"_s}));
        QCOMPARE(column(grid, u"code"_s).first(), u"U-k1"_s);
        grid->requestPage(3);
        QCOMPARE(grid->model()->rowCount(), 10);
        const int all = grid->pager()->perPage()->findText(u"All"_s);
        grid->pager()->perPage()->setCurrentIndex(all);
        Q_EMIT grid->pager()->perPage()->activated(all);
        QTRY_COMPARE(grid->model()->rowCount(), 60);
        QCOMPARE(m_c->categoryPageSize(), 0);
        QCOMPARE(view->actionTitles(),
                 (QStringList{u"Refresh"_s, u"PDF"_s, u"Excel"_s, u"Import"_s, u"New Category"_s}));
        PageStack::back();
        auto *again = open<CategoryLargeScreenView>(u"CategoryView");
        QTRY_COMPARE(again->table()->model()->rowCount(), 60);
    }

    // "All" over no categories is the empty page, not a page of none.
    void noCategories()
    {
        m_session.server().onJson(u"GET"_s, u"category"_s, 200, categoriesJson({}));
        m_c->categoryPageSize = 0;
        m_c->getCategorys();
        QTRY_VERIFY(m_c->categories.isEmpty() && !m_c->categories.isLoading());
        auto *view = open<CategoryLargeScreenView>(u"CategoryView");
        QVERIFY(view);
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::empty);
        auto *small = open<CategoryMobileScreenView>(u"CategoryView", {700, 900});
        QVERIFY(small);
        QTRY_COMPARE(small->state(), ScreenBase::State::empty);
    }

    // The workbooks as another program reads them: the visible titles, a row per row shown,
    // no row of totals.
    void workbooks()
    {
        const QString python = outside_readers::openpyxlPython();
        if (python.isEmpty())
            QSKIP("openpyxl is not installed");
        InventryLargescreenView *view = openList();
        QVERIFY(view);
        QTemporaryDir folder;
        const QString xlsx = page_reply::workbook(view->list(), folder);
        QVERIFY(xlsx.endsWith(u"Inventory.xlsx"_s));
        const outside_readers::Run read = outside_readers::openpyxl(xlsx);
        QVERIFY2(read.ok, qPrintable(read.error));
        const QJsonObject cells = read.json().value(u"cells"_s).toObject();
        const auto text = [&cells](const QString &cell) {
            return cells.value(cell).toObject().value(u"value"_s).toVariant().toString();
        };
        QCOMPARE(text(u"A1"_s), u"SKU"_s);
        QCOMPARE(text(u"B1"_s), u"Item"_s);
        QCOMPARE(text(u"B4"_s), u"Loose Rice"_s);
        QCOMPARE(text(u"C3"_s), u"Unlimited"_s);
        QVERIFY(!cells.contains(u"A5"_s) && !cells.contains(u"B5"_s));
        for (const QString &key : cells.keys())
            QVERIFY2(text(key) != u"Total:", qPrintable(key));

        auto *categories = open<CategoryLargeScreenView>(u"CategoryView");
        QVERIFY(categories);
        QTRY_COMPARE(categories->table()->model()->rowCount(), 2);
        const QString book = page_reply::workbook(categories->list(), folder);
        QVERIFY(book.endsWith(u"Categories.xlsx"_s));
        const outside_readers::Run rows = outside_readers::openpyxl(book);
        QVERIFY2(rows.ok, qPrintable(rows.error));
        const QJsonObject shown = rows.json().value(u"cells"_s).toObject();
        const auto at = [&shown](const QString &cell) {
            return shown.value(cell).toObject().value(u"value"_s).toVariant().toString();
        };
        QCOMPARE((QStringList{at(u"A1"_s), at(u"B1"_s), at(u"C1"_s), at(u"D1"_s), at(u"E1"_s)}),
                 (QStringList{u"S.No"_s, u"Name"_s, u"Code"_s, u"Parent"_s, u"Description"_s}));
        QCOMPARE(at(u"B3"_s), u"Tea"_s);
        QVERIFY(!shown.contains(u"A4"_s) && !shown.contains(u"F1"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        const bool small = size.width() < 768;
        m_session.server().onJson(u"GET"_s, productsPath, 200, page(shelf() + manyProducts(8)));
        if (small) {
            QVERIFY(open<InventryMobileView>(u"/inventry", size));
            QTRY_VERIFY(m_navigator->findChild<InventryMobileView *>()->cards()->count() > 0);
        } else {
            InventryLargescreenView *view = openList(size);
            QVERIFY(view);
            view->bulkSelect()->click();
            m_c->handleSelectItemForBulkUpdate(u"id-A1"_s);
        }
        QTest::qWait(100);
        look_test::saveScreenshot(m_navigator.get(), u"inventry_list_"_s + suffix);
        if (!small) {
            QVERIFY(m_navigator->findChild<InventryLargescreenView *>()->list()->openFilter());
            QTest::qWait(100);
            dialog_test::picture(CustomDialogue::topmost(), u"inventry_filter_"_s + suffix, dark);
            CustomDialogue::topmost()->reject();
            QCoreApplication::processEvents();
        }

        m_c->handleSelectItemForBulkUpdate(u"id-A2"_s);
        m_c->selectedBulkCategory = MultiSelectItem{u"Tea"_s, boost::json::string("c2")};
        m_c->showBatchUpdateDialogue();
        QTRY_VERIFY(shownPanel());
        QTest::qWait(100);
        dialog_test::picture(CustomDialogue::topmost(), u"inventry_batch_"_s + suffix, dark);
        m_c->handleCategorySelection();
        QTest::qWait(100);
        dialog_test::picture(CustomDialogue::topmost(), u"inventry_chooser_"_s + suffix, dark);
        while (CustomDialogue *dialog = CustomDialogue::topmost()) {
            dialog->reject();
            QCoreApplication::processEvents();
        }

        PageStack::push(u"CategoryView");
        QTest::qWait(200);
        look_test::saveScreenshot(m_navigator.get(), u"inventry_categories_"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstInventryViews)
#include "tst_inventry_views.moc"
