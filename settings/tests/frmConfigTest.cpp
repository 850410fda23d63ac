/*
 * Drives the real range dialog with simulated clicks and keys and checks its layout, its look, its
 * keyboard behaviour and what it saves. Layout tests build the dialog and compare it with the rows
 * of RangeDialogGolden; behaviour tests go through runDialog, which opens it modally, runs a list
 * of actions inside its event loop and returns its result. Saved values are read back from the ini
 * file without the store. The ranges and the store are members shared by the tests, so init resets
 * the ranges and gives a new configuration folder before each test row.
 */
#include "frmConfig.h"
#include "DrillRanges.h"
#include "FixedDialog.h"
#include "MessageBoxAnswerer.h"
#include "RangeDialogGolden.h"
#include "SavedPicture.h"
#include "SettingsStore.h"

#include <cmath>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Both arrays are in key order: addLow, addHigh, minusLow, minusHigh, multiLow, multiHigh. An
// index used with bar() and value() means the same bound in both, so they must be changed
// together.
const char *const valueNames[] = {"lblAl", "lblAh", "lblSl", "lblSh", "lblMl", "lblMh"};
const char *const barNames[] = {"hsAl", "hsAh", "hsSl", "hsSh", "hsMl", "hsMh"};

// The tests that fetch a column of the same name hide this constant and must write ::purple.
const QColor purple(128, 0, 128);

// Twips to pixels, 15 to a pixel, halves away from zero.
int pixels(int twips) {
    // Dividing by 15.0 keeps the fraction for lround; a whole-number division would cut it off.
    return static_cast<int>(std::lround(twips / 15.0));
}

// Place and size are converted one by one: Frame1's 120, 120, 2355, 1575 twips become 8, 8, 157,
// 105 pixels.
QRect pixels(const QRect &twips) {
    return {pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height())};
}

// How many pixels of a picture are purple or a lighter shade of it, as the edges of
// smoothed purple letters are.
int purplePixels(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red and blue must be nearly equal and green more than 40 below red. Pure purple
            // (128, 0, 128) passes, as 0 is below 88, and so does a half-blended edge such as
            // (184, 120, 184), as 120 is below 144. Greys fail because their green equals their
            // red.
            count += std::abs(c.red() - c.blue()) <= 3 && c.green() < c.red() - 40 ? 1 : 0;
        }
    }
    return count;
}

// While it lives, the application's style moves a scroll bar straight to the place
// clicked in its track, as some desktops set it up to.
class StyleThatJumpsToTheClick {
public:
    // The style is remembered by name because setStyle deletes the style it replaces, so a kept
    // pointer would dangle. The new style belongs to the application.
    StyleThatJumpsToTheClick() : previous(QApplication::style()->name()) {
        QApplication::setStyle(new Jumping(previous));
    }
    // Makes a fresh style from the name. This also runs when a failed check leaves the test early,
    // so later tests do not inherit the changed style.
    ~StyleThatJumpsToTheClick() { QApplication::setStyle(previous); }
    // A copy would put the style back a second time, at the end of its own life.
    StyleThatJumpsToTheClick(const StyleThatJumpsToTheClick &) = delete;
    StyleThatJumpsToTheClick &operator=(const StyleThatJumpsToTheClick &) = delete;

private:
    class Jumping : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returnData) const override {
            // This one hint is changed; the others come from the style that was in use before.
            if (hint == SH_ScrollBar_LeftClickAbsolutePosition) {
                return 1;
            }
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };

    const QString previous;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot ending in _data
// first to fill the table for its namesake.
class frmConfigTest : public QObject {
    Q_OBJECT

private:
    // Made by init and deleted by cleanup, so its files last for one test row.
    QTemporaryDir *config = nullptr;
    DrillRanges ranges;
    // Built once, before init has set a path. The tests expect its files in the current row's
    // folder, so they rely on the store looking up the path when it is used and not when it is
    // made.
    SettingsStore store;

    // Must agree with the place the store writes to; one test also blocks saving by making a
    // folder here.
    QString iniPath() const { return config->path() + QStringLiteral("/Abacuro/Abacuro.ini"); }

