#pragma once

#include <QByteArray>
#include <QString>

// The files Abacuro keeps for the user account beside the range settings: the family,
// the parent's lock, each child's class, libpq's password file. They are readable by
// their owner alone.
namespace AccountFile {

// <config>/Abacuro, the folder they live in ($XDG_CONFIG_HOME).
QString folder();

// Writes bytes as the whole file at path, readable and writable by its owner alone from
// the start, its folder made first; an earlier file stays as it was when this fails.
// What failed: the folder, or else the file, with the file's error in *why.
enum class Written { Whole, NoFolder, Failed };
Written writeWhole(const QString &path, const QByteArray &bytes, QString *why);

} // namespace AccountFile
