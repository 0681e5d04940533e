#include "app/core/app_assets.h"
#include "app/core/form_field.h"
#include "app/data/json/codec.h"
#include "app/data/json/record_form.h"
#include "app/widgets/custom_checkbox_mobile.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_mask_validator.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

struct Party
{
    std::optional<QString> id;
    std::optional<QString> name;
    friend bool operator==(const Party &, const Party &) = default;
};

// A record with a member for every kind of field. Its table names the dates, which is all a
// form reads of it: whether a date is held in local time.
struct EveryKind
{
    std::optional<QString> name;
    QString note;
    std::optional<double> amount;
    double balance = 0;
    std::optional<double> quantity;
    std::optional<qint64> count;
    qint64 sequence = 0;
    std::optional<DateTimeValue> day;
    DateTimeValue dueDay;
    std::optional<DateTimeValue> createdAt; // as the server sends it, in UTC
    QTime opensAt;
    std::optional<QString> kind;
    bool active = false;
    std::optional<bool> flagged;
    std::optional<Party> party;

    static constexpr auto fields()
    {
        using codec::field;
        using M = EveryKind;
        return codec::fields(field("name", &M::name), field("note", &M::note),
                             field("day", &M::day, codec::localDate),
                             field("dueDay", &M::dueDay, codec::localDate),
                             field("createdAt", &M::createdAt));
    }
    friend bool operator==(const EveryKind &, const EveryKind &) = default;
};

QString partyName(const Party &p)
{
    return p.name.value_or(QString());
}

// A controller's form over every kind, bound to the record.
struct EveryKindForm
{
    TextField name{u"Name"_s, rule::required};
    MultiLineField note{u"Note"_s, rule::lines(3)};
    AmountField amount{u"Amount"_s};
    AmountField balance{u"Balance"_s, rule::twoDecimals()};
    QuantityField quantity{u"Quantity"_s};
    WholeNumberField count{u"Count"_s};
    WholeNumberField sequence{u"Sequence"_s};
    DateField day{u"Day"_s};
    DateField dueDay{u"Due"_s};
    DateTimeField createdAt{u"Created"_s};
    TimeField opensAt{u"Opens At"_s};
    ChoiceField kind{u"Kind"_s, rule::choices({{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}})};
    CheckField active{u"Active"_s};
    CheckField flagged{u"Flagged"_s};
    PickerField<Party> party{u"Party"_s, partyName};
    TextField unbound{u"Search"_s};
    RecordForm<EveryKind> form{{name, &EveryKind::name},
                               {note, &EveryKind::note},
                               {amount, &EveryKind::amount},
                               {balance, &EveryKind::balance},
                               {quantity, &EveryKind::quantity},
                               FormSection{u"Numbers and dates"_s},
                               {count, &EveryKind::count},
                               {sequence, &EveryKind::sequence},
                               {day, &EveryKind::day},
                               {dueDay, &EveryKind::dueDay},
                               {createdAt, &EveryKind::createdAt},
                               {opensAt, &EveryKind::opensAt},
                               {kind, &EveryKind::kind},
                               {active, &EveryKind::active},
                               {flagged, &EveryKind::flagged},
                               {party, &EveryKind::party},
                               unbound};
};

DateTimeValue localAt(QDate day, QTime time = QTime(0, 0))
{
    return DateTimeValue::local(QDateTime(day, time, Qt::LocalTime));
}

EveryKind fullRecord()
{
    EveryKind r;
    r.name = u"Ravi Traders"_s;
    r.note = u"First line\nsecond line"_s;
    r.amount = 1250.5;
    r.balance = -80;
    r.quantity = 2.5;
    r.count = 42;
    r.sequence = 7;
    r.day = localAt(QDate(2024, 4, 1));
    r.dueDay = localAt(QDate(2024, 12, 31));
    r.createdAt = DateTimeValue::utc(QDateTime(QDate(2024, 3, 5), QTime(9, 15, 27, 125), Qt::UTC));
    r.opensAt = QTime(9, 30);
    r.kind = u"b"_s;
    r.active = true;
    r.flagged = false;
    r.party = Party{u"p1"_s, u"Anu"_s};
    return r;
}

// What the kinds take: a start value of their own type and their own rules, nothing else.
template<typename F, typename... A>
constexpr bool declares = std::is_constructible_v<F, QString, A...>;

