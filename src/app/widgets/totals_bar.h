#pragma once

#include "app/core/rx.h"

#include <QWidget>

#include <functional>

class CustomText;

// The figures under a list or an entry table ("Qty", "Discount", "Total"), each a caption over
// its value. The values are read anew whenever `source` changes (the lines they add up), so a
// total is never kept beside the lines it comes from.
class TotalsBar : public QWidget
{
    Q_OBJECT
public:
    struct Figure
    {
        QString caption;
        std::function<QString()> value;
    };

    TotalsBar(const RxBase &source, QList<Figure> figures, QWidget *parent = nullptr);

    QString valueText(int figure) const;

private:
    void refresh();

    QList<Figure> m_figures;
    QList<CustomText *> m_values;
};
