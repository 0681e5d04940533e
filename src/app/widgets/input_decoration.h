#pragma once

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class CircularProgress;
class QHBoxLayout;
class QLabel;
class QPainter;
class QPainterPath;

// The optional values of the one input decoration; what is not set keeps its default.
struct InputDecorationOptions
{
    qreal hintFontSize = 13;
    qreal contentPadding = 8;
    qreal verticalPadding = 10;
    QColor fillColor; // invalid: transparent
    qreal radius = 5;
    std::optional<bool> borderEnabled; // only an explicit false hides the borders
    std::optional<bool> isLoading;
    QWidget *suffixWidget = nullptr;
    QIcon prefixIcon;
};

// One outline border of the decoration: colour, width (0 is a hairline) and corner radius.
struct DecorationBorder
{
    QColor color;
    qreal width = 1;
    qreal radius = 5;

    friend bool operator==(const DecorationBorder &, const DecorationBorder &) = default;
};

// The decoration of every field, dropdown and picker of the kit: a value computed from the
// hint, the options and the theme in effect when it is made.
struct InputDecoration
{
    enum class State { enabled, focused, error, disabled };

    QString hintText;
    InputDecorationOptions options;
    bool dark = false;
    // The small-screen fields have a look of their own: a border per state in place of the
    // standard ones (indexed by State), a label that rests inside the empty field and floats onto
    // the top border once the field has the focus or a text, and the hint in another colour.
    std::optional<std::array<DecorationBorder, 4>> ownBorders;
    QString labelText;
    QColor labelFocusColor; // the floated label while the field has the focus
    QColor ownHintColor;    // invalid: the standard grey

    QColor hintColor() const;
    QColor fillColor() const;
    QColor hoverColor() const;
    bool showsSpinner() const { return options.isLoading.value_or(false); }
    // The border drawn in a state; a field with an error shows the error border, focused or not.
    DecorationBorder border(State state) const;
    DecorationBorder fallbackBorder() const;
};

class CommonInputDecoration
{
public:
    // The one input decoration, for the theme and mode in effect now.
    static InputDecoration standardInputDecoration(const QString &hintText = {},
                                                   const InputDecorationOptions &options = {});
};

// Draws a decoration around an editor: fill, the border of the field's state, the prefix icon
// and the suffix (the spinner while loading). The editor is drawn bare (no frame of its own);
// the state follows the editor's focus, the error text and whether the box is enabled. The hint
// is drawn in the editor's font, unless the editor has an int property "hintPixelSize": then the
// box sets that and leaves the size of the typed text alone.
class DecoratedBox : public QWidget
{
    Q_OBJECT
public:
    DecoratedBox(QWidget *editor, InputDecoration decoration, QWidget *parent = nullptr);

    QWidget *editor() const { return m_editor; }
    const InputDecoration &decoration() const { return m_decoration; }
    void setDecoration(InputDecoration decoration);
    void setHasError(bool hasError);
    bool hasError() const { return m_hasError; }
    InputDecoration::State state() const;
    // True while the label sits on the top border (the field has the focus, a text or a hint).
    bool labelFloats() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyDecoration();
    QString editorText() const;
    // Without a hint of its own a labelled field shows its label as the hint once focused.
    bool labelIsHint() const;
    // Room above the border for the upper half of the floated label.
    int labelInset() const;
    void paintLabel(QPainter &painter, const QRectF &frame, QPainterPath &border) const;

    QWidget *m_editor;
    InputDecoration m_decoration;
    QHBoxLayout *m_row;
    QLabel *m_prefix;
    CircularProgress *m_spinner;
    QPointer<QWidget> m_suffix;
    bool m_hasError = false;
    bool m_hovered = false;
};
