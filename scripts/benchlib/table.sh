# SPDX-FileCopyrightText: 2026 The Glosso developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/bench once everything is measured: the table, each figure against its floor
# and its target, from the files of figures in $work.

# --- The table.
passed=0
judged=0
row() { printf '| %s | %s | %s | %s | %s | %s |\n' "$@"; } # figure measured floor ratio target result
ratio() { awk -v v="$1" -v f="$2" 'BEGIN { if (v == "nan" || f == "nan" || f == 0) print "nan"; else print v / f }'; }
# PASS or MISS of a value against an upper bound, counted.
verdict() {
    judged=$((judged + 1))
    if awk -v v="$1" -v b="$2" 'BEGIN { exit !(v != "nan" && v <= b) }'; then
        passed=$((passed + 1))
        result=PASS
    else
        result=MISS
    fi
}
fmt() {
    awk -v v="$1" -v d="$2" -v unit="${3:-}" 'BEGIN {
        if (v == "nan") print "n/a"; else printf "%." d "f%s\n", v, unit == "" ? "" : " " unit }'
}
times() { awk -v v="$1" 'BEGIN { if (v == "nan") print "n/a"; else printf "%.3f×\n", v }'; }
ms_of_ns() { awk -v v="$1" 'BEGIN { print v == "nan" ? "nan" : v / 1e6 }'; }
mib_of_kb() { awk -v v="$1" 'BEGIN { print v == "nan" ? "nan" : v / 1024 }'; }
file_mib="$(awk -v v="$dict_bytes" 'BEGIN { print v / 1048576 }')"

# A row whose ratio has a bound: figure, measured, floor, ratio, bound.
bounded_row() {
    verdict "$4" "$5"
    row "$1" "$2" "$3" "$(times "$4")" "≤ $5×" "$result"
}

echo
echo "glosso $(git -C "$root" describe --always --dirty 2>/dev/null || echo '?')," \
    "$(nproc) cores, load average $load_before at the start;" \
    "medians of $runs start-ups, $load_runs loads, $action_runs windows of $action_repeats" \
    "repetitions of each action and $reps benchmark repetitions"
echo
row "Figure" "Measured" "Floor" "Ratio" "Target" "Result"
row "---" "---:" "---:" "---:" "---" "---"

# Start-up rows: medians of each window, and the median of the paired ratios; judged when a
# bound is given.
start_row() {
    local g b r
    g="$(figure "$work/start.glosso" "$2")"
    b="$(figure "$work/start.bare" "$2")"
    r="$(paired_ratio "$work/start.glosso" "$work/start.bare" "$2")"
    if [ "$3" = MiB ]; then g="$(mib_of_kb "$g")" b="$(mib_of_kb "$b")"; fi
    if [ -n "${4:-}" ]; then
        bounded_row "$1" "$(fmt "$g" 1 "$3")" "$(fmt "$b" 1 "$3") bare window" "$r" "$4"
    else
        row "$1" "$(fmt "$g" 1 "$3")" "$(fmt "$b" 1 "$3") bare window" "$(times "$r")" "" ""
    fi
}
g="$(start_instructions startbench)"
b="$(start_instructions barewindow)"
bounded_row "Start-up to first paint, instructions of the main thread" \
    "$(fmt "$(ratio "$g" 1e6)" 1) million" "$(fmt "$(ratio "$b" 1e6)" 1) million bare window" \
    "$(ratio "$g" "$b")" "$start_instructions_bound"
l="$(start_instructions barelines)"
row "The same, against the bare window showing the same lines" "$(fmt "$(ratio "$g" 1e6)" 1) million" \
    "$(fmt "$(ratio "$l" 1e6)" 1) million bare window with the lines" "$(times "$(ratio "$g" "$l")")" "" ""
start_row "Start-up to first paint, wall time" first_paint_ms ms "$start_wall_bound"
# Context only: the start-up files are read on a second thread, so the CPU time also counts
# work that no longer delays the paint.
start_row "Start-up to first paint, CPU time (both threads)" first_paint_cpu_ms ms
start_row "Peak memory at first paint" peak_kb MiB "$start_peak_bound"

big_mib="$(awk -v v="$big_bytes" 'BEGIN { print v / 1048576 }')"
g="$(figure "$work/start.big" first_paint_ms)"
verdict "$g" 2000
row "Start-up with 10,000,000 lines ($(fmt "$big_mib" 1 MiB)) to first paint, wall time" \
    "$(fmt "$g" 0 ms)" "" "" "≤ 2000 ms" "$result"
