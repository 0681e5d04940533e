#pragma once

#include <QDialog>
#include <QList>

class QScrollArea;

// The small-screen option sheet: one rounded card rising from the bottom of the window, with a
// handle bar, `topSpace` of space, and the given rows in a column that scrolls when the card
// would be taller than the window. A tap beside the sheet, a swipe down or the back key closes
// it unless it was made not dismissible. The sheet deletes itself when closed.
class BottomSheetMobile : public QDialog
{
    Q_OBJECT
public:
    // Returns once the sheet is shown, not when it closes.
    static BottomSheetMobile *customBottomSheetMobile(QWidget *context,
                                                      const QList<QWidget *> &elements,
                                                      bool isDismissible = true, int topSpace = 40);

    QWidget *sheet() const { return m_sheet; }
    QScrollArea *scrollArea() const { return m_scroll; }
    bool isDismissible() const { return m_dismissible; }
    // How far a swipe must carry the sheet down before it closes.
    static constexpr int swipeDistance = 60;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    BottomSheetMobile(QWidget *parent, const QList<QWidget *> &elements, bool isDismissible,
                      int topSpace);
    void placeSheet();

    QWidget *m_sheet;
    QScrollArea *m_scroll;
    bool m_dismissible;
    int m_topSpace;
    // The swipe in progress: where it started (-1: none) and how far the sheet has followed it.
    int m_dragStart = -1;
    int m_dragOffset = 0;
};
