// "Features & Options" and "Edit Job Sheet Fields": the body each save sends from what the
// business stored and what was changed, the save's outcomes (kept, refused, failed, pressed
// twice), the layouts, and the field editor placing the job sheets' custom fields.
#include "../repairs/repairs_test_support.h"
#include "app/data/json/codec.h"
#include "app/modules/repair_form_settings/controllers/repair_customize_field_controller.h"
#include "app/modules/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/modules/repair_form_settings/repair_form_settings_screens.h"
#include "app/modules/repair_form_settings/views/repair_form_settings_view.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/Repair/repair_status_dropdown_search.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/reorder_list.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString update = u"settings/business-settings/update"_s;

// The stored repair section the cases start from: two features of the eleven are missing.
const QByteArray storedSection =
    R"({"defaultStatus":"Received",)"
    R"("labels":{"repair":"Service","jobSheet":"Ticket","problemReportedByCustomer":"Issue",)"
    R"("status":"Stage","serviceType":"Kind","device":"Device","deviceModel":"Model",)"
    R"("serialNumber":"IMEI","password":"PIN","conditionOfTheProduct":"Condition",)"
    R"("commentByTechnician":"Advice","estimatedCost":"Estimate","expectedDeliveryDate":"Due",)"
    R"("advisor":"Advisor","remarks":"Notes","preRepairCheckList":"Checks",)"
    R"("postRepairCheckList":"After","technician":"Servicer","attachments":"Files"},)"
    R"("formFieldLines":{"general":[{"_id":"f1","title":"Colour","type":"text"}],"additional":[]},)"
    R"("spareParts":{"isApprovalRequired":true,"defaultStatus":"Used"},)"
    R"("bundleEntry":{"isEnabled":false},)"
    R"("features":{"password":{"isEnabled":true,"isRequired":false},)"
    R"("advisor":{"isEnabled":false,"isRequired":true},"extra":{"isEnabled":true,"isRequired":false},)"
    R"("conditionOfTheProduct":{"isEnabled":true,"isRequired":false},)"
    R"("commentByTechnician":{"isEnabled":true,"isRequired":false},)"
    R"("estimatedCost":{"isEnabled":true,"isRequired":true},)"
    R"("expectedDeliveryDate":{"isEnabled":true,"isRequired":false},)"
    R"("technician":{"isEnabled":true,"isRequired":false},)"
    R"("remarks":{"isEnabled":true,"isRequired":false},)"
    R"("preRepairCheckList":{"isEnabled":true,"isRequired":false}}})";

// The stored section with `drop` keys taken out.
QByteArray section(const QStringList &drop = {})
{
    QJsonObject s = QJsonDocument::fromJson(storedSection).object();
    for (const QString &key : drop)
        s.remove(key);
    return QJsonDocument(s).toJson(QJsonDocument::Compact);
}

RepairModuleSettings readSection(const QByteArray &json)
{
    return codec::read<RepairModuleSettings>(codec::parseObject(json.toStdString()));
}

QByteArray reply(const QByteArray &repairSection)
{
    return R"({"success":true,"response":"Business Settings Updated","data":{"repairModuleSettings":)" +
           repairSection + "}}";
}

QJsonObject sentSection(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(u"repairModuleSettings"_s).toObject();
}

// A dotted path in `object`; "absent" when a key is missing.
QJsonValue at(QJsonObject object, const QString &path)
{
    const QStringList keys = path.split(u'.');
    for (int i = 0; i < keys.size(); ++i) {
        if (!object.contains(keys.at(i)))
            return QJsonValue(u"absent"_s);
        QJsonValue value = object.value(keys.at(i));
        if (i == keys.size() - 1)
            return value;
        object = value.toObject();
    }
    return {};
}

QStringList titles(const QList<CustomFieldWidgetModel> &list)
{
    QStringList out;
    for (const CustomFieldWidgetModel &f : list)
        out.append(f.title.value_or(QString()));
    return out;
}

