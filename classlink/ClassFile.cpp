/*
 * Keeps one child's class as a JSON object on disk and turns it into a Joined and back. Only the
 * path is held in memory, so each call works on the file as it is at that moment. Loading checks
 * the version and the fields shipping cannot do without before it reads the marks and the last
 * failure; saving builds the whole object anew and replaces the file. The shipper's update joins
 * the two: it loads the file, compares the joining, copies in only the shipper's own fields and
 * saves.
 */
#include "ClassFile.h"

#include "AccountFile.h"

#include <array>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

// load() refuses any other number. A file without a version reads as 0 and is refused too.
constexpr int fileVersion = 1;

const QString versionKey = QStringLiteral("version");
const QString hostKey = QStringLiteral("host");
const QString portKey = QStringLiteral("port");
const QString databaseKey = QStringLiteral("database");
const QString classKey = QStringLiteral("class");
const QString loginKey = QStringLiteral("login");
const QString rootCertificateKey = QStringLiteral("rootCertificate");
const QString joiningKey = QStringLiteral("joining");
const QString computerKey = QStringLiteral("computer");
const QString shippedKey = QStringLiteral("shipped");
const QString lastReceivedKey = QStringLiteral("lastReceived");
const QString failureKey = QStringLiteral("failure");
const QString failureDetailKey = QStringLiteral("failureDetail");
const QString failedAtKey = QStringLiteral("failedAt");

// Each mark under its name in "shipped".
struct MarkKey {
    // Pairs a JSON name with a pointer to the member it fills, so load() and save() walk one table
    // and cannot disagree on a name.
    const char *name;
    std::int64_t ClassFile::Marks::*mark;
};
// A new mark needs an entry here to be stored at all. A renamed one would read as 0 from files
// already written, and its rows would be sent again from the start.
constexpr std::array<MarkKey, 5> markKeys = {{
    {"sessions", &ClassFile::Marks::sessions},
    {"range_changes", &ClassFile::Marks::rangeChanges},
    {"problems", &ClassFile::Marks::problems},
    {"answers", &ClassFile::Marks::answers},
    {"sessionStartedUtcMs", &ClassFile::Marks::sessionStartedUtcMs},
}};

// One table serves both directions, failureName() and failureNamed(), so a name written is a name
// understood.
struct FailureName {
    ClassFile::Failure failure;
    const char *name;
};
constexpr std::array<FailureName, 9> failureNames = {{
    {ClassFile::Failure::None, ""},
    {ClassFile::Failure::Password, "password"},
    {ClassFile::Failure::Unreachable, "unreachable"},
    {ClassFile::Failure::Certificate, "certificate"},
    {ClassFile::Failure::ReadOnly, "readOnly"},
    {ClassFile::Failure::Refused, "refused"},
    {ClassFile::Failure::Journal, "journal"},
    {ClassFile::Failure::NoDriver, "noDriver"},
    {ClassFile::Failure::Failed, "failed"},
}};

QString newUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The time is converted to UTC before formatting, and milliseconds are kept. An invalid time gives
// an empty string.
QString isoUtc(const QDateTime &at) {
    return at.isValid() ? at.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// A missing key or a malformed text gives an invalid QDateTime, which for lastReceived means that
// the server has not taken rows yet.
QDateTime timeOf(const QJsonValue &value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// Callers may pass no error string. On success nothing is written or cleared, so a caller that
// judges by the text must start with an empty one.
void tell(QString *error, const QString &text) {
    if (error) {
        *error = text;
    }
}

} // namespace

QString ClassFile::defaultPath(int child) {
    return pathIn(AccountFile::folder(), child);
}

// For child 4 the file is class-4.json in the folder.
QString ClassFile::pathIn(const QString &folder, int child) {
    return QDir(folder).filePath(QStringLiteral("class-%1.json").arg(child));
}

ClassFile::ClassFile(QString path) : filePath(std::move(path)) {}

bool ClassFile::exists() const {
    return QFileInfo::exists(filePath);
}

// The two ids have different lives: joining stays the same until the child joins anew, while the
// shipper replaces computer when the journal is replaced. The marks stay 0, so shipping begins
// with the journal's first rows. The root certificate is not a parameter and stays empty unless
// the caller sets it.
ClassFile::Joined ClassFile::join(QString host, int port, QString database, QString className,
                                  QString login) {
    Joined joined;
    joined.host = std::move(host);
    joined.port = port;
    joined.database = std::move(database);
    joined.className = std::move(className);
    joined.login = std::move(login);
    joined.joining = newUuid();
    joined.computer = newUuid();
    return joined;
}

// No file gives none and leaves *error alone; an unusable file gives none with a reason.
// ClassShipper::start() and ClassRow::refresh() tell the two apart by that text.
std::optional<ClassFile::Joined> ClassFile::load(QString *error) const {
    QFile file(filePath);
    if (!file.exists()) {
        return std::nullopt;
    }
    const auto damaged = [&](const QString &why) {
        tell(error, tr("The class in %1 cannot be used (%2).")
                        .arg(QDir::toNativeSeparators(filePath), why));
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly)) {
        return damaged(file.errorString());
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
        return damaged(parsed.errorString());
    }
    const QJsonObject root = document.object();
    if (root.value(versionKey).toInt() != fileVersion) {
        return damaged(tr("it is of another version"));
    }
    Joined joined;
    joined.host = root.value(hostKey).toString();
    joined.port = root.value(portKey).toInt(5432);
    joined.database = root.value(databaseKey).toString();
    joined.className = root.value(classKey).toString();
    joined.login = root.value(loginKey).toString();
    joined.rootCertificate = root.value(rootCertificateKey).toString();
    joined.joining = root.value(joiningKey).toString();
    joined.computer = root.value(computerKey).toString();
    // The class name and the root certificate may be empty. The computer id must parse as a UUID,
    // while the joining need only be there, as update() compares it as text.
    if (joined.host.isEmpty() || joined.login.isEmpty() || joined.database.isEmpty() ||
        QUuid::fromString(joined.computer).isNull() || joined.joining.isEmpty()) {
        return damaged(tr("the server, the login or this computer's id is missing"));
    }
    const QJsonObject shipped = root.value(shippedKey).toObject();
    for (const MarkKey &key : markKeys) {
        // toInt() would fall back to its default for a number beyond 32 bits, so the mark is read
        // as a double. A missing mark becomes 0.
        joined.marks.*key.mark =
            static_cast<std::int64_t>(shipped.value(QLatin1String(key.name)).toDouble());
    }
    joined.lastReceived = timeOf(root.value(lastReceivedKey));
    joined.failure = failureNamed(root.value(failureKey).toString());
    joined.failureDetail = root.value(failureDetailKey).toString();
    joined.failedAt = timeOf(root.value(failedAtKey));
    return joined;
}

