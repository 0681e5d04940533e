#include "app/modules/jobcard_wizard/views/jobcard_wizard_view.h"

#include "app/modules/jobcard_wizard/controllers/jobcard_wizard_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int marker = 30;
constexpr int connector = 40;

} // namespace

CustomStepperRepairWidget::CustomStepperRepairWidget(int currentStep, int position,
                                                     const QString &title, bool isLast,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_state(position < currentStep    ? State::completed
              : position == currentStep ? State::current
                                        : State::pending)
    , m_isLast(isLast)
{
    setObjectName(u"step:"_s + title);
    CustomText::Style caption = CustomText::style(12, 500);
    caption.color = ThemeHelper::roles().muted;
    CustomText::Style name = CustomText::style(16, 500);
    if (m_state == State::pending) {
        caption.color.setAlphaF(0.5);
        name.color = ThemeHelper::roles().muted;
        name.color.setAlphaF(0.6);
    }
    auto *text = new QWidget(this);
    ui::setLayout(
        text,
        ui::column({new CustomText(u"STEP "_s + QString::number(position + 1), caption, text),
                    new CustomText(title, name, text)},
                   2),
        {marker + 15, 0, 0, 0});
    text->setGeometry(0, 0, 220, marker + 6);
}

QSize CustomStepperRepairWidget::sizeHint() const
{
    return {220, marker + 6 + (m_isLast ? 0 : connector)};
}

void CustomStepperRepairWidget::paintEvent(QPaintEvent *)
{
    const ThemeRoles &roles = ThemeHelper::roles();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(1, 1, marker - 2, marker - 2);
    const QColor done = roles.success;
    const QColor current = roles.primary;
    const QColor pending = roles.muted;
    const QColor white(roles.onPrimary);
    QPen mark(white, 2);
    switch (m_state) {
    case State::completed: {
        p.setPen(Qt::NoPen);
        p.setBrush(done);
        p.drawEllipse(circle);
        p.setPen(mark);
        QPainterPath check;
        check.moveTo(9, 15);
        check.lineTo(13, 19);
        check.lineTo(21, 11);
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
        break;
    }
    case State::current: {
        p.setPen(QPen(current, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        p.setPen(Qt::NoPen);
        p.setBrush(current);
        p.drawEllipse(circle.center(), 12.5, 12.5);
        // The lock: a body and its shackle.
        p.setBrush(white);
        p.drawRoundedRect(QRectF(10, 14, 10, 8), 1.5, 1.5);
        p.setPen(QPen(white, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(11.5, 8.5, 7, 9), 0, 180 * 16);
        break;
    }
    case State::pending:
        p.setPen(QPen(pending, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        p.setBrush(pending);
        p.setPen(Qt::NoPen);
        p.drawEllipse(circle.center(), 4, 4);
        break;
    }
    if (m_isLast)
        return;
    const QRectF track(marker / 2.0 - 1.5, marker + 3, 3, connector);
    QColor faint = current;
    faint.setAlphaF(0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    p.drawRect(track);
    if (m_state == State::completed) {
        p.setBrush(done);
        p.drawRect(track);
    } else if (m_state == State::current) {
        p.setBrush(current);
        p.drawRect(QRectF(track.topLeft(), QSizeF(track.width(), track.height() / 2)));
    }
}

JobcardWizardLargeView::JobcardWizardLargeView(QWidget *parent)
    : ScreenBase(u"Jobcard Wizard"_s, parent)
    , m_list(new QWidget)
    , m_current(new CustomText(QString(), CustomText::style(20, 500, Qt::AlignCenter)))
{
    setObjectName(u"jobcardWizardLarge"_s);
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->setObjectName(u"wizardSteps"_s);
    m_list->setFixedWidth(260);
    new QVBoxLayout(m_list);
    m_current->setObjectName(u"wizardCurrent"_s);
    setBody(ui::widget(ui::row({ui::Item(m_list), ui::Item(m_current).grow(1)}, 0)));
    if (auto *c = controller<JobcardWizardController>())
        connect(&c->currentStep, &RxBase::changed, this, [this] { showSteps(); });
    showSteps();
}

QList<CustomStepperRepairWidget *> JobcardWizardLargeView::stepWidgets() const
{
    return m_list->findChildren<CustomStepperRepairWidget *>();
}

void JobcardWizardLargeView::showSteps()
{
    auto *c = controller<JobcardWizardController>();
    if (!c)
        return;
    auto *column = static_cast<QVBoxLayout *>(m_list->layout());
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    column->setContentsMargins(20, 20, 10, 10);
    column->setSpacing(0);
    for (int i = 0; i < c->steps.size(); ++i)
        column->addWidget(new CustomStepperRepairWidget(c->currentStep(), i, c->steps.at(i),
                                                        i == c->steps.size() - 1, m_list));
    column->addStretch(1);
    m_current->setText(u"Step "_s + QString::number(c->currentStep() + 1) + u" View"_s);
}

JobcardWizardSmallView::JobcardWizardSmallView(QWidget *parent)
    : ScreenBase(u"JobcardWizardSmallView"_s, parent)
{
    setObjectName(u"jobcardWizardSmall"_s);
    setBody(new CustomText(u"JobcardWizardSmallView is working"_s,
                           CustomText::style(20, 500, Qt::AlignCenter)));
}
