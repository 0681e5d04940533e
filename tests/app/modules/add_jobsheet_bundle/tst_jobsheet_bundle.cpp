// Bundles of job sheets: the entry's checks and lines (the save that cannot be stored yet says
// so and keeps them), the phone search, the details page of a bundle handed to it (and empty
// without one), the small windows' desktop page, and the job-card wizard's steps.
#include "../repairs/repairs_test_support.h"
#include "app/modules/add_job_sheet/views/job_sheet_dialogs.h"
#include "app/modules/add_jobsheet_bundle/add_jobsheet_bundle_screens.h"
#include "app/modules/add_jobsheet_bundle/controllers/add_jobsheet_bundle_controller.h"
#include "app/modules/add_jobsheet_bundle/views/add_jobsheet_bundle_view.h"
#include "app/modules/jobcard_wizard/jobcard_wizard_screens.h"
#include "app/modules/jobcard_wizard/views/jobcard_wizard_view.h"
#include "app/modules/repair_bundle_details/repair_bundle_details_screens.h"
#include "app/modules/repair_bundle_details/views/repair_bundle_details_view.h"
#include "app/modules/repair_complaints/repair_complaints_screens.h"
#include "app/modules/repair_conditions/repair_conditions_screens.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/tap_area.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QByteArray foundCustomer =
    R"({"success":true,"data":{"docs":[{"_id":"c7","name":"Meera","phone":9847012345,)"
    R"("type":"sundry-debtors"}],"totalDocs":1,"totalPages":1,"pageNo":0,"limit":25}})";
const QByteArray noCustomer =
    R"({"success":true,"data":{"docs":[],"totalDocs":0,"totalPages":0,"pageNo":0,"limit":25}})";

JobSheetBundleModel sampleBundle(int sheets)
{
    JobSheetBundleModel bundle;
    bundle.bundleNo = u"B-12"_s;
    UserModel added;
    added.name = u"Ravi"_s;
    bundle.addedBy = added;
    AccountModel customer;
    customer.id = u"c7"_s;
    customer.name = u"Meera"_s;
    customer.phone = 9847012345;
    bundle.customer = customer;
    bundle.createdAt = DateTimeValue::local(QDateTime::currentDateTime().addDays(-1));
    for (int i = 1; i <= sheets; ++i) {
        JobSheetModel sheet;
        sheet.id = u"j%1"_s.arg(i);
        sheet.jobSheetNo = u"JS-%1"_s.arg(i);
        bundle.itemLines.append(sheet);
    }
    return bundle;
}

} // namespace

