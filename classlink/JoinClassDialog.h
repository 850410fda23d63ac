#pragma once

#include "ClassFile.h"
#include "PgPassFile.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Joins one child to a class on the school's server: the server's address and port,
// the database, the class and the child's login with its password, as the class's
// teacher gives them (or a join code of the administrator's tool, which fills in all
// but the password). Join keeps the password in libpq's password file and the rest in
// the child's class file; what could not be written is said in the dialog, which then
// stays open.
class JoinClassDialog : public QDialog {
    Q_OBJECT
public:
    // childName: whose class it is, in the dialog's heading (empty: no family).
    JoinClassDialog(const QString &childName, ClassFile classFile, PgPassFile passwords,
                    QWidget *parent = nullptr);

public Q_SLOTS:
    void accept() override;

private:
    void fieldsChanged();
    // Fills the fields from the join code typed or pasted.
    void codeChanged();

    ClassFile classFile;
    PgPassFile passwords;
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtHost = nullptr;
    QSpinBox *spnPort = nullptr;
    QLineEdit *txtDatabase = nullptr;
    QLineEdit *txtClass = nullptr;
    QLineEdit *txtLogin = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdJoin = nullptr;
    QLabel *lblProblem = nullptr;
};
