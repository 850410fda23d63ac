#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

struct DrillRanges;
class SettingsStore;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

// The range dialog: six scroll bars for the lowest and highest operand of
// each operation. OK refuses equal bounds, puts reversed ones in order,
// saves them and closes; Cancel, Escape-free closing and a close request
// change nothing. Enter presses only a button that has the focus.
class frmConfig : public QDialog {
    Q_OBJECT

public:
    frmConfig(DrillRanges &ranges, SettingsStore &store, const QPixmap &pencil,
              QWidget *parent = nullptr);

    // The value labels and scroll bars in key order: addLow, addHigh,
    // minusLow, minusHigh, multiLow, multiHigh.
    static constexpr int pairCount = 6;

public Q_SLOTS:
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Its table names the controls below.
    friend struct RangeDialogDesign;

    void createControls(const QPixmap &pencil);
    void Form_Load();
    // The number a value label's text begins with.
    static int labelValue(const QLabel *label);

    DrillRanges &ranges;
    SettingsStore &store;

    // The controls by their design names, made from RangeDialogDesign.
    QGroupBox *Frame1 = nullptr;
    QLabel *lbl_0 = nullptr;
    QLabel *lblAl = nullptr;
    QScrollBar *hsAl = nullptr;
    QLabel *lbl_1 = nullptr;
    QLabel *lblAh = nullptr;
    QScrollBar *hsAh = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *lbl_3 = nullptr;
    QLabel *lblSl = nullptr;
    QScrollBar *hsSl = nullptr;
    QLabel *lbl_2 = nullptr;
    QLabel *lblSh = nullptr;
    QScrollBar *hsSh = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *lbl_5 = nullptr;
    QLabel *lblMl = nullptr;
    QScrollBar *hsMl = nullptr;
    QLabel *lbl_4 = nullptr;
    QLabel *lblMh = nullptr;
    QScrollBar *hsMh = nullptr;
    QLabel *lbl_6 = nullptr;
    QLabel *lbl_7 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

    // One bound being edited: its scroll bar, the label that shows it and
    // the field it loads from.
    struct Bound {
        QScrollBar *bar = nullptr;
        QLabel *value = nullptr;
        std::int16_t DrillRanges::*field = nullptr;
    };
    // In key order, as the design table lists the scroll bars.
    std::array<Bound, pairCount> bounds{};
};
