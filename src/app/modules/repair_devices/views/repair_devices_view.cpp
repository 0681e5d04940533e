#include "app/modules/repair_devices/views/repair_devices_view.h"

#include "app/modules/repair_devices/controllers/repair_devices_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/floating_add_button.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tile_grid.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int smallWidth = 768;

bool narrow(const QWidget *w)
{
    const QWidget *window = w->window();
    return (window ? window->width() : w->width()) < smallWidth;
}

IconButtonV2 *cardButton(const QString &name, const QString &icon, QColor colour,
                         std::function<void()> tap)
{
    IconButtonV2Options o;
    o.icon = icon;
    o.iconColor = colour;
    o.iconsize = 16;
    o.onTap = std::move(tap);
    auto *button = new IconButtonV2(o);
    button->setObjectName(name);
    button->setAccessibleName(name == u"editDevice" ? u"Edit"_s : u"Delete"_s);
    return button;
}

QWidget *deviceCard(const RepairDeviceModel &device, bool small,
                    const QPointer<RepairDevicesController> &c, QWidget *context)
{
    auto *content = new QWidget;
    content->setObjectName(u"deviceCard"_s);
    auto *picture = new SvgPicture(
        u":/"_s + RepairDevicesController::getDeviceTypeImage(device.type.value_or(QString())),
        small ? QSize(35, 35) : QSize(50, 50));
    picture->setObjectName(u"deviceTypePicture"_s);
    picture->setTint([] { return ThemeHelper::roles().text; });
    auto *name = new CustomText(device.name.value_or(QString()),
                                CustomText::style(small ? 12 : 16, 600, Qt::AlignLeft, 2));
    name->setObjectName(u"deviceName"_s);
    auto *description = new CustomText(device.description.value_or(QString()),
                                       CustomText::style(12, 400, Qt::AlignLeft, 3));
    description->setObjectName(u"deviceDescription"_s);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(name);
    texts->addWidget(description);
    texts->addStretch(1);
    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    const QPointer<QWidget> where(context);
    auto *edit = cardButton(u"editDevice"_s, u":/assets/icons/edit.svg"_s,
                            ThemeHelper::roles().text, [c, device, where] {
                                if (c)
                                    c->openDeviceDialog(device, where);
                            });
    const QString id = device.id.value_or(QString());
    auto *remove = cardButton(u"deleteDevice"_s, u":/assets/icons/delete.svg"_s,
                              ThemeHelper::roles().danger, {});
    if (c)
        ActionBinding::bind(remove, c, [c, id] { return c->deleteDevicesHandler(id); });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(edit);
    buttons->addWidget(remove);

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->addLayout(top, 1);
    column->addLayout(buttons);
    QWidget *card = ui::bordered(content);
    card->setProperty("deviceId", id);
    return card;
}

} // namespace

RepairDevicesView::RepairDevicesView(QWidget *parent)
    : ScreenBase(u"Devices"_s, parent)
{
    auto *c = controller<RepairDevicesController>();
    if (!c)
        return;
    const QPointer<RepairDevicesController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, c, &RepairDevicesController::getDevicesHandler);
    addAction(
        u"Add New Devices"_s, u"plus"_s, [this] { openAddDevice(); }, SmallLook{.onSmall = false});

    auto *body = new QWidget;
    // No layout: the column is placed by arrange(), so its width never holds the window's.
    m_body = body;
    body->installEventFilter(this);
    m_cards = new TileGrid(body);
    m_cards->setObjectName(u"deviceCards"_s);
    m_cards->setFrameShape(QFrame::NoFrame);
    setBody(body);
    m_add = new FloatingAddButton(body);
    m_add->setObjectName(u"addDeviceFab"_s);
    m_add->setAccessibleName(u"Add New Devices"_s);
    connect(m_add, &QAbstractButton::clicked, this, [this] { openAddDevice(); });

    m_cards->follow<RepairDeviceModel>(
        c->devices,
        [this, guarded](const RepairDeviceModel &device, qsizetype) {
            return deviceCard(device, narrow(this), guarded, this);
        },
        TileGrid::Rebuild::onEveryChange);
    connect(&c->devices, &RxBase::changed, this, [this] { showListState(); });
    connect(&c->devices.isLoading, &RxBase::changed, this, [this] { showListState(); });
    connect(this, &ScreenBase::refreshRequested, this, [guarded] {
        if (guarded)
            guarded->devices.reload();
    });
    showListState();
    arrange();
}

void RepairDevicesView::openAddDevice()
{
    if (auto *c = controller<RepairDevicesController>())
        c->openDeviceDialog(std::nullopt, this);
}

void RepairDevicesView::showListState()
{
    auto *c = controller<RepairDevicesController>();
    if (!c)
        return;
    const api::RecordList<RepairDeviceModel> &list = c->devices;
    if (!list.hasLoaded() && !list.error())
        showLoading();
    else if (list.isEmpty() && list.error())
        showError(u"Device fetching Failed"_s);
    else if (list.isEmpty())
        showEmpty();
    else
        showContent();
}

bool RepairDevicesView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_body && event->type() == QEvent::Resize)
        arrange();
    return ScreenBase::eventFilter(watched, event);
}

// As many cards a row as fit at their largest width, each as high as its width over the ratio:
// 250 pixels and 1.5 on a large window, 200 and 1.2 on a small one.
void RepairDevicesView::arrange()
{
    if (!m_cards)
        return;
    const bool small = narrow(this);
    const int total = std::max(1, m_body->width());
    const int columnWidth = small ? total : std::max(1, total / 2);
    m_cards->setGeometry((total - columnWidth) / 2, 10, columnWidth,
                         std::max(1, m_body->height() - 60));
    const int spacing = small ? 10 : 20;
    const int largest = small ? 200 : 250;
    const double ratio = small ? 1.2 : 1.5;
    const int across = std::max(1, int(std::ceil(double(columnWidth) / (largest + spacing))));
    m_cards->setSpacing(spacing);
    m_cards->setColumns(across);
    const int cardWidth = std::max(1, (columnWidth - spacing * (across - 1)) / across);
    const int height = std::max(1, int(cardWidth / ratio));
    m_cards->setRowHeight([height](qsizetype) { return height; });
    m_add->setVisible(small);
}
