#include "app/core/app_assets.h"
#include "app/core/app_config.h"
#include "app/data/api/base_api.h"
#include "app/data/api/session_location.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/Repair/device_dropdown_search.h"
#include "app/widgets/account_group_dropdown.h"
#include "app/widgets/cost_category_dropdown_search.h"
#include "app/widgets/cost_centre_dropdown_search.h"
#include "app/widgets/crm_contact_dropdown_search.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/payment_account_dropdown_search.h"
#include "app/widgets/picker/picker_dialog.h"
#include "app/widgets/unit_dropdown_search.h"
#include "look_test_support.h"
#include "support/fake_server.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

QByteArray pickerPage(const QList<QByteArray> &docs)
{
    QByteArray body = R"({"success":true,"data":{"docs":[)";
    for (qsizetype i = 0; i < docs.size(); ++i)
        body += (i ? ","_ba : QByteArray()) + docs.at(i);
    return body + "]}}";
}

QByteArray accountJson(const QString &name, const QString &type = u"sundry-debtors"_s)
{
    return QStringLiteral(R"({"_id":"%1","name":"%2","type":"%3","balance":10})")
        .arg(name.toLower().replace(u' ', u'-'), name, type)
        .toUtf8();
}

QByteArray contactJson(const QString &first, const QString &id)
{
    return QStringLiteral(R"({"_id":"%1","firstName":"%2","phone":9876543210})")
        .arg(id, first)
        .toUtf8();
}

QList<AccountModel> namedAccounts(int count, const QString &stem = u"Account"_s)
{
    QList<AccountModel> accounts;
    for (int i = 1; i <= count; ++i) {
        AccountModel a;
        a.id = QString::number(i);
        a.name = stem + u' ' + QString::number(i);
        accounts.append(a);
    }
    return accounts;
}

// A list picker with the common member values (first 5, at most 20 matches, filter by name).
class PlainAccountPicker : public SearchPicker<AccountModel>
{
public:
    explicit PlainAccountPicker(PickerOptions options = {}, bool multi = false)
        : SearchPicker(
              PickerKind::list,
              {.look = {.hint = u"Select Account"_s},
               .display = [](const AccountModel &a) { return a.name.value_or(QString()); },
               .tile = &CustomerDropDownSearch::accountTile,
               .matches = {},
               .search = {},
               .same = [](const AccountModel &a, const AccountModel &b) { return a.id == b.id; }},
              std::move(options), nullptr, multi)
    {}
};

// A window with the picker above a next field, shown and active, the picker focused.
struct PickerWindow
{
    QWidget window;
    QLineEdit *next = nullptr;

    template<typename P>
    P *show(P *picker, QSize size = {600, 700})
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(picker);
        next = new QLineEdit(&window);
        next->setObjectName(u"next"_s);
        column->addWidget(next);
        column->addStretch();
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return nullptr;
        picker->lineEdit()->setFocus();
        return picker;
    }
};

QStringList titles(const SearchPickerBase *picker)
{
    QStringList texts;
    for (int i = 0; i < picker->optionCount(); ++i)
        texts.append(picker->optionTile(i).title);
    return texts;
}

} // namespace

class TestSearchPicker : public QObject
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

    void searchWaitsForThePause_data();
    void searchWaitsForThePause();
    void clearingSendsNothing();
    void failedSearchKeepsThePreviousResults();
    void failedSearchIsToldOnce_data();
    void failedSearchIsToldOnce();
    void supersededReplyIsDropped();
    void pickerGoneBeforeItsReply();
    void keysChoose_data();
    void keysChoose();
    void highlightStaysInTheMiddle();
    void listOptions_data();
    void listOptions();
    void customerQuery_data();
    void customerQuery();
    void paymentAccountsAreNotCapped();
    void overlayWidthRules_data();
    void overlayWidthRules();
    void accountTiles_data();
    void accountTiles();
    void choiceShowsTheNameAndMovesOn_data();
    void choiceShowsTheNameAndMovesOn();
    void multiSelectToggles();
    void clickIntoAChoiceTypesOverIt_data();
    void clickIntoAChoiceTypesOverIt();
    void pickInADialog_data();
    void pickInADialog();
    void accountGroupDropdown();
    void overlayLook_data();
    void overlayLook();

