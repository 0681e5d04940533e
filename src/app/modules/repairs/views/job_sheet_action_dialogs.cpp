#include "app/modules/repairs/views/job_sheet_action_dialogs.h"

#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/modules/repairs/controllers/jobsheet_actions_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_beside.h"
#include "app/widgets/form_view.h"
#include "app/widgets/network_image.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/user_dropdown_search.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QList<UserModel> serviceStaff()
{
    const UserListSource *users = provided::find<UserListSource>();
    return users ? users->serviceStaff() : QList<UserModel>{};
}

QCoro::Task<> attachFile(QPointer<JobsheetActionsController> c, QPointer<QWidget> context)
{
    const std::optional<QString> path = co_await pickFile(u"Attachments"_s, {}, context.data());
    if (c && path)
        co_await c->imageUploadHandler(*path);
}

QCoro::Task<> removeAttachment(QPointer<JobsheetActionsController> c, qsizetype index)
{
    const auto agree = []() -> QCoro::Task<bool> { co_return true; };
    const bool yes = co_await ConfirmationHelper::confirmAndRun(
        u"Are you sure want to remove this image ?"_s, agree);
    if (yes && c && index < c->attachments().size())
        c->attachments.removeAt(index);
}

// The status's files: an add button, then one cell per stored file (a preview or a file icon,
// a remove button, the name and size). Shown only while the chosen status's rule is on.
QWidget *attachmentStrip(JobsheetActionsController *c)
{
    auto *strip = new QWidget;
    strip->setObjectName(u"statusAttachments"_s);
    auto *outer = new QVBoxLayout(strip);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new QLabel(u"Attachments"_s));
    auto *cells = new QWidget;
    auto *row = new QHBoxLayout(cells);
    row->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(cells);
    const QPointer<JobsheetActionsController> guard(c);
    const auto rebuild = [strip, row, guard] {
        if (!guard)
            return;
        const bool on =
            guard->selectedStatus().attachments && guard->selectedStatus().attachments->isEnabled;
        strip->setVisible(on);
        while (QLayoutItem *item = row->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        // The kit's outlined button, tinted for the theme, as large as a cell.
        IconButtonV2 *add =
            ui::besideButton(u"addAttachment"_s, u":/assets/icons/add_photo.svg"_s, [guard, strip] {
                startTask(attachFile(guard, QPointer<QWidget>(strip)));
            });
        add->setFixedSize(100, 100);
        row->addWidget(add, 0, Qt::AlignTop);
        const QList<MediaModel> files = guard->attachments();
        for (qsizetype i = 0; i < files.size(); ++i) {
            const MediaModel &file = files.at(i);
            auto *cell = new QWidget;
            cell->setObjectName(u"attachment"_s);
            cell->setFixedWidth(100);
            auto *column = new QVBoxLayout(cell);
            column->setContentsMargins(0, 0, 0, 0);
            const QString path = file.path.value_or(QString());
            QWidget *preview = nullptr;
            if (isPreviewablePath(path)) {
                preview = new NetworkImage(path, u":/assets/icons/attach_file.svg"_s);
            } else {
                // Tinted with the text, so the icon reads on either theme.
                auto *icon = new SvgPicture(u":/assets/icons/attach_file.svg"_s, QSize(48, 48));
                icon->setObjectName(u"fileIcon"_s);
                icon->setTint([] { return ThemeHelper::roles().text; });
                preview = icon;
            }
            preview->setFixedSize(100, 70);
            IconButtonV2Options look;
            look.icon = u":/assets/icons/close.svg"_s;
            look.iconColor = ThemeHelper::roles().onPrimary;
            look.bgColor = ThemeHelper::roles().danger;
            look.onTap = [guard, i] { startTask(removeAttachment(guard, i)); };
            auto *remove = new IconButtonV2(look, preview);
            remove->setObjectName(u"removeAttachment"_s);
            remove->setFixedSize(24, 24);
            remove->move(100 - 28, 4);
            column->addWidget(preview);
            auto *name = new QLabel(file.originalName.value_or(u"N/A"_s));
            name->setMaximumWidth(100);
            column->addWidget(name);
            column->addWidget(
                new QLabel(QString::number(file.fileSize.value_or(0), 'f', 2) + u" KB"_s));
            row->addWidget(cell, 0, Qt::AlignTop);
        }
        row->addStretch(1);
    };
    QObject::connect(&c->selectedStatus, &RxBase::changed, strip, rebuild);
    QObject::connect(&c->attachments, &RxBase::changed, strip, rebuild);
    rebuild();
    return strip;
}

} // namespace

bool isPreviewablePath(const QString &path)
{
    static const QStringList pictures{u"jpg"_s,  u"jpeg"_s, u"png"_s, u"gif"_s,  u"bmp"_s,
                                      u"webp"_s, u"svg"_s,  u"ico"_s, u"tiff"_s, u"tif"_s};
    const QString bare = path.section(u'?', 0, 0);
    const qsizetype dot = bare.lastIndexOf(u'.');
    if (dot < 0 || bare.indexOf(u'/', dot) >= 0)
        return false;
    return pictures.contains(bare.mid(dot + 1).toLower());
}

CustomDialogue *changeStaffAssign(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                  QWidget *context)
{
    auto *c = Container::find<JobsheetActionsController>();
    if (!c)
        return nullptr;
    c->setData(jobSheet);
    bindPicker<UserDropDownSearch>(c->servicerText, serviceStaff());
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? int(window->width() * (isMobileScreen(context) ? 0.9 : 0.4)) : 520;
    const QPointer<JobsheetActionsController> guard(c);
    CustomDialogue *dialog = DialogFrame::show(
        u"Change Servicer"_s, new FormView(c->servicerForm()),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return false;
            const bool kept = co_await guard->chnageTechnicianHandler();
            if (kept && guard)
                guard->resetData();
            co_return kept;
        },
        {.width = std::max(360, width)}, context);
    if (dialog) {
        QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)](int) {
            if (onClosed)
                onClosed();
        });
    }
    return dialog;
}

namespace {

QWidget *statusBody(JobsheetActionsController *c)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new FormView(c->statusForm()));
    column->addWidget(attachmentStrip(c));
    return body;
}

} // namespace

CustomDialogue *changeStatusDialog(const JobSheetModel &jobSheet, std::function<void()> onClosed,
                                   const std::optional<RepairLogModel> &editData, QWidget *context)
{
    auto *c = Container::find<JobsheetActionsController>();
    if (!c)
        return nullptr;
    c->setData(jobSheet, editData);
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? int(window->width() * (isMobileScreen(context) ? 0.9 : 0.4)) : 520;
    const QPointer<JobsheetActionsController> guard(c);
    CustomDialogue *dialog = DialogFrame::show(
        u"Change Status"_s, statusBody(c),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return false;
            co_return co_await guard->changeStatusHandler();
        },
        {.width = std::max(360, width)}, context);
    if (dialog) {
        QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)](int) {
            if (onClosed)
                onClosed();
        });
    }
    return dialog;
}
