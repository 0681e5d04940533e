#include "app/core/app_assets.h"
#include "app/core/form_field.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_date_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_editors.h"
#include "app/widgets/form_view.h"
#include "look_test_support.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <QCoroSignal>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

using Number = std::optional<double>;

// Stands for the server: a save waits until the test opens it.
class Gate : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void open();
};

Gate &gate()
{
    static Gate instance;
    return instance;
}

// A controller with a twelve-field entry form, as a screen's controller holds it: fields and a
// save handler, no widgets. The save waits for the gate so a test can act while it runs.
class EntryController : public QObject
{
    Q_OBJECT
public:
    QCoro::Task<> saveHandler()
    {
        const QPointer<EntryController> self(this);
        ++saves;
        if (!group.validate())
            co_return;
        co_await qCoro(&gate(), &Gate::open);
        if (!self)
            co_return;
        ++saved;
    }

    TextField name{u"Name"_s, rule::required};
    TextField mobile{u"Mobile"_s, rule::required, rule::named(u"Mobile"_s)};
    TextField email{u"Email"_s};
    ChoiceField type{u"Type"_s, rule::required,
                     rule::choices({{u"B2C"_s, u"B2C"_s}, {u"B2B"_s, u"B2B"_s}})};
    AmountField amount{u"Amount"_s, rule::required};
    QuantityField quantity{u"Quantity"_s};
    DateField date{u"Date"_s};
    ChoiceField state{u"State"_s,
                      rule::choices({{u"Kerala"_s, u"Kerala"_s}, {u"Goa"_s, u"Goa"_s}})};
    TextField city{u"City"_s};
    TextField pinCode{u"Pin Code"_s};
    TextField gstin{u"GSTIN"_s, u"32AABCU9603R1ZM"_s, rule::readOnly};
    TextField note{u"Note"_s};
    FormGroup group{name, mobile, email, type,    amount, quantity,
                    date, state,  city,  pinCode, gstin,  note};
    int saves = 0;
    int saved = 0;
};

// The screen: the built form and a Save bound to the controller's handler.
struct EntryScreen
{
    QWidget window;
    FormView *form;
    SaveButton *save;
    ActionBinding *action;

    explicit EntryScreen(EntryController *controller)
    {
        setPageSurface(&window);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(15, 15, 15, 15);
        form = new FormView(controller->group);
        column->addWidget(form);
        save = new SaveButton({});
        column->addWidget(save, 0, Qt::AlignRight);
        column->addStretch();
        action = ActionBinding::bind(save, controller,
                                     [controller] { return controller->saveHandler(); });
        form->setSubmitAction(action);
    }
    void show(QSize size)
    {
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    QWidget *input(int i) const
    {
        QWidget *editor = form->editors().at(i);
        if (auto *text = qobject_cast<CustomInputFormField *>(editor))
            return text->lineEdit();
        return qobject_cast<CustomDropDownList *>(editor)->comboBox();
    }
    void fillValid(EntryController &c)
    {
        c.name.setValue(u"Anu Traders"_s);
        c.mobile.setValue(u"9876543210"_s);
        c.type.setValue(u"B2B"_s);
        c.amount.setValue(1250.5);
    }
};

} // namespace

class TestFormLayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void init() { m_toasts.clear(); }
    void cleanup() { Container::reset(); }

    void groupValidatesResetsAndTracksChanges();
    void correctedFieldDropsItsError();
    void reflowsByWindowClass_data();
    void reflowsByWindowClass();
    void fewFieldsShareTheWidth_data();
    void fewFieldsShareTheWidth();
    void smallScreenLookFollowsTheClass_data();
    void smallScreenLookFollowsTheClass();
    void tabWalksTheFieldsInOrder();
    void enterInLastFieldSaves();
    void screenLeadsEnterAndMarksItsOwnChecks();
    void doubleClickSavesOnce();
    void controllerGoneWhileSaving();
    void editorsFollowTheFields();
    void amountShowsFormattedWhenNotEdited();

