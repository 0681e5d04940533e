#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class TapArea;

// A row of ten days from `first` on, scrolling sideways, each its month, day and weekday in
// English; a tap on a day makes it the one chosen, filled in the accent. Nothing is chosen at
// first, and the choice stays in the row.
class DateTimeline : public QWidget
{
    Q_OBJECT
public:
    static constexpr int days = 10;

    explicit DateTimeline(QDate first, QWidget *parent = nullptr);

    QDate first() const { return m_first; }
    // The chosen day, null while none is.
    QDate selected() const { return m_selected; }
    QWidget *cell(int index) const { return m_cells.value(index); }
    // The three texts of a cell as shown: "DEC", "28", "MON".
    QStringList cellTexts(int index) const;
    bool isFilled(int index) const;

Q_SIGNALS:
    void selectedChanged(QDate day);

private:
    void select(int index);

    QDate m_first;
    QDate m_selected;
    QList<QWidget *> m_cells;
};
