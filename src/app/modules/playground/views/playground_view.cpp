#include "app/modules/playground/views/playground_view.h"

#include "app/modules/playground/controllers/playground_controller.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/form_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QFrame *playgroundDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setThemeRole(line, u"divider"_s);
    return line;
}

// A brush stroke over a palette: the dialog's picture.
class BrushPicture : public QWidget
{
public:
    explicit BrushPicture(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(200, 140);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor tint = ThemeHelper::primaryColor();
        tint.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawEllipse(QRectF(40, 10, 120, 120));
        const ThemeRoles roles = ThemeHelper::roles();
        const QList<QColor> dots{roles.danger, roles.success, roles.warning, roles.primary};
        for (int i = 0; i < dots.size(); ++i) {
            p.setBrush(dots[i]);
            p.drawEllipse(QRectF(62 + i * 20, 58 + (i % 2) * 14, 14, 14));
        }
    }
};

QCoro::Task<> noAction()
{
    co_return;
}

} // namespace

PlaygroundView::PlaygroundView(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *bar = new CustomAppBar(false, {}, this);
    auto *row = static_cast<QHBoxLayout *>(bar->layout());
    row->insertWidget(0, getAppBarTitle(u"PlaygroundView"_s, bar), 0, Qt::AlignCenter);
    row->insertStretch(0, 1);
    row->setStretch(row->count() - 1, 1);
    column->addWidget(bar);
    column->addStretch();
    column->addWidget(new CustomText(u"PlaygroundView is working"_s,
                                     CustomText::style(20, 400, Qt::AlignHCenter), this));
    column->addStretch();
}

PlaygroundDialog::PlaygroundDialog(PlaygroundController &controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(&controller)
{
    setObjectName(u"playgroundDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(500);
    auto *frame = new QFrame(this);
    setSurface(frame, 2, 10);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(24, 16, 24, 20);
    column->setSpacing(10);
    column->addWidget(new BrushPicture(frame), 0, Qt::AlignHCenter);
    column->addWidget(new CustomText(u"Switch to Playground"_s, CustomText::style(20, 500), frame));
    CustomText::Style primary = CustomText::style(12, 400, Qt::AlignLeft, 2);
    primary.color = ThemeHelper::primaryColor();
    column->addWidget(new CustomText(
        u"Enter Your Existing Playground Name to Switch to Playground"_s, primary, frame));
    controller.nameController.setHint(u"Enter Name"_s);
    auto *form = new FormView(controller.form, frame);
    m_name = qobject_cast<CustomInputFormField *>(form->editorOf(&controller.nameController))
                 ->lineEdit();
    m_name->setObjectName(u"playgroundName"_s);
    column->addWidget(form);

    m_offer = new QWidget(frame);
    m_offer->setObjectName(u"signUpOffer"_s);
    auto *offer = new QVBoxLayout(m_offer);
    offer->setContentsMargins(0, 0, 0, 0);
    offer->addWidget(playgroundDivider(m_offer));
    CustomText::Style oops = CustomText::style(16, 500);
    oops.color = ThemeHelper::roles().warning;
    offer->addWidget(new CustomText(u"Oops!"_s, oops, m_offer));
    offer->addWidget(new CustomText(u"We could't find a Playground with this name."_s, m_offer));
    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(0);
    linkRow->addWidget(new CustomText(u"Do you want to "_s, m_offer));
    m_create = new QPushButton(u"create a new one?"_s, m_offer);
    m_create->setObjectName(u"createPlayground"_s);
    m_create->setFlat(true);
    m_create->setCursor(Qt::PointingHandCursor);
    QPalette linkPalette = m_create->palette();
    linkPalette.setColor(QPalette::ButtonText, ThemeHelper::primaryColor());
    m_create->setPalette(linkPalette);
    linkRow->addWidget(m_create);
    linkRow->addStretch();
    offer->addLayout(linkRow);
    column->addWidget(m_offer);
    connect(m_create, &QPushButton::clicked, this, [this] {
        if (!m_controller)
            return;
        QPointer<PlaygroundController> controller = m_controller;
        close();
        if (controller)
            controller->openRegistration();
    });

    column->addWidget(playgroundDivider(frame));
    CustomText::Style note = CustomText::style(11, 400, Qt::AlignLeft, 4);
    note.color = ThemeHelper::roles().muted;
    column->addWidget(new CustomText(
        u"A playground is a separate test account under your business. Try the features of "
        u"Orvane there without affecting your real business data."_s,
        note, frame));
    auto *buttons = new QHBoxLayout;
    CancelButton::Options cancelLook;
    cancelLook.onTap = [this] { close(); };
    cancelLook.height = 40;
    auto *cancel = new CancelButton(cancelLook, frame);
    cancel->setObjectName(u"cancelButton"_s);
    SaveButton::Options confirmLook;
    confirmLook.title = u"Confirm"_s;
    confirmLook.height = 40;
    m_confirm = new SaveButton(confirmLook, frame);
    m_confirm->setObjectName(u"confirmButton"_s);
    buttons->addWidget(cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    // The lookup runs once however often Confirm or Enter is pressed while it runs.
    const QPointer<PlaygroundDialog> self(this);
    ActionBinding *confirm = ActionBinding::bind(m_confirm, &controller, [self] {
        const std::function<void()> closeDialog = [self] {
            if (self)
                self->close();
        };
        return self && self->m_controller ? self->m_controller->switchHandler(closeDialog)
                                          : noAction();
    });
    form->setSubmitAction(confirm);

    const auto follow = [this] {
        if (!m_controller)
            return;
        m_offer->setVisible(m_controller->isSignUpRequired());
        adjustSize();
    };
    follow();
    connect(&controller.isSignUpRequired, &RxBase::changed, this, follow);
    connect(&controller, &QObject::destroyed, this, &QDialog::close);
}

QAbstractButton *PlaygroundDialog::confirmButton() const
{
    return m_confirm;
}