g="$(mib_of_kb "$(figure "$work/start.big" peak_kb)")"
bounded_row "Peak memory at that paint" "$(fmt "$g" 1 MiB)" "$(fmt "$big_mib" 1 MiB) file" \
    "$(ratio "$g" "$big_mib")" 4

g="$(ms_of_ns "$(core_ns BM_ReadDictionaryFile)")"
b="$(ms_of_ns "$(core_ns BM_NaiveReadAndSplit)")"
bounded_row "Read and split 1,000,000 lines ($(fmt "$file_mib" 1 MiB))" "$(fmt "$g" 1 ms)" \
    "$(fmt "$b" 1 ms) naive" "$(ratio "$g" "$b")" 1.0
row "BuildPairs, 500,000 pairs" "$(fmt "$(core_ns BM_BuildPairs)" 0 ns)" "" "" "" ""
row "Inverse, 1,000,000 lines" "$(fmt "$(core_ns BM_InvertDictionary)" 0 ns)" "" "" "" ""

g="$(figure "$work/load.glosso" load_ms)"
b="$(figure "$work/load.bare" load_ms)"
verdict "$g" 500
row "Load 1,000,000 lines, dialog confirmed to list painted" "$(fmt "$g" 0 ms)" \
    "$(fmt "$b" 0 ms) bare QStringListModel" "$(times "$(ratio "$g" "$b")")" "≤ 500 ms" "$result"
g="$(figure "$work/load.glosso" load_cpu_ms)"
b="$(figure "$work/load.bare" load_cpu_ms)"
row "Load 1,000,000 lines, CPU time" "$(fmt "$g" 0 ms)" "$(fmt "$b" 0 ms) bare QStringListModel" \
    "$(times "$(ratio "$g" "$b")")" "" ""
g="$(mib_of_kb "$(figure "$work/load.glosso" load_growth_kb)")"
bounded_row "Load 1,000,000 lines, peak memory growth" "$(fmt "$g" 1 MiB)" \
    "$(fmt "$file_mib" 1 MiB) file" "$(ratio "$g" "$file_mib")" 8
b="$(mib_of_kb "$(figure "$work/load.bare" load_growth_kb)")"
row "Load in the bare window, peak memory growth" "$(fmt "$b" 1 MiB)" \
    "$(fmt "$file_mib" 1 MiB) file" "$(times "$(ratio "$b" "$file_mib")")" "" ""

import_rows() { # name, what, file, bound in ms
    local g mib
    mib="$(awk -v v="$(stat -c %s "$3")" 'BEGIN { print v / 1048576 }')"
    g="$(figure "$work/load.$1" load_ms)"
    verdict "$g" "$4"
    row "Load $2, dialog confirmed to list painted" "$(fmt "$g" 0 ms)" "" "" "≤ $4 ms" "$result"
    row "Load $2, CPU time" "$(fmt "$(figure "$work/load.$1" load_cpu_ms)" 0 ms)" "" "" "" ""
    g="$(mib_of_kb "$(figure "$work/load.$1" load_growth_kb)")"
    bounded_row "Load $2, peak memory growth" "$(fmt "$g" 1 MiB)" "$(fmt "$mib" 1 MiB) file" \
        "$(ratio "$g" "$mib")" 4
}
import_rows tsv "1,000,000 pairs as TSV" "$tsv" 500
import_rows csv "1,000,000 pairs as CSV" "$csv" 500
import_rows kvtml "100,000 KVTML entries" "$kvtml" 1000
g="$(figure "$work/kvtmlsave" save_ms)"
verdict "$g" 1000
row "Save 100,000 KVTML entries back into their file" "$(fmt "$g" 0 ms)" "" "" "≤ 1000 ms" "$result"
g="$(figure "$work/kvtmlsave" merge_save_ms)"
verdict "$g" 1000
row "Save 100,000 KVTML entries merged with another program's save" "$(fmt "$g" 0 ms)" "" "" \
    "≤ 1000 ms" "$result"
g="$(mib_of_kb "$(figure "$work/kvtmlsave" save_growth_kb)")"
d="$(mib_of_kb "$(figure "$work/kvtmlsave" dictionary_kb)")"
bounded_row "Save 100,000 KVTML entries, peak memory growth" "$(fmt "$g" 1 MiB)" \
    "$(fmt "$d" 1 MiB) dictionary" "$(ratio "$g" "$d")" 2

