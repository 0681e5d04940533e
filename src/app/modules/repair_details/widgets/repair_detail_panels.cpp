#include "app/modules/repair_details/widgets/repair_detail_panels.h"

#include "app/helpers/custom_media_widget.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_details/controllers/repair_details_controller.h"
#include "app/modules/repair_details/widgets/activity_log_widget.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/deferred_widget.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/kept_shape.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/painted_text.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// ---- Small pieces ---------------------------------------------------------------------------

CheckListStatusWidget::CheckListStatusWidget(std::optional<bool> value, QWidget *parent)
    : QWidget(parent)
    , m_text(!value ? u"N/A"_s : (*value ? u"Yes"_s : u"No"_s))
    , m_colour(RepairHelpers::checkValueColor(value))
{
    setObjectName(u"checkListStatus"_s);
    setAccessibleName(m_text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CheckListStatusWidget::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    return {QFontMetrics(f).horizontalAdvance(m_text) + 20, 22};
}

void CheckListStatusWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.fillPath(pill, m_colour);
    QFont f = font();
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(ThemeHelper::roles().onPrimary);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

QuickActionButton::QuickActionButton(const QString &title, const QString &icon,
                                     std::function<void()> onTap, QWidget *parent)
    : QPushButton(title, parent)
    , m_iconPath(icon)
{
    setObjectName(u"quickAction"_s);
    setAccessibleName(title);
    setThemeRole(this, u"outlined"_s);
    setIcon(QIcon(QPixmap::fromImage(SvgPicture::renderAsset(
        icon, QSizeF(16, 16), devicePixelRatioF(), ThemeHelper::roles().primary))));
    setFixedHeight(32);
    setCursor(Qt::PointingHandCursor);
    setEnabled(bool(onTap));
    if (onTap)
        connect(this, &QPushButton::clicked, this, [onTap] { onTap(); });
}

void QuickActionButton::paintEvent(QPaintEvent *)
{
    // The style's button face is an antialiased gradient panel, and the style keeps its own copy
    // per widget palette only: each reload's six new buttons drew theirs again (a tenth of the
    // page's first frame). The whole face is kept per look and copied; the key names everything
    // the style reads from the option.
    QStyleOptionButton option;
    initStyleOption(&option);
    QString key = u"quickAction|"_s + option.text + u'|' + m_iconPath + u'|' +
                  QString::number(int(option.state), 16) + u'|' +
                  QString::number(int(option.features), 16) + u'|' + font().key() + u'|' +
                  kept_shape::colourKey(ThemeHelper::roles().primary);
    if (const QList<QSize> sizes = option.icon.availableSizes(); !sizes.isEmpty())
        key += u'|' + QString::number(sizes.first().width());
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key += u'|' + kept_shape::colourKey(option.palette.color(QPalette::ColorRole(role)));
    QPainter painter(this);
    kept_shape::paint(painter, QPoint(0, 0), size(), key, [this, &option](QPainter &into) {
        // A focused button is drawn whole: the style marks the focus its own way.
        if (option.state & QStyle::State_HasFocus) {
            style()->drawControl(QStyle::CE_PushButton, &option, &into, this);
            return;
        }
        // Otherwise the face is the style's panel with the label over it. The panel (most of
        // the drawing) reads neither text nor icon, so it is kept on its own: the six buttons of
        // a page, two widths between them, draw it twice instead of six times. Copied onto the
        // face's clear picture it gives the pixels drawn there would.
        QString bevelKey = u"quickActionBevel|"_s + QString::number(int(option.state), 16) + u'|' +
                           QString::number(int(option.features), 16);
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            bevelKey +=
                u'|' + kept_shape::colourKey(option.palette.color(QPalette::ColorRole(role)));
        kept_shape::paint(into, QPoint(0, 0), size(), bevelKey, [this, &option](QPainter &bevel) {
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &bevel, this);
        });
        QStyleOptionButton label = option;
        label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        style()->drawControl(QStyle::CE_PushButtonLabel, &label, &into, this);
    });
}

namespace repair_panels {

namespace {

// The device picture's side on its panel.
int deviceIconSide(bool small)
{
    return small ? 35 : 30;
}

QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QString orNa(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : u"N/A"_s;
}

QString nameOf(const std::optional<UserModel> &user)
{
    return user ? text(user->name) : QString();
}

QString dayOf(const std::optional<DateTimeValue> &date, QStringView pattern = u"dd-MM-yyyy")
{
    return date && date->isValid() ? formatting::date(date->dateTime().toLocalTime(), pattern)
                                   : u"N/A"_s;
}

CustomText *label(const QString &value, int size = 13, int weight = 400, QColor colour = {},
                  const QString &name = {}, int maxLines = 0)
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, maxLines);
    style.color = colour;
    auto *t = new CustomText(value, style);
    if (!name.isEmpty())
        t->setObjectName(name);
    return t;
}

CustomText *muted(const QString &value, int size = 12)
{
    return label(value, size, 400, ThemeHelper::roles().muted);
}

// A small picture that a panel draws itself at its place in the panel's layout, sized and placed
// as a fixed-size widget is (its size, centred in the room its line gives) and drawn from its own
// corner, as that widget drew itself: as a widget each was one more to polish, show and lay out.
// `across`: as wide as its line lets it (a divider), not its own width: as a widget of a fixed
// height and no width of its own.
class DrawnPlace : public QLayoutItem
{
public:
    using Draw = std::function<void(QPainter &, qreal dpr, QSize size)>;
    DrawnPlace(QSize size, Draw draw, bool across = false)
        : m_size(size)
        , m_draw(std::move(draw))
        , m_across(across)
    {}
    QSize sizeHint() const override { return m_across ? QSize(0, m_size.height()) : m_size; }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override
    {
        return m_across ? QSize(QLAYOUTSIZE_MAX, m_size.height()) : m_size;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return m_rect; }
    void setGeometry(const QRect &r) override
    {
        const QSize s = r.size().boundedTo(maximumSize());
        m_rect = QRect(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2,
                       s.width(), s.height());
    }
    void paint(QPainter &painter, qreal dpr) const
    {
        if (m_rect.isEmpty())
            return;
        painter.save();
        painter.translate(m_rect.topLeft());
        m_draw(painter, dpr, m_rect.size());
        painter.restore();
    }

private:
    QSize m_size;
    Draw m_draw;
    bool m_across;
    QRect m_rect;
};

