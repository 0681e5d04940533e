// The CRM pipelines: the "/crm-pipelines-settings" list as the user reads it and its switches,
// the pipeline dialog with the body it sends and its roles, the stages dialog with its checks,
// order and colours, and the settings tab that leads there.
#include "app/core/container.h"
#include "app/modules/crm_landing/views/crm_landing_view.h"
#include "app/modules/crm_pipelines_settings/controllers/create_pipeline_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/crm_pipelines_settings_controller.h"
#include "app/modules/crm_pipelines_settings/controllers/pipeline_stages_controller.h"
#include "app/modules/crm_pipelines_settings/pipeline_icons.h"
#include "app/modules/crm_pipelines_settings/views/crm_pipelines_settings_view.h"
#include "app/modules/crm_pipelines_settings/views/crm_settings_view.h"
#include "app/modules/crm_pipelines_settings/views/pipeline_dialogs.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/permission_dropdown_search.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/reorder_list.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/tile_grid.h"
#include "crm_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

template<typename C>
C *controllerOf(CustomDialogue *dialog)
{
    return dialog ? dialog->findChild<C *>() : nullptr;
}

const QByteArray yes = R"({"success":true})";

} // namespace

class TstCrmPipelinesSettings : public QObject
{
    Q_OBJECT

    crm_test::Session m_s;

    CrmPipelinesSettingsLargeView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::crmPipelinesSettings);
        auto *view = m_s.navigator->findChild<CrmPipelinesSettingsLargeView *>();
        if (view)
            (void)QTest::qWaitFor([view] { return view->grid()->model()->rowCount() == 3; });
        return view;
    }
    CrmPipelinesSettingsController *list() const
    {
        return Container::find<CrmPipelinesSettingsController>();
    }

