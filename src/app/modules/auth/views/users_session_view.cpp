#include "app/modules/auth/views/users_session_view.h"

#include "app/core/container.h"
#include "app/modules/auth/controllers/auth_controller.h"
#include "app/modules/auth/widgets/auth_look.h"
#include "app/modules/auth/widgets/long_press_button.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/svg_picture.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QSvgRenderer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Role { labelRole = Qt::UserRole, kindRole };

constexpr int largeRowHeight = 64;
constexpr int smallRowHeight = 78;

QColor chipColour(const QString &kind)
{
    if (kind == u"ERP"_s)
        return ThemeHelper::primaryColor();
    if (kind == u"HRM"_s)
        return ThemeHelper::roles().successStrong;
    return ThemeHelper::roles().dangerStrong;
}

// One saved login: the person icon, the session name, the label in grey, the kind chip and the
// "more" control at the end.
class SessionRowDelegate : public QStyledItemDelegate
{
public:
    SessionRowDelegate(bool large, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_large(large)
        , m_person(u":/auth/images/person.svg"_s)
        , m_more(u":/auth/images/more.svg"_s)
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), m_large ? largeRowHeight : smallRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect row = option.rect.adjusted(4, 3, -4, -3);
        const QColor primary = ThemeHelper::primaryColor();
        if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
            QColor hover = primary;
            hover.setAlphaF(0.06);
            QPainterPath path;
            path.addRoundedRect(row, 8, 8);
            painter->fillPath(path, hover);
        }
        const qreal dpr = painter->device()->devicePixelRatioF();

        const QRectF avatar(row.left() + 8, row.center().y() - 19, 38, 38);
        QColor avatarFill = primary;
        avatarFill.setAlphaF(0.12);
        painter->setPen(Qt::NoPen);
        painter->setBrush(avatarFill);
        painter->drawEllipse(avatar);
        painter->drawImage(avatar.adjusted(9, 9, -9, -9),
                           SvgPicture::render(m_person, QSizeF(20, 20), dpr, primary));

        const QString title = index.data(Qt::DisplayRole).toString();
        const QString label = index.data(labelRole).toString();
        const QString kind = index.data(kindRole).toString();
        const int textLeft = int(avatar.right()) + 12;
        const QRect more = UsersSessionCard::moreArea(option.rect);
        const int textRight = more.left() - 8;

        QFont titleFont = option.font;
        titleFont.setPixelSize(14);
        titleFont.setWeight(QFont::Medium);
        QFont labelFont = option.font;
        labelFont.setPixelSize(12);
        QFont chipFont = option.font;
        chipFont.setPixelSize(10);
        chipFont.setWeight(QFont::Medium);
        const QFontMetrics titleMetrics(titleFont);
        const QFontMetrics chipMetrics(chipFont);
        const int chipWidth = chipMetrics.horizontalAdvance(kind) + 14;

        const int lines = m_large ? 2 : 3;
        const int lineHeight = 18;
        int y = row.center().y() - lines * lineHeight / 2;
        painter->setFont(titleFont);
        painter->setPen(ThemeHelper::textColor());
        const int titleRoom = textRight - textLeft - (m_large ? chipWidth + 8 : 0);
        const QString shownTitle = titleMetrics.elidedText(title, Qt::ElideRight, titleRoom);
        painter->drawText(QRect(textLeft, y, titleRoom, lineHeight), Qt::AlignVCenter, shownTitle);
        QRect chip;
        if (m_large)
            chip = QRect(textLeft + titleMetrics.horizontalAdvance(shownTitle) + 8, y + 1,
                         chipWidth, lineHeight - 2);
        y += lineHeight;
        painter->setFont(labelFont);
        painter->setPen(AuthLook::mutedText());
        painter->drawText(
            QRect(textLeft, y, textRight - textLeft, lineHeight), Qt::AlignVCenter,
            QFontMetrics(labelFont).elidedText(label, Qt::ElideRight, textRight - textLeft));
        y += lineHeight;
        if (!m_large)
            chip = QRect(textLeft, y + 1, chipWidth, lineHeight - 2);

        QColor chipFill = chipColour(kind);
        const QColor chipText = chipFill;
        chipFill.setAlphaF(0.14);
        QPainterPath chipPath;
        chipPath.addRoundedRect(chip, 8, 8);
        painter->fillPath(chipPath, chipFill);
        painter->setFont(chipFont);
        painter->setPen(chipText);
        painter->drawText(chip, Qt::AlignCenter, kind);

        painter->drawImage(QRectF(more).adjusted(8, 8, -8, -8),
                           SvgPicture::render(m_more, QSizeF(20, 20), dpr, AuthLook::mutedText()));
        painter->restore();
    }

