#include "app/modules/whatsapp_bot/views/whatsapp_bot_views.h"

#include "app/modules/whatsapp_bot/controllers/whatsapp_bot_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_loading.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_toggle_button.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/qr_code_box.h"
#include "app/widgets/responsive_widget.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A message that waited this long, or failed, can be sent again or dropped by hand.
constexpr qint64 staleSeconds = 120;

CustomText *line(const QString &text, int size = 13, int weight = 400, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight);
    style.color = colour;
    return new CustomText(text, style);
}

// Replaces what `host` holds by `content`. The old content is hidden at once and deleted later:
// the button whose tap changed the state may be in it, still inside its own event.
void replaceContent(QWidget *host, QWidget *&current, QWidget *content)
{
    if (current) {
        current->hide();
        host->layout()->removeWidget(current);
        current->deleteLater();
    }
    current = content;
    host->layout()->addWidget(content);
}

QWidget *statusBadge(const QString &status)
{
    const bool isSent = status == u"sent";
    const QColor tone = isSent ? ThemeHelper::roles().success : ThemeHelper::roles().warning;
    QWidget *badge = ui::roundedFill(
        [isSent] {
            QColor c = isSent ? ThemeHelper::roles().success : ThemeHelper::roles().warning;
            c.setAlphaF(0.15);
            return c;
        },
        6);
    ui::setLayout(badge, ui::row({line(status.toUpper(), 11, 600, tone)}), {8, 3, 8, 3});
    return badge;
}

} // namespace

WhatsappBotAdd::WhatsappBotAdd(WhatsappBotController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"whatsappBotAdd"_s);
    ui::setLayout(this, new QVBoxLayout);
    rx::observe(this,
                {&controller->isLoading, &controller->qrCode, &controller->linkCode,
                 &controller->isWaitingForLogin, &controller->loginMethod, &controller->isHeadless,
                 &controller->errorMessages},
                &WhatsappBotAdd::rebuild);
    rebuild();
}

void WhatsappBotAdd::rebuild()
{
    WhatsappBotController *c = m_controller;
    if (!c)
        return;
    QPointer<WhatsappBotController> owner(c);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::space::normal);

    auto *qr = new QrCodeBox(220);
    qr->setObjectName(u"whatsappQr"_s);
    if (!c->isLoading() && !c->qrCode().isEmpty()) {
        qr->setText(c->qrCode());
        column->addWidget(qr, 0, Qt::AlignHCenter);
    } else {
        delete qr;
        auto *none = ui::bordered(ui::widget(
            ui::column({ui::stretch(),
                        line(u"QR Code Will Appear Here"_s, 13, 400, ThemeHelper::roles().muted),
                        ui::stretch()}),
            {20, 20, 20, 20}));
        none->setObjectName(u"whatsappQrEmpty"_s);
        none->setFixedSize(220, 220);
        column->addWidget(none, 0, Qt::AlignHCenter);
    }

    if (c->isWaitingForLogin()) {
        auto *byQr = new CustomToggleButton(u"Login With QR / Code"_s, c->loginMethod() == u"QR",
                                            [owner](bool on) {
                                                if (owner)
                                                    owner->loginMethod = on ? u"QR"_s : u"Code"_s;
                                            });
        byQr->setObjectName(u"whatsappLoginMethod"_s);
        auto *gui = new CustomToggleButton(u"GUI"_s, !c->isHeadless(), [owner](bool) {
            if (owner)
                startTask(owner->changeHeadlessMode());
        });
        gui->setObjectName(u"whatsappGui"_s);
        column->addWidget(
            ui::widget(ui::row({ui::stretch(), byQr, gui, ui::stretch()}, ui::space::large)));
        if (c->loginMethod() != u"QR") {
            auto *number = new FormView(FormGroup{c->phoneNumberController});
            number->setObjectName(u"whatsappNumberForm"_s);
            if (QWidget *input = number->inputOf(&c->phoneNumberController))
                input->setEnabled(c->linkCode().isEmpty());
            column->addWidget(number);
        }
    }
    if (!c->linkCode().isEmpty() && !c->isLoading()) {
        const QColor green = ThemeHelper::roles().success;
        CustomText *code = line(c->linkCode(), 20, 700, green);
        code->setObjectName(u"whatsappLinkCode"_s);
        column->addWidget(ui::widget(
            ui::row({line(u"Your Device Link Code is"_s, 14, 500, green), code, ui::stretch()})));
    }

    SaveButton::Options reconnect;
    reconnect.title = u"Re-Connect"_s;
    reconnect.onTap = [owner] {
        if (owner)
            startTask(owner->refreshQrCode(false));
    };
    reconnect.onLongPress = [owner] {
        if (owner)
            startTask(owner->refreshQrCode(true));
    };
    auto *again = new SaveButton(reconnect);
    again->setObjectName(u"whatsappReconnect"_s);
    column->addWidget(again, 0, Qt::AlignHCenter);

    for (const QString &error : c->errorMessages()) {
        CustomText::Style style = CustomText::style(12, 500, Qt::AlignLeft, 3);
        style.color = ThemeHelper::roles().danger;
        auto *text = new CustomText(u"* "_s + error, style);
        text->setObjectName(u"whatsappError"_s);
        column->addWidget(text);
    }
    column->addStretch(1);
    replaceContent(this, m_content, content);
}

