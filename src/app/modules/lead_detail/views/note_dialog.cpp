#include "app/modules/lead_detail/views/note_dialog.h"

#include "app/helpers/file_upload_box.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/utils/start_task.h"
#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CustomDialogue *showAddCrmNoteDialog(bool isEdit, std::function<void()> callback, CrmNoteModel note,
                                     QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"noteForm"_s);
    auto *c = new CrmNoteController(isEdit, std::move(note), body);
    const QPointer<CrmNoteController> guard(c);

    auto *form = new FormView(c->form);
    form->setMaxColumns(1);

    const QPointer<QWidget> where(body);
    QWidget *box = file_upload::uploadBox(c->pickedFilePath,
                                          {.name = u"note"_s,
                                           .height = 200,
                                           .pick =
                                               [guard, where] {
                                                   if (guard)
                                                       startTask(guard->pickImage(where.data()));
                                               },
                                           .upload =
                                               [guard] {
                                                   if (guard)
                                                       startTask(guard->uploadImage());
                                               }});

    auto *recorder = new VoiceNoteRecorder([guard](const QString &path) {
        if (guard)
            startTask(guard->uploadImage(path));
    });
    recorder->setObjectName(u"noteVoiceRecorder"_s);

    QWidget *files = file_upload::attachmentColumn(c->attachments, u"note"_s);

    auto *privacy =
        new CustomToggleButton(u"Private"_s, c->isPrivate().value_or(false), [guard](bool on) {
            if (guard)
                guard->isPrivate.set(on);
        });
    privacy->setObjectName(u"notePrivate"_s);

    auto *column = new QVBoxLayout;
    column->addWidget(form);
    column->addWidget(new CustomText(u"Attachments"_s, CustomText::style(13, 500)));
    column->addWidget(box);
    column->addWidget(new CustomText(u"OR"_s, CustomText::style(13, 500, Qt::AlignCenter)));
    column->addWidget(recorder);
    column->addWidget(files);
    column->addWidget(ui::divider());
    column->addWidget(privacy);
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
        {.dismissible = false, .then = std::move(callback), .dockedRight = true}, context);
}
