#include "app/core/app_assets.h"
#include "app/core/app_config.h"
#include "app/data/api/session_location.h"
#include "app/widgets/crm_contact_multi_select_dropdown_search.h"
#include "app/widgets/customer_multi_select_dropdown_search.h"
#include "app/widgets/input_decoration.h"
#include "app/widgets/user_dropdown_search.h"
#include "app/widgets/user_multi_select_dropdown_search.h"
#include "look_test_support.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

// Twelve staff users; user n has the phone 98470000n0 and a balance of 50 n (user 3 none).
QList<UserModel> memberStaff()
{
    const QStringList names{u"Anil Kumar"_s,     u"Divya Menon"_s,   u"Suresh Nair"_s,
                            u"Fathima Rahman"_s, u"Joseph Kurian"_s, u"Lakshmi Iyer"_s,
                            u"Arjun Das"_s,      u"Meera Pillai"_s,  u"Abdul Rasheed"_s,
                            u"Deepa Varghese"_s, u"Vinod Menon"_s,   u"Sneha Nair"_s};
    QList<UserModel> users;
    for (int n = 1; n <= names.size(); ++n) {
        UserModel u;
        u.id = u"user%1"_s.arg(n);
        u.name = names.at(n - 1);
        u.phone = 9847000000LL + n * 10;
        if (n != 3)
            u.balance = 50 * n;
        users.append(u);
    }
    return users;
}

QStringList memberTitles(const SearchPickerBase *picker)
{
    QStringList texts;
    for (int i = 0; i < picker->optionCount(); ++i)
        texts.append(picker->optionTile(i).title);
    return texts;
}

QList<bool> memberTicks(const SearchPickerBase *picker)
{
    QList<bool> out;
    for (int i = 0; i < picker->optionCount(); ++i)
        out.append(picker->optionTicked(i));
    return out;
}

template<typename R>
QStringList memberNames(const RxList<R> &list)
{
    QStringList out;
    for (const R &r : list.get())
        out.append(r.name.value_or(QString()));
    return out;
}

QByteArray memberAccountPage(const QList<std::tuple<QString, QString, QString>> &accounts)
{
    QByteArray body = R"({"success":true,"data":{"docs":[)";
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        const auto &[id, name, type] = accounts.at(i);
        body += (i ? ","_ba : QByteArray()) +
                u"{\"_id\":\"%1\",\"name\":\"%2\",\"type\":\"%3\",\"phone\":9400000%4}"_s
                    .arg(id, name, type)
                    .arg(100 + i)
                    .toUtf8();
    }
    return body + "]}}";
}

// A shown window with the picker above a next field; the user clicks into the picker.
struct MemberPickerWindow
{
    QWidget window;
    QLineEdit *next = nullptr;

    template<typename P>
    P *show(P *picker, QSize size = {700, 700})
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(picker);
        next = new QLineEdit(&window);
        column->addWidget(next);
        column->addStretch();
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        QTest::mouseClick(picker->lineEdit(), Qt::LeftButton);
        return picker->lineEdit()->hasFocus() ? picker : nullptr;
    }
};

} // namespace

class TestMemberPickers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void init()
    {
        m_server = new FakeServer(this);
        QVERIFY(m_server->start());
        AppConfig config;
        config.baseUrl = m_server->baseUrl();
        config.apiKey = u"test-key"_s;
        AppConfig::setCurrent(config);
        api::setSelectedLocationSource([] { return u"L1"_s; });
        m_toasts.clear();
    }
    void cleanup()
    {
        api::setSelectedLocationSource({});
        delete m_server;
        m_server = nullptr;
        Container::reset();
    }

    void staffToggles_data();
    void staffToggles();
    void callerChangesShowInTheTicks();
    void accountChosenAgainFromANewSearchGoes();
    void contactsFilterAndFollowTheirList_data();
    void contactsFilterAndFollowTheirList();
    void multiSelectTiles();
    void userPickerOptions_data();
    void userPickerOptions();
    void userPickerChoice_data();
    void userPickerChoice();
    void mobileUserPicker();
    void screenshots_data();
    void screenshots();

private:
    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
};

void TestMemberPickers::staffToggles_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Enter") << false;
    QTest::newRow("click on the tile") << true;
}

