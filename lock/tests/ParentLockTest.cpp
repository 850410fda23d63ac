// The parent's lock on real files in a temporary folder.

#include "ParentLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// One case of the shape test: a text in UTF-8 and whether it should count as a PIN.
struct Shape {
    const char *pin;
    bool shaped;
};

// Each test gets its own fixture and so its own empty temporary folder. The Abacuro folder in
// path() does not exist until set() makes it.
class ParentLockTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("Abacuro/parent-lock")); }
    // A missing file and an empty one both give an empty array, so tests that compare contents
    // first assert that set() succeeded.
    QByteArray stored() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // QFile makes no folders, so a lock must have been set before this is called. A failed ASSERT
    // here leaves only this method, not the test that called it.
    void write(const QByteArray &content) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir folder;
};

TEST(ParentLockShape, APinIsFourToEightAsciiDigits) {
    // Lengths 3 and 4, and 8 and 9, stand on either side of the two limits. The last two cases are
    // digits of other scripts, which QChar::isDigit() would accept, so the check must be for 0 to
    // 9 alone.
    const Shape cases[] = {
        {"", false},
        {"123", false},
        {"1234", true},
        {"0000", true},
        {"12345678", true},
        {"123456789", false},
        {"12a4", false},
        {" 1234", false},
        {"1234 ", false},
        {"-1234", false},
        {"12.34", false},
        {"\u0661\u0662\u0663\u0664", false},
        {"\uFF11\uFF12\uFF13\uFF14", false},
    };
    for (const Shape &c : cases) {
        EXPECT_EQ(ParentLock::isPinShaped(QString::fromUtf8(c.pin)), c.shaped) << c.pin;
    }
}

TEST_F(ParentLockTest, NoFileIsNoLockAndNoPinMatches) {
    // Neither the file nor its folder exists here, and that must read as no lock rather than as a
    // damaged one.
    const ParentLock lock(path());
    EXPECT_FALSE(lock.isSet());
    EXPECT_FALSE(lock.isDamaged());
    EXPECT_FALSE(lock.matches(QStringLiteral("2487")));
}

TEST_F(ParentLockTest, ASetPinMatchesAndNoOtherDoes) {
    ParentLock lock(path());
    QString error;
    ASSERT_TRUE(lock.set(QStringLiteral("2487"), &error)) << error.toStdString();
    EXPECT_TRUE(lock.isSet());
    EXPECT_FALSE(lock.isDamaged());
    EXPECT_TRUE(lock.matches(QStringLiteral("2487")));
    // Another lock on the same file, as the other program has it.
    const ParentLock other(path());
    EXPECT_TRUE(other.matches(QStringLiteral("2487")));
    // Near misses: the last digit off by one, the PIN with a digit more and with one less, nothing
    // at all, the same digits in another order, and the PIN with a space after it.
    for (const char *wrong : {"2488", "24870", "248", "", "7842", "2487 "}) {
        EXPECT_FALSE(other.matches(QLatin1String(wrong))) << wrong;
    }
}

TEST_F(ParentLockTest, SettingAgainReplacesTheEarlierPin) {
    ParentLock lock(path());
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    const QByteArray first = stored();
    ASSERT_TRUE(lock.set(QStringLiteral("84730217")));
    EXPECT_TRUE(lock.matches(QStringLiteral("84730217")));
    EXPECT_FALSE(lock.matches(QStringLiteral("2487")));
    // The same PIN set again is salted anew.
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    // With a fixed salt the same PIN would give the same bytes as the first time.
    EXPECT_NE(stored(), first);
    EXPECT_TRUE(lock.matches(QStringLiteral("2487")));
}

TEST_F(ParentLockTest, APinOfTheWrongShapeIsRefusedAndTheLockStaysAsItWas) {
    ParentLock lock(path());
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    const QByteArray before = stored();
    for (const char *bad : {"123", "123456789", "12a4"}) {
        QString error;
        EXPECT_FALSE(lock.set(QLatin1String(bad), &error)) << bad;
        EXPECT_EQ(error, ParentLock::pinShape());
    }
    // Equal bytes show that the file was not rewritten at all: even the same PIN set again would
    // have changed the salt.
    EXPECT_EQ(stored(), before);
}

