#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/user_model.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

// What one avatar shows: the initials (or an account kind's glyph, or a picture) on a circle.
// Painted by AvatharWidget and, without a widget, inside list tiles.
struct Avathar
{
    enum class Glyph { none, bank, cash };

    QString initials;
    QColor fill; // the circle
    QColor ink;  // the letters or the glyph
    qreal diameter = 40;
    qreal fontSize = 14;
    int weight = 600;
    Glyph glyph = Glyph::none;
    std::optional<QString> picture; // the address of a picture that replaces the letters

    void paint(QPainter &painter, const QRectF &circle, const QImage &image = {}) const;
    // The font the letters are drawn in.
    QFont font() const;
};

// One avatar on screen. A picture is fetched once per address for the whole program and shown
// when it arrives; until then, and when it cannot be had, the circle stays empty.
class AvatharWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AvatharWidget(Avathar avathar, QWidget *parent = nullptr);

    const Avathar &avathar() const { return m_avathar; }
    // For a row kept across reloads that now shows someone else.
    void setAvathar(Avathar avathar);
    // The letters shown ("" for a picture or a glyph).
    QString shownText() const;
    bool hasPicture() const { return !m_image.isNull(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadPicture(const QString &address);

    Avathar m_avathar;
    QImage m_image;
    bool m_following = false;
};

// The initials avatars of people and accounts. Colours come from a palette of five, drawn anew
// for every avatar, so a person's colour may differ between two showings.
class AvatharHelper
{
public:
    static constexpr std::array<QRgb, 5> colors{0xFF06B4D4, 0xFFFF7481, 0xFFA77BFF, 0xFF55A8FF,
                                                0xFFFBAF55};

    static QColor getRandomColor();
    // The first characters of the first two words (split at every single blank), upper-cased.
    static QString initials(const QString &name);

    // Radius 20, the colour at 10 % behind letters of size 14 and weight 600.
    static AvatharWidget *getAvathar(const QString &name, QWidget *parent = nullptr);
    static AvatharWidget *getAvatharCustomSize(const QString &name, qreal diameter, qreal fontSize,
                                               QWidget *parent = nullptr);
    // Filled with `fillColor` (a palette colour when none) and white letters.
    static AvatharWidget *getAvatharFillColor(const QString &name, qreal diameter, qreal fontSize,
                                              std::optional<QColor> fillColor = std::nullopt,
                                              QWidget *parent = nullptr);
    static AvatharWidget *getUserAvathar(const UserModel &user, qreal size = 32,
                                         qreal fontSize = 14, QWidget *parent = nullptr);
    static AvatharWidget *getAccountAvathar(const AccountModel &account, QWidget *parent = nullptr);

    // The same avatars as values, for painting where there is no widget.
    static Avathar tinted(const QString &name, qreal diameter, qreal fontSize, int weight);
    static Avathar filled(const QString &name, qreal diameter, qreal fontSize,
                          std::optional<QColor> fillColor);
    static Avathar user(const UserModel &user, qreal size = 32, qreal fontSize = 14);
    static Avathar account(const AccountModel &account);
};