// The optional keys are left out when they have nothing to say. As the object is built from
// nothing, a failure that is over disappears from the file with its detail and time.
bool ClassFile::save(const Joined &joined, QString *error) const {
    QJsonObject shipped;
    for (const MarkKey &key : markKeys) {
        // Row ids stay far below 2^53, which a JSON number holds exactly.
        shipped.insert(QLatin1String(key.name), static_cast<double>(joined.marks.*key.mark));
    }
    QJsonObject root{
        {versionKey, fileVersion},      {hostKey, joined.host},         {portKey, joined.port},
        {databaseKey, joined.database}, {classKey, joined.className},   {loginKey, joined.login},
        {joiningKey, joined.joining},   {computerKey, joined.computer}, {shippedKey, shipped},
    };
    if (!joined.rootCertificate.isEmpty()) {
        root.insert(rootCertificateKey, joined.rootCertificate);
    }
    if (joined.lastReceived.isValid()) {
        root.insert(lastReceivedKey, isoUtc(joined.lastReceived));
    }
    if (joined.failure != Failure::None) {
        root.insert(failureKey, failureName(joined.failure));
        root.insert(failureDetailKey, joined.failureDetail);
        root.insert(failedAtKey, isoUtc(joined.failedAt));
    }
    QString why;
    // Only a missing folder gets a message of this class's own; for any other failure the reason
    // comes from writeWhole().
    switch (AccountFile::writeWhole(filePath, QJsonDocument(root).toJson(QJsonDocument::Indented),
                                    &why)) {
    case AccountFile::Written::Whole:
        return true;
    case AccountFile::Written::NoFolder:
        tell(error, folderProblem(QFileInfo(filePath).absolutePath()));
        return false;
    case AccountFile::Written::Failed:
        break;
    }
    tell(error, why);
    return false;
}

// A file that is already gone counts as removed, so leaving a class twice is no error.
bool ClassFile::remove(QString *error) const {
    QFile file(filePath);
    if (file.exists() && !file.remove()) {
        tell(error, file.errorString());
        return false;
    }
    return true;
}

// False has two meanings, told apart by *error: left empty, the file is gone or holds another
// joining; filled, it could not be read or written. ClassShipper::record() decides by this whether
// to stop.
bool ClassFile::update(const Joined &shipped, QString *error) const {
    const std::optional<Joined> now = load(error);
    if (!now || now->joining != shipped.joining) {
        return false;
    }
    // Starts from the file's own contents, so the server, the login and the certificate are not
    // overwritten by the shipper's older copy. The computer id is copied because the shipper may
    // have made a new one.
    Joined kept = *now;
    kept.computer = shipped.computer;
    kept.marks = shipped.marks;
    kept.lastReceived = shipped.lastReceived;
    kept.failure = shipped.failure;
    kept.failureDetail = shipped.failureDetail;
    kept.failedAt = shipped.failedAt;
    return save(kept, error);
}

QString ClassFile::folderProblem(const QString &folder) {
    return tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
}

QString ClassFile::failureText(Failure failure) {
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::Password:
        return tr("the server refused the password");
    case Failure::Unreachable:
        return tr("the server cannot be reached");
    case Failure::Certificate:
        return tr("the server's certificate was not accepted");
    case Failure::ReadOnly:
        return tr("the server does not take new rows at the moment");
    case Failure::Refused:
        return tr("the server refused the login for this class");
    case Failure::Journal:
        return tr("the practice journal on this computer cannot be read");
    case Failure::NoDriver:
        return tr("the PostgreSQL driver is not installed on this computer");
    case Failure::Failed:
        break;
    }
    return tr("the server reported an error");
}

// A failure missing from the table gives an empty name.
QString ClassFile::failureName(Failure failure) {
    for (const FailureName &named : failureNames) {
        if (named.failure == failure) {
            return QLatin1String(named.name);
        }
    }
    return {};
}

// A name the table does not know reads as Failed, so the file stays usable and the parent sees the
// general text.
ClassFile::Failure ClassFile::failureNamed(const QString &name) {
    for (const FailureName &named : failureNames) {
        if (name == QLatin1String(named.name)) {
            return named.failure;
        }
    }
    return Failure::Failed;
}
