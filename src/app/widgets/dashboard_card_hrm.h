#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class CustomText;

// One figure of a dashboard: its title beside an icon in a circle of the card's colour, the
// value large under it and a caption with the trend arrow. The value is shown as given. The
// mobile card is the narrower look of a small window (a smaller title and value, "This Month"
// when no caption is given).
class DashboardCardHrm : public QFrame
{
    Q_OBJECT
public:
    DashboardCardHrm(const QString &title, const QColor &colour, const QString &icon,
                     const QString &value, const QString &caption, QWidget *parent = nullptr);

    QString title() const;
    QString value() const;
    QString caption() const;
    void setValue(const QString &value);

protected:
    DashboardCardHrm(const QString &title, const QColor &colour, const QString &icon,
                     const QString &value, const QString &caption, bool mobile, QWidget *parent);

private:
    CustomText *m_title;
    CustomText *m_value;
    CustomText *m_caption;
};

class DashboardCardHrmMobile : public DashboardCardHrm
{
    Q_OBJECT
public:
    DashboardCardHrmMobile(const QString &title, const QString &value, const QColor &colour,
                           const QString &icon, const QString &caption = {},
                           QWidget *parent = nullptr);
};
