// The CRM contacts over the fake server: the page, sort and column filters the search is asked
// for (a burst sent once, a typed ",", ":" or "&" kept in its value, a new filter back to the
// first page), the cells, the right that opens the list, the exports, the cards of a small
// window, and the contact form's checks and bodies.
#include "app/core/container.h"
#include "app/modules/crm_contacts/controllers/add_contact_controller.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/crm_contacts_screens.h"
#include "app/modules/crm_contacts/views/contact_card.h"
#include "app/modules/crm_contacts/views/contact_dialog.h"
#include "app/modules/crm_contacts/views/crm_contacts_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/session/session_state.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/pdf_export_view.h"
#include "app/widgets/grid/record_table_model.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/found.h"
#include "support/outside_readers.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QCoroTask>

#include <boost/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page of `count` contacts from `first` on: every third without e-mail, every fourth without
// phone, one general and one additional field each.
QByteArray contactsPage(int pageNo, int count, int totalDocs = 60)
{
    QByteArray docs;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(pageNo * 25 + i);
        if (!docs.isEmpty())
            docs += ',';
        docs += "{\"_id\":\"C" + n + "\",\"uId\":\"CON-" + n + "\",\"firstName\":\"Asha" + n +
                "\",\"lastName\":\"Rao\"," +
                (i % 3 == 2 ? QByteArray("\"email\":null,")
                            : "\"email\":\"asha" + n + "@example.in\",") +
                (i % 4 == 3 ? QByteArray() : "\"phone\":98765" + n.rightJustified(5, '0') + ",") +
                "\"addedBy\":{\"_id\":\"U1\",\"name\":\"Ravi\"},"
                "\"dataLines\":[{\"customFieldId\":\"F1\",\"key\":\"GSTIN\",\"value\":\"32AB" +
                n +
                "\",\"group\":\"general\"},{\"customFieldId\":\"F2\",\"key\":\"Staff\","
                "\"value\":\"4\",\"group\":\"additional\"}]}";
    }
    return "{\"success\":true,\"data\":{\"docs\":[" + docs +
           "],\"totalDocs\":" + QByteArray::number(totalDocs) + ",\"totalPages\":3,\"limit\":25," +
           "\"pageNo\":" + QByteArray::number(pageNo) +
           ",\"from\":" + QByteArray::number(pageNo * 25 + 1) +
           ",\"to\":" + QByteArray::number(pageNo * 25 + count) + "}}";
}

CustomFieldWidgetModel contactField(const QString &id, const QString &title, const QString &type,
                                    bool required = false)
{
    CustomFieldWidgetModel field;
    field.id = id;
    field.title = title;
    field.type = type;
    field.sortIndex = 0;
    field.isRequired = required;
    return field;
}

// The business's contact form: a required text field and a "numerical" one in general, a
// "number" and a "select" in additional.
FormFieldLines contactFormFields()
{
    FormFieldLines lines;
    lines.general = {contactField(u"F1"_s, u"GSTIN"_s, u"text"_s, true),
                     contactField(u"F3"_s, u"Branches"_s, u"numerical"_s)};
    lines.additional = {contactField(u"F2"_s, u"Staff"_s, u"number"_s),
                        contactField(u"F4"_s, u"Tier"_s, u"select"_s)};
    return lines;
}

} // namespace

class TstCrmContacts : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    QStringList queries() const
    {
        QStringList sent;
        for (const FakeServer::Request &r :
             m_fixture->requestsTo(u"GET"_s, u"crm/contact/search"_s))
            sent.append(r.rawQuery);
        return sent;
    }
    // What the next search asks once `change` is made and the pause is over.
    QString after(const std::function<void()> &change)
    {
        const qsizetype before = queries().size();
        change();
        if (!QTest::qWaitFor([&] { return queries().size() > before; }, 3000))
            return u"nothing"_s;
        QTest::qWait(CrmContactsController::reloadPause + 100);
        return queries().size() == before + 1 ? queries().last() : u"more than one"_s;
    }
    CrmContactsController *controller() const { return Container::find<CrmContactsController>(); }
    template<typename View>
    View *open(QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(routes::crmContacts);
        View *view = nullptr;
        if (!QTest::qWaitFor([&] { return found(view, m_navigator->findChild<View *>()); }))
            return nullptr;
        return view;
    }
    AddContactController *openDialog(bool isEdit, std::optional<CrmContactModel> contact,
                                     std::function<void(const CrmContactModel &)> saved = {})
    {
        const FormFieldLines lines = contactFormFields();
        showContactDialog(isEdit, std::move(contact), lines.general, lines.additional,
                          std::move(saved), m_navigator.get());
        CustomDialogue *dialog = nullptr;
        if (!QTest::qWaitFor([&] { return found(dialog, CustomDialogue::topmost()); }))
            return nullptr;
        return dialog->findChild<AddContactController *>();
    }

