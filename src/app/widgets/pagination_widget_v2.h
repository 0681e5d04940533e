#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <functional>

namespace api {
class PagedListBase;
}
class CustomDropDownList;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// Which control the window rule gives page `i` (counted from 0) of `n` pages when page `c` is
// on screen: a number button, the ellipsis, or nothing.
enum class PageSlot { none, number, ellipsis };
PageSlot getPageNumberButton(int i, int n, int c);

// The pagination bar under a list or grid: which records are shown, how many a page holds, and
// buttons to move between pages. It keeps no state of its own: the screen passes its page values
// in with setValues() and reloads when the bar asks for a page through pageChange(); the bar
// never changes its values itself.
class PaginationWidgetV2 : public QFrame
{
    Q_OBJECT
public:
    struct Values
    {
        int from = 0; // number of the first record shown, printed as is
        int to = 0;   // number of the last record shown
        qint64 totalDocs = 0;
        int currentPage = 0; // counted from 0
        QString limit;       // records per page as the text of a whole number ("25")
        int totalPages = 0;
    };

    explicit PaginationWidgetV2(QWidget *parent = nullptr);

    void setValues(const Values &values);
    const Values &values() const { return m_values; }
    // The values of a list's page; "All" as the limit while the list shows every record.
    static Values valuesOf(const api::PagedListBase &list);
    // Shows `list`'s page and moves it: a card list's pager (a grid's own follows its grid). With
    // `asks`, a page chosen goes there instead (page from 0, size 0 for "All"), for a screen
    // whose controller decides what it loads.
    void follow(api::PagedListBase *list, std::function<void(int page, int size)> asks = {});
    // Drawn as the bottom edge of the table above it.
    void setAttachedToTable(bool attached);

    // What the bar shows, as read by screens' tests.
    QString detailsText() const;
    QString pageText() const;
    // Labels of the buttons between previous and next, "•••" for the ellipsis.
    QStringList pageLabels() const;
    QComboBox *perPage() const { return m_perPage; }
    CustomDropDownList *perPageList() const { return m_perPageList; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *pageButton(int page) const; // counted from 0; nullptr when not shown

    // Below this window width the small layout shows only the current page's button.
    static constexpr int smallScreenWidth = 768;

    // The per-page choices, in order.
    static QStringList limitChoices();

    // The actions of the controls, also what a tap or long press does.
    void previousPage();
    void nextPage();
    void firstPage();
    void lastPage();

Q_SIGNALS:
    // Asks the screen to show `page` (counted from 0) with `size` records a page.
    void pageChange(int page, int size);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void placeControls(bool small);
    void dropPageButton(QPushButton *button);
    bool smallLayout() const;
    int pageSize() const;

    Values m_values;
    bool m_attached = false;
    bool m_builtSmall = false;
    int m_builtWidth = 0;
    CustomDropDownList *m_perPageList = nullptr;
    QComboBox *m_perPage = nullptr;
    QLabel *m_details = nullptr;
    QLabel *m_page = nullptr;
    QLabel *m_limitCaption = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    // The row of the arrows and the page buttons between them.
    QHBoxLayout *m_numbers = nullptr;
    QRgb m_arrowColour = 0;
    bool m_arrowsDrawn = false;
    QList<QPushButton *> m_pageButtons;
};