TEST_F(ParentLockTest, RemovingEndsTheLock) {
    ParentLock lock(path());
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    QString error;
    ASSERT_TRUE(lock.remove(&error)) << error.toStdString();
    EXPECT_FALSE(lock.isSet());
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(lock.matches(QStringLiteral("2487")));
    // Removing no lock is no failure.
    EXPECT_TRUE(lock.remove());
}

TEST_F(ParentLockTest, TheFileHoldsOnlyASlowHashAndOnlyItsOwnerReadsIt) {
    // The shortest and the longest PIN allowed.
    const QStringList pins = {QStringLiteral("2487"), QStringLiteral("84730217")};
    for (const QString &pin : pins) {
        ParentLock lock(path());
        ASSERT_TRUE(lock.set(pin));
        const QByteArray text = stored();
        EXPECT_FALSE(text.contains(pin.toLatin1())) << text.toStdString();
        EXPECT_TRUE(text.startsWith("$argon2id$")) << text.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
        // The mask drops the file type and keeps the permission bits; 0600 is reading and writing
        // for the owner alone.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
    // An earlier file open to others is replaced by one that is not.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadOther));
    // The file now has mode 0604, so writing into it and keeping its mode would fail the check
    // below.
    ParentLock lock(path());
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A lock that cannot be read still locks (a child gets nowhere by spoiling it), no PIN
// opens it, and it is said to be damaged, so the prompt can tell the parent how to remove
// it; a new PIN set over it works.
TEST_F(ParentLockTest, ADamagedLockStaysLockedUntilItIsRemovedOrSetAgain) {
    ParentLock lock(path());
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    const QByteArray good = stored();
    // The zero byte takes the place of the character at index 20, so that content keeps its full
    // length and differs from the good one in a single byte.
    const struct {
        const char *what;
        QByteArray content;
    } damages[] = {
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() / 2)},
        {"not a hash", QByteArrayLiteral("2487\n")},
        {"a zero byte inside", good.left(20) + '\0' + good.mid(21)},
        {"far too long", QByteArray(100000, 'a')},
    };
    // The same lock object, made before the damage, is asked each time, so its answers must come
    // from the file as it is now and not from what set() left in memory.
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.what);
        write(damage.content);
        EXPECT_TRUE(lock.isSet());
        EXPECT_TRUE(lock.isDamaged());
        EXPECT_FALSE(lock.matches(QStringLiteral("2487")));
    }
    // A lock the program may not read.
    write(good);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    // Root can read a file whatever its mode, so for root the lock would not count as damaged.
    if (::geteuid() != 0) {
        EXPECT_TRUE(lock.isSet());
        EXPECT_TRUE(lock.isDamaged());
        EXPECT_FALSE(lock.matches(QStringLiteral("2487")));
    }
    // The file still cannot be read at this point; setting a PIN must replace it without needing
    // its old content.
    ASSERT_TRUE(lock.set(QStringLiteral("5139")));
    EXPECT_FALSE(lock.isDamaged());
    EXPECT_TRUE(lock.matches(QStringLiteral("5139")));
}

TEST_F(ParentLockTest, AFolderMissingOnTheWayIsMade) {
    // Two folders are missing here, config and Abacuro inside it.
    ParentLock lock(folder.filePath(QStringLiteral("config/Abacuro/parent-lock")));
    ASSERT_TRUE(lock.set(QStringLiteral("2487")));
    EXPECT_TRUE(lock.matches(QStringLiteral("2487")));
}

TEST(ParentLockPlace, TheLockLiesBesideTheRangeStore) {
    QTemporaryDir config;
    // Stays set for the rest of the process; the other tests give their lock a path of their own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    EXPECT_EQ(ParentLock::defaultPath(), config.path() + QStringLiteral("/Abacuro/parent-lock"));
}

} // namespace

int main(int argc, char *argv[]) {
    // Made before the tests and alive until they end, which is why this program has its own main.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
