#pragma once

#include <QWidget>

// Covers its parent while a sign-in step runs: a translucent barrier that swallows clicks and
// keys, with the application icon inside a turning ring in the primary colour.
class BusyOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit BusyOverlay(QWidget *parent);

    void setBusy(bool busy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
