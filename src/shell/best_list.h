#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

#include "forms/form1_design.h"
#include "program/settings.h"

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

    // How long the name entry waits for another copy's lock before it saves only what it
    // has checked is unchanged, and the age from which a lock counts as left behind by a
    // crashed computer.
    std::chrono::milliseconds lockWait{std::chrono::seconds(5)};
    std::chrono::milliseconds staleLockTime{std::chrono::seconds(30)};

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
    // InputOutputError.
    DropDown load(Settings& settings, const forms::Form1Controls& form1);

    // The player's entry from totalWinnings and the text of NamenEingabe, ranked into the
    // list; the padded name goes back into NamenEingabe, which is hidden; the list is shown.
    static void InsertBestListEntry(std::int32_t totalWinnings, const QString& date,
                                    const QString& topic, const forms::Form1Controls& form1);

    // speichern1Click: all entries into the file, 20 attempts with short pauses between;
    // silent when all fail. True when the list was stored.
    static bool save(const QString& listFile, const forms::Form1Controls& form1);

    // The name entry's part when totalWinnings > 0: load, insert, save, then load again.
    // It saves only under the lock, or, when the lock could not be had, after reading the
    // file again and finding it unchanged; a changed file is loaded and inserted into anew.
    // When the load did not read the file (unreadable, or gone), the entry stays in memory
    // and nothing is saved, so a good file is never overwritten by a list that is not its.
    DropDown enterName(std::int32_t totalWinnings, const QString& date, const QString& topic,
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
};
