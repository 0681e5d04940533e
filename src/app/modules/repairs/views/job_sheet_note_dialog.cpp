#include "app/modules/repairs/views/job_sheet_note_dialog.h"

#include "app/core/container.h"
#include "app/helpers/custom_media_widget.h"
#include "app/modules/repairs/controllers/jobsheet_note_controller.h"
#include "app/modules/repairs/views/job_sheet_action_dialogs.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_view.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> pickNoteFile(QPointer<JobsheetNoteController> c, QPointer<QWidget> context)
{
    const std::optional<QString> path = co_await pickFile(u"Attachments"_s, {}, context.data());
    if (c)
        c->choose(path);
}

// The dashed box: the chosen file (a preview of a picture, else a file icon) with "Upload", or a
// placeholder with "Select a file to upload".
class DashedBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::roles().border, 2, Qt::DashLine));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
};

QWidget *fileBox(JobsheetNoteController *c)
{
    auto *box = new DashedBox;
    box->setObjectName(u"noteFileBox"_s);
    box->setFixedHeight(200);
    auto *column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    const QPointer<JobsheetNoteController> guard(c);
    const auto rebuild = [box, column, guard] {
        if (!guard)
            return;
        while (QLayoutItem *item = column->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const QString path = guard->selectedFilePath();
        QWidget *picture = nullptr;
        SaveButtonOptions press;
        press.width = 220;
        press.height = 36;
        if (!path.isEmpty()) {
            if (isPreviewablePath(path)) {
                picture = new NetworkImage(QUrl::fromLocalFile(path).toString(),
                                           u":/assets/icons/attach_file.svg"_s);
            } else {
                auto *icon = new SvgPicture(u":/assets/icons/attach_file.svg"_s, QSize(64, 64));
                icon->setObjectName(u"fileIcon"_s);
                icon->setTint([] { return ThemeHelper::roles().text; });
                picture = icon;
            }
            press.title = u"Upload"_s;
            press.onTap = [guard] {
                if (guard)
                    startTask(guard->uploadImage());
            };
        } else {
            auto *icon = new SvgPicture(u":/assets/icons/image.svg"_s, QSize(64, 64));
            icon->setTint([] { return ThemeHelper::roles().muted; });
            picture = icon;
            press.title = u"Select a file to upload"_s;
            press.onTap = [guard, box] { startTask(pickNoteFile(guard, QPointer<QWidget>(box))); };
        }
        picture->setFixedSize(100, 100);
        column->addWidget(picture, 0, Qt::AlignHCenter);
        if (!path.isEmpty()) {
            auto *name = new QLabel(QFileInfo(path).fileName());
            name->setAlignment(Qt::AlignCenter);
            column->addWidget(name);
        }
        auto *button = new SaveButton(press);
        button->setObjectName(path.isEmpty() ? u"pickNoteFile"_s : u"uploadNoteFile"_s);
        column->addWidget(button, 0, Qt::AlignHCenter);
    };
    QObject::connect(&c->selectedFilePath, &RxBase::changed, box, rebuild);
    rebuild();
    return box;
}

// The uploaded files in one column, each with a remove button at its top right (the stored file
// stays on the server; only the note lets it go).
QWidget *attachmentColumn(JobsheetNoteController *c)
{
    auto *list = new QWidget;
    list->setObjectName(u"noteAttachments"_s);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    const QPointer<JobsheetNoteController> guard(c);
    const auto rebuild = [list, column, guard] {
        if (!guard)
            return;
        while (QLayoutItem *item = column->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const QList<MediaModel> files = guard->attachments();
        list->setVisible(!files.isEmpty());
        for (qsizetype i = 0; i < files.size(); ++i) {
            auto *card = new CustomMediaWidget(files.at(i), true);
            card->setObjectName(u"noteAttachment"_s);
            IconButtonV2Options look;
            look.icon = u":/assets/icons/close.svg"_s;
            look.iconColor = ThemeHelper::roles().onPrimary;
            look.bgColor = ThemeHelper::roles().danger;
            look.onTap = [guard, i] {
                if (guard && i < guard->attachments().size())
                    guard->attachments.removeAt(i);
            };
            auto *remove = new IconButtonV2(look);
            remove->setObjectName(u"removeNoteAttachment"_s);
            remove->setFixedSize(24, 24);
            auto *cell = new QWidget;
            auto *stack = new QVBoxLayout(cell);
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(2);
            stack->addWidget(remove, 0, Qt::AlignRight);
            stack->addWidget(card);
            column->addWidget(cell);
        }
    };
    QObject::connect(&c->attachments, &RxBase::changed, list, rebuild);
    rebuild();
    return list;
}

QWidget *noteBody(JobsheetNoteController *c)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *form = new FormView(c->form());
    // Top to bottom, the description under its title, whatever the width.
    form->setMaxColumns(1);
    column->addWidget(form);
    column->addWidget(new CustomText(u"Attachments"_s));
    column->addWidget(fileBox(c));
    auto *orText = new CustomText(u"OR"_s);
    column->addWidget(orText, 0, Qt::AlignHCenter);
    const QPointer<JobsheetNoteController> guard(c);
    // A finished recording is stored at once: there is nothing more to choose.
    auto *recorder = new VoiceNoteRecorder([guard](const QString &path) {
        if (guard)
            startTask(guard->uploadImage(path));
    });
    recorder->setObjectName(u"noteVoiceRecorder"_s);
    column->addWidget(recorder);
    column->addWidget(attachmentColumn(c));
    auto *isPrivate =
        new CustomToggleButton(u"Private"_s, c->note().isPrivate.value_or(false), [guard](bool on) {
            if (guard)
                guard->setPrivate(on);
        });
    isPrivate->setObjectName(u"notePrivate"_s);
    QObject::connect(&c->note, &RxBase::changed, isPrivate, [isPrivate, guard] {
        if (guard)
            isPrivate->setValue(guard->note().isPrivate.value_or(false));
    });
    column->addWidget(isPrivate, 0, Qt::AlignLeft);
    column->addStretch(1);
    return body;
}

} // namespace

CustomDialogue *showJobsheetNoteDialog(bool isEdit, std::function<void()> onDone,
                                       const CrmNoteModel &note, QWidget *context)
{
    auto *c = Container::find<JobsheetNoteController>();
    if (!c)
        c = Container::put(new JobsheetNoteController);
    c->setData(isEdit, onDone, note);
    const QPointer<JobsheetNoteController> guard(c);
    QWidget *body = noteBody(c);
    BusyOverlay::follow(body, c->isLoading);
    DialogFrame::Options options;
    options.dockedRight = true;
    options.dismissible = false;
    // The panel has gone: its controller goes too, then the opener reloads.
    options.then = [onDone] {
        JobsheetNoteController::resetHandler();
        if (onDone)
            onDone();
    };
    CustomDialogue *dialog = DialogFrame::show(
        isEdit ? u"Edit Note"_s : u"Add Note"_s, ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard || guard->isLoading())
                co_return false;
            co_return co_await guard->saveHandler();
        },
        options, context);
    if (dialog) {
        dialog->setObjectName(u"jobSheetNotePanel"_s);
        // Cancel or Esc (no value): the next opening starts from a fresh controller.
        QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
            if (!dialog->closeValue().isValid())
                JobsheetNoteController::resetHandler();
        });
    }
    return dialog;
}
