#pragma once

#include "app/core/rx.h"
#include "app/widgets/screen_base.h"

#include <QAbstractButton>

class CustomText;
class HrmMyportalDashboardController;

// One punch button: its icon and label on the primary colour, both faded while the day's
// figures switch the action off (a tap then does nothing).
class PunchButton : public QAbstractButton
{
    Q_OBJECT
public:
    PunchButton(const QString &action, const QString &icon, QWidget *parent = nullptr);

    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }
    QSize sizeHint() const override { return {110, 50}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    bool m_dimmed = false;
};

// The portal's home page on a small window: the two statistic cards and the punch card (the
// employee, today's date, in and out times, the badge) over the three punch buttons. The
// veil takes every tap while a punch or the figures' reload runs.
class HrmMyportalDashboardSmallscreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit HrmMyportalDashboardSmallscreenView(QWidget *parent = nullptr);

    PunchButton *punchButton(const QString &action) const;
    // "P" once the day has a punch-in time, "A" before.
    QString badge() const;

private:
    void showFigures();

    HrmMyportalDashboardController *m_c;
    Rx<bool> m_busy{false};
    CustomText *m_name;
    CustomText *m_department;
    CustomText *m_badge;
    CustomText *m_date;
    CustomText *m_in;
    CustomText *m_out;
    QList<PunchButton *> m_buttons;
};

// The stand-alone home page on a medium or large window: the portal is a small-window
// application, so it asks for the small window as the frame does.
QWidget *hrmMyportalDashboardLargescreenView(QWidget *parent);
