#include "app/helpers/syncing_overlay.h"

#include "app/core/container.h"
#include "app/helpers/account_logout_dialog.h"
#include "app/helpers/settings_helper.h"
#include "app/helpers/startup_helper.h"
#include "app/session/userstate_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/responsive_widget.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtMath>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

UserstateController *overlaySession()
{
    return Container::find<UserstateController>();
}

// The product's mark drawn from its vector picture, for builds that ship no raster logo.
QImage productLogo()
{
    initAppAssets();
    QSvgRenderer renderer(u":/assets/svg/brand_logo.svg"_s);
    if (!renderer.isValid())
        return {};
    QImage image(SyncingMark::logoSize * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QSizeF fitted =
        QSizeF(renderer.defaultSize()).scaled(QSizeF(image.size()), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((image.width() - fitted.width()) / 2,
                                             (image.height() - fitted.height()) / 2),
                                     fitted));
    return image;
}

// The content's blur, kept between frames. The cover is not filled, so each frame of the mark's
// pulse repaints the content beneath the mark too, and QGraphicsBlurEffect renders the whole
// content and blurs all of it again for that: most of a core for as long as the cover shows.
// The blurred picture is kept, and a repaint that lies wholly within the cover's own parts (the
// mark, the step panel, the buttons: `coverParts`, in the content's coordinates) is drawn from
// it. Any other repaint (the content changed, the window was resized, the theme changed) renders
// and blurs afresh, as does every grab.
class KeptBlur final : public QGraphicsBlurEffect
{
public:
    explicit KeptBlur(std::function<QRegion()> coverParts)
        : m_coverParts(std::move(coverParts))
    {}

protected:
    void draw(QPainter *painter) override
    {
        const QRect bounds = boundingRect().toAlignedRect();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (m_kept.isNull() || m_keptBounds != bounds || m_kept.devicePixelRatio() != ratio ||
            !withinCoverParts(painter))
            blurAfresh(bounds, ratio);
        painter->drawPixmap(bounds.topLeft(), m_kept);
    }
    void sourceChanged(ChangeFlags) override { m_kept = QPixmap(); }

private:
    // The region being repainted is the paint engine's clip, on the device.
    bool withinCoverParts(QPainter *painter) const
    {
        const QRegion repainted =
            painter->paintEngine() ? painter->paintEngine()->systemClip() : QRegion();
        if (repainted.isEmpty())
            return false;
        return (repainted - painter->deviceTransform().map(m_coverParts())).isEmpty();
    }

    void blurAfresh(const QRect &bounds, qreal ratio)
    {
        QPixmap kept(bounds.size() * ratio);
        kept.setDevicePixelRatio(ratio);
        kept.fill(Qt::transparent);
        QPainter into(&kept);
        into.translate(-bounds.topLeft());
        QGraphicsBlurEffect::draw(&into);
        into.end();
        m_kept = std::move(kept);
        m_keptBounds = bounds;
    }

    std::function<QRegion()> m_coverParts;
    QPixmap m_kept;
    QRect m_keptBounds;
};

} // namespace

