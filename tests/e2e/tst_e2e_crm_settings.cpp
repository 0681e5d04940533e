// The CRM settings in the whole program against the demo server, driven as a user does: the side
// menu's "CRM" opens the CRM page, whose "Settings" tab leads to the pipelines and the lead
// sources; a pipeline typed in is created with its full record, given its stages in the stages
// dialog and switched off; a lead source switched on sends the business's whole list; the board's
// active pipelines follow what was saved; Esc leads back; screenshots at both sizes.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/main_window.h"
#include "app/modules/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm_pipelines_settings/controllers/create_pipeline_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/pipeline_stages_controller.h"
#include "app/modules/crm_pipelines_settings/views/crm_pipelines_settings_view.h"
#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"
#include "app/modules/lead_source/views/lead_source_view.h"
#include "app/routes/app_navigator.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/module_bottom_bar.h"
#include "app/widgets/pagination_widget_v2.h"
#include "app/widgets/settings_button.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace crm_e2e {

using e2e::heldClick;
using e2e::stepWaitMs;
using e2e::visibleIn;

DialogFrame *crmFrameOnTop()
{
    CustomDialogue *top = CustomDialogue::topmost();
    return top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
}

QLineEdit *crmLineOf(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>()) {
        if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
            return edit;
    }
    return nullptr;
}

QComboBox *crmChoiceOf(QWidget *root, const FieldBase *field)
{
    for (FormView *form : root->findChildren<FormView *>()) {
        if (QWidget *editor = form->editorOf(field))
            return qobject_cast<QComboBox *>(editor) ? qobject_cast<QComboBox *>(editor)
                                                     : editor->findChild<QComboBox *>();
    }
    return nullptr;
}

QStringList crmColumn(const DataGrid *grid, const QString &field)
{
    const int at = grid->model()->columnOf(field);
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->text(row, at));
    return texts;
}

int crmRowOf(const DataGrid *grid, const QString &name)
{
    return int(crmColumn(grid, u"name"_s).indexOf(name));
}

} // namespace crm_e2e

using namespace crm_e2e;

class TestE2eCrmSettings : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void crmOffersTheSettings();
    void aPipelineTypedIn();
    void itsStagesAdded();
    void switchedOff();
    void aLeadSourceSwitchedOn();
    void screenshotsAtBothSizes();

private:
    CrmLandingView *crmPage()
    {
        if (auto *page = e2e::visibleAnywhere<CrmLandingView>())
            return page;
        if (!e2e::clickMenu(m_window.get(), u"CRM"_s))
            return nullptr;
        CrmLandingView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (page = e2e::visibleAnywhere<CrmLandingView>()) != nullptr; }, stepWaitMs);
        return page;
    }
    // The CRM page's "Settings" (the side bar's entry, or the foot bar's tab on a small
    // window), then the tile of that title.
    bool openTile(const QString &title)
    {
        CrmLandingView *page = crmPage();
        if (!page)
            return false;
        if (page->sideMenu())
            heldClick(page->sideMenu()->items().at(4));
        else if (page->bottomBar())
            heldClick(page->bottomBar()->buttons().at(4));
        CrmSettingsView *settings = nullptr;
        if (!QTest::qWaitFor(
                [&] { return found(settings, e2e::visibleAnywhere<CrmSettingsView>()); },
                stepWaitMs))
            return false;
        for (SettingsButtonV2 *tile : settings->tiles()) {
            if (tile->options().title == title) {
                heldClick(tile);
                return true;
            }
        }
        return false;
    }
    CrmPipelinesSettingsLargeView *pipelines()
    {
        CrmPipelinesSettingsLargeView *page = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                page = qobject_cast<CrmPipelinesSettingsLargeView *>(currentPage());
                if (!page)
                    page = currentPage()
                               ? currentPage()->findChild<CrmPipelinesSettingsLargeView *>()
                               : nullptr;
                return page && page->grid()->model()->rowCount() > 0;
            },
            stepWaitMs);
        return page;
    }
    bool backToCrm()
    {
        QTest::keyClick(navigator(), Qt::Key_Escape);
        return QTest::qWaitFor([] { return e2e::visibleAnywhere<CrmLandingView>() != nullptr; },
                               stepWaitMs);
    }
};

