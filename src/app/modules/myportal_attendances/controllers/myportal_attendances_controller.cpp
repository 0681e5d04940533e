#include "app/modules/myportal_attendances/controllers/myportal_attendances_controller.h"

#include "app/data/api/services/hrm_services.h"

#include <QDate>

using namespace Qt::StringLiterals;

MyportalAttendancesController::MyportalAttendancesController(QObject *parent)
    : QObject(parent)
    , attendances([](api::Query query) { return MyPortalServices::getAllAttendance(query); }, {},
                  this)
{
    const QString today = QDate::currentDate().toString(u"dd-MM-yyyy"_s);
    fromDate = today;
    toDate = today;
    attendances.setParamsOnMove([this] { return dateQuery(); });
    attendances.setParams(dateQuery());
}

api::Query MyportalAttendancesController::dateQuery() const
{
    if (fromDate.isEmpty() || toDate.isEmpty())
        return {};
    return {{u"from"_s, fromDate}, {u"to"_s, toDate}};
}

// The page on screen with the period as it stands now (the sheet may have changed it).
void MyportalAttendancesController::getAttendanceData()
{
    attendances.setParams(dateQuery(), true);
}

void MyportalAttendancesController::getData(qint64 pageNo, qint64 limit)
{
    attendances.goTo(pageNo, limit);
}

void MyportalAttendancesController::filterHandler(bool reset)
{
    if (reset) {
        fromDate.clear();
        toDate.clear();
    }
    getAttendanceData();
}

QString MyportalAttendancesController::dateLine() const
{
    if (fromDate.isEmpty() || toDate.isEmpty())
        return {};
    return u"("_s + fromDate + u" to "_s + toDate + u')';
}
