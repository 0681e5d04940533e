// The lead form and contact form editors: the groups and the unused fields they start from, the
// moves of a line, the body each save sends (the fixed lines never in it) and what a save
// changes afterwards.
#include "app/modules/crm_pipelines_settings/controllers/customize_field_controllers.h"
#include "app/modules/crm_pipelines_settings/views/field_editors.h"
#include "app/session/session_state.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/reorder_list.h"
#include "crm_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Group = FieldPlacement::Group;

const QByteArray fields =
    R"({"success":true,"data":[)"
    R"({"_id":"F1","title":"Budget","type":"number","ref":"crmPipeline"},)"
    R"({"_id":"F2","title":"Source","type":"select","ref":"crmPipeline","template":"Lead Sources"},)"
    R"({"_id":"F3","title":"Notes","type":"textarea","ref":"crmPipeline"},)"
    R"({"_id":"F4","title":"City","type":"text","ref":"crmPipeline"},)"
    R"({"_id":"F5","title":"Area","type":"text","ref":"crmPipeline"}]})";

CustomFieldWidgetModel field(const QString &id, const QString &title, const QString &type)
{
    CustomFieldWidgetModel f;
    f.id = id;
    f.title = title;
    f.type = type;
    return f;
}

PipeLineModel leadPipeline()
{
    PipeLineModel p;
    p.id = u"P1"_s;
    p.name = u"Sales"_s;
    p.singularName = u"Lead"_s;
    p.generalFormLines = {field(u"F1"_s, u"Budget"_s, u"number"_s)};
    p.additionalFormLines = {field(u"F3"_s, u"Notes"_s, u"textarea"_s)};
    return p;
}

QStringList titles(const QList<CustomFieldWidgetModel> &list)
{
    QStringList out;
    for (const CustomFieldWidgetModel &f : list)
        out.append(f.title.value_or(QString()));
    return out;
}

} // namespace

class TstFieldEditors : public QObject
{
    Q_OBJECT

