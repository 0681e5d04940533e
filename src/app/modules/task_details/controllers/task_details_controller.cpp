#include "app/modules/task_details/controllers/task_details_controller.h"

#include "app/widgets/date_time_pickers.h"

#include <QLocale>

using namespace Qt::StringLiterals;

TaskDetailsController::TaskDetailsController(QObject *parent)
    : QObject(parent)
{}

QString TaskDetailsController::workLogText(const QDateTime &moment)
{
    return QLocale::c().toString(moment, u"dd/MM/yyyy hh:mmAP"_s);
}

QCoro::Task<> TaskDetailsController::pickInto(TextField *field, QPointer<QWidget> over)
{
    QPointer self(this);
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<QDate> day =
        co_await pickDate(over, now.date(), QDate(2023, 1, 1), QDate(2030, 12, 31));
    if (!self || !day)
        co_return;
    const std::optional<QTime> time = co_await pickTime(over, now.time());
    if (!self || !time)
        co_return;
    *field = workLogText(QDateTime(*day, QTime(time->hour(), time->minute())));
}
