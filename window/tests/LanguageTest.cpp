// The windows in the language the environment asks for: every text a person
// reads (captions, tool tips, accessible names and descriptions, titles), and
// the help text, English exactly where gettext's rule says English.

#include "BuildReport.h"
#include "DrillTexts.h"
#include "DrillWording.h"
#include "HelpText.h"
#include "HistoryStore.h"
#include "MessageBoxAnswerer.h"
#include "PictureButtonKeys.h"
#include "PrivateUserFolders.h"
#include "ProblemToPractise.h"
#include "ProgressWindow.h"
#include "QtCommandLineTexts.h"
#include "RangeSettings.h"
#include "SettingsStore.h"
#include "TranslatedDrillWording.h"
#include "Translations.h"
#include "WindowFonts.h"
#include "frmAbacuro.h"
#include "frmConfig.h"
#include "frmReport.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using Texts = std::map<QString, QString>; // "objectName kind" to text

// Stores the texts of one widget, without its children, under keys such as "cmdSolve text" or
// "cmdSolve tool tip". The key is built from the object name, which no translation touches, so the
// maps of an English run and a German run can be compared key by key. Two widgets with the same
// name and kind share a key, and the later one replaces the earlier.
void collect(const QWidget *widget, Texts &texts) {
    const QString name = widget->objectName();
    // An empty text makes no entry. A translation that empties a caption, or fills one that
    // English leaves empty, therefore changes the number of entries, and the tests find that by
    // comparing map sizes.
    const auto keep = [&](const char *kind, const QString &text) {
        if (!text.isEmpty()) {
            texts[name + QLatin1Char(' ') + QLatin1String(kind)] = text;
        }
    };
    // A child widget's window title is shown nowhere, so the title counts for top-level windows
    // alone. A group box uses the same kind, "title", further down; it can't collide here, since a
    // group box inside a window is no window itself.
    if (widget->isWindow()) {
        keep("title", widget->windowTitle());
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        keep("text", label->text());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        keep("text", button->text());
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        keep("title", box->title());
    }
    keep("tool tip", widget->toolTip());
    keep("name", widget->accessibleName());
    keep("description", widget->accessibleDescription());
}

// Gathers a window's texts after its constructor has run, without showing it. What is found is
// what the constructor put there, in the language installed at that moment.
Texts textsOf(const QWidget &window) {
    Texts texts;
    // findChildren() returns descendants at every depth but not the window itself, so the window
    // has to be collected separately, or its title would be missing.
    collect(&window, texts);
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        collect(child, texts);
    }
    // Tab titles belong to the bar and not to widgets of their own, so collect() can't see them.
    // The key holds the index alone, as in "tab 0": with two tab bars in one window the later
    // bar's titles would replace the earlier's.
    for (const QTabBar *bar : window.findChildren<QTabBar *>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            texts[QStringLiteral("tab %1").arg(tab)] = bar->tabText(tab);
        }
    }
    return texts;
}

// The access key of a caption ("&Solve" has S), or a null character.
QChar accessKeyOf(const QString &caption) {
    // "&&" is how a caption writes a plain ampersand, so the search skips both characters by going
    // on at at + 2. In "A && &B" the first hit is at 2, followed by another ampersand; the search
    // resumes at 4, hits at 5 and returns "b". An ampersand at the very end has no character after
    // it, which ends the loop and gives the null character.
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 2)) {
        if (caption.at(at + 1) != QLatin1Char('&')) {
            // Lower case makes "&Solve" and "&score" meet under the same key, as Alt+S does not
            // tell them apart either.
            return caption.at(at + 1).toLower();
        }
    }
    return QChar();
}

// Every access key of a window's captions and tab titles, with who has it:
// "s" to "cmdSolve".
std::multimap<QChar, QString> accessKeysOf(const QWidget &window) {
    // A multimap keeps both owners when two captions claim the same letter. A plain map would drop
    // the second one, and the clash the caller looks for would be gone.
    std::multimap<QChar, QString> keys;
    const auto add = [&keys](const QString &caption, const QString &owner) {
        if (const QChar key = accessKeyOf(caption); !key.isNull()) {
            // The owner's text carries the whole caption, for example "cmdSolve (&Solve)", so that
            // a failure names both the widget and the translation that has to change.
            keys.emplace(key, owner + QStringLiteral(" (") + caption + QLatin1Char(')'));
        }
    };
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        add(button->text(), button->objectName());
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        add(label->text(), label->objectName());
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        add(box->title(), box->objectName());
    }
    // As in textsOf(), the titles are asked of the tab bar, because a tab has no widget whose
    // text() could be read.
    for (const QTabBar *bar : window.findChildren<QTabBar *>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            add(bar->tabText(tab), QStringLiteral("tab %1").arg(tab));
        }
    }
    return keys;
}

// A report of a short drill, in the application's language.
QString reportText() {
    // The wording looks its phrases up in the installed translation, so the same two log lines
    // come out in whatever language is active when this runs.
    const TranslatedDrillWording words;
    // One right and one wrong answer (6 times 7 is 42, not 41) bring both verdicts into the
    // report, and one addition and one multiplication bring both signs. The date and times are
    // fixed, so two reports differ by their language and not by the moment they were made.
    const std::string log = DrillTexts::logLine(12, OpType::Add, 7, "19", true, "01.05", words) +
                            DrillTexts::logLine(6, OpType::Multi, 7, "41", false, "03.20", words);
    return QString::fromStdString(
        BuildReport(std::chrono::year_month_day{std::chrono::year{2001}, std::chrono::month{3},
                                                std::chrono::day{5}},
                    log, 3, 1, 1, "50 %", "03.20"));
}

// The report's header for a day, in the application's language.
QString reportHeader(int y, unsigned m, unsigned d) {
    // An empty log and zero counts are enough here, because section() with 0 and 0 keeps just what
    // stands before the first "\r\n", which is the line with the date.
    return QString::fromStdString(
               BuildReport(std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m},
                                                       std::chrono::day{d}},
                           "", 1, 0, 0, "0 %", "00.00"))
        .section(QStringLiteral("\r\n"), 0, 0);
}

// What the journal says in the troubles a parent may meet, from real files in folder; the
// folder reads "<folder>" and the time in a damaged file's new name "<time>", so that the
// texts of two runs compare.
void addJournalMessages(Texts &texts, const QTemporaryDir &folder) {
    // The messages are gathered in a map of their own first, so that the placeholders at the end
    // are put into these texts and not into what the caller has already collected.
    Texts said;
    const QString inTheWay = folder.filePath(QStringLiteral("folder/history.sqlite"));
    // mkpath() creates a directory that bears the journal's file name, so the store finds a folder
    // where it needs a file. The extra level "folder/" keeps this path apart from the
    // "history.sqlite" that everyText() opens directly in the same temporary folder.
    QDir().mkpath(inTheWay);
    said[QStringLiteral("journal folder in the way")] = HistoryStore(inTheWay).problem();

    const QString damaged = folder.filePath(QStringLiteral("damaged.sqlite"));
    QFile garbage(damaged);
    // 4096 bytes of "x" make a file that exists but does not begin with SQLite's header, so it
    // can't be read as a database. It is closed before the store opens it, because until then the
    // bytes may still sit in QFile's buffer.
    if (garbage.open(QIODevice::WriteOnly)) {
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
    }
    said[QStringLiteral("journal set aside")] = HistoryStore(damaged).problem();

    // This store gets a usable path, so the message comes from its being switched off and not from
    // its file. setEnabled(false) has to come before beginSession(), since it is the attempt to
    // write that is refused.
    HistoryStore store(folder.filePath(QStringLiteral("off.sqlite")));
    store.setEnabled(false);
    store.beginSession(QDateTime::currentDateTime(), SessionCause::ProgramStart, DrillRanges{});
    said[QStringLiteral("journal switched off")] = store.problem();

    // A buffer opened for reading refuses writes, which makes the export fail without needing a
    // full disk or a protected folder. The reason is handed back through the error argument and
    // not read from problem().
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QString error;
    store.exportCsv(readOnly, &error);
    said[QStringLiteral("journal export refused")] = error;

    // The temporary folder has another name in each run, and a file set aside has the time in its
    // name; left as they are, they would make two runs in the same language differ. replace()
    // changes the string in place and returns it, so the second replacement works on the result of
    // the first.
    for (auto &[key, text] : said) {
        // Messages show paths with the platform's separators, so the folder's path is converted
        // before it is searched for. The pattern takes digits, "T" and "-" and stops at the dot,
        // so a name like "damaged-2001-03-05T10-15-00.sqlite" becomes "damaged-<time>.sqlite".
        texts[key] =
            text.replace(QDir::toNativeSeparators(folder.path()), QStringLiteral("<folder>"))
                .replace(QRegularExpression(QStringLiteral("damaged-[0-9T-]+")),
                         QStringLiteral("damaged-<time>"));
    }
}