    crm_test::Session m_s;

private Q_SLOTS:
    void initTestCase() { crm_test::registerScreens(); }
    void init()
    {
        QVERIFY(m_s.start());
        m_s.server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200, fields);
        m_s.toasts().clear();
    }
    void cleanup() { m_s.stop(); }

    // "Edit Lead Fields" with the pipeline's name as chip; the fields on the form are not
    // unused; a save sends the two groups as records, and only them.
    void pipelineForm()
    {
        int saved = 0;
        CustomDialogue *dialog = field_editors::openPipelineFieldEditor(
            leadPipeline(), [&saved] { ++saved; }, m_s.navigator.get());
        auto *c = dialog->findChild<PipelineCustomizeFieldController *>();
        QVERIFY(c);
        QTRY_COMPARE(c->placement.unusedFields.size(), 3);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"settings/custom-field/get"_s).first().rawQuery,
                 u"ref=crmPipeline"_s);
        QCOMPARE(c->title(), u"Edit Lead Fields"_s);
        QCOMPARE(c->generalHeading(), u"Lead Information "_s);
        QCOMPARE(c->fixedLines(), (QStringList{u"Lead Name"_s, u"Stage"_s}));
        QCOMPARE(titles(c->placement.unusedFields()),
                 (QStringList{u"Source"_s, u"City"_s, u"Area"_s}));
        QStringList shown = look_test::shownTexts(dialog);
        QVERIFY(shown.contains(u"Sales"_s));
        QVERIFY(shown.contains(u"Select"_s));
        QVERIFY(shown.contains(u"Edit Lead Fields"_s));

        m_s.server().onJson(u"PATCH"_s, u"crm/pipeline/field/update"_s, 200, R"({"success":true})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/pipeline/field/update"_s).size(), 1);
        const QByteArray sent =
            m_s.requestsTo(u"PATCH"_s, u"crm/pipeline/field/update"_s).first().body;
        QVERIFY2(sent.startsWith(R"({"parentId":"P1","generalFormLines":[{"_id":"F1",)"
                                 R"("title":"Budget","sortIndex":null,"type":"number",)"),
                 sent.constData());
        QVERIFY(sent.contains(R"("additionalFormLines":[{"_id":"F3")"));
        QVERIFY(!sent.contains("Lead Name"));
        QVERIFY(!sent.contains("Stage"));
        QTRY_VERIFY(!CustomDialogue::topmost());
        QVERIFY(m_s.toasts().contains(AlertType::success, u"Success"_s));
        QCOMPARE(saved, 1);
    }

    // A refusal keeps the editor open with its changes; nothing after it runs.
    void refusedSave()
    {
        int saved = 0;
        CustomDialogue *dialog = field_editors::openPipelineFieldEditor(
            leadPipeline(), [&saved] { ++saved; }, m_s.navigator.get());
        auto *c = dialog->findChild<PipelineCustomizeFieldController *>();
        QTRY_COMPARE(c->placement.unusedFields.size(), 3);
        c->placement.remove(Group::general, 0);
        m_s.server().onJson(u"PATCH"_s, u"crm/pipeline/field/update"_s, 200,
                            R"({"success":false})");
        QTest::mouseClick(dialog->findChild<DialogFrame *>()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_s.toasts().texts().contains(u"PipeLine Field Update Failed"_s));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(c->placement.generalFormLines.size(), 0);
        QCOMPARE(saved, 0);
    }

    // A line taken off goes to the end of the unused fields; one placed goes to the end of its
    // group; the moves of a line within its group.
    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first one down") << 0 << 2 << QStringList{u"B"_s, u"A"_s, u"C"_s};
        QTest::newRow("last to the top") << 2 << 0 << QStringList{u"C"_s, u"A"_s, u"B"_s};
        QTest::newRow("first below the last") << 0 << 3 << QStringList{u"B"_s, u"C"_s, u"A"_s};
        QTest::newRow("dropped where it was") << 1 << 2 << QStringList{u"A"_s, u"B"_s, u"C"_s};
    }
    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, slot);
        QFETCH(QStringList, order);
        for (Group group : {Group::general, Group::additional}) {
            FieldPlacement p(u"crmPipeline"_s);
            p.lines(group).assign({field(u"a"_s, u"A"_s, u"text"_s),
                                   field(u"b"_s, u"B"_s, u"text"_s),
                                   field(u"c"_s, u"C"_s, u"text"_s)});
            p.move(group, from, slot);
            QCOMPARE(titles(p.lines(group)()), order);
        }
    }
    void placing()
    {
        FieldPlacement p(u"crmPipeline"_s);
        p.customFields.assign({field(u"x"_s, u"X"_s, u"text"_s), field(u"y"_s, u"Y"_s, u"text"_s),
                               field(u"z"_s, u"Z"_s, u"text"_s)});
        CustomFieldWidgetModel sameId = field(u"x"_s, u"Renamed"_s, u"number"_s);
        p.load({sameId}, {});
        QCOMPARE(titles(p.unusedFields()), (QStringList{u"Y"_s, u"Z"_s}));
        p.place(p.unusedFields.at(1), Group::general);
        QCOMPARE(titles(p.generalFormLines()), (QStringList{u"Renamed"_s, u"Z"_s}));
        p.remove(Group::general, 0);
        QCOMPARE(titles(p.unusedFields()), (QStringList{u"Y"_s, u"Renamed"_s}));
    }

    // Dragged by the pointer: an unused card dropped on the additional group lands there; a
    // line dragged by its handle moves.
    void dragging()
    {
        CustomDialogue *dialog =
            field_editors::openPipelineFieldEditor(leadPipeline(), {}, m_s.navigator.get());
        auto *c = dialog->findChild<PipelineCustomizeFieldController *>();
        QTRY_COMPARE(c->placement.unusedFields.size(), 3);
        QWidget *card = nullptr;
        QTRY_VERIFY(found(card, dialog->findChild<QWidget *>(u"unusedField"_s)));
        auto *additional = dialog->findChild<QWidget *>(u"additionalGroup"_s);
        const QPoint target = card->mapFromGlobal(additional->mapToGlobal(QPoint(20, 10)));
        QTest::mousePress(card, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(card, Qt::LeftButton, {}, target);
        QCOMPARE(titles(c->placement.additionalFormLines()),
                 (QStringList{u"Notes"_s, u"Source"_s}));
        QCOMPARE(titles(c->placement.unusedFields()), (QStringList{u"City"_s, u"Area"_s}));

        auto *rows = dialog->findChild<ReorderList *>(u"additionalLines"_s);
        QTRY_COMPARE(rows->rowCount(), 2);
        const QList<QWidget *> shownBefore{rows->rowAt(0), rows->rowAt(1)};
        QWidget *handle = rows->handleAt(1);
        const QPoint above = handle->mapFrom(rows, QPoint(5, 1));
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        QTest::mouseRelease(handle, Qt::LeftButton, {}, above);
        QCOMPARE(titles(c->placement.additionalFormLines()),
                 (QStringList{u"Source"_s, u"Notes"_s}));
        // The dropped line moved with its widgets, and its button takes off the line it shows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(rows->rowAt(0) == shownBefore.at(1));
        QVERIFY(rows->rowAt(1) == shownBefore.at(0));
        rows->rowAt(0)->findChild<QAbstractButton *>(u"removeLine"_s)->click();
        QCOMPARE(titles(c->placement.additionalFormLines()), QStringList{u"Notes"_s});
        QVERIFY(titles(c->placement.unusedFields()).contains(u"Source"_s));
    }

    // The contact form: types as stored, its own body, and the session's CRM settings hold the
    // saved form; saved with nothing on it, two empty lists.
    void contactForm()
    {
        m_s.server().onJson(u"GET"_s, u"settings/custom-field/get"_s, 200,
                            R"({"success":true,"data":[{"_id":"C1","title":"GSTIN",)"
                            R"("type":"text","ref":"crmContact"}]})");
        CustomDialogue *dialog = field_editors::openContactFieldEditor({}, {}, m_s.navigator.get());
        auto *c = dialog->findChild<CustomizeFieldController *>();
        QVERIFY(c);
        QTRY_COMPARE(c->placement.unusedFields.size(), 1);
        QCOMPARE(m_s.requestsTo(u"GET"_s, u"settings/custom-field/get"_s).first().rawQuery,
                 u"ref=crmContact"_s);
        QVERIFY(look_test::shownTexts(dialog).contains(u"text"_s));
        QCOMPARE(c->fixedLines().size(), 5);
        m_s.server().onJson(u"PATCH"_s, u"crm/settings/update"_s, 200, R"({"success":true})");
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        QCOMPARE(m_s.requestsTo(u"PATCH"_s, u"crm/settings/update"_s).first().body,
                 QByteArray(R"({"type":"crmContact","generalFormLines":[],)"
                            R"("additionalFormLines":[]})"));

        c->placement.place(c->placement.unusedFields.at(0), Group::general);
        QVERIFY(QCoro::waitFor(c->saveHandler()));
        const std::optional<FormFieldLines> held =
            SessionState::instance()->businessSettings().crmModuleSettings.contactFormLines;
        QVERIFY(held);
        QCOMPARE(titles(held->general), QStringList{u"GSTIN"_s});
        dialog->reject();
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        m_s.navigator->resize(size);
        CustomDialogue *dialog =
            field_editors::openPipelineFieldEditor(leadPipeline(), {}, m_s.navigator.get());
        auto *c = dialog->findChild<PipelineCustomizeFieldController *>();
        QTRY_COMPARE(c->placement.unusedFields.size(), 3);
        QTRY_VERIFY(look_test::shownTexts(dialog).contains(u"Unused Fields"_s));
        look_test::saveScreenshot(m_s.navigator.get(),
                                  u"crm-lead-fields-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstFieldEditors)
#include "tst_field_editors.moc"
