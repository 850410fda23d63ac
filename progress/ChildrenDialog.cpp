/*
 * A dialog that edits the family's children and writes each change to file before going on. The
 * list, the name box and the picture box work as one form: listChildren rebuilds the list, and
 * lstChildren_Changed copies the chosen child into the boxes. The three button slots share one
 * path: check, copy the family, change it, call save, put the copy back if that failed, and list
 * again. Erasing a history goes through the store and comes before any change to the family.
 */
#include "ChildrenDialog.h"

#include "Child.h"
#include "FamilyFile.h"
#include "HistoryStore.h"
#include "PictureCatalogue.h"
#include "PictureIndex.h"
#include "ProblemBanner.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize iconSize(32, 32);

} // namespace

// Builds the widgets, lays them out, connects them and only then fills the list, because filling
// it sets the name box, the picture box and two of the buttons.
ChildrenDialog::ChildrenDialog(FamilyFile &family, HistoryStore &store, QWidget *parent)
    : QDialog(parent), family(family), store(store),
      pictures(std::make_unique<PictureCatalogue>(qApp->devicePixelRatio())) {
    setObjectName(QStringLiteral("frmChildren"));
    setWindowTitle(tr("Abacuro  -  Children"));
    auto *intro = new QLabel(tr("Each child has ranges and a history of their own. The first "
                                "child added takes the history kept so far."),
                             this);
    intro->setWordWrap(true);
    lstChildren = new QListWidget(this);
    lstChildren->setObjectName(QStringLiteral("lstChildren"));
    lstChildren->setIconSize(iconSize);
    lstChildren->setAccessibleName(tr("Children"));
    auto *lblName = new QLabel(tr("&Name:"), this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // Caps typing at the longest name the family file takes, so the box cannot hold a longer one.
    txtName->setMaxLength(FamilyFile::longestName);
    lblName->setBuddy(txtName);
    auto *lblPicture = new QLabel(tr("&Picture:"), this);
    cboPicture = new QComboBox(this);
    cboPicture->setObjectName(QStringLiteral("cboPicture"));
    cboPicture->setIconSize(iconSize);
    // Pictures are numbered from 1 while the catalogue's run starts at firstReward, hence the - 1:
    // n = 1 gives firstReward itself, n = 3 gives firstReward + 2. The number n is also kept as
    // the item's data, which is what the Add and Save slots read back.
    for (int n = 1; n <= Child::pictureCount; ++n) {
        cboPicture->addItem(QIcon(pictures->picture(Pictures::firstReward + n - 1)),
                            tr("Picture %1").arg(n), n);
    }
    lblPicture->setBuddy(cboPicture);
    cmdAdd = new QPushButton(tr("&Add as a new child"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSave = new QPushButton(tr("&Save for the chosen child"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdRemove = new QPushButton(tr("&Remove the chosen child…"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    lblProblem = ProblemBanner::make(this);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto *form = new QGridLayout;
    form->addWidget(lblName, 0, 0);
    form->addWidget(txtName, 0, 1);
    form->addWidget(lblPicture, 1, 0);
    form->addWidget(cboPicture, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdRemove);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(lstChildren, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(lblProblem);
    layout->addWidget(close);

    connect(cmdAdd, &QPushButton::clicked, this, &ChildrenDialog::cmdAdd_Click);
    connect(cmdSave, &QPushButton::clicked, this, &ChildrenDialog::cmdSave_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &ChildrenDialog::cmdRemove_Click);
    connect(lstChildren, &QListWidget::currentRowChanged, this,
            &ChildrenDialog::lstChildren_Changed);
    // A Close button has the reject role, so pressing it arrives as rejected rather than accepted.
    // Nothing is left to save at that point.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needs every widget above to exist, since it ends in lstChildren_Changed.
    listChildren(family.lastShown());
    resize(560, 420);
}

// Defined here, where PictureCatalogue is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
ChildrenDialog::~ChildrenDialog() = default;

// Rebuilds the list from the family and chooses the child whose id is current. The problem banner
// is left alone, so a message set just before stays in view.
void ChildrenDialog::listChildren(int current) {
    // Clearing the list and choosing an item would each run lstChildren_Changed on a half-filled
    // list. Signals stay off until the end of the method, which is why the slot is called by hand
    // at the bottom.
    const QSignalBlocker blocker(lstChildren);
    lstChildren->clear();
    for (const Child &child : family.children()) {
        auto *item =
            new QListWidgetItem(QIcon(pictures->picture(Pictures::firstReward + child.picture - 1)),
                                child.name, lstChildren);
        // The id travels with the item, so the chosen child is found without relying on its name
        // or its row.
        item->setData(Qt::UserRole, child.id);
        if (child.id == current) {
            lstChildren->setCurrentItem(item);
        }
    }
    // An id that is not listed, as after an addition that was taken back, falls back to the first
    // child. An empty family leaves nothing chosen.
    if (lstChildren->currentItem() == nullptr && lstChildren->count() > 0) {
        lstChildren->setCurrentRow(0);
    }
    lstChildren_Changed();
}

int ChildrenDialog::currentChild() const {
    const QListWidgetItem *item = lstChildren->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

// Puts the chosen child into the boxes. With none chosen, Save and Remove are disabled and the
// boxes keep what they hold, so a name can still be typed for a first child.
void ChildrenDialog::lstChildren_Changed() {
    const std::optional<Child> child = family.byId(currentChild());
    cmdSave->setEnabled(child.has_value());
    cmdRemove->setEnabled(child.has_value());
    if (child) {
        txtName->setText(child->name);
        // Looks the picture up by its number, not by its position in the box.
        cboPicture->setCurrentIndex(cboPicture->findData(child->picture));
    }
}

// An empty text hides the banner, so say(QString()) is how an old message is cleared.
void ChildrenDialog::say(const QString &problem) {
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
}

bool ChildrenDialog::save() {
    QString error;
    if (!family.save(&error)) {
        say(error);
        return false;
    }
    // A save that works also removes the message of an earlier failure.
    say(QString());
    return true;
}

void ChildrenDialog::cmdAdd_Click() {
    // Checked before anything changes: a refused name leaves the family as it was, and returning
    // without listing again keeps the typed text for correction.
    const QString problem = family.nameProblem(txtName->text());
    if (!problem.isEmpty()) {
        say(problem);
        return;
    }
    // A full copy to go back to. family is a reference, so assigning the copy restores the
    // caller's object too, and memory and file agree again.
    const FamilyFile before = family;
    const Child added = family.add(txtName->text(), cboPicture->currentData().toInt());
    if (!save()) {
        family = before; // as the file still has it
    }
    listChildren(added.id);
}

void ChildrenDialog::cmdSave_Click() {
    const std::optional<Child> child = family.byId(currentChild());
    if (!child) {
        return;
    }
    const QString problem = family.nameProblem(txtName->text(), child->id);
    if (!problem.isEmpty()) {
        say(problem);
        return;
    }
    // Taken before both changes, so a failed save undoes the new name and the new picture
    // together.
    const FamilyFile before = family;
    family.rename(child->id, txtName->text());
    family.setPicture(child->id, cboPicture->currentData().toInt());
    if (!save()) {
        family = before;
    }
    listChildren(child->id);
}

void ChildrenDialog::cmdRemove_Click() {
    // The optional holds its own Child, so the id and the name stay usable after the family has
    // removed theirs.
    const std::optional<Child> child = family.byId(currentChild());
    if (!child) {
        return;
    }
    QMessageBox ask(QMessageBox::Question, tr("Abacuro"),
                    tr("Remove %1? Their history can be kept aside: it is no longer shown, but "
                       "stays in exported files. Or it can be erased, which cannot be undone.")
                        .arg(child->name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("msgRemoveChild"));
    // Only the labels change; exec still returns Save, Discard or Cancel, and the tests below rely
    // on that.
    ask.button(QMessageBox::Save)->setText(tr("&Keep it aside"));
    ask.button(QMessageBox::Discard)->setText(tr("&Erase it"));
    // Enter on the open question cancels, so a removal needs a deliberate choice.
    ask.setDefaultButton(QMessageBox::Cancel);
    const int answer = ask.exec();
    // Anything but the two removing answers, including closing the box with Escape, leaves the
    // child in place.
    if (answer != QMessageBox::Save && answer != QMessageBox::Discard) {
        return;
    }
    const bool keep = answer == QMessageBox::Save;
    // The history goes first: a child whose history could not be erased stays listed.
    if (!keep && store.erase(child->id) != HistoryStore::Status::Ok) {
        say(tr("The history of %1 could not be erased: %2").arg(child->name, store.problem()));
        return;
    }
    const FamilyFile before = family;
    family.remove(child->id, keep);
    if (!save()) {
        family = before;
    }
    // The removed child's id is of no use here, so the family says which child to choose next.
    listChildren(family.lastShown());
}
