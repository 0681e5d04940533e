#include "app/modules/add_category/views/add_category_view.h"

#include "app/modules/add_category/controllers/add_category_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/container_wrapper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/file_picker.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "app/widgets/forms/category_selection_modal.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/network_image.h"
#include "app/widgets/tap_area.h"

#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int imageSide = 100;

ContainerWrapper *panel(QWidget *body, const QString &title, const QString &note)
{
    ContainerWrapperOptions options;
    options.title = title;
    options.subTitle = note;
    options.badgeColor = ThemeHelper::roles().success;
    options.showBorder = true;
    return new ContainerWrapper(body, options);
}

} // namespace

AddCategoryView::AddCategoryView(QWidget *parent)
    : FormScreen({}, parent)
{
    auto *c = controller<AddCategoryController>();
    m_controller = c;
    if (!c)
        return;
    build(c, c->form, &AddCategoryController::saveHandler,
          {.title = c->title(),
           .panelTitle = u"Category Information"_s,
           .panelNote = u"Please Fill Category Information, Required *"_s});
    connect(&c->isEdit, &RxBase::changed, this, [this, c] { setTitle(c->title()); });

    c->pickImage = [this] {
        return pickFile(u"Pictures"_s, {u"png"_s, u"jpg"_s, u"jpeg"_s, u"webp"_s, u"gif"_s}, this);
    };

    m_imageBox = new TapArea;
    m_imageBox->setObjectName(u"categoryImage"_s);
    m_imageBox->setFixedSize(imageSide, imageSide);
    m_imageBox->setFocusPolicy(Qt::StrongFocus);
    auto *imageLayout = new QVBoxLayout(m_imageBox);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    connect(m_imageBox, &TapArea::tapped, this, [c] { startTask(c->pickProductImages()); });
    connect(&c->imageUrl, &RxBase::changed, this, &AddCategoryView::showImage);
    showImage();

    m_additional = new FormView(c->additional);
    m_additional->setSmallScreenLook(true);
    m_additional->setSubmitAction(saveAction());
    if (QWidget *input = m_additional->inputOf(&c->parentCategoryField))
        input->installEventFilter(this);
    connect(&c->isChild, &FieldBase::valueChanged, this, &AddCategoryView::followChild);
    followChild();

    auto *caption = new CustomText(u"Add Category Image"_s);
    auto *body = new QWidget;
    ui::setLayout(body, ui::column({caption, m_imageBox, m_additional}));
    addBelowForm(
        panel(body, u"Additional Informations"_s, u"Type Specific Optional Informations"_s));
}

void AddCategoryView::showImage()
{
    QLayout *box = m_imageBox->layout();
    while (QLayoutItem *item = box->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QString url = m_controller->imageUrl();
    if (url.isEmpty()) {
        // Tinted with the text colour, so the icon reads on a dark panel too.
        RoundedIconButtonOptions look;
        look.icon = u":/assets/icons/image.svg"_s;
        look.iconColor = ThemeHelper::roles().text;
        look.bgColor = ThemeHelper::roles().subtle;
        look.iconSize = 40;
        look.padding = 20;
        look.isStatic = true;
        box->addWidget(new RoundedIconButton(look));
        box->setAlignment(Qt::AlignCenter);
        return;
    }
    auto *picture = new NetworkImage(url, u":/assets/icons/broken_image.svg"_s);
    picture->setObjectName(u"categoryPicture"_s);
    box->addWidget(picture);
}

void AddCategoryView::followChild()
{
    if (FormChildWithTitle *frame = m_additional->frameOf(&m_controller->parentCategoryField))
        frame->setVisible(m_controller->isChild());
}

void AddCategoryView::openParentChooser()
{
    const CategoryModel &record = m_controller->category();
    QList<MultiSelectItem> chosen;
    if (record.parentCategory && record.parentCategory->id) {
        MultiSelectItem item;
        item.key = record.parentCategory->name.value_or(QString());
        item.value = boost::json::value(codec::toJsonString(*record.parentCategory->id));
        chosen.append(item);
    }
    QPointer<AddCategoryController> c(m_controller);
    showCategorySelectionModal(
        [c](const QList<MultiSelectItem> &selection) {
            if (!c || selection.isEmpty())
                return;
            const MultiSelectItem &first = selection.first();
            const boost::json::string *id = first.value.if_string();
            c->chooseParent(first.key,
                            id ? QString::fromUtf8(id->data(), qsizetype(id->size())) : QString());
        },
        chosen, false, this);
}

bool AddCategoryView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease ||
        (event->type() == QEvent::KeyPress &&
         static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space))
        openParentChooser();
    return FormScreen::eventFilter(watched, event);
}
