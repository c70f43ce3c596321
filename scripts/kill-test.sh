#!/usr/bin/env bash
# Reliability: plays the game headless with the built-in test player and kills it with SIGKILL at a random
# moment, N times against one store. The game logs every commit of the store with the state it writes
# (--log-commits). After every kill the store must read as sound (--check-store) and hold exactly the state
# of the last commit that the killed run finished, or of the one it had started: nothing that reached the
# disk is lost, nothing half-written is found. Every commit of every run is then checked for value made or
# lost in between two commits: an item or chapter held before it was paid, a round's income in the money
# and still in the day's income, a counter gone back. The store starts with plenty of energy, so that every
# run plays.
#   scripts/kill-test.sh [N]   (default 10; uses the dev build, building it when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
[[ -x build/dev/coinmerge ]] || scripts/build.sh dev
COINMERGE_SETUP_EXTRA="sqlite3 ${COINMERGE_SETUP_EXTRA:-}" scripts/setup.sh
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
store="$work/store"
game="$work/coinmerge" # a copy: the build may change meanwhile
cp build/dev/coinmerge "$game"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "kill-test: $*" >&2
    exit 1
}
# field KEY FILE: the value a --check-store report gives KEY
field() { sed -n "s/^$1=//p" "$2"; }
check() {
    local code=0
    "$game" --check-store --data-dir "$store" >"$work/report" 2>"$work/problems" || code=$?
    [[ $code -eq 0 ]] || fail "$1: the store is not sound (exit code $code): $(cat "$work/problems")"
}

"$game" --headless --frames 2 --data-dir "$store" >"$work/log" 2>&1 || fail "the first start failed"
sqlite3 "$store/prefs.sqlite" "UPDATE prefs SET value = 100000 WHERE key = 'Energy'"
check "after the first start"
: >"$work/sequence" # the numbers of every state that reached the disk, in order, a run after the other
: >"$work/landed"   # the state each kill landed on
for ((run = 1; run <= runs; run++)); do
    before="$(field State "$work/report")"
    echo "run $run $(field Numbers "$work/report")" >>"$work/sequence"
    delay="$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 2.0 + 6.0 * r / 32767 }')"
    "$game" --headless --autoplay --log-commits --frames 100000000 --data-dir "$store" --seed "$run" \
        >"$work/log" 2>&1 &
    pid=$!
    sleep "$delay"
    kill -0 "$pid" 2>/dev/null || fail "run $run ended by itself before the kill: $(tail -3 "$work/log")"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    check "after run $run (killed at ${delay}s)"
    after="$(field State "$work/report")"

    # The commits of this run: "N started State Numbers..." and "N done".
    sed -n 's/.*\[KeyValueStore\]: commit \([0-9]*\) starts: State=\([0-9a-f]*\) Numbers=\(.*\)$/\1 \2 \3/p' \
        "$work/log" >"$work/started"
    lastDone="$(sed -n 's/.*\[KeyValueStore\]: commit \([0-9]*\) done$/\1/p' "$work/log" | tail -1)"
    lastDone="${lastDone:-0}"
    committed="$before"
    [[ $lastDone -gt 0 ]] && committed="$(awk -v n="$lastDone" '$1 == n { print $2 }' "$work/started")"
    inFlight="$(awk -v n="$((lastDone + 1))" '$1 == n { print $2 }' "$work/started")"
    if [[ "$after" != "$committed" && "$after" != "$inFlight" ]]; then
        fail "after run $run (killed at ${delay}s, commit $lastDone done) the store holds state $after," \
            "not $committed of the last commit done${inFlight:+ nor $inFlight of the one started}"
    fi
    landedOn=$lastDone
    [[ "$after" == "$inFlight" && "$after" != "$committed" ]] && landedOn=$((lastDone + 1))
    awk -v n="$landedOn" '$1 <= n { $1 = ""; $2 = ""; print "commit" $0 }' "$work/started" >>"$work/sequence"
    echo "$after" >>"$work/landed"
    echo "kill-test: run $run killed at ${delay}s after commit $landedOn:" \
        "$(field Numbers "$work/report" | tr ' ' '\n' | grep -E '^(Money|Energy|CountThrow|OpenChapter|OpenChapterItem)=' |
            tr '\n' ' ')"
done
echo "run end $(field Numbers "$work/report")" >>"$work/sequence"

# Value made or lost between two states that reached the disk one after the other.
awk '
    function parse(line, into,    i, n, pair, kv) {
        delete into
        n = split(line, pair, " ")
        for (i = 2; i <= n; i++)
            if (split(pair[i], kv, "=") == 2)
                into[kv[1]] = kv[2] + 0
    }
    function bad(why) {
        printf "kill-test: state %d: %s\n  before: %s\n  after:  %s\n", count, why, previous, $0 > "/dev/stderr"
        faults++
    }
    {
        parse($0, now)
        if (count++ > 0) {
            income = then["TodaysIncomeMoney"] + then["TodaysIncomeBonysMoney"]
            incomeNow = now["TodaysIncomeMoney"] + now["TodaysIncomeBonysMoney"]
            spent = now["Money"] - then["Money"]
            chapter = now["OpenChapter"] > then["OpenChapter"]
            item = !chapter && now["OpenChapterItem"] > then["OpenChapterItem"]
            collected = income > 0 && incomeNow == 0
            # The tutorial gives the first item of the first chapter: bought and its cost given back at once.
            gift = item && now["OpenChapter"] == 0 && then["OpenChapterItem"] == -1 && now["OpenChapterItem"] == 0 && spent == 0
            if (chapter && now["OpenChapterItem"] != -1)
                bad("a new chapter opened with items already owned")
            if ((chapter || item) && !collected && !gift && spent >= 0)
                bad("a purchase that was not paid for")
            # Rewards may credit the money during a round; the income of the round may not be credited and kept.
            gained = now["Money"] - then["Money"]
            if (income > 0.01 && incomeNow >= income && gained > 0 && (gained - income) ^ 2 < (0.001 * income) ^ 2)
                bad("money credited while the day income still holds it")
            # A reward granted in the same frame may add to what the collect brings, never take from it.
            if (collected && !chapter && !item && income - spent > 0.001 * income + 0.01)
                bad("the day income collected is more than the money gained")
            if (now["CountThrow"] < then["CountThrow"] || now["AttemptCount"] < then["AttemptCount"])
                bad("a counter went back")
        }
        previous = $0
        for (key in now)
            then[key] = now[key]
    }
    END {
        printf "kill-test: %d states that reached the disk checked, %d that make or lose value\n", count, faults
        exit faults > 0
    }' "$work/sequence" || fail "value was made or lost between two commits"
echo "kill-test: $runs kills, the store stayed sound and held what the killed run had committed;" \
    "the kills landed on $(sort -u "$work/landed" | wc -l) distinct states"