// A panel's frame, drawing the pictures and the short fixed texts (captions, the labels of
// labelled values) placed in its layout over its own face: each as a widget was one more to
// polish against the style sheet, show and lay out.
class PanelFrame : public QFrame
{
public:
    PanelFrame()
        : m_texts(new PaintedTexts(this))
    {}

    // A caption written as the panel's text element of that size, weight and colour would be;
    // owned by the layout it goes into, drawn by this frame.
    PaintedText *caption(const QString &value, int size = 13, int weight = 400, QColor colour = {})
    {
        CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, 0);
        style.color = colour;
        return m_texts->add(value, style);
    }

    // The tinted picture at `path`; owned by the layout it goes into, drawn by this frame.
    DrawnPlace *icon(const QString &path, QSize size, std::function<QColor()> tint)
    {
        return place(size, [path, size, tint](QPainter &painter, qreal dpr, QSize) {
            painter.drawImage(QPointF(0, 0),
                              SvgPicture::renderAsset(path, size, dpr, tint ? tint() : QColor()));
        });
    }
    // A disc of `side` in `fill` with, unless `path` is empty, the tinted picture at `path` of
    // `inner` in its middle.
    DrawnPlace *badge(int side, std::function<QColor()> fill, const QString &path = {},
                      QSize inner = {}, std::function<QColor()> tint = {})
    {
        return place(QSize(side, side), [=](QPainter &painter, qreal dpr, QSize) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill());
            painter.drawRoundedRect(QRectF(0, 0, side, side), side / 2.0, side / 2.0);
            painter.restore();
            if (!path.isEmpty())
                painter.drawImage(
                    QPointF((side - inner.width()) / 2, (side - inner.height()) / 2),
                    SvgPicture::renderAsset(path, inner, dpr, tint ? tint() : QColor()));
        });
    }

    // A thin line across the panel between sections, drawn as the theme's divider draws itself.
    DrawnPlace *divider()
    {
        return place(
            QSize(0, 1),
            [](QPainter &painter, qreal, QSize size) {
                ui::paintDivider(painter, QRect(QPoint(0, 0), size));
            },
            true);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        if (m_places.isEmpty() && m_texts->texts().isEmpty())
            return;
        QPainter painter(this);
        for (const DrawnPlace *place : std::as_const(m_places))
            place->paint(painter, devicePixelRatioF());
        m_texts->paint(painter, event->rect());
    }

private:
    DrawnPlace *place(QSize size, DrawnPlace::Draw draw, bool across = false)
    {
        auto *made = new DrawnPlace(size, std::move(draw), across);
        m_places.append(made);
        return made;
    }
    QList<DrawnPlace *> m_places;
    PaintedTexts *m_texts;
};

// A rounded card in the theme's card colour: its heading (with `trailing` at its end), a
// divider and the column the caller fills.
struct Card
{
    PanelFrame *frame;
    QVBoxLayout *body;
};

Card card(const QString &title, const QString &name, QList<QWidget *> trailing = {},
          bool divider = true)
{
    auto *frame = new PanelFrame;
    frame->setObjectName(name);
    setThemeRole(frame, u"card"_s);
    auto *column = ui::column({}, ui::space::normal);
    if (!title.isEmpty() || !trailing.isEmpty()) {
        // The title is painted by the panel, which a reader knows by it.
        auto *head = ui::row({});
        head->addItem(frame->caption(title, 15, 500));
        frame->setAccessibleName(title);
        head->addStretch(1);
        for (QWidget *w : trailing)
            head->addWidget(w);
        column->addLayout(head);
        if (divider)
            column->addItem(frame->divider());
    }
    ui::setLayout(frame, column,
                  {ui::space::large, ui::space::normal, ui::space::large, ui::space::normal});
    return {frame, column};
}

// The empty state of a panel: its picture over its text.
QWidget *emptyState(const QString &picture, const QString &message)
{
    auto *box = new QWidget;
    box->setObjectName(u"emptyState"_s);
    auto *column = ui::column({}, ui::space::tight);
    column->addWidget(new EmptyDataWidget(u":/"_s + picture), 0, Qt::AlignHCenter);
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignHCenter);
    style.color = ThemeHelper::roles().muted;
    auto *t = new CustomText(message, style);
    t->setObjectName(u"emptyText"_s);
    column->addWidget(t);
    ui::setLayout(box, column);
    return box;
}

// A labelled value: the label with ":" over the icon and the value, cut where it does not fit.
// A layout of the panel's, not a widget of its own: a holder that draws nothing still costs the
// frame its polish, show and layout.
QLayout *detailItem(PanelFrame *panel, const QString &title, const QString &value,
                    const QString &icon)
{
    auto *column = ui::column({}, 8);
    column->addItem(panel->caption(title + u":"_s, 12));
    auto *line = ui::row({}, 6);
    line->addItem(panel->icon(icon, QSize(14, 14), [] { return ThemeHelper::roles().muted; }));
    line->addWidget(label(value, 13, 500, {}, {}, 1), 1);
    column->addLayout(line);
    column->setContentsMargins(10, 0, 10, 0);
    return column;
}

// A chip of `tone` text over the same colour at 10 %.
QWidget *toneChip(const QString &value, QColor tone, bool filled, const QString &name)
{
    auto *chip = ui::roundedFill(
        [tone, filled] {
            QColor c = tone;
            if (!filled)
                c.setAlphaF(tone.alphaF() * 0.1);
            return c;
        },
        10);
    chip->setObjectName(name);
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui::setLayout(
        chip,
        ui::row({label(value, filled ? 10 : 12, 500, filled ? ThemeHelper::roles().onPrimary : tone,
                       name + u"Text"_s, 1)}),
        {8, 3, 8, 3});
    return chip;
}