private:
    FakeServer *m_server = nullptr;
    ToastRecorder m_toasts;
};

// One request per pause in typing, with the trimmed text as one encoded value; the spinner
// stands in for the options meanwhile.
void TestSearchPicker::searchWaitsForThePause_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rawQuery");
    QTest::addColumn<QString>("search");

    QTest::newRow("two letters") << u"ra"_s << u"search=ra"_s << u"ra"_s;
    QTest::newRow("blanks only") << u"   "_s << u"search="_s << QString();
    QTest::newRow("ampersand") << u"A&B Traders"_s << u"search=A%26B%20Traders"_s
                               << u"A&B Traders"_s;
    QTest::newRow("equals and hash") << u" x=1#2 "_s << u"search=x%3D1%232"_s << u"x=1#2"_s;
}

void TestSearchPicker::searchWaitsForThePause()
{
    QFETCH(QString, typed);
    QFETCH(QString, rawQuery);
    QFETCH(QString, search);
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 200,
                     pickerPage({contactJson(u"Ravi"_s, u"c1"_s)}));
    PickerWindow w;
    auto *picker = w.show(new CrmContactDropDownSearch());
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), typed);
    QVERIFY(picker->isLoading());
    QCOMPARE(picker->optionCount(), 0);
    QCOMPARE(m_server->requests().size(), 0);
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(m_server->requests().size(), 1);
    const FakeServer::Request &sent = m_server->requests().first();
    QCOMPARE(sent.path, u"/api/v1/crm/contact/search"_s);
    QCOMPARE(sent.rawQuery, rawQuery);
    QCOMPARE(sent.query.queryItemValue(u"search"_s, QUrl::FullyDecoded), search);
    QCOMPARE(titles(picker), QStringList{u"Ravi "_s});
    QVERIFY(picker->overlayShown());
}

// Emptying the field sends nothing: after the pause the results are gone and so is the spinner.
void TestSearchPicker::clearingSendsNothing()
{
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 200,
                     pickerPage({contactJson(u"Ravi"_s, u"c1"_s)}));
    PickerWindow w;
    auto *picker = w.show(new CrmContactDropDownSearch());
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"ra"_s);
    QTRY_COMPARE(picker->optionCount(), 1);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
    QVERIFY(picker->isLoading());
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(picker->optionCount(), 0);
    QVERIFY(!picker->overlayShown());
}

void TestSearchPicker::failedSearchKeepsThePreviousResults()
{
    m_server->onJson(
        u"GET"_s, u"crm/contact/search"_s, 200,
        pickerPage({contactJson(u"Ravi"_s, u"c1"_s), contactJson(u"Rahul"_s, u"c2"_s)}));
    PickerWindow w;
    auto *picker = w.show(new CrmContactDropDownSearch());
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"ra"_s);
    QTRY_COMPARE(picker->optionCount(), 2);
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 500,
                     R"({"success":false,"response":"Search is down"})");
    QTest::keyClicks(picker->lineEdit(), u"v"_s);
    QCOMPARE(picker->optionCount(), 0);
    QTRY_COMPARE(m_server->requests().size(), 2);
    QTRY_VERIFY(!picker->isLoading());
    QCOMPARE(titles(picker), (QStringList{u"Ravi "_s, u"Rahul "_s}));
    QCOMPARE(picker->text(), u"rav"_s);
    QVERIFY(m_toasts.contains(AlertType::error, u"Search is down"_s));
}

