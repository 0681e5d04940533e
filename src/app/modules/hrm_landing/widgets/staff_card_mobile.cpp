#include "app/modules/hrm_landing/widgets/staff_card_mobile.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QFrame>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString nameOr(const std::optional<QString> &name)
{
    return name && !name->isEmpty() ? *name : u"N/A"_s;
}

} // namespace

StaffCardMobile::StaffCardMobile(const HrmUserModel &m, std::function<void()> edit,
                                 std::function<void()> view, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"staffCard"_s);
    const QString name =
        QString(m.firstName.value_or(QString()) + u' ' + m.lastName.value_or(QString())).trimmed();
    AvatharWidget *avatar = AvatharHelper::getAvathar(name);
    if (m.image && !m.image->isEmpty()) {
        Avathar look = avatar->avathar();
        look.picture = *m.image;
        avatar->setAvathar(look);
    }
    auto *title = new CustomText(name, CustomText::style(14, 600, Qt::AlignLeft, 2));
    title->setObjectName(u"staffCardName"_s);
    CustomText::Style idLook = CustomText::style(12, 400, Qt::AlignLeft, 1);
    idLook.color = ThemeHelper::roles().muted;
    auto *uid = new CustomText(m.uId.value_or(QString()), idLook);
    uid->setObjectName(u"staffCardUid"_s);
    IconButtonV2Options editLook;
    editLook.icon = u":/assets/icons/edit.svg"_s;
    editLook.iconColor = ThemeHelper::roles().warning;
    editLook.showBorder = false;
    editLook.onTap = std::move(edit);
    auto *editButton = new IconButtonV2(editLook);
    editButton->setObjectName(u"staffCardEdit"_s);

    IconButtonV2Options viewLook;
    viewLook.title = u"View"_s;
    viewLook.titleColor = ThemeHelper::roles().primary;
    viewLook.showBorder = false;
    viewLook.onTap = std::move(view);
    auto *viewButton = new IconButtonV2(viewLook);
    viewButton->setObjectName(u"staffCardView"_s);

    QVBoxLayout *rows = ui::column({}, ui::space::tight);
    const QList<std::pair<QString, QString>> facts{
        {u"Department"_s, m.department ? nameOr(m.department->name) : u"N/A"_s},
        {u"Shift"_s, m.shift ? nameOr(m.shift->name) : u"N/A"_s},
        {u"Phone No"_s, m.phone ? QString::number(*m.phone) : u"N/A"_s}};
    for (const auto &[label, value] : facts) {
        auto *shown = new CustomText(value, CustomText::style(13, 500, Qt::AlignRight, 1));
        shown->setObjectName(u"staffCardValue"_s);
        shown->setProperty("label", label);
        rows->addLayout(
            ui::row({ui::Item(new CustomText(label, CustomText::style(13, 400))).grow(1), shown}));
    }
    rows->addLayout(ui::row(
        {ui::Item(new CustomText(u"Profile"_s, CustomText::style(13, 400))).grow(1), viewButton}));
    ui::setLayout(
        this,
        ui::column({ui::row({avatar, ui::Item(ui::column({title, uid}, 2)).grow(1), editButton}),
                    ui::divider(), rows},
                   ui::space::normal),
        QMargins(12, 10, 12, 10));
}

QString StaffCardMobile::valueOf(const QString &label) const
{
    for (const CustomText *shown : findChildren<CustomText *>(u"staffCardValue"_s)) {
        if (shown->property("label").toString() == label)
            return shown->text();
    }
    return {};
}

void StaffCardMobile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()), 9, 9);
}
