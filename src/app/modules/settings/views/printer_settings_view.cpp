#include "app/modules/settings/views/printer_settings_view.h"

#include "app/core/container.h"
#include "app/helpers/print_invoice/print_invoice_v2_controller.h"
#include "app/modules/settings/controllers/settings_controller.h"
#include "app/modules/settings/views/settings_cards.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/empty_data_widget.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/settings_button.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/window_width_watch.h"

#include <QGridLayout>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

QString printerIcon(const QString &name)
{
    return u":/assets/icons/"_s + name + u".svg"_s;
}

TooggleSwichCardV2 *switchCard(SettingsController *c, const QString &kind, const QString &title,
                               const QString &description)
{
    QPointer<SettingsController> owner(c);
    TooggleSwichCardOptions options;
    options.title = title;
    options.description = description;
    options.value = c->isPrinterActive(kind);
    options.isSynced = false;
    options.onChanged = [owner, kind](bool on) {
        if (owner)
            owner->printerHandler(kind, on);
    };
    auto *card = new TooggleSwichCardV2(options);
    card->setObjectName(u"printer"_s + kind.toUpper());
    if (SessionState *session = SessionState::instance()) {
        QObject::connect(&session->settings, &RxBase::changed, card, [owner, card, kind] {
            if (owner)
                card->setValue(owner->isPrinterActive(kind));
        });
    }
    return card;
}

QWidget *printerContent(SettingsController *c, bool small)
{
    SettingsButtonV2::Options tile;
    tile.title = u"Printers"_s;
    tile.icon = printerIcon(u"print"_s);
    tile.color = ThemeHelper::primaryColor();
    tile.onTap = [] { PageStack::push(settings_pages::printersPage); };
    auto *printers = new SettingsButtonV2(tile);
    printers->setObjectName(u"printersTile"_s);
    QWidget *cards = settings_cards::grid(
        {switchCard(c, u"v1"_s, u"Printer V1"_s, u"Native Printer Inbuilt Driver"_s),
         switchCard(c, u"v2"_s, u"Printer V2"_s, u"External Printer With Driver"_s)},
        small ? 1 : 2);
    return ui::widget(
        ui::column({ui::aligned(printers, Qt::AlignLeft), cards, ui::stretch()}, ui::space::large));
}

IconButtonV2 *smallButton(const QString &title, const QString &iconName, const QColor &fill,
                          std::function<void()> onTap)
{
    const QColor text = ThemeHelper::roles().onPrimary;
    IconButtonV2Options options;
    options.title = title;
    options.icon = iconName.isEmpty() ? QString() : printerIcon(iconName);
    options.horizontalPadding = 8;
    return new IconButtonTo(fill, text, text, std::move(onTap), options);
}

// Minus, the number, plus.
QWidget *counter(const QString &name, qint64 value, std::function<void(int)> step)
{
    // The neutral fill stays light in the dark theme, where the keys' light ink would vanish on
    // it: there they take the colour of keys on a card.
    const ThemeRoles roles = ThemeHelper::roles();
    const QColor fill = ThemeHelper::isDark() ? roles.raised : roles.subtle;
    const QColor ink = roles.text;
    IconButtonV2Options look;
    look.icon = printerIcon(u"minus"_s);
    auto *minus = new IconButtonTo(
        fill, ink, ink, [step] { step(-1); }, look);
    minus->setObjectName(name + u"Minus"_s);
    minus->setAccessibleName(u"Minus"_s);
    look.icon = printerIcon(u"plus"_s);
    auto *plus = new IconButtonTo(
        fill, ink, ink, [step] { step(1); }, look);
    plus->setObjectName(name + u"Plus"_s);
    plus->setAccessibleName(u"Plus"_s);
    auto *number =
        new CustomText(QString::number(value), CustomText::style(14, 600, Qt::AlignCenter, 1));
    number->setObjectName(name + u"Value"_s);
    number->setMinimumWidth(24);
    return ui::widget(ui::row({minus, number, plus}, ui::space::tight));
}

QWidget *typeIcons(const QString &type)
{
    QList<QWidget *> icons;
    const QList<std::pair<QString, QString>> kinds{{u"PrinterType.bluetooth"_s, u"bluetooth"_s},
                                                   {u"PrinterType.network"_s, u"wifi"_s},
                                                   {u"PrinterType.usb"_s, u"usb"_s}};
    auto *row = ui::row({}, ui::space::tight);
    for (const auto &[kind, name] : kinds) {
        auto *picture = new SvgPicture(printerIcon(name), QSize(16, 16));
        const bool mine = kind == type;
        picture->setObjectName(mine ? u"printerTypeShown"_s : u"printerType"_s);
        picture->setAccessibleName(name);
        picture->setTint(
            [mine] { return mine ? ThemeHelper::roles().warning : ThemeHelper::roles().text; });
        row->addWidget(picture);
    }
    return ui::widget(row);
}