// A failed search is told once, by the picker, in the server's words; a search the server
// refused with status 200 ("success" false) finds nothing and is told by nothing.
void TestSearchPicker::failedSearchIsToldOnce_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("told"); // the error toasts, "|" between them, empty for none
    const QString down = u"Search is down"_s;
    QTest::newRow("contact") << u"contact"_s << u"crm/contact/search"_s << 500 << down;
    QTest::newRow("contact refused") << u"contact"_s << u"crm/contact/search"_s << 200 << QString();
    QTest::newRow("cost centre") << u"cost centre"_s << u"cost-centre/get/all"_s << 500 << down;
    QTest::newRow("cost category")
        << u"cost category"_s << u"cost-centre/category/get/all"_s << 500 << down;
    QTest::newRow("unit") << u"unit"_s << u"unit"_s << 500 << down;
    QTest::newRow("device") << u"device"_s << u"repair/device/search"_s << 500
                            << down + u"|Device fetching Failed"_s;
}

void TestSearchPicker::failedSearchIsToldOnce()
{
    QFETCH(QString, picker);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, told);
    m_server->onJson(u"GET"_s, path, status, R"({"success":false,"response":"Search is down"})");
    PickerWindow w;
    SearchPickerBase *p = nullptr;
    if (picker == u"contact"_s)
        p = w.show(new CrmContactDropDownSearch());
    else if (picker == u"cost centre"_s)
        p = w.show(new CostCentreDropDownSearch(u"cat1"_s, {}));
    else if (picker == u"unit"_s)
        p = w.show(new UnitDropDownSearch({}));
    else if (picker == u"device"_s)
        p = w.show(new DeviceDropDownSearch({}));
    else
        p = w.show(new CostCategoryDropDownSearch());
    QVERIFY(p);
    QTest::keyClicks(p->lineEdit(), u"o"_s);
    QTRY_COMPARE(m_server->requests().size(), 1);
    QTRY_VERIFY(!p->isLoading());
    QList<ToastRecorder::Toast> expected;
    for (const QString &text : told.split(u'|', Qt::SkipEmptyParts))
        expected.append({AlertType::error, text});
    QCOMPARE(m_toasts.toasts(), expected);
    QCOMPARE(p->optionCount(), 0);
}

// A slow reply to an older search never replaces the newer results.
void TestSearchPicker::supersededReplyIsDropped()
{
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 200,
                     pickerPage({contactJson(u"Old"_s, u"c1"_s)}), 1500);
    PickerWindow w;
    auto *picker = w.show(new CrmContactDropDownSearch());
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"ra"_s);
    QTRY_COMPARE(m_server->requests().size(), 1);
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 200,
                     pickerPage({contactJson(u"New"_s, u"c2"_s)}));
    QTest::keyClicks(picker->lineEdit(), u"v"_s);
    QTRY_COMPARE(titles(picker), QStringList{u"New "_s});
    QTest::qWait(1600); // the old reply arrives meanwhile
    QCOMPARE(titles(picker), QStringList{u"New "_s});
    QVERIFY(!picker->isLoading());
}

// The reply finds the picker gone and touches nothing (the sanitizer would stop on it).
void TestSearchPicker::pickerGoneBeforeItsReply()
{
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 200,
                     pickerPage({contactJson(u"Ravi"_s, u"c1"_s)}), 300);
    bool called = false;
    {
        PickerWindow w;
        auto *picker = w.show(new CrmContactDropDownSearch());
        QVERIFY(picker);
        picker->onSelected([&called](const CrmContactModel &) { called = true; });
        QTest::keyClicks(picker->lineEdit(), u"ra"_s);
        QTRY_COMPARE(m_server->requests().size(), 1);
    }
    QTest::qWait(600);
    QVERIFY(!called);
    QVERIFY(m_toasts.toasts().isEmpty());
}

void TestSearchPicker::keysChoose_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");

    const QList<int> enter{Qt::Key_Return};
    const QList<int> downEnter{Qt::Key_Down, Qt::Key_Enter};
    const QList<int> upEnter{Qt::Key_Up, Qt::Key_Return};
    for (const bool server : {false, true}) {
        const char *kind = server ? "server" : "list";
        QTest::addRow("%s: Enter at once", kind) << server << enter << u"Ravi 1"_s;
        QTest::addRow("%s: Down, Enter", kind) << server << downEnter << u"Ravi 2"_s;
        QTest::addRow("%s: Up wraps to the last", kind) << server << upEnter << u"Ravi 3"_s;
    }
}

