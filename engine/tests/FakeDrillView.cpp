#include "FakeDrillView.h"

#include <stdexcept>

int FakeDrillView::pictureWidthTwips(PictureIndex picture) {
    static constexpr std::array<int, 14> signWidths = {26, 26, 26, 32, 32, 29, 30,
                                                       30, 29, 32, 29, 27, 37, 36};
    if (picture >= 1 && picture <= 14) {
        return signWidths[static_cast<std::size_t>(picture - 1)] * 15;
    }
    if (picture >= 15 && picture <= 22) {
        return 46 * 15;
    }
    if (picture >= 23 && picture <= 35) {
        return 32 * 15;
    }
    throw std::out_of_range("no such picture");
}

void FakeDrillView::showTally(OpType op, ScoreKind kind, const std::string &text) {
    tallies[{static_cast<int>(op), static_cast<int>(kind)}] = text;
}

void FakeDrillView::showSlotPicture(int slot, PictureIndex picture) {
    pictures.at(static_cast<std::size_t>(slot)) = picture;
    widths.at(static_cast<std::size_t>(slot)) = pictureWidthTwips(picture);
}

void FakeDrillView::clearSlot(int slot) {
    pictures.at(static_cast<std::size_t>(slot)) = 0;
}

std::string FakeDrillView::label(DrillLabel l) const {
    const auto it = labels.find(l);
    return it == labels.end() ? std::string() : it->second;
}

std::string FakeDrillView::tally(OpType op, ScoreKind kind) const {
    const auto it = tallies.find({static_cast<int>(op), static_cast<int>(kind)});
    return it == tallies.end() ? std::string() : it->second;
}

std::string FakeDrillView::row() const {
    std::string text;
    for (const PictureIndex p : pictures) {
        if (!text.empty()) {
            text += ' ';
        }
        text += p == 0 ? std::string("_") : std::to_string(p);
    }
    return text;
}

OpType opOf(char sign) {
    switch (sign) {
    case '+':
        return OpType::Add;
    case '-':
        return OpType::Minus;
    case 'x':
        return OpType::Multi;
    default:
        throw std::invalid_argument("no such operation");
    }
}

EngineHarness::EngineHarness() {
    view.showText(DrillLabel::Time, "00.00");
    engine.showNewReward();
    engine.ClearFields();
    engine.ranges() = DrillRanges{999, 1, 999, 1, 999, 1};
}

void EngineHarness::queueDraw(int v, int lo, int hi) {
    const int n = hi - lo + 1;
    generator.queue.push_back(static_cast<float>((v - lo + 0.5) / n));
}

void EngineHarness::queueProblem(std::string_view problem) {
    const auto signAt = problem.find_first_of("+-x", 1);
    const OpType op = opOf(problem[signAt]);
    const int num1 = std::stoi(std::string(problem.substr(0, signAt)));
    const int num2 = std::stoi(std::string(problem.substr(signAt + 1)));
    const auto [lo, hi] = engine.ranges().bounds(op);
    queueDraw(num1, lo, hi);
    queueDraw(num2, lo, hi);
}

void EngineHarness::choose(OpType op) {
    engine.imgOper_MouseDown(15 + 2 * (static_cast<int>(op) - 11), DrillEngine::leftButton);
}

void EngineHarness::pose(std::string_view problem) {
    choose(opOf(problem[problem.find_first_of("+-x", 1)]));
    queueProblem(problem);
    engine.imgGo_Click();
}

void EngineHarness::type(std::string_view keys) {
    for (const char c : keys) {
        auto code = static_cast<std::int16_t>(static_cast<unsigned char>(c));
        engine.picMain_KeyPress(code);
    }
}

void EngineHarness::ticks(int count) {
    for (int i = 0; i < count; ++i) {
        engine.tmr1_Timer();
    }
}