// The texts of the drill window, the range dialog, the viewer and the help,
// the drill's phrases, the journal's messages and Qt's command-line texts that
// we translate, in the application's language at the time.
Texts everyText() {
    // The windows are built anew at each call, because they take their texts when they are
    // constructed. A caller must therefore install its translator first. The prefix in front of
    // each key, such as "frmAbacuro/", keeps equal object names in different windows apart.
    Texts texts;
    frmAbacuro window;
    for (const auto &[key, text] : textsOf(window)) {
        texts[QStringLiteral("frmAbacuro/") + key] = text;
    }
    {
        // The message of a report asked for before any drill.
        const MessageBoxAnswerer answerer;
        // The answerer exists before the click, because what the click brings up is read from
        // seen() afterwards. If no box appeared, the two keys are simply missing, which
        // initTestCase() checks for the English run and the size comparisons for the others.
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdReport")),
                          Qt::LeftButton);
        for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
            texts[QStringLiteral("frmAbacuro/box title")] = box.title;
            texts[QStringLiteral("frmAbacuro/box text")] = box.text;
        }
    }
    DrillRanges ranges;
    SettingsStore store;
    frmConfig config(ranges, store, QPixmap());
    // The dialog's own texts are taken before its sliders are moved below, so that they describe
    // the dialog as it opens.
    for (const auto &[key, text] : textsOf(config)) {
        texts[QStringLiteral("frmConfig/") + key] = text;
    }
    {
        // The message of a range with nothing to pick from.
        const MessageBoxAnswerer answerer;
        // Both ends of the first range are set to 5. With the low end equal to the high end there
        // is nothing to pick from, so clicking OK brings the message instead of accepting the
        // range.
        config.findChild<QScrollBar *>(QStringLiteral("hsAl"))->setValue(5);
        config.findChild<QScrollBar *>(QStringLiteral("hsAh"))->setValue(5);
        QTest::mouseClick(config.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
        for (const MessageBoxAnswerer::Seen &box : answerer.seen()) {
            texts[QStringLiteral("frmConfig/box title")] = box.title;
            texts[QStringLiteral("frmConfig/box text")] = box.text;
        }
    }
    frmReport viewer;
    for (const auto &[key, text] : textsOf(viewer)) {
        texts[QStringLiteral("frmReport/") + key] = text;
    }
    // The history is a new file in an empty folder, so the progress window shows its texts for a
    // journal without any practice. The order of the three declarations matters: they are
    // destroyed in reverse, first the window, then the store it was given, and last the folder
    // that holds the store's file.
    QTemporaryDir folder;
    HistoryStore history(folder.filePath(QStringLiteral("history.sqlite")));
    ProgressWindow progress(history);
    for (const auto &[key, text] : textsOf(progress)) {
        texts[QStringLiteral("ProgressWindow/") + key] = text;
    }
    texts[QStringLiteral("help")] = helpText();
    texts[QStringLiteral("report")] = reportText();
    // The phrases are listed by hand, and a phrase that is added to DrillPhrase is compared only
    // once it is added here too. The key uses the enumerator's number, which is the same in each
    // language.
    for (const DrillPhrase id :
         {DrillPhrase::NextPrompt, DrillPhrase::TypePrompt, DrillPhrase::GoPrompt,
          DrillPhrase::Correct, DrillPhrase::WrongStart, DrillPhrase::WrongHint,
          DrillPhrase::LogCorrect, DrillPhrase::LogWrong, DrillPhrase::LogTime,
          DrillPhrase::TimesSign}) {
        texts[QStringLiteral("phrase %1").arg(static_cast<int>(id))] =
            TranslatedDrillWording::text(id);
    }
    addJournalMessages(texts, folder);
    // The English option text is itself the key of the lookup. Without a translator translate()
    // returns its source text, so the English run stores the source, and a translated run has to
    // store something else.
    for (const char *option : QtCommandLineTexts::helpOptions) {
        texts[QStringLiteral("Qt's ") + QLatin1String(option)] =
            QCoreApplication::translate("QCommandLineParser", option);
    }
    return texts;
}

// A text as its language's readers asked for it: the translation of english in context, with
// the plural form for n where the text has forms.
struct Revised {
    // A language code as passed to Translations::install(), by which the test picks its rows.
    const char *language;
    // The context and the English text together find a translation. They must match the source
    // character for character, spaces and ampersands included: when nothing is found, translate()
    // hands back the English, and the row counts as differing.
    const char *context;
    const char *english;
    // UTF-8, and still with its place markers: %1 and the like are compared as they stand, since
    // translate() does not fill them in.
    const char *translation;
    // The value -1 is translate()'s own default and means that the text has no plural forms. Texts
    // with forms have a row for 1 and one for 2, which select the singular and the plural: French
    // gives "%1 erreur sur" and "%1 erreurs sur".
    int n = -1;
};

