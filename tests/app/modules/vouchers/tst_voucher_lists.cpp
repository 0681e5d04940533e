// The payment, receipt and journal lists over the fake server: one request once a burst of
// changes pauses (a list made without its screen too), the panel's keys, the grid's sort and
// column filters as the server decodes them, the cells and cards, the deletes behind the right,
// the MPIN and the question, the ticks of a bulk delete, the workbook, and the layouts and the
// gate of the page.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/account_group_source.h"
#include "app/modules/sales/sales_test_support.h"
#include "app/modules/vouchers/controllers/voucher_list_controller.h"
#include "app/modules/vouchers/views/voucher_list_views.h"
#include "app/modules/vouchers/voucher_list_support.h"
#include "app/modules/vouchers/vouchers_screens.h"
#include "app/modules/vouchers/widgets/voucher_card_mobile.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/permission_checker_view.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/page_reply.h"
#include "support/test_main.h"
#include "support/workbook_rows.h"

#include "app/widgets/card_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace voucher_test;

class TstVoucherLists : public QObject
{
    Q_OBJECT

    SalesSession m_session;
    page_reply::ListWindow m_window;

    qsizetype searches() { return m_session.requestsTo(u"GET"_s, u"payment/search"_s).size(); }
    QString lastQuery() const { return m_session.lastQuery(u"payment/search"_s); }
    VoucherListController *shown() const
    {
        if (auto *c = Container::find<PaymentsController>())
            return c;
        if (auto *c = Container::find<ReceiptsController>())
            return c;
        return Container::find<JournalController>();
    }
    template<typename View = VoucherListLargeView, typename Route>
    View *open(const Route &route, QSize size = QSize(1366, 768))
    {
        const auto loaded = [this] {
            return searches() > 0 && shown() && !shown()->vouchers.isLoading() &&
                   shown()->vouchers.hasLoaded();
        };
        View *view = m_window.open<View>(route, size, loaded);
        return loaded() ? view : nullptr;
    }
    // The decoded query of the one request `act` leads to once the pause is over; "nothing" or
    // "more than one" otherwise.
    QStringList after(const std::function<void()> &act)
    {
        const qsizetype before = searches();
        act();
        if (!QTest::qWaitFor([&] { return searches() > before; }, 3000))
            return {u"nothing"_s};
        QTest::qWait(VoucherListController::reloadPause + 150);
        return searches() == before + 1 ? decoded(lastQuery()) : QStringList{u"more than one"_s};
    }
    CustomDialogue *question()
    {
        CustomDialogue *open = nullptr;
        (void)QTest::qWaitFor(
            [&] { return found(open, dialog_test::surface(u"confirmationPopupDialogue"_s)); });
        return open;
    }
    QList<QByteArray> deleteBodies(const QString &path)
    {
        QList<QByteArray> bodies;
        for (const FakeServer::Request &r : m_session.requestsTo(u"DELETE"_s, path))
            bodies.append(r.body);
        return bodies;
    }

private Q_SLOTS:
    void initTestCase() { registerVouchersScreens(); }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf(payments(3)));
        m_window.show();
    }
    void cleanup()
    {
        m_window.close();
        m_session.stop();
    }

    // Made alone (a template's samples), a list asks its first page once, after the pause.
    void aListMadeAloneAsksOnce()
    {
        PaymentsController list;
        QTest::qWait(VoucherListController::reloadPause / 2);
        QCOMPARE(searches(), 0);
        QTRY_COMPARE(searches(), 1);
        QCOMPARE(lastQuery(), u"voucherType=payment&pageNo=0&limit=25&location=L1"_s);
        QTRY_COMPARE(list.vouchers.size(), 3);
        QTest::qWait(VoucherListController::reloadPause + 100);
        QCOMPARE(searches(), 1);
    }

    // Opening a list (the menu's reload within the pause included) sends one request; the
    // grid's sort keeps the page, its filters go back to the first, the panel's keys stand after
    // the page's; a column filter's "&", "#", "+" and blank stay in its one value.
    void theQueryAsTheServerReadsIt()
    {
        VoucherListLargeView *view = open(routes::payments);
        QVERIFY(view);
        QTest::qWait(VoucherListController::reloadPause + 150);
        QCOMPARE(searches(), 1);
        VoucherListController *c = shown();
        RecordGrid<VoucherModel> *grid = view->table();
        const QString page = u"voucherType=payment"_s;
        QCOMPARE(after([c] { c->getData(2, 25); }),
                 (QStringList{page, u"pageNo=2"_s, u"limit=25"_s, u"location=L1"_s}));
        QCOMPARE(after([&] {
                     grid->setSort(grid::GridSort{u"description"_s, grid::SortOrder::descending});
                 }),
                 (QStringList{page, u"pageNo=2"_s, u"limit=25"_s, u"sort=description:descending"_s,
                              u"location=L1"_s}));
        QCOMPARE(after([&] {
                     grid->setFilterRows({{u"voucherNo"_s, u"Contains"_s, u"12"_s},
                                          {u"finalTotal"_s, u"Greater than"_s, u"500"_s}});
                 }),
                 (QStringList{page, u"pageNo=0"_s, u"limit=25"_s, u"sort=description:descending"_s,
                              u"filter=voucherNo:Contains:12,finalTotal:Greater than:500"_s,
                              u"location=L1"_s}));
        QCOMPARE(after([&] {
                     grid->setFilterRows({{u"description"_s, u"Contains"_s, u"a&b#c+d e"_s}});
                 }).value(4),
                 u"filter=description:Contains:a&b#c+d e"_s);
        // The raw query holds the value's separators encoded, so the server reads one value.
        QVERIFY(lastQuery().contains(u"a%26b%23c%2Bd%20e"_s));
        QCOMPARE(after([&] {
                     c->typeController.setValue(u"Duties & Taxes"_s);
                     c->filter.apply();
                 }),
                 (QStringList{page, u"pageNo=0"_s, u"limit=25"_s, u"type=Duties & Taxes"_s,
                              u"sort=description:descending"_s,
                              u"filter=description:Contains:a&b#c+d e"_s, u"location=L1"_s}));
        QCOMPARE(decoded(lastQuery()).filter(u"type="_s).size(), 1);
        QCOMPARE(lastQuery().count(u"&type="_s), 1);
    }

    // The panel's fields in the server's order; a reset of the payments goes back to the first
    // page, of the journals keeps the page shown.
    void thePanel_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QString>("resetPage");
        QTest::newRow("payments") << false << u"pageNo=0"_s;
        QTest::newRow("journals") << true << u"pageNo=3"_s;
    }
    void thePanel()
    {
        QFETCH(bool, journal);
        QFETCH(QString, resetPage);
        QVERIFY(open(journal ? routes::journal.name : routes::payments.name));
        VoucherListController *c = shown();
        AccountModel cash = ledgerAccount(u"cash"_s, u"Cash"_s);
        const QString type = journal ? u"voucherType=journal"_s : u"voucherType=payment"_s;
        QCOMPARE(after([&] {
                     c->typeController.setValue(u"Bank Accounts"_s);
                     c->accountController.setValue(cash);
                     c->period.setValue(DatePeriod::Range{QDate(2024, 4, 1), QDate(2025, 3, 31)});
                     c->filter.apply();
                 }),
                 (QStringList{type, u"pageNo=0"_s, u"limit=25"_s, u"type=Bank Accounts"_s,
                              u"account=cash"_s, u"from=01-04-2024"_s, u"to=31-03-2025"_s,
                              u"location=L1"_s}));
        // A page move sends the choices as they stand.
        QCOMPARE(after([c] { c->getData(3, 25); }).value(1), u"pageNo=3"_s);
        QCOMPARE(after([c] { c->filter.reset(); }),
                 (QStringList{type, resetPage, u"limit=25"_s, u"location=L1"_s}));
    }

    // Only the latest load's page is shown: an earlier, slower reply is dropped.
    void theLatestLoadWins()
    {
        QVERIFY(open(routes::payments));
        VoucherListController *c = shown();
        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf(payments(7), 7), 1500);
        c->getData(0, 25);
        QTRY_VERIFY(c->vouchers.isLoading());
        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf(payments(2), 2));
        QTest::qWait(VoucherListController::reloadPause + 100);
        c->getData(0, 50);
        QTRY_VERIFY_WITH_TIMEOUT(!c->vouchers.isLoading() && c->vouchers.size() == 2, 5000);
        QTest::qWait(1500);
        QCOMPARE(c->vouchers.size(), 2);
    }

    // A reply of the wrong shape is a failure that keeps the page shown and its ticks.
    void aBadReplyKeepsThePage()
    {
        QVERIFY(open(routes::payments));
        VoucherListController *c = shown();
        c->handleSelectVoucher(u"p1"_s);
        m_session.server().onJson(
            u"GET"_s, u"payment/search"_s, 200,
            R"({"success":true,"data":{"docs":[{"_id":5}],"totalDocs":"x"}})");
        c->getVouchers();
        QTRY_VERIFY(c->vouchers.error().has_value());
        QCOMPARE(c->vouchers.size(), 3);
        QCOMPARE(c->selectedVoucherIds.get(), QList<QString>{u"p1"_s});
    }

    // What a row's account cell reads.
    void theAccountCell_data()
    {
        QTest::addColumn<bool>("receipt");
        QTest::addColumn<QList<TransactionModel>>("lines");
        QTest::addColumn<QString>("text");
        const AccountModel cash = ledgerAccount(u"c"_s, u"Cash"_s);
        const AccountModel bank = ledgerAccount(u"b"_s, u"Bank"_s);
        QTest::newRow("a payment to two")
            << false
            << QList<TransactionModel>{line(u"payment"_s, cash, ledgerAccount(u"r"_s, u"Rent"_s),
                                            1),
                                       line(u"payment"_s, cash, ledgerAccount(u"p"_s, u"Power"_s),
                                            2)}
            << u"Cash -> Rent,Power "_s;
        QTest::newRow("a receipt from two")
            << true
            << QList<TransactionModel>{line(u"receipt"_s, ledgerAccount(u"a"_s, u"A"_s), bank, 1),
                                       line(u"receipt"_s, ledgerAccount(u"b2"_s, u"B"_s), bank, 2)}
            << u"Bank <- A,B "_s;
        QTest::newRow("no lines") << false << QList<TransactionModel>{} << u"N/A ->  "_s;
    }
    void theAccountCell()
    {
        QFETCH(bool, receipt);
        QFETCH(QList<TransactionModel>, lines);
        QFETCH(QString, text);
        VoucherModel v;
        v.transactionLines = lines;
        QCOMPARE(VoucherListController::accountText(v, receipt), text);
    }

    // The cells as shown: narration or "N/A", S/n from 1 on every page, the amounts' sum; an
    // empty page sums to 0.00.
    void theGrid()
    {
        QList<VoucherModel> second = payments(2);
        second[1].description.reset();
        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf(second, 27, 1));
        VoucherListLargeView *view = open(routes::payments);
        QVERIFY(view);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 2);
        QCOMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        QCOMPARE(m->text(1, m->columnOf(u"description"_s)), u"N/A"_s);
        QCOMPARE(m->text(0, m->columnOf(u"account"_s)), u"Cash -> Rent "_s);
        QCOMPARE(m->text(1, m->columnOf(u"finalTotal"_s)), u"200.00"_s);
        QCOMPARE(view->table()->footerText(m->columnOf(u"finalTotal"_s)), u"300.00"_s);
        QCOMPARE(view->table()->footerText(m->columnOf(u"date"_s)), u"Total"_s);
        QStringList titles;
        for (const grid::GridColumn &column : m->columns())
            titles.append(column.title);
        QCOMPARE(titles, (QStringList{u"ID"_s, u"S/n"_s, u"Date"_s, u"Voucher No"_s, u"Narration"_s,
                                      u"Account"_s, u"Amount"_s, u"•••"_s}));

        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf({}, 0));
        shown()->getVouchers();
        QTRY_COMPARE(m->rowCount(), 0);
        QTRY_VERIFY(!shown()->vouchers.isLoading());
        QCOMPARE(view->table()->footerText(m->columnOf(u"finalTotal"_s)), u"0.00"_s);
    }

    // The journal list has no account column.
    void theJournalColumns()
    {
        QStringList fields;
        const grid::RecordColumns<VoucherModel> columns =
            VoucherListController::columnsFor(VoucherListKind::journals());
        for (const grid::GridColumn &column : columns.columns())
            fields.append(column.field);
        QCOMPARE(fields, (QStringList{u"id"_s, u"sn"_s, u"date"_s, u"voucherNo"_s, u"description"_s,
                                      u"finalTotal"_s, u"action"_s}));
    }

    // A card: the amount, "Paid" and the badges; a journal shows no mode; a receipt's edit opens
    // the receipt entry.
    void theCard()
    {
        VoucherModel v = payment(15);
        v.finalTotal = 1500;
        v.transactionLines = QList<TransactionModel>{
            line(u"payment"_s, ledgerAccount(u"b"_s, u"Federal Bank"_s, u"Bank Accounts"_s),
                 ledgerAccount(u"r"_s, u"Rent"_s), 1500)};
        VoucherCardMobile card(v);
        QCOMPARE(VoucherCardMobile::amountText(v), u" ₹1500.00"_s);
        QCOMPARE(card.findChild<CustomText *>(u"voucherPaid"_s)->text(), u"Paid"_s);
        QCOMPARE(VoucherCardMobile::badgeTexts(v),
                 (QStringList{u"PAYMENT"_s, u"Bank"_s, u"Kozhikode Main"_s}));
        QVERIFY(card.findChild<CustomText *>(u"voucherNote"_s));
        VoucherModel journal = v;
        journal.type = u"journal"_s;
        journal.description.reset();
        QCOMPARE(VoucherCardMobile::badgeTexts(journal),
                 (QStringList{u"JOURNAL"_s, u"Kozhikode Main"_s}));
        QVERIFY(!VoucherCardMobile(journal).findChild<CustomText *>(u"voucherNote"_s));

        VoucherModel receipt = v;
        receipt.type = u"receipt"_s;
        VoucherCardMobile(receipt).edit();
        QTRY_COMPARE(PageStack::current(), u"/add-receipt-voucher"_s);
        const std::optional<route_args::AddReceiptVoucher> opened =
            PageStack::arguments(routes::addReceiptVoucher);
        QVERIFY(opened && opened->isEdit && opened->voucher && opened->voucher->id == v.id);
    }

    // One voucher deleted behind the right (the list's own or every voucher's), the MPIN when
    // the lock is on, and the question: a payment through "receipt", a journal through
    // "journal", each with its id alone; the page loads again.
    void deleteOne_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("path");
        QTest::newRow("a payment, every right")
            << false << QStringList{u"Delete All Vouchers"_s} << true << u"receipt"_s;
        QTest::newRow("a payment, its own right")
            << false << QStringList{u"View All Vouchers"_s, u"Delete Payment Vouchers"_s} << false
            << u"receipt"_s;
        QTest::newRow("a journal")
            << true << QStringList{u"View All Journals"_s, u"Delete Journals"_s} << false
            << u"journal"_s;
        QTest::newRow("no right") << false
                                  << QStringList{u"View All Vouchers"_s, u"Delete Journals"_s}
                                  << false << QString();
    }
    void deleteOne()
    {
        QFETCH(bool, journal);
        QFETCH(QStringList, rights);
        QFETCH(bool, lock);
        QFETCH(QString, path);
        m_session.signInAs(rights << u"View All Vouchers"_s, lock);
        QVERIFY(open(journal ? routes::journal.name : routes::payments.name));
        VoucherListController *c = shown();
        // Answered after a while: the page is covered meanwhile.
        m_session.server().onJson(u"DELETE"_s, u"receipt"_s, 200, R"({"success":true})", 300);
        m_session.server().onJson(u"DELETE"_s, u"journal"_s, 200, R"({"success":true})", 300);
        const qsizetype before = searches();
        m_session.toasts().clear();
        startTask(c->deleteHandler(c->vouchers.at(1)));
        if (path.isEmpty()) {
            QTRY_COMPARE(m_session.toasts().texts(),
                         QStringList{u"You Are Not Authorized For This"_s});
            QVERIFY(!CustomDialogue::topmost());
            QCOMPARE(m_session.prompts(), 0);
            return;
        }
        CustomDialogue *asked = question();
        QVERIFY(asked);
        QCOMPARE(m_session.prompts(), lock ? 1 : 0);
        QVERIFY(dialog_test::button(asked, u"Are you sure you want to remove"_s) == nullptr);
        QVERIFY(!c->isDeleting());
        dialog_test::button(asked, u"Yes"_s)->click();
        QTRY_VERIFY(c->isDeleting());
        QTRY_COMPARE(deleteBodies(path), QList<QByteArray>{R"({"_id":"p2"})"});
        QTRY_VERIFY(!c->isDeleting());
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"Voucher Has Been Deleted"_s});
        QTRY_COMPARE(searches(), before + 1);
        QCOMPARE(deleteBodies(journal ? u"receipt"_s : u"journal"_s).size(), 0);
    }

    // The ticks: "Batch Update" with none warns; three ticked in an order are deleted in that
    // order as the list's type, then the reload empties them; "Batch Update" held ticks the
    // page, held again unticks it.
    void theBulkDelete()
    {
        VoucherListLargeView *view = open(routes::payments);
        QVERIFY(view);
        VoucherListController *c = shown();
        m_session.toasts().clear();
        QVERIFY(!view->openBatchPanel());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Please Select Vouchers"_s});

        view->selectBox()->setChecked(true);
        QVERIFY(c->isSelectMode());
        RecordTableModel *m = view->table()->model();
        QTRY_VERIFY(m->data(m->index(0, m->columnOf(u"sn"_s)), Qt::CheckStateRole).isValid());
        for (const QString &id : {u"p3"_s, u"p1"_s, u"p2"_s})
            c->handleSelectVoucher(id);
        QCOMPARE(m->data(m->index(2, m->columnOf(u"sn"_s)), Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        CustomDialogue *panel = view->openBatchPanel();
        QVERIFY(panel);
        QVERIFY(panel->findChild<QWidget *>(u"batchUpdatePanel"_s));
        m_session.server().onJson(u"DELETE"_s, u"payment/bulk"_s, 200, R"({"success":true})");
        m_session.toasts().clear();
        const qsizetype before = searches();
        qobject_cast<IconButtonV2 *>(panel->findChild<QWidget *>(u"bulkDelete"_s))->click();
        CustomDialogue *asked = question();
        QVERIFY(asked);
        dialog_test::button(asked, u"Yes"_s)->click();
        QTRY_COMPARE(deleteBodies(u"payment/bulk"_s),
                     QList<QByteArray>{R"({"_id":["p3","p1","p2"],"type":"Payment"})"});
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"Vouchers Has Been Deleted"_s});
        QTRY_COMPARE(searches(), before + 1);
        QTRY_VERIFY(c->selectedVoucherIds.isEmpty());

        // "Batch Update" held: the page ticked, held again: none.
        const auto hold = [view] {
            QWidget *button = view->batchButton();
            QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
            QTest::qWait(QApplication::styleHints()->mousePressAndHoldInterval() + 150);
            QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
        };
        hold();
        QTRY_COMPARE(c->selectedVoucherIds.get(), (QList<QString>{u"p1"_s, u"p2"_s, u"p3"_s}));
        hold();
        QTRY_VERIFY(c->selectedVoucherIds.isEmpty());
        QVERIFY(!CustomDialogue::topmost());
    }

    // Without the right the panel stays open and nothing is sent.
    void theBulkDeleteWithoutTheRight()
    {
        m_session.signInAs({u"View All Receipt Vouchers"_s, u"Delete Payment Vouchers"_s});
        VoucherListLargeView *view = open(routes::receipts);
        QVERIFY(view);
        VoucherListController *c = shown();
        c->handleSelectVoucher(u"p1"_s);
        CustomDialogue *panel = view->openBatchPanel();
        QVERIFY(panel);
        m_session.toasts().clear();
        qobject_cast<IconButtonV2 *>(panel->findChild<QWidget *>(u"bulkDelete"_s))->click();
        QTRY_COMPARE(m_session.toasts().texts(), QStringList{u"You Are Not Authorized For This"_s});
        QCOMPARE(CustomDialogue::topmost(), panel);
        QCOMPARE(deleteBodies(u"payment/bulk"_s).size(), 0);
    }

    // The workbook of the page: the titles, typed amounts and the "Total:" row of their sum.
    void theWorkbook()
    {
        VoucherListLargeView *view = open(routes::payments);
        QVERIFY(view);
        QTemporaryDir folder;
        const QString path = page_reply::workbook(view->list(), folder);
        QVERIFY2(path.endsWith(u"-Reports-Payments.xlsx"_s), qPrintable(path));
        const outside_readers::Run read = outside_readers::openpyxl(path);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = QJsonDocument::fromJson(read.out).object()[u"cells"_s].toObject();
        QStringList titles;
        for (const QString &columnName : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s})
            titles.append(cells[columnName + u'1'][u"value"_s].toString());
        QCOMPARE(titles, (QStringList{u"S/n"_s, u"Date"_s, u"Voucher No"_s, u"Narration"_s,
                                      u"Account"_s, u"Amount"_s}));
        // The amounts are numbers a spreadsheet sums, not texts.
        QCOMPARE(cells[u"F2"_s][u"value"_s].toDouble(), 100.0);
        QVERIFY(cells[u"F2"_s][u"value"_s].isDouble());
        QCOMPARE(outside_readers::rowNumbers(cells, u"Total:"_s), QStringList{u"600"_s});
    }

    // "Add Payment", "Add  Receipt" and "Add Journal" open their entries for a new voucher; the
    // list loads again when the entry closes, saved or not.
    void theAddButtons_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("entry");
        QTest::newRow("payments") << u"/payments"_s << u"Add Payment"_s
                                  << u"/add-payment-voucher"_s;
        QTest::newRow("receipts") << u"/receipts"_s << u"Add  Receipt"_s
                                  << u"/add-receipt-voucher"_s;
        QTest::newRow("journals") << u"/journal"_s << u"Add Journal"_s << u"/add-journal"_s;
    }
    void theAddButtons()
    {
        QFETCH(QString, list);
        QFETCH(QString, title);
        QFETCH(QString, entry);
        VoucherListLargeView *view = open(QStringView(list));
        QVERIFY(view);
        QVERIFY(view->actionTitles().contains(title));
        const qsizetype before = searches();
        shown()->addHandler();
        QTRY_COMPARE(PageStack::current(), entry);
        std::function<void()> onClose;
        if (entry == u"/add-payment-voucher") {
            const auto args = PageStack::arguments(routes::addPaymentVoucher);
            QVERIFY(args && !args->isEdit && !args->voucher);
            onClose = args->onClose;
        } else if (entry == u"/add-receipt-voucher") {
            const auto args = PageStack::arguments(routes::addReceiptVoucher);
            QVERIFY(args && !args->isEdit && !args->voucher);
            onClose = args->onClose;
        } else {
            const auto args = PageStack::arguments(routes::addJournal);
            QVERIFY(args && !args->isEdit && !args->voucher);
            onClose = args->onClose;
        }
        onClose();
        QTRY_COMPARE(searches(), before + 1);
    }

    // "Group" offers the account groups its source provides while the business keeps groups,
    // none otherwise; the chosen group goes as its id, after the type.
    void theGroupField()
    {
        struct Groups : AccountGroupListSource
        {
            api::RecordList<AccountGroupModel> list{
                []() -> QCoro::Task<api::Result<QList<AccountGroupModel>>> {
                    co_return QList<AccountGroupModel>{};
                }};
            const api::RecordList<AccountGroupModel> &accountGroupList() const override
            {
                return list;
            }
        } groups;
        groups.list.update([](QList<AccountGroupModel> &held) {
            AccountGroupModel wholesale;
            wholesale.id = u"g1"_s;
            wholesale.name = u"Wholesale Customers"_s;
            held = {wholesale};
        });
        provided::provide<AccountGroupListSource>(
            [&groups]() -> AccountGroupListSource * { return &groups; });
        const auto withdraw = qScopeGuard([] { provided::provide<AccountGroupListSource>({}); });
        QVERIFY(open(routes::receipts));
        VoucherListController *c = shown();
        QVERIFY(c->groupController.choices().isEmpty());
        m_session.session().businessSettings.update(
            [](BusinessSettings &s) { s.accountingSettings.isAccountGroupEnabled = true; });
        QCOMPARE(after([c] { c->getVouchers(); }).size(), 4);
        QCOMPARE(c->groupController.choices(),
                 (ChoiceField::Choices{{u"g1"_s, u"Wholesale Customers"_s}}));
        QCOMPARE(after([c] {
                     c->typeController.setValue(u"sundry-debtors"_s);
                     c->groupController.setValue(u"g1"_s);
                     c->filter.apply();
                 }),
                 (QStringList{u"voucherType=receipt"_s, u"pageNo=0"_s, u"limit=25"_s,
                              u"type=sundry-debtors"_s, u"group=g1"_s, u"location=L1"_s}));
    }

    // A first load that fails shows the error state with Retry; Retry loads again.
    void theErrorState()
    {
        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 500, R"({"response":"down"})");
        m_window.navigator->resize(1366, 768);
        PageStack::push(routes::journal);
        VoucherListLargeView *view = nullptr;
        QTRY_VERIFY(found(view, m_window.navigator->findChild<VoucherListLargeView *>()));
        QTRY_VERIFY(shown() && shown()->vouchers.error().has_value());
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::error);
        m_session.server().onJson(u"GET"_s, u"payment/search"_s, 200, pageOf(payments(3)));
        view->refresh();
        QTRY_COMPARE(view->table()->loadState(), DataGrid::LoadState::content);
        QTRY_COMPARE(view->table()->model()->rowCount(), 3);
    }

    // 767 wide shows the cards, 768 the grid; a user without the view rights is refused.
    void theLayoutsAndTheGate()
    {
        auto *small = open<VoucherListMobileView>(routes::receipts, QSize(767, 900));
        QVERIFY(small);
        QTRY_COMPARE(page_reply::cards(small).size(), 3);
        QVERIFY(!m_window.navigator->findChild<VoucherListLargeView *>());
        QCOMPARE(small->title(), u"Receipts"_s);
        QVERIFY(small->actionTitles().contains(u"Add  Receipt"_s));
        m_window.navigator->resize(768, 900);
        QTRY_VERIFY(m_window.navigator->findChild<VoucherListLargeView *>());

        PageStack::back();
        m_session.signInAs({u"View All Receipt Vouchers"_s});
        PageStack::push(routes::journal);
        PermissionCheckerView *gate = nullptr;
        QTRY_VERIFY(found(gate, [this]() -> PermissionCheckerView * {
            for (PermissionCheckerView *g :
                 m_window.navigator->findChildren<PermissionCheckerView *>())
                if (!g->isGranted() && g->isVisible())
                    return g;
            return nullptr;
        }()));
    }
};

ORVANE_TEST_MAIN(TstVoucherLists)
#include "tst_voucher_lists.moc"
