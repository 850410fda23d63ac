#pragma once

#include <QDialog>

#include <memory>

class FamilyFile;
class HistoryStore;
class PictureCatalogue;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The parent's list of the family's children, from the progress window: adds a child
// (a name and one of the mascot's pictures), renames one, changes its picture, and
// removes one with its history kept aside or erased. Every change is saved at once;
// what could not be saved is said in the dialog.
class ChildrenDialog : public QDialog {
    Q_OBJECT

public:
    // The family and the store must outlive the dialog; the family is loaded already.
    ChildrenDialog(FamilyFile &family, HistoryStore &store, QWidget *parent = nullptr);
    ~ChildrenDialog() override;

private Q_SLOTS:
    void cmdAdd_Click();
    void cmdSave_Click();
    void cmdRemove_Click();
    void lstChildren_Changed();

private:
    void listChildren(int current);
    int currentChild() const; // 0 for none
    // Writes the family; false after saying why it failed.
    bool save();
    void say(const QString &problem);

    FamilyFile &family;
    HistoryStore &store;
    std::unique_ptr<PictureCatalogue> pictures;
    QListWidget *lstChildren = nullptr;
    QLineEdit *txtName = nullptr;
    QComboBox *cboPicture = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdRemove = nullptr;
    QLabel *lblProblem = nullptr;
};
