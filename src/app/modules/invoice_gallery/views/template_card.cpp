#include "app/modules/invoice_gallery/views/template_card.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The placeholder picture at half strength, for a card without a thumbnail.
class PlaceholderPicture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setOpacity(0.5);
        const qreal side = std::min(width(), height()) * 0.6;
        const QSizeF size(side, side);
        p.drawImage(QRectF(QRectF(rect()).center() - QPointF(side / 2, side / 2), size),
                    SvgPicture::renderAsset(gallery_cards::placeholderIcon(), size,
                                            devicePixelRatioF(), ThemeHelper::roles().muted));
    }
};

struct PictureArea
{
    QWidget *area = nullptr;
    NetworkImage *picture = nullptr;
    QWidget *view = nullptr;
};

// The picture with the eye button over its centre, or the placeholder without a thumbnail.
PictureArea pictureArea(const QString &thumbnail, NetworkImage::Fit fit,
                        const std::function<void()> &onView)
{
    PictureArea out;
    if (thumbnail.isEmpty()) {
        out.area = new PlaceholderPicture;
        out.area->setObjectName(u"galleryPlaceholder"_s);
        return out;
    }
    auto *host = new QWidget;
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(8, 8, 8, 8);
    out.picture = new NetworkImage(thumbnail, gallery_cards::placeholderIcon());
    out.picture->setFit(fit);
    out.picture->setObjectName(u"galleryThumbnail"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *eye = new RoundedIconButton({.icon = u":/assets/icons/visibility.svg"_s,
                                       .iconColor = roles.onPrimary,
                                       .bgColor = ThemeHelper::withOpacity(roles.text, 0.55),
                                       .splashColor = roles.primaryTint40,
                                       .onTap = onView,
                                       .iconSize = 16,
                                       .padding = 8});
    eye->setObjectName(u"galleryView"_s);
    eye->setAccessibleName(u"View"_s);
    grid->addWidget(out.picture, 0, 0);
    grid->addWidget(eye, 0, 0, Qt::AlignCenter);
    // The picture failed: the placeholder shows and there is nothing to look at large.
    QObject::connect(out.picture, &NetworkImage::stateChanged, eye,
                     [eye](NetworkImage::State state) {
                         eye->setVisible(state != NetworkImage::State::failed);
                     });
    eye->setVisible(out.picture->state() != NetworkImage::State::failed);
    out.area = host;
    out.view = eye;
    return out;
}

IconButtonV2 *cardButton(const QString &title, QColor titleColour, QColor fill,
                         std::function<void()> onTap)
{
    auto *b = new IconButtonV2({.title = title,
                                .titleColor = titleColour,
                                .bgColor = fill,
                                .size = 13,
                                .titleWeight = 500,
                                .verticalPadding = 8,
                                .showBorder = false,
                                .onTap = std::move(onTap)});
    b->setObjectName(u"gallery"_s + title);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

QWidget *titleLine(const QString &title)
{
    CustomText::Style style = CustomText::style(13, 500, Qt::AlignLeft, 1);
    auto *text = new CustomText(title, style);
    text->setObjectName(u"galleryTitle"_s);
    return ui::widget(ui::column({text}), QMargins(10, 8, 10, 8));
}

void frame(QWidget *card, QWidget *content, bool primaryEdge)
{
    QWidget *edged = ui::bordered(content, [primaryEdge] {
        const ThemeRoles roles = ThemeHelper::roles();
        return primaryEdge ? roles.primary : roles.border;
    });
    ui::setLayout(card, ui::column({edged}, 0));
}

} // namespace

TemplateCardOffline::TemplateCardOffline(const QString &title, const QString &thumbnail,
                                         std::function<void()> onApply,
                                         std::function<void()> onEdit, bool isDefault,
                                         gallery_cards::Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_default(isDefault)
{
    setObjectName(u"templateCardOffline"_s);
    const PictureArea picture = pictureArea(thumbnail, NetworkImage::Fit::cover, actions.onView);
    m_picture = picture.picture;
    m_view = picture.view;
    auto *column = ui::column({titleLine(title), ui::divider(), ui::Item(picture.area).grow(1)}, 0);
    if (actions.mayModify) {
        const ThemeRoles roles = ThemeHelper::roles();
        m_edit = cardButton(u"Edit"_s, roles.warning, ThemeHelper::withOpacity(roles.warning, 0.15),
                            std::move(onEdit));
        // The default's button only says so.
        m_apply = isDefault ? cardButton(u"Default"_s, roles.onPrimary, roles.primary, {})
                            : cardButton(u"Apply"_s, roles.primary, roles.primaryTint10,
                                         std::move(onApply));
        ui::addItems(column,
                     {ui::divider(),
                      ui::widget(ui::row({ui::Item(m_edit).grow(1), ui::Item(m_apply).grow(1)}, 8),
                                 QMargins(8, 8, 8, 8))});
    }
    frame(this, ui::widget(column), isDefault);
}

TemplateCardOnline::TemplateCardOnline(const QString &thumbnail, std::function<void()> onImport,
                                       const QString &title, gallery_cards::Actions actions,
                                       QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"templateCardOnline"_s);
    // A shared template's picture fills its box whole: the shop sees the design uncut.
    const PictureArea picture = pictureArea(thumbnail, NetworkImage::Fit::contain, actions.onView);
    m_picture = picture.picture;
    m_view = picture.view;
    auto *column = ui::column({titleLine(title), ui::divider(), ui::Item(picture.area).grow(1)}, 0);
    if (actions.mayModify) {
        const ThemeRoles roles = ThemeHelper::roles();
        m_import = cardButton(u"Import"_s, roles.primary, roles.primaryTint10, std::move(onImport));
        ui::addItems(column, {ui::divider(), ui::widget(ui::row({ui::Item(m_import).grow(1)}),
                                                        QMargins(8, 8, 8, 8))});
    }
    frame(this, ui::widget(column), false);
}
