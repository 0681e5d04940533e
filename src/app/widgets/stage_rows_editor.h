#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class ReorderList;

// A filled circle in a colour, pressed to pick another.
class ColorCircle : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ColorCircle(int size, QWidget *parent = nullptr);
    void setColor(QColor color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// The rows of a "Manage Stages" panel over a working list of stages the owner keeps: each row
// the stage's type mark, its name to type in, its colour circle, a delete button and the handle
// that drags it to another place. The editor keeps nothing: it asks the owner for each row and
// tells it of every change, by the row's place at the time of use (a dropped row keeps its
// widgets, so a row never holds on to the place it was made at).
class StageRowsEditor : public QWidget
{
    Q_OBJECT
public:
    struct Row
    {
        QString name;
        QColor color;
        QString type;
        // Whether the row says "This field can't be empty" under its name.
        bool blank = false;
    };
    // Where a row stands now.
    using Place = std::function<int()>;
    struct Source
    {
        std::function<qsizetype()> count;
        std::function<Row(qsizetype)> row;
        // The mark at the start of a row for its type (the owner's stage types and colours).
        std::function<QWidget *(const QString &type, QWidget *parent)> typeMark;
        std::function<void(qsizetype, const QString &)> setName;
        // The owner opens the colour dialog and writes the answer back; after a wait it asks
        // `place` where the row stands then (-1 once it is gone).
        std::function<void(qsizetype, Place place)> pickColor;
        // The owner asks first when it needs to, and then asks `place`.
        std::function<void(qsizetype, Place place)> remove;
        // The row at `from` dropped at `slot` (counted with its old place).
        std::function<void(qsizetype, qsizetype)> move;
    };

    explicit StageRowsEditor(Source source, QWidget *parent = nullptr);

    // Shows the owner's list: rows that already show it stay (a field typed in keeps its focus,
    // a dropped row stays where it went); otherwise every row is made anew.
    void refresh();
    // Makes every row anew (the blank marks changed).
    void rebuild();
    ReorderList *list() const { return m_list; }
    // Where the row holding `child` stands now; -1 for none.
    int placeOf(const QWidget *child) const;

private:
    bool showsList() const;
    Place placeNow(QWidget *child);

    Source m_source;
    ReorderList *m_list;
};
