#include "app/widgets/avathar_helper.h"

#include "app/theme/theme_data.h"
#include "app/widgets/photo_circles.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

QColor atOpacity(QColor colour, qreal opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

// A bank: a roof over three columns on a step.
void paintBank(QPainter &painter, const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath roof;
    roof.moveTo(box.left(), box.top() + h * 0.32);
    roof.lineTo(box.center().x(), box.top());
    roof.lineTo(box.right(), box.top() + h * 0.32);
    roof.closeSubpath();
    painter.drawPath(roof);
    const qreal column = w * 0.14;
    for (int i = 0; i < 3; ++i) {
        const qreal x = box.left() + w * 0.12 + i * (w * 0.76 - column) / 2;
        painter.drawRect(QRectF(x, box.top() + h * 0.4, column, h * 0.42));
    }
    painter.drawRect(QRectF(box.left(), box.bottom() - h * 0.12, w, h * 0.12));
}

// Cash: the outline of a note with a coin in its middle.
void paintCash(QPainter &painter, const QRectF &box, const QColor &ink)
{
    const QRectF note(box.left(), box.top() + box.height() * 0.2, box.width(), box.height() * 0.6);
    painter.setPen(QPen(ink, std::max<qreal>(1.2, box.width() / 10)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(note, 2, 2);
    const qreal coin = note.height() * 0.45;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(
        QRectF(note.center().x() - coin / 2, note.center().y() - coin / 2, coin, coin));
}

} // namespace

void Avathar::paint(QPainter &painter, const QRectF &circle, const QImage &image) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath round;
    round.addEllipse(circle);
    if (picture) {
        if (!image.isNull()) {
            painter.setClipPath(round);
            const QSize pixels = (circle.size() * painter.device()->devicePixelRatioF()).toSize();
            // A photo already cut to this circle (PhotoCircles) is drawn as it is.
            if (image.size() == pixels)
                painter.drawImage(circle, image);
            else
                painter.drawImage(circle, image.scaled(pixels, Qt::KeepAspectRatioByExpanding,
                                                       Qt::SmoothTransformation));
        }
        painter.restore();
        return;
    }
    painter.fillPath(round, fill);
    if (glyph != Glyph::none) {
        const qreal side = circle.width() * 0.45;
        const QRectF box(circle.center().x() - side / 2, circle.center().y() - side / 2, side,
                         side);
        painter.setBrush(ink);
        if (glyph == Glyph::bank)
            paintBank(painter, box);
        else
            paintCash(painter, box, ink);
        painter.restore();
        return;
    }
    const QFont font = this->font();
    painter.setFont(font);
    painter.setPen(ink);
    const QString shown =
        QFontMetrics(font).elidedText(initials, Qt::ElideRight, int(circle.width()));
    painter.drawText(circle, Qt::AlignCenter, shown);
    painter.restore();
}

QFont Avathar::font() const
{
    QFont font = appFont();
    font.setPixelSize(std::max(1, qRound(fontSize)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

AvatharWidget::AvatharWidget(Avathar avathar, QWidget *parent)
    : QWidget(parent)
    , m_avathar(std::move(avathar))
{
    const int side = qCeil(m_avathar.diameter);
    setFixedSize(side, side);
    if (m_avathar.picture && !m_avathar.picture->isEmpty())
        loadPicture(*m_avathar.picture);
}

void AvatharWidget::setAvathar(Avathar avathar)
{
    m_avathar = std::move(avathar);
    m_image = {};
    const int side = qCeil(m_avathar.diameter);
    setFixedSize(side, side);
    if (m_avathar.picture && !m_avathar.picture->isEmpty())
        loadPicture(*m_avathar.picture);
    update();
}

QString AvatharWidget::shownText() const
{
    if (m_avathar.picture || m_avathar.glyph != Avathar::Glyph::none)
        return {};
    return m_avathar.initials;
}

QSize AvatharWidget::sizeHint() const
{
    const int side = qCeil(m_avathar.diameter);
    return {side, side};
}

void AvatharWidget::loadPicture(const QString &address)
{
    // Fetched, decoded and cut to this circle off the window's thread; kept for every later
    // avatar of the address at this size.
    m_image = PhotoCircles::instance().circle(address, m_avathar.diameter, devicePixelRatioF());
    if (!m_image.isNull() || m_following)
        return;
    m_following = true;
    connect(&PhotoCircles::instance(), &PhotoCircles::ready, this, [this](const QString &url) {
        if (m_avathar.picture != url || !m_image.isNull())
            return;
        m_image = PhotoCircles::instance().circle(url, m_avathar.diameter, devicePixelRatioF());
        update();
    });
}

void AvatharWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_avathar.paint(painter, QRectF(rect()), m_image);
}

QColor AvatharHelper::getRandomColor()
{
    return QColor::fromRgba(colors.at(QRandomGenerator::global()->bounded(int(colors.size()))));
}

QString AvatharHelper::initials(const QString &name)
{
    // Split at every single blank: two blanks in a row make an empty word, which gives nothing.
    const QStringList words = name.split(u' ');
    QString out;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        out += words.at(i).left(1).toUpper();
    return out;
}

Avathar AvatharHelper::tinted(const QString &name, qreal diameter, qreal fontSize, int weight)
{
    const QColor colour = getRandomColor();
    return {.initials = initials(name),
            .fill = atOpacity(colour, 0.1),
            .ink = colour,
            .diameter = diameter,
            .fontSize = fontSize,
            .weight = weight,
            .glyph = Avathar::Glyph::none,
            .picture = std::nullopt};
}

Avathar AvatharHelper::filled(const QString &name, qreal diameter, qreal fontSize,
                              std::optional<QColor> fillColor)
{
    QColor fill = fillColor.value_or(getRandomColor());
    fill.setAlphaF(1.0);
    return {.initials = initials(name),
            .fill = fill,
            .ink = QColor(Qt::white),
            .diameter = diameter,
            .fontSize = fontSize,
            .weight = 600,
            .glyph = Avathar::Glyph::none,
            .picture = std::nullopt};
}

Avathar AvatharHelper::user(const UserModel &user, qreal size, qreal fontSize)
{
    Avathar look = tinted(user.name.value_or(QString()), size, fontSize, 500);
    if (user.dpImage)
        look.picture = user.dpImage->path.value_or(QString());
    return look;
}

Avathar AvatharHelper::account(const AccountModel &account)
{
    const QString type = account.type.value_or(QString());
    const int weight = type == u"sundry-debtors"_s ? 500 : 600;
    Avathar look = tinted(account.name.value_or(QString()), 40, 14, weight);
    if (type == u"Bank Accounts"_s)
        look.glyph = Avathar::Glyph::bank;
    else if (type == u"Cash-in-hand"_s)
        look.glyph = Avathar::Glyph::cash;
    return look;
}

AvatharWidget *AvatharHelper::getAvathar(const QString &name, QWidget *parent)
{
    return new AvatharWidget(tinted(name, 40, 14, 600), parent);
}

AvatharWidget *AvatharHelper::getAvatharCustomSize(const QString &name, qreal diameter,
                                                   qreal fontSize, QWidget *parent)
{
    return new AvatharWidget(tinted(name, diameter, fontSize, 500), parent);
}

AvatharWidget *AvatharHelper::getAvatharFillColor(const QString &name, qreal diameter,
                                                  qreal fontSize, std::optional<QColor> fillColor,
                                                  QWidget *parent)
{
    return new AvatharWidget(filled(name, diameter, fontSize, fillColor), parent);
}

AvatharWidget *AvatharHelper::getUserAvathar(const UserModel &user, qreal size, qreal fontSize,
                                             QWidget *parent)
{
    return new AvatharWidget(AvatharHelper::user(user, size, fontSize), parent);
}

AvatharWidget *AvatharHelper::getAccountAvathar(const AccountModel &account, QWidget *parent)
{
    return new AvatharWidget(AvatharHelper::account(account), parent);
}
