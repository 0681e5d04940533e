#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class FilterButton;
class ResetButton;

// The frame of the filter panels of list and report screens: a "Filter" header with a control
// that closes the panel, the filter fields, and Reset and Filter. The two buttons only run their
// callbacks; the screen decides whether the panel closes. The header follows the window class at
// the time the frame is made: a plain row with a close cross on a small window, a bar in the
// primary colour with a back button otherwise.
class FilterSideDialogueWrapper : public QWidget
{
    Q_OBJECT
public:
    FilterSideDialogueWrapper(QWidget *child, std::function<void()> onFilter,
                              std::function<void()> onReset, QWidget *parent = nullptr);

    QAbstractButton *closeControl() const { return m_close; }
    FilterButton *filterButton() const { return m_filter; }
    ResetButton *resetButton() const { return m_reset; }
    bool isCompact() const { return m_compact; }

private:
    bool m_compact;
    QAbstractButton *m_close;
    FilterButton *m_filter;
    ResetButton *m_reset;
};
