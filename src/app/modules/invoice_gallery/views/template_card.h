#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class IconButtonV2;
class NetworkImage;

// The cards of the template gallery. They show what they are given and keep nothing: a title on
// one line, the thumbnail (the placeholder picture without one or when it cannot be loaded, an
// eye button over a loaded one that opens it large), and the actions the user may take.
namespace gallery_cards {

// The picture placeholder of a card without a thumbnail or whose thumbnail fails.
inline QString placeholderIcon()
{
    return QStringLiteral(":/assets/icons/image.svg");
}

struct Actions
{
    // Only with the right to change settings; without it the card shows no buttons.
    bool mayModify = false;
    std::function<void()> onView; // the eye button: the thumbnail large
};

} // namespace gallery_cards

// An own template: "Edit" (the sample picker) and "Apply", or "Default" filled (and inert) with a
// primary edge for the default of its type.
class TemplateCardOffline : public QWidget
{
    Q_OBJECT
public:
    TemplateCardOffline(const QString &title, const QString &thumbnail,
                        std::function<void()> onApply, std::function<void()> onEdit, bool isDefault,
                        gallery_cards::Actions actions, QWidget *parent = nullptr);

    bool isDefault() const { return m_default; }
    // Null without the right to change settings.
    IconButtonV2 *editButton() const { return m_edit; }
    IconButtonV2 *applyButton() const { return m_apply; }
    NetworkImage *picture() const { return m_picture; }
    QWidget *viewButton() const { return m_view; }

private:
    bool m_default;
    IconButtonV2 *m_edit = nullptr;
    IconButtonV2 *m_apply = nullptr;
    NetworkImage *m_picture = nullptr;
    QWidget *m_view = nullptr;
};

// A shared template: "Import" only.
class TemplateCardOnline : public QWidget
{
    Q_OBJECT
public:
    TemplateCardOnline(const QString &thumbnail, std::function<void()> onImport,
                       const QString &title, gallery_cards::Actions actions,
                       QWidget *parent = nullptr);

    IconButtonV2 *importButton() const { return m_import; }
    NetworkImage *picture() const { return m_picture; }
    QWidget *viewButton() const { return m_view; }

private:
    IconButtonV2 *m_import = nullptr;
    NetworkImage *m_picture = nullptr;
    QWidget *m_view = nullptr;
};