void TestSearchPicker::keysChoose()
{
    QFETCH(bool, server);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    m_server->onJson(
        u"GET"_s, u"accounts/search/v2"_s, 200,
        pickerPage({accountJson(u"Ravi 1"_s), accountJson(u"Ravi 2"_s), accountJson(u"Ravi 3"_s)}));
    PickerWindow w;
    SearchPicker<AccountModel> *picker = nullptr;
    if (server) {
        picker = w.show(new CustomerDropDownSearch());
    } else {
        picker = w.show(new PlainAccountPicker);
        picker->setRecords(namedAccounts(3, u"Ravi"_s));
    }
    QVERIFY(picker);
    QStringList got;
    picker->onSelected([&got](const AccountModel &a) { got.append(a.name.value_or(QString())); });
    QTest::keyClicks(picker->lineEdit(), u"ra"_s);
    QTRY_COMPARE(picker->optionCount(), 3);
    QVERIFY(picker->overlayShown());
    QCOMPARE(picker->highlighted(), 0);
    for (const int key : keys)
        QTest::keyClick(picker->lineEdit(), Qt::Key(key));
    QCOMPARE(got, QStringList{chosen});
    QCOMPARE(picker->text(), chosen);
    QVERIFY(!picker->overlayShown());
    if (server) // the results go with the choice
        QCOMPARE(picker->records().size(), 0);
    // Enter with nothing offered does nothing.
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(got.size(), 1);
}

// Moving down through twenty options in a 400-pixel overlay scrolls the list so that the
// highlighted tile stands in the middle, as far as the list can scroll.
void TestSearchPicker::highlightStaysInTheMiddle()
{
    PickerWindow w;
    auto *picker = w.show(new PaymentAccountDropDownSearch(namedAccounts(20)), {1366, 768});
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"acc"_s);
    QTRY_VERIFY(picker->overlayShown());
    QCOMPARE(picker->optionCount(), 20);
    QListView *view = picker->optionsView();
    QVERIFY(view->viewport()->height() <= 400);
    const int rowHeight = view->sizeHintForRow(0);
    QVERIFY(rowHeight * 20 > 400);
    const int middle = view->viewport()->height() / 2;
    int centred = 0;
    for (int step = 1; step < 20; ++step) {
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
        QCOMPARE(picker->highlighted(), step);
        const QRect tile = view->visualRect(view->model()->index(step, 0));
        QVERIFY2(view->viewport()->rect().contains(tile), qPrintable(QString::number(step)));
        const int bar = view->verticalScrollBar()->value();
        const bool canCentre = bar > 0 && bar < view->verticalScrollBar()->maximum();
        if (canCentre) {
            QVERIFY2(qAbs(tile.center().y() - middle) <= rowHeight / 2 + 1,
                     qPrintable(QString::number(step)));
            ++centred;
        }
    }
    QVERIFY(centred > 5);
}

void TestSearchPicker::listOptions_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("3 records, empty text")
        << 3 << QString() << false << QStringList{u"Account 1"_s, u"Account 2"_s, u"Account 3"_s};
    QTest::newRow("100 records, empty text")
        << 100 << QString() << false
        << QStringList{u"Account 1"_s, u"Account 2"_s, u"Account 3"_s, u"Account 4"_s,
                       u"Account 5"_s};
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(u"Account "_s + QString::number(i));
    QTest::newRow("100 records, typed: at most 20") << 100 << u"acc"_s << false << twenty;
    QTest::newRow("middle letters in upper case")
        << 100 << u"UNT 4"_s << false
        << QStringList{u"Account 4"_s,  u"Account 40"_s, u"Account 41"_s, u"Account 42"_s,
                       u"Account 43"_s, u"Account 44"_s, u"Account 45"_s, u"Account 46"_s,
                       u"Account 47"_s, u"Account 48"_s, u"Account 49"_s};
    QTest::newRow("no trimming") << 100 << u" 7 "_s << false << QStringList();
    QTest::newRow("read-only, empty text") << 3 << QString() << true << QStringList();
    QTest::newRow("read-only, typed") << 3 << u"acc"_s << true << QStringList();
}

