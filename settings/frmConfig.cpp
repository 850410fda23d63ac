/*
 * Lets the user edit the six bounds of the drill ranges in a modal dialog. The constructor first
 * makes the controls from the design table, which also fills bounds, and then Form_Load copies the
 * current ranges into them. From then on the value labels hold what will be saved: a bar writes
 * its label when its value changes, and OK reads the labels back. OK refuses a pair of equal
 * numbers, puts reversed pairs in order, and hands the texts to SaveRanges, which updates the
 * ranges. Cancel closes without writing to them.
 */
#include "frmConfig.h"

#include "DialogFlags.h"
#include "DrillRanges.h"
#include "FocusedButtonKeys.h"
#include "FormText.h"
#include "PagingScrollBarStyle.h"
#include "RangeDialogDesign.h"
#include "RangeSettings.h"
#include "ScreenCentre.h"
#include "SettingsStore.h"
#include "Twips.h"

#include <variant>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

using Design = RangeDialogDesign;

// Fonts and colours set field by field, so that they do not inherit the
// frame's bold purple caption look.
QFont dialogFont(bool bold) {
    QFont font = QApplication::font();
    font.setPointSizeF(Design::points);
    font.setBold(bold);
    return font;
}

// Without a colour group, setColor changes the active, inactive and disabled colours alike.
QPalette textPalette(const QPalette &base, const QColor &text) {
    QPalette palette = base;
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// A control named and placed as its row says.
template <typename Widget> Widget *placed(Widget *control, const Design::Control &row) {
    control->setObjectName(QLatin1String(row.name));
    control->setGeometry(Twips::toRect(row.area));
    return control;
}

// Joins several lambdas into one callable, from which std::visit picks the overload for the member
// pointer's type. A kind of control added to the variant without a lambda here does not compile.
template <typename... Make> struct Overloaded : Make... { using Make::operator()...; };

} // namespace

frmConfig::frmConfig(DrillRanges &ranges, SettingsStore &store, const QPixmap &pencil,
                     QWidget *parent)
    : QDialog(parent, fixedDialogFlags), ranges(ranges), store(store) {
    createControls(pencil);
    FocusedButtonKeys::install(this);
    Form_Load();
}

void frmConfig::createControls(const QPixmap &pencil) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(tr(Design::caption));
    setFixedSize(Twips::toRect(Design::clientArea).size());
    setModal(true);

    setFont(dialogFont(false));
    const QPalette plain = textPalette(palette(), palette().color(QPalette::WindowText));
    const QPalette frameCaption = textPalette(palette(), QColor(Design::frameCaptionColour));

    // QWidget::setStyle does not take ownership, so one style serves all the bars and the dialog,
    // as its parent, deletes it.
    auto *barStyle = new PagingScrollBarStyle(this);
    std::size_t nextBound = 0;
    // The caption of the row being made, which names its scroll bar for
    // screen readers with its box: "Add, Lowest number".
    QString rowCaption;
    QWidget *previous = nullptr;
    // Bars and buttons take the focus, by Tab in the order they are made.
    const auto takesFocus = [&](QWidget *control) {
        control->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    };

    for (const Design::Control &row : Design::controls()) {
        // The frame's pointer is already set here, since the design's check puts a container's row
        // before those inside it.
        QWidget *container =
            row.inside != nullptr ? this->*row.inside : static_cast<QWidget *>(this);
        const QString caption = row.caption != nullptr ? tr(row.caption) : QString();
        const Overloaded make{
            [&](QGroupBox *frmConfig::*member) {
                auto *frame = placed(new QGroupBox(caption, container), row);
                frame->setFont(dialogFont(true));
                frame->setPalette(frameCaption);
                this->*member = frame;
            },
            [&](QLabel *frmConfig::*member) {
                auto *label = placed(new QLabel(caption, container), row);
                switch (row.look) {
                case Design::Look::Caption:
                    label->setFont(dialogFont(false));
                    label->setPalette(plain);
                    // Kept across the value label's row to the bar after it: lbl_0 sets "Lowest
                    // number", lblAl leaves it alone, and hsAl uses it.
                    rowCaption = caption;
                    break;
                case Design::Look::Value:
                    label->setAlignment(Qt::AlignCenter);
                    label->setFont(dialogFont(true));
                    label->setPalette(plain);
                    break;
                case Design::Look::Text:
                    // These labels sit in the dialog itself, so they inherit its plain font and
                    // need no reset.
                    label->setWordWrap(true);
                    break;
                case Design::Look::Picture:
                    label->setPixmap(pencil);
                    label->setAccessibleName(tr("Pencil"));
                    if (!pencil.isNull()) {
                        // The size is in logical pixels: a picture of 96 by 96 with a device pixel
                        // ratio of 2 gives a label of 48 by 48.
                        label->resize(pencil.deviceIndependentSize().toSize());
                    }
                    break;
                }
                this->*member = label;
            },
            [&](QScrollBar *frmConfig::*member) {
                auto *bar = placed(new QScrollBar(Qt::Horizontal, container), row);
                bar->setRange(Design::barMinimum, Design::barMaximum);
                bar->setSingleStep(Design::smallChange);
                bar->setPageStep(Design::largeChange);
                bar->setValue(Design::barMinimum);
                // The value follows a dragged thumb only when it is let go.
                bar->setTracking(false);
                // A click in the track moves by a large change on every desktop.
                bar->setStyle(barStyle);
                // Left and Right come the wrong way round from Qt's horizontal scroll bar.
                bar->installEventFilter(this);
                takesFocus(bar);
                if (auto *box = qobject_cast<QGroupBox *>(container)) {
                    bar->setAccessibleName(box->title() + QStringLiteral(", ") + rowCaption);
                }
                QLabel *value = this->*row.valueLabel;
                connect(bar, &QScrollBar::valueChanged, value,
                        [value](int v) { value->setText(QString::number(v)); });
                // Bars arrive in table order, so even places hold low bounds and odd places high
                // ones, which cmdOk_Click relies on. at() throws if there are more bars than
                // places.
                bounds.at(nextBound++) = {bar, value, row.bound};
                this->*member = bar;
            },
            [&](QPushButton *frmConfig::*member) {
                auto *button = placed(new QPushButton(caption, container), row);
                // Neither is a default button: Enter must not press one from elsewhere.
                button->setAutoDefault(false);
                button->setDefault(false);
                takesFocus(button);
                this->*member = button;
            },
        };
        std::visit(make, row.member);
    }

    // Connected after the loop, because its rows set both button pointers.
    connect(cmdOk, &QPushButton::clicked, this, &frmConfig::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmConfig::cmdCancel_Click);
}