// Choosing a user twice leaves the caller's selection as before; after each toggle the field
// is empty and the first 5 are offered again, ticked as the selection now stands.
void TestMemberPickers::staffToggles()
{
    QFETCH(bool, byClick);
    const QList<UserModel> users = memberStaff();
    RxList<UserModel> selected;
    selected.append(users.at(7));
    QSignalSpy changes(&selected, &RxBase::changed);
    MemberPickerWindow w;
    auto *picker = w.show(new UserMultiSelectDropdownSearch(users, &selected));
    QVERIFY(picker);
    QCOMPARE(picker->optionCount(), 5);
    QCOMPARE(memberTicks(picker), (QList<bool>{false, false, false, false, false}));

    const auto choose = [&](int option) {
        if (byClick) {
            QListView *view = picker->optionsView();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(option, 0)).center());
        } else {
            for (int i = 0; i < option; ++i)
                QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
            QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        }
    };
    QTest::keyClicks(picker->lineEdit(), u"divya"_s);
    QCOMPARE(memberTitles(picker), QStringList{u"Divya Menon"_s});
    choose(0);
    QCOMPARE(memberNames(selected), (QStringList{u"Meera Pillai"_s, u"Divya Menon"_s}));
    QCOMPARE(picker->text(), QString());
    QCOMPARE(QApplication::focusWidget(), picker->lineEdit());
    QVERIFY(picker->overlayShown());
    QCOMPARE(memberTitles(picker).size(), 5);
    QCOMPARE(memberTicks(picker), (QList<bool>{false, true, false, false, false}));

    choose(1); // Divya again, from the first 5
    QCOMPARE(memberNames(selected), QStringList{u"Meera Pillai"_s});
    QCOMPARE(memberTicks(picker), (QList<bool>{false, false, false, false, false}));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(picker->selected().size(), 1);
}

// The selection is the caller's: what the screen removes (a chip's cross) is unticked at once.
void TestMemberPickers::callerChangesShowInTheTicks()
{
    const QList<UserModel> users = memberStaff();
    RxList<UserModel> selected;
    MemberPickerWindow w;
    auto *picker = w.show(new UserMultiSelectDropdownSearch(users, &selected));
    QVERIFY(picker);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QVERIFY(picker->optionTicked(0));
    selected.clear();
    QVERIFY(!picker->optionTicked(0));
    selected.append(users.at(2));
    QVERIFY(picker->optionTicked(2));
    // The list outlives the picker.
    delete picker;
    selected.append(users.at(4));
    QCOMPARE(selected.size(), 2);
}

// An account chosen, then found again by a new search (a new record with the same `_id`), is
// taken out of the selection; the account picker offers nothing while the field is empty.
void TestMemberPickers::accountChosenAgainFromANewSearchGoes()
{
    m_server->onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                     memberAccountPage({{u"a1"_s, u"Ravi Kumar"_s, u"sundry-debtors"_s},
                                        {u"a2"_s, u"Federal Bank"_s, u"Bank Accounts"_s}}));
    RxList<AccountModel> selected;
    MemberPickerWindow w;
    auto *picker = w.show(new CustomerMultiSelectDropdownSearch(&selected));
    QVERIFY(picker);
    QList<QStringList> reported;
    picker->onSelectionChanged([&reported](const QList<AccountModel> &selection) {
        QStringList out;
        for (const AccountModel &a : selection)
            out.append(a.id.value_or(QString()));
        reported.append(out);
    });
    QCOMPARE(picker->optionCount(), 0);
    QTest::keyClicks(picker->lineEdit(), u" ra "_s);
    QTRY_COMPARE(picker->optionCount(), 2);
    const FakeServer::Request &sent = m_server->requests().last();
    QCOMPARE(sent.path, u"/api/v1/accounts/search/v2"_s);
    QCOMPARE(sent.rawQuery, u"location=L1&search=ra&type="_s);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(picker->text(), QString());
    QCOMPARE(picker->optionCount(), 0);

    m_server->onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                     memberAccountPage({{u"a9"_s, u"Ravi Stores"_s, u"sundry-creditors"_s},
                                        {u"a1"_s, u"Ravi Kumar (Kochi)"_s, u"sundry-debtors"_s}}));
    QTest::keyClicks(picker->lineEdit(), u"ravi"_s);
    QTRY_COMPARE(picker->optionCount(), 2);
    QCOMPARE(memberTicks(picker), (QList<bool>{false, true}));
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QVERIFY(selected.isEmpty());
    QCOMPARE(reported, (QList<QStringList>{{u"a1"_s}, {}}));
}

void TestMemberPickers::contactsFilterAndFollowTheirList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("empty: the first 5")
        << QString()
        << QStringList{u"Ravi Nair"_s, u"Anitha "_s, u"Suresh Menon"_s, u"Fathima Rahman"_s,
                       u"Joseph Kurian"_s};
    QTest::newRow("last name") << u"MENON"_s << QStringList{u"Suresh Menon"_s, u"Priya Menon"_s};
    QTest::newRow("phone digits") << u"5550"_s << QStringList{u"Ravi Nair"_s, u"Joseph Kurian"_s};
    QTest::newRow("added to the list after the picker was made")
        << u"zai"_s << QStringList{u"Zainab Ali"_s};
}

