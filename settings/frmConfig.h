#pragma once

#include <QDialog>

#include <array>

struct DrillRanges;
class SettingsStore;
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
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls(const QPixmap &pencil);
    void Form_Load();
    // The number a value label's text begins with.
    static int labelValue(const QLabel *label);

    DrillRanges &ranges;
    SettingsStore &store;
    std::array<QLabel *, pairCount> valueLabels{};
    std::array<QScrollBar *, pairCount> scrollBars{};
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;
};
