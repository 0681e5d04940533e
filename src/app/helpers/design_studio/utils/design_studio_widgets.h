#pragma once

#include "app/core/rx.h"
#include "app/theme/theme_helper.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The palettes of node kinds the design studio adds to a version-2 template: one tile per kind,
// whose id is the palette index the studio's node factory makes a node of.
struct WidgetLibararyContainer
{
    QString title;
    // The accent of the tile's icon, title and frame: a theme colour, so it follows the theme.
    QColor ThemeRoles::*color = &ThemeRoles::primary;
    QString icon; // an asset of ":/assets/icons/"
    qint64 id = 0;
};

// Receipt and kitchen-ticket templates (DesignStudioController::getWidgetPos).
extern const QList<WidgetLibararyContainer> posWidgetList;
// Every other template type (DesignStudioController::getWidget).
extern const QList<WidgetLibararyContainer> widgetList;
// A column inside a row of a receipt or kitchen ticket.
extern const QList<WidgetLibararyContainer> posWidgetListRow;

// A palette tile: its icon above its title in the tile's colour, framed while its id is the
// studio's selected palette index; a tap makes it that index (DesignStudioController::addWidget).
// Without a registered studio it shows unframed and a tap does nothing.
class WidgetLibararyContainerView : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetLibararyContainerView(WidgetLibararyContainer tile, QWidget *parent = nullptr);
    // A tile of another designer's palette: framed while its id is `index`, which a tap sets.
    WidgetLibararyContainerView(WidgetLibararyContainer tile, Rx<qint64> *index,
                                QWidget *parent = nullptr);

    const WidgetLibararyContainer &tile() const { return m_tile; }
    bool isSelected() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose();

    WidgetLibararyContainer m_tile;
    QPointer<RxBase> m_index;
};
