#include "app/modules/subscription/widgets/switch_dialogs.h"

#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/data/api/failure_toast.h"
#include "app/modules/subscription/controllers/subscription_controller.h"
#include "app/modules/subscription/widgets/onboarding_widgets.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/responsive_widget.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QColor red()
{
    return ThemeHelper::roles().danger;
}
QColor green()
{
    return ThemeHelper::roles().success;
}

// Logos seen in this run, by address.
QHash<QString, QImage> &logoCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setThemeRole(line, u"divider"_s);
    return line;
}

CustomText *greyLine(const QString &text, QWidget *parent)
{
    CustomText::Style style = CustomText::style(12, 400);
    style.color = ThemeHelper::roles().muted;
    return new CustomText(text, style, parent);
}

SessionState *switchSession()
{
    return SessionState::instance();
}

} // namespace

BusinessLogo::BusinessLogo(const std::optional<QString> &url, int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    setFixedSize(diameter, diameter);
    if (url && !url->isEmpty())
        load(*url);
}

void BusinessLogo::load(const QString &url)
{
    if (const auto cached = logoCache().constFind(url); cached != logoCache().constEnd()) {
        m_image = *cached;
        return;
    }
    QPointer self(this);
    startTask(
        ApiReq::getLogoBytes(QUrl(url)), this, [self, url](const api::Result<QByteArray> &bytes) {
            QImage image;
            if (!bytes) {
                if (api::isTestMode() && bytes.error().status == 0)
                    api::failureToast(bytes.error(), api::FailureToast::text(bytes.error().detail));
                return;
            }
            if (!image.loadFromData(*bytes))
                return;
            logoCache().insert(url, image);
            if (self) {
                self->m_image = image;
                self->update();
            }
        });
}

