#pragma once

#include "app/data/models/product_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class CustomText;
class EntryTableBase;
class PermissionCheckerView;
class PrintLabelsV2Controller;
class ProductDropDownSearch;
class QAbstractButton;
class QLineEdit;

// "/print-labels-v2" for users who may print labels ("Print Label"; others see the
// access-denied page): the grid's screen from 768 up, a notice below.
class PrintLabelsV2View : public QWidget
{
    Q_OBJECT
public:
    explicit PrintLabelsV2View(QWidget *parent = nullptr);

    PermissionCheckerView *gate() const { return m_gate; }
    QWidget *layoutView() const;

private:
    PermissionCheckerView *m_gate;
};

// The label lines with their counts, the layout's options (stored as they are typed), the
// totals and "Print": a tap prints on the chosen printer, a long press previews.
class PrintLabelsV2LargeView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PrintLabelsV2LargeView(QWidget *parent = nullptr);

    ProductDropDownSearch *search() const { return m_search; }
    EntryTableBase *table() const { return m_table; }
    CustomText *totals() const { return m_totals; }
    QAbstractButton *printButton() const { return m_print; }
    QAbstractButton *optionsButton() const { return m_more; }
    QWidget *optionsPanel() const { return m_options; }
    // The option field of a caption ("NO.of Item Per Row") or of an icon's name ("Font Size").
    QLineEdit *optionField(const QString &name) const;

private:
    QWidget *makeOptions();
    void getPrinters();

    QPointer<PrintLabelsV2Controller> m_controller;
    ProductDropDownSearch *m_search;
    EntryTableBase *m_table;
    CustomText *m_totals;
    QAbstractButton *m_print;
    QAbstractButton *m_more;
    QWidget *m_options;
};

// Labels are not made on a small window: it says so and offers the way back.
class PrintLabelsV2MobileView : public ScreenBase
{
    Q_OBJECT
public:
    explicit PrintLabelsV2MobileView(QWidget *parent = nullptr);
};
