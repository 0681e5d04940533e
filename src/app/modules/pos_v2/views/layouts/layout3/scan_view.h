#pragma once

#include "app/widgets/scanner/code_frame_source.h"
#include "app/widgets/screen_base.h"

#include <QList>
#include <QPointer>

#include <optional>

class CustomText;
class IconButtonV2;
class PosV2Controller;
class QSplitter;
class ScannerPreview;
class TileGrid;

// "Scan Barcode": the camera picture above and the bill's lines below, split 60 : 40 by a
// handle the cashier can drag. Every code the camera reads is looked up as a SKU and added; the
// list follows the bill, with its total and "Continue" back to it. The camera runs while the page
// is shown. A camera that cannot be had leaves its part empty and the rest of the page working.
class ScanView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ScanView(PosV2Controller &controller, QWidget *parent = nullptr);
    ~ScanView() override;

    QSplitter *splitter() const { return m_splitter; }
    ScannerPreview *preview() const { return m_preview; }
    TileGrid *lines() const { return m_lines; }
    CustomText *totalText() const { return m_total; }
    IconButtonV2 *continueButton() const { return m_continue; }
    // Null while the page is not shown.
    CodeFrameSource *source() const { return m_source; }

    // One frame's codes: the first is looked up unless a lookup or a save is running.
    void handleDetection(const QList<std::optional<QString>> &codes);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startCamera();
    void stopCamera();
    void showTotal();

    QPointer<PosV2Controller> m_controller;
    QSplitter *m_splitter;
    ScannerPreview *m_preview;
    TileGrid *m_lines;
    CustomText *m_total;
    IconButtonV2 *m_continue;
    QPointer<CodeFrameSource> m_source;
    bool m_sized = false;
};
