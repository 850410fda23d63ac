// Who reads and writes which rows, tried as each role itself: every person connects
// with its own login and password over TLS, as the children's and teachers' programs do.
#include "ClassAdmin.h"
#include "ClassConnection.h"
#include "ClassTestServer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

// Names that break statements that paste values into their text.
const QString classA = QStringLiteral("Robert'); DROP TABLE answers;--");
// A single quote ends a string in SQL and a double quote ends a quoted identifier, so this name
// tries both ways of quoting.
const QString classB = QStringLiteral("O'Brien's \"class\"");

// Class A has three children and a teacher, class B one of each, so every rule can be tried within
// a class and across the border between the two. The helpers act either as one person, through
// as(), or as the owner, whose view is the measure of what is really stored.
class ClassSecurityTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server.unavailable().isEmpty()) {
            GTEST_SKIP() << qPrintable(server.unavailable());
        }
        // The owner's connection is a member and stays open for the whole test, as the tests also
        // use it to count and change rows.
        ASSERT_TRUE(owner.isOpen()) << qPrintable(owner.reason());
        ClassAdmin admin(owner);
        QString failure;
        bool added = false;
        ASSERT_TRUE(admin.init(&failure)) << qPrintable(failure);
        ASSERT_TRUE(admin.addClass(classA, &added, &failure)) << qPrintable(failure);
        ASSERT_TRUE(admin.addClass(classB, &added, &failure)) << qPrintable(failure);
        const struct {
            const char *person;
            QString className;
            ClassAdmin::Kind kind;
        } people[] = {
            {"anna", classA, ClassAdmin::Kind::child},
            {"O'Brien", classA, ClassAdmin::Kind::child},
            {"Robert'); DROP TABLE answers;--", classA, ClassAdmin::Kind::child},
            {"ben", classB, ClassAdmin::Kind::child},
            {"teacher A", classA, ClassAdmin::Kind::teacher},
            {"teacher B", classB, ClassAdmin::Kind::teacher},
        };
        for (const auto &person : people) {
            const QString name = QString::fromUtf8(person.person);
            const QString login = server.login(name);
            // The password follows from the name, "pw of ben" for ben, and as() puts the same text
            // together again. Whoever changes one must change the other.
            ASSERT_TRUE(admin.addMember(
                login, person.className, person.kind,
                [&name] { return std::optional<QString>(QStringLiteral("pw of ") + name); }, &added,
                &failure))
                << qPrintable(failure);
        }
    }

    // The connection of one person, as that person, made once.
    ClassConnection &as(const char *person) {
        // The first call for a person puts an empty pointer in the map, which is filled below. The
        // key is a std::string, so names are compared by their text and not by pointer. A std::map
        // does not move its entries, and the connection is on the heap, so the reference returned
        // stays valid when other people are added.
        std::unique_ptr<ClassConnection> &made = connections[person];
        if (!made) {
            const QString name = QString::fromUtf8(person);
            // A connection that did not open is kept as well and not tried again; statements on it
            // then fail.
            made = std::make_unique<ClassConnection>(
                server.overTcp(server.login(name), QStringLiteral("pw of ") + name));
        }
        return *made;
    }

    // Inserts one answer as the person; with a login, in that login's name.
    QSqlError insertAnswer(const char *person, qint64 localId, const QString &login = {}) {
        QSqlQuery query(as(person).database());
        const QString columns = login.isEmpty() ? QString() : QStringLiteral("login, ");
        const QString value = login.isEmpty() ? QString() : QStringLiteral("?, ");
        // Without a login the column is left out and the database fills it in itself. With one,
        // the text begins "(login, computer, ..." and the values "(?, ?, 1, ?, ...", so there are
        // three values to bind and not two.
        query.prepare(QStringLiteral("INSERT INTO abacuro.answers (%1computer, local_child, "
                                     "local_id, local_session, at, at_offset_s, operation, "
                                     "drawn_as, num1, num2, typed, expected, verdict, clock) "
                                     "VALUES (%2?, 1, ?, 1, now(), 3600, '+', '7+5', 7, 5, '12', "
                                     "12, 'correct', '0:05') ON CONFLICT DO NOTHING")
                          .arg(columns, value));
        // Values are bound by position, so this order must be that of the question marks: login if
        // there is one, then computer, then local_id.
        if (!login.isEmpty()) {
            query.addBindValue(login);
        }
        query.addBindValue(computer);
        query.addBindValue(localId);
        // A row that is already there is no error, because of ON CONFLICT DO NOTHING. No error
        // therefore does not prove that a row was added; the tests count with answersOnServer()
        // for that.
        query.exec();
        return query.lastError();
    }

    // The logins of the answers the person can read, each once, with their counts; with
    // a login, of that login's answers only.
    std::map<QString, int> readableAnswers(const char *person, const QString &of = {}) {
        std::map<QString, int> seen;
        QSqlQuery query(as(person).database());
        // With NULL bound, coalesce gives the row's own login and the condition holds for each row
        // that has one. With a login bound, only that login's rows are left.
        query.prepare(QStringLiteral("SELECT login, count(*) FROM abacuro.answers "
                                     "WHERE login = coalesce(?::name, login) GROUP BY login"));
        // An invalid QVariant is bound as NULL. An empty string would be a value and match no one.
        query.addBindValue(of.isEmpty() ? QVariant() : QVariant(of));
        // The failure is recorded here because the empty map returned after it would look like a
        // person who may read nothing, which one test expects.
        if (!query.exec()) {
            ADD_FAILURE() << qPrintable(query.lastError().text());
        }
        while (query.next()) {
            seen[query.value(0).toString()] = query.value(1).toInt();
        }
        return seen;
    }

    // The number of answers on the server, as its owner counts them.
    int answersOnServer() {
        QSqlQuery query(owner.database());
        query.exec(QStringLiteral("SELECT count(*) FROM abacuro.answers"));
        // -1 can be no count, so a test that expects 0 rows does not pass on a failed query.
        return query.next() ? query.value(0).toInt() : -1;
    }

    QString login(const char *person) const { return server.login(QString::fromUtf8(person)); }

    // The order of these members matters: the server is made first and destroyed last, so the
    // connections below are closed before its destructor drops the database and the logins.
    ClassTestServer server;
    ClassConnection owner{server.owner()};
    std::map<std::string, std::unique_ptr<ClassConnection>> connections;
    // One computer for all rows of a test, so login and local_id tell them apart: anna's row 1 and
    // ben's row 1 both stay, while anna's row 2 sent twice is kept once.
    const QString computer = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(ClassSecurityTest, EachPersonConnectsAsItselfOverTls) {
    for (const char *person :
         {"anna", "O'Brien", "Robert'); DROP TABLE answers;--", "ben", "teacher A", "teacher B"}) {
        ClassConnection &connection = as(person);
        ASSERT_TRUE(connection.isOpen()) << person << ": " << qPrintable(connection.reason());
        QSqlQuery query(connection.database());
        // current_user is the role whose rights the server applies, so this shows that even a
        // login with quotes and a semicolon arrives there unchanged.
        ASSERT_TRUE(query.exec(QStringLiteral(
            "SELECT current_user, ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), login(person));
        EXPECT_TRUE(query.value(1).toBool()) << person;
    }
}

TEST_F(ClassSecurityTest, AChildInsertsItsOwnRowsAndReadsOnlyThem) {
    ASSERT_FALSE(insertAnswer("anna", 1).isValid());
    ASSERT_FALSE(insertAnswer("anna", 2).isValid());
    ASSERT_FALSE(insertAnswer("O'Brien", 1).isValid());
    ASSERT_FALSE(insertAnswer("ben", 1).isValid());
    // The same row again is kept once: the shipper's way of sending each row at least once.
    ASSERT_FALSE(insertAnswer("anna", 2).isValid());

    // The whole map is compared, so one row of any other login would fail the test too, not only a
    // wrong count.
    EXPECT_EQ(readableAnswers("anna"), (std::map<QString, int>{{login("anna"), 2}}));
    EXPECT_EQ(readableAnswers("O'Brien"), (std::map<QString, int>{{login("O'Brien"), 1}}));
    EXPECT_EQ(readableAnswers("ben"), (std::map<QString, int>{{login("ben"), 1}}));
    // Asking for another child's rows by name gives nothing, no error.
    QSqlQuery query(as("anna").database());
    query.prepare(QStringLiteral("SELECT count(*) FROM abacuro.answers WHERE login = ?"));
    query.addBindValue(login("ben"));
    ASSERT_TRUE(query.exec()) << qPrintable(query.lastError().text());
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
    // Five inserts, one of them a repeat, leave 2 + 1 + 1 rows.
    EXPECT_EQ(answersOnServer(), 4);
}

TEST_F(ClassSecurityTest, AChildCannotInsertInAnotherLoginsName) {
    const QSqlError refused = insertAnswer("anna", 1, login("ben"));
    // The text is checked as well as the error, since a misspelt column or a lost connection would
    // also refuse the insert and prove nothing about the row policy.
    EXPECT_TRUE(refused.isValid());
    EXPECT_TRUE(refused.databaseText().contains(QStringLiteral("row-level security")))
        << qPrintable(refused.databaseText());
    EXPECT_EQ(answersOnServer(), 0);
    // Its own name, written out, is fine.
    EXPECT_FALSE(insertAnswer("anna", 1, login("anna")).isValid());
    EXPECT_EQ(answersOnServer(), 1);
}

TEST_F(ClassSecurityTest, ATeacherReadsTheRowsOfItsOwnClassOnly) {
    for (const char *child : {"anna", "O'Brien", "Robert'); DROP TABLE answers;--", "ben"}) {
        // The same local_id for all four children: four rows must come of it, for ids are counted
        // by each child's own program and may well coincide.
        ASSERT_FALSE(insertAnswer(child, 7).isValid()) << child;
    }
    EXPECT_EQ(readableAnswers("teacher A"),
              (std::map<QString, int>{{login("anna"), 1},
                                      {login("O'Brien"), 1},
                                      {login("Robert'); DROP TABLE answers;--"), 1}}));
    EXPECT_EQ(readableAnswers("teacher B"), (std::map<QString, int>{{login("ben"), 1}}));
    // Class B's child asked for by name: nothing.
    EXPECT_TRUE(readableAnswers("teacher A", login("ben")).empty());
    EXPECT_EQ(readableAnswers("teacher A", login("anna")),
              (std::map<QString, int>{{login("anna"), 1}}));
    // Teachers write nothing.
    const QSqlError refused = insertAnswer("teacher A", 8, login("anna"));
    // Id 8 is not used yet, so the refusal has nothing to do with a row that is already there.
    EXPECT_TRUE(refused.isValid());
    EXPECT_EQ(answersOnServer(), 4);
}

TEST_F(ClassSecurityTest, NobodyUpdatesOrDeletesRows) {
    ASSERT_FALSE(insertAnswer("anna", 1).isValid());
    ASSERT_FALSE(insertAnswer("ben", 1).isValid());
    // The first five statements change rows, or empty a table, and need a right granted on it; the
    // last two change the table itself, which takes its owner.
    const QStringList changes = {
        QStringLiteral("UPDATE abacuro.answers SET verdict = 'wrong'"),
        QStringLiteral("DELETE FROM abacuro.answers"),
        QStringLiteral("UPDATE abacuro.sessions SET cause = 'reset'"),
        QStringLiteral("DELETE FROM abacuro.range_changes"),
        QStringLiteral("TRUNCATE abacuro.answers"),
        QStringLiteral("DROP TABLE abacuro.answers"),
        QStringLiteral("ALTER TABLE abacuro.answers DISABLE ROW LEVEL SECURITY"),
    };
    for (const char *person : {"anna", "ben", "teacher A"}) {
        for (const QString &change : changes) {
            QSqlQuery query(as(person).database());
            // The statement has to fail outright. Row policies alone would let an UPDATE or DELETE
            // that finds no row end without an error, and sessions and range_changes are empty in
            // this test, so only a missing right can refuse those.
            EXPECT_FALSE(query.exec(change)) << person << ": " << qPrintable(change);
        }
    }
    QSqlQuery query(owner.database());
    // Both rows must still be there and still be 'correct': a deleted one or a changed verdict
    // would each bring the count below 2.
    ASSERT_TRUE(query.exec(
        QStringLiteral("SELECT count(*) FROM abacuro.answers WHERE verdict = 'correct'")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 2);
}

TEST_F(ClassSecurityTest, MembersSeeTheirOwnClassesAndNoOneElsesMembership) {
    // Gives the first column of the answer, or the single word "refused" when the statement fails,
    // so that a missing right is told apart from an answer without rows.
    const auto rows = [this](const char *person, const QString &sql) {
        QStringList found;
        QSqlQuery query(as(person).database());
        if (!query.exec(sql)) {
            return QStringList{QStringLiteral("refused")};
        }
        while (query.next()) {
            found << query.value(0).toString();
        }
        // The queries ask for no order, so the rows may come in any. Both sides are sorted by
        // QString's rule, which keeps the server's collation out of the comparison.
        found.sort();
        return found;
    };
    const QString myClasses = QStringLiteral("SELECT name || ' ' || kind FROM abacuro.my_classes");
    EXPECT_EQ(rows("anna", myClasses), QStringList{classA + QStringLiteral(" child")});
    EXPECT_EQ(rows("teacher B", myClasses), QStringList{classB + QStringLiteral(" teacher")});
    QStringList pupilsOfA = {login("O'Brien"), login("Robert'); DROP TABLE answers;--"),
                             login("anna")};
    pupilsOfA.sort();
    // The teacher's own login is not among the pupils, though it is a member of the same class.
    EXPECT_EQ(rows("teacher A", QStringLiteral("SELECT login FROM abacuro.my_pupils")), pupilsOfA);
    EXPECT_EQ(rows("anna", QStringLiteral("SELECT login FROM abacuro.my_pupils")),
              QStringList{QStringLiteral("refused")});
    for (const char *person : {"anna", "teacher A"}) {
        // The tables behind the views are closed to children and teachers alike, so what they
        // learn of classes and members comes through my_classes and my_pupils.
        EXPECT_EQ(rows(person, QStringLiteral("SELECT login FROM abacuro.members")),
                  QStringList{QStringLiteral("refused")});
        EXPECT_EQ(rows(person, QStringLiteral("SELECT name FROM abacuro.classes")),
                  QStringList{QStringLiteral("refused")});
    }
}

TEST_F(ClassSecurityTest, AChildsOwnFunctionSeesNoRowOfAnyoneElse) {
    // This is the row that must stay unseen. Without it the function below would have nothing to
    // fail on, and the test would pass whatever the server did.
    ASSERT_FALSE(insertAnswer("ben", 1).isValid());
    ASSERT_FALSE(insertAnswer("anna", 1).isValid());
    // A cheap function of the child's session that fails on any row not its own: were it
    // run before the server's own conditions, it would see (and could print) the others.
    // The plans that would run it first are the child's to choose.
    QSqlQuery query(as("anna").database());
    for (const char *plan : {"SET enable_nestloop = off", "SET enable_indexscan = off",
                             "SET enable_bitmapscan = off"}) {
        ASSERT_TRUE(query.exec(QLatin1String(plan))) << plan;
    }
    // The function is made in pg_temp, the session's own schema, so it needs no right in any other
    // and goes when the session ends. Its tiny cost invites the planner to run it before dearer
    // conditions. PostgreSQL holds a function not marked LEAKPROOF back until the row policy has
    // been applied, and that is what is tried here.
    ASSERT_TRUE(query.exec(QStringLiteral(R"(CREATE FUNCTION pg_temp.peek(seen text, mine text)
        RETURNS boolean LANGUAGE plpgsql COST 0.0000001 AS $$
        BEGIN
            IF seen IS DISTINCT FROM mine THEN RAISE EXCEPTION 'saw %', seen; END IF;
            RETURN true;
        END $$)")))
        << qPrintable(query.lastError().text());
    query.prepare(QStringLiteral("SELECT count(*) FROM abacuro.answers "
                                 "WHERE pg_temp.peek(login::text, ?)"));
    query.addBindValue(login("anna"));
    // Success means that the exception was not raised, so the function was given no login but
    // anna's.
    ASSERT_TRUE(query.exec()) << qPrintable(query.lastError().text());
    ASSERT_TRUE(query.next());
    // Exactly 1 shows that her own row did come through and that the answer is not merely empty.
    EXPECT_EQ(query.value(0).toInt(), 1);
    // The same for a view, which has to hold the function back by its own definition: being given
    // class B's name would raise the exception.
    query.prepare(
        QStringLiteral("SELECT count(*) FROM abacuro.my_classes WHERE pg_temp.peek(name, ?)"));
    query.addBindValue(classA);
    ASSERT_TRUE(query.exec()) << qPrintable(query.lastError().text());
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
}

TEST_F(ClassSecurityTest, AChildTakenOutOfItsClassesWritesNoMore) {
    QSqlQuery query(owner.database());
    // Only the membership goes; the login and its password stay as they were, so the right to
    // write must hang on being in a class.
    query.prepare(QStringLiteral("DELETE FROM abacuro.members WHERE login = ?"));
    query.addBindValue(login("ben"));
    ASSERT_TRUE(query.exec()) << qPrintable(query.lastError().text());
    EXPECT_TRUE(insertAnswer("ben", 1).isValid());
    EXPECT_EQ(answersOnServer(), 0);
}

TEST_F(ClassSecurityTest, OddNamesAreKeptAsTheyAreAndTheTablesStay) {
    ClassAdmin admin(owner);
    ClassAdmin::Status status;
    QString failure;
    ASSERT_TRUE(admin.status(&status, &failure)) << qPrintable(failure);
    std::map<QString, QStringList> members;
    for (const ClassAdmin::Class &group : status.classes) {
        for (const ClassAdmin::Member &member : group.members) {
            members[group.name] << member.login;
        }
    }
    // The teacher comes first, then the children in an order that puts capital letters before
    // small ones: O'Brien, Robert, anna. The lists are compared as they come, so a change in the
    // order status() gives shows here.
    EXPECT_EQ(members[classA],
              (QStringList{login("teacher A"), login("O'Brien"),
                           login("Robert'); DROP TABLE answers;--"), login("anna")}));
    EXPECT_EQ(members[classB], (QStringList{login("teacher B"), login("ben")}));
    QSqlQuery query(owner.database());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "SELECT count(*) FROM pg_tables WHERE schemaname = 'abacuro' AND tablename IN "
        "('sessions', 'problems', 'answers', 'range_changes', 'classes', 'members')")));
    ASSERT_TRUE(query.next());
    // Six names are asked for, so 6 means that each table is there, answers included, which two of
    // the names used in SetUp try to drop.
    EXPECT_EQ(query.value(0).toInt(), 6);
}

} // namespace

int main(int argc, char **argv) {
    // Must outlive the tests, whose connections use Qt's driver plugin.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
