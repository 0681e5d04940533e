#include "app/modules/leave_requests/views/leave_requests_view.h"

#include "app/modules/leave_requests/controllers/leave_requests_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace {

// The form's fields that live only as long as the form: what is typed there is not kept.
class NewLeaveForm : public QWidget
{
public:
    NewLeaveForm(LeaveRequestsController *c, bool small)
        : m_group{c->leaveDate, m_comments, m_type}
    {
        setObjectName(u"newLeaveForm"_s);
        m_type.setChoices(LeaveRequestsController::sampleChoices().choices);
        auto *form = new FormView(m_group);
        form->setMaxColumns(1);
        form->setSmallScreenLook(small);
        SaveButtonOptions sendLook;
        sendLook.title = u"Send"_s;
        sendLook.onTap = [] {};
        auto *send = new SaveButton(sendLook);
        send->setObjectName(u"leaveSend"_s);
        auto *title = new CustomText(u"New Leave Request"_s, CustomText::style(18, 600));
        QWidget *inner = ui::widget(ui::column({form, ui::gap(50), send}, ui::space::normal),
                                    small ? QMargins(5, 0, 5, 0) : QMargins(50, 0, 50, 0));
        ui::setLayout(
            this,
            ui::column({title, ui::divider(), ui::gap(20), inner, ui::gap(50), ui::stretch()},
                       ui::space::normal),
            QMargins(20, 20, 20, 0));
    }

private:
    MultiLineField m_comments{u"Comments"_s, rule::marked, rule::lines(5), rule::hint(u"...."_s)};
    ChoiceField m_type{u"Leave Type"_s, rule::marked, rule::hint(u"Unit"_s)};
    FormGroup m_group;
};

} // namespace

LeaveRequestsView::LeaveRequestsView(bool small, QWidget *parent)
    : ScreenBase(u"LeaveRequests"_s, parent)
{
    setObjectName(u"leaveRequests"_s);
    auto *c = controller<LeaveRequestsController>();
    if (!c)
        return;
    auto *staff = new FormView(c->staffForm);
    staff->setMaxColumns(1);
    staff->setFixedWidth(280);
    SaveButtonOptions searchLook;
    searchLook.title = u"Search"_s;
    searchLook.width = 160;
    searchLook.onTap = [this, c, small] { showNewLeaveForm(c, small, this); };
    auto *search = new SaveButton(searchLook);
    search->setObjectName(u"leaveSearch"_s);
    QHBoxLayout *row = small ? ui::row({ui::aligned(staff, Qt::AlignBottom),
                                        ui::aligned(search, Qt::AlignBottom), ui::stretch()},
                                       20)
                             : ui::row({ui::stretch(), ui::aligned(staff, Qt::AlignBottom),
                                        ui::aligned(search, Qt::AlignBottom)},
                                       20);
    setBody(ui::widget(ui::column({ui::gap(20), row, ui::stretch()}, 0),
                       small ? QMargins(10, 0, 10, 0) : QMargins(50, 0, 50, 0)));
}

QWidget *LeaveRequestsView::showNewLeaveForm(LeaveRequestsController *c, bool small,
                                             QWidget *context)
{
    auto *form = new NewLeaveForm(c, small);
    const int margin = small ? 20 : 400;
    DialogFrame::present(form,
                         {.box =
                              [margin](QSize window) {
                                  return QSize(std::max(320, window.width() - 2 * margin),
                                               std::min(window.height() - 40, 560));
                              },
                          .dismissible = true,
                          .radius = 10},
                         context);
    return form;
}