private:
    ToastRecorder m_toasts;
};

void TestFormLayer::groupValidatesResetsAndTracksChanges()
{
    EntryController c;
    QVERIFY(!c.group.isDirty());
    QVERIFY(!c.group.validate());
    // Every failing field says so, not only the first.
    QCOMPARE(c.name.error(), u"This field can't be empty"_s);
    QCOMPARE(c.mobile.error(), u"This Mobile can't be empty"_s);
    QCOMPARE(c.type.error(), u"field required"_s);
    QCOMPARE(c.amount.error(), u"This field can't be empty"_s);
    QVERIFY(c.email.error().isEmpty());
    QCOMPARE(c.group.firstInvalid(), &c.name);

    c.name.setValue(u"Anu"_s);
    c.amount.setValue(10.0);
    QVERIFY(c.group.isDirty());
    c.group.reset();
    QVERIFY(!c.group.isDirty());
    QVERIFY(c.name.value().isEmpty());
    QVERIFY(c.name.error().isEmpty());
    QCOMPARE(c.gstin.value(), u"32AABCU9603R1ZM"_s); // back to its start, not emptied

    c.name.setValue(u"Anu"_s);
    c.name.markClean();
    QVERIFY(!c.group.isDirty());
}

void TestFormLayer::correctedFieldDropsItsError()
{
    EntryController c;
    c.group.validate();
    QVERIFY(!c.mobile.error().isEmpty());
    c.mobile.setValue(u"98"_s);
    QVERIFY(c.mobile.error().isEmpty());
}

void TestFormLayer::reflowsByWindowClass_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    for (const bool dark : {false, true}) {
        const char *mode = dark ? "dark" : "light";
        QTest::addRow("%s 700", mode) << dark << 700 << 1;
        QTest::addRow("%s 1000", mode) << dark << 1000 << 2;
        QTest::addRow("%s 1366", mode) << dark << 1366 << 3;
    }
}

void TestFormLayer::reflowsByWindowClass()
{
    QFETCH(bool, dark);
    QFETCH(int, width);
    QFETCH(int, columns);
    useTheme(1, dark);
    EntryController c;
    EntryScreen screen(&c);
    // One tree: start at another size, then resize into the class under test.
    screen.show(QSize(width == 700 ? 1366 : 700, 900));
    QWidget *firstFrame = screen.form->frameOf(&c.name);
    QLineEdit *nameInput = qobject_cast<QLineEdit *>(screen.input(0));
    nameInput->setFocus();
    QTest::keyClicks(nameInput, u"Anu"_s);
    screen.window.resize(width, width == 700 ? 900 : 768);
    QTRY_COMPARE(screen.form->columnCount(), columns);
    QCOMPARE(screen.form->frameOf(&c.name), firstFrame); // moved, not rebuilt
    QCOMPARE(nameInput->text(), u"Anu"_s);
    QCOMPARE(QApplication::focusWidget(), nameInput);
    c.group.validate();
    QCoreApplication::processEvents();
    // Frames of one row share a top; the next row starts below.
    QList<int> tops;
    QList<int> lefts;
    for (const FieldBase *field : c.group.fields()) {
        const QRect r = screen.form->frameOf(field)->geometry();
        tops.append(r.top());
        lefts.append(r.left());
    }
    for (int i = 1; i < 12; ++i) {
        if (i % columns == 0)
            QVERIFY2(tops.at(i) > tops.at(i - 1), qPrintable(QString::number(i)));
        else
            QVERIFY2(tops.at(i) == tops.at(i - 1) && lefts.at(i) > lefts.at(i - 1),
                     qPrintable(QString::number(i)));
    }
    // Required marks and the error under the field show.
    QVERIFY(screen.form->frameOf(&c.mobile)->isRequired());
    QCOMPARE(qobject_cast<CustomInputFormField *>(screen.form->editorOf(&c.mobile))->errorText(),
             u"This Mobile can't be empty"_s);
    saveScreenshot(&screen.window,
                   u"form_layer_%1_%2"_s.arg(dark ? u"dark"_s : u"light"_s).arg(width));
}

