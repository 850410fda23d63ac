/*
 * Points two environment variables at temporary folders, removed with the object.
 */
#include "PrivateUserFolders.h"

#include <QFile>

PrivateUserFolders::PrivateUserFolders() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
}
