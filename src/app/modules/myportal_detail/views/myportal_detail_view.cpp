#include "app/modules/myportal_detail/views/myportal_detail_view.h"

#include "app/core/toast_center.h"
#include "app/helpers/location_helper.h"
#include "app/modules/myportal_detail/controllers/myportal_detail_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/circular_progress.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"

#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *labelled(const QString &label, const QString &value)
{
    auto *caption = new CustomText(label, CustomText::style(13, 500));
    auto *text = new CustomText(value, CustomText::style(13, 600, Qt::AlignRight));
    return ui::widget(ui::row({ui::Item(caption).grow(1), ui::Item(text).grow(1)}, 8));
}

QWidget *documentRow(const hrm_user_model::Attachment &attachment)
{
    const bool verified = attachment.isVerified.value_or(false);
    auto *title = new CustomText(attachment.type.value_or(u"N/A"_s), CustomText::style(14, 500));
    QWidget *button = nullptr;
    if (verified) {
        button =
            new SaveButton({.title = u"Verified"_s, .onTap = [] {
                                snackbarV2(AlertType::success, u"Atachment Already Verified"_s);
                            }});
    } else {
        // What verifying should do is not settled: the button is shown and does nothing.
        button = new CancelButton({.title = u"Verify Now"_s});
    }
    button->setObjectName(u"document:"_s + attachment.type.value_or(u"N/A"_s));
    return ui::widget(ui::row({ui::Item(title).grow(1), button}, 8));
}

} // namespace

QList<QPair<QString, QString>> MyportalDetailSmallscreenView::rows(const HrmUserModel &user)
{
    QStringList locations;
    for (const QString &id : user.locations)
        locations << getLocationNameFromId(id);
    const QString salary = user.salaryAccount && user.salaryAccount->salary
                               ? formatting::twoDecimals(double(*user.salaryAccount->salary))
                               : u"N/A"_s;
    return {
        {u"Location :"_s, locations.join(u',')},
        {u"Date of birth :"_s, user.dob.value_or(QString())},
        {u"Blood Group :"_s, u"N/A"_s},
        {u"Phone No :"_s, user.phone ? QString::number(*user.phone) : u"N/A"_s},
        {u"Email id :"_s, user.mailId.value_or(u"N/A"_s)},
        {u"Salary :"_s, salary},
    };
}

MyportalDetailSmallscreenView::MyportalDetailSmallscreenView(QWidget *parent)
    : ScreenBase(u"Profile"_s, parent)
    , m_c(controller<MyportalDetailController>())
    , m_column(new QVBoxLayout)
{
    setObjectName(u"myportalDetailSmall"_s);
    setBackVisible(false);
    auto *content = new QWidget;
    content->setLayout(m_column);
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(16);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    setBody(scroll);
    if (!m_c)
        return;
    connect(&m_c->employee, &RxBase::changed, this, [this] { showEmployee(); });
    showEmployee();
}

void MyportalDetailSmallscreenView::showEmployee()
{
    while (QLayoutItem *item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const HrmUserModel &user = m_c->employee();
    const QString name =
        QString(user.firstName.value_or(QString()) + u' ' + user.lastName.value_or(QString()))
            .trimmed();
    const QString image = user.image.value_or(QString());
    QWidget *photo = nullptr;
    const auto initials = [&name] {
        QWidget *avatar = AvatharHelper::getAvatharCustomSize(name, 58, 20);
        avatar->setObjectName(u"profileAvatar"_s);
        return avatar;
    };
    if (image.isEmpty()) {
        photo = initials();
    } else {
        // A photo that cannot be loaded gives way to the initials.
        photo = new QWidget;
        photo->setFixedSize(58, 58);
        auto *shown = new QStackedLayout(photo);
        auto *picture = new NetworkImage(image, u":/assets/icons/person.svg"_s);
        picture->setObjectName(u"profilePhoto"_s);
        picture->setRound({});
        shown->addWidget(picture);
        shown->addWidget(initials());
        connect(picture, &NetworkImage::stateChanged, shown, [shown](NetworkImage::State state) {
            shown->setCurrentIndex(state == NetworkImage::State::failed ? 1 : 0);
        });
    }
    CustomText::Style verifiedLook = CustomText::style(12, 600);
    verifiedLook.color =
        user.isVerified.value_or(false) ? ThemeHelper::roles().success : ThemeHelper::roles().muted;
    CustomText::Style activeLook = CustomText::style(12, 600);
    activeLook.color =
        user.isActive.value_or(false) ? ThemeHelper::roles().primary : ThemeHelper::roles().warning;
    auto *marks = ui::widget(ui::column(
        {new CustomText(user.isVerified.value_or(false) ? u"Verified"_s : u"Not Verified"_s,
                        verifiedLook),
         new CustomText(user.isActive.value_or(false) ? u"Active"_s : u"Inactive"_s, activeLook)},
        2));
    auto *profile = new QWidget;
    auto *profileColumn =
        ui::column({ui::row({photo,
                             ui::Item(ui::widget(ui::column(
                                          {new CustomText(name, CustomText::style(16, 600)),
                                           new CustomText(u"ID: "_s + user.uId.value_or(QString()),
                                                          CustomText::style(13, 400))},
                                          2)))
                                 .grow(1),
                             marks},
                            12)},
                   10);
    for (const auto &[label, value] : rows(user))
        profileColumn->addWidget(labelled(label, value));
    ui::setLayout(profile, profileColumn);
    m_column->addWidget(new ContainerWrapper(profile, {.title = u"Profile"_s}));

    // Fixed figures: the portal has no leave record to show yet.
    auto *ring = new CircularProgress(64, 6);
    ring->setValue(0.7);
    auto *leave = ui::widget(ui::row(
        {ui::Item(ui::widget(ui::column(
                      {labelled(u"70 %"_s, u"Present"_s), labelled(u"30 %"_s, u"Present"_s)}, 6)))
             .grow(1),
         ring},
        16));
    m_column->addWidget(new ContainerWrapper(leave, {.title = u"Total Leave"_s}));

    auto *documents = new QWidget;
    auto *documentColumn = ui::column({}, 8);
    for (const hrm_user_model::Attachment &attachment : user.attachments)
        documentColumn->addWidget(documentRow(attachment));
    if (user.attachments.isEmpty())
        documentColumn->addWidget(
            new CustomText(u"No Documents Found"_s, CustomText::style(13, 400, Qt::AlignCenter)));
    ui::setLayout(documents, documentColumn);
    m_column->addWidget(new ContainerWrapper(documents, {.title = u"Documents"_s}));
    m_column->addStretch(1);
}