    QMap<QString, QString> storedValues() const {
        QMap<QString, QString> values;
        // With no file the map is empty, which the tests take to mean that nothing was saved.
        if (!QFile::exists(iniPath())) {
            return values;
        }
        // Reads the file directly with QSettings, so a mistake that the store makes both in
        // writing and in reading cannot cancel itself out.
        QSettings file(iniPath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("Settings"));
        for (const QString &key : file.childKeys()) {
            values[key] = file.value(key).toString();
        }
        return values;
    }

    // Gives null when the bar is missing. The callers use the result unchecked, as
    // controlsFollowTheDesign has already looked for each control.
    static QScrollBar *bar(frmConfig &dialog, int i) {
        return dialog.findChild<QScrollBar *>(QLatin1String(barNames[i]));
    }
    static QString value(frmConfig &dialog, int i) {
        return dialog.findChild<QLabel *>(QLatin1String(valueNames[i]))->text();
    }

    // The six value labels in key order, as one line.
    static QString valuesShown(frmConfig &dialog) {
        QStringList labels;
        for (int i = 0; i < 6; ++i) {
            labels << value(dialog, i);
        }
        return labels.join(QLatin1Char(' '));
    }

    // Opens the dialog modally, runs the actions on it, and returns whether
    // it was accepted; fails the test if it is still open afterwards.
    int runDialog(const std::function<void(frmConfig &)> &actions) {
        frmConfig dialog(ranges, store, QPixmap());
        int result = -1;
        // The timer fires once exec has started its event loop, so the actions meet a dialog that
        // is already shown. Capturing by reference works because exec does not return before the
        // dialog has closed.
        QTimer::singleShot(0, &dialog, [&] {
            // A failed QVERIFY or QCOMPARE in the actions returns from their lambda alone, so the
            // code below still closes the dialog.
            actions(dialog);
            if (dialog.isVisible()) {
                // Keeps exec from waiting for ever. The -2 is neither Accepted (1) nor Rejected
                // (0), so a caller can tell that the actions left the dialog open.
                dialog.done(-2);
            }
        });
        result = dialog.exec();
        return result;
    }

private Q_SLOTS:
    // Runs before each data row, not just once per test. The path has to be set before the row's
    // dialog reads or saves.
    void init() {
        config = new QTemporaryDir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config->path());
        ranges = DrillRanges::defaults();
    }
    void cleanup() {
        delete config;
        config = nullptr;
    }

    void windowIsAFixedDialogWithoutControlBox() {
        frmConfig dialog(ranges, store, QPixmap());
        // The object name matters beyond this test: the design rows name it as the container of
        // the frames, buttons and lower labels.
        QCOMPARE(dialog.objectName(), QStringLiteral("frmConfig"));
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(RangeDialogGolden::caption));
        FixedDialog::verify(dialog, RangeDialogGolden::size);
    }

    // The place is decided when the dialog is shown, so it is checked in the running dialog. The
    // frame counts towards its size, and the centre is that of the screen area left free by
    // panels.
    void opensCentredOnTheScreen() {
        runDialog([](frmConfig &d) {
            QCOMPARE(d.frameGeometry().center(), d.screen()->availableGeometry().center());
        });
    }

    void controlsFollowTheDesign_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        for (const RangeDialogGolden::Row &row : RangeDialogGolden::rows) {
            // A row without a caption passes on a null text, which the test below uses to skip the
            // text check for value labels and the picture.
            QTest::newRow(row.name)
                << QString::fromLatin1(row.name) << QString::fromLatin1(row.kind)
                << QString::fromLatin1(row.inside) << row.twips
                << (row.caption ? QString::fromUtf8(row.caption) : QString());
        }
    }

    void controlsFollowTheDesign() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, inside);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        frmConfig dialog(ranges, store, QPixmap());
        // Searching for all matches, not the first, also catches two controls with the same name.
        const QList<QWidget *> found = dialog.findChildren<QWidget *>(name);
        QCOMPARE(found.size(), 1);
        QWidget *control = found.first();
        // The class name must match exactly, so a control made from a subclass with its own
        // Q_OBJECT would fail.
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->parentWidget()->objectName(), inside);
        // Both sides are relative to the container, which is why the parent is checked first.
        QCOMPARE(control->geometry(), pixels(twips));
        if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            QCOMPARE(frame->title(), caption);
        } else if (auto *label = qobject_cast<QLabel *>(control); label && !caption.isNull()) {
            QCOMPARE(label->text(), caption);
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), caption);
            // A default or auto-default button in a QDialog is pressed by Enter even while a
            // scroll bar has the focus, so both properties must be off.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        } else if (auto *bar = qobject_cast<QScrollBar *>(control)) {
            // The design table has no column for these numbers, so the six bars are held to the
            // same limits and steps here.
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            QCOMPARE(bar->minimum(), 1);
            QCOMPARE(bar->maximum(), 999);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->pageStep(), 10);
        }
    }

    void theDialogHasNoOtherControls() {
        frmConfig dialog(ranges, store, QPixmap());
        QStringList names;
        for (const QWidget *w : dialog.findChildren<QWidget *>()) {
            // The scroll bars' and buttons' own parts are not controls of the dialog.
            if (!w->objectName().startsWith(QLatin1String("qt_"))) {
                names << w->objectName();
            }
        }
        QStringList designed;
        for (const RangeDialogGolden::Row &row : RangeDialogGolden::rows) {
            designed << QString::fromLatin1(row.name);
        }
        // Both lists are sorted because the order of creation is not what is tested. Comparing
        // lists and not sets also shows a doubled name, and a control without a name appears as a
        // blank entry.
        names.sort();
        designed.sort();
        QCOMPARE(names, designed);
    }

    void controlsLookAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("purple");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("wrapped");
        for (const RangeDialogGolden::Row &row : RangeDialogGolden::rows) {
            // Scroll bars and the picture show no text, have no look and get no row.
            if (const auto &look = row.look) {
                QTest::newRow(row.name) << QString::fromLatin1(row.name) << look->bold
                                        << look->purple << look->centred << look->wrapped;
            }
        }
    }

    void controlsLookAsDesigned() {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, purple);
        QFETCH(bool, centred);
        QFETCH(bool, wrapped);
        frmConfig dialog(ranges, store, QPixmap());
        auto *control = dialog.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->font().family(), QApplication::font().family());
        // 8.25 has an exact binary form, so comparing without a tolerance works. The size is set
        // for the whole application in main.
        QCOMPARE(control->font().pointSizeF(), 8.25);
        QCOMPARE(control->font().bold(), bold);
        // The fetched flag hides the colour constant, hence the leading colons. Controls that are
        // not purple must match the dialog's own text colour, whatever the desktop's palette is.
        QCOMPARE(control->palette().color(QPalette::WindowText),
                 purple ? ::purple : dialog.palette().color(QPalette::WindowText));
        if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->alignment() == Qt::AlignCenter, centred);
            QCOMPARE(label->wordWrap(), wrapped);
            if (wrapped) {
                // Measures the text wrapped to the label's own width, 325 pixels, and requires the
                // result to fit its height of 29, so a longer text or a wider font cannot be cut
                // off unnoticed.
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text());
                QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                         qPrintable(QStringLiteral("%1 x %2 px of text")
                                        .arg(needed.width())
                                        .arg(needed.height())));
            }
        }
    }

    void frameCaptionsAreDrawnPurpleAndNothingElse() {
        runDialog([](frmConfig &d) {
            for (const char *name : {"Frame1", "Frame2", "Frame3"}) {
                auto *frame = d.findChild<QGroupBox *>(QLatin1String(name));
                // The strip of 13 pixels holds the caption and none of the frame's controls, the
                // topmost of which starts at 20 pixels. The conversion to RGB32 leaves out
                // transparency, so the colours can be compared directly.
                const QImage title = frame->grab(QRect(0, 0, frame->width(), 13))
                                         .toImage()
                                         .convertToFormat(QImage::Format_RGB32);
                QVERIFY2(purplePixels(title) > 10, name);
            }
            // One sample each of a plain label, a value label, a wrapped text and a button shows
            // that the frame's colour is not passed on to them.
            for (const char *name : {"lbl_0", "lblAl", "lbl_6", "cmdOk"}) {
                const QImage image = d.findChild<QWidget *>(QLatin1String(name))
                                         ->grab()
                                         .toImage()
                                         .convertToFormat(QImage::Format_RGB32);
                QCOMPARE(purplePixels(image), 0);
            }
        });
    }

    void thePictureKeepsItsOwnSize_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("shown");
        // The 32 by 32 is the table's 480 twips at 15 to a pixel. In the last row, 64 pixels at a
        // ratio of 2 also take up 32 on the screen.
        QTest::newRow("no picture") << QSize() << 1.0 << QSize(32, 32);
        QTest::newRow("24 x 28") << QSize(24, 28) << 1.0 << QSize(24, 28);
        QTest::newRow("64 x 64 for a pixel ratio of 2") << QSize(64, 64) << 2.0 << QSize(32, 32);
    }

    void thePictureKeepsItsOwnSize() {
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        QFETCH(QSize, shown);
        QPixmap pencil;
        // The row without a picture carries an invalid size and leaves the pixmap null. A new
        // pixmap has undefined content, so the others are filled.
        if (pixels.isValid()) {
            pencil = QPixmap(pixels);
            pencil.fill(Qt::darkYellow);
            pencil.setDevicePixelRatio(ratio);
        }
        frmConfig dialog(ranges, store, pencil);
        auto *image = dialog.findChild<QLabel *>(QStringLiteral("Image1"));
        // The position comes from the design, 368 and 128 pixels, while the size comes from the
        // picture. The leading colons are needed because the fetched size hides the function
        // pixels.
        QCOMPARE(image->geometry(),
                 QRect(::pixels(RangeDialogGolden::row("Image1").twips).topLeft(), shown));
        QCOMPARE(image->pixmap().isNull(), pencil.isNull());
    }

    void accessKeysPressTheirButtons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Alt+O presses OK") << int(Qt::Key_O) << int(QDialog::Accepted);
        QTest::newRow("Alt+C presses Cancel") << int(Qt::Key_C) << int(QDialog::Rejected);
    }

    void accessKeysPressTheirButtons() {
        QFETCH(int, key);
        QFETCH(int, result);
        const int closedWith = runDialog([&](frmConfig &d) {
            // Access keys are delivered to the active window, so the keys must wait until the
            // dialog is active.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            bar(d, 0)->setValue(9);
            // The key goes to the scroll bar that has the focus, not to the button, so the access
            // key has to find its button.
            QTest::keyClick(d.focusWidget(), Qt::Key(key), Qt::AltModifier);
            // Qt animates a press made by an access key, so the dialog closes a moment later and
            // the check has to wait for it.
            QTRY_VERIFY(!d.isVisible());
        });
        QCOMPARE(closedWith, result);
        // The 9 set on the first bar tells the two ways of closing apart: OK takes it over, Cancel
        // leaves the default of 5.
        QCOMPARE(ranges.addLow, result == QDialog::Accepted ? 9 : DrillRanges::defaultAddLow);
    }

    void opensOnTheCurrentRangesWithTheFirstBarFocused() {
        // Differs from the default of 25, so a dialog that loaded the defaults and not the current
        // ranges would fail.
        ranges.addHigh = 40;
        runDialog([](frmConfig &d) {
            const int expected[] = {5, 40, 2, 30, 3, 12};
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(value(d, i), QString::number(expected[i]));
                QCOMPARE(bar(d, i)->value(), expected[i]);
            }
            QCOMPARE(d.focusWidget(), bar(d, 0));
            QCOMPARE(d.windowTitle(), QString::fromUtf8(RangeDialogGolden::caption));
            QCOMPARE(d.size(), RangeDialogGolden::size);
        });
    }

    void okSavesThePairsInOrder_data() {
        // Positions 0 and 1, 2 and 3, 4 and 5 form the pairs. In the third row 30 and 10 come out
        // as 10 and 30, while pairs already in order stay as they are.
        QTest::addColumn<QList<int>>("values"); // bar values in key order
        QTest::addColumn<QString>("shownAfter");

        QTest::newRow("unchanged saves the defaults")
            << QList<int>{5, 25, 2, 30, 3, 12} << QStringLiteral("5 25 2 30 3 12");
        QTest::newRow("addition 10 to 40 saved")
            << QList<int>{10, 40, 2, 30, 3, 12} << QStringLiteral("10 40 2 30 3 12");
        QTest::newRow("reversed addition exchanged")
            << QList<int>{30, 10, 2, 30, 3, 12} << QStringLiteral("10 30 2 30 3 12");
        QTest::newRow("two reversed pairs exchanged")
            << QList<int>{5, 25, 900, 40, 12, 3} << QStringLiteral("5 25 40 900 3 12");
        QTest::newRow("the widest range")
            << QList<int>{1, 999, 999, 1, 1, 999} << QStringLiteral("1 999 1 999 1 999");
    }

    void okSavesThePairsInOrder() {
        QFETCH(QList<int>, values);
        QFETCH(QString, shownAfter);

        // Made before the dialog opens, so that a message box raised by the click is recorded.
        // This test expects none.
        MessageBoxAnswerer answerer;
        QString labelsAfter;
        // Starts with the opposite of the expected value, so the check below cannot pass if the
        // actions never got that far.
        bool openAfterOk = true;
        const int result = runDialog([&](frmConfig &d) {
            for (int i = 0; i < 6; ++i) {
                bar(d, i)->setValue(values[i]);
            }
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
            // The click has already closed the dialog, but the object lives until runDialog
            // returns, so its labels can still be read. They must show the exchanged numbers.
            labelsAfter = valuesShown(d);
            openAfterOk = d.isVisible();
        });
        QCOMPARE(labelsAfter, shownAfter);
        QVERIFY(!openAfterOk);
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(result, int(QDialog::Accepted));
        // The one expected line is split in key order and serves for the labels, the file and the
        // ranges alike, so the three cannot drift apart.
        const QStringList parts = shownAfter.split(QLatin1Char(' '));
        const QMap<QString, QString> stored = storedValues();
        QCOMPARE(stored.value(QStringLiteral("Add-Low")), parts[0]);
        QCOMPARE(stored.value(QStringLiteral("Add-High")), parts[1]);
        QCOMPARE(stored.value(QStringLiteral("Minus-Low")), parts[2]);
        QCOMPARE(stored.value(QStringLiteral("Minus-High")), parts[3]);
        QCOMPARE(stored.value(QStringLiteral("Multi-Low")), parts[4]);
        QCOMPARE(stored.value(QStringLiteral("Multi-High")), parts[5]);
        // Exactly six keys: the save must not add others to the section.
        QCOMPARE(stored.size(), 6);
        const auto bound = [&parts](int i) { return static_cast<std::int16_t>(parts[i].toInt()); };
        // The names follow the order of the fields in DrillRanges, high before low, as designated
        // initialisers require, while the indexes are in key order.
        const DrillRanges expected{.addHigh = bound(1),
                                   .addLow = bound(0),
                                   .minusHigh = bound(3),
                                   .minusLow = bound(2),
                                   .multiHigh = bound(5),
                                   .multiLow = bound(4)};
        QCOMPARE(ranges, expected);
    }

    void okRefusesEqualBounds_data() {
        QTest::addColumn<QList<int>>("values"); // bar values in key order

        QTest::newRow("equal addition bounds refused") << QList<int>{7, 7, 2, 30, 3, 12};
        QTest::newRow("equal subtraction bounds refused") << QList<int>{5, 25, 40, 40, 3, 12};
        // The addition pair is reversed and the multiplication pair is equal. The labels must
        // still read 30 and 10 afterwards, so the pairs have to be checked for equality before a
        // single one is exchanged.
        QTest::newRow("equal multiplication refused before any exchange")
            << QList<int>{30, 10, 2, 30, 6, 6};
    }

    void okRefusesEqualBounds() {
        QFETCH(QList<int>, values);

        MessageBoxAnswerer answerer;
        QString labelsAfter;
        // Here the dialog should stay open, so the opposite start value is false. The result of
        // runDialog is ignored, since it would be the -2 for a dialog left open.
        bool openAfterOk = false;
        runDialog([&](frmConfig &d) {
            for (int i = 0; i < 6; ++i) {
                bar(d, i)->setValue(values[i]);
            }
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
            labelsAfter = valuesShown(d);
            openAfterOk = d.isVisible();
            // The bars are checked as well as the labels, since the two could come to disagree.
            QCOMPARE(bar(d, 0)->value(), values[0]);
        });
        // Nothing is exchanged, saved or applied.
        QStringList unchanged;
        for (const int v : values) {
            unchanged << QString::number(v);
        }
        QCOMPARE(labelsAfter, unchanged.join(QLatin1Char(' ')));
        QVERIFY(openAfterOk);
        QCOMPARE(answerer.seen().size(), 1);
        const MessageBoxAnswerer::Seen &seen = answerer.seen().first();
        QCOMPARE(seen.title, QStringLiteral("Abacuro - NO RANGE??"));
        QCOMPARE(seen.text, QStringLiteral("The Minimum and Maximum numbers are the same!\n"
                                           "There is NO range to pick from. Please correct "
                                           "this then click OK"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        // The box must come up over a dialog that is still open, not after it has closed.
        QVERIFY(seen.parentVisible);
        QVERIFY(storedValues().isEmpty());
        QCOMPARE(ranges, DrillRanges::defaults());
    }

    void aRefusedOkCanBeMendedAndSaved() {
        MessageBoxAnswerer answerer;
        const int result = runDialog([&](frmConfig &d) {
            // Equal bounds of 7 are refused. One step left gives 6 and two steps right give 8, so
            // the second click meets 7 and 8 and saves. A single message box in total shows that
            // the second click was accepted.
            bar(d, 0)->setValue(7);
            bar(d, 1)->setValue(7);
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
            QVERIFY(d.isVisible());
            bar(d, 1)->setFocus();
            QTest::keyClick(bar(d, 1), Qt::Key_Left);
            QCOMPARE(value(d, 1), QStringLiteral("6"));
            QTest::keyClick(bar(d, 1), Qt::Key_Right);
            QTest::keyClick(bar(d, 1), Qt::Key_Right);
            QCOMPARE(value(d, 1), QStringLiteral("8"));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
        });
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(ranges.addLow, 7);
        QCOMPARE(ranges.addHigh, 8);
        QCOMPARE(storedValues().value(QStringLiteral("Add-High")), QStringLiteral("8"));
    }

    void cancelAndCloseRequestsChangeNothing_data() {
        QTest::addColumn<bool>("byCloseRequest");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close request") << true;
    }

    void cancelAndCloseRequestsChangeNothing() {
        QFETCH(bool, byCloseRequest);
        const int result = runDialog([&](frmConfig &d) {
            bar(d, 0)->setValue(100);
            bar(d, 5)->setValue(500);
            if (byCloseRequest) {
                // Asks to close as the window manager would, without a button.
                d.close();
            } else {
                QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                                  Qt::LeftButton);
            }
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(ranges, DrillRanges::defaults());
        QVERIFY(storedValues().isEmpty());
        // A second dialog must start from the unchanged ranges again, showing 5 and 12 and not the
        // discarded 100 and 500.
        runDialog([](frmConfig &d) {
            QCOMPARE(value(d, 0), QStringLiteral("5"));
            QCOMPARE(bar(d, 5)->value(), 12);
        });
    }

    void keyboardPressesOnlyAFocusedButton() {
        const int result = runDialog([](frmConfig &d) {
            // Return, Enter and Escape on a bar, and Escape sent to OK, must all leave the dialog
            // open. Return closes it once OK has the focus, and the 9 set here shows that it was
            // saved.
            bar(d, 0)->setValue(9);
            QTest::keyClick(bar(d, 0), Qt::Key_Return);
            QTest::keyClick(bar(d, 0), Qt::Key_Enter);
            QVERIFY(d.isVisible());
            QTest::keyClick(bar(d, 0), Qt::Key_Escape);
            QVERIFY(d.isVisible());
            auto *ok = d.findChild<QPushButton *>(QStringLiteral("cmdOk"));
            QTest::keyClick(ok, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(ranges.addLow, 9);
    }

    void enterPressesAFocusedButtonOnlyWithoutModifiers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result"); // -2: still open
        // The Enter key of the keypad carries KeypadModifier by nature, so that flag must not
        // count as a held modifier. The last row adds Alt to it, which must stop the press.
        QTest::newRow("keypad Enter on OK") << QStringLiteral("cmdOk") << int(Qt::Key_Enter)
                                            << int(Qt::KeypadModifier) << int(QDialog::Accepted);
        QTest::newRow("Return on Cancel") << QStringLiteral("cmdCancel") << int(Qt::Key_Return)
                                          << int(Qt::NoModifier) << int(QDialog::Rejected);
        QTest::newRow("Ctrl+Return on OK")
            << QStringLiteral("cmdOk") << int(Qt::Key_Return) << int(Qt::ControlModifier) << -2;
        QTest::newRow("Shift+Return on OK")
            << QStringLiteral("cmdOk") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << -2;
        QTest::newRow("Alt+keypad Enter on Cancel")
            << QStringLiteral("cmdCancel") << int(Qt::Key_Enter)
            << int(Qt::AltModifier | Qt::KeypadModifier) << -2;
    }

    void enterPressesAFocusedButtonOnlyWithoutModifiers() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        const int closedWith = runDialog([&](frmConfig &d) {
            bar(d, 0)->setValue(9);
            auto *target = d.findChild<QPushButton *>(button);
            target->setFocus();
            // The press takes effect during this call, unlike an access key's, so runDialog can
            // check straight away whether the dialog is still open.
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(closedWith, result);
        QCOMPARE(ranges.addLow, result == QDialog::Accepted ? 9 : DrillRanges::defaultAddLow);
    }

    void tabVisitsTheBarsThenTheButtons() {
        runDialog([](frmConfig &d) {
            QStringList order;
            QWidget *w = d.focusWidget();
            // Eight stops: six bars and two buttons.
            for (int i = 0; i < 8; ++i) {
                order << w->objectName();
                w = w->nextInFocusChain();
                // The chain links all widgets of the window, labels and frames included, so those
                // that take no focus are passed over. The loop ends because the starting widget
                // itself takes the focus.
                while (w->focusPolicy() == Qt::NoFocus) {
                    w = w->nextInFocusChain();
                }
            }
            QCOMPARE(order, (QStringList{QStringLiteral("hsAl"), QStringLiteral("hsAh"),
                                         QStringLiteral("hsSl"), QStringLiteral("hsSh"),
                                         QStringLiteral("hsMl"), QStringLiteral("hsMh"),
                                         QStringLiteral("cmdOk"), QStringLiteral("cmdCancel")}));
        });
    }

    void barsStepByOneAndTenAndStopAtTheLimits() {
        runDialog([](frmConfig &d) {
            QScrollBar *b = bar(d, 0);
            // Stepping down from 1 stays at 1, ten up gives 11, and ten up from 995 stops at 999
            // instead of reaching 1005.
            b->setValue(1);
            b->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(value(d, 0), QStringLiteral("1"));
            b->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(value(d, 0), QStringLiteral("11"));
            b->setValue(995);
            b->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(value(d, 0), QStringLiteral("999"));
            b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(b->value(), 999);
            // A click in the track moves by ten.
            b->setValue(500);
            // The bar is 125 pixels wide and its thumb stands near the middle at 500, so a point
            // 20 pixels from the right end lies in the track, between the thumb and the arrow.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 20, b->height() / 2));
            QCOMPARE(value(d, 0), QStringLiteral("510"));
        });
    }

    void keysMoveABarTheWayTheyPoint_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");
        QTest::newRow("Right raises by one") << int(Qt::Key_Right) << 501;
        QTest::newRow("Down raises by one") << int(Qt::Key_Down) << 501;
        QTest::newRow("Left lowers by one") << int(Qt::Key_Left) << 499;
        QTest::newRow("Up lowers by one") << int(Qt::Key_Up) << 499;
        QTest::newRow("Page Down raises by ten") << int(Qt::Key_PageDown) << 510;
        QTest::newRow("Page Up lowers by ten") << int(Qt::Key_PageUp) << 490;
        QTest::newRow("Home goes to 1") << int(Qt::Key_Home) << 1;
        QTest::newRow("End goes to 999") << int(Qt::Key_End) << 999;
    }

    void keysMoveABarTheWayTheyPoint() {
        QFETCH(int, key);
        QFETCH(int, after);
        runDialog([&](frmConfig &d) {
            // Any bar would do; this is minusHigh. Starting from 500 leaves room for ten steps
            // either way and makes Home and End unmistakable.
            QScrollBar *b = bar(d, 3);
            b->setValue(500);
            b->setFocus();
            QTest::keyClick(b, static_cast<Qt::Key>(key));
            QCOMPARE(value(d, 3), QString::number(after));
        });
    }

    void aDraggedThumbChangesTheLabelOnlyOnRelease() {
        runDialog([](frmConfig &d) {
            QScrollBar *b = bar(d, 2);
            // Setting the slider down stands for holding the thumb with the mouse. With tracking
            // off the position moves to 321 while the value stays at the default 2 until the
            // release; with tracking on, the label would change at once.
            b->setSliderDown(true);
            b->setSliderPosition(321);
            QCOMPARE(value(d, 2), QStringLiteral("2"));
            b->setSliderDown(false);
            QCOMPARE(value(d, 2), QStringLiteral("321"));
        });
    }

    void writesAScreenshotForReview() {
        // Three digits make the value label as wide as it can get, so the picture shows whether
        // the number fits.
        ranges.addHigh = 999;
        runDialog([](frmConfig &d) {
            // The folder comes from a macro that the build defines and may not exist yet.
            QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
            const QString file = QStringLiteral(SCREENSHOT_DIR "/frmConfig.png");
            QVERIFY(d.grab().save(file));
            // An empty text means that no problem was found; otherwise the text becomes the
            // failure message.
            const QString problem = SavedPicture::problem(file, d);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        });
    }

    void aStoreThatCannotBeWrittenSaysSoAndTheRangesStillApply() {
        QVERIFY(QDir().mkpath(iniPath())); // a folder where the file must be
        MessageBoxAnswerer answerer;
        // The click must still close the dialog as accepted and apply the 11. The failed save
        // costs a warning, not the user's choice.
        const int result = runDialog([&](frmConfig &d) {
            bar(d, 0)->setValue(11);
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
        });
        QCOMPARE(answerer.seen().size(), 1);
        const MessageBoxAnswerer::Seen &seen = answerer.seen().first();
        QCOMPARE(seen.title, QStringLiteral("Abacuro"));
        QVERIFY(seen.text.contains(QStringLiteral("could not save")));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(ranges.addLow, 11);
        QVERIFY(QFileInfo(iniPath()).isDir());
    }

    void theScrollBarsStyleGoesWithTheDialog() {
        // Held by pointer so that the dialog can be destroyed in the middle of the test.
        auto dialog = std::make_unique<frmConfig>(ranges, store, QPixmap());
        // setStyle on a widget does not take ownership, so the dialog has to see to the style's
        // end itself. QPointer turns null when the style is deleted, which the last check relies
        // on.
        const QPointer<QStyle> style = bar(*dialog, 0)->style();
        QVERIFY(style != QApplication::style());
        for (int i = 1; i < 6; ++i) {
            // One style object serves the six bars, so following the first bar's pointer is
            // enough.
            QCOMPARE(bar(*dialog, i)->style(), style.data());
        }
        dialog.reset();
        QVERIFY(style.isNull());
    }

    // Last, as it changes the application's style (and puts it back after).
    void aClickInTheTrackStepsByTenWhateverTheStyleSays_data() {
        // Despite its name this is the index of a single bar, 0 to 5, giving twelve rows with the
        // two sides.
        QTest::addColumn<int>("pair");
        QTest::addColumn<bool>("rightOfTheThumb");
        QTest::addColumn<int>("after");
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("%s, right of the thumb", barNames[i]) << i << true << 510;
            QTest::addRow("%s, left of the thumb", barNames[i]) << i << false << 490;
        }
    }

    void aClickInTheTrackStepsByTenWhateverTheStyleSays() {
        QFETCH(int, pair);
        QFETCH(bool, rightOfTheThumb);
        QFETCH(int, after);
        // Made before the dialog, so the bars are built while the application's style asks for
        // jumps, and destroyed after the dialog has gone.
        const StyleThatJumpsToTheClick jumping;
        // Makes sure that the changed hint is in force; without it the test would pass without
        // showing anything.
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition));
        runDialog([&](frmConfig &d) {
            QScrollBar *b = bar(d, pair);
            b->setValue(500);
            // Both points lie 20 pixels from an end of the track. A jump would take the value far
            // from 500, so 510 and 490 show a page step on either side.
            const int x = rightOfTheThumb ? b->width() - 20 : 20;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x, b->height() / 2));
            QCOMPARE(value(d, pair), QString::number(after));
            QCOMPARE(b->value(), after);
        });
    }
};

// The configuration home is redirected before the application starts, as a fallback behind the
// folder that init sets.
int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    // The face the game draws with; see the window's font set-up.
    const int face = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    // The bold face belongs to the same family, so the bold captions and numbers are drawn with it
    // and not with a thickened regular face.
    QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"));
    // Adding a font gives -1 when the file cannot be loaded. The application then keeps its own
    // font, and the checks for 8.25 points depend on what that is.
    if (face >= 0) {
        QFont font(QFontDatabase::applicationFontFamilies(face).value(0));
        font.setPointSizeF(8.25);
        QApplication::setFont(font);
    }
    // Made after the application object, which must exist before a widget can be created.
    frmConfigTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmConfigTest.moc"
