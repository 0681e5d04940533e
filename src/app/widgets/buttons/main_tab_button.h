#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

#include <array>
#include <optional>

struct MainTabButtonOptions
{
    QString title;
    bool isSelected = false;
    int height = 45;
    std::optional<int> width; // none: as wide as the caption needs
    int fontSize = 16;
    bool isFirst = false;
    bool isLast = false;
};

// One cell of a row of tabs. It runs nothing of its own: the screen connects clicked() and
// decides which tab is selected. The selected cell is filled with the primary colour, rounded
// all round and lifted by a shadow; the others are rounded only on the row's outer ends.
class MainTabButton : public QAbstractButton
{
    Q_OBJECT
public:
    using Options = MainTabButtonOptions;
    explicit MainTabButton(Options options, QWidget *parent = nullptr);

    bool isSelected() const { return m_options.isSelected; }
    void setSelected(bool selected);
    // Radii of the top-left, top-right, bottom-right and bottom-left corners.
    std::array<qreal, 4> cornerRadii() const;
    bool hasShadow() const;
    // The fill now drawn (moves between the panel and the primary colour over 500 ms).
    QColor currentFill() const;
    QColor titleColor() const;
    // The title as drawn: cut short with an ellipsis only when the tab is narrower than its
    // size hint.
    QString shownTitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateShadow();

    Options m_options;
    QVariantAnimation m_progress; // 0: unselected look, 1: selected look
};
