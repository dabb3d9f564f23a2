#!/usr/bin/env bash
# Installs the Debian 12 packages Norvel needs to build, run and test; skips apt when all are there.
# Adds Debian's source packages to apt's sources, from the system's own mirror, for the Qt that
# scripts/build-qt-windows.sh builds for Windows.
set -euo pipefail

packages=(
    cmake ninja-build ccache g++ clang libclang-rt-14-dev pkg-config mold
    qt6-base-dev qt6-base-private-dev qt6-serialport-dev qt6-svg-dev qt6-tools-dev-tools libgl-dev
    libgtest-dev libgmock-dev
    fonts-noto-cjk fonts-liberation qt6-translations-l10n
    xvfb xauth poppler-utils unzip at-spi2-core python3-pyatspi dbus
    orca openbox xdotool speech-dispatcher procps
    fp-utils dpkg-dev desktop-file-utils help2man lintian
    g++-mingw-w64-x86-64-posix wine64 googletest nsis xz-utils
)

# debian_mirror: the mirror of the system's own Debian entry (deb822 or one-line form), so that a
# machine behind its own mirror or proxy fetches the source from there too.
debian_mirror() {
    local uri
    uri=$(awk '/^URIs:/ { u = $2 } /^Suites:/ && / bookworm( |$)/ && u { print u; exit }' \
        /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
    [[ -n $uri ]] || uri=$(awk '$1 == "deb" && $0 ~ / bookworm main/ { for (i = 2; i <= NF; i++)
        if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' /etc/apt/sources.list \
        /etc/apt/sources.list.d/*.list 2>/dev/null || true)
    echo "${uri:-http://deb.debian.org/debian}"
}

sources=/etc/apt/sources.list.d/norvel-deb-src.sources
refresh=0
mirror=$(debian_mirror)
if [[ ! -f $sources ]] || ! grep -qxF "URIs: $mirror" "$sources"; then
    cat >"$sources" <<SOURCES
Types: deb-src
URIs: $mirror
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    refresh=1
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
if ((${#missing[@]} || refresh)) || ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    apt-get update -qq
fi
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