WhatsappBotConnected::WhatsappBotConnected(WhatsappBotController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
{
    setObjectName(u"whatsappBotConnected"_s);
    QPointer<WhatsappBotController> owner(controller);
    IconButtonV2::Options look;
    look.title = u"Logout"_s;
    const ThemeRoles roles = ThemeHelper::roles();
    auto *logout = new IconButtonTo(
        roles.warning, roles.onPrimary, roles.onPrimary,
        [owner] {
            if (owner)
                startTask(owner->logoutHandler(true));
        },
        look);
    logout->setObjectName(u"whatsappLogout"_s);
    auto *header = ui::widget(
        ui::row({line(u"Whatsapp Already Conneted & Online"_s, 15, 600), ui::stretch(), logout}));
    m_body = new QWidget;
    ui::setLayout(m_body, new QVBoxLayout);
    QWidget *scroller = ui::scrolling(m_body);
    ui::setLayout(this, ui::column({header, scroller}, ui::space::normal));
    m_table = nullptr;
    rx::observe(this, {&controller->queue.messageQueue}, &WhatsappBotConnected::rebuild);
    rebuild();
}

void WhatsappBotConnected::rebuild()
{
    WhatsappBotController *c = m_controller;
    if (!c)
        return;
    QWidget *host = m_body;
    QPointer<WhatsappBotController> owner(c);
    const QList<WhatsAppBotMessage> &queue = c->queue.messageQueue();
    if (queue.isEmpty()) {
        auto *empty = ui::widget(ui::column(
            {ui::stretch(),
             ui::aligned(new EmptyDataWidget(u":/assets/svg/no_activity.svg"_s), Qt::AlignHCenter),
             ui::aligned(line(u"No Pending Messages"_s, 14, 500, ThemeHelper::roles().muted),
                         Qt::AlignHCenter),
             ui::stretch()}));
        empty->setObjectName(u"whatsappQueueEmpty"_s);
        replaceContent(host, m_table, empty);
        return;
    }
    auto *table = new QWidget;
    table->setObjectName(u"whatsappQueue"_s);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const QList<std::pair<QString, int>> columns{
        {u"S/N"_s, 1}, {u"Date"_s, 2}, {u"To"_s, 2}, {u"Message"_s, 3}, {u"Status"_s, 2}};
    // The kit's table header: the column names stay readable in both themes.
    auto *head = ui::roundedFill([] { return ThemeHelper::getTableHeaderColor(); }, 4);
    grid->addWidget(head, 0, 0, 1, int(columns.size()));
    for (int i = 0; i < columns.size(); ++i) {
        grid->addWidget(line(columns.at(i).first, 13, 600), 0, i);
        grid->setColumnStretch(i, columns.at(i).second);
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (int row = 0; row < queue.size(); ++row) {
        const WhatsAppBotMessage &m = queue.at(row);
        const int at = row + 1;
        grid->addWidget(line(QString::number(row + 1)), at, 0);
        grid->addWidget(line(m.createdAt.toString(u"dd-MM-yyyy hh:mm AP"_s)), at, 1);
        grid->addWidget(line(QString::number(m.to)), at, 2);
        const QString shown =
            m.type == u"text" ? m.message : (m.memeType ? m.memeType->toUpper() : u"N/A"_s);
        CustomText::Style wrapped = CustomText::style(13, 400, Qt::AlignLeft, 3);
        grid->addWidget(new CustomText(shown, wrapped), at, 3);
        auto *status = new QVBoxLayout;
        status->setSpacing(4);
        status->addWidget(statusBadge(m.satus), 0, Qt::AlignLeft);
        if (m.satus == u"failed" || m.createdAt.secsTo(now) > staleSeconds) {
            const ThemeRoles roles = ThemeHelper::roles();
            IconButtonV2::Options retryLook;
            retryLook.icon = u":/assets/icons/refresh.svg"_s;
            auto *retry = new IconButtonTo(
                roles.warning, roles.onPrimary, roles.onPrimary,
                [owner, row] {
                    if (owner)
                        startTask(owner->queue.retryHandler(row));
                },
                retryLook);
            retry->setObjectName(u"whatsappRetry"_s);
            IconButtonV2::Options deleteLook;
            deleteLook.icon = u":/assets/icons/delete.svg"_s;
            auto *remove = new IconButtonTo(
                roles.danger, roles.onPrimary, roles.onPrimary,
                [owner, row] {
                    if (owner)
                        owner->queue.deleteHandler(row);
                },
                deleteLook);
            remove->setObjectName(u"whatsappDelete"_s);
            status->addLayout(ui::row({retry, remove, ui::stretch()}, ui::space::tight));
        }
        grid->addLayout(status, at, 4);
    }
    grid->setRowStretch(int(queue.size()) + 1, 1);
    replaceContent(host, m_table, table);
}

WhatsappBotDisconnected::WhatsappBotDisconnected(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"whatsappBotDisconnected"_s);
    SaveButton::Options again;
    again.title = u"Re Connect"_s;
    ui::setLayout(this,
                  ui::column({ui::stretch(), new EmptyDataWidget(u":/assets/svg/noInternet.svg"_s),
                              line(u"Whatsapp Not Connected"_s, 16, 600),
                              ui::aligned(new SaveButton(again), Qt::AlignHCenter), ui::stretch()},
                             ui::space::large));
}

WhatsappBotStatusView::WhatsappBotStatusView(QWidget *parent)
    : ScreenBase(u"WhatsappBotStatusView"_s, parent)
{
    setTitleAlignment(Qt::AlignHCenter);
    setBody(new WhatsappBotDisconnected);
}

namespace whatsapp_bot {

CustomDialogue *showStatusDialog(WhatsappBotController *controller, QWidget *context)
{
    auto *frame = new QWidget;
    frame->setObjectName(u"whatsappBotStatus"_s);
    auto *stack = new QStackedLayout(frame);
    auto *loading = new CustomLoading;
    stack->addWidget(loading);
    stack->addWidget(new WhatsappBotConnected(controller));
    stack->addWidget(new WhatsappBotAdd(controller));
    const QPointer<WhatsappBotController> owner(controller);
    const auto follow = [owner, stack] {
        if (!owner)
            return;
        stack->setCurrentIndex(owner->isLoading() ? 0 : owner->isConnected() ? 1 : 2);
    };
    rx::observe(frame, {&controller->isLoading, &controller->isConnected}, follow);
    follow();
    const bool small = context && ResponsiveWidget::isSmallScreen(context);
    DialogSurface surface;
    surface.box = small ? DialogFrame::share(0.9, 0.6) : DialogFrame::share(0.6, 0.8);
    return DialogFrame::present(ui::widget(ui::column({frame}), {16, 16, 16, 16}), surface,
                                context);
}

} // namespace whatsapp_bot
