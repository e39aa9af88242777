#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>

#include "forms/form1_design.h"
#include "program/settings.h"
#include "shell/pending_best_list_entries.h"

class BestListLock;

// The controls carry no dropped-down state: a load or a menu command that drops the list
// down says so, and the window opens the list of Gewinnerliste itself.
enum class DropDown { No, Yes };

inline DropDown operator||(DropDown a, DropDown b) {
    return a == DropDown::Yes || b == DropDown::Yes ? DropDown::Yes : DropDown::No;
}

// The best list of the game window. Its entries live in the items of Gewinnerliste (form1);
// Gewinnerliste2 is the load's reading buffer. Every operation takes the game window's
// form and changes its controls directly.
class BestList {
  public:
    static const QString kFileName;       // "QZBestenliste.TXT"
    static const QString kProbeFileName;  // "$$$"
    static constexpr int kAttempts = 20;
    static constexpr int kEnterKey = 13;

    // How long the name entry waits for another copy's lock before it keeps its entry for
    // later, and how long a lock may go without its holder's heartbeat before it counts as
    // left behind by a crashed computer. A refresh merges the entries kept for later only
    // when it gets the lock within pendingMergeWait, so a question never waits long for it.
    std::chrono::milliseconds lockWait{std::chrono::seconds(10)};
    std::chrono::milliseconds staleLockTime{std::chrono::seconds(3)};
    std::chrono::milliseconds pendingMergeWait{std::chrono::milliseconds(500)};
    // How long the start-up's write test takes a refusal for a passing one of the share's.
    std::chrono::milliseconds probePatience{std::chrono::seconds(5)};

    // Entries that could not reach the list file yet, kept on this computer.
    PendingBestListEntries pendingEntries;
    // Set by the window: runs at every pause of a wait for the lock, to keep it painted.
    std::function<void()> whileWaiting;

    static const QString kSavingCaption;  // "Bestenliste wird gespeichert …"
    // The window's caption while a name entry waits for the lock; the window sets it from
    // the language texts.
    QString savingCaption = kSavingCaption;

    // The B switch's folder. Sets settings.bestListFile (empty folder: stays empty), creates
    // the folder's last level when missing, runs the write test, writes a blank list when
    // there is no file yet (under the lock, and only if there is still none), then loads. A
    // failed write test throws InputOutputError.
    DropDown PrepareBestListFile(const QString& folder, Settings& settings,
                                 const forms::Form1Controls& form1);

    // 25 blank entries in Gewinnerliste.
    static void ResetBestList(const forms::Form1Controls& form1);

    // laden1Click, and the refresh before every question: positions 0 to 15 from the file,
    // shown and dropped down when the top three changed (silently the first time after a
    // start-up sequence). A file that is there but cannot be opened in 20 attempts, or that
    // cannot be looked up, leaves the list as it was. A read error after opening throws
    // InputOutputError. Entries kept on this computer for the list are merged into it first
    // when the file can be read.
    DropDown load(Settings& settings, const forms::Form1Controls& form1);

    // The player's entry from totalWinnings and the text of NamenEingabe, ranked into the
    // list; the padded name goes back into NamenEingabe, which is hidden; the list is shown.
    static void InsertBestListEntry(std::int32_t totalWinnings, const QString& date,
                                    const QString& topic, const forms::Form1Controls& form1);
    // The entry line of InsertBestListEntry, with NamenEingabe padded and hidden.
    static QString takeEntry(std::int32_t totalWinnings, const QString& date, const QString& topic,
                             const forms::Form1Controls& form1);
    // Ranks a finished entry line into the list.
    static void insertEntryLine(const QString& line, const forms::Form1Controls& form1);

    // speichern1Click: all entries into the file, 20 attempts with short pauses between;
    // silent when all fail. True when the list was stored. mayReplace, when given, is asked
    // at the last moment of every attempt; false ends the attempts.
    static bool save(const QString& listFile, const forms::Form1Controls& form1,
                     const std::function<bool()>& mayReplace = nullptr);

    struct NameEntry {
        DropDown dropDown = DropDown::No;
        // The list could not be written in time: the entry waits on this computer and is
        // merged at the next chance. The window tells the player so.
        bool keptForLater = false;
        // Neither the list nor this computer took the entry (a data folder that takes
        // nothing): the window asks for the name and the amount to be written down.
        bool notSaved = false;
        QString name;
        std::int32_t amount = 0;
    };
    // The name entry's part when totalWinnings > 0: under the lock load, insert, save, then
    // load again. Entries kept for later go in with it. Without the lock, or without a file
    // it could read (unreadable, or gone), nothing is saved, so a good file is never
    // overwritten by a list that is not its: the entry is kept for later and shown in the
    // list in memory. While it waits, the window's caption says the list is being saved.
    NameEntry enterName(std::int32_t totalWinnings, const QString& date, const QString& topic,
                        Settings& settings, const forms::Form1Controls& form1);

    // anzeigen1Click: show the list and drop it down.
    static DropDown showList(const forms::Form1Controls& form1);
    // GewinnerlisteClick: an entry picked from the dropped-down list hides it.
    static void hideList(const forms::Form1Controls& form1);

  private:
    enum class ListSource { NoFile, Read, Missing, Unreadable };
    struct LoadOutcome {
        ListSource source = ListSource::NoFile;
        QByteArray content;  // the bytes read, when read
        DropDown dropDown = DropDown::No;
    };
    LoadOutcome loadList(Settings& settings, const forms::Form1Controls& form1);
    void createBlankListFile(const QString& listFile, const forms::Form1Controls& form1) const;
    // Under the lock: the file's list with the entries kept for later and line in it, saved.
    bool saveWithPending(BestListLock& lock, const QString& line, Settings& settings,
                         const forms::Form1Controls& form1, DropDown& dropDown);
    DropDown mergePending(Settings& settings, const forms::Form1Controls& form1);
};