private Q_SLOTS:
    void initTestCase() { crm_test::registerScreens(); }
    void init()
    {
        QVERIFY(m_s.start());
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // Every pipeline is asked for, active or not; a missing name reads "N/A"; the name cell
    // carries the pipeline's icon, the folder for a key this client does not know.
    void theList()
    {
        CrmPipelinesSettingsLargeView *view = open();
        QVERIFY(view);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"crm/pipeline/get"_s).first().rawQuery, QString());
        DataGrid *grid = view->grid();
        QCOMPARE(crm_test::column(grid, u"name"_s),
                 (QStringList{u"Service contracts"_s, u"Walk-ins"_s, u"Festival"_s}));
        QCOMPARE(crm_test::column(grid, u"pluralName"_s),
                 (QStringList{u"Deals"_s, u"N/A"_s, u"Campaigns"_s}));
        QCOMPARE(crm_test::column(grid, u"singularName"_s).at(1), u"N/A"_s);
        QCOMPARE(crm_test::column(grid, u"isActive"_s),
                 (QStringList{u"Active"_s, u"Inactive"_s, u"Inactive"_s}));
        QVERIFY(view->actionTitles().contains(u"Create Pipeline"_s));
        QVERIFY(!view->actionTitles().contains(u"Delete"_s));
    }

    void icons_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<QString>("asset");
        QTest::newRow("folder") << std::optional<QString>(u"folder"_s)
                                << u"assets/icons/folder-minus.png"_s;
        QTest::newRow("coins") << std::optional<QString>(u"coins"_s) << u"assets/icons/coins.png"_s;
        QTest::newRow("chart") << std::optional<QString>(u"chartLine"_s)
                               << u"assets/icons/chart-line-up.png"_s;
        QTest::newRow("unknown") << std::optional<QString>(u"rocket"_s)
                                 << u"assets/icons/folder-minus.png"_s;
        QTest::newRow("none") << std::optional<QString>() << u"assets/icons/folder-minus.png"_s;
    }
    void icons()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(QString, asset);
        QCOMPARE(pipeline_icons::assetOf(key), asset);
        QVERIFY(!QPixmap(pipeline_icons::resourceOf(key)).isNull());
    }

    // A pipeline never switched goes on, sent whole; the list is read again. A refusal says
    // "PipeLine Update Failed" and the switch stays off.
    void switching()
    {
        CrmPipelinesSettingsLargeView *view = open();
        QVERIFY(view);
        m_s.server().clearRequests();
        m_s.server().onJson(u"PATCH"_s, u"crm/pipeline/update"_s, 200, yes);
        Q_EMIT view->grid()->actionTriggered(1, u"isActive"_s);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/pipeline/update"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/pipeline/update"_s).first().body,
                 QByteArray(R"({"business":null,"location":null,"name":"Walk-ins",)"
                            R"("pluralName":null,"singularName":null,"icon":"rocket",)"
                            R"("isActive":true,"isLeadSourceRequired":null,"allowedRoles":[],)"
                            R"("allowedUsers":[],"stageLines":[],"additionalFormLines":[],)"
                            R"("generalFormLines":[],"_id":"P2","createdAt":null,)"
                            R"("updatedAt":null,"__v":null})"));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"crm/pipeline/get"_s).size(), 1);

        m_s.server().onJson(u"PATCH"_s, u"crm/pipeline/update"_s, 200, R"({"success":false})");
        QVERIFY(!QCoro::waitFor(list()->statusChangeHandler(list()->pipelines.at(0))));
        QCOMPARE(m_s.toasts().texts(), QStringList{u"PipeLine Update Failed"_s});
        QCOMPARE(list()->pipelines.at(0).isActive, std::optional<bool>(true));
        QCOMPARE(crm_test::column(view->grid(), u"isActive"_s).at(0), u"Active"_s);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"crm/pipeline/get"_s).size(), 1);
    }

    // A new pipeline without an icon: "folder", the lists empty and the rest null, in the
    // server's key order; "Pipeline Create Success" and the list is read again.
    void newPipeline()
    {
        QVERIFY(open());
        m_s.server().clearRequests();
        m_s.server().onJson(u"POST"_s, u"crm/pipeline/create"_s, 200, yes);
        CustomDialogue *dialog = pipeline_dialogs::openPipelineDialog(
            std::nullopt, [this] { startTask(list()->getData()); }, m_s.navigator.get());
        auto *c = controllerOf<CreatePipelineController>(dialog);
        QVERIFY(c);
        QTRY_COMPARE(c->roleOptions.size(), 3);
        QCOMPARE(c->title(), u"Create Team Pipeline"_s);
        auto *name = qobject_cast<QLineEdit *>(
            dialog->findChildren<FormView *>().first()->inputOf(&c->pipelineNameText));
        QVERIFY(name);
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClicks(name, u"Repairs"_s);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"crm/pipeline/create"_s).size(), 1);
        QCOMPARE(m_s.requestsTo(u"POST"_s, u"crm/pipeline/create"_s).first().body,
                 QByteArray(R"({"business":null,"location":null,"name":"Repairs",)"
                            R"("pluralName":"","singularName":"","icon":"folder",)"
                            R"("isActive":null,"isLeadSourceRequired":false,"allowedRoles":[],)"
                            R"("allowedUsers":[],"stageLines":[],"additionalFormLines":[],)"
                            R"("generalFormLines":[],"_id":null,"createdAt":null,)"
                            R"("updatedAt":null,"__v":null})"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Pipeline Create Success"_s));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"crm/pipeline/get"_s).size(), 1);
    }

    // An edit works on a copy: the icon chosen and a role taken out reach the server, and the
    // list's record stays as it was until it is read again; a refusal keeps the dialog open.
    void editPipeline()
    {
        QVERIFY(open());
        const PipeLineModel before = list()->pipelines.at(0);
        m_s.server().onJson(u"PATCH"_s, u"crm/pipeline/update"_s, 200, R"({"success":false})");
        CustomDialogue *dialog =
            pipeline_dialogs::openPipelineDialog(before, {}, m_s.navigator.get());
        auto *c = controllerOf<CreatePipelineController>(dialog);
        QVERIFY(c);
        QTRY_COMPARE(c->roleOptions.size(), 3);
        QCOMPARE(c->title(), u"Edit Team Pipeline"_s);
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"iconBox"_s), Qt::LeftButton);
        QTRY_VERIFY(dialog->findChild<QWidget *>(u"iconGrid"_s)->isVisible());
        // The choices fit the dialog, once it has laid them out: the box beside the name stays
        // in view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        auto *form = dialog->findChild<QWidget *>(u"pipelineForm"_s);
        const QWidget *viewport = form->parentWidget();
        const QWidget *box = dialog->findChild<QWidget *>(u"iconBox"_s);
        QVERIFY(form->width() <= viewport->width());
        QVERIFY(box->mapTo(viewport, QPoint(box->width(), 0)).x() <= viewport->width());
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"icon:chartLine"_s),
                          Qt::LeftButton);
        QCOMPARE(c->selectedIcon(), u"chartLine"_s);
        QVERIFY(!dialog->findChild<QWidget *>(u"iconGrid"_s)->isVisible());
        c->permissionDeleteHandler(0);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/pipeline/update"_s).size(), 1);
        const QByteArray sent = m_s.requestsTo(u"PATCH"_s, u"crm/pipeline/update"_s).first().body;
        QVERIFY(sent.contains(R"("icon":"chartLine")"));
        QVERIFY(sent.contains(R"("allowedRoles":[],)"));
        QVERIFY(sent.contains(R"("_id":"P1")"));
        QTRY_VERIFY(m_s.toasts().texts().contains(u"PipeLine Update Failed"_s));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(list()->pipelines.at(0).icon, before.icon);
        QCOMPARE(list()->pipelines.at(0).allowedRoles->size(), 1);

        m_s.server().onJson(u"PATCH"_s, u"crm/pipeline/update"_s, 200, yes);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Pipeline Update Success"_s));
    }

    // The role picker searches the business's roles, at most 20 for a text; a role picked twice
    // is held once; taking out the first of three leaves the others in their order.
    void roles()
    {
        m_s.server().onJson(u"GET"_s, u"user-role/all"_s, 200, crm_test::roles(30));
        CustomDialogue *dialog =
            pipeline_dialogs::openPipelineDialog(std::nullopt, {}, m_s.navigator.get());
        auto *c = controllerOf<CreatePipelineController>(dialog);
        QVERIFY(c);
        QTRY_COMPARE(c->roleOptions.size(), 30);
        auto *picker = dialog->findChild<PermissionDropDownSearch *>(u"rolePicker"_s);
        QVERIFY(picker);
        auto *field = picker->findChild<QLineEdit *>();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, u"Role"_s);
        QTRY_COMPARE(picker->optionCount(), 20);
        for (int i : {0, 1, 0, 2})
            c->addPermissionHandler(c->roleOptions.at(i));
        QCOMPARE(c->allowedRoles.size(), 3);
        c->permissionDeleteHandler(0);
        QCOMPARE(c->allowedRoles.at(0).name, std::optional<QString>(u"Role 2"_s));
        QCOMPARE(c->allowedRoles.at(1).name, std::optional<QString>(u"Role 3"_s));
    }

    // Save names the first stage type missing, in the order Open, Closed Won, Closed Lost, and
    // sends nothing.
    void missingTypes_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList{} << u"Please Add At Least One Open Stage"_s;
        QTest::newRow("only won") << QStringList{u"Closed Won"_s}
                                  << u"Please Add At Least One Open Stage"_s;
        QTest::newRow("only open")
            << QStringList{u"Open"_s, u"Open"_s} << u"Please Add At Least One Closed Won Stage"_s;
        QTest::newRow("no lost") << QStringList{u"Closed Won"_s, u"Open"_s}
                                 << u"Please Add At Least One Closed Lose Stage"_s;
    }
    void missingTypes()
    {
        QFETCH(QStringList, types);
        QFETCH(QString, message);
        PipelineStagesController c(PipeLineModel{});
        for (const QString &type : types) {
            StageModel stage;
            stage.name = type;
            stage.type = type;
            c.stages.append(stage);
        }
        QVERIFY(!QCoro::waitFor(c.saveHandler()));
        QCOMPARE(m_s.toasts().texts(), QStringList{message});
        QVERIFY(m_s.server().requests().isEmpty());
        // Nothing was asked, so the list behind is not read again either.
        QVERIFY(!c.sent());
    }

    // The stages of the pipeline are asked for by its id; one added with the default colour
    // goes with that colour and no sort index or id; dragging the first of three below the
    // third gives 2, 3, 1; "Stages Updating Success" closes the dialog and the list is read
    // again.
    void manageStages()
    {
        QVERIFY(open());
        PipeLineModel pipeline = list()->pipelines.at(0);
        pipeline.id = u"a&b"_s;
        m_s.server().clearRequests();
        CustomDialogue *dialog = pipeline_dialogs::openStagesDialog(
            pipeline, [this] { startTask(list()->getData()); }, m_s.navigator.get());
        auto *c = controllerOf<PipelineStagesController>(dialog);
        QVERIFY(c);
        QTRY_COMPARE(c->stages.size(), 3);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"crm/pipeline/stages/get"_s).first().rawQuery,
                 u"parent=a%26b"_s);
        auto *rows = dialog->findChild<ReorderList *>(u"stageRows"_s);
        QTRY_COMPARE(rows->rowCount(), 3);

        // Dragged by its handle: the first row dropped below the third.
        const QList<QWidget *> shownBefore{rows->rowAt(0), rows->rowAt(1), rows->rowAt(2)};
        QWidget *handle = rows->handleAt(0);
        const QPoint start = handle->rect().center();
        const QPoint below =
            handle->mapFrom(rows, QPoint(10, rows->rowAt(2)->geometry().bottom() + 2));
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, below, handle->mapToGlobal(below), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QCOMPARE(rows->dropSlot(), 3);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, below);
        QStringList order;
        for (const StageModel &stage : c->stages())
            order.append(stage.name.value_or(QString()));
        QCOMPARE(order, (QStringList{u"Won"_s, u"Lost"_s, u"New"_s}));
        // The dropped row moved with its widgets; the others were not made again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(rows->rowAt(0) == shownBefore.at(1));
        QVERIFY(rows->rowAt(1) == shownBefore.at(2));
        QVERIFY(rows->rowAt(2) == shownBefore.at(0));
        // Typed into the moved row's name: every key reaches its stage, in the field typed in.
        const QPointer<QLineEdit> name = rows->rowAt(2)->findChild<QLineEdit *>(u"stageName"_s);
        QVERIFY(name);
        QCOMPARE(name->text(), u"New"_s);
        QTest::keyClicks(name, u"er"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(name);
        QCOMPARE(name->text(), u"Newer"_s);
        QCOMPARE(c->stages.at(2).name, u"Newer"_s);
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(c->stages.at(2).name, u"New"_s);

        // A stage added with the default colour.
        dialog->findChild<QAbstractButton *>(u"addStageSection"_s)->click();
        c->stageNameText = u"Follow up"_s;
        c->selectedType = u"Open"_s;
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"addStage"_s), Qt::LeftButton);
        QCOMPARE(c->stages.size(), 4);
        QCOMPARE(c->stageNameText(), QString());

        m_s.server().onJson(u"POST"_s, u"crm/pipeline/stages/create"_s, 200, yes);
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"POST"_s, u"crm/pipeline/stages/create"_s).size(), 1);
        const QByteArray sent =
            m_s.requestsTo(u"POST"_s, u"crm/pipeline/stages/create"_s).first().body;
        QVERIFY2(sent.startsWith(R"([{"parent":"a&b","name":"Won","type":"Closed Won",)"
                                 R"("color":"0xFF3BCF88","sortIndex":1,"_id":"S2",)"
                                 R"("stageItemLines":[]},)"),
                 sent.constData());
        QVERIFY2(sent.endsWith(R"({"parent":"a&b","name":"Follow up","type":"Open",)"
                               R"("color":"0xFF7c5ee9","sortIndex":null,"_id":null,)"
                               R"("stageItemLines":[]}])"),
                 sent.constData());
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Stages Updating Success"_s));
        QTRY_COMPARE(m_s.requestsTo(u"GET"_s, u"crm/pipeline/get"_s).size(), 1);
    }

    // A blank name blocks Save under its row; an unsaved stage goes at once, a saved one after
    // the question; a refusal keeps the dialog with the list as edited.
    void stageEdits()
    {
        PipeLineModel pipeline;
        pipeline.id = u"P1"_s;
        CustomDialogue *dialog =
            pipeline_dialogs::openStagesDialog(pipeline, {}, m_s.navigator.get());
        auto *c = controllerOf<PipelineStagesController>(dialog);
        QTRY_COMPARE(c->stages.size(), 3);
        c->setName(0, QString());
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(c->blankRows(), QSet<qsizetype>{0});
        auto *rows = dialog->findChild<ReorderList *>(u"stageRows"_s);
        QTRY_VERIFY(rows->rowAt(0)->findChild<QWidget *>(u"stageNameError"_s)->isVisible());
        QVERIFY(m_s.requestsTo(u"POST"_s, u"crm/pipeline/stages/create"_s).isEmpty());
        c->setName(0, u"New"_s);

        StageModel fresh;
        fresh.name = u"Extra"_s;
        fresh.type = u"Open"_s;
        c->stages.append(fresh);
        QVERIFY(!c->asksBeforeRemoving(3));
        QVERIFY(c->asksBeforeRemoving(0));
        QTRY_COMPARE(rows->rowCount(), 4);
        rows->rowAt(3)->findChild<QAbstractButton *>(u"removeStage"_s)->click();
        QCOMPARE(c->stages.size(), 3);
        rows->rowAt(0)->findChild<QAbstractButton *>(u"removeStage"_s)->click();
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, CustomDialogue::topmost() != dialog ? CustomDialogue::topmost()
                                                                        : nullptr));
        QVERIFY(look_test::shownTexts(question).contains(u"Are sure want to delete stage ?"_s));
        QTest::mouseClick(dialog_test::button(question, u"Yes"_s), Qt::LeftButton);
        QTRY_COMPARE(c->stages.size(), 2);

        StageModel open;
        open.name = u"Open"_s;
        open.type = u"Open"_s;
        c->stages.append(open);
        m_s.toasts().clear();
        m_s.server().onJson(u"POST"_s, u"crm/pipeline/stages/create"_s, 200,
                            R"({"success":false})");
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_s.toasts().texts(),
                 (QStringList{u"STAGES Adding Failed"_s, u"Stages Updating Failed"_s}));
        QCOMPARE(c->stages.size(), 3);
        QVERIFY(c->sent());
    }

    // The circle of a stage paints its colour as written, alpha included; no colour, or a text
    // that is none, paints the default one.
    void stageColours_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QRgb>("painted");
        QTest::newRow("default") << std::optional<QString>(u"0xFF7c5ee9"_s) << QRgb(0xFF7C5EE9);
        QTest::newRow("half see-through")
            << std::optional<QString>(u"0x807c5ee9"_s) << QRgb(0x807C5EE9);
        QTest::newRow("none") << std::optional<QString>() << QRgb(0xFF7C5EE9);
        QTest::newRow("no number") << std::optional<QString>(u"purple"_s) << QRgb(0xFF7C5EE9);
    }
    void stageColours()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(QRgb, painted);
        QCOMPARE(PipelineStagesController::paintedColor(text).rgba(), painted);
    }

    // The settings tab: its tiles in order and colour; without the right, "Access Denied";
    // coming back from the pipelines runs the board's reload.
    void settingsTab()
    {
        int reloads = 0;
        // The CRM page under the routes the tiles open, as in the application.
        PageStack::push(routes::crmLanding);
        m_s.fixture->signInAs({u"Manage CRM Module Settings"_s});
        QWidget *page = CrmSettingsView::page([&reloads] { ++reloads; });
        page->setParent(m_s.navigator.get());
        page->show();
        auto *view = page->findChild<CrmSettingsView *>();
        QVERIFY(view);
        QStringList titles;
        QList<QRgb> colours;
        for (SettingsButtonV2 *tile : view->tiles()) {
            titles.append(tile->options().title);
            colours.append(tile->options().color.rgba());
        }
        QCOMPARE(titles, (QStringList{u"Pipelines"_s, u"Custom Fields"_s, u"Lead Source"_s}));
        QCOMPARE(colours, (QList<QRgb>{0xFFFFA600, 0xFFA941FF, 0xFF128600}));
        view->tiles().at(0)->click();
        QTRY_COMPARE(PageStack::current(), routes::crmPipelinesSettings.name.toString());
        QCOMPARE(reloads, 0);
        PageStack::back();
        QTRY_COMPARE(reloads, 1);
        view->tiles().at(2)->click();
        QTRY_COMPARE(PageStack::current(), routes::leadSource.name.toString());
        PageStack::back();
        QCOMPARE(reloads, 1);
        delete page;

        m_s.fixture->signInAs({u"Manage CRM All Leads"_s});
        std::unique_ptr<QWidget> refused(CrmSettingsView::page());
        auto *gate = qobject_cast<PermissionCheckerView *>(refused.get());
        QVERIFY(gate);
        QVERIFY(!gate->isGranted());
        refused->show();
        QVERIFY(gate->deniedPage());
        QVERIFY(!refused->findChild<CrmSettingsView *>());
        QVERIFY(look_test::missingFrom(gate, {u"Access Denied"_s}, {}).isEmpty());
    }

    // The CRM page's "Settings" entry shows the settings, whose tiles lead on.
    void offeredOnTheCrmPage()
    {
        PageStack::push(routes::crmLanding);
        CrmLandingView *landing = nullptr;
        QTRY_VERIFY(found(landing, m_s.navigator->findChild<CrmLandingView *>()));
        QTRY_VERIFY(landing->sideMenu());
        landing->sideMenu()->items().at(4)->click();
        CrmSettingsView *view = nullptr;
        QTRY_VERIFY(found(view, landing->currentPage()->findChild<CrmSettingsView *>()));
        view->tiles().at(2)->click();
        QTRY_COMPARE(PageStack::current(), routes::leadSource.name.toString());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        const QString at = u"%1x%2"_s.arg(size.width()).arg(size.height());
        if (size.width() < 768) {
            m_s.navigator->resize(size);
            PageStack::push(routes::crmPipelinesSettings);
            CrmPipelinesSettingsSmallView *small = nullptr;
            QTRY_VERIFY(found(small, m_s.navigator->findChild<CrmPipelinesSettingsSmallView *>()));
            QTRY_COMPARE(small->cards()->count(), 3);
            QTRY_VERIFY(small->cards()->tileAt(1));
            QVERIFY(look_test::shownTexts(small->cards()->tileAt(1)).contains(u"Plural Name: "_s));
        } else {
            QVERIFY(open(size));
        }
        look_test::saveScreenshot(m_s.navigator.get(), u"crm-pipelines-%1-%2"_s.arg(mode, at));
        CustomDialogue *stages =
            pipeline_dialogs::openStagesDialog(list()->pipelines.at(0), {}, m_s.navigator.get());
        auto *c = controllerOf<PipelineStagesController>(stages);
        QTRY_COMPARE(c->stages.size(), 3);
        stages->findChild<QAbstractButton *>(u"addStageSection"_s)->click();
        QVERIFY(look_test::shownTexts(stages).contains(u"Manage Stages"_s));
        look_test::saveScreenshot(m_s.navigator.get(),
                                  u"crm-pipeline-stages-%1-%2"_s.arg(mode, at));
        stages->reject();
        CustomDialogue *edit =
            pipeline_dialogs::openPipelineDialog(list()->pipelines.at(0), {}, m_s.navigator.get());
        QTRY_COMPARE(controllerOf<CreatePipelineController>(edit)->roleOptions.size(), 3);
        QVERIFY(look_test::shownTexts(edit).contains(u"Admin"_s) ||
                edit->findChild<RemovableChips *>()->texts() == QStringList{u"Admin"_s});
        look_test::saveScreenshot(m_s.navigator.get(),
                                  u"crm-pipeline-dialog-%1-%2"_s.arg(mode, at));
        edit->reject();
        QWidget *tab = CrmSettingsView::page();
        tab->resize(size);
        look_test::saveScreenshot(tab, u"crm-settings-tab-%1-%2"_s.arg(mode, at));
        delete tab;
    }
};

ORVANE_TEST_MAIN(TstCrmPipelinesSettings)
#include "tst_crm_pipelines_settings.moc"