private:
    bool m_large;
    mutable QSvgRenderer m_person;
    mutable QSvgRenderer m_more;
};

} // namespace

QRect UsersSessionCard::moreArea(const QRect &row)
{
    return QRect(row.right() - 44, row.center().y() - 18, 36, 36);
}

UsersSessionCard::UsersSessionCard(AuthController *controller, bool large, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
    , m_large(large)
{
    AuthLook::initAssets();
    initAppAssets();
    setObjectName(u"sessionsCard"_s);
    setThemeRole(this, u"card"_s);
    setFixedWidth(450);

    auto *mark = new SvgPicture(u":/assets/svg/brand_logo.svg"_s, QSize(40, 40), this);
    mark->setTint([] { return ThemeHelper::primaryColor(); });
    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    AuthLook::paint(divider, ThemeHelper::borderColor());

    m_model = new QStandardItemModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(u"sessionsList"_s);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new SessionRowDelegate(large, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setThemeRole(m_list, u"plain"_s);

    m_add = new LongPressButton(u"Add Account"_s, this);
    m_add->setObjectName(u"addAccount"_s);
    m_add->setIcon(QIcon(QPixmap::fromImage(
        SvgPicture::render(*new QSvgRenderer(u":/auth/images/add_person.svg"_s, m_add),
                           QSizeF(18, 18), devicePixelRatioF(), ThemeHelper::roles().onPrimary))));
    setThemeRole(m_add, u"formPrimary"_s);
    m_add->setCursor(Qt::PointingHandCursor);
    m_add->setLongPressEnabled(large);
    ui::setLayout(
        this,
        ui::column({ui::row({ui::stretch(), mark,
                             new CustomText(u"Orvane"_s, CustomText::style(28, 600), this),
                             ui::stretch()}),
                    divider, ui::Item(m_list).grow(1), m_add},
                   12),
        {20, 20, 20, 20});

    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (!m_controller || !index.isValid())
            return;
        const QPoint at = m_list->viewport()->mapFromGlobal(QCursor::pos());
        if (moreArea(m_list->visualRect(index)).contains(at)) {
            openRename(index.row());
            return;
        }
        if (index.row() < m_controller->sessions.size())
            startTask(m_controller->sessionLoginHandler(m_controller->sessions.at(index.row())));
    });
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->handleAddAccount(this);
    });
    connect(m_add, &LongPressButton::longPressed, this, [this] {
        if (m_controller)
            m_controller->eneableTestMode();
    });
    if (m_controller)
        connect(&m_controller->sessions, &RxBase::changed, this, &UsersSessionCard::refresh);
    refresh();
}

void UsersSessionCard::refresh()
{
    m_model->clear();
    if (!m_controller)
        return;
    for (const SessionModel &session : m_controller->sessions()) {
        auto *item = new QStandardItem(session.sessionName.value_or(QString()));
        item->setData(session.name, labelRole);
        item->setData(AuthController::getUserTypeName(session.userType), kindRole);
        m_model->appendRow(item);
    }
    fitHeight();
}

// The large card is 450 high, or 75 % of the window once four or more logins are saved; the
// small card takes the height of what it holds.
void UsersSessionCard::fitHeight()
{
    const int rows = m_model->rowCount();
    if (m_large) {
        const QSizeF window = windowSizeOf(this);
        const int height =
            rows >= 4 && window.height() == window.height() ? int(window.height() * 0.75) : 450;
        setFixedHeight(height);
    } else {
        m_list->setFixedHeight(qMin(rows, 5) * smallRowHeight + 4);
    }
}

