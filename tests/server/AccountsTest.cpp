#include "platform/QtNetwork.h"
#include "tests/support/Processes.h"
#include "tests/support/World.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>

#include <csignal>
#include <thread>

namespace {

const RegisterData asha{"Asha'); DROP TABLE x;--", "9000000001", "asha@example.test", "secret"};

} // namespace

TEST(Accounts, APasswordIsCheckedAndKeptOnlyAsAHash) {
    World world;
    EXPECT_EQ(textAt(world.post("signupapi.php/", asha.toJson()).json(), "name"), asha.fullname);
    EXPECT_EQ(textAt(world.post("signupapi.php/", asha.toJson()).json(), "status"), "error");
    const auto logIn = [&world](const LoginData& data) {
        return textAt(world.get("loginapi.php/", data.toJson()).json(), "status");
    };
    EXPECT_EQ(logIn({"ASHA@example.test", "secret"}), "success");
    EXPECT_EQ(logIn({asha.email, "Secret"}), "error");
    EXPECT_EQ(logIn({"' OR 1=1 --", "secret"}), "error");
    EXPECT_TRUE(world.backend()
                    .db.row("SELECT password_hash h FROM accounts")
                    .value()["h"]
                    .toString()
                    .startsWith("$argon2"));
}

TEST(Accounts, PasswordsAreTriedABoundedNumberOfTimesPerAccountAndPerConnectionInAMinute) {
    World world;
    world.post("signupapi.php/", asha.toJson());
    const auto logIn = [&world](const QString& password) {
        return textAt(world.get("loginapi.php/", LoginData{asha.email, password}.toJson()).json(), "message");
    };
    for (int attempt = 0; attempt < 10; ++attempt)
        ASSERT_EQ(logIn("wrong"), "Invalid Login Credentials") << attempt;
    EXPECT_EQ(logIn("wrong"), "Too many attempts; try again in a minute");
    EXPECT_EQ(logIn(asha.password), "Too many attempts; try again in a minute");
    world.run(61);
    EXPECT_EQ(logIn(asha.password), "");

    // Sign-ups and logins from one connection count together, whatever accounts they name.
    const auto fromConnection = [&world](const QString& peer, const QByteArray& method, const QString& path,
                                         const Json& body) {
        const QUrl url(world.backend().apiRoot() + path);
        HttpRequest request{method, url, toText(body), "application/json"};
        request.peer = peer;
        return textAt(world.server->handle(url.port(), request).json(), "message");
    };
    for (int index = 0; index < 10; ++index) {
        const RegisterData other{"Ravi", QString::number(9100000000 + index),
                                 QString("ravi%1@example.test").arg(index), "secret"};
        ASSERT_EQ(fromConnection("127.0.0.1 5000", "POST", "signupapi.php", other.toJson()), "") << index;
        ASSERT_EQ(
            fromConnection("127.0.0.1 5000", "GET", "loginapi.php", LoginData{other.email, "x"}.toJson()),
            "Invalid Login Credentials")
            << index;
    }
    const RegisterData late{"Late", "9200000000", "late@example.test", "secret"};
    EXPECT_EQ(fromConnection("127.0.0.1 5000", "POST", "signupapi.php", late.toJson()),
              "Too many attempts; try again in a minute");
    EXPECT_EQ(fromConnection("127.0.0.1 5001", "POST", "signupapi.php", late.toJson()), "");
}

TEST(Accounts, ACoinMoveThatIsNotSoundMovesNothing) {
    World world;
    const QString code = textAt(world.post("signupapi.php/", asha.toJson()).json(), "code");
    const std::pair<Json, const char*> moves[] = {{10001, "debit"}, {-5, "debit"},   {-5, "credit"},
                                                  {2.5, "credit"},  {"x", "credit"}, {INT_MAX, "credit"},
                                                  {1e30, "credit"}, {5, "Null"},     {nullptr, "debit"},
                                                  {0, "credit"},    {0, "debit"}};
    for (const auto& [amount, action] : moves) {
        const Json answer =
            world.post("updateuserscoinapi.php", {{"code", code}, {"amount", amount}, {"action", action}})
                .json();
        EXPECT_EQ(textAt(answer, "status"), "error") << amount << ' ' << action;
        if (amount == 0) {
            EXPECT_EQ(textAt(answer, "message"),
                      "A coin move is a credit or a debit of a whole, positive amount");
        }
    }
    // The app writes a JSON integer. Each of these, as written on the wire, was taken for a whole amount.
    const QUrl url(world.backend().apiRoot() + "updateuserscoinapi.php");
    for (const char* amount :
         {R"("1e3")", "1e3", R"(" 7 ")", R"("+8")", R"("12")", "4.0e0", "5.0", "0.9999999999999999999"}) {
        const QByteArray body =
            QString(R"({"code":"%1","amount":%2,"action":"credit"})").arg(code, amount).toUtf8();
        const Json answer = world.server->handle(url.port(), {"POST", url, body, "application/json"}).json();
        EXPECT_EQ(textAt(answer, "message"), "A coin move is a credit or a debit of a whole, positive amount")
            << amount;
    }
    EXPECT_EQ(world.coinsOf(code), 10000);
    EXPECT_EQ(
        world.backend().db.row("SELECT count(*) n FROM ledger WHERE code = ?", {code}).value()["n"].toInt(),
        1)
        << "only the welcome coins";
    world.post("updateuserscoinapi.php", UserTransaction{code, 10000, TransactionActions::debit}.toJson());
    EXPECT_EQ(world.post("getuserscoin.php", {{"code", code}}).body, R"({"status":"success","coins":0})");
    world.expectLedgerBalanced();
}

