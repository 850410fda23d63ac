/*
 * Shows the state of one child's class and lets the parent join or leave it. The class file is the
 * source of truth: refresh() reads it, sets the text and the button and notes in joined what a
 * click will do. A click then opens the join dialog, or asks and removes the password and the
 * file, and ends in another refresh().
 */
#include "ClassRow.h"

#include "ClassFile.h"
#include "ClassStatusText.h"
#include "JoinClassDialog.h"
#include "PgPassFile.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

ClassRow::ClassRow(QString folder, QWidget *parent) : QWidget(parent), folder(std::move(folder)) {
    //: What a screen reader calls the progress window's row of the child's class.
    setAccessibleName(tr("Class"));
    lblClass = new QLabel(this);
    lblClass->setObjectName(QStringLiteral("lblClass"));
    lblClass->setWordWrap(true);
    lblClass->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdClass = new QPushButton(this);
    cmdClass->setObjectName(QStringLiteral("cmdClass"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblClass, 1);
    layout->addWidget(cmdClass, 0, Qt::AlignTop | Qt::AlignRight);
    connect(cmdClass, &QPushButton::clicked, this, &ClassRow::cmdClass_Click);
    refresh();
}

QString ClassRow::classFilePath() const {
    return ClassFile::pathIn(folder, child);
}

void ClassRow::setChild(int id, const QString &name) {
    child = id;
    childName = name;
    refresh();
}

// An unreadable file counts as not joined: its error is shown and the button offers to join. With
// neither class nor error the label is hidden.
void ClassRow::refresh() {
    QString error;
    const std::optional<ClassFile::Joined> shown = ClassFile(classFilePath()).load(&error);
    joined = shown.has_value();
    lblClass->setText(shown ? ClassStatusText::of(*shown) : error);
    lblClass->setVisible(!lblClass->text().isEmpty());
    cmdClass->setText(joined ? tr("Leave the cl&ass…") : tr("&Join a class…"));
}

void ClassRow::cmdClass_Click() {
    const ClassFile file(classFilePath());
    if (!joined) {
        JoinClassDialog join(childName, file, PgPassFile(), this);
        join.exec();
        refresh();
        return;
    }
    // The file is read again, as it may have changed since the last refresh. If it no longer
    // loads, the question has no class name and no password entry is looked for.
    const std::optional<ClassFile::Joined> shown = file.load();
    QMessageBox ask(QMessageBox::Question, tr("Abacuro"),
                    //: %1 the class's name.
                    tr("Leave the class %1? The answers it has received stay on the server; "
                       "this computer sends no more.")
                        .arg(shown ? shown->className : QString()),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("msgLeaveClass"));
    ask.button(QMessageBox::Yes)->setText(tr("&Leave"));
    // Enter pressed without thought then keeps the class.
    ask.setDefaultButton(QMessageBox::Cancel);
    if (ask.exec() != QMessageBox::Yes) {
        return;
    }
    QString error;
    // The password entry is found by the host, port, database and login in shown, read before the
    // file is removed.
    if (shown) {
        PgPassFile().remove(shown->host, shown->port, shown->database, shown->login, &error);
    }
    if (!file.remove(&error)) {
        QMessageBox::warning(this, tr("Abacuro"), tr("The class could not be left: %1").arg(error));
    }
    refresh();
}
