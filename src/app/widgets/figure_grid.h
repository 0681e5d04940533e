#pragma once

#include "app/widgets/custom_text.h"

#include <QList>
#include <QWidget>

class QGridLayout;

// A block of "Label: value" lines laid out as one grid: the labels at half opacity in the first
// column, their values at the end of the second, every text on one line. A row that is kept and
// shown again with another record sets the values anew (setText), so nothing is made: a page of
// such blocks steps within a frame where a widget per pair would not.
class FigureGrid : public QWidget
{
public:
    explicit FigureGrid(int size = 14, QWidget *parent = nullptr);

    // A line "label" and its value, empty until set.
    CustomText *add(const QString &label);
    // "label" beside several values under one another (a profit with its tax and net), each in
    // its colour (invalid: the text colour) and weight.
    struct Value
    {
        QColor colour = {};
        int weight = 400;
    };
    QList<CustomText *> addStack(const QString &label, const QList<Value> &values);

private:
    CustomText *label(const QString &text);
    CustomText *value(const Value &look);

    QGridLayout *m_grid;
    int m_size;
    int m_rows = 0;
};
