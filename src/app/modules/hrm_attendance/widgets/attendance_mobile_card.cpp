#include "app/modules/hrm_attendance/widgets/attendance_mobile_card.h"

#include "app/modules/hrm_attendance/controllers/hrm_attendance_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QFrame>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString figureOr(const std::optional<double> &value, const QString &none)
{
    return value ? formatting::plainNumber(*value) : none;
}

} // namespace

AttendanceMobileCard::AttendanceMobileCard(const HrmAttendanceModel &m, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"attendanceCard"_s);
    const QString name = m.user ? QString(m.user->firstName.value_or(QString()) + u' ' +
                                          m.user->lastName.value_or(QString()))
                                      .trimmed()
                                : QString();
    AvatharWidget *avatar = AvatharHelper::getAvathar(name);
    if (m.user && m.user->image && !m.user->image->isEmpty()) {
        Avathar look = avatar->avathar();
        look.picture = *m.user->image;
        avatar->setAvathar(look);
    }
    auto *title = new CustomText(name, CustomText::style(15, 600, Qt::AlignLeft, 2));
    title->setObjectName(u"attendanceCardName"_s);
    CustomText::Style idLook = CustomText::style(11, 300, Qt::AlignLeft, 1);
    idLook.color = ThemeHelper::roles().muted;
    auto *uid = new CustomText(m.user ? m.user->uId.value_or(QString()) : QString(), idLook);

    const QDateTime day = m.date ? m.date->dateTime().toLocalTime() : QDateTime();
    const QString shift = m.shift ? m.shift->name.value_or(QString()) : QString();
    const auto fact = [](const QString &label, const QString &value,
                         const QColor &colour = QColor()) {
        auto *shown = new CustomText(label + value, CustomText::style(13, 400, Qt::AlignLeft, 1));
        shown->setObjectName(u"attendanceCardFact"_s);
        shown->setProperty("label", label);
        shown->setProperty("value", value);
        if (colour.isValid()) {
            CustomText::Style look = shown->style();
            look.color = colour;
            shown->setStyle(look);
        }
        return shown;
    };
    const auto pair = [](QWidget *left, QWidget *right) {
        return ui::row({ui::Item(left).grow(1), ui::Item(right).grow(1)});
    };
    const QString absent = HrmAttendanceController::yesNo(m.isAbsent);
    const QString completed = HrmAttendanceController::yesNo(m.isCompleted);
    QVBoxLayout *figures = ui::column({}, ui::space::tight);
    figures->addLayout(pair(fact(u"Total Salary : "_s, figureOr(m.totalSalary, u"N/A"_s)),
                            fact(u"Late Time : "_s, figureOr(m.lateMinutes, QString()))));
    figures->addLayout(pair(fact(u"Bonus Amount : "_s, figureOr(m.bonusAmount, u"N/A"_s)),
                            fact(u"Over Time : "_s, figureOr(m.overTimeMinutes, QString()))));
    figures->addLayout(pair(fact(u"Deduction Amount : "_s, figureOr(m.deductionAmount, u"N/A"_s)),
                            fact(u"Project : "_s, u" N/A"_s)));
    figures->addLayout(
        pair(fact(u"Absent : "_s, absent, HrmAttendanceController::absentColour(m)),
             fact(u"Completed : "_s, completed, HrmAttendanceController::completedColour(m))));
    ui::setLayout(
        this,
        ui::column(
            {ui::row({avatar, ui::Item(ui::column({title, uid}, 2)).grow(1)}), ui::divider(),
             ui::row({ui::Item(fact(u"Date : "_s,
                                    day.isValid() ? day.toString(u"dd-MM-yyyy"_s) : QString()))
                          .grow(1),
                      fact(u"Shift : "_s, shift)}),
             ui::widget(figures, QMargins(15, 0, 60, 0))},
            ui::space::normal),
        QMargins(12, 10, 12, 10));
}

QString AttendanceMobileCard::valueOf(const QString &label) const
{
    for (const CustomText *shown : findChildren<CustomText *>(u"attendanceCardFact"_s)) {
        if (shown->property("label").toString() == label)
            return shown->property("value").toString();
    }
    return {};
}

void AttendanceMobileCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
}
