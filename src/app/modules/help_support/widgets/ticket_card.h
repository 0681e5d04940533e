#pragma once

#include <QWidget>

// The one sample ticket every list of the help pages shows: its number, "High Priority", the
// subject, two lines of summary and when it was posted. It has no action of its own: a list
// that opens a page on a tap says so (tapped()).
class TicketCard : public QWidget
{
    Q_OBJECT
public:
    explicit TicketCard(QWidget *parent = nullptr);

    // The priority pill alone, for the ticket header of the large details page.
    static QWidget *priorityPill();

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
