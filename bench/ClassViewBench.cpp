// The teacher's class view on a generated school year, on the private PostgreSQL server:
// a class of 25 children by default, or a district (--children 1000) of classes of 25,
// 180 school days of 80 answers each, written straight into the server by COPY with the
// indexes built afterwards; then the view's reads (ClassReads, the code the window runs)
// timed as the first class's teacher, over TLS and through row-level security (goal: the
// view open in under 1 s), with EXPLAIN (ANALYZE, BUFFERS) of each of its statements.
// Run: bash scripts/private-postgres.sh <build>/bench/bench_class_view
//          [--children N] [--class-size N] [--days N] [--answers N] [--runs N]
#include "ClassAdmin.h"
#include "ClassChildCopy.h"
#include "ClassConnection.h"
#include "ClassCsvExport.h"
#include "ClassReads.h"
#include "ClassViewIndexes.h"
#include "ClassYearGenerator.h"
#include "HistoryStore.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

const QString teacherPassword = QStringLiteral("bench teacher");
// This list decides which tables lose their indexes before the load, get them back afterwards and
// are vacuumed. The generator fills the first three; range_changes goes through the same steps
// without new rows.
const QStringList journalTables = {QStringLiteral("sessions"), QStringLiteral("problems"),
                                   QStringLiteral("answers"), QStringLiteral("range_changes")};