class TstJobsheetBundle : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    template<typename V>
    V *shown(const char *route, QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        V *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<V *>();
            return view && view->isVisible();
        });
        Q_UNUSED(route);
        return view;
    }
    AddJobsheetBundleLargeScreenView *openEntry()
    {
        PageStack::push(routes::addJobsheetBundle);
        return shown<AddJobsheetBundleLargeScreenView>("entry");
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerRepairsScreens();
        registerAddJobsheetBundleScreens();
        registerRepairBundleDetailsScreens();
        registerJobcardWizardScreens();
        registerRepairComplaintsScreens();
        registerRepairConditionsScreens();
    }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        PageStack::push(routes::repairs);
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // Save with nothing, with a customer but no line, and with both: the last says that bundles
    // are not stored yet and keeps the screen with its lines; nothing is sent.
    void saveChecks()
    {
        AddJobsheetBundleLargeScreenView *view = openEntry();
        QVERIFY(view);
        auto *c = Container::find<AddJobsheetBundleController>();
        QVERIFY(look_test::shownTexts(view).contains(u"Add Job Sheets"_s));
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QCOMPARE(m_s.toasts().texts(), QStringList{u"Please select customer"_s});
        AccountModel customer;
        customer.id = u"c7"_s;
        customer.name = u"Meera"_s;
        customer.phone = 9847012345;
        c->takeCustomer(customer);
        QCOMPARE(view->nameField()->text(), u"Meera"_s);
        QCOMPARE(view->phoneField()->text(), u"9847012345"_s);
        m_s.toasts().clear();
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QCOMPARE(m_s.toasts().texts(), QStringList{u"Please add job sheet"_s});
        view->serialField()->setText(u"IMEI-1"_s);
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        m_s.toasts().clear();
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QCOMPARE(m_s.toasts().texts().size(), 1);
        QVERIFY(m_s.toasts().texts().at(0).startsWith(u"Bundles cannot be saved yet"_s));
        QCOMPARE(view->table()->rowCount(), 1);
        QVERIFY(view->isVisible());
        QVERIFY(m_s.server().requests().isEmpty());
    }

    // Lines: an empty one adds a row of empty cells, the fields clear for the next, a suggestion
    // twice gives its title twice, and removing the only row brings back "Add Job Sheets".
    void lines()
    {
        AddJobsheetBundleLargeScreenView *view = openEntry();
        QVERIFY(view);
        auto *c = Container::find<AddJobsheetBundleController>();
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QCOMPARE(view->table()->rowCount(), 1);
        QCOMPARE(view->table()->item(0, 0)->text(), u"1"_s);
        QCOMPARE(view->table()->item(0, 3)->text(), QString());
        c->appendSuggestion(u"complaints"_s, u"No charge"_s);
        c->appendSuggestion(u"complaints"_s, u"No charge"_s);
        QCOMPARE(view->complaintField()->text(), u"No charge,No charge"_s);
        view->serialField()->setText(u"SN-2"_s);
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QCOMPARE(view->table()->rowCount(), 2);
        QCOMPARE(view->table()->item(1, 3)->text(), u"SN-2"_s);
        QCOMPARE(view->table()->item(1, 4)->text(), u"No charge,No charge"_s);
        QCOMPARE(view->serialField()->text(), QString());
        QCOMPARE(view->complaintField()->text(), QString());
        QVERIFY(!look_test::shownTexts(view).contains(u"Add Job Sheets"_s));
        for (int i = 0; i < 2; ++i) {
            auto *remove = qobject_cast<QToolButton *>(view->table()->cellWidget(0, 7));
            QVERIFY(remove);
            remove->click();
        }
        QCOMPARE(view->table()->rowCount(), 0);
        QVERIFY(look_test::shownTexts(view).contains(u"Add Job Sheets"_s));
    }

    // A new device empties the model chosen before.
    void deviceEmptiesModel()
    {
        AddJobsheetBundleController c;
        RepairDeviceModelModel model;
        model.id = u"m1"_s;
        model.name = u"X2"_s;
        c.chooseModel(model);
        QCOMPARE(c.jobSheet().deviceModel->name, u"X2"_s);
        RepairDeviceModel device;
        device.id = u"d2"_s;
        device.name = u"Laptop"_s;
        c.chooseDevice(device);
        QVERIFY(!c.jobSheet().deviceModel->id);
        QCOMPARE(c.jobSheet().device->id, u"d2"_s);
    }

    // The phone search: blank, found, not found.
    void phoneSearch_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        QTest::newRow("blank") << u"   "_s << foundCustomer << u"kept"_s
                               << u"Please enter customer phone first"_s;
        QTest::newRow("found") << u"9847012345"_s << foundCustomer << u"Meera"_s << QString();
        QTest::newRow("none") << u"12345"_s << noCustomer << QString() << QString();
    }
    void phoneSearch()
    {
        QFETCH(QString, phone);
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        QFETCH(QString, told);
        m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, answer);
        AddJobsheetBundleController c;
        c.nameController = u"kept"_s;
        c.phoneController = phone;
        QCoro::waitFor(c.handlePhoneNumberSearch());
        QCOMPARE(c.nameController(), name);
        QCOMPARE(c.customer().id.has_value(), name == u"Meera");
        QCOMPARE(m_s.toasts().texts().contains(u"Please enter customer phone first"_s),
                 !told.isEmpty());
        // A blank phone asks the server nothing.
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).isEmpty(), !told.isEmpty());
    }

    // A customer search the server fails is told once; no results come of it.
    void aFailedSearchIsToldOnce()
    {
        m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 500, R"({"success":false})");
        AddJobsheetBundleController c;
        c.searchCustomersHandler(u"Mee"_s);
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).size(), 1);
        const auto told = [this] { return m_s.toasts().texts().count(u"Something is wrong"_s); };
        QTRY_COMPARE(told(), 1);
        QTest::qWait(100);
        QCOMPARE(told(), 1);
        QVERIFY(c.customers().isEmpty());
    }

    // The title bar's "Search Customer" opens the entry's customer dialog over this screen: it
    // searches as typed, a tapped account fills the name and phone and becomes the customer.
    // The complaint and condition buttons open the suggestion dialog (its lists asked at the
    // first opening); a "+" appends the title to that field and the dialog stays.
    void dialogs()
    {
        m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, foundCustomer);
        m_s.server().on(u"GET"_s, u"repair/suggestion/get/all"_s,
                        {.status = 200,
                         .body = R"({"success":true,"data":[)"
                                 R"({"_id":"g1","type":"complaints","title":"Battery"},)"
                                 R"({"_id":"g2","type":"complaints","title":"Screen"},)"
                                 R"({"_id":"g3","type":"conditions","title":"Scratched"}]})"});
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        AddJobsheetBundleLargeScreenView *view = openEntry();
        QVERIFY(view);
        auto *c = Container::find<AddJobsheetBundleController>();
        QAbstractButton *search = nullptr;
        for (auto *button : view->findChildren<QAbstractButton *>())
            if (button->isVisible() && (button->text() == u"Search Customer"_s ||
                                        button->accessibleName() == u"Search Customer"_s))
                search = button;
        QVERIFY(search);
        search->click();
        SearchCustomersView *dialog = nullptr;
        QTRY_VERIFY(CustomDialogue::topmost() &&
                    (dialog = CustomDialogue::topmost()->findChild<SearchCustomersView *>()));
        QTest::keyClicks(dialog->searchField()->findChild<QLineEdit *>(), u"Mee"_s);
        QTRY_VERIFY(!m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s).isEmpty() &&
                    m_s.requestsTo(u"GET"_s, u"accounts/search/v2"_s)
                            .last()
                            .query.queryItemValue(u"search"_s) == u"Mee"_s);
        QTRY_COMPARE(dialog->cards().size(), 1);
        auto *card = dialog->cards().first()->findChild<TapArea *>(u"accountCard"_s);
        if (!card)
            card = qobject_cast<TapArea *>(dialog->cards().first());
        QVERIFY(card);
        Q_EMIT card->tapped();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(view->nameField()->text(), u"Meera"_s);
        QCOMPARE(view->phoneField()->text(), u"9847012345"_s);
        QCOMPARE(c->customer().id.value_or(QString()), u"c7"_s);

        const auto pick = [&](const QString &button, const QString &title) {
            auto *open = view->findChild<QAbstractButton *>(button);
            QVERIFY(open);
            open->click();
            CustomDialogue *box = nullptr;
            QTRY_VERIFY((box = CustomDialogue::topmost()) &&
                        box->findChild<SearchComplaintsView *>());
            auto *list = box->findChild<SearchComplaintsView *>();
            QWidget *row = nullptr;
            for (QWidget *shown : list->rows())
                if (look_test::shownTexts(shown).contains(title))
                    row = shown;
            QVERIFY2(row, qPrintable(title));
            for (int i = 0; i < 2; ++i)
                row->findChild<QAbstractButton *>(u"addSuggestion"_s)->click();
            QCOMPARE(CustomDialogue::topmost(), box);
            box->reject();
            QTRY_VERIFY(!CustomDialogue::topmost());
        };
        pick(u"complaintSuggestions"_s, u"Screen"_s);
        QCOMPARE(view->complaintField()->text(), u"Screen,Screen"_s);
        pick(u"conditionSuggestions"_s, u"Scratched"_s);
        QCOMPARE(view->conditionField()->text(), u"Scratched,Scratched"_s);
        // The lists were asked once, at the first opening.
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"repair/suggestion/get/all"_s).size(), 2);
    }

    // The bundle handed to the details page: its number, customer, the day before with its age
    // and a card per sheet; none handed: the empty state.
    void details()
    {
        PageStack::push(routes::repairBundleDetails, {.bundle = sampleBundle(3)});
        auto *view = shown<RepairBundleDetailsLargeScreenView>("details");
        QVERIFY(view);
        const QStringList texts = look_test::shownTexts(view);
        QVERIFY(texts.contains(u"Job Sheet Bundle No: B-12"_s));
        QVERIFY(texts.contains(u"Meera"_s));
        QVERIFY(texts.contains(u"9847012345"_s));
        const QString day = QDate::currentDate().addDays(-1).toString(u"dd-MM-yyyy"_s);
        QVERIFY(texts.contains(day + u" (1 day ago)"_s));
        QCOMPARE(view->findChildren<QWidget *>(u"bundleSheet"_s).size(), 3);
        QVERIFY(view->actionTitles().contains(u"Preview PDF"_s));
        PageStack::back();
        QTRY_VERIFY(!m_s.navigator->findChild<RepairBundleDetailsLargeScreenView *>() ||
                    !m_s.navigator->findChild<RepairBundleDetailsLargeScreenView *>()->isVisible());
        PageStack::push(routes::repairBundleDetails);
        view = shown<RepairBundleDetailsLargeScreenView>("details");
        QVERIFY(view);
        QTRY_COMPARE(view->state(), ScreenBase::State::empty);
    }

    // Below 768 both bundle screens are the desktop page, whose Back leaves.
    void smallWindows_data()
    {
        QTest::addColumn<bool>("entry");
        QTest::newRow("entry") << true;
        QTest::newRow("details") << false;
    }
    void smallWindows()
    {
        QFETCH(bool, entry);
        m_s.navigator->resize(700, 900);
        if (entry)
            PageStack::push(routes::addJobsheetBundle);
        else
            PageStack::push(routes::repairBundleDetails, {.bundle = sampleBundle(1)});
        QTRY_VERIFY(look_test::shownTexts(m_s.navigator.get())
                        .contains(u"Switch Desktop for Full Functionality"_s));
        const QString route = PageStack::current();
        QTest::keyClick(m_s.navigator->focusWidget() ? m_s.navigator->focusWidget()
                                                     : m_s.navigator.get(),
                        Qt::Key_Escape);
        QTRY_VERIFY(PageStack::current() != route);
    }

    // At creation: "Step1" done, "Step2" current, the rest ahead, no connector under "Step5",
    // "Step 2 View"; the small window's stand-in.
    void wizard()
    {
        PageStack::push(routes::jobcardWizard);
        auto *view = shown<JobcardWizardLargeView>("wizard");
        QVERIFY(view);
        const QList<CustomStepperRepairWidget *> steps = view->stepWidgets();
        QCOMPARE(steps.size(), 5);
        using S = CustomStepperRepairWidget::State;
        const QList<S> states{S::completed, S::current, S::pending, S::pending, S::pending};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(steps.at(i)->state(), states.at(i));
            QCOMPARE(steps.at(i)->hasConnector(), i < 4);
        }
        const QStringList texts = look_test::shownTexts(view);
        QVERIFY(texts.contains(u"Step 2 View"_s));
        QVERIFY(texts.contains(u"Step1"_s));
        QVERIFY(texts.contains(u"STEP 1"_s));
        m_s.navigator->resize(700, 900);
        QTRY_VERIFY(look_test::shownTexts(m_s.navigator.get())
                        .contains(u"JobcardWizardSmallView is working"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString suffix =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        m_s.navigator->resize(size);
        PageStack::push(routes::addJobsheetBundle);
        QTest::qWait(100);
        look_test::saveScreenshot(m_s.navigator.get(), u"add-jobsheet-bundle-"_s + suffix);
        // The dialogs over the entry, which large windows show.
        if (auto *entry = m_s.navigator->findChild<AddJobsheetBundleLargeScreenView *>();
            entry && entry->isVisible()) {
            m_s.server().onJson(u"GET"_s, u"accounts/search/v2"_s, 200, foundCustomer);
            m_s.server().on(u"GET"_s, u"repair/suggestion/get/all"_s,
                            {.status = 200,
                             .body = R"({"success":true,"data":[)"
                                     R"({"_id":"g1","type":"complaints","title":"Battery"}]})"});
            job_sheet_dialogs::searchCustomers(
                {.owner = Container::find<AddJobsheetBundleController>(),
                 .customers = &Container::find<AddJobsheetBundleController>()->customers,
                 .search =
                     [](const QString &text) {
                         Container::find<AddJobsheetBundleController>()->searchCustomersHandler(
                             text);
                     },
                 .choose = {}},
                entry);
            QTRY_VERIFY(CustomDialogue::topmost());
            QTest::qWait(700);
            look_test::saveScreenshot(m_s.navigator.get(),
                                      u"add-jobsheet-bundle-customers-"_s + suffix);
            CustomDialogue::topmost()->reject();
            QTRY_VERIFY(!CustomDialogue::topmost());
            entry->findChild<QAbstractButton *>(u"complaintSuggestions"_s)->click();
            QTRY_VERIFY(CustomDialogue::topmost());
            QTest::qWait(100);
            look_test::saveScreenshot(m_s.navigator.get(),
                                      u"add-jobsheet-bundle-suggestions-"_s + suffix);
            CustomDialogue::topmost()->reject();
            QTRY_VERIFY(!CustomDialogue::topmost());
        }
        PageStack::push(routes::repairBundleDetails, {.bundle = sampleBundle(4)});
        QTest::qWait(100);
        look_test::saveScreenshot(m_s.navigator.get(), u"repair-bundle-details-"_s + suffix);
        PageStack::push(routes::jobcardWizard);
        QTest::qWait(100);
        look_test::saveScreenshot(m_s.navigator.get(), u"jobcard-wizard-"_s + suffix);
    }
};

ORVANE_TEST_MAIN(TstJobsheetBundle)
#include "tst_jobsheet_bundle.moc"
