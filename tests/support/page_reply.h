#pragma once

// A server's reply of one page of a list: the records `doc(n)` of page `pageNo` (from 0) of
// `limit` out of `total`, with the counters the client pages by; and what a list screen's test
// stands on: the program's window over the list, and the requests the list sends for its pages,
// waited on until their replies are in.

#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/tile_grid.h"
#include "support/fake_server.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

#include <algorithm>
#include <functional>
#include <memory>

namespace page_reply {

// Page `pageNo` (from 0) of `limit` out of `total`, holding `docs` as they are written, with the
// first and last record of the page counted from 1 over the whole list (0 and 0 when empty).
inline QByteArray of(const QByteArrayList &docs, int total, int pageNo = 0, int limit = 25)
{
    const qsizetype from = docs.isEmpty() ? 0 : qsizetype(pageNo) * limit + 1;
    const qsizetype to = docs.isEmpty() ? 0 : from + docs.size() - 1;
    return "{\"success\":true,\"data\":{\"docs\":[" + docs.join(',') +
           "],\"pageNo\":" + QByteArray::number(pageNo) +
           ",\"limit\":" + QByteArray::number(limit) +
           ",\"totalDocs\":" + QByteArray::number(total) +
           ",\"totalPages\":" + QByteArray::number((total + limit - 1) / limit) +
           ",\"from\":" + QByteArray::number(from) + ",\"to\":" + QByteArray::number(to) + "}}";
}

inline QByteArray of(int pageNo, int limit, int total, const std::function<QByteArray(int)> &doc)
{
    QByteArrayList docs;
    const int first = pageNo * limit;
    for (int n = first; n < std::min(total, first + limit); ++n)
        docs.append(doc(n));
    return of(docs, total, pageNo, limit);
}

// The GET requests `server` received for `path` (under /api/v1), in their order.
inline QList<FakeServer::Request> sentTo(const FakeServer &server, const QString &path)
{
    QList<FakeServer::Request> sent;
    for (const FakeServer::Request &r : server.requests())
        if (r.method == QStringLiteral("GET") && r.path == QStringLiteral("/api/v1/") + path)
            sent.append(r);
    return sent;
}

// The query of the one request to `path` that `act` leads to, once `loading` says its reply is
// in; "<no request>" when none goes.
inline QString after(const FakeServer &server, const QString &path,
                     const std::function<bool()> &loading, const std::function<void()> &act)
{
    const qsizetype before = sentTo(server, path).size();
    act();
    if (!QTest::qWaitFor([&] { return sentTo(server, path).size() > before && !loading(); }))
        return QStringLiteral("<no request>");
    return sentTo(server, path).last().rawQuery;
}

// The program's window with its pages, over the list screens a test opens in it.
struct ListWindow
{
    std::unique_ptr<AppNavigator> navigator;

    // Shown, at `size` when one is given.
    void show(QSize size = {})
    {
        navigator = std::make_unique<AppNavigator>();
        AppPages::install(*navigator);
        if (size.isValid())
            navigator->resize(size);
        navigator->show();
    }
    // The dialogues a case left open answered "no", then the window gone.
    void close()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            open->reject();
        navigator.reset();
    }
    // `route` pushed in a window of `size`: its `View` once `loaded` holds and the view shows;
    // null when the route shows no such view (waited for as long as `loaded`: a layout may come
    // after the first reply).
    template<typename View, typename Route>
    View *open(const Route &route, QSize size, const std::function<bool()> &loaded)
    {
        navigator->resize(size);
        PageStack::push(route);
        View *view = nullptr;
        (void)QTest::qWaitFor([&] {
            view = navigator->findChild<View *>();
            return view && loaded();
        });
        if (view)
            (void)QTest::qWaitFor([view] { return view->isVisible(); });
        return view;
    }
};

// The workbook `list` writes of what its grid shows, into `folder` and opened by nothing: its
// path, empty when none was written.
inline QString workbook(ListScreenBinding *list, const QTemporaryDir &folder)
{
    list->exportOptions.folder = folder.path();
    list->exportOptions.open = [](const QString &) {};
    return QCoro::waitFor(list->exportTo(grid_export::ExportFormat::xlsx));
}

// The cards a list's small layout has built so far.
template<typename View>
QList<QWidget *> cards(View *view)
{
    TileGrid *tiles = view->cards()->tiles();
    return tiles ? tiles->builtTiles() : QList<QWidget *>();
}

// The filter panel a list's small layout opens, once open.
template<typename View>
FilterSideDialogueWrapper *openFilter(View *view)
{
    view->cards()->openFilter();
    auto *dialog = CustomDialogue::topmost();
    return dialog ? dialog->findChild<FilterSideDialogueWrapper *>() : nullptr;
}

} // namespace page_reply
