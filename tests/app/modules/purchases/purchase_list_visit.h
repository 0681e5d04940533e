#pragma once

// What the tests of the purchase lists (the purchases' and the expense purchases', each with its
// returns) stand on: a signed-in session whose server answers the list's search, the window the
// lists open in, a list once its first page is in, and the query a reload sends.

#include "app/core/container.h"
#include "app/data/models/purchase_model.h"
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/modules/sales/sales_test_support.h"
#include "support/page_reply.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace purchase_list_test {

// Page `pageNo` of 25 holding `records` as the server writes them, out of `totalDocs` (their
// count when none is given).
inline QByteArray pageReply(const QList<PurchaseModel> &records, int totalDocs = -1, int pageNo = 0)
{
    QByteArrayList docs;
    for (const PurchaseModel &p : records)
        docs.append(QByteArray::fromStdString(purchaseModelToJson(p)));
    return page_reply::of(docs, totalDocs < 0 ? int(records.size()) : totalDocs, pageNo);
}

// A test class's base for the lists of `Purchases` and their returns' `Returns`, searched at
// `search` (under /api/v1).
template<typename Purchases, typename Returns>
class ListVisit
{
public:
    explicit ListVisit(QString search)
        : m_search(std::move(search))
    {}

protected:
    SalesSession m_session;
    page_reply::ListWindow m_window;

    // The session started, its search answered with `firstPage`, and the window shown; false
    // when the server does not start.
    bool start(const QByteArray &firstPage)
    {
        if (!m_session.start())
            return false;
        m_session.server().onJson(QStringLiteral("GET"), m_search, 200, firstPage);
        m_window.show();
        return true;
    }
    void stop()
    {
        m_window.close();
        m_session.stop();
    }
    qsizetype searches() const
    {
        return m_session.requestsTo(QStringLiteral("GET"), m_search).size();
    }
    QString lastQuery() const { return m_session.lastQuery(m_search); }
    // The controller of the list on screen, the purchases' or the returns'.
    PurchaseListController *shown() const
    {
        if (auto *c = Container::find<Purchases>())
            return c;
        return Container::find<Returns>();
    }
    // `route` opened in a window of `size`: its `View` once the first page is in; null when none
    // was asked or the route shows no such view.
    template<typename View = PurchaseListLargeView, typename Route>
    View *open(const Route &route, QSize size = QSize(1366, 768))
    {
        const auto loaded = [this] { return searches() > 0 && !shown()->purchases.isLoading(); };
        View *view = m_window.open<View>(route, size, loaded);
        return loaded() ? view : nullptr;
    }
    // The query of the one request `act` leads to, once the list has settled.
    QString after(const std::function<void()> &act)
    {
        return page_reply::after(
            m_session.server(), m_search, [this] { return shown()->purchases.isLoading(); }, act);
    }

private:
    QString m_search;
};

} // namespace purchase_list_test
