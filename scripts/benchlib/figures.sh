# SPDX-FileCopyrightText: 2026 The Glosso developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/bench and scripts/bench-startup: the medians of figures printed as
# key=value lines, and the start-ups of the program's window and the bare one, taking turns.
# Needs root, bin and work set, and say() defined.

# shellcheck source=phases.sh
source "$root/scripts/benchlib/phases.sh"

# The start-up's targets, ratios to the bare window: the main thread's instructions to the first
# paint judge first, as no load disturbs them; the wall time's median of paired turns and the
# peak memory beside them.
start_instructions_bound=1.03
start_wall_bound=1.05
start_peak_bound=1.1

median() {
    sort -g | awk '{ v[NR] = $1 }
        END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2];
              else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The median of one figure over every run in a file of key=value lines.
figure() { sed -n "s/^$2=//p" "$1" | median; }
# The median of one figure's ratios between two files whose runs took turns: run i of the one
# against run i of the other, so that a slow spell of the machine weighs on both sides of a ratio.
paired_ratio() {
    paste <(sed -n "s/^$3=//p" "$1") <(sed -n "s/^$3=//p" "$2") |
        awk 'NF == 2 && $2 > 0 { print $1 / $2 }' | median
}

# Start-ups of both windows, taken in turns, into $work/start.glosso and $work/start.bare. A pair
# of runs is kept only whole, so that the paired ratios stay in step.
startups() { # runs
    : >"$work/start.glosso"
    : >"$work/start.bare"
    local i g_run b_run
    for ((i = 0; i < $1; i++)); do
        g_run="$(cd "$root/data" && "$bin/glosso_startbench" 2>/dev/null)" || true
        b_run="$(cd "$root/data" && "$bin/glosso_barewindow" 2>/dev/null)" || true
        if grep -q '^first_paint_ms=' <<<"$g_run" && grep -q '^first_paint_ms=' <<<"$b_run"; then
            echo "$g_run" >>"$work/start.glosso"
            echo "$b_run" >>"$work/start.bare"
        else
            say "  start-up pair $i failed"
        fi
    done
}

# The instructions each window's main thread runs from main until its first paint, the first
# figure printed (the dump taken before that call): counts that a busy machine does not disturb.
# Beside them, the bare window showing the default dictionary's lines as the program's window
# shows them at its first paint: the floor of what the window adds beyond painting those rows.
count_start_instructions() {
    local window
    for window in startbench barewindow barelines; do
        local program="$window" arguments=()
        [ "$window" = barelines ] && program=barewindow arguments=(--lines Res/dic.dct)
        (cd "$root/data" && valgrind --tool=callgrind --toggle-collect=main \
            --dump-before='PrintFigure*' --callgrind-out-file="$work/cg.start.$window" \
            "$bin/glosso_$program" "${arguments[@]}" >/dev/null 2>&1) &
    done
    wait
}
start_instructions() { sed -n 's/^summary: //p' "$work/cg.start.$1.1" 2>/dev/null | grep . || echo nan; }