// Check-list tiles in two columns.
QWidget *checkTiles(const QList<job_sheet_model::CheckList> &items)
{
    auto *host = new QWidget;
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(ui::space::normal);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *tile = new QFrame;
        tile->setObjectName(u"checkTile"_s);
        setThemeRole(tile, u"card"_s);
        auto *line = ui::row({label(text(items[i].title), 13, 400, {}, u"checkTitle"_s)});
        line->addStretch(1);
        line->addWidget(new CheckListStatusWidget(items[i].value));
        ui::setLayout(tile, line, {12, 8, 12, 8});
        grid->addWidget(tile, int(i / 2), int(i % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return host;
}

QWidget *band(const QString &value)
{
    auto *box = ui::roundedFill([] { return ThemeHelper::roles().primaryTint10; }, 6);
    box->setObjectName(u"checkBand"_s);
    ui::setLayout(box, ui::row({label(value, 13, 500)}), {12, 8, 12, 8});
    return box;
}

QToolButton *iconButton(const QString &icon, const QString &name, std::function<void()> onTap)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(QPixmap::fromImage(
        SvgPicture::renderAsset(icon, QSizeF(18, 18), 2, ThemeHelper::roles().primary))));
    button->setCursor(Qt::PointingHandCursor);
    button->setEnabled(bool(onTap));
    if (onTap)
        QObject::connect(button, &QToolButton::clicked, button, [onTap] { onTap(); });
    return button;
}

QWidget *flowOf(const QList<QWidget *> &items, const QString &name)
{
    auto *host = new QWidget;
    host->setObjectName(name);
    auto *flow = new FlowLayout(host, ui::space::normal);
    for (QWidget *w : items)
        flow->addWidget(w);
    return host;
}

bool isFilled(const std::optional<QString> &value)
{
    return value && !value->isEmpty();
}

} // namespace

QString plainDecimal(double value)
{
    QString out = QString::number(value, 'g', 15);
    if (!out.contains(u'.') && !out.contains(u'e') && !out.contains(u"inf") &&
        !out.contains(u"nan"))
        out += u".0"_s;
    return out;
}

// ---- The summary and "Other Info" ------------------------------------------------------------

QList<Picture> pictures()
{
    const QSizeF value(14, 14);
    const QColor muted = ThemeHelper::roles().muted;
    return {
        {u":/assets/svg/Note_Icon_UIA.svg"_s, QSizeF(20, 20), ThemeHelper::roles().onPrimary},
        {u":/assets/icons/person.svg"_s, value, muted},
        {u":/assets/icons/settings.svg"_s, value, muted},
        {u":/assets/icons/support_agent.svg"_s, value, muted},
        {u":/assets/icons/clock.svg"_s, value, muted},
        {u":/assets/icons/numbers.svg"_s, value, muted},
    };
}

QList<Picture> devicePictures(bool small)
{
    QList<Picture> shown;
    const qreal side = deviceIconSide(small);
    for (const QString &type :
         {u"mobile"_s, u"laptop"_s, u"tablet"_s, u"desktop"_s, u"printer"_s, QString()})
        shown.append(
            {u":/"_s + RepairDetailsController::getDeviceTypeImage(type), QSizeF(side, side), {}});
    return shown;
}

QStringList emptyPictures()
{
    return {u"assets/svg/no_invoice.svg"_s,   u"assets/svg/no_spares.svg"_s,
            u"assets/svg/no_checkList.svg"_s, u"assets/svg/no_quality_check.svg"_s,
            u"assets/svg/no_notes.svg"_s,     u"assets/svg/no_attachment.svg"_s};
}

QList<Face> textFaces()
{
    return {{15, 500}, {14, 500}, {13, 600}, {13, 500}, {13, 400}, {12, 400}, {12, 300}};
}