void TestFormLayer::fewFieldsShareTheWidth_data()
{
    QTest::addColumn<int>("fields");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

// A wide window has three columns; a form of fewer fields spreads them over its whole width
// instead of leaving empty columns beside them.
void TestFormLayer::fewFieldsShareTheWidth()
{
    QFETCH(int, fields);
    useTheme(1, false);
    QObject owner; // outlives the window, whose editors follow the fields
    QList<TextField *> texts;
    FormGroup group;
    for (int i = 0; i < fields; ++i) {
        texts.append(new TextField(u"Field %1"_s.arg(i)));
        texts.last()->setParent(&owner);
        group.add(*texts.last());
    }
    ShownWindow<QVBoxLayout> window;
    FormView *form = window.add(new FormView(group));
    window.show(QSize(1366, 768));
    QTRY_COMPARE(form->columnCount(), 3);
    const int perRow = std::min(fields, 3);
    const int share = form->width() / perRow;
    for (int i = 0; i < fields; ++i) {
        const QRect r = form->frameOf(texts.at(i))->geometry();
        QVERIFY2(r.width() > share * 8 / 10,
                 qPrintable(u"field %1: %2 of %3"_s.arg(i).arg(r.width()).arg(share)));
        QCOMPARE(r.top() > form->frameOf(texts.first())->geometry().top(), i >= perRow);
    }
}

void TestFormLayer::smallScreenLookFollowsTheClass_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestFormLayer::smallScreenLookFollowsTheClass()
{
    QFETCH(bool, dark);
    useTheme(1, dark);
    EntryController c;
    EntryScreen screen(&c);
    screen.form->setSmallScreenLook(true);
    screen.show(QSize(700, 900));
    QTRY_COMPARE(screen.form->columnCount(), 1);
    QVERIFY(screen.form->showsSmallScreenLook());
    auto *name = qobject_cast<CustomInputFormField *>(screen.form->editorOf(&c.name));
    auto *type = qobject_cast<CustomDropDownList *>(screen.form->editorOf(&c.type));
    QWidget *typeArrow = type->box()->decoration().options.suffixWidget;
    // The caption moved into the field as its floating label, the required mark with it.
    QCOMPARE(name->box()->decoration().labelText, u"Name *"_s);
    QVERIFY(name->box()->decoration().ownBorders.has_value());
    QCOMPARE(screen.form->frameOf(&c.email)->shownCaption(), QString());
    QCOMPARE(qobject_cast<CustomInputFormField *>(screen.form->editorOf(&c.email))
                 ->box()
                 ->decoration()
                 .labelText,
             u"Email"_s);
    QCOMPARE(type->box()->decoration().labelText, u"Type *"_s);
    QVERIFY(typeArrow && typeArrow->isVisible());
    // Passing through a list leaves it without a choice.
    type->comboBox()->setFocus();
    name->input()->setFocus();
    QVERIFY(!type->hasChoice());
    QVERIFY(c.type.value().isEmpty());
    c.group.validate();
    QCOMPARE(name->errorText(), u"This field can't be empty"_s);
    saveScreenshot(&screen.window,
                   u"form_layer_small_look_%1"_s.arg(dark ? u"dark"_s : u"light"_s));
    name->input()->setFocus();
    QTest::keyClicks(name->input(), u"Anu"_s);
    // Wider: the same editors take the standard look and the captions return.
    screen.window.resize(1366, 768);
    QTRY_COMPARE(screen.form->columnCount(), 3);
    QVERIFY(!screen.form->showsSmallScreenLook());
    QCOMPARE(screen.form->editorOf(&c.name), name);
    QCOMPARE(name->text(), u"Anu"_s);
    QVERIFY(name->box()->decoration().labelText.isEmpty());
    QVERIFY(!name->box()->decoration().ownBorders.has_value());
    QCOMPARE(screen.form->frameOf(&c.name)->shownCaption(), u"Name:"_s);
    QVERIFY(screen.form->frameOf(&c.name)->isRequired());
    QCOMPARE(type->box()->decoration().options.suffixWidget, typeArrow);
    QVERIFY(typeArrow->isVisible());
    // A form that did not ask for it keeps the standard look in a small window.
    EntryController plain;
    EntryScreen standard(&plain);
    standard.show(QSize(700, 900));
    QTRY_COMPARE(standard.form->columnCount(), 1);
    QVERIFY(!standard.form->showsSmallScreenLook());
}

void TestFormLayer::tabWalksTheFieldsInOrder()
{
    EntryController c;
    EntryScreen screen(&c);
    screen.show(QSize(1366, 768));
    screen.input(0)->setFocus();
    for (int i = 1; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.input(i));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), screen.save);
    // Enter moves on through the text fields as well.
    screen.input(8)->setFocus();
    QTest::keyClick(screen.input(8), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), screen.input(9));
}

