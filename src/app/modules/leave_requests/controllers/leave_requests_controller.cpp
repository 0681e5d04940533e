#include "app/modules/leave_requests/controllers/leave_requests_controller.h"

using namespace Qt::StringLiterals;

LeaveRequestsController::LeaveRequestsController(QObject *parent)
    : QObject(parent)
{
    staff.setChoices(sampleChoices().choices);
}

rule::Choices LeaveRequestsController::sampleChoices()
{
    return rule::choices({{u"1"_s, u"sample1"_s}, {u"2"_s, u"sample2"_s}});
}
