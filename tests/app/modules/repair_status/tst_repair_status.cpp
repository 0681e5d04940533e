// The repair statuses: the list the session keeps from sign-in and its start-up step, the
// "/repair-status" screen as the user reads it, the status form with the body it sends, its
// colour and placeholder pickers, and deletion after the question.
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/repair_check_list/controllers/repair_check_list_controller.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repair_status/views/repair_status_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tile_grid.h"
#include "repair_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString stepStatus(const QString &name)
{
    auto *session = Container::find<UserstateController>();
    if (!session)
        return {};
    for (const ItemLine &line : session->startupModel().itemLines) {
        if (line.name == name)
            return line.status;
    }
    return {};
}

// The open form's controller, found under its dialog.
AddRepairStatusController *formOf(CustomDialogue *dialog)
{
    return dialog ? dialog->findChild<AddRepairStatusController *>() : nullptr;
}

} // namespace

class TstRepairStatus : public QObject
{
    Q_OBJECT

    repair_test::Session m_s;

    RepairStatusController *statuses() const { return Container::find<RepairStatusController>(); }
    RepairStatusView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairStatus);
        RepairStatusView *view = m_s.navigator->findChild<RepairStatusView *>();
        if (view)
            (void)QTest::qWaitFor([view] { return view->grid()->model()->rowCount() == 9; });
        return view;
    }
    void signIn()
    {
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        (void)QTest::qWaitFor([this] {
            return statuses() && statuses()->repairStatusList.hasLoaded() &&
                   !statuses()->repairStatusList.isLoading();
        });
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }

private Q_SLOTS:
    void initTestCase() { repair_test::registerScreens(); }
    void init()
    {
        QVERIFY(m_s.start());
        signIn();
        QVERIFY(statuses());
    }
    void cleanup() { m_s.stop(); }

    // After sign-in both masters' steps are completed; a failed load says "error" and keeps
    // the list, and the checklist's rerun loads it again.
    void startUpSteps()
    {
        QCOMPARE(stepStatus(RepairStatusController::stepName), u"completed"_s);
        QTRY_COMPARE(stepStatus(RepairCheckListController::stepName), u"completed"_s);
        QCOMPARE(statuses()->repairStatusList.size(), 9);

        m_s.server().onJson(u"GET"_s, u"repair/status/get/all"_s, 500, R"({"response":"down"})");
        QVERIFY(StartupHelper::runLoader(RepairStatusController::stepName));
        QTRY_COMPARE(stepStatus(RepairStatusController::stepName), u"error"_s);
        QCOMPARE(statuses()->repairStatusList.size(), 9);
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"down"_s, u"Repair Status fetching Failed"_s}));

        m_s.server().onJson(u"GET"_s, u"repair/status/get/all"_s, 200, repair_test::statuses);
        QVERIFY(StartupHelper::runLoader(RepairStatusController::stepName));
        QTRY_COMPARE(stepStatus(RepairStatusController::stepName), u"completed"_s);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/status/get/all"_s).size(), 2);
    }

    // What each row shows: the type or "N/A", the colour text and its circle (white for none
    // and for a text that is no colour), the badges.
    void theList()
    {
        RepairStatusView *view = open();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QCOMPARE(repair_test::column(grid, u"sn"_s).first(), u"1"_s);
        QCOMPARE(repair_test::column(grid, u"type"_s).at(1), u"N/A"_s);
        QCOMPARE(repair_test::column(grid, u"color"_s).at(0), u"0xFF7c5ee9"_s);
        QCOMPARE(repair_test::column(grid, u"more"_s).at(0), u"Ready"_s);
        QCOMPARE(repair_test::column(grid, u"more"_s).at(3), u"Ready Auto Closed"_s);
        QCOMPARE(repair_test::column(grid, u"more"_s).at(2), QString());
        QCOMPARE(repair_status::paintedColor(u"0xFF7c5ee9"_s).rgba(), 0xFF7C5EE9u);
        QCOMPARE(repair_status::paintedColor(std::nullopt), QColor(Qt::white));
        QCOMPARE(repair_status::paintedColor(u"0xFFnothex"_s), QColor(Qt::white));
        QVERIFY(view->actionTitles().contains(u"Add New"_s));
    }

    // A new status: the eleven keys in the server's order, "_id" and the API template null,
    // the attachment rule all off; "Success" and the list loads again.
    void newStatusBody()
    {
        QVERIFY(open());
        m_s.server().onJson(u"POST"_s, u"repair/status/create"_s, 200, R"({"success":true})");
        CustomDialogue *dialog = repair_status::openStatusForm(std::nullopt, m_s.navigator.get());
        AddRepairStatusController *form = formOf(dialog);
        QVERIFY(form);
        auto *fields = dialog->findChild<FormView *>();
        auto *name = qobject_cast<QLineEdit *>(fields->inputOf(&form->name));
        QVERIFY(name);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, u"Waiting"_s);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"repair/status/create"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"repair/status/create"_s).first().body,
                 QByteArray(R"({"_id":null,"name":"Waiting","color":null,"sortOrder":0,)"
                            R"("type":null,"isCompleted":false,"whatsappTemplateLocal":"",)"
                            R"("whatsappTemplateApi":null,"isInvoicable":false,)"
                            R"("isAutoAssigedOnInvoicing":false,"attachments":{"isEnabled":false,)"
                            R"("isMandatory":false,"min":0,"max":0,"isCameraOnly":false}})"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Success"_s));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/status/get/all"_s).size(), 1);
    }

    // Nothing is sent while a required field is empty; the field says so.
    void requiredFields()
    {
        AddRepairStatusController form;
        QVERIFY(!QCoro::waitFor(form.addRepairStatusHandler()));
        QCOMPARE(form.name.error(), u"This field can't be empty"_s);
        form.name = u"Waiting"_s;
        form.sortOrder = std::nullopt;
        QVERIFY(!QCoro::waitFor(form.addRepairStatusHandler()));
        QCOMPARE(form.sortOrder.error(), u"This field can't be empty"_s);
        QVERIFY(m_s.server().requests().isEmpty());
        // Letters are not taken by the number fields.
        QCOMPARE(form.sortOrder.filter(), u"[0-9]*"_s);
        QCOMPARE(form.attachmentsMin.filter(), u"[0-9]*"_s);
        QCOMPARE(form.attachmentsMax.filter(), u"[0-9]*"_s);
    }

    // The colour wheel starts at the default on a status without a colour, and "Select"
    // without a move stores it; a placeholder goes behind a space.
    void colourAndPlaceholder()
    {
        CustomDialogue *dialog = repair_status::openStatusForm(std::nullopt, m_s.navigator.get());
        AddRepairStatusController *form = formOf(dialog);
        QVERIFY(form);
        auto *dot = dialog->findChild<QAbstractButton *>(u"statusColor"_s);
        QVERIFY(dot);
        QTest::mouseClick(dot, Qt::LeftButton);
        CustomDialogue *picker = nullptr;
        QTRY_VERIFY(found(picker, dialog_test::surface(u"colorPickerDialogue"_s)));
        QTest::mouseClick(dialog_test::button(picker, u"Select"_s), Qt::LeftButton);
        QTRY_COMPARE(form->color(), u"0xFF7c5ee9"_s);
        QTRY_COMPARE(CustomDialogue::topmost(), dialog);

        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"addPlaceholder"_s),
                          Qt::LeftButton);
        CustomDialogue *placeholders = nullptr;
        QTRY_VERIFY(found(placeholders, CustomDialogue::topmost() != dialog
                                            ? CustomDialogue::topmost()
                                            : nullptr));
        QTest::mouseClick(placeholders->findChild<QAbstractButton *>(u"placeholder:$phone"_s),
                          Qt::LeftButton);
        QTRY_COMPARE(form->templateText(), u" $phone"_s);
        QTRY_COMPARE(CustomDialogue::topmost(), dialog);
    }

    // An edit works on a copy: Cancel leaves the list's record as it was; a refusal keeps the
    // dialog open with the server's text.
    void editIsACopyAndARefusalKeepsTheDialog()
    {
        QVERIFY(open());
        const RepairStatusModel first = statuses()->repairStatusList.at(0);
        CustomDialogue *dialog = repair_status::openStatusForm(first, m_s.navigator.get());
        AddRepairStatusController *form = formOf(dialog);
        QVERIFY(form && form->isEdit);
        QVERIFY(dialog->findChild<QWidget *>(u"renameNote"_s));
        form->name = u"Renamed"_s;
        form->isCompleted = true;
        m_s.server().onJson(u"PATCH"_s, u"repair/status/update/s1"_s, 200,
                            R"({"success":false,"response":"Name already used"})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Repair Status Update Failed"_s));
        QCOMPARE(m_s.toasts().texts().count(u"Repair Status Update Failed"_s), 1);
        QCOMPARE(m_s.toasts().texts().count(u"Name already used"_s), 1);
        QCOMPARE(CustomDialogue::topmost(), dialog);
        dialog->reject();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(statuses()->repairStatusList.at(0).name, std::optional(u"Received"_s));
        QCOMPARE(statuses()->repairStatusList.at(0).isCompleted, std::optional(false));
    }

    // An edit sends the record's own id and keys back; a status read without an attachment
    // rule keeps none and asks no numbers for it.
    void editBody()
    {
        AddRepairStatusController withRule(statuses()->repairStatusList.at(1));
        QVERIFY(withRule.attachmentsMin.isEnabled());
        QVERIFY(withRule.body().contains(R"("attachments":{"isEnabled":true,"isMandatory":true,)"
                                         R"("min":1,"max":3,"isCameraOnly":true})"));
        AddRepairStatusController withoutRule(statuses()->repairStatusList.at(2));
        QVERIFY(!withoutRule.attachmentsEnabled.isEnabled());
        QVERIFY(!withoutRule.attachmentsMin.isEnabled());
        QVERIFY(withoutRule.form.validate());
        QVERIFY(withoutRule.body().startsWith(R"({"_id":"s3","name":"No Colour","color":null,)"));
        QVERIFY(withoutRule.body().endsWith(R"("attachments":null})"));
    }

    // "No" sends nothing; "Yes" deletes by id and loads the list again.
    void deleting()
    {
        QVERIFY(open());
        m_s.server().onJson(u"DELETE"_s, u"repair/status/delete/s2"_s, 200, R"({"success":true})");
        for (const QString &answer : {u"No"_s, u"Yes"_s}) {
            QCoro::connect(statuses()->deleteHandler(u"s2"_s), this, [] {});
            CustomDialogue *question = nullptr;
            QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
            QVERIFY(look_test::shownTexts(question).contains(
                u"Are you sure you want to delete this item?"_s));
            dialog_test::button(question, answer)->click();
            QTest::qWait(50);
        }
        QTRY_COMPARE(m_s.requestsTo(u"DELETE"_s, u"repair/status/delete/s2"_s).size(), 1);
        QTRY_VERIFY(m_s.toasts().contains(AlertType::success, u"Success"_s));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"repair/status/get/all"_s).size(), 1);
    }

    // A status picker offers the session's statuses by name, in their order, an unnamed one as
    // "N/A", and follows the list while its owner lives.
    void statusNamesFollowTheList()
    {
        ChoiceField field(u"Status"_s);
        auto owner = std::make_unique<QObject>();
        RepairStatusController::offerNames(field, owner.get());
        QCOMPARE(field.choices().size(), 9);
        QCOMPARE(field.choices().at(0), (std::pair{u"Received"_s, u"Received"_s}));
        QCOMPARE(field.choices().at(8).second, u"Cancelled"_s);
        statuses()->repairStatusList.update([](QList<RepairStatusModel> &list) {
            list.resize(1);
            list.append(RepairStatusModel{});
        });
        QCOMPARE(field.choices(),
                 (ChoiceField::Choices{{u"Received"_s, u"Received"_s}, {QString(), u"N/A"_s}}));
        owner.reset();
        statuses()->repairStatusList.update([](QList<RepairStatusModel> &list) { list.clear(); });
        QCOMPARE(field.choices().size(), 2);
    }

    // The "Repair" menu's page offers the five lists until its own screen is built.
    void repairsOffersTheLists()
    {
        PageStack::push(routes::repairs);
        PlaceholderPage *page = nullptr;
        QTRY_VERIFY(found(page, qobject_cast<PlaceholderPage *>(m_s.navigator->currentWidget())));
        QStringList offered;
        for (SaveButton *offer : page->offers())
            offered.append(offer->options().title);
        for (const QString &title :
             {u"Status"_s, u"Check List"_s, u"Accessories"_s, u"Complaints"_s, u"Conditions"_s})
            QVERIFY2(offered.contains(title), qPrintable(offered.join(u", ")));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget *view = nullptr;
        if (size.width() < 768) {
            m_s.navigator->resize(size);
            PageStack::push(routes::repairStatus);
            RepairStatusSmallView *small = nullptr;
            QTRY_VERIFY(found(small, m_s.navigator->findChild<RepairStatusSmallView *>()));
            QTRY_COMPARE(small->cards()->count(), 9);
            QTRY_VERIFY(small->cards()->tileAt(0));
            QVERIFY(look_test::shownTexts(small->cards()->tileAt(1)).contains(u"(N/A)"_s));
            view = small;
        } else {
            RepairStatusView *large = open(size);
            QVERIFY(large);
            QCOMPARE(large->grid()->model()->rowCount(), 9);
            view = large;
        }
        look_test::saveScreenshot(m_s.navigator.get(),
                                  u"repair-status-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        CustomDialogue *dialog =
            repair_status::openStatusForm(statuses()->repairStatusList.at(1), view);
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QWidget *>(u"renameNote"_s)->isVisible());
        dialog_test::picture(dialog, u"repair-status-form"_s, dark);
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstRepairStatus)
#include "tst_repair_status.moc"