for layout in list exam cards; do
    g="$(figure "$work/print" "preview_${layout}_ms")"
    verdict "$g" 1000
    row "Print preview of 1,000 pairs, $layout" "$(fmt "$g" 0 ms)" "" "" "≤ 1000 ms" "$result"
    g="$(figure "$work/print" "pdf_${layout}_ms")"
    verdict "$g" 10000
    row "PDF of 100,000 pairs, $layout" "$(fmt "$g" 0 ms)" "" "" "≤ 10000 ms" "$result"
done

# Judged by wall time from the event to the repaint; the handler is the part before the paint.
action_rows() {
    local wall handler cpu handler_cpu
    wall="$(figure "$work/actions" "$2_ms")"
    handler="$(figure "$work/actions" "$2_handler_ms")"
    cpu="$(figure "$work/actions" "$2_cpu_ms")"
    handler_cpu="$(figure "$work/actions" "$2_handler_cpu_ms")"
    verdict "$wall" 50
    row "$1 at 1,000,000 lines, event to repaint, wall time" \
        "$(fmt "$wall" 1 ms) (handler $(fmt "$handler" 1 ms))" "" "" "≤ 50 ms" "$result"
    row "$1 at 1,000,000 lines, event to repaint, CPU time" \
        "$(fmt "$cpu" 1 ms) (handler $(fmt "$handler_cpu" 1 ms))" "" "" "" ""
}
action_rows "Begin write test (click)" begin_write
action_rows "Check a wrong answer (Enter)" check_wrong
action_rows "Check a right answer (Enter)" check_right
action_rows "Next (click)" next
action_rows "Repeat the missed words (Ctrl+R)" repeat_write
action_rows "Length hint (click)" length_hint
action_rows "First letter hint (click)" first_letter
action_rows "Begin choice test (click)" begin_choice
action_rows "Choose a wrong answer (click)" choice
action_rows "Inverse (click)" inverse
action_rows "A letter and Down typed in the list (keys)" list_key
for card in "turn:Turn a flashcard (Space)" "next:The next flashcard (I know, Enter)"; do
    g="$(figure "$work/actions" "card_${card%%:*}_ms")"
    verdict "$g" 16
    row "${card#*:} at 1,000,000 lines, event to repaint" "$(fmt "$g" 1 ms)" "" "" "≤ 16 ms" \
        "$result"
done
g="$(figure "$work/progress" due_write_ms)"
verdict "$g" 50
row "Begin over the words due (click) at 1,000,000 graded pairs, $(fmt "$(figure "$work/progress" due_count)" 0) due, event to repaint" \
    "$(fmt "$g" 1 ms) (handler $(fmt "$(figure "$work/progress" due_write_handler_ms)" 1 ms))" \
    "" "" "≤ 50 ms" "$result"
# Grading adds to the handler of a check; a hint grades nothing and counts nothing.
g="$(figure "$work/progress" graded_check_wrong_handler_ms)"
b="$(figure "$work/actions" check_wrong_handler_ms)"
verdict "$(awk -v g="$g" -v b="$b" 'BEGIN { if (g == "nan" || b == "nan") print "nan"; else print g - b }')" 1
row "Check a wrong answer (Enter) at 1,000,000 graded pairs, its handler" "$(fmt "$g" 1 ms)" \
    "$(fmt "$b" 1 ms) ungraded" "" "≤ 1 ms more" "$result"
g="$(figure "$work/progress" graded_length_hint_handler_ms)"
b="$(figure "$work/actions" length_hint_handler_ms)"
verdict "$(awk -v g="$g" -v b="$b" 'BEGIN { if (g == "nan" || b == "nan") print "nan"; else print g - b }')" 1
row "Length hint (click) at 1,000,000 graded pairs, its handler" "$(fmt "$g" 1 ms)" \
    "$(fmt "$b" 1 ms) ungraded" "" "≤ 1 ms more" "$result"
g="$(figure "$work/progress" progress_view_ms)"
verdict "$g" 300
row "Progress view (Ctrl+P) at 1,000,000 graded pairs, key to its first paint" "$(fmt "$g" 1 ms)" \
    "" "" "≤ 300 ms" "$result"