static_assert(declares<TextField, QString, rule::Required, rule::Filter>);
static_assert(declares<AmountField, double, rule::Filter>);
static_assert(declares<WholeNumberField, int>);
static_assert(declares<DateField, QDate, rule::Invalid>);
static_assert(!declares<AmountField, QString>, "a text as an amount");
static_assert(!declares<WholeNumberField, double>, "a decimal as a whole number");
static_assert(!declares<DateField, QString>, "a text as a date");
static_assert(!declares<CheckField, int>, "a number as a check box");
static_assert(!declares<TextField, rule::Lines>, "a multi-line rule on a one-line text");
static_assert(!declares<DateField, rule::Filter>, "a typing filter on a date");
static_assert(!declares<ChoiceField, rule::Pattern>, "a pattern on a choice");

static_assert(BindableTo<TextField, std::optional<QString>>);
static_assert(BindableTo<AmountField, double>);
static_assert(BindableTo<DateField, std::optional<DateTimeValue>>);
static_assert(BindableTo<PickerField<Party>, std::optional<Party>>);
static_assert(!BindableTo<AmountField, std::optional<QString>>, "an amount into a text");
static_assert(!BindableTo<TextField, std::optional<double>>, "a text into a decimal");
static_assert(!BindableTo<WholeNumberField, std::optional<double>>, "a whole into a decimal");
static_assert(!BindableTo<DateField, std::optional<QString>>, "a date into a text");
static_assert(!BindableTo<CheckField, std::optional<qint64>>, "a check box into a number");
static_assert(!BindableTo<PickerField<Party>, std::optional<QString>>, "a record into a text");
static_assert(!std::is_constructible_v<RecordForm<EveryKind>::Item, AmountField &,
                                       std::optional<QString> EveryKind::*>);

// A form of the given fields shown in a window of the given size.
struct ShownForm
{
    ShownWindow<QVBoxLayout> window;
    FormView *form;

    ShownForm(const FormGroup &group, QSize size)
    {
        form = window.add(new FormView(group));
        window.box->addStretch();
        window.show(size);
    }
    QLineEdit *line(const FieldBase &field) const
    {
        return qobject_cast<QLineEdit *>(form->inputOf(&field));
    }
    // Types into a field's line edit, from the end of what it shows.
    void type(const FieldBase &field, const QString &keys) const
    {
        QLineEdit *edit = line(field);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, keys);
    }
};

} // namespace

class TestFormFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void cleanup() { Container::reset(); }

    void requiredMessages_data();
    void requiredMessages();
    void typingFilter_data();
    void typingFilter();
    void patternLimitsTypingAndChecks_data();
    void patternLimitsTypingAndChecks();
    void unreadableDateIsAnError_data();
    void unreadableDateIsAnError();
    void editorOfEachKind_data();
    void editorOfEachKind();
    void editorsWriteAndFollowTheirFields();
    void pickerEditorComesFromItsFactory();
    void untouchedFormGivesBackItsRecord();
    void storeConvertsMembers();
    void sectionsAndSpans_data();
    void sectionsAndSpans();
};

void TestFormFields::requiredMessages_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("message");
    // By position in EveryKindForm::form.
    const QList<std::pair<const char *, QString>> kinds{
        {"text", u"This field can't be empty"_s},
        {"multi-line", u"This field can't be empty"_s},
        {"amount", u"This field can't be empty"_s},
        {"amount 2", u"This field can't be empty"_s},
        {"quantity", u"This field can't be empty"_s},
        {"whole", u"This field can't be empty"_s},
        {"whole 2", u"This field can't be empty"_s},
        {"date", u"This field can't be empty"_s},
        {"date 2", u"This field can't be empty"_s},
        {"date-time", u"This field can't be empty"_s},
        {"time", u"This field can't be empty"_s},
        {"choice", u"field required"_s},
        {"check box", QString()}, // never empty
        {"check box 2", QString()},
        {"picker", u"This field can't be empty"_s},
    };
    for (int i = 0; i < kinds.size(); ++i) {
        QTest::addRow("%s empty", kinds[i].first) << i << false << kinds[i].second;
        QTest::addRow("%s filled", kinds[i].first) << i << true << QString();
    }
}

void TestFormFields::requiredMessages()
{
    QFETCH(int, field);
    QFETCH(bool, filled);
    QFETCH(QString, message);
    EveryKindForm f;
    if (filled)
        f.form.load(fullRecord());
    FieldBase *target = f.form.fields().at(field);
    target->setRequired(true);
    QCOMPARE(target->validate(), message.isEmpty());
    QCOMPARE(target->error(), message);
}

