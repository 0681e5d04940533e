#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedLayout;

// What a list shows in place of its rows while they load, when there are none, and when they
// could not be loaded (the failure's text and a retry). Shared by the data grid and the list
// screen base.
class GridStatePanel : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { loading, empty, error };
    // Skeleton rows suit a grid's body; the boxed spinner a whole screen.
    enum class LoadingLook { skeleton, spinner };

    explicit GridStatePanel(LoadingLook look, QWidget *parent = nullptr);

    void showKind(Kind kind);
    Kind kind() const { return m_kind; }
    void setErrorText(const QString &text);
    QString errorText() const;
    QPushButton *retryButton() const { return m_retry; }
    // A list that names what it lacks: its own picture with `text` under it in place of the
    // shared empty picture.
    void setEmptyLook(const QString &image, const QString &text);
    // A list whose rows have a shape of their own (cards in columns): `placeholder` in place of
    // the skeleton rows while it loads. The panel takes it.
    void setLoadingView(QWidget *placeholder);

    // The picture of an empty list.
    static constexpr QStringView emptyImage = u":/assets/svg/no_activity.svg";

Q_SIGNALS:
    void retryRequested();

private:
    Kind m_kind = Kind::loading;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_errorText = nullptr;
    QPushButton *m_retry = nullptr;
};
