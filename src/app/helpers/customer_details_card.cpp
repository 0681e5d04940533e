#include "app/helpers/customer_details_card.h"

#include "app/core/toast_center.h"
#include "app/routes/arguments/accounts.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/avathar_helper.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

const QRgb callColour = 0xFFF6761A;
const QRgb copyColour = 0xFF6C63FF;
const QRgb chatColour = 0xFF3BCF88;
// The circle of the customer's initials and the size of its letters.
const qreal avatarSide = 45;
const qreal avatarLetters = 12;
// The card's contact icons and its more button: near black, white in the dark look.
QColor plainInk()
{
    return ThemeHelper::isDark() ? QColor(Qt::white) : QColor::fromRgba(0xFF111111);
}
// The size of the header's round buttons' icons.
int actionIconSize(bool compact)
{
    return compact ? 14 : RoundedIconButton::Options{}.iconSize;
}
const QString iconsFolder = u":/assets/icons/"_s;

// A filled rounded box behind the summary and the balance chip, over `box`.
void paintCardBox(QPainter &painter, const QRect &box, const QColor &fill, const QColor &border,
                  qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

// The more button: a static face inside a widget that takes the press and opens the menu.
class CardMenuButton : public QWidget
{
public:
    CardMenuButton(RoundedIconButton *face, std::function<void()> open, QWidget *parent)
        : QWidget(parent)
        , m_open(std::move(open))
    {
        setObjectName(u"customerCardMore"_s);
        setAccessibleName(u"More"_s);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        face->setParent(this);
        layout->addWidget(face);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *) override { m_open(); }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Space)
            m_open();
        else
            QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_open;
};

} // namespace

// What the card draws itself at a place in its layout, sized and placed there as a widget of
// that size and alignment is: as widgets, its contact icons and its lines were each one more to
// polish, show and lay out.
class CustomerDetailsCard::Drawn : public QLayoutItem
{
public:
    using Paint = std::function<void(QPainter &, const QRect &)>;
    Drawn(QSize hint, QSize minimum, QSize maximum, Qt::Alignment alignment, Paint paint)
        : QLayoutItem(alignment)
        , m_hint(hint)
        , m_minimum(minimum)
        , m_maximum(maximum)
        , m_paint(std::move(paint))
    {}
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSize() const override { return m_minimum; }
    QSize maximumSize() const override
    {
        // An aligned widget may be given any room in that direction: it takes its own size in it.
        QSize most = m_maximum;
        if (alignment() & Qt::AlignHorizontal_Mask)
            most.setWidth(QLAYOUTSIZE_MAX);
        if (alignment() & Qt::AlignVertical_Mask)
            most.setHeight(QLAYOUTSIZE_MAX);
        return most;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return m_rect; }
    void setGeometry(const QRect &r) override
    {
        QSize s = r.size().boundedTo(m_maximum);
        if (alignment() & Qt::AlignHorizontal_Mask)
            s.setWidth(qMin(s.width(), m_hint.width()));
        if (alignment() & Qt::AlignVertical_Mask)
            s.setHeight(qMin(s.height(), m_hint.height()));
        int x = r.x();
        int y = r.y();
        if (alignment() & Qt::AlignRight)
            x += r.width() - s.width();
        else if (!(alignment() & Qt::AlignLeft))
            x += (r.width() - s.width()) / 2;
        if (alignment() & Qt::AlignBottom)
            y += r.height() - s.height();
        else if (!(alignment() & Qt::AlignTop))
            y += (r.height() - s.height()) / 2;
        m_rect = QRect(x, y, s.width(), s.height());
    }
    void paint(QPainter &painter) const
    {
        if (!m_rect.isEmpty())
            m_paint(painter, m_rect);
    }

private:
    QSize m_hint;
    QSize m_minimum;
    QSize m_maximum;
    Paint m_paint;
    QRect m_rect;
};

