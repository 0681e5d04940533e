#include "app/modules/auth/widgets/country_picker.h"

#include "app/modules/auth/widgets/auth_look.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Country
{
    QStringView name;
    QStringView code; // ISO 3166 alpha-2
    QStringView dialCode;
};

// The countries the client's customers trade in most, India first.
constexpr std::array countries{
    Country{u"India", u"IN", u"+91"},         Country{u"United Arab Emirates", u"AE", u"+971"},
    Country{u"Saudi Arabia", u"SA", u"+966"}, Country{u"Qatar", u"QA", u"+974"},
    Country{u"Oman", u"OM", u"+968"},         Country{u"Kuwait", u"KW", u"+965"},
    Country{u"Bahrain", u"BH", u"+973"},      Country{u"Bangladesh", u"BD", u"+880"},
    Country{u"Nepal", u"NP", u"+977"},        Country{u"Sri Lanka", u"LK", u"+94"},
    Country{u"Maldives", u"MV", u"+960"},     Country{u"Singapore", u"SG", u"+65"},
    Country{u"Malaysia", u"MY", u"+60"},      Country{u"United Kingdom", u"GB", u"+44"},
    Country{u"United States", u"US", u"+1"},  Country{u"Canada", u"CA", u"+1"},
    Country{u"Australia", u"AU", u"+61"},     Country{u"Germany", u"DE", u"+49"},
    Country{u"Kenya", u"KE", u"+254"},        Country{u"South Africa", u"ZA", u"+27"},
};

} // namespace

CountryPicker::CountryPicker(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(u"Select Country"_s);
    setMinimumHeight(150);
    setMaximumHeight(500);
    resize(380, 460);
    auto *column = new QVBoxLayout(this);
    column->addWidget(new CustomText(u"Select Country"_s, CustomText::style(16, 500), this));
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(u"Search.."_s);
    setThemeRole(m_search, u"formField"_s);
    column->addWidget(m_search);
    m_list = new QListWidget(this);
    for (const Country &country : countries) {
        auto *item =
            new QListWidgetItem(country.name.toString() + u"  "_s + country.dialCode.toString());
        item->setData(Qt::UserRole, country.dialCode.toString());
        item->setData(Qt::UserRole + 1, country.code.toString());
        m_list->addItem(item);
    }
    column->addWidget(m_list);
    connect(m_search, &QLineEdit::textChanged, this, &CountryPicker::filter);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_chosen = item->data(Qt::UserRole).toString();
        accept();
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_chosen = item->data(Qt::UserRole).toString();
        accept();
    });
}

// A name, a country code or a dial code (with or without "+") finds the country.
void CountryPicker::filter(const QString &text)
{
    const QString needle = text.trimmed();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        const QString dial = item->data(Qt::UserRole).toString();
        const bool shown =
            needle.isEmpty() || item->text().contains(needle, Qt::CaseInsensitive) ||
            item->data(Qt::UserRole + 1).toString().compare(needle, Qt::CaseInsensitive) == 0 ||
            dial.mid(1).startsWith(QString(needle).remove(u'+'));
        item->setHidden(!shown);
    }
}