QWidget *jobSheetInfo(const RepairDetailsController &c, bool isMobile)
{
    const JobSheetModel &s = c.jobSheet();
    Card box = card({}, u"jobSheetInfo"_s);
    auto *head = ui::row({});
    head->addItem(box.frame->badge(
        40, [] { return ThemeHelper::roles().primary; }, u":/assets/svg/Note_Icon_UIA.svg"_s,
        QSize(20, 20), [] { return ThemeHelper::roles().onPrimary; }));
    auto *titles = ui::column({}, 2);
    titles->addWidget(
        label(c.jobSheetLabel() + u" No: "_s + text(s.jobSheetNo), 14, 500, {}, u"sheetNo"_s));
    if (isMobile) {
        titles->addWidget(label(text(s.status), 12, 500, c.statusColor(), u"sheetStatus"_s));
    } else {
        titles->addWidget(muted(u"Created: "_s + dayOf(s.createdAt)));
    }
    head->addLayout(titles, 1);
    if (!isMobile) {
        // "Loading" in grey while the sheet loads again, then its status in the status's colour;
        // a status no master has gets no chip.
        auto *holder = new QWidget;
        holder->setObjectName(u"statusChipHolder"_s);
        auto *place = ui::row({}, 0);
        ui::setLayout(holder, place);
        const QString status = text(s.status);
        const bool known = c.hasKnownStatus();
        const QColor tone = c.statusColor();
        const auto show = [holder, place, status, known, tone](bool loading) {
            while (QLayoutItem *item = place->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            if (loading)
                place->addWidget(
                    toneChip(u"Loading"_s, ThemeHelper::roles().muted, true, u"statusChip"_s));
            else if (known)
                place->addWidget(toneChip(status, tone, true, u"statusChip"_s));
            holder->updateGeometry();
        };
        show(c.jobSheet.isLoading() && !c.jobSheet.hasLoaded());
        const Rx<bool> *loading = &c.jobSheet.isLoading;
        QObject::connect(loading, &RxBase::changed, holder,
                         [show, loading] { show(loading->get()); });
        head->addWidget(holder);
    }
    box.body->addLayout(head);
    box.body->addItem(box.frame->divider());

    QList<QLayout *> items;
    if (c.isFeatureEnabledChecker(u"expectedDeliveryDate"_s)) {
        QString delivery = u"N/A"_s;
        if (s.expectedDeliveryDate && s.expectedDeliveryDate->isValid())
            delivery = dayOf(s.expectedDeliveryDate) + u" ("_s +
                       getDateTimeDuration(s.expectedDeliveryDate->dateTime()) + u")"_s;
        items.append(detailItem(box.frame,
                                c.label(&RepairLabels::expectedDeliveryDate, u"Delivery Date"_s),
                                delivery, u":/assets/icons/calendar.svg"_s));
    }
    items.append(
        detailItem(box.frame, u"Added By"_s, nameOf(s.addedBy), u":/assets/icons/person.svg"_s));
    items.append(detailItem(box.frame, u"Service Type"_s, text(s.serviceType),
                            u":/assets/icons/settings.svg"_s));
    const QString advisor = nameOf(s.advisor);
    items.append(detailItem(box.frame, c.label(&RepairLabels::advisor, u"Advisor"_s),
                            advisor.isEmpty() ? u"N/A"_s : advisor,
                            u":/assets/icons/support_agent.svg"_s));
    items.append(
        detailItem(box.frame, u"Created On"_s, dayOf(s.createdAt), u":/assets/icons/clock.svg"_s));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(12);
    for (qsizetype i = 0; i < items.size(); ++i)
        grid->addLayout(items[i], int(i / 2), int(i % 2));
    box.body->addLayout(grid);
    box.body->addStretch(1);
    return box.frame;
}

QWidget *customFields(const RepairDetailsController &c, bool small)
{
    const QList<stage_item_model::DataLine> lines =
        c.jobSheet().dataLines.value_or(QList<stage_item_model::DataLine>{});
    if (lines.isEmpty())
        return nullptr;
    Card box = card(u"Other Info"_s, u"otherInfo"_s);
    const int perRow = small ? 1 : 2;
    for (qsizetype i = 0; i < lines.size(); i += perRow) {
        if (i > 0)
            box.body->addItem(box.frame->divider());
        auto *row = ui::row({}, ui::space::large);
        for (int k = 0; k < perRow; ++k) {
            auto *cell = ui::row({});
            if (i + k < lines.size()) {
                const stage_item_model::DataLine &line = lines[i + k];
                cell->addItem(box.frame->caption(text(line.key) + u":"_s, 13));
                cell->addStretch(1);
                CustomText::Style style = CustomText::style(13, 500, Qt::AlignRight);
                auto *value = new CustomText(orNa(line.value), style);
                value->setObjectName(u"otherInfoValue"_s);
                cell->addWidget(value, 1);
            }
            row->addLayout(cell, 1);
        }
        box.body->addLayout(row);
    }
    box.frame->setProperty("rows", int((lines.size() + perRow - 1) / perRow));
    return box.frame;
}

// ---- Device, complaint and invoice -----------------------------------------------------------

QWidget *deviceInfo(const RepairDetailsController &c, bool small)
{
    const JobSheetModel &s = c.jobSheet();
    Card box = card({}, u"deviceInfo"_s);
    auto *head = ui::row({});
    auto *iconBox = ui::roundedFill([] { return ThemeHelper::roles().primaryTint10; }, 8);
    iconBox->setFixedSize(50, 50);
    const int side = deviceIconSide(small);
    const QString type = s.device ? text(s.device->type) : QString();
    auto *icon = new SvgPicture(u":/"_s + RepairDetailsController::getDeviceTypeImage(type),
                                QSize(side, side));
    icon->setObjectName(u"deviceIcon"_s);
    icon->setProperty("asset", RepairDetailsController::getDeviceTypeImage(type));
    const QColor tone = c.statusColor();
    icon->setTint([tone] { return tone; });
    ui::setLayout(iconBox, ui::row({ui::aligned(icon, Qt::AlignCenter)}), {});
    head->addWidget(iconBox);
    const QString brand =
        s.deviceModel && s.deviceModel->brand ? text(s.deviceModel->brand->name) : QString();
    const QString device = s.device ? text(s.device->name) : QString();
    auto *names = ui::column({}, 2);
    names->addWidget(label(brand + u" "_s + device, 14, 500, {}, u"deviceName"_s));
    names->addWidget(
        muted(u"Model No : "_s + (s.deviceModel ? text(s.deviceModel->name) : QString())));
    head->addLayout(names, 1);
    box.body->addLayout(head);

    auto *details = ui::row({}, small ? 10 : 12);
    details->addLayout(detailItem(box.frame,
                                  c.label(&RepairLabels::serialNumber, u"Serial Number / IMEI"_s),
                                  orNa(s.serialNumber), u":/assets/icons/numbers.svg"_s),
                       3);
    if (c.isFeatureEnabledChecker(u"password"_s)) {
        // The customer's unlock code is kept out of sight until asked for.
        auto *item = new QWidget;
        item->setObjectName(u"passwordItem"_s);
        auto *column = ui::column({}, 8);
        column->addWidget(label(c.label(&RepairLabels::password, u"Password"_s) + u":"_s, 12));
        auto *line = ui::row({}, 6);
        const QString secret = orNa(s.password);
        const bool hidden = s.password && !s.password->isEmpty();
        auto *value = label(hidden ? QString(secret.size(), QChar(0x2022)) : secret, 13, 500, {},
                            u"passwordValue"_s, 1);
        line->addWidget(value, 1);
        if (hidden) {
            auto *reveal = new QToolButton;
            reveal->setObjectName(u"revealPassword"_s);
            reveal->setAccessibleName(u"Show Password"_s);
            reveal->setToolTip(u"Show Password"_s);
            reveal->setAutoRaise(true);
            reveal->setCheckable(true);
            reveal->setIcon(QIcon(QPixmap::fromImage(
                SvgPicture::renderAsset(u":/assets/icons/visibility.svg"_s, QSizeF(16, 16), 2,
                                        ThemeHelper::roles().muted))));
            QObject::connect(reveal, &QToolButton::toggled, value, [value, secret](bool shown) {
                value->setText(shown ? secret : QString(secret.size(), QChar(0x2022)));
            });
            line->addWidget(reveal);
        }
        column->addLayout(line);
        ui::setLayout(item, column, {10, 0, 10, 0});
        details->addWidget(item, 2);
    }
    box.body->addLayout(details);
    box.body->addItem(box.frame->divider());
    box.body->addItem(box.frame->caption(u"Accessories"_s, 13, 500));
    const QList<job_sheet_model::Accessories> accessories =
        s.accessories.value_or(QList<job_sheet_model::Accessories>{});
    if (accessories.isEmpty()) {
        box.body->addWidget(label(u"No Accessories Attached"_s, 12, 400, ThemeHelper::roles().muted,
                                  u"noAccessories"_s));
    } else {
        QList<QWidget *> chips;
        for (const job_sheet_model::Accessories &a : accessories) {
            auto *chip = ui::roundedFill([] { return ThemeHelper::roles().primaryTint10; }, 12);
            chip->setObjectName(u"accessoryChip"_s);
            auto *tick = new SvgPicture(u":/assets/icons/done.svg"_s, QSize(14, 14));
            tick->setTint([] { return ThemeHelper::roles().success; });
            ui::setLayout(chip, ui::row({label(text(a.name), 12), tick}, 4), {10, 4, 10, 4});
            chips.append(chip);
        }
        box.body->addWidget(flowOf(chips, u"accessories"_s));
    }
    box.body->addStretch(1);
    return box.frame;
}

QWidget *complaintInfo(const RepairDetailsController &c, bool small)
{
    const JobSheetModel &s = c.jobSheet();
    Card box = card({}, u"complaintInfo"_s, {}, false);
    auto *head = ui::row({});
    head->addItem(box.frame->badge(12, [] { return ThemeHelper::roles().danger; }));
    const QString title = c.jobSheetLabel() + u" Issue"_s;
    head->addItem(box.frame->caption(title, 15, 500));
    box.frame->setAccessibleName(title);
    head->addStretch(1);
    const bool costOn = c.isFeatureEnabledChecker(u"estimatedCost"_s);
    const QString cost = s.estimatedCost ? QString::number(*s.estimatedCost, 'f', 2) : u"N/A"_s;
    const QString costLabel = c.label(&RepairLabels::estimatedCost, u"Estimated Cost"_s);
    auto costBox = [&] {
        auto *framed =
            ui::bordered(label(cost, 13, 500, ThemeHelper::roles().success, u"estimatedCost"_s),
                         [] { return ThemeHelper::roles().success; });
        return framed;
    };
    if (costOn && !small) {
        head->addItem(box.frame->caption(costLabel + u": "_s, 13));
        head->addWidget(costBox());
    }
    box.body->addLayout(head);
    const QString servicer = nameOf(s.servicer);
    box.body->addWidget(label(c.label(&RepairLabels::technician, u"Servicer"_s) + u": "_s +
                                  (small && servicer.isEmpty() ? u"Not Assigned"_s : servicer),
                              13, 400, ThemeHelper::roles().muted, u"servicerLine"_s));
    box.body->addItem(box.frame->divider());
    if (costOn && small) {
        auto *tinted = ui::row({label(costLabel + u":"_s, 13)});
        tinted->addStretch(1);
        tinted->addWidget(costBox());
        box.body->addWidget(ui::tintedBox(tinted));
    }
    const auto addRow = [&](const QString &feature, const QString &title, const QString &value,
                            const QString &name) {
        if (!c.isFeatureEnabledChecker(feature))
            return;
        if (small) {
            box.body->addItem(
                box.frame->caption(title + u":"_s, 12, 400, ThemeHelper::roles().muted));
            box.body->addWidget(label(value, 13, 500, {}, name));
        } else {
            auto *row = ui::row({});
            row->addItem(box.frame->caption(title + u":"_s, 13));
            row->addStretch(1);
            CustomText::Style style = CustomText::style(13, 500, Qt::AlignRight);
            auto *shown = new CustomText(value, style);
            shown->setObjectName(name);
            row->addWidget(shown, 1);
            box.body->addLayout(row);
        }
        box.body->addItem(box.frame->divider());
    };
    addRow(u"conditionOfTheProduct"_s,
           c.label(&RepairLabels::conditionOfTheProduct, u"Condition Of The Product"_s),
           orNa(s.conditionOfTheProduct), u"condition"_s);
    addRow(u"problemReportedByCustomer"_s,
           c.label(&RepairLabels::problemReportedByCustomer, u"Problem Reported By Customer"_s),
           small ? text(s.problemReportedByTheCustomer) : orNa(s.problemReportedByTheCustomer),
           u"problem"_s);
    addRow(u"commentByTechnician"_s, c.label(&RepairLabels::commentByTechnician, u"Advice Given"_s),
           small && !isFilled(s.commentByTechnician) ? u"No Comments"_s
                                                     : orNa(s.commentByTechnician),
           u"advice"_s);
    if (c.isFeatureEnabledChecker(u"remarks"_s)) {
        box.body->addItem(
            box.frame->caption(c.label(&RepairLabels::remarks, u"Remarks"_s) + u":"_s, 13));
        box.body->addWidget(
            ui::tintedBox(ui::row({label(orNa(s.remarks), 13, 400, {}, u"remarks"_s)})));
    }
    box.body->addStretch(1);
    return box.frame;
}

QWidget *invoiceInfo(const RepairDetailsController &c, const Hooks &hooks)
{
    const JobSheetModel &s = c.jobSheet();
    Card box = card(u"Invoice Details"_s, u"invoiceInfo"_s);
    const SaleModel *sale = s.invoice ? s.invoice->record() : nullptr;
    if (!s.isInvoiced.value_or(false)) {
        box.body->addWidget(emptyState(u"assets/svg/no_invoice.svg"_s,
                                       u"The Invoice Has Not Been Generated Yet"_s));
        return box.frame;
    }
    const SaleModel shown = sale ? *sale : SaleModel{};
    auto *strip = new TapArea;
    strip->setObjectName(u"invoiceStrip"_s);
    strip->setCursor(Qt::PointingHandCursor);
    auto *bill = new SvgPicture(u":/assets/icons/receipt_long.svg"_s, QSize(18, 18));
    bill->setTint([] { return ThemeHelper::roles().primary; });
    auto *arrow = new SvgPicture(u":/assets/icons/arrow_forward.svg"_s, QSize(18, 18));
    arrow->setTint([] { return ThemeHelper::roles().primary; });
    auto *stripRow = ui::row({bill, label(u"#"_s + text(shown.invoiceNo), 14, 500,
                                          ThemeHelper::roles().primary, u"invoiceNo"_s)});
    stripRow->addStretch(1);
    stripRow->addWidget(arrow);
    ui::setLayout(strip, stripRow, {8, 6, 8, 6});
    if (hooks.openInvoice)
        QObject::connect(strip, &TapArea::tapped, strip, hooks.openInvoice);
    box.body->addWidget(strip);
    const auto infoRow = [&](const QString &icon, const QString &title, const QString &value,
                             const QString &name) {
        auto *picture = new SvgPicture(icon, QSize(16, 16));
        picture->setTint([] { return ThemeHelper::roles().muted; });
        auto *row = ui::row({picture});
        row->addItem(box.frame->caption(title + u": "_s, 13));
        row->addStretch(1);
        CustomText::Style style = CustomText::style(13, 500, Qt::AlignRight, 5);
        auto *v = new CustomText(value, style);
        v->setObjectName(name);
        row->addWidget(v, 1);
        box.body->addLayout(row);
    };
    // A date the invoice lacks is said to be missing, not shown as today.
    infoRow(u":/assets/icons/calendar.svg"_s, u"Invoice Date"_s,
            shown.saleDate.isValid()
                ? formatting::date(shown.saleDate.dateTime().toLocalTime(), u"dd-MM-yyyy")
                : u"N/A"_s,
            u"invoiceDate"_s);
    infoRow(u":/assets/icons/person.svg"_s, u"Customer"_s,
            shown.customer ? orNa(shown.customer->name) : u"N/A"_s, u"invoiceCustomer"_s);
    infoRow(u":/assets/icons/person_add.svg"_s, u"Added By"_s, u"N/A"_s, u"invoiceAddedBy"_s);

    const SessionState *session = SessionState::instance();
    const QString symbol = session ? session->currency().symbol.value_or(u"N/A"_s) : u"N/A"_s;
    const QColor tone = RepairHelpers::paymentColor(shown.isPaid);
    auto *tile = ui::row({});
    auto *mark = new SvgPicture(shown.isPaid ? u":/assets/icons/verified.svg"_s
                                             : u":/assets/icons/info.svg"_s,
                                QSize(20, 20));
    mark->setTint([tone] { return tone; });
    tile->addWidget(mark);
    auto *titles = ui::column({}, 2);
    titles->addWidget(label(shown.isPaid ? u"Paid"_s : u"Due"_s, 14, 500, tone, u"paymentState"_s));
    if (shown.isPaid) {
        const QList<TransactionModel> lines =
            shown.paymentLines.value_or(QList<TransactionModel>{});
        titles->addWidget(muted(lines.isEmpty() ? u"N/A"_s : dayOf(lines.last().date)));
    }
    tile->addLayout(titles, 1);
    tile->addWidget(label(symbol + plainDecimal(shown.isPaid ? shown.finalTotal : shown.dueAmount),
                          14, 500, shown.isPaid ? QColor() : tone, u"paymentAmount"_s));
    box.body->addWidget(ui::tintedBox(tile));
    return box.frame;
}

// ---- Parts used ------------------------------------------------------------------------------

namespace {

QWidget *originalPart(const SparesUsedModel &line)
{
    if (!line.originalSpare || !isFilled(line.originalSpare->partName))
        return nullptr;
    const OriginalSpareModel &o = *line.originalSpare;
    auto *block = new QWidget;
    block->setObjectName(u"originalPart"_s);
    auto *column = ui::column({ui::divider()}, 3);
    auto *head = ui::row({label(u"Original Part Info"_s, 12, 500)}, 4);
    if (o.isVerified.value_or(false)) {
        auto *ok = new SvgPicture(u":/assets/icons/verified.svg"_s, QSize(14, 14));
        ok->setObjectName(u"partVerified"_s);
        ok->setTint([] { return ThemeHelper::roles().success; });
        head->addWidget(ok);
    }
    if (o.isRejected.value_or(false)) {
        auto *no = new SvgPicture(u":/assets/icons/close.svg"_s, QSize(14, 14));
        no->setObjectName(u"partRejected"_s);
        no->setTint([] { return ThemeHelper::roles().danger; });
        head->addWidget(no);
    }
    head->addStretch(1);
    column->addLayout(head);
    const auto line_ = [&](const QString &title, const std::optional<QString> &value) {
        if (!value)
            return;
        auto *row = ui::row({muted(title), label(*value, 12, 400, {}, u"originalValue"_s)}, 2);
        row->addStretch(1);
        column->addLayout(row);
    };
    line_(u"Part Name: "_s, o.partName);
    line_(u"Part No: "_s, o.partNumber);
    if (o.quantity)
        line_(u"Part Qty: "_s, QString::number(*o.quantity, 'f', 1));
    line_(u"Condition: "_s, o.condition);
    line_(u"Disposal Status: "_s, o.disposalStatus);
    line_(u"Note: "_s, o.note);
    ui::setLayout(block, column);
    return block;
}

QWidget *spareChip(const QString &status)
{
    const QColor tone = status == u"Received By Technician"
                            ? ThemeHelper::roles().primary
                            : RepairHelpers().getSpareStatusColor(status);
    return toneChip(status, tone, false, u"spareStatus"_s);
}

// The line's action: the spare-line dialog, which moves the line along the spare flow.
QWidget *rowAction(const repair_panels::Hooks &hooks, const SparesUsedModel &line)
{
    std::function<void()> open;
    if (hooks.spareLine)
        open = [spare = hooks.spareLine, line] { spare(line); };
    return iconButton(u":/assets/icons/more.svg"_s, u"spareAction"_s, std::move(open));
}

QWidget *cell(QWidget *content, int stretchHint = 0)
{
    Q_UNUSED(stretchHint);
    auto *box = new QWidget;
    ui::setLayout(box, ui::column({content}), {6, 6, 6, 6});
    return box;
}

QWidget *centred(const QString &value, const QString &name = {})
{
    CustomText::Style style = CustomText::style(13, 400, Qt::AlignCenter);
    auto *t = new CustomText(value, style);
    if (!name.isEmpty())
        t->setObjectName(name);
    return cell(t);
}

QString optionalDecimal(const std::optional<double> &value)
{
    return value ? plainDecimal(*value) : QString();
}

} // namespace

namespace {

// The lines' rows of the table, from `firstRow` of `grid` on.
void addPartRows(QGridLayout *grid, int firstRow, const QList<SparesUsedModel> &lines, bool small,
                 const Hooks &hooks)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SparesUsedModel &line = lines[i];
        const int row = firstRow + int(i);
        const QString name = line.item ? text(line.item->name) : QString();
        const QString status = text(line.currentStatus);
        auto *item = new QWidget;
        item->setObjectName(u"spareItem"_s);
        auto *column = ui::column({label(name, 13, 500, {}, u"spareName"_s)}, 4);
        if (small) {
            column->addWidget(label((line.qty ? QString::number(*line.qty) : QString()) + u" x "_s +
                                        optionalDecimal(line.cost),
                                    12, 400, ThemeHelper::roles().muted, u"spareQtyCost"_s));
            if (!status.isEmpty()) {
                auto *statusRow = ui::row({spareChip(status)});
                statusRow->addStretch(1);
                statusRow->addWidget(rowAction(hooks, line));
                column->addLayout(statusRow);
            }
        } else if (!status.isEmpty()) {
            auto *statusRow = ui::row({spareChip(status)});
            statusRow->addStretch(1);
            column->addLayout(statusRow);
        }
        if (QWidget *original = originalPart(line))
            column->addWidget(original);
        ui::setLayout(item, column, {6, 6, 6, 6});
        if (small) {
            grid->addWidget(item, row, 0);
            grid->addWidget(centred(optionalDecimal(line.salePrice), u"spareBillable"_s), row, 1);
        } else {
            grid->addWidget(centred(QString::number(i + 1), u"spareSerial"_s), row, 0);
            grid->addWidget(item, row, 1);
            grid->addWidget(centred(line.qty ? QString::number(*line.qty) : QString()), row, 2);
            grid->addWidget(centred(optionalDecimal(line.cost)), row, 3);
            grid->addWidget(centred(optionalDecimal(line.salePrice), u"spareBillable"_s), row, 4);
            grid->addWidget(cell(rowAction(hooks, line)), row, 5, Qt::AlignCenter);
        }
    }
}