void TestSearchPicker::listOptions()
{
    QFETCH(int, records);
    QFETCH(QString, typed);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, offered);
    PickerWindow w;
    auto *picker = w.show(new PlainAccountPicker({.readOnly = readOnly}));
    QVERIFY(picker);
    picker->setRecords(namedAccounts(records));
    QTest::keyClicks(picker->lineEdit(), typed);
    if (readOnly) {
        QCOMPARE(picker->text(), QString()); // typing is blocked as well
        picker->setText(typed);
    }
    QCOMPARE(titles(picker), offered);
    QCOMPARE(picker->overlayShown(), !offered.isEmpty());
}

// The account search: location first, then the trimmed text and the types joined by commas.
void TestSearchPicker::customerQuery_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("rawQuery");
    QTest::addColumn<QString>("type");

    QTest::newRow("debtors and creditors")
        << QStringList{u"sundry-debtors"_s, u"sundry-creditors"_s}
        << u"location=L1&search=ravi&type=sundry-debtors%2Csundry-creditors"_s
        << u"sundry-debtors,sundry-creditors"_s;
    QTest::newRow("no types") << QStringList() << u"location=L1&search=ravi&type="_s << QString();
}

void TestSearchPicker::customerQuery()
{
    QFETCH(QStringList, types);
    QFETCH(QString, rawQuery);
    QFETCH(QString, type);
    m_server->onJson(u"GET"_s, u"accounts/search/v2"_s, 200,
                     pickerPage({accountJson(u"Ravi Traders"_s, u"sundry-creditors"_s),
                                 accountJson(u"Cash"_s, u"Cash-in-hand"_s)}));
    PickerWindow w;
    auto *picker = w.show(new CustomerDropDownSearch(types));
    QVERIFY(picker);
    QTest::keyClicks(picker->lineEdit(), u"  ravi "_s);
    QTRY_COMPARE(picker->optionCount(), 2);
    QCOMPARE(m_server->requests().size(), 1);
    const FakeServer::Request &sent = m_server->requests().first();
    QCOMPARE(sent.path, u"/api/v1/accounts/search/v2"_s);
    QCOMPARE(sent.rawQuery, rawQuery);
    QCOMPARE(sent.query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"ravi"_s);
    QCOMPARE(sent.query.queryItemValue(u"type"_s, QUrl::FullyDecoded), type);
}

void TestSearchPicker::paymentAccountsAreNotCapped()
{
    PickerWindow w;
    auto *picker = w.show(new PaymentAccountDropDownSearch(namedAccounts(8, u"Bank"_s)));
    QVERIFY(picker);
    QCOMPARE(picker->optionCount(), 5);
    QTest::keyClicks(picker->lineEdit(), u"BAN"_s);
    QCOMPARE(picker->optionCount(), 8);
    QCOMPARE(picker->optionTile(7).title, u"Bank 8"_s);
    QCOMPARE(picker->optionTile(0).subtitle, u"0.00"_s);
}

// The overlay is as wide as the member's rule: the picker's own width, the caller's
// `optionsWidth`, getDropDownSearchWidth of the window, or half the window.
void TestSearchPicker::overlayWidthRules_data()
{
    QTest::addColumn<OverlayWidth>("rule");
    QTest::addColumn<std::optional<int>>("optionsWidth");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("width");

    QTest::newRow("own width") << OverlayWidth::own << std::optional<int>() << QSize(1366, 768)
                               << 300;
    QTest::newRow("optionsWidth wins")
        << OverlayWidth::own << std::optional<int>(520) << QSize(1366, 768) << 520;
    QTest::newRow("a third of a large window")
        << OverlayWidth::dropDownSearch << std::optional<int>() << QSize(1500, 768) << 500;
    QTest::newRow("half a medium window")
        << OverlayWidth::dropDownSearch << std::optional<int>() << QSize(1000, 768) << 500;
    QTest::newRow("85 % of a small window")
        << OverlayWidth::dropDownSearch << std::optional<int>() << QSize(600, 800) << 510;
    QTest::newRow("half the window")
        << OverlayWidth::halfWindow << std::optional<int>() << QSize(900, 768) << 450;
}

