#include "app/modules/lead_detail/views/meeting_dialog.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/file_upload_box.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/lead_detail/controllers/meeting_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/crm_contact_multi_select_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_multi_select_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/user_dropdown_search.h"
#include "app/widgets/user_multi_select_dropdown_search.h"

#include <QLineEdit>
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

// Every staff user, blocked or not: an organizer need not be one who can be invited.
QList<UserModel> everyStaff()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->userList().get() : QList<UserModel>{};
}

// The contacts the CRM's contacts list has loaded, as the meeting's contact picker offers them.
RxList<CrmContactModel> *loadedContacts(QObject *owner)
{
    auto *list = new RxList<CrmContactModel>(owner);
    if (Container::isRegistered<CrmContactsController>())
        list->assign(Container::find<CrmContactsController>()->contacts.get());
    return list;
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

    bindPicker<UserDropDownSearch>(c->organizer, everyStaff());
    auto *organizer = new FormView(c->organizerForm);
    organizer->setMaxColumns(1);
    auto *tagForm = new FormView(c->tagForm);
    tagForm->setMaxColumns(1);
    auto *addTag = new IconButtonV2(
        {.title = u"Add"_s, .icon = u":/assets/icons/plus.svg"_s, .onTap = [guard] {
             if (guard)
                 guard->addTagHandler();
         }});
    addTag->setObjectName(u"addMeetingTag"_s);
    if (auto *input = qobject_cast<QLineEdit *>(tagForm->inputOf(&c->tagText))) {
        // Enter adds the tag instead of moving on.
        QObject::connect(input, &QLineEdit::returnPressed, input, [guard] {
            if (guard)
                guard->addTagHandler();
        });
    }
    auto *tagChips = new RemovableChips;
    tagChips->setObjectName(u"meetingTags"_s);
    const auto showTags = [guard, tagChips] {
        if (guard)
            tagChips->setTexts(guard->tags());
    };
    showTags();
    QObject::connect(&c->tags, &RxBase::changed, tagChips, showTags);
    QObject::connect(tagChips, &RemovableChips::removeRequested, tagChips, [guard](int index) {
        if (guard)
            guard->removeTagsHandler(index);
    });
    RxList<CrmContactModel> *offeredContacts = loadedContacts(body);
    auto *column = new QVBoxLayout;
    column->addWidget(form);
    column->addWidget(organizer);
    column->addLayout(ui::row({ui::Item(tagForm).grow(1), ui::aligned(addTag, Qt::AlignBottom)}));
    column->addWidget(tagChips);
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
    column->addWidget(new CrmContactMultiSelectDropdownSearch(offeredContacts, &c->contacts));
    column->addWidget(chipsOf<CrmContactModel>(
        &c->contacts,
        [](const CrmContactModel &k) -> QString {
            return k.firstName.value_or(QString()) + u' ' + k.lastName.value_or(QString());
        },
        u"contactChips"_s));
    column->addWidget(new CustomText(u"Attachments"_s, CustomText::style(13, 500)));
    const QPointer<QWidget> where(body);
    column->addWidget(file_upload::uploadBox(c->pickedFilePath,
                                             {.name = u"meeting"_s,
                                              .height = 180,
                                              .pick =
                                                  [guard, where] {
                                                      if (guard)
                                                          startTask(guard->pickImage(where.data()));
                                                  },
                                              .upload =
                                                  [guard] {
                                                      if (guard)
                                                          startTask(guard->uploadImage());
                                                  }}));
    column->addWidget(file_upload::attachmentColumn(c->attachments, u"meeting"_s));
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
