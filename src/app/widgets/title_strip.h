#pragma once

#include <QWidget>

class CustomText;

// The title band across the top of a dialog or panel, on the theme's table-header colour (the
// price dialog's product name, "Apply Discount").
class TitleStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TitleStrip(const QString &title, QWidget *parent = nullptr);

    CustomText *label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomText *m_label;
};
