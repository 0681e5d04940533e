#pragma once

#include "app/widgets/form_screen.h"
#include "app/widgets/screen_gate.h"

#include <QPointer>

class AddJobSheetController;
class FormView;
class QGridLayout;
class QVBoxLayout;

// "/add-job-sheet": the gate ("Add JobSheet" for a new job sheet, "Edit JobSheet" for an edit,
// asked again when the sheet turns into an edit) over the large or the small layout.
class AddJobSheetView : public ScreenGate
{
    Q_OBJECT
public:
    explicit AddJobSheetView(QWidget *parent = nullptr);
};

// The entry's page on a medium or large window: the repair card (customer, service type, device,
// model, serial, complaints, the general custom fields), the accessories of the device, and the
// additional card (the optional fields, the custom fields, the check list and the photos);
// Alt+Enter saves, Esc leaves without saving, Arrow Up and Down walk the fields.
class AddJobSheetLargeScreenView : public FormScreen
{
    Q_OBJECT
public:
    explicit AddJobSheetLargeScreenView(AddJobSheetController &controller, bool small = false,
                                        QWidget *parent = nullptr);

    FormView *repairForm() const { return m_repairForm; }
    FormView *additionalForm() const { return m_additionalForm; }
    QWidget *accessoriesCard() const { return m_accessoriesCard; }
    QWidget *additionalCard() const { return m_additionalCard; }
    QWidget *checkListBox() const { return m_checkListBox; }
    QWidget *attachmentsStrip() const { return m_attachments; }

    // The customer dialog: an account picked fills the name and phone.
    void openCustomerSearch();
    void openSuggestions(const QString &type);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildAdditional();
    void showAccessories();
    void showCheckList();
    void showAttachments();
    void openAccessoryDialog(const QString &title, qsizetype index, bool isEdit);
    int gridCount() const;

    QPointer<AddJobSheetController> m_c;
    bool m_small;
    int m_columns = 0;
    FormView *m_repairForm = nullptr;
    FormView *m_additionalForm = nullptr;
    QWidget *m_accessoriesCard = nullptr;
    QGridLayout *m_accessoriesGrid = nullptr;
    QWidget *m_additionalCard = nullptr;
    QVBoxLayout *m_additionalColumn = nullptr;
    QWidget *m_checkListCard = nullptr;
    QWidget *m_checkListBox = nullptr;
    QWidget *m_attachmentsBlock = nullptr;
    QWidget *m_attachments = nullptr;
};

// The entry's page on a small window: the same cards one field a row, Cancel (which clears the
// form) and Save along the foot, no keyboard shortcuts of its own.
class AddJobSheetMobile : public AddJobSheetLargeScreenView
{
    Q_OBJECT
public:
    explicit AddJobSheetMobile(AddJobSheetController &controller, QWidget *parent = nullptr);
};