// The parts table's heading row, which draws the tint behind each title itself: a tinted widget
// a cell was six more widgets to polish, show and lay out with the panel.
class TableHeading : public QWidget
{
public:
    // A title's cell; the layout it goes into owns it.
    QLayout *cell(const QString &title)
    {
        CustomText::Style style = CustomText::style(13, 500, Qt::AlignCenter);
        QHBoxLayout *cell = ui::row({new CustomText(title, style)});
        cell->setContentsMargins(6, 8, 6, 8);
        m_cells.append(cell);
        return cell;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeHelper::roles().primaryTint10);
        for (const QLayout *cell : std::as_const(m_cells))
            painter.drawRect(QRectF(cell->geometry()));
    }

private:
    QList<QLayout *> m_cells;
};

QGridLayout *tableGrid(QWidget *host, const QList<int> &stretch)
{
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (qsizetype k = 0; k < stretch.size(); ++k)
        grid->setColumnStretch(int(k), stretch[k]);
    return grid;
}

} // namespace

QWidget *partsUsed(const RepairDetailsController &c, bool small, const Hooks &hooks)
{
    Card box = card(u"Parts Used"_s, u"partsUsed"_s, {}, false);
    const QList<SparesUsedModel> lines = c.jobSheet().sparesUsed.value_or(QList<SparesUsedModel>{});
    if (lines.isEmpty()) {
        box.body->addItem(box.frame->divider());
        box.body->addWidget(emptyState(u"assets/svg/no_spares.svg"_s, u"No Parts Used"_s));
        return box.frame;
    }
    auto *head = new TableHeading;
    QWidget *table = small ? head : new QWidget;
    table->setObjectName(u"partsTable"_s);
    const QStringList headers =
        small ? QStringList{u"Item"_s, u"Billable"_s}
              : QStringList{u"S/N"_s,  u"Item"_s,     u"Qty"_s,
                            u"Cost"_s, u"Billable"_s, u"\u2022\u2022\u2022"_s};
    const QList<int> stretch = small ? QList<int>{4, 1} : QList<int>{1, 5, 1, 2, 2, 2};
    QGridLayout *grid = tableGrid(head, stretch);
    for (qsizetype k = 0; k < headers.size(); ++k)
        grid->addLayout(head->cell(headers[k]), 0, int(k));
    if (small) {
        addPartRows(grid, 1, lines, true, hooks);
    } else {
        // The rows stand in a grid of their own under the heading's, their columns in the same
        // ratio: a table whose heading just shows at the foot of the window makes its rows after
        // the first frame. Every column has a stretch and room above its narrowest content, so
        // both grids divide the width alike.
        auto *rows = new DeferredWidget(
            [lines, hooks, stretch]() -> QWidget * {
                auto *body = new QWidget;
                body->setObjectName(u"partsRows"_s);
                addPartRows(tableGrid(body, stretch), 0, lines, false, hooks);
                return body;
            },
            DeferredWidget::When::unlessInView);
        rows->setObjectName(u"deferredPartRows"_s);
        rows->setMinimumHeight(int(lines.size()) * 55);
        ui::setLayout(table, ui::column({head, rows}, 0));
    }
    box.body->addWidget(ui::bordered(table));
    return box.frame;
}

