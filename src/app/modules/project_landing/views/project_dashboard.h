#pragma once

#include "app/data/models/project_dashboard_data_model.h"
#include "app/widgets/screen_base.h"

#include <QFrame>
#include <QPointer>

class CustomText;
class PieChartProject;
class ProjectLandingController;
class QGridLayout;
class QStackedLayout;
class QVBoxLayout;

// The landing page's dashboard tab: the large layout from 768 logical pixels of width, the
// small one below.
QWidget *projectDashboardPage(ProjectLandingController *controller);

// One figure: its icon in a circle of `colour`, the title, the value and "For All Time".
class DashboardCard : public QFrame
{
    Q_OBJECT
public:
    DashboardCard(QString title, QColor colour, QString icon, bool small,
                  QWidget *parent = nullptr);

    // The ready value when given, else the entry's count, else "N/A".
    void setValue(const std::optional<QString> &text);
    QString title() const { return m_title; }
    QString value() const;

    // The six figures in their order: title, icon, colour, and the status counted (none for the
    // total).
    struct Figure
    {
        QString title;
        QString icon;
        QColor colour;
        QString status;
    };
    static QList<Figure> figures();
    // The shown value of `figure` in `data`.
    static QString valueOf(const Figure &figure, const ProjectDashboardData &data);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    int m_radius;
    CustomText *m_value;
};

// The figures, the on-going projects and the strength: large and small layouts over the landing
// controller's dashboard, rebuilt whenever it changes, under the busy cover while it loads.
class ProjectDashbaord : public ScreenBase
{
    Q_OBJECT
public:
    ProjectDashbaord(ProjectLandingController *controller, bool small, QWidget *parent = nullptr);

    QList<DashboardCard *> cards() const { return m_cards; }
    PieChartProject *chart() const { return m_chart; }
    // "No Data Found" (large) or "No Projects Found" (small) when nothing is on-going.
    QString ongoingEmptyText() const;
    // Each on-going project's shown texts, in order.
    QList<QStringList> ongoingRows() const { return m_rows; }
    // "No data found" in place of the chart (large window, a total of 0).
    bool showsNoStrength() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh() override;
    QWidget *ongoingPanel();
    QWidget *strengthPanel();

    QPointer<ProjectLandingController> m_controller;
    bool m_small;
    QList<DashboardCard *> m_cards;
    PieChartProject *m_chart = nullptr;
    QStackedLayout *m_strength = nullptr;
    QStackedLayout *m_ongoingPages = nullptr;
    QVBoxLayout *m_ongoingList = nullptr;
    CustomText *m_ongoingEmpty = nullptr;
    QList<QStringList> m_rows;
    // The large layout's two panels, half the window high.
    QList<QWidget *> m_halfHigh;
};
