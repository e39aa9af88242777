#include "shell/best_list.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "best_list_fixture.h"
#include "platform/directory_lock.h"
#include "platform/errors.h"
#include "shell/best_list_lock.h"
#include "support/failing_save_medium.h"

using namespace Qt::StringLiterals;
using best_list_test::BestListFixture;

namespace {

using BestListFile = BestListFixture;

TEST_F(BestListFile, NewFolderGetsAFileOf25BlankEntriesAndNoProbe) {
    const QString newFolder = dir.path() + u"/quiz"_s;
    EXPECT_EQ(bestList.PrepareBestListFile(newFolder, settings, form1), DropDown::No);

    EXPECT_EQ(settings.bestListFile, newFolder + u"/QZBestenliste.TXT"_s);
    QFile file(settings.bestListFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("      0 \x80 ----------\r\n").repeated(25));
    EXPECT_FALSE(QFileInfo::exists(newFolder + u"/$$$"_s));
    EXPECT_EQ(entries(), blankBestList());
}

TEST_F(BestListFile, ExistingFileIsLoadedAndTheProbeRemoved) {
    writeList(fullList(100));
    bestList.PrepareBestListFile(dir.path(), settings, form1);

    EXPECT_EQ(settings.bestListFile, listFile());
    EXPECT_FALSE(QFileInfo::exists(folder() + u"$$$"_s));
    EXPECT_EQ(fileLines(), fullList(100));
    EXPECT_EQ(entries().mid(0, 16), fullList(100).mid(0, 16));
    // The design list was blank: taking over the file's top three is the silent first change.
    EXPECT_FALSE(settings.silentNextChange);
    EXPECT_FALSE(form1.Gewinnerliste.visible);
}

TEST_F(BestListFile, FolderThatDoesNotTakeTheProbeStopsWithTheFileSystemsError) {
    QFile(folder() + u"datei"_s).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(u"belegt"_s);
    QDir(dir.path()).mkdir(u"belegt/$$$"_s);
    const struct {
        QString folder;
        const char* error;
    } cases[] = {
        {folder() + u"fehlt/quiz"_s, "I/O-Fehler 3"},  // only the last level is created
        {folder() + u"datei"_s, "I/O-Fehler 3"},
        {folder() + u"belegt/"_s, "I/O-Fehler 5"},  // "$$$" cannot be replaced
    };
    for (const auto& c : cases) {
        try {
            bestList.PrepareBestListFile(c.folder, settings, form1);
            ADD_FAILURE() << "no error for " << c.folder.toStdString();
        } catch (const platform::InputOutputError& error) {
            EXPECT_EQ(error.text().toStdString(), c.error) << c.folder.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(folder() + u"belegt/QZBestenliste.TXT"_s));
}

// A share may answer the folder's lookup with an error for a moment (here a link to itself
// stands in for it until the folder comes): the write test waits, and no message is shown.
TEST_F(BestListFile, FolderThatCannotBeLookedUpForAMomentIsWaitedFor) {
    const QString quiz = folder() + u"quiz"_s;
    ASSERT_TRUE(QFile::link(quiz, quiz));
    // The folder comes in one step (a link to a real folder renamed over the loop): with a
    // remove and a mkdir, the write test could look in between, find nothing, and rightly
    // give up.
    const QString real = folder() + u"quiz-ordner"_s;
    ASSERT_TRUE(QDir().mkdir(real));
    ASSERT_TRUE(QFile::link(real, quiz + u".neu"_s));
    std::thread share([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::filesystem::rename((quiz + u".neu"_s).toStdString(), quiz.toStdString());
    });
    EXPECT_NO_THROW(bestList.PrepareBestListFile(quiz, settings, form1));
    share.join();
    EXPECT_EQ(QDir(quiz).entryList(QDir::Files), QStringList{BestList::kFileName});

    // One that stays so is reported as the path's error once the wait is over.
    bestList.probePatience = std::chrono::milliseconds(100);
    const QString loop = folder() + u"schleife"_s;
    ASSERT_TRUE(QFile::link(loop, loop));
    try {
        bestList.PrepareBestListFile(loop, settings, form1);
        ADD_FAILURE() << "no error";
    } catch (const platform::InputOutputError& error) {
        EXPECT_EQ(error.text(), u"I/O-Fehler 3"_s);
    }
}

TEST_F(BestListFile, WithoutAFolderLoadsAreBlankAndSavesGoNowhere) {
    entries() = fullList(100);
    bestList.PrepareBestListFile(QString(), settings, form1);
    EXPECT_TRUE(settings.bestListFile.isEmpty());
    EXPECT_EQ(entries().mid(0, 16), blankBestList().mid(0, 16));

    enterName(500, u"Ana"_s);
    EXPECT_EQ(entries().mid(0, 16), blankBestList().mid(0, 16));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

using BestListInsert = BestListFixture;

TEST_F(BestListInsert, LowTotalTakesTheLastPlaceOfAFullList) {
    entries() = fullList(1000);
    nameField().text = u"Ana"_s;
    BestList::InsertBestListEntry(100, u"24.12.2026"_s, u"Erdkunde"_s, form1);

    EXPECT_EQ(entries().size(), 25);
    EXPECT_EQ(entries().mid(0, 24), fullList(1000).mid(0, 24));
    EXPECT_EQ(entries().at(24), u"    100 €             Ana am 24.12.2026: Erdkunde"_s);
    EXPECT_EQ(nameField().text, u"            Ana"_s);
    EXPECT_FALSE(nameField().visible);
    EXPECT_TRUE(form1.Gewinnerliste.visible);
}

TEST_F(BestListInsert, LaterPlayerWithTheSameTotalStandsAbove) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    enterName(500, u"Erster"_s);
    enterName(500, u"Zweiter"_s);
    enterName(700, u"Dritter"_s);

    const QStringList expected = {entry(700, u"Dritter"_s), entry(500, u"Zweiter"_s),
                                  entry(500, u"Erster"_s), blankBestListEntry()};
    EXPECT_EQ(fileLines().mid(0, 4), expected);
    EXPECT_EQ(entries().mid(0, 4), expected);
}

TEST_F(BestListInsert, EntryWithoutANumberRanksAsZeroAndTheInsertionIsSaved) {
    QStringList list = fullList(100);
    list[1] = u"kaputt"_s;
    writeList(list);
    settings.bestListFile = listFile();
    entries() = list;

    enterName(150, u"Ana"_s);
    const QStringList saved = fileLines();
    EXPECT_EQ(saved.at(0), fullList(100).at(0));
    EXPECT_EQ(saved.at(1), fullList(100).at(2));
    EXPECT_EQ(saved.indexOf(entry(150, u"Ana"_s)), 23);
    EXPECT_EQ(saved.at(24), u"kaputt"_s);
}

using BestListLoad = BestListFixture;

TEST_F(BestListLoad, TakesOverSixteenPositionsAndKeepsTheRest) {
    const QStringList memory = fullList(10);
    QStringList file = fullList(100);
    file << u"  99999 € zu viel"_s;  // lines after the 25th are never used
    writeList(file);
    settings.bestListFile = listFile();
    entries() = memory;

    bestList.load(settings, form1);
    EXPECT_EQ(entries().mid(0, 16), file.mid(0, 16));
    EXPECT_EQ(entries().mid(16), memory.mid(16));
    EXPECT_EQ(form1.Gewinnerliste2.items, file);
}

TEST_F(BestListLoad, DropsDownOnlyWhenAnotherCopyChangedTheTopThree) {
    writeList(fullList(100));
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    ASSERT_FALSE(settings.silentNextChange);

    QStringList lowerChange = fullList(100);
    lowerChange[3] = entry(1050, u"Neu"_s);
    writeList(lowerChange);
    EXPECT_EQ(bestList.load(settings, form1), DropDown::No);
    EXPECT_EQ(entries().at(3), lowerChange.at(3));
    EXPECT_FALSE(form1.Gewinnerliste.visible);

    QStringList topChange = lowerChange;
    topChange[2] = entry(2350, u"Oben"_s);
    writeList(topChange);
    EXPECT_EQ(bestList.load(settings, form1), DropDown::Yes);
    EXPECT_TRUE(form1.Gewinnerliste.visible);

    // The window's own entry, saved and loaded again, drops nothing down.
    form1.Gewinnerliste.visible = false;
    EXPECT_EQ(enterName(99000, u"Ana"_s), DropDown::No);
}

TEST_F(BestListLoad, ShortFileIsReadAsFarAsItGoes) {
    writeList(fullList(100).mid(0, 5));
    settings.bestListFile = listFile();
    settings.silentNextChange = false;
    entries() = fullList(10);

    EXPECT_EQ(bestList.load(settings, form1), DropDown::Yes);
    EXPECT_EQ(entries().mid(0, 5), fullList(100).mid(0, 5));
    EXPECT_EQ(entries().mid(5, 11), blankBestList().mid(0, 11));
    EXPECT_EQ(entries().mid(16), fullList(10).mid(16));
    EXPECT_EQ(form1.Gewinnerliste2.items.size(), 5);
}

// A file that is there but will not open, root or not: a socket bound at its name.
bool bindSocketAt(const QString& path, int& socketHandle) {
    socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (socketHandle < 0 || name.size() >= qsizetype(sizeof(address.sun_path))) return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return ::bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

TEST_F(BestListLoad, UnreadableFileLeavesTheListAndTheNameEntrySavesNothing) {
    settings.bestListFile = listFile();
    int socketHandle = -1;
    ASSERT_TRUE(bindSocketAt(listFile(), socketHandle));
    entries() = fullList(100);

    EXPECT_EQ(bestList.load(settings, form1), DropDown::No);
    EXPECT_EQ(entries(), fullList(100));

    enterName(250, u"Ana"_s);
    EXPECT_EQ(entries().at(23), entry(250, u"Ana"_s));
    // Still the socket: no list was written over it.
    EXPECT_FALSE(QFileInfo(listFile()).isFile());
    ::close(socketHandle);
}

TEST_F(BestListLoad, MissingFileBlanksWhatItWouldHaveTakenOver) {
    settings.bestListFile = listFile();
    entries() = fullList(100);
    bestList.load(settings, form1);
    EXPECT_EQ(entries().mid(0, 16), blankBestList().mid(0, 16));
    EXPECT_EQ(entries().mid(16), fullList(100).mid(16));
}

// A name that exists but cannot be looked up (a link to itself) is no missing file: nothing
// blank is written over it, at start-up or at a name entry.
TEST_F(BestListLoad, FileThatCannotBeLookedUpIsNeverTakenForMissing) {
    ASSERT_TRUE(QFile::link(listFile(), listFile()));
    entries() = fullList(100);
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    EXPECT_EQ(entries(), fullList(100));

    enterName(250, u"Ana"_s);
    EXPECT_EQ(entries().at(23), entry(250, u"Ana"_s));
    EXPECT_TRUE(QFileInfo(listFile()).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{BestList::kFileName});
}

// Only the start-up makes a blank list; a name entry does not bring a deleted file back as
// one entry among blanks.
TEST_F(BestListLoad, NameEntryForAFileThatHasGoneSavesNothing) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    enterName(300, u"Ana"_s);
    ASSERT_TRUE(QFile::remove(listFile()));
    enterName(250, u"Ben"_s);
    EXPECT_FALSE(QFileInfo::exists(listFile()));
}

TEST_F(BestListFile, SaveIsTriedAgainWhileTheShareHoldsTheFile) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    test_support::FailingSaveMedium share(test_support::FailingSaveMedium::Step::Rename, 0, EBUSY);
    share.failOnly(BestList::kAttempts - 1);
    enterName(300, u"Ana"_s);
    EXPECT_EQ(fileLines().at(0), entry(300, u"Ana"_s));

    share.failOnly(BestList::kAttempts);
    enterName(400, u"Ben"_s);
    EXPECT_EQ(fileLines().at(0), entry(300, u"Ana"_s));
}

// Another copy starting at the same moment saves a name while this one waits for the lock to
// create the file: the blank list must not go over it.
TEST_F(BestListFile, StartUpCreatesTheFileOnlyUnderTheLockAndOnlyIfStillMissing) {
    std::optional<platform::DirectoryLock> other;
    other.emplace(BestListLock::lockFolderFor(listFile()), std::chrono::milliseconds(0),
                  std::chrono::minutes(1));
    ASSERT_TRUE(other->held());
    std::thread otherCopy([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QStringList saved = blankBestList();
        saved[0] = entry(900, u"Ben"_s);
        writeList(saved);
        other.reset();
    });
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    otherCopy.join();
    EXPECT_EQ(fileLines().at(0), entry(900, u"Ben"_s));

    // A lock never given back: no file rather than one made without the lock.
    ASSERT_TRUE(QFile::remove(listFile()));
    const platform::DirectoryLock stuck(BestListLock::lockFolderFor(listFile()),
                                        std::chrono::milliseconds(0), std::chrono::minutes(1));
    bestList.lockWait = std::chrono::milliseconds(30);
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    EXPECT_FALSE(QFileInfo::exists(listFile()));
}

using BestListLocking = BestListFixture;

TEST_F(BestListLocking, LockLeftByACrashedComputerIsTakenOver) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    const QString lockFolder = BestListLock::lockFolderFor(listFile());
    ASSERT_TRUE(QDir().mkdir(lockFolder));
    const QByteArray name = QFile::encodeName(lockFolder);
    const timeval anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(name.constData(), anHourAgo), 0);
    bestList.lockWait = std::chrono::minutes(1);
    bestList.staleLockTime = std::chrono::milliseconds(200);
    enterName(500, u"Ana"_s);
    EXPECT_EQ(fileLines().at(0), entry(500, u"Ana"_s));
    // Taken over and given back; had it waited out the minute, the old lock would remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{BestList::kFileName});
}

