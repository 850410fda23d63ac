/*
 * Exercises FamilyFile on a real file in a temporary folder that each test gets for itself. Some
 * tests change the family through the public calls, save it and load the same path into a second
 * object, so that what they check comes from the disk and not from memory. Others put bytes in
 * place first and look at what load() makes of them, or read the raw bytes and permission bits
 * back.
 */
#include "FamilyFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// GoogleTest makes a new object of this class for each test, so the folder is fresh and ids start
// at 1 again. The folder goes with the object, files and all.
class Family : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Only names the place: the Abacuro folder does not exist until writeFile() or save() makes
    // it.
    QString path() const { return folder.filePath(QStringLiteral("Abacuro/children.json")); }

    // Replaces whatever the file held. An ASSERT leaves only this helper, not the test that called
    // it.
    void writeFile(const QByteArray &bytes) const {
        // QFile::open() makes no folders, so the file's folder has to exist first.
        QDir().mkpath(QFileInfo(path()).path());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened and an empty one both come back as an empty array.
    QByteArray readFile() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file as a new run of the program reads it.
    FamilyFile reread() const {
        FamilyFile again(path());
        // EXPECT and not ASSERT, as ASSERT returns without a value and so does not compile in a
        // function that returns one.
        EXPECT_TRUE(again.load());
        return again;
    }

    // The file's permission bits, as ls shows them.
    unsigned mode() const {
        struct stat status {};
        // The mask drops the file type: a regular file's 0100600 becomes 0600. A file that is not
        // there gives 0, which no test expects.
        return ::stat(QFile::encodeName(path()).constData(), &status) == 0 ? status.st_mode & 0777
                                                                           : 0;
    }

    // Keeps the order, so comparing the lists checks the children's order along with their names.
    static QStringList names(const std::vector<Child> &children) {
        QStringList list;
        for (const Child &child : children) {
            list << child.name;
        }
        return list;
    }

    QTemporaryDir folder;
};

