#include "ClassShippingLibrary.h"
#include "FamilyFile.h"
#include "FirstPaintProbe.h"
#include "JournalExportFile.h"
#include "JournalStoreLibrary.h"
#include "Translations.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"
#include "frmChooser.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

// The parents' window is a program of its own, installed beside the game, so
// that the game never loads its chart library.
const QString progressProgram = QStringLiteral("abacuro-progress");

struct Options {
    QCommandLineOption progress{
        QStringLiteral("progress"),
        QCoreApplication::translate("CommandLine",
                                    "Open the practice progress window for parents.")};
    QCommandLineOption exportHistory{
        QStringLiteral("export-history"),
        QCoreApplication::translate("CommandLine",
                                    "Write the whole practice history to <file> as CSV, then end."),
        //: The value of --export-history, shown as <file>.
        QCoreApplication::translate("CommandLine", "file")};
    QCommandLineOption classService{
        QStringLiteral("class"),
        QCoreApplication::translate("CommandLine",
                                    "With --progress: open the teacher's view of the class on the "
                                    "class server <service> (a service of pg_service.conf, or an "
                                    "address such as \"host=school.example dbname=abacuro\")."),
        //: The value of --class, shown as <service>.
        QCoreApplication::translate("CommandLine", "service")};
    QCommandLineOption child{
        QStringLiteral("child"),
        QCoreApplication::translate("CommandLine", "Play as the family's child <name>."),
        //: The value of --child, shown as <name>.
        QCoreApplication::translate("CommandLine", "name")};
};

void describe(QCommandLineParser &parser, const Options &options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A drill game that trains a child's speed in mental arithmetic."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.progress);
    parser.addOption(options.exportHistory);
    parser.addOption(options.classService);
    parser.addOption(options.child);
}

// Whether the command line asks for something other than the game, which is
// then done without opening a window (and without needing a display). Read
// with the parser's own options before Qt takes its own out of the arguments:
// those are unknown here, and each argument is one name (`-h`, `--progress`,
// `--export-history=<file>`), never a bundle of short ones.
bool wantsNoWindow(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(arguments); // the mistakes are told by the parser that runs next
    QStringList named = parser.optionNames();
    // The child to play as is a choice for the game's window.
    named.removeAll(options.child.names().constFirst());
    return !named.isEmpty();
}

void say(const QString &text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Whether the name given is the one typed: bytes that are not text in the system's
// encoding come out of it as U+FFFD, which names another file.
bool spelledAsTyped(const QString &name, int argc, char *argv[]) {
    if (!name.contains(QChar::ReplacementCharacter)) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).find("\xEF\xBF\xBD") != std::string_view::npos) {
            return true; // typed as such
        }
    }
    return false;
}

// The family file as read; one that cannot be used is said, and read as no children
// (the file is left as it is for the parent).
FamilyFile readFamily() {
    FamilyFile family;
    QString problem;
    // Without a family file this is all it costs: the file is not there.
    if (!family.load(&problem)) {
        say(problem);
    }
    return family;
}

// The child named on the command line, or nothing, said on standard error.
std::optional<Child> namedChild(const FamilyFile &family, const QString &name) {
    std::optional<Child> child = family.byName(name);
    if (!child) {
        say(QCoreApplication::translate("CommandLine", "Abacuro has no child called %1.")
                .arg(name.trimmed()));
    }
    return child;
}

// The export's choice: every child's answers, or those of the child named, each
// named by the family. Nothing for an unknown child.
std::optional<JournalStore::ExportChoice> exportChoice(const std::optional<QString> &named) {
    const FamilyFile family = readFamily();
    JournalStore::ExportChoice choice;
    for (const Child &child : family.everyChild()) {
        choice.childNames[child.id] = child.name;
    }
    if (named) {
        const std::optional<Child> child = namedChild(family, *named);
        if (!child) {
            return std::nullopt;
        }
        choice.child = child->id;
    }
    return choice;
}

int exportHistory(const QString &target, const std::optional<QString> &childNamed, int argc,
                  char *argv[]) {
    const std::optional<JournalStore::ExportChoice> choice = exportChoice(childNamed);
    if (!choice) {
        return 2;
    }
    if (!spelledAsTyped(target, argc, argv)) {
        say(QCoreApplication::translate("CommandLine",
                                        "Abacuro cannot write %1: its name holds bytes that are "
                                        "not text in the system's encoding. Give the name again "
                                        "in that encoding, or another name.")
                .arg(target));
        return 1;
    }
    QString error;
    // To read only: with no journal yet, none is made for the export.
    const std::unique_ptr<JournalStore> store = JournalStoreLibrary::open(
        QString(), &error, JournalStoreLibrary::defaultFolders(), JournalStore::Access::ToRead);
    if (!store || !store->isOpen()) {
        say(QCoreApplication::translate("CommandLine",
                                        "Abacuro could not read the practice history: %1")
                .arg(store ? store->problem() : error));
        return 1;
    }
    const JournalExportFile::Outcome done = JournalExportFile::write(*store, target, *choice);
    if (!done.fileError.isEmpty()) {
        say(QCoreApplication::translate("CommandLine", "Abacuro could not write %1: %2")
                .arg(target, done.fileError));
        return 1;
    }
    if (done.exported.result == JournalStore::Export::Result::Failed) {
        say(QCoreApplication::translate("CommandLine",
                                        "Abacuro could not export the practice history: %1")
                .arg(done.exported.problem));
        return 1;
    }
    // The rows read before the journal could not be read further are kept, and the
    // export still fails.
    if (done.exported.result == JournalStore::Export::Result::Partial) {
        say(done.exported.problem);
        return 1;
    }
    return 0;
}