void TestFormFields::typingFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("fromStart"); // typed with the cursor at the start of "12"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::optional<double>>("value");
    QTest::newRow("third decimal") << u"12.345"_s << false << u"12.34"_s << std::optional(12.34);
    QTest::newRow("letter at the end") << u"12a"_s << false << u"12"_s << std::optional(12.0);
    QTest::newRow("letter first") << u"a"_s << false << QString() << std::optional<double>();
    QTest::newRow("second point") << u"1.2.3"_s << false << u"1.23"_s << std::optional(1.23);
    QTest::newRow("leading zeros") << u"007"_s << false << u"007"_s << std::optional(7.0);
    QTest::newRow("minus") << u"-5"_s << false << u"5"_s << std::optional(5.0);
    // Before existing digits a letter would cut them: it changes nothing instead.
    QTest::newRow("letter before digits") << u"x"_s << true << u"12"_s << std::optional(12.0);
    QTest::newRow("digit before digits") << u"3"_s << true << u"312"_s << std::optional(312.0);
}

void TestFormFields::typingFilter()
{
    QFETCH(QString, keys);
    QFETCH(bool, fromStart);
    QFETCH(QString, shown);
    QFETCH(std::optional<double>, value);
    useTheme(1, false);
    AmountField amount{u"Opening Balance"_s, rule::twoDecimals()};
    TextField other{u"Other"_s};
    ShownForm shownForm(FormGroup{amount, other}, QSize(1000, 600));
    QLineEdit *edit = shownForm.line(amount);
    edit->setFocus();
    if (fromStart) {
        QTest::keyClicks(edit, u"12"_s);
        edit->home(false);
    }
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(amount.value(), value);
    // A paste keeps the start that matches, too.
    edit->clear();
    edit->insert(u"12.345abc"_s);
    QCOMPARE(edit->text(), u"12.34"_s);
    // Formatted once the focus leaves, whatever the filter allows to be typed.
    amount = 1234.5;
    shownForm.line(other)->setFocus();
    QCOMPARE(edit->text(), u"1,234.50"_s);
}

void TestFormFields::patternLimitsTypingAndChecks_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("whole match") << u"682001"_s << u"682001"_s << QString();
    QTest::newRow("start of a match") << u"682"_s << u"682"_s << u"Enter the 6 digits"_s;
    QTest::newRow("letters refused") << u"68a2b"_s << u"682"_s << u"Enter the 6 digits"_s;
    QTest::newRow("no more than the pattern") << u"6820015"_s << u"682001"_s << QString();
    QTest::newRow("empty is for required") << QString() << QString() << QString();
}

void TestFormFields::patternLimitsTypingAndChecks()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    useTheme(1, false);
    TextField pin{u"Pin Code"_s, rule::pattern(u"\\d{6}"_s, u"Enter the 6 digits"_s)};
    ShownForm form(FormGroup{pin}, QSize(1000, 600));
    form.type(pin, keys);
    QCOMPARE(form.line(pin)->text(), shown);
    QCOMPARE(pin.validate(), message.isEmpty());
    QCOMPARE(pin.error(), message);
}

void TestFormFields::unreadableDateIsAnError_data()
{
    QTest::addColumn<int>("kind"); // 0 date, 1 date and time, 2 time
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");
    QTest::newRow("impossible day") << 0 << false << u"31022024"_s << u"Enter a valid date"_s;
    QTest::newRow("half a date") << 0 << false << u"121"_s << u"Enter a valid date"_s;
    QTest::newRow("half a date, required") << 0 << true << u"121"_s << u"Enter a valid date"_s;
    QTest::newRow("real day") << 0 << true << u"29022024"_s << QString();
    QTest::newRow("nothing") << 0 << false << QString() << QString();
    QTest::newRow("nothing, required") << 0 << true << QString() << u"This field can't be empty"_s;
    QTest::newRow("day without time") << 1 << false << u"01042024"_s << u"Enter a valid date"_s;
    QTest::newRow("hour 24") << 1 << false << u"010420242400"_s << u"Enter a valid date"_s;
    QTest::newRow("day and time") << 1 << false << u"010420241430"_s << QString();
    QTest::newRow("hour 25") << 2 << false << u"2500"_s << u"Enter a valid time"_s;
    QTest::newRow("half a time") << 2 << false << u"9"_s << u"Enter a valid time"_s;
    QTest::newRow("time") << 2 << false << u"0905"_s << QString();
}

