#include "frmConfig.h"

#include "DrillRanges.h"
#include "RangeSettings.h"
#include "SettingsStore.h"
#include "Twips.h"

#include <utility>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

QRect twips(int left, int top, int width, int height) {
    return {Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
            Twips::toPixels(height)};
}

// Fonts and colours set field by field, so that they do not inherit the
// frame's bold purple caption look.
QFont dialogFont(bool bold) {
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QPalette textPalette(const QPalette &base, const QColor &text) {
    QPalette palette = base;
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

struct FrameLayout {
    const char *name;
    const char *caption;
    int left;
    // Label names and value-label lefts differ a little from frame to frame.
    const char *lowCaption;
    const char *highCaption;
    int lowCaptionLeft;
    int highCaptionLeft;
    int lowValueLeft;
    int highValueLeft;
    const char *lowValueName;
    const char *highValueName;
    const char *lowBarName;
    const char *highBarName;
};

constexpr FrameLayout frames[] = {
    {"Frame1", "Add", 120, "lbl_0", "lbl_1", 360, 420, 1560, 1560, "lblAl", "lblAh", "hsAl",
     "hsAh"},
    {"Frame2", "Subtract", 2640, "lbl_3", "lbl_2", 360, 360, 1500, 1560, "lblSl", "lblSh", "hsSl",
     "hsSh"},
    {"Frame3", "Multiply", 5160, "lbl_5", "lbl_4", 360, 360, 1500, 1500, "lblMl", "lblMh", "hsMl",
     "hsMh"},
};

constexpr std::int16_t DrillRanges::*fields[frmConfig::pairCount] = {
    &DrillRanges::addLow,    &DrillRanges::addHigh,  &DrillRanges::minusLow,
    &DrillRanges::minusHigh, &DrillRanges::multiLow, &DrillRanges::multiHigh};

// Message boxes show line breaks as plain new lines.
QString shown(const char *text) {
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

frmConfig::frmConfig(DrillRanges &ranges, SettingsStore &store, const QPixmap &pencil,
                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ranges(ranges),
      store(store) {
    createControls(pencil);
    Form_Load();
}

void frmConfig::createControls(const QPixmap &pencil) {
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(
        QStringLiteral("Abacuro - Configure the Range for the numbers (between 1 and 999)"));
    setFixedSize(twips(0, 0, 7650, 2685).size());
    setModal(true);

    setFont(dialogFont(false));
    const QColor textColour = palette().color(QPalette::WindowText);
    QWidget *previous = nullptr;
    int pair = 0;
    for (const FrameLayout &f : frames) {
        auto *frame = new QGroupBox(QString::fromUtf8(f.caption), this);
        frame->setObjectName(QLatin1String(f.name));
        frame->setGeometry(twips(f.left, 120, 2355, 1575));
        frame->setFont(dialogFont(true));
        frame->setPalette(textPalette(palette(), QColor(128, 0, 128)));

        const struct {
            const char *captionName;
            const char *captionText;
            int captionLeft;
            int rowTop;
            const char *valueName;
            int valueLeft;
            const char *barName;
            int barTop;
        } rows[] = {
            {f.lowCaption, "Lowest number", f.lowCaptionLeft, 300, f.lowValueName, f.lowValueLeft,
             f.lowBarName, 540},
            {f.highCaption, "Highest number", f.highCaptionLeft, 840, f.highValueName,
             f.highValueLeft, f.highBarName, 1080},
        };
        for (const auto &row : rows) {
            auto *caption = new QLabel(QString::fromUtf8(row.captionText), frame);
            caption->setObjectName(QLatin1String(row.captionName));
            caption->setGeometry(twips(row.captionLeft, row.rowTop, 1155, 195));
            caption->setFont(dialogFont(false));
            caption->setPalette(textPalette(palette(), textColour));

            auto *value = new QLabel(QStringLiteral("888"), frame);
            value->setObjectName(QLatin1String(row.valueName));
            value->setGeometry(twips(row.valueLeft, row.rowTop, 495, 195));
            value->setAlignment(Qt::AlignCenter);
            value->setFont(dialogFont(true));
            value->setPalette(textPalette(palette(), textColour));

            auto *bar = new QScrollBar(Qt::Horizontal, frame);
            bar->setObjectName(QLatin1String(row.barName));
            bar->setGeometry(twips(240, row.barTop, 1875, 195));
            bar->setRange(1, 999);
            bar->setSingleStep(1);
            bar->setPageStep(10);
            bar->setValue(1);
            // The value follows a dragged thumb only when it is let go.
            bar->setTracking(false);
            // Left and Right come the wrong way round from Qt's horizontal scroll bar.
            bar->installEventFilter(this);
            bar->setFocusPolicy(Qt::StrongFocus);
            connect(bar, &QScrollBar::valueChanged, value,
                    [value](int v) { value->setText(QString::number(v)); });

            valueLabels[static_cast<std::size_t>(pair)] = value;
            scrollBars[static_cast<std::size_t>(pair)] = bar;
            if (previous) {
                setTabOrder(previous, bar);
            }
            previous = bar;
            ++pair;
        }
    }

    auto *about = new QLabel(
        QStringLiteral("Abacuro will use the above settings to generate the numbers used in the "
                       "math expressions."),
        this);
    about->setObjectName(QStringLiteral("lbl_6"));
    about->setGeometry(twips(180, 1740, 4875, 435));
    about->setWordWrap(true);

    auto *howTo = new QLabel(
        QStringLiteral("To change the range, use the slider bars - the adjacent numbers will "
                       "change. Click OK to save the changes, or Cancel to discard."),
        this);
    howTo->setObjectName(QStringLiteral("lbl_7"));
    howTo->setGeometry(twips(180, 2220, 4875, 435));
    howTo->setWordWrap(true);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(pencil);
    image->setGeometry(
        QRect(twips(5520, 1920, 480, 480).topLeft(),
              pencil.isNull() ? QSize(32, 32) : pencil.deviceIndependentSize().toSize()));

    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twips(6540, 1800, 975, 375));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twips(6540, 2220, 975, 375));
    for (QPushButton *button : {cmdOk, cmdCancel}) {
        // Neither is a default button: Enter must not press one from elsewhere.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    setTabOrder(previous, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, &frmConfig::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmConfig::cmdCancel_Click);
}

void frmConfig::Form_Load() {
    for (std::size_t i = 0; i < valueLabels.size(); ++i) {
        const int value = ranges.*fields[i];
        valueLabels[i]->setText(QString::number(value));
        scrollBars[i]->setValue(value);
    }
}

void frmConfig::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    scrollBars[0]->setFocus(Qt::OtherFocusReason);
}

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
        values[i] = labelValue(valueLabels[i]);
    }

    if (values[0] == values[1] || values[2] == values[3] || values[4] == values[5]) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Abacuro - NO RANGE??"),
                        shown("The Minimum and Maximum numbers are the same!\r\n"
                              "There is NO range to pick from. Please correct this then click OK"),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgNoRange"));
        box.exec();
        return;
    }

    for (std::size_t low = 0; low < values.size(); low += 2) {
        if (values[low + 1] < values[low]) {
            const QString lowText = valueLabels[low]->text();
            valueLabels[low]->setText(valueLabels[low + 1]->text());
            valueLabels[low + 1]->setText(lowText);
        }
    }

    std::array<QString, pairCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = valueLabels[i]->text();
    }
    if (!SaveRanges(store, ranges, texts)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Abacuro"),
                        QStringLiteral("Abacuro could not save the new ranges.\n\n"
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
            bar->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                    : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfig::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QPushButton *>(focusWidget())) {
            button->click();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
