// The quick voucher's side dialog as the user sees it: where it stands on the window, the tabs
// and fields its opener allows, the bills of the current kind, Esc and Save closing it (the
// opener told once), and its looks in both modes at both sizes.
#include "app/data/models/business_settings.h"
#include "app/modules/add_voucher/add_voucher_screens.h"
#include "app/modules/add_voucher/controllers/add_voucher_controller.h"
#include "app/modules/add_voucher/views/add_voucher_view.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/main_tab_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/tile_grid.h"
#include "quick_voucher_support.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;

class TstAddVoucherView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;
    std::unique_ptr<QWidget> m_window;
    int m_closed = 0;

    FakeServer &server() { return m_fixture->server(); }

    static AddVoucherView *shownView()
    {
        AddVoucherView *view = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            CustomDialogue *top = CustomDialogue::topmost();
            view = top ? qobject_cast<AddVoucherView *>(top->view()) : nullptr;
            return view && view->isVisible();
        });
        if (!shown)
            return nullptr;
        QApplication::setActiveWindow(view->window());
        return view;
    }
    // The dialog over a window of `size`, opened as the sale's, purchase's or ledger's page
    // opens it; its first bills in.
    AddVoucherView *open(QSize size, const QString &kind, const AccountModel &party,
                         VoucherEntry::Options options)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(size);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        m_closed = 0;
        add_voucher::open(
            kind, party, [this] { ++m_closed; }, options, m_window.get());
        AddVoucherView *view = shownView();
        if (!view || !QTest::qWaitFor([view] { return !view->controller()->isLoading(); }))
            return nullptr;
        return view;
    }
    static QStringList tabTitles(const AddVoucherView *view)
    {
        QStringList titles;
        for (const MainTabButton *tab : view->tabs())
            titles.append(tab->shownTitle());
        return titles;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(shop_session::start(*m_fixture));
        m_fixture->session().businessSettings.update(
            [](BusinessSettings &settings) { settings.accountingSettings.isZOZEnabled = true; });
        m_provided = voucher_series::provideSeries(&m_series);
        m_series.series.assign(bothKinds());
    }
    void init()
    {
        server().clearRequests();
        m_fixture->toasts().clear();
        server().onJson(
            u"GET"_s, u"sale"_s, 200,
            page_reply::of(
                {quick_voucher_test::saleDoc(u"S1"_s, u"INV-1"_s, 100, u"2024-03-01T00:00:00Z"_s),
                 quick_voucher_test::saleDoc(u"S2"_s, u"INV-2"_s, 250, u"2024-03-02T00:00:00Z"_s)},
                2));
        server().onJson(u"GET"_s, u"purchase"_s, 200,
                        page_reply::of({quick_voucher_test::purchaseDoc(u"B1"_s, u"PUR-1"_s, 700,
                                                                        u"2024-02-01T00:00:00Z"_s)},
                                       1));
        server().onJson(u"POST"_s, u"receipt"_s, 201, R"({"success":true,"data":{}})");
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        m_window.reset();
    }
    void cleanupTestCase()
    {
        m_provided.reset();
        m_fixture.reset();
    }

    // Opened from a sale's page: "Receipt" alone, no "Account" field, the customer's bills; at
    // the window's right edge, half of it wide, all of it on a small window.
    void fromASale_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("width");
        QTest::newRow("1366x768") << QSize(1366, 768) << 683;
        QTest::newRow("700x900") << QSize(700, 900) << 700;
    }
    void fromASale()
    {
        QFETCH(QSize, size);
        QFETCH(int, width);
        AddVoucherView *view =
            open(size, u"receipt"_s, customer(), {.onlyReceipt = true, .voucherId = u"S1"_s});
        QVERIFY(view);
        CustomDialogue *dialog = CustomDialogue::topmost();
        QTRY_COMPARE(dialog->box().width(), width);
        QCOMPARE(dialog->box().height(), size.height());
        QCOMPARE(dialog->box().right(), size.width() - 1);
        QCOMPARE(tabTitles(view), QStringList{u"Receipt"_s});
        QVERIFY(view->tabs().at(0)->isSelected());
        AddVoucherController *c = view->controller();
        QVERIFY(!view->form()->inputOf(&c->partyAccount));
        QVERIFY(view->form()->inputOf(&c->paymentAccount));
        QVERIFY(view->billPanel());
        QCOMPARE(c->pendingBills.size(), 2);
    }

    // The ledger's "Add Receipt": both tabs; "Payment" shows the loading state, then the party's
    // purchases, in the table and on a small window's cards alike.
    void tabsSwitchTheBills_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("700x900") << QSize(700, 900);
    }
    void tabsSwitchTheBills()
    {
        QFETCH(QSize, size);
        AddVoucherView *view = open(size, u"receipt"_s, customer(), {});
        QVERIFY(view);
        QCOMPARE(tabTitles(view), (QStringList{u"Payment"_s, u"Receipt"_s}));
        QVERIFY(view->tabs().at(1)->isSelected());
        server().onJson(u"GET"_s, u"purchase"_s, 200,
                        page_reply::of({quick_voucher_test::purchaseDoc(u"B1"_s, u"PUR-1"_s, 700,
                                                                        u"2024-02-01T00:00:00Z"_s)},
                                       1),
                        300);
        QTest::mouseClick(view->tabs().at(0), Qt::LeftButton);
        QVERIFY(view->showsLoading());
        QTRY_VERIFY(!view->showsLoading());
        QVERIFY(view->tabs().at(0)->isSelected());
        // Opened as a receipt, "Account" stays hidden whatever the tab.
        QVERIFY(!view->form()->inputOf(&view->controller()->partyAccount));
        view->billPanel()->setExpanded(true);
        QWidget *bills = size.width() < 768 ? static_cast<QWidget *>(view->billCards())
                                            : static_cast<QWidget *>(view->billTable());
        QVERIFY(bills);
        QTRY_VERIFY(look_test::shownTexts(bills).contains(u"PUR-1"_s));
        QVERIFY(!look_test::shownTexts(bills).contains(u"INV-1"_s));
    }

    // Typing the amount into its field, auto-filling and saving: the receipt is posted, the
    // dialog closes, the opener is told once; Esc closes it as well, with nothing posted.
    void saveAndEscape()
    {
        AddVoucherView *view =
            open(QSize(1366, 768), u"receipt"_s, customer(), {.onlyReceipt = true});
        QVERIFY(view);
        AddVoucherController *c = view->controller();
        c->paymentAccount = cash();
        auto *amount = qobject_cast<QLineEdit *>(view->form()->inputOf(&c->amountController));
        QVERIFY(amount);
        amount->setFocus();
        QTest::keyClicks(amount, u"300"_s);
        QCOMPARE(c->amountController(), u"300"_s);
        view->billPanel()->setExpanded(true);
        QCOMPARE(view->billRemaining()->text(), u"Remaining 300.0 of 300.0"_s);
        c->autoFillZoz();
        QTRY_COMPARE(view->billRemaining()->text(), u"Remaining 0.0 of 300.0"_s);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_closed, 1);
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"receipt"_s).size(), 1);
        QVERIFY(m_fixture->toasts().texts().contains(u"Receipt Voucher has been saved"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());

        view = open(QSize(1366, 768), u"payment"_s, supplier(), {.onlyPayment = true});
        QVERIFY(view);
        QCOMPARE(tabTitles(view), QStringList{u"Payment"_s});
        QVERIFY(view->form()->inputOf(&view->controller()->partyAccount));
        QTest::keyClick(view->form()->inputOf(&view->controller()->amountController),
                        Qt::Key_Escape);
        QTRY_COMPARE(m_closed, 1);
        QCOMPARE(m_fixture->requestsTo(u"POST"_s, u"receipt"_s).size(), 1);
    }

    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)})
                QTest::addRow("%s %dx%d", dark ? "dark" : "light", size.width(), size.height())
                    << dark << size;
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        AddVoucherView *view = open(size, u"receipt"_s, customer(), {});
        QVERIFY(view);
        AddVoucherController *c = view->controller();
        c->paymentAccount = cash();
        c->amountController = u"300"_s;
        c->autoFillZoz();
        view->billPanel()->setExpanded(true);
        view->projectPanel()->setExpanded(true);
        QTRY_COMPARE(view->billRemaining()->text(), u"Remaining 0.0 of 300.0"_s);
        const QString missing =
            look_test::missingFrom(view, {u"Cash"_s, u"300"_s, u"Bill Wise Entry (ZOZ)"_s,
                                          u"Project Wise"_s, u"Remaining 300.0 of 300.0"_s,
                                          u"Remaining 0.0 of 300.0"_s, u"Ignore Usage Alert"_s});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        look_visit::picture(CustomDialogue::topmost(), u"add_voucher"_s, dark, size);
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstAddVoucherView)
#include "tst_add_voucher_view.moc"
