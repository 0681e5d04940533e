#pragma once

#include "app/core/rx.h"
#include "app/data/models/template_model.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class CustomDialogue;

// The action tile of the PDF output dialog: the icon above the label, both in one colour of the
// avatar palette drawn anew for each tile, on the same colour at 10 % opacity. A tap closes the
// dialog the tile stands in and then runs the action.
class ButtonWidget : public QAbstractButton
{
    Q_OBJECT
public:
    ButtonWidget(std::function<void()> action, QString icon, QString label,
                 QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_action;
    QString m_icon;
    QColor m_colour;
};

// What the output dialog runs; each after the dialog has closed. Download and Image are offered
// only when given.
struct PdfPrintDialogActions
{
    std::function<void()> onYes;
    std::function<void()> onOpen;
    std::function<void()> onPreview;
    std::function<void()> onShare;
    std::function<void()> onTapDownloadPdf;
    std::function<void()> onTapShareAsImage;
};

// The output dialog: the templates as ticks (bound to `selected`, which the caller filled and
// reads in its actions), "No" / "Yes", then Open, Preview, Share and, when given, Download and
// Image. Modal; a press beside it does not close it. Returns at once; the dialog deletes itself.
CustomDialogue *showPdfPrintDialog(QList<TemplateModel> templates, PdfPrintDialogActions actions,
                                   std::shared_ptr<RxList<TemplateModel>> selected,
                                   const QString &title, QWidget *context = nullptr);

// What a desktop share did: the files handed over, and the subject and text that go with them.
struct PdfShare
{
    QStringList files;
    QString subject;
    QString text;
};

// A desktop has no share sheet: sharing opens the folder that holds the files and puts them on
// the clipboard (as files for a file manager, the text for a chat box). False, with an error
// toast, when the folder could not be opened.
bool shareFiles(const PdfShare &share);
// Hands a file to the default application for its kind; an error toast when nothing took it.
bool openWithDefaultApp(const QString &path);

// The business name files are named after, made one safe path component ("Orvane" for a
// business without a name).
QString outputBusinessName();

// Writes the PDF to the temporary folder as "<business>-<type>-<number>.pdf" and shares it with
// the subject `documentType` and the text "<type> #<number>" (the number as given), or, in
// direct mode, opens it in the default viewer. Returns the written file; nothing, after an error
// toast, when it could not be written or handed on.
std::optional<QString> sharePdfHandler(const QByteArray &pdf, const QString &number,
                                       const QString &documentType, bool isDirectMode = false);

// Renders every page to a JPEG at twice its size in points, as
// "<business>-invoice-<text>-page_<n>.jpeg" in the temporary folder, and shares them with the
// subject "Invoice" and `text`, unless `isReturnImageMode` only asks for the files. The pages are
// drawn on a worker. The paths in page order; nothing when the PDF has no page or any step
// failed (no message is shown).
QCoro::Task<std::optional<QStringList>> shareAsImagesHandler(QByteArray pdf, QString text,
                                                             bool isReturnImageMode = false);
