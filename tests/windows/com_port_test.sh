#!/usr/bin/env bash
# com_port_test.sh SIM CLI_EXE WINDOW_TEST_EXE SETTING_DIR
# With the Linux virtual radio SIM behind wine's COM5: norvel-cli.exe writes a data file and
# reads it back byte for byte, then the window (WINDOW_TEST_EXE) writes and reads back its
# channels. Runs in $WINEPREFIX.
set -euo pipefail
sim=$1 cli=$2 window_test=$3 settings=$4
: "${WINEPREFIX:?the wine prefix to run in}"
wine=/usr/lib/wine/wine64
port=5
com=$WINEPREFIX/dosdevices/com$port

work=$(mktemp -d)
radio=
cleanup() {
    [[ -n $radio ]] && kill "$radio" 2>/dev/null && wait "$radio" 2>/dev/null
    rm -f "$com"
    rm -rf "$work"
}
trap cleanup EXIT

# The simulator names its pseudo-terminal on its first line once it answers there.
"$sim" >"$work/sim.out" &
radio=$!
for _ in $(seq 100); do
    [[ -s $work/sim.out ]] && break
    sleep 0.1
done
device=$(head -n 1 "$work/sim.out")
[[ $device == /dev/* ]] || { echo "the virtual radio named no terminal" >&2; exit 1; }
ln -sfn "$device" "$com"

# Backups and traces go to the test's folder.
export NORVEL_HOME=$work
cat >"$work/channels.csv" <<'CSV'
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode
1,A,440.000000,,0.000000,,88.5,88.5,023,NN,NFM
2,B,442.325000,+,5.000000,Tone,100.0,88.5,023,NN,NFM
3,C,455.125000,,0.000000,DTCS,88.5,88.5,306,NR,NFM
CSV
"$wine" "$cli" import "$work/channels.csv" -o "$work/sent.dat" --settings "$settings"
"$wine" "$cli" write "$work/sent.dat" --port $port --settings "$settings"
"$wine" "$cli" read --port COM$port -o "$work/read.dat" --settings "$settings"
cmp "$work/sent.dat" "$work/read.dat"
echo "norvel-cli.exe wrote and read back the radio on COM$port"

# Wine hands no QT_ variable to Windows programs, so the platform goes on the command line.
NORVEL_TEST_PORT=$port "$wine" "$window_test" -platform offscreen
