// What the projector shows of the class: the join panel or its small counter, the vote's
// bars, the class ranking, and the menu's state. Names are captions of labels, shown as
// plain text.
#include <numeric>

#include "forms/classroom_design.h"
#include "ui/classroom_mode.h"

using namespace Qt::StringLiterals;

namespace {

// Only exactly one phone takes the singular; 0 gives "0 Handys".
QString phoneCount(int count) {
    return count == 1 ? u"1 Handy"_s : QString::number(count) + u" Handys"_s;
}

// The names on the panel: as many as fit its lines, then how many more.
QString joinedNames(const std::vector<classroom::Phone>& phones) {
    // With 43 connected phones the first 40 names are listed, followed by " und 3 weitere".
    constexpr int kShown = 40;
    QStringList names;
    int more = 0;
    for (const classroom::Phone& phone : phones) {
        // A phone without an open connection is left out of both the names and the count of
        // further ones.
        if (phone.removed || phone.sockets.empty()) continue;
        if (names.size() < kShown) {
            names << phone.name;
        } else {
            ++more;
        }
    }
    QString text = names.join(u", "_s);
    if (more > 0) text += u" und %1 weitere"_s.arg(more);
    return text;
}

}  // namespace

// Cheap to call after every event: it returns early unless something set stale_. The check for a
// closed poll must come first, because it can set stale_ itself.
void ClassroomMode::refreshProjector() {
    // A poll that closed since the last look shows its bars, once.
    if (running() && !session_->poll().open && session_->poll().id != barsPoll_) {
        // Remembering the id makes the bars appear once per poll. When poll 3 closes and barsPoll_
        // is 2, they show; after hideResults() the ids are equal and they stay away.
        // questionShown() uses the same field to end an old vote without bars.
        barsPoll_ = session_->poll().id;
        barsShown_ = true;
        stale_ = true;
    }
    if (!stale_) return;
    stale_ = false;
    const bool on = running();
    // The test of on comes first because session_ is null while the mode is off.
    const bool votePanel =
        on && (barsShown_ || (session_->poll().open && session_->poll().closesByItself));
    // The vote panel takes the join panel's place, but joinPanelShown_ keeps the presenter's
    // choice, so the join panel returns when the bars go.
    const bool joinPanel = on && joinPanelShown_ && !votePanel;
    showJoinPanel(joinPanel);
    showCounter(joinPanel);
    showVotePanel();
    showRanking(on && rankingShown_);
    syncMenu();
}

void ClassroomMode::showJoinPanel(bool shown) {
    const forms::ClassroomOverlays& overlays = window_.classroom;
    for (platform::Control* control :
         {&overlays.Klasse_Anmeldung, &overlays.Klasse_QR, &overlays.Klasse_Titel,
          &overlays.Klasse_Adresse, &overlays.Klasse_PIN, &overlays.Klasse_Anzahl,
          &overlays.Klasse_Namen}) {
        control->visible = shown;
    }
    // Past this point a session must exist; refreshProjector() passes true only while the mode is
    // running.
    if (!shown) return;
    window_.classroom.Klasse_Adresse.caption = address_;
    window_.classroom.Klasse_PIN.caption = u"PIN "_s + session_->pin();
    window_.classroom.Klasse_Anzahl.caption = classCount();
    window_.classroom.Klasse_Namen.caption = joinedNames(session_->phones());
}

void ClassroomMode::showCounter(bool joinPanelShown) {
    platform::Control& counter = window_.classroom.Klasse_Zaehler;
    // The counter stands in for the join panel, which carries the same count; while the mode runs,
    // one of the two is visible.
    counter.visible = running() && !joinPanelShown;
    if (!counter.visible) return;
    counter.caption = classCount();
}

// Call it only while the mode runs, since it uses session_ unchecked. An open poll with 12 votes
// from 25 phones gives "12 von 25 haben abgestimmt"; with no open poll, one phone gives "1 Handy
// verbunden".
QString ClassroomMode::classCount() const {
    const int joined = session_->joinedCount();
    return session_->poll().open
               ? u"%1 von %2 haben abgestimmt"_s.arg(session_->votesCast()).arg(joined)
               : phoneCount(joined) + u" verbunden"_s;
}