// clang-format off
const Revised revisedTexts[] = {
    {"de", "BuildReport", "%1 %2 %3", "%4. %1 %3"},
    {"de", "DrillTexts", " x ", " · "},
    {"de", "HistoryStore", "The practice journal is switched off, so this was not written down.", "Der Übungsverlauf ist ausgeschaltet, daher wurde dies nicht gespeichert."},
    {"de", "HistoryStore", "The practice journal was damaged. It was put aside as %1, and a new, empty journal was started.", "Der Übungsverlauf war beschädigt. Er wurde als %1 beiseitegelegt, und ein neuer, leerer Übungsverlauf wurde begonnen."},
    {"de", "HistoryStore", "The practice journal %1 was written by a newer Abacuro. It can be read, but nothing new is written into it.", "Der Übungsverlauf %1 wurde von einem neueren Abacuro geschrieben. Er kann gelesen werden, aber es wird nichts Neues hineingeschrieben."},
    {"de", "HistoryStore", "The practice journal %1 may not be changed, so new answers are not written down.", "Der Übungsverlauf %1 darf nicht geändert werden, daher werden neue Antworten nicht gespeichert."},
    {"de", "HistoryStore", "There is a folder named %1 where the practice journal should be, so nothing is written down.", "Wo der Übungsverlauf liegen sollte, ist ein Ordner namens %1, daher wird nichts gespeichert."},
    {"de", "HistoryStore", "The practice journal %1 could not be opened, so nothing is written down.", "Der Übungsverlauf %1 konnte nicht geöffnet werden, daher wird nichts gespeichert."},
    {"de", "HistoryStore", "The disk is full or refused to write, so the last answer was not written down in the practice journal.", "Die Festplatte ist voll oder hat das Schreiben verweigert, daher wurde die letzte Antwort nicht im Übungsverlauf gespeichert."},
    {"de", "HistoryStore", "Another Abacuro kept the practice journal busy for too long, so the last answer was not written down.", "Ein anderes Abacuro hat den Übungsverlauf zu lange belegt, daher wurde die letzte Antwort nicht gespeichert."},
    {"de", "HistoryStore", "Something went wrong with the practice journal %1, so the last answer was not written down.", "Mit dem Übungsverlauf %1 ist etwas schiefgegangen, daher wurde die letzte Antwort nicht gespeichert."},
    {"de", "HistoryStore", "The practice journal could not be exported: %1", "Der Übungsverlauf konnte nicht exportiert werden: %1"},
    {"de", "QCommandLineParser", "Displays help on commandline options.", "Zeigt Hilfe zu den Kommandozeilenoptionen an."},
    {"de", "QCommandLineParser", "Displays help including Qt specific options.", "Zeigt Hilfe einschließlich Qt-spezifischer Optionen an."},
    {"de", "BuildReport", "Total problems done : ", "Gerechnete Aufgaben: "},
    {"de", "DrillTexts", "Next one! Type the Answer and press the Enter key to continue", "Nächste Aufgabe! Tippe die Antwort ein und drücke die Eingabetaste"},
    {"de", "DrillTexts", "Now click the GO button to START!", "Klicke jetzt auf GO, um zu STARTEN!"},
    {"de", "DrillWindow", "Assisted =", "Mit Hilfe ="},
    {"de", "HelpText", "click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the problems followed", "auf den Go-Knopf. Danach tippt Ihr Kind die Antworten am Ziffernblock ein (das geht schneller)"},
    {"de", "HelpText", "by the Enter key, which presents the next problem after the correct answer is supplied. If the answer", "und drückt die Eingabetaste; nach der richtigen Antwort erscheint die nächste Aufgabe. Ist die Antwort"},
    {"de", "Progress", ": %1 wrong of %2 %3, median %4 s", ": %1 falsch bei %2 %3, Median %4 s", 1},
    {"de", "Progress", ": %1 wrong of %2 %3, median %4 s", ": %1 falsch bei %2 %3, Median %4 s", 2},
    {"de", "ProgressWindow", "&Summary", "Übers&icht"},
    {"de", "ProgressWindow", "Sess&ions", "&Runden"},
    {"de", "ProgressWindow", "&Quick within:", "Schnell &bis:"},
    {"de", "ProgressWindow", "The fact tables show the addition and multiplication facts from 1 to 12. This period has none of them.", "Die Tafeln zeigen Einspluseins und Einmaleins im Zahlenraum 1 bis 12. In diesem Zeitraum kam keine solche Aufgabe vor."},
    {"de", "ProgressWindow", "Started", "Beginn"},
    {"de", "ProgressWindow", "Solved", "Mit Hilfe"},
    {"de", "ProgressWindow", "Sessions", "Runden"},
    {"de", "ProgressWindow", "Nothing practised yet.\n\nWhen your child plays Abacuro, every answer is kept here on this computer: the days practised, how quick and how right the answers are, and the problems that still need practice.", "Noch nichts geübt.\n\nWenn Ihr Kind mit Abacuro spielt, wird jede Antwort hier auf diesem Computer aufbewahrt: die Übungstage, wie schnell die Antworten kommen und wie viele richtig sind, und welche Aufgaben noch Übung brauchen."},
    {"de", "ProgressWindow", "%1: %2 right of %3 (%4 %)", "%1: %2 von %3 richtig (%4 %)", 1},
    {"de", "ProgressWindow", "%1: %2 right of %3 (%4 %)", "%1: %2 von %3 richtig (%4 %)", 2},
    {"de", "ProgressWindow", ", median answer %1", ", Antwortzeit (Median) %1"},
    {"de", "ProgressWindow", "Median answer time (s)", "Antwortzeit (Median) in s"},
    {"de", "ProgressWindow", "Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.", "Den ganzen Übungsverlauf löschen? Jede Runde und jede Antwort auf diesem Computer wird entfernt, und das lässt sich nicht rückgängig machen."},
    {"de", "frmConfig", "Add", "Addition"},
    {"de", "frmConfig", "Subtract", "Subtraktion"},
    {"de", "frmConfig", "Multiply", "Multiplikation"},
    {"fr", "BuildReport", "%1 %2 %3", "%4 %1 %3"},
    {"fr", "DrillTexts", " x ", " × "},
    {"fr", "HistoryStore", "The practice journal is switched off, so this was not written down.", "L'historique des exercices est désactivé, cela n'a donc pas été enregistré."},
    {"fr", "HistoryStore", "The practice journal was damaged. It was put aside as %1, and a new, empty journal was started.", "L'historique des exercices était endommagé. Il a été mis de côté sous le nom %1, et un nouvel historique vide a été commencé."},
    {"fr", "HistoryStore", "The practice journal %1 was written by a newer Abacuro. It can be read, but nothing new is written into it.", "L'historique des exercices %1 a été écrit par une version plus récente d'Abacuro. Il peut être lu, mais rien de nouveau n'y est écrit."},
    {"fr", "HistoryStore", "The practice journal %1 may not be changed, so new answers are not written down.", "L'historique des exercices %1 ne peut pas être modifié, les nouvelles réponses ne sont donc pas enregistrées."},
    {"fr", "HistoryStore", "There is a folder named %1 where the practice journal should be, so nothing is written down.", "Il y a un dossier nommé %1 à la place de l'historique des exercices, rien n'est donc enregistré."},
    {"fr", "HistoryStore", "The practice journal %1 could not be opened, so nothing is written down.", "L'historique des exercices %1 n'a pas pu être ouvert, rien n'est donc enregistré."},
    {"fr", "HistoryStore", "The disk is full or refused to write, so the last answer was not written down in the practice journal.", "Le disque est plein ou a refusé l'écriture, la dernière réponse n'a donc pas été enregistrée dans l'historique des exercices."},
    {"fr", "HistoryStore", "Another Abacuro kept the practice journal busy for too long, so the last answer was not written down.", "Un autre Abacuro a occupé l'historique des exercices trop longtemps, la dernière réponse n'a donc pas été enregistrée."},
    {"fr", "HistoryStore", "Something went wrong with the practice journal %1, so the last answer was not written down.", "Une erreur s'est produite avec l'historique des exercices %1, la dernière réponse n'a donc pas été enregistrée."},
    {"fr", "HistoryStore", "The practice journal could not be exported: %1", "L'historique des exercices n'a pas pu être exporté\u00a0: %1"},
    {"fr", "QCommandLineParser", "Displays help on commandline options.", "Afficher l'aide sur les options de la ligne de commande."},
    {"fr", "QCommandLineParser", "Displays help including Qt specific options.", "Afficher l'aide, options propres à Qt comprises."},
    {"fr", "BuildReport", "Total problems done : ", "Calculs faits\u00a0: "},
    {"fr", "BuildReport", "  (including repeated problems)", "  (calculs répétés compris)"},
    {"fr", "CommandLine", "Open the practice progress window for parents.", "Ouvrir la fenêtre de suivi des progrès, pour les parents."},
    {"fr", "CommandLine", "Write the whole practice history to <file> as CSV, then end.", "Écrire tout l'historique des exercices en CSV dans <fichier>, puis s'arrêter."},
    {"fr", "CommandLine", "Abacuro could not start the progress window (%1: %2)", "Abacuro n'a pas pu ouvrir la fenêtre de suivi des progrès (%1\u00a0: %2)"},
    {"fr", "DrillTexts", "Next one! Type the Answer and press the Enter key to continue", "Calcul suivant\u00a0! Tape la réponse et appuie sur la touche Entrée"},
    {"fr", "DrillTexts", ". Try again, or click the Solve button to skip this question", "Essaie encore, ou clique sur Solution pour passer ce calcul"},
    {"fr", "DrillWindow", "Problem No.", "Calcul n°"},
    {"fr", "DrillWindow", "Time", "Temps"},
    {"fr", "DrillWindow", "Assisted =", "Aidé ="},
    {"fr", "HelpText", "click the Go button. Hereafter, use the Numeric keypad(quicker) and answer the problems followed", "sur le bouton Go. Ensuite, votre enfant tape ses réponses sur le pavé numérique (c'est plus rapide)"},
    {"fr", "HelpText", "by the Enter key, which presents the next problem after the correct answer is supplied. If the answer", "et appuie sur Entrée\u00a0; après une bonne réponse, le calcul suivant s'affiche. Si la réponse"},
    {"fr", "Progress", ": %1 wrong of %2 %3, median %4 s", "\u00a0: %1 erreur sur %2 %3, médiane %4 s", 1},
    {"fr", "Progress", ": %1 wrong of %2 %3, median %4 s", "\u00a0: %1 erreurs sur %2 %3, médiane %4 s", 2},
    {"fr", "ProgressWindow", "%1 facts", "Tables\u00a0: %1"},
    {"fr", "ProgressWindow", "Abacuro  -  Practice progress", "Abacuro  -  Suivi des progrès"},
    {"fr", "ProgressWindow", "Practice progress", "Suivi des progrès"},
    {"fr", "ProgressWindow", "Sess&ions", "Part&ies"},
    {"fr", "ProgressWindow", "The fact tables show the addition and multiplication facts from 1 to 12. This period has none of them.", "Les tables d'addition et de multiplication s'affichent quand la période compte des calculs de 1 à 12. Celle-ci n'en compte aucun."},
    {"fr", "ProgressWindow", "Solved", "Aidé"},
    {"fr", "ProgressWindow", "Sessions", "Parties"},
    {"fr", "ProgressWindow", "%1: %2 right of %3 (%4 %)", "%1\u00a0: %2 juste sur %3 (%4\u00a0%)", 1},
    {"fr", "ProgressWindow", "%1: %2 right of %3 (%4 %)", "%1\u00a0: %2 justes sur %3 (%4\u00a0%)", 2},
    {"fr", "ProgressWindow", ", median answer %1", ", temps de réponse médian %1"},
    {"fr", "ProgressWindow", "Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.", "Effacer tout l'historique des exercices\u00a0? Chaque partie et chaque réponse gardées sur cet ordinateur seront supprimées, sans retour possible."},
    {"fr", "frmConfig", "To change the range, use the slider bars - the adjacent numbers will change. Click OK to save the changes, or Cancel to discard.", "Les curseurs changent les limites, les nombres à côté les montrent. OK enregistre les modifications, Annuler les abandonne."},
    {"fr", "frmConfig", "Abacuro - NO RANGE??", "Abacuro - LIMITES ÉGALES\u00a0?"},
    {"es", "BuildReport", "%1 %2 %3", "%4 %1 %3"},
    {"es", "DrillTexts", " x ", " × "},
    {"es", "HistoryStore", "The practice journal is switched off, so this was not written down.", "El historial de práctica está desactivado, así que esto no se ha guardado."},
    {"es", "HistoryStore", "The practice journal was damaged. It was put aside as %1, and a new, empty journal was started.", "El historial de práctica estaba dañado. Se ha guardado aparte como %1 y se ha empezado un historial nuevo y vacío."},
    {"es", "HistoryStore", "The practice journal %1 was written by a newer Abacuro. It can be read, but nothing new is written into it.", "El historial de práctica %1 lo ha escrito un Abacuro más reciente. Se puede leer, pero no se escribe nada nuevo en él."},
    {"es", "HistoryStore", "The practice journal %1 may not be changed, so new answers are not written down.", "El historial de práctica %1 no se puede modificar, así que las respuestas nuevas no se guardan."},
    {"es", "HistoryStore", "There is a folder named %1 where the practice journal should be, so nothing is written down.", "Hay una carpeta llamada %1 donde debería estar el historial de práctica, así que no se guarda nada."},
    {"es", "HistoryStore", "The practice journal %1 could not be opened, so nothing is written down.", "No se ha podido abrir el historial de práctica %1, así que no se guarda nada."},
    {"es", "HistoryStore", "The disk is full or refused to write, so the last answer was not written down in the practice journal.", "El disco está lleno o no ha permitido escribir, así que la última respuesta no se ha guardado en el historial de práctica."},
    {"es", "HistoryStore", "Another Abacuro kept the practice journal busy for too long, so the last answer was not written down.", "Otro Abacuro ha tenido ocupado el historial de práctica demasiado tiempo, así que la última respuesta no se ha guardado."},
    {"es", "HistoryStore", "Something went wrong with the practice journal %1, so the last answer was not written down.", "Algo ha fallado con el historial de práctica %1, así que la última respuesta no se ha guardado."},
    {"es", "HistoryStore", "The practice journal could not be exported: %1", "No se ha podido exportar el historial de práctica: %1"},
    {"es", "QCommandLineParser", "Displays help on commandline options.", "Muestra la ayuda sobre las opciones de la línea de comandos."},
    {"es", "QCommandLineParser", "Displays help including Qt specific options.", "Muestra la ayuda, incluidas las opciones propias de Qt."},
    {"es", "BuildReport", "Total problems done : ", "Operaciones hechas: "},
    {"es", "BuildReport", "  (including repeated problems)", "  (con las operaciones repetidas)"},
    {"es", "CommandLine", "Open the practice progress window for parents.", "Abre la ventana del progreso de la práctica, para los padres."},
    {"es", "CommandLine", "Abacuro could not read the practice history: %1", "Abacuro no ha podido leer el historial de práctica: %1"},
    {"es", "CommandLine", "Abacuro could not write %1: %2", "Abacuro no ha podido escribir %1: %2"},
    {"es", "CommandLine", "Abacuro could not export the practice history: %1", "Abacuro no ha podido exportar el historial de práctica: %1"},
    {"es", "CommandLine", "Abacuro could not start the progress window (%1: %2)", "Abacuro no ha podido abrir la ventana del progreso de la práctica (%1: %2)"},
    {"es", "DrillTexts", "Oops! You entered ", "¡Uy! Has escrito "},
    {"es", "DrillTexts", ". Try again, or click the Solve button to skip this question", "Inténtalo otra vez, o haz clic en Resolver para saltar esta operación"},
    {"es", "DrillWindow", "Problem No.", "Operación n.º"},
    {"es", "DrillWindow", "Assisted =", "Con ayuda"},
    {"es", "HelpText", "the child is able to mentally solve larger math problems with ease.", "el niño resuelve de cabeza y sin esfuerzo operaciones más grandes."},
    {"es", "HelpText", "by the Enter key, which presents the next problem after the correct answer is supplied. If the answer", "la tecla Intro; tras una respuesta correcta aparece la operación siguiente. Si la respuesta"},
    {"es", "HelpText", "is wrong, you can re-enter the correct answer. If your child cannot answer the problem, he/she can", "es incorrecta, se puede escribir la correcta. Si su hijo no sabe resolver una operación, puede"},
    {"es", "HelpText", "click the Solve button to skip this problem and continue. Your aim should be to complete as many", "hacer clic en el botón Resolver para saltarla y seguir. El objetivo es resolver tantas"},
    {"es", "HelpText", "problems in as little time as possible. Good Luck!", "operaciones como pueda en el menor tiempo posible. ¡Buena suerte!"},
    {"es", "HelpText", "report shows all the operations your child has completed, which ones were correctly answered, and", "informe muestra todas las operaciones que ha hecho su hijo, cuáles han sido correctas, y"},
    {"es", "HelpText", "the time spent between problems. There is an option to print this report. You can even copy the", "el tiempo entre operaciones. Puede imprimir este informe, o incluso copiarlo"},
    {"es", "PictureButtonKeys", "Multiply", "Multiplicar"},
    {"es", "Progress", "Not yet met", "Todavía no ha salido"},
    {"es", "Progress", ": %1 wrong of %2 %3, median %4 s", ": %1 fallo en %2 %3, mediana %4 s", 1},
    {"es", "Progress", ": %1 wrong of %2 %3, median %4 s", ": %1 fallos en %2 %3, mediana %4 s", 2},
    {"es", "ProgressWindow", "Abacuro  -  Practice progress", "Abacuro  -  Progreso de la práctica"},
    {"es", "ProgressWindow", "Practice progress", "Progreso de la práctica"},
    {"es", "ProgressWindow", "Sess&ions", "Partida&s"},
    {"es", "ProgressWindow", "Problems done (answered right, solved or skipped):", "Operaciones hechas (acertadas, con ayuda o saltadas):"},
    {"es", "ProgressWindow", "The problems answered wrong or solved with help most often, then the slowest:", "Las operaciones con más fallos o resueltas con ayuda, después las más lentas:"},
    {"es", "ProgressWindow", "Problems to practise", "Operaciones para repasar"},
    {"es", "ProgressWindow", "&Quick within:", "Rápido en &menos de:"},
    {"es", "ProgressWindow", "The fact tables show the addition and multiplication facts from 1 to 12. This period has none of them.", "Las tablas de sumar y de multiplicar aparecen cuando el periodo tiene operaciones del 1 al 12. Este no tiene ninguna."},
    {"es", "ProgressWindow", "Solved", "Con ayuda"},
    {"es", "ProgressWindow", "Sessions", "Partidas"},
    {"es", "ProgressWindow", "Nothing practised yet.\n\nWhen your child plays Abacuro, every answer is kept here on this computer: the days practised, how quick and how right the answers are, and the problems that still need practice.", "Todavía no se ha practicado nada.\n\nCuando su hijo juegue con Abacuro, cada respuesta se guardará aquí, en este ordenador: los días de práctica, lo rápidas y lo correctas que son las respuestas, y las operaciones que aún necesitan práctica."},
    {"es", "ProgressWindow", "%1: %2 right of %3 (%4 %)", "%1: %2 acierto de %3 (%4 %)", 1},
    {"es", "ProgressWindow", "%1: %2 right of %3 (%4 %)", "%1: %2 aciertos de %3 (%4 %)", 2},
    {"es", "ProgressWindow", ", median answer %1", ", tiempo mediano %1"},
    {"es", "ProgressWindow", "Problems done", "Operaciones hechas"},
    {"es", "ProgressWindow", "Nothing to practise: every problem was right and quick.", "Nada que repasar: todas las operaciones han sido correctas y rápidas."},
    {"es", "ProgressWindow", "The history could not be exported to %1: %2", "No se ha podido exportar el historial a %1: %2"},
    {"es", "ProgressWindow", "Erase the whole practice history? Every session and answer kept on this computer is removed, and this cannot be undone.", "¿Borrar todo el historial de práctica? Se eliminan todas las partidas y respuestas guardadas en este ordenador, y no se puede deshacer."},
    {"es", "ProgressWindow", "The history could not be erased: %1", "No se ha podido borrar el historial: %1"},
    {"es", "ProgressWindow", "Nothing was practised in the last 7 days.\n\nPick a longer period above to see the earlier practice.", "No se ha practicado nada en los últimos 7 días.\n\nElija arriba un periodo más largo para ver la práctica anterior."},
    {"es", "ProgressWindow", "Nothing was practised in the last 30 days.\n\nPick a longer period above to see the earlier practice.", "No se ha practicado nada en los últimos 30 días.\n\nElija arriba un periodo más largo para ver la práctica anterior."},
    {"es", "TextPrinter", "Nothing was printed: there is no default printer.\n\nPlease set up a printer as the default one and try again.", "No se ha imprimido nada: no hay una impresora predeterminada.\n\nConfigure una impresora como predeterminada e inténtelo de nuevo."},
    {"es", "TextPrinter", "Nothing was printed: the printing service of this computer cannot be reached.\n\nPlease check that printing is set up and running, and try again.", "No se ha imprimido nada: no se puede acceder al servicio de impresión de este ordenador.\n\nCompruebe que la impresión está configurada y en marcha, e inténtelo de nuevo."},
    {"es", "TextPrinter", "Nothing was printed: the printer \"%1\" did not accept the document.\n\nPlease check the printer and try again.", "No se ha imprimido nada: la impresora «%1» no ha aceptado el documento.\n\nCompruebe la impresora e inténtelo de nuevo."},
    {"es", "TextPrinter", "Nothing was printed: the document could not be prepared for printing.", "No se ha imprimido nada: no se ha podido preparar el documento para imprimirlo."},
    {"es", "frmConfig", "Abacuro - NO RANGE??", "Abacuro - ¿¿LÍMITES IGUALES??"},
    {"es", "frmConfig", "Abacuro could not save the new ranges.\n\nThey are used until the game is closed; the next time it starts, it uses the ranges saved before.", "Abacuro no ha podido guardar los nuevos límites.\n\nSe usan hasta que se cierre el juego; la próxima vez usará los límites guardados antes."},
};
// clang-format on

