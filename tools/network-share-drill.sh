#!/usr/bin/env bash
# The shared best list on a real SMB share: a Samba server in a network namespace of its
# own, and CLIENTS "computers", each in its own network namespace with its own hostname,
# machine id, data folder and FUSE SMB client mount (smbnetfs), driven through the
# program's own name entry and lock (kwislaro-best-list-drill). Three drills, each round
# starting from a fresh folder:
#
#   entries   every computer enters 3 names at once, the computers also racing to create
#             the list file; the list must hold every entry, in order, well-formed.
#   crash     one computer is killed while it holds the lock, then 4 computers enter 4
#             names each at once: none may be lost, and all must be in the list within
#             15 s of the kill.
#   takeover  a stale lock (an owner that never beats, as a crashed computer leaves it),
#             then every computer takes the lock once, all arriving at one moment: never
#             two holders at once, and someone gets it in every round.
#
# After each round nothing of ours may be left beside the list file.
#
# Usage: tools/network-share-drill.sh [--local] [--short] [CLIENTS]   (default 5)
#   --local  the same drills on a local folder, without server, namespaces or mounts
#   --short  the CI's version: entries 3 rounds, crash 1, takeover 20 at a stale time of
#            500 ms. Without it, the long version: entries 17 rounds, crash 5, takeover
#            300 at the program's own stale time (3 s).
# KWISLARO_DRILL_KEEP=1 keeps the drill's folder (logs, the share) for a look afterwards;
# KWISLARO_DRILLS="crash takeover" runs only the drills named; KWISLARO_DRILL_PROGRAM names
# another kwislaro-best-list-drill than the dev build's.
# Skips (exit 0, one line saying why) where namespaces, FUSE or the packages are not to be
# had; fails (exit 1) when an entry is lost, two computers hold the lock at once, a round
# leaves something behind, or the crash drill takes longer than 15 s.
set -uo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

local_only=false
short=false
while [ "${1:-}" = "--local" ] || [ "${1:-}" = "--short" ]; do
    [ "$1" = "--local" ] && local_only=true
    [ "$1" = "--short" ] && short=true
    shift
done
clients="${1:-5}"
if $short; then
    entry_rounds=3 crash_rounds=1 takeover_rounds=20 takeover_stale_ms=500
else
    entry_rounds=17 crash_rounds=5 takeover_rounds=300 takeover_stale_ms=3000
fi
entries_per_client=3 # at most 16 entries a round: the name entry reads 16 places back
crash_writers=$((clients - 1 < 4 ? clients - 1 : 4))
crash_names=4
crash_limit_ms=15000
takeover_wait_ms=20000
if ((clients * entries_per_client > 16 || clients < 2)); then
    echo "2 to $((16 / entries_per_client)) clients" >&2
    exit 64
fi

skip() {
    echo "network-share drill: SKIPPED: $*"
    exit 0
}
fail() {
    echo "network-share drill: FAILED: $*"
    exit 1
}

drill="${KWISLARO_DRILL_PROGRAM:-$root/build/dev/kwislaro-best-list-drill}"
if [ ! -x "$drill" ]; then
    cmake --build build/dev --target kwislaro-best-list-drill >/dev/null || fail "cannot build $drill"
fi

prefix="kwd$$"
run="$(mktemp -d /tmp/kwislaro-share-drill.XXXXXX)"
share="$run/share"
mkdir -p "$share"
chmod 777 "$share"
namespaces=()
pids=()