void TestMemberPickers::contactsFilterAndFollowTheirList()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    RxList<CrmContactModel> contacts;
    const auto contact = [](QString id, QString first, std::optional<QString> last,
                            std::optional<qint64> phone) {
        CrmContactModel c;
        c.id = id;
        c.firstName = first;
        c.lastName = last;
        c.phone = phone;
        return c;
    };
    contacts.assign({contact(u"c1"_s, u"Ravi"_s, u"Nair"_s, 9555012345),
                     contact(u"c2"_s, u"Anitha"_s, std::nullopt, std::nullopt),
                     contact(u"c3"_s, u"Suresh"_s, u"Menon"_s, 9444011111),
                     contact(u"c4"_s, u"Fathima"_s, u"Rahman"_s, 9444022222),
                     contact(u"c5"_s, u"Joseph"_s, u"Kurian"_s, 9123455501),
                     contact(u"c6"_s, u"Priya"_s, u"Menon"_s, 9444033333)});
    RxList<CrmContactModel> selected;
    MemberPickerWindow w;
    auto *picker = w.show(new CrmContactMultiSelectDropdownSearch(&contacts, &selected));
    QVERIFY(picker);
    contacts.append(contact(u"c7"_s, u"Zainab"_s, u"Ali"_s, std::nullopt));
    QTest::keyClicks(picker->lineEdit(), typed);
    QCOMPARE(memberTitles(picker), offered);
}

// Each tile: the avatar (an account's glyph or initials, a user's or contact's initials), the
// name, the phone; dense tiles in an overlay at most 200 high.
void TestMemberPickers::multiSelectTiles()
{
    m_server->onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                     memberAccountPage({{u"a1"_s, u"Ravi Kumar"_s, u"sundry-debtors"_s},
                                        {u"a2"_s, u"Federal Bank"_s, u"Bank Accounts"_s},
                                        {u"a3"_s, u"Cash Counter"_s, u"Cash-in-hand"_s},
                                        {u"a4"_s, u"Kochi Traders"_s, u"sundry-creditors"_s}}));
    RxList<AccountModel> selected;
    MemberPickerWindow w;
    auto *picker = w.show(new CustomerMultiSelectDropdownSearch(&selected));
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"a"_s);
    QTRY_COMPARE(picker->optionCount(), 4);
    QVERIFY(picker->overlay()->height() <= 200 + 8);
    const PickerTile debtor = picker->optionTile(0);
    QCOMPARE(debtor.subtitle, u"9400000100"_s);
    QVERIFY(debtor.leading);
    QCOMPARE(debtor.leading->initials, u"RK"_s);
    QCOMPARE(debtor.leading->weight, 500);
    QCOMPARE(picker->optionTile(1).leading->glyph, Avathar::Glyph::bank);
    QCOMPARE(picker->optionTile(2).leading->glyph, Avathar::Glyph::cash);
    QCOMPARE(picker->optionTile(3).leading->weight, 600);
    // The avatar keeps its colour while the options stay.
    QCOMPARE(picker->optionTile(0).leading->ink, debtor.leading->ink);

    RxList<UserModel> staff;
    UserMultiSelectDropdownSearch users(memberStaff(), &staff);
    const PickerTile user = users.optionTile(0);
    QCOMPARE(user.title, u"Anil Kumar"_s);
    QCOMPARE(user.subtitle, u"9847000010"_s);
    QCOMPARE(user.leading->diameter, 32.0);
    QCOMPARE(user.leading->fontSize, 14.0);
    QCOMPARE(user.leading->initials, u"AK"_s);
}

void TestMemberPickers::userPickerOptions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("empty: the first 5")
        << QString()
        << QStringList{u"Anil Kumar"_s, u"Divya Menon"_s, u"Suresh Nair"_s, u"Fathima Rahman"_s,
                       u"Joseph Kurian"_s};
    QTest::newRow("phone digits, every match")
        << u"98470000"_s
        << QStringList{u"Anil Kumar"_s,     u"Divya Menon"_s,   u"Suresh Nair"_s,
                       u"Fathima Rahman"_s, u"Joseph Kurian"_s, u"Lakshmi Iyer"_s,
                       u"Arjun Das"_s,      u"Meera Pillai"_s,  u"Abdul Rasheed"_s};
    QTest::newRow("the last digits of one phone") << u"0120"_s << QStringList{u"Sneha Nair"_s};
    QTest::newRow("name, any case") << u"NAIR"_s << QStringList{u"Suresh Nair"_s, u"Sneha Nair"_s};
}

