#pragma once

#include "app/data/models/hrm_user_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AddStaffController;
class CustomDialogue;
class CustomText;
class FormView;

// The staff form's body: the photo box, the fields (in pairs on a wide sheet, one column on a
// small window), the staff id with its generate button, and the locations.
class AddHrmUserView : public QWidget
{
    Q_OBJECT
public:
    explicit AddHrmUserView(AddStaffController *controller, bool small, QWidget *parent = nullptr);

    FormView *formView() const { return m_form; }
    FormView *uIdView() const { return m_uIdForm; }
    QWidget *photoBox() const { return m_photo; }
    // The names of the chosen locations as the row under "Locations" shows them.
    QString locationsText() const;

private:
    void showPhoto();
    void showLocations();

    AddStaffController *m_controller;
    FormView *m_form;
    FormView *m_uIdForm;
    QWidget *m_photo;
    CustomText *m_locations;
};

namespace add_hrm_user {

// The staff form in the sheet at the window's right edge (all of the window below 768): a new
// member, or a copy of `record` to edit. Each opening has a controller of its own; when the
// sheet closes, for whatever reason, `closed` runs (the staff list loads again).
CustomDialogue *addStaffDialog(const std::optional<HrmUserModel> &record, QWidget *context,
                               std::function<void()> closed = {});

} // namespace add_hrm_user
