#pragma once

#include <QStringList>

#include <functional>

class QWidget;

// What a screen is, said once: the rights that open it and its layouts. Registration builds the
// page from it (AppPages::provideScreen(route, ScreenLayouts{…}, controllers)), and so does a
// page shown inside another (the side menu's content):
//
//     AppPages::provideScreen(routes::stockTransfer,
//                             {.permissions = {u"View All Stock Transfers"_s},
//                              .large = [](QWidget *parent) {
//                                  return new StockTransferLargeScreenView(parent);
//                              },
//                              .small = [](QWidget *parent) {
//                                  return new StockTransferMobileScreenView(parent);
//                              }},
//                             {ControllerKind::of<StockTransferController>()});
struct ScreenLayouts
{
    // Handed the widget the layout is shown in, to make it there (nullptr where the layout is
    // the whole page and the page is placed later).
    using Layout = std::function<QWidget *(QWidget *parent)>;

    // A user holding none of them sees the "Access Denied" page and the layouts are never made,
    // so a refused user never starts the screen's loading. The signed-in session's rights are
    // asked (PermissionCheckerView's default), again each time the page shows. None: no gate.
    QStringList permissions = {};
    // The gate with no right named, which only administrators pass (the tables' set-up).
    bool administratorsOnly = false;
    // From 768 logical pixels of width; at every width when there is no small one.
    Layout large = {};
    // Below 768. Crossing the limit makes the other layout afresh, so what a layout keeps of its
    // own does not carry over while the controller's state does.
    Layout small = {};
    // The denied page's back arrow; off where the page stands in another's content.
    bool backArrow = true;
    // From 768 to below 1366, where a screen has a layout of its own there (`large` then starts
    // at 1366). Only with both of the others.
    Layout medium = {};
};

// The page of `screen`: its gate (a PermissionCheckerView) over its layouts (a ResponsiveWidget
// when it has two), or the layouts alone when it has no gate.
QWidget *screenPage(ScreenLayouts screen);
// The layouts alone, without a gate: the large one from 768 logical pixels of width, the small
// one below (a part of a screen that is laid out otherwise on a small window).
QWidget *screenLayouts(ScreenLayouts::Layout large, ScreenLayouts::Layout small,
                       ScreenLayouts::Layout medium = {});