// ---- Check lists -----------------------------------------------------------------------------

QWidget *checkList(const RepairDetailsController &c)
{
    const QString name = c.checkListLabel();
    Card box = card(name, u"checkListPanel"_s);
    const QList<job_sheet_model::CheckList> items =
        c.jobSheet().checkList.value_or(QList<job_sheet_model::CheckList>{});
    if (items.isEmpty()) {
        box.body->addWidget(
            emptyState(u"assets/svg/no_checkList.svg"_s, u"No "_s + name + u" Data Found"_s));
    } else {
        box.body->addWidget(band(name + u" Information"_s));
        box.body->addWidget(checkTiles(items));
    }
    box.body->addStretch(1);
    return box.frame;
}

QWidget *qualityCheck(const RepairDetailsController &c, const Hooks &hooks)
{
    const QString name = c.qualityCheckLabel();
    const QList<job_sheet_model::CheckList> &items = c.jobSheet().qualityCheckList;
    QList<QWidget *> trailing;
    if (!items.isEmpty())
        trailing.append(iconButton(u":/assets/icons/edit.svg"_s, u"editQualityCheck"_s,
                                   [hooks] { hooks.qualityCheck(true); }));
    Card box = card(name, u"qualityCheckPanel"_s, trailing);
    if (items.isEmpty()) {
        box.body->addWidget(
            emptyState(u"assets/svg/no_quality_check.svg"_s, name + u" Not Performed Yet"_s));
        auto *add = new QPushButton(u"Add Report"_s);
        add->setObjectName(u"addReport"_s);
        setThemeRole(add, u"primary"_s);
        add->setFixedSize(200, 40);
        QObject::connect(add, &QPushButton::clicked, add, [hooks] { hooks.qualityCheck(false); });
        box.body->addWidget(add, 0, Qt::AlignHCenter);
    } else {
        box.body->addWidget(band(name + u" Information"_s));
        box.body->addWidget(checkTiles(items));
    }
    box.body->addStretch(1);
    return box.frame;
}

