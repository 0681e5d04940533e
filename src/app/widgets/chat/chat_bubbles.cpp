#include "app/widgets/chat/chat_bubbles.h"

#include "app/theme/support_tones.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

CustomText *bubbleText(const QString &text, const QColor &colour, int size, int maxLines)
{
    CustomText::Style look = CustomText::style(size, 400, Qt::AlignLeft, maxLines);
    look.color = colour;
    return new CustomText(text, look);
}

// A bubble: the message over its time at the lower right, at most 420 wide so that a long
// message wraps instead of pushing the picture away.
QWidget *bubble(CustomText *message, CustomText *time, std::function<QColor()> fill)
{
    auto *box = ui::roundedFill(std::move(fill), 10);
    box->setObjectName(u"chatBubble"_s);
    ui::setLayout(box, ui::column({message, ui::aligned(time, Qt::AlignRight)}, 4),
                  QMargins(14, 10, 14, 8));
    box->setMaximumWidth(420);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return box;
}

// The bundled picture cut to a circle.
class RoundPicture : public QWidget
{
public:
    RoundPicture(const QString &asset, int diameter)
        : m_asset(asset)
    {
        setObjectName(u"chatAvatar"_s);
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        p.setClipPath(circle);
        p.drawImage(QRectF(rect()), SvgPicture::renderAsset(m_asset, size(), devicePixelRatioF()));
    }

private:
    QString m_asset;
};

} // namespace

SendCaht::SendCaht(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"sendChat"_s);
    const ThemeRoles roles = ThemeHelper::roles();
    auto *message = bubbleText(QString::fromLatin1(text), roles.onPrimary, 13, 0);
    message->setObjectName(u"chatText"_s);
    auto *at = bubbleText(QString::fromLatin1(time), roles.muted, 10, 1);
    at->setObjectName(u"chatTime"_s);
    ui::setLayout(this, ui::row({ui::stretch(),
                                 bubble(message, at, [] { return ThemeHelper::roles().primary; })},
                                0));
}

ReplyCaht::ReplyCaht(const QString &text, bool small, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"replyChat"_s);
    m_message = bubbleText(text, {}, 13, 5);
    m_message->setObjectName(u"chatText"_s);
    auto *at = bubbleText(QString::fromLatin1(SendCaht::time), ThemeHelper::roles().muted, 10, 1);
    at->setObjectName(u"chatTime"_s);
    m_avatar = new RoundPicture(QString::fromLatin1(avatarAsset), small ? 40 : 54);
    ui::setLayout(this,
                  ui::row({ui::gap(small ? 10 : 30), ui::aligned(m_avatar, Qt::AlignTop),
                           bubble(m_message, at,
                                  [] {
                                      return ThemeHelper::isDark()
                                                 ? ThemeHelper::getDarkThemeColor(3)
                                                 : QColor::fromRgba(SupportTone::incomingBubble);
                                  }),
                           ui::stretch()},
                          10));
}
