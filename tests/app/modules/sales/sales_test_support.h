#pragma once

// What the sales screens' tests share: a signed-in session at "Kozhikode Main" (L1) against the
// fake server, the MPIN pad answered as a test says, sales as the server sends them, and the
// requests it received.

#include "app/core/container.h"
#include "app/data/models/location_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/pos_helpers.h"
#include "app/session/session_state.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/permission_checker_view.h"
#include "support/fake_server.h"
#include "support/page_reply.h"
#include "support/session_fixture.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The texts of the CustomText children of `root` of that object name, in order.
inline QStringList textsOf(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const CustomText *text : root->findChildren<CustomText *>(name))
        texts.append(text->text());
    return texts;
}

// One sale of a page or of the detail reply; `shape` changes what a case needs.
inline SaleModel sampleSale(int n, const std::function<void(SaleModel &)> &shape = {})
{
    SaleModel sale;
    sale.id = QStringLiteral("s%1").arg(n);
    sale.uId = QStringLiteral("U-%1").arg(n);
    sale.invoiceNo = QStringLiteral("INV-%1").arg(n);
    sale.location = QStringLiteral("L1");
    sale.status = QStringLiteral("final");
    sale.saleType = QStringLiteral("Sales");
    sale.paymentStatus = QStringLiteral("paid");
    sale.isPaid = true;
    sale.finalTotal = 1200;
    sale.saleDate = DateTimeValue::local(QDateTime(QDate(2024, 6, n % 28 + 1), QTime(10, 30)));
    AccountModel customer;
    customer.id = QStringLiteral("c1");
    customer.name = QStringLiteral("Rahul Nair");
    customer.phone = 9847012345;
    sale.customer = customer;
    sale.itemLines = QList<sale_model::ItemLine>{};
    if (shape)
        shape(sale);
    return sale;
}

// A sale as the server sends it: with its public id, which the client reads but never writes.
inline QByteArray saleJson(const SaleModel &sale)
{
    QByteArray written = QByteArray::fromStdString(saleModelToJson(sale));
    if (!sale.uId)
        return written;
    return "{\"uId\":\"" + sale.uId->toUtf8() + "\"," + written.mid(1);
}

inline QByteArray salesPageReply(const QList<SaleModel> &sales, int totalDocs, int pageNo = 0,
                                 int limit = 25)
{
    QByteArrayList docs;
    for (const SaleModel &sale : sales)
        docs.append(saleJson(sale));
    return page_reply::of(docs, totalDocs, pageNo, limit);
}

inline QByteArray saleDetailReply(const SaleModel &sale)
{
    return "{\"success\":true,\"data\":" + saleJson(sale) + '}';
}

class SalesSession : public QObject
{
public:
    bool start()
    {
        m_fixture = std::make_unique<SessionFixture>();
        if (!m_fixture->start())
            return false;
        m_fixture->seed();
        LocationModel main;
        main.id = QStringLiteral("L1");
        main.name = QStringLiteral("Kozhikode Main");
        LocationModel branch;
        branch.id = QStringLiteral("L2");
        branch.name = QStringLiteral("Kochi Branch");
        m_fixture->session().locations.assign({main, branch});
        m_fixture->session().selectedLocation = main;
        m_prompts = 0;
        connect(&m_fixture->session(), &SessionState::mpinPromptRequested, this,
                [this](const std::function<void(bool)> &answer, bool) {
                    ++m_prompts;
                    if (pad)
                        answer(*pad);
                    else
                        openPad = answer;
                });
        printed.clear();
        previewed.clear();
        PosHelpers::setInvoiceOutput(
            {.printInvoice =
                 [this](const SaleModel &sale, const QString &, std::function<void()> onSent) {
                     printed.append(sale.id.value_or(QString()));
                     if (onSent)
                         onSent();
                 },
             .previewInvoice =
                 [this](const SaleModel &sale) { previewed.append(sale.id.value_or(QString())); },
             .invoicePdf = {}});
        // The gate of the screens asks the session, as the program's start-up makes it do.
        PermissionCheckerView::setDefaultChecker([](const QStringList &permissions) {
            const SessionState *session = SessionState::instance();
            return session && session->handlePermissionCheck(permissions);
        });
        m_fixture->toasts().clear();
        return true;
    }
    void stop()
    {
        PermissionCheckerView::setDefaultChecker({});
        PosHelpers::setInvoiceOutput({});
        disconnect(&m_fixture->session(), nullptr, this, nullptr);
        m_fixture.reset();
    }

    FakeServer &server() { return m_fixture->server(); }
    SessionState &session() { return m_fixture->session(); }
    ToastRecorder &toasts() { return m_fixture->toasts(); }
    int prompts() const { return m_prompts; }

    QList<FakeServer::Request> requestsTo(const QString &method, const QString &path) const
    {
        QList<FakeServer::Request> found;
        for (const FakeServer::Request &r : m_fixture->server().requests())
            if (r.method == method && r.path == QStringLiteral("/api/v1/") + path)
                found.append(r);
        return found;
    }
    QString lastQuery(const QString &path = QStringLiteral("sale")) const
    {
        const QList<FakeServer::Request> sent = requestsTo(QStringLiteral("GET"), path);
        return sent.isEmpty() ? QString() : sent.last().rawQuery;
    }

    // A user who is no administrator, with a role holding `permissions`, behind the MPIN lock
    // when `mpinLock`.
    void signInAs(const QList<QString> &permissions, bool mpinLock = false)
    {
        UserModel user = m_fixture->session().user();
        user.admin = false;
        UserRoleModel role;
        role.permissions = permissions;
        user.role = role;
        m_fixture->session().user = user;
        m_fixture->session().userSettings.update(
            [&](UserSettingsModel &s) { s.security.isMPINEnabled = mpinLock; });
    }

    // What the MPIN pad answers; none leaves it open until openPad is called.
    std::optional<bool> pad = true;
    std::function<void(bool)> openPad;
    QStringList printed;
    QStringList previewed;

private:
    std::unique_ptr<SessionFixture> m_fixture;
    int m_prompts = 0;
};
