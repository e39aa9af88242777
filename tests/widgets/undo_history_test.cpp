// The plain list the scenarios use and Qt's undo stack the program uses follow the same rules.
#include "platform/undo_history.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "ui/qt/qt_undo_history.h"

namespace {

template <typename History>
class UndoHistoryRules : public ::testing::Test {
  protected:
    // Steps that say what they do in a log.
    void push(const QString& name) {
        history.push({name, [this, name] { log << QStringLiteral("undo ") + name; },
                      [this, name] { log << QStringLiteral("redo ") + name; }});
    }

    History history;
    QStringList log;
};

using Histories = ::testing::Types<platform::ListUndoHistory, ui::qt::QtUndoHistory>;
TYPED_TEST_SUITE(UndoHistoryRules, Histories);

TYPED_TEST(UndoHistoryRules, StepsAreTakenBackAndDoneAgainInOrder) {
    this->push(QStringLiteral("a"));
    this->push(QStringLiteral("b"));
    EXPECT_TRUE(this->log.isEmpty());  // pushed steps are done already
    EXPECT_EQ(this->history.undoText(), QStringLiteral("b"));
    this->history.undo();
    this->history.undo();
    this->history.undo();  // nothing left: no effect
    EXPECT_FALSE(this->history.canUndo());
    EXPECT_EQ(this->history.redoText(), QStringLiteral("a"));
    this->history.redo();
    EXPECT_EQ(this->log, QStringList({QStringLiteral("undo b"), QStringLiteral("undo a"),
                                      QStringLiteral("redo a")}));
    // A new step drops what was undone.
    this->push(QStringLiteral("c"));
    EXPECT_FALSE(this->history.canRedo());
    EXPECT_EQ(this->history.undoText(), QStringLiteral("c"));
}

TYPED_TEST(UndoHistoryRules, TheSavedPlaceIsCleanAndIsLostWhenItsBranchIsDropped) {
    EXPECT_TRUE(this->history.isClean());
    this->push(QStringLiteral("a"));
    EXPECT_FALSE(this->history.isClean());
    this->history.setClean();
    this->push(QStringLiteral("b"));
    this->history.undo();
    EXPECT_TRUE(this->history.isClean());
    this->history.undo();
    EXPECT_FALSE(this->history.isClean());
    // The saved state lay on the dropped branch: no place in the history is clean any more.
    this->push(QStringLiteral("c"));
    this->history.undo();
    EXPECT_FALSE(this->history.isClean());
    this->history.clear();
    EXPECT_TRUE(this->history.isClean());
    EXPECT_FALSE(this->history.canUndo());
}

TYPED_TEST(UndoHistoryRules, KeepsTheNewestStepsUpToItsLimit) {
    for (int i = 0; i < platform::kUndoLimit + 5; ++i) this->push(QString::number(i));
    int undone = 0;
    while (this->history.canUndo()) {
        this->history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, platform::kUndoLimit);
    EXPECT_EQ(this->history.redoText(), QString::number(5));
    EXPECT_FALSE(this->history.isClean());
}

}  // namespace