private Q_SLOTS:
    void initTestCase() { registerCrmContactsScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_fixture->server().onJson(u"GET"_s, u"crm/contact/search"_s, 200, contactsPage(0, 25));
        PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        PermissionCheckerView::setDefaultChecker({});
        SessionControllers::end();
        m_navigator.reset();
        m_fixture.reset();
    }

    // The first page alone, then the sort and the filters as the server reads them: grouped by
    // field in the order each first appears, each piece escaped on its own. A new filter goes
    // back to the first page; a sort and the last filter taken away keep the page; a burst of
    // changes asks once, as things stand at the last.
    void theServerSortsAndFilters()
    {
        auto *view = open<CrmContactsLargeView>();
        QVERIFY(view);
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25"_s});
        QTest::qWait(CrmContactsController::reloadPause + 100);
        QCOMPARE(queries().size(), 1);
        CrmContactsController *c = controller();
        QTRY_COMPARE(c->contacts.size(), 25);
        RecordGrid<CrmContactModel> *grid = view->table();
        QCOMPARE(after([&] {
                     grid->setSort(grid::GridSort{u"firstName"_s, grid::SortOrder::ascending});
                     grid->setFilterRows({{u"firstName"_s, u"Search"_s, u"ra"_s}});
                 }),
                 u"pageNo=0&limit=25&sort=firstName%3Aascending&filter=firstName%3ASearch%3Ara"_s);
        QCOMPARE(after([c] { c->getData(2, 25); }),
                 u"pageNo=2&limit=25&sort=firstName%3Aascending&filter=firstName%3ASearch%3Ara"_s);
        // The "Conatct" column sorts by "name"; a sort keeps the page.
        QCOMPARE(after([&] {
                     grid->setSort(grid::GridSort{u"name"_s, grid::SortOrder::descending});
                 }),
                 u"pageNo=2&limit=25&sort=name%3Adescending&filter=firstName%3ASearch%3Ara"_s);
        const QList<grid::GridFilterRow> mixed{{u"firstName"_s, u"Search"_s, u"a"_s},
                                               {u"phone"_s, u"Search"_s, u"98"_s},
                                               {u"firstName"_s, u"Equals"_s, u"b"_s}};
        QCOMPARE(
            after([&] { grid->setFilterRows(mixed); }),
            u"pageNo=0&limit=25&sort=name%3Adescending&filter=firstName%3ASearch%3Aa%2CfirstName%3AEquals%3Ab%2Cphone%3ASearch%3A98"_s);
        QCOMPARE(after([c] { c->getData(1, 25); }).left(19), u"pageNo=1&limit=25&s"_s);
        // A value's own separators are escaped inside its piece (and the whole once more).
        QCOMPARE(
            after([&] {
                grid->setFilterRows({{u"email"_s, u"Search"_s, u"a,b:c&d"_s}});
            }),
            u"pageNo=0&limit=25&sort=name%3Adescending&filter=email%3ASearch%3Aa%252Cb%253Ac%2526d"_s);
        QCOMPARE(after([c] { c->getData(1, 25); }).left(17), u"pageNo=1&limit=25"_s);
        QCOMPARE(after([&] { grid->setFilterRows({}); }),
                 u"pageNo=1&limit=25&sort=name%3Adescending"_s);
        QCOMPARE(after([&] { grid->setSort(std::nullopt); }), u"pageNo=1&limit=25"_s);
        QCOMPARE(after([c] {
                     c->getData(2, 25);
                     c->getAllContact();
                     c->getData(0, 50);
                 }),
                 u"pageNo=0&limit=50"_s);
    }

    // Of two searches in flight, the later one's page stands, whichever answers last.
    void laterSearchWins()
    {
        auto *view = open<CrmContactsLargeView>();
        QVERIFY(view);
        CrmContactsController *c = controller();
        QTRY_COMPARE(c->contacts.size(), 25);
        m_fixture->server().onJson(u"GET"_s, u"crm/contact/search"_s, 200, contactsPage(1, 25),
                                   900);
        c->getData(1, 25);
        QTRY_COMPARE(queries().size(), 2);
        m_fixture->server().onJson(u"GET"_s, u"crm/contact/search"_s, 200, contactsPage(2, 10));
        c->getData(2, 25);
        QTRY_COMPARE(queries().size(), 3);
        QTRY_COMPARE(c->contacts.size(), 10);
        QTest::qWait(1200);
        QCOMPARE(c->contacts.size(), 10);
        QCOMPARE(c->contacts.pageNo(), 2);
        QVERIFY(!c->contacts.isLoading());
    }

    // The cells: the name over the phone, "N/A" for a missing e-mail, an empty phone, the adder;
    // "S/n" starts at 1 on every page.
    void theCells()
    {
        auto *view = open<CrmContactsLargeView>();
        QVERIFY(view);
        RecordTableModel *m = view->table()->model();
        QTRY_COMPARE(m->rowCount(), 25);
        QCOMPARE(m->text(0, m->columnOf(u"name"_s)), u"Asha0 Rao\n9876500000"_s);
        QCOMPARE(m->text(0, m->columnOf(u"email"_s)), u"asha0@example.in"_s);
        QCOMPARE(m->text(2, m->columnOf(u"email"_s)), u"N/A"_s);
        QCOMPARE(m->text(3, m->columnOf(u"phone"_s)), QString());
        QCOMPARE(m->text(3, m->columnOf(u"name"_s)), u"Asha3 Rao"_s);
        QCOMPARE(m->text(0, m->columnOf(u"addedBy"_s)), u"Ravi"_s);
        QCOMPARE(m->headerData(m->columnOf(u"name"_s), Qt::Horizontal).toString(), u"Conatct"_s);
        QCOMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        m_fixture->server().onJson(u"GET"_s, u"crm/contact/search"_s, 200, contactsPage(1, 25));
        controller()->getData(1, 25);
        QTRY_COMPARE(m->text(0, m->columnOf(u"firstName"_s)), u"Asha25"_s);
        QCOMPARE(m->text(0, m->columnOf(u"sn"_s)), u"1"_s);
        QCOMPARE(m->text(24, m->columnOf(u"sn"_s)), u"25"_s);
    }

    // Without "Manage CRM Contacts" the list is refused and nothing is asked.
    void needsTheContactsRight_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("contacts") << QStringList{u"Manage CRM Contacts"_s} << true;
        QTest::newRow("leads only") << QStringList{u"Manage CRM All Leads"_s} << false;
    }
    void needsTheContactsRight()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, opens);
        m_fixture->signInAs(rights);
        m_navigator->resize(1366, 768);
        PageStack::push(routes::crmContacts);
        if (opens) {
            QTRY_COMPARE(queries().size(), 1);
            QTRY_VERIFY(m_navigator->findChild<CrmContactsLargeView *>());
            return;
        }
        QTRY_VERIFY(m_navigator->findChild<PermissionCheckerView *>());
        QTRY_VERIFY(
            look_test::shownTexts(m_navigator->currentWidget()).contains(u"Access Denied"_s));
        QVERIFY(!m_navigator->findChild<CrmContactsLargeView *>());
        QTest::qWait(CrmContactsController::reloadPause + 100);
        QVERIFY(queries().isEmpty());
    }

    // The workbook and the PDF are named "<business>-Reports-CRM Contacts" and hold the page.
    void exports()
    {
        auto *view = open<CrmContactsLargeView>();
        QVERIFY(view);
        QTRY_COMPARE(view->table()->model()->rowCount(), 25);
        QTemporaryDir folder;
        ListScreenBinding *list = view->binding();
        list->exportOptions.folder = folder.path();
        list->exportOptions.open = [](const QString &) {};
        list->exportOptions.onPanelShown = [](PdfExportView *panel) {
            QTimer::singleShot(0, panel, [panel] { panel->confirm(); });
        };
        const QString xlsx = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::xlsx));
        QVERIFY2(xlsx.endsWith(u"Shop b1-Reports-CRM Contacts.xlsx"_s), qPrintable(xlsx));
        const QString pdf = QCoro::waitFor(list->exportTo(grid_export::ExportFormat::pdf));
        QVERIFY2(pdf.endsWith(u"Shop b1-Reports-CRM Contacts.pdf"_s), qPrintable(pdf));
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = QString::fromUtf8(
            outside_readers::run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out);
        QVERIFY2(text.contains(u"CRM Contacts"_s) && text.contains(u"asha0@example.in"_s),
                 qPrintable(text));
        const outside_readers::Run read = outside_readers::openpyxl(xlsx);
        if (read.missing)
            QSKIP("openpyxl is not installed");
        const QJsonObject cells = read.json()[u"cells"_s].toObject();
        const auto cell = [&cells](const QString &at) {
            return cells[at].toObject()[u"value"_s].toVariant().toString();
        };
        QCOMPARE(cell(u"A1"_s), u"S/n"_s);
        QCOMPARE(cell(u"B1"_s), u"Conatct"_s);
        QCOMPARE(cell(u"C2"_s), u"Asha0"_s);
        QCOMPARE(cell(u"F4"_s), u"N/A"_s);
        QCOMPARE(cell(u"G2"_s), u"Ravi"_s);
    }

    // A small window lists the page as cards, loaded as it is shown: "N/A" for a missing
    // e-mail, the general fields; the edit button opens the form on that contact.
    void smallWindowCards()
    {
        auto *view = open<CrmContactsSmallView>({700, 900});
        QVERIFY(view);
        QTRY_COMPARE(queries(), QStringList{u"pageNo=0&limit=25"_s});
        ContactCard *card = nullptr;
        QTRY_VERIFY(found(card, view->findChild<ContactCard *>()));
        QList<ContactCard *> cards;
        QTRY_VERIFY((cards = view->findChildren<ContactCard *>()).size() >= 3);
        QCOMPARE(cards.at(0)->valueOf(u"Phone No"_s), u"9876500000"_s);
        QCOMPARE(cards.at(0)->valueOf(u"GSTIN"_s), u"32AB0"_s);
        QCOMPARE(cards.at(0)->valueOf(u"Staff"_s), QString());
        QCOMPARE(cards.at(2)->valueOf(u"Mail"_s), u"N/A"_s);
        auto *edit = cards.at(0)->findChild<QWidget *>(u"contactCardEdit"_s);
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *form = dialog->findChild<AddContactController *>();
        QVERIFY(form);
        QVERIFY(form->isEdit);
        QCOMPARE(form->firstName.value(), u"Asha0"_s);
    }

    // A new contact: "First Name" and the required field refused under them; one line per
    // configured field, those without an input too; the seventeen keys with nulls for what the
    // server gives; the callback gets the contact as sent.
    void createContact()
    {
        m_fixture->server().onJson(u"POST"_s, u"crm/contact/create"_s, 200, R"({"success":true})");
        CrmContactModel saved;
        bool called = false;
        AddContactController *c = openDialog(false, std::nullopt, [&](const CrmContactModel &m) {
            saved = m;
            called = true;
        });
        QVERIFY(c);
        QCOMPARE(c->title(), u"Create Contact"_s);
        QCOMPARE(c->dataLines.size(), 4);
        QCOMPARE(c->generalForm.fields().size(), 2);
        QCOMPARE(c->additionalForm.fields().size(), 1);
        QVERIFY(!QCoro::waitFor(c->saveContactHandler()));
        QCOMPARE(c->firstName.error(), u"This field can't be empty"_s);
        QCOMPARE(c->generalForm.fields().at(0)->error(), u"This field can't be empty"_s);
        QVERIFY(c->lastName.error().isEmpty());
        QVERIFY(m_fixture->requestsTo(u"POST"_s, u"crm/contact/create"_s).isEmpty());

        // "numerical" and "number" take digits alone, as "Phone" does.
        CustomDialogue *dialog = CustomDialogue::topmost();
        const QList<FormView *> forms = dialog->findChildren<FormView *>();
        const auto input = [&](const FieldBase *field) -> QLineEdit * {
            for (FormView *form : forms) {
                if (auto *edit = qobject_cast<QLineEdit *>(form->inputOf(field)))
                    return edit;
            }
            return nullptr;
        };
        const QList<const FieldBase *> digitFields{&c->phone, c->generalForm.fields().at(1),
                                                   c->additionalForm.fields().at(0)};
        for (const FieldBase *field : digitFields) {
            QLineEdit *edit = input(field);
            QVERIFY2(edit, qPrintable(field->label()));
            edit->setFocus();
            QTest::keyClicks(edit, u"4a2-"_s);
            QCOMPARE(edit->text(), u"42"_s);
            edit->clear();
        }
        c->firstName = u"Zara"_s;
        c->lastName = u"Khan"_s;
        static_cast<TextField *>(c->generalForm.fields().at(0))->operator=(u"32XYZ"_s);
        // A phone past 64 bits is refused under its field and nothing is sent.
        c->phone = u"99999999999999999999"_s;
        QVERIFY(!QCoro::waitFor(c->saveContactHandler()));
        QVERIFY(!c->phone.error().isEmpty());
        QVERIFY(m_fixture->requestsTo(u"POST"_s, u"crm/contact/create"_s).isEmpty());
        c->phone = u"9876543210"_s;
        QVERIFY(QCoro::waitFor(c->saveContactHandler()));
        const QList<FakeServer::Request> posts =
            m_fixture->requestsTo(u"POST"_s, u"crm/contact/create"_s);
        QCOMPARE(posts.size(), 1);
        const boost::json::object body =
            boost::json::parse(posts.first().body.toStdString()).as_object();
        QStringList keys;
        for (const auto &entry : body)
            keys.append(QString::fromStdString(std::string(entry.key())));
        QCOMPARE(keys,
                 (QStringList{u"_id"_s, u"uId"_s, u"business"_s, u"firstName"_s, u"lastName"_s,
                              u"company"_s, u"email"_s, u"phone"_s, u"dataLines"_s, u"addedBy"_s,
                              u"createdAt"_s, u"tags"_s, u"notes"_s, u"stageItems"_s, u"logs"_s,
                              u"callLogs"_s, u"meetings"_s}));
        for (const char *key : {"_id", "uId", "business", "company", "addedBy", "createdAt"})
            QVERIFY2(body.at(key).is_null(), key);
        QCOMPARE(body.at("phone").as_int64(), 9876543210);
        QCOMPARE(body.at("firstName").as_string(), "Zara");
        const boost::json::array &lines = body.at("dataLines").as_array();
        QCOMPARE(lines.size(), 4u);
        QCOMPARE(lines.at(0).at("value").as_string(), "32XYZ");
        QCOMPARE(lines.at(0).at("group").as_string(), "general");
        QCOMPARE(lines.at(3).at("customFieldType").as_string(), "select");
        QCOMPARE(lines.at(3).at("value").as_string(), "");
        QCOMPARE(lines.at(3).at("group").as_string(), "additional");
        QVERIFY(body.at("notes").as_array().empty());
        QTRY_COMPARE(m_fixture->toasts().texts(), QStringList{u"Create Contact Success"_s});
        QVERIFY(called);
        QVERIFY(!saved.id);
        QCOMPARE(saved.firstName, u"Zara"_s);
    }

    // An edit: the contact's own keys kept, a field added to the form since gets an empty line,
    // a cleared phone goes as null; PATCH says "Update Contact Success". A refusal keeps the
    // dialog with what was typed.
    void editContact()
    {
        CrmContactModel stored;
        stored.id = u"C7"_s;
        stored.uId = u"CON-7"_s;
        stored.business = u"b1"_s;
        stored.firstName = u"Asha"_s;
        stored.phone = 9876543210;
        stored.tags = {u"vip"_s};
        stage_item_model::DataLine line;
        line.customFieldId = u"F1"_s;
        line.customFieldType = u"text"_s;
        line.key = u"GSTIN"_s;
        line.value = u"32OLD"_s;
        line.group = u"general"_s;
        stored.dataLines = {line};
        m_fixture->server().onJson(u"PATCH"_s, u"crm/contact/update"_s, 200,
                                   R"({"success":false,"response":"Duplicate phone"})");
        AddContactController *c = openDialog(true, stored);
        QVERIFY(c);
        QCOMPARE(c->title(), u"Edit Contact"_s);
        QCOMPARE(c->phone.value(), u"9876543210"_s);
        QCOMPARE(c->dataLines.size(), 4);
        QCOMPARE(c->dataLines.at(0).value, u"32OLD"_s);
        QCOMPARE(c->dataLines.at(1).customFieldId, u"F3"_s);
        QCOMPARE(c->dataLines.at(1).value, QString());
        c->phone = QString();
        CustomDialogue *dialog = CustomDialogue::topmost();
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/contact/update"_s).size(), 1);
        QTRY_VERIFY(m_fixture->toasts().texts().contains(u"Contact Update Failed"_s));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(c->phone.value(), QString());

        m_fixture->server().onJson(u"PATCH"_s, u"crm/contact/update"_s, 200, R"({"success":true})");
        m_fixture->toasts().clear();
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_COMPARE(m_fixture->requestsTo(u"PATCH"_s, u"crm/contact/update"_s).size(), 2);
        QTRY_VERIFY(!CustomDialogue::topmost());
        QCOMPARE(m_fixture->toasts().texts(), QStringList{u"Update Contact Success"_s});
        const boost::json::object body =
            boost::json::parse(m_fixture->requestsTo(u"PATCH"_s, u"crm/contact/update"_s)
                                   .last()
                                   .body.toStdString())
                .as_object();
        QVERIFY(body.at("phone").is_null());
        QCOMPARE(body.at("_id").as_string(), "C7");
        QCOMPARE(body.at("uId").as_string(), "CON-7");
        QCOMPARE(body.at("tags").as_array().size(), 1u);
        QCOMPARE(body.at("dataLines").as_array().at(0).at("value").as_string(), "32OLD");
    }

    // "Create Contact" on the list opens the empty form; a save reads the page again.
    void createFromTheList()
    {
        m_fixture->session().businessSettings.set([] {
            BusinessSettings settings = SessionState::instance()->businessSettings();
            settings.crmModuleSettings.contactFormLines = contactFormFields();
            return settings;
        }());
        m_fixture->server().onJson(u"POST"_s, u"crm/contact/create"_s, 200, R"({"success":true})");
        auto *view = open<CrmContactsLargeView>();
        QVERIFY(view);
        QTRY_COMPARE(queries().size(), 1);
        controller()->openContactDialog(false, std::nullopt, view);
        CustomDialogue *dialog = nullptr;
        QTRY_VERIFY(found(dialog, CustomDialogue::topmost()));
        auto *c = dialog->findChild<AddContactController *>();
        QVERIFY(c);
        QCOMPARE(c->dataLines.size(), 4);
        c->firstName = u"Zara"_s;
        static_cast<TextField *>(c->generalForm.fields().at(0))->operator=(u"32XYZ"_s);
        dialog_test::button(dialog, u"Save"_s)->click();
        QTRY_VERIFY(!CustomDialogue::topmost());
        QTRY_COMPARE(queries().size(), 2);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget *view = size.width() >= 768
                            ? static_cast<QWidget *>(open<CrmContactsLargeView>(size))
                            : open<CrmContactsSmallView>(size);
        QVERIFY(view);
        QTRY_COMPARE(controller()->contacts.size(), 25);
        QTest::qWait(300);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        look_test::saveScreenshot(
            m_navigator.get(),
            u"crm-contacts-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        QVERIFY(openDialog(false, std::nullopt));
        QTest::qWait(300);
        look_test::saveScreenshot(
            m_navigator.get(),
            u"contact-dialog-%1-%2x%3"_s.arg(mode).arg(size.width()).arg(size.height()));
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstCrmContacts)
#include "tst_crm_contacts.moc"