QWidget *printerCard(SettingsController *c, int index, const PrinterModel &printer, bool small)
{
    QPointer<SettingsController> owner(c);
    const auto change = [owner, index](bool PrinterModel::*role) {
        return [owner, index, role] {
            if (owner)
                owner->changePrinter(index, [role](PrinterModel &p) { p.*role = !(p.*role); });
        };
    };
    const auto role = [&](const QString &title, bool PrinterModel::*flag) {
        auto *b = smallButton(
            title, {}, printer.*flag ? ThemeHelper::roles().success : ThemeHelper::roles().warning,
            change(flag));
        b->setObjectName(u"printerRole"_s + title);
        return b;
    };
    auto *remove = smallButton({}, u"delete"_s, ThemeHelper::roles().danger, [owner, index] {
        if (owner)
            owner->removePrinterHandler(index);
    });
    remove->setObjectName(u"printerRemove"_s);
    remove->setAccessibleName(u"Remove"_s);
    QWidget *method = counter(u"method"_s, printer.method, [owner, index](int step) {
        if (owner)
            owner->stepMethod(index, step);
    });
    QWidget *billType = counter(u"billType"_s, printer.billType, [owner, index](int step) {
        if (owner)
            owner->changePrinter(index, [step](PrinterModel &p) { p.billType += step; });
    });

    auto *picture = new SvgPicture(printerIcon(u"print"_s), QSize(28, 28));
    picture->setTint([] { return ThemeHelper::primaryColor(); });
    auto *name = new CustomText(printer.name, CustomText::style(15, 600, Qt::AlignLeft, 1));
    name->setObjectName(u"printerName"_s);
    CustomText::Style muted = CustomText::style(13, 400, Qt::AlignLeft, 1);
    muted.color = ThemeHelper::roles().muted;
    const bool hasAddress = printer.address && !printer.address->isEmpty();
    auto *address = new CustomText(hasAddress ? *printer.address : u"-"_s, muted);
    address->setObjectName(u"printerAddress"_s);
    QWidget *subtitle = ui::widget(ui::row({address, typeIcons(printer.type), ui::stretch()}));
    QWidget *invoice = role(u"Invoice"_s, &PrinterModel::isForInvoice);
    QWidget *barcode = role(u"Barcode"_s, &PrinterModel::isForBarcode);
    QWidget *reports = role(u"Reports"_s, &PrinterModel::isForReports);
    QWidget *kot = role(u"KOT"_s, &PrinterModel::isForKot);

    auto *card = new QFrame;
    card->setObjectName(u"printerCard"_s);
    setSurface(card, 2, 10);
    if (small) {
        billType->deleteLater();
        auto *roles = new QGridLayout;
        roles->setSpacing(ui::space::tight);
        const QList<QWidget *> cells{invoice, barcode, reports, kot, remove};
        for (qsizetype i = 0; i < cells.size(); ++i)
            roles->addWidget(cells.at(i), int(i / 2), int(i % 2), Qt::AlignLeft);
        roles->setColumnStretch(2, 1);
        ui::setLayout(card,
                      ui::row({ui::aligned(picture, Qt::AlignTop),
                               ui::Item(ui::column({name, subtitle,
                                                    ui::aligned(method, Qt::AlignLeft), roles},
                                                   ui::space::tight))
                                   .grow(1)}),
                      QMargins(12, 10, 12, 10));
        return card;
    }
    ui::setLayout(
        card,
        ui::row({picture, ui::Item(ui::column({name, subtitle}, ui::space::tight)).grow(1), method,
                 billType, invoice, barcode, reports, kot, remove}),
        QMargins(12, 10, 12, 10));
    return card;
}

} // namespace

PrinterSettingsView::PrinterSettingsView(QWidget *parent)
    : SettingsSectionPage(u"Printer Settings"_s, &printerContent, parent)
{}