void frmConfig::Form_Load() {
    for (const Bound &bound : bounds) {
        const int value = ranges.*bound.field;
        // The label is set directly because a bar emits valueChanged only on a change: it starts
        // at 1, so a stored bound of 1 would leave the label empty.
        bound.value->setText(QString::number(value));
        bound.bar->setValue(value);
    }
}

void frmConfig::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    centreOnScreen(this);
    bounds.front().bar->setFocus(Qt::OtherFocusReason);
}

// Reads the digits a label starts with: "120" gives 120, and a text with no leading digit gives 0,
// because toInt fails on an empty text.
int frmConfig::labelValue(const QLabel *label) {
    const QString text = label->text();
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit()) {
        ++digits;
    }
    return text.left(digits).toInt();
}

void frmConfig::cmdOk_Click() {
    std::array<int, pairCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = labelValue(bounds[i].value);
    }

    // Each operation's low bound comes just before its high one.
    for (std::size_t low = 0; low < values.size(); low += 2) {
        // All pairs are tested before any label is swapped, so a refused OK leaves the dialog open
        // with its numbers unchanged.
        if (values[low] == values[low + 1]) {
            QMessageBox box(
                QMessageBox::Question, tr("Abacuro - NO RANGE??"),
                FormText::forDisplay(
                    tr("The Minimum and Maximum numbers are the same!\r\n"
                       "There is NO range to pick from. Please correct this then click OK")),
                QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("msgNoRange"));
            box.exec();
            return;
        }
    }

    for (std::size_t low = 0; low < values.size(); low += 2) {
        // With 50 as the low number and 10 as the high one, the labels become 10 and 50. The bars
        // stay where they are, as only the labels' texts are saved.
        if (values[low + 1] < values[low]) {
            const QString lowText = bounds[low].value->text();
            bounds[low].value->setText(bounds[low + 1].value->text());
            bounds[low + 1].value->setText(lowText);
        }
    }

    std::array<QString, pairCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = bounds[i].value->text();
    }
    // SaveRanges sets the ranges even when it returns false, so a failed save only adds a warning
    // and the dialog is still accepted.
    if (!SaveRanges(store, ranges, texts)) {
        QMessageBox box(QMessageBox::Warning, tr("Abacuro"),
                        tr("Abacuro could not save the new ranges.\n\n"
                           "They are used until the game is closed; the next time it "
                           "starts, it uses the ranges saved before."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgNotSaved"));
        box.exec();
    }
    accept();
}

void frmConfig::cmdCancel_Click() {
    reject();
}

bool frmConfig::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *bar = qobject_cast<QScrollBar *>(watched);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (bar && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            // One step changes the value by 1 and stops at the ends: Right takes 41 to 42 and
            // leaves 999 as it is. Returning true keeps the key from the bar, which would
            // otherwise move as well.
            bar->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                    : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
