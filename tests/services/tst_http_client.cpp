#include "fakes.h"
#include "recording_peer.h"
#include "services/home_service.h"
#include "services/http_client.h"
#include "services/splash_service.h"

#include <QCoroTask>
#include <QTest>

using namespace std::chrono_literals;

class TestHttpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        HttpClient::resetSettings();
        m_peer = std::make_unique<RecordingPeer>();
        QVERIFY(m_peer->listen());
        HttpClient::setBaseUrl(m_peer->apiBase());
    }
    void cleanup()
    {
        m_peer.reset();
        HttpClient::resetSettings();
    }

    void smoke()
    {
        m_peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data":[1,2]})")));
        m_fakes.preferences->setValue(QStringLiteral("token_device"), QStringLiteral("dev"));
        const Result r = QCoro::waitFor(homeService::getCategories());
        QVERIFY(r);
        QCOMPARE(r->json().dump(), std::string(R"({"status":true,"data":[1,2]})"));
        QCOMPARE(m_peer->last().path, QStringLiteral("/categories"));
        QCOMPARE(m_peer->last().fieldNames(), (QStringList{QStringLiteral("key"), QStringLiteral("token_device"), QStringLiteral("user_code")}));
        QCOMPARE(m_peer->last().field(QStringLiteral("user_code")), QStringLiteral("is_null"));
    }

private:
    Fakes m_fakes{};
    std::unique_ptr<RecordingPeer> m_peer;
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
