#include "app/modules/task_details/views/task_details_view.h"

#include "app/core/container.h"
#include "app/modules/task_details/controllers/task_details_controller.h"
#include "app/theme/task_tones.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_beside.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/screen_layouts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CustomText *text(const QString &shown, int size, int weight, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight);
    style.color = colour;
    return new CustomText(shown, style);
}

QWidget *chip(const QString &shown, QColor fill, QColor colour)
{
    auto *box = ui::roundedFill([fill] { return fill; }, 4);
    ui::setLayout(box, ui::row({text(shown, 11, 500, colour)}, 0));
    box->layout()->setContentsMargins(8, 3, 8, 3);
    return box;
}

QWidget *card(const QString &header, const QList<QWidget *> &content, int width, bool small)
{
    auto *box = ui::roundedFill([] { return ThemeHelper::roles().surface; }, 10);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(text(header, 14, 400, ThemeHelper::roles().muted));
    column->addWidget(ui::divider());
    for (QWidget *part : content)
        column->addWidget(part);
    if (!small)
        box->setFixedWidth(width);
    return box;
}

QWidget *pairRow(const QString &label, const QString &value)
{
    return ui::widget(ui::row({text(label, 13, 400, ThemeHelper::roles().muted), ui::stretch(),
                               text(value, 13, 500)}),
                      QMargins());
}

// A table of fixed rows with its heads, columns in the given shares.
QWidget *table(const QStringList &heads, const QList<int> &shares, const QStringList &row)
{
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < heads.size(); ++i) {
        grid->setColumnStretch(i, shares.at(i));
        grid->addWidget(text(heads.at(i), 13, 500), 0, i, Qt::AlignCenter);
        grid->addWidget(text(row.value(i), 13, 400), 1, i, Qt::AlignCenter);
    }
    return box;
}

} // namespace

QWidget *taskDetailsPage()
{
    return screenLayouts([](QWidget *parent) { return new TaskDetailsView(false, parent); },
                         [](QWidget *parent) { return new TaskDetailsView(true, parent); });
}