// ---- Notes -----------------------------------------------------------------------------------

QWidget *notes(const RepairDetailsController &c, bool small, const Hooks &hooks)
{
    const JobSheetModel &s = c.jobSheet();
    auto *add = new QPushButton(u"New"_s);
    add->setObjectName(u"newNote"_s);
    setThemeRole(add, u"outlined"_s);
    add->setIcon(QIcon(QPixmap::fromImage(SvgPicture::renderAsset(
        u":/assets/icons/plus.svg"_s, QSizeF(14, 14), 2, ThemeHelper::roles().primary))));
    const QString parent = c.sheetId();
    QObject::connect(add, &QPushButton::clicked, add, [hooks, parent] {
        CrmNoteModel note;
        note.parentJob = parent;
        note.isPrivate = false;
        hooks.note(note, false);
    });
    Card box = card(u"Notes"_s, u"notesPanel"_s, {add});
    if (s.notes.isEmpty()) {
        box.body->addWidget(emptyState(u"assets/svg/no_notes.svg"_s,
                                       u"You Can Add Notes Here for Future Reference"_s));
        return box.frame;
    }
    for (const CrmNoteModel &note : s.notes) {
        auto *entry = new QFrame;
        entry->setObjectName(u"noteCard"_s);
        setThemeRole(entry, u"card"_s);
        auto *column = ui::column({}, 6);
        const QString author = note.addedBy ? orNa(note.addedBy->name) : u"N/A"_s;
        auto *head = ui::row({AvatharHelper::getAvatharFillColor(author, 38, 15)});
        auto *who = ui::column({label(author, 13, 500, {}, u"noteAuthor"_s)}, 2);
        auto *when = ui::row({muted(dayOf(note.date, u"dd MMM yyyy, h:mm a"))}, 4);
        const bool isPrivate = note.isPrivate.value_or(false);
        auto *privacy = new SvgPicture(
            isPrivate ? u":/assets/icons/lock.svg"_s : u":/assets/icons/link.svg"_s, QSize(12, 12));
        privacy->setObjectName(isPrivate ? u"notePrivate"_s : u"notePublic"_s);
        privacy->setTint([] { return ThemeHelper::roles().muted; });
        when->addWidget(privacy);
        when->addStretch(1);
        who->addLayout(when);
        head->addLayout(who, 1);
        head->addWidget(iconButton(u":/assets/icons/edit.svg"_s, u"editNote"_s,
                                   [hooks, note] { hooks.note(note, true); }));
        column->addLayout(head);
        column->addWidget(ui::divider());
        column->addWidget(label(text(note.title), 13, 500, {}, u"noteTitle"_s));
        column->addWidget(label(text(note.description), 12, 400, {}, u"noteDescription"_s));
        if (!note.attachments.isEmpty()) {
            QList<QWidget *> tiles;
            for (const MediaModel &media : note.attachments)
                tiles.append(new CustomMediaWidget(media, false));
            if (small) {
                for (QWidget *t : tiles)
                    column->addWidget(t, 0, Qt::AlignLeft);
            } else {
                column->addWidget(flowOf(tiles, u"noteFiles"_s));
            }
        }
        ui::setLayout(entry, column, {12, 10, 12, 10});
        box.body->addWidget(entry);
    }
    return box.frame;
}

