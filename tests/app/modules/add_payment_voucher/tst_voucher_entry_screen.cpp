// The payment and receipt voucher screens as a clerk meets them: opened on their routes over
// another page, a line typed into the entry row by the keyboard (the account picked, the amount,
// the narration's Enter adding it), the total following, Alt+Enter saving; the small layout
// below 768 pixels with its cards, line sheet and save sheet; the gate of the kind's rights; and
// Esc back without a question.
#include "app/core/container.h"
#include "app/data/models/business_settings.h"
#include "app/modules/add_journal/add_journal_screens.h"
#include "app/modules/add_journal/controllers/add_journal_controller.h"
#include "app/modules/add_payment_voucher/add_payment_voucher_screens.h"
#include "app/modules/add_payment_voucher/controllers/add_payment_voucher_controller.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_large_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_small_view.h"
#include "app/modules/add_payment_voucher/shared/voucher_entry_view.h"
#include "app/modules/add_receipt_voucher/add_receipt_voucher_screens.h"
#include "app/modules/add_receipt_voucher/controllers/add_receipt_voucher_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/accounts.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/totals_bar.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/page_reply.h"
#include "support/test_main.h"
#include "voucher_entry_test_support.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace voucher_entry_test;
using entry_screen::focused;
using entry_screen::focusIsOn;
using Column = VoucherEntryLargeView::Column;

namespace {

QByteArray accountDoc(const AccountModel &a)
{
    return "{\"_id\":\"" + a.id->toUtf8() + "\",\"name\":\"" + a.name->toUtf8() + "\",\"type\":\"" +
           a.type->toUtf8() + "\",\"balance\":0}";
}

// The picker a cell's input belongs to.
SearchPickerBase *pickerOf(QWidget *input)
{
    for (QWidget *up = input; up; up = up->parentWidget())
        if (auto *picker = qobject_cast<SearchPickerBase *>(up))
            return picker;
    return input ? input->findChild<SearchPickerBase *>() : nullptr;
}

// Clicks into `picker`, types `text` and takes the option of that title with the keys.
bool pickTyped(SearchPickerBase *picker, const QString &text, const QString &title)
{
    if (!picker)
        return false;
    QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(picker->lineEdit(), text);
    bool offered = QTest::qWaitFor([&] {
        for (int i = 0; i < picker->optionCount(); ++i)
            if (picker->optionTile(i).title == title)
                return picker->overlayShown();
        return false;
    });
    if (!offered)
        return false;
    while (picker->highlighted() < 0 || picker->optionTile(picker->highlighted()).title != title)
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    return QTest::qWaitFor([&] { return !picker->overlayShown(); });
}

} // namespace

class TstVoucherEntryScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;
    voucher_series::FakeSeries m_series;
    std::shared_ptr<void> m_provided;

    template<typename Route, typename Args = typename Route::Arguments>
    VoucherEntryView *open(const Route &route, QSize size, std::optional<Args> arguments = {})
    {
        return m_visit->openEntry<VoucherEntryView>(route, arguments, size);
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddPaymentVoucherScreens();
        registerAddReceiptVoucherScreens();
        registerAddJournalScreens();
    }
    void init()
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        QVERIFY(m_visit->start([](SessionFixture &f) { return shop_session::start(f); },
                               routes::dashboard));
        m_series.series.assign(bothKinds());
        m_provided = voucher_series::provideSeries(&m_series);
        // The lines' splits have tests of their own: here a line is added as typed.
        m_visit->session->session().businessSettings.update(
            [](BusinessSettings &s) { s.accountingSettings.isZOZEnabled = false; });
        m_visit->session->server().onJson(
            u"GET"_s, u"accounts/search/v2"_s, 200,
            page_reply::of({accountDoc(supplier()), accountDoc(cash()), accountDoc(bank())}, 3));
        m_visit->session->server().onJson(u"POST"_s, u"payment"_s, 201,
                                          R"({"success":true,"data":{}})");
    }
    void cleanup()
    {
        m_visit.reset();
        m_provided.reset();
    }

    // The large screen's parts as a clerk reads them, then one line typed by the keyboard and
    // saved with Alt+Enter.
    void largeByKeyboard()
    {
        VoucherEntryView *view = open(routes::addPaymentVoucher, {1366, 768});
        QVERIFY(view);
        auto *screen = entry_screen::Visit::layoutOf<VoucherEntryLargeView>(view);
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Add New Payment"_s);
        QStringList titles;
        for (const EntryColumn &column : screen->lines()->columns())
            titles.append(column.title);
        QCOMPARE(titles.mid(0, 4),
                 (QStringList{u"S.No"_s, u"Account"_s, u"Amount(INR.)"_s, u"Narration"_s}));
        QCOMPARE(screen->totals()->captionText(0), u"Total: "_s);
        QCOMPARE(screen->totals()->valueText(0), u"0.00"_s);
        auto *c = Container::find<AddPaymentVoucherController>();
        QVERIFY(c);
        QCOMPARE(c->voucherSeriesId(), u"PA"_s);
        // The number is the server's: nothing typed there is kept.
        auto *number =
            qobject_cast<QLineEdit *>(screen->header()->inputOf(&c->voucherNoController));
        QVERIFY(number && number->isReadOnly());

        c->paymentAccount.setValue(cash());
        EntryTableBase *table = screen->lines();
        table->focusCell(EntryTableBase::footLine, Column::account);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::account));
        auto *picker = pickerOf(table->cellInput(EntryTableBase::footLine, Column::account));
        QVERIFY(picker);
        QVERIFY(pickTyped(picker, u"Rice"_s, u"Rice Mills"_s));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::amount));
        // A second point is refused as it is typed, and ends the number: the 3 after it is not
        // taken as a further decimal.
        QTest::keyClicks(focused(), u"12.5.3"_s);
        QCOMPARE(qobject_cast<QLineEdit *>(focused())->text(), u"12.5"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::narration));
        QTest::keyClicks(focused(), u"March rice"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(c->lines.size(), 1);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::account));
        QTRY_COMPARE(screen->totals()->valueText(0), u"12.50"_s);
        // Retyping the line's amount re-totals at once.
        table->focusCell(0, Column::amount);
        QVERIFY(focusIsOn(table, 0, Column::amount));
        entry_screen::type(u"20"_s, 0);
        QTRY_COMPARE(screen->totals()->valueText(0), u"20.00"_s);

        QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(m_visit->session->requestsTo(u"POST"_s, u"payment"_s).size(), 1);
        QTRY_VERIFY(!Container::find<AddPaymentVoucherController>());
        QVERIFY(m_visit->session->toasts().texts().contains(u"Payment Voucher has been saved"_s));
    }

    // What is typed into an account picker is one search value, however it reads: it never
    // adds a parameter of its own to the request.
    void accountSearchStaysOneValue()
    {
        VoucherEntryView *view = open(routes::addPaymentVoucher, {1366, 768});
        auto *screen = entry_screen::Visit::layoutOf<VoucherEntryLargeView>(view);
        QVERIFY(screen);
        m_visit->session->server().clearRequests();
        EntryTableBase *table = screen->lines();
        table->focusCell(EntryTableBase::footLine, Column::account);
        auto *picker = pickerOf(table->cellInput(EntryTableBase::footLine, Column::account));
        QVERIFY(picker);
        QTest::keyClicks(picker->lineEdit(), u"&location=x"_s);
        std::optional<FakeServer::Request> asked;
        QTRY_VERIFY([&] {
            for (const FakeServer::Request &r :
                 m_visit->session->requestsTo(u"GET"_s, u"accounts/search/v2"_s))
                if (r.query.queryItemValue(u"search"_s, QUrl::FullyDecoded) == u"&location=x")
                    asked = r;
            return asked.has_value();
        }());
        QCOMPARE(asked->query.allQueryItemValues(u"location"_s), QStringList{u"L1"_s});
    }

    // The date field lays typed digits out as a date and time.
    void dateTyped()
    {
        VoucherEntryView *view = open(routes::addPaymentVoucher, {1366, 768});
        auto *screen = entry_screen::Visit::layoutOf<VoucherEntryLargeView>(view);
        QVERIFY(screen);
        auto *c = Container::find<AddPaymentVoucherController>();
        auto *date = qobject_cast<QLineEdit *>(screen->header()->inputOf(&c->dateController));
        QVERIFY(date);
        QTRY_VERIFY(date->hasFocus());
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, u"010320240930"_s);
        QCOMPARE(date->text(), u"01-03-2024 09:30"_s);
        QCOMPARE(c->dateController(), QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
    }

    // Below 768 pixels the small layout: a line added from the card's fields shows as a card,
    // its sheet edits it in place, and Save asks for the date in a sheet whose Confirm saves.
    void smallLayout()
    {
        VoucherEntryView *view = open(routes::addPaymentVoucher, {767, 900});
        auto *screen = entry_screen::Visit::layoutOf<VoucherEntrySmallView>(view);
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Add Payment Voucher"_s);
        auto *c = Container::find<AddPaymentVoucherController>();
        c->paymentAccount.setValue(cash());
        QVERIFY(pickTyped(screen->entryPicker(), u"Rice"_s, u"Rice Mills"_s));
        QTRY_VERIFY(screen->entryAmount()->input()->hasFocus());
        // The card's amount filters its keys as the table's does.
        QTest::keyClicks(screen->entryAmount()->input(), u"300.5.3"_s);
        QCOMPARE(screen->entryAmount()->text(), u"300.5"_s);
        screen->entryAmount()->setText(QString());
        QTest::keyClicks(screen->entryAmount()->input(), u"300"_s);
        QTest::keyClick(screen->entryAmount()->input(), Qt::Key_Return);
        QTRY_COMPARE(c->lines.size(), 1);
        QTRY_COMPARE(screen->total()->text(), u"300.00"_s);
        QCOMPARE(screen->entryAmount()->text(), QString());
        QTRY_VERIFY(screen->cards()->findChild<QWidget *>(u"voucherCard"_s));

        screen->openLineSheet(0);
        BottomSheetMobile *sheet = nullptr;
        QTRY_VERIFY((sheet = m_visit->navigator->window()->findChild<BottomSheetMobile *>(
                         u"voucherLineSheet"_s)) ||
                    (sheet = qobject_cast<BottomSheetMobile *>(QApplication::activeWindow())));
        auto *amount = sheet->findChild<CustomInputFormField *>(u"lineAmount"_s);
        QVERIFY(amount);
        amount->setText(u"450"_s);
        QCOMPARE(c->lines.at(0).amount.text, u"450"_s);
        QTRY_COMPARE(screen->total()->text(), u"450.00"_s);
        sheet->close();
        m_visit->activate();

        screen->openSaveSheet();
        BottomSheetMobile *saveSheet = nullptr;
        // The sheet is a layer of the window, the one shown now (the line's is closing).
        const auto shownSheet = [window = m_visit->navigator->window()]() -> BottomSheetMobile * {
            for (auto *sheet : window->findChildren<BottomSheetMobile *>())
                if (sheet->isVisible())
                    return sheet;
            return nullptr;
        };
        QTRY_VERIFY((saveSheet = shownSheet()));
        auto *confirm = saveSheet->findChild<QAbstractButton *>(u"voucherConfirm"_s);
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QTRY_COMPARE(m_visit->session->requestsTo(u"POST"_s, u"payment"_s).size(), 1);
    }

    // A window crossing 768 shows the other layout over the same lines, and the entry row as
    // it was being filled in: nothing typed there is hidden by the narrower layout.
    void widthPicksTheLayout()
    {
        VoucherEntryView *view = open(routes::addPaymentVoucher, {768, 900});
        auto *large = entry_screen::Visit::layoutOf<VoucherEntryLargeView>(view);
        QVERIFY(large);
        auto *c = Container::find<AddPaymentVoucherController>();
        EntryTableBase *table = large->lines();
        table->focusCell(EntryTableBase::footLine, Column::account);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::account));
        QVERIFY(pickTyped(pickerOf(table->cellInput(EntryTableBase::footLine, Column::account)),
                          u"Rice"_s, u"Rice Mills"_s));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, Column::amount));
        QTest::keyClicks(focused(), u"250"_s);
        QCOMPARE(c->entryLine().amount.text, u"250"_s);
        QVERIFY(m_visit->resize({767, 900}));
        VoucherEntrySmallView *small = nullptr;
        QTRY_VERIFY((small = entry_screen::Visit::layoutOf<VoucherEntrySmallView>(view)));
        QCOMPARE(small->entryAmount()->text(), u"250"_s);
        QCOMPARE(small->entryPicker()->text(), u"Rice Mills"_s);
    }

    // Each kind asks its own pair of rights; an edit asks the edit pair.
    void gate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("shown");
        QTest::newRow("new payment") << u"payment"_s << u"Add Payment Vouchers"_s << false << true;
        QTest::newRow("payment edit") << u"payment"_s << u"Add Payment Vouchers"_s << true << false;
        QTest::newRow("new receipt") << u"receipt"_s << u"Add Payment Vouchers"_s << false << false;
        QTest::newRow("new journal") << u"journal"_s << u"Add Journals"_s << false << true;
        QTest::newRow("journal edit") << u"journal"_s << u"Add Journals"_s << true << false;
    }
    void gate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, right);
        QFETCH(bool, edit);
        QFETCH(bool, shown);
        m_visit->session->signInAs({right});
        VoucherModel stored;
        stored.id = u"V1"_s;
        VoucherEntryView *view = nullptr;
        if (kind == u"receipt")
            PageStack::push(routes::addReceiptVoucher, {edit, stored, {}});
        else if (kind == u"journal")
            PageStack::push(routes::addJournal, {edit, stored, {}});
        else
            PageStack::push(routes::addPaymentVoucher, {edit, stored, {}});
        QTRY_VERIFY((view = qobject_cast<VoucherEntryView *>(m_visit->navigator->currentWidget())));
        QTRY_VERIFY(view->gate());
        QCOMPARE(view->gate()->isGranted(), shown);
    }

    // The journal's large screen: the side before the account, no cash or bank account, and
    // both sides' totals following the lines as they are typed, before any Enter.
    void journalLarge()
    {
        VoucherEntryView *view = open(routes::addJournal, {1366, 768});
        auto *screen = entry_screen::Visit::layoutOf<VoucherEntryLargeView>(view);
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Add New Journal"_s);
        QStringList titles;
        for (const EntryColumn &column : screen->lines()->columns())
            titles.append(column.title);
        QCOMPARE(titles.mid(0, 5), (QStringList{u"S.No"_s, u"C/D"_s, u"Account"_s,
                                                u"Amount (INR.)"_s, u"Narration"_s}));
        QCOMPARE(screen->totals()->captionText(0), u"Total Credit: "_s);
        QCOMPARE(screen->totals()->captionText(1), u"Total Debit: "_s);
        QCOMPARE(screen->totals()->valueText(0), u"0.00"_s);
        auto *c = Container::find<AddJournalController>();
        QVERIFY(c);
        QVERIFY(!screen->accountRow()->inputOf(&c->paymentAccount));

        // The side is taken from its own cell by the keys, then the account.
        EntryTableBase *table = screen->lines();
        const int side = screen->columnOf(Column::serial) + 1;
        table->focusCell(EntryTableBase::footLine, side);
        auto *sides = pickerOf(table->cellInput(EntryTableBase::footLine, side));
        QVERIFY(sides);
        QVERIFY(pickTyped(sides, u"C"_s, u"Credit"_s));
        QTRY_COMPARE(c->entryLine().side, u"journalCredit"_s);
        QTRY_VERIFY(focusIsOn(table, EntryTableBase::footLine, screen->columnOf(Column::account)));
        auto *picker =
            pickerOf(table->cellInput(EntryTableBase::footLine, screen->columnOf(Column::account)));
        QVERIFY(pickTyped(picker, u"Rice"_s, u"Rice Mills"_s));
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->columnOf(Column::amount)));
        QTest::keyClicks(focused(), u"250"_s);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(focusIsOn(table, EntryTableBase::footLine, screen->columnOf(Column::narration)));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_COMPARE(c->lines.size(), 1);
        QTRY_COMPARE(screen->totals()->valueText(0), u"250.00"_s);
        QCOMPARE(screen->totals()->valueText(1), u"0.00"_s);
        table->focusCell(0, screen->columnOf(Column::amount));
        QTRY_VERIFY(focusIsOn(table, 0, screen->columnOf(Column::amount)));
        entry_screen::type(u"300"_s, 0);
        QTRY_COMPARE(screen->totals()->valueText(0), u"300.00"_s);
        // Unbalanced: refused, nothing sent, the line kept.
        QTest::keyClick(focused(), Qt::Key_Return, Qt::AltModifier);
        QTRY_VERIFY(m_visit->session->toasts().texts().contains(
            u"Total Credit and Debit amounts should be equal"_s));
        QVERIFY(m_visit->session->requestsTo(u"POST"_s, u"journal"_s).isEmpty());
        QCOMPARE(c->lines.size(), 1);
    }

    // Cancel and Esc go back without a question, whatever was entered; the opener's function
    // runs once.
    void backWithoutQuestion_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }
    void backWithoutQuestion()
    {
        QFETCH(bool, escape);
        int closed = 0;
        VoucherEntryView *view = open(routes::addReceiptVoucher, {1366, 768},
                                      std::optional<route_args::AddReceiptVoucher>(
                                          {false, std::nullopt, [&closed] { ++closed; }}));
        auto *screen = entry_screen::Visit::layoutOf<VoucherEntryLargeView>(view);
        QVERIFY(screen);
        QCOMPARE(screen->title(), u"Add New Receipt"_s);
        auto *c = Container::find<AddReceiptVoucherController>();
        c->entryLine.update([](VoucherLine &row) { row.amount = row.amount.typed(u"5"_s); });
        if (escape)
            QTest::keyClick(focused() ? focused() : screen, Qt::Key_Escape);
        else
            QTest::mouseClick(screen->totals()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!Container::find<AddReceiptVoucherController>());
        // The controller goes once the page has: its opener's function runs then.
        QTRY_COMPARE(closed, 1);
        QVERIFY(!CustomDialogue::topmost());
    }

    // The pictures of both screens, light and dark, at both sizes, with two lines typed.
    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("kind");
        for (const bool dark : {false, true})
            for (const QSize size : {QSize(1366, 768), QSize(700, 900)})
                for (const char *kind : {"payment", "receipt", "journal"})
                    QTest::addRow("%s %dx%d %s", dark ? "dark" : "light", size.width(),
                                  size.height(), kind)
                        << dark << size << QString::fromLatin1(kind);
    }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(QString, kind);
        SessionFixture::useTheme(1, dark);
        const bool journal = kind == u"journal";
        VoucherEntryView *view = kind == u"receipt" ? open(routes::addReceiptVoucher, size)
                                 : journal          ? open(routes::addJournal, size)
                                                    : open(routes::addPaymentVoucher, size);
        QVERIFY(view);
        VoucherEntryController *c =
            kind == u"receipt" ? static_cast<VoucherEntryController *>(
                                     Container::find<AddReceiptVoucherController>())
            : journal
                ? static_cast<VoucherEntryController *>(Container::find<AddJournalController>())
                : Container::find<AddPaymentVoucherController>();
        QVERIFY(c);
        if (!journal)
            c->paymentAccount.setValue(cash());
        c->descriptionController.setValue(u"March settlement"_s);
        // A journal's second line is the credit side of the first.
        for (const auto &[who, amount, side] :
             {std::tuple{supplier(), u"1200"_s, voucher_line::debit},
              {customer(), u"350.75"_s, journal ? voucher_line::credit : voucher_line::debit}}) {
            c->setEntryAccount(who);
            c->setEntrySide(side.toString());
            c->entryLine.update([&, amount = amount](VoucherLine &row) {
                row.amount = row.amount.typed(amount);
                row.narration = u"Bill settled"_s;
            });
            QVERIFY(QCoro::waitFor(c->addNewLinetHandler()));
        }
        const bool small = size.width() < 768;
        QWidget *layout = view->layoutView();
        QVERIFY(layout);
        if (small) {
            auto *screen = qobject_cast<VoucherEntrySmallView *>(layout);
            QVERIFY(screen);
            QTRY_COMPARE(screen->total()->text(),
                         kind == u"receipt" ? u"1550.75 "_s : u"1550.75"_s);
            if (!journal)
                QCOMPARE(screen->accountPicker()->text(), u"Cash"_s);
        } else {
            auto *screen = qobject_cast<VoucherEntryLargeView *>(layout);
            QVERIFY(screen);
            if (journal) {
                QTRY_COMPARE(screen->totals()->valueText(0), u"350.75"_s);
                QCOMPARE(screen->totals()->valueText(1), u"1200.00"_s);
            } else {
                QTRY_COMPARE(screen->totals()->valueText(0), u"1550.75"_s);
            }
        }
        look_visit::picture(*m_visit, kind + u"_voucher"_s, dark, size);
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstVoucherEntryScreen)
#include "tst_voucher_entry_screen.moc"
