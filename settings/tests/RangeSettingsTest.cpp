/*
 * Checks that the six operand bounds survive the trip to and from Abacuro.ini, and what happens
 * when the file, a value or the folder is unusable. The fixture points QSettings at a temporary
 * folder, so a test can plant raw bytes there, run LoadRanges or SaveRanges through a
 * SettingsStore and then inspect the file and its folder. Loading is expected to fall back to
 * defaults or clamp to 1..999 without writing; saving is expected to change the ranges in memory
 * even when the file cannot be written. The last test covers the separate files that forChild
 * gives.
 */
#include "RangeSettings.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Each test gets a configuration folder of its own.
class RangeSettings : public testing::Test {
protected:
    // The path set here is process-wide and replaces the one from the test before, so it must be
    // set before a test makes its store. A failed ASSERT in SetUp keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    }

    // Where the tests expect the store to put its file. Tests that block the folder or the file do
    // so by creating something else at these paths.
    QString folder() const { return config.path() + QStringLiteral("/Abacuro"); }
    QString iniPath() const { return folder() + QStringLiteral("/Abacuro.ini"); }

    // Plants bytes as they are, without the store, so that malformed content can be tested. An
    // ASSERT here returns from this helper but not from the calling test.
    void writeFile(const QByteArray &bytes) const {
        QDir().mkpath(folder());
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing or unreadable file gives the same empty result as an empty one, so callers compare
    // with text that is not empty.
    QByteArray readFile() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hidden entries are included so that a temporary file left behind by a failed save is seen
    // even under a dotted name.
    QStringList folderEntries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Uses a new store for each call, as the next start of the program would, so nothing depends
    // on the store that did the saving.
    DrillRanges load() const {
        SettingsStore store;
        DrillRanges ranges;
        LoadRanges(store, ranges);
        return ranges;
    }

    QTemporaryDir config;
};

// Low before high in each pair: 10 goes to addLow and 40 to addHigh. DrillRanges declares the high
// field first, which is why the expected values below are written in the other order. The six
// texts differ from one another, so two exchanged keys would show.
const std::array<QString, 6> dialogTexts = {QStringLiteral("10"), QStringLiteral("40"),
                                            QStringLiteral("2"),  QStringLiteral("30"),
                                            QStringLiteral("3"),  QStringLiteral("12")};

// Reading must leave no trace: neither the file nor its folder may appear just because the ranges
// were asked for.
TEST_F(RangeSettings, AnEmptyStoreGivesTheDefaultsAndWritesNothing) {
    EXPECT_EQ(load(), DrillRanges::defaults());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_TRUE(QDir(config.path()).isEmpty());
}

// With one key stored, addHigh becomes 40 and the other five fields keep their defaults. The file
// is compared afterwards because loading must not fill in the missing keys.
TEST_F(RangeSettings, EachMissingKeyGivesItsOwnDefault) {
    writeFile("[Settings]\nAdd-High=40\n");
    DrillRanges expected = DrillRanges::defaults();
    expected.addHigh = 40;
    EXPECT_EQ(load(), expected);
    EXPECT_EQ(readFile(), "[Settings]\nAdd-High=40\n");
}

TEST_F(RangeSettings, SavedRangesComeBackAtTheNextStart) {
    SettingsStore store;
    DrillRanges ranges = DrillRanges::defaults();
    ASSERT_TRUE(SaveRanges(store, ranges, dialogTexts));
    EXPECT_EQ(ranges, (DrillRanges{.addHigh = 40,
                                   .addLow = 10,
                                   .minusHigh = 30,
                                   .minusLow = 2,
                                   .multiHigh = 12,
                                   .multiLow = 3}));

    // A second store reads the raw texts back. The fallback "none" cannot be mistaken for a saved
    // number, so a missing or misspelt key fails with its name in the message.
    SettingsStore next;
    const char *keys[] = {"Add-Low",    "Add-High",  "Minus-Low",
                          "Minus-High", "Multi-Low", "Multi-High"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(next.ReadSetting(QStringLiteral("Abacuro"), QStringLiteral("Settings"),
                                   QLatin1String(keys[i]), QStringLiteral("none")),
                  dialogTexts[i])
            << keys[i];
    }
    EXPECT_EQ(load(), (DrillRanges{.addHigh = 40,
                                   .addLow = 10,
                                   .minusHigh = 30,
                                   .minusLow = 2,
                                   .multiHigh = 12,
                                   .multiLow = 3}));
    EXPECT_TRUE(readFile().startsWith("[Settings]\n"));
}

// No load follows the save: the caller's ranges must already hold the new numbers, since a running
// program goes on using them.
TEST_F(RangeSettings, SavingSetsTheFieldsAtOnce) {
    SettingsStore store;
    DrillRanges ranges = DrillRanges::defaults();
    SaveRanges(store, ranges,
               {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("30"),
                QStringLiteral("3"), QStringLiteral("12")});
    EXPECT_EQ(ranges.addLow, 3);
    EXPECT_EQ(ranges.addHigh, 5);
}

// The key is present, so ReadSetting must not hand out the fallback 5. Replacing unusable text
// with a number is the work of LoadRanges, as the "empty" case below shows.
TEST_F(RangeSettings, AnEmptyStoredTextIsNotTheDefaultText) {
    writeFile("[Settings]\nAdd-Low=\n");
    SettingsStore store;
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Abacuro"), QStringLiteral("Settings"),
                                QStringLiteral("Add-Low"), QStringLiteral("5")),
              QString());
}

