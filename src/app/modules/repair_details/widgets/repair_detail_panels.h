#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QColor>
#include <QList>
#include <QPushButton>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class RepairDetailsController;

// The answer of one check-list line: "Yes", "No" or "N/A" in white on a small rounded pill of
// its colour.
class CheckListStatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CheckListStatusWidget(std::optional<bool> value, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    QColor colour() const { return m_colour; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_colour;
};

// One of the page's quick actions: a compact outlined button with its icon in a round badge.
// A seam not built yet is shown disabled.
class QuickActionButton : public QPushButton
{
    Q_OBJECT
public:
    QuickActionButton(const QString &title, const QString &icon, std::function<void()> onTap,
                      QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconPath;
};

// The panels of a job sheet's page, made from the controller's sheet as it stands; the page
// makes them again whenever the sheet is reloaded, so none keeps state of its own.
namespace repair_panels {

// What the panels draw whatever the sheet holds, for a page to prepare while it waits for the
// sheet: the pictures of the summary's badge and of its labelled values (each at its size and in
// its tint for the look shown), and the sizes and weights their texts are written in.
struct Picture
{
    QString path;
    QSizeF size;
    QColor tint;
};
QList<Picture> pictures();
// The device panel's pictures, one for each kind of device, untinted: their tint is the sheet's
// status colour, known with the sheet, and a kept rendering is tinted as a copy.
QList<Picture> devicePictures(bool small);
struct Face
{
    int size;
    int weight;
};
QList<Face> textFaces();
// The pictures of the panels' empty states (no invoice yet, no parts used, no notes...), drawn
// over their backdrop the first time a panel shows one.
QStringList emptyPictures();

// What the panels' own controls start; the page fills them with its actions.
struct Hooks
{
    std::function<void(bool isEdit)> qualityCheck;
    std::function<void(const CrmNoteModel &note, bool isEdit)> note;
    std::function<void(const RepairLogModel &log)> editLog;
    std::function<void(const CrmFollowUpLogModel &log)> editFollowUp;
    std::function<void(int index)> gallery;
    std::function<void()> openInvoice;
    // A parts-used line's own button: the spare-line dialog of that line.
    std::function<void(const SparesUsedModel &line)> spareLine;
};

// A number as it prints by default: no grouping, a whole number keeping one decimal ("150.0").
QString plainDecimal(double value);

QWidget *jobSheetInfo(const RepairDetailsController &c, bool isMobile);
QWidget *deviceInfo(const RepairDetailsController &c, bool small);
// Null when the sheet has no custom-field values.
QWidget *customFields(const RepairDetailsController &c, bool small);
QWidget *complaintInfo(const RepairDetailsController &c, bool small);
QWidget *invoiceInfo(const RepairDetailsController &c, const Hooks &hooks);
QWidget *partsUsed(const RepairDetailsController &c, bool small, const Hooks &hooks = {});
QWidget *checkList(const RepairDetailsController &c);
QWidget *qualityCheck(const RepairDetailsController &c, const Hooks &hooks);
QWidget *notes(const RepairDetailsController &c, bool small, const Hooks &hooks);
QWidget *logs(const RepairDetailsController &c, bool small, const Hooks &hooks);
QWidget *followUps(const RepairDetailsController &c, bool small, const Hooks &hooks = {});
// `large` words its empty state "No Files or <label> Available", the others "No <label> Found".
QWidget *attachments(const RepairDetailsController &c, bool large, const Hooks &hooks);

} // namespace repair_panels
