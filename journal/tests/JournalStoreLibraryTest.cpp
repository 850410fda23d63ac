// The journal's library, loaded by a program that does not link it: not found,
// not a library, and the writer of a program that has none; then found, which
// leaves it loaded for the rest of the process.

#include "JournalStoreLibrary.h"
#include "JournalWriter.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

using Status = JournalStatus;

const QString libraryName = QString::fromLatin1(JournalStoreLibrary::fileName);

QDateTime morning(int seconds = 0) {
    return QDateTime(QDate(2026, 12, 22), QTime(8, 15, 3), QTimeZone(3600)).addSecs(seconds);
}

JudgedAnswer wrongAnswer(std::int64_t session) {
    return {.session = session,
            .at = morning(5),
            .op = OpType::Multi,
            .drawnAs = OpType::Multi,
            .num1 = 8,
            .num2 = 7,
            .typed = QStringLiteral("54"),
            .expected = 56,
            .verdict = Verdict::Wrong,
            .tryNumber = 1,
            .clock = QStringLiteral("00.05"),
            .thinkMs = 1200,
            .answerMs = 2100};
}

class Library : public testing::Test {
protected:
    QString journal() const { return folder.filePath(QStringLiteral("history.sqlite")); }
    QString libraryFolder() const { return folder.filePath(QStringLiteral("lib")); }

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("lib")));
    }

    // For the cases of a program without the library: once a case has loaded it, it
    // stays loaded in the process, so they come before that case, or in a process of
    // their own (as the test command runs each case).
    static bool libraryLoaded() {
        void *handle = ::dlopen(JournalStoreLibrary::fileName, RTLD_NOW | RTLD_NOLOAD);
        if (handle) {
            ::dlclose(handle);
        }
        return handle != nullptr;
    }

    QTemporaryDir folder;
};

TEST_F(Library, NotFound) {
    if (libraryLoaded()) {
        GTEST_SKIP() << "the journal's library was loaded by an earlier case of this process, "
                        "and a loaded library stays: run this case in a process of its own";
    }
    QString error;
    EXPECT_EQ(JournalStoreLibrary::open(journal(), &error, {libraryFolder()}), nullptr);
    EXPECT_TRUE(error.contains(libraryName)) << qPrintable(error);
    EXPECT_TRUE(error.contains(libraryFolder())) << qPrintable(error);
    EXPECT_FALSE(QFile::exists(journal()));
}

TEST_F(Library, NotALibrary) {
    if (libraryLoaded()) {
        GTEST_SKIP() << "the journal's library was loaded by an earlier case of this process, "
                        "and a loaded library stays: run this case in a process of its own";
    }
    QFile fake(QDir(libraryFolder()).filePath(libraryName));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library\n");
    fake.close();
    QString error;
    EXPECT_EQ(JournalStoreLibrary::open(journal(), &error, {libraryFolder()}), nullptr);
    // The loader's own reason, naming the file it tried.
    EXPECT_TRUE(error.contains(fake.fileName())) << qPrintable(error);
}

// A program whose library is missing plays on: the writer gives each record
// up at once instead of keeping it, and its flush does not wait.
TEST_F(Library, WriterWithoutTheLibrary) {
    if (libraryLoaded()) {
        GTEST_SKIP() << "the journal's library was loaded by an earlier case of this process, "
                        "and a loaded library stays: run this case in a process of its own";
    }
    JournalWriter writer(journal());
    writer.beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults());
    writer.recordAnswer(wrongAnswer(0));
    writer.open();
    EXPECT_TRUE(writer.flush(5000));
    EXPECT_EQ(writer.pending(), 0);
    EXPECT_EQ(writer.answersWritten(), 0);
    EXPECT_EQ(writer.status(), Status::CannotOpen);
    EXPECT_FALSE(QFile::exists(journal()));
}

// The library as the build makes it, found in the second folder of the list,
// writes through the store it makes and exports what it wrote.
TEST_F(Library, Found) {
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(HISTORY_LIBRARY), QDir(libraryFolder()).filePath(libraryName)));
    QString error;
    const auto store = JournalStoreLibrary::open(
        journal(), &error, {folder.filePath(QStringLiteral("elsewhere")), libraryFolder()});
    ASSERT_NE(store, nullptr) << qPrintable(error);
    EXPECT_EQ(store->status(), Status::Ok) << qPrintable(store->problem());
    EXPECT_TRUE(store->isOpen());
    const auto session =
        store->beginSession(morning(), SessionCause::ProgramStart, DrillRanges::defaults(), 2);
    ASSERT_TRUE(session.has_value());
    EXPECT_EQ(store->recordAnswer(wrongAnswer(*session)), Status::Ok);
    QBuffer csv;
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        store->exportCsv(csv, &error, {.childNames = {{2, QStringLiteral("Bo")}}, .child = 2}))
        << qPrintable(error);
    const QList<QByteArray> lines = csv.data().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains("\"54\"")) << lines[1].constData();
    EXPECT_TRUE(lines[1].contains("56")) << lines[1].constData();
    EXPECT_TRUE(lines[1].endsWith(",Bo\r")) << lines[1].constData();
    EXPECT_TRUE(QFile::exists(journal()));
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
