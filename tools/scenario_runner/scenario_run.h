#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "platform/scripted/failing_save_medium.h"
#include "platform/scripted/scripted_services.h"
#include "read_only_files.h"
#include "scenario_tokens.h"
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
    void setUp(const QString& command, const std::vector<Token>& words);
    void setDisk(const std::vector<Token>& words);
    void act(const QString& command, const std::vector<Token>& words);
    void check(const std::vector<Token>& words);
    void checkFileLines(const QString& path);
    QStringList takeBlock();

    platform::Control& actionTarget(const QString& name);
    platform::Control* findControl(const QString& name, platform::Form** formOut = nullptr);
    platform::Form* findForm(const QString& name);
    void requireUsable(const platform::Control& control, platform::Form& form, const QString& name);
    void requireStarted() const;

    void dispatch(const std::function<void()>& handler);
    void refreshTimers();
    void waitMilliseconds(long long milliseconds);
    void fireTimer(platform::Control& timer);
    void afterAction();

    [[noreturn]] void fail(const QString& message) const;
    void expectEqual(const QString& expected, const QString& actual) const;
    QString path(const QString& relative) const;

    QString fileName_;
    QStringList lines_;
    int index_ = 0;  // the line being run, from 0
    QDir folder_;
    ReadOnlyFiles readOnlyFiles_;  // made writable again before the folder goes
    platform::scripted::ScriptedServices services_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<platform::scripted::FailingSaveMedium> failingDisk_;
    long long now_ = 10LL * 3600 * 1000;

    struct TimerState {
        long long due = 0;
        int interval = 0;
    };
    std::map<platform::Control*, TimerState> timers_;
};