cleanup() {
    touch "$run/stop"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    for pid_file in "$run"/*/smbnetfs.pid "$run"/srv/smbd.pid; do
        [ -f "$pid_file" ] && kill "$(cat "$pid_file")" 2>/dev/null
    done
    for ns in "${namespaces[@]}"; do ip netns del "$ns" 2>/dev/null; done
    if [ -n "${KWISLARO_DRILL_KEEP:-}" ]; then
        echo "drill folder kept: $run"
    else
        rm -rf "$run"
    fi
}
trap cleanup EXIT

install_packages() {
    local missing=()
    for p in samba smbnetfs fuse3; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}"; } >"$run/apt.log" 2>&1 ||
        skip "cannot install ${missing[*]}"
}

add_namespace() {
    ip netns add "$1" 2>/dev/null || skip "cannot make network namespaces"
    namespaces+=("$1")
    ip -n "$1" link set lo up
}

# A namespace joined to the drill's switch, with its address.
add_computer() {
    local ns="$1" address="$2"
    add_namespace "$ns"
    ip -n "$prefix-sw" link add "$ns" type veth peer name eth0 netns "$ns" &&
        ip -n "$prefix-sw" link set "$ns" master br0 up &&
        ip -n "$ns" addr add "$address/24" dev eth0 &&
        ip -n "$ns" link set eth0 up || skip "cannot link the namespaces"
}

start_server() {
    mkdir -p "$run"/srv/{private,lock,state,cache,pid,ncalrpc}
    cat >"$run/srv/smb.conf" <<EOF
[global]
  workgroup = KWDRILL
  server role = standalone server
  map to guest = Bad User
  guest account = root
  smb ports = 445
  disable netbios = yes
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  private dir = $run/srv/private
  lock directory = $run/srv/lock
  state directory = $run/srv/state
  cache directory = $run/srv/cache
  pid directory = $run/srv/pid
  ncalrpc dir = $run/srv/ncalrpc
  log file = $run/srv/log
  log level = 0
[schule]
  path = $share
  read only = no
  guest ok = yes
  guest only = yes
  force user = root
EOF
    # A session of its own: smbd ends by signalling its whole process group.
    setsid ip netns exec "$prefix-srv" smbd --foreground --no-process-group -s "$run/srv/smb.conf" \
        >"$run/srv/smbd.out" 2>&1 &
    echo $! >"$run/srv/smbd.pid"
}

# One computer: mounts the share (or takes the local folder), then runs the drill's jobs one
# after the other: job N is the file job.N.cNUMBER, the drill's arguments with @FOLDER@ and
# @HOME@ for the list's folder and the computer's own folder, or "skip".
write_client_script() {
    cat >"$run/client.sh" <<'EOF'
#!/usr/bin/env bash
set -u
run="$1" number="$2" drill="$3" mode="$4"
home="$run/c$number"
mkdir -p "$home/mnt" "$home/.smb" "$home/data"
# Entries kept for later stay on this computer.
export XDG_DATA_HOME="$home/data"
if [ "$mode" = share ]; then
    hostname "kwdrill-c$number"
    if [ -f /etc/machine-id ]; then
        printf '%032x\n' "$number" >"$home/machine-id"
        mount --bind "$home/machine-id" /etc/machine-id
    fi
    printf '[global]\n  workgroup = KWDRILL\n  client min protocol = SMB2\n' >"$home/.smb/smb.conf"
    printf 'smb_query_browsers "false"\nauth "guest" ""\nhost 10.77.0.1 visible=true\n' \
        >"$home/.smb/smbnetfs.conf"
    chmod 600 "$home/.smb/smbnetfs.conf"
    HOME="$home" smbnetfs "$home/mnt" -f -o "config=$home/.smb/smbnetfs.conf" \
        >"$home/smbnetfs.log" 2>&1 &
    echo $! >"$home/smbnetfs.pid"
    folder="$home/mnt/10.77.0.1/schule/klasse"
    for _ in $(seq 100); do
        [ -d "$folder" ] && break
        sleep 0.1
    done
    trap 'fusermount -u "$home/mnt" 2>/dev/null; kill "$(cat "$home/smbnetfs.pid")" 2>/dev/null' EXIT
else
    folder="$run/share/klasse"
fi
[ -d "$folder" ] && touch "$run/ready.c$number"
for ((job = 1; ; job++)); do
    while [ ! -e "$run/job.$job.c$number" ]; do
        [ -e "$run/stop" ] && exit 0
        sleep 0.005
    done
    read -r -a args <"$run/job.$job.c$number"
    rc=0
    if [ "${args[0]}" != skip ]; then
        args=("${args[@]//@FOLDER@/$folder}")
        args=("${args[@]//@HOME@/$home}")
        # Waited for in the background, so a death by SIGKILL is not reported.
        { "$drill" "${args[@]}" >"$home/out.$job" 2>&1 &
            wait $!; } 2>/dev/null
        rc=$?
    fi
    echo "$rc" >"$run/done.$job.c$number.part"
    mv "$run/done.$job.c$number.part" "$run/done.$job.c$number"
done
EOF
    chmod +x "$run/client.sh"
}

start_clients() {
    local mode="$1"
    for c in $(seq "$clients"); do
        if [ "$mode" = share ]; then
            ip netns exec "$prefix-c$c" unshare -m -u --propagation private \
                "$run/client.sh" "$run" "$c" "$drill" share &
        else
            "$run/client.sh" "$run" "$c" "$drill" local &
        fi
        pids+=($!)
    done
}

wait_for() { # FILE... within 60 s
    local deadline=$((SECONDS + 60))
    for f in "$@"; do
        while [ ! -e "$f" ]; do
            ((SECONDS < deadline)) || return 1
            sleep 0.02
        done
    done
}

# The list a round must leave: every entry of the given computers (NAMES each, named
# cC-ROUND-I with the totals ROUND*1000 + C*100 + I - 1), highest first, then blank ones.
expected_list() {
    local round="$1" names="$2" lines=0
    shift 2
    for c in $(printf '%s\n' "$@" | sort -rn); do
        for i in $(seq "$names" -1 1); do
            printf '%7d \x80 %15s am 24.12.2026: Drill\r\n' \
                $((round * 1000 + c * 100 + i - 1)) "c$c-$round-$i"
            lines=$((lines + 1))
        done
    done
    for _ in $(seq $((lines + 1)) 25); do printf '      0 \x80 ----------\r\n'; done
}

now_ms() { date +%s%3N; }

job=0
# Runs one job on every computer: the arguments for computer C are what "$1 C" prints.
run_job() {
    local make_arguments="$1" done_files=()
    job=$((job + 1))
    for c in $(seq "$clients"); do
        "$make_arguments" "$c" >"$run/job.$job.c$c.part"
        mv "$run/job.$job.c$c.part" "$run/job.$job.c$c"
        done_files+=("$run/done.$job.c$c")
    done
    wait_for "${done_files[@]}" || fail "job $job ($make_arguments) did not finish in time on" \
        "$(for c in $(seq "$clients"); do [ -e "$run/done.$job.c$c" ] || echo "c$c"; done)"
}
exit_code_of() { cat "$run/done.$job.c$1"; }
output_of() { cat "$run/c$1/out.$job" 2>/dev/null; }
report_failed_computers() { # DRILL ROUND COMPUTER...
    local which="$1" round="$2"
    shift 2
    for c in "$@"; do
        [ "$(exit_code_of "$c")" = 0 ] || echo "$which round $round, computer $c: $(output_of "$c")"
    done
}

list="$share/klasse/QZBestenliste.TXT"
fresh_folder() { rm -rf "${share:?}/klasse" && mkdir -p "$share/klasse"; }
list_is() { # ROUND NAMES COMPUTER...
    [ "$(od -An -c "$list" 2>/dev/null)" = "$(expected_list "$@" | od -An -c)" ]
}
missing_entries() { # ROUND NAMES COMPUTER...
    local round="$1" names="$2" missing=0
    shift 2
    for c in "$@"; do
        for i in $(seq "$names"); do
            grep -q " c$c-$round-$i am " "$list" 2>/dev/null || missing=$((missing + 1))
        done
    done
    echo "$missing"
}
# After a round of name entries (DRILL, NAMES each, by the COMPUTERs): counts what was tried
# and lost, and fails on a list that is not exactly the expected one.
check_entry_round() { # DRILL NAMES COMPUTER...
    local which="$1" names="$2" missing
    shift 2
    report_failed_computers "$which" "$round" "$@"
    tried=$((tried + $# * names))
    if ! list_is "$round" "$names" "$@"; then
        missing="$(missing_entries "$round" "$names" "$@")"
        lost=$((lost + missing))
        echo "$which round $round: list differs from the expected one, $missing entries missing"
        failed=1
    fi
    check_nothing_left "$which round $round"
}
check_nothing_left() {
    local leftovers
    leftovers="$(ls -A "$share/klasse" | grep -v -x -e 'QZBestenliste.TXT')"
    [ -z "$leftovers" ] || fail "$1 left: $leftovers"
}

mode=share
if $local_only; then
    mode=local
else
    [ "$(id -u)" -eq 0 ] || skip "needs root for network namespaces"
    [ -c /dev/fuse ] || skip "no /dev/fuse"
    command -v ip >/dev/null || skip "no ip command"
    unshare -m -u true 2>/dev/null || skip "cannot make mount and host-name namespaces"
    install_packages
    command -v smbnetfs >/dev/null && command -v smbd >/dev/null || skip "no smbnetfs or smbd"
    command -v fusermount >/dev/null || command -v fusermount3 >/dev/null || skip "no fusermount"
    add_namespace "$prefix-sw"
    ip -n "$prefix-sw" link add br0 type bridge && ip -n "$prefix-sw" link set br0 up ||
        skip "cannot make a bridge"
    add_computer "$prefix-srv" 10.77.0.1
    for c in $(seq "$clients"); do add_computer "$prefix-c$c" "10.77.0.$((10 + c))"; done
    start_server
fi
mkdir -p "$share/klasse"
write_client_script
start_clients "$mode"
ready=()
for c in $(seq "$clients"); do ready+=("$run/ready.c$c"); done
wait_for "${ready[@]}" || skip "the share could not be mounted (see smbnetfs)"
failed=0
everyone=$(seq "$clients")
drills=" ${KWISLARO_DRILLS:-entries crash takeover} "
[[ $drills == *" entries "* ]] || entry_rounds=0
[[ $drills == *" crash "* ]] || crash_rounds=0
[[ $drills == *" takeover "* ]] || takeover_rounds=0

# --- entries: every computer enters names at once, the first ones also making the file.
round=0
entries_job() { echo "@FOLDER@ c$1-$round $((round * 1000 + $1 * 100)) $entries_per_client"; }
tried=0 lost=0 started=$SECONDS
for round in $(seq "$entry_rounds"); do
    fresh_folder
    run_job entries_job
    check_entry_round entries "$entries_per_client" $everyone
done
echo "drill ($mode, $clients computers) entries: $entry_rounds rounds, tried $tried," \
    "survived $((tried - lost)), lost $lost, $((SECONDS - started)) s"

# --- crash: the last computer dies holding the lock, the first ones enter names at once.
writers=$(seq "$crash_writers")
breaker_job() {
    if (($1 == clients)); then echo "@FOLDER@ breaker 1 0 --die-holding-lock"; else echo skip; fi
}
writers_job() {
    if (($1 > crash_writers)); then
        echo skip
    else
        echo "@FOLDER@ c$1-$round $((round * 1000 + $1 * 100)) $crash_names"
    fi
}
tried=0 lost=0 slowest_ms=0 started=$SECONDS
for round in $(seq "$crash_rounds"); do
    fresh_folder
    run_job breaker_job
    killed_at="$(now_ms)"
    [ -d "$share/klasse/QZBestenliste.TXT.lock" ] || fail "the killed computer left no lock"
    run_job writers_job
    took_ms=$(($(now_ms) - killed_at))
    ((took_ms > slowest_ms)) && slowest_ms=$took_ms
    check_entry_round crash "$crash_names" $writers
done
echo "drill ($mode, $clients computers) crash: $crash_rounds rounds of $crash_writers computers" \
    "x $crash_names names after a kill, tried $tried, survived $((tried - lost)), lost $lost," \
    "all entered at most $((slowest_ms / 1000)).$((slowest_ms % 1000 / 100)) s after the kill" \
    "(limit $((crash_limit_ms / 1000)) s), $((SECONDS - started)) s"
((slowest_ms <= crash_limit_ms)) || failed=1

# --- takeover: a stale lock, then every computer takes the lock once, arriving together.
start_at=0
hold_job() {
    echo "--hold @FOLDER@ @HOME@/hold.$round --stale-after $takeover_stale_ms" \
        "--lock-wait $takeover_wait_ms --start-at $start_at"
}
doubled=0 empty=0 short_of=0 lost_locks=0 started=$SECONDS
for round in $(seq "$takeover_rounds"); do
    fresh_folder
    # What a computer that crashed while holding the lock leaves: an owner that never beats.
    mkdir -p "$share/klasse/QZBestenliste.TXT.lock/owner-dead$round"
    touch "$share/klasse/QZBestenliste.TXT.lock/owner-dead$round/beat-3"
    start_at=$(($(now_ms) + 500))
    run_job hold_job
    report_failed_computers takeover "$round" $everyone
    holds="$(cat "$run"/c*/hold."$round" 2>/dev/null)"
    held="$(grep -c '^HELD' <<<"$holds")"
    ((held > 0)) || empty=$((empty + 1))
    ((held == clients)) || short_of=$((short_of + 1))
    lost_locks=$((lost_locks + $(grep -c '^HELD .* 0$' <<<"$holds")))
    # Held times sorted by their start: each must begin after every one before it ended.
    overlap="$(awk '$1 == "HELD" { print $2, $3 }' <<<"$holds" | sort -n |
        awk 'NR > 1 && $1 < end { bad = 1 } $2 > end { end = $2 } END { print bad + 0 }')"
    if ((overlap)); then
        doubled=$((doubled + 1))
        echo "takeover round $round: two holders at once:"
        echo "$holds"
    fi
    check_nothing_left "takeover round $round"
done
echo "drill ($mode, $clients computers) takeover: $takeover_rounds rounds on a stale lock" \
    "(stale after $takeover_stale_ms ms): rounds with two holders $doubled, rounds nobody" \
    "got it $empty, rounds someone did not get it $short_of, holders that lost it" \
    "$lost_locks, $((SECONDS - started)) s"
((doubled == 0 && empty == 0 && lost_locks == 0)) || failed=1

exit "$failed"
