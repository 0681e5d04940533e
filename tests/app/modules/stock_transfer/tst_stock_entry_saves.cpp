// The stock vouchers entered line by line (a transfer, a count, a journal), as a clerk saves
// them on a large window: a line's figure retyped and left by Tab, Enter or a click elsewhere
// shows its line and the bill worked out at once, and Alt+Enter, with either Enter key, saves
// from every kind of field (the header's, the entry row's and a line's cells, the one still
// being typed in included), sending what the screen shows.
#include "app/core/container.h"
#include "app/modules/add_stock_adjustment/add_stock_adjustment_screens.h"
#include "app/modules/add_stock_adjustment/controllers/add_stock_adjustment_controller.h"
#include "app/modules/add_stock_adjustment/views/add_stock_adjustment_view.h"
#include "app/modules/add_stock_journal/add_stock_journal_screens.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/modules/stock_transfer/controllers/add_stock_transfer_controller.h"
#include "app/modules/stock_transfer/controllers/stock_transfer_controller.h"
#include "app/modules/stock_transfer/stock_transfer_screens.h"
#include "app/modules/stock_transfer/views/add_stock_transfer_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/totals_bar.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;
using entry_screen::focused;
using entry_screen::focusIsOn;
using entry_screen::pressSaveKeys;
using entry_screen::shownIn;
using entry_screen::type;

namespace {

ProductModel stockProduct(const QString &id, const QString &at, double stock, double cost)
{
    ProductModel p;
    p.id = id;
    p.name = u"Product "_s + id;
    p.sku = u"SKU-"_s + id;
    p.isStockManaged = true;
    ProductVariationModel batch;
    batch.id = id + u"-b"_s;
    batch.location = at;
    batch.inStock = stock;
    batch.purchasePriceExc = cost;
    batch.mrpInc = cost * 1.5;
    batch.salePriceInc = cost * 1.3;
    p.variationLines = QList{batch};
    return p;
}

LocationModel place(const QString &id, const QString &name)
{
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

// The field a row names: a header field's input, or a cell the table is told to focus.
struct Aim
{
    QWidget *input = nullptr;
    qsizetype line = 0;
    int column = -1;
};

// The keys on `aim`; false when they do not get there.
bool aimAt(EntryTableBase *table, const Aim &aim)
{
    if (aim.input) {
        aim.input->setFocus();
        return QTest::qWaitFor([&] {
            return focused() && (focused() == aim.input || aim.input->isAncestorOf(focused()));
        });
    }
    table->focusCell(aim.line, aim.column);
    return focusIsOn(table, aim.line, aim.column);
}

// The field saved from, the Enter key pressed with Alt, and how the retyped figure's cell was
// left before: Tab, Enter or (0) a click into the header's narration.
void fieldRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("leave");
    for (const char *field :
         {"date", "narration", "entry code", "entry item", "line item", "line figure"})
        QTest::newRow(field) << QString::fromLatin1(field) << false << int(Qt::Key_Tab);
    QTest::newRow("line figure, keypad Enter") << u"line figure"_s << true << int(Qt::Key_Tab);
    QTest::newRow("date, the figure left by Enter") << u"date"_s << false << int(Qt::Key_Return);
    QTest::newRow("date, the figure left by a click") << u"date"_s << false << 0;
}

// The figure's cell left as the row says: by its key, or by a click into `elsewhere`.
bool leaveBy(int leave, QWidget *elsewhere)
{
    if (leave) {
        QTest::keyClick(focused(), Qt::Key(leave));
        return true;
    }
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    return QTest::qWaitFor([&] { return elsewhere->hasFocus(); });
}

} // namespace

