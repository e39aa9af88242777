// Set-up of a system that fails: a disk that fails every save at a chosen step, a shell
// that opens nothing, a data folder that takes nothing.
#include <QFile>
#include <cerrno>

#include "scenario_run.h"
#include "scenario_text.h"
#include "ui/application.h"

using test_support::FailingSaveMedium;
using namespace scenario_text;

// "disk works", "disk fails write N" (full after N more bytes), "disk fails flush",
// "disk fails rename".
void ScenarioRun::setUpDisk(const std::vector<Token>& words) {
    failingDisk_.reset();
    if (words.size() == 2 && words[1].text == u"works") return;
    if (words.size() < 3 || words[1].text != u"fails")
        fail(QStringLiteral("disk works|fails STEP"));
    const QString step = words[2].text;
    if (step == u"write" && words.size() == 4) {
        failingDisk_ = std::make_unique<FailingSaveMedium>(FailingSaveMedium::Step::Write,
                                                           toNumber(words[3]), ENOSPC);
    } else if (step == u"flush") {
        failingDisk_ = std::make_unique<FailingSaveMedium>(FailingSaveMedium::Step::Flush, 0, EIO);
    } else if (step == u"rename") {
        failingDisk_ =
            std::make_unique<FailingSaveMedium>(FailingSaveMedium::Step::Rename, 0, EACCES);
    } else {
        fail(QStringLiteral("disk fails write N|flush|rename"));
    }
}

// "shell refuses" / "shell opens".
void ScenarioRun::setUpShell(const std::vector<Token>& words) {
    needWords(words, 2);
    services_.shellRefuses = words[1].text == u"refuses";
}

// "datafolder refuses" / "datafolder works", before start.
void ScenarioRun::setUpDataFolder(const std::vector<Token>& words) {
    needWords(words, 2);
    dataFolderRefuses_ = words[1].text == u"refuses";
}

// The entries kept for later go below a plain file, where nothing can be created.
void ScenarioRun::refuseDataFolder() {
    const QString plainFile = path(QStringLiteral("kein-ordner"));
    QFile file(plainFile);
    if (!file.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write ") + plainFile);
    app_->program.bestList.pendingEntries =
        PendingBestListEntries(plainFile + QStringLiteral("/offen.txt"));
}
