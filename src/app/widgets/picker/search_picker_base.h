#pragma once

#include "app/widgets/avathar_helper.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <optional>

class CustomText;
class DecoratedBox;
class PickerOptionModel;
class PickerOverlay;
class QLineEdit;
class QListView;
class QPainter;
class QTimer;

// What one option of a picker shows: the title, a line under it, a text at its end and, where
// the member has one, an avatar before them.
struct PickerTile
{
    QString title;
    QString subtitle;
    QString trailing;
    std::optional<Avathar> leading = {};
};

// Where a picker's options come from.
enum class PickerKind {
    list,   // records the caller holds, filtered on the spot
    server, // the reply of a search sent 300 ms after the last keystroke
};

// Where the keyboard goes after a choice.
enum class FocusHandOver {
    toNextWhenGiven, // the next field takes it when one was given, else it stays
    toNext,          // the same, but every caller gives a next field
    stays,
};

// The widest the options overlay may be.
enum class OverlayWidth {
    own,            // the picker's own width
    dropDownSearch, // getDropDownSearchWidth of the window
    halfWindow,
    window95, // the picker's own width, but at most 95 % of the window
};

// How the options are shown.
enum class PickerPresentation {
    overlay,  // under the field while it has the focus (a field of a form)
    embedded, // always under the field, in the picker's own layout (a dialog)
};

// The member values of a picker that do not depend on its record type.
struct PickerLook
{
    QString hint;
    int emptyCount = 5;            // list pickers: records offered for an empty text
    std::optional<int> cap = 20;   // list pickers: matches offered for a typed text
    int titleLines = 1;            // lines a tile's title may take
    bool outline = false;          // a 0.5 square outline around each tile
    bool darkSurfaceTiles = false; // dark tiles in the theme's dark colour 2, not the ink colour
    OverlayWidth width = OverlayWidth::own;
    int maxHeight = 400;
    FocusHandOver focus = FocusHandOver::toNextWhenGiven;
    Qt::Alignment textAlign = Qt::AlignHCenter;
    int textSize = 13;
    int elevation = 4; // the overlay's shadow
    // Server pickers: the options of the last search stay on offer while the next one runs.
    bool keepResultsWhileSearching = false;
    // Server pickers: the search gets the text as typed, blanks included, where the server
    // matches them.
    bool trimSearch = true;
    // List pickers: blanks around the typed text are ignored, so a text of blanks is empty.
    bool trimFilter = false;
    int tileHeight = 0; // 0: as the tile's texts need
};

// What a screen passes to any picker: the common parameters of every member.
struct PickerOptions
{
    QPointer<QWidget> nextFocus = {};
    QColor fillColor = {}; // invalid: transparent
    std::optional<qreal> radius = {};
    bool borderEnabled = true;
    bool autofocus = false;
    bool readOnly = false;
    QString hintText = {};                // empty: the member's hint
    std::optional<int> optionsWidth = {}; // replaces the member's width rule
    PickerPresentation presentation = PickerPresentation::overlay;
};

