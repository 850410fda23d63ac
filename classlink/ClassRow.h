#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The progress window's row for the shown child's class: the class's state
// (ClassStatusText) and a button that joins a class or leaves it. A child's class is
// its file (ClassFile::pathIn) in folder, that of the family's file.
class ClassRow : public QWidget {
    Q_OBJECT
public:
    explicit ClassRow(QString folder, QWidget *parent = nullptr);

    // The child shown: its family id (1 without a family) and name (empty without one).
    void setChild(int child, const QString &name);
    // Reads the class file again, as the shipper of a game writes it meanwhile.
    void refresh();

    QPushButton *button() const { return cmdClass; }
    QString classFilePath() const;

private:
    void cmdClass_Click();

    QString folder;
    int child = 1;
    QString childName;
    QLabel *lblClass = nullptr;
    QPushButton *cmdClass = nullptr;
    bool joined = false;
};
