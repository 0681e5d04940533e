#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddJobsheetBundleController;
class CustomInputFormField;
class DeviceDropDownSearch;
class DeviceModelDropDownSearch;
class QTableWidget;
class SaveButton;

// "Add Jobsheet Bundle": the customer (phone search, name, service type), the device line being
// entered with its "Add", the table of the lines added, then Cancel and Save.
class AddJobsheetBundleLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddJobsheetBundleLargeScreenView(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    CustomInputFormField *phoneField() const { return m_phone; }
    CustomInputFormField *nameField() const { return m_name; }
    CustomInputFormField *serialField() const { return m_serial; }
    CustomInputFormField *complaintField() const { return m_complaint; }
    CustomInputFormField *conditionField() const { return m_condition; }
    SaveButton *saveButton() const { return m_save; }
    SaveButton *addButton() const { return m_add; }

private:
    void showLines();
    CustomInputFormField *field(const QString &hint, int lines = 1);

    QPointer<AddJobsheetBundleController> m_c;
    QTableWidget *m_table = nullptr;
    CustomInputFormField *m_phone = nullptr;
    CustomInputFormField *m_name = nullptr;
    CustomInputFormField *m_serial = nullptr;
    CustomInputFormField *m_complaint = nullptr;
    CustomInputFormField *m_condition = nullptr;
    SaveButton *m_save = nullptr;
    SaveButton *m_add = nullptr;
};
