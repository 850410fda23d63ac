#pragma once

#include "Child.h"

#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QString>

// The family's children, kept in one JSON file of the account's (children.json
// in the folder of the range store). No file is no children: the game is then
// as it has always been. The file is written whole and readable by its owner
// alone; a file that cannot be read or understood is reported by load() and is
// never written over.
class FamilyFile {
    Q_DECLARE_TR_FUNCTIONS(FamilyFile)
public:
    // Names are trimmed and hold 1 to this many characters.
    static constexpr int longestName = 30;

    // <config>/Abacuro/children.json.
    static QString defaultPath();
    explicit FamilyFile(QString path = defaultPath());

    // Reads the file; a missing file is no children (true). False, with the reason in
    // *error, for a file that cannot be read or understood (then: no children, and the
    // file is never written over).
    bool load(QString *error = nullptr);
    // Writes the file whole (mode 0600). False, with the reason in *error, when it
    // could not be written or when load() found it damaged.
    bool save(QString *error = nullptr);

    std::vector<Child> children() const;   // those not kept aside, in their order
    std::vector<Child> everyChild() const; // kept aside too (for names in exports)
    // Not kept aside; the name is trimmed and compared without regard to case.
    std::optional<Child> byName(const QString &name) const;
    std::optional<Child> byId(int id) const; // kept aside too

    // The problem with a name for a new child or for renaming child renamedId (empty,
    // too long, taken by another child), in the program's words; empty when it may
    // be used. Children kept aside do not hold on to their names.
    QString nameProblem(const QString &name, int renamedId = 0) const;
    // The new child with the next unused id (the first one added is id 1), or a child
    // with id 0 when the name has a problem or the picture is not 1 to pictureCount.
    Child add(const QString &name, int picture);
    // False for an unknown or kept-aside id, a name with a problem or a picture out of range.
    bool rename(int id, const QString &name);
    bool setPicture(int id, int picture);
    // keepHistory: the child is kept aside; otherwise it leaves the file. Its id is
    // never given again either way.
    void remove(int id, bool keepHistory);

    // The child the progress window showed last, when it is still shown; else the
    // first child's id, or 0 without children.
    int lastShown() const;
    void setLastShown(int id);

private:
    Child *find(int id);

    QString path;
    std::vector<Child> family;
    int nextId = 1;
    int shown = 0;
    // What load() found wrong with the file, which save() then leaves alone.
    QString damage;
};
