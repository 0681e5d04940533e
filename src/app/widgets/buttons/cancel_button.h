#pragma once

#include "app/widgets/buttons/icon_button_v2.h"

struct SaveButtonOptions
{
    QString title = QStringLiteral("Save");
    QString icon; // before the caption, in white
    std::function<void()> onTap;
    std::function<void()> onLongPress;
    int width = 200;
    int height = 45;
    bool isExpanded = false;
    bool isLoading = false;
};

// The Save of every form and dialog: the caption in white on the primary colour, 200 by 45
// unless expanded into the space its parent gives.
class SaveButton : public IconButtonV2
{
    Q_OBJECT
public:
    using Options = SaveButtonOptions;
    explicit SaveButton(Options options, QWidget *parent = nullptr);
};

struct CancelButtonOptions
{
    QString title = QStringLiteral("Cancel");
    QString icon; // before the caption, in the caption's colour
    std::function<void()> onTap;
    int width = 200;
    int height = 45;
    bool isExpanded = false;
};

// The Cancel beside it: without its own action it closes the dialog it stands in, or the page
// on top of the navigator.
class CancelButton : public IconButtonV2
{
    Q_OBJECT
public:
    using Options = CancelButtonOptions;
    explicit CancelButton(Options options = {}, QWidget *parent = nullptr);
};
