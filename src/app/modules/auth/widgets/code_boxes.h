#pragma once

#include <QWidget>

// The one-time password's boxes: one per digit, the box to be typed next highlighted while the
// field has the focus, filled boxes shown filled. Digits and Backspace typed into it change the
// text; the text itself lives with the caller (setText) so the boxes only show it.
class CodeBoxes : public QWidget
{
    Q_OBJECT
public:
    explicit CodeBoxes(int length, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // Box width; the height follows.
    void setBoxWidth(int width);

    QSize sizeHint() const override;

Q_SIGNALS:
    void textEdited(const QString &text);
    // The last box was filled.
    void completed(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_length;
    int m_box = 48;
    QString m_text;
};