void BusinessLogo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (!m_image.isNull()) {
        p.setClipPath(circle);
        p.drawImage(rect(),
                    m_image.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatioByExpanding,
                                   Qt::SmoothTransformation));
        return;
    }
    // The error mark: a red ring with an exclamation mark.
    QColor fill = red();
    fill.setAlphaF(0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(circle);
    const QRectF mark =
        QRectF(rect()).adjusted(width() * 0.3, height() * 0.3, -width() * 0.3, -height() * 0.3);
    p.setPen(QPen(red(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mark);
    QFont f = appFont();
    f.setPixelSize(int(mark.height() * 0.7));
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.drawText(mark, Qt::AlignCenter, u"!"_s);
}

QStringList BusinessSwitchList::detailLines(const BusinessModel &business)
{
    return {u"Branches: "_s + QString::number(business.branches.value_or(0)),
            u"Tax No: "_s + business.gstin.value_or(u"N/A"_s),
            u"Phone No: "_s +
                (business.contactNo ? QString::number(*business.contactNo) : u"N/A"_s)};
}

BusinessSwitchList::BusinessSwitchList(SubscriptionController &controller,
                                       std::function<void()> closeDialog, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"businessSwitchList"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString currentId =
        switchSession() ? switchSession()->business().id.value_or(QString()) : QString();
    QPointer<SubscriptionController> owner(&controller);
    for (const BusinessModel &business : controller.businessList()) {
        auto *row = new ClickableRow(this);
        row->setObjectName(u"businessEntry"_s);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 10, 16, 10);
        line->setSpacing(14);
        line->addWidget(new BusinessLogo(business.logo, 70, row));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        CustomText::Style title = CustomText::style(15, 500, Qt::AlignLeft, 1);
        texts->addWidget(new CustomText(business.name.value_or(QString()), title, row));
        for (const QString &detail : detailLines(business))
            texts->addWidget(greyLine(detail, row));
        line->addLayout(texts, 1);
        auto *radio = new QRadioButton(row);
        radio->setAutoExclusive(false);
        const bool isCurrent = !currentId.isEmpty() && business.id.value_or(QString()) == currentId;
        radio->setChecked(isCurrent);
        line->addWidget(radio);
        const auto choose = [owner, business, closeDialog] {
            if (owner)
                owner->chooseBusiness(business, closeDialog);
        };
        connect(row, &ClickableRow::clicked, row, choose);
        // The radio shows the session's business, not the tap.
        connect(radio, &QRadioButton::clicked, row, [radio, isCurrent, choose] {
            radio->setChecked(isCurrent);
            choose();
        });
        column->addWidget(row);
        column->addWidget(divider(this));
    }
    column->addStretch();
}

QColor FinancialYearSwitchList::statusColor(const std::optional<QString> &status)
{
    const QString s = status.value_or(QString());
    if (s == u"Closed")
        return red();
    if (s == u"Open")
        return green();
    if (s == u"New")
        return ThemeHelper::primaryColor();
    return ThemeHelper::roles().muted;
}

FinancialYearSwitchList::FinancialYearSwitchList(SubscriptionController &controller,
                                                 std::function<void()> closeDialog,
                                                 bool fixedEntries, QWidget *parent)
    : QWidget(parent)
    , m_controller(&controller)
    , m_close(std::move(closeDialog))
    , m_fixedEntries(fixedEntries)
{
    setObjectName(u"financialYearSwitchList"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CustomToggleButtonV2::Options carryForward;
    carryForward.title = u"Carry Forward Closing Balance"_s;
    m_carryForward = new CustomToggleButtonV2(
        controller.isCarryForwardEnabled(),
        [this](bool on) {
            if (m_controller)
                m_controller->isCarryForwardEnabled = on;
        },
        carryForward, this);
    column->addWidget(m_carryForward, 0, Qt::AlignHCenter);
    connect(&controller.isCarryForwardEnabled, &RxBase::changed, this, [this] {
        if (m_controller)
            m_carryForward->setValue(m_controller->isCarryForwardEnabled());
    });
    column->addSpacing(5);
    column->addWidget(divider(this));
    column->addSpacing(5);
    m_entries = new QWidget(this);
    new QVBoxLayout(m_entries);
    m_entries->layout()->setContentsMargins(0, 0, 0, 0);
    m_entries->layout()->setSpacing(0);
    column->addWidget(m_entries);
    column->addStretch();
    rebuildEntries();
    if (m_fixedEntries)
        return;
    connect(&controller.financialYearList, &RxBase::changed, this,
            &FinancialYearSwitchList::rebuildEntries);
    if (SessionState *s = switchSession())
        connect(&s->financialYear, &RxBase::changed, this,
                &FinancialYearSwitchList::rebuildEntries);
}

void FinancialYearSwitchList::rebuildEntries()
{
    auto *column = static_cast<QVBoxLayout *>(m_entries->layout());
    while (QLayoutItem *item = column->takeAt(0)) {
        // Out of the tree at once, deleted later: the rebuild may run inside one of its
        // handlers.
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    if (!m_controller)
        return;
    const QList<FinancialYearModel> &years = m_controller->financialYearList();
    if (years.isEmpty()) {
        if (m_fixedEntries)
            return;
        column->addSpacing(20);
        column->addWidget(new CustomText(u"No Financial Year Found"_s,
                                         CustomText::style(15, 500, Qt::AlignHCenter), m_entries));
        column->addSpacing(20);
        return;
    }
    const QString currentId =
        switchSession() ? switchSession()->financialYear().id.value_or(QString()) : QString();
    QPointer<SubscriptionController> owner(m_controller);
    for (const FinancialYearModel &year : years) {
        auto *row = new ClickableRow(m_entries);
        row->setObjectName(u"financialYearEntry"_s);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(16, 10, 16, 10);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addWidget(new CustomText(year.name.value_or(QString()),
                                        CustomText::style(15, 500, Qt::AlignLeft, 1), row));
        auto *badges = new QHBoxLayout;
        badges->setSpacing(10);
        badges->addWidget(new Badge(year.status.value_or(QString()), ThemeHelper::roles().onPrimary,
                                    statusColor(year.status), 5, 11, row));
        const bool frozen = year.isFreezed.value_or(false);
        badges->addWidget(new Badge(frozen ? u"Altration Restricted"_s : u"Altration Allowed"_s,
                                    ThemeHelper::roles().onPrimary, frozen ? red() : green(), 5, 11,
                                    row));
        badges->addStretch();
        texts->addLayout(badges);
        texts->addWidget(greyLine(year.description.value_or(QString()), row));
        line->addLayout(texts, 1);
        auto *radio = new QRadioButton(row);
        radio->setAutoExclusive(false);
        const bool isCurrent = !currentId.isEmpty() && year.id.value_or(QString()) == currentId;
        radio->setChecked(isCurrent);
        line->addWidget(radio);
        const std::function<void()> close = m_close;
        const auto choose = [owner, year, close] {
            if (owner)
                owner->chooseFinancialYear(year, close);
        };
        connect(row, &ClickableRow::clicked, row, choose);
        connect(radio, &QRadioButton::clicked, row, [radio, isCurrent, choose] {
            radio->setChecked(isCurrent);
            choose();
        });
        column->addWidget(row);
        column->addWidget(divider(m_entries));
    }
}

namespace {

// The sheet or the dialog that holds `content`; it goes with its controller (a switch removes it
// with the session).
QDialog *presentList(SubscriptionController &controller, QWidget *content, const QString &name,
                     bool small)
{
    QDialog *dialog = nullptr;
    if (small) {
        dialog = DialogFrame::sheet({content}, dialogHost());
    } else {
        dialog = makeListDialog(content, name);
        dialog->open();
    }
    dialog->setObjectName(name);
    QObject::connect(&controller, &QObject::destroyed, dialog, &QDialog::close);
    return dialog;
}

// The switch may close the dialog after it is gone; the guard outlives it.
struct DialogCloser
{
    std::shared_ptr<QPointer<QDialog>> holder = std::make_shared<QPointer<QDialog>>();
    std::function<void()> close() const
    {
        return [holder = holder] {
            if (*holder)
                (*holder)->close();
        };
    }
};

} // namespace

QDialog *showBusinessSwitchDialog(SubscriptionController &controller)
{
    DialogCloser closer;
    auto *list = new BusinessSwitchList(controller, closer.close());
    const bool small = ResponsiveWidget::isSmallScreen(dialogHost());
    QDialog *dialog = presentList(controller, list, u"businessSwitchDialog"_s, small);
    *closer.holder = dialog;
    return dialog;
}

QDialog *showFinancialYearSwitchDialog(SubscriptionController &controller)
{
    DialogCloser closer;
    const bool small = ResponsiveWidget::isSmallScreen(dialogHost());
    auto *list = new FinancialYearSwitchList(controller, closer.close(), small);
    QDialog *dialog = presentList(controller, list, u"financialYearSwitchDialog"_s, small);
    *closer.holder = dialog;
    return dialog;
}