SyncingMark::SyncingMark(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"syncingMark"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SyncingMark::setMark(const QImage &logo, const QString &text)
{
    m_logo = logo;
    m_text = text;
    updateGeometry();
    update();
}

static QFont markFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPixelSize(SyncingMark::textPixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

QSize SyncingMark::baseSize() const
{
    if (!m_logo.isNull())
        return logoSize;
    const QFontMetrics metrics(markFont(this));
    return {metrics.horizontalAdvance(m_text), metrics.height()};
}

QSize SyncingMark::sizeHint() const
{
    const QSize base = baseSize();
    return {qCeil(base.width() * maxScale), qCeil(base.height() * maxScale)};
}

void SyncingMark::setScale(qreal scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    update();
}

void SyncingMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(m_scale, m_scale);
    const QSize base = baseSize();
    const QRectF box(-base.width() / 2.0, -base.height() / 2.0, base.width(), base.height());
    if (!m_logo.isNull()) {
        // Fitted into the box with its proportions, as an image widget of that size shows it.
        const QSizeF fitted = QSizeF(m_logo.size()).scaled(box.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                    m_logo);
        return;
    }
    p.setFont(markFont(this));
    p.setPen(ThemeHelper::textColor());
    p.drawText(box, Qt::AlignCenter, m_text);
}

SyncingOverlay::SyncingOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"syncingOverlay"_s);
    // Clicks and keys stay on the overlay: the content below is not ready to be used.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    // A column centred 5 pixels from the top and bottom that scrolls, without bars, when the
    // window is too low for it.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"syncingScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    m_column = new QWidget;
    m_column->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(10);
    column->addStretch();

    const auto text = [this, column](const QString &shown, const QString &name, int size,
                                     QFont::Weight weight) {
        auto *label = new QLabel(shown, m_column);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setPixelSize(size);
        font.setWeight(weight);
        label->setFont(font);
        column->addWidget(label, 0, Qt::AlignHCenter);
    };
    text(u"Syncing Data"_s, u"syncingTitle"_s, 24, QFont::DemiBold);
    text(u"Please wait while we sync your data"_s, u"syncingSubtitle"_s, 15, QFont::Light);

    m_mark = new SyncingMark(m_column);
    column->addWidget(m_mark, 0, Qt::AlignHCenter);
    // 1.0 to 1.2 in one second and back in the next, for as long as the cover lives.
    m_pulse = new QVariantAnimation(this);
    m_pulse->setStartValue(1.0);
    m_pulse->setKeyValueAt(0.5, SyncingMark::maxScale);
    m_pulse->setEndValue(1.0);
    m_pulse->setDuration(2000);
    m_pulse->setLoopCount(-1);
    connect(m_pulse, &QVariantAnimation::valueChanged, m_mark,
            [this](const QVariant &value) { m_mark->setScale(value.toReal()); });

    m_panel = new QWidget(m_column);
    m_panel->setObjectName(u"syncingSteps"_s);
    m_panel->setFixedWidth(panelWidth);
    m_panel->setMinimumHeight(panelMinHeight);
    m_panel->setMaximumHeight(panelMaxHeight);
    m_steps = new QVBoxLayout(m_panel);
    m_steps->setContentsMargins(15, 15, 15, 15);
    m_steps->setSpacing(0);
    m_steps->setAlignment(Qt::AlignTop);
    column->addWidget(m_panel, 0, Qt::AlignHCenter);

    m_retry = new QPushButton(QIcon(u":/assets/icons/refresh.svg"_s), u"Retry"_s, m_column);
    m_retry->setObjectName(u"syncingRetry"_s);
    m_retry->setFixedWidth(100);
    // White text on the primary colour, as the theme's palette gives it.
    QPalette retryColours = m_retry->palette();
    retryColours.setColor(QPalette::Button, ThemeHelper::primaryColor());
    retryColours.setColor(QPalette::ButtonText, Qt::white);
    m_retry->setPalette(retryColours);
    m_logout = new QPushButton(u"Logout"_s, m_column);
    m_logout->setObjectName(u"syncingLogout"_s);
    m_logout->setFlat(true);
    for (QPushButton *button : {m_retry, m_logout}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(36);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    scroll->setWidget(m_column);
    connect(m_retry, &QPushButton::clicked, this, [] { StartupHelper::retryHandler(); });
    connect(m_logout, &QPushButton::clicked, this, &SyncingOverlay::askLogout);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    parent->installEventFilter(this);
    setGeometry(parent->rect());
    if (UserstateController *controller = overlaySession()) {
        connect(&controller->startupModel, &RxBase::changed, this, &SyncingOverlay::refresh);
        connect(&controller->settings, &RxBase::changed, this, &SyncingOverlay::refreshMark);
        connect(&controller->business, &RxBase::changed, this, &SyncingOverlay::refreshMark);
    }
    m_panel->installEventFilter(this);
    refresh();
}

void SyncingOverlay::setBlurTarget(QWidget *content)
{
    if (m_blurTarget && m_blurTarget != content)
        m_blurTarget->setGraphicsEffect(nullptr);
    m_blurTarget = content;
    refresh();
}

// The flags start unset: only a checklist that is running or has failed covers the content.
bool SyncingOverlay::isCovering() const
{
    const UserstateController *controller = overlaySession();
    if (!controller)
        return false;
    const std::optional<bool> &completed = controller->startupModel().isCompleted;
    return completed.has_value() && !*completed;
}

