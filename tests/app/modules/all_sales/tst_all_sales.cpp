// "/all-sales": what the server is asked as the user pages, sorts, filters and flips the profit
// switch, what the grid shows of a page, what a row opens, what the selection deletes, and what
// the exports write.
#include "../sales/sales_test_support.h"
#include "app/modules/all_sales/all_sales_constants.h"
#include "app/modules/all_sales/all_sales_screens.h"
#include "app/modules/all_sales/controllers/all_sales_controller.h"
#include "app/modules/all_sales/views/all_sales_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/forms/side_dialogue_wrapper.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/selection_chips.h"
#include "support/found.h"
#include "support/look_visit.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What a case does: to the controller's fields, and to the grid as a user does.
using Setter = std::function<void(AllSalesController &, RecordGrid<SaleModel> &)>;

QList<SaleModel> pageOf(int count, int first = 1)
{
    QList<SaleModel> sales;
    for (int n = first; n < first + count; ++n)
        sales.append(sampleSale(n));
    return sales;
}

// A sale due in part, of an order, partly returned, with its tax type stored in lower case.
SaleModel dueSale()
{
    return sampleSale(1, [](SaleModel &s) {
        s.isPaid = false;
        s.paymentStatus = u"due"_s;
        s.dueAmount = 500;
        s.gstType = u"lgst"_s;
        s.isForOrder = true;
        s.saleReturnTotal = 50;
    });
}

MultiSelectItem item(const QString &name, const QString &id)
{
    MultiSelectItem i;
    i.key = name;
    const QByteArray utf8 = id.toUtf8();
    i.value = boost::json::string(utf8.constData(), std::size_t(utf8.size()));
    return i;
}

const QString firstPage = u"pageNo=0&limit=25&type=Sales&profitReport=true&location=L1"_s;

} // namespace

Q_DECLARE_METATYPE(Setter)