QList<CustomerDetailsCard::Picture> CustomerDetailsCard::pictures(bool compact)
{
    const QSizeF action(actionIconSize(compact), actionIconSize(compact));
    const QSizeF contact(16, 16);
    return {
        {iconsFolder + u"phone.svg"_s, action, QColor::fromRgba(callColour)},
        {iconsFolder + u"copy.svg"_s, action, QColor::fromRgba(copyColour)},
        {iconsFolder + u"whatsapp_icon.svg"_s, action, QColor::fromRgba(chatColour)},
        {iconsFolder + u"more.svg"_s, action, plainInk()},
        {iconsFolder + u"phone.svg"_s, contact, plainInk()},
        {iconsFolder + u"email.svg"_s, contact, plainInk()},
        {iconsFolder + u"receipt_long.svg"_s, contact, plainInk()},
        {iconsFolder + u"location_on.svg"_s, contact, plainInk()},
    };
}

QFont CustomerDetailsCard::initialsFont()
{
    return AvatharHelper::filled(QString(), avatarSide, avatarLetters, QColor(Qt::black)).font();
}

CustomerDetailsCard::CustomerDetailsCard(AccountModel customer, std::optional<QString> title,
                                         QWidget *parent)
    : QFrame(parent)
    , m_customer(std::move(customer))
    , m_title(std::move(title))
{
    setObjectName(u"customerDetailsCard"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_compact = ResponsiveWidget::isSmallScreen(this);
    rebuild();
}

QString CustomerDetailsCard::titleText() const
{
    if (m_title)
        return *m_title;
    return m_compact ? u"Customer"_s : u"Customer Details"_s;
}

QString CustomerDetailsCard::nameText(const AccountModel &customer)
{
    return customer.name.value_or(QString());
}

QString CustomerDetailsCard::codeText(const AccountModel &customer)
{
    if (customer.uId)
        return *customer.uId;
    if (customer.customId)
        return *customer.customId;
    return u"N/A"_s;
}

QString CustomerDetailsCard::balanceText(const AccountModel &customer)
{
    return formatting::amount(customer.balance.value_or(0.0));
}

QColor CustomerDetailsCard::balanceColor(const AccountModel &customer)
{
    return QColor::fromRgba(customer.balance.value_or(0.0) > 0 ? 0xFF3BCF88 : 0xFFEB6363);
}

QString CustomerDetailsCard::phoneText(const AccountModel &customer)
{
    return customer.phone ? QString::number(*customer.phone) : u"N/A"_s;
}

QString CustomerDetailsCard::emailText(const AccountModel &customer)
{
    return customer.mailId.value_or(u"N/A"_s);
}

QString CustomerDetailsCard::gstText(const AccountModel &customer)
{
    return customer.gstin.value_or(u"N/A"_s);
}

QString CustomerDetailsCard::addressText(const AccountModel &customer)
{
    const auto &address = customer.address;
    const QString line = address ? address->address.value_or(QString()) : QString();
    const QString state = address ? address->state.value_or(QString()) : QString();
    const QString pin =
        address && address->pinCode ? QString::number(*address->pinCode) : QString();
    return line + u", "_s + state + u", "_s + pin;
}

std::optional<QString> CustomerDetailsCard::internationalNumber(const AccountModel &customer)
{
    if (!customer.phone || *customer.phone <= 0)
        return std::nullopt;
    const QString digits = QString::number(*customer.phone);
    // A ten-digit number is a local one: the business's country code makes it dialable from
    // anywhere (91 for India); a longer number already carries its country.
    if (digits.size() == 10) {
        const SessionState *session = SessionState::instance();
        QString code =
            session ? session->businessSettings().generalSettings.defaultCountryCode : u"91"_s;
        code.remove(u'+');
        return code + digits;
    }
    return digits;
}

std::optional<QUrl> CustomerDetailsCard::callUri(const AccountModel &customer)
{
    const std::optional<QString> number = internationalNumber(customer);
    if (!number)
        return std::nullopt;
    return QUrl(u"tel:+"_s + *number);
}

std::optional<QUrl> CustomerDetailsCard::chatUrl(const AccountModel &customer)
{
    const std::optional<QString> number = internationalNumber(customer);
    if (!number)
        return std::nullopt;
    return QUrl(u"https://wa.me/"_s + *number);
}

void CustomerDetailsCard::call()
{
    if (const std::optional<QUrl> uri = callUri(m_customer))
        QDesktopServices::openUrl(*uri);
}

void CustomerDetailsCard::copyPhone()
{
    if (!m_customer.phone)
        return;
    QApplication::clipboard()->setText(QString::number(*m_customer.phone));
    snackbarV2(AlertType::success, u"Copied to Clipboard"_s);
}

void CustomerDetailsCard::openChat()
{
    if (const std::optional<QUrl> url = chatUrl(m_customer))
        QDesktopServices::openUrl(*url);
}

QMenu *CustomerDetailsCard::openMenu() const
{
    return m_menu && m_menu->isVisible() ? m_menu : nullptr;
}

void CustomerDetailsCard::showMoreMenu()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->setObjectName(u"customerCardMenu"_s);
        QAction *ledger = m_menu->addAction(u"Ledger"_s);
        ledger->setData(1);
        connect(ledger, &QAction::triggered, this,
                [this] { PageStack::push(routes::ledger, {m_customer}); });
    }
    m_menu->popup(m_more->mapToGlobal(QPoint(0, m_more->height())));
}