const QByteArray jobSheetFields =
    R"({"success":true,"data":[{"_id":"f1","title":"Colour","type":"text","ref":"jobSheet"},)"
    R"({"_id":"f2","title":"Bin","type":"select","ref":"jobSheet"},)"
    R"({"_id":"f3","title":"Visits","type":"number","ref":"jobSheet"},)"
    R"({"_id":"f4","title":"Notes","type":"textarea","ref":"jobSheet"}]})";

} // namespace

class TstRepairFormSettings : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    void store(const QByteArray &repairSection)
    {
        m_s.fixture->session().businessSettings.update(
            [&](BusinessSettings &b) { b.repairModuleSettings = readSection(repairSection); });
    }
    RepairFormSettingsView *open(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairFormSettings);
        RepairFormSettingsView *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = m_s.navigator->findChild<RepairFormSettingsView *>();
            return view && view->isVisible();
        });
        return view;
    }
    bool shown() const
    {
        auto *view = m_s.navigator->findChild<RepairFormSettingsView *>();
        return view && view->isVisible();
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerRepairsScreens();
        registerRepairFormSettingsScreens();
    }
    void init()
    {
        QVERIFY(m_s.startRepairs());
        store(storedSection);
        m_s.server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, jobSheetFields);
        // Opened from the repairs, as the hub's tile does.
        PageStack::push(routes::repairs);
        m_s.server().clearRequests();
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // What the working copy sends for what was stored and changed.
    void body_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("sent");
        const QJsonValue null(QJsonValue::Null);
        QTest::newRow("no bundle stored, untouched")
            << section({u"bundleEntry"_s}) << QStringList{} << u"bundleEntry"_s << null;
        QTest::newRow("no bundle stored, switched on")
            << section({u"bundleEntry"_s}) << QStringList{u"bundle:on"_s} << u"bundleEntry"_s
            << QJsonValue(QJsonObject{{u"isEnabled"_s, true}});
        QTest::newRow("missing feature switched on")
            << section() << QStringList{u"feature:attachments:on"_s} << u"features.attachments"_s
            << QJsonValue(QJsonObject{{u"isEnabled"_s, true}, {u"isRequired"_s, null}});
        QTest::newRow("a feature keeps its isRequired")
            << section() << QStringList{u"feature:advisor:on"_s} << u"features.advisor"_s
            << QJsonValue(QJsonObject{{u"isEnabled"_s, true}, {u"isRequired"_s, true}});
        QTest::newRow("a key not shown goes back as stored")
            << section() << QStringList{} << u"features.extra"_s
            << QJsonValue(QJsonObject{{u"isEnabled"_s, true}, {u"isRequired"_s, false}});
        QTest::newRow("turned off, its caption is still sent")
            << section() << QStringList{u"feature:remarks:off"_s} << u"labels.remarks"_s
            << QJsonValue(u"Notes"_s);
        QTest::newRow("no spare section, switched on")
            << section({u"spareParts"_s}) << QStringList{u"spare:on"_s} << u"spareParts"_s
            << QJsonValue(QJsonObject{{u"isApprovalRequired"_s, true}, {u"defaultStatus"_s, null}});
        QTest::newRow("spare switched off keeps its status")
            << section() << QStringList{u"spare:off"_s} << u"spareParts"_s
            << QJsonValue(
                   QJsonObject{{u"isApprovalRequired"_s, false}, {u"defaultStatus"_s, u"Used"_s}});
        QTest::newRow("a cleared caption goes as null")
            << section() << QStringList{u"label:jobSheet:"_s} << u"labels.jobSheet"_s << null;
        QTest::newRow("a caption typed") << section() << QStringList{u"label:device:Handset"_s}
                                         << u"labels.device"_s << QJsonValue(u"Handset"_s);
        QTest::newRow("no captions stored")
            << section({u"labels"_s}) << QStringList{} << u"labels.technician"_s << null;
        QTest::newRow("status and service type are not sent")
            << section() << QStringList{} << u"labels.status"_s << QJsonValue(u"absent"_s);
        QTest::newRow("a status chosen") << section() << QStringList{u"status:Delivered"_s}
                                         << u"defaultStatus"_s << QJsonValue(u"Delivered"_s);
        QTest::newRow("a blank status is not taken")
            << section() << QStringList{u"status:  "_s} << u"defaultStatus"_s
            << QJsonValue(u"Received"_s);
        QTest::newRow("no status stored or chosen")
            << section({u"defaultStatus"_s}) << QStringList{} << u"defaultStatus"_s
            << QJsonValue(u"absent"_s);
        QTest::newRow("the form lines are not sent")
            << section() << QStringList{} << u"formFieldLines"_s << QJsonValue(u"absent"_s);
    }
    void body()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, changes);
        QFETCH(QString, path);
        QFETCH(QJsonValue, sent);
        store(stored);
        RepairFormSettingsController c;
        for (const QString &change : changes) {
            const QStringList parts = change.split(u':');
            if (parts.at(0) == u"bundle")
                c.bundleEntryHandler(parts.at(1) == u"on");
            else if (parts.at(0) == u"spare")
                c.spareApprovalHandler(parts.at(1) == u"on");
            else if (parts.at(0) == u"feature")
                c.statusChangeHandler(parts.at(1), parts.at(2) == u"on");
            else if (parts.at(0) == u"label")
                c.setLabel(parts.at(1), parts.at(2));
            else if (parts.at(0) == u"status")
                c.handleDefaultStatus(parts.at(1));
        }
        QCOMPARE(at(sentSection(c.body()), path), sent);
        // The session's record is not the working copy.
        QCOMPARE(m_s.fixture->session().businessSettings().repairModuleSettings,
                 readSection(stored));
    }

    // The seventeen captions in the server's order, and the keys of the section in theirs.
    void order()
    {
        RepairFormSettingsController c;
        const QJsonObject sent = sentSection(c.body());
        QCOMPARE(sent.keys().size(), 5);
        const QByteArray text = c.body();
        QVERIFY(text.indexOf("\"defaultStatus\"") < text.indexOf("\"features\""));
        QVERIFY(text.indexOf("\"features\"") < text.indexOf("\"spareParts\""));
        QVERIFY(text.indexOf("\"spareParts\"") < text.indexOf("\"bundleEntry\""));
        QVERIFY(text.indexOf("\"bundleEntry\"") < text.indexOf("\"labels\""));
        const QStringList expected{u"repair"_s,
                                   u"jobSheet"_s,
                                   u"problemReportedByCustomer"_s,
                                   u"device"_s,
                                   u"deviceModel"_s,
                                   u"serialNumber"_s,
                                   u"password"_s,
                                   u"conditionOfTheProduct"_s,
                                   u"commentByTechnician"_s,
                                   u"estimatedCost"_s,
                                   u"expectedDeliveryDate"_s,
                                   u"advisor"_s,
                                   u"remarks"_s,
                                   u"preRepairCheckList"_s,
                                   u"postRepairCheckList"_s,
                                   u"technician"_s,
                                   u"attachments"_s};
        const QByteArray labels = text.mid(text.indexOf("\"labels\""));
        qsizetype last = -1;
        for (const QString &key : expected) {
            const qsizetype found = labels.indexOf(QByteArray('"' + key.toUtf8() + "\":"));
            QVERIFY2(found > last, qPrintable(key));
            last = found;
        }
        QCOMPARE(sent.value(u"labels"_s).toObject().keys().size(), expected.size());
    }

    // Save on the screen: the PATCH, the toast, the screen closed, the session holding the
    // reply (the next opening shows it).
    void saveKept()
    {
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        QVERIFY(!view->bundleSwitch()->value());
        QTest::mouseClick(view->bundleSwitch()->switchFace(), Qt::LeftButton);
        view->labelField(u"jobSheet"_s)->setText(u"Work Order"_s);
        const QByteArray saved = section().replace("\"Ticket\"", "\"Work Order\"");
        m_s.server().onJson(u"PATCH"_s, update, 200, reply(saved));
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"Settings Has Been Updated Succesfully"_s));
        const QList<FakeServer::Request> sent = m_s.requestsTo(u"PATCH"_s, update);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(at(sentSection(sent.at(0).body), u"bundleEntry.isEnabled"_s), QJsonValue(true));
        QCOMPARE(at(sentSection(sent.at(0).body), u"labels.jobSheet"_s),
                 QJsonValue(u"Work Order"_s));
        QTRY_VERIFY(!shown());
        QCOMPARE(m_s.fixture->session().businessSettings().repairModuleSettings.labels->jobSheet,
                 u"Work Order"_s);
        RepairFormSettingsView *again = open();
        QVERIFY(again);
        QCOMPARE(again->labelField(u"jobSheet"_s)->text(), u"Work Order"_s);
    }

    // Refused (no "Modify Settings"), failed or unanswered: the screen stays with the edits, and
    // a failed save is told once, the server's text then what failed.
    void saveNotKept_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("toldOnce");
        QTest::newRow("no right") << false << 200 << 0 << u"You Are Not Authorized For This"_s
                                  << QStringList();
        QTest::newRow("server failure")
            << true << 500 << 1 << QString()
            << QStringList{u"Server down"_s, u"Business Settings Update Failed"_s};
    }
    void saveNotKept()
    {
        QFETCH(bool, right);
        QFETCH(int, status);
        QFETCH(int, requests);
        QFETCH(QString, told);
        QFETCH(QStringList, toldOnce);
        if (!right)
            m_s.fixture->signInAs({u"Repair Settings"_s, u"View All JobSheets"_s});
        m_s.server().onJson(u"PATCH"_s, update, status,
                            status == 200 ? reply(section())
                                          : R"({"success":false,"response":"Server down"})");
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        view->labelField(u"device"_s)->setText(u"Handset"_s);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!m_s.toasts().texts().isEmpty());
        if (!told.isEmpty())
            QCOMPARE(m_s.toasts().texts(), QStringList{told});
        QTest::qWait(50);
        for (const QString &text : toldOnce)
            QCOMPARE(m_s.toasts().texts().count(text), 1);
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, update).size(), requests);
        QVERIFY(shown());
        QCOMPARE(view->labelField(u"device"_s)->text(), u"Handset"_s);
        QCOMPARE(m_s.fixture->session().businessSettings().repairModuleSettings.labels->device,
                 u"Device"_s);
        QVERIFY(view->saveButton()->isEnabled());
    }

    // A second press while the first request runs sends nothing; the button is off meanwhile.
    void oneSaveAtATime()
    {
        m_s.server().onJson(u"PATCH"_s, update, 200, reply(section()), 300);
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        QTest::mouseClick(view->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!view->saveButton()->isEnabled());
        view->saveButton()->click();
        QTRY_VERIFY(!shown());
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, update).size(), 1);
    }

    // A missing feature shows off with its caption disabled (large) or hidden (small); switched
    // on, both follow. The small window has no bundle switch and sends the stored value back.
    void layouts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void layouts()
    {
        QFETCH(QSize, size);
        const bool small = size.width() < 768;
        store(section().replace(R"("bundleEntry":{"isEnabled":false})",
                                R"("bundleEntry":{"isEnabled":true})"));
        RepairFormSettingsView *view = open(size);
        QVERIFY(view);
        CustomToggleButtonV2 *attachments = view->featureSwitch(u"attachments"_s);
        CustomInputFormField *caption = view->labelField(u"attachments"_s);
        QVERIFY(!attachments->value());
        QCOMPARE(caption->text(), u"Files"_s);
        QVERIFY(small ? !caption->isVisible() : !caption->isEnabled());
        QTest::mouseClick(attachments->switchFace(), Qt::LeftButton);
        QVERIFY(attachments->value());
        QVERIFY(small ? caption->isVisible() : caption->isEnabled());
        QCOMPARE(view->bundleSwitch() == nullptr, small);
        QVERIFY(look_test::shownTexts(m_s.navigator.get())
                    .contains(small ? u"C.F"_s : u"Manage Custom Fields"_s));
        auto *c = Container::find<RepairFormSettingsController>();
        QCOMPARE(at(sentSection(c->body()), u"bundleEntry"_s),
                 QJsonValue(QJsonObject{{u"isEnabled"_s, true}}));
    }

    // Typing a status without choosing it from the list is not taken.
    void typedStatus()
    {
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        QCOMPARE(view->statusPicker()->text(), u"Received"_s);
        view->statusPicker()->setText(u"Delivered"_s);
        auto *c = Container::find<RepairFormSettingsController>();
        QCOMPARE(at(sentSection(c->body()), u"defaultStatus"_s), QJsonValue(u"Received"_s));
    }

    // Cancel and Esc leave without sending.
    void leaving()
    {
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        auto *cancel = view->findChild<CancelButton *>(u"cancelFormSettings"_s);
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!shown());
        view = open();
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!shown());
        QVERIFY(m_s.requestsTo(u"PATCH"_s, update).isEmpty());
    }

    // The field editor: a drop goes last in its group, a removed line last under "Unused
    // Fields", the first of three moved down one place ends second, and the save sends the two
    // groups alone; "Success", the session's lines replaced, the editor closed.
    void fieldEditor()
    {
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        CustomDialogue *dialog = repair_form_settings::openFieldEditor(view);
        QVERIFY(dialog);
        auto *c = dialog->findChild<RepairCustomizeFieldController *>();
        QVERIFY(c);
        QTRY_COMPARE(titles(c->placement.unusedFields()),
                     (QStringList{u"Bin"_s, u"Visits"_s, u"Notes"_s}));
        QVERIFY(look_test::shownTexts(dialog).contains(u"General Information"_s));
        QWidget *card = nullptr;
        QTRY_VERIFY(found(card, dialog->findChild<QWidget *>(u"unusedField"_s)));
        auto *general = dialog->findChild<QWidget *>(u"generalGroup"_s);
        QTest::mousePress(card, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(card, Qt::LeftButton, {},
                            card->mapFromGlobal(general->mapToGlobal(QPoint(20, 10))));
        QCOMPARE(titles(c->placement.generalFormLines()), (QStringList{u"Colour"_s, u"Bin"_s}));
        // The same record again is no unused field: refused.
        c->placement.place(c->placement.generalFormLines().at(0), FieldPlacement::Group::general);
        QCOMPARE(c->placement.generalFormLines().size(), 2);
        c->placement.place(c->placement.unusedFields().at(0), FieldPlacement::Group::general);
        QCOMPARE(titles(c->placement.generalFormLines()),
                 (QStringList{u"Colour"_s, u"Bin"_s, u"Visits"_s}));
        c->placement.move(FieldPlacement::Group::general, 0, 2);
        QCOMPARE(titles(c->placement.generalFormLines()),
                 (QStringList{u"Bin"_s, u"Colour"_s, u"Visits"_s}));
        c->placement.remove(FieldPlacement::Group::general, 0);
        QCOMPARE(titles(c->placement.unusedFields()), (QStringList{u"Notes"_s, u"Bin"_s}));

        const QByteArray saved = section().replace(
            R"("general":[{"_id":"f1","title":"Colour","type":"text"}])",
            R"("general":[{"_id":"f1","title":"Colour","type":"text"},{"_id":"f3","title":"Visits","type":"number"}])");
        m_s.server().onJson(u"PATCH"_s, update, 200, reply(saved));
        QCoro::waitFor(c->saveHandler());
        const QList<FakeServer::Request> sent = m_s.requestsTo(u"PATCH"_s, update);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.at(0).body).object();
        QCOMPARE(body.keys(), QStringList{u"repairModuleSettings"_s});
        const QJsonObject lines =
            sentSection(sent.at(0).body).value(u"formFieldLines"_s).toObject();
        QCOMPARE(sentSection(sent.at(0).body).keys(), QStringList{u"formFieldLines"_s});
        QCOMPARE(lines.value(u"general"_s).toArray().size(), 2);
        QCOMPARE(lines.value(u"general"_s).toArray().at(1).toObject().value(u"_id"_s),
                 QJsonValue(u"f3"_s));
        QVERIFY(m_s.toasts().texts().contains(u"Success"_s));
        QCOMPARE(titles(m_s.fixture->session()
                            .businessSettings()
                            .repairModuleSettings.formFieldLines.general),
                 (QStringList{u"Colour"_s, u"Visits"_s}));
        dialog->reject();
    }

    // The field editor's save the server refuses is told once, in its words, and leaves the
    // session's lines and the editor as they were.
    void fieldEditorSaveRefused()
    {
        RepairFormSettingsView *view = open();
        QVERIFY(view);
        CustomDialogue *dialog = repair_form_settings::openFieldEditor(view);
        QVERIFY(dialog);
        auto *c = dialog->findChild<RepairCustomizeFieldController *>();
        QVERIFY(c);
        QTRY_COMPARE(titles(c->placement.unusedFields()),
                     (QStringList{u"Bin"_s, u"Visits"_s, u"Notes"_s}));
        c->placement.place(c->placement.unusedFields().at(0), FieldPlacement::Group::general);
        m_s.server().onJson(u"PATCH"_s, update, 200,
                            R"({"success":false,"response":"Locked by another user"})");
        QVERIFY(!QCoro::waitFor(c->saveHandler()));
        QTest::qWait(50);
        QCOMPARE(m_s.toasts().texts().count(u"Locked by another user"_s), 1);
        QVERIFY(!m_s.toasts().texts().contains(u"Success"_s));
        QCOMPARE(titles(m_s.fixture->session()
                            .businessSettings()
                            .repairModuleSettings.formFieldLines.general),
                 QStringList{u"Colour"_s});
        QCOMPARE(CustomDialogue::topmost(), dialog);
        dialog->reject();
    }

    // Both groups empty send exactly the two empty lists.
    void emptyGroups()
    {
        store(section().replace(R"([{"_id":"f1","title":"Colour","type":"text"}])", "[]"));
        RepairCustomizeFieldController c;
        QCOMPARE(
            c.body(),
            QByteArray(
                R"({"repairModuleSettings":{"formFieldLines":{"additional":[],"general":[]}}})"));
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString name = u"repair-form-settings-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                 .arg(size.width())
                                 .arg(size.height());
        RepairFormSettingsView *view = open(size);
        QVERIFY(view);
        const QStringList shown = look_test::shownTexts(m_s.navigator.get());
        QVERIFY(shown.contains(u"Optional Form With Labels"_s));
        QVERIFY(shown.contains(u"Additional Labels"_s));
        // The picker's caption names the business's own word for a status.
        QVERIFY(!shown.filter(u"Default Stage"_s).isEmpty());
        look_test::saveScreenshot(m_s.navigator.get(), name);
        CustomDialogue *dialog = repair_form_settings::openFieldEditor(view);
        QTRY_VERIFY(look_test::shownTexts(dialog).contains(u"Unused Fields"_s));
        QTest::qWait(50);
        look_test::saveScreenshot(m_s.navigator.get(), name + u"-fields"_s);
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstRepairFormSettings)
#include "tst_repair_form_settings.moc"
