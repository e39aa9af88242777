#!/usr/bin/env bash
# The shared best list on a real SMB share: a Samba server in a network namespace of its
# own, and CLIENTS "computers", each in its own network namespace with its own hostname,
# machine id and FUSE SMB client mount (smbnetfs), entering names at once through the
# program's own name entry (kwislaro-best-list-drill). Every round starts without a list
# file, so the computers also race to create it; one round has a computer killed while it
# holds the lock. After each round the list must hold every entry of the round, in order,
# well-formed, with nothing of ours left beside it.
#
# Usage: tools/network-share-drill.sh [--local] [CLIENTS] [ROUNDS]   (default 5 17)
#   --local  the same drill on a local folder, without server, namespaces or mounts
# KWISLARO_DRILL_KEEP=1 keeps the drill's folder (logs, the share) for a look afterwards.
# Skips (exit 0, one line saying why) where namespaces, FUSE or the packages are not to be
# had; fails (exit 1) when an entry is lost, the list is damaged or something is left.
set -uo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

local_only=false
if [ "${1:-}" = "--local" ]; then
    local_only=true
    shift
fi
clients="${1:-5}"
rounds="${2:-17}"
entries_per_client=3 # at most 16 entries a round: the name entry reads 16 places back
stale_round=2
# Only the lock breaker's round takes a lock for a crashed computer's this early, and waits
# long enough for it to get old; every other round keeps the program's own times, since a
# busy server may well let a living computer hold the lock for seconds.
stale_after_ms=3000
stale_lock_wait_ms=10000
if ((clients * entries_per_client > 16)); then
    echo "at most $((16 / entries_per_client)) clients" >&2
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

drill="$root/build/dev/kwislaro-best-list-drill"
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

# One computer: mounts the share (or takes the local folder), then runs one drill writer a
# round when the round's go file appears, the lock breaker first where asked.
write_client_script() {
    cat >"$run/client.sh" <<'EOF'
#!/usr/bin/env bash
set -u
run="$1" number="$2" rounds="$3" drill="$4" per_client="$5" stale_times="$6" mode="$7"
stale_round="${stale_times%%:*}" stale_times="${stale_times#*:}"
home="$run/c$number"
mkdir -p "$home/mnt" "$home/.smb"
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
for round in $(seq "$rounds"); do
    while [ ! -e "$run/go.$round" ] && [ ! -e "$run/break.$round.c$number" ]; do
        [ -e "$run/stop" ] && exit 0
        sleep 0.01
    done
    if [ -e "$run/break.$round.c$number" ]; then
        # Waited for in the background, so its death by SIGKILL is not reported.
        { "$drill" "$folder" breaker 1 0 --die-holding-lock >"$home/breaker.$round" 2>&1 &
            wait $!; } 2>/dev/null
        touch "$run/broken.$round"
        while [ ! -e "$run/go.$round" ]; do
            [ -e "$run/stop" ] && exit 0
            sleep 0.01
        done
    fi
    times=()
    if [ "$round" = "$stale_round" ]; then
        times=(--stale-after "${stale_times%%:*}" --lock-wait "${stale_times#*:}")
    fi
    "$drill" "$folder" "c$number-$round" $((round * 1000 + number * 100)) "$per_client" \
        "${times[@]}" >"$home/out.$round" 2>&1
    echo $? >"$run/done.$round.c$number"
done
EOF
    chmod +x "$run/client.sh"
}

start_clients() {
    local mode="$1"
    for c in $(seq "$clients"); do
        if [ "$mode" = share ]; then
            ip netns exec "$prefix-c$c" unshare -m -u --propagation private \
                "$run/client.sh" "$run" "$c" "$rounds" "$drill" "$entries_per_client" \
                "$stale_round:$stale_after_ms:$stale_lock_wait_ms" share &
        else
            "$run/client.sh" "$run" "$c" "$rounds" "$drill" "$entries_per_client" \
                "$stale_round:$stale_after_ms:$stale_lock_wait_ms" local &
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

# The list a round must leave: every entry of the round, highest first, then blank ones.
expected_list() {
    local round="$1" lines=0
    for c in $(seq "$clients" -1 1); do
        for i in $(seq "$entries_per_client" -1 1); do
            printf '%7d \x80 %15s am 24.12.2026: Drill\r\n' \
                $((round * 1000 + c * 100 + i - 1)) "c$c-$round-$i"
            lines=$((lines + 1))
        done
    done
    for _ in $(seq $((lines + 1)) 25); do printf '      0 \x80 ----------\r\n'; done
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

tried=0 lost=0 started=$SECONDS
for round in $(seq "$rounds"); do
    # Every round starts as a fresh folder would: no list, no lock.
    rm -rf "${share:?}/klasse" && mkdir -p "$share/klasse"
    if ((round == stale_round)); then
        touch "$run/break.$round.c1"
        wait_for "$run/broken.$round" || fail "the lock breaker did not come back"
        [ -d "$share/klasse/QZBestenliste.TXT.lock" ] || fail "the killed computer left no lock"
    fi
    touch "$run/go.$round"
    done_files=()
    for c in $(seq "$clients"); do done_files+=("$run/done.$round.c$c"); done
    wait_for "${done_files[@]}" || fail "round $round did not finish in time"
    for c in $(seq "$clients"); do
        [ "$(cat "$run/done.$round.c$c")" = 0 ] ||
            fail "computer $c in round $round: $(cat "$run/c$c/out.$round")"
    done
    list="$share/klasse/QZBestenliste.TXT"
    expected="$(expected_list "$round" | od -An -c)"
    tried=$((tried + clients * entries_per_client))
    if [ "$(od -An -c "$list" 2>/dev/null)" != "$expected" ]; then
        missing=0
        for c in $(seq "$clients"); do
            for i in $(seq "$entries_per_client"); do
                grep -q " c$c-$round-$i am " "$list" 2>/dev/null || missing=$((missing + 1))
            done
        done
        lost=$((lost + missing))
        echo "round $round: list differs from the expected one, $missing entries missing"
    fi
    leftovers="$(ls -A "$share/klasse" | grep -v -x -e 'QZBestenliste.TXT' -e '\$\$\$')"
    [ -z "$leftovers" ] || fail "round $round left: $leftovers"
done
echo "network-share drill ($mode, $clients computers, $rounds rounds, lock breaker in round" \
    "$stale_round): tried $tried, survived $((tried - lost)), lost $lost," \
    "$((SECONDS - started)) s"
((lost == 0)) || exit 1