TEST_F(Family, AMissingFileIsNoChildrenAndMakesNoFile) {
    FamilyFile family(path());
    QString error;
    EXPECT_TRUE(family.load(&error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(family.children().empty());
    EXPECT_TRUE(family.everyChild().empty());
    EXPECT_EQ(family.lastShown(), 0);
    EXPECT_FALSE(family.byName(QStringLiteral("Ana")));
    // Looks at the temporary folder itself, so even an Abacuro folder left behind by load() would
    // fail here.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(Family, TheDefaultFileLivesBesideTheRangeStore) {
    // Only the end is compared, as the configuration folder before it differs between users and
    // machines. Nothing is loaded or saved at that place.
    EXPECT_TRUE(FamilyFile::defaultPath().endsWith(QStringLiteral("/Abacuro/children.json")));
}

// One name put to nameProblem(); what is printed when the case fails.
struct NameCase {
    const char *what;
    QString name;
    int renamedId; // 0 for a new child
    bool accepted;
};

TEST_F(Family, NamesAreTrimmedOneToThirtyCharactersAndUniqueWithoutRegardToCase) {
    const QString thirty(30, QLatin1Char('x'));
    // The limit is tried from both sides, at 30 and 31, and after trimming: blank, 30 characters,
    // blank is 32 long yet accepted. Each face takes two UTF-16 units, so that QString has a
    // size() of 60 and still passes.
    const std::vector<NameCase> cases = {
        {"a plain name", QStringLiteral("Ben"), 0, true},
        {"blanks around a name", QStringLiteral("  Ben \t"), 0, true},
        {"empty", QString(), 0, false},
        {"only blanks", QStringLiteral("   "), 0, false},
        {"thirty characters", thirty, 0, true},
        {"thirty characters and blanks", QStringLiteral(" ") + thirty + QStringLiteral(" "), 0,
         true},
        {"thirty-one characters", thirty + QLatin1Char('x'), 0, false},
        // Characters, not UTF-16 units: thirty faces are thirty characters.
        {"thirty characters beyond the BMP", QString(QStringLiteral("\U0001F600")).repeated(30), 0,
         true},
        {"another child's name", QStringLiteral("Ana"), 0, false},
        {"another child's name in other case", QStringLiteral("aNA"), 0, false},
        {"another child's name with blanks", QStringLiteral(" ana "), 0, false},
        {"a child renamed to its own name in other case", QStringLiteral("ANA"), 1, true},
        {"a child renamed to another's name", QStringLiteral("ana"), 2, false},
        {"a name accented otherwise", QStringLiteral("Ána"), 0, true},
    };
    FamilyFile family(path());
    ASSERT_TRUE(family.load());
    // The table's renamedId values rest on these ids. "ANA" with 1 is Ana's own name and free to
    // her; "ana" with 2 is Carla asking for Ana's name.
    ASSERT_EQ(family.add(QStringLiteral("Ana"), 1).id, 1);
    ASSERT_EQ(family.add(QStringLiteral("Carla"), 2).id, 2);
    for (const NameCase &c : cases) {
        // Asking adds no child, which is why "Ben" can be accepted in one case and again in the
        // next.
        EXPECT_EQ(family.nameProblem(c.name, c.renamedId).isEmpty(), c.accepted) << c.what;
    }
    const Child ben = family.add(QStringLiteral("  Ben \t"), 3);
    EXPECT_EQ(ben.name, QStringLiteral("Ben"));
    // Clashes with the Ben added just above, whose blanks were trimmed before the name was kept.
    EXPECT_EQ(family.add(QStringLiteral("BEN"), 3).id, 0);
    EXPECT_FALSE(family.rename(ben.id, QStringLiteral("carla")));
    EXPECT_TRUE(family.rename(ben.id, QStringLiteral(" Benjamin ")));
    EXPECT_EQ(family.byId(ben.id)->name, QStringLiteral("Benjamin"));
    // A renamed child keeps its place: Benjamin is still third, not sorted in between the others.
    EXPECT_EQ(names(family.children()), (QStringList{QStringLiteral("Ana"), QStringLiteral("Carla"),
                                                     QStringLiteral("Benjamin")}));
}

TEST_F(Family, EachProblemWithANameIsSaidInItsOwnWords) {
    FamilyFile family(path());
    // No load() comes first: a new object starts as an empty family and can be used at once.
    family.add(QStringLiteral("Ana"), 1);
    const QString empty = family.nameProblem(QString());
    const QString tooLong = family.nameProblem(QString(31, QLatin1Char('x')));
    const QString taken = family.nameProblem(QStringLiteral("ana"));
    EXPECT_FALSE(empty.isEmpty());
    EXPECT_TRUE(tooLong.contains(QStringLiteral("30"))) << tooLong.toStdString();
    // The search regards case, and the question was "ana", so the text must give the name as the
    // child bears it.
    EXPECT_TRUE(taken.contains(QStringLiteral("Ana"))) << taken.toStdString();
    EXPECT_NE(empty, tooLong);
    EXPECT_NE(tooLong, taken);
}

TEST_F(Family, AddRenamePictureAndRemoveComeBackFromTheFile) {
    FamilyFile family(path());
    ASSERT_TRUE(family.load());
    const Child ana = family.add(QStringLiteral("Ana"), 3);
    const Child ben = family.add(QStringLiteral("Ben"), 10);
    const Child carla = family.add(QStringLiteral("Carla"), 1);
    EXPECT_EQ(ana.id, 1);
    EXPECT_EQ(ben.id, 2);
    EXPECT_EQ(carla.id, 3);
    // Pictures run from 1 to 10, so 0 and 11 fall just outside. A refused add uses up no id: after
    // these two the next child added still gets 4.
    EXPECT_EQ(family.add(QStringLiteral("Dora"), 0).id, 0);
    EXPECT_EQ(family.add(QStringLiteral("Dora"), 11).id, 0);
    EXPECT_TRUE(family.setPicture(ben.id, 7));
    EXPECT_FALSE(family.setPicture(ben.id, 11));
    EXPECT_FALSE(family.setPicture(99, 2));
    EXPECT_FALSE(family.rename(99, QStringLiteral("Dora")));
    family.remove(ben.id, true);    // kept aside
    family.remove(carla.id, false); // erased
    family.setLastShown(ana.id);
    ASSERT_TRUE(family.save());

    // From here on the checks are on a second object, which knows only what the file told it.
    FamilyFile again = reread();
    EXPECT_EQ(names(again.children()), QStringList{QStringLiteral("Ana")});
    EXPECT_EQ(names(again.everyChild()),
              (QStringList{QStringLiteral("Ana"), QStringLiteral("Ben")}));
    EXPECT_EQ(again.byId(ana.id)->picture, 3);
    EXPECT_EQ(again.byId(ben.id)->picture, 7);
    EXPECT_TRUE(again.byId(ben.id)->keptAside);
    EXPECT_FALSE(again.byId(carla.id));
    // A child kept aside is found by id, for exports, but not by name, and lets go of it.
    EXPECT_FALSE(again.byName(QStringLiteral("ben")));
    EXPECT_EQ(again.byName(QStringLiteral("ANA"))->id, ana.id);
    EXPECT_TRUE(again.nameProblem(QStringLiteral("Ben")).isEmpty());
    EXPECT_FALSE(again.rename(ben.id, QStringLiteral("Benny")));
    EXPECT_EQ(again.lastShown(), ana.id);

    // Ids are never given twice, not even those of erased children.
    EXPECT_EQ(again.add(QStringLiteral("Dora"), 2).id, 4);
    // With 4 erased, the highest id left in the file is Ben's 2. Counting on from the children
    // would give 3, so the file has to hold the next id itself for Emil to get 5.
    again.remove(4, false);
    ASSERT_TRUE(again.save());
    EXPECT_EQ(reread().add(QStringLiteral("Emil"), 2).id, 5);
}

TEST_F(Family, TheLastShownChildFallsBackToTheFirstOneShown) {
    FamilyFile family(path());
    const int ana = family.add(QStringLiteral("Ana"), 1).id;
    const int ben = family.add(QStringLiteral("Ben"), 2).id;
    // Nothing has been set yet, so the first child stands in.
    EXPECT_EQ(family.lastShown(), ana);
    family.setLastShown(ben);
    EXPECT_EQ(family.lastShown(), ben);
    // Keeping the shown child aside is enough for the fallback, though byId() would still find it.
    family.remove(ben, true);
    EXPECT_EQ(family.lastShown(), ana);
    family.remove(ana, false);
    EXPECT_EQ(family.lastShown(), 0);
}

TEST_F(Family, TheFileIsTheOwnersAloneAndWrittenWhole) {
    // An older file that others could read becomes the owner's alone at the next write.
    writeFile(R"({"version":1,"children":[],"nextId":1,"lastShown":0})");
    // The file starts as 0644, so the 0600 found below can only come from save().
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    FamilyFile family(path());
    ASSERT_TRUE(family.load());
    family.add(QStringLiteral("Ana"), 3);
    ASSERT_TRUE(family.save());
    EXPECT_EQ(mode(), 0600);
    // Hidden files are listed too, so a temporary file left over from the writing would show up.
    EXPECT_EQ(QDir(QFileInfo(path()).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("children.json")});
    // simplified() turns each run of white space into one blank, so indentation and line ends do
    // not count. nextId is 2 because Ana took 1. lastShown is written as 0, as none was set,
    // although lastShown() would answer with Ana's id.
    EXPECT_EQ(readFile().simplified(),
              QByteArray(R"({ "children": [ { "id": 1, "keptAside": false, "name": "Ana", )"
                         R"("picture": 3 } ], "lastShown": 0, "nextId": 2, "version": 1 })"));
}

TEST_F(Family, ANewFileIsTheOwnersAloneInAFolderMadeForIt) {
    FamilyFile family(path());
    // There is neither a file nor an Abacuro folder at this point, so save() has to make both.
    family.add(QStringLiteral("Ana"), 3);
    ASSERT_TRUE(family.save());
    EXPECT_EQ(mode(), 0600);
}

TEST_F(Family, AFileThatCannotBeWrittenSaysWhy) {
    // A folder where the file should be.
    ASSERT_TRUE(QDir().mkpath(path()));
    FamilyFile family(path());
    family.add(QStringLiteral("Ana"), 3);
    QString error;
    // load() was not called, so this failure comes from the writing itself and not from damage
    // found earlier.
    EXPECT_FALSE(family.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("children.json"))) << error.toStdString();
}

// The bytes of one file that load() must refuse; they are compared again once save() was tried.
struct DamageCase {
    const char *what;
    QByteArray bytes;
};

TEST_F(Family, ADamagedOrUnknownFileIsReportedAndNeverWrittenOver) {
    // The cases go from broken JSON to sound JSON that breaks a rule of the family. One has child
    // 3 and nextId 3: the next child added would get an id already in use. Another has "Ana" and
    // "ANA", which are one name when case is left out.
    const std::vector<DamageCase> cases = {
        {"not JSON", "{\"version\":1,\"children\":["},
        {"not an object", "[1, 2]"},
        {"empty", ""},
        {"a later version", R"({"version":2,"children":[],"nextId":1})"},
        {"no version", R"({"children":[],"nextId":1})"},
        {"children not a list", R"({"version":1,"children":{},"nextId":1})"},
        {"an id twice", R"({"version":1,"children":[{"id":1,"name":"Ana","picture":1},)"
                        R"({"id":1,"name":"Ben","picture":2}],"nextId":2})"},
        {"an id of 0",
         R"({"version":1,"children":[{"id":0,"name":"Ana","picture":1}],"nextId":2})"},
        {"a picture out of range",
         R"({"version":1,"children":[{"id":1,"name":"Ana","picture":11}],"nextId":2})"},
        {"a name twice", R"({"version":1,"children":[{"id":1,"name":"Ana","picture":1},)"
                         R"({"id":2,"name":"ANA","picture":2}],"nextId":3})"},
        {"an empty name",
         R"({"version":1,"children":[{"id":1,"name":" ","picture":1}],"nextId":2})"},
        {"a name not text",
         R"({"version":1,"children":[{"id":1,"name":7,"picture":1}],"nextId":2})"},
        {"a next id already given",
         R"({"version":1,"children":[{"id":3,"name":"Ana","picture":1}],"nextId":3})"},
        {"no next id", R"({"version":1,"children":[]})"},
    };
    for (const DamageCase &c : cases) {
        writeFile(c.bytes);
        // A new object each round, so damage noted for one case cannot make the next one pass.
        FamilyFile family(path());
        QString error;
        EXPECT_FALSE(family.load(&error)) << c.what;
        EXPECT_TRUE(error.contains(QStringLiteral("children.json"))) << c.what;
        EXPECT_TRUE(family.children().empty()) << c.what;
        // Dora and picture 1 are fine in themselves; the add is refused because of the damaged
        // file.
        EXPECT_EQ(family.add(QStringLiteral("Dora"), 1).id, 0) << c.what;
        QString saveError;
        EXPECT_FALSE(family.save(&saveError)) << c.what;
        // save() gives the reason load() found, not one of its own.
        EXPECT_EQ(saveError, error) << c.what;
        EXPECT_EQ(readFile(), c.bytes) << c.what;
    }
}

TEST_F(Family, AFileWrittenByHandInTheKnownShapeIsRead) {
    // The blanks around Ben are trimmed on reading, and his missing keptAside counts as false.
    // nextId may leave a gap: after ids 2 and 5 it is 7, and Carla gets 7, not 6.
    writeFile(R"({"version":1,"children":[{"id":2,"name":" Ben ","picture":4},)"
              R"({"id":5,"name":"Ana","picture":3,"keptAside":true}],"nextId":7,"lastShown":2})");
    FamilyFile family = reread();
    EXPECT_EQ(names(family.children()), QStringList{QStringLiteral("Ben")});
    EXPECT_EQ(family.byId(5)->name, QStringLiteral("Ana"));
    EXPECT_EQ(family.lastShown(), 2);
    EXPECT_EQ(family.add(QStringLiteral("Carla"), 1).id, 7);
}

} // namespace

// The application object is made before the tests and outlives them. InitGoogleTest() takes
// GoogleTest's own options out of argv, and a failed test makes the exit code non-zero.
int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