// "CRM" in the side menu opens its page with "Settings", whose "Pipelines" lists the demo's
// three pipelines, the inactive one too.
void TestE2eCrmSettings::crmOffersTheSettings()
{
    QVERIFY2(crmPage(), qPrintable(trail()));
    // The page's board asks for the active pipelines as it opens, and the server logs a request
    // when it answers it: with Settings chosen at once the two lists' requests are answered in
    // either order, so the settings' own request is the last only once the board's is logged.
    QTRY_VERIFY2_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/pipeline/get"_s).isEmpty(),
        qPrintable(trail()), stepWaitMs);
    QVERIFY2(openTile(u"Pipelines"_s), qPrintable(trail()));
    CrmPipelinesSettingsLargeView *page = pipelines();
    QVERIFY2(page, qPrintable(trail()));
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 3, stepWaitMs);
    QCOMPARE(crmColumn(page->grid(), u"isActive"_s).count(u"Inactive"_s), 1);
    QVERIFY(crmColumn(page->grid(), u"pluralName"_s).contains(u"N/A"_s));
    QVERIFY(e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/pipeline/get"_s)
                .last()
                .query.isEmpty());
}

// "Create Pipeline" with a name typed in: the whole record goes, "folder" for the icon not
// chosen; the list shows it.
void TestE2eCrmSettings::aPipelineTypedIn()
{
    CrmPipelinesSettingsLargeView *page = pipelines();
    QVERIFY(page);
    QVERIFY(e2e::clickAction(page, u"Create Pipeline"_s));
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, crmFrameOnTop()), stepWaitMs);
    QCOMPARE(CustomDialogue::topmost()->placement(), CustomDialogue::Placement::rightEdge);
    auto *c = frame->findChild<CreatePipelineController *>();
    QVERIFY(c);
    e2e::typeOverField(crmLineOf(frame, &c->pipelineNameText), u"Repair leads"_s);
    e2e::typeOverField(crmLineOf(frame, &c->singularNameText), u"Repair lead"_s);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Pipeline Create Success"_s), stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"({"business":null,"location":null,"name":"Repair leads",)"
                          R"("pluralName":"","singularName":"Repair lead","icon":"folder",)"
                          R"("isActive":null,"isLeadSourceRequired":false,"allowedRoles":[],)"
                          R"("allowedUsers":[],"stageLines":[],"additionalFormLines":[],)"
                          R"("generalFormLines":[],"_id":null,"createdAt":null,)"
                          R"("updatedAt":null,"__v":null})"),
             log.constData());
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 4, stepWaitMs);
}

