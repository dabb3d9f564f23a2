#!/usr/bin/env bash
# Installed copies of Norvel, from `cmake --install` and from the installation medium,
# start from a program folder they do not write to, with their settings per user.
#   installed_copy_test.sh BUILD_DIR STARTER INSTALLERS_DIR
set -euo pipefail
build=$1 starter=$2 installers=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_once PROGRAM HOME: starts Norvel offscreen and ends it once it has made its Data
# folder in the per-user folder, which start-up does after finding its settings.
start_once() {
    local program=$1 home=$2
    env -u XDG_DATA_HOME -u NORVEL_HOME HOME="$home" QT_QPA_PLATFORM=offscreen "$program" &
    local pid=$!
    for _ in $(seq 1200); do
        [[ -d $home/.local/share/norvel/Data ]] && break
        kill -0 "$pid" 2>/dev/null || fail "$program ended on its own"
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" || true
    [[ -d $home/.local/share/norvel/Data ]] || fail "$program did not start within two minutes"
}

listing() { find "$1" -printf '%p %s %m %T@\n' | sort; }

echo "== cmake --install into a read-only prefix"
prefix=$work/prefix home=$work/home
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a-w "$prefix"
before=$(listing "$prefix")
start_once "$prefix/bin/Norvel" "$home"
[[ $(listing "$prefix") == "$before" ]] || fail "the installed copy changed its program folder"
user=$home/.local/share/norvel
for ini in Config_Ravel.ini QTDQT_Ravel.ini; do
    cmp -s "$prefix/share/norvel/Setting/$ini" "$user/Setting/$ini" || fail "$ini not seeded"
done
for stem in CHSHELP_Ravel EngHELP_Ravel; do
    [[ -f $user/Help/$stem/index.html ]] || fail "help $stem not found from the user folder"
done
sets=$(env -u XDG_DATA_HOME -u NORVEL_HOME HOME="$home" "$prefix/bin/norvel-cli" sets)
grep -q '^PMR446 .* - 16 channels, shipped: .*/share/norvel/ChannelSets/PMR446.csv$' <<<"$sets" ||
    fail "the installed channel sets are not found"
desktop-file-validate "$prefix/share/applications/norvel.desktop"

echo "== installation medium: English, Chinese over it, then uninstalled"
# Spaces and quotes in both folders, as users' folders may have them.
medium="$work/Norvel medium 'v1'" home="$work/home of \"me\""
cmake -DBUILD_DIR="$build" -DSTARTER="$starter" -DINSTALLERS="$installers" -DMEDIUM="$medium" \
    -P "$here/../../packaging/medium/make_medium.cmake"
[[ -x $medium/Starter && -x $medium/Data/Norv_Chs && -x $medium/Data/Norv_Eng ]] ||
    fail "medium incomplete"
env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$medium/Data/Norv_Eng" >/dev/null
program=$home/.local/lib/norvel/bin/Norvel
[[ $(readlink "$home/.local/bin/Norvel") == "$program" ]] || fail "no link in ~/.local/bin"
# In a desktop entry a quote inside a quoted argument reads \\" (escaped twice).
grep -qxF "Exec=\"${program//\"/\\\\\"}\"" "$home/.local/share/applications/norvel.desktop" ||
    fail "menu entry does not start the installed copy"
[[ -f $home/.local/share/icons/hicolor/scalable/apps/norvel.svg ]] || fail "no icon"
desktop-file-validate "$home/.local/share/applications/norvel.desktop"

start_once "$home/.local/bin/Norvel" "$home"
grep -q $'^Language=2\r$' "$home/.local/share/norvel/Setting/Config_Ravel.ini" ||
    fail "English not preset for the first start"

env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$medium/Data/Norv_Chs" >/dev/null
grep -q $'^Language=1\r$' "$home/.local/lib/norvel/share/norvel/Setting/Config_Ravel.ini" ||
    fail "Chinese not preset by Norv_Chs"
grep -q $'^Language=2\r$' "$home/.local/share/norvel/Setting/Config_Ravel.ini" ||
    fail "reinstalling replaced the user's settings"
env -u XDG_DATA_HOME HOME="$home" "$home/.local/bin/norvel-uninstall" >/dev/null
left=$(cd "$home" && find . -path ./.local/share/norvel -prune -o -name mimeinfo.cache -o \
    \( -type f -o -type l \) -print)
[[ -z $left ]] || fail "norvel-uninstall left: $left"
[[ -f $home/.local/share/norvel/Setting/Config_Ravel.ini ]] || fail "uninstall removed settings"
echo "installed copies: all checks passed"
