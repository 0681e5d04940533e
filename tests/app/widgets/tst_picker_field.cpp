#include "app/core/app_assets.h"
#include "app/core/form_field.h"
#include "app/data/json/record_form.h"
#include "app/data/models/account_model.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/picker/picker_field.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

QString receiptAccountName(const AccountModel &account)
{
    return account.name.value_or(QString());
}

AccountModel receiptAccount(const QString &id, const QString &name)
{
    AccountModel a;
    a.id = id;
    a.name = name;
    return a;
}

QList<AccountModel> receiptAccounts()
{
    return {receiptAccount(u"c1"_s, u"Cash"_s), receiptAccount(u"b1"_s, u"Canara Bank"_s),
            receiptAccount(u"p1"_s, u"Ravi Traders"_s), receiptAccount(u"p2"_s, u"Anand Stores"_s)};
}

// A list picker of the records it is given, with the member values of the account pickers.
class ReceiptAccountPicker : public SearchPicker<AccountModel>
{
public:
    explicit ReceiptAccountPicker(QList<AccountModel> records)
        : SearchPicker(PickerKind::list, {.look = {.hint = u"Select Account"_s},
                                          .display = &receiptAccountName,
                                          .tile = &CustomerDropDownSearch::accountTile,
                                          .matches = {},
                                          .search = {},
                                          .same = {}})
    {
        setRecords(std::move(records));
    }
};

// A small record with a picked member.
struct Receipt
{
    std::optional<QString> narration;
    std::optional<AccountModel> account;
    std::optional<double> amount;
    friend bool operator==(const Receipt &, const Receipt &) = default;
};

// A controller's form: the picker is bound in one line.
struct ReceiptForm
{
    TextField narration{u"Narration"_s};
    PickerField<AccountModel> account{u"Account"_s, receiptAccountName, rule::required};
    AmountField amount{u"Amount"_s};
    RecordForm<Receipt> form{
        {narration, &Receipt::narration}, {account, &Receipt::account}, {amount, &Receipt::amount}};

    ReceiptForm() { bindPicker<ReceiptAccountPicker>(account, receiptAccounts()); }
};

struct ShownReceipt
{
    ShownWindow<QVBoxLayout> window;
    FormView *form;

    ShownReceipt(const FormGroup &group, QSize size, bool smallLook = false)
    {
        form = window.add(new FormView(group));
        form->setSmallScreenLook(smallLook);
        window.box->addStretch();
        window.show(size);
    }
    ReceiptAccountPicker *picker(const FieldBase &field) const
    {
        return dynamic_cast<ReceiptAccountPicker *>(form->editorOf(&field));
    }
};

} // namespace

class TestPickerField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void cleanup() { Container::reset(); }

    void choosingWithKeysSetsValueAndMovesOn();
    void requiredErrorUnderPicker_data();
    void requiredErrorUnderPicker();
    void loadAndStoreThroughRecord();
    void typingOverChoiceEmptiesField();
    void screenCallbackAddsToBinding();
    void readOnlyFieldOffersNothing();
    void memberPickerBindsInOneLine();
    void openPickerLook_data();
    void openPickerLook();
};

// Enter walks from the text into the picker; a choice with the keys sets the field once, drops
// its error, and hands the cursor to the amount.
void TestPickerField::choosingWithKeysSetsValueAndMovesOn()
{
    useTheme(1, false);
    ReceiptForm f;
    ShownReceipt shown(f.form, QSize(1366, 768));
    ReceiptAccountPicker *picker = shown.picker(f.account);
    QVERIFY(picker);
    QCOMPARE(shown.form->inputOf(&f.account), picker->lineEdit());

    QVERIFY(!f.form.validate());
    QCOMPARE(picker->errorText(), u"This field can't be empty"_s);

    auto *narration = qobject_cast<QLineEdit *>(shown.form->inputOf(&f.narration));
    narration->setFocus();
    QTest::keyClick(narration, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), picker->lineEdit());
    QVERIFY(picker->overlayShown());

    QSignalSpy changed(&f.account, &FieldBase::valueChanged);
    QTest::keyClicks(picker->lineEdit(), u"AN"_s); // Canara Bank, Anand Stores
    QCOMPARE(picker->optionCount(), 2);
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.account()->id, std::optional(u"p2"_s));
    QCOMPARE(picker->text(), u"Anand Stores"_s);
    QCOMPARE(f.account.error(), QString());
    QCOMPARE(picker->errorText(), QString());
    QVERIFY(!picker->overlayShown());
    QCOMPARE(QApplication::focusWidget(), shown.form->inputOf(&f.amount));

    // Tab walks back into the picker and out of it like any field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), picker->lineEdit());
    QTest::keyClick(picker->lineEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.form->inputOf(&f.amount));
}

void TestPickerField::requiredErrorUnderPicker_data()
{
    QTest::addColumn<bool>("smallLook");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("message");
    QTest::addRow("standard look") << false << false << u"This field can't be empty"_s;
    QTest::addRow("small look") << true << false << u"This field can't be empty"_s;
    QTest::addRow("named field") << false << true << u"This Account can't be empty"_s;
}