void TestFormLayer::enterInLastFieldSaves()
{
    EntryController c;
    EntryScreen screen(&c);
    screen.show(QSize(1000, 768));
    screen.fillValid(c);
    screen.input(11)->setFocus();
    QTest::keyClick(screen.input(11), Qt::Key_Return);
    QCOMPARE(c.saves, 1);
    QVERIFY(screen.action->isRunning());
    Q_EMIT gate().open();
    QTRY_VERIFY(!screen.action->isRunning());
    QCOMPARE(c.saved, 1);
}

// A screen may lead Enter from a field to one of its choosing (in another form too), and mark a
// field required whose emptiness its own save reports: the mark shows, the form's check passes.
void TestFormLayer::screenLeadsEnterAndMarksItsOwnChecks()
{
    EntryController c;
    EntryScreen screen(&c);
    TextField code{u"Code"_s, rule::marked};
    FormView other({code});
    screen.window.layout()->addWidget(&other);
    screen.form->setNextFocus(&c.name, other.inputOf(&code));
    screen.show(QSize(1000, 768));
    screen.input(0)->setFocus();
    QTest::keyClick(screen.input(0), Qt::Key_Return);
    QTRY_VERIFY(other.inputOf(&code)->hasFocus());
    QCOMPARE(c.saves, 0);

    QVERIFY(code.showsRequiredMark());
    QVERIFY(other.frameOf(&code)->isRequired());
    QVERIFY(code.validate());
    QVERIFY(code.error().isEmpty());
    QVERIFY(c.name.showsRequiredMark() && !c.email.showsRequiredMark());
}

void TestFormLayer::doubleClickSavesOnce()
{
    EntryController c;
    EntryScreen screen(&c);
    screen.show(QSize(1366, 768));
    screen.fillValid(c);
    QTest::mouseClick(screen.save, Qt::LeftButton);
    QTest::mouseDClick(screen.save, Qt::LeftButton);
    QTest::mouseClick(screen.save, Qt::LeftButton);
    // Enter in the last field during the run does not start another either.
    QTest::keyClick(screen.input(11), Qt::Key_Return);
    QCOMPARE(c.saves, 1);
    QVERIFY(!screen.save->isEnabled());
    QVERIFY(screen.save->isLoading());
    Q_EMIT gate().open();
    QTRY_VERIFY(screen.save->isEnabled());
    QVERIFY(!screen.save->isLoading());
    QCOMPARE(c.saved, 1);
    QTest::mouseClick(screen.save, Qt::LeftButton);
    QCOMPARE(c.saves, 2);
    Q_EMIT gate().open();
    QTRY_COMPARE(c.saved, 2);
}