class TstStockEntrySaves : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    SessionFixture &session() { return *m_visit->session; }
    // The body of the one `method` request to `path` since `before`; empty when there is none.
    QJsonObject sent(const QString &method, const QString &path)
    {
        const QList<FakeServer::Request> requests = session().requestsTo(method, path);
        if (requests.size() != 1)
            return {};
        return QJsonDocument::fromJson(requests.first().body).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerStockTransferScreens();
        registerAddStockAdjustmentScreens();
        registerAddStockJournalScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start(
            [](SessionFixture &fixture) {
                if (!shop_session::start(fixture))
                    return false;
                fixture.session().locations.assign(
                    {fixture.session().selectedLocation(), place(u"L2"_s, u"Warehouse"_s)});
                return true;
            },
            routes::stockTransfer));
        QVERIFY(m_visit->resize());
    }
    void cleanup() { m_visit.reset(); }

    // A transfer of two lines; the second's quantity retyped to 3.
    void transfer_data() { fieldRows(); }
    void transfer()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        session().server().onJson(u"POST"_s, u"stockTransfer"_s, 200, R"({"success":true})");
        PageStack::push(stock_transfer::entryPage, {});
        AddStockTransferView *view = nullptr;
        QTRY_VERIFY(found(view, m_visit->navigator->findChild<AddStockTransferView *>()));
        AddStockTransferForm *form = nullptr;
        QTRY_VERIFY(found(form, qobject_cast<AddStockTransferForm *>(view->layoutView())));
        AddStockTransferController *c = view->controller();
        c->fromLocation.setValue(place(u"L1"_s, u"Main Shop"_s));
        c->toLocation.setValue(place(u"L2"_s, u"Warehouse"_s));
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            const ProductModel p = stockProduct(id, u"L1"_s, 5, 100);
            c->addProductHandler(p, p.variationLines->first());
            c->setEntryText(&TransferLine::quantity, u"1"_s);
            c->subTotalAmountHandler(true);
            QVERIFY(c->confirmAddProductHandler());
        }
        using Column = AddStockTransferForm::Column;
        EntryTableBase *table = form->lines();
        table->focusCell(1, int(Column::qty));
        QVERIFY(focusIsOn(table, 1, int(Column::qty)));
        QFETCH(int, leave);
        type(u"3"_s, 0);
        QVERIFY(leaveBy(leave, form->header()->inputOf(&c->staffNoteController)));
        QTRY_COMPARE(form->totals()->totalText(), u"Final: ₹400.00"_s);
        QCOMPARE(shownIn(table, 1, int(Column::lineTotal)), u"300.00"_s);

        Aim aim{nullptr, 1, int(Column::mrp)};
        if (field == u"date")
            aim.input = form->header()->inputOf(&c->dateController);
        else if (field == u"narration")
            aim.input = form->header()->inputOf(&c->staffNoteController);
        else if (field == u"entry code")
            aim = {nullptr, EntryTableBase::footLine, int(Column::sku)};
        else if (field == u"entry item")
            aim = {nullptr, EntryTableBase::footLine, int(Column::item)};
        else if (field == u"line item")
            aim = {nullptr, 0, int(Column::item)};
        QVERIFY(aimAt(table, aim));
        // A figure being typed goes with the save: the first line's quantity becomes 2.
        if (field == u"line figure") {
            QVERIFY(aimAt(table, {nullptr, 0, int(Column::qty)}));
            type(u"2"_s, 0);
        }
        session().server().clearRequests();
        pressSaveKeys(keypad);
        QTRY_COMPARE(session().requestsTo(u"POST"_s, u"stockTransfer"_s).size(), 1);
        const QJsonObject body = sent(u"POST"_s, u"stockTransfer"_s);
        const double total = field == u"line figure" ? 500 : 400;
        QCOMPARE(body.value(u"finalTotal"_s).toDouble(), total);
        const QJsonArray items = body.value(u"itemLines"_s).toArray();
        QCOMPARE(items.at(1)[u"quantity"_s].toDouble(), 3.0);
        QCOMPARE(items.at(0)[u"quantity"_s].toDouble(), field == u"line figure" ? 2.0 : 1.0);
    }

    // A count of two lines; the second's physical stock retyped to 7 against its book 5.
    void count_data() { fieldRows(); }
    void count()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        session().server().onJson(u"POST"_s, u"inventory/physical-stock-voucher/create"_s, 200,
                                  R"({"success":true})");
        PageStack::push(routes::addStockAdjustment.name);
        AddStockAdjustmentView *view = nullptr;
        QTRY_VERIFY(found(view, m_visit->navigator->findChild<AddStockAdjustmentView *>()));
        AddStockAdjustmentLargescreenView *screen = nullptr;
        QTRY_VERIFY(
            found(screen, qobject_cast<AddStockAdjustmentLargescreenView *>(view->layoutView())));
        auto *c = Container::find<AddStockAdjustmentController>();
        QVERIFY(c);
        for (const QString &id : {u"P1"_s, u"P2"_s}) {
            QVERIFY(QCoro::waitFor(c->selectProductHandler(stockProduct(id, u"L1"_s, 5, 10))));
            QVERIFY(c->confirmAddProductHandler());
        }
        using Column = AddStockAdjustmentLargescreenView::Column;
        EntryTableBase *table = screen->lines();
        table->focusCell(1, int(Column::physical));
        QVERIFY(focusIsOn(table, 1, int(Column::physical)));
        QFETCH(int, leave);
        type(u"7"_s, 0);
        QVERIFY(leaveBy(leave, screen->header()->inputOf(&c->narrationController)));
        QTRY_COMPARE(shownIn(table, 1, int(Column::difference)), u"2.0"_s);

        Aim aim{nullptr, 1, int(Column::physical)};
        if (field == u"date")
            aim.input = screen->header()->inputOf(&c->dateController);
        else if (field == u"narration")
            aim.input = screen->header()->inputOf(&c->narrationController);
        else if (field == u"entry code")
            aim = {nullptr, EntryTableBase::footLine, int(Column::sku)};
        else if (field == u"entry item")
            aim = {nullptr, EntryTableBase::footLine, int(Column::item)};
        else if (field == u"line item")
            aim = {nullptr, 0, int(Column::item)};
        QVERIFY(aimAt(table, aim));
        if (field == u"line figure") {
            QVERIFY(aimAt(table, {nullptr, 0, int(Column::physical)}));
            type(u"4"_s, 0);
        }
        session().server().clearRequests();
        pressSaveKeys(keypad);
        QTRY_COMPARE(
            session().requestsTo(u"POST"_s, u"inventory/physical-stock-voucher/create"_s).size(),
            1);
        const QJsonObject body = sent(u"POST"_s, u"inventory/physical-stock-voucher/create"_s);
        const QJsonArray lines = body.value(u"adjustmentLines"_s).toArray();
        QCOMPARE(lines.at(1)[u"physicalQuantity"_s].toDouble(), 7.0);
        QCOMPARE(lines.at(1)[u"diffQuantity"_s].toDouble(), 2.0);
        const double first = field == u"line figure" ? 4 : 1;
        QCOMPARE(lines.at(0)[u"physicalQuantity"_s].toDouble(), first);
        QCOMPARE(body.value(u"finalTotal"_s).toDouble(), (first - 5) * 10 + 2 * 10);
    }

    // A journal consuming one line and generating one; the generated price retyped to 12.
    void journal_data() { fieldRows(); }
    void journal()
    {
        QFETCH(QString, field);
        QFETCH(bool, keypad);
        session().server().onJson(u"POST"_s, u"inventory/stock-journal/create"_s, 200,
                                  R"({"success":true})");
        PageStack::push(routes::addStockJournal.name);
        AddStockJournalView *view = nullptr;
        QTRY_VERIFY(found(view, m_visit->navigator->findChild<AddStockJournalView *>()));
        AddStockJournalLargeScreenView *screen = nullptr;
        QTRY_VERIFY(
            found(screen, qobject_cast<AddStockJournalLargeScreenView *>(view->layoutView())));
        auto *c = Container::find<AddStockJournalController>();
        QVERIFY(c);
        c->batchPicker = [](ProductModel, QList<ProductVariationModel> candidates)
            -> QCoro::Task<std::optional<ProductVariationModel>> {
            co_return candidates.isEmpty() ? std::nullopt : std::optional(candidates.first());
        };
        c->consumedLocation.setValue(u"L1"_s);
        c->generatedLocation.setValue(u"L1"_s);
        for (const QString &kind : {u"Consumed"_s, u"Generated"_s}) {
            QVERIFY(QCoro::waitFor(c->changeTypeHandler(true, 0, kind)));
            QVERIFY(QCoro::waitFor(
                c->selectProductHandler(stockProduct(kind.left(1) + u"1"_s, u"L1"_s, 5, 10))));
            c->setEntryText(&JournalLine::quantity, u"2"_s);
            c->setEntryText(&JournalLine::price, u"10"_s);
            QVERIFY(c->addNewLinetHandler());
        }
        using Column = AddStockJournalLargeScreenView::Column;
        EntryTableBase *table = screen->lines();
        table->focusCell(1, int(Column::price));
        QVERIFY(focusIsOn(table, 1, int(Column::price)));
        QFETCH(int, leave);
        type(u"12"_s, 0);
        QVERIFY(leaveBy(leave, screen->header()->inputOf(&c->narrationController)));
        QTRY_COMPARE(shownIn(table, 1, int(Column::subTotal)), u"24.00"_s);

        Aim aim{nullptr, 1, int(Column::quantity)};
        if (field == u"date")
            aim.input = screen->header()->inputOf(&c->dateController);
        else if (field == u"narration")
            aim.input = screen->header()->inputOf(&c->narrationController);
        else if (field == u"entry code")
            aim = {nullptr, EntryTableBase::footLine, int(Column::type)};
        else if (field == u"entry item")
            aim = {nullptr, EntryTableBase::footLine, int(Column::product)};
        else if (field == u"line item")
            aim = {nullptr, 0, int(Column::product)};
        QVERIFY(aimAt(table, aim));
        if (field == u"line figure") {
            QVERIFY(aimAt(table, {nullptr, 0, int(Column::quantity)}));
            type(u"3"_s, 0);
        }
        session().server().clearRequests();
        pressSaveKeys(keypad);
        QTRY_COMPARE(session().requestsTo(u"POST"_s, u"inventory/stock-journal/create"_s).size(),
                     1);
        const QJsonObject body = sent(u"POST"_s, u"inventory/stock-journal/create"_s);
        const double consumed = field == u"line figure" ? 30 : 20;
        QCOMPARE(body.value(u"totalConsumedValue"_s).toDouble(), consumed);
        QCOMPARE(body.value(u"totalGeneratedValue"_s).toDouble(), 24.0);
    }
};

ORVANE_TEST_MAIN(TstStockEntrySaves)
#include "tst_stock_entry_saves.moc"
