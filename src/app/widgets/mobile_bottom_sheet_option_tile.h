#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CustomText;

// One option row of a small-screen option sheet: the icon on a tinted square, the title cut with
// an ellipsis, a small chevron. A tap (or Enter) on the row runs `onTap`; a tap on the icon itself
// does nothing. `icon` is an application asset (":/assets/...").
class MobileBottomSheetOptionTile : public QWidget
{
    Q_OBJECT
public:
    MobileBottomSheetOptionTile(std::function<void()> onTap, const QString &icon,
                                const QString &title, QWidget *parent = nullptr);

    CustomText *titleText() const { return m_title; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onTap;
    CustomText *m_title;
};