// Older copies locked with a plain file of the same name; one left behind is taken over too.
TEST_F(BestListLocking, LockFileLeftByAnOlderCopyIsTakenOverWhenStale) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    const QString lockFile = BestListLock::lockFolderFor(listFile());
    {
        QFile lock(lockFile);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("4711\nkwislaro\nanderer-rechner\n");
        ASSERT_TRUE(lock.flush());
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    bestList.lockWait = std::chrono::minutes(1);
    bestList.staleLockTime = std::chrono::milliseconds(200);
    enterName(500, u"Ana"_s);
    EXPECT_EQ(fileLines().at(0), entry(500, u"Ana"_s));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{BestList::kFileName});
}

// Without the lock nothing is written: the entry waits on this computer, is shown
// meanwhile, and reaches the file at the next load that gets the lock, once.
TEST_F(BestListLocking, EntryWithoutTheLockIsKeptAndMergedOnceLater) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    std::optional<platform::DirectoryLock> other;
    other.emplace(BestListLock::lockFolderFor(listFile()), std::chrono::milliseconds(0),
                  std::chrono::minutes(1));
    ASSERT_TRUE(other->held());
    bestList.lockWait = std::chrono::milliseconds(50);
    form1.form.caption = u"Quiz"_s;
    QStringList captionsWhileWaiting;
    bestList.whileWaiting = [&] { captionsWhileWaiting << form1.form.caption; };
    nameField().text = u"Ana"_s;
    const BestList::NameEntry entry =
        bestList.enterName(500, u"24.12.2026"_s, u"Erdkunde"_s, settings, form1);

    EXPECT_TRUE(entry.keptForLater);
    ASSERT_FALSE(captionsWhileWaiting.isEmpty());
    EXPECT_EQ(captionsWhileWaiting.front(), BestList::kSavingCaption);
    EXPECT_EQ(form1.form.caption, u"Quiz"_s);
    EXPECT_EQ(fileLines(), blankBestList());
    EXPECT_EQ(entries().at(0), this->entry(500, u"Ana"_s));
    bestList.load(settings, form1);  // still locked: still waiting
    EXPECT_EQ(fileLines(), blankBestList());

    other.reset();
    bestList.load(settings, form1);
    bestList.load(settings, form1);
    EXPECT_EQ(fileLines().count(this->entry(500, u"Ana"_s)), 1);
    EXPECT_EQ(fileLines().at(1), blankBestListEntry());
    EXPECT_FALSE(bestList.pendingEntries.anyFor(listFile()));
}

