// The slot contract of DrillView, on the real drill window.
#include "SlotContract.h"
#include "ChildControl.h"
#include "PrivateUserFolders.h"
#include "frmAbacuro.h"

#include <string>

#include <QApplication>
#include <QLabel>

namespace {

class TriedWindow final : public SlotContract::TriedView {
public:
    DrillView &view() override { return window.drillView(); }
    // Each slot's place and the picture it shows.
    std::string shown() const override {
        std::string shown;
        for (int slot = 0; slot < ExpressionLayout::slotCount; ++slot) {
            const auto *picture = childControl<QLabel>(window, QStringLiteral("img_%1").arg(slot));
            const QRect place = picture->geometry();
            shown += QStringLiteral("%1,%2 %3x%4 #%5; ")
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(picture->pixmap().cacheKey())
                         .toStdString();
        }
        return shown;
    }

private:
    frmAbacuro window;
};

INSTANTIATE_TEST_SUITE_P(Operations, SlotOutsideTheRowDeathTest,
                         testing::ValuesIn(SlotContract::casesOn<TriedWindow>()),
                         SlotContract::nameOf);

} // namespace

int main(int argc, char *argv[]) {
    const PrivateUserFolders folders;
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // A death test runs in a process of its own started afresh: the application's threads
    // do not go into a forked copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