// Padded to three digits, so class 7 is bench_class_007. The number also ties a class to its
// teacher, who gets the same one.
QString classOf(int n) {
    return QStringLiteral("bench_class_%1").arg(n, 3, 10, QLatin1Char('0'));
}
QString teacherOf(int n) {
    return QStringLiteral("bench_teacher_%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Prints the failing statement with the server's message. Callers stop on false for index changes,
// but carry on when a setting or a VACUUM fails.
bool run(QSqlQuery &query, const QString &sql) {
    if (query.exec(sql)) {
        return true;
    }
    std::fprintf(stderr, "%s\nfailed: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

double msSince(const QElapsedTimer &timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The journal tables' indexes and primary keys, as statements that make them again.
QStringList indexesToRebuild(QSqlQuery &query, QStringList *drops) {
    QStringList makes;
    for (const QString &table : journalTables) {
        const QString name = QStringLiteral("abacuro.") + table;
        // Primary keys are handled apart because PostgreSQL refuses to drop an index that a
        // constraint rests on; the constraint itself has to go. pg_get_constraintdef gives the
        // text that follows the constraint's name in the ADD CONSTRAINT built below.
        query.exec(QStringLiteral("SELECT conname, pg_get_constraintdef(oid) FROM pg_constraint "
                                  "WHERE conrelid = '%1'::regclass AND contype = 'p'")
                       .arg(name));
        QStringList constraints;
        while (query.next()) {
            constraints << query.value(0).toString();
            *drops << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                          .arg(name, query.value(0).toString());
            makes << QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3")
                         .arg(name, query.value(0).toString(), query.value(1).toString());
        }
        // pg_indexes also lists the index behind a primary key, under the constraint's name. The
        // names gathered above keep it from being dropped and made twice.
        query.exec(QStringLiteral("SELECT indexname, indexdef FROM pg_indexes "
                                  "WHERE schemaname = 'abacuro' AND tablename = '%1'")
                       .arg(table));
        while (query.next()) {
            if (!constraints.contains(query.value(0).toString())) {
                *drops << QStringLiteral("DROP INDEX abacuro.%1").arg(query.value(0).toString());
                // indexdef is already a complete CREATE INDEX statement, so it is kept as it is.
                makes << query.value(1).toString();
            }
        }
    }
    return makes;
}

int fail(const QString &what) {
    std::fprintf(stderr, "%s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The teacher's class view on a generated school year on the private PostgreSQL server."));
    parser.addHelpOption();
    const auto number = [](const char *name, const char *help, const char *fallback) {
        return QCommandLineOption(QLatin1String(name), QLatin1String(help), QStringLiteral("n"),
                                  QLatin1String(fallback));
    };
    const QCommandLineOption childrenOption = number("children", "Children in all (25).", "25");
    const QCommandLineOption classSizeOption =
        number("class-size", "Children of a class (25).", "25");
    const QCommandLineOption daysOption = number("days", "School days (180).", "180");
    const QCommandLineOption answersOption =
        number("answers", "Answers a child gives a day (80).", "80");
    const QCommandLineOption runsOption =
        number("runs", "Times the view's reads are timed (5).", "5");
    const QCommandLineOption connectionsOption =
        number("connections", "Connections that load at once (4).", "4");
    const QCommandLineOption schemaIndexesOption(
        QStringLiteral("schema-indexes-only"),
        QStringLiteral("Leave out the teacher's view's own indexes (ClassViewIndexes)."));
    parser.addOption(schemaIndexesOption);
    parser.addOptions({childrenOption, classSizeOption, daysOption, answersOption, runsOption,
                       connectionsOption});
    parser.process(app);
    // toInt() gives 0 for text that is no number, so the lower limit of 1 turns both "abc" and
    // negative numbers into 1. It also keeps the division by the class size from dividing by zero.
    ClassYearGenerator::Shape shape;
    shape.children = std::max(1, parser.value(childrenOption).toInt());
    shape.days = std::max(1, parser.value(daysOption).toInt());
    shape.answers = std::max(1, parser.value(answersOption).toInt());
    shape.connections = std::max(1, parser.value(connectionsOption).toInt());
    const int classSize = std::max(1, parser.value(classSizeOption).toInt());
    const int runs = std::max(1, parser.value(runsOption).toInt());
    // Checked before any connection is opened, because what follows adds logins and drops indexes.
    if (qEnvironmentVariableIsEmpty("ABACURO_TEST_PG_TCP_HOST")) {
        return fail(QStringLiteral("no private PostgreSQL server: run through "
                                   "scripts/private-postgres.sh"));
    }

    // As the database's owner: the schema, the classes and their logins, the rows.
    ClassConnection owner(ClassConnectInfo::parse(QString()));
    if (!owner.isOpen()) {
        return fail(owner.reason());
    }
    QString problem;
    // Has to come first: the classes, the index definitions and the load below all need the
    // schema's tables.
    if (!ClassAdmin(owner).init(&problem)) {
        return fail(problem);
    }
    // The classes and their logins as the school's administrator adds them.
    ClassAdmin admin(owner);
    // Rounds up, so a last class may be smaller: 30 children in classes of 25 make (30 + 24) / 25
    // = 2 classes, the second with 5 children.
    const int classes = (shape.children + classSize - 1) / classSize;
    QElapsedTimer timer;
    timer.start();
    bool added = false;
    const auto teacherPasswordOf = [] { return std::optional(teacherPassword); };
    const auto childPassword = [] { return std::optional(QStringLiteral("bench child")); };
    for (int c = 0; c < classes; ++c) {
        if (!admin.addClass(classOf(c), &added, &problem) ||
            !admin.addMember(teacherOf(c), classOf(c), ClassAdmin::Kind::teacher, teacherPasswordOf,
                             &added, &problem)) {
            return fail(problem);
        }
    }
    for (int n = 0; n < shape.children; ++n) {
        // Whole division fills the classes in order: with classes of 25, children 0 to 24 go to
        // class 0, whose teacher does the timed reads. The logins come from the generator's own
        // function, so the rows loaded later belong to them.
        if (!admin.addMember(ClassYearGenerator::childLogin(n), classOf(n / classSize),
                             ClassAdmin::Kind::child, childPassword, &added, &problem)) {
            return fail(problem);
        }
    }
    std::printf("%d classes, %d children: logins made in %.0f ms\n", classes, shape.children,
                msSince(timer));

    QSqlQuery query(owner.database());
    QStringList drops;
    // The definitions are read before anything is dropped, since the catalogue no longer holds
    // them afterwards.
    const QStringList makes = indexesToRebuild(query, &drops);
    for (const QString &drop : drops) {
        if (!run(query, drop)) {
            return 1;
        }
    }
    // Started anew so that the load's time leaves out the logins and the dropping of indexes.
    timer.restart();
    ClassYearGenerator::Written written;
    if (!ClassYearGenerator::write(shape, &written, &problem)) {
        return fail(problem);
    }
    const double loadMs = msSince(timer);
    std::printf("loaded %lld sessions, %lld problems, %lld answers in %.1f s (%.0f rows/s)\n",
                static_cast<long long>(written.sessions), static_cast<long long>(written.problems),
                static_cast<long long>(written.answers), loadMs / 1000,
                static_cast<double>(written.sessions + written.problems + written.answers) /
                    (loadMs / 1000));
    timer.restart();
    // SET lasts for the session, so these two reach the index builds only because they run on the
    // same connection.
    run(query, QStringLiteral("SET maintenance_work_mem = '2GB'"));
    run(query, QStringLiteral("SET max_parallel_maintenance_workers = 2"));
    // The schema makes the view's own indexes too; without them, the view reads by the
    // journal tables' indexes alone.
    QStringList toMake = makes;
    if (parser.isSet(schemaIndexesOption)) {
        for (const QString &own : ClassViewIndexes::statements()) {
            // Counted from 0, the words CREATE, INDEX, IF, NOT and EXISTS are 0 to 4 and the name
            // is 5. This holds while the statements keep that exact form with single spaces.
            const QString name =
                own.section(QLatin1Char(' '), 5, 5); // CREATE INDEX IF NOT EXISTS name
            // The spaces round the name make it match as a whole word: answers_at would not also
            // remove answers_at_login. The index was dropped before the load, so taking its
            // statement out of the list leaves it missing.
            toMake.removeIf([&](const QString &make) {
                return make.contains(QStringLiteral(" %1 ").arg(name));
            });
        }
    }
    // Timed one by one, while the outer timer runs on over the settings, the builds and the
    // vacuuming.
    for (const QString &make : toMake) {
        QElapsedTimer one;
        one.start();
        if (!run(query, make)) {
            return 1;
        }
        std::printf("  %.1f s  %s\n", msSince(one) / 1000, qPrintable(make));
    }
    for (const QString &table : journalTables) {
        // ANALYZE gives the planner statistics on the new rows, and VACUUM marks pages as visible
        // to everyone, which index-only scans need. Without them the timings would show plans made
        // for tables the planner knows little about.
        run(query, QStringLiteral("VACUUM (ANALYZE) abacuro.%1").arg(table));
    }
    std::printf("indexes built and tables analysed in %.1f s\n", msSince(timer) / 1000);
    run(query, QStringLiteral("SELECT pg_size_pretty(pg_total_relation_size('abacuro.answers'))"));
    query.next();
    std::printf("abacuro.answers with its indexes: %s\n", qPrintable(query.value(0).toString()));

    // As the first class's teacher, over TLS, as the view connects.
    const ClassConnectInfo teacher =
        ClassConnectInfo::parse(QString())
            .with(QStringLiteral("host"), qEnvironmentVariable("ABACURO_TEST_PG_TCP_HOST"))
            .with(QStringLiteral("user"), teacherOf(0))
            .with(QStringLiteral("password"), teacherPassword)
            .with(QStringLiteral("sslmode"), QStringLiteral("verify-full"));
    std::vector<double> opens;
    std::vector<double> reads;
    for (int r = 0; r < runs; ++r) {
        timer.restart();
        // A new connection in each run, so the TLS handshake and the login count towards the time
        // to open the view.
        ClassConnection connection(teacher);
        if (!connection.isOpen()) {
            return fail(connection.reason());
        }
        const double connectMs = msSince(timer);
        // A second timer for the reads alone; the outer one keeps running, so the view's time is
        // connecting plus reading.
        QElapsedTimer read;
        read.start();
        const std::optional<ClassFigures> figures =
            ClassReads(connection.database())
                .figures(QDate::currentDate(), HistoryStore::defaultFluencyThresholdMs, &problem);
        if (!figures) {
            return fail(problem);
        }
        reads.push_back(msSince(read));
        opens.push_back(msSince(timer));
        std::printf("run %d: connected in %.1f ms, class read in %.1f ms (%zu children), view "
                    "open in %.1f ms\n",
                    r + 1, connectMs, reads.back(), figures->children.size(), opens.back());
    }
    // Sorted only after the loop, because inside it back() stands for the run just made; from here
    // on it is the slowest.
    std::sort(opens.begin(), opens.end());
    std::sort(reads.begin(), reads.end());
    // The median is the element at half the size: the third of 5 runs, and also the third of 4,
    // the upper of the two middle ones.
    std::printf("class view open (connect + reads): median %.1f ms, slowest %.1f ms (goal: "
                "under 1000 ms); reads alone: median %.1f ms\n",
                opens[opens.size() / 2], opens.back(), reads[reads.size() / 2]);

    // One more connection as the teacher serves the copy, the export and the plans, so they are
    // subject to the same row-level security as the timed reads.
    ClassConnection connection(teacher);
    QTemporaryDir dir;
    timer.restart();
    if (!ClassChildCopy::copy(connection.database(), ClassYearGenerator::childLogin(0),
                              dir.filePath(QStringLiteral("child.sqlite")), &problem)) {
        return fail(problem);
    }
    std::printf("one child's whole year copied into a journal file in %.0f ms\n", msSince(timer));
    timer.restart();
    // The export goes to memory, so its time holds no disk writes and the buffer's size gives the
    // megabytes.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    const ClassCsvExport::Outcome exported = ClassCsvExport::write(connection.database(), csv);
    if (!exported.written) {
        return fail(exported.problem);
    }
    std::printf("the class's CSV, %lld rows (%.1f MB), in %.0f ms\n",
                static_cast<long long>(exported.rows), static_cast<double>(csv.size()) / 1e6,
                msSince(timer));

    std::printf("\nThe view's statements, as the teacher:\n");
    QSqlQuery explain(connection.database());
    // Given the same date and threshold as the timed reads, so that the plans belong to the same
    // questions.
    for (const ClassReads::Statement &statement :
         ClassReads::statements(QDate::currentDate(), HistoryStore::defaultFluencyThresholdMs)) {
        // EXPLAIN cannot be prepared: the values go in as the driver writes them.
        QString sql = statement.sql;
        // Each turn fills the leftmost question mark still there, so the values must come in the
        // order of their placeholders. "a = ? AND b = ?" with 5 and x becomes "a = 5 AND b = ?"
        // and then "a = 5 AND b = 'x'".
        for (const QVariant &value : statement.values) {
            // The field carries the value's type, from which the driver decides on quotes and the
            // form of dates.
            QSqlField field(QString(), value.metaType());
            field.setValue(value);
            sql.replace(sql.indexOf(QLatin1Char('?')), 1,
                        connection.database().driver()->formatValue(field));
        }
        // ANALYZE really runs the statement, so the plan shows measured times and row counts
        // beside the estimates, and BUFFERS adds the pages touched.
        if (!explain.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + sql)) {
            return fail(explain.lastError().text());
        }
        // Printed with its question marks, not the values; the plan follows, one line to a row.
        std::printf("\n%s\n", qPrintable(statement.sql));
        while (explain.next()) {
            std::printf("  %s\n", qPrintable(explain.value(0).toString()));
        }
    }
    return 0;
}