void TestMemberPickers::userPickerOptions()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    MemberPickerWindow w;
    auto *picker = w.show(new UserDropDownSearch(memberStaff()));
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), typed);
    QCOMPARE(memberTitles(picker), offered);
    QCOMPARE(picker->box()->decoration().hintText, u"Select Staff"_s);
}

void TestMemberPickers::userPickerChoice_data()
{
    QTest::addColumn<bool>("withNext");
    QTest::newRow("a next field takes the focus") << true;
    QTest::newRow("without one the focus stays") << false;
}

// Tiles show the balance with two decimals ("0.00" without one); a choice shows the name, and
// the hint can be the screen's own.
void TestMemberPickers::userPickerChoice()
{
    QFETCH(bool, withNext);
    MemberPickerWindow w;
    auto *picker = new UserDropDownSearch(memberStaff(), {.hintText = u"Select Sale Person"_s});
    QVERIFY(w.show(picker));
    if (withNext)
        picker->setNextFocus(w.next);
    QCOMPARE(picker->box()->decoration().hintText, u"Select Sale Person"_s);
    QTest::keyClicks(picker->lineEdit(), u"suresh"_s);
    QCOMPARE(picker->optionTile(0).trailing, u"0.00"_s);
    picker->setText({});
    QTest::keyClicks(picker->lineEdit(), u"arjun"_s);
    const PickerTile arjun = picker->optionTile(0);
    QCOMPARE(arjun.trailing, u"350.00"_s);
    QCOMPARE(arjun.subtitle, u"9847000070"_s);
    std::optional<UserModel> chosen;
    picker->onSelected([&chosen](const UserModel &u) { chosen = u; });
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QVERIFY(chosen);
    QCOMPARE(chosen->id, u"user7"_s);
    QCOMPARE(picker->text(), u"Arjun Das"_s);
    QCOMPARE(QApplication::focusWidget(),
             withNext ? static_cast<QWidget *>(w.next) : picker->lineEdit());
}

// The small-screen form offers nothing before a character, reads the users afresh, and keeps
// the focus after a choice; its label floats once the field has the focus.
void TestMemberPickers::mobileUserPicker()
{
    RxList<UserModel> users;
    users.assign(memberStaff().mid(0, 6));
    MemberPickerWindow w;
    auto *picker = new UserDropDownSearchMobile(&users, {.nextFocus = nullptr});
    QVERIFY(w.show(picker, {700, 600}));
    QCOMPARE(picker->box()->decoration().labelText, u"Select Staff"_s);
    QVERIFY(picker->box()->labelFloats());
    QCOMPARE(picker->optionCount(), 0);
    users.append(memberStaff().at(10));
    QTest::keyClicks(picker->lineEdit(), u"vin"_s);
    QCOMPARE(memberTitles(picker), QStringList{u"Vinod Menon"_s});
    QCOMPARE(picker->overlay()->width() - 2 * picker->look().elevation, 350);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(picker->text(), u"Vinod Menon"_s);
    QCOMPARE(QApplication::focusWidget(), picker->lineEdit());
}

void TestMemberPickers::screenshots_data()
{
    addLookRows();
}

// The account tiles and the staff picker with a ticked user, as a person sees them.
void TestMemberPickers::screenshots()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(0, dark);
    m_server->onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                     memberAccountPage({{u"a1"_s, u"Ravi Kumar"_s, u"sundry-debtors"_s},
                                        {u"a2"_s, u"Federal Bank A/c 1004"_s, u"Bank Accounts"_s},
                                        {u"a3"_s, u"Cash Counter 1"_s, u"Cash-in-hand"_s},
                                        {u"a4"_s, u"Kochi Traders"_s, u"sundry-creditors"_s}}));
    RxList<AccountModel> accounts;
    RxList<UserModel> staff;
    const QString shape =
        u"%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
    {
        MemberPickerWindow w;
        auto *picker = w.show(new CustomerMultiSelectDropdownSearch(&accounts), size);
        QVERIFY(picker);
        QTest::keyClicks(picker->lineEdit(), u"a"_s);
        QTRY_COMPARE(picker->optionCount(), 4);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(picker->lineEdit(), u"a"_s);
        QTRY_COMPARE(picker->optionCount(), 4);
        saveScreenshot(&w.window, u"multi-select-accounts-"_s + shape);
    }
    {
        MemberPickerWindow w;
        auto *picker = w.show(new UserMultiSelectDropdownSearch(memberStaff(), &staff), size);
        QVERIFY(picker);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        saveScreenshot(&w.window, u"multi-select-staff-"_s + shape);
    }
}

ORVANE_TEST_MAIN(TestMemberPickers)
#include "tst_member_pickers.moc"
