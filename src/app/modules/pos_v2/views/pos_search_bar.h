#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class CustomInputFormField;
class PosV2Controller;
class QAbstractButton;
class QLineEdit;

// The top row of the small screens' product pages: a back arrow, the product search (every
// change searches at once, without a pause) with its clear button, and the camera scan. The text
// is the controller's `searchController`, so whatever page searched last shows it.
class PosSearchBar : public QWidget
{
    Q_OBJECT
public:
    PosSearchBar(PosV2Controller &controller, std::function<void()> onBack,
                 QWidget *parent = nullptr);

    CustomInputFormField *field() const { return m_search; }
    QLineEdit *searchEdit() const;
    QAbstractButton *clearButton() const { return m_clear; }

    // Empties the field as the cashier would with the clear button, without searching.
    void clearText();

private:
    QPointer<PosV2Controller> m_controller;
    CustomInputFormField *m_search;
    QAbstractButton *m_clear;
};