PrintersView::PrintersView(QWidget *parent)
    : ScreenBase(u"Printers Config"_s, parent)
    , m_controller(Container::find<SettingsController>())
{
    setObjectName(u"printersView"_s);
    setBackVisible(true);
    const auto connectAll = [] {
        if (auto *printing = Container::find<PrintInvoiceControllerV2>())
            startTask(printing->connectPosPrinter());
    };
    const auto disconnectAll = [] {
        if (auto *printing = Container::find<PrintInvoiceControllerV2>())
            startTask(printing->disconnectPosPrinter());
    };
    const auto addPrinter = [] { PageStack::push(settings_pages::addPrinterPage); };
    const auto save = [this] {
        if (m_controller)
            startTask(m_controller->savePrinterHandler());
    };

    // The large bar's buttons are the toolkit's own, for the long press and right click of "Add
    // Printer"; a small window has the same four as icons, without them.
    const QColor ink = ThemeHelper::roles().text;
    const QColor fill = ThemeHelper::roles().surface;
    IconButtonV2Options look;
    look.title = u"Add Printer"_s;
    look.icon = printerIcon(u"plus"_s);
    look.onTap2 = [this] { startTask(setPrinter()); };
    auto *add = new IconButtonTo(fill, ink, ink, addPrinter, look);
    add->setObjectName(u"addPrinter"_s);
    look = {};
    look.title = u"Disconnect All"_s;
    look.icon = printerIcon(u"close"_s);
    auto *disconnect = new IconButtonTo(fill, ink, ink, disconnectAll, look);
    disconnect->setObjectName(u"disconnectAll"_s);
    look.title = u"Connect All"_s;
    look.icon = printerIcon(u"link"_s);
    auto *connectButton = new IconButtonTo(fill, ink, ink, connectAll, look);
    connectButton->setObjectName(u"connectAll"_s);
    look.title = u"Save Changes"_s;
    look.icon = printerIcon(u"done"_s);
    const QColor white = ThemeHelper::roles().onPrimary;
    auto *saveButton = new IconButtonTo(ThemeHelper::roles().success, white, white, save, look);
    saveButton->setObjectName(u"savePrinters"_s);
    for (QWidget *control :
         {static_cast<QWidget *>(add), static_cast<QWidget *>(disconnect),
          static_cast<QWidget *>(connectButton), static_cast<QWidget *>(saveButton)})
        addControl(control);
    const SmallLook smallOnly{.onLarge = false, .ownButton = true};
    addAction(u"Add Printer"_s, printerIcon(u"plus"_s), addPrinter, smallOnly);
    addAction(u"Disconnect All"_s, printerIcon(u"close"_s), disconnectAll, smallOnly);
    addAction(u"Connect All"_s, printerIcon(u"link"_s), connectAll, smallOnly);
    addAction(u"Save Changes"_s, printerIcon(u"done"_s), save, smallOnly);

    auto *list = new QWidget;
    m_cards = ui::column({}, ui::space::normal);
    ui::setLayout(list, m_cards, QMargins(15, 15, 15, 15));
    setBody(ui::scrolling(list));
    if (m_controller)
        connect(&m_controller->printers(), &RxBase::changed, this, &PrintersView::rebuild);
    WindowWidthWatch::follow(this, [this] {
        const bool small = ResponsiveWidget::isSmallScreen(this);
        if (small != m_small) {
            m_small = small;
            rebuild();
        }
    });
    m_small = ResponsiveWidget::isSmallScreen(this);
    rebuild();
}

void PrintersView::rebuild()
{
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        // The card whose button changed the list is still in its handler: it leaves the page
        // now and goes once the handler is done.
        if (QWidget *card = item->widget()) {
            card->hide();
            card->setParent(nullptr);
            card->deleteLater();
        }
        delete item;
    }
    if (!m_controller)
        return;
    const QList<PrinterModel> &printers = m_controller->printers().get();
    for (qsizetype i = 0; i < printers.size(); ++i)
        m_cards->addWidget(printerCard(m_controller, int(i), printers.at(i), m_small));
    m_cards->addStretch();
}

QCoro::Task<> PrintersView::setPrinter()
{
    QPointer self(this);
    QCoro::Task<std::optional<QStringList>> listing = SettingsController::systemPrinters();
    const std::optional<QStringList> queues = co_await std::move(listing);
    if (!self || !queues || !m_controller)
        co_return;
    QList<MenuOption> options;
    QPointer<SettingsController> owner = m_controller;
    for (const QString &queue : *queues) {
        options.append({queue, u"print"_s, [owner, queue] {
                            if (owner)
                                owner->addSystemPrinter(queue);
                        }});
    }
    openOptionSheet(this, options);
}