void UsersSessionCard::openRename(int position)
{
    if (!m_controller || position >= m_controller->sessions.size())
        return;
    m_controller->sessionNameController =
        m_controller->sessions.at(position).sessionName.value_or(QString());
    auto *dialog = new SessionRenameDialog(m_controller, position, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QSizeF window = windowSizeOf(this);
    if (m_large && window.width() == window.width()) {
        const double vertical =
            ResponsiveWidget::isMediumScreen(this) ? window.height() / 3.5 : window.height() / 3;
        dialog->resize(int(window.width() / 3), qMax(200, int(window.height() - 2 * vertical)));
    } else if (window.width() == window.width()) {
        dialog->resize(int(window.width() * 0.9), dialog->sizeHint().height());
    }
    dialog->open();
}

SessionRenameDialog::SessionRenameDialog(AuthController *controller, int position, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(u"Account"_s);
    m_name = new QLineEdit(controller->sessionNameController(), this);
    setThemeRole(m_name, u"formField"_s);
    m_remove = new QPushButton(u"Remove"_s, this);
    m_remove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    setThemeRole(m_remove, u"formSecondary"_s);
    m_save = new QPushButton(u"Save"_s, this);
    setThemeRole(m_save, u"formPrimary"_s);
    ui::setLayout(this,
                  ui::column({new CustomText(u"Account name"_s, CustomText::style(13, 500), this),
                              m_name, ui::stretch(), ui::row({m_remove, m_save})},
                             8),
                  {20, 20, 20, 20});

    QPointer<AuthController> guard(controller);
    connect(m_name, &QLineEdit::textEdited, this, [guard](const QString &text) {
        if (guard)
            guard->sessionNameController = text;
    });
    connect(m_remove, &QPushButton::clicked, this, [guard, position] {
        if (guard)
            startTask(guard->sessionDeleteHandler(position));
    });
    connect(m_save, &QPushButton::clicked, this, [guard, position] {
        if (guard)
            startTask(guard->sessionNameEditingHandler(position));
    });
    connect(controller, &AuthController::closeDialogRequested, this, &QDialog::accept);
}

AccountKindSheet::AccountKindSheet(AuthController *controller, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(u"Choose Your Platform"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(new CustomText(u"Choose Your Platform"_s, CustomText::style(16, 500), this));
    CustomText::Style note = CustomText::style(12, 400);
    note.color = AuthLook::mutedText();
    column->addWidget(
        new CustomText(u"Click on any of the apps below to continue to login"_s, note, this));
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    m_erp = new QPushButton(u"Orvane ERP\nAre you a ERP user?  Click Here"_s, this);
    m_hrm = new QPushButton(u"HRM My-Portal\nAre you a HRM user?  Click Here"_s, this);
    for (QPushButton *tile : {m_erp, m_hrm}) {
        setThemeRole(tile, u"formSecondary"_s, u"tile"_s);
        column->addWidget(tile);
    }
    QPointer<AuthController> guard(controller);
    connect(m_erp, &QPushButton::clicked, this, [this, guard] {
        accept();
        if (guard)
            guard->openLoginForm(u"orvane_user"_s);
    });
    connect(m_hrm, &QPushButton::clicked, this, [this, guard] {
        accept();
        if (guard)
            guard->openLoginForm(u"orvane_hrm_user"_s);
    });
}

UsersSessionView::UsersSessionView(QWidget *parent)
    : QFrame(parent)
{
    // The route's binding registers the controller; a page built without it registers its own.
    m_controller = Container::find<AuthController>();
    if (!m_controller)
        m_controller = Container::put(new AuthController);
    setObjectName(u"UsersSessionView"_s);
    AuthLook::paint(this, AuthLook::pageTint());

    const auto centred = [this](bool large, QWidget *parent) -> QWidget * {
        auto *holder = new QWidget(parent);
        auto *grid = new QGridLayout(holder);
        grid->setContentsMargins(10, 20, 10, 20);
        if (large)
            grid->addWidget(new UsersSessionLargeScreenView(m_controller, holder), 0, 0,
                            Qt::AlignCenter);
        else
            grid->addWidget(new UsersSessionSmallScreenView(m_controller, holder), 0, 0,
                            Qt::AlignHCenter | Qt::AlignVCenter);
        return holder;
    };
    m_layouts =
        new ResponsiveWidget([centred](QWidget *parent) { return centred(true, parent); }, {},
                             [centred](QWidget *parent) { return centred(false, parent); }, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_layouts);

    if (!m_controller) {
        m_overlay = new BusyOverlay(this);
        return;
    }
    m_overlay = BusyOverlay::follow(this, m_controller->isLoading);
    connect(m_controller, &AuthController::accountKindSheetRequested, this, [this] {
        auto *sheet = new AccountKindSheet(m_controller, window());
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
    });
}

AuthController *UsersSessionView::controller() const
{
    return m_controller;
}

// The check starts once the page has been shown for the first time.
void UsersSessionView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_started || !m_controller)
        return;
    m_started = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_controller)
                startTask(m_controller->onReady());
        },
        Qt::QueuedConnection);
}