void TestSearchPicker::overlayWidthRules()
{
    QFETCH(OverlayWidth, rule);
    QFETCH(std::optional<int>, optionsWidth);
    QFETCH(QSize, window);
    QFETCH(int, width);
    QWidget top;
    top.resize(window);
    auto *picker = new SearchPicker<AccountModel>(
        PickerKind::list,
        {.look = {.hint = u"Select Account"_s, .width = rule},
         .display = [](const AccountModel &a) { return a.name.value_or(QString()); },
         .tile = &CustomerDropDownSearch::accountTile,
         .matches = {},
         .search = {},
         .same = {}},
        {.optionsWidth = optionsWidth}, &top);
    picker->setGeometry(10, 10, 300, 40);
    picker->setRecords(namedAccounts(3));
    top.show();
    QVERIFY(QTest::qWaitForWindowActive(&top));
    picker->lineEdit()->setFocus();
    QTRY_VERIFY(picker->overlayShown());
    QCOMPARE(picker->optionsView()->width(), width);
}

void TestSearchPicker::accountTiles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<std::optional<qint64>>("phone");
    QTest::addColumn<std::optional<double>>("balance");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("trailing");

    QTest::newRow("supplier") << u"sundry-creditors"_s << std::optional<qint64>(9876543210)
                              << std::optional<double>(1250.5) << u"9876543210"_s << u"1250.50"_s;
    QTest::newRow("customer without phone")
        << u"sundry-debtors"_s << std::optional<qint64>() << std::optional<double>(-80) << QString()
        << u"-80.00"_s;
    QTest::newRow("bank account") << u"Bank Accounts"_s << std::optional<qint64>(12345)
                                  << std::optional<double>() << u"Bank Accounts"_s << u"0.00"_s;
    QTest::newRow("no type") << QString() << std::optional<qint64>() << std::optional<double>(0.005)
                             << QString() << u"0.01"_s;
}

void TestSearchPicker::accountTiles()
{
    QFETCH(QString, type);
    QFETCH(std::optional<qint64>, phone);
    QFETCH(std::optional<double>, balance);
    QFETCH(QString, subtitle);
    QFETCH(QString, trailing);
    AccountModel a;
    a.name = u"Kerala Traders"_s;
    if (!type.isEmpty())
        a.type = type;
    a.phone = phone;
    a.balance = balance;
    const PickerTile tile = CustomerDropDownSearch::accountTile(a);
    QCOMPARE(tile.title, u"Kerala Traders"_s);
    QCOMPARE(tile.subtitle, subtitle);
    QCOMPARE(tile.trailing, trailing);
}

// After a choice the field shows the record's display text; the focus goes to the next field
// where one was given (always, for the cost centre picker) and stays otherwise.
void TestSearchPicker::choiceShowsTheNameAndMovesOn_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<bool>("withNext");
    QTest::addColumn<QString>("shown");

    QTest::newRow("contact, next given") << u"contact"_s << true << u"Ravi "_s;
    QTest::newRow("contact, no next") << u"contact"_s << false << u"Ravi "_s;
    QTest::newRow("cost centre") << u"cost centre"_s << true << u"Onam Campaign"_s;
}