bool CustomerDetailsCard::event(QEvent *event)
{
    const bool handled = QFrame::event(event);
    // The layout follows the window's width class, whatever width the card itself gets.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        const bool compact = ResponsiveWidget::isSmallScreen(this);
        if (compact != m_compact) {
            m_compact = compact;
            rebuild();
        }
    }
    return handled;
}

namespace {

// Takes everything out of `layout`, deleting the widgets it held.
void emptyLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout())
            emptyLayout(inner);
        delete item->widget();
        delete item;
    }
}

} // namespace

void CustomerDetailsCard::rebuild()
{
    // The card's own layout holds what it shows, without a holder widget between (one more to
    // polish, show and lay out, and one more ancestor for each of the others to be polished
    // against): built again, it is emptied first. What the card drew went with its places.
    emptyLayout(layout());
    m_drawn.clear();
    // A thin line across the card.
    const auto divider = [this] {
        auto *line = new Drawn(QSize(0, 1), QSize(0, 1), QSize(QLAYOUTSIZE_MAX, 1), {},
                               [](QPainter &painter, const QRect &at) {
                                   painter.fillRect(at, ThemeHelper::borderColor());
                               });
        m_drawn.append([line](QPainter &painter) { line->paint(painter); });
        return line;
    };
    // A contact icon, at the top of its line.
    const auto icon = [this](const QString &name) {
        const QString path = iconsFolder + name + u".svg"_s;
        const QSize size(16, 16);
        auto *place = new Drawn(
            size, size, size, Qt::AlignTop, [this, path, size](QPainter &painter, const QRect &at) {
                painter.drawImage(at.topLeft(), SvgPicture::renderAsset(
                                                    path, size, devicePixelRatioF(), plainInk()));
            });
        m_drawn.append([place](QPainter &painter) { place->paint(painter); });
        return place;
    };
    const bool dark = ThemeHelper::isDark();
    const ThemeRoles roles = ThemeHelper::roles();
    auto *column = static_cast<QVBoxLayout *>(layout());

    // Header: the title and the four actions.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(14, m_compact ? 6 : 10, 10, m_compact ? 6 : 10);
    header->setSpacing(6);
    auto *title = new CustomText(titleText(), CustomText::style(14, 500, Qt::AlignLeft, 1), this);
    title->setObjectName(u"customerCardTitle"_s);
    header->addWidget(title, 1, Qt::AlignVCenter);
    const bool hasPhone = m_customer.phone.has_value();
    const auto action = [this](const QString &icon, QRgb rgb, const QString &name,
                               std::function<void()> onTap) {
        RoundedIconButton::Options options;
        options.icon = iconsFolder + icon + u".svg"_s;
        options.iconColor = QColor::fromRgba(rgb);
        options.splashColor = QColor::fromRgba(rgb);
        options.bgColor = ThemeHelper::withOpacity(QColor::fromRgba(rgb), 0.1);
        options.padding = 6;
        options.iconSize = actionIconSize(m_compact);
        options.onTap = std::move(onTap);
        auto *button = new RoundedIconButton(options, this);
        button->setObjectName(name);
        button->setAccessibleName(name);
        button->setToolTip(name);
        return button;
    };
    m_call = action(u"phone"_s, callColour, u"Call"_s, [this] { call(); });
    m_copy = action(u"copy"_s, copyColour, u"Copy phone number"_s, [this] { copyPhone(); });
    m_whatsApp = action(u"whatsapp_icon"_s, chatColour, u"WhatsApp"_s, [this] { openChat(); });
    // Without a number there is nothing to call, copy or chat with.
    for (RoundedIconButton *button : {m_call, m_copy, m_whatsApp}) {
        button->setEnabled(hasPhone);
        header->addWidget(button, 0, Qt::AlignVCenter);
    }
    RoundedIconButton::Options more;
    more.icon = iconsFolder + u"more.svg"_s;
    more.iconColor = plainInk();
    more.bgColor = ThemeHelper::withOpacity(Qt::gray, 0.1);
    more.splashColor = ThemeHelper::withOpacity(Qt::gray, 0.3);
    more.padding = 6;
    more.iconSize = actionIconSize(m_compact);
    more.isStatic = true;
    m_more = new CardMenuButton(
        new RoundedIconButton(more), [this] { showMoreMenu(); }, this);
    header->addWidget(m_more, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addItem(divider());

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(m_compact ? 4 : 12);

    // Summary: avatar, name and code, balance chip.
    const QColor summaryFill = m_compact && dark ? ThemeHelper::getDarkThemeColor(4)
                                                 : ThemeHelper::withOpacity(roles.primary, 0.1);
    // The summary's rounded box and the chip's are drawn by the card round their rows, and its
    // avatar at its place: as widgets each was one more to polish, show and lay out.
    auto *summaryRow = new QHBoxLayout;
    summaryRow->setContentsMargins(10, 10, 10, 10);
    summaryRow->setSpacing(10);
    m_drawn.append([summaryRow, summaryFill](QPainter &painter) {
        paintCardBox(painter, summaryRow->geometry(), summaryFill, QColor(), 10);
    });
    const Avathar avathar =
        AvatharHelper::filled(nameText(m_customer), avatarSide, avatarLetters, roles.primary);
    const int side = qCeil(avathar.diameter);
    auto *avatar = new Drawn(
        QSize(side, side), QSize(side, side), QSize(side, side), Qt::AlignVCenter,
        [avathar](QPainter &painter, const QRect &at) { avathar.paint(painter, QRectF(at)); });
    m_drawn.append([avatar](QPainter &painter) { avatar->paint(painter); });
    summaryRow->addItem(avatar);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    auto *name =
        new CustomText(nameText(m_customer), CustomText::style(14, 500, Qt::AlignLeft, 1), this);
    name->setObjectName(u"customerCardName"_s);
    names->addWidget(name);
    CustomText::Style codeStyle = CustomText::style(12, 400, Qt::AlignLeft, 1);
    codeStyle.color = roles.muted;
    auto *code = new CustomText(codeText(m_customer), codeStyle, this);
    code->setObjectName(u"customerCardCode"_s);
    names->addWidget(code);
    summaryRow->addLayout(names, 1);
    const QColor balanceInk = balanceColor(m_customer);
    const QMargins chipMargins(10, 5, 10, 5);
    auto *chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(chipMargins);
    CustomText::Style balanceStyle = CustomText::style(13, 600, Qt::AlignCenter, 1);
    balanceStyle.color = balanceInk;
    auto *balance = new CustomText(balanceText(m_customer), balanceStyle, this);
    balance->setObjectName(u"customerCardBalance"_s);
    chipRow->addWidget(balance);
    summaryRow->addLayout(chipRow);
    summaryRow->setAlignment(chipRow, Qt::AlignVCenter);
    // The chip stands round its text where its row put it (centred in the summary's height).
    m_drawn.append([balance, chipMargins, dark, balanceInk](QPainter &painter) {
        paintCardBox(painter, balance->geometry().marginsAdded(chipMargins),
                     dark ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white),
                     ThemeHelper::withOpacity(balanceInk, 0.5), 8);
    });
    body->addLayout(summaryRow);

    struct Item
    {
        QString label;
        QString icon;
        QString value;
        int maxLines;
        bool ellipsis;
        QString name;
    };
    const QList<Item> items{
        {u"Phone"_s, u"phone"_s, phoneText(m_customer), 20, true, u"customerCardPhone"_s},
        {u"Email"_s, u"email"_s, emailText(m_customer), 20, true, u"customerCardEmail"_s},
        {u"GST No"_s, u"receipt_long"_s, gstText(m_customer), 20, true, u"customerCardGst"_s},
        {u"Address"_s, u"location_on"_s, addressText(m_customer), 10, false,
         u"customerCardAddress"_s},
    };
    if (m_compact) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item &item = items.at(i);
            if (i > 0)
                body->addItem(divider());
            auto *row = new QHBoxLayout;
            row->setContentsMargins(2, 6, 2, 6);
            row->setSpacing(8);
            row->addItem(icon(item.icon));
            row->addWidget(new CustomText(item.label + u':',
                                          CustomText::style(13, 400, Qt::AlignLeft, 1), this),
                           0, Qt::AlignTop);
            CustomText::Style valueStyle =
                CustomText::style(13, 500, Qt::AlignRight, item.maxLines);
            valueStyle.overflow = item.ellipsis;
            auto *value = new CustomText(item.value, valueStyle, this);
            value->setObjectName(item.name);
            row->addWidget(value, 1);
            body->addLayout(row);
        }
    } else {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(12);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item &item = items.at(i);
            auto *cell = new QVBoxLayout;
            cell->setSpacing(4);
            CustomText::Style labelStyle = CustomText::style(12, 400, Qt::AlignLeft, 1);
            labelStyle.color = roles.muted;
            cell->addWidget(new CustomText(item.label + u':', labelStyle, this));
            auto *line = new QHBoxLayout;
            line->setSpacing(8);
            line->addItem(icon(item.icon));
            CustomText::Style valueStyle = CustomText::style(13, 500, Qt::AlignLeft, item.maxLines);
            valueStyle.overflow = item.ellipsis;
            auto *value = new CustomText(item.value, valueStyle, this);
            value->setObjectName(item.name);
            line->addWidget(value, 1);
            cell->addLayout(line);
            // Phone above Email on the left, GST No above Address on the right.
            grid->addLayout(cell, int(i % 2), int(i / 2), Qt::AlignTop);
        }
        body->addLayout(grid);
    }
    column->addLayout(body);
}

void CustomerDetailsCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeHelper::borderColor(), 1));
    painter.setBrush(ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    // Built again, the content shows on the loop's next turn (its Call button with it): until
    // then, as with widgets, what it holds is not drawn.
    if (m_drawn.isEmpty() || !m_call->isVisible())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto &draw : std::as_const(m_drawn))
        draw(painter);
}