QStringList utf8List(std::initializer_list<const char *> texts) {
    // QLatin1String or an implicit conversion could misread "März" or "déc."; naming UTF-8 here
    // lets the test data be written as plain literals.
    QStringList list;
    for (const char *text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

// Every translation in a language's .ts file, as its translator wrote it.
QStringList translationsOf(const QString &language) {
    // TRANSLATIONS_DIR is a string literal set by the build and is joined to the file name at
    // compile time, giving for German ".../abacuro_de.ts".
    QFile file(QStringLiteral(TRANSLATIONS_DIR "/abacuro_%1.ts").arg(language));
    QStringList found;
    // A file that can't be opened gives an empty list and no error here. The caller has to check
    // the size, or its search for unwanted words would pass for want of anything to search.
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        // A text with plural forms holds them as child elements of its translation.
        // IncludeChildElements reads them along with it, so the forms arrive together as one
        // entry, which is enough for searching words. With the default behaviour the first child
        // element would be an error and end the reading there.
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == QLatin1String("translation") ||
             reader.name() == QLatin1String("numerusform"))) {
            found << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return found;
}

// Makes the four variables that decide the language of messages exactly what the test row says.
// The entries are separated by spaces, so a value can't contain one.
void setEnvironment(const QString &assignments) {
    // The variables are cleared first, because the machine running the test has some of them set,
    // and a leftover LC_ALL would overrule the LANG or LC_MESSAGES of a row.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        qunsetenv(name);
    }
    for (const QString &entry : assignments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The name is what stands before the first "=", the value everything after it:
        // "LANG=de_DE.UTF-8" sets LANG to "de_DE.UTF-8".
        qputenv(entry.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                entry.section(QLatin1Char('='), 1).toUtf8());
    }
}

} // namespace

