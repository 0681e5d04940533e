#include "app/modules/purchases/shared/entry_gate.h"

#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/permission_checker_view.h"
#include "app/widgets/responsive_widget.h"

#include <QApplication>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace entry_gate {

PermissionCheckerView *gate(const QStringList &permissions, std::function<QWidget *()> large,
                            std::function<QWidget *()> small)
{
    return new PermissionCheckerView(
        permissions,
        [large, small]() -> QWidget * { return new ResponsiveWidget(large, {}, small); }, true,
        [](const QStringList &names) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(names);
        });
}

void regate(QPointer<PermissionCheckerView> &current, QWidget *host, const QStringList &permissions,
            std::function<QWidget *()> large, std::function<QWidget *()> small)
{
    if (current) {
        current->hide();
        current->deleteLater();
    }
    current = gate(permissions, std::move(large), std::move(small));
    ui::addItems(static_cast<QBoxLayout *>(host->layout()), {ui::Item(current).grow(1)});
}

QWidget *layoutOf(const PermissionCheckerView *gate)
{
    auto *responsive = gate ? qobject_cast<ResponsiveWidget *>(gate->child()) : nullptr;
    return responsive ? responsive->currentWidget() : nullptr;
}

void requestLeave(bool withLines, QWidget *context)
{
    if (!withLines) {
        PageStack::back();
        return;
    }
    QCoro::connect(ConfirmationHelper::confirmationPopup(
                       u"All unsaved data will be cleared"_s,
                       ConfirmationHelper::yesThen([] { PageStack::back(); }),
                       ConfirmationHelper::closeWithNo(), context),
                   qApp, [](const std::optional<bool> &) {});
}

} // namespace entry_gate
