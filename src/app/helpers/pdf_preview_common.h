#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CircularProgress;
class CustomText;
class QAbstractButton;

namespace pdfprint {
class PageView;
}

// The one frame every PDF of the program is shown in: the pages, and under them print (when the
// frame is a page of its own), download, share and open outside. It reports nothing back.
class PdfPreviewCommon : public QWidget
{
    Q_OBJECT
public:
    // Prints the finished document under a job name; the default asks for a system printer.
    using PrintHandler =
        std::function<void(const QByteArray &pdf, const QString &jobName, QWidget *context)>;

    PdfPreviewCommon(QByteArray pdfData, QString title, bool showAppBar = true,
                     QWidget *parent = nullptr);
    ~PdfPreviewCommon() override;

    // Replaces how documents are printed; an empty handler restores the default.
    static void setPrintHandler(PrintHandler handler);
    // Prints a document the way the frame's Print does (the installed handler, or the system
    // printer the user picks), for pages that offer printing of their own.
    static void printPdf(const QByteArray &pdf, const QString &jobName, QWidget *context);

    const QByteArray &pdfData() const { return m_pdfData; }
    QString title() const { return m_title; }
    bool showsAppBar() const { return m_showAppBar; }
    // "#" and the title.
    QString barTitle() const;
    QString jobName() const { return barTitle(); }
    // The file name of a download: the title made safe, then ".pdf".
    QString downloadFileName() const;

    QWidget *topBar() const { return m_topBar; }
    QAbstractButton *backButton() const { return m_back; }
    QAbstractButton *printButton() const { return m_print; }
    QAbstractButton *downloadButton() const { return m_download; }
    QAbstractButton *shareButton() const { return m_share; }
    QAbstractButton *openButton() const { return m_open; }
    // The strip of download, share and open; a page with actions of its own hides it.
    QWidget *actionBar() const { return m_actionBar; }
    // The page area: the pages once the document is read, an empty area when they cannot be
    // shown at all (the progress stands in its place while the document is read).
    QWidget *view() const { return m_view; }
    CircularProgress *progress() const { return m_progress; }
    // Whether the document was read and its pages are shown.
    bool loaded() const;
    int pageCount() const;
    // Each whole page fits the view, instead of the page width filling it.
    void fitPagesInView();

    // The actions of the buttons; each returns the path written, or nothing when it failed.
    std::optional<QString> download();
    std::optional<QString> share();
    std::optional<QString> openOutside();
    void print();

private:
    std::optional<QString> writeTemporary(const QString &fileName);

    QByteArray m_pdfData;
    QString m_title;
    bool m_showAppBar;
    QWidget *m_topBar = nullptr;
    QAbstractButton *m_back = nullptr;
    QAbstractButton *m_print = nullptr;
    QWidget *m_actionBar;
    QAbstractButton *m_download;
    QAbstractButton *m_share;
    QAbstractButton *m_open;
    // Null without the part of the program that shows PDFs.
    pdfprint::PageView *m_pages = nullptr;
    QWidget *m_view;
    CircularProgress *m_progress;
};

// Shows the frame as a page of its own on the window's navigator (it has no route).
bool pushPdfPreview(const QByteArray &pdfData, const QString &title, bool showAppBar = true);