// The share gone while the player enters a name: the entry reaches the list after the
// share is back, once, however many loads follow.
TEST_F(BestListLocking, EntryMadeWhileTheShareIsGoneArrivesOnceItIsBack) {
    const QString share = dir.path() + u"/klasse"_s;
    bestList.PrepareBestListFile(share, settings, form1);
    ASSERT_TRUE(QDir().rename(share, share + u"-weg"_s));
    bestList.lockWait = std::chrono::milliseconds(50);
    nameField().text = u"Ana"_s;
    EXPECT_TRUE(
        bestList.enterName(500, u"24.12.2026"_s, u"Erdkunde"_s, settings, form1).keptForLater);
    bestList.load(settings, form1);

    ASSERT_TRUE(QDir().rename(share + u"-weg"_s, share));
    for (int i = 0; i < 3; ++i) bestList.load(settings, form1);
    QFile file(settings.bestListFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = splitBestListLines(file.readAll());
    EXPECT_EQ(lines.at(0), entry(500, u"Ana"_s));
    EXPECT_EQ(lines.at(1), blankBestListEntry());
    EXPECT_EQ(QDir(share).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{BestList::kFileName});
}

// The share gone and a data folder that takes nothing: the entry is not dropped in
// silence. The window learns the name and the amount to have them written down.
TEST_F(BestListLocking, EntryThatNowhereTakesIsReportedWithNameAndAmount) {
    const QString share = dir.path() + u"/klasse"_s;
    bestList.PrepareBestListFile(share, settings, form1);
    ASSERT_TRUE(QDir().rename(share, share + u"-weg"_s));
    const QString notAFolder = dataDir.path() + u"/datei"_s;
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    bestList.pendingEntries = PendingBestListEntries(notAFolder + u"/offen.txt"_s);
    bestList.lockWait = std::chrono::milliseconds(50);
    nameField().text = u"Ana"_s;

    const BestList::NameEntry result =
        bestList.enterName(500, u"24.12.2026"_s, u"Erdkunde"_s, settings, form1);
    EXPECT_FALSE(result.keptForLater);
    EXPECT_TRUE(result.notSaved);
    EXPECT_EQ(result.name, u"Ana"_s);
    EXPECT_EQ(result.amount, 500);
    EXPECT_EQ(entries().at(0), entry(500, u"Ana"_s));
}

// A program that ended after saving a merge but before forgetting its entries: an entry
// marked as being merged goes in only when the list does not hold it yet.
TEST_F(BestListLocking, EntryMarkedAsBeingMergedIsNotEnteredTwice) {
    writeList(blankBestList());
    settings.bestListFile = listFile();
    QStringList saved = blankBestList();
    saved[0] = entry(900, u"Ben"_s);
    writeList(saved);
    PendingBestListEntries& pending = bestList.pendingEntries;
    ASSERT_TRUE(pending.add(listFile(), entry(900, u"Ben"_s)));
    ASSERT_TRUE(pending.add(listFile(), entry(700, u"Cem"_s)));
    QStringList ids;
    for (const auto& each : pending.entriesFor(listFile())) ids << each.id;
    ASSERT_TRUE(pending.markMerging(ids));
    ASSERT_TRUE(pending.add(listFile(), entry(900, u"Ben"_s)));  // Ben again, a new game

    bestList.load(settings, form1);
    EXPECT_EQ(fileLines().mid(0, 4), (QStringList{entry(900, u"Ben"_s), entry(900, u"Ben"_s),
                                                  entry(700, u"Cem"_s), blankBestListEntry()}));
    EXPECT_FALSE(pending.anyFor(listFile()));
}

// A busy server may refuse to remove the lock for longer than a moment (here a file in it
// stands in for the refusal until it goes): the lock is still given back.
TEST_F(BestListLocking, LockIsGivenBackWhenTheShareRefusesItsRemovalForAWhile) {
    const QString lockFolder = BestListLock::lockFolderFor(listFile());
    std::optional<std::thread> share;
    {
        const platform::DirectoryLock lock(lockFolder, std::chrono::milliseconds(0),
                                           std::chrono::minutes(1));
        ASSERT_TRUE(lock.held());
        const QString blocker = lockFolder + u"/belegt"_s;
        ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
        share.emplace([blocker] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            QFile::remove(blocker);
        });
    }
    share->join();
    EXPECT_FALSE(QFileInfo::exists(lockFolder));
}

TEST_F(BestListLocking, LockIsGivenBackAfterEveryNameEntry) {
    bestList.PrepareBestListFile(dir.path(), settings, form1);
    for (int i = 1; i <= 3; ++i) enterName(100 * i, u"Ana"_s);
    EXPECT_EQ(fileLines().at(0), entry(300, u"Ana"_s));
    EXPECT_FALSE(QFileInfo::exists(BestListLock::lockFolderFor(listFile())));
}

}  // namespace
