#pragma once

#include <QWidget>

#include <functional>

class PosController;
class TotalsBar;

namespace pos {

// The foot of the classic POS, 70 pixels high: its member of the totals bar family, reading the
// lines, the bill discount and freight and the totals signal of the controller. Its tile saves.
class BottomTotalArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int height = 70;

    BottomTotalArea(PosController &controller, std::function<void()> save,
                    QWidget *parent = nullptr);

    TotalsBar *bar() const { return m_bar; }

private:
    TotalsBar *m_bar;
};

} // namespace pos