editor_row() {
    local v
    v="$(figure "$work/editor" "$2")"
    verdict "$v" "$3"
    row "Editor at 1,000,000 pairs: $1" "$(fmt "$v" 1 ms)" "" "" "≤ $3 ms" "$result"
}
editor_row "open, Ctrl+E to painted" open_ms 500
editor_row "edit a cell, to repaint" edit_ms 50
editor_row "insert a row (Ins), to repaint" insert_ms 50
editor_row "delete 1,000 selected rows (Ctrl+Del), to repaint" delete_1000_ms 50
editor_row "undo (Ctrl+Z), to repaint" undo_ms 50
editor_row "find, keystroke to filtered repaint, 250 ms pause included" find_ms 550
editor_row "Save (Ctrl+S)" save_ms 1000
editor_row "close with changes, to the list painted" close_ms 500
d="$(mib_of_kb "$(figure "$work/editor" dictionary_kb)")"
e="$(mib_of_kb "$(figure "$work/editor" editing_growth_kb)")"
row "Editor at 1,000,000 pairs: memory growth while editing" "$(fmt "$e" 1 MiB)" \
    "$(fmt "$d" 1 MiB) dictionary" "$(times "$(ratio "$e" "$d")")" "≤ 1× (total ≤ 2×)" ""

g="$(ms_of_ns "$(core_ns BM_WholeWriteTest/100000)")"
verdict "$g" 200
row "Whole write test, 100,000 pairs answered right" "$(fmt "$g" 1 ms)" "" "" "≤ 200 ms" "$result"
for arg in 0 1; do
    g="$(ms_of_ns "$(core_ns BM_RepeatMisses/$arg)")"
    verdict "$g" 50
    [ "$arg" = 0 ] && name="write" || name="choice"
    row "Repeat of a $name test, 1,000,000 pairs with 500,000 missed" "$(fmt "$g" 1 ms)" "" "" \
        "≤ 50 ms" "$result"
done
row "100,000 choice questions on 1,000,000 pairs" \
    "$(fmt "$(ms_of_ns "$(core_ns BM_ChoiceQuestions/1000000)")" 1 ms)" "" "" "" ""

# The review log: a million answers to 100,000 cards.
for figure in "RecallMemories|Opening a 100,000-entry KVTML: states from a log of 1,000,000|300" \
    "AnswerWithMemory|An answer with its memory moved, 100,000 known words|1" \
    "AppendReviews|A save's 1,000 answers appended to the log|50" \
    "HistoryFigures|History view's figures: the log read, 100,000 words|300" \
    "Fit/iterations:1|Fit to my answers, 100,000 answers|30000"; do
    IFS='|' read -r name label target <<<"$figure"
    g="$(ms_of_ns "$(core_ns "BM_$name")")"
    verdict "$g" "$target"
    row "$label" "$(fmt "$g" 1 ms)" "" "" "≤ $target ms" "$result"
done

g="$(ms_of_ns "$(core_ns BM_SpecialLetters/1000000)")"
verdict "$g" 100
row "Character bar's letters, 1,000,000 pairs" "$(fmt "$g" 1 ms)" "" "" "≤ 100 ms" "$result"
g="$(sed -n 's/.*details_ms=\([^ ]*\).*/\1/p' "$work/details")"
verdict "${g:-nan}" 16
row "Entry's details after an answer, 4,000 × 3,000 photo" "$(fmt "${g:-nan}" 1 ms)" "" "" \
    "≤ 16 ms" "$result"

plan_figure() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" "$work/studyplan"; }
g="$(plan_figure studyplan_dialog_ms)"
verdict "${g:-nan}" 300
row "Study plan dialog opened, 1,000,000 pairs in 1,000 lessons" "$(fmt "${g:-nan}" 1 ms)" "" "" \
    "≤ 300 ms" "$result"
g="$(plan_figure studyplan_begin_ms)"
verdict "${g:-nan}" 50
row "Begin with lessons, both ways, 20 words of which 5 new (core)" "$(fmt "${g:-nan}" 1 ms)" \
    "" "" "≤ 50 ms" "$result"
g="$(plan_figure studyplan_bytes_per_pair)"
verdict "${g:-nan}" 8
row "Study plan's memory beside the dictionary" "$(fmt "${g:-nan}" 2 "B a pair")" "" "" \
    "≤ 8 B a pair" "$result"

g="$(ms_of_ns "$(core_ns BM_CompareAnswers/0)")"
verdict "$g" 1
row "Answer comparison at its bound, 200 letters each" "$(fmt "$g" 3 ms)" "" "" "≤ 1 ms" "$result"
row "Answer comparison past its bound, 1,000,000 letters each" \
    "$(fmt "$(ms_of_ns "$(core_ns BM_CompareAnswers/1)")" 3 ms)" "" "" "" ""
