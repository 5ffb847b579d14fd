/*
 * Qt Test cases for the profile editor. They cover checkAvatar's rules for a chosen picture file,
 * the EditProfileModel form seeded from the signed-in user, plain and multipart saves, picture
 * picking, failed saves and deletion mid-request. init() sets up the catalog fixture, requires the
 * temporary folder, stores the token "tok" and installs a user map without a phone. Each case then
 * routes /auth/saveProfile on the recording peer and reads back the requests, fixture errors and
 * successes, and the auth user. m_dir is a member of the test object, so files written by one case
 * stay in the folder for later ones.
 */
#include "catalog_fixture.h"
#include "controllers/auth_controller.h"
#include "screens/profile/avatar_check.h"
#include "screens/profile/edit_profile_model.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

class TestEditProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        QVERIFY(m_dir.isValid());
        // This token is expected again as the user_code field of the saved form.
        m_f.fakes.preferences->values.insert(QStringLiteral("user_code"), QStringLiteral("tok"));
        m_f.root->auth().setUser(Json{{"first_name", "Nika"},
                                                     {"last_name", "Farahani"},
                                                     {"display_name", "Nika F"},
                                                     {"billing_email", "nika@shop.test"},
                                                     {"avatar", "http://shop.test/a.png"},
                                                     {"role", "customer"}});
    }
    void cleanup() { m_f.tearDown(); }

    void avatarCheck_data()
    {
        QTest::addColumn<QString>("name"); // created under the test folder unless it starts with '!'
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("problem");
        // The upper-case JPEG row shows the extension check ignores case. "Exactly 5 MB" passes at
        // kAvatarMaxBytes and one byte more fails, so the limit is inclusive.
        QTest::newRow("good png") << "me.png" << qint64(2048) << int(AvatarCheck::None);
        QTest::newRow("upper-case jpeg") << "me.JPEG" << qint64(10) << int(AvatarCheck::None);
        QTest::newRow("exactly 5 MB") << "me.jpg" << kAvatarMaxBytes << int(AvatarCheck::None);
        QTest::newRow("missing file") << "!gone.png" << qint64(0) << int(AvatarCheck::Missing);
        QTest::newRow("a folder") << "!folder.png" << qint64(0) << int(AvatarCheck::NotAFile);
        QTest::newRow("wrong extension") << "me.gif" << qint64(10) << int(AvatarCheck::WrongType);
        // A bare "png" has no dot, so it counts as having no extension.
        QTest::newRow("no extension") << "png" << qint64(10) << int(AvatarCheck::WrongType);
        QTest::newRow("too large") << "me.png" << kAvatarMaxBytes + 1 << int(AvatarCheck::TooLarge);
        QTest::newRow("empty text") << "!" << qint64(0) << int(AvatarCheck::Missing);
    }
    void avatarCheck()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(int, problem);
        // A leading '!' is stripped from the name and means no file is written for that row.
        QString path = m_dir.filePath(name.startsWith(QLatin1Char('!')) ? name.mid(1) : name);
        if (name == QLatin1String("!folder.png")) {
            QVERIFY(QDir().mkpath(path));
        } else if (name == QLatin1String("!")) {
            path.clear();
        } else if (!name.startsWith(QLatin1Char('!'))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // resize() gives the file its exact length without writing any content.
            QVERIFY(f.resize(size));
        }
        const AvatarCheck check = checkAvatar(path);
        QCOMPARE(int(check.problem), problem);
        // A message is present exactly when there is a problem.
        QCOMPARE(check.message().isEmpty(), problem == AvatarCheck::None);
        // The picker may answer with a file: URL; it is read as the same local file.
        if (!path.isEmpty()) {
            QCOMPARE(int(checkAvatar(QUrl::fromLocalFile(path).toString()).problem), problem);
        }
    }

    void formStartsFromTheUser()
    {
        EditProfileModel vm;
        vm.setAuth(&m_f.root->auth());
        QCOMPARE(vm.firstName(), QStringLiteral("Nika"));
        QCOMPARE(vm.email(), QStringLiteral("nika@shop.test"));
        // No billing_phone: an empty field.
        QCOMPARE(vm.phone(), QString());
        QCOMPARE(vm.avatar(), QStringLiteral("http://shop.test/a.png"));
        // The avatar is a web address and not a picked file, so isFile() is false.
        QVERIFY(!vm.isFile());
    }

    void saveWithoutPictureIsAPlainForm()
    {
        m_f.peer->route(QStringLiteral("/auth/saveProfile"),
                        RecordingPeer::Reply::json(Json{{"data", {{"message", "Saved"}, {"user", {{"display_name", "New"}}}}}}));
        EditProfileModel vm;
        vm.setAuth(&m_f.root->auth());
        vm.save(QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("New"), QStringLiteral("e@x"), QString(), QString(),
                QString());
        // The sending flag is already set when save() returns, before any reply.
        QVERIFY(vm.sending());
        QTRY_VERIFY(!vm.sending());
        const auto r = m_f.peer->last();
        // Without a picture, the request has no multipart parts, and its field names must match
        // this exact list and order.
        QVERIFY(r.parts.isEmpty());
        QCOMPARE(r.fieldNames(), (QStringList{"token_device", "l_name", "f_name", "email", "phone", "password", "d_name",
                                              "r_pass", "user_code", "key"}));
        // Empty passwords are still sent, empty.
        QVERIFY(r.hasField(QStringLiteral("password")) && r.field(QStringLiteral("password")).isEmpty());
        QCOMPARE(r.field(QStringLiteral("user_code")), QStringLiteral("tok"));
        // The server's message is reported as a success, and the reply's user map reaches the auth
        // controller.
        QCOMPARE(m_f.successes(), QStringList{QStringLiteral("Saved")});
        QCOMPARE(json::text(m_f.root->auth().user(), "display_name"),
                 QStringLiteral("New"));
    }

    void saveWithPictureIsMultipart()
    {
        const QString picture = m_dir.filePath(QStringLiteral("me.png"));
        {
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A small file with a .png name is enough for the picker path.
            f.write(QByteArrayLiteral("\x89PNG\r\n\x1a\nfake"));
        }
        m_f.fakes.filePicker->answer = QUrl::fromLocalFile(picture).toString();
        m_f.peer->route(QStringLiteral("/auth/saveProfile"), RecordingPeer::Reply::json(Json{{"data", {{"message", "Saved"}}}}));
        EditProfileModel vm;
        vm.setAuth(&m_f.root->auth());
        vm.pickPicture();
        // QTRY is used because picking completes asynchronously.
        QTRY_VERIFY(vm.isFile());
        QCOMPARE(m_f.fakes.filePicker->lastExtensions, (QStringList{"jpg", "png", "jpeg"}));
        QCOMPARE(vm.fileAddress(), picture);
        for (int i = 0; i < 2; ++i) {
            // The chosen picture stays chosen: a second save sends it again.
            vm.save(QStringLiteral("N"), QString(), QString(), QString(), QString(), QStringLiteral("p1"), QStringLiteral("p2"));
            // Each pass must add exactly one request: one after the first save, two after the
            // second.
            QTRY_COMPARE(m_f.peer->requests().size(), i + 1);
            QTRY_VERIFY(!vm.sending());
            const auto r = m_f.peer->last();
            // The picture travels as the last part, named "updoc" and carrying the file's own
            // name. The seventh save argument arrives as r_pass.
            QCOMPARE(r.parts.last().name, QStringLiteral("updoc"));
            QCOMPARE(r.parts.last().fileName, QStringLiteral("me.png"));
            QCOMPARE(r.field(QStringLiteral("r_pass")), QStringLiteral("p2"));
        }
        // An answer without the user map keeps the one we have.
        QCOMPARE(json::text(m_f.root->auth().user(), "first_name"),
                 QStringLiteral("Nika"));

        // The picture vanished after it was picked: nothing is sent.
        QVERIFY(QFile::remove(picture));
        vm.save(QString(), QString(), QString(), QString(), QString(), QString(), QString());
        QTRY_VERIFY(!vm.sending());
        // The request count stays at two and exactly one error is reported, so the missing file
        // stops the save before sending.
        QCOMPARE(m_f.peer->requests().size(), 2);
        QCOMPARE(m_f.errors().size(), 1);
    }

    void badPickIsRefusedBeforeSending()
    {
        const QString gif = m_dir.filePath(QStringLiteral("me.gif"));
        QFile f(gif);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        m_f.fakes.filePicker->answer = gif;
        EditProfileModel vm;
        vm.setAuth(&m_f.root->auth());
        vm.pickPicture();
        // A .gif is refused at pick time with one error and is never kept as the chosen file.
        QTRY_COMPARE(m_f.errors().size(), 1);
        QVERIFY(!vm.isFile());
        // A cancelled pick changes nothing and says nothing.
        m_f.fakes.filePicker->answer.clear();
        vm.pickPicture();
        // settle() lets pending events run, so any late error from the cancelled pick would be
        // counted.
        m_f.settle();
        QCOMPARE(m_f.errors().size(), 1);
        QVERIFY(!vm.isFile());
    }

    void saveFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        // Offline, even a 200 reply yields the generic internet error. A reply whose data is null
        // shows the server's own message. A 500 reply and a reset connection both fall back to the
        // internet error.
        QTest::newRow("no internet") << QByteArray("{}") << 200 << false << CatalogFixture::w("error_internet");
        QTest::newRow("refused") << QByteArray(R"({"data": null, "message": "Email taken"})") << 200 << true
                                 << QStringLiteral("Email taken");
        QTest::newRow("server error") << QByteArray("{}") << 500 << true << CatalogFixture::w("error_internet");
        QTest::newRow("no answer") << QByteArray() << 0 << true << CatalogFixture::w("error_internet");
    }
    void saveFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        m_f.fakes.reachability->reachable = online;
        // A status of 0 selects a reset connection instead of a JSON reply.
        m_f.peer->route(QStringLiteral("/auth/saveProfile"),
                        status ? RecordingPeer::Reply::json(body, status) : RecordingPeer::Reply::reset());
        EditProfileModel vm;
        vm.setAuth(&m_f.root->auth());
        vm.save(QStringLiteral("N"), QString(), QString(), QString(), QString(), QString(), QString());
        QTRY_VERIFY(!vm.sending());
        m_f.settle();
        QCOMPARE(m_f.errors(), QStringList{shown});
        // The user map must stay as it was after any failed save.
        QCOMPARE(json::text(m_f.root->auth().user(), "first_name"),
                 QStringLiteral("Nika"));
    }

    void closedMidRequest()
    {
        m_f.peer->route(QStringLiteral("/auth/saveProfile"),
                        RecordingPeer::Reply::json(Json{{"data", {{"message", "Saved"}, {"user", {{"a", 1}}}}}}).after(100));
        QPointer<EditProfileModel> vm = new EditProfileModel;
        vm->setAuth(&m_f.root->auth());
        vm->save(QString(), QString(), QString(), QString(), QString(), QString(), QString());
        QVERIFY(m_f.peer->waitForRequests(1));
        delete vm;
        QVERIFY(m_f.repliesEnded());
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    CatalogFixture m_f;
    // The folder is removed when the test object is destroyed, not between cases.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestEditProfile)
#include "tst_edit_profile.moc"