// ---- Logs ------------------------------------------------------------------------------------

QWidget *logs(const RepairDetailsController &c, bool small, const Hooks &hooks)
{
    Card box = card(c.jobSheetLabel() + u" Logs"_s, u"logsPanel"_s);
    box.body->addWidget(new StatusChangeLogWidget(
        c.jobSheet().logs.value_or(QList<RepairLogModel>{}), small, hooks.editLog));
    return box.frame;
}

QWidget *followUps(const RepairDetailsController &c, bool small, const Hooks &hooks)
{
    Card box = card(u"Follow-Up Logs"_s, u"followUpsPanel"_s);
    box.body->addWidget(
        new FollowupLogWidget(c.jobSheet().followUpLogs.value_or(QList<CrmFollowUpLogModel>{}),
                              small, hooks.editFollowUp));
    return box.frame;
}

// ---- Attachments -----------------------------------------------------------------------------

QWidget *attachments(const RepairDetailsController &c, bool large, const Hooks &hooks)
{
    const QString name = c.attachmentsLabel();
    Card box = card(name, u"attachmentsPanel"_s);
    const QStringList urls = c.jobSheet().attachments.value_or(QList<QString>{});
    if (urls.isEmpty()) {
        box.body->addWidget(emptyState(u"assets/svg/no_attachment.svg"_s,
                                       large ? u"No Files or "_s + name + u" Available"_s
                                             : u"No "_s + name + u" Found"_s));
        return box.frame;
    }
    QList<QWidget *> thumbs;
    for (qsizetype i = 0; i < urls.size(); ++i) {
        auto *tap = new TapArea;
        tap->setObjectName(u"attachmentThumb"_s);
        tap->setFixedSize(150, 150);
        tap->setCursor(Qt::PointingHandCursor);
        // A picture that cannot be loaded shows the broken-picture mark in its square.
        auto *picture = new NetworkImage(urls[i], u":/assets/icons/broken_image.svg"_s);
        picture->setFit(NetworkImage::Fit::cover);
        ui::setLayout(tap, ui::column({picture}));
        const int index = int(i);
        QObject::connect(tap, &TapArea::tapped, tap, [hooks, index] { hooks.gallery(index); });
        thumbs.append(tap);
    }
    box.body->addWidget(flowOf(thumbs, u"attachmentThumbs"_s));
    return box.frame;
}

} // namespace repair_panels
