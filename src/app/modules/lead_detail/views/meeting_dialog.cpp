#include "app/modules/lead_detail/views/meeting_dialog.h"

#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/lead_detail/controllers/meeting_controller.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/crm_contact_multi_select_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_multi_select_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/user_multi_select_dropdown_search.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> meetingStaff()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->activeUsers() : QList<UserModel>{};
}

// The chosen entries of a picker as chips; a chip's cancel takes its entry out.
template<typename R>
RemovableChips *chipsOf(RxList<R> *list, std::function<QString(const R &)> name,
                        const QString &objectName)
{
    auto *chips = new RemovableChips;
    chips->setObjectName(objectName);
    const auto show = [list, name, chips] {
        QStringList names;
        for (const R &entry : list->get())
            names.append(name(entry));
        chips->setTexts(names);
    };
    show();
    QObject::connect(list, &RxBase::changed, chips, show);
    QObject::connect(chips, &RemovableChips::removeRequested, chips, [list](int index) {
        if (index >= 0 && index < list->size())
            list->removeAt(index);
    });
    return chips;
}

} // namespace

CustomDialogue *showCreateMeetingDialog(bool isEdit, MeetingModel meeting,
                                        std::function<void()> callBack, QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"meetingForm"_s);
    auto *c = new MeetingController(isEdit, std::move(meeting), body);
    const QPointer<MeetingController> guard(c);
    auto *form = new FormView(c->form);
    form->setMaxColumns(1);

    static RxList<CrmContactModel> noLoadedContacts;
    auto *column = new QVBoxLayout;
    column->addWidget(form);
    column->addWidget(new CustomText(u"Participants"_s, CustomText::style(13, 500)));
    column->addWidget(new CustomText(u"Staffs"_s, CustomText::style(12, 400)));
    column->addWidget(new UserMultiSelectDropdownSearch(meetingStaff(), &c->staffs));
    column->addWidget(chipsOf<UserModel>(
        &c->staffs, [](const UserModel &u) { return u.name.value_or(QString()); },
        u"staffChips"_s));
    column->addWidget(new CustomText(u"Customers"_s, CustomText::style(12, 400)));
    column->addWidget(new CustomerMultiSelectDropdownSearch(&c->customers));
    column->addWidget(chipsOf<AccountModel>(
        &c->customers, [](const AccountModel &a) { return a.name.value_or(QString()); },
        u"customerChips"_s));
    column->addWidget(new CustomText(u"CRM Contacts"_s, CustomText::style(12, 400)));
    column->addWidget(new CrmContactMultiSelectDropdownSearch(&noLoadedContacts, &c->contacts));
    column->addWidget(chipsOf<CrmContactModel>(
        &c->contacts,
        [](const CrmContactModel &k) -> QString {
            return k.firstName.value_or(QString()) + u' ' + k.lastName.value_or(QString());
        },
        u"contactChips"_s));
    column->addStretch(1);
    body->setLayout(column);
    BusyOverlay::follow(body, c->isLoading);
    return DialogFrame::show(
        c->dialogTitle(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveHandler();
        },
        {.dismissible = false, .then = std::move(callBack), .dockedRight = true}, context);
}