g="$(ms_of_ns "$(core_ns BM_CompareAnswers/2)")"
verdict "$g" 1
row "Answer check with every rule on, 1,000 characters" "$(fmt "$g" 3 ms)" "" "" "≤ 1 ms" "$result"
g="$(core_ns BM_CompareAnswers/3)"
b="$(core_ns BM_CompareAnswers/2)"
row "Answer check with every rule on, 10,000 characters vs 1,000" "$(fmt "$g" 0 ns)" \
    "$(fmt "$b" 0 ns)" "$(times "$(ratio "$g" "$b")")" "" ""

g="$(ms_of_ns "$(core_ns BM_GradeAnswer/1000000)")"
verdict "$g" 1
row "Answer checked and graded, next question drawn, 1,000,000 graded pairs" "$(fmt "$g" 3 ms)" \
    "" "" "≤ 1 ms" "$result"
g="$(ms_of_ns "$(core_ns BM_DueCount/1000000)")"
verdict "$g" 50
row "Count of the words due, 1,000,000 graded pairs" "$(fmt "$g" 1 ms)" "" "" "≤ 50 ms" "$result"
g="$(ms_of_ns "$(core_ns BM_DueBegin/1000000)")"
verdict "$g" 50
row "Begin over the words due (core), 1,000,000 pairs, a third due" "$(fmt "$g" 1 ms)" "" "" \
    "≤ 50 ms" "$result"
g="$(ms_of_ns "$(core_ns BM_ProgressSummary/1000000)")"
verdict "$g" 300
row "Figures of the progress view, both directions, 1,000,000 pairs" "$(fmt "$g" 1 ms)" "" "" \
    "≤ 300 ms" "$result"
g="$(ms_of_ns "$(core_ns BM_SaveGradedKvtml/100000/1)")"
b="$(ms_of_ns "$(core_ns BM_SaveGradedKvtml/100000/0)")"
verdict "$g" 1000
row "Write 100,000 graded KVTML entries, every grade answered" "$(fmt "$g" 0 ms)" \
    "$(fmt "$b" 0 ms) with no grade to write" "$(times "$(ratio "$g" "$b")")" "≤ 1000 ms" "$result"
row "Read 100,000 KVTML entries with a grade each (core)" \
    "$(fmt "$(ms_of_ns "$(core_ns BM_ReadGradedKvtml/100000)")" 0 ms)" "" "" "" ""

for mode in write choice planned; do
    name="${mode^} question"
    [ "$mode" = planned ] && name="Write question, study plan (lessons, both ways)"
    if [ "$mode" = write ]; then bm="BM_WriteQuestion" suffix="/0"; else bm="BM_ChoiceQuestion" suffix=""; fi
    if [ "$mode" != planned ]; then
        g="$(core_ns "$bm/1000000$suffix")"
        b="$(core_ns "$bm/1000$suffix")"
        row "$name, time at 1,000,000 pairs vs 1,000" "$(fmt "$g" 0 ns)" "$(fmt "$b" 0 ns)" \
            "$(times "$(ratio "$g" "$b")")" "" ""
    fi
    g="$(per_question "$mode" 1000000 Ir)"
    b="$(per_question "$mode" 1000 Ir)"
    bounded_row "$name, instructions at 1,000,000 pairs vs 1,000" "$(fmt "$g" 0)" "$(fmt "$b" 0)" \
        "$(ratio "$g" "$b")" 2
    row "$name, last-level cache misses at 1,000,000 pairs vs 1,000" \
        "$(fmt "$(per_question "$mode" 1000000 DLmr)" 2)" "$(fmt "$(per_question "$mode" 1000 DLmr)" 2)" \
        "" "" ""
    g="$(native "$mode" 4000000)"
    b="$(native "$mode" 1000000)"
    row "$name, time at 4,000,000 pairs vs 1,000,000" "$(fmt "$g" 0 ns)" "$(fmt "$b" 0 ns)" \
        "$(times "$(ratio "$g" "$b")")" "" ""
done
echo
echo "$passed of $judged targets met"
start_phase_table_print "$work/cg.start.startbench.1" "$work/cg.start.barewindow.1" \
    "$work/cg.start.barelines.1"
say "done"
