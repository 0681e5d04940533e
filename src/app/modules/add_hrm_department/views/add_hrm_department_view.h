#pragma once

#include "app/widgets/form_screen.h"

class TapArea;

// "Add Department" in both modes: the name and description side by side (one under the other on
// a small window), the four pictures to choose from, Cancel and Save.
class AddHrmDepartmentView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddHrmDepartmentView(QWidget *parent = nullptr);

    QList<TapArea *> iconTiles() const { return m_tiles; }

private:
    QList<TapArea *> m_tiles;
};
