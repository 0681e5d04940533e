// The bill of materials entry as the user works it: an entry row's product chosen in its picker
// fills the SKU, "1" and the unit and puts the cursor in Qty, a pasted "1.2.3" keeps "1.2", Enter
// adds the line and brings the cursor back to the picker, a combo is refused with the row kept;
// Save is disabled while its request runs; and the small window's sheet, which Enter keeps open
// for the next line, Save closes once a line is added, and Cancel leaves with its row emptied.
#include "app/core/container.h"
#include "app/modules/add_bom/add_bom_screens.h"
#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/views/add_bom_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/arguments/manufacturing.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/picker/search_picker_base.h"
#include "support/entry_screen_visit.h"
#include "support/found.h"
#include "support/shop_session.h"
#include "support/test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = AddBomController::Kind;
using Column = AddBomLargeScreenView::Column;

namespace {

QByteArray productJson(const QByteArray &id, const QByteArray &name, bool combo)
{
    return R"({"_id":")" + id + R"(","name":")" + name + R"(","sku":"SKU-)" + id +
           R"(","unit":{"_id":"U1","name":"Numbers"},"isStockManaged":true,"isEnabled":true,)"
           R"("isVariable":false,"isPriceFixed":false,"isCombo":)" +
           (combo ? "true" : "false") + "}";
}

const QByteArray searchReply = "{\"success\":true,\"data\":[" +
                               productJson("P1", "Tea dust", false) + "," +
                               productJson("C1", "Tea hamper", true) + "]}";

// Types `typed` into `picker` and chooses the option titled `title` once the search offers it.
bool choose(SearchPickerBase *picker, const QString &typed, const QString &title)
{
    if (!picker)
        return false;
    picker->lineEdit()->setFocus();
    picker->lineEdit()->clear();
    QTest::keyClicks(picker->lineEdit(), typed);
    int option = -1;
    if (!QTest::qWaitFor([&] {
            for (int i = 0; i < picker->optionCount(); ++i)
                if (picker->optionTile(i).title == title)
                    option = i;
            return option >= 0 && !picker->isLoading();
        })) {
        qWarning() << "offered" << picker->optionCount() << "for" << picker->lineEdit()->text();
        return false;
    }
    picker->chooseOption(option);
    return true;
}

SearchPickerBase *pickerIn(QWidget *cell)
{
    for (QWidget *up = cell; up; up = up->parentWidget())
        if (auto *picker = qobject_cast<SearchPickerBase *>(up))
            return picker;
    return cell ? cell->findChild<SearchPickerBase *>() : nullptr;
}

