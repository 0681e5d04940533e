#include "app/modules/subscription/views/login_information.h"

#include "app/core/container.h"
#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor loginRed()
{
    return ThemeHelper::roles().danger;
}
QColor loginGreen()
{
    return ThemeHelper::roles().success;
}

CustomText *whiteText(const QString &text, int size, int weight, QWidget *parent)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, 1);
    style.color = ThemeHelper::roles().onPrimary;
    return new CustomText(text, style, parent);
}

QFrame *loginDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setThemeRole(line, u"divider"_s);
    return line;
}

Badge *statusPill(const UserDeviceModel &device, QWidget *parent)
{
    auto *pill = new Badge(device_state::statusLabel(device), device_state::statusColor(device),
                           device_state::statusFill(device), 12, 12, parent);
    pill->setObjectName(u"deviceStatus"_s);
    return pill;
}

// The header of a person's card: avatar, name with kind, device count, and (large screens) a
// "more" mark that does nothing.
QWidget *cardHeader(const UserDevicesDataModel &card, bool small, QWidget *parent)
{
    auto *band = new PrimaryBand(10, parent);
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(12);
    row->addWidget(AvatharHelper::getAvatharCustomSize(card.userName, 38, 15, band));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    const QString title = small ? card.userName + u"  ("_s + card.userKind + u')'
                                : card.userName + u" ("_s + card.userKind + u')';
    titleRow->addWidget(whiteText(title, 15, 500, band));
    if (small) {
        const SessionState *session = SessionState::instance();
        const QString me = session ? session->user().id.value_or(QString()) : QString();
        if (!me.isEmpty() && me == card.userId) {
            auto *you =
                new Badge(u"You"_s, loginGreen(), ThemeHelper::roles().onPrimary, 8, 11, band);
            you->setObjectName(u"youBadge"_s);
            titleRow->addWidget(you);
        }
    }
    titleRow->addStretch();
    texts->addLayout(titleRow);
    const QString count = QString::number(card.devices.size()) +
                          (small ? u" Device Connected"_s : u" Device Conncted"_s);
    texts->addWidget(whiteText(count, 12, 400, band));
    row->addLayout(texts, 1);
    if (!small) {
        row->addWidget(whiteText(u"\u22EE"_s, 20, 700, band));
    }
    return band;
}

} // namespace

