#include "app/modules/staff_details/views/staff_details_view.h"

#include "app/utils/formatting.h"
#include "app/widgets/detail_page.h"

#include "app/core/container.h"
#include "app/helpers/location_helper.h"
#include "app/modules/add_hrm_user/views/add_hrm_user_view.h"
#include "app/modules/hrm_landing/controllers/hrm_landing_controller.h"
#include "app/modules/staff_details/controllers/staff_details_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/barcode_strip.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QGridLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

using namespace Qt::StringLiterals;
using staff_details::accountSalary;
using staff_details::locationNames;
using staff_details::nameOf;
using staff_details::salaryText;

namespace {

QString orNa(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : u"N/A"_s;
}

QString phoneOf(const HrmUserModel &m)
{
    return m.phone ? QString::number(*m.phone) : u"N/A"_s;
}

CustomText *text(const QString &shown, int size, int weight, QColor colour = {})
{
    CustomText::Style look = CustomText::style(size, weight);
    look.color = colour;
    return new CustomText(shown, look);
}

// A label and its value, each half of the row; the value's object name carries its label so
// that a reader finds it.
QWidget *labelled(const QString &label, const QString &value)
{
    auto *name = text(label, 14, 500);
    auto *shown = text(value, 14, 400);
    shown->setObjectName(u"staffValue"_s);
    shown->setProperty("label", label);
    return ui::widget(ui::row({ui::Item(name).grow(1), ui::Item(shown).grow(1)}));
}

QWidget *card(QLayout *layout, QMargins margins = QMargins(20, 20, 20, 20))
{
    auto *panel = ui::roundedFill([] { return ThemeHelper::roles().surface; }, 9);
    ui::setLayout(panel, layout, margins);
    return panel;
}

AvatharWidget *photo(const HrmUserModel &m, qreal diameter, qreal fontSize)
{
    AvatharWidget *avatar =
        AvatharHelper::getAvatharCustomSize(staff_details::nameOf(m), diameter, fontSize);
    if (m.image && !m.image->isEmpty()) {
        Avathar look = avatar->avathar();
        look.picture = *m.image;
        avatar->setAvathar(look);
    }
    avatar->setObjectName(u"staffPhoto"_s);
    return avatar;
}

// The page: a document page over the one staff member its controller loads.
class StaffDetailsView : public DetailPage
{
public:
    explicit StaffDetailsView(QWidget *parent = nullptr);

private:
    void buildLarge(DetailPage &page);
    void buildSmall(DetailPage &page);
    QWidget *profileCard(bool small);
    QWidget *leaveCard();
    QWidget *idCard();
    QWidget *documentsPanel();

    StaffDetailsController *m_controller;
};

// The identity card's band: the primary colour, its right end rounded, the photo at that end.
class IdBand : public QWidget
{
public:
    IdBand() { setFixedSize(230, 134); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(rect());
        const qreal r = box.height() / 2;
        QPainterPath band;
        band.moveTo(box.topLeft());
        band.lineTo(box.right() - r, box.top());
        band.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -180);
        band.lineTo(box.bottomLeft());
        band.closeSubpath();
        painter.fillPath(band, ThemeHelper::roles().primary);
    }
};

// The card's photo: the picture, or the initials, in a circle of the ink drawn on the primary
// colour (white in either theme).
AvatharWidget *cardPhoto(const HrmUserModel &m)
{
    Avathar look{.initials = AvatharHelper::initials(staff_details::nameOf(m)),
                 .fill = ThemeHelper::roles().onPrimary,
                 .ink = ThemeHelper::roles().primary,
                 .diameter = 114,
                 .fontSize = 36};
    if (m.image && !m.image->isEmpty())
        look.picture = *m.image;
    auto *face = new AvatharWidget(look);
    face->setObjectName(u"idCardPhoto"_s);
    return face;
}

} // namespace

StaffDetailsView::StaffDetailsView(QWidget *parent)
    : DetailPage(u"Staff Details"_s, parent)
    , m_controller(controller<StaffDetailsController>())
{
    setObjectName(u"staffDetails"_s);
    if (!m_controller)
        return;
    bindRecord(m_controller->staff, {.emptyText = u"No staff member chosen"_s});
    setBuilder(
        [this](DetailPage &page, bool small) { small ? buildSmall(page) : buildLarge(page); });
}

QString staff_details::nameOf(const HrmUserModel &m)
{
    return QString(m.firstName.value_or(QString()) + u' ' + m.lastName.value_or(QString()))
        .trimmed();
}

