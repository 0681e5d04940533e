#pragma once

#include "app/widgets/input_decoration.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CustomText;
class DecoratedBox;
class QComboBox;

// One entry of a dropdown list: the value reported and the text shown for it.
struct DropDownItem
{
    QString value;
    QString text;
};

struct CustomDropDownListOptions
{
    std::optional<QString> initialvalue;
    std::optional<bool> isRequired; // only true makes "nothing chosen" invalid
    QPointer<QWidget> nextFocus;
    QColor fillColor;
    bool showBorder = true;
    qreal vPadding = 10;
    int iconSize = 16;
};

// The dropdown of fixed choices on entry and filter screens, in the standard decoration, its open
// list rounded on the panel colour with the entry under the keys tinted. It
// keeps only the current choice; the caller keeps its own copy from `onChanged`, which receives
// the chosen value and the next focus node (the move itself is the caller's).
class CustomDropDownList : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    using OnChanged = std::function<void(const QString &value, QWidget *nextFocus)>;
    using Options = CustomDropDownListOptions;

    CustomDropDownList(const QString &hint, QList<DropDownItem> items, OnChanged onChanged,
                       Options options = {}, QWidget *parent = nullptr);

    // The chosen value, the empty text while nothing is chosen.
    QString value() const;
    // A value that is no entry's clears the choice and shows the hint.
    void setValue(const QString &value);
    bool hasChoice() const;
    void setItems(QList<DropDownItem> items);
    void setNextFocus(QWidget *next) { m_options.nextFocus = next; }
    void setRequired(bool required) { m_options.isRequired = required; }
    QComboBox *comboBox() const { return m_combo; }
    DecoratedBox *box() const { return m_box; }

    QString validator() const;
    bool validate();
    void setErrorText(const QString &message);
    QString errorText() const;

Q_SIGNALS:
    void valueChanged(const QString &value);

protected:
    // The open list's look: the theme sheet's colours for `variant` and rounded corners.
    void setPopupLook(const QString &variant, qreal radius);

private:
    QList<DropDownItem> m_items;
    OnChanged m_onChanged;
    Options m_options;
    QComboBox *m_combo;
    DecoratedBox *m_box;
    CustomText *m_error;
    QObject *m_popupShape = nullptr; // rounds the open list's corners
    QObject *m_entryDelegate = nullptr;
};

struct CustomDropDownListMobileOptions
{
    std::optional<QString> initialvalue;
    QString labelText; // the floating label
    std::optional<bool> isRequired;
    QPointer<QWidget> nextFocus;
    int iconSize = 16;
    qreal vPadding = 13;
    qreal hPadding = 8;
    qreal radius = 10;
    QColor fillColor;   // invalid: white in light mode, the dark colour 2 in dark mode
    QColor borderColor; // invalid: the mode's hairline; transparent hides all but the focus
};

// The small-screen dropdown: a floating label, larger rounded corners, the hint in the text
// colour and an outlined chevron. Choice, validation and `onChanged` are the large list's.
class CustomDropDownListMobile : public CustomDropDownList
{
    Q_OBJECT
public:
    using MobileOptions = CustomDropDownListMobileOptions;

    CustomDropDownListMobile(const QString &hint, QList<DropDownItem> items, OnChanged onChanged,
                             MobileOptions options = {}, QWidget *parent = nullptr);

    static InputDecoration decoration(const QString &hint, const MobileOptions &options, bool dark);
};
