/*
 * Checks logins and class names and answers with a sentence about the first problem found, or with
 * an empty string when there is none. Both checks begin with the same test of the plain text and
 * then add their own limits. Names are never altered.
 */
#include "ClassNames.h"

#include "ClassSchema.h"

#include <QStringList>

namespace {

// Empty, edged by spaces, or holding a control character (a line break, a tab).
QString textProblem(const QString &text, const QString &what) {
    if (text.isEmpty()) {
        return QStringLiteral("%1 is empty").arg(what);
    }
    // front() and back() need a non-empty text, so the test for emptiness has to come first.
    if (text.front().isSpace() || text.back().isSpace()) {
        return QStringLiteral("%1 \"%2\" begins or ends with a space").arg(what, text);
    }
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return QStringLiteral("%1 holds a control character").arg(what);
        }
    }
    return {};
}

} // namespace

QString ClassNames::loginProblem(const QString &login) {
    const QString what = QStringLiteral("the login");
    if (QString problem = textProblem(login, what); !problem.isEmpty()) {
        return problem;
    }
    // Measured in UTF-8 bytes, as PostgreSQL limits its names: an ä counts as two.
    if (login.toUtf8().size() > loginBytes) {
        return QStringLiteral("the login \"%1\" is longer than %2 bytes")
            .arg(login)
            .arg(loginBytes);
    }
    if (login.startsWith(QStringLiteral("pg_"))) {
        return QStringLiteral("the login \"%1\" begins with pg_, which the server keeps for its "
                              "own roles")
            .arg(login);
    }
    static const QStringList kept = {QStringLiteral("public"),
                                     QStringLiteral("none"),
                                     QStringLiteral("current_user"),
                                     QStringLiteral("session_user"),
                                     QStringLiteral("current_role"),
                                     QLatin1String(ClassSchema::childRole),
                                     QLatin1String(ClassSchema::teacherRole)};
    // The comparison is exact and respects case. The two group roles are in the list because a
    // login shares one namespace with them.
    if (kept.contains(login)) {
        return QStringLiteral("the login \"%1\" is a name the server keeps for itself").arg(login);
    }
    return {};
}

QString ClassNames::classProblem(const QString &name) {
    if (QString problem = textProblem(name, QStringLiteral("the class's name"));
        !problem.isEmpty()) {
        return problem;
    }
    // Measured in QString's UTF-16 units, unlike the login's bytes.
    if (name.size() > classLength) {
        return QStringLiteral("the class's name is longer than %1 characters").arg(classLength);
    }
    return {};
}