QString staff_details::locationNames(const HrmUserModel &m)
{
    QStringList names;
    for (const QString &id : m.locations)
        names.append(getLocationNameFromId(id));
    return names.join(u',');
}

QString staff_details::accountSalary(const HrmUserModel &m)
{
    if (!m.salaryAccount || !m.salaryAccount->salary)
        return u"N/A"_s;
    return formatting::twoDecimals(double(*m.salaryAccount->salary));
}

QString staff_details::salaryText(const HrmUserModel &m)
{
    QString shown = QString::number(m.salary.value_or(0.0), 'f', QLocale::FloatingPointShortest);
    if (!shown.contains(u'.'))
        shown += u".0"_s;
    return shown;
}

QWidget *staff_details::makePage()
{
    return new StaffDetailsView;
}

QStringList staff_details::valuesOf(const QWidget *page, const QString &label)
{
    QStringList values;
    for (const CustomText *shown : page->findChildren<CustomText *>(u"staffValue"_s)) {
        if (shown->property("label").toString() == label)
            values.append(shown->text());
    }
    return values;
}

QWidget *StaffDetailsView::profileCard(bool small)
{
    const HrmUserModel &m = m_controller->staff();
    QPointer<StaffDetailsController> c(m_controller);
    IconButtonV2Options look;
    look.icon = u":/assets/icons/edit.svg"_s;
    look.iconColor = ThemeHelper::roles().warning;
    look.showBorder = false;
    look.onTap = [this, c] {
        if (!c)
            return;
        // The form edits a copy; once it closes the staff list and this page load again, so
        // both show what was saved.
        add_hrm_user::addStaffDialog(c->staff(), this, [c] {
            if (auto *landing = Container::find<HrmLandingController>())
                landing->staffs.reload();
            if (c)
                c->getData();
        });
    };
    auto *edit = new IconButtonV2(look);
    edit->setObjectName(u"editStaff"_s);
    edit->setToolTip(u"Edit"_s);

    auto *name = text(nameOf(m), small ? 17 : 20, 600);
    name->setObjectName(u"staffName"_s);
    auto *uid = text(u"ID: "_s + m.uId.value_or(QString()), 13, 400);
    uid->setObjectName(u"staffUid"_s);
    QHBoxLayout *head = ui::row(
        {photo(m, small ? 58 : 122, small ? 20 : 40),
         ui::Item(ui::column({ui::stretch(), name, uid, ui::stretch()}, ui::space::tight)).grow(1),
         ui::aligned(edit, Qt::AlignTop)},
        ui::space::large);
    QVBoxLayout *rows = ui::column({}, ui::space::normal);
    if (small) {
        for (const auto &[label, value] :
             QList<std::pair<QString, QString>>{{u"Location :"_s, locationNames(m)},
                                                {u"Date of birth :"_s, m.dob.value_or(QString())},
                                                {u"Blood Group :"_s, u"N/A"_s},
                                                {u"Phone No :"_s, phoneOf(m)},
                                                {u"Email id :"_s, orNa(m.mailId)},
                                                {u"Salary :"_s, accountSalary(m)}})
            rows->addWidget(labelled(label, value));
    } else {
        const QString locations = m.locations.isEmpty() ? u"N/A"_s : locationNames(m);
        const std::optional<HrmShiftModel> &shift = m.shift;
        const QList<std::pair<QString, QString>> left{
            {u"Location : "_s, locations},
            {u"Date of birth : "_s, m.dob.value_or(QString())},
            {u"Salary Type : "_s, orNa(m.salaryType)},
            {u"Blood Group : "_s, u"N/A"_s}};
        const QList<std::pair<QString, QString>> right{
            {u"Shift : "_s, shift ? orNa(shift->name) : u"N/A"_s},
            {u"Punch In : "_s, shift ? orNa(shift->inTime) : u"N/A"_s},
            {u"Punch Out : "_s, shift ? orNa(shift->outTime) : u"N/A"_s},
            {u"Salary : "_s, salaryText(m)}};
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(30);
        grid->setVerticalSpacing(10);
        for (qsizetype i = 0; i < left.size(); ++i) {
            grid->addWidget(labelled(left[i].first, left[i].second), int(i), 0);
            grid->addWidget(labelled(right[i].first, right[i].second), int(i), 1);
        }
        rows->addLayout(grid);
    }
    auto *profile = card(ui::column({head, ui::divider(), rows}, ui::space::normal));
    profile->setObjectName(u"staffProfile"_s);
    return profile;
}

