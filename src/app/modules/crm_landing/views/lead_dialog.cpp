#include "app/modules/crm_landing/views/lead_dialog.h"

#include "app/core/provided.h"
#include "app/helpers/custom_field_helper.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/crm_contacts/controllers/crm_contacts_controller.h"
#include "app/modules/crm_contacts/views/contact_dialog.h"
#include "app/modules/crm_landing/controllers/crm_board_controller.h"
#include "app/modules/crm_pipelines_settings/views/field_editors.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/crm_contact_dropdown_search.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/removable_chips.h"
#include "app/widgets/user_dropdown_search.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> leadStaffChoices()
{
    const UserListSource *source = provided::find<UserListSource>();
    return source ? source->activeUsers() : QList<UserModel>{};
}

FormView *leadFormColumn(const FormGroup &group)
{
    auto *form = new FormView(group);
    form->setMaxColumns(1);
    return form;
}

} // namespace

namespace lead_dialog {

CustomDialogue *open(CrmBoardController *board, AddStageItemController::Opening opening,
                     std::function<void()> saved, QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"leadForm"_s);
    auto *c = new AddStageItemController(board, std::move(opening), body);
    const QPointer<AddStageItemController> guard(c);
    bindPicker<UserDropDownSearch>(c->staff, leadStaffChoices());
    bindPicker<CrmContactDropDownSearch>(c->contact);

    auto *contactBox = new QWidget;
    contactBox->setObjectName(u"contactBox"_s);
    auto *pick = leadFormColumn(c->pickContactForm);
    auto *made = leadFormColumn(c->newContactForm);
    made->setObjectName(u"newContact"_s);
    const auto showContact = [guard, pick, made] {
        if (!guard)
            return;
        pick->setVisible(!guard->autoCreateContact.value());
        made->setVisible(guard->autoCreateContact.value());
    };
    showContact();
    QObject::connect(&c->autoCreateContact, &FieldBase::valueChanged, contactBox, showContact);
    // A contact made here becomes the lead's.
    auto *createContact =
        new IconButtonV2({.title = u"Create Contact"_s,
                          .icon = u":/assets/icons/person_add.svg"_s,
                          .onTap = [guard, body] {
                              if (!guard)
                                  return;
                              const FormFieldLines lines = crm_contacts::contactFormLines();
                              showContactDialog(
                                  false, std::nullopt, lines.general, lines.additional,
                                  [guard](const CrmContactModel &saved) {
                                      if (guard)
                                          guard->takeCreatedContact(saved);
                                  },
                                  body);
                          }});
    createContact->setObjectName(u"createLeadContact"_s);
    ui::setLayout(contactBox, ui::column({ui::row({ui::Item(leadFormColumn(c->switchForm)).grow(1),
                                                   ui::aligned(createContact, Qt::AlignVCenter)}),
                                          pick, made}));
    auto *framed = ui::bordered(contactBox);

    auto *tagForm = leadFormColumn(c->tagForm);
    auto *addTag = new IconButtonV2(
        {.title = u"Add"_s, .icon = u":/assets/icons/plus.svg"_s, .onTap = [guard] {
             if (guard)
                 guard->addTagsHandler();
         }});
    addTag->setObjectName(u"addTag"_s);
    if (auto *input = qobject_cast<QLineEdit *>(tagForm->inputOf(&c->tagText))) {
        // Enter adds the tag instead of moving on or saving.
        QObject::connect(input, &QLineEdit::returnPressed, input, [guard] {
            if (guard)
                guard->addTagsHandler();
        });
    }
    auto *chips = new RemovableChips;
    chips->setObjectName(u"leadTags"_s);
    const auto showTags = [guard, chips] {
        if (guard)
            chips->setTexts(guard->tags());
    };
    showTags();
    QObject::connect(&c->tags, &RxBase::changed, chips, showTags);
    QObject::connect(chips, &RemovableChips::removeRequested, chips, [guard](int index) {
        if (guard)
            guard->removeTag(index);
    });

    auto *column = new QVBoxLayout;
    column->addWidget(
        new CustomText(c->singularName() + u" Information"_s, CustomText::style(15, 600)));
    column->addWidget(leadFormColumn(c->leadForm));
    column->addWidget(framed);
    column->addWidget(leadFormColumn(c->stageForm));
    column->addLayout(ui::row({ui::Item(tagForm).grow(1), ui::aligned(addTag, Qt::AlignBottom)}));
    column->addWidget(chips);
    for (const CustomFieldWidgetModel &field : c->pipeline.generalFormLines)
        column->addWidget(getCustomFieldWidgetForm(field, &c->dataLines));
    column->addWidget(new CustomText(u"Additional Information"_s, CustomText::style(15, 600)));
    for (const CustomFieldWidgetModel &field : c->pipeline.additionalFormLines)
        column->addWidget(getCustomFieldWidgetForm(field, &c->dataLines));
    column->addWidget(ui::divider());
    const QPointer<CrmBoardController> guardedBoard(board);
    auto *customize = new LinkText(u"Customize Fields"_s, [guard, guardedBoard, body] {
        if (!guard)
            return;
        const QPointer<QWidget> dialogBody(body);
        field_editors::openPipelineFieldEditor(
            guard->pipeline,
            [dialogBody, guardedBoard] {
                // The form changed under the lead: the dialog closes and the board reads the
                // pipelines again.
                if (dialogBody)
                    ui::closeSurface(dialogBody);
                if (guardedBoard)
                    startTask(guardedBoard->getPipelines());
            },
            body);
    });
    customize->setObjectName(u"customizeFields"_s);
    column->addWidget(customize);
    column->addStretch(1);
    body->setLayout(column);

    CustomDialogue *dialog = DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->saveStageItemHandler();
        },
        {.dismissible = false, .then = std::move(saved), .dockedRight = true}, context);
    return dialog;
}

} // namespace lead_dialog
