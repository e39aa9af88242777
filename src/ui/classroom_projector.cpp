// What the projector shows of the class: the join panel or its small counter, the vote's
// bars, the class ranking, and the menu's state. Names are captions of labels, shown as
// plain text.
#include <numeric>

#include "forms/classroom_design.h"
#include "ui/classroom_mode.h"

using namespace Qt::StringLiterals;

namespace {

QString phoneCount(int count) {
    return count == 1 ? u"1 Handy"_s : QString::number(count) + u" Handys"_s;
}

// The names on the panel: as many as fit its lines, then how many more.
QString joinedNames(const std::vector<classroom::Phone>& phones) {
    constexpr int kShown = 40;
    QStringList names;
    int more = 0;
    for (const classroom::Phone& phone : phones) {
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

void ClassroomMode::refreshProjector() {
    // A poll that closed since the last look shows its bars, once.
    if (running() && !session_->poll().open && session_->poll().id != barsPoll_) {
        barsPoll_ = session_->poll().id;
        barsShown_ = true;
        stale_ = true;
    }
    if (!stale_) return;
    stale_ = false;
    const bool on = running();
    const bool votePanel =
        on && (barsShown_ || (session_->poll().open && session_->poll().closesByItself));
    const bool joinPanel = on && joinPanelShown_ && !votePanel;
    showJoinPanel(joinPanel);
    showCounter(joinPanel);
    showVotePanel();
    showRanking(on && rankingShown_);
    syncMenu();
}

void ClassroomMode::showJoinPanel(bool shown) {
    for (const char16_t* name :
         {u"Klasse_Anmeldung", u"Klasse_QR", u"Klasse_Titel", u"Klasse_Adresse", u"Klasse_PIN",
          u"Klasse_Anzahl", u"Klasse_Namen"}) {
        window_[QString::fromUtf16(name)].visible = shown;
    }
    if (!shown) return;
    window_[u"Klasse_Adresse"_s].caption = address_;
    window_[u"Klasse_PIN"_s].caption = u"PIN "_s + session_->pin();
    window_[u"Klasse_Anzahl"_s].caption = phoneCount(session_->joinedCount()) + u" verbunden"_s;
    window_[u"Klasse_Namen"_s].caption = joinedNames(session_->phones());
}

void ClassroomMode::showCounter(bool joinPanelShown) {
    platform::Control& counter = window_[u"Klasse_Zaehler"_s];
    counter.visible = running() && !joinPanelShown;
    if (!counter.visible) return;
    const int joined = session_->joinedCount();
    const classroom::Poll& poll = session_->poll();
    counter.caption = poll.open
                          ? u"%1 von %2 haben abgestimmt"_s.arg(session_->votesCast()).arg(joined)
                          : phoneCount(joined) + u" verbunden"_s;
}

void ClassroomMode::showVotePanel() {
    using namespace classroom_design;
    const bool open = running() && session_->poll().open && session_->poll().closesByItself;
    const bool shown = running() && (barsShown_ || open);
    window_[u"Klasse_Balken"_s].visible = shown;
    window_[u"Klasse_Balken_Titel"_s].visible = shown;
    const classroom::Poll* poll = shown ? &session_->poll() : nullptr;
    const classroom::Counts counts = poll ? session_->counts() : classroom::Counts{};
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    if (shown) {
        window_[u"Klasse_Balken_Titel"_s].caption =
            open ? u"Die Klasse stimmt ab … %1 von %2"_s.arg(total).arg(session_->joinedCount())
                 : u"Die Klasse hat abgestimmt: %1 %2"_s.arg(total).arg(total == 1 ? u"Stimme"_s
                                                                                   : u"Stimmen"_s);
    }
    for (int row = 0; row < kBarRows; ++row) {
        const QString letter = QString(QChar(u'A' + row));
        const auto index = static_cast<std::size_t>(row);
        const bool offered = poll && poll->text.offered[index];
        // While the vote runs only the letters show: no share sways the rest of the class.
        const bool withShare = offered && !open;
        window_[u"Klasse_Buchstabe_"_s + letter].visible = offered;
        platform::Control& bar = window_[u"Klasse_Balken_"_s + letter];
        platform::Control& share = window_[u"Klasse_Anteil_"_s + letter];
        bar.visible = withShare && counts[index] > 0;
        share.visible = withShare;
        if (!withShare) continue;
        const int percent = total ? (200 * counts[index] + total) / (2 * total) : 0;
        bar.width = std::max(4, kBarMaxWidth * counts[index] / std::max(total, 1));
        share.caption = QString::number(percent) + u" %"_s;
    }
}

void ClassroomMode::showRanking(bool shown) {
    using namespace classroom_design;
    window_[u"Klasse_Rangliste"_s].visible = shown;
    platform::Control& title = window_[u"Klasse_Rangliste_Titel"_s];
    title.visible = shown;
    title.caption = u"Klassenrangliste"_s;
    const auto ranking =
        shown ? session_->ranking(kRankingPlaces) : std::vector<classroom::RankEntry>{};
    for (int place = 1; place <= kRankingPlaces; ++place) {
        const QString number = QString::number(place);
        const bool filled = place <= static_cast<int>(ranking.size());
        window_[u"Klasse_Platz_"_s + number].visible = filled;
        platform::Control& name = window_[u"Klasse_Rang_Name_"_s + number];
        platform::Control& points = window_[u"Klasse_Rang_Punkte_"_s + number];
        name.visible = points.visible = filled;
        if (!filled) continue;
        const classroom::RankEntry& entry = ranking[static_cast<std::size_t>(place - 1)];
        name.caption = entry.name;
        points.caption = QString::number(entry.points) + u" Punkte"_s;
    }
}

void ClassroomMode::syncMenu() {
    const bool on = running();
    window_[u"KlassenmodusStarten1"_s].caption =
        on ? u"Klassenmodus beenden"_s : u"Klassenmodus starten"_s;
    for (const char16_t* name :
         {u"AnmeldungZeigen1", u"AbstimmungSchliessen1", u"Klassenrangliste1", u"NameEntfernen1"}) {
        window_[QString::fromUtf16(name)].enabled = on;
    }
    window_[u"AnmeldungZeigen1"_s].caption =
        on && joinPanelShown_ ? u"Anmeldung verbergen"_s : u"Anmeldung zeigen"_s;
    window_[u"AbstimmungSchliessen1"_s].enabled = on && session_->poll().open;
    window_[u"AlleSpielenMit1"_s].checked = program_.settings.classroom.playAlong;
    window_[u"EigeneNamen1"_s].checked = program_.settings.classroom.typedNames;
    if (on) window_[u"AuswertungSpeichern1"_s].visible = true;
}
