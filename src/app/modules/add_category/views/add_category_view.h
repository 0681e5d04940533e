#pragma once

#include "app/widgets/form_screen.h"

class AddCategoryController;
class FormView;
class TapArea;

// "/add-category": the panel "Category Information" (name and code) over "Additional
// Informations" (the picture box, the description, the three switches and, while "Is Child" is
// on, the parent chosen in the category tree), then Cancel and Save. The form waits under the
// busy layer until its loads have ended.
class AddCategoryView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddCategoryView(QWidget *parent = nullptr);

    FormView *additionalView() const { return m_additional; }
    TapArea *imageBox() const { return m_imageBox; }
    void openParentChooser();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showImage();
    void followChild();

    AddCategoryController *m_controller = nullptr;
    FormView *m_additional = nullptr;
    TapArea *m_imageBox = nullptr;
};