// The form's check shows under the picker as under a text field, in either look, and the
// picker wears the look of the form's other fields.
void TestPickerField::requiredErrorUnderPicker()
{
    QFETCH(bool, smallLook);
    QFETCH(bool, named);
    QFETCH(QString, message);
    useTheme(1, false);
    TextField narration{u"Narration"_s};
    PickerField<AccountModel> account{u"Account"_s, receiptAccountName, rule::required};
    PickerField<AccountModel> namedAccount{u"Account"_s, receiptAccountName, rule::required,
                                           rule::named(u"Account"_s)};
    PickerField<AccountModel> &field = named ? namedAccount : account;
    bindPicker<ReceiptAccountPicker>(field, receiptAccounts());
    ShownReceipt shown(FormGroup{narration, field}, smallLook ? QSize(700, 900) : QSize(1366, 768),
                       smallLook);
    ReceiptAccountPicker *picker = shown.picker(field);
    QVERIFY(picker);
    auto *text = qobject_cast<CustomInputFormField *>(shown.form->editorOf(&narration));

    QVERIFY(!field.validate());
    QCOMPARE(picker->errorText(), message);
    QVERIFY(picker->box()->hasError());
    // The same decoration as the text beside it, with the picker's own hint.
    QCOMPARE(picker->box()->decoration().options.radius, text->box()->decoration().options.radius);
    QCOMPARE(picker->box()->decoration().hintText, u"Select Account"_s);
    QCOMPARE(picker->box()->height(), text->box()->height());
    if (smallLook) {
        QCOMPARE(picker->box()->decoration().labelText, u"Account *"_s);
        QCOMPARE(shown.form->frameOf(&field)->title(), QString());
    } else {
        QCOMPARE(picker->box()->decoration().labelText, QString());
    }

    field = receiptAccounts().at(0);
    QCOMPARE(picker->errorText(), QString());
    QVERIFY(!picker->box()->hasError());
}

// Load shows the record's name; an untouched form stores the same record; a choice and a reset
// go through the field both ways.
void TestPickerField::loadAndStoreThroughRecord()
{
    useTheme(1, false);
    ReceiptForm f;
    Receipt saved{u"April rent"_s, receiptAccounts().at(2), 1500};
    ShownReceipt shown(f.form, QSize(1366, 768));
    ReceiptAccountPicker *picker = shown.picker(f.account);
    f.form.load(saved);
    QCOMPARE(picker->text(), u"Ravi Traders"_s);
    QCOMPARE(picker->chosenRecord(), saved.account);
    QVERIFY(!f.form.isDirty());
    QCOMPARE(f.form.store(), saved);

    picker->lineEdit()->setFocus();
    picker->lineEdit()->clear();
    QTest::keyClicks(picker->lineEdit(), u"cash"_s);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QVERIFY(f.form.isDirty());
    Receipt edited = saved;
    edited.account = receiptAccounts().at(0);
    QCOMPARE(f.form.store(), edited);

    f.form.reset();
    QCOMPARE(picker->text(), u"Ravi Traders"_s);
    QCOMPARE(f.form.store(), saved);

    // A record without the member shows an empty picker and stores no account.
    f.form.load(Receipt{u"Cash sale"_s, std::nullopt, 10});
    QCOMPARE(picker->text(), QString());
    QCOMPARE(picker->chosenRecord(), std::nullopt);
    QCOMPARE(f.form.store().account, std::nullopt);

    // A form built over a loaded field shows the value at once.
    ShownReceipt again(f.form, QSize(1366, 768));
    f.account = receiptAccounts().at(1);
    QCOMPARE(again.picker(f.account)->text(), u"Canara Bank"_s);
    QCOMPARE(picker->text(), u"Canara Bank"_s);
}

// Text typed over a chosen record names none: the field empties (and the required check says
// so) while the picker keeps what is being typed.
void TestPickerField::typingOverChoiceEmptiesField()
{
    useTheme(1, false);
    ReceiptForm f;
    ShownReceipt shown(f.form, QSize(1366, 768));
    ReceiptAccountPicker *picker = shown.picker(f.account);
    f.account = receiptAccounts().at(2);
    QCOMPARE(picker->text(), u"Ravi Traders"_s);

    picker->lineEdit()->setFocus();
    picker->lineEdit()->end(false);
    QSignalSpy changed(&f.account, &FieldBase::valueChanged);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.account(), std::nullopt);
    QCOMPARE(picker->text(), u"Ravi Trader"_s);
    QVERIFY(!f.form.validate());
    QCOMPARE(picker->errorText(), u"This field can't be empty"_s);

    // Typed back to the name, it is still no choice until one is made.
    QTest::keyClick(picker->lineEdit(), Qt::Key_S);
    QCOMPARE(f.account(), std::nullopt);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.account()->id, std::optional(u"p1"_s));
    QCOMPARE(picker->errorText(), QString());
}

