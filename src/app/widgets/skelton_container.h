#pragma once

#include <QWidget>

// The placeholder card the designers' property panels show while they refresh: a rounded card in
// the surface colour with three rows of shimmering bars (a short bar and a square, then two rows
// of two bars).
class SkeltonContainer : public QWidget
{
    Q_OBJECT
public:
    explicit SkeltonContainer(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
