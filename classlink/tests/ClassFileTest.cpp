/*
 * Checks the class file on disk: what is saved is read back the same, only the owner may read it,
 * and damage is reported with the file's path. It also checks the rule between a running shipper
 * and the file, namely that update() writes only while the file still holds the joining that the
 * shipper's copy came from. Each test that touches the disk works in a temporary folder of its
 * own, with sample() as a filled-in joining and expectSame() as the comparison.
 */
#include "ClassFile.h"

#include "FileMode.h"

#include "ClassTestMain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

ClassFile::Joined sample() {
    ClassFile::Joined joined =
        ClassFile::join(QStringLiteral("school.example"), 6432, QStringLiteral("abacuro"),
                        QStringLiteral("4B"), QStringLiteral("O'Brien"));
    // The answers mark lies just under 2^53 = 9007199254740992, up to which a double holds every
    // whole number exactly; a mark rounded on its way through JSON would show in the comparison.
    joined.marks = {.sessions = 3,
                    .rangeChanges = 1,
                    .problems = 40,
                    .answers = 9007199254740000,
                    .sessionStartedUtcMs = 1798100000123};
    joined.lastReceived = QDateTime(QDate(2026, 12, 24), QTime(9, 30, 1, 250), Qt::UTC);
    joined.failure = ClassFile::Failure::Password;
    joined.failureDetail = QStringLiteral("password authentication failed");
    joined.failedAt = joined.lastReceived.addSecs(60);
    return joined;
}

// These are EXPECT and not ASSERT checks, so one run lists each field that differs.
void expectSame(const ClassFile::Joined &a, const ClassFile::Joined &b) {
    EXPECT_EQ(a.host, b.host);
    EXPECT_EQ(a.port, b.port);
    EXPECT_EQ(a.database, b.database);
    EXPECT_EQ(a.className, b.className);
    EXPECT_EQ(a.login, b.login);
    EXPECT_EQ(a.joining, b.joining);
    EXPECT_EQ(a.computer, b.computer);
    EXPECT_EQ(a.marks, b.marks);
    EXPECT_EQ(a.lastReceived, b.lastReceived);
    EXPECT_EQ(a.failure, b.failure);
    EXPECT_EQ(a.failureDetail, b.failureDetail);
    EXPECT_EQ(a.failedAt, b.failedAt);
}

TEST(ClassFile, keepsWhatItWasGivenInAFileOfTheOwnersAlone) {
    QTemporaryDir dir;
    // The folder Abacuro does not exist yet in the new temporary folder, so save() has to make it
    // as well.
    const ClassFile file(dir.filePath(QStringLiteral("Abacuro/class-2.json")));
    EXPECT_FALSE(file.load().has_value());
    const ClassFile::Joined joined = sample();
    ASSERT_TRUE(file.save(joined));
    EXPECT_EQ(fileMode(file.path()), 0600);
    const std::optional<ClassFile::Joined> read = file.load();
    ASSERT_TRUE(read.has_value());
    expectSame(*read, joined);
}

TEST(ClassFile, everyJoiningHasItsOwnIdsAndStartsWithNothingSent) {
    // The arguments are the same and even empty, so the ids can differ only if they do not derive
    // from them.
    const ClassFile::Joined a = ClassFile::join({}, 1, {}, {}, {});
    const ClassFile::Joined b = ClassFile::join({}, 1, {}, {}, {});
    EXPECT_NE(a.joining, b.joining);
    EXPECT_NE(a.computer, b.computer);
    EXPECT_EQ(a.marks, ClassFile::Marks{});
}

// The shipper of a game still running writes only into the joining it began with.
TEST(ClassFile, theShippersUpdateKeepsToItsJoining) {
    QTemporaryDir dir;
    const ClassFile file(dir.filePath(QStringLiteral("class-1.json")));
    ClassFile::Joined shipped = sample();
    ASSERT_TRUE(file.save(shipped));
    shipped.marks.answers = 10;
    shipped.failure = ClassFile::Failure::None;
    // The copy still carries the joining id that the file holds, which is what lets this update
    // through.
    ASSERT_TRUE(file.update(shipped));
    EXPECT_EQ(file.load()->marks.answers, 10);
    EXPECT_EQ(file.load()->failure, ClassFile::Failure::None);

    ASSERT_TRUE(file.remove());
    EXPECT_FALSE(file.update(shipped));
    EXPECT_FALSE(file.exists()); // a class left is not joined again

    const ClassFile::Joined again =
        ClassFile::join(QStringLiteral("other.example"), 5432, QStringLiteral("db"),
                        QStringLiteral("5A"), QStringLiteral("anna"));
    ASSERT_TRUE(file.save(again));
    // The new joining has another id, so the old copy is refused and, as the next check shows, the
    // file keeps its content.
    EXPECT_FALSE(file.update(shipped));
    expectSame(*file.load(), again);
}

TEST(ClassFile, aDamagedFileReadsAsNoClassWithTheReason) {
    QTemporaryDir dir;
    // The four kinds of damage are text that is no JSON, a version other than 1, an array where an
    // object belongs, and a right version with fields missing.
    for (const QByteArray &damage :
         {QByteArray("{not json"), QByteArray("{\"version\": 7}"), QByteArray("[]"),
          QByteArray("{\"version\": 1, \"host\": \"h\"}")}) {
        const ClassFile file(dir.filePath(QStringLiteral("class-1.json")));
        QFile raw(file.path());
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
        raw.write(damage);
        raw.close();
        QString error;
        EXPECT_FALSE(file.load(&error).has_value()) << damage.constData();
        EXPECT_TRUE(error.contains(file.path())) << qPrintable(error);
    }
}

TEST(ClassFile, everyFailureKeepsItsNameAndHasWords) {
    using F = ClassFile::Failure;
    for (const F failure : {F::Password, F::Unreachable, F::Certificate, F::ReadOnly, F::Refused,
                            F::Journal, F::NoDriver, F::Failed}) {
        // The name is the form that has to lead back to the same value; two failures sharing a
        // name would fail here for one of them.
        EXPECT_EQ(ClassFile::failureNamed(ClassFile::failureName(failure)), failure);
        EXPECT_FALSE(ClassFile::failureText(failure).isEmpty());
    }
    EXPECT_TRUE(ClassFile::failureText(F::None).isEmpty());
}

} // namespace

int main(int argc, char **argv) {
    return runClassTests(argc, argv);
}