// The machinery every searchable picker shares, whatever its record: the decorated field with its
// spinner, the options overlay with its highlighted tile, the keys, the list filter and the
// debounced server search with its loading state. The typed part (SearchPicker<R>) only holds the
// records and answers the questions below about the record at an index; keeping this class free
// of templates means a new picker compiles a few small functions, not the widget.
//
// A search reply is accepted only while it answers the latest search: a reply to a search that
// further typing (even before the next search goes out), a choice, a clearing or the picker's
// end has superseded is dropped, so a slow reply can never replace newer results, offer an older
// text's records to Enter, or reopen the overlay after a choice.
class SearchPickerBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textEdited USER true)
public:
    static constexpr int searchPause = 300; // ms after the last keystroke

    QString text() const;
    // Sets the field's text as the screen would (no search starts).
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    DecoratedBox *box() const { return m_box; }
    // The list of the options; it lives in the overlay, or under the field when embedded.
    QListView *optionsView() const;
    QWidget *overlay() const;
    bool overlayShown() const;

    PickerKind kind() const { return m_kind; }
    bool isMultiSelect() const { return m_multiSelect; }
    bool isLoading() const { return m_loading; }
    bool isReadOnly() const { return m_options.readOnly; }
    void setReadOnly(bool readOnly);
    void setNextFocus(QWidget *next) { m_options.nextFocus = next; }
    // A message under the field (a form's check of its field), as a text field shows it; the
    // empty text hides it.
    void setErrorText(const QString &message);
    QString errorText() const;
    const PickerLook &look() const { return m_look; }

    // The options offered now: their count, the highlighted one (-1 without options) and each
    // one's tile.
    int optionCount() const { return int(m_shown.size()); }
    int highlighted() const { return m_highlight; }
    PickerTile optionTile(int option) const;
    bool optionTicked(int option) const;
    // Chooses an option as Enter or a click does.
    void chooseOption(int option);
    // Reads the options again (a list source that changed, a record added to it).
    void refreshOptions();

Q_SIGNALS:
    // The user changed the text.
    void textEdited(const QString &text);
    // A record was chosen (the typed part's callback has run).
    void chosen();
    void loadingChanged(bool loading);

protected:
    SearchPickerBase(PickerKind kind, bool multiSelect, PickerLook look, PickerOptions options,
                     QWidget *parent);
    ~SearchPickerBase() override;

    // The typed part. Indices are those of the records it holds now: the list source read at
    // the last refresh, or the results of the last accepted search.
    virtual void readSource() {}
    virtual qsizetype recordCount() const = 0;
    virtual bool recordMatches(qsizetype record, QStringView text) const = 0;
    virtual PickerTile recordTile(qsizetype record) const = 0;
    virtual QString recordDisplay(qsizetype record) const = 0;
    // Hands the record to the caller (single choice) or toggles it (multi-select).
    virtual void deliver(qsizetype record) = 0;
    virtual bool recordTicked(qsizetype record) const;
    // A member that draws its own tiles paints the record's tile here and answers true.
    virtual bool paintRecordTile(QPainter &painter, const QRect &rect, qsizetype record,
                                 bool highlighted) const;
    // Sends the search for `trimmed`; the reply goes to acceptsReply and then finishSearch.
    virtual void search(const QString &trimmed, quint64 request) = 0;
    virtual void clearResults() = 0;

    // True while `request` is the latest search; the typed part stores its results only then.
    bool acceptsReply(quint64 request) const;
    // After an accepted reply (the results were replaced when `ok`): the spinner goes and the
    // options follow the results. A failed search keeps the previous results.
    void finishSearch();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void userEdited(const QString &text);
    void searchNow();
    void setLoading(bool loading);
    void computeOptions();
    void moveHighlight(int step);
    void setHighlight(int option);
    void updateOverlay();
    void placeOverlay();
    void handOverFocus();
    void resetServerState();
    int overlayWidth() const;

    PickerKind m_kind;
    bool m_multiSelect;
    PickerLook m_look;
    PickerOptions m_options;
    QLineEdit *m_edit;
    DecoratedBox *m_box;
    CustomText *m_error;
    QPointer<PickerOverlay> m_overlay; // null when embedded
    QPointer<QListView> m_view;
    PickerOptionModel *m_model;
    QTimer *m_debounce;
    QString m_pending;        // the text the pending search will look for
    QList<qsizetype> m_shown; // the records offered, by index
    // Tiles asked for since the options were last computed: a tile (and its avatar's colour)
    // stays the same while the options do.
    mutable QHash<int, PickerTile> m_tiles;
    int m_highlight = -1;
    bool m_loading = false;
    bool m_hidden = false; // the user closed the options (Escape, a choice)
    bool m_autofocused = false;
    quint64 m_request = 0;      // the latest search
    QPointer<QWidget> m_window; // watched for resizes while the overlay is in it

    friend class PickerOptionModel;
    friend class PickerTileDelegate;
};
