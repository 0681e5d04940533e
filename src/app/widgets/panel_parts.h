#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QFrame;
class QLayout;
class QPainter;
class QRect;
class QRectF;
class QScrollArea;
class QWidget;

// Small pieces of dialogs and panels beside the layout builder.
namespace ui {

// A thin horizontal line between sections, in the theme's hairline colour.
QFrame *divider();
// The same line standing between two columns.
QFrame *verticalDivider();
// The divider's line painted over `line`, for a panel that draws its own.
void paintDivider(QPainter &painter, const QRect &line);
// The rounded fill's paint over `box`, for a panel that draws its own.
void paintRoundedFill(QPainter &painter, const QRectF &box, const QColor &colour, qreal radius);
// A rounded box on the primary colour's lightest tint around `layout` (summaries, totals).
QWidget *tintedBox(QLayout *layout);
// An empty box painted with `colour` (asked at each paint, so a theme role follows the theme) and
// corners of `radius`, for a chip or a picture's backdrop; what it holds is laid into it.
QWidget *roundedFill(std::function<QColor()> colour, qreal radius);
// `content` inside a rounded outline in the theme's border colour.
QWidget *bordered(QWidget *content);
// The same outline in `edge` (asked at each paint, so a theme role follows the theme): a card
// whose edge tells what it holds.
QWidget *bordered(QWidget *content, std::function<QColor()> edge);
// `content` in a frameless area that scrolls vertically when it is taller than its room.
QScrollArea *scrolling(QWidget *content);
// `view` under a title band on the table-header colour.
QWidget *titled(const QString &title, QWidget *view);
// Enter in each of `inputs` moves the focus to the next one (none after the last); null entries
// (fields a form left out) are skipped.
void enterMovesOn(const QList<QWidget *> &inputs);
// Closes the dialog or sheet `from` is shown in, as a completed one; false when there is none.
bool closeSurface(QWidget *from);

} // namespace ui
