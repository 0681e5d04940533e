#include "app/modules/myportal_attendances/views/myportal_attendances_view.h"

#include "app/modules/myportal_attendances/controllers/myportal_attendances_controller.h"
#include "app/modules/myportal_attendances/widgets/myportal_attendance_card.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/pagination_widget_v2.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MyportalAttendancesSmallscreenView::MyportalAttendancesSmallscreenView(QWidget *parent)
    : ScreenBase(u"Attendance"_s, parent)
    , m_c(controller<MyportalAttendancesController>())
    , m_cards(new QVBoxLayout)
    , m_pager(new PaginationWidgetV2)
{
    setObjectName(u"myportalAttendancesSmall"_s);
    setBackVisible(false);
    const QPointer<MyportalAttendancesController> c(m_c);
    addAction(u"Reload"_s, u"refresh"_s,
              [c] {
                  if (c)
                      c->getAttendanceData();
              },
              {.ownButton = true});
    addAction(u"Filter"_s, u"filter"_s, [this] { openFilter(); }, {.ownButton = true});
    m_cards->setContentsMargins(14, 14, 14, 14);
    m_cards->setSpacing(10);
    auto *content = new QWidget;
    content->setObjectName(u"attendanceCards"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_cards);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    setBody(ui::widget(ui::column({ui::Item(scroll).grow(1), m_pager}, 0)));
    if (!m_c)
        return;
    bindBusy(m_c->attendances.isLoading);
    m_pager->follow(&m_c->attendances, [c](int page, int size) {
        if (c)
            c->getData(page, size);
    });
    connect(&m_c->attendances, &RxBase::changed, this, [this] { showDays(); });
    showDays();
}

void MyportalAttendancesSmallscreenView::showDays()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const HrmAttendanceModel &day : m_c->attendances())
        m_cards->addWidget(new MyportalAttendanceCard(day));
    if (m_c->attendances.hasLoaded() && m_c->attendances.isEmpty())
        showEmpty();
    else
        showContent();
}

QWidget *MyportalAttendancesSmallscreenView::openFilter()
{
    if (!m_c)
        return nullptr;
    const QPointer<MyportalAttendancesController> c(m_c);
    auto *caption = new CustomText(u"Date:"_s, CustomText::style(14, 600));
    CustomText::Style grey = CustomText::style(13, 400);
    grey.color = ThemeHelper::roles().muted;
    auto *line = new CustomText(m_c->dateLine(), grey);
    line->setObjectName(u"filterDateLine"_s);
    auto *period =
        new DateFilterDropDown(u"Select Date"_s, [c, line](const QString &from, const QString &to) {
            if (!c)
                return;
            c->fromDate = from;
            c->toDate = to;
            line->setText(c->dateLine());
        });
    period->setObjectName(u"filterPeriod"_s);
    auto *reset = new CancelButton({.title = u"Reset"_s});
    reset->setObjectName(u"filterReset"_s);
    auto *filter = new SaveButton({.title = u"Filter"_s});
    filter->setObjectName(u"filterApply"_s);
    QWidget *buttons = ui::widget(ui::row({ui::Item(reset).grow(1), ui::Item(filter).grow(2)}, 12));
    BottomSheetMobile *sheet = DialogFrame::sheet(
        {ui::widget(ui::row({caption, line, ui::stretch()}, 6)), period, buttons}, this);
    const QPointer<BottomSheetMobile> open(sheet);
    connect(reset, &QAbstractButton::clicked, sheet, [c, open] {
        if (c)
            c->filterHandler(true);
        if (open)
            open->close();
    });
    connect(filter, &QAbstractButton::clicked, sheet, [c, open] {
        if (c)
            c->filterHandler(false);
        if (open)
            open->close();
    });
    return sheet;
}
