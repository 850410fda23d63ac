#pragma once

#include <QString>
#include <QTemporaryDir>

// A configuration folder and a data folder of the process's own, named in
// XDG_CONFIG_HOME and XDG_DATA_HOME, so that neither the settings store nor
// the practice journal ever sees the user's own. Make it first in main(),
// before the application object, and keep it for the whole run.
class PrivateUserFolders {
public:
    PrivateUserFolders();

    QString configPath() const { return config.path(); }
    QString dataPath() const { return data.path(); }

private:
    QTemporaryDir config;
    QTemporaryDir data;
};
