// Bills of materials in the whole program against the demo server, driven as a user does: the
// side menu's "Production" opens the manufacturing landing, whose "B.O.M" lists the fixtures'
// bills; "New BOM"
// opens the entry, whose name, output product, three raw materials and a by-product are typed by
// keyboard and saved; the saved bill is listed with its number and the cost the server worked
// out, opened read-only, edited and saved again. The bodies in the server's log keep the keys in
// their order. Esc goes back each time.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/modules/bom/controllers/bom_controller.h"
#include "app/modules/bom/views/bom_view.h"
#include "app/modules/bom_details/controllers/bom_details_controller.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/manufacturing_model/views/manufacturing_model_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/picker/search_picker_base.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <boost/json.hpp>

using namespace Qt::StringLiterals;
using e2e::clickAction;
using e2e::heldClick;
using e2e::pickByKeys;
using e2e::pickerOf;
using e2e::stepWaitMs;
using Kind = AddBomController::Kind;

namespace {

// The top keys of the last body sent by `method` to `path`, in the order the server read them.
QStringList bodyKeys(const QByteArray &log, std::string_view method, std::string_view path)
{
    QStringList keys;
    const boost::json::value parsed =
        boost::json::parse(std::string_view(log.constData(), size_t(log.size())));
    for (const boost::json::value &request : parsed.at("data").as_array()) {
        const boost::json::object &r = request.as_object();
        const auto is = [&r](std::string_view key, std::string_view value) {
            const boost::json::value *v = r.if_contains(key);
            return v && v->is_string() && v->get_string() == value;
        };
        if (!is("method", method) || !is("path", path) || !r.at("body").is_object())
            continue;
        keys.clear();
        for (const auto &entry : r.at("body").as_object())
            keys.append(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())));
    }
    return keys;
}

const QStringList billKeys{
    u"_id"_s,        u"business"_s,        u"name"_s,         u"uId"_s,
    u"outProduct"_s, u"outQty"_s,          u"outUnit"_s,      u"narration"_s,
    u"totalCost"_s,  u"expensesPerUnit"_s, u"rawMaterials"_s, u"byproducts"_s};

} // namespace

class TestE2eBom : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aBillIsTypedListedOpenedAndEdited();

private:
    void started() override;
    bool reachesRoute(const QString &route) { return e2e::reachesRoute(m_window.get(), route); }
    // Whether the server was sent `method` to `path` with `query`.
    bool asked(const QString &method, const QString &path, const QString &query)
    {
        const QList<DemoServerProcess::Request> all = m_server.requests();
        return std::any_of(all.cbegin(), all.cend(), [&](const DemoServerProcess::Request &r) {
            return r.method == method && r.path == path && r.query == query;
        });
    }
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
};

