# SPDX-FileCopyrightText: 2026 The Glosso developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/bench and scripts/bench-startup after count_start_instructions: where the
# main thread's instructions until the first paint go, step by step, in both windows, so that
# the next addition sees what it costs before the window shows.
# Needs work set.

# One step a line: its name, then the program's window's terms and the bare window's, each a
# list of "+F" (the function F, all its calls) or "-F<C" (F as called from C) separated by ";".
# F is a function's name without its parameters. The steps do not overlap: what a step's
# function calls that another step counts is taken out of it. "-" stands for none.
# shellcheck disable=SC2016 # the terms are names, not expansions
start_phase_table='
Qt itself: QApplication	+QApplication::QApplication<main	+QApplication::QApplication<main
The window'"'"'s controls (buildForm1Controls)	+buildForm1Controls	+buildForm1Controls
Reading the settings	+SettingsStore::SettingsStore	-
The default dictionary: its wait, list and pairs, login name, icon	+TForm1::startUp;-TForm1::updateSpokenLanguages<TForm1::startUp;-TForm1::renderProgress<TForm1::renderDictionary	-
The answer rules'"'"' actions	+TForm1::connectAnswerRules	-
The due and progress state	+TForm1::connectProgress;+TForm1::renderProgress	-
The speech controls (until the paint)	+TForm1::connectSpeech;+TForm1::updateSpokenLanguages;+WindowSpeech::build	-
The rest of the window: handlers, test pages, the list'"'"'s model	+TForm1::TForm1<main;-buildForm1Controls<TForm1::TForm1;-SettingsStore::SettingsStore<TForm1::TForm1;-TForm1::startUp<TForm1::TForm1;-TForm1::connectAnswerRules<TForm1::TForm1;-TForm1::connectProgress<TForm1::TForm1;-TForm1::connectSpeech<TForm1::TForm1;-TForm1::renderProgress<TForm1::renderTests	+QAbstractItemView::setModel<main
The dictionary'"'"'s rows painted in the list	+DictionaryListView::paintEvent	+DictionaryListView::paintEvent
Show and the rest of the first paint	+QWidget::show<main;+QApplication::exec<main;-DictionaryListView::paintEvent	+QWidget::show<main;+QApplication::exec<main;-DictionaryListView::paintEvent
'

# Inclusive instruction counts of one callgrind dump, one "name<TAB>count" line per function
# ("F") and per caller of a function ("F<C"), names without parameters or objects.
start_phase_counts() { # callgrind file
    callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$1" 2>/dev/null | awk '
        function bare(name) {
            sub(/ \[[^]]*\]$/, "", name)          # the object file
            sub(/ \([0-9]+x\)$/, "", name)        # the count of calls
            sub(/^(\?\?\?|[^ :]*\.[A-Za-z]+):/, "", name) # the source file
            gsub(/\(anonymous namespace\)::/, "", name)
            if (name ~ /\)'"'"'[0-9]+$/) return "" # a level of recursion, counted in the first
            sub(/\(.*$/, "", name)                # the parameters
            return name
        }
        /^ *[0-9,]+ +\( *[0-9.]+%\) +[<*>] / {
            count = $1; gsub(",", "", count)
            kind = $0; sub(/^ *[0-9,]+ +\( *[0-9.]+%\) +/, "", kind)
            mark = substr(kind, 1, 1); kind = substr(kind, 2); sub(/^ +/, "", kind); name = bare(kind)
            if (mark == "<") { callers[++n] = name; costs[n] = count; next }
            if (mark == "*" && name != "") {
                total[name] += count
                for (i = 1; i <= n; i++) if (callers[i] != "") via[name "<" callers[i]] += costs[i]
            }
            n = 0
        }
        END {
            for (k in total) print k "\t" total[k]
            for (k in via) print k "\t" via[k]
        }'
}

# The steps as rows of instructions in millions: the program's window, the bare one and the bare
# one showing the same lines, then the program's difference to the bare window; the rest of
# main and the whole last.
start_phase_rows() { # callgrind files: the program's window, the bare one, the bare one with lines
    start_phase_counts "$1" >"$work/phases.glosso"
    start_phase_counts "$2" >"$work/phases.bare"
    start_phase_counts "$3" >"$work/phases.lines"
    awk -F'\t' -v table="$start_phase_table" -v gfile="$work/phases.glosso" \
        -v bfile="$work/phases.bare" -v lfile="$work/phases.lines" '
        function load(file, into,   line, f) {
            while ((getline line < file) > 0) { split(line, f, "\t"); into[f[1]] = f[2] }
        }
        function sum(terms, counts,   list, i, sign, term, s) {
            if (terms == "-") return 0
            split(terms, list, ";")
            s = 0
            for (i in list) {
                sign = substr(list[i], 1, 1) == "-" ? -1 : 1
                term = substr(list[i], 2)
                s += sign * counts[term]
            }
            return s
        }
        function shown(v) { return v == "" ? "n/a" : sprintf("%.2f", v / 1e6) }
        function line(name, g, b, l) {
            printf "| %s | %s | %s | %s | %+.2f |\n", name, shown(g), shown(b), shown(l), (g - b) / 1e6
        }
        BEGIN {
            load(gfile, gc); load(bfile, bc); load(lfile, lc)
            if (!("main" in gc) || !("main" in bc)) { print "| (no instruction counts) | n/a | n/a | n/a | n/a |"; exit }
            n = split(table, rows, "\n")
            for (r = 1; r <= n; r++) {
                if (split(rows[r], f, "\t") < 3) continue
                gv = sum(f[2], gc); bv = sum(f[3], bc); lv = ("main" in lc) ? sum(f[3], lc) : ""
                gs += gv; bs += bv; ls += lv
                line(f[1], gv, bv, lv)
            }
            line("The rest of main (the lines read, for the bare window with them)",
                 gc["main"] - gs, bc["main"] - bs, ("main" in lc) ? lc["main"] - ls : "")
            line("**Main thread to the first paint**", gc["main"], bc["main"], lc["main"])
        }'
}

start_phase_table_print() { # callgrind files: the program's window, the bare one, with lines
    echo
    echo "Main-thread instructions until the first paint, step by step (millions, callgrind):"
    echo
    echo "| Step | Program's window | Bare window | Bare window with the lines | Program − bare |"
    echo "| --- | ---: | ---: | ---: | ---: |"
    start_phase_rows "$1" "$2" "$3"
    echo
    echo "The calls of the program's window's constructor from 0.02 million up, and the dearest"
    echo "paint events of either window (millions; a new step shows here under its own name):"
    echo
    echo "| Call | Program's window | Bare window |"
    echo "| --- | ---: | ---: |"
    awk -F'\t' '$1 ~ /<TForm1::TForm1$/ && $2 >= 20000 { print $2 "\t" $1 }' "$work/phases.glosso" |
        sort -t$'\t' -k1,1nr |
        awk -F'\t' '{ name = $2; sub(/<TForm1::TForm1$/, "", name)
                       printf "| TForm1::TForm1 calls %s | %.2f |  |\n", name, $1 / 1e6 }'
    awk -F'\t' -v bfile="$work/phases.bare" '
        BEGIN { while ((getline line < bfile) > 0) { split(line, f, "\t"); bare[f[1]] = f[2] } }
        $1 ~ /::paintEvent$/ && $1 !~ /</ { print $2 "\t" $1 "\t" bare[$1] + 0 }
    ' "$work/phases.glosso" | sort -t$'\t' -k1,1nr | head -n 10 |
        awk -F'\t' '{ printf "| %s | %.2f | %.2f |\n", $2, $1 / 1e6, $3 / 1e6 }'
}
