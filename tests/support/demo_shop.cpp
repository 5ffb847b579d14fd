/*
 * Runs the demo shop server as a child process for tests. start picks a free loopback port and
 * launches the server with a database and an SMS outbox file in a per-instance temporary folder.
 * It then polls that port until a TCP connection succeeds. lastCodeFor reads the outbox the server
 * writes, and the destructor stops the process if it still runs.
 */
#include "demo_shop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

DemoShop::DemoShop(QString binary, QString lang, QStringList extra)
    : m_binary(std::move(binary))
    , m_lang(std::move(lang))
    , m_extra(std::move(extra))
{
}

DemoShop::~DemoShop()
{
    // The server gets a terminate request first and is killed only if it has not exited after 3 s.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
}

QString DemoShop::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

bool DemoShop::start()
{
    {
        // Listening on loopback with no port given lets the system choose a free one. The probe
        // closes at the end of this block, leaving the port for the server to bind.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost)) {
            return false;
        }
        m_port = probe.serverPort();
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its shop running: the shop would keep the test's
    // output open and ctest would wait on it long after the test ended.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    const QStringList args{QStringLiteral("--port"), QString::number(m_port), QStringLiteral("--db"),
                           m_dir.filePath(QStringLiteral("shop.sqlite")), QStringLiteral("--lang"), m_lang,
                           QStringLiteral("--sms-outbox"), smsOutbox(), QStringLiteral("--quiet")};
    m_process.start(m_binary, args + m_extra);
    if (!m_process.waitForStarted(5000)) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // Retries for up to 15 s: each try waits up to 200 ms to connect, then sleeps 50 ms. It gives
    // up early if the server process has exited.
    while (timer.elapsed() < 15000) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(200)) {
            return true;
        }
        if (m_process.state() == QProcess::NotRunning) {
            return false;
        }
        QThread::msleep(50);
    }
    return false;
}

QString DemoShop::lastCodeFor(const QString &mobile) const
{
    QFile f(smsOutbox());
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString code;
    // The word boundaries take exactly five digits, not five out of a longer run.
    const QRegularExpression digits(QStringLiteral("\\b(\\d{5})\\b"));
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(mobile)) {
            // Only the text after the number is searched, so the number's own digits are not
            // taken. For the line "M: 12345", the part after "M" is ": 12345" and the code is
            // 12345. Later lines overwrite earlier ones, so the last match wins.
            const auto m = digits.match(line.section(mobile, 1));
            if (m.hasMatch()) {
                code = m.captured(1);
            }
        }
    }
    return code;
}