// Gathers the English texts once, before a translator is installed, and then measures each
// language against them. A test installs its language, builds its windows after that, and leaves
// the translator to cleanup(), which Qt Test calls after each data row. Windows built before the
// installation would still be in the earlier language, so this order has to be kept in new tests.
class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The English texts are the yardstick for the other tests, so no translator may be at work
        // when they are gathered. Translators are looked for as children of the application, the
        // same way cleanup() finds them.
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
        english = everyText();
        // Guards against a collection that found next to nothing. The comparisons loop over this
        // map, and an empty one would let them pass without comparing a text.
        QVERIFY(english.size() > 60);
        // The two message boxes depend on a click being answered, so they are asked for by name.
        // If a click stopped bringing up its box, the key would be missing in each language alike,
        // and comparing sizes would not show it.
        QVERIFY(english.count(QStringLiteral("frmAbacuro/box text")));
        QVERIFY(english.count(QStringLiteral("frmConfig/box text")));
        // Also proves that the placeholder works: the random folder has become "<folder>", while
        // the "/folder/history.sqlite" made by addJournalMessages() is still readable.
        QCOMPARE(english.at(QStringLiteral("journal folder in the way")),
                 QStringLiteral("There is a folder named <folder>/folder/history.sqlite where the "
                                "practice journal should be, so nothing is written down."));
        // In English the multiplication sign is the letter x. The translations replace it, German
        // with a raised dot, French and Spanish with a cross, so this line fixes the starting
        // point for the test of the report's shape.
        QVERIFY(
            english.at(QStringLiteral("report")).contains(QStringLiteral("\r\n6 x 7 = 41\t\t")));
    }

    // Destroying a QTranslator also removes it from the application. If it stayed, the next row
    // would install its language on top of it, and a text missing there would be answered by the
    // earlier language instead of falling back to English. Qt Test calls this after a failed row
    // as well.
    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>()); }

    void aCOrPosixLocaleKeepsEveryTextEnglish_data() {
        // The rows differ in why English wins. LC_ALL overrules LC_MESSAGES, which overrules LANG,
        // and when the locale that results is C or POSIX, LANGUAGE is not looked at.
        QTest::addColumn<QString>("environment");
        QTest::newRow("LANGUAGE=de LC_ALL=C") << QStringLiteral("LANGUAGE=de LC_ALL=C");
        QTest::newRow("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8");
        QTest::newRow("LANGUAGE=de LC_MESSAGES=C LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=de LC_MESSAGES=C LANG=de_DE.UTF-8");
        // With none of the three locale variables set the locale is C, so LANGUAGE=de has no
        // effect here either.
        QTest::newRow("LANGUAGE=de, no locale") << QStringLiteral("LANGUAGE=de");
        // Here the locale is German and LANGUAGE does count. English wins because the list is read
        // from left to right and "en" stands before "de".
        QTest::newRow("LANGUAGE=en:de LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=en:de LANG=de_DE.UTF-8");
    }

    void aCOrPosixLocaleKeepsEveryTextEnglish() {
        QFETCH(QString, environment);
        setEnvironment(environment);
        // An empty result stands for no language installed. This is checked before the texts, so
        // that a wrong choice of language is reported as such and not as a long list of differing
        // captions.
        QCOMPARE(Translations::installWanted(*QCoreApplication::instance()), QString());
        const Texts shown = everyText();
        // The loop goes through the English keys, so a text that exists only in the new run would
        // go unseen; the comparison of sizes after the loop covers that.
        for (const auto &[key, text] : english) {
            QCOMPARE(shown.at(key), text);
        }
        QCOMPARE(shown.size(), english.size());
    }

    // In a language Abacuro speaks, every text is in it, save the words
    // that the language writes as English does.
    void aTranslationLeavesNoTextInEnglish_data() {
        QTest::addColumn<QString>("language");
        // A listed text must be the whole English text, ampersand and chord included: "Go" does
        // not cover the tool tip "Go (Alt+G)". The lists differ by language. "&OK" is excused in
        // German and French but not in Spanish, which has to show something else there.
        QTest::addColumn<QStringList>("same"); // the English texts that stay
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{
                                   QStringLiteral("Abacuro"), QStringLiteral("&Info"),
                                   QStringLiteral("&OK"),     QStringLiteral("Plus"),
                                   QStringLiteral("Minus"),   QStringLiteral("Plus (Alt+P, Alt++)"),
                                   QStringLiteral("Go"),      QStringLiteral("Go (Alt+G)"),
                                   QStringLiteral("Addition")};
        QTest::newRow("fr") << QStringLiteral("fr")
                            << QStringList{QStringLiteral("Abacuro"),
                                           QStringLiteral("&Info"),
                                           QStringLiteral("&OK"),
                                           QStringLiteral("Plus"),
                                           QStringLiteral("Score"),
                                           QStringLiteral("Go"),
                                           QStringLiteral("Plus (Alt+P, Alt++)"),
                                           QStringLiteral("Go (Alt+G)"),
                                           QStringLiteral("Addition"),
                                           QStringLiteral("Multiplication")};
        QTest::newRow("es") << QStringLiteral("es")
                            << QStringList{QStringLiteral("Abacuro"), QStringLiteral("&Info"),
                                           QStringLiteral("Go"), QStringLiteral("Go (Alt+G)")};
    }

    void aTranslationLeavesNoTextInEnglish() {
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        // install() returns the language it put in place, so this fails at once if the translation
        // can't be loaded. Otherwise each caption below would be reported as untranslated.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        const Texts shown = everyText();
        // Compared before the loop, because at() throws for a missing key. An equal count also
        // shows that no translation has emptied a text.
        QCOMPARE(shown.size(), english.size());
        for (const auto &[key, text] : english) {
            // Two letters in a row count as a word, so "Go" must be translated or listed, while
            // numbers, signs and single letters may stay as they are.
            const bool hasWords = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
            if (hasWords && !same.contains(text)) {
                // The text is compared as a whole, so a long one passes as soon as a part of it
                // differs. For the help, which is one single text in this map,
                // theReportAndTheHelpKeepTheirShape() therefore compares line by line.
                QVERIFY2(shown.at(key) != text, qPrintable(key + QStringLiteral(": ") + text));
            }
        }
    }

    void accessKeysAreUniqueInEachWindow_data() {
        QTest::addColumn<QString>("language");
        // An empty language means that the test installs nothing and runs on the English source
        // texts, whose access keys must be unique too.
        QTest::newRow("English") << QString();
        for (const char *language : {"de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    // The chords of the picture buttons count with the letters: Alt+G is Go's.
    void accessKeysAreUniqueInEachWindow() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        // Reports the first key that has more than one owner, with their names. QVERIFY2 returns
        // from this lambda and not from the test, so the windows after it are still checked, and
        // the test counts as failed all the same.
        const auto check = [](const std::multimap<QChar, QString> &keys) {
            // upper_bound() jumps past the entries of the current key, so each key is visited once
            // however many owners it has. equal_range() then lists these owners: "s" held by two
            // buttons gives a list of two and fails.
            for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
                QStringList owners;
                for (auto [from, to] = keys.equal_range(it->first); from != to; ++from) {
                    owners << from->second;
                }
                QVERIFY2(owners.size() == 1, qPrintable(owners.join(QStringLiteral(", "))));
            }
        };
        frmAbacuro window;
        std::multimap<QChar, QString> drillKeys = accessKeysOf(window);
        // Each chord's key, letters and signs alike: a sign never clashes.
        const auto chordKey = [](QKeyCombination chord) {
            // The key is turned into text without its modifier, so Alt+G gives "G" and then "g",
            // the same form accessKeyOf() returns. PortableText does not depend on the language.
            // Since the first character alone is taken, a chord has to use a key with a
            // one-character name; "Return" would be entered as "r".
            return QKeySequence(chord.key()).toString(QKeySequence::PortableText).at(0).toLower();
        };
        // The picture buttons get their keys from chords and not from an ampersand in a caption,
        // so accessKeysOf() can't find them. A button may have more than one, as the tool tip
        // "Plus (Alt+P, Alt++)" shows, and each is entered.
        for (const PictureButtonKeys::Button *button : PictureButtonKeys::buttons) {
            for (const QKeyCombination chord : PictureButtonKeys::chords(*button)) {
                // Access keys are pressed with Alt, so a chord can be set beside them only if Alt
                // is its one modifier. With a further modifier it would be a different key press,
                // and the clash reported below would be none.
                QCOMPARE(chord.keyboardModifiers(), Qt::AltModifier);
                drillKeys.emplace(chordKey(chord), PictureButtonKeys::toolTip(*button));
            }
        }
        // The score's chord is not among the buttons' chords and is added by hand, so that no
        // caption of the drill window can claim the same key.
        drillKeys.emplace(chordKey(PictureButtonKeys::scoreChord()), QStringLiteral("the score"));
        check(drillKeys);
        // An empty collection has no clashes, so check() alone would pass if the search for
        // captions stopped finding them. The lower bound catches that; the progress window has one
        // of its own further down.
        QVERIFY(drillKeys.size() >= 10);

        DrillRanges ranges;
        SettingsStore store;
        // The temporary dialog lives until the end of the whole expression. That is long enough,
        // as accessKeysOf() returns strings and keeps no pointer to its widgets.
        check(accessKeysOf(frmConfig(ranges, store, QPixmap())));
        check(accessKeysOf(frmReport()));
        QTemporaryDir folder;
        HistoryStore history(folder.filePath(QStringLiteral("history.sqlite")));
        const ProgressWindow progress(history);
        const auto progressKeys = accessKeysOf(progress);
        check(progressKeys);
        QVERIFY(progressKeys.size() >= 11);
    }

    // The dialogs' fixed-size labels, frames and buttons hold their captions
    // in every language (the drill window's have a test of their own).
    void theDialogsCaptionsFit_data() { accessKeysAreUniqueInEachWindow_data(); }

    void theDialogsCaptionsFit() {
        QFETCH(QString, language);
        // For the English row nothing is installed, so the captions as designed are measured as
        // well.
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        DrillRanges ranges;
        SettingsStore store;
        const frmConfig config(ranges, store, QPixmap());
        const frmReport viewer;
        // The two dialogs have different types, and a braced list needs one type for its elements,
        // hence the casts to their common base.
        for (const QWidget *dialog :
             {static_cast<const QWidget *>(&config), static_cast<const QWidget *>(&viewer)}) {
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                // As many lines as the label has room for, one at least: a
                // single line may be a little taller than its label.
                const QFontMetrics metrics(label->font());
                // A label that wraps is measured with its text broken at the label's width, any
                // other as one line. Without this difference a long wrapped text would be measured
                // as one line and found far too wide.
                const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
                // The rectangle sets the width at which lines break, but the result may be larger
                // than it. That is what makes the comparison useful: a single word that is too
                // long for the label still shows up as too wide.
                const QRect needed =
                    metrics.boundingRect(QRect(QPoint(0, 0), label->size()), flags, label->text());
                // Dividing the height by the line spacing gives the number of lines; rounding
                // absorbs the leading that a last line may lack. With a spacing of 16, a text 31
                // high counts as 2 lines.
                const int lines = qRound(qreal(needed.height()) / metrics.lineSpacing());
                // The last line needs no leading below it, so the leading is added to the label's
                // height before the whole lines are counted. With a spacing of 16 and a leading of
                // 2, a label 30 high has room for 32 / 16 = 2 lines. A label 13 high would get 0
                // and is given 1 by max().
                const int room =
                    std::max(1, (label->height() + metrics.leading()) / metrics.lineSpacing());
                QVERIFY2(needed.width() <= label->width() && lines <= room,
                         qPrintable(QStringLiteral("%1 (%2 of %3 lines, %4 of %5 pixels): %6")
                                        .arg(label->objectName())
                                        .arg(lines)
                                        .arg(room)
                                        .arg(needed.width())
                                        .arg(label->width())
                                        .arg(label->text())));
            }
            for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                // The ampersand marks the access key and is not drawn, so it must not count
                // towards the width. Four pixels of the button's width are kept free of the
                // caption.
                const QString caption = button->text().remove(QLatin1Char('&'));
                QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(caption) <=
                             button->width() - 4,
                         qPrintable(caption));
            }
            // A title has to be narrower than its frame, and one that is exactly as wide already
            // fails.
            for (const QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
                QVERIFY2(QFontMetrics(box->font()).horizontalAdvance(box->title()) < box->width(),
                         qPrintable(box->title()));
            }
        }
    }

    // A drill-window caption that its translation widens stays in its window and its frame,
    // clear of every other control.
    void aWidenedCaptionClearsItsNeighbours_data() {
        QTest::addColumn<QString>("language");
        // The least number of labels whose place must have changed. It makes sure that the row
        // really tests widening: a label that kept its place is skipped, and a run in which none
        // moved would otherwise pass unseen. German promises none, so its 0 demands nothing.
        QTest::addColumn<int>("widened"); // labels, at least
        QTest::newRow("de") << QStringLiteral("de") << 0;
        QTest::newRow("fr (Temps)") << QStringLiteral("fr") << 1;
        QTest::newRow("es (Con ayuda)") << QStringLiteral("es") << 3;
    }

    void aWidenedCaptionClearsItsNeighbours() {
        QFETCH(QString, language);
        QFETCH(int, widened);
        // The geometry of each label in English, by object name. It has to be taken before the
        // translator is installed, and the window that supplies it is gone before the translated
        // one is built.
        std::map<QString, QRect> designed;
        {
            const frmAbacuro window;
            for (const QLabel *label : window.findChildren<QLabel *>()) {
                designed[label->objectName()] = label->geometry();
            }
        }
        // From here on windows are built in the row's language, and the next one lays out its
        // labels for the translated captions.
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        const frmAbacuro window;
        int found = 0;
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            const QRect area = label->geometry();
            const QRect before = designed.at(label->objectName());
            // A label that has not moved stands where it was designed to, so there is nothing to
            // compare for it. What follows concerns the labels that made room for a longer
            // caption.
            if (area == before) {
                continue;
            }
            ++found;
            const QString what = label->objectName() + QStringLiteral(": ") + label->text();
            // Widening may change the left edge and the width, but top and height must stay, or
            // the caption would no longer line up with the controls beside it.
            QVERIFY2(area.top() == before.top() && area.height() == before.height(),
                     qPrintable(what));
            const QWidget *parent = label->parentWidget();
            // The label's geometry and the parent's rect() are both in the parent's coordinates,
            // so they can be compared without converting.
            QVERIFY2(parent->rect().contains(area), qPrintable(what));
            // Direct children share the parent's coordinates with the label. A widget deeper down
            // gives its position relative to its own parent, and comparing that would be
            // meaningless.
            for (const QWidget *other :
                 parent->findChildren<const QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect near = other->geometry();
                // The label would meet itself, and a sibling without an area can't be in its way.
                if (other == label || near.isEmpty()) {
                    continue;
                }
                // A sibling that enclosed the English caption is taken for its frame. If the frame
                // spans 0 to 100 and the caption 10 to 50, a caption widened to 70 passes and one
                // widened to 110 fails.
                if (near.contains(before)) {
                    // The frame that held the caption holds it still.
                    QVERIFY2(near.contains(area), qPrintable(what));
                } else {
                    // A sibling that did not enclose the English caption must not be touched at
                    // all, which includes one that overlapped it in part. Hidden siblings count as
                    // well, since findChildren() does not ask whether a widget is visible.
                    QVERIFY2(!near.intersects(area),
                             qPrintable(what + QStringLiteral(" meets ") + other->objectName()));
                }
            }
        }
        QVERIFY(found >= widened);
    }

    // The report keeps its lines and tabs, with the language's words; the
    // help keeps its lines, each one translated.
    void theReportAndTheHelpKeepTheirShape_data() {
        QTest::addColumn<QString>("language");
        // Pieces of the report with their tabs, line ends and no-break spaces, not just words.
        // They follow from the fixed drill in reportText(): 6 times 7 answered with 41, the times
        // 01.05 and 03.20, and the 5th of March 2001.
        QTest::addColumn<QStringList>("words"); // in the report
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{QStringLiteral("Tagesbericht\tDatum: 5. März 2001"),
                                           QStringLiteral("\r\n6 · 7 = 41\t\t"),
                                           QStringLiteral(" - Richtig\t\t Zeit: 01.05"),
                                           QStringLiteral(" - Falsch\t\t Zeit: 03.20"),
                                           QStringLiteral("Punkte: 50 %")};
        QTest::newRow("fr") << QStringLiteral("fr")
                            << QStringList{QStringLiteral("Bilan du jour\tDate\u00a0: 5 mars 2001"),
                                           QStringLiteral("\r\n6 × 7 = 41\t\t"),
                                           QStringLiteral(" - Juste\t\t Temps\u00a0: 01.05"),
                                           QStringLiteral(" - Faux\t\t Temps\u00a0: 03.20"),
                                           QStringLiteral("Score\u00a0: 50 %")};
        QTest::newRow("es") << QStringLiteral("es")
                            << QStringList{QStringLiteral("Informe de hoy\tFecha: 5 mar. 2001"),
                                           QStringLiteral("\r\n6 × 7 = 41\t\t"),
                                           QStringLiteral(" - Correcto\t\t Tiempo: 01.05"),
                                           QStringLiteral(" - Incorrecto\t\t Tiempo: 03.20"),
                                           QStringLiteral("Puntos: 50 %")};
    }

    void theReportAndTheHelpKeepTheirShape() {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // The lines end with "\r\n" in each language. Splitting there gives the English and the
        // translated report the same numbering, so a line can be compared with the line at its
        // index.
        const QStringList englishLines =
            english.at(QStringLiteral("report")).split(QStringLiteral("\r\n"));
        const QString report = reportText();
        const QStringList lines = report.split(QStringLiteral("\r\n"));
        // This has to come before the loop, which uses the same index in both lists and would run
        // past the end of the shorter one.
        QCOMPARE(lines.size(), englishLines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The tabs set the report's columns. A translation that loses or adds one would push
            // the times out of line without any word being wrong.
            QCOMPARE(lines.at(i).count(QLatin1Char('\t')),
                     englishLines.at(i).count(QLatin1Char('\t')));
            // Empty lines separate the parts of the report, so they must stay where English has
            // them.
            QCOMPARE(lines.at(i).isEmpty(), englishLines.at(i).isEmpty());
        }
        for (const QString &word : words) {
            QVERIFY2(report.contains(word), qPrintable(report));
        }

        // The help is translated one line at a time, so a sentence that runs over several lines is
        // split among several translations. A missing one would leave an English line in the
        // middle of the text, which the comparison of the whole help can't show.
        const QStringList englishHelp =
            english.at(QStringLiteral("help")).split(QStringLiteral("\r\n"));
        const QStringList help = helpText().split(QStringLiteral("\r\n"));
        QCOMPARE(help.size(), englishHelp.size());
        for (qsizetype i = 0; i < help.size(); ++i) {
            QCOMPARE(help.at(i).isEmpty(), englishHelp.at(i).isEmpty());
            if (!help.at(i).isEmpty()) {
                QVERIFY2(help.at(i) != englishHelp.at(i), qPrintable(help.at(i)));
            }
        }
    }

    // Day, month and year in the language's order, with the month names of its
    // translation: the same on every machine, whatever locales it has.
    void theReportsDateIsInTheLanguagesOrder_data() {
        QTest::addColumn<QString>("language");  // empty for English
        // The order is tied to the indexes used by the test: 0 and 1 are the two single dates, and
        // 2 to 13 are January to December.
        QTest::addColumn<QStringList>("dates"); // the 24th of December 2026, the 5th of March
                                                // 2001, then the 15th of each month of 2026
        QTest::newRow("English") << QString()
                                 << utf8List({"Dec 24 2026", "Mar 05 2001", "Jan 15 2026",
                                              "Feb 15 2026", "Mar 15 2026", "Apr 15 2026",
                                              "May 15 2026", "Jun 15 2026", "Jul 15 2026",
                                              "Aug 15 2026", "Sep 15 2026", "Oct 15 2026",
                                              "Nov 15 2026", "Dec 15 2026"});
        QTest::newRow("de") << QStringLiteral("de")
                            << utf8List({"24. Dez. 2026", "5. März 2001", "15. Jan. 2026",
                                         "15. Feb. 2026", "15. März 2026", "15. Apr. 2026",
                                         "15. Mai 2026", "15. Juni 2026", "15. Juli 2026",
                                         "15. Aug. 2026", "15. Sept. 2026", "15. Okt. 2026",
                                         "15. Nov. 2026", "15. Dez. 2026"});
        QTest::newRow("fr") << QStringLiteral("fr")
                            << utf8List({"24 déc. 2026", "5 mars 2001", "15 janv. 2026",
                                         "15 févr. 2026", "15 mars 2026", "15 avr. 2026",
                                         "15 mai 2026", "15 juin 2026", "15 juil. 2026",
                                         "15 août 2026", "15 sept. 2026", "15 oct. 2026",
                                         "15 nov. 2026", "15 déc. 2026"});
        QTest::newRow("es") << QStringLiteral("es")
                            << utf8List({"24 dic. 2026", "5 mar. 2001", "15 ene. 2026",
                                         "15 feb. 2026", "15 mar. 2026", "15 abr. 2026",
                                         "15 may. 2026", "15 jun. 2026", "15 jul. 2026",
                                         "15 ago. 2026", "15 sept. 2026", "15 oct. 2026",
                                         "15 nov. 2026", "15 dic. 2026"});
    }

    void theReportsDateIsInTheLanguagesOrder() {
        QFETCH(QString, language);
        QFETCH(QStringList, dates);
        if (!language.isEmpty()) {
            QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        }
        // Rebuilds what stands in front of the date, with the translated word and its tab: in
        // German "\tDatum: ". The label is taken from the translation and not written out, so that
        // this test fails for the date and not for a changed label.
        const QString before = QStringLiteral("\t") +
                               QCoreApplication::translate("BuildReport", "Date:") +
                               QLatin1Char(' ');
        // section() returns what follows the separator, so "Tagesbericht\tDatum: 5. März 2001"
        // leaves "5. März 2001". If the separator is not found the result is empty, and the
        // comparison fails.
        QCOMPARE(reportHeader(2026, 12, 24).section(before, 1), dates.at(0));
        // A day below 10 shows the difference in the patterns. English "%1 %2 %3" gives "Mar 05
        // 2001" with the padded day, while German "%4. %1 %3" uses the day without the zero and
        // gives "5. März 2001".
        QCOMPARE(reportHeader(2001, 3, 5).section(before, 1), dates.at(1));
        for (unsigned month = 1; month <= 12; ++month) {
            // January is month 1 and stands at index 2, behind the two single dates; December,
            // month 12, is the last at index 13. Going through the whole year checks the
            // translation of each month's short name.
            QCOMPARE(reportHeader(2026, month, 15).section(before, 1), dates.at(1 + month));
        }
    }

    // Each text that the readers of its language asked for, as they asked for it.
    void theRevisedTextsReadAsTheirReadersAskedFor_data() {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    void theRevisedTextsReadAsTheirReadersAskedFor() {
        QFETCH(QString, language);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // The differences are collected and reported together at the end, so that one run shows
        // the full list instead of stopping at the first.
        QStringList differing;
        int asked = 0;
        for (const Revised &text : revisedTexts) {
            if (language != QLatin1String(text.language)) {
                continue;
            }
            ++asked;
            // nullptr means that the text has no disambiguating comment. The number selects the
            // plural form: for Spanish, 1 gives "%1 fallo en" and 2 gives "%1 fallos en".
            const QString shown =
                QCoreApplication::translate(text.context, text.english, nullptr, text.n);
            // A missing translation is found here too, because translate() then returns the
            // English text, which is no row's translation.
            if (shown != QString::fromUtf8(text.translation)) {
                differing << QStringLiteral("%1 \"%2\": \"%3\"")
                                 .arg(QLatin1String(text.context), QLatin1String(text.english),
                                      shown);
            }
        }
        // A language whose rows were lost, or whose code is misspelt in the table, would have
        // nothing to differ in. The lower bound keeps such a run from passing.
        QVERIFY(asked > 30);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));

        // The plural forms reach the progress window's list of problems to practise.
        ProblemToPractise problem{.op = OpType::Add,
                                  .num1 = 15,
                                  .num2 = 8,
                                  .tries = 3,
                                  .wrong = 1,
                                  .medianAnswerMs = 6000};
        // The tries stay at 3 while the wrong answers go from 1 to 2, so just the form that
        // depends on the wrong answers changes: French goes from "1 erreur sur 3 essais" to "2
        // erreurs sur 3 essais". German uses the same words for both.
        const QString oneWrong = problem.words();
        problem.wrong = 2;
        const QString twoWrong = problem.words();
        const std::map<QString, std::pair<QString, QString>> wrongTries = {
            {QStringLiteral("de"),
             {QStringLiteral("1 falsch bei 3 Versuchen"),
              QStringLiteral("2 falsch bei 3 Versuchen")}},
            {QStringLiteral("fr"),
             {QStringLiteral("1 erreur sur 3 essais"), QStringLiteral("2 erreurs sur 3 essais")}},
            {QStringLiteral("es"),
             {QStringLiteral("1 fallo en 3 intentos"), QStringLiteral("2 fallos en 3 intentos")}}};
        // at() throws for a language that is not in the map, so a language added to this test's
        // rows needs an entry there as well.
        QVERIFY2(oneWrong.contains(wrongTries.at(language).first), qPrintable(oneWrong));
        QVERIFY2(twoWrong.contains(wrongTries.at(language).second), qPrintable(twoWrong));
    }

    // One word for a session and one for a problem solved with help, in every place
    // they stand; and none of the words they replaced left in the translation.
    void eachLanguageKeepsItsTerms_data() {
        QTest::addColumn<QString>("language");
        // The session's word is written in the singular and searched for as a part of the text
        // without regard to case, so "Runde" is also found in "Runden" and "partie" in "Parties".
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("assisted");
        // These are searched for with regard to case and as parts of words. That is why French
        // lists both "problème" and "Problème", and why Spanish needs "sesiones" beside "sesión":
        // the plural loses its accent.
        QTest::addColumn<QStringList>("replaced");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Runde")
                            << QStringLiteral("Mit Hilfe")
                            << utf8List({"Sitzung", "Gelöst", "im Median", "Addieren",
                                         "Subtrahieren", "Multiplizieren"});
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("partie")
                            << QStringLiteral("Aidé")
                            << utf8List({"problème", "Problème", "séance", "Séance", "Tps",
                                         "Solutions", "Progrès", "réponse médiane"});
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("partida")
                            << QStringLiteral("Con ayuda")
                            << utf8List({"problema", "Problema", "sesión", "Sesión", "sesiones",
                                         "Sesiones", "Resueltos", "pudo", "imprimió", "aceptó",
                                         "Escribiste", "tardó", "respuesta mediana"});
    }

    void eachLanguageKeepsItsTerms() {
        QFETCH(QString, language);
        QFETCH(QString, session);
        QFETCH(QString, assisted);
        QFETCH(QStringList, replaced);
        QCOMPARE(Translations::install(*QCoreApplication::instance(), {language}), language);
        // The texts in which a session is mentioned, as the source writes them. If one of them
        // changes in the source, translate() returns the English given here, which holds none of
        // the three words, and the test fails until this list is brought up to date.
        const std::pair<const char *, const char *> sessionTexts[] = {
            {"DrillWindow", "Start New session"},
            {"ProgressWindow", "Sess&ions"},
            {"ProgressWindow", "Sessions"},
            {"ProgressWindow", "Erase the whole practice history? Every session and answer kept "
                               "on this computer is removed, and this cannot be undone."},
            {"HelpText", "At the end of the session, you can view your child's progress. Click "
                         "the Today's Report button. The"},
            {"HelpText", "The Reset button clears all the scores for a new session. Thank you for "
                         "trying out Abacuro."},
        };
        // Inside this loop the name english means the source text of the pair and hides the member
        // of the same name, the map of texts.
        for (const auto &[context, english] : sessionTexts) {
            // The ampersand may stand in the middle of the word: French has "Part&ies", which
            // holds "partie" only after the ampersand is taken out.
            const QString text = QCoreApplication::translate(context, english).remove(u'&');
            QVERIFY2(text.contains(session, Qt::CaseInsensitive), qPrintable(text));
        }
        QCOMPARE(QCoreApplication::translate("ProgressWindow", "Solved"), assisted);
        // The column heading has to be the term exactly, but this caption may go on after it:
        // German has "Mit Hilfe =", while Spanish ends with "Con ayuda".
        QVERIFY(QCoreApplication::translate("DrillWindow", "Assisted =").startsWith(assisted));

        // The file is searched and not the windows, because it also holds texts that everyText()
        // does not bring up, such as the messages about printing.
        const QStringList translations = translationsOf(language);
        // An unreadable file gives an empty list, in which no replaced word could be found; this
        // check turns that into a failure.
        QVERIFY(translations.size() > 150);
        for (const QString &text : translations) {
            for (const QString &word : replaced) {
                QVERIFY2(!text.contains(word), qPrintable(word + QStringLiteral(": ") + text));
            }
        }
    }

private:
    // Filled once by initTestCase() and only read after that, with keys such as "frmAbacuro/box
    // text". A test that changed it would spoil the comparison for those that follow.
    Texts english;
};

int main(int argc, char *argv[]) {
    // Stands before the application, so it is in place when the application starts and is
    // destroyed after it. The stores that the tests create without a path of their own come later
    // still.
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    // Dialogs draw with the window's face, as in the game.
    QApplication::setFont(WindowFonts::font());
    LanguageTest test;
    // Returns 0 when the tests have passed and another value when some have failed, which makes it
    // the program's exit status.
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
