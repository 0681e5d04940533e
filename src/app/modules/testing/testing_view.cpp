#include "app/modules/testing/testing_view.h"

#include "app/modules/testing/testing_controller.h"
#include "app/theme/theme_data.h"
#include "app/widgets/titled_page.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TestingView::TestingView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"testingView"_s);
    QVBoxLayout *column = titledPage(this, u"TestingView"_s).column;

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 5, 10, 5);
    body->addSpacing(50);
    m_send = new QPushButton(u"Send Message"_s, this);
    setThemeRole(m_send, u"primary"_s);
    m_send->setFixedSize(200, 45);
    m_send->setCursor(Qt::PointingHandCursor);
    connect(m_send, &QPushButton::clicked, this, [] { TestingController::sendTestMessage(); });
    body->addWidget(m_send, 0, Qt::AlignLeft);
    body->addStretch(1);
    column->addLayout(body, 1);
}
