#include "app/modules/testing/testing_view.h"

#include "app/modules/testing/testing_controller.h"
#include "app/theme/theme_data.h"
#include "app/widgets/custom_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TestingView::TestingView(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"testingView"_s);
    setPageSurface(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QFrame(this);
    setThemeRole(bar, u"appBar"_s);
    bar->setFixedHeight(55);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 1);
    row->addWidget(
        new CustomText(u"TestingView"_s, CustomText::style(15, 500, Qt::AlignCenter, 1), bar), 1);
    column->addWidget(bar);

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
