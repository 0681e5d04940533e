#include "app/modules/help_support/views/create_ticket_views.h"

#include "app/modules/help_support/controllers/help_support_controller.h"
#include "app/modules/help_support/widgets/date_timeline.h"
#include "app/modules/help_support/widgets/support_parts.h"
#include "app/theme/support_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *emptyList(const QString &hint, const QString &name)
{
    auto *list = new CustomDropDownList(hint, {}, [](const QString &, QWidget *) {});
    list->setObjectName(name);
    return list;
}

QWidget *textField(const QString &name, int lines)
{
    CustomInputFormField::Options options;
    options.required = false;
    options.textAlign = Qt::AlignLeft;
    options.maxLine = lines;
    auto *field = new CustomInputFormField(options);
    field->setObjectName(name);
    if (lines > 1)
        field->setShownLines(lines);
    return field;
}

QWidget *uploadArea()
{
    auto *area = new support::Box([] { return support::tone(SupportTone::upload, 3); }, 4);
    area->setObjectName(u"uploadArea"_s);
    CustomText *browse = support::text(u"Browse"_s, 13, 500, support::accent(), u"browse"_s);
    CustomText::Style look = browse->style();
    look.decoration = CustomText::underline;
    look.decorationColor = support::accent();
    browse->setStyle(look);
    auto *picture = new SvgPicture(u":/assets/svg/support_upload.svg"_s, QSize(48, 39));
    ui::setLayout(
        area,
        ui::row(
            {picture, ui::gap(30),
             ui::Item(ui::column({ui::row({support::text(u"Drag & drop files or "_s, 13, 400, {},
                                                         u"dropText"_s),
                                           browse, ui::stretch()},
                                          0),
                                  support::text(u"Supported formates: JPEG, PNG, GIF, MP4, PDF,"_s,
                                                11, 400, ThemeHelper::roles().muted, {}, 2)},
                                 4))
                 .grow(1)},
            0),
        QMargins(25, 25, 25, 25));
    return area;
}

// The fields of both forms from the top, the service form's day choice after the lists.
QWidget *formBody(DateTimeline *timeline)
{
    auto *column = ui::column(
        {ui::gap(10), ui::row({ui::Item(new FormChildWithTitle(
                                            emptyList(u"Select ticket type"_s, u"ticketTypeList"_s),
                                            u"Ticket Type"_s))
                                   .grow(1),
                               ui::Item(new FormChildWithTitle(emptyList(u"Select subject type"_s,
                                                                         u"subjectTypeList"_s),
                                                               u"Subject Type"_s))
                                   .grow(1)},
                              10)},
        12);
    if (timeline) {
        column->addWidget(support::text(u"Select Date"_s, 13, 400));
        column->addWidget(timeline);
    }
    column->addWidget(new FormChildWithTitle(textField(u"ticketTitle"_s, 1), u"Title"_s));
    column->addWidget(
        new FormChildWithTitle(textField(u"ticketDescription"_s, 5), u"Description"_s));
    column->addWidget(support::text(u"Attach Files"_s, 13, 400));
    column->addWidget(uploadArea());
    column->addStretch();
    return ui::widget(column);
}

} // namespace

CreateSupportTicketView::CreateSupportTicketView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"createSupportTicketView"_s);
    ui::setLayout(this, ui::column({formBody(nullptr)}, 0));
}

CreateServiceTicketView::CreateServiceTicketView(QDate today, QWidget *parent)
    : QWidget(parent)
    , m_timeline(new DateTimeline(today))
{
    setObjectName(u"createServiceTicketView"_s);
    ui::setLayout(this, ui::column({formBody(m_timeline)}, 0));
}

namespace support {

CustomDialogue *showTicketForm(int type, QWidget *context)
{
    const bool service = type == HelpSupportController::service;
    QWidget *view =
        service ? static_cast<QWidget *>(new CreateServiceTicketView) : new CreateSupportTicketView;
    const QString title = QString::fromLatin1(service ? CreateServiceTicketView::title
                                                      : CreateSupportTicketView::title);
    // "Create Ticket" has nothing to send: the dialog stays as it is.
    return DialogFrame::show(
        title, ui::scrolling(view), DialogFrame::atOnce([] { return false; }),
        {.saveTitle = u"Create Ticket"_s, .dismissible = false, .dockedRight = true}, context);
}

} // namespace support