void TestE2eBom::started()
{
    // The pickers' options show in a window that is active, as a user's is.
    e2e::activate(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestE2eBom::aBillIsTypedListedOpenedAndEdited()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Production"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    ManufacturingLanding *landing = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(landing, shown<ManufacturingLanding>()), qPrintable(trail()),
                              stepWaitMs);
    heldClick(landing->sideBar()->items().at(1));
    BomLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<BomLargeScreenView>()), qPrintable(trail()),
                              stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->table()->model()->rowCount() == 3, stepWaitMs);
    QVERIFY2(asked(u"GET"_s, u"manufacturing/bom/get/all"_s, u"pageNo=0&limit=25"_s),
             qPrintable(e2e::describe(m_server.requests())));

    QVERIFY(clickAction(list, u"New BOM"_s));
    QVERIFY2(reachesRoute(u"/add-bom"_s), qPrintable(trail()));
    AddBomLargeScreenView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddBomLargeScreenView>()), qPrintable(trail()),
                              stepWaitMs);
    auto *c = Container::find<AddBomController>();
    QVERIFY(c);
    auto *name = qobject_cast<QLineEdit *>(entry->header()->inputOf(&c->nameController));
    QVERIFY(name);
    e2e::typeOverField(name, u"Pepper \"special\" pack"_s);
    QVERIFY2(pickByKeys(pickerOf(entry->outputForm()->inputOf(&c->outProductController)),
                        u"Festival"_s, u"Festival Gift Box"_s),
             qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(c->bom.outProduct.has_value(), stepWaitMs);
    auto *quantity = qobject_cast<QLineEdit *>(entry->outputForm()->inputOf(&c->outQtyController));
    QVERIFY(quantity);
    e2e::typeOverField(quantity, u"2"_s);

    using Column = AddBomLargeScreenView::Column;
    QString step;
    // A line: the product picked by its typed name, the quantity typed and Enter, which adds the
    // line and brings the cursor back to the row's picker.
    const auto line = [&](Kind kind, const QString &typed, const QString &product,
                          const QString &amount) {
        EntryTable<BomLine> *table = entry->table(kind);
        const auto cell = [table](Column column) {
            return table->cellInput(EntryTableBase::footLine, int(column));
        };
        step = u"product "_s + product;
        table->focusCell(EntryTableBase::footLine, int(Column::item));
        if (!pickByKeys(pickerOf(cell(Column::item)), typed, product))
            return false;
        step = u"quantity "_s + product;
        auto *qty = qobject_cast<QLineEdit *>(cell(Column::quantity));
        if (!qty || !QTest::qWaitFor([qty] { return qty->hasFocus(); }, stepWaitMs) ||
            qty->text() != u"1"_s)
            return false;
        QTest::keyClick(qty, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(qty, amount);
        const qsizetype before = c->linesOf(kind).size();
        QTest::keyClick(qty, Qt::Key_Return);
        step = u"added "_s + product;
        if (!QTest::qWaitFor([&] { return c->linesOf(kind).size() == before + 1; }, stepWaitMs))
            return false;
        step = u"back to the picker after "_s + product;
        return QTest::qWaitFor(
            [&] {
                QWidget *focused = QApplication::focusWidget();
                QWidget *picker = cell(Column::item);
                return focused && picker && (focused == picker || picker->isAncestorOf(focused));
            },
            stepWaitMs);
    };
    QVERIFY2(line(Kind::rawMaterials, u"Black"_s, u"Black Pepper 250 g"_s, u"3"_s),
             qPrintable(step + u" "_s + trail()));
    QVERIFY2(line(Kind::rawMaterials, u"Cardamom 100"_s, u"Green Cardamom 100 g"_s, u"0.5"_s),
             qPrintable(step + u" "_s + trail()));
    QVERIFY2(line(Kind::rawMaterials, u"Malabar"_s, u"Malabar Tea Dust 500 g"_s, u"1.2.3"_s),
             qPrintable(step + u" "_s + trail()));
    QVERIFY2(line(Kind::byProducts, u"Dish"_s, u"Dish Wash Liquid 500 ml"_s, u"1"_s),
             qPrintable(step + u" "_s + trail()));
    QCOMPARE(c->rawMaterials.at(2).quantity, 1.2);
    QCOMPARE(c->totalText(Kind::rawMaterials), u"4.7"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), qPrintable(trail()),
                              stepWaitMs);
    const QString log = QString::fromUtf8(m_server.requestLog());
    QVERIFY2(
        log.contains(u"{\"_id\":null,\"business\":null,\"name\":\"Pepper \\\"special\\\" "
                     "pack\",\"uId\":null,\"outProduct\":{\"_id\":\"6650a60d0000000000000002\""_s),
        qPrintable(log.right(3000)));
    QVERIFY2(log.contains(u"\"byproducts\":[{\"item\":{\"_id\":\"6650a1000000000000000d06\""_s),
             qPrintable(log.right(3000)));
    QCOMPARE(bodyKeys(m_server.requestLog(), "POST", "manufacturing/bom/create"), billKeys);

    // The saved bill is listed with the number and cost the server gave it.
    auto *boms = Container::find<BomController>();
    QVERIFY(boms);
    const auto savedAt = [boms]() -> qsizetype {
        for (qsizetype i = 0; i < boms->boms.size(); ++i)
            if (boms->boms.at(i).name == u"Pepper \"special\" pack"_s)
                return i;
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(savedAt() >= 0, stepWaitMs);
    const BillOfMaterialModel saved = boms->boms.at(savedAt());
    QCOMPARE(saved.uId, u"BOM-0004"_s);
    QVERIFY(saved.totalCost.value_or(0) > 0);

    // Opened by a click on its row, read-only, and back.
    QTableView *grid = list->table()->view();
    RecordTableModel *rows = list->table()->model();
    const QModelIndex nameCell = rows->index(int(savedAt()), rows->columnOf(u"name"_s));
    grid->scrollTo(nameCell);
    heldClick(grid->viewport(), grid->visualRect(nameCell).center());
    QVERIFY2(reachesRoute(u"/bom-details"_s), qPrintable(trail()));
    DetailPage *details = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(details, shown<DetailPage>()), stepWaitMs);
    QCOMPARE(details->fieldText(u"Item:"_s), u"Festival Gift Box"_s);
    QCOMPARE(details->fieldText(u"Quantity:"_s), u"2.00"_s);
    QTest::keyClick(details, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));

    // Edited from its row's "Actions" menu, chosen by the arrow keys: the name retyped and
    // saved to its id.
    const QModelIndex actionCell = rows->index(int(savedAt()), rows->columnOf(u"action"_s));
    grid->scrollTo(actionCell);
    auto *buttons =
        qobject_cast<GridActionDelegate *>(grid->itemDelegateForColumn(actionCell.column()));
    QVERIFY(buttons);
    heldClick(grid->viewport(), buttons->buttonRect(grid->visualRect(actionCell), 0).center());
    QMenu *menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())),
                             stepWaitMs);
    QStringList entries;
    for (QAction *a : menu->actions())
        entries.append(a->text());
    QCOMPARE(entries, (QStringList{u"View"_s, u"Edit"_s}));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), menu->actions().at(1));
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY2(reachesRoute(u"/add-bom"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddBomLargeScreenView>()), qPrintable(trail()),
                              stepWaitMs);
    QCOMPARE(entry->title(), u"Edit Bill Of Material"_s);
    c = Container::find<AddBomController>();
    name = qobject_cast<QLineEdit *>(entry->header()->inputOf(&c->nameController));
    e2e::typeOverField(name, u"Pepper pack II"_s);
    heldClick(entry->saveButton());
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Update Success"_s), qPrintable(trail()),
                              stepWaitMs);
    QVERIFY(asked(u"PATCH"_s, u"manufacturing/bom/update/"_s + saved.id.value_or(QString()),
                  QString()));
    QCOMPARE(bodyKeys(m_server.requestLog(), "PATCH",
                      "manufacturing/bom/update/" + saved.id.value_or(QString()).toStdString()),
             billKeys);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(boms->boms.get().cbegin(), boms->boms.get().cend(),
                                         [](const BillOfMaterialModel &b) {
                                             return b.name == u"Pepper pack II"_s &&
                                                    b.uId == u"BOM-0004"_s;
                                         }),
                             stepWaitMs);
    // A new entry left by Esc, nothing saved: the list still loads its first page again.
    const auto pageLoads = [this] {
        return e2e::requestsTo(m_server.requests(), u"GET"_s, u"manufacturing/bom/get/all"_s)
            .size();
    };
    const qsizetype loadsBefore = pageLoads();
    QVERIFY(clickAction(list, u"New BOM"_s));
    QVERIFY2(reachesRoute(u"/add-bom"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddBomLargeScreenView>()), qPrintable(trail()),
                              stepWaitMs);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : entry,
                    Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(pageLoads() == loadsBefore + 1, stepWaitMs);
    QVERIFY(asked(u"GET"_s, u"manufacturing/bom/get/all"_s, u"pageNo=0&limit=25"_s));

    // Esc leaves the landing for the page it was opened from.
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() != u"/manufacturing-model"_s,
                              qPrintable(trail()), stepWaitMs);
}

ORVANE_TEST_MAIN(TestE2eBom)
#include "tst_e2e_bom.moc"