TaskDetailsView::TaskDetailsView(bool small, QWidget *parent)
    : ScreenBase(u"Task Details"_s, parent)
    , m_c(Container::isRegistered<TaskDetailsController>()
              ? Container::find<TaskDetailsController>()
              : nullptr)
{
    setObjectName(small ? u"taskDetailsSmall"_s : u"taskDetailsLarge"_s);
    const ThemeRoles &roles = ThemeHelper::roles();
    const QColor green = QColor::fromRgba(TaskTone::completed);
    const QColor red = QColor::fromRgba(TaskTone::cancelled);
    const QColor orange = QColor::fromRgba(TaskTone::hold);
    auto *status = ui::widget(ui::row({text(u"Dead-End:  "_s, small ? 10 : 13, 400, roles.muted),
                                       text(u"23/03/2022"_s, small ? 10 : 13, 500, green),
                                       text(u"Status:  "_s, small ? 10 : 13, 400, roles.muted),
                                       chip(u"Pending"_s, roles.surface, orange)}),
                              QMargins());
    auto *headRow = new QHBoxLayout;
    // The sample task's number, "#" and its digits.
    headRow->addWidget(text(u"#"_s + QString::number(123), small ? 15 : 25, 500));
    headRow->addWidget(chip(u"HIGH"_s, red, roles.onPrimary));
    headRow->addWidget(chip(u"START"_s, green, roles.onPrimary));
    headRow->addStretch(1);
    if (!small)
        headRow->addWidget(status);
    auto *content = new QWidget;
    auto *page = new QVBoxLayout(content);
    const int inset = small ? 10 : 50;
    page->setContentsMargins(inset, 10, inset, 10);
    page->setSpacing(10);
    page->addLayout(headRow);
    if (small)
        page->addWidget(status);
    page->addWidget(ui::divider());

    const auto line = [](ui::Item a, ui::Item b, ui::Item c) {
        return ui::widget(ui::row({a, b, c}), QMargins());
    };
    QWidget *client =
        card(u"Client:"_s,
             {text(u"TOLVAR"_s, 14, 500), text(u"9876543210"_s, 15, 500),
              text(u"tolvar@example.com"_s, 15, 700),
              line(ui::stretch(), chip(u"More Info"_s, roles.primaryTint20, roles.primary),
                   ui::stretch())},
             250, small);
    QWidget *taskCard =
        card(u"Task:"_s,
             {pairRow(u"Group:"_s, u"GST FILING"_s), pairRow(u"Type:"_s, u"GSTR 3B"_s),
              pairRow(u"Team:"_s, u"TEAM 1"_s), pairRow(u"Team Leader:"_s, u"Merrik CA"_s),
              pairRow(u"Team Manager:"_s, u"Zelmar"_s)},
             250, small);
    QList<QWidget *> steps;
    for (int i = 1; i <= 5; ++i)
        steps.append(line(
            text(i == 1 ? u"\u2714"_s : u"\u2713"_s, 13, 700, i == 1 ? roles.primary : roles.text),
            text(u"Step %1"_s.arg(i), 13, 500), ui::stretch()));
    QWidget *checks = card(u"Task Checks:"_s, steps, 280, small);
    if (small) {
        page->addWidget(client);
        page->addWidget(taskCard);
        page->addWidget(checks);
    } else {
        auto *cards = new QHBoxLayout;
        cards->addWidget(client, 0, Qt::AlignTop);
        cards->addStretch(1);
        cards->addWidget(taskCard, 0, Qt::AlignTop);
        cards->addStretch(1);
        cards->addWidget(checks, 0, Qt::AlignTop);
        page->addLayout(cards);
    }
    QWidget *description = card(u"Task Description:"_s,
                                {text(u"About this Task / More Details Here"_s, 13, 500)}, 0, true);
    description->setFixedHeight(150);
    page->addWidget(description);

    auto *review = new IconButtonV2({.title = u"Send For Review"_s});
    review->setObjectName(u"sendForReview"_s);
    auto *yours = ui::roundedFill([] { return ThemeHelper::roles().primary; }, 10);
    ui::setLayout(yours,
                  ui::column({text(u"Your Tasks"_s, 14, 500, roles.onPrimary), ui::divider(),
                              ui::row({text(u"Please Complete Step 2"_s, 13, 400, roles.onPrimary),
                                       ui::stretch(), review})}));
    yours->layout()->setContentsMargins(12, 10, 12, 10);
    yours->setFixedHeight(100);
    page->addWidget(yours);

    if (!small) {
        auto *add = new IconButtonV2({.title = u"Add"_s,
                                      .icon = u":/assets/icons/plus.svg"_s,
                                      .onTap = [this] { openWorkLog(); }});
        add->setObjectName(u"addWorkLog"_s);
        page->addWidget(
            card(u"Your Work Logs"_s,
                 {line(ui::stretch(), add, ui::stretch(0)),
                  table({u"S/n"_s, u"From"_s, u"To"_s, u"Title"_s, u"Actions"_s}, {1, 2, 2, 4, 2},
                        {u"1"_s, u"15/11/2023 10:30AM"_s, u"15/11/2023 10:30AM"_s,
                         u"Data Collection Completed"_s, QString()})},
                 0, true));
    }
    page->addWidget(card(u"Task Logs"_s,
                         {table({u"S/n"_s, u"Id"_s, u"Date"_s, u"Title"_s}, {1, 2, 2, 4},
                                {u"1"_s, u"123"_s, u"15/11/2023 10:30AM"_s,
                                 u"Task Status Changed\nTolvar changed task status"_s})},
                         0, true));
    page->addStretch(1);
    setBody(ui::scrolling(content));
}

CustomDialogue *TaskDetailsView::openWorkLog()
{
    if (!m_c)
        return nullptr;
    auto *body = new QWidget;
    body->setObjectName(u"workLogForm"_s);
    auto *times = new FormView(m_c->times);
    const QPointer<TaskDetailsController> guard(m_c);
    const QPointer<QWidget> over(body);
    for (TextField *field : {&m_c->start, &m_c->end}) {
        ui::addBeside(times, field,
                      ui::besideButton(field->label(), u":/assets/icons/calendar.svg"_s,
                                       [guard, field, over] {
                                           if (guard)
                                               startTask(guard->pickInto(field, over));
                                       }));
    }
    // What is typed here is not kept: each opening starts it empty.
    auto *comments = new QPlainTextEdit;
    comments->setObjectName(u"workLogComments"_s);
    comments->setPlaceholderText(u"...."_s);
    comments->setFixedHeight(110);
    ui::setLayout(body, ui::column({times, text(u"Comments:"_s, 13, 400), comments}));
    // Its Save keeps nothing yet: the dialog stays open.
    return DialogFrame::show(u"Add Work Log"_s, body, DialogFrame::atOnce([] { return false; }), {},
                             this);
}