LoginInformation::LoginInformation(SubscriptionController &controller, bool smallScreen,
                                   QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_small(smallScreen)
{
    setObjectName(u"loginInformation"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (!m_small) {
        auto *band = new QFrame(this);
        setSurface(band, 2, 10);
        auto *row = new QHBoxLayout(band);
        row->setContentsMargins(16, 14, 16, 14);
        row->addWidget(new CustomText(u"Login Informations"_s, CustomText::style(17, 500), band));
        column->addWidget(band);
    }
    auto *cards = new QWidget(this);
    m_cards = new QVBoxLayout(cards);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(14);
    column->addWidget(cards);
    rebuild();
    connect(&controller.userDevices, &RxBase::changed, this, &LoginInformation::rebuild);
}

void LoginInformation::rebuild()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        // Out of the tree at once, deleted later: the rebuild may run inside one of its
        // handlers.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    if (!m_controller)
        return;
    for (const UserDevicesDataModel &card : m_controller->userDevices())
        m_cards->addWidget(m_small ? smallCard(card) : largeCard(card));
}

QWidget *LoginInformation::actionsFor(const UserDeviceModel &device, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const QString id = device.id.value_or(QString());
    QPointer<SubscriptionController> controller = m_controller;
    for (const device_state::Action action : device_state::actionsFor(device, m_small)) {
        ActionButton *button = nullptr;
        switch (action) {
        case device_state::Action::block:
            button = m_small ? new ActionButton(ActionButton::Glyph::block, loginRed(), u"Block"_s,
                                                false, box)
                             : new ActionButton(ActionButton::Glyph::block,
                                                ThemeHelper::roles().warning, {}, false, box);
            button->setObjectName(u"blockDevice"_s);
            button->setToolTip(u"Block"_s);
            connect(button, &QAbstractButton::clicked, box, [controller, id] {
                if (controller)
                    controller->blockDeviceHandler(id);
            });
            break;
        case device_state::Action::unblock:
            button = new ActionButton(ActionButton::Glyph::check, loginGreen(),
                                      m_small ? u"Unblock"_s : QString(), false, box);
            button->setObjectName(u"unblockDevice"_s);
            button->setToolTip(u"Unblock"_s);
            connect(button, &QAbstractButton::clicked, box, [controller, id] {
                if (controller)
                    controller->unBlockDeviceHandler(id);
            });
            break;
        case device_state::Action::allow:
            button = new ActionButton(ActionButton::Glyph::check, loginGreen(), u"Allow"_s,
                                      !m_small, box);
            button->setObjectName(u"allowDevice"_s);
            // Approving a device is unblocking it.
            connect(button, &QAbstractButton::clicked, box, [controller, id] {
                if (controller)
                    controller->unBlockDeviceHandler(id);
            });
            break;
        case device_state::Action::remove:
            if (!m_small)
                row->addSpacing(10);
            button = new ActionButton(ActionButton::Glyph::trash, loginRed(), {}, false, box);
            button->setObjectName(u"deleteDevice"_s);
            button->setToolTip(u"Delete"_s);
            connect(button, &QAbstractButton::clicked, box, [controller, id] {
                if (controller)
                    controller->deleteDeviceHandler(id);
            });
            break;
        }
        row->addWidget(button);
    }
    row->addStretch();
    return box;
}

QWidget *LoginInformation::largeCard(const UserDevicesDataModel &card)
{
    auto *frame = new QFrame;
    frame->setObjectName(u"deviceCard"_s);
    setSurface(frame, 2, 10);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    column->addWidget(cardHeader(card, false, frame));
    auto *table = new QGridLayout;
    table->setContentsMargins(16, 10, 16, 4);
    table->setHorizontalSpacing(12);
    table->setVerticalSpacing(10);
    const QStringList heads{u"Device Type"_s, u"Login date"_s, u"Last Seen"_s, u"Status"_s,
                            u"Action"_s};
    for (int c = 0; c < heads.size(); ++c) {
        table->addWidget(new CustomText(heads[c], CustomText::style(13, 500), frame), 0, c);
        table->setColumnStretch(c, 1);
    }
    int r = 1;
    for (const UserDeviceModel &device : card.devices) {
        table->addWidget(loginDivider(frame), r++, 0, 1, heads.size());
        table->addWidget(new CustomText(device_state::typeLabel(device), frame), r, 0);
        table->addWidget(new CustomText(device_state::loginDateLabel(device), frame), r, 1);
        table->addWidget(new CustomText(u"N/A"_s, frame), r, 2);
        table->addWidget(statusPill(device, frame), r, 3, Qt::AlignLeft);
        table->addWidget(actionsFor(device, frame), r, 4);
        ++r;
    }
    column->addLayout(table);
    return frame;
}

QWidget *LoginInformation::smallCard(const UserDevicesDataModel &card)
{
    auto *frame = new QFrame;
    frame->setObjectName(u"deviceCard"_s);
    setSurface(frame, 2, 10);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(6);
    column->addWidget(cardHeader(card, true, frame));
    for (const UserDeviceModel &device : card.devices) {
        auto *toggle = new QToolButton(frame);
        toggle->setObjectName(u"deviceRow"_s);
        toggle->setText(device_state::typeLabel(device));
        toggle->setCheckable(true);
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setArrowType(Qt::RightArrow);
        toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        toggle->setAutoRaise(true);
        auto *details = new QWidget(frame);
        auto *grid = new QGridLayout(details);
        grid->setContentsMargins(14, 4, 14, 4);
        const QList<QPair<QString, QWidget *>> rows{
            {u"Device Type :"_s, new CustomText(device_state::typeLabel(device), details)},
            {u"Login date :"_s, new CustomText(device_state::loginDateLabel(device), details)},
            {u"Last Seen :"_s, new CustomText(u"N/A"_s, details)},
            {u"Status :"_s, statusPill(device, details)},
            {u"Action :"_s, actionsFor(device, details)}};
        int r = 0;
        for (const auto &[label, value] : rows) {
            if (r > 0)
                grid->addWidget(loginDivider(details), r++, 0, 1, 2);
            grid->addWidget(new CustomText(label, CustomText::style(13, 500), details), r, 0);
            grid->addWidget(value, r, 1, Qt::AlignLeft);
            ++r;
        }
        details->setVisible(false);
        connect(toggle, &QToolButton::toggled, details, [toggle, details](bool open) {
            details->setVisible(open);
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        });
        auto *wrap = new QHBoxLayout;
        wrap->setContentsMargins(10, 0, 10, 0);
        wrap->addWidget(toggle);
        column->addLayout(wrap);
        column->addWidget(details);
    }
    return frame;
}
