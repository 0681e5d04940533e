#pragma once

#include <QStringList>
#include <QWidget>

// Texts as chips wrapped to the width, each with a red cross that takes it out (a dialog's
// devices or check lines). It only shows what it is given: the cross asks the owner, which
// changes its list and hands the chips the new texts.
class RemovableChips : public QWidget
{
    Q_OBJECT
public:
    explicit RemovableChips(QWidget *parent = nullptr);

    void setTexts(QStringList texts);
    const QStringList &texts() const { return m_texts; }
    // Where the cross of chip `index` stands, in the widget; empty when there is none.
    QRect crossRect(int index) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

    static constexpr int chipHeight = 30;
    static constexpr int spacing = 10;

Q_SIGNALS:
    // The cross of the chip at `index` was pressed.
    void removeRequested(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where each chip stands at `width`, and the height they take.
    std::pair<QList<QRect>, int> place(int width) const;

    QStringList m_texts;
};