void TestSearchPicker::choiceShowsTheNameAndMovesOn()
{
    QFETCH(QString, picker);
    QFETCH(bool, withNext);
    QFETCH(QString, shown);
    m_server->onJson(u"GET"_s, u"crm/contact/search"_s, 200,
                     pickerPage({contactJson(u"Ravi"_s, u"c1"_s)}));
    m_server->onJson(u"GET"_s, u"cost-centre/get/all"_s, 200,
                     pickerPage({R"({"_id":"cc1","name":"Onam Campaign"})"}));
    PickerWindow w;
    auto *next = new QLineEdit;
    SearchPickerBase *p = nullptr;
    const PickerOptions options{.nextFocus = withNext ? next : nullptr};
    if (picker == u"contact"_s)
        p = w.show(new CrmContactDropDownSearch(options));
    else
        p = w.show(new CostCentreDropDownSearch(u"cat1"_s, options));
    QVERIFY(p);
    w.window.layout()->addWidget(next);
    QTest::keyClicks(p->lineEdit(), u"o"_s);
    QTRY_COMPARE(p->optionCount(), 1);
    QSignalSpy chosen(p, &SearchPickerBase::chosen);
    QTest::mouseClick(
        p->optionsView()->viewport(), Qt::LeftButton, {},
        p->optionsView()->visualRect(p->optionsView()->model()->index(0, 0)).center());
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(p->text(), shown);
    QCOMPARE(QApplication::focusWidget(), withNext ? next : p->lineEdit());
    if (picker != u"contact"_s) {
        const FakeServer::Request &sent = m_server->requests().first();
        QCOMPARE(sent.rawQuery, u"search=o&parentCategory=cat1&location=L1"_s);
    }
}

// A cashier clicks into the customer field that shows the walk-in customer and types a name:
// the click selects the shown choice, so the name replaces it instead of landing inside it,
// whether the field had the focus already (a payment panel focuses it by itself) or not. Once
// the text is edited, a click only places the cursor.
void TestSearchPicker::clickIntoAChoiceTypesOverIt_data()
{
    QTest::addColumn<bool>("focusedBefore");
    QTest::addColumn<bool>("editedBefore");
    QTest::addColumn<QString>("typed");
    QTest::newRow("focus comes with the click") << false << false << u"3"_s;
    QTest::newRow("focused already") << true << false << u"3"_s;
    QTest::newRow("edited: the cursor goes where clicked") << true << true << u"Account 23"_s;
}

void TestSearchPicker::clickIntoAChoiceTypesOverIt()
{
    QFETCH(bool, focusedBefore);
    QFETCH(bool, editedBefore);
    QFETCH(QString, typed);
    PickerWindow w;
    auto *picker = w.show(new PlainAccountPicker());
    QVERIFY(picker);
    picker->setRecords(namedAccounts(3));
    QTest::keyClicks(picker->lineEdit(), u"Account 2"_s);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(picker->text(), u"Account 2"_s);
    if (editedBefore) {
        QTest::keyClick(picker->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(picker->lineEdit(), u"2"_s);
    }
    if (!focusedBefore)
        w.next->setFocus();
    QLineEdit *edit = picker->lineEdit();
    // At the end of the text, where a plain click puts the cursor.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, u"3"_s);
    QCOMPARE(picker->text(), typed);
}

// Choosing toggles the record in the selection and empties the field for the next name.
void TestSearchPicker::multiSelectToggles()
{
    PickerWindow w;
    auto *picker = w.show(new PlainAccountPicker({}, true));
    QVERIFY(picker);
    picker->setRecords(namedAccounts(7));
    QList<QStringList> reported;
    picker->onSelectionChanged([&reported](const QList<AccountModel> &selection) {
        QStringList names;
        for (const AccountModel &a : selection)
            names.append(a.name.value_or(QString()));
        reported.append(names);
    });
    QTest::keyClicks(picker->lineEdit(), u"6"_s);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(picker->text(), QString());
    QCOMPARE(picker->optionCount(), 5); // the first 5 again, with the field focused
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QVERIFY(picker->optionTicked(1));
    QVERIFY(!picker->optionTicked(0));
    QTest::keyClicks(picker->lineEdit(), u"6"_s);
    QVERIFY(picker->optionTicked(0));
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    QCOMPARE(reported, (QList<QStringList>{
                           {u"Account 6"_s}, {u"Account 6"_s, u"Account 2"_s}, {u"Account 2"_s}}));
    QCOMPARE(picker->selected().size(), 1);
    QVERIFY(picker->overlayShown());
    QCOMPARE(picker->lineEdit(), QApplication::focusWidget());
}

void TestSearchPicker::pickInADialog_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen with Enter") << true;
    QTest::newRow("dismissed") << false;
}

