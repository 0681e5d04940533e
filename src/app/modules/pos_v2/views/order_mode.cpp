#include "app/modules/pos_v2/views/order_mode.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/order_options_view.h"
#include "app/modules/pos_v2/views/staff_view.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/user_dropdown_search.h"

#include <QBoxLayout>
#include <QScrollArea>

#include <array>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The order types, in the order they are offered.
const QStringList &orderTypesList()
{
    static const QStringList list{u"Dine In"_s, u"Delivery"_s, u"Take Away"_s};
    return list;
}

// printKot and saveBill of the four order buttons, in their order.
constexpr std::array<std::pair<bool, bool>, 4> orderActions{
    {{false, false}, {true, false}, {false, true}, {true, true}}};

// One button per order type, side by side; the chosen one filled with the primary colour. The
// others are plain on the panel, or the primary colour on its tint in the dialog. Rebuilt when
// the order type changes, since a button's colours are fixed when it is made.
void fillOrderTypes(PosV2Controller &controller, QHBoxLayout *row,
                    QList<QAbstractButton *> &buttons, bool tinted, QWidget *owner)
{
    for (QAbstractButton *button : std::as_const(buttons)) {
        row->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    buttons.clear();
    const ThemeRoles roles = ThemeHelper::roles();
    const QPointer<PosV2Controller> c(&controller);
    for (const QString &type : orderTypesList()) {
        IconButtonV2::Options options;
        options.title = type;
        options.verticalPadding = 10;
        options.titleWeight = 500;
        if (type == controller.orderType()) {
            options.bgColor = roles.primary;
            options.titleColor = roles.onPrimary;
            options.borderColor = roles.primary;
        } else if (tinted) {
            options.bgColor = roles.primaryTint10;
            options.titleColor = roles.primary;
            options.borderColor = roles.primaryTint10;
        }
        options.onTap = [c, type] {
            if (!c)
                return;
            c->orderType.set(type);
            c->orderType.refresh();
        };
        auto *button = new IconButtonV2(options, owner);
        button->setObjectName(u"orderType"_s);
        // A focused button shows the focus fill in place of its chosen state; the window's first
        // focus would land here.
        button->setFocusPolicy(Qt::NoFocus);
        if (!tinted)
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        ui::addItems(row, {ui::Item(button).grow(tinted ? 0 : 1)});
        buttons.append(button);
    }
    if (tinted)
        ui::addItems(row, {ui::stretch()});
}

// The four order buttons, their texts following the edit flag.
QList<QAbstractButton *> makeActions(PosV2Controller &controller, bool isDialog, QWidget *owner)
{
    QList<QAbstractButton *> buttons;
    const QStringList texts = orderButtonTexts(controller.isEditOrder(), isDialog);
    const QPointer<PosV2Controller> c(&controller);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SaveButton *button = dialog_buttons::makeSaveButton(texts[i], owner);
        button->setObjectName(u"orderAction"_s);
        const auto [printKot, saveBill] = orderActions[std::size_t(i)];
        QObject::connect(button, &IconButtonV2::tapped, owner,
                         [c, printKot = printKot, saveBill = saveBill] {
                             if (c)
                                 startTask(c->saveOrderHandler(printKot, saveBill));
                         });
        buttons.append(button);
    }
    QObject::connect(&controller.isEditOrder, &RxBase::changed, owner, [c, buttons, isDialog] {
        if (!c)
            return;
        const QStringList now = orderButtonTexts(c->isEditOrder(), isDialog);
        for (qsizetype i = 0; i < buttons.size(); ++i)
            static_cast<IconButtonV2 *>(buttons[i])->setTitle(now[i]);
    });
    return buttons;
}

} // namespace

QStringList orderButtonTexts(bool isEditOrder, bool isDialog)
{
    const QString save = isEditOrder ? u"Update"_s : u"Save"_s;
    const QString bill = isDialog ? u" & Print Bill"_s : u" & Bill"_s;
    return {save, u"KOT"_s, save + bill, u"KOT"_s + bill};
}

OrderMode::OrderMode(PosV2Controller &controller, bool actionsInTwoRows, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    auto *types = ui::row({}, ui::space::tight);
    fillOrderTypes(controller, types, m_types, false, this);
    rx::observe(this, {&controller.orderType}, [this, types] {
        if (m_controller)
            fillOrderTypes(*m_controller, types, m_types, false, this);
    });
    auto *options = new OrderOptionsView(controller, this);
    m_actions = makeActions(controller, false, this);
    auto *actions = ui::column({}, ui::space::tight);
    QHBoxLayout *row = nullptr;
    for (qsizetype i = 0; i < m_actions.size(); ++i) {
        if (!row || (actionsInTwoRows && i == 2)) {
            row = ui::row({}, ui::space::tight);
            ui::addItems(actions, {row});
        }
        ui::addItems(row, {ui::Item(m_actions[i]).grow(1)});
    }
    ui::setLayout(this, ui::column({types, ui::Item(options).grow(1), actions}), {10, 10, 10, 10});
}

SaveOrderDialogueView::SaveOrderDialogueView(PosV2Controller &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
{
    const auto caption = [this](const QString &text) {
        return new CustomText(text, CustomText::style(14, 500), this);
    };
    m_staff = makeStaffPicker(controller, u"Select Service Staff"_s, this);
    auto *types = ui::row({}, ui::space::normal);
    fillOrderTypes(controller, types, m_types, true, this);
    rx::observe(this, {&controller.orderType}, [this, types] {
        if (m_controller)
            fillOrderTypes(*m_controller, types, m_types, true, this);
    });
    m_actions = makeActions(controller, true, this);
    ui::setLayout(
        this,
        ui::column({caption(u"Service Staff"_s), m_staff, ui::gap(ui::space::normal),
                    caption(u"Order Type:"_s), types, ui::gap(ui::space::normal),
                    caption(u"Options:"_s),
                    ui::row({ui::Item(m_actions[0]).grow(1), ui::Item(m_actions[1]).grow(1)}),
                    ui::row({ui::Item(m_actions[2]).grow(1), ui::Item(m_actions[3]).grow(1)}),
                    ui::stretch()}),
        {20, 20, 20, 20});
    setFixedWidth(500);
}

CustomDialogue *showSaveOrderDialog(PosV2Controller &controller, QWidget *context)
{
    auto *view = new SaveOrderDialogueView(controller);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(view);
    // The dialog's own fill shows through.
    scroll->viewport()->setAutoFillBackground(false);
    view->setAutoFillBackground(false);
    const int height = view->sizeHint().height();
    return DialogFrame::present(scroll,
                                {.box =
                                     [height](QSize window) {
                                         return QSize(std::min(500, window.width()),
                                                      std::min(height, window.height()));
                                     },
                                 .radius = 10,
                                 .background = [] { return ThemeHelper::roles().dialog; }},
                                context);
}