void TestFormLayer::controllerGoneWhileSaving()
{
    auto *c = new EntryController;
    EntryScreen screen(c);
    screen.show(QSize(1000, 768));
    screen.fillValid(*c);
    QTest::mouseClick(screen.save, Qt::LeftButton);
    QVERIFY(screen.action->isRunning());
    // The screen goes away while the save waits; the button is released and does nothing more.
    delete c;
    Q_EMIT gate().open(); // the reply arrives after all
    QTRY_VERIFY(!screen.action->isRunning());
    QVERIFY(screen.save->isEnabled());
    QTest::mouseClick(screen.save, Qt::LeftButton);
    QVERIFY(!screen.action->isRunning());
}

void TestFormLayer::editorsFollowTheFields()
{
    EntryController c;
    EntryScreen screen(&c);
    screen.show(QSize(1000, 768));
    auto *gstin = qobject_cast<CustomInputFormField *>(screen.form->editorOf(&c.gstin));
    QVERIFY(gstin->lineEdit()->isReadOnly());
    QCOMPARE(gstin->text(), u"32AABCU9603R1ZM"_s);
    c.city.setEnabled(false);
    QVERIFY(!screen.form->editorOf(&c.city)->isEnabled());
    c.city.setLabel(u"Town"_s);
    QCOMPARE(screen.form->frameOf(&c.city)->shownCaption(), u"Town:"_s);

    auto *type = qobject_cast<CustomDropDownList *>(screen.form->editorOf(&c.type));
    type->comboBox()->setFocus();
    type->comboBox()->setCurrentIndex(1);
    Q_EMIT type->comboBox()->activated(1);
    QCOMPARE(c.type.value(), u"B2B"_s);
    QCOMPARE(QApplication::focusWidget(), screen.input(4)); // the dropdown moved the focus on
    c.type.setValue(u"B2C"_s);
    QCOMPARE(type->value(), u"B2C"_s);

    auto *date = qobject_cast<CustomInputDateFormField *>(screen.form->editorOf(&c.date));
    date->lineEdit()->setFocus();
    QTest::keyClicks(date->lineEdit(), u"01-04-2024"_s);
    QCOMPARE(c.date.value(), QDate(2024, 4, 1));
    QTest::keyClicks(date->lineEdit(), u"x/"_s); // refused by the filter
    QCOMPARE(date->text(), u"01-04-2024"_s);
    QCOMPARE(date->property("date").toDate(), QDate(2024, 4, 1)); // the USER property

    c.group.reset();
    QVERIFY(date->text().isEmpty());
    QVERIFY(!type->hasChoice());
}

void TestFormLayer::amountShowsFormattedWhenNotEdited()
{
    EntryController c;
    EntryScreen screen(&c);
    screen.show(QSize(1366, 768));
    auto *amount = qobject_cast<NumberEditor *>(screen.form->editorOf(&c.amount));
    auto *quantity = qobject_cast<NumberEditor *>(screen.form->editorOf(&c.quantity));
    amount->lineEdit()->setFocus();
    QTest::keyClicks(amount->lineEdit(), u"1234567.5"_s);
    QCOMPARE(c.amount.value(), Number(1234567.5));
    quantity->lineEdit()->setFocus();
    QCOMPARE(amount->text(), u"1,234,567.50"_s);
    QTest::keyClicks(quantity->lineEdit(), u"18"_s);
    amount->lineEdit()->setFocus();
    QCOMPARE(amount->text(), u"1234567.5"_s); // bare while edited
    QCOMPARE(quantity->text(), u"18.0"_s);
    QCOMPARE(c.quantity.value(), Number(18));
    QCOMPARE(amount->property("value").toDouble(), 1234567.5);
    c.amount.setValue(Number());
    QVERIFY(amount->text().isEmpty());
}

ORVANE_TEST_MAIN(TestFormLayer)
#include "tst_form_layer.moc"
