#include "app/modules/crm_contacts/views/contact_dialog.h"

#include "app/modules/crm_contacts/controllers/add_contact_controller.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_pipelines_settings/views/field_editors.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

FormView *contactFormColumn(const FormGroup &group)
{
    auto *form = new FormView(group);
    form->setMaxColumns(1);
    return form;
}

} // namespace

CustomDialogue *showContactDialog(bool isEdit, std::optional<CrmContactModel> contact,
                                  QList<CustomFieldWidgetModel> general,
                                  QList<CustomFieldWidgetModel> additional,
                                  std::function<void(const CrmContactModel &)> onCallBack,
                                  QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"contactForm"_s);
    auto *c = new AddContactController(isEdit, std::move(contact), std::move(general),
                                       std::move(additional), body);
    c->onCallBack = std::move(onCallBack);
    const QPointer<AddContactController> guard(c);

    auto *column = new QVBoxLayout;
    column->addWidget(contactFormColumn(c->contactForm));
    if (!c->generalForm.fields().isEmpty())
        column->addWidget(contactFormColumn(c->generalForm));
    column->addWidget(new CustomText(u"Additional Information"_s, CustomText::style(15, 600)));
    if (!c->additionalForm.fields().isEmpty())
        column->addWidget(contactFormColumn(c->additionalForm));
    column->addWidget(ui::divider());
    // The editor works on the business's form as it stands; this dialog keeps the fields it
    // was opened with.
    auto *customize = new LinkText(u"Customize Fields"_s, [body] {
        const FormFieldLines lines = crm_contacts::contactFormLines();
        field_editors::openContactFieldEditor(lines.general, lines.additional, body);
    });
    customize->setObjectName(u"customizeFields"_s);
    column->addWidget(customize);
    column->addStretch(1);
    body->setLayout(column);

    return DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveContactHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}
