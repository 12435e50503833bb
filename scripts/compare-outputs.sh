#!/usr/bin/env bash
# Writes every court file and LOG_ERROS.XML that a change to the generation
# must leave as they are, into one folder, so that a change is checked by
#
#   scripts/compare-outputs.sh /tmp/antes      # the build before the change
#   scripts/compare-outputs.sh /tmp/depois     # the build after it
#   diff -r -x logs -x consultas /tmp/antes /tmp/depois
#
# For every layout year the demo exercise is built (make_demo) and generated
# in these runs (generation_bench --home): March, the day 15/03, December, the
# budget, the draft budget, the chamber's March (the demo's second entity) and
# the consolidated export of March; and the synthetic large exercise's
# March of 2022 and of the last layout year, unless --sem-sintetico.
#
# Options:
#   --build DIR        the build with make_demo and bench/generation_bench (default: build)
#   --anos "A B ..."   the layout years (default: every one, as make_demo --anos says)
#   --jobs N           runs side by side (default: 3)
#   --sem-sintetico    leaves the synthetic exercise out (it takes minutes)
#
# OUT/<year>/<run>/ holds the run's files; OUT/logs/ what each run printed
# (times, not compared); OUT/consultas/<year>/<run>/ each file's query as it
# ran, with its bound values (a change may lay a text out anew: compare them
# with the white space folded, not byte for byte). The run fails when any
# run fails.
set -euo pipefail

usage() {
    sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

build=build
years=""
jobs=3
synthetic=1
out=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --anos) years="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --sem-sintetico) synthetic=0; shift ;;
        -h|--help) usage ;;
        -*) echo "opção desconhecida: $1" >&2; usage ;;
        *) [ -z "$out" ] || usage; out="$1"; shift ;;
    esac
done
[ -n "$out" ] || usage

build=$(cd "$build" && pwd)
demo="$build/make_demo"
bench="$build/bench/generation_bench"
for tool in "$demo" "$bench"; do
    [ -x "$tool" ] || { echo "falta $tool: compile os alvos make_demo e generation_bench" >&2; exit 1; }
done
# The program's layout years (shell/LayoutYears.h), never a list of its own.
all_years=$("$demo" --anos | tr '\n' ' ')
last_year=${all_years% }
last_year=${last_year##* }
[ -n "$years" ] || years=$all_years
if [ -e "$out" ] && [ -n "$(ls -A "$out" 2>/dev/null)" ]; then
    echo "$out já existe e não está vazia" >&2
    exit 1
fi
mkdir -p "$out/logs"
out=$(cd "$out" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/compare-outputs.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The court unit of an entity of the demo, as its register names it.
unit_of() { # home entity
    local isql
    isql=$(command -v isql-fb || command -v isql || true)
    [ -n "$isql" ] || { echo "falta isql-fb" >&2; exit 1; }
    local db
    db=$(find "$1" -name 'ZOBE[0-9]*.FDB' | head -1)
    echo "SET HEADING OFF; SELECT TRIM(CODAUDESP) FROM TABEMPRESA WHERE EMPRESA = $2;" |
        "$isql" -q "$db" 2>/dev/null | tr -d ' \r' | grep -v '^$' | head -1
}

# One run: <year> <run name> <generation_bench arguments...>
run_one() {
    local year="$1" name="$2"
    shift 2
    local dest="$out/$year/$name"
    mkdir -p "$dest" "$out/consultas/$year/$name"
    if ! "$bench" "$@" --out "$dest" --consultas "$out/consultas/$year/$name" > "$out/logs/$year-$name.txt" 2>&1; then
        echo "falhou: $year $name (veja $out/logs/$year-$name.txt)" >&2
        return 1
    fi
}

# A year's demo, built once and generated in every run in turn (an embedded
# database is opened by one process at a time). The runs name their court
# unit, so that the unit the generator last used plays no part.
demo_year() { # year
    local year="$1" home="$work/demo-$1" first second
    "$demo" "$home" "$year" > "$out/logs/$year-make_demo.txt" 2>&1
    first=$(unit_of "$home" 1)
    second=$(unit_of "$home" 2)
    if [ -z "$first" ] || [ -z "$second" ]; then
        echo "$year: a unidade gestora das entidades 1 e 2 não foi lida" >&2
        return 1
    fi
    local common=(--home "$home" --unidade "$first" --limite 600)
    run_one "$year" marco "${common[@]}" --period 03
    run_one "$year" dia-15-03 "${common[@]}" --period 15/03
    run_one "$year" dezembro "${common[@]}" --period 12
    run_one "$year" orcamento "${common[@]}" --period orcamento
    run_one "$year" ploa "${common[@]}" --period ploa
    run_one "$year" camara-marco --home "$home" --unidade "$second" --limite 600 --period 03
    run_one "$year" consolidado-marco "${common[@]}" --consolidado --period 03
}

# The synthetic large exercise, built anew by each run.
synthetic_year() { # year
    run_one "$1" sintetico-grande-marco --year "$1" --size large --period 03 --limite 1200
}

jobs_list="$work/jobs.txt"
: > "$jobs_list"
if [ "$synthetic" = 1 ]; then
    # The longest first.
    echo "synthetic_year $last_year" >> "$jobs_list"
    echo "synthetic_year 2022" >> "$jobs_list"
fi
for year in $years; do
    echo "demo_year $year" >> "$jobs_list"
done

export -f run_one unit_of demo_year synthetic_year
export out bench demo work
if ! xargs -P "$jobs" -L 1 bash -c 'set -euo pipefail; "$@"' _ < "$jobs_list"; then
    echo "houve execuções que falharam" >&2
    exit 1
fi
echo "saídas em $out ($(find "$out" -type f -not -path "$out/logs/*" -not -path "$out/consultas/*" | wc -l) arquivos)"