struct StoredCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char *name;
    QByteArray stored;
    int addHigh;
};

class BadStoredValues : public RangeSettings, public testing::WithParamInterface<StoredCase> {};

// Values the program never writes: numbers out of range are brought to the
// nearest end of 1..999; anything that is not a number gives the default.
TEST_P(BadStoredValues, KeepEveryBoundWithinRange) {
    // Add-Low is planted beside the bad value to show that one unusable entry does not spoil its
    // neighbour.
    writeFile("[Settings]\nAdd-High=" + GetParam().stored + "\nAdd-Low=7\n");
    const DrillRanges ranges = load();
    EXPECT_EQ(ranges.addHigh, GetParam().addHigh);
    EXPECT_EQ(ranges.addLow, 7);
}

// The cases mark the borders between clamping and defaulting. 40000 must give 999; squeezed into
// sixteen bits first it would turn into -25536 and be clamped to 1. Infinity and the text of
// 100000 nines give the default 25, not 999. The blanks around 40 are quoted because QSettings
// strips unquoted ones, and "1, 2" is read by QSettings as a list, not as one text.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStoredValues,
    testing::Values(StoredCase{"not_a_number", "abc", 25}, StoredCase{"empty", "", 25},
                    StoredCase{"trailing_letters", "40abc", 25},
                    StoredCase{"zero_clamped_up", "0", 1},
                    StoredCase{"negative_clamped_up", "-5", 1},
                    StoredCase{"too_high_clamped_down", "1000", 999},
                    StoredCase{"beyond_sixteen_bits", "40000", 999},
                    StoredCase{"half_rounds_to_even_down", "12.5", 12},
                    StoredCase{"half_rounds_to_even_up", "13.5", 14},
                    StoredCase{"blanks_around", "\" 40 \"", 40}, StoredCase{"infinity", "inf", 25},
                    StoredCase{"not_a_number_nan", "nan", 25}, StoredCase{"a_list", "1, 2", 25},
                    StoredCase{"absurdly_long", QByteArray(100000, '9'), 25}),
    [](const testing::TestParamInfo<StoredCase> &info) { return std::string(info.param.name); });

TEST_F(RangeSettings, AFileThatIsNotIniAtAllGivesTheDefaults) {
    QByteArray garbage;
    // The factor 7919 is odd, so 256 steps in a row give each byte value once: 13, 252, 235 and so
    // on. The 4096 bytes hold 16 such rounds, zero bytes and line ends among them, and are the
    // same on each run.
    for (int i = 0; i < 4096; ++i) {
        garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    }
    writeFile(garbage);
    EXPECT_EQ(load(), DrillRanges::defaults());
    EXPECT_EQ(readFile(), garbage);
}

TEST_F(RangeSettings, AnUnreadableStoreGivesTheDefaults) {
    ASSERT_TRUE(QDir().mkpath(iniPath())); // a folder where the file must be
    EXPECT_EQ(load(), DrillRanges::defaults());
}

// A plain file under the folder's name makes creating the folder fail, even for root, whom access
// rights would not stop. The save must report failure, still set the ranges and leave the blocking
// file alone.
TEST_F(RangeSettings, AFileWhereTheFolderMustBeFailsToSaveButTheRangesApply) {
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();

    SettingsStore store;
    DrillRanges ranges = DrillRanges::defaults();
    EXPECT_FALSE(SaveRanges(store, ranges, dialogTexts));
    EXPECT_EQ(ranges, (DrillRanges{.addHigh = 40,
                                   .addLow = 10,
                                   .minusHigh = 30,
                                   .minusLow = 2,
                                   .multiHigh = 12,
                                   .multiLow = 3}));
    QFile after(folder());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), "not a folder");
}

