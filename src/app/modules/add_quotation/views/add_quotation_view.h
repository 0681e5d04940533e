#pragma once

#include <QWidget>

// "/add-quotation": the entry's large layout from 768 logical pixels of width; below, the page
// that asks for a larger window.
class AddQuotationView : public QWidget
{
    Q_OBJECT
public:
    explicit AddQuotationView(QWidget *parent = nullptr);
};
