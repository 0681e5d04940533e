#pragma once

// The tests' one include of the toast hub: when it moves, only this line changes.
#include "app/widgets/snackbar.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// Records every toast requested while it lives, in order, as (kind, text), and whether each asked
// for the alert sound. A test object holds one as a member; clear() it in init().
class ToastRecorder
{
public:
    using Toast = QPair<AlertType, QString>;

    ToastRecorder()
    {
        QObject::connect(ToastCenter::instance(), &ToastCenter::toastRequested, &m_context,
                         [this](AlertType kind, const QString &text, int, bool sound) {
                             m_toasts.append({kind, text});
                             m_sounds.append(sound);
                         });
    }
    ToastRecorder(const ToastRecorder &) = delete;
    ToastRecorder &operator=(const ToastRecorder &) = delete;

    const QList<Toast> &toasts() const { return m_toasts; }
    // The texts alone, in order.
    QStringList texts() const
    {
        QStringList texts;
        for (const Toast &toast : m_toasts)
            texts.append(toast.second);
        return texts;
    }
    bool contains(AlertType kind, const QString &text) const
    {
        return m_toasts.contains(Toast(kind, text));
    }
    bool contains(const Toast &toast) const { return m_toasts.contains(toast); }
    bool isEmpty() const { return m_toasts.isEmpty(); }
    qsizetype size() const { return m_toasts.size(); }
    qsizetype count() const { return m_toasts.size(); }
    qsizetype count(const Toast &toast) const { return m_toasts.count(toast); }
    const Toast &at(qsizetype index) const { return m_toasts.at(index); }
    const Toast &first() const { return m_toasts.first(); }
    const Toast &last() const { return m_toasts.last(); }
    // Whether the toast at `index` asked for the alert sound.
    bool withSound(qsizetype index) const { return m_sounds.at(index); }
    void clear()
    {
        m_toasts.clear();
        m_sounds.clear();
    }
    QList<Toast>::const_iterator begin() const { return m_toasts.cbegin(); }
    QList<Toast>::const_iterator end() const { return m_toasts.cend(); }
    QList<Toast>::const_iterator cbegin() const { return m_toasts.cbegin(); }
    QList<Toast>::const_iterator cend() const { return m_toasts.cend(); }

private:
    QObject m_context;
    QList<Toast> m_toasts;
    QList<bool> m_sounds;
};
