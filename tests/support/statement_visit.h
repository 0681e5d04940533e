#pragma once
// The accounts statements (trial balance, balance sheet, profit and loss) opened as their user
// opens them, in the financial year 1 April 2026 – 31 March 2027, and their rights gate.

#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/permission_checker_view.h"
#include "support/entry_screen_visit.h"
#include "support/look_visit.h"
#include "support/shop_session.h"

#include <QTest>

#include <functional>

namespace statement_visit {

using namespace Qt::StringLiterals;

// Opens `route` over the day's sales page, its report `path` answering `reply`, signed in with
// `rights` when some are given.
inline bool open(std::unique_ptr<entry_screen::Visit> &visit, QStringView route,
                 const QString &path, const QByteArray &reply, QSize size, bool dark,
                 const QList<QString> &rights)
{
    const bool started = look_visit::open(visit, u"/dsr"_s, dark, size, [&](SessionFixture &f) {
        FinancialYearModel year = f.session().financialYear();
        year.startDate = DateTimeValue::local(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        year.endDate = DateTimeValue::local(QDateTime(QDate(2027, 3, 31), QTime(23, 59)));
        f.session().financialYear = year;
        f.server().onJson(u"GET"_s, path, 200, reply);
        if (!rights.isEmpty())
            f.signInAs(rights);
    });
    if (!started)
        return false;
    PageStack::push(route);
    return true;
}

// With `opens` the statement shows and asks once; without, "Access Denied" stands in its place
// and nothing is asked. `opened` opens it with the rights, `shown` is whether its view stands,
// `loads` how many times it asked.
inline void checkGate(bool opens, const std::function<void()> &opened,
                      const std::function<bool()> &shown, const std::function<qsizetype()> &loads)
{
    PermissionCheckerView::setDefaultChecker([](const QStringList &names) {
        const SessionState *session = SessionState::instance();
        return session && session->handlePermissionCheck(names);
    });
    opened();
    if (opens) {
        QTRY_VERIFY(shown());
        QTRY_COMPARE(loads(), 1);
        return;
    }
    QTRY_VERIFY(PageStack::navigator()->findChild<PermissionCheckerView *>());
    QVERIFY(!shown());
    const QString missing =
        look_test::missingFrom(PageStack::navigator()->currentWidget(), {u"Access Denied"_s}, {});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QCOMPARE(loads(), 0);
}

} // namespace statement_visit
