#pragma once

#include "app/data/models/dashboard_report_model.h"
#include "app/widgets/avathar_helper.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AvatharWidget;
class BadgeTints;
class QSpacerItem;
class CustomText;
class ExpenseLegend;
class PaintedText;
class PaintedTexts;
class DashboardController;
class QTimer;
class QVariantAnimation;
class QHBoxLayout;
class QStackedLayout;

namespace charts {
class LineChart;
class PieChart;
} // namespace charts

// The figure cards, rows, charts and shortcuts of the dashboard's two layouts. Each shows what
// it is given or reads the controller; a reload gives the shown ones their new figures.

// A figure of the day: the location's currency symbol and the value, the title under it and the
// icon on a square of the badge colour.
class DashBoardCardV2 : public QFrame
{
    Q_OBJECT
public:
    DashBoardCardV2(const QColor &badge, const QString &title, const QString &value,
                    const QString &icon, QWidget *parent = nullptr);
    void setValue(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomText *m_figure = nullptr;
    // The title and the trend line's texts and arrow, painted by the card.
    PaintedTexts *m_texts = nullptr;
    QSpacerItem *m_arrow = nullptr;
    // The icon on a square of the badge colour, painted by the card in this place.
    static constexpr int squareSide = 40;
    QSpacerItem *m_square;
    QColor m_badge;
    QString m_icon;
};

// A legend row: a small square of the colour, then the text.
QWidget *makeIndicator(const QColor &color, const QString &text);

// A pill "View all" that runs `action`.
QWidget *makeViewAllButton(std::function<void()> action);

// The rows below are kept by their screen across reloads and given each load's entry: making
// them anew under the application's style sheet took most of a reload's frame.

// A recent sale: the name's avatar, the name over the date, the amount at the right.
class RecentSaleTile : public QFrame
{
    Q_OBJECT
public:
    explicit RecentSaleTile(QWidget *parent = nullptr);
    void set(const QString &name, const QString &date, const QString &amount);

private:
    AvatharWidget *m_avatar = nullptr;
    CustomText *m_name = nullptr;
    CustomText *m_date = nullptr;
    CustomText *m_amount = nullptr;
};

// A top customer: avatar, name, phone and the amount on a tint of the row's colour. The row
// paints all of them itself; its texts keep the names a text element had ("customerName",
// "customerPhone", "customerAmount").
class TopCustomerRow : public QWidget
{
    Q_OBJECT
public:
    explicit TopCustomerRow(const QColor &accent, QWidget *parent = nullptr);
    ~TopCustomerRow() override;
    void set(const TopCustomer &customer);
    // The letters the avatar shows.
    QString initials() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The amount's tint, painted by the row.
    std::unique_ptr<BadgeTints> m_tints;
    PaintedTexts *m_texts;
    QSpacerItem *m_avatarPlace;
    Avathar m_avatar;
    PaintedText *m_name = nullptr;
    PaintedText *m_phone = nullptr;
    PaintedText *m_amount = nullptr;
};

// A trending product: its picture when the business shows them, name, SKU, quantity and amount,
// the texts painted by the row and named as the customer's ("productName", "productSku",
// "productQuantity", "productAmount").
class TopProductRow : public QWidget
{
    Q_OBJECT
public:
    explicit TopProductRow(const QColor &accent, QWidget *parent = nullptr);
    ~TopProductRow() override;
    void set(const TopProduct &product);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The quantity's and the amount's tints, painted by the row.
    std::unique_ptr<BadgeTints> m_tints;
    PaintedTexts *m_texts;
    // The picture's place, made the first time the business shows pictures: hidden, it was
    // made and polished for nothing in every row.
    QHBoxLayout *m_line = nullptr;
    QWidget *m_pictureSlot = nullptr;
    QString m_picture;
    bool m_pictureShown = false;
    PaintedText *m_name = nullptr;
    PaintedText *m_sku = nullptr;
    PaintedText *m_quantity = nullptr;
    PaintedText *m_amount = nullptr;
};

// The ten shortcuts in two rows of five; every one opens its screen for every user.
class DashboardQuickAccessOptionsWidget : public QFrame
{
    Q_OBJECT
public:
    explicit DashboardQuickAccessOptionsWidget(bool large, QWidget *parent = nullptr);
    // The labels in their order, for the screens' tests.
    static QStringList labels();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The seven-day chart, or "No sales data available" when the report has no days.
class SalesLineGraph : public QWidget
{
    Q_OBJECT
public:
    SalesLineGraph(DashboardController *controller, bool large, QWidget *parent = nullptr);
    charts::LineChart *chart() const { return m_chart; }

private:
    void refresh();

    DashboardController *m_controller;
    QStackedLayout *m_pages;
    QWidget *m_empty;
    charts::LineChart *m_chart = nullptr;
    bool m_refreshQueued = false;
};

// The expense pie with its legend, or "No Expense Data Found".
class PieChartDashboard : public QWidget
{
    Q_OBJECT
public:
    explicit PieChartDashboard(DashboardController *controller, QWidget *parent = nullptr);
    charts::PieChart *chart() const { return m_chart; }
    // The legend's lines as shown, in order: each account and its amount.
    QStringList legend() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    DashboardController *m_controller;
    QStackedLayout *m_pages;
    ExpenseLegend *m_legend;
    charts::PieChart *m_chart = nullptr;
};

// Two pages of the day's sales and purchases that slide on by themselves every 6 s; a skeleton
// while the figures load. The timer is the banner's own unless a test hands it one.
class BusinessStaticsBanner : public QWidget
{
    Q_OBJECT
public:
    explicit BusinessStaticsBanner(DashboardController *controller, QTimer *advance = nullptr,
                                   QWidget *parent = nullptr);
    static constexpr int advanceMs = 6000;
    static constexpr int slideMs = 800;
    int currentPage() const;
    // Slides to `page`, from the right when `forward` (the pages loop, so after the last comes
    // the first) and from the left otherwise.
    void showPage(int page, bool forward = true);
    bool isSliding() const;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refresh();
    void slide(const QPixmap &from, bool forward);

    QWidget *m_carousel = nullptr;
    QWidget *m_slide = nullptr;
    QVariantAnimation *m_animation = nullptr;
    std::optional<QPointF> m_pressedAt;

    DashboardController *m_controller;
    QTimer *m_timer;
    QStackedLayout *m_state;
    QStackedLayout *m_pages;
    QList<QWidget *> m_marks;
};
