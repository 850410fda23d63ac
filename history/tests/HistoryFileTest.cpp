/*
 * Checks how a journal file is judged by its header and length alone, and how a damaged one is
 * moved out of the way. The first test writes small made-up files and asks whether each could be a
 * database. The second fills the folder with names already taken, sets a file aside and then looks
 * at the contents, the leftovers and the listing. The files hold plain marker bytes, so no SQLite
 * connection is involved.
 */
#include "HistoryFile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Gives each test a fresh temporary folder, removed with its contents when the fixture is
// destroyed. If the folder cannot be made, SetUp fails and the test body does not run.
class File : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString &name = QStringLiteral("history.sqlite")) const {
        return folder.filePath(name);
    }
    static void write(const QString &at, const QByteArray &bytes) {
        QFile file(at);
        // WriteOnly truncates, so writing to the same path again replaces the whole file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString &at) {
        QFile file(at);
        // A file that cannot be opened reads as empty, which is why the tests compare with
        // contents that are not.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

// SQLite's header with the page size field as SQLite writes it, padded to `size` bytes.
QByteArray database(int pageSizeField, qsizetype size) {
    // The 16 bytes are the 15 characters and the terminating zero, which belongs to SQLite's
    // signature.
    QByteArray bytes("SQLite format 3", 16);
    // The high byte comes first: 4096 is 0x1000, stored as 10 00. The field has two bytes, so
    // 65536 does not fit and is written as 1.
    bytes.append(static_cast<char>(pageSizeField >> 8));
    bytes.append(static_cast<char>(pageSizeField & 0xff));
    // Pads with zeros up to the size asked for; 99 bytes is one short of SQLite's 100-byte header.
    bytes.resize(size, '\0');
    return bytes;
}

struct ShapeCase {
    const char *name;
    QByteArray bytes;
    bool shaped;
};

TEST_F(File, OnlyAnEmptyFileOrWholePagesOfAValidSizeHaveADatabasesShape) {
    // The files with page sizes 256 and 3000 are whole numbers of their pages, so only the check
    // of the page size itself can refuse them.
    const ShapeCase cases[] = {
        {"an empty file", QByteArray(), true},
        {"two pages of 4096 bytes", database(4096, 2 * 4096), true},
        {"one page of 512 bytes, the smallest", database(512, 512), true},
        {"a page of 65536 bytes, written as 1", database(1, 65536), true},
        {"65536 written as 1, the file a page of 4096", database(1, 4096), false},
        {"a page size below 512", database(256, 4 * 256), false},
        {"a page size that is no power of two", database(3000, 2 * 3000), false},
        {"a page and a half", database(4096, 4096 + 2048), false},
        {"a header cut short", database(4096, 99), false},
        {"text", QByteArray(4096, 'a'), false},
    };
    for (const ShapeCase &c : cases) {
        write(path(), c.bytes);
        EXPECT_EQ(HistoryFile(path()).hasDatabaseShape(), c.shaped) << c.name;
    }
    EXPECT_TRUE(HistoryFile(path(QStringLiteral("missing"))).hasDatabaseShape())
        << "a file that cannot be read is left to SQLite";
}

// Set aside twice in one second, a damaged file never takes the name of one set aside
// before, its side files go with it, and the files set aside are listed by their names'
// times, the latest first, without their side files.
TEST_F(File, ADamagedFileIsSetAsideBesideTheEarlierOnesWithItsSideFiles) {
    // The names the clock would give for this second and the next two, taken already.
    QStringList earlier;
    // The clock may move on before setAside reads it; with three seconds taken, the name it wants
    // is in use unless more than two seconds pass.
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 3; ++second) {
        earlier << path(QStringLiteral("history.sqlite.damaged-") +
                        now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd'T'HHmmss")));
        write(earlier.back(), QByteArray("earlier"));
        write(earlier.back() + QStringLiteral("-wal"), QByteArray("earlier log"));
    }
    write(path(), QByteArray("damaged"));
    write(path() + QStringLiteral("-wal"), QByteArray("log"));
    write(path() + QStringLiteral("-shm"), QByteArray("index"));

    QString detail;
    const QString aside = HistoryFile(path()).setAside(&detail);
    ASSERT_FALSE(aside.isEmpty()) << detail.toStdString();
    // Whichever of the three seconds was used, its plain name was taken, so the new one gets the
    // number 2.
    EXPECT_TRUE(aside.endsWith(QStringLiteral("-2"))) << aside.toStdString();
    EXPECT_FALSE(earlier.contains(aside));
    EXPECT_EQ(read(aside), QByteArray("damaged"));
    EXPECT_EQ(read(aside + QStringLiteral("-wal")), QByteArray("log"));
    EXPECT_EQ(read(aside + QStringLiteral("-shm")), QByteArray("index"));
    // The empty suffix stands for the journal file itself: it must be moved, not copied.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        EXPECT_FALSE(QFileInfo::exists(path() + suffix)) << suffix.toStdString();
    }
    for (const QString &file : earlier) {
        EXPECT_EQ(read(file), QByteArray("earlier")) << file.toStdString();
    }

    const QStringList listed = HistoryFile(path()).setAsideFiles();
    // Three earlier files and the new one; the -wal and -shm files beside them are not counted.
    ASSERT_EQ(listed.size(), 4) << listed.join(QLatin1Char(' ')).toStdString();
    for (qsizetype i = 1; i < listed.size(); ++i) {
        // Times of fixed width sort as text in order of time, and the name ending in -2 sorts
        // above the plain name of its second. The strict comparison also rules out duplicates.
        EXPECT_GT(QFileInfo(listed.at(i - 1)).fileName(), QFileInfo(listed.at(i)).fileName());
    }
    EXPECT_TRUE(listed.contains(aside));
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