void ClassroomMode::showVotePanel() {
    using namespace classroom_design;
    // Must match the condition for votePanel in refreshProjector(), or the bars and the join panel
    // could show together.
    const bool open = running() && session_->poll().open && session_->poll().closesByItself;
    const bool shown = running() && (barsShown_ || open);
    window_.classroom.Klasse_Balken.visible = shown;
    window_.classroom.Klasse_Balken_Titel.visible = shown;
    // Without a poll no row below counts as offered, so the loop hides all the bars, letters and
    // shares.
    const classroom::Poll* poll = shown ? &session_->poll() : nullptr;
    const classroom::Counts counts = poll ? session_->counts() : classroom::Counts{};
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    if (shown) {
        window_.classroom.Klasse_Balken_Titel.caption =
            open ? u"Die Klasse stimmt ab … %1 von %2"_s.arg(total).arg(session_->joinedCount())
                 : u"Die Klasse hat abgestimmt: %1 %2"_s.arg(total).arg(total == 1 ? u"Stimme"_s
                                                                                   : u"Stimmen"_s);
    }
    for (int row = 0; row < kBarRows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const bool offered = poll && poll->text.offered[index];
        // While the vote runs only the letters show: no share sways the rest of the class.
        const bool withShare = offered && !open;
        const forms::ClassroomOverlays::BarRow& bars = window_.classroom.bars[index];
        bars.letter.visible = offered;
        platform::Control& bar = bars.bar;
        platform::Control& share = bars.share;
        // An offered answer without votes keeps its "0 %" but gets no bar, which the minimum width
        // below would otherwise draw.
        bar.visible = withShare && counts[index] > 0;
        share.visible = withShare;
        if (!withShare) continue;
        // Whole-number rounding to the nearest percent, halves upwards: 1 of 3 is 203 / 6 = 33, 2
        // of 3 is 403 / 6 = 67, 1 of 8 is 208 / 16 = 13. Each row is rounded alone, so the shares
        // need not add up to 100.
        const int percent = total ? (200 * counts[index] + total) / (2 * total) : 0;
        // The width is the share of all votes, not of the strongest answer. Multiplying first
        // keeps the fraction, the inner max avoids dividing by zero, and the outer one keeps a
        // tiny share at least 4 wide.
        bar.width = std::max(4, kBarMaxWidth * counts[index] / std::max(total, 1));
        share.caption = QString::number(percent) + u" %"_s;
    }
}

void ClassroomMode::showRanking(bool shown) {
    using namespace classroom_design;
    window_.classroom.Klasse_Rangliste.visible = shown;
    platform::Control& title = window_.classroom.Klasse_Rangliste_Titel;
    title.visible = shown;
    title.caption = u"Klassenrangliste"_s;
    // Hiding uses an empty ranking, so the loop below finds no place filled and hides every row.
    const auto ranking =
        shown ? session_->ranking(kRankingPlaces) : std::vector<classroom::RankEntry>{};
    for (int place = 1; place <= kRankingPlaces; ++place) {
        const bool filled = place <= static_cast<int>(ranking.size());
        // Inside the loop this name hides the parameter: shown is now the controls of one place.
        // Places count from 1, the array from 0.
        const forms::ClassroomOverlays::RankingPlace& shown =
            window_.classroom.places[static_cast<std::size_t>(place - 1)];
        shown.place.visible = filled;
        platform::Control& name = shown.name;
        platform::Control& points = shown.points;
        name.visible = points.visible = filled;
        // Unfilled places keep their old captions, which does not matter while they are hidden.
        if (!filled) continue;
        const classroom::RankEntry& entry = ranking[static_cast<std::size_t>(place - 1)];
        name.caption = entry.name;
        points.caption = QString::number(entry.points) + u" Punkte"_s;
    }
}

void ClassroomMode::syncMenu() {
    const bool on = running();
    const forms::ClassMenu& menu = window_.classMenu;
    menu.KlassenmodusStarten1.caption = on ? u"Klassenmodus beenden"_s : u"Klassenmodus starten"_s;
    for (platform::Control* item : {&menu.AnmeldungZeigen1, &menu.AbstimmungSchliessen1,
                                    &menu.Klassenrangliste1, &menu.NameEntfernen1}) {
        item->enabled = on;
    }
    menu.AnmeldungZeigen1.caption =
        on && joinPanelShown_ ? u"Anmeldung verbergen"_s : u"Anmeldung zeigen"_s;
    // Has to follow the loop, which enables this item whenever the mode is on; closing a vote also
    // needs an open poll.
    menu.AbstimmungSchliessen1.enabled = on && session_->poll().open;
    menu.AlleSpielenMit1.checked = program_.settings.classroom.playAlong;
    menu.EigeneNamen1.checked = program_.settings.classroom.typedNames;
    // Only switched on here and not off again when the mode stops, because the records of earlier
    // runs can still be saved then.
    if (on) window_.AuswertungSpeichern1.visible = true;
}