void TestFormFields::unreadableDateIsAnError()
{
    QFETCH(int, kind);
    QFETCH(bool, required);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    useTheme(1, false);
    DateField date{u"Date"_s};
    DateTimeField moment{u"When"_s};
    TimeField time{u"Time"_s};
    FieldBase *fields[] = {&date, &moment, &time};
    FieldBase &field = *fields[kind];
    field.setRequired(required);
    ShownForm shown(FormGroup{date, moment, time}, QSize(1366, 768));
    shown.type(field, keys);
    QCOMPARE(field.validate(), message.isEmpty());
    QCOMPARE(field.error(), message);
    QCOMPARE(qobject_cast<CustomInputFormField *>(shown.form->editorOf(&field))->errorText(),
             message);
    QCOMPARE(date.value().isValid(), kind == 0 && message.isEmpty() && !keys.isEmpty());
    if (message.isEmpty())
        return;
    // Corrected, the complaint goes at once; reset empties the text the field could not read.
    shown.line(field)->clear();
    QCOMPARE(field.error().isEmpty(), !required);
    shown.type(field, keys);
    QVERIFY(!field.validate());
    field.reset();
    QVERIFY(shown.line(field)->text().isEmpty());
    QVERIFY(field.error().isEmpty());
    QCOMPARE(field.validate(), !required);
}

void TestFormFields::editorOfEachKind_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("editor");
    QTest::addColumn<QByteArray>("input");
    const QList<std::tuple<const char *, QByteArray, QByteArray>> rows{
        {"text", "CustomInputFormField", "QLineEdit"},
        {"multi-line", "CustomInputFormField", "QPlainTextEdit"},
        {"amount", "NumberEditor", "QLineEdit"},
        {"amount 2", "NumberEditor", "QLineEdit"},
        {"quantity", "NumberEditor", "QLineEdit"},
        {"whole", "WholeNumberEditor", "QLineEdit"},
        {"whole 2", "WholeNumberEditor", "QLineEdit"},
        {"date", "CustomInputDateFormField", "QLineEdit"},
        {"date 2", "CustomInputDateFormField", "QLineEdit"},
        {"date-time", "CustomInputDateFormField", "QLineEdit"},
        {"time", "CustomInputTimeFormField", "QLineEdit"},
        {"choice", "CustomDropDownList", "QComboBox"},
        {"check box", "CustomCheckboxMobile", "CustomCheckboxMobile"},
        {"check box 2", "CustomCheckboxMobile", "CustomCheckboxMobile"},
        {"picker", "CustomInputFormField", "QLineEdit"},
        {"unbound text", "CustomInputFormField", "QLineEdit"},
    };
    for (int i = 0; i < rows.size(); ++i)
        QTest::addRow("%s", std::get<0>(rows[i]))
            << i << std::get<1>(rows[i]) << std::get<2>(rows[i]);
}

void TestFormFields::editorOfEachKind()
{
    QFETCH(int, field);
    QFETCH(QByteArray, editor);
    QFETCH(QByteArray, input);
    useTheme(1, false);
    EveryKindForm f;
    f.form.load(fullRecord());
    ShownForm shown(f.form, QSize(1366, 900));
    const FieldBase *target = f.form.fields().at(field);
    QCOMPARE(QByteArray(shown.form->editorOf(target)->metaObject()->className()), editor);
    QVERIFY(shown.form->inputOf(target)->inherits(input.constData()));
    // Loading shows the values without changing them.
    QVERIFY(!f.form.isDirty());
    // The check box names itself; every other editor is under its caption.
    const bool check = editor == "CustomCheckboxMobile";
    QCOMPARE(shown.form->frameOf(target)->shownCaption(),
             check ? QString() : target->label() + u':');
}

