#include "app/core/container.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/pending/accounts_controller.h"
#include "app/modules/pending/pending_screens.h"
#include "app/session/session_state.h"
#include "platform/memory_secure_store.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/user_list_fake.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

LocationModel location(const QString &id, const std::optional<QString> &name)
{
    LocationModel l;
    l.id = id;
    l.name = name;
    return l;
}

QStringList idsOf(const QList<LocationModel> &locations)
{
    QStringList ids;
    for (const LocationModel &l : locations)
        ids.append(l.id.value_or(u"?"_s));
    return ids;
}

QCheckBox *box(QDialog *dialog, const QString &text)
{
    for (QCheckBox *b : dialog->findChildren<QCheckBox *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TstSessionLookups : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    SessionState *m_session = nullptr;

    void signInAs(bool admin, const std::optional<QStringList> &inventoryLocations)
    {
        UserModel user;
        user.id = u"u1"_s;
        user.admin = admin;
        if (inventoryLocations) {
            UserRoleModel role;
            role.inventoryAccessLocations = *inventoryLocations;
            user.role = role;
        }
        m_session->user = user;
    }

private Q_SLOTS:
    void initTestCase() { registerPendingScreens(); }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_session = &m_fixture->session();
        m_session->locations.assign({location(u"l1"_s, u"Main"_s), location(u"l2"_s, u"Annex"_s),
                                     location(u"l3"_s, std::nullopt)});
    }

    void cleanup() { m_fixture.reset(); }

    void locationNameById_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("known") << u"l2"_s << u"Annex"_s;
        QTest::newRow("deleted location") << u"gone"_s << u"N/A"_s;
        QTest::newRow("location without a name") << u"l3"_s << u"N/A"_s;
        QTest::newRow("empty id") << QString() << u"N/A"_s;
    }

    void locationNameById()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(getLocationNameFromId(id), name);
    }

    void locationById()
    {
        QCOMPARE(getLocationFromId(u"l1"_s)->name, std::optional(u"Main"_s));
        QVERIFY(!getLocationFromId(u"gone"_s));
    }

    void inventoryLocationsOfTheUser_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<std::optional<QStringList>>("roleLocations");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("administrator sees all, whatever the role")
            << true << std::optional(QStringList{u"l2"_s})
            << QStringList{u"l1"_s, u"l2"_s, u"l3"_s};
        QTest::newRow("role's locations in the role's order, unknown ids skipped")
            << false << std::optional(QStringList{u"l3"_s, u"gone"_s, u"l1"_s})
            << QStringList{u"l3"_s, u"l1"_s};
        QTest::newRow("role without locations")
            << false << std::optional(QStringList()) << QStringList();
        QTest::newRow("no role") << false << std::optional<QStringList>() << QStringList();
    }

    void inventoryLocationsOfTheUser()
    {
        QFETCH(bool, admin);
        QFETCH(std::optional<QStringList>, roleLocations);
        QFETCH(QStringList, visible);
        signInAs(admin, roleLocations);
        QCOMPARE(idsOf(getUserInventoryLocations()), visible);
    }

    void userNameById()
    {
        QVERIFY(!provided::find<UserListSource>());
        user_list::FakeUsers users;
        const auto installed = user_list::provideUsers(&users);
        const UserListSource *list = provided::find<UserListSource>();
        QCOMPARE(list, static_cast<UserListSource *>(&users));
        QVERIFY(!list->userName(u"u1"_s));
        UserModel ravi;
        ravi.id = u"u1"_s;
        ravi.name = u"Ravi"_s;
        UserModel unnamed;
        unnamed.id = u"u2"_s;
        users.assign({ravi, unnamed});

        QCOMPARE(list->userName(u"u1"_s), std::optional(u"Ravi"_s));
        QVERIFY(!list->userName(u"u2"_s));
        QVERIFY(!list->userName(u"u9"_s));
    }

    // The accounts follow the new location: their filter is exactly that location, and the
    // reloads start in order.
    void switchingTheLocation()
    {
        auto *accounts = Container::put(new AccountsController, {.tag = {}, .permanent = true});
        auto *series = Container::put(new VoucherSeriesController, {.tag = {}, .permanent = true});
        accounts->selectedLocations.assign(
            {MultiSelectItem{u"Main"_s, "l1"}, MultiSelectItem{u"Annex"_s, "l2"}});
        QStringList reloads;
        connect(accounts, &AccountsController::reloadRequested, this,
                [&](const QString &h) { reloads.append(h); });
        connect(series, &VoucherSeriesController::reloadRequested, this,
                [&](const QString &h) { reloads.append(h); });
        m_session->selectedLocation = location(u"l2"_s, u"Annex"_s);
        QSignalSpy announced(&m_session->selectedLocation, &RxBase::changed);

        switchLocationHelper(location(u"l2"_s, u"Annex"_s));

        QCOMPARE(announced.size(), 1);
        QCOMPARE(m_session->selectedLocation().id, std::optional(u"l2"_s));
        QCOMPARE(accounts->selectedLocations(),
                 (QList<MultiSelectItem>{MultiSelectItem{u"Annex"_s, "l2"}}));
        QCOMPARE(reloads,
                 (QStringList{u"getAccounts"_s, u"getPaymentAccountsHandler"_s, u"getData"_s}));
    }

    // Ticks are a draft: unticking takes every copy of a location, and only "Submit" hands the
    // ticks to the filter; "Cancel" keeps the filter as it was (it used to keep the ticks) and
    // still reports the close.
    void multiLocationFilter_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<MultiSelectItem>>("expected");
        QTest::newRow("submit") << u"Submit"_s
                                << QList<MultiSelectItem>{MultiSelectItem{u"Annex"_s, "l2"}};
        QTest::newRow("cancel") << u"Cancel"_s
                                << QList<MultiSelectItem>{MultiSelectItem{u"Main"_s, "l1"},
                                                          MultiSelectItem{u"Main"_s, "l1"}};
    }
    void multiLocationFilter()
    {
        QFETCH(QString, button);
        QFETCH(QList<MultiSelectItem>, expected);
        BusinessModel business;
        business.locations =
            QList<LocationModel>{location(u"l1"_s, u"Main"_s), location(u"l2"_s, u"Annex"_s)};
        m_session->business = business;
        RxList<MultiSelectItem> filter;
        filter.assign({MultiSelectItem{u"Main"_s, "l1"}, MultiSelectItem{u"Main"_s, "l1"}});
        int closed = 0;

        QPointer<QDialog> dialog = showMultiLocationFilter(filter, [&] { ++closed; });
        QVERIFY(dialog);
        QCOMPARE(dialog->findChildren<QCheckBox *>().size(), 2);
        QVERIFY(box(dialog, u"Main"_s)->isChecked());
        QVERIFY(!box(dialog, u"Annex"_s)->isChecked());

        box(dialog, u"Annex"_s)->click();
        box(dialog, u"Annex"_s)->click();
        box(dialog, u"Annex"_s)->click();
        box(dialog, u"Main"_s)->click();
        QVERIFY(!box(dialog, u"Main"_s)->isChecked());
        QCOMPARE(filter().size(), 2); // nothing handed over yet

        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (b->text() == button)
                pressed = b;
        }
        QVERIFY(pressed);
        pressed->click();
        QCOMPARE(closed, 1);
        QCOMPARE(filter(), expected);
        QTRY_VERIFY(dialog.isNull());
    }

    void multiLocationFilterOfGivenLocations()
    {
        RxList<MultiSelectItem> filter;
        QPointer<QDialog> dialog = showMultiLocationFilter(
            filter, {}, QList<LocationModel>{location(u"x"_s, std::nullopt)});
        QCOMPARE(dialog->findChildren<QCheckBox *>().size(), 1);
        box(dialog, QString())->click();
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
            if (b->text() == u"Submit"_s)
                b->click();
        }
        QCOMPARE(filter(), (QList<MultiSelectItem>{MultiSelectItem{QString(), "x"}}));
        QTRY_VERIFY(dialog.isNull());
    }
};

ORVANE_TEST_MAIN(TstSessionLookups)
#include "tst_session_lookups.moc"
