#pragma once

#include <QAbstractButton>

// The small framed back arrow of page headers: closes the dialog it stands in, or goes back one
// page on the navigator.
class CustomBackButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CustomBackButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {28, 28}; }
    QColor fill() const;
    QColor arrowColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
