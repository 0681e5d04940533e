#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

#include <functional>

class QVariantAnimation;
class QVBoxLayout;

// One entry of a module landing page's side bar: an icon in a circle and, when the bar is
// expanded (and the window is not of medium width), the title beside it. The landing page keeps
// the selection and builds its entries anew when it changes.
class CustomSideMenuItem : public QAbstractButton
{
    Q_OBJECT
public:
    // `icon` is an SVG asset (":/assets/icons/crm.svg"), drawn in the entry's icon colour.
    CustomSideMenuItem(QString title, QString icon, std::function<void()> onTap, bool isSelected,
                       bool isExpanded, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString iconPath() const { return m_icon; }
    bool isSelected() const { return m_selected; }
    bool isExpanded() const { return m_expanded; }
    // Whether the title is drawn: expanded, and the window not of medium width.
    bool showsTitle() const;
    // The title as drawn at the present width, cut with an ellipsis when too long; empty when
    // only the icon shows.
    QString shownTitle() const;
    QFont titleFont() const;
    // The rounded background of the entry; transparent unless selected.
    QColor backgroundColor() const;

    static constexpr int circleSize = 35;
    static constexpr int iconSize = 27;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect circleRect() const;
    QRect titleRect() const;

    QString m_title;
    QString m_icon;
    bool m_selected;
    bool m_expanded;
};

// The narrow side bar that the module landing pages (CRM, human resources, manufacturing,
// projects, repairs, tasks) put at their left: the entries in a column as high as the page that
// scrolls when they do not fit. It is 260 wide when expanded on a window that is not of medium
// width, otherwise 100 with icons only; a change of width (the window resized across a class
// boundary) is animated over 200 ms.
class CustomSideNavigationBar : public QFrame
{
    Q_OBJECT
public:
    CustomSideNavigationBar(const QList<CustomSideMenuItem *> &items, bool isExpanded,
                            QWidget *parent = nullptr);

    QList<CustomSideMenuItem *> items() const { return m_items; }
    bool isExpanded() const { return m_expanded; }
    // The width the bar is or is moving to.
    int targetWidth() const;

    static constexpr int expandedWidth = 260;
    static constexpr int collapsedWidth = 100;
    static constexpr int widthAnimationMs = 200;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followWindow();

    QList<CustomSideMenuItem *> m_items;
    bool m_expanded;
    QPointer<QWidget> m_watchedWindow;
    QVariantAnimation *m_widthAnimation;
};