class TstAllSales : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    AllSalesController *controller() const { return Container::find<AllSalesController>(); }
    AllSalesView *open(QSize size = QSize(1366, 768))
    {
        return m_window.open<AllSalesView>(routes::allSales, size, [this] {
            return controller()->sales.hasLoaded() && !controller()->sales.isLoading();
        });
    }
    int gets() const { return int(m_session.requestsTo(u"GET"_s, u"sale"_s).size()); }
    // The query of the one request that `act` starts, once its reply is in.
    QString after(const std::function<void()> &act)
    {
        return page_reply::after(
            m_session.server(), u"sale"_s, [this] { return controller()->sales.isLoading(); }, act);
    }
    // Nothing is asked for `act`: the wait is longer than a load's.
    bool asksNothing(const std::function<void()> &act)
    {
        const int before = gets();
        act();
        QTest::qWait(700);
        return gets() == before;
    }
    int columnOf(const QString &field) const
    {
        AllSalesView *view = m_window.navigator->findChild<AllSalesView *>();
        return view->table()->model()->columnOf(field);
    }
    QString cell(int row, const QString &field) const
    {
        AllSalesView *view = m_window.navigator->findChild<AllSalesView *>();
        return view->table()->model()->text(row, columnOf(field));
    }
    QStringList piecesText(int row, const QString &field) const
    {
        AllSalesView *view = m_window.navigator->findChild<AllSalesView *>();
        const grid::GridColumn &column = view->table()->model()->columns().at(columnOf(field));
        QStringList texts;
        for (const grid::CellPiece &piece :
             column.pieces(view->table()->recordOf(row), cell(row, field)))
            if (!piece.text.isEmpty() || piece.kind == grid::CellPiece::Kind::check)
                texts.append(piece.kind == grid::CellPiece::Kind::check
                                 ? (piece.checked ? u"[x]"_s : u"[ ]"_s)
                                 : piece.text);
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { registerAllSalesScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply(pageOf(25), 60));
        m_window.show();
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    // The query in its order: the page, its size, the panel's keys, the grid's sort and column
    // filters, the locations last; every value encoded as one.
    void queryOfALoad_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QString>("query");
        QTest::newRow("returns with profit, a column filter")
            << Setter([](AllSalesController &c, RecordGrid<SaleModel> &grid) {
                   c.type = u"Return"_s;
                   grid.setFilterRows({{u"invoiceNo"_s, u"Contains"_s, u"A1"_s}});
               })
            << u"pageNo=0&limit=25&type=Return&profitReport=true&filter=invoiceNo%3AContains%3AA1"
               u"&location=L1"_s;
        QTest::newRow("every type, without profit") << Setter([](AllSalesController &c, auto &) {
            c.type = u"All"_s;
            c.profitReport = false;
            c.filterHandler(false);
        }) << u"pageNo=0&limit=25&location=L1"_s;
        QTest::newRow("total amount descending")
            << Setter([](AllSalesController &, RecordGrid<SaleModel> &grid) {
                   grid.setSort(grid::GridSort{u"totalAmount"_s, grid::SortOrder::descending});
               })
            << u"pageNo=0&limit=25&type=Sales&profitReport=true&sort=totalAmount%3Adescending"
               u"&location=L1"_s;
        QTest::newRow("every key of the panel") << Setter([](AllSalesController &c, auto &) {
            c.searchController = u"A&B=#1"_s;
            AccountModel customer;
            customer.id = u"c&1"_s;
            c.customerController = customer;
            c.paymentStatusController = u"Due"_s;
            c.period = DatePeriod::Range{QDate(2024, 6, 1), QDate(2024, 6, 30)};
            UserModel staff;
            staff.id = u"u7"_s;
            c.staffController = staff;
            UserModel adder;
            adder.id = u"u8"_s;
            c.addedByController = adder;
            c.selectedCategories.assign({item(u"Spices"_s, u"k1"_s), item(u"Rice"_s, u"k2"_s)});
            c.selectedPaymentAccounts.assign({item(u"Cash"_s, u"a1"_s)});
            c.selectedLocations.append(item(u"Kochi Branch"_s, u"L2"_s));
            c.filterHandler(false);
        })
                                                << u"pageNo=0&limit=25&type=Sales&profitReport="
                                                   u"true&search=A%26B%3D%231&customer=c%261"
                                                   u"&payment=Due&from=01-06-2024&to=30-06-2024&"
                                                   u"staff=u7&addedBy=u8&category=k1%2Ck2"
                                                   u"&paymentAccount=a1&location=L1%2CL2"_s;
        QTest::newRow("no location chosen") << Setter([](AllSalesController &c, auto &) {
            c.selectedLocations.clear();
            c.filterHandler(false);
        }) << u"pageNo=0&limit=25&type=Sales&profitReport=true&location="_s;
    }
    void queryOfALoad()
    {
        QFETCH(Setter, set);
        QFETCH(QString, query);
        AllSalesView *view = open();
        QVERIFY(view);
        QCOMPARE(gets(), 1);
        QCOMPARE(m_session.lastQuery(), firstPage);
        QCOMPARE(after([&] { set(*controller(), *view->table()); }), query);
    }

    // Loads asked for within the wait are one request, with the query of the last as it stood
    // when it was asked for.
    void aBurstIsOneRequest()
    {
        QVERIFY(open());
        AllSalesController *c = controller();
        const int before = gets();
        c->getData(2, 25);
        c->type = u"Return"_s;
        c->getSales();
        c->type = u"All"_s;
        QTRY_VERIFY(gets() > before && !c->sales.isLoading());
        QTest::qWait(700);
        QCOMPARE(gets(), before + 1);
        QCOMPARE(m_session.lastQuery(),
                 u"pageNo=2&limit=25&type=Return&profitReport=true&location=L1"_s);
    }

    // Reset: the type "Sales", the session's location alone, no other key, the first page.
    void resetTheFilter()
    {
        AllSalesView *view = open();
        QVERIFY(view);
        AllSalesController *c = controller();
        after([c] { c->getData(2, 25); });
        c->type = u"Return"_s;
        c->searchController = u"A1"_s;
        c->selectedLocations.append(item(u"Kochi Branch"_s, u"L2"_s));
        c->selectedCategories.assign({item(u"Spices"_s, u"k1"_s)});
        CustomDialogue *panel = view->openFilterMenuHandler();
        QVERIFY(panel);
        const QList<SelectionChips *> chips = panel->findChildren<SelectionChips *>();
        QCOMPARE(chips.size(), 3);
        QCOMPARE(chips.at(0)->chipTexts(), (QStringList{u"Kozhikode Main"_s, u"Kochi Branch"_s}));
        QCOMPARE(chips.at(1)->chipTexts(), QStringList{u"Spices"_s});
        auto *wrapper = panel->findChild<FilterSideDialogueWrapper *>();
        QCOMPARE(after([wrapper] { wrapper->resetButton()->click(); }),
                 u"pageNo=0&limit=25&type=Sales&profitReport=true&location=L1"_s);
        QVERIFY(c->searchController().isEmpty() && c->selectedCategories.isEmpty());
        QCOMPARE(c->selectedLocations.size(), 1);
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // A sort keeps the page shown; a new column filter goes back to the first page, the same
    // one again asks nothing, and taking the last one away loads once.
    void theGridAsksTheController()
    {
        AllSalesView *view = open();
        QVERIFY(view);
        RecordGrid<SaleModel> *grid = view->table();
        QCOMPARE(after([grid] { grid->pager()->nextPage(); }),
                 u"pageNo=1&limit=25&type=Sales&profitReport=true&location=L1"_s);
        const int total = columnOf(u"totalAmount"_s);
        QCOMPARE(
            after([grid, total] { Q_EMIT grid->view()->filterHeader()->sectionClicked(total); }),
            u"pageNo=1&limit=25&type=Sales&profitReport=true&sort=totalAmount%3Aascending"
            u"&location=L1"_s);
        const QList<grid::GridFilterRow> filter{{u"invoiceNo"_s, u"Contains"_s, u"a&b"_s}};
        QCOMPARE(after([grid, &filter] { grid->setFilterRows(filter); }),
                 u"pageNo=0&limit=25&type=Sales&profitReport=true&sort=totalAmount%3Aascending"
                 u"&filter=invoiceNo%3AContains%3Aa%26b&location=L1"_s);
        QVERIFY(asksNothing([grid, &filter] { grid->setFilterRows(filter); }));
        QCOMPARE(after([grid] { grid->setFilterRows({}); }),
                 u"pageNo=0&limit=25&type=Sales&profitReport=true&sort=totalAmount%3Aascending"
                 u"&location=L1"_s);
        QVERIFY(asksNothing([grid] { grid->setFilterRows({}); }));
        // "All": as many as the server counted, from the first page.
        QComboBox *sizes = grid->pager()->perPage();
        QCOMPARE(after([sizes] {
                     sizes->setCurrentIndex(sizes->findText(u"All"_s));
                     Q_EMIT sizes->activated(sizes->currentIndex());
                 }),
                 u"pageNo=0&limit=60&type=Sales&profitReport=true&sort=totalAmount%3Aascending"
                 u"&location=L1"_s);
        QCOMPARE(grid->pager()->perPage()->currentText(), u"All"_s);
    }

    // The 29 columns in order; "S/n" and "Invoice No" frozen, the ten of the column menu hidden.
    void columns()
    {
        QVERIFY(open());
        const QList<grid::GridColumn> columns = controller()->getTableHead().columns();
        QStringList fields;
        QStringList hidden;
        QStringList frozen;
        for (const grid::GridColumn &c : columns) {
            fields.append(c.field);
            if (c.hidden)
                hidden.append(c.title);
            if (c.frozen)
                frozen.append(c.title);
        }
        QCOMPARE(fields, (QStringList{u"id"_s,
                                      u"sn"_s,
                                      u"invoiceNo"_s,
                                      u"refNo"_s,
                                      u"uId"_s,
                                      u"saleDate"_s,
                                      u"customer"_s,
                                      u"staff"_s,
                                      u"gstType"_s,
                                      u"taxType"_s,
                                      u"location"_s,
                                      u"tags"_s,
                                      u"balance"_s,
                                      u"taxableAmount"_s,
                                      u"taxAmount"_s,
                                      u"subTotal"_s,
                                      u"discountAmount"_s,
                                      u"freightCharges"_s,
                                      u"roundOffAmount"_s,
                                      u"totalAmount"_s,
                                      u"saleReturnTotal"_s,
                                      u"qty"_s,
                                      u"totalPurchaseCostInc"_s,
                                      u"totalTaxInput"_s,
                                      u"taxPayable"_s,
                                      u"totalGrossProfit"_s,
                                      u"totalNetProfit"_s,
                                      u"staffNote"_s,
                                      u"action"_s}));
        QCOMPARE(frozen, (QStringList{u"S/n"_s, u"Invoice No"_s}));
        QCOMPARE(hidden,
                 (QStringList{u"Id"_s, u"UID"_s, u"Staff"_s, u"GST Type"_s, u"Bill Type"_s,
                              u"Sub Total"_s, u"Freight Charges"_s, u"Round Off"_s,
                              u"Returned Total Amount"_s, u"Net Profit"_s, u"Staff Note"_s}));
        QCOMPARE(columns.last().title, u"•••"_s);
    }

    // A page's rows: a sale without lines has quantity 0, the tags' text keeps the tax type as
    // stored while its chip shows it in capitals, the balance reads as the export writes it;
    // "S/n" starts at 1 on every page.
    void rowsOfAPage()
    {
        SaleModel profited = sampleSale(2, [](SaleModel &s) {
            sale_model::ItemLine line;
            line.quantity = 2.5;
            s.itemLines = QList<sale_model::ItemLine>{line, line};
            sale_model::ProfitData profit;
            profit.totalGrossProfit = 310.5;
            s.profitData = profit;
        });
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200,
                                  salesPageReply({dueSale(), profited}, 27, 1));
        QVERIFY(open());
        after([this] { controller()->getData(1, 25); });
        QCOMPARE(controller()->sales.from(), 26);
        QCOMPARE(cell(0, u"sn"_s), u"1"_s);
        QCOMPARE(cell(1, u"sn"_s), u"2"_s);
        QCOMPARE(cell(0, u"qty"_s), u"0"_s);
        QCOMPARE(cell(1, u"qty"_s), u"5"_s);
        QCOMPARE(cell(0, u"tags"_s), u"lgst,ORDER,RETURN"_s);
        QCOMPARE(piecesText(0, u"tags"_s), (QStringList{u"LGST"_s, u"ORDER"_s, u"RETURN"_s}));
        QCOMPARE(cell(1, u"tags"_s), QString());
        QCOMPARE(cell(0, u"balance"_s), u"₹500.00 of  ₹1200.00 Due"_s);
        QCOMPARE(cell(1, u"balance"_s), u"₹1200.00 Paid"_s);
        QCOMPARE(piecesText(0, u"balance"_s), (QStringList{u"₹500.00 of  ₹1200.00"_s, u"Due"_s}));
        QCOMPARE(piecesText(0, u"location"_s), QStringList{u"Kozhikode Main"_s});
        QCOMPARE(cell(0, u"totalGrossProfit"_s), u"0"_s);
        QCOMPARE(cell(1, u"totalGrossProfit"_s), u"310.5"_s);
        QCOMPARE(cell(0, u"saleDate"_s), u"02-06-2024"_s);
        QCOMPARE(cell(0, u"customer"_s), u"Rahul Nair"_s);
    }

    // A tap on a row opens its sale's page; the row's "•••" its menu.
    void aRowOpensItsSale()
    {
        AllSalesView *view = open();
        QVERIFY(view);
        GridTableView *table = view->table()->view();
        QTRY_VERIFY(table->isVisible());
        const QModelIndex customer = view->table()->model()->index(2, columnOf(u"customer"_s));
        table->scrollTo(customer);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(customer).center());
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/sale-detail"_s);
        QCOMPARE(PageStack::arguments(routes::saleDetail)->id, u"s3"_s);
        PageStack::back();
        QTRY_COMPARE(m_window.navigator->currentRoute(), u"/all-sales"_s);

        const QModelIndex more = view->table()->model()->index(1, columnOf(u"action"_s));
        table->scrollTo(more);
        auto *buttons =
            qobject_cast<GridActionDelegate *>(table->itemDelegateForColumn(more.column()));
        QVERIFY(buttons);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          buttons->buttonRect(table->visualRect(more), 0).center());
        QMenu *menu = nullptr;
        QTRY_VERIFY(found(menu, view->findChild<QMenu *>(u"optionMenu"_s)));
        QStringList titles;
        for (QAction *action : menu->actions())
            titles.append(action->text());
        QCOMPARE(titles, (QStringList{u"View"_s, u"Edit"_s, u"Edit (POS)"_s, u"Print Invoice"_s,
                                      u"Sale Return"_s, u"Delete"_s, u"Preview PDF"_s,
                                      u"Send Whatsapp Notification"_s}));
        // Delete: the question, DELETE with the sale's id, the same page again.
        m_session.server().onJson(u"DELETE"_s, u"sale"_s, 200, R"({"success":true})");
        menu->actions().at(5)->trigger();
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        const QString reload =
            after([question] { dialog_test::button(question, u"Yes"_s)->click(); });
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"sale"_s).first().body, R"({"_id":"s2"})");
        QCOMPARE(reload, firstPage);
    }

    void profitSwitch_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("may see profit") << true;
        QTest::newRow("may not") << false;
    }
    // The switch starts as the right says; a flip sends nothing, and without the right it is
    // refused and stays off.
    void profitSwitch()
    {
        QFETCH(bool, allowed);
        m_session.signInAs(allowed ? QList<QString>{u"View All Sales"_s, u"View Sales Profit"_s}
                                   : QList<QString>{u"View Own Sales"_s});
        AllSalesView *view = open();
        QVERIFY(view);
        AllSalesController *c = controller();
        QCOMPARE(view->profitSwitch()->value(), allowed);
        QCOMPARE(m_session.lastQuery(),
                 allowed ? firstPage : u"pageNo=0&limit=25&type=Sales&location=L1"_s);
        m_session.toasts().clear();
        QVERIFY(asksNothing(
            [view] { QTest::mouseClick(view->profitSwitch()->switchFace(), Qt::LeftButton); }));
        QCOMPARE(view->profitSwitch()->value(), false);
        QCOMPARE(c->profitReport(), false);
        QCOMPARE(m_session.toasts().texts(),
                 allowed ? QStringList() : QStringList{u"You Are Not Authorized For This"_s});
        QCOMPARE(after([c] { c->getSales(); }), u"pageNo=0&limit=25&type=Sales&location=L1"_s);
    }

    // Nothing ticked: the warning; without "Delete Sales": refused before any MPIN; two ticked:
    // the MPIN, the question, one DELETE of both in tick order, the same page, nothing ticked.
    void bulkDelete()
    {
        AllSalesView *view = open();
        QVERIFY(view);
        AllSalesController *c = controller();
        m_session.toasts().clear();
        QTest::mouseClick(view->batchButton(), Qt::LeftButton);
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Please Select Vouchers"_s});

        view->selectionBox()->click();
        QVERIFY(c->isSelectionMode());
        QCOMPARE(piecesText(0, u"sn"_s), (QStringList{u"[ ]"_s, u"1"_s}));
        c->handleSelectVoucher(u"s2"_s);
        c->handleSelectVoucher(u"s1"_s);
        QCOMPARE(piecesText(0, u"sn"_s), (QStringList{u"[x]"_s, u"1"_s}));

        m_session.signInAs({u"View All Sales"_s}, true);
        m_session.toasts().clear();
        QTest::mouseClick(view->batchButton(), Qt::LeftButton);
        QVERIFY(view->batchDialog());
        auto *remove = view->batchDialog()->findChild<IconButtonV2 *>(u"bulkDelete"_s);
        remove->click();
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"You Are Not Authorized For This"_s});
        QCOMPARE(m_session.prompts(), 0);
        QVERIFY(view->batchDialog());

        m_session.signInAs({u"View All Sales"_s, u"Delete Sales"_s}, true);
        m_session.server().onJson(u"DELETE"_s, u"sale/bulk"_s, 200, R"({"success":true})");
        after([c] { c->getData(1, 25); });
        c->handleSelectVoucher(u"s27"_s);
        c->handleSelectVoucher(u"s26"_s);
        QTest::mouseClick(view->batchButton(), Qt::LeftButton);
        view->batchDialog()->findChild<IconButtonV2 *>(u"bulkDelete"_s)->click();
        QCOMPARE(m_session.prompts(), 1);
        QTRY_VERIFY(!view->batchDialog());
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        const QString reload =
            after([question] { dialog_test::button(question, u"Yes"_s)->click(); });
        QCOMPARE(m_session.requestsTo(u"DELETE"_s, u"sale/bulk"_s).first().body,
                 R"({"_id":["s27","s26"]})");
        QCOMPARE(reload, u"pageNo=1&limit=25&type=Sales&profitReport=true&location=L1"_s);
        QVERIFY(c->selectedIds.isEmpty());
    }

    // A long press on "Batch Update" ticks the page, a second one clears it; only this page.
    void selectThePage()
    {
        AllSalesView *view = open();
        QVERIFY(view);
        AllSalesController *c = controller();
        auto *batch = qobject_cast<IconButtonV2 *>(view->batchButton());
        c->handleSelectVoucher(u"s3"_s);
        batch->options().onTap2();
        QVERIFY(c->selectedIds.isEmpty());
        batch->options().onTap2();
        QCOMPARE(c->selectedIds.size(), 25);
        QCOMPARE(c->selectedIds.at(0), u"s1"_s);
        // A load empties the selection.
        after([c] { c->getSales(); });
        QVERIFY(c->selectedIds.isEmpty());
    }

    // The workbook holds the page under the grid's shown columns, as SheetJS reads it.
    void exportsTheGrid()
    {
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply({dueSale()}, 1));
        AllSalesView *view = open();
        QVERIFY(view);
        QTemporaryDir folder;
        ListScreenBinding *list = view->list();
        const QString xlsx = page_reply::workbook(list, folder);
        QVERIFY(xlsx.endsWith(u"-Reports-All Sales.xlsx"_s));
        const outside_readers::Run book = outside_readers::sheetJs(xlsx);
        if (book.missing)
            QSKIP("SheetJS is not installed");
        QVERIFY2(book.ok, qPrintable(book.error));
        const QJsonObject cells = book.json().value(u"cells"_s).toObject();
        QHash<QString, QString> byTitle;
        for (char column = 'A'; column <= 'Z'; ++column) {
            const QString title = cells.value(QString(QLatin1Char(column)) + u'1')
                                      .toObject()
                                      .value(u"value"_s)
                                      .toString();
            byTitle.insert(title, cells.value(QString(QLatin1Char(column)) + u'2')
                                      .toObject()
                                      .value(u"shown"_s)
                                      .toString());
        }
        QCOMPARE(byTitle.value(u"Invoice No"_s), u"INV-1"_s);
        QCOMPARE(byTitle.value(u"Balance"_s), u"₹500.00 of  ₹1200.00 Due"_s);
        QCOMPARE(byTitle.value(u"Tags"_s), u"lgst,ORDER,RETURN"_s);
        QCOMPARE(byTitle.value(u"Location"_s), u"Kozhikode Main"_s);
        QVERIFY(!byTitle.contains(u"Staff Note"_s));
        QVERIFY(!byTitle.contains(u"•••"_s));

        list->exportOptions.onPanelShown = [](PdfExportView *options) {
            QTimer::singleShot(0, options, [options] { options->confirm(); });
        };
        const QString pdf = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY(pdf.endsWith(u"-Reports-All Sales.pdf"_s));
        const outside_readers::Run text = outside_readers::run(
            QStandardPaths::findExecutable(u"pdftotext"_s), {u"-layout"_s, pdf, u"-"_s});
        if (!text.missing) {
            const QString read = QString::fromUtf8(text.out);
            QVERIFY2(read.contains(u"All Sales"_s) && read.contains(u"INV-1"_s), qPrintable(read));
        }
    }

    // A narrow window offers refresh and filter, no switch, selection or exports.
    void aNarrowWindow()
    {
        AllSalesView *view = open(QSize(700, 900));
        QVERIFY(view);
        QVERIFY(view->isSmall());
        QVERIFY(!view->profitSwitch()->isVisible());
        QVERIFY(!view->selectionBox()->isVisibleTo(view));
        QVERIFY(view->smallActionButton(u"Refresh"_s));
        QVERIFY(view->smallActionButton(u"Filter"_s));
        QVERIFY(!view->smallActionButton(u"more"_s));
        auto *refresh = qobject_cast<QAbstractButton *>(view->smallActionButton(u"Refresh"_s));
        QVERIFY(refresh);
        QCOMPARE(after([refresh] { refresh->click(); }), firstPage);
    }

    // Neither "View All Sales" nor "View Own Sales": the page is refused.
    void refusedWithoutTheRights()
    {
        m_session.signInAs({u"Add Sale"_s});
        PageStack::push(routes::allSales);
        auto *gate = m_window.navigator->findChild<PermissionCheckerView *>();
        QVERIFY(gate && !gate->isGranted());
        QCOMPARE(gets(), 0);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        const QList<SaleModel> sales{
            dueSale(), sampleSale(2, [](SaleModel &s) { s.gstType = u"IGST"_s; }),
            sampleSale(3, [](SaleModel &s) { s.isForRepair = true; }), sampleSale(4)};
        m_session.server().onJson(u"GET"_s, u"sale"_s, 200, salesPageReply(sales, 4));
        AllSalesView *view = open(size);
        QVERIFY(view);
        controller()->isSelectionMode = true;
        controller()->handleSelectVoucher(u"s2"_s);
        look_visit::picture(m_window.navigator.get(), u"all_sales"_s, dark, size);
    }
};

ORVANE_TEST_MAIN(TstAllSales)
#include "tst_all_sales.moc"
