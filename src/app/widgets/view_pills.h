#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

// The views of a small window's report as a row of rounded pills sharing the width: the chosen
// one filled with the primary colour and its caption in white, the others on the page colour.
// It holds no choice: a tap (or Left / Right) reports the pill's position, and the caller passes
// the new position back through setSelectedIndex.
class ViewPills : public QWidget
{
    Q_OBJECT
public:
    // Without `textSize` the captions are the application's text size.
    ViewPills(QStringList captions, int selectedIndex, std::function<void(int)> onSelect,
              std::optional<int> textSize = std::nullopt, QWidget *parent = nullptr);

    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    QStringList captions() const { return m_captions; }
    QRect pillRect(int index) const;
    // The chosen pill's caption is bolder than the others'.
    QFont captionFont(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The pills' height, inside the widget's contents margins.
    static constexpr int rowHeight = 35;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStringList m_captions;
    int m_selected;
    std::function<void(int)> m_onSelect;
    std::optional<int> m_textSize;
};
