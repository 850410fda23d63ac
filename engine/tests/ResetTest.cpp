#include "FakeDrillView.h"

#include <gtest/gtest.h>

namespace {

TEST(Reset, ClearsTheSessionButLeavesTheProblemAnswerable) {
    EngineHarness h;
    h.pose("12+7");
    h.type("5\r");
    h.queueProblem("6+2");
    h.engine.cmdSolve_Click();
    h.type("3");
    h.ticks(10);
    const auto before = h.engine.session();
    const std::string row = h.view.row();

    h.engine.cmdReset_Click();
    const auto &s = h.engine.session();
    EXPECT_EQ(h.view.row(), row);
    EXPECT_EQ(s.num1, before.num1);
    EXPECT_EQ(s.num2, before.num2);
    EXPECT_EQ(s.opType, before.opType);
    EXPECT_EQ(s.ansStart, before.ansStart);
    EXPECT_EQ(s.ansPos, before.ansPos);
    EXPECT_EQ(s.ansText, before.ansText);
    EXPECT_EQ(s.rightCount + s.wrongCount + s.probCount + s.tickCount, 0);
    EXPECT_EQ(s.elapsed, 0.0f);
    EXPECT_EQ(s.drillLog, "");
    for (const OpType op : {OpType::Add, OpType::Minus, OpType::Multi}) {
        for (const ScoreKind kind : {ScoreKind::Correct, ScoreKind::Wrong, ScoreKind::Assisted}) {
            EXPECT_EQ(h.engine.scoreboard().tally(op, kind), 0);
            EXPECT_EQ(h.view.tally(op, kind), "");
        }
    }
    EXPECT_EQ(h.view.label(DrillLabel::Score), "");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "0");
    EXPECT_EQ(h.view.label(DrillLabel::Info),
              "Type the Answer and press the Enter key to continue");
    EXPECT_TRUE(h.view.solveEnabled);

    // The problem on screen is the first one counted in the new session.
    h.type("\b");
    h.queueProblem("1+1");
    h.type("8\r");
    EXPECT_EQ(s.rightCount, 1);
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
    EXPECT_EQ(h.view.label(DrillLabel::TotDone), "1");
    EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Correct), "1");
}

TEST(Reset, TwiceInARowIsTheSameAsOnce) {
    EngineHarness h;
    h.pose("3+3");
    h.type("7\r");
    h.engine.cmdReset_Click();
    const auto once = h.engine.session();
    const auto labels = h.view.labels;
    h.engine.cmdReset_Click();
    EXPECT_EQ(h.engine.session().drillLog, once.drillLog);
    EXPECT_EQ(h.engine.session().ansPos, once.ansPos);
    EXPECT_EQ(h.view.labels, labels);
}

TEST(Reset, AWrongAnswerFromBeforeNoLongerCounts) {
    EngineHarness h;
    h.pose("3+3");
    h.type("7\r");
    h.engine.cmdReset_Click();
    h.type("7\r");
    EXPECT_EQ(h.view.label(DrillLabel::Score), "0 %");
    h.engine.cmdReset_Click();
    h.queueProblem("1+1");
    h.type("6\r");
    EXPECT_EQ(h.view.label(DrillLabel::Score), "100 %");
}

TEST(Tallies, ShowPlainCountsAndTheOthersStayEmpty) {
    EngineHarness h;
    h.pose("1+1");
    for (int i = 1; i <= 10; ++i) {
        h.queueProblem("1+1");
        h.type("2\r");
        EXPECT_EQ(h.view.tally(OpType::Add, ScoreKind::Correct), std::to_string(i));
    }
    for (const OpType op : {OpType::Add, OpType::Minus, OpType::Multi}) {
        for (const ScoreKind kind : {ScoreKind::Correct, ScoreKind::Wrong, ScoreKind::Assisted}) {
            if (op != OpType::Add || kind != ScoreKind::Correct) {
                EXPECT_EQ(h.view.tally(op, kind), "");
            }
        }
    }
}

TEST(OperationChoice, OnlyTheLeftButtonChoosesButEveryPressGivesTheFocusBack) {
    EngineHarness h;
    for (const int button : {DrillEngine::rightButton, DrillEngine::middleButton}) {
        const int focus = h.view.focusCalls;
        h.engine.imgOper_MouseDown(17, button);
        EXPECT_EQ(h.engine.session().opType, OpType::None);
        EXPECT_TRUE(h.view.operPictures.empty());
        EXPECT_FALSE(h.view.goVisible);
        EXPECT_EQ(h.view.focusCalls, focus + 1);
    }
    h.engine.imgOper_MouseDown(17, DrillEngine::leftButton);
    EXPECT_EQ(h.engine.session().opType, OpType::Minus);
    EXPECT_EQ(h.view.operPictures, (std::map<int, PictureIndex>{{15, 15}, {17, 18}, {19, 19}}));
    EXPECT_TRUE(h.view.goVisible);
    EXPECT_EQ(h.view.label(DrillLabel::StartInfo), "Now click the GO button to START!");

    h.engine.imgOper_MouseDown(19, DrillEngine::leftButton);
    EXPECT_EQ(h.view.operPictures, (std::map<int, PictureIndex>{{15, 15}, {17, 17}, {19, 20}}));
}

TEST(GoButton, ShowsItsPressedLookOnlyForTheLeftButton) {
    EngineHarness h;
    h.engine.imgGo_MouseDown(DrillEngine::rightButton);
    EXPECT_EQ(h.view.goPicture, 0);
    h.engine.imgGo_MouseDown(DrillEngine::leftButton);
    EXPECT_EQ(h.view.goPicture, 22);
    h.engine.imgGo_MouseUp(DrillEngine::leftButton);
    EXPECT_EQ(h.view.goPicture, 21);
}

TEST(GoButton, DrawsAProblemAndSetsThePrompts) {
    EngineHarness h;
    h.choose(OpType::Add);
    h.queueProblem("4+5");
    h.engine.imgGo_Click();
    EXPECT_EQ(h.view.label(DrillLabel::Info),
              "Type the Answer and press the Enter key to continue");
    EXPECT_EQ(h.view.label(DrillLabel::StartInfo), "");
    EXPECT_EQ(h.view.row(), "_ _ 4 11 5 14 _ _ _ _ _ _");
}

} // namespace
