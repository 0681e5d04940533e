#pragma once

#include <QAbstractButton>

// The round "+" a small window's landing page floats over its list, at the bottom right of its
// parent and above the parent's bottom bar (`bottomMargin`), following the parent's size.
class FloatingAddButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit FloatingAddButton(QWidget *parent, int bottomMargin = 0);

    static constexpr int diameter = 56;

    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    int m_bottomMargin;
};
