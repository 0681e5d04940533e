// The custom fields of "/custom-field-settings": the reference the route opens on, the grid's
// cells, the editor's checks and the bodies it sends, deletion after the question and the
// "Select Custom Fields" picker.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/custom_field_dialogs.h"
#include "app/modules/custom_field_settings/controllers/create_custom_field_controller.h"
#include "app/modules/custom_field_settings/controllers/custom_field_settings_controller.h"
#include "app/modules/custom_field_settings/custom_field_settings_screens.h"
#include "app/modules/custom_field_settings/views/custom_field_views.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/placeholder_page.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/tap_area.h"
#include "app/widgets/tile_grid.h"
#include "app/widgets/title_strip.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray pipelineFields = R"({"success":true,"data":[
 {"_id":"f1","title":"Budget","type":"number","ref":"crmPipeline","showInListView":true},
 {"_id":"f2","title":"Lead Source","type":"select","ref":"crmPipeline","template":"Lead Sources",
  "enabledInFilterMenu":true}]})";
const QByteArray sheetFields = R"({"success":true,"data":[
 {"_id":"f5","title":"Device Colour","type":"select","ref":"jobSheet","template":"Custom",
  "options":[{"label":"Black","value":"black"}]}]})";
const QByteArray contactFields = R"({"success":true,"data":[]})";

// A new "text" field labelled Anniversary of the CRM contacts, nothing ticked: every one of the
// 15 keys in the server's order.
const QByteArray newTextFieldBody =
    R"({"_id":null,"title":"Anniversary","sortIndex":null,"type":"text","ref":"crmContact",)"
    R"("template":null,"subType":null,"isRequired":false,"isUnique":false,"isEncrypted":false,)"
    R"("defaultValue":null,"fixedLength":null,"enabledInFilterMenu":false,)"
    R"("showInListView":false,"options":[]})";

QStringList column(const DataGrid *grid, const QString &field)
{
    QStringList texts;
    const int at = grid->model()->columnOf(field);
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts.append(grid->model()->index(row, at).data().toString());
    return texts;
}

} // namespace

class TstCustomFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    CustomFieldSettingsController *c() const
    {
        return Container::find<CustomFieldSettingsController>();
    }
    CreateCustomFieldController *editor() const
    {
        return Container::find<CreateCustomFieldController>();
    }
    template<typename V>
    V *open(std::optional<QString> ref = std::nullopt, QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        if (ref)
            PageStack::push(routes::customFieldSettings, {.ref = *ref});
        else
            PageStack::push(routes::customFieldSettings);
        V *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_navigator->findChild<V *>();
            return view && c() && c()->records.hasLoaded();
        });
        return view;
    }
    QList<FakeServer::Request> loads(const QString &ref) const
    {
        QList<FakeServer::Request> of;
        for (const FakeServer::Request &r :
             m_session->requestsTo(u"GET"_s, u"settings/custom-field/get"_s)) {
            if (r.rawQuery == u"ref=" + ref)
                of.append(r);
        }
        return of;
    }
    DialogFrame *dialogFrame() const
    {
        CustomDialogue *top = CustomDialogue::topmost();
        return top ? qobject_cast<DialogFrame *>(top->view()) : nullptr;
    }
    // A new field of the selected reference in the editor, as "Create Custom Field" opens it.
    DialogFrame *create(QWidget *context)
    {
        custom_fields::openEditorFor(c(), std::nullopt, context);
        return dialogFrame();
    }

