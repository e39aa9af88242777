#!/usr/bin/env bash
# Installs the build into a scratch root, validates the menu entry and the metainfo, and
# starts the installed program from an empty folder with /EEN: its windows must show the
# English texts of the installed language file, and its file dialog, asked for a folder that
# does not exist, must open in the installed example folder.
# Usage: install_test.sh BUILD_DIR PROBE_LIBRARY PREFIX
set -euo pipefail
build="$1" probe="$2" prefix="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$scratch/root"
DESTDIR="$root" cmake --install "$build" >/dev/null
installed="$root$prefix"
app_id=org.kwislaro.Kwislaro
desktop-file-validate "$installed/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$installed/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "metainfo does not validate"
for size in 16 22 24 32 48 64 128 256 512; do
    [ -s "$installed/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no $size icon"
done
[ -s "$installed/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
[ -s "$installed/share/man/man6/kwislaro.6.gz" ] || fail "no man page"
# The menu entry's handbook action opens the installed handbook.
handbook="$prefix/share/kwislaro/handbuch.html"
[ -s "$root$handbook" ] || fail "no handbook"
grep -qxF "Exec=xdg-open $handbook" "$installed/share/applications/$app_id.desktop" ||
    fail "the menu entry's handbook action does not open $handbook"

# The shipped settings file names the example folder (up to CR: the program reads it so).
first_line="$(head -n 1 "$root/etc/kwislaro/QZSELECT.INI" | tr -d '\r')"
[ "$first_line" = "$prefix/share/kwislaro/beispiele" ] ||
    fail "settings file names '$first_line'"
# Installing again keeps an administrator's edited settings file.
printf '/srv/schule/quiz\r\n' >"$root/etc/kwislaro/QZSELECT.INI"
DESTDIR="$root" cmake --install "$build" >/dev/null
grep -q '^/srv/schule/quiz' "$root/etc/kwislaro/QZSELECT.INI" ||
    fail "installing again replaced the edited settings file"

# A settings file naming a folder that is not there, and an empty working directory.
mkdir -p "$scratch/settings" "$scratch/elsewhere"
printf '%s\r\n' "$scratch/no-such-folder" >"$scratch/settings/QZSELECT.INI"
output="$scratch/windows.txt"
status=0
(cd "$scratch/elsewhere" &&
    QT_QPA_PLATFORM=offscreen KWISLARO_WINDIR="$scratch/settings" HOME="$scratch" \
    KWISLARO_PROBE_OUTPUT="$output" LD_PRELOAD="$probe" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0" \
    timeout 60 "$installed/bin/kwislaro" /EEN) || status=$?
[ "$status" -eq 0 ] || fail "the program ended with $status before its file dialog showed"

shows() { grep -qxF "$(printf '%s\t%s\t%s' "$1" "$2" "$3")" "$output"; }
shows text Button_Frage "Question" || fail "[Frage] is not 'Question'"
shows text Button_aufhoeren "Take the winnings" || fail "no 'Take the winnings'"
shows hint Click_Jo_Tel "Phone joker" || fail "the telephone joker's hint is not English"
shows menu Datei1 "File" || fail "the menu 'Datei' is not 'File'"
expected="$(cd "$installed/share/kwislaro/beispiele" && pwd -P)"
grep -q "$(printf '^dialog-folder\t[^\t]*\t%s$' "$expected")" "$output" ||
    fail "file dialog not in $expected: $(grep dialog-folder "$output" || echo none)"
echo "installed program: English texts, dialog in $expected"
