/*
 * Holds all state of one scenario and declares the steps that work on it. Set-up commands, user
 * actions and checks mostly share one shape, taking the words of a line, so that command tables
 * can hold them as member pointers. Set-up and actions change services_, phones_, failingDisk_ and
 * app_; the checks read back what the program left there or in the folder. A step that cannot go
 * on calls fail, which does not return.
 */
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "platform/scripted/scripted_services.h"
#include "read_only_files.h"
#include "scenario_phones.h"
#include "scenario_tokens.h"
#include "support/failing_save_medium.h"
#include "ui/application.h"

// Raised by a failed check or an action the user could not take; ends the file.
struct ScenarioFailure {
    int line;
    QString message;
};

// Runs one scenario file in a folder of its own, which is the working directory.
class ScenarioRun {
  public:
    ScenarioRun(QString fileName, QStringList lines, const QString& folder);
    // Empty when the file passed; otherwise "FILE:LINE: message".
    QString run();

  private:
    void execute(const std::vector<Token>& words);
    // False when the words are no set-up command.
    bool setUp(const std::vector<Token>& words);
    void setUpFile(const std::vector<Token>& words);
    void setUpFolder(const std::vector<Token>& words);
    void setUpReadOnly(const std::vector<Token>& words);
    void setUpWindowsFolder(const std::vector<Token>& words);
    void setUpClock(const std::vector<Token>& words);
    void setUpDate(const std::vector<Token>& words);
    void setUpArguments(const std::vector<Token>& words);
    void setUpDialog(const std::vector<Token>& words);
    void setUpConfirm(const std::vector<Token>& words);
    void setUpDisk(const std::vector<Token>& words);
    void setUpShell(const std::vector<Token>& words);
    void setUpDataFolder(const std::vector<Token>& words);
    // Writes into app_, so it can run only once the application exists.
    void refuseDataFolder();
    void setUpUnsaved(const std::vector<Token>& words);
    void act(const QString& command, const std::vector<Token>& words);
    // Commands with optional words pass the smallest number they need and test for the rest
    // themselves, as actPhone does for "pin".
    void needWords(const std::vector<Token>& words, std::size_t count) const;
    void actStart();
    void actClick(const std::vector<Token>& words);
    void actPress(const std::vector<Token>& words);
    void actChoose(const std::vector<Token>& words);
    void actKey(const std::vector<Token>& words);
    void actType(const std::vector<Token>& words);
    void actKeys(const std::vector<Token>& words);
    void actWindowKey(const std::vector<Token>& words);
    void actSelect(const std::vector<Token>& words);
    void actSpin(const std::vector<Token>& words);
    void actWait(const std::vector<Token>& words);
    void actTick(const std::vector<Token>& words);
    void actClose(const std::vector<Token>& words);
    void actPhone(const std::vector<Token>& words);  // scenario_phone_commands.cpp
    void check(const std::vector<Token>& words);
    void checkRunState(const std::vector<Token>& words);
    void checkMessage(const std::vector<Token>& words);
    void checkNoMessage(const std::vector<Token>& words);
    void checkFile(const std::vector<Token>& words);
    // Takes a path that checkFile has already resolved, not the word from the scenario.
    void checkFileLines(const QString& path);
    void checkNoFile(const std::vector<Token>& words);
    void checkFolder(const std::vector<Token>& words);
    void checkOpened(const std::vector<Token>& words);
    void checkCursor(const std::vector<Token>& words);
    void checkDialogFolder(const std::vector<Token>& words);
    void checkStoreField(const std::vector<Token>& words);
    void checkList(const std::vector<Token>& words);
    void checkValue(const std::vector<Token>& words);
    void checkVotes(const std::vector<Token>& words);
    void checkPhones(const std::vector<Token>& words);
    void checkPhone(const std::vector<Token>& words);
    // The way to reach phones_ from the commands, as it fails cleanly while the pointer is null.
    ScenarioPhones& phones();
    std::int64_t phoneClock();

    // The text after "=" at word AT: one quoted word, or the bare words to the end joined.
    struct ExpectedValue {
        QString text;
        // Points into the words given to valueAfterEquals and must not outlive them. It is the
        // first word of the value, kept for its quoted flag and its bytes.
        const Token* token;
    };
    ExpectedValue valueAfterEquals(const std::vector<Token>& words, std::size_t at) const;
    using Messages = std::vector<platform::scripted::ShownMessage>;
    Messages::iterator firstUncheckedMessage();
    // asQuoted comes from the expectation's token, so a value written in quotes is also reported
    // in quotes, where spaces at its ends can be seen.
    void expectShown(const QString& expected, const QString& actual, bool asQuoted) const;
    static QString sortedWords(const QString& text);
    QStringList takeBlock();

    platform::Control& actionTarget(const QString& name);
    platform::Control* findControl(const QString& name, platform::Form** formOut = nullptr);
    platform::Form* findForm(const QString& name);
    void requireUsable(const platform::Control& control, platform::Form& form, const QString& name);
    // Checks that read app_ call this first, since the pointer is null until the program has been
    // started.
    void requireStarted() const;

    void dispatch(const std::function<void()>& handler);
    void refreshTimers();
    void waitMilliseconds(long long milliseconds);
    void fireTimer(platform::Control& timer);
    void afterAction();

    // Never comes back. Many checks rely on this: they test a pointer, an optional or a size, call
    // fail, and then use the value with no return or else between.
    [[noreturn]] void fail(const QString& message) const;
    void expectEqual(const QString& expected, const QString& actual) const;
    QString path(const QString& relative) const;

    QString fileName_;
    QStringList lines_;
    int index_ = 0;  // the line being run, from 0
    QDir folder_;
    ReadOnlyFiles readOnlyFiles_;  // made writable again before the folder goes
    // Declared before app_ and so destroyed after it, as members go in reverse order. Keep this
    // order when adding members.
    platform::scripted::ScriptedServices services_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<ScenarioPhones> phones_;
    // Null means the disk works. setUpDisk clears it first, so each "disk" command replaces the
    // one before.
    std::unique_ptr<test_support::FailingSaveMedium> failingDisk_;
    // Only remembers the wish, because the command comes before start, when there is no app_ yet
    // for refuseDataFolder to change.
    bool dataFolderRefuses_ = false;
    // Ten hours in milliseconds, 36,000,000. The LL makes the whole product long long.
    long long now_ = 10LL * 3600 * 1000;

    struct TimerState {
        long long due = 0;
        int interval = 0;
    };
    // Keyed by the control's address, so an entry is of use only while that control lives.
    std::map<platform::Control*, TimerState> timers_;
};