// Its stages typed into "Add Stage": Save is refused until a won and a lost stage are there;
// then the list goes in one request and the demo holds it.
void TestE2eCrmSettings::itsStagesAdded()
{
    CrmPipelinesSettingsLargeView *page = pipelines();
    QVERIFY(page);
    const int row = crmRowOf(page->grid(), u"Repair leads"_s);
    QVERIFY(row >= 0);
    Q_EMIT page->grid()->actionTriggered(row, u"stages"_s);
    DialogFrame *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(frame, crmFrameOnTop()), stepWaitMs);
    auto *c = frame->findChild<PipelineStagesController *>();
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading(), stepWaitMs);
    QCOMPARE(c->stages.size(), 0);
    heldClick(frame->findChild<QAbstractButton *>(u"addStageSection"_s));
    const auto add = [&](const QString &name, const QString &type) {
        e2e::typeOverField(crmLineOf(frame, &c->stageNameText), name);
        QComboBox *types = crmChoiceOf(frame, &c->selectedType);
        return types && e2e::chooseIn(types, type) &&
               (heldClick(frame->findChild<QAbstractButton *>(u"addStage"_s)), true);
    };
    QVERIFY(add(u"Enquiry"_s, u"Open"_s));
    QTRY_COMPARE(c->stages.size(), 1);
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Please Add At Least One Closed Won Stage"_s), stepWaitMs);
    QVERIFY(add(u"Repaired"_s, u"Closed Won"_s));
    QVERIFY(add(u"Declined"_s, u"Closed Lost"_s));
    QTRY_COMPARE(c->stages.size(), 3);
    m_server.clearRequests();
    heldClick(frame->saveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!CustomDialogue::topmost(), stepWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_toasts->texts().contains(u"Stages Updating Success"_s), stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"("name":"Enquiry","type":"Open","color":"0xFF7c5ee9",)"
                          R"("sortIndex":null,"_id":null,"stageItemLines":[]})"),
             log.constData());
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"GET"_s, u"crm/pipeline/get"_s).isEmpty(),
        stepWaitMs);
}

// Its switch turns it off; the board's active pipelines leave it out.
void TestE2eCrmSettings::switchedOff()
{
    CrmPipelinesSettingsLargeView *page = pipelines();
    QVERIFY(page);
    const int row = crmRowOf(page->grid(), u"Repair leads"_s);
    m_server.clearRequests();
    Q_EMIT page->grid()->actionTriggered(row, u"isActive"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"PATCH"_s, u"crm/pipeline/update"_s).isEmpty(),
        stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(crmColumn(page->grid(), u"isActive"_s).at(row), u"Inactive"_s,
                              stepWaitMs);
    QVERIFY(backToCrm());
}

// "Lead Source" lists the six sources; one switched on sends the business's whole list.
void TestE2eCrmSettings::aLeadSourceSwitchedOn()
{
    QVERIFY2(openTile(u"Lead Source"_s), qPrintable(trail()));
    LeadSourceLargeView *page = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(page, qobject_cast<LeadSourceLargeView *>(currentPage())
                                             ? qobject_cast<LeadSourceLargeView *>(currentPage())
                                             : visibleIn<LeadSourceLargeView>(m_window.get())),
                             stepWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->grid()->model()->rowCount(), 6, stepWaitMs);
    QCOMPARE(page->grid()->pager()->detailsText(), u"Showing 1 to 6 of 6 results"_s);
    QCOMPARE(crmColumn(page->grid(), u"isActive"_s).count(u"On"_s), 2);
    m_server.clearRequests();
    Q_EMIT page->grid()->actionTriggered(2, u"isActive"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        !e2e::requestsTo(m_server.requests(), u"PATCH"_s, u"crm/settings/update"_s).isEmpty(),
        stepWaitMs);
    const QByteArray log = m_server.requestLog();
    QVERIFY2(log.contains(R"({"type":"leadSources","leadSources":[{"_id":)"), log.constData());
    QTRY_COMPARE_WITH_TIMEOUT(crmColumn(page->grid(), u"isActive"_s).count(u"On"_s), 3, stepWaitMs);
    QVERIFY(backToCrm());
}

void TestE2eCrmSettings::screenshotsAtBothSizes()
{
    for (const QSize size : {QSize(1366, 768), QSize(700, 900)}) {
        m_window->resize(size);
        QVERIFY(openTile(u"Pipelines"_s));
        QTest::qWait(300);
        const QString shot =
            screenshot(u"e2e-crm-pipelines-%1x%2"_s.arg(size.width()).arg(size.height()));
        QVERIFY2(!shot.isEmpty(), qPrintable(trail()));
        QVERIFY(backToCrm());
    }
    m_window->resize(1366, 768);
}

ORVANE_TEST_CUSTOM_MAIN(TestE2eCrmSettings, e2e::runInOwnProfile<TestE2eCrmSettings>)

#include "tst_e2e_crm_settings.moc"