void TestFormFields::editorsWriteAndFollowTheirFields()
{
    useTheme(1, false);
    EveryKindForm f;
    f.form.load(fullRecord());
    ShownForm shown(f.form, QSize(1366, 900));
    FormView *form = shown.form;

    auto *note = qobject_cast<CustomInputFormField *>(form->editorOf(&f.note));
    QCOMPARE(note->text(), u"First line\nsecond line"_s);
    note->textEdit()->setFocus();
    note->textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClick(note->textEdit(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(note->textEdit(), u"third"_s);
    QCOMPARE(f.note(), u"First line\nsecond line\nthird"_s);
    QTest::keyClick(note->textEdit(), Qt::Key_Return); // Enter moves on
    QCOMPARE(QApplication::focusWidget(), form->inputOf(&f.amount));

    shown.line(f.count)->clear();
    QCOMPARE(f.count(), std::optional<qint64>());
    shown.type(f.count, u"12a3"_s);
    QCOMPARE(f.count(), std::optional<qint64>(123));
    f.count = qint64(9'007'199'254'740'993); // beyond a double's whole numbers
    QCOMPARE(shown.line(f.count)->text(), u"9007199254740993"_s);

    QCOMPARE(shown.line(f.createdAt)->text(),
             dateTimeFieldText(fullRecord().createdAt->dateTime().toLocalTime().date(),
                               fullRecord().createdAt->dateTime().toLocalTime().time()));
    QCOMPARE(shown.line(f.opensAt)->text(), u"09:30"_s);
    shown.line(f.opensAt)->clear();
    shown.type(f.opensAt, u"1745"_s);
    QCOMPARE(f.opensAt(), QTime(17, 45));
    f.day = QDate(2025, 1, 2);
    QCOMPARE(shown.line(f.day)->text(), u"02-01-2025"_s);

    auto *active = qobject_cast<CustomCheckboxMobile *>(form->editorOf(&f.active));
    QVERIFY(active->value());
    QTest::mouseClick(active, Qt::LeftButton);
    QVERIFY(!f.active());
    QVERIFY(!active->value());
    f.active.setReadOnly(true);
    QTest::mouseClick(active, Qt::LeftButton);
    QVERIFY(!f.active());
    active->setFocus();
    QTest::keyClick(active, Qt::Key_Return); // Enter moves on from a check box too
    QCOMPARE(QApplication::focusWidget(), form->inputOf(&f.flagged));

    // Choices that arrive after the form was built reach its list.
    auto *kind = qobject_cast<CustomDropDownList *>(form->editorOf(&f.kind));
    QCOMPARE(kind->value(), u"b"_s);
    f.kind.setChoices({{u"a"_s, u"A"_s}, {u"b"_s, u"B"_s}, {u"c"_s, u"C"_s}});
    QCOMPARE(kind->comboBox()->count(), 3);
    QCOMPARE(kind->value(), u"b"_s);
    f.kind = u"c"_s;
    QCOMPARE(kind->value(), u"c"_s);

    QVERIFY(f.form.isDirty());
    f.form.reset();
    QCOMPARE(f.form.store(), fullRecord());
}

void TestFormFields::pickerEditorComesFromItsFactory()
{
    useTheme(1, false);
    PickerField<Party> plain{u"Party"_s, partyName, rule::hint(u"Select Contact"_s)};
    PickerField<Party> made{u"Account"_s, partyName};
    QList<Party> offered;
    made.setEditorFactory([&offered](PickerField<Party> &field) {
        // What a picker would do: offer records, and set the field's value on a choice.
        CustomInputFormField::Options options;
        options.maxLine = 1;
        auto *editor = new CustomInputFormField(options);
        QObject::connect(editor->lineEdit(), &QLineEdit::returnPressed, &field,
                         [&field, &offered] { field.setValue(offered.value(0)); });
        return editor;
    });
    TextField after{u"After"_s};
    ShownForm shown(FormGroup{plain, made, after}, QSize(1366, 768));

    auto *plainEditor = qobject_cast<CustomInputFormField *>(shown.form->editorOf(&plain));
    QVERIFY(plainEditor->lineEdit()->isReadOnly());
    QCOMPARE(plainEditor->box()->decoration().hintText, u"Select Contact"_s);
    plain = Party{u"p2"_s, u"Ravi "_s};
    QCOMPARE(plainEditor->text(), u"Ravi "_s);
    plain.setRequired(true);
    plain = std::optional<Party>();
    QVERIFY(!plain.validate());
    QCOMPARE(plainEditor->errorText(), u"This field can't be empty"_s);

    offered = {Party{u"a1"_s, u"Cash"_s}};
    QLineEdit *madeInput = shown.line(made);
    QVERIFY(madeInput);
    madeInput->setFocus();
    QTest::keyClick(madeInput, Qt::Key_Return);
    QCOMPARE(made()->id, std::optional(u"a1"_s));
    QCOMPARE(made.displayText(), u"Cash"_s);
    // The form's chain runs through the picker's own editor.
    QCOMPARE(QApplication::focusWidget(), shown.line(after));
}

void TestFormFields::untouchedFormGivesBackItsRecord()
{
    useTheme(1, false);
    EveryKindForm f;
    const EveryKind record = fullRecord();
    f.form.load(record);
    QCOMPARE(f.form.store(), record);
    // Shown in every layout, the editors leave the values as they are.
    ShownForm shown(f.form, QSize(700, 900));
    shown.window.window.resize(1366, 768);
    QTRY_COMPARE(shown.form->columnCount(), 3);
    QVERIFY(!f.form.isDirty());
    QCOMPARE(f.form.store(), record);
}

// The conversions where a field holds less than its member: what store writes.
void TestFormFields::storeConvertsMembers()
{
    EveryKindForm f;
    f.form.load(EveryKind());
    EveryKind stored = f.form.store();
    QCOMPARE(stored.name, std::optional(QString())); // a form holds texts, never an absence
    f.balance = std::optional<double>();
    QCOMPARE(f.form.store().balance, 0.0);

    f.day = QDate(2024, 4, 1);
    stored = f.form.store();
    QVERIFY(!stored.day->isUtc());
    QCOMPARE(stored.day->toIsoString(), u"2024-04-01T00:00:00.000"_s);
    // A day replaces the time of day the member had.
    EveryKind evening;
    evening.day = localAt(QDate(2024, 4, 1), QTime(18, 45));
    f.form.load(evening);
    QCOMPARE(f.form.store(evening).day->toIsoString(), u"2024-04-01T00:00:00.000"_s);

    // A moment in a member the server keeps in UTC is the same instant, still in UTC.
    const QDateTime at(QDate(2024, 4, 1), QTime(14, 30), Qt::LocalTime);
    f.createdAt = at;
    stored = f.form.store();
    QVERIFY(stored.createdAt->isUtc());
    QCOMPARE(stored.createdAt->dateTime(), at);
    f.createdAt = QDateTime();
    QCOMPARE(f.form.store().createdAt, std::optional<DateTimeValue>());
}

void TestFormFields::sectionsAndSpans_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("small") << 700 << 1;
    QTest::newRow("medium") << 1000 << 2;
    QTest::newRow("large") << 1366 << 3;
}

void TestFormFields::sectionsAndSpans()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    useTheme(1, false);
    TextField name{u"Name"_s};
    TextField phone{u"Phone"_s};
    MultiLineField address{u"Address"_s, rule::span(2)};
    TextField city{u"City"_s};
    CheckField active{u"Active"_s};
    ShownForm shown(FormGroup{name, phone, FormSection{u"Address"_s}, address, city, active},
                    QSize(width, 768));
    QTRY_COMPARE(shown.form->columnCount(), columns);
    const auto box = [&](const FieldBase &f) { return shown.form->frameOf(&f)->geometry(); };
    const QList<CustomText *> titles = shown.form->sectionTitles();
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first()->text(), u"Address"_s);
    const QRect title = titles.first()->parentWidget()->geometry();
    // The title has a row of its own, across the form, below the fields before it.
    QVERIFY(title.top() > box(phone).top() && title.top() > box(name).bottom());
    QVERIFY(title.width() > shown.form->width() * 9 / 10);
    // The section's fields start under it, at the left.
    QVERIFY(box(address).top() > title.bottom());
    QCOMPARE(box(address).left(), box(name).left());
    const int column = box(name).width();
    if (columns == 1) {
        QCOMPARE(box(address).width(), column);
        QVERIFY(box(city).top() > box(address).bottom());
        return;
    }
    // Two columns wide (its gap included), the next field beside it only where one fits.
    QVERIFY(box(address).width() > 2 * column);
    if (columns == 2) {
        QVERIFY(box(city).top() > box(address).bottom());
        QCOMPARE(box(active).top(), box(city).top());
    } else {
        QCOMPARE(box(city).top(), box(address).top());
        QVERIFY(box(active).top() > box(address).bottom());
    }
    saveScreenshot(&shown.window.window, u"form_fields_sections_%1"_s.arg(width));
}

ORVANE_TEST_MAIN(TestFormFields)
#include "tst_form_fields.moc"
