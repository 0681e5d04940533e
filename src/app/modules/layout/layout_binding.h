#pragma once

// The binding of "/layout": registers NavigationController, MenuController and
// LayoutController lazily, in that order. The application-wide NavigationController that
// start-up registered is kept.
class LayoutBinding
{
public:
    static void dependencies();
};