TEST_F(RangeSettings, AFolderWhereTheFileMustBeFailsToSaveAndLeavesNoStrayFile) {
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    SettingsStore store;
    DrillRanges ranges = DrillRanges::defaults();
    EXPECT_FALSE(SaveRanges(store, ranges, dialogTexts));
    EXPECT_EQ(ranges.addLow, 10);
    // The blocking folder must be the one entry left, so a save that goes through a temporary file
    // has to remove it on failure.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Abacuro.ini")});
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

// A write cut short part-way (here by a file size limit, which holds for
// root too) must leave the old file whole.
TEST_F(RangeSettings, AWriteCutShortLeavesTheOldFileAsItWas) {
    const QByteArray old = "[Settings]\nAdd-High=40\nAdd-Low=7\n";
    writeFile(old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write fails with an error that the store can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // The header "[Settings]" and its line end take 11 bytes, so 16 bytes run out within the first
    // key. The soft limit alone is lowered, so it can be raised again afterwards without special
    // rights.
    tight.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

    SettingsStore store;
    DrillRanges ranges = DrillRanges::defaults();
    const bool saved_ok = SaveRanges(store, ranges, dialogTexts);

    // The limit and the handler go back before the checks, because the limit holds for the whole
    // process and could also cut short a test report written to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ranges, (DrillRanges{.addHigh = 40,
                                   .addLow = 10,
                                   .minusHigh = 30,
                                   .minusLow = 2,
                                   .multiHigh = 12,
                                   .multiLow = 3}));
    EXPECT_EQ(readFile(), old);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Abacuro.ini")});
}

TEST_F(RangeSettings, SavingOverAFileThatIsNotIniSucceeds) {
    static const char notIni[] = "\x01\x02[[[=\xff\xfe\n";
    // The size is one less than the array's, to leave out the zero byte that ends the literal.
    writeFile(QByteArray(notIni, sizeof notIni - 1));
    SettingsStore store;
    DrillRanges ranges = DrillRanges::defaults();
    EXPECT_TRUE(SaveRanges(store, ranges, dialogTexts));
    EXPECT_EQ(load(), (DrillRanges{.addHigh = 40,
                                   .addLow = 10,
                                   .minusHigh = 30,
                                   .minusLow = 2,
                                   .multiHigh = 12,
                                   .multiLow = 3}));
}

// Each child of a family has a store of the same format: child 1 keeps the one of an
// installation without children, the others have files of their own beside it.
TEST_F(RangeSettings, ChildOneKeepsTheStoreAndOtherChildrenHaveTheirOwnFiles) {
    // The stores are passed in, so the same steps serve any child. The lambda named load hides the
    // fixture's load(), which takes no store.
    const auto save = [](SettingsStore store, const std::array<QString, 6> &texts) {
        DrillRanges ranges;
        EXPECT_TRUE(SaveRanges(store, ranges, texts));
    };
    const auto load = [](SettingsStore store) {
        DrillRanges ranges;
        LoadRanges(store, ranges);
        return ranges;
    };
    const auto bytesOf = [this](const QString &name) {
        QFile file(folder() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The file is kept as bytes and then removed, so child 1 has to write it anew. Equal bytes
    // then prove the same file name, sections, keys and layout.
    save(SettingsStore(), dialogTexts);
    const QByteArray today = readFile();
    ASSERT_FALSE(today.isEmpty());
    ASSERT_TRUE(QFile::remove(iniPath()));

    save(SettingsStore::forChild(1), dialogTexts);
    EXPECT_EQ(readFile(), today);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Abacuro.ini")});

    // Child 2, with other ranges: a file of the same sections and keys, and child 1's
    // file as it was.
    const std::array<QString, 6> childTwoTexts = {QStringLiteral("100"), QStringLiteral("400"),
                                                  QStringLiteral("20"),  QStringLiteral("300"),
                                                  QStringLiteral("30"),  QStringLiteral("120")};
    save(SettingsStore::forChild(2), childTwoTexts);
    EXPECT_EQ(readFile(), today);
    EXPECT_EQ(folderEntries(),
              (QStringList{QStringLiteral("Abacuro-child-2.ini"), QStringLiteral("Abacuro.ini")}));
    QByteArray childTwoAsToday = today;
    // The order of the replacements matters: 30 becomes 300 before 3 becomes 30, else the new 30
    // would be turned into 300 as well. The "=" and the line end around each number keep "3" from
    // matching inside "30".
    for (std::size_t i = 0; i < dialogTexts.size(); ++i) {
        childTwoAsToday.replace("=" + dialogTexts[i].toUtf8() + "\n",
                                "=" + childTwoTexts[i].toUtf8() + "\n");
    }
    EXPECT_EQ(bytesOf(QStringLiteral("Abacuro-child-2.ini")), childTwoAsToday);

    EXPECT_EQ(load(SettingsStore()), load(SettingsStore::forChild(1)));
    EXPECT_EQ(load(SettingsStore::forChild(1)).addLow, 10);
    EXPECT_EQ(load(SettingsStore::forChild(2)).addLow, 100);
    EXPECT_EQ(load(SettingsStore::forChild(2)).multiHigh, 120);
    // A child who never saved starts from the defaults, and nothing is written for it.
    EXPECT_EQ(load(SettingsStore::forChild(3)), DrillRanges::defaults());
    EXPECT_EQ(folderEntries().size(), 2);
}

} // namespace

// The configuration home is moved before anything uses QSettings, so a path that no test has set
// still leads to a temporary folder and not to the user's own settings.
int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