// The member's leave is not counted anywhere yet: the card says so rather than show figures
// that would read as the member's own.
QWidget *StaffDetailsView::leaveCard()
{
    auto *note =
        text(u"Leave figures are not available yet"_s, 13, 400, ThemeHelper::roles().muted);
    note->setObjectName(u"leaveNote"_s);
    auto *leave = card(ui::column({text(u"Total Leave"_s, 17, 600), note, ui::stretch()}));
    leave->setObjectName(u"staffLeave"_s);
    return leave;
}

QWidget *StaffDetailsView::idCard()
{
    const HrmUserModel &m = m_controller->staff();
    const ThemeRoles roles = ThemeHelper::roles();
    auto *brand = new CustomText(u"Orvane"_s, CustomText::style(12, 400, Qt::AlignRight));
    auto *band = new IdBand;
    ui::setLayout(band, ui::row({ui::stretch(), cardPhoto(m)}, 0), QMargins(10, 10, 10, 10));
    auto *name = text(nameOf(m), 19, 500, roles.primary);
    name->setObjectName(u"idCardName"_s);
    auto *department = text(m.department ? m.department->name.value_or(QString()) : QString(), 12,
                            400, roles.muted);
    department->setObjectName(u"idCardDepartment"_s);
    QVBoxLayout *facts = ui::column({}, ui::space::normal);
    for (const auto &[label, value] :
         QList<std::pair<QString, QString>>{{u"Phone No :"_s, phoneOf(m)},
                                            {u"Date of Birth :"_s, orNa(m.dob)},
                                            {u"Email :"_s, orNa(m.mailId)},
                                            {u"Blood Group :"_s, u"N/A"_s}})
        facts->addWidget(labelled(label, value));
    // A member without a staff id has no bars to scan: "N/A" says so.
    QWidget *bars = nullptr;
    const QString uid = m.uId.value_or(QString()).trimmed();
    if (uid.isEmpty()) {
        bars = text(u"N/A"_s, 14, 500);
        bars->setObjectName(u"idCardNoCode"_s);
    } else {
        bars = new BarcodeStrip(uid, nullptr, 50);
        bars->setObjectName(u"idCardBarcode"_s);
    }
    auto *id = card(ui::column({brand, band, name, department, facts, ui::divider(),
                                ui::aligned(bars, Qt::AlignHCenter)},
                               ui::space::normal),
                    QMargins(20, 10, 20, 20));
    id->setObjectName(u"idCard"_s);
    id->setFixedWidth(320);
    return id;
}

// The member's own documents by name; verifying and uploading them are not offered here yet.
QWidget *StaffDetailsView::documentsPanel()
{
    const HrmUserModel &m = m_controller->staff();
    QVBoxLayout *rows = ui::column({text(u"Documents"_s, 17, 600)}, ui::space::normal);
    if (m.attachments.isEmpty()) {
        auto *none = text(u"No Attachments Found"_s, 14, 400, ThemeHelper::roles().muted);
        none->setObjectName(u"noAttachments"_s);
        rows->addWidget(none);
    }
    for (const hrm_user_model::Attachment &a : m.attachments) {
        const QString file = a.file ? a.file->name.value_or(QString()) : QString();
        const QString title = a.type && !a.type->isEmpty() ? *a.type : file;
        auto *name = text(title, 14, 600);
        name->setObjectName(u"attachmentName"_s);
        auto *status = text(a.status.value_or(QString()), 13, 400, ThemeHelper::roles().muted);
        rows->addWidget(ui::widget(ui::row({ui::Item(name).grow(1), status})));
        rows->addWidget(ui::divider());
    }
    rows->addStretch(1);
    auto *panel = card(rows);
    panel->setObjectName(u"staffDocuments"_s);
    return panel;
}

void StaffDetailsView::buildLarge(DetailPage &page)
{
    auto *top = ui::widget(ui::row(
        {ui::Item(profileCard(false)).grow(3), ui::Item(leaveCard()).grow(1)}, ui::space::large));
    page.addBlock(top);
    page.addHeading(u"Id Proof"_s);
    page.addBlock(
        ui::widget(ui::row({idCard(), ui::Item(documentsPanel()).grow(1)}, ui::space::large)));
}

void StaffDetailsView::buildSmall(DetailPage &page)
{
    page.addBlock(profileCard(true));
    page.addBlock(leaveCard());
    page.addHeading(u"Id Proof"_s);
    page.addBlock(idCard(), Qt::AlignHCenter);
    page.addBlock(documentsPanel());
}
