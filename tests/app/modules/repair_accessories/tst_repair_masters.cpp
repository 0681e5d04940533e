// The repair master lists on the master grid: accessories (a screen's own list), check lists,
// complaints and conditions (the session's); their dialogs as the user drives them and the
// bodies they send; deletion by id after the question.
#include "../repair_status/repair_test_support.h"
#include "app/core/container.h"
#include "app/modules/repair_accessories/controllers/repair_accessories_controller.h"
#include "app/modules/repair_accessories/views/repair_accessories_view.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_check_list/views/repair_check_list_view.h"
#include "app/modules/repair_complaints/controllers/repair_suggestions_controller.h"
#include "app/modules/repair_complaints/views/repair_suggestions_view.h"
#include "app/modules/repair_conditions/controllers/repair_conditions_controller.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/grid/master_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/removable_chips.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void clickSave(CustomDialogue *dialog)
{
    QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
}

void typeInto(QWidget *input, const QString &text)
{
    QTest::mouseClick(input, Qt::LeftButton);
    QTest::keyClicks(input, text);
}

RepairDeviceModel device(const QString &id, const QString &name)
{
    RepairDeviceModel d;
    d.id = id;
    d.name = name;
    return d;
}

} // namespace

class TstRepairMasters : public QObject
{
    Q_OBJECT

    repair_test::Session m_s;

    template<typename View>
    View *open(const auto &route, QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(route);
        View *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = qobject_cast<View *>(m_s.navigator->currentWidget()
                                            ? m_s.navigator->currentWidget()->findChild<View *>()
                                            : nullptr);
            if (!view)
                view = m_s.navigator->findChild<View *>();
            return view && view->grid()->model()->rowCount() > 0;
        });
        return view;
    }

