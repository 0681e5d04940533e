#include "app/utils/permission_checks.h"
#include "app/utils/user_role_item_model.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Holder = std::optional<PermissionHolder>;

Holder roleHolding(const QList<QString> &names, const QString &userId = u"u1"_s)
{
    return PermissionHolder{userId, false, names};
}

} // namespace

class TstPermissions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue()
    {
        const QList<UserRoleItemModel> &list = permissionsList();
        QCOMPARE(list.size(), 122);

        QStringList groups;
        QSet<QString> names;
        for (const UserRoleItemModel &item : list) {
            if (groups.isEmpty() || groups.last() != item.group) {
                // Each group's entries lie together.
                QVERIFY2(!groups.contains(item.group), qPrintable(item.group));
                groups << item.group;
            }
            QVERIFY2(!names.contains(item.name), qPrintable(item.name));
            names.insert(item.name);
            QVERIFY(!item.description.isEmpty());
        }
        QCOMPARE(groups, (QStringList{u"DASHBOARD"_s,
                                      u"REPORTS"_s,
                                      u"USERS AND SETTINGS"_s,
                                      u"ACCOUNTS"_s,
                                      u"SALES"_s,
                                      u"SALES RETURN"_s,
                                      u"ORDERS / TABLES"_s,
                                      u"REPAIR"_s,
                                      u"PURCHASE"_s,
                                      u"PURCHASE RETURN"_s,
                                      u"EXPENSE PURCHASE"_s,
                                      u"EXPENSE PURCHASE RETURN"_s,
                                      u"STOCK TRANSFER"_s,
                                      u"INVENTORY"_s,
                                      u"PROJECT"_s,
                                      u"VOUCHERS"_s,
                                      u"PAYMENTS"_s,
                                      u"RECEIPTS"_s,
                                      u"JOURNAL"_s,
                                      u"STOCK JOURNAL"_s,
                                      u"HRM"_s,
                                      u"CRM"_s}));
    }

    // Entries at the group boundaries, and texts that look like slips but are the system's own.
    void catalogueEntries_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("group");
        QTest::newRow("first") << 0 << u"View Dashboard"_s << u"Allow View Dashboard"_s
                               << u"DASHBOARD"_s;
        QTest::newRow("users") << 14 << u"Modify Settings"_s << u"Allow Change Settings"_s
                               << u"USERS AND SETTINGS"_s;
        QTest::newRow("sales") << 28 << u"View All Sales"_s << u"Allow View All Sales"_s
                               << u"SALES"_s;
        QTest::newRow("discount") << 34 << u"Sales Discount Alteration"_s
                                  << u"Allow Changing Item Sales Price"_s << u"SALES"_s;
        QTest::newRow("orders") << 43 << u"View All Orders"_s << u"Allow View All Orders"_s
                                << u"ORDERS / TABLES"_s;
        QTest::newRow("trailing space")
            << 84 << u"Add New Product"_s << u"Allow Add New Products "_s << u"INVENTORY"_s;
        QTest::newRow("payments") << 98 << u"Add Payment Vouchers"_s
                                  << u"Add View Payment Vouchers"_s << u"PAYMENTS"_s;
        QTest::newRow("last") << 121 << u"Manage CRM Own Leads"_s
                              << u"Allow Managing Only Own CRM Leads"_s << u"CRM"_s;
    }

    void catalogueEntries()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, group);
        QCOMPARE(permissionsList().at(position), (UserRoleItemModel{name, description, group}));
    }

    void permissionCheck_data()
    {
        QTest::addColumn<Holder>("user");
        QTest::addColumn<QList<QString>>("asked");
        QTest::addColumn<bool>("allowed");
        const QList<QString> sales{u"View Own Sales"_s, u"View All Sales"_s};
        const Holder admin = PermissionHolder{u"u1"_s, true, std::nullopt};
        QTest::newRow("admin, nothing asked") << admin << QList<QString>() << true;
        QTest::newRow("admin without role") << admin << sales << true;
        QTest::newRow("role holds one of them")
            << roleHolding({u"Add Sale"_s, u"View All Sales"_s}) << sales << true;
        QTest::newRow("other case") << roleHolding({u"view all sales"_s}) << sales << false;
        QTest::newRow("extra space") << roleHolding({u"View All  Sales"_s}) << sales << false;
        QTest::newRow("role holds none") << roleHolding({u"Add Sale"_s}) << sales << false;
        QTest::newRow("nothing asked") << roleHolding({u"Add Sale"_s}) << QList<QString>() << false;
        QTest::newRow("role with empty list") << roleHolding({}) << sales << false;
        QTest::newRow("no role") << Holder(PermissionHolder{u"u1"_s, false, std::nullopt}) << sales
                                 << false;
        QTest::newRow("nobody signed in") << Holder() << sales << false;
    }

    void permissionCheck()
    {
        QFETCH(Holder, user);
        QFETCH(QList<QString>, asked);
        QFETCH(bool, allowed);
        QCOMPARE(checkPermissions(user, asked), allowed);
    }

    void orderVisibility_data()
    {
        QTest::addColumn<Holder>("user");
        QTest::addColumn<QString>("addedBy");
        QTest::addColumn<QString>("serviceStaff");
        QTest::addColumn<bool>("visible");
        const Holder own = roleHolding({u"View Own Orders"_s}, u"me"_s);
        QTest::newRow("own: added and served by others") << own << u"u2"_s << u"u3"_s << false;
        QTest::newRow("own: served by me") << own << u"u2"_s << u"me"_s << true;
        QTest::newRow("own: added by me") << own << u"me"_s << QString() << true;
        QTest::newRow("own: ids differ in case") << own << u"ME"_s << QString() << false;
        QTest::newRow("all orders")
            << roleHolding({u"View All Orders"_s}, u"me"_s) << u"u2"_s << u"u3"_s << true;
        QTest::newRow("neither name")
            << roleHolding({u"View Orders"_s}, u"me"_s) << u"me"_s << u"me"_s << false;
        QTest::newRow("admin") << Holder(PermissionHolder{u"me"_s, true, std::nullopt}) << u"u2"_s
                               << u"u3"_s << true;
        QTest::newRow("no role") << Holder(PermissionHolder{u"me"_s, false, std::nullopt})
                                 << u"me"_s << u"me"_s << false;
        QTest::newRow("nobody signed in") << Holder() << u"u2"_s << u"u3"_s << false;
        // An order without adder or staff is not everybody's own.
        QTest::newRow("own: user without id")
            << roleHolding({u"View Own Orders"_s}, QString()) << QString() << QString() << false;
        QTest::newRow("own: user id absent")
            << Holder(PermissionHolder{std::nullopt, false, QList<QString>{u"View Own Orders"_s}})
            << QString() << QString() << false;
    }

    void orderVisibility()
    {
        QFETCH(Holder, user);
        QFETCH(QString, addedBy);
        QFETCH(QString, serviceStaff);
        QFETCH(bool, visible);
        QCOMPARE(checkOrderEditingPermission(user, addedBy, serviceStaff), visible);
    }
};

ORVANE_TEST_GUILESS_MAIN(TstPermissions)
#include "tst_permissions.moc"
