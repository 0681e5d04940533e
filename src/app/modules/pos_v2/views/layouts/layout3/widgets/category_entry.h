#pragma once

#include <QWidget>

class CustomText;
class PosV2Controller;
class TileGrid;
struct CategoryModel;

// A category of layout 3: its picture (the placeholder icon without one, or when it cannot be
// loaded) in a rounded square inside a circle, which carries a ring in the primary colour while
// the category is the chosen one, and the name below.
class CategoryEntry : public QWidget
{
    Q_OBJECT
public:
    CategoryEntry(const CategoryModel &category, bool selected, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    QString nameText() const;

    static constexpr int rowHeight = 96;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF circle() const;

    bool m_selected;
    CustomText *m_name;
};

// The categories the POS shows as entries, one under another 10 apart; a tap chooses the
// category and loads its products. The ring follows the choice at once, before the products
// arrive.
TileGrid *categoryEntryList(PosV2Controller &controller);
