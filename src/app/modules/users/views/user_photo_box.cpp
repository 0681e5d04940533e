#include "app/modules/users/views/user_photo_box.h"

#include "app/modules/users/controllers/users_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/kit_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/svg_picture.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A local picture cut to a circle of `radius`.
QLabel *preview(const QString &path, int radius)
{
    const int side = 2 * radius;
    QPixmap round(side, side);
    round.fill(Qt::transparent);
    const QPixmap picture =
        QPixmap(path).scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(0, 0, side, side);
    painter.setClipPath(circle);
    painter.drawPixmap((side - picture.width()) / 2, (side - picture.height()) / 2, picture);
    painter.end();
    auto *label = new QLabel;
    label->setPixmap(round);
    label->setFixedSize(side, side);
    return label;
}

} // namespace

UserPhotoBox::UserPhotoBox(UsersController *controller, QWidget *parent)
    : QFrame(parent)
    , m_c(controller)
{
    setObjectName(u"userPhotoBox"_s);
    setFixedSize(200, 180);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 12, 8, 8);
    column->setSpacing(ui::space::tight);
    rebuild();
    if (controller) {
        connect(&controller->uploadedImage, &RxBase::changed, this, &UserPhotoBox::rebuild);
        connect(&controller->pickedImagePath, &RxBase::changed, this, &UserPhotoBox::rebuild);
        BusyOverlay::follow(this, controller->isUploading);
    }
}

void UserPhotoBox::rebuild()
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_picture = nullptr;
    m_button = nullptr;
    if (!m_c)
        return;
    const QPointer<UsersController> c(m_c);
    const QString stored = m_c->uploadedImage().path.value_or(QString());
    QString title;
    std::function<void()> act;
    if (!stored.isEmpty()) {
        m_shown = u"stored"_s;
        auto *image = new NetworkImage(stored, u"person"_s);
        image->setFixedSize(100, 100);
        image->setFit(NetworkImage::Fit::cover);
        image->setMask(QRegion(0, 0, 100, 100, QRegion::Ellipse));
        m_picture = image;
        title = u"Clear"_s;
        act = [c] {
            if (c)
                c->clearImage();
        };
    } else if (!m_c->pickedImagePath().isEmpty()) {
        m_shown = u"picked"_s;
        m_picture = preview(m_c->pickedImagePath(), 40);
        title = u"Upload"_s;
        act = [c] {
            if (c)
                startTask(c->uploadImage());
        };
    } else {
        m_shown = u"none"_s;
        auto *icon = new SvgPicture(u":/assets/icons/image.svg"_s, QSize(50, 50));
        icon->setTint([] { return ThemeHelper::roles().primary; });
        m_picture = icon;
        title = u"Select a file to upload"_s;
        act = [c] {
            if (c)
                startTask(c->pickImage());
        };
    }
    m_picture->setObjectName(u"photo"_s);
    m_button = kitButton([&](IconButtonV2::Options &o) {
        o.title = title;
        o.onTap = act;
    });
    m_button->setObjectName(u"photoButton"_s);
    auto *note = new CustomText(u"Supported files: PNG, JPEG"_s,
                                CustomText::style(11, 400, Qt::AlignHCenter));
    CustomText::Style grey = note->style();
    grey.color = ThemeHelper::roles().muted;
    note->setStyle(grey);
    column->addStretch(1);
    column->addWidget(m_picture, 0, Qt::AlignHCenter);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addWidget(note);
    column->addStretch(1);
}

void UserPhotoBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ThemeHelper::roles().muted, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