// Clicks into a field and types over what it holds.
void e2eType(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

class TstAddBomScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<entry_screen::Visit> m_visit;

    template<typename Layout>
    Layout *open(QSize size, route_args::AddBom arguments = {})
    {
        m_visit = std::make_unique<entry_screen::Visit>();
        if (!m_visit->start(
                [](SessionFixture &fixture) {
                    if (!shop_session::start(fixture))
                        return false;
                    fixture.server().onJson(u"GET"_s, u"product/search"_s, 200, searchReply);
                    return true;
                },
                routes::home) ||
            !m_visit->resize(size))
            return nullptr;
        PageStack::push(routes::addBom, std::move(arguments));
        Layout *layout = nullptr;
        (void)QTest::qWaitFor([&] {
            layout = m_visit->navigator->findChild<Layout *>();
            return layout && layout->isVisible();
        });
        return layout;
    }
    AddBomController *controller() const { return Container::find<AddBomController>(); }
    QStringList toasts() { return m_visit->session->toasts().texts(); }

private Q_SLOTS:
    void initTestCase()
    {
        registerPendingScreens();
        registerAddBomScreens();
    }
    void cleanup() { m_visit.reset(); }

    void theEntryRowByKeys()
    {
        auto *view = open<AddBomLargeScreenView>({1366, 768});
        QVERIFY(view);
        AddBomController *c = controller();
        EntryTableBase *table = view->table(Kind::rawMaterials);
        table->focusCell(EntryTableBase::footLine, Column::item);
        const auto rowPicker = [table] {
            return pickerIn(table->cellInput(EntryTableBase::footLine, Column::item));
        };
        QTRY_VERIFY(rowPicker());
        QVERIFY(choose(rowPicker(), u"Tea"_s, u"Tea dust"_s));
        QVERIFY(entry_screen::focusIsOn(table, EntryTableBase::footLine, Column::quantity));
        auto *qty =
            qobject_cast<QLineEdit *>(table->cellInput(EntryTableBase::footLine, Column::quantity));
        QVERIFY(qty);
        QCOMPARE(qty->text(), u"1"_s);
        QCOMPARE(entry_screen::shownIn(table, EntryTableBase::footLine, Column::sku), u"SKU-P1"_s);
        QCOMPARE(entry_screen::shownIn(table, EntryTableBase::footLine, Column::unit),
                 u"Numbers"_s);

        qty->selectAll();
        QApplication::clipboard()->setText(u"1.2.3"_s);
        qty->paste();
        QCOMPARE(qty->text(), u"1.2"_s);
        QTest::keyClick(qty, Qt::Key_Return);
        QTRY_COMPARE(c->rawMaterials.size(), 1);
        QCOMPARE(c->rawMaterials.at(0).quantity, 1.2);
        QVERIFY(entry_screen::focusIsOn(table, EntryTableBase::footLine, Column::item));
        QTRY_COMPARE(entry_screen::shownIn(table, 0, Column::quantity), u"1.2"_s);
        QCOMPARE(entry_screen::shownIn(table, EntryTableBase::footLine, Column::quantity),
                 QString());

        // Enter on the "1" filled in adds a line of 1, and the row shows its quantity emptied.
        EntryTableBase *byProducts = view->table(Kind::byProducts);
        byProducts->focusCell(EntryTableBase::footLine, Column::item);
        QTRY_VERIFY(pickerIn(byProducts->cellInput(EntryTableBase::footLine, Column::item)));
        QVERIFY(choose(pickerIn(byProducts->cellInput(EntryTableBase::footLine, Column::item)),
                       u"Tea"_s, u"Tea dust"_s));
        QVERIFY(entry_screen::focusIsOn(byProducts, EntryTableBase::footLine, Column::quantity));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(c->byproducts.size(), 1);
        QCOMPARE(c->byproducts.at(0).quantity, 1.0);
        QVERIFY(entry_screen::focusIsOn(byProducts, EntryTableBase::footLine, Column::item));
        QCOMPARE(entry_screen::shownIn(byProducts, EntryTableBase::footLine, Column::quantity),
                 QString());

        // A combo is refused and the row keeps the product chosen before it.
        QTRY_VERIFY(rowPicker());
        QVERIFY(choose(rowPicker(), u"Tea"_s, u"Tea dust"_s));
        QTRY_VERIFY(rowPicker());
        QVERIFY(choose(rowPicker(), u"Tea"_s, u"Tea hamper"_s));
        QTRY_VERIFY(toasts().contains(u"Combo Item Are Not Allowed For This"_s));
        QCOMPARE(c->rawMaterialStaticProduct().productName, u"Tea dust"_s);
        QTRY_COMPARE(rowPicker()->lineEdit()->text(), u"Tea dust"_s);
        QCOMPARE(c->rawMaterials.size(), 1);
    }

    // Enter walks the header from the name to the expenses; letters or a lone point typed in
    // Quantity* or Expenses/Unit are refused under the field at Save, and nothing is sent.
    void theHeaderByKeys()
    {
        auto *view = open<AddBomLargeScreenView>({1366, 768});
        QVERIFY(view);
        AddBomController *c = controller();
        QWidget *name = view->header()->inputOf(&c->nameController);
        QTRY_VERIFY(name->hasFocus());
        const QList<QWidget *> order{view->header()->inputOf(&c->narrationController),
                                     view->outputForm()->inputOf(&c->outProductController),
                                     view->outputForm()->inputOf(&c->outQtyController),
                                     view->outputForm()->inputOf(&c->expensesPerUnitController)};
        for (QWidget *next : order) {
            // The product picker moves on once a product is chosen in it.
            if (next == order.at(2))
                QVERIFY(choose(pickerIn(order.at(1)), u"Tea"_s, u"Tea dust"_s));
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY2(QApplication::focusWidget() == next ||
                             next->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(QString::number(order.indexOf(next))));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(entry_screen::focusIsOn(view->table(Kind::rawMaterials),
                                            EntryTableBase::footLine, Column::item));

        c->nameController.setValue(u"Tea"_s);
        ProductModel out;
        out.id = u"OUT"_s;
        out.name = u"Tea pack"_s;
        c->outProductController.setValue(out);
        c->selectProductHandler(Kind::rawMaterials, out);
        c->confirmAddProductHandler(Kind::rawMaterials);
        auto *qty = qobject_cast<QLineEdit *>(view->outputForm()->inputOf(&c->outQtyController));
        auto *expenses =
            qobject_cast<QLineEdit *>(view->outputForm()->inputOf(&c->expensesPerUnitController));
        QVERIFY(qty && expenses);
        // Letters are not taken at all. A lone point is no number: saved from the field
        // (Alt+Enter) it is refused under it; the field lets go of it with the cursor, an empty
        // Quantity* then asking for it, so neither way sends anything.
        e2eType(qty, u"abc"_s);
        QCOMPARE(qty->text(), QString());
        e2eType(qty, u"2"_s);
        e2eType(expenses, u"."_s);
        QTest::keyClick(expenses, Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(c->expensesPerUnitController.error(), u"Enter a valid number"_s);
        e2eType(expenses, u"5"_s);
        e2eType(qty, u"."_s);
        QTest::keyClick(qty, Qt::Key_Return, Qt::AltModifier);
        QTRY_COMPARE(c->outQtyController.error(), u"Enter a valid number"_s);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(toasts(), QStringList{u"Please Fill All Required Fileds Marked With *"_s});
        QVERIFY(m_visit->session->requestsTo(u"POST"_s, u"manufacturing/bom/create"_s).isEmpty());
    }

    // An edit's title: the large layout's says so, the small one's keeps "Add".
    void theEditsTitle()
    {
        BillOfMaterialModel bom;
        bom.id = u"B1"_s;
        bom.name = u"Tea pack"_s;
        auto *large = open<AddBomLargeScreenView>({1366, 768}, {.isEdit = true, .bom = bom});
        QVERIFY(large);
        QCOMPARE(large->title(), u"Edit Bill Of Material"_s);
        m_visit->navigator->resize(700, 900);
        AddBomSmallScreenView *small = nullptr;
        QTRY_VERIFY(found(small, m_visit->navigator->findChild<AddBomSmallScreenView *>()) &&
                    small->isVisible());
        QCOMPARE(small->title(), u"Add Bill Of Material"_s);
        QCOMPARE(controller()->nameController(), u"Tea pack"_s);
    }

    // One press is one request: Save waits for the answer, then the page goes with "Success".
    void saveWaitsForItsAnswer()
    {
        auto *view = open<AddBomLargeScreenView>({1366, 768});
        QVERIFY(view);
        m_visit->session->server().onJson(u"POST"_s, u"manufacturing/bom/create"_s, 201,
                                          R"({"success":true})", 400);
        AddBomController *c = controller();
        c->nameController.setValue(u"Tea"_s);
        ProductModel out;
        out.id = u"OUT"_s;
        out.name = u"Tea pack"_s;
        c->outProductController.setValue(out);
        ProductModel raw = out;
        raw.id = u"P1"_s;
        c->selectProductHandler(Kind::rawMaterials, raw);
        c->confirmAddProductHandler(Kind::rawMaterials);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!view->saveButton()->isEnabled());
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(toasts().contains(u"Success"_s));
        QCOMPARE(m_visit->session->requestsTo(u"POST"_s, u"manufacturing/bom/create"_s).size(), 1);
        QTRY_VERIFY(!controller());
    }

    // The small window's sheet: Enter adds and stays, Save with nothing chosen stays, Cancel
    // closes and empties the row; the by-products' sheet has no heading.
    void theSmallSheet()
    {
        auto *view = open<AddBomSmallScreenView>({700, 900});
        QVERIFY(view);
        AddBomController *c = controller();
        CustomDialogue *sheet = view->openSheet(Kind::rawMaterials);
        QVERIFY(sheet);
        auto *frame = sheet->findChild<DialogFrame *>();
        QVERIFY(frame);
        auto *picker = sheet->findChild<SearchPickerBase *>(u"bomSheetProduct"_s);
        QVERIFY(choose(picker, u"Tea"_s, u"Tea dust"_s));
        auto *qty = sheet->findChild<CustomInputFormField *>(u"bomSheetQty"_s);
        QVERIFY(qty);
        QTRY_COMPARE(qty->text(), u"1"_s);
        QTRY_VERIFY(qty->lineEdit()->hasFocus());
        QTest::keyClick(qty->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(c->rawMaterials.size(), 1);
        QVERIFY(!sheet->isHidden());
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(toasts().contains(u"Raw Materials: select a product before adding the line"_s));
        QVERIFY(!sheet->isHidden());
        QVERIFY(choose(picker, u"Tea"_s, u"Tea dust"_s));
        QTest::mouseClick(frame->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTRY_COMPARE(c->rawMaterialStaticProduct(), BomLine{});
        QCOMPARE(c->rawMaterials.size(), 1);

        CustomDialogue *byProducts = view->openSheet(Kind::byProducts);
        QVERIFY(byProducts);
        auto *byFrame = byProducts->findChild<DialogFrame *>();
        QVERIFY(choose(byProducts->findChild<SearchPickerBase *>(u"bomSheetProduct"_s), u"Tea"_s,
                       u"Tea dust"_s));
        QTest::mouseClick(byFrame->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(c->byproducts.size(), 1);
    }
};

ORVANE_TEST_MAIN(TstAddBomScreen)
#include "tst_add_bom_screen.moc"
