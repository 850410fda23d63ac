/*
 * Builds the form for joining a class and stores what was entered. A join code, when it parses, is
 * spread over the other fields, and each of those changes runs fieldsChanged, which decides
 * whether Join can be pressed. Pressing it runs accept, which writes the password first and the
 * class file second, and closes the dialog only when both are written. Both steps and the join
 * code report through the same problem label.
 */
#include "JoinClassDialog.h"

#include "JoinCode.h"

#include <utility>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

JoinClassDialog::JoinClassDialog(const QString &childName, ClassFile classFile,
                                 PgPassFile passwords, QWidget *parent)
    : QDialog(parent), classFile(std::move(classFile)), passwords(std::move(passwords)) {
    setObjectName(QStringLiteral("frmJoinClass"));
    setWindowTitle(tr("Join a class"));
    auto *intro =
        new QLabel(childName.isEmpty()
                       ? tr("The class's teacher gives the server, the class and a login with its "
                            "password. This computer then sends the answers to the class.")
                       //: %1 the child's name.
                       : tr("The class's teacher gives the server, the class and a login with its "
                            "password. This computer then sends %1's answers to the class.")
                             .arg(childName),
                   this);
    intro->setWordWrap(true);

    // Makes an edit whose changes run fieldsChanged. That slot reads all five edits and cmdJoin,
    // so no text may be set here in the constructor until all of them exist.
    const auto field = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        connect(edit, &QLineEdit::textChanged, this, &JoinClassDialog::fieldsChanged);
        return edit;
    };
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    // The code has a slot of its own and does not count towards Join, since the fields can also be
    // filled in by hand.
    connect(txtCode, &QLineEdit::textChanged, this, &JoinClassDialog::codeChanged);
    // The focus moves on to the password once the code is whole, and not while it is typed
    // (a code can read as whole before its last letters).
    connect(txtCode, &QLineEdit::returnPressed, this, [this] {
        // A hidden label with a login filled in stands for a code that was read; with a bad code
        // the focus stays here.
        if (lblProblem->isHidden() && !txtLogin->text().isEmpty()) {
            txtPassword->setFocus(Qt::OtherFocusReason);
        }
    });
    txtHost = field("txtHost");
    spnPort = new QSpinBox(this);
    spnPort->setObjectName(QStringLiteral("spnPort"));
    spnPort->setRange(1, 65535);
    spnPort->setValue(JoinCode::defaultPort);
    txtDatabase = field("txtDatabase");
    txtClass = field("txtClass");
    txtLogin = field("txtLogin");
    txtPassword = field("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    cmdJoin = buttons->addButton(tr("&Join"), QDialogButtonBox::AcceptRole);
    cmdJoin->setObjectName(QStringLiteral("cmdJoin"));
    cmdJoin->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &JoinClassDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    //: The line of the administrator's tool that carries the server, the class and the login.
    form->addRow(tr("Jo&in code:"), txtCode);
    form->addRow(tr("&Server:"), txtHost);
    form->addRow(tr("&Port:"), spnPort);
    form->addRow(tr("&Database:"), txtDatabase);
    form->addRow(tr("&Class:"), txtClass);
    form->addRow(tr("&Login:"), txtLogin);
    form->addRow(tr("Pass&word:"), txtPassword);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);
    // No field has text yet, so this first call leaves Join disabled.
    fieldsChanged();
    setMinimumWidth(420);
}

void JoinClassDialog::fieldsChanged() {
    bool filled = true;
    // The port is left out because the spin box holds a number from 1 to 65535 at any time. A
    // field of spaces alone counts as empty.
    for (const QLineEdit *edit : {txtHost, txtDatabase, txtClass, txtLogin, txtPassword}) {
        filled = filled && !edit->text().trimmed().isEmpty();
    }
    cmdJoin->setEnabled(filled);
}

void JoinClassDialog::codeChanged() {
    const QString text = txtCode->text().trimmed();
    QString problem;
    const std::optional<JoinCode> code =
        text.isEmpty() ? std::nullopt : JoinCode::parse(text, &problem);
    // An emptied code field is no mistake and hides the label, as does a good code. This also
    // clears a message that accept left there.
    lblProblem->setVisible(!text.isEmpty() && !code);
    if (!code) {
        lblProblem->setText(tr("This is not a join code of the class."));
        return;
    }
    // Reached only with a whole code; a bad one returns above and leaves the fields as they were.
    // The password is not touched.
    txtHost->setText(code->host);
    spnPort->setValue(code->port);
    txtDatabase->setText(code->database);
    txtClass->setText(code->className);
    txtLogin->setText(code->login);
}

void JoinClassDialog::accept() {
    // The file and the password line are both written from this one value, so they agree on host,
    // port, database and login.
    const ClassFile::Joined joined =
        ClassFile::join(txtHost->text().trimmed(), spnPort->value(), txtDatabase->text().trimmed(),
                        txtClass->text().trimmed(), txtLogin->text().trimmed());
    QString error;
    // Goes first, so that a failure here leaves no new class file, the file whose presence makes
    // ClassShippingLibrary start shipping. The password is passed untrimmed, as spaces may belong
    // to it.
    if (!passwords.put(joined.host, joined.port, joined.database, joined.login, txtPassword->text(),
                       &error)) {
        //: %1 the file, %2 the system's reason.
        lblProblem->setText(
            tr("The password could not be kept in %1: %2").arg(passwords.path(), error));
        lblProblem->show();
        return;
    }
    // On failure the password line stays behind; another Join with the same fields replaces it
    // rather than adding a second.
    if (!classFile.save(joined, &error)) {
        lblProblem->setText(tr("The class could not be kept: %1").arg(error));
        lblProblem->show();
        return;
    }
    QDialog::accept();
}
