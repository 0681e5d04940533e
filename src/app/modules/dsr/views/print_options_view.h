#pragma once

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class CustomText;
class DsrController;
class QLineEdit;

// The A4 print's options in a side panel: the sales table's columns, the tables, the font size.
// Every tick changes the report's choices at once, so they outlast the panel; "Print" refuses a
// font size that is not a number above 1 under its field, otherwise closes the panel and shows
// the document in the preview.
class PrintOptionsView : public QWidget
{
    Q_OBJECT
public:
    explicit PrintOptionsView(DsrController *controller, QWidget *parent = nullptr);

    QLineEdit *fontSizeField() const { return m_fontSize; }
    CustomText *fontSizeError() const { return m_error; }
    // Where the finished document goes; empty: the preview titled "Sales Report".
    static std::function<void(const QByteArray &pdf)> &previewHook();

    // False when refused.
    bool print();

private:
    static QCoro::Task<> produce(QPointer<DsrController> controller);

    QPointer<DsrController> m_controller;
    QLineEdit *m_fontSize;
    CustomText *m_error;
};