void SyncingOverlay::refresh()
{
    const bool covering = isCovering();
    if (m_blurTarget) {
        const bool blurred = qobject_cast<QGraphicsBlurEffect *>(m_blurTarget->graphicsEffect());
        if (covering && !blurred) {
            auto *blur = new KeptBlur([this, content = m_blurTarget] {
                return content ? coverParts(content) : QRegion();
            });
            blur->setBlurRadius(6);
            m_blurTarget->setGraphicsEffect(blur);
        } else if (!covering && blurred) {
            m_blurTarget->setGraphicsEffect(nullptr);
        }
    }
    setVisible(covering);
    if (!covering) {
        m_pulse->stop();
        return;
    }
    raise();
    refreshMark();
    if (m_pulse->state() != QAbstractAnimation::Running)
        m_pulse->start();

    // Rebuilt on every change: seven rows at most, and the marks must follow their statuses.
    while (QLayoutItem *item = m_steps->takeAt(0)) {
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *cell = row->takeAt(0)) {
                delete cell->widget();
                delete cell;
            }
        }
        delete item;
    }
    const StartupControllerModel &model = overlaySession()->startupModel();
    for (const ItemLine &line : model.itemLines) {
        if (line.status == u"completed")
            continue;
        auto *row = new QHBoxLayout;
        row->setContentsMargins(8, 8, 8, 8);
        auto *name = new QLabel(line.name, m_panel);
        name->setObjectName(u"syncingStep"_s);
        QWidget *mark = StartupHelper::getStatusWidget(line.status, m_panel);
        row->addWidget(name, 1);
        row->addWidget(mark);
        m_steps->addLayout(row);
        // At once, not at the layout's next pass: the rows are rebuilt while the card shows.
        name->show();
        mark->show();
    }
    m_retry->setVisible(model.isError.value_or(false));
}

// The logo when the local settings hold a logo path (the product logo for an empty one),
// otherwise the business name, empty when the business has none.
void SyncingOverlay::refreshMark()
{
    const UserstateController *controller = overlaySession();
    if (!controller)
        return;
    const std::optional<QString> &path = controller->settings().logoPath;
    if (path) {
        QImage logo = SettingsHelper::getBusinessLogo(path);
        if (logo.isNull() && path->isEmpty())
            logo = productLogo();
        m_mark->setMark(logo, QString());
    } else
        m_mark->setMark(QImage(), controller->business().name.value_or(QString()));
}

QRegion SyncingOverlay::coverParts(const QWidget *content) const
{
    QRegion parts;
    const QWidget *top = window();
    for (const QWidget *part : m_column->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part->isVisible())
            parts += QRect(content->mapFrom(top, part->mapTo(top, QPoint())), part->size());
    }
    return parts;
}

void SyncingOverlay::askLogout()
{
    AccountLogoutView::ask(window(), ResponsiveWidget::isSmallScreen(window()),
                           [self = QPointer(this)](bool keepAccount) {
                               if (self)
                                   Q_EMIT self->logoutRequested(keepAccount);
                           });
}

bool SyncingOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel)
        return panelEventFilter(event);
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// The blurred content shows through; a 200 x 200 box of the page colour sits behind the
// column, and the step panel is a tint of the primary colour (an inner panel colour in dark mode).
void SyncingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeHelper::isDark();
    const QRect box(width() / 2 - 100, height() / 2 - 100, 200, 200);
    p.fillRect(box, dark ? ThemeHelper::getDarkThemeColor(1) : QColor(Qt::white));
}

bool SyncingOverlay::panelEventFilter(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QPainter p(m_panel);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = ThemeHelper::primaryColor();
    if (ThemeHelper::isDark())
        fill = ThemeHelper::getDarkThemeColor(3);
    else
        fill.setAlphaF(0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(m_panel->rect()), 10, 10);
    // A thin line under each row.
    const QColor line = QColor::fromRgba(0x1A1F1D2C);
    for (int i = 0; i < m_steps->count(); ++i) {
        if (QLayoutItem *item = m_steps->itemAt(i)) {
            const QRect row = item->geometry();
            p.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), line);
        }
    }
    return false;
}
