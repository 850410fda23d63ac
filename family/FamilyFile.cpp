/*
 * Keeps the family's children in memory and moves them to and from a JSON file. load() checks
 * every entry and gives up the whole list at the first fault, remembering it in damage; from then
 * on save() and add() refuse, so the file on disk stays as it was. The methods that change a child
 * work in memory only, and the caller has to call save() afterwards. Children removed with their
 * history stay in the list marked keptAside, and the lookups differ in whether they see them.
 */
#include "FamilyFile.h"

#include "AccountFile.h"

#include <algorithm>
#include <set>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// load() refuses a file with any other number, so raising it shuts out existing files unless
// load() learns to read them.
constexpr int fileVersion = 1;

const QString versionKey = QStringLiteral("version");
const QString childrenKey = QStringLiteral("children");
const QString nextIdKey = QStringLiteral("nextId");
const QString lastShownKey = QStringLiteral("lastShown");
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString pictureKey = QStringLiteral("picture");
const QString keptAsideKey = QStringLiteral("keptAside");

bool pictureInRange(int picture) {
    return picture >= 1 && picture <= Child::pictureCount;
}

// A whole number in JSON (which has only doubles), or nothing.
std::optional<int> wholeNumber(const QJsonValue &value) {
    // A missing key gives an undefined value, which is no double either and so comes back as
    // nothing.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (number != static_cast<double>(static_cast<int>(number))) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

void tell(QString *error, const QString &text) {
    if (error) {
        *error = text;
    }
}

} // namespace

QString FamilyFile::defaultPath() {
    return AccountFile::folder() + QStringLiteral("/children.json");
}

FamilyFile::FamilyFile(QString path) : path(std::move(path)) {}

// Empties the family first, so nothing from an earlier load remains. A file that does not exist is
// a family without children, not an error.
bool FamilyFile::load(QString *error) {
    family.clear();
    nextId = 1;
    shown = 0;
    damage.clear();
    QFile file(path);
    if (!file.exists()) {
        return true;
    }
    // Also drops the entries read before the fault, so a half-read list is never used.
    const auto damaged = [&](const QString &why) {
        family.clear();
        nextId = 1;
        shown = 0;
        damage = tr("The list of children in %1 cannot be used (%2); Abacuro leaves it as it is.")
                     .arg(QDir::toNativeSeparators(path), why);
        tell(error, damage);
        return false;
    };
    if (!file.open(QIODevice::ReadOnly)) {
        return damaged(file.errorString());
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
        return damaged(tr("it is not a list of children"));
    }
    const QJsonObject root = document.object();
    // A missing version compares unequal as well, because an empty optional never equals a number.
    if (wholeNumber(root.value(versionKey)) != fileVersion) {
        return damaged(tr("it was written by another version of Abacuro"));
    }
    if (!root.value(childrenKey).isArray()) {
        return damaged(tr("it is not a list of children"));
    }
    std::set<int> ids;
    int highestId = 0;
    for (const QJsonValue &entry : root.value(childrenKey).toArray()) {
        const QJsonObject object = entry.toObject();
        const std::optional<int> id = wholeNumber(object.value(idKey));
        const std::optional<int> picture = wholeNumber(object.value(pictureKey));
        const QJsonValue keptAside = object.value(keptAsideKey);
        Child child;
        child.name = object.value(nameKey).toString().trimmed();
        // The order counts: id is tested before it is read, and insert both records the id and
        // tells whether an earlier entry had it. A missing keptAside is accepted and means false.
        if (!id || *id < 1 || !ids.insert(*id).second || !picture || !pictureInRange(*picture) ||
            !object.value(nameKey).isString() || !(keptAside.isBool() || keptAside.isUndefined())) {
            return damaged(tr("a child's entry is damaged"));
        }
        child.id = *id;
        child.picture = *picture;
        child.keptAside = keptAside.toBool(false);
        // The names the parent gave pass the same rules when they come back.
        if (!nameProblem(child.name).isEmpty() && !child.keptAside) {
            return damaged(tr("a child's name is missing, too long or given twice"));
        }
        highestId = std::max(highestId, child.id);
        // Added only after the name check, which searches family and would otherwise find this
        // very child.
        family.push_back(child);
    }
    const std::optional<int> next = wholeNumber(root.value(nextIdKey));
    // With children 1 and 3 the next number must be at least 4; a 3 would be given twice. It may
    // be higher, since erased children leave gaps.
    if (!next || *next <= highestId) {
        return damaged(tr("the number for the next child is missing"));
    }
    nextId = *next;
    // Not checked against the children here; lastShown() does that when asked.
    shown = wholeNumber(root.value(lastShownKey)).value_or(0);
    return true;
}