private Q_SLOTS:
    void initTestCase() { repair_test::registerScreens(); }
    void init()
    {
        QVERIFY(m_s.start());
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QTRY_VERIFY(Container::find<RepairCheckListController>() &&
                    Container::find<RepairCheckListController>()->dataList.hasLoaded());
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // The accessories grid: devices joined, the flags shown as they are stored.
    void accessoriesGrid()
    {
        auto *view = open<RepairAccessoriesView>(routes::repairAccessories);
        QVERIFY(view);
        QCOMPARE(repair_test::column(view->grid(), u"name"_s),
                 (QStringList{u"Accessory 1"_s, u"Accessory 2"_s, u"Accessory 3"_s}));
        QCOMPARE(repair_test::column(view->grid(), u"devices"_s).first(), u"Mobile phone,Laptop"_s);
        QCOMPARE(repair_test::column(view->grid(), u"isSnRequired"_s),
                 (QStringList{u"Yes"_s, u"No"_s, u"Yes"_s}));
    }

    // A first load that fails shows the error with Retry; Retry loads again, and an empty list
    // shows the empty state, without pages.
    void listStates()
    {
        m_s.server().onJson(u"GET"_s, u"repair/accessories/get/all"_s, 500,
                            R"({"response":"down"})");
        m_s.navigator->resize(1366, 768);
        PageStack::push(routes::repairs);
        PageStack::push(routes::repairAccessories);
        RepairAccessoriesView *view = nullptr;
        QTRY_VERIFY(found(view, m_s.navigator->findChild<RepairAccessoriesView *>()));
        QTRY_COMPARE(view->grid()->loadState(), DataGrid::LoadState::error);
        // Told once: the server's text, then what failed.
        QCOMPARE(m_s.toasts().texts().count(u"down"_s), 1);
        QCOMPARE(m_s.toasts().texts().count(u"Accessories fetching Failed"_s), 1);
        m_s.server().onJson(u"GET"_s, u"repair/accessories/get/all"_s, 200,
                            R"({"success":true,"data":[]})");
        QPushButton *retry = view->grid()->statePanel()->retryButton();
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(view->grid()->loadState(), DataGrid::LoadState::empty);
        QCOMPARE(view->grid()->state().pageCount(), 0);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/accessories/get/all"_s).size(), 2);
        // Esc leads back to where the list was opened from.
        QTest::keyClick(m_s.navigator.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_s.navigator->currentRoute(), routes::repairs.toString());
    }

    // A device added twice is listed once; none picked, or none at all, is refused; a new
    // accessory goes enabled, without an "Enable" row to switch.
    void accessoryDialog()
    {
        QVERIFY(open<RepairAccessoriesView>(routes::repairAccessories));
        m_s.server().clearRequests();
        CustomDialogue *dialog =
            repair_accessories::showAddRepairAccessoriesDialog(std::nullopt, m_s.navigator.get());
        auto *c = dialog->findChild<AddRepairAccessoriesController *>();
        QVERIFY(c);
        QVERIFY(!c->switchesForm.fields().contains(&c->isActive));
        auto *add = dialog->findChild<QPushButton *>(u"addDevice"_s);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(m_s.toasts().texts(), QStringList{u"Please Select Device"_s});

        auto *name = qobject_cast<QLineEdit *>(dialog->findChild<FormView *>()->inputOf(&c->name));
        typeInto(name, u"Pouch"_s);
        clickSave(dialog);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Please Select At Least One Device"_s));
        QCOMPARE(CustomDialogue::topmost(), dialog);

        for (int i = 0; i < 2; ++i) {
            c->selectedDevice = device(u"d1"_s, u"Mobile phone"_s);
            QTest::mouseClick(add, Qt::LeftButton);
            QVERIFY(!c->selectedDevice().has_value());
        }
        QVERIFY(m_s.toasts().texts().contains(u"Device Already Added"_s));
        auto *chips = dialog->findChild<RemovableChips *>(u"deviceChips"_s);
        QCOMPARE(chips->texts(), QStringList{u"Mobile phone"_s});

        m_s.server().onJson(u"POST"_s, u"repair/accessories/create"_s, 200, R"({"success":true})");
        clickSave(dialog);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/accessories/create"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/accessories/create"_s).first().body,
                 QByteArray(R"({"_id":null,"name":"Pouch","isSnRequired":false,"isActive":true,)"
                            R"("devices":[{"_id":"d1","name":"Mobile phone","description":null,)"
                            R"("type":null,"business":null,"createdAt":null,"updatedAt":null}]})"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Accessories List Added"_s));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/accessories/get/all"_s).size(), 1);
    }

    // Editing shows the record's devices; taking the last away refuses the save; Cancel leaves
    // the list's record as it was.
    void accessoryEditIsACopy()
    {
        QVERIFY(open<RepairAccessoriesView>(routes::repairAccessories));
        m_s.server().clearRequests();
        auto *list = Container::find<RepairAccessoriesController>();
        CustomDialogue *dialog = repair_accessories::showAddRepairAccessoriesDialog(
            list->dataList.at(1), m_s.navigator.get());
        auto *c = dialog->findChild<AddRepairAccessoriesController *>();
        QVERIFY(c->switchesForm.fields().contains(&c->isActive));
        auto *chips = dialog->findChild<RemovableChips *>(u"deviceChips"_s);
        QCOMPARE(chips->texts(), QStringList{u"Mobile phone"_s});
        QTest::mouseClick(chips, Qt::LeftButton, {}, chips->crossRect(0).center());
        QCOMPARE(chips->texts(), QStringList());
        clickSave(dialog);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Please Select At Least One Device"_s));
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(list->dataList.at(1).devices.size(), 1);
        QVERIFY(m_s.server().requests().isEmpty());
    }

    // Delete asks first and goes by id: a reload while the question is open never removes
    // another row. "No" sends nothing.
    void deleteById()
    {
        QVERIFY(open<RepairAccessoriesView>(routes::repairAccessories));
        m_s.server().clearRequests();
        auto *list = Container::find<RepairAccessoriesController>();
        m_s.server().onJson(u"DELETE"_s, u"repair/accessories/delete/a2"_s, 200,
                            R"({"success":true})");
        for (const QString &answer : {u"No"_s, u"Yes"_s}) {
            QCoro::connect(list->removeHandler(u"a2"_s), this, [] {});
            CustomDialogue *question = nullptr;
            QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
            QVERIFY(look_test::shownTexts(question).contains(
                u"Are you sure you want to delete this item?"_s));
            if (answer == u"Yes") {
                // The list comes back in another order meanwhile.
                m_s.server().onJson(u"GET"_s, u"repair/accessories/get/all"_s, 200,
                                    repair_test::accessories(1));
                QCoro::waitFor(list->getData());
            }
            dialog_test::button(question, answer)->click();
            QTest::qWait(50);
        }
        QTRY_COMPARE(m_s.requestsTo(u"DELETE"_s, u"repair/accessories/delete/a2"_s).size(), 1);
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, u"Success"_s));
        // The list loaded while asking, the deletion of the record asked about, the reload.
        QTRY_COMPARE(m_s.server().requests().size(), 3);
    }

    // Lines keep the order they were added in; an empty "Check Name" adds none; removing the
    // second of three keeps the other two in order.
    void checkListDialog()
    {
        auto *view = open<RepairCheckListView>(routes::repairCheckList);
        QVERIFY(view);
        QCOMPARE(repair_test::column(view->grid(), u"list"_s).first(), u"Display,Touch"_s);
        CustomDialogue *dialog =
            repair_check_list::openCheckListDialog(std::nullopt, m_s.navigator.get());
        auto *c = dialog->findChild<AddRepairCheckListController *>();
        QVERIFY(c);
        const QList<FormView *> forms = dialog->findChildren<FormView *>();
        QLineEdit *name = nullptr;
        QLineEdit *check = nullptr;
        for (FormView *form : forms) {
            if (auto *in = qobject_cast<QLineEdit *>(form->inputOf(&c->name)))
                name = in;
            if (auto *in = qobject_cast<QLineEdit *>(form->inputOf(&c->checkLine)))
                check = in;
        }
        QVERIFY(name && check);
        auto *plus = dialog->findChild<QPushButton *>(u"checkLinesAdd"_s);
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(c->checkLines(), QStringList());
        for (const QString &line : {u"Screen"_s, u"Battery"_s, u"Buttons"_s}) {
            typeInto(check, line);
            QTest::mouseClick(plus, Qt::LeftButton);
        }
        QCOMPARE(c->checkLines(), (QStringList{u"Screen"_s, u"Battery"_s, u"Buttons"_s}));
        QVERIFY(check->text().isEmpty());
        auto *chips = dialog->findChild<RemovableChips *>(u"checkLinesChips"_s);
        QTest::mouseClick(chips, Qt::LeftButton, {}, chips->crossRect(1).center());
        QCOMPARE(c->checkLines(), (QStringList{u"Screen"_s, u"Buttons"_s}));
        c->qualityCheckLine = u"Boots"_s;
        c->addQualityCheckLine();
        typeInto(name, u"Tablet"_s);
        m_s.server().onJson(u"POST"_s, u"repair/checklist/create"_s, 200, R"({"success":true})");
        clickSave(dialog);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/checklist/create"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/checklist/create"_s).first().body,
                 QByteArray(R"({"_id":null,"name":"Tablet","checkLines":["Screen","Buttons"],)"
                            R"("qualityCheckLines":["Boots"]})"));
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, u"Check List Added"_s));
        QTRY_VERIFY(!CustomDialogue::topmost());
    }

    // An untouched new condition sends no title; the server's yes says "Condition Added".
    void suggestionBodies_data()
    {
        QTest::addColumn<bool>("conditions");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("told");
        QTest::newRow("untouched condition")
            << true << QString() << QByteArray(R"({"_id":null,"type":"conditions","title":null})")
            << u"Condition Added"_s;
        QTest::newRow("typed complaint")
            << false << u"Dead battery"_s
            << QByteArray(R"({"_id":null,"type":"complaints","title":"Dead battery"})")
            << u"Complaint Added"_s;
    }
    void suggestionBodies()
    {
        QFETCH(bool, conditions);
        QFETCH(QString, typed);
        QFETCH(QByteArray, body);
        QFETCH(QString, told);
        RepairSuggestionsController *list = conditions
                                                ? static_cast<RepairSuggestionsController *>(
                                                      Container::find<RepairConditionsController>())
                                                : Container::find<RepairComplaintsController>();
        QVERIFY(list);
        m_s.server().onJson(u"POST"_s, u"repair/suggestion/create"_s, 200, R"({"success":true})");
        CustomDialogue *dialog =
            repair_suggestions::openSuggestionDialog(list, std::nullopt, m_s.navigator.get());
        QCOMPARE(dialog->findChild<DialogFrame *>() != nullptr, true);
        if (!typed.isEmpty())
            typeInto(dialog->findChild<QLineEdit *>(), typed);
        clickSave(dialog);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/suggestion/create"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/suggestion/create"_s).first().body, body);
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, told));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(!m_s.requestsTo(u"GET"_s, u"repair/suggestion/get/all"_s).isEmpty());
    }

    // A refused update keeps the dialog and what was typed.
    void suggestionRefused()
    {
        auto *list = Container::find<RepairComplaintsController>();
        QCoro::waitFor(list->getData());
        m_s.server().onJson(u"PATCH"_s, u"repair/suggestion/update/g1"_s, 200,
                            R"({"success":false,"response":"Already there"})");
        CustomDialogue *dialog = repair_suggestions::openSuggestionDialog(
            list, list->dataList.at(0), m_s.navigator.get());
        auto *field = dialog->findChild<QLineEdit *>();
        QCOMPARE(field->text(), u"No charge"_s);
        typeInto(field, u"!"_s);
        clickSave(dialog);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Repair Suggestion Update Failed"_s));
        QCOMPARE(m_s.toasts().texts().count(u"Repair Suggestion Update Failed"_s), 1);
        QCOMPARE(m_s.toasts().texts().count(u"Already there"_s), 1);
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(field->text(), u"No charge!"_s);
        QCOMPARE(list->dataList.at(0).title, std::optional(u"No charge"_s));
    }

    // Each opening of a suggestion screen loads its list again.
    void suggestionScreenLoadsOnOpen()
    {
        m_s.server().onJson(u"GET"_s, u"repair/suggestion/get/all"_s, 200, repair_test::conditions);
        auto *view = open<RepairSuggestionsView>(routes::repairConditions);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Conditions List"_s);
        QTRY_COMPARE(repair_test::column(view->grid(), u"name"_s), QStringList{u"Scratched"_s});
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/suggestion/get/all"_s).first().rawQuery,
                 u"type=conditions"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        const QString at = u"%1x%2"_s.arg(size.width()).arg(size.height());
        m_s.server().onJson(u"GET"_s, u"repair/accessories/get/all"_s, 200,
                            repair_test::accessories(60));
        auto *accessories = open<RepairAccessoriesView>(routes::repairAccessories, size);
        QVERIFY(accessories);
        QTRY_COMPARE(accessories->grid()->state().pageCount(), 3);
        QVERIFY(accessories->grid()->sizeList()->isVisible());
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-accessories-%1-%2"_s.arg(mode, at));
        CustomDialogue *dialog = repair_accessories::showAddRepairAccessoriesDialog(
            Container::find<RepairAccessoriesController>()->dataList.at(0), accessories);
        dialog_test::picture(dialog, u"repair-accessory-dialog"_s, dark);
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());

        auto *lists = open<RepairCheckListView>(routes::repairCheckList, size);
        QVERIFY(lists);
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-check-list-%1-%2"_s.arg(mode, at));
        dialog = repair_check_list::openCheckListDialog(
            Container::find<RepairCheckListController>()->dataList.at(0), lists);
        dialog_test::picture(dialog, u"repair-check-list-dialog"_s, dark);
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());

        auto *complaints = open<RepairSuggestionsView>(routes::repairComplaints, size);
        QVERIFY(complaints);
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-complaints-%1-%2"_s.arg(mode, at));
        // Below 768 the suggestion dialog is a sheet along the foot (500 px as the narrowest).
        if (size.width() < 768)
            m_s.navigator->resize(500, size.height());
        auto *list = Container::find<RepairConditionsController>();
        RepairSuggestionModel condition;
        condition.id = u"k1"_s;
        condition.type = u"conditions"_s;
        condition.title = u"Scratched"_s;
        dialog = repair_suggestions::openSuggestionDialog(list, condition, complaints);
        QVERIFY(look_test::shownTexts(dialog).contains(u"Edit Conditions"_s));
        dialog_test::picture(dialog, u"repair-suggestion-dialog"_s, dark);
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstRepairMasters)
#include "tst_repair_masters.moc"
