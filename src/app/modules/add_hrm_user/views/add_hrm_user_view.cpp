#include "app/modules/add_hrm_user/views/add_hrm_user_view.h"

#include "app/helpers/country_dropdown_search.h"
#include "app/helpers/location_helper.h"
#include "app/helpers/multi_location_helper.h"
#include "app/modules/add_hrm_user/controllers/add_staff_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/country_list.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/customer_dropdown_search.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_view.h"
#include "app/widgets/hrm_department_dropdown_search.h"
#include "app/widgets/hrm_shift_dropdown_search.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/picker/picker_field.h"
#include "app/widgets/svg_picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// The dashed box the photo stands in.
class PhotoFrame : public QWidget
{
public:
    PhotoFrame()
    {
        setObjectName(u"staffPhoto"_s);
        setFixedSize(200, 180);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor edge = ThemeHelper::roles().primary;
        edge.setAlphaF(0.5);
        QPen pen(edge, 2);
        pen.setDashPattern({3, 3});
        painter.setPen(pen);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

// A picked file shown as a circle before it is uploaded.
QWidget *localCircle(const QString &path, int diameter)
{
    auto *label = new QLabel;
    label->setObjectName(u"pickedPhoto"_s);
    label->setFixedSize(diameter, diameter);
    QPixmap round(diameter, diameter);
    round.fill(Qt::transparent);
    const QImage image(path);
    if (!image.isNull()) {
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addEllipse(0, 0, diameter, diameter);
        painter.setClipPath(clip);
        painter.drawImage(QRect(0, 0, diameter, diameter),
                          image.scaled(diameter, diameter, Qt::KeepAspectRatioByExpanding,
                                       Qt::SmoothTransformation));
    }
    label->setPixmap(round);
    return label;
}

// The photo box's one button: small enough that "Select a file to upload" fits the box.
IconButtonV2 *boxButton(const QString &title, const QString &name, std::function<void()> tap,
                        bool warning = false)
{
    IconButtonV2Options look;
    look.title = title;
    look.size = 12;
    look.horizontalPadding = 8;
    look.verticalPadding = 6;
    if (warning)
        look.titleColor = ThemeHelper::roles().warning;
    look.onTap = std::move(tap);
    auto *button = new IconButtonV2(look);
    button->setObjectName(name);
    return button;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
}

} // namespace

AddHrmUserView::AddHrmUserView(AddStaffController *c, bool small, QWidget *parent)
    : QWidget(parent)
    , m_controller(c)
    , m_photo(new PhotoFrame)
    , m_locations(new CustomText(QString(), CustomText::style(13, 400)))
{
    setObjectName(u"addHrmUserView"_s);
    c->pickImage = [this] {
        return pickFile(u"Pictures"_s, {u"png"_s, u"jpg"_s, u"jpeg"_s}, this);
    };
    bindPicker<HrmDepartmentDropDownSearch>(c->department);
    bindPicker<HrmShiftDropDownSearch>(c->shift);
    bindPicker<CustomerDropDownSearch>(c->salaryAccount, AddStaffController::salaryAccountTypes());
    c->nationality.setEditorFactory([c](PickerField<QString> &) {
        return new CountryDropDownSearch(c->nationalityText, countryNames());
    });
    m_form = new FormView(c->form);
    m_form->setObjectName(u"staffForm"_s);
    m_uIdForm = new FormView(c->uIdForm);
    m_uIdForm->setObjectName(u"staffIdForm"_s);
    if (small) {
        m_form->setSmallScreenLook(true);
        m_uIdForm->setSmallScreenLook(true);
    } else {
        m_form->setMaxColumns(2);
    }
    m_uIdForm->setMaxColumns(1);

    CancelButtonOptions generateLook;
    generateLook.title = u"Generate"_s;
    generateLook.icon = u":/assets/icons/refresh.svg"_s;
    generateLook.width = 120;
    generateLook.onTap = [c] { c->generateUid(); };
    auto *generateButton = new CancelButton(generateLook);
    generateButton->setObjectName(u"generateUid"_s);

    CancelButtonOptions locationsLook;
    locationsLook.title = u"Locations"_s;
    locationsLook.icon = u":/assets/icons/location_on.svg"_s;
    locationsLook.width = 150;
    locationsLook.onTap = [c] { showMultiLocationFilter(c->selectedLocations, {}); };
    auto *locationsButton = new CancelButton(locationsLook);
    locationsButton->setObjectName(u"staffLocations"_s);
    m_locations->setObjectName(u"staffLocationNames"_s);

    auto *locationsCaption = new CustomText(u"Locations *"_s, CustomText::style(14, 500));
    ui::setLayout(
        this,
        ui::column(
            {ui::aligned(m_photo, small ? Qt::AlignLeft : Qt::AlignHCenter), m_form,
             ui::row({ui::Item(m_uIdForm).grow(1), ui::aligned(generateButton, Qt::AlignBottom)}),
             locationsCaption, ui::row({locationsButton, ui::Item(m_locations).grow(1)}),
             ui::stretch()},
            ui::space::large),
        QMargins(small ? 10 : 20, 10, small ? 10 : 20, 10));

    rx::observe(this, {&c->staffModel, &c->selectedImagePath}, [this] { showPhoto(); });
    rx::observe(this, {&c->selectedLocations}, [this] { showLocations(); });
    showPhoto();
    showLocations();
}

void AddHrmUserView::showPhoto()
{
    AddStaffController *c = m_controller;
    QLayout *layout = m_photo->layout();
    if (!layout) {
        layout = ui::column({}, ui::space::tight);
        ui::setLayout(m_photo, layout, QMargins(8, 10, 8, 10));
    }
    clearLayout(layout);
    auto *box = static_cast<QBoxLayout *>(layout);
    const QString stored = c->staffModel().image.value_or(QString());
    QWidget *picture = nullptr;
    QWidget *button = nullptr;
    if (!stored.isEmpty()) {
        const QString name = c->firstName() + u' ' + c->lastName();
        Avathar look{.initials = AvatharHelper::initials(name),
                     .fill = ThemeHelper::roles().subtle,
                     .ink = ThemeHelper::roles().text,
                     .diameter = 100,
                     .fontSize = 30,
                     .picture = stored};
        picture = new AvatharWidget(look);
        picture->setObjectName(u"storedPhoto"_s);
        button = boxButton(
            u"Clear"_s, u"clearPhoto"_s, [c] { c->clearImage(); }, true);
    } else if (!c->selectedImagePath().isEmpty()) {
        picture = localCircle(c->selectedImagePath(), 80);
        button = boxButton(u"Upload"_s, u"uploadPhoto"_s, [c] { startTask(c->uploadImage()); });
    } else {
        auto *icon = new SvgPicture(u":/assets/icons/add_photo.svg"_s, QSize(50, 50));
        icon->setObjectName(u"photoPlaceholder"_s);
        icon->setTint([] { return ThemeHelper::roles().muted; });
        picture = icon;
        button = boxButton(u"Select a file to upload"_s, u"pickPhoto"_s,
                           [c] { startTask(c->pickImageHandler()); });
    }
    CustomText::Style noteLook = CustomText::style(11, 400, Qt::AlignHCenter);
    noteLook.color = ThemeHelper::roles().muted;
    auto *note = new CustomText(u"Supported files: PNG, JPEG"_s, noteLook);
    box->addStretch(1);
    box->addWidget(picture, 0, Qt::AlignHCenter);
    box->addWidget(button, 0, Qt::AlignHCenter);
    box->addWidget(note, 0, Qt::AlignHCenter);
    box->addStretch(1);
}

QString AddHrmUserView::locationsText() const
{
    QStringList names;
    for (const MultiSelectItem &item : m_controller->selectedLocations())
        names.append(getLocationNameFromId(AddStaffController::locationId(item)));
    return names.join(u", "_s);
}

void AddHrmUserView::showLocations()
{
    const QString text = locationsText();
    m_locations->setText(text.isEmpty() ? u"No location chosen"_s : text);
}

CustomDialogue *add_hrm_user::addStaffDialog(const std::optional<HrmUserModel> &record,
                                             QWidget *context, std::function<void()> closed)
{
    auto *holder = new QWidget;
    holder->setObjectName(u"addStaffSheet"_s);
    auto *c = new AddStaffController(holder);
    if (record)
        c->setDataHandler(*record);
    const bool small = isMobileScreen(CustomDialogue::hostWindow(context));
    auto *view = new AddHrmUserView(c, small);
    ui::setLayout(holder, ui::column({ui::Item(ui::scrolling(view)).grow(1)}, 0));
    CustomDialogue *dialog = DialogFrame::show(
        c->title(), holder, [c] { return c->saveHandler(); },
        {.dismissible = false, .dockedRight = true}, context);
    // A press beside the sheet keeps it (a long form is easily lost so), but Esc leaves it as
    // Cancel does: nothing is sent.
    dialog_keys::onEscape(holder, [holder] { ui::closeSurface(holder); });
    if (dialog && closed)
        QObject::connect(dialog, &QObject::destroyed, dialog, [closed] { closed(); });
    if (QWidget *first = view->formView()->firstInput())
        first->setFocus();
    return dialog;
}
