// The windows in the language the environment asks for: every text a person
// reads (captions, tool tips, accessible names and descriptions, titles), and
// the help text, English exactly where gettext's rule says English.

#include "DrillWording.h"
#include "HelpText.h"
#include "PrivateUserFolders.h"
#include "RangeSettings.h"
#include "SettingsStore.h"
#include "TranslatedDrillWording.h"
#include "Translations.h"
#include "frmAbacuro.h"
#include "frmConfig.h"
#include "frmReport.h"

#include <map>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTranslator>

namespace {

using Texts = std::map<QString, QString>; // "objectName kind" to text

void collect(const QWidget *widget, Texts &texts) {
    const QString name = widget->objectName();
    const auto keep = [&](const char *kind, const QString &text) {
        if (!text.isEmpty()) {
            texts[name + QLatin1Char(' ') + QLatin1String(kind)] = text;
        }
    };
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

Texts textsOf(const QWidget &window) {
    Texts texts;
    collect(&window, texts);
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        collect(child, texts);
    }
    return texts;
}

// The texts of the drill window, the range dialog, the viewer and the help,
// and the drill's phrases, in the application's language at the time.
Texts everyText() {
    Texts texts;
    frmAbacuro window;
    for (const auto &[key, text] : textsOf(window)) {
        texts[QStringLiteral("frmAbacuro/") + key] = text;
    }
    DrillRanges ranges;
    SettingsStore store;
    frmConfig config(ranges, store, QPixmap());
    for (const auto &[key, text] : textsOf(config)) {
        texts[QStringLiteral("frmConfig/") + key] = text;
    }
    frmReport viewer;
    for (const auto &[key, text] : textsOf(viewer)) {
        texts[QStringLiteral("frmReport/") + key] = text;
    }
    texts[QStringLiteral("help")] = helpText();
    for (const DrillPhrase id :
         {DrillPhrase::NextPrompt, DrillPhrase::TypePrompt, DrillPhrase::GoPrompt,
          DrillPhrase::Correct, DrillPhrase::WrongStart, DrillPhrase::WrongHint,
          DrillPhrase::LogCorrect, DrillPhrase::LogWrong, DrillPhrase::LogTime}) {
        texts[QStringLiteral("phrase %1").arg(static_cast<int>(id))] =
            TranslatedDrillWording::text(id);
    }
    return texts;
}

void setEnvironment(const QString &assignments) {
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        qunsetenv(name);
    }
    for (const QString &entry : assignments.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qputenv(entry.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                entry.section(QLatin1Char('='), 1).toUtf8());
    }
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
        english = everyText();
        QVERIFY(english.size() > 60);
    }

    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>()); }

    void aCOrPosixLocaleKeepsEveryTextEnglish_data() {
        QTest::addColumn<QString>("environment");
        QTest::newRow("LANGUAGE=de LC_ALL=C") << QStringLiteral("LANGUAGE=de LC_ALL=C");
        QTest::newRow("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8");
        QTest::newRow("LANGUAGE=de LC_MESSAGES=C LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=de LC_MESSAGES=C LANG=de_DE.UTF-8");
        QTest::newRow("LANGUAGE=de, no locale") << QStringLiteral("LANGUAGE=de");
        QTest::newRow("LANGUAGE=en:de LANG=de_DE.UTF-8")
            << QStringLiteral("LANGUAGE=en:de LANG=de_DE.UTF-8");
    }

    void aCOrPosixLocaleKeepsEveryTextEnglish() {
        QFETCH(QString, environment);
        setEnvironment(environment);
        QCOMPARE(Translations::installWanted(*QCoreApplication::instance()), QString());
        const Texts shown = everyText();
        for (const auto &[key, text] : english) {
            QCOMPARE(shown.at(key), text);
        }
        QCOMPARE(shown.size(), english.size());
    }

private:
    Texts english;
};

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