// A screen that moves on after a choice sets its own callback on the bound picker: the choice
// still reaches the field, which already holds it when the screen's callback runs.
void TestPickerField::screenCallbackAddsToBinding()
{
    useTheme(1, false);
    TextField narration{u"Narration"_s};
    PickerField<AccountModel> account{u"Account"_s, receiptAccountName, rule::required};
    std::optional<AccountModel> seenByScreen;
    int screenCalls = 0;
    account.setEditorFactory([&](PickerField<AccountModel> &field) {
        auto *picker = new ReceiptAccountPicker(receiptAccounts());
        attachPicker<AccountModel>(field, *picker);
        picker->onSelected([&](const AccountModel &) {
            ++screenCalls;
            seenByScreen = account();
        });
        return picker;
    });
    ShownReceipt shown(FormGroup{narration, account}, QSize(1366, 768));
    ReceiptAccountPicker *picker = shown.picker(account);
    QVERIFY(picker);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), u"ravi"_s);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(account()->id, std::optional(u"p1"_s));
    QCOMPARE(screenCalls, 1);
    QCOMPARE(seenByScreen ? seenByScreen->id : std::nullopt, std::optional(u"p1"_s));
    QCOMPARE(picker->text(), u"Ravi Traders"_s);
}

void TestPickerField::readOnlyFieldOffersNothing()
{
    useTheme(1, false);
    ReceiptForm f;
    f.account.setReadOnly(true);
    f.account = receiptAccounts().at(0);
    ShownReceipt shown(f.form, QSize(1366, 768));
    ReceiptAccountPicker *picker = shown.picker(f.account);
    QVERIFY(picker->isReadOnly());
    QVERIFY(picker->lineEdit()->isReadOnly());
    QCOMPARE(picker->text(), u"Cash"_s);
    picker->lineEdit()->setFocus();
    QCOMPARE(picker->optionCount(), 0);
    QVERIFY(!picker->overlayShown());
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(f.account()->id, std::optional(u"c1"_s));

    f.account.setReadOnly(false);
    QVERIFY(!picker->isReadOnly());
    picker->lineEdit()->clear();
    QTest::keyClicks(picker->lineEdit(), u"ravi"_s);
    QCOMPARE(picker->optionCount(), 1);
}

// A member picker with its own arguments; a hint of the field replaces the member's.
void TestPickerField::memberPickerBindsInOneLine()
{
    useTheme(1, false);
    PickerField<AccountModel> customer{u"Customer"_s, receiptAccountName, rule::required};
    bindPicker<CustomerDropDownSearch>(customer, QStringList{u"sundry-debtors"_s});
    PickerField<AccountModel> supplier{u"Supplier"_s, receiptAccountName,
                                       rule::hint(u"Select Supplier"_s)};
    bindPicker<CustomerDropDownSearch>(supplier);
    supplier = receiptAccounts().at(2);
    ShownReceipt shown(FormGroup{customer, supplier}, QSize(1366, 768));
    auto *customerPicker = dynamic_cast<CustomerDropDownSearch *>(shown.form->editorOf(&customer));
    auto *supplierPicker = dynamic_cast<CustomerDropDownSearch *>(shown.form->editorOf(&supplier));
    QVERIFY(customerPicker && supplierPicker);
    QCOMPARE(customerPicker->box()->decoration().hintText, u"Select Account"_s);
    QCOMPARE(supplierPicker->box()->decoration().hintText, u"Select Supplier"_s);
    QCOMPARE(supplierPicker->text(), u"Ravi Traders"_s);
    QVERIFY(!customer.validate());
    QCOMPARE(customerPicker->errorText(), u"This field can't be empty"_s);
}

void TestPickerField::openPickerLook_data()
{
    addLookRows();
}

// The open picker in a form, in both modes and window classes (the small one in the
// small-screen look).
void TestPickerField::openPickerLook()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(0, dark);
    ReceiptForm f;
    TextField reference{u"Reference"_s, rule::hint(u"Cheque or UPI reference"_s)};
    DateField day{u"Date"_s, rule::required};
    FormGroup group{f.narration, f.account, f.amount, reference, day};
    const bool small = size.width() < 768;
    ShownReceipt shown(group, size, small);
    QVERIFY(!group.validate());
    ReceiptAccountPicker *picker = shown.picker(f.account);
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), u"a"_s);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QVERIFY(picker->overlayShown());
    const QRect overlay = picker->overlay()->geometry();
    QVERIFY(shown.window.window.rect().contains(overlay));
    QVERIFY(overlay.top() >= picker->box()->mapTo(&shown.window.window, QPoint(0, 0)).y());
    const QImage shot = shown.window.window.grab().toImage();
    QVERIFY(countPixels(shot, ThemeHelper::roles(dark).primary) > 200);
    saveScreenshot(&shown.window.window,
                   u"picker_field_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                       .arg(size.width())
                       .arg(size.height()));
}

ORVANE_TEST_MAIN(TestPickerField)
#include "tst_picker_field.moc"