// Becomes the progress window's program, handing on the other arguments.
int startProgress(const QStringList &arguments) {
    const QByteArray program =
        QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).filePath(progressProgram));
    std::vector<QByteArray> kept;
    for (const QString &argument : arguments.mid(1)) {
        if (argument != QStringLiteral("--progress")) {
            kept.push_back(QFile::encodeName(argument));
        }
    }
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (QByteArray &argument : kept) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ::execv(program.constData(), argv.data());
    say(QCoreApplication::translate("CommandLine",
                                    "Abacuro could not start the progress window (%1: %2)")
            .arg(QFile::decodeName(program), QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
}

// The program's name (under which both programs find their files), its
// version and its language, before any text is made.
void introduce(QCoreApplication &application) {
    QCoreApplication::setApplicationName(historyApplicationName);
    QCoreApplication::setApplicationVersion(QStringLiteral(ABACURO_VERSION));
    Translations::installWanted(application);
}

int runWithoutWindow(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    introduce(application);
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    parser.process(application); // --help, --version and mistakes end here
    if (parser.isSet(options.exportHistory)) {
        const std::optional<QString> childNamed =
            parser.isSet(options.child) ? std::optional(parser.value(options.child)) : std::nullopt;
        return exportHistory(parser.value(options.exportHistory), childNamed, argc, argv);
    }
    return startProgress(QCoreApplication::arguments());
}

// Start-up benchmarks set ABACURO_BENCH_FIRST_PAINT to time the first painted
// frame, of the chooser or of the drill window.
void watchFirstPaint() {
    static bool watching = false;
    if (!watching && qEnvironmentVariableIsSet("ABACURO_BENCH_FIRST_PAINT")) {
        FirstPaintProbe::watchApplication();
        watching = true;
    }
}

// The one who plays: the ranges' store, the name for the window's title (empty
// without children) and the journal's child.
struct Player {
    SettingsStore ranges;
    QString name;
    int id = 1;
};

Player playerOf(const Child &child, bool named) {
    return {SettingsStore::forChild(child.id), named ? child.name : QString(), child.id};
}

// Who plays: the child named on the command line; the child chosen when the
// family has two or more; its only child; or, without children, the game as it
// has always been. Nothing when the game ends instead, with *exitCode.
std::optional<Player> whoPlays(const std::optional<QString> &named, int *exitCode) {
    const FamilyFile family = readFamily();
    if (named) {
        const std::optional<Child> child = namedChild(family, *named);
        if (!child) {
            *exitCode = 2;
            return std::nullopt;
        }
        return playerOf(*child, true);
    }
    const std::vector<Child> children = family.children();
    if (children.empty()) {
        return Player{};
    }
    if (children.size() == 1) {
        return playerOf(children.front(), false);
    }
    const PictureCatalogue pictures(frmAbacuro::screenRatio());
    frmChooser chooser(children, pictures);
    // The chooser runs in the application's own loop, which ends when it closes (and
    // which the first-paint probe can end, as it ends the drill window's).
    QObject::connect(&chooser, &QDialog::finished, &chooser, [] { QCoreApplication::exit(0); });
    chooser.show();
    watchFirstPaint();
    QApplication::exec();
    if (chooser.result() != QDialog::Accepted || !chooser.chosen()) {
        *exitCode = 0;
        return std::nullopt;
    }
    return playerOf(*chooser.chosen(), true);
}

} // namespace

int main(int argc, char *argv[]) {
    // A cap on the size of files (ulimit -f) would end the game at the journal's first
    // write past it; refused, the write is taken as a full disk, and the game plays on.
    std::signal(SIGXFSZ, SIG_IGN);
    // Without arguments, the game spends nothing on the parser.
    if (argc > 1 && wantsNoWindow(argc, argv)) {
        return runWithoutWindow(argc, argv);
    }
    QApplication application(argc, argv);
    introduce(application);
    // What is left after Qt took its own options: the child to play as, or
    // mistakes, which the parser reports. Without any, the game spends nothing
    // on the parser.
    std::optional<QString> childNamed;
    if (QCoreApplication::arguments().size() > 1) {
        QCommandLineParser parser;
        const Options options;
        describe(parser, options);
        parser.process(application);
        if (parser.isSet(options.child)) {
            childNamed = parser.value(options.child);
        }
    }
    // The drill window is a tool window, which would not end the program by
    // closing; it ends the program itself.
    QApplication::setQuitOnLastWindowClosed(false);
    // Dialogs and message boxes draw with the window's face too.
    QApplication::setFont(WindowFonts::font());

    int exitCode = 0;
    const std::optional<Player> player = whoPlays(childNamed, &exitCode);
    if (!player) {
        return exitCode;
    }
    frmAbacuro window(player->ranges, player->name, player->id);
    watchFirstPaint();
    // A child with a class sends the journal's new rows from a thread of their own, begun
    // once the window is on screen and woken by each answer the journal commits; without
    // a class nothing more is loaded.
    std::unique_ptr<ClassShipping> classShipping;
    window.afterFirstPaint([&] {
        classShipping = ClassShippingLibrary::start(player->id);
        if (classShipping) {
            QObject::connect(&window.journalWriter(), &JournalWriter::answerWritten, &window,
                             [&] { classShipping->poke(); });
        }
    });
    window.show();
    return application.exec();
}