// After a damaged load the family in memory is empty, and writing it would wipe out the file the
// parent may still want to rescue.
bool FamilyFile::save(QString *error) {
    if (!damage.isEmpty()) {
        tell(error, damage);
        return false;
    }
    QJsonArray list;
    // Goes through the whole list, kept-aside children included.
    for (const Child &child : family) {
        list.append(QJsonObject{{idKey, child.id},
                                {nameKey, child.name},
                                {pictureKey, child.picture},
                                {keptAsideKey, child.keptAside}});
    }
    const QJsonObject root{
        {versionKey, fileVersion}, {childrenKey, list}, {nextIdKey, nextId}, {lastShownKey, shown}};
    const auto failed = [&](const QString &why) {
        tell(error, tr("Abacuro could not write the list of children to %1: %2")
                        .arg(QDir::toNativeSeparators(path), why));
        return false;
    };
    QString why;
    switch (
        AccountFile::writeWhole(path, QJsonDocument(root).toJson(QJsonDocument::Indented), &why)) {
    case AccountFile::Written::Whole:
        return true;
    case AccountFile::Written::NoFolder:
        return failed(tr("its folder cannot be made"));
    case AccountFile::Written::Failed:
        break;
    }
    return failed(why);
}

std::vector<Child> FamilyFile::children() const {
    std::vector<Child> shownChildren;
    std::copy_if(family.begin(), family.end(), std::back_inserter(shownChildren),
                 [](const Child &child) { return !child.keptAside; });
    return shownChildren;
}

std::vector<Child> FamilyFile::everyChild() const {
    return family;
}

// Ignores case and outer spaces, and passes over kept-aside children, so their names are free to
// be used again.
std::optional<Child> FamilyFile::byName(const QString &name) const {
    const QString wanted = name.trimmed();
    for (const Child &child : family) {
        if (!child.keptAside && child.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return child;
        }
    }
    return std::nullopt;
}

// Finds kept-aside children too, unlike byName() and find().
std::optional<Child> FamilyFile::byId(int id) const {
    for (const Child &child : family) {
        if (child.id == id) {
            return child;
        }
    }
    return std::nullopt;
}

// An empty result means the name can be used. renamedId is the child being renamed, who may keep
// its own name, as when "anna" becomes "Anna".
QString FamilyFile::nameProblem(const QString &name, int renamedId) const {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return tr("Please give the child a name.");
    }
    // Counts code points, so a character that takes two QChars counts once.
    if (trimmed.toUcs4().size() > longestName) {
        return tr("A name can have at most %1 characters.").arg(longestName);
    }
    const std::optional<Child> holder = byName(trimmed);
    if (holder && holder->id != renamedId) {
        return tr("Another child is already called %1.").arg(holder->name);
    }
    return QString();
}

// A refused child comes back with id 0, which no real child has, and uses up no number.
Child FamilyFile::add(const QString &name, int picture) {
    if (!damage.isEmpty() || !nameProblem(name).isEmpty() || !pictureInRange(picture)) {
        return Child{};
    }
    const Child child{.id = nextId++, .name = name.trimmed(), .picture = picture};
    family.push_back(child);
    return child;
}

// The pointer leads into the vector, so it holds only until a child is added or erased.
Child *FamilyFile::find(int id) {
    const auto it = std::find_if(family.begin(), family.end(), [id](const Child &child) {
        return child.id == id && !child.keptAside;
    });
    return it == family.end() ? nullptr : &*it;
}

bool FamilyFile::rename(int id, const QString &name) {
    Child *child = find(id);
    if (!child || !nameProblem(name, id).isEmpty()) {
        return false;
    }
    child->name = name.trimmed();
    return true;
}

bool FamilyFile::setPicture(int id, int picture) {
    Child *child = find(id);
    if (!child || !pictureInRange(picture)) {
        return false;
    }
    child->picture = picture;
    return true;
}

// Erasing also works on a child already kept aside. nextId stays as it is either way, so the id is
// not given out again.
void FamilyFile::remove(int id, bool keepHistory) {
    if (keepHistory) {
        if (Child *child = find(id)) {
            child->keptAside = true;
        }
        return;
    }
    std::erase_if(family, [id](const Child &child) { return child.id == id; });
}

// Falls back to the first child still shown when the remembered one is gone or kept aside, and to
// 0 when there is none.
int FamilyFile::lastShown() const {
    const std::optional<Child> last = byId(shown);
    if (last && !last->keptAside) {
        return shown;
    }
    const std::vector<Child> shownChildren = children();
    return shownChildren.empty() ? 0 : shownChildren.front().id;
}

void FamilyFile::setLastShown(int id) {
    shown = id;
}
