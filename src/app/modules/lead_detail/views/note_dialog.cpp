#include "app/modules/lead_detail/views/note_dialog.h"

#include "app/helpers/custom_media_widget.h"
#include "app/modules/lead_detail/controllers/crm_note_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/audio/audio_recorder_button.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The drop box of the file to upload: a dashed rounded border in the primary colour.
class NoteUploadBox : public QFrame
{
public:
    NoteUploadBox()
    {
        setObjectName(u"noteUploadBox"_s);
        setFixedHeight(200);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(ThemeHelper::withOpacity(ThemeHelper::roles().primary, 0.5), 2,
                 Qt::CustomDashLine);
        pen.setDashPattern({3, 3}); // 6 and 6 at a width of 2
        p.setPen(pen);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// The picked file's preview and its button: pick, or upload what was picked.
void fillUploadBox(QVBoxLayout *column, QPointer<CrmNoteController> c, QWidget *context)
{
    clearLayout(column);
    const QString picked = c ? c->pickedFilePath() : QString();
    QWidget *preview = nullptr;
    if (picked.isEmpty()) {
        auto *icon = new QLabel;
        icon->setPixmap(QIcon(u":/assets/icons/attach_file.svg"_s).pixmap(50, 50));
        preview = icon;
    } else if (FileExtensionChecker::isImage(picked)) {
        auto *image = new QLabel;
        image->setPixmap(QPixmap(picked).scaled(100, 100, Qt::KeepAspectRatioByExpanding,
                                                Qt::SmoothTransformation));
        image->setFixedSize(100, 100);
        preview = image;
    } else {
        MediaModel file;
        file.extension = FileExtensionChecker::getExtension(picked);
        file.originalName = QFileInfo(picked).fileName();
        preview = getMediaWidget(file);
    }
    preview->setObjectName(u"notePickedPreview"_s);
    column->addStretch(1);
    column->addWidget(preview, 0, Qt::AlignHCenter);
    IconButtonV2Options look;
    look.title = picked.isEmpty() ? u"Select a file to upload"_s : u"Upload"_s;
    const QPointer<QWidget> where(context);
    look.onTap = [c, picked, where] {
        if (!c)
            return;
        if (picked.isEmpty())
            startTask(c->pickImage(where.data()));
        else
            startTask(c->uploadImage());
    };
    auto *button = new IconButtonV2(look);
    button->setObjectName(u"noteUploadButton"_s);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// One card per attachment, each with its red clear button; a removal waits for Save.
void fillAttachments(QVBoxLayout *column, QPointer<CrmNoteController> c)
{
    clearLayout(column);
    if (!c)
        return;
    const QList<MediaModel> files = c->attachments();
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto *cell = new QWidget;
        auto *stack = new QGridLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        auto *card = new CustomMediaWidget(files.at(i), true);
        card->setObjectName(u"noteAttachment"_s);
        IconButtonV2Options look;
        look.icon = u":/assets/icons/close.svg"_s;
        look.iconColor = ThemeHelper::roles().onPrimary;
        look.bgColor = ThemeHelper::roles().danger;
        look.radius = 12;
        look.onTap = [c, i] {
            if (c && i < c->attachments.size())
                c->attachments.removeAt(i);
        };
        auto *remove = new IconButtonV2(look);
        remove->setObjectName(u"removeNoteAttachment"_s);
        remove->setFixedSize(24, 24);
        stack->addWidget(card, 0, 0);
        stack->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
        column->addWidget(cell);
    }
}

} // namespace

CustomDialogue *showAddCrmNoteDialog(bool isEdit, std::function<void()> callback, CrmNoteModel note,
                                     QWidget *context)
{
    auto *body = new QWidget;
    body->setObjectName(u"noteForm"_s);
    auto *c = new CrmNoteController(isEdit, std::move(note), body);
    const QPointer<CrmNoteController> guard(c);

    auto *form = new FormView(c->form);
    form->setMaxColumns(1);

    auto *box = new NoteUploadBox;
    auto *boxColumn = new QVBoxLayout(box);
    const auto showPicked = [guard, boxColumn, box] { fillUploadBox(boxColumn, guard, box); };
    showPicked();
    QObject::connect(&c->pickedFilePath, &RxBase::changed, box, showPicked);

    auto *recorder = new VoiceNoteRecorder([guard](const QString &path) {
        if (guard)
            startTask(guard->uploadImage(path));
    });
    recorder->setObjectName(u"noteVoiceRecorder"_s);

    auto *files = new QWidget;
    files->setObjectName(u"noteAttachments"_s);
    auto *filesColumn = new QVBoxLayout(files);
    filesColumn->setContentsMargins(0, 0, 0, 0);
    filesColumn->setSpacing(10);
    const auto showFiles = [guard, filesColumn] { fillAttachments(filesColumn, guard); };
    showFiles();
    QObject::connect(&c->attachments, &RxBase::changed, files, showFiles);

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
