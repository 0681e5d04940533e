#include "app/modules/add_hrm_shift/views/add_hrm_shift_view.h"

#include "app/core/rx.h"
#include "app/helpers/multi_location_helper.h"
#include "app/modules/add_hrm_shift/controllers/add_hrm_shift_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_time_pickers.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> chooseTime(QPointer<AddHrmShiftController> c, QPointer<QWidget> parent, bool isIn)
{
    if (!c)
        co_return;
    const HrmShiftModel &shift = c->shiftModel();
    const QTime initial = AddHrmShiftController::initialTime(isIn ? shift.inTime : shift.outTime);
    const std::optional<QTime> picked = co_await pickTime(parent, initial);
    if (c && picked)
        c->setTime(isIn, *picked);
}

CustomText *cellText(const QString &text, int weight = 400)
{
    auto *t = new CustomText(text, CustomText::style(13, weight, Qt::AlignLeft, 1));
    return t;
}

} // namespace

AddHrmShiftView::AddHrmShiftView(bool small, QWidget *parent)
    : FormScreen({}, parent)
    , m_small(small)
{
    setObjectName(u"addHrmShift"_s);
    auto *c = controller<AddHrmShiftController>();
    FormView *view = build(c, c->form, &AddHrmShiftController::saveHandler,
                           {.title = c->title(small),
                            .columns = 4,
                            .focus = &c->name,
                            .panelTitle = u"Shift Information"_s,
                            .panelNote = u"Please Fill Shift Information, Required *"_s});
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The clock opens on a tap or Enter in either time.
    m_inTime = view->inputOf(&c->inTime);
    m_outTime = view->inputOf(&c->outTime);
    for (QWidget *time : {m_inTime, m_outTime}) {
        if (time)
            time->installEventFilter(this);
    }

    const QPointer<AddHrmShiftController> guarded(c);
    auto *locations = new IconButtonV2(
        {.title = u"Locations"_s, .icon = u":/assets/icons/location_on.svg"_s, .onTap = [guarded] {
             if (guarded)
                 showMultiLocationFilter(guarded->selectedLocations, {});
         }});
    locations->setObjectName(u"shiftLocations"_s);
    m_locations = locations;
    auto *locationCaption = new CustomText(u"Locations *"_s, CustomText::style(13, 500));
    addBelowForm(ui::widget(
        ui::column({locationCaption, ui::aligned(locations, Qt::AlignLeft)}, ui::space::tight),
        QMargins(12, 0, 12, 0)));

    auto *lateFeeForm = new FormView(c->lateFeeForm);
    m_lateFee = new ContainerWrapper(
        lateFeeForm, {.title = u"Late Fee Deduction"_s,
                      .subTitle = u"Add Late Fee Deduction Details, Fee Calculation"_s});
    m_lateFee->setObjectName(u"lateFeePanel"_s);
    addBelowForm(m_lateFee);

    auto *overTimeForm = new FormView(c->overTimeForm);
    m_rates = new QWidget;
    m_rates->setObjectName(u"rateTable"_s);
    m_rateRows = new QGridLayout;
    m_rateRows->setHorizontalSpacing(10);
    m_rateRows->setVerticalSpacing(6);
    for (int column = 0; column < 4; ++column)
        m_rateRows->setColumnStretch(column, QList<int>{1, 3, 4, 2}[column]);
    ui::setLayout(m_rates, m_rateRows, QMargins(4, 4, 4, 4));
    auto *amountForm = new FormView(c->amountForm);
    auto *add = new IconButtonV2({.iconColor = ThemeHelper::roles().success,
                                  .iconsize = 22,
                                  .icon = u":/assets/icons/plus.svg"_s,
                                  .onTap = [guarded] {
                                      if (guarded)
                                          guarded->addOverTimeLine();
                                  }});
    add->setObjectName(u"addRate"_s);
    add->setToolTip(u"Add"_s);
    m_amountRow = ui::widget(ui::row({cellText(u"#"_s), ui::Item(amountForm).grow(3),
                                      ui::stretch(2), ui::aligned(add, Qt::AlignBottom)}));
    m_overTime = new ContainerWrapper(
        ui::widget(
            ui::column({overTimeForm, ui::bordered(m_rates), m_amountRow}, ui::space::normal)),
        {.title = u"Over Time"_s, .subTitle = u"Add Over Time Bonus Details, Cycle Calculation"_s});
    m_overTime->setObjectName(u"overTimePanel"_s);
    addBelowForm(m_overTime);

    rx::observe(this, {&c->shiftModel}, [this] { follow(); });
    connect(&c->cycle, &FieldBase::valueChanged, this, [this] { rebuildRates(); });
    follow();
}

QStringList AddHrmShiftView::rateInfo() const
{
    QStringList texts;
    for (const CustomText *text : m_rates->findChildren<CustomText *>(u"rateInfo"_s))
        texts.append(text->text());
    return texts;
}

bool AddHrmShiftView::eventFilter(QObject *watched, QEvent *event)
{
    const bool isIn = watched == m_inTime;
    if ((isIn || watched == m_outTime)) {
        const bool tapped = event->type() == QEvent::MouseButtonRelease;
        const bool entered = event->type() == QEvent::KeyPress &&
                             (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
        if (tapped || entered) {
            startTask(chooseTime(controller<AddHrmShiftController>(), this, isIn));
            return entered;
        }
    }
    return FormScreen::eventFilter(watched, event);
}

void AddHrmShiftView::follow()
{
    auto *c = controller<AddHrmShiftController>();
    const HrmShiftModel &shift = c->shiftModel();
    m_lateFee->setVisible(shift.isDeductLateFee.value_or(false));
    const bool overtime = shift.isOvertimeAllowed.value_or(false);
    m_overTime->setVisible(overtime);
    // A shift without a tariff has no rate lines to show or add to.
    m_rates->setVisible(overtime && shift.overTimeTariff.has_value());
    m_amountRow->setVisible(overtime && shift.overTimeTariff.has_value());
    rebuildRates();
}

void AddHrmShiftView::rebuildRates()
{
    auto *c = controller<AddHrmShiftController>();
    while (QLayoutItem *item = m_rateRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList headings{u"S/n"_s, u"Amount"_s, u"Info"_s, QString()};
    for (int column = 0; column < 4; ++column)
        m_rateRows->addWidget(cellText(headings[column], 600), 0, column);
    const std::optional<hrm_shift_model::OverTimeTariff> &tariff = c->shiftModel().overTimeTariff;
    if (!tariff)
        return;
    const QPointer<AddHrmShiftController> guarded(c);
    for (qsizetype i = 0; i < tariff->rates.size(); ++i) {
        const int row = int(i) + 1;
        m_rateRows->addWidget(cellText(QString::number(row)), row, 0);
        m_rateRows->addWidget(cellText(AddHrmShiftController::decimalText(tariff->rates[i])), row,
                              1);
        CustomText *info = cellText(c->infoText(i));
        info->setObjectName(u"rateInfo"_s);
        m_rateRows->addWidget(info, row, 2);
        auto *remove = new IconButtonV2({.iconColor = ThemeHelper::roles().warning,
                                         .iconsize = 18,
                                         .icon = u":/assets/icons/minus.svg"_s,
                                         .showBorder = false,
                                         .onTap = [guarded, i] {
                                             if (guarded)
                                                 guarded->removeOverTimeLine(i);
                                         }});
        remove->setObjectName(u"removeRate"_s);
        remove->setToolTip(u"Remove"_s);
        m_rateRows->addWidget(remove, row, 3);
    }
}