void TestSearchPicker::pickInADialog()
{
    QFETCH(bool, choose);
    QWidget window;
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *picker = new PaymentAccountDropDownSearch(
        namedAccounts(3), {.autofocus = true, .presentation = PickerPresentation::embedded});
    bool done = false;
    std::optional<AccountModel> result;
    QCoro::connect(pickInDialog<AccountModel>(&window, u"Select Payment Account"_s, picker), this,
                   [&](std::optional<AccountModel> chosen) {
                       done = true;
                       result = std::move(chosen);
                   });
    QTRY_VERIFY(picker->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), picker->lineEdit());
    QCOMPARE(picker->optionCount(), 3);
    QVERIFY(picker->optionsView()->isVisible());
    QTest::keyClicks(picker->lineEdit(), u"2"_s);
    QTest::keyClick(picker->lineEdit(), choose ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(done);
    QCOMPARE(result.has_value(), choose);
    if (choose)
        QCOMPARE(result->name, u"Account 2"_s);
}

void TestSearchPicker::accountGroupDropdown()
{
    AccountGroupModel capital;
    capital.id = u"g1"_s;
    capital.name = u"Capital Account"_s;
    AccountGroupModel loans;
    loans.name = u"Loans"_s;
    QList<QString> picked;
    AccountGroupDropdown dropdown(
        {capital, loans}, std::nullopt, QString(),
        [&picked](const AccountGroupModel &g) { picked.append(g.name.value_or(QString())); });
    QCOMPARE(dropdown.comboBox()->currentText(), QString());
    QVERIFY(!dropdown.group());
    QTest::keyClick(dropdown.comboBox(), Qt::Key_Down);
    QTest::keyClick(dropdown.comboBox(), Qt::Key_Down);
    QCOMPARE(picked, (QList<QString>{u"Capital Account"_s, u"Loans"_s}));
    QCOMPARE(dropdown.group(), std::optional(loans));
    dropdown.setGroup(capital);
    QCOMPARE(dropdown.comboBox()->currentText(), u"Capital Account"_s);
}

void TestSearchPicker::overlayLook_data()
{
    addLookRows();
}

// The open overlay of the account picker in both modes and window classes.
void TestSearchPicker::overlayLook()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(0, dark);
    m_server->onJson(
        u"GET"_s, u"accounts/search/v2"_s, 200,
        pickerPage(
            {R"({"_id":"a","name":"Ravi Traders","type":"sundry-creditors","phone":9847012345,"balance":1250.5})",
             R"({"_id":"b","name":"State Bank of India, Kozhikode Main Branch Current Account","type":"Bank Accounts","balance":-80})",
             accountJson(u"Ravindran K"_s), R"({"_id":"c","name":"Cash","type":"Cash-in-hand"})"}));
    // A form row: the picker beside another field, more fields under it for the overlay to
    // cover.
    QWidget window;
    auto *grid = new QGridLayout(&window);
    auto *picker = new CustomerDropDownSearch();
    picker->setFixedWidth(340);
    grid->addWidget(picker, 0, 0);
    for (int row = 0; row < 4; ++row)
        grid->addWidget(new QLineEdit(&window), row, row == 0 ? 1 : 0, 1, row == 0 ? 1 : 2);
    grid->setRowStretch(4, 1);
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picker->lineEdit()->setFocus();
    QTest::keyClicks(picker->lineEdit(), u"ra"_s);
    QTRY_COMPARE(picker->optionCount(), 4);
    QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    QVERIFY(picker->overlayShown());
    const QRect overlay = picker->overlay()->geometry();
    QVERIFY(overlay.top() >= picker->geometry().bottom());
    QVERIFY(window.rect().contains(overlay));
    const QImage shot = window.grab().toImage();
    // The highlighted tile is filled with the theme's focus (primary) colour.
    QVERIFY(countPixels(shot, ThemeHelper::roles(dark).primary) > 200);
    saveScreenshot(&window, u"search_picker_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                .arg(size.width())
                                .arg(size.height()));
}

ORVANE_TEST_MAIN(TestSearchPicker)
#include "tst_search_picker.moc"
