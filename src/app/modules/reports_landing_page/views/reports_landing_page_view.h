#pragma once

#include "app/modules/reports_landing_page/controllers/reports_landing_page_controller.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class QHBoxLayout;

// "/reports-landing-page": the large view (a group bar over the chosen group's tiles) from 768
// logical pixels of width, the small view (a list of expandable groups) below.
class ReportsLandingPageView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportsLandingPageView(QWidget *parent = nullptr);

    // The variant on screen.
    QWidget *current() const;
};

// A report's tile: in a bordered, rounded card, the icon in a circle of the primary colour's
// tint over the caption (semi-bold, at most two lines).
class ReportsButton : public QAbstractButton
{
    Q_OBJECT
public:
    ReportsButton(ReportEntry report, int iconSize, int fontSize, int width,
                  QWidget *parent = nullptr);

    const ReportEntry &report() const { return m_report; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ReportEntry m_report;
    int m_iconSize;
    int m_fontSize;
    int m_width;
};

// Large windows: "Reports", the group bar (the chosen group on the primary colour) and the
// chosen group's tiles, at most 300 wide and 20 apart.
class ReportsLargeScreenView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportsLargeScreenView(ReportsLandingPageController *controller,
                                    QWidget *parent = nullptr);

    QList<QAbstractButton *> groupLabels() const { return m_groups; }
    QList<ReportsButton *> tiles() const { return findChildren<ReportsButton *>(); }

private:
    void rebuild();

    QPointer<ReportsLandingPageController> m_controller;
    QHBoxLayout *m_groupBar = nullptr;
    QGridLayout *m_tiles = nullptr;
    QList<QAbstractButton *> m_groups;
};

// Small windows: the "Reports" bar and one expandable group per catalogue group, all closed at
// first; an open group shows its tiles two to a row.
class ReportsMobileView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportsMobileView(ReportsLandingPageController *controller, QWidget *parent = nullptr);

    QList<QAbstractButton *> groupHeaders() const { return m_headers; }
    QList<ReportsButton *> tiles() const { return findChildren<ReportsButton *>(); }

private:
    QList<QAbstractButton *> m_headers;
};
