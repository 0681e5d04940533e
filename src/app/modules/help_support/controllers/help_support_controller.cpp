#include "app/modules/help_support/controllers/help_support_controller.h"

#include "app/core/toast_center.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

void HelpSupportController::chooseTicketType(int type)
{
    if (type == support || type == service)
        ticketType.set(type);
}

void HelpSupportController::selectPage(int index)
{
    if (index >= home && index <= faqs)
        selectedPageIndex.set(index);
}

void HelpSupportController::createTicketHandler()
{
    if (ticketType() == support || ticketType() == service) {
        Q_EMIT ticketFormRequested(ticketType());
        return;
    }
    isShake.set(true);
    QString key = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
    // Two presses within one millisecond are still two presses.
    if (key == shakeKey())
        key += u'+';
    shakeKey.set(key);
    snackbarV2(AlertType::warning, u"Please select ticket type"_s);
}
