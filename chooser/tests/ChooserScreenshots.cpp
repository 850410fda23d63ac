// Writes pictures of the chooser as a child sees it: three children, the first
// with the keyboard focus, then the focus moved to the last, and a family with
// long names. The pixel ratio is the screen's (QT_SCALE_FACTOR=2 gives the 2x
// set); the files are named after the state and the ratio, e.g. three@2x.png.

#include "PictureCatalogue.h"
#include "PrivateUserFolders.h"
#include "SavedPicture.h"
#include "frmChooser.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    const QString folder = SavedPicture::startProgram(application, argc, argv);
    if (folder.isEmpty()) {
        return 2;
    }
    const PictureCatalogue pictures(application.devicePixelRatio());

    frmChooser three({{.id = 1, .name = QStringLiteral("Ana"), .picture = 3},
                      {.id = 2, .name = QStringLiteral("Ben"), .picture = 10},
                      {.id = 3, .name = QStringLiteral("Carla"), .picture = 1}},
                     pictures);
    three.show();
    if (!QTest::qWaitForWindowExposed(&three)) {
        return 1;
    }
    bool written = SavedPicture::saveState(three, folder, QStringLiteral("three"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    written =
        SavedPicture::saveState(three, folder, QStringLiteral("three-focused-last")) && written;
    three.hide();

    std::vector<Child> long_names;
    const QStringList names = {
        QString(30, QLatin1Char('W')), QStringLiteral("Maximiliana Wilhelmina Müller"),
        QStringLiteral("Jo"),          QStringLiteral("Zoë"),
        QStringLiteral("Léa-Marie"),   QStringLiteral("Ñandú"),
        QStringLiteral("Ole"),         QStringLiteral("Ida"),
        QStringLiteral("Tim"),         QStringLiteral("Pia")};
    for (int i = 0; i < names.size(); ++i) {
        long_names.push_back({.id = i + 1, .name = names[i], .picture = i + 1});
    }
    frmChooser ten(long_names, pictures);
    ten.show();
    if (!QTest::qWaitForWindowExposed(&ten)) {
        return 1;
    }
    written = SavedPicture::saveState(ten, folder, QStringLiteral("ten")) && written;
    return written ? 0 : 1;
}