TEST(Accounts, TheProfilesFeesAreKeptApartFromTheTablesMoves) {
    World world;
    const QString code = textAt(world.post("signupapi.php/", asha.toJson()).json(), "code");
    world.post("updateuserscoinapi.php/", UserTransaction{code, 50, TransactionActions::debit}.toJson());
    world.post("updateuserscoinapi.php", UserTransaction{code, 30, TransactionActions::debit}.toJson());
    world.post("updateuserscoinapi.php", UserTransaction{code, 20, TransactionActions::credit}.toJson());
    QStringList reasons;
    for (const auto& row :
         world.backend().db.rows("SELECT reason, coins FROM ledger WHERE code = ? ORDER BY id", {code}))
        reasons << row["reason"].toString() + " " + row["coins"].toString();
    EXPECT_EQ(reasons, QStringList({"welcome coins 10000", "profile debit -50", "table debit -30",
                                    "table credit 20"}));
    EXPECT_EQ(world.coinsOf(code), 9940);
}

TEST(ServerProgram, KeepsServingAfterRubbishAndKeepsAnsweredMovesWhenKilled) {
    ServerProgram server;
    for (const int port : {server.apiPort, server.socketPort, server.roomsPort}) {
        for (const char* rubbish :
             {"\x01\x02 nonsense\r\n\r\n", "GET /%%% HTTP/1.1\r\nContent-Length: -4\r\n\r\n",
              "GET /socket.io/ HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n"}) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            socket.write(rubbish);
            ASSERT_TRUE(socket.waitForBytesWritten());
        }
    }
    EXPECT_EQ(postTo(server.apiRoot() + "signupapi.php", "text").status, 400);
    EXPECT_EQ(postTo(server.apiRoot() + "../nothing", {}).status, 404);

    const QString code = textAt(postTo(server.apiRoot() + "signupapi.php/", asha.toJson()).json(), "code");
    for (int move = 0; move < 10; ++move)
        postTo(server.apiRoot() + "updateuserscoinapi.php",
               UserTransaction{code, 7, TransactionActions::debit}.toJson());
    server.restart();
    EXPECT_EQ(intAt(postTo(server.apiRoot() + "getuserscoin.php", {{"code", code}}).json(), "coins"), 9930);
}

TEST(ServerProgram, ABadOptionOrABusyPortGetsOneLine) {
    const ServerProgram running;
    const QTemporaryDir folder;
    const QStringList cases[] = {
        {"--colour"}, {"--api-port", "high"}, {"--api-port", QString::number(running.apiPort)}};
    for (const QStringList& arguments : cases) {
        Child child(ServerProgram::path(), arguments + QStringList{"--data-dir", folder.path()});
        EXPECT_EQ(child.exitCode(), 2);
        EXPECT_EQ(child.output.count('\n'), 1) << child.output.toStdString();
    }
}

// SQLite reads a page only when a statement needs it, so a damaged file opens and the server would say that
// it is ready, then fail every request that touches the page.
TEST(ServerProgram, ADamagedDatabaseIsRefusedAtStartInOneLineThatNamesItsFile) {
    const QTemporaryDir folder;
    const int apiPort = freePort();
    const QStringList arguments = {
        "--api-port",   QString::number(apiPort),    "--socket-port", QString::number(freePort()),
        "--rooms-port", QString::number(freePort()), "--data-dir",    folder.path()};
    {
        Child first(ServerProgram::path(), arguments);
        ASSERT_TRUE(first.prints("ready\n")) << first.output.toStdString();
        ASSERT_EQ(textAt(postTo(localRoot(apiPort) + "signupapi.php/", asha.toJson()).json(), "status"),
                  "success");
        ::kill(static_cast<pid_t>(first.pid()), SIGTERM);
        ASSERT_EQ(first.exitCode(), 0);
    }
    const QString file = folder.path() + "/cardroom.sqlite";
    ASSERT_FALSE(QFile::exists(file + "-wal")) << "everything is in the file itself";
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    const QByteArray header = damaged.read(100);
    const int pageBytes = (quint8(header[16]) << 8) | quint8(header[17]);
    ASSERT_GT(damaged.size(), 2 * pageBytes);
    damaged.seek(pageBytes);
    damaged.write(QByteArray(pageBytes, 0));
    damaged.close();

    Child second(ServerProgram::path(), arguments);
    EXPECT_EQ(second.exitCode(20'000), 2) << second.output.toStdString();
    EXPECT_EQ(second.output.count('\n'), 1) << second.output.toStdString();
    EXPECT_TRUE(second.output.contains(file + " is damaged")) << second.output.toStdString();
    EXPECT_FALSE(second.output.contains("ready"));
}

TEST(Accounts, ACoinMoveWaitsForAnotherWriterToLetGoOfTheDatabase) {
    QTemporaryDir folder;
    server::Database db(folder.path());
    db.run("CREATE TABLE moves (coins INTEGER)");
    std::atomic<bool> locked = false;
    std::thread other([&] {
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "other writer");
            writer.setDatabaseName(folder.path() + "/cardroom.sqlite");
            writer.open();
            QSqlQuery(writer).exec("BEGIN IMMEDIATE");
            QSqlQuery(writer).exec("INSERT INTO moves VALUES (2)");
            locked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(server::Database::lockWaitMs / 2));
            QSqlQuery(writer).exec("COMMIT");
        }
        QSqlDatabase::removeDatabase("other writer");
    });
    while (!locked)
        std::this_thread::yield();
    // As the ledger does: read the balance, then write within one transaction.
    EXPECT_NO_THROW({
        server::Transaction transaction(db);
        db.row("SELECT count(*) FROM moves");
        db.run("INSERT INTO moves VALUES (1)");
        transaction.commit();
    });
    other.join();
}