private Q_SLOTS:
    void initTestCase() { registerCustomFieldSettingsScreens(); }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        FakeServer &server = m_session->server();
        server.onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, contactFields);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            delete top;
        // A load still on its way when the server goes would never end.
        if (c())
            QTRY_VERIFY(!c()->records.isLoading());
        m_navigator.reset();
        m_session.reset();
    }

    // A reference key opens its tab and loads its fields; any other key, or none, the CRM
    // pipelines'.
    void routeArguments_data()
    {
        QTest::addColumn<std::optional<QString>>("argument");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("job sheets") << std::optional(u"jobSheet"_s) << 2 << u"jobSheet"_s;
        QTest::newRow("no such key") << std::optional(u"repairs"_s) << 0 << u"crmPipeline"_s;
        QTest::newRow("no arguments") << std::optional<QString>() << 0 << u"crmPipeline"_s;
    }
    void routeArguments()
    {
        QFETCH(std::optional<QString>, argument);
        QFETCH(int, tab);
        QFETCH(QString, loaded);
        auto *view = open<CustomFieldSettingsLargeView>(argument);
        QVERIFY(view);
        QCOMPARE(view->tabs()->selectedIndex(), tab);
        QCOMPARE(loads(loaded).size(), 1);
        QCOMPARE(m_session->requestsTo(u"GET"_s, u"settings/custom-field/get"_s).size(), 1);
    }

    // The menus' "CRM" and "Repair" pages carry "Custom Fields": the CRM's opens on the first
    // tab, the repairs' on the job sheets'.
    void reachedFromTheModules_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("tab");
        QTest::newRow("CRM") << routes::crmLanding.toString() << 0;
        QTest::newRow("repairs") << routes::repairs.toString() << 2;
    }
    void reachedFromTheModules()
    {
        QFETCH(QString, route);
        QFETCH(int, tab);
        m_navigator->resize(1366, 768);
        QVERIFY(PageStack::push(route));
        PlaceholderPage *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<PlaceholderPage *>(m_navigator->currentWidget())));
        SaveButton *offered = nullptr;
        for (SaveButton *b : page->offers())
            if (b->options().title == u"Custom Fields"_s)
                offered = b;
        QVERIFY(offered);
        QTest::mouseClick(offered, Qt::LeftButton);
        QTRY_COMPARE(m_navigator->currentRoute(), u"/custom-field-settings"_s);
        CustomFieldSettingsLargeView *view = nullptr;
        QTRY_VERIFY((view = m_navigator->findChild<CustomFieldSettingsLargeView *>()));
        QCOMPARE(view->tabs()->selectedIndex(), tab);
        QTest::keyClick(m_navigator.get(), Qt::Key_Escape);
        QTRY_COMPARE(m_navigator->currentRoute(), route);
    }

    // The type as a word, a missing template as nothing, a missing flag as "No"; a tab loads
    // its reference.
    void gridCells()
    {
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, pipelineFields);
        auto *view = open<CustomFieldSettingsLargeView>();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(column(grid, u"sn"_s), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(column(grid, u"type"_s), (QStringList{u"Number"_s, u"Select"_s}));
        QCOMPARE(column(grid, u"template"_s), (QStringList{QString(), u"Lead Sources"_s}));
        QCOMPARE(column(grid, u"enabledInFilterMenu"_s), (QStringList{u"No"_s, u"Yes"_s}));
        QCOMPARE(column(grid, u"showInListView"_s), (QStringList{u"Yes"_s, u"No"_s}));
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, sheetFields);
        c()->selectReference(2);
        QTRY_COMPARE(column(grid, u"title"_s), QStringList{u"Device Colour"_s});
        QCOMPARE(loads(u"jobSheet"_s).size(), 1);
    }

    // The filter row, made once the grid is in its page, writes in the cells' font.
    void filterRowInTheCellsFont()
    {
        auto *view = open<CustomFieldSettingsLargeView>();
        QVERIFY(view);
        GridFilterHeader *header = view->grid()->view()->filterHeader();
        QTRY_VERIFY(header->isVisible());
        const QFont cells = view->grid()->view()->font();
        QCOMPARE(cells.family(), u"Nunito Sans"_s);
        QCOMPARE(cells.weight(), QFont::Normal);
        const auto &fields = header->fields();
        QVERIFY(!fields.isEmpty());
        for (const auto &[column, field] : fields)
            QCOMPARE(field->lineEdit()->font(), cells);
    }

    // A new "text" field goes whole to the create path of its reference; the dialog closes and
    // the list loads again.
    void newTextField()
    {
        auto *view = open<CustomFieldSettingsLargeView>(u"crmContact"_s);
        QVERIFY(view);
        m_session->server().onJson(u"POST"_s, u"settings/custom-field/create/crmContact"_s, 200,
                                   R"({"success":true})");
        DialogFrame *frame = create(view);
        QVERIFY(frame);
        QCOMPARE(CustomDialogue::topmost()->placement(), CustomDialogue::Placement::rightEdge);
        QCOMPARE(frame->titleStrip()->label()->text(), u"Create Custom Field"_s);
        editor()->fieldLabel = u"Anniversary"_s;
        editor()->fieldType = u"text"_s;
        frame->saveButton()->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_session->requestsTo(u"POST"_s, u"settings/custom-field/create/crmContact"_s)
                     .value(0)
                     .body,
                 newTextFieldBody);
        QCOMPARE(m_session->toasts().texts().last(), u"Custom Field Adding Success"_s);
        QTRY_COMPARE(loads(u"crmContact"_s).size(), 2);
    }

    // Nothing is sent while the label or type is missing, or a "Custom" select has no option.
    void refusedBeforeSending()
    {
        auto *view = open<CustomFieldSettingsLargeView>();
        QVERIFY(view);
        DialogFrame *frame = create(view);
        QVERIFY(frame);
        QVERIFY(!QCoro::waitFor(editor()->saveHandler()));
        QCOMPARE(editor()->fieldLabel.error(), u"This field can't be empty"_s);
        editor()->fieldLabel = u"Colour"_s;
        editor()->fieldType = u"select"_s;
        QCOMPARE(editor()->templateName(), u"Custom"_s);
        QVERIFY(!QCoro::waitFor(editor()->saveHandler()));
        QCOMPARE(m_session->toasts().texts(), QStringList{u"Please Add Option"_s});
        QCOMPARE(
            m_session->requestsTo(u"POST"_s, u"settings/custom-field/create/crmPipeline"_s).size(),
            0);
        QVERIFY(dialogFrame());
    }

    // What an option needs: a title and a value that are more than spaces, and a value no
    // option has already (compared as typed).
    void addingOptions_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("options");
        QTest::newRow("title of spaces") << u"   "_s << u"red"_s << u"Please Enter Title"_s << 1;
        QTest::newRow("value of spaces") << u"Red"_s << u"  "_s << u"Please Enter Value"_s << 1;
        QTest::newRow("value already there")
            << u"Black again"_s << u"black"_s << u"Value Already Exists"_s << 1;
        QTest::newRow("same value but for spaces") << u"Black"_s << u" black "_s << QString() << 2;
        QTest::newRow("a new one") << u"Blue"_s << u"blue"_s << QString() << 2;
    }
    void addingOptions()
    {
        QFETCH(QString, title);
        QFETCH(QString, value);
        QFETCH(QString, told);
        QFETCH(int, options);
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, sheetFields);
        auto *view = open<CustomFieldSettingsLargeView>(u"jobSheet"_s);
        QVERIFY(view);
        custom_fields::openEditorFor(c(), c()->records.at(0), view);
        QVERIFY(dialogFrame());
        editor()->optionTitle = title;
        editor()->optionValue = value;
        QCOMPARE(editor()->addOption(), told.isEmpty());
        QCOMPARE(m_session->toasts().texts(), told.isEmpty() ? QStringList() : QStringList{told});
        QCOMPARE(editor()->record().options.size(), options);
        if (told.isEmpty()) {
            QCOMPARE(editor()->record().options.last().value, value);
            QVERIFY(editor()->optionTitle().isEmpty());
        }
        // The list's record is not the dialog's.
        QCOMPARE(c()->records.at(0).options.size(), 1);
    }

    // A "Lead Sources" select needs no option, and one of a pipeline that requires its lead
    // source is mandatory: ticked for the user, who cannot untick it, and sent so.
    void leadSourcesField()
    {
        auto *view = open<CustomFieldSettingsLargeView>();
        QVERIFY(view);
        m_session->server().onJson(u"POST"_s, u"settings/custom-field/create/crmPipeline"_s, 200,
                                   R"({"success":true})");
        LeadSourceModel walkIn;
        walkIn.id = u"s1"_s;
        walkIn.title = u"Walk-in"_s;
        CustomFieldDialogs::Editing editing;
        editing.record.ref = u"crmPipeline"_s;
        editing.isLeadSourceRequired = true;
        editing.leadSourceList = {walkIn};
        provided::find<CustomFieldDialogs>()->createCustomFieldDialog(editing, view);
        QVERIFY(dialogFrame());
        editor()->fieldLabel = u"Source"_s;
        editor()->fieldType = u"select"_s;
        editor()->templateChoice = u"Lead Sources"_s;
        QCOMPARE(editor()->defaultOption.choices(),
                 (ChoiceField::Choices{{u"s1"_s, u"Walk-in"_s}}));
        editor()->defaultOption = u"s1"_s;
        // The pipeline's rule: ticked, and the user cannot untick it.
        QVERIFY(editor()->isRequired());
        QVERIFY(editor()->isRequired.isReadOnly());
        QVERIFY(QCoro::waitFor(editor()->saveHandler()));
        const boost::json::object body = codec::parseObject(
            m_session->requestsTo(u"POST"_s, u"settings/custom-field/create/crmPipeline"_s)
                .value(0)
                .body.toStdString());
        QCOMPARE(body.at("template").as_string(), "Lead Sources");
        QCOMPARE(body.at("isRequired").as_bool(), true);
        QCOMPARE(body.at("defaultValue").as_string(), "s1");
        QVERIFY(body.at("options").as_array().empty());
    }

    // A refused or failed update keeps the dialog with what was typed, and loads nothing, told
    // once (a failed call in the server's words first); a granted one closes it and loads the
    // list.
    void savingAnEdit_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("refused") << 200 << QByteArray(R"({"success":false})") << false
                                 << QStringList{u"Custom Field Updating Failed"_s};
        QTest::newRow("server error") << 500 << QByteArray(R"({"response":"Down"})") << false
                                      << QStringList{u"Down"_s, u"Custom Field Updating Failed"_s};
        QTest::newRow("granted") << 200 << QByteArray(R"({"success":true})") << true
                                 << QStringList{u"Custom Field Updating Success"_s};
    }
    void savingAnEdit()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, saved);
        QFETCH(QStringList, toasts);
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, pipelineFields);
        auto *view = open<CustomFieldSettingsLargeView>();
        QVERIFY(view);
        m_session->server().onJson(u"PATCH"_s, u"settings/custom-field/update/f1"_s, status, reply);
        custom_fields::openEditorFor(c(), c()->records.at(0), view);
        DialogFrame *frame = dialogFrame();
        QVERIFY(frame);
        QCOMPARE(frame->titleStrip()->label()->text(), u"Edit Custom Field"_s);
        QCOMPARE(editor()->fieldLabel(), u"Budget"_s);
        editor()->fieldLabel = u"Budget (Rs)"_s;
        const qsizetype before = loads(u"crmPipeline"_s).size();
        frame->saveButton()->click();
        QTRY_COMPARE(m_session->requestsTo(u"PATCH"_s, u"settings/custom-field/update/f1"_s).size(),
                     1);
        QTRY_COMPARE(m_session->toasts().texts(), toasts);
        if (saved) {
            QTRY_VERIFY(!CustomDialogue::topmost());
            QCOMPARE(m_session->toasts().texts().last(), u"Custom Field Updating Success"_s);
            QTRY_COMPARE(loads(u"crmPipeline"_s).size(), before + 1);
        } else {
            QTRY_COMPARE(m_session->toasts().texts().last(), u"Custom Field Updating Failed"_s);
            QVERIFY(dialogFrame());
            QCOMPARE(editor()->fieldLabel(), u"Budget (Rs)"_s);
            QCOMPARE(c()->records.at(0).title, std::optional(u"Budget"_s));
            QCOMPARE(loads(u"crmPipeline"_s).size(), before);
        }
    }

    // "No" sends nothing; "Yes" deletes with an empty object and loads again.
    void deleting()
    {
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, pipelineFields);
        QVERIFY(open<CustomFieldSettingsLargeView>());
        m_session->server().onJson(u"DELETE"_s, u"settings/custom-field/delete/f2"_s, 200,
                                   R"({"success":true})");
        const qsizetype before = loads(u"crmPipeline"_s).size();
        for (const QString &answer : {u"No"_s, u"Yes"_s}) {
            QCoro::Task<bool> removing = c()->deleteHandler(c()->records.at(1));
            CustomDialogue *question = nullptr;
            QTRY_VERIFY((question = dialog_test::surface(u"confirmationPopupDialogue"_s)));
            QVERIFY(look_test::missingFrom(question, {u"Are you sure you want to remove?"_s}, {})
                        .isEmpty());
            dialog_test::button(question, answer)->click();
            QCOMPARE(QCoro::waitFor(std::move(removing)), answer == u"Yes"_s);
        }
        const QList<FakeServer::Request> sent =
            m_session->requestsTo(u"DELETE"_s, u"settings/custom-field/delete/f2"_s);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray("{}"));
        QTRY_COMPARE(loads(u"crmPipeline"_s).size(), before + 1);
    }

    // A failed list or delete is told once: the list in the server's words, a refused delete by
    // what failed, a failed one in the server's words and then what failed.
    void failuresAreToldOnce_data()
    {
        QTest::addColumn<bool>("listFails");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("list") << true << 0 << QByteArray() << QStringList{u"Down"_s};
        QTest::newRow("delete refused") << false << 200 << QByteArray(R"({"success":false})")
                                        << QStringList{u"Custom Field Deleting Failed"_s};
        QTest::newRow("delete failed")
            << false << 500 << QByteArray(R"({"response":"Locked"})")
            << QStringList{u"Locked"_s, u"Custom Field Deleting Failed"_s};
    }
    void failuresAreToldOnce()
    {
        QFETCH(bool, listFails);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, toasts);
        if (listFails)
            m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 500,
                                       R"({"response":"Down"})");
        else
            m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200,
                                       pipelineFields);
        QVERIFY(open<CustomFieldSettingsLargeView>());
        if (!listFails) {
            m_session->server().onJson(u"DELETE"_s, u"settings/custom-field/delete/f2"_s, status,
                                       reply);
            m_session->toasts().clear();
            QCoro::Task<bool> removing = c()->deleteHandler(c()->records.at(1));
            CustomDialogue *question = nullptr;
            QTRY_VERIFY((question = dialog_test::surface(u"confirmationPopupDialogue"_s)));
            dialog_test::button(question, u"Yes"_s)->click();
            QVERIFY(!QCoro::waitFor(std::move(removing)));
        }
        QTRY_COMPARE(m_session->toasts().texts(), toasts);
    }

    // The picker docks at the right: a tapped card is the answer, a press beside it none.
    void selectDialog_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::newRow("a field chosen") << true;
        QTest::newRow("dismissed") << false;
    }
    void selectDialog()
    {
        QFETCH(bool, choose);
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, pipelineFields);
        m_navigator->resize(1366, 768);
        auto answer = std::make_shared<std::optional<std::optional<CustomFieldWidgetModel>>>();
        QCoro::connect(
            provided::find<CustomFieldDialogs>()->showSelectCustomFieldDialog(m_navigator.get()),
            this,
            [answer](std::optional<CustomFieldWidgetModel> field) { *answer = std::move(field); });
        CustomDialogue *panel = nullptr;
        QTRY_VERIFY((panel = CustomDialogue::topmost()));
        QCOMPARE(panel->placement(), CustomDialogue::Placement::rightEdge);
        const QString missing = look_test::missingFrom(panel, {u"Select Custom Fields"_s}, {});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        auto *cards = panel->findChild<TileGrid *>(u"fieldCards"_s);
        QTRY_COMPARE(cards->count(), 2);
        if (choose) {
            QTRY_VERIFY(cards->tileAt(1));
            auto *tap = cards->tileAt(1)->findChild<TapArea *>();
            QVERIFY(tap);
            Q_EMIT tap->tapped();
        } else {
            dialog_test::pressOutside(panel);
        }
        QTRY_VERIFY(answer->has_value());
        QCOMPARE((*answer)->has_value(), choose);
        if (choose)
            QCOMPARE((**answer)->id, std::optional(u"f2"_s));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_session->server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, sheetFields);
        const bool small = size.width() < 768;
        QWidget *view =
            small ? static_cast<QWidget *>(open<CustomFieldSettingsSmallView>(u"jobSheet"_s, size))
                  : open<CustomFieldSettingsLargeView>(u"jobSheet"_s, size);
        QVERIFY(view);
        QTest::qWait(50);
        QVERIFY(look_test::missingFrom(m_navigator.get(),
                                       {u"Custom Field Settings"_s, u"Device Colour"_s}, {})
                    .isEmpty());
        const QString name =
            u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_navigator.get(), u"custom-fields-" + name);
        CustomDialogue *dialog = custom_fields::openEditorFor(c(), c()->records.at(0), view);
        QTest::qWait(50);
        QVERIFY(look_test::missingFrom(dialog,
                                       {u"Edit Custom Field"_s, u"Field Label"_s, u"Template"_s,
                                        u"Please Make Sure Each Values Are Unique"_s, u"Black"_s},
                                       {})
                    .isEmpty());
        dialog_test::picture(dialog, u"custom-field-editor"_s, dark);
    }
};

ORVANE_TEST_MAIN(TstCustomFields)
#include "tst_custom_fields.moc"
